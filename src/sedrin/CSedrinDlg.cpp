#include "sedrin/CSedrinDlg.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "platform/ChildProcess.h"
#include "platform/Profile.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Prompt.h"
#include "sedrin/Ids.h"
#include "widgets/CShellView.h"
#include "widgets/Ids.h"

namespace sedrin {
namespace {

const QString kTextFiles = QStringLiteral("Text Files (*.txt);;All Files (*)");
const QString kParsedFiles = QStringLiteral("CaboCha Files (*.cabocha);;All Files (*)");
const QString kModelFiles = QStringLiteral("Model Files (*.model);;All Files (*)");
const QString kResourceFiles = QStringLiteral("Resource Files (*.rc);;All Files (*)");

// The settings controls that the resource file stands in for.
constexpr int kOwnSettings[] = {ids::kInputFile,   ids::kOutputFile,   ids::kParserModelFile, ids::kChunkerModelFile,
                                ids::kNeModelFile, ids::kChasenrcFile, ids::kMecabrcFile,     ids::kInputLayer,
                                ids::kOutputLayer, ids::kNeMode,       ids::kAnalyzerType,    ids::kOutputFormat};

QSettings Profile() {
    return QSettings(QString::fromUtf8(platform::kOrganisation), QStringLiteral("Sedrin"));
}

QPushButton* MakeButton(QWidget* parent, int id, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(widgets::IdName(id));
    button->setAutoDefault(false);
    return button;
}

// The widest of the labels in the grid's first column.
int LabelWidth(const QGridLayout* grid) {
    int widest = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (const QLayoutItem* label = grid->itemAtPosition(row, 0)) {
            widest = std::max(widest, label->sizeHint().width());
        }
    }
    return widest;
}

}  // namespace

CSedrinDlg::CSedrinDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Sedrin"));
    auto* files = new QGridLayout;
    AddFile(files, 0, ids::kInputFile, ids::kBrowseInput, QStringLiteral("Input File:"), kTextFiles);
    AddFile(files, 1, ids::kOutputFile, ids::kBrowseOutput, QStringLiteral("Output File:"), kParsedFiles, true);
    auto* editInput = MakeButton(this, ids::kEditInput, QStringLiteral("Edit"));
    auto* editOutput = MakeButton(this, ids::kEditOutput, QStringLiteral("Edit"));
    files->addWidget(editInput, 0, 3);
    files->addWidget(editOutput, 1, 3);
    connect(editInput, &QPushButton::clicked, this, [this] { RunEditor(ids::kInputFile); });
    connect(editOutput, &QPushButton::clicked, this, [this] { RunEditor(ids::kOutputFile); });

    QGridLayout* layers = LayerSettings();
    auto* layerBox = new QGroupBox(QStringLiteral("Layer settings"), this);
    layerBox->setLayout(layers);

    QGridLayout* models = ModelFiles();
    auto* modelBox = new QGroupBox(QStringLiteral("Model Files"), this);
    modelBox->setLayout(models);

    useResourceFile_ = new QCheckBox(QStringLiteral("Use settings in\nResource File:"), this);
    useResourceFile_->setObjectName(widgets::IdName(ids::kUseResourceFile));
    connect(useResourceFile_, &QCheckBox::clicked, this, &CSedrinDlg::UpdateControls);
    files->addWidget(layerBox, 2, 0, 1, 4);
    files->addWidget(modelBox, 3, 0, 1, 4);
    files->addWidget(useResourceFile_, 4, 0);
    AddFile(files, 4, ids::kResourceFile, ids::kBrowseResource, {}, kResourceFiles);
    auto* editResource = MakeButton(this, ids::kEditResource, QStringLiteral("Edit"));
    files->addWidget(editResource, 4, 3);
    connect(editResource, &QPushButton::clicked, this, [this] { RunEditor(ids::kResourceFile); });
    // The two boxes' fields start at one place.
    const int labels = std::max(LabelWidth(layers), LabelWidth(models));
    for (QGridLayout* grid : {files, layers, models}) grid->setColumnStretch(1, 1);
    layers->setColumnMinimumWidth(0, labels);
    models->setColumnMinimumWidth(0, labels);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(files);
    layout->addWidget(Buttons());

    AddAboutCommand();

    QSettings profile = Profile();
    settings_.Load(profile);
    ShowSettings();
    UpdateControls();
}

QGridLayout* CSedrinDlg::LayerSettings() {
    auto* layers = new QGridLayout;
    AddList(layers, 0, ids::kOutputFormat, QStringLiteral("Output Format:"),
            {"Tree", "Sequence", "Tree + Sequence", "XML"});
    AddList(layers, 1, ids::kInputLayer, QStringLiteral("Input Layer:"),
            {"Raw sentence Layer", "POS tagged Layer", "POS tagger and Chunked Layer",
             "POS tagged, Chunked and Feature selected Layer"});
    AddList(layers, 2, ids::kOutputLayer, QStringLiteral("Output Layer:"),
            {"POS tagged Layer", "POS tagger and Chunked Layer", "POS tagged, Chunked and Feature selected Layer",
             "Parsed Layer"});
    AddList(layers, 3, ids::kNeMode, QStringLiteral("NE Mode:"),
            {"Output without NE", "Output NE with chunk tags", "Output NE without chunk tags"});
    AddList(layers, 4, ids::kAnalyzerType, QStringLiteral("Morphological-analyzer type:"), {"chasen", "mecab"});
    return layers;
}

QGridLayout* CSedrinDlg::ModelFiles() {
    auto* models = new QGridLayout;
    AddFile(models, 0, ids::kParserModelFile, ids::kBrowseParserModel, QStringLiteral("Parser Model File:"),
            kModelFiles);
    AddFile(models, 1, ids::kChunkerModelFile, ids::kBrowseChunkerModel, QStringLiteral("Chunker Model File:"),
            kModelFiles);
    AddFile(models, 2, ids::kNeModelFile, ids::kBrowseNeModel, QStringLiteral("NE Model File:"), kModelFiles);
    AddFile(models, 3, ids::kChasenrcFile, ids::kBrowseChasenrc, QStringLiteral("Chasenrc File:"), kResourceFiles);
    AddFile(models, 4, ids::kMecabrcFile, ids::kBrowseMecabrc, QStringLiteral("Mecabrc File:"), kResourceFiles);
    return models;
}

// The desktop gives a dialog no window menu of its own, so the about command is on the dialog's context menu.
void CSedrinDlg::AddAboutCommand() {
    auto* about = new QAction(QStringLiteral("バージョン情報 Sedrin(&A)..."), this);
    about->setObjectName(widgets::IdName(ids::kAbout));
    connect(about, &QAction::triggered, this, [this] {
        platform::ui::Prompt::Message(QMessageBox::Information, QStringLiteral("Sedrin Version 1.0"), QMessageBox::Ok,
                                      this);
    });
    addAction(about);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

QWidget* CSedrinDlg::Buttons() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* version = MakeButton(row, ids::kShowVersion, QStringLiteral("Show Cabocha Version"));
    auto* save = MakeButton(row, ids::kSaveResourceFile, QStringLiteral("Save as Resource File"));
    auto* run = MakeButton(row, ids::kRun, QStringLiteral("Run"));
    auto* exit = MakeButton(row, ids::kExit, QStringLiteral("Exit"));
    layout->addWidget(version);
    layout->addWidget(save);
    layout->addStretch();
    layout->addWidget(run);
    layout->addWidget(exit);
    connect(version, &QPushButton::clicked, this, [this] { Run(QStringLiteral("cabocha -v"), {"-v"}); });
    connect(save, &QPushButton::clicked, this, &CSedrinDlg::SaveResourceFile);
    connect(run, &QPushButton::clicked, this, [this] {
        ReadSettings();
        Run(settings_.GetCommandLine(), settings_.GetArguments());
    });
    connect(exit, &QPushButton::clicked, this, &CSedrinDlg::reject);
    return row;
}

QLineEdit* CSedrinDlg::AddFile(QGridLayout* grid, int row, int id, int browse, const QString& label,
                               const QString& filter, bool save) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(widgets::IdName(id));
    edit->setMinimumWidth(320);
    edits_[id] = edit;
    if (!label.isEmpty()) {
        auto* name = new QLabel(label, this);
        name->setBuddy(edit);
        grid->addWidget(name, row, 0);
    }
    auto* button = MakeButton(this, browse, QStringLiteral("Browse..."));
    grid->addWidget(edit, row, 1);
    grid->addWidget(button, row, 2);
    connect(button, &QPushButton::clicked, this, [this, edit, filter, save] {
        QString path = save ? platform::ui::Prompt::SaveFileName({}, edit->text(), filter, this)
                            : platform::ui::Prompt::OpenFileName({}, edit->text(), filter, this);
        // The parser's output, named without an extension, takes the parsed files' one.
        if (save && !path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".cabocha");
        if (!path.isEmpty()) edit->setText(path);
    });
    return edit;
}

QComboBox* CSedrinDlg::AddList(QGridLayout* grid, int row, int id, const QString& label, const QStringList& items) {
    auto* list = new QComboBox(this);
    list->setObjectName(widgets::IdName(id));
    list->addItems(items);
    lists_[id] = list;
    auto* name = new QLabel(label, this);
    name->setBuddy(list);
    grid->addWidget(name, row, 0);
    grid->addWidget(list, row, 1);
    return list;
}

void CSedrinDlg::ShowSettings() {
    const ParserSettings& s = settings_;
    const std::pair<int, QString> texts[] = {{ids::kInputFile, s.inputFile},
                                             {ids::kOutputFile, s.outputFile},
                                             {ids::kParserModelFile, s.parserModelFile},
                                             {ids::kChunkerModelFile, s.chunkerModelFile},
                                             {ids::kNeModelFile, s.neModelFile},
                                             {ids::kChasenrcFile, s.chasenrcFile},
                                             {ids::kMecabrcFile, s.mecabrcFile},
                                             {ids::kResourceFile, s.resourceFile}};
    for (const auto& [id, text] : texts) edits_.at(id)->setText(text);
    const std::pair<int, int> indexes[] = {{ids::kOutputFormat, s.outputFormat},
                                           {ids::kInputLayer, s.inputLayer},
                                           {ids::kOutputLayer, s.outputLayer},
                                           {ids::kNeMode, s.neMode},
                                           {ids::kAnalyzerType, s.analyzerType}};
    for (const auto& [id, index] : indexes) lists_.at(id)->setCurrentIndex(index);
    useResourceFile_->setChecked(s.useResourceFile);
}

void CSedrinDlg::ReadSettings() {
    ParserSettings& s = settings_;
    const std::pair<int, QString*> texts[] = {{ids::kInputFile, &s.inputFile},
                                              {ids::kOutputFile, &s.outputFile},
                                              {ids::kParserModelFile, &s.parserModelFile},
                                              {ids::kChunkerModelFile, &s.chunkerModelFile},
                                              {ids::kNeModelFile, &s.neModelFile},
                                              {ids::kChasenrcFile, &s.chasenrcFile},
                                              {ids::kMecabrcFile, &s.mecabrcFile},
                                              {ids::kResourceFile, &s.resourceFile}};
    for (const auto& [id, text] : texts) *text = edits_.at(id)->text();
    // An index that a list does not hold, from a hand-edited profile, is kept.
    const std::pair<int, int*> indexes[] = {{ids::kOutputFormat, &s.outputFormat},
                                            {ids::kInputLayer, &s.inputLayer},
                                            {ids::kOutputLayer, &s.outputLayer},
                                            {ids::kNeMode, &s.neMode},
                                            {ids::kAnalyzerType, &s.analyzerType}};
    for (const auto& [id, index] : indexes) {
        if (lists_.at(id)->currentIndex() >= 0) *index = lists_.at(id)->currentIndex();
    }
    s.useResourceFile = useResourceFile_->isChecked();
}

void CSedrinDlg::UpdateControls() {
    const bool resource = useResourceFile_->isChecked();
    edits_.at(ids::kResourceFile)->setEnabled(resource);
    for (const int id : kOwnSettings) {
        QWidget* control = edits_.count(id) ? static_cast<QWidget*>(edits_.at(id)) : lists_.at(id);
        control->setEnabled(!resource);
    }
}

void CSedrinDlg::done(int result) {
    ReadSettings();
    QSettings profile = Profile();
    settings_.Save(profile);
    QDialog::done(result);
}

void CSedrinDlg::Run(const QString& echo, const QStringList& arguments) {
    widgets::CShellView view({QStringLiteral("CabochaView"), QStringLiteral("cabocha"), arguments, echo}, this);
    view.exec();
}

void CSedrinDlg::SaveResourceFile() {
    ReadSettings();
    const QString path = platform::ui::Prompt::SaveFileName({}, settings_.resourceFile, kResourceFiles, this);
    if (path.isEmpty() || settings_.WriteResourceFile(path)) return;
    platform::ui::Prompt::Message(QMessageBox::Warning, QStringLiteral("File I/O Error"), QMessageBox::Ok, this);
}

// The editor "Notepad" is the desktop's editor for the file. Any other is started on the path, which reaches it
// as one argument, whatever it holds.
void CSedrinDlg::RunEditor(int field) {
    const QString path = edits_.at(field)->text();
    QString error;
    QStringList command = platform::ChildProcess::SplitCommand(settings_.editor);
    const bool desktop = command.isEmpty() ||
                         command.front().compare(QLatin1String("Notepad"), Qt::CaseInsensitive) == 0 ||
                         command.front().compare(QLatin1String("Notepad.exe"), Qt::CaseInsensitive) == 0;
    if (desktop) {
        if (platform::ui::OpenWithDesktop(path)) return;
        error = QStringLiteral("No program opens this file.");
    } else {
        const QString program = command.takeFirst();
        platform::ChildProcess editor({program, command << path, {}, nullptr, true});
        if (editor.Start(&error)) return;
    }
    platform::ui::Prompt::Message(QStringLiteral("Error"), QMessageBox::Information,
                                  QStringLiteral("command = [%1 %2]\n  %3").arg(settings_.editor, path, error),
                                  QMessageBox::Ok, this);
}

}  // namespace sedrin
