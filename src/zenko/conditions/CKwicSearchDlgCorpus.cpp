#include "zenko/conditions/CKwicSearchDlgCorpus.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "engine/link/Commands.h"
#include "engine/text/StreamReader.h"
#include "kwicoption/AppSettings.h"
#include "platform/Positions.h"
#include "platform/ui/Prompt.h"
#include "widgets/Ids.h"
#include "zenko/conditions/CCorpusDefDlg.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/conditions/UnencodableCondition.h"
#include "zenko/ids/ControlIds.h"

namespace zenko {
namespace {

const QString kLoadFailed = QStringLiteral("Failed to load Corpus Definition File");
const QString kUpdateFailed = QStringLiteral("Current Corpus Update Failed!");

QPushButton* Button(const QString& text, int id) {
    auto* button = new QPushButton(text);
    button->setObjectName(widgets::IdName(id));
    return button;
}

}  // namespace

CKwicSearchDlgCorpus::CKwicSearchDlgCorpus(CKwicSearchBar* bar, QWidget* parent) : CKwicSearchDlg(bar, parent) {
    list_ = new QListWidget;
    list_->setObjectName(widgets::IdName(ids::corpus_page::kList));
    auto* label = new QLabel(QStringLiteral("Corpus Definition Files(&N)："));
    label->setBuddy(list_);
    connect(list_, &QListWidget::currentRowChanged, this, &CKwicSearchDlgCorpus::OnSelectionChanged);
    connect(list_, &QListWidget::itemDoubleClicked, this, &CKwicSearchDlgCorpus::OnShow);

    auto* buttons = new QVBoxLayout;
    auto* add = Button(QStringLiteral("&Add..."), ids::corpus_page::kAdd);
    auto* remove = Button(QStringLiteral("&Del"), ids::corpus_page::kRemove);
    auto* show = Button(QStringLiteral("&Show..."), ids::corpus_page::kShow);
    auto* up = Button(QStringLiteral("△"), ids::corpus_page::kUp);
    auto* down = Button(QStringLiteral("▽"), ids::corpus_page::kDown);
    up->setToolTip(QStringLiteral("Move Up"));
    down->setToolTip(QStringLiteral("Move Down"));
    connect(add, &QPushButton::clicked, this, &CKwicSearchDlgCorpus::OnAdd);
    connect(remove, &QPushButton::clicked, this, &CKwicSearchDlgCorpus::OnDelete);
    connect(show, &QPushButton::clicked, this, &CKwicSearchDlgCorpus::OnShow);
    connect(up, &QPushButton::clicked, this, [this] { OnMove(-1); });
    connect(down, &QPushButton::clicked, this, [this] { OnMove(1); });
    auto* moves = new QHBoxLayout;
    moves->addWidget(up);
    moves->addWidget(down);
    for (QPushButton* button : {add, remove, show}) buttons->addWidget(button);
    buttons->addLayout(moves);
    buttons->addStretch();

    auto* group = new QGroupBox(QStringLiteral("Select Corpus to Search"));
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(label);
    listColumn->addWidget(list_, 1);
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->addLayout(listColumn, 1);
    groupLayout->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
}

void CKwicSearchDlgCorpus::SetDefaultFocus() {
    list_->setFocus();
}

bool CKwicSearchDlgCorpus::LoadState() {
    const QString paths = kwicoption::GetAppSettings().Get(kwicoption::setting::EngineLastCorpus);
    if (paths.isEmpty()) return true;
    for (const QString& path : paths.split(u';', Qt::SkipEmptyParts)) LoadDefinition(path);
    RefreshList();
    if (!corpora_.empty()) SelectCorpus(0);
    return true;
}

bool CKwicSearchDlgCorpus::SaveState() {
    QString paths;
    for (const auto& corpus : corpora_) paths += corpus->definitionPath + u';';
    kwicoption::GetAppSettings().Set(kwicoption::setting::EngineLastCorpus, paths);
    return true;
}

WrittenLines CKwicSearchDlgCorpus::Write(engine::Request& request, ConditionMode mode, const engine::Corpus* corpus) {
    if (mode == ConditionMode::WholeCorpus) {
        engine::commands::SentenceStarts(request, NameOf(corpus), GetResultsetFilter().ToText());
        return WrittenLines::Query;
    }
    if (mode != ConditionMode::Search && mode != ConditionMode::SearchOpen) return WrittenLines::Nothing;
    if (!corpus) return WrittenLines::Nothing;
    const bool search = mode == ConditionMode::SearchOpen;
    const QString textFilter = search ? GetTextFilter() : QString();
    UnencodableCondition::Check(request.GetEncoding(), textFilter);

    const kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    engine::commands::Open(request, {corpus->corpusName, corpus->server, corpus->user, corpus->password});
    engine::commands::Modes(request, settings.Get(kwicoption::setting::CompoundWordQueryMode),
                            settings.Get(kwicoption::setting::CompoundWordDispMode));
    engine::commands::CorpusSize(request, corpus->corpusName);
    if (search) {
        engine::commands::NameTable(request, corpus->corpusName);
        engine::commands::TextFilter(request, corpus->corpusName, textFilter);
    }
    return WrittenLines::Open;
}

void CKwicSearchDlgCorpus::ReadCondition(engine::StreamReader& reader) {
    reader.SetQuote(false);
    if (reader.ReadChar() != 'K') return;
    ClearCorpora();
    reader.SetQuote(true);
    reader.ReadOpenParen();
    while (!reader.AtCloseParen()) {
        // Without this the reader would stand at the end for ever, reading empty paths.
        if (reader.AtEnd()) throw engine::ListFormatException(-1, QStringLiteral("Closing paren expected."));
        QString path;
        reader.ReadString(path);
        LoadDefinition(path);
    }
    reader.ReadCloseParen();
    RefreshList();
    if (!corpora_.empty()) SelectCorpus(0);
}

engine::Corpus* CKwicSearchDlgCorpus::GetFirstCorpus() {
    cursor_ = 0;
    return corpora_.empty() ? nullptr : corpora_.front().get();
}

engine::Corpus* CKwicSearchDlgCorpus::GetNextCorpus() {
    if (cursor_ < corpora_.size()) ++cursor_;
    return cursor_ < corpora_.size() ? corpora_[cursor_].get() : nullptr;
}

std::vector<engine::Corpus*> CKwicSearchDlgCorpus::GetCorpusList() {
    std::vector<engine::Corpus*> list;
    list.reserve(corpora_.size());
    for (const auto& corpus : corpora_) list.push_back(corpus.get());
    return list;
}

engine::Corpus* CKwicSearchDlgCorpus::GetCurrentCorpus() {
    if (corpora_.empty()) return nullptr;
    int index = SelectedIndex();
    if (index < 0) ShowSelection(index = 0);
    return corpora_[platform::ToIndex(index)].get();
}

engine::Corpus* CKwicSearchDlgCorpus::FindCorpus(const QString& name) {
    for (const auto& corpus : corpora_) {
        if (corpus->corpusName == name) return corpus.get();
    }
    return nullptr;
}

engine::Corpus* CKwicSearchDlgCorpus::SelectCorpus(int index) {
    ShowSelection(index);
    if (platform::HoldsIndex(corpora_, index)) {
        engine::Corpus* corpus = corpora_[platform::ToIndex(index)].get();
        if (Bar()->SetCurrentCorpus(corpus)) return corpus;
    }
    platform::ui::Prompt::Warning(kUpdateFailed, this);
    return nullptr;
}

bool CKwicSearchDlgCorpus::SelectCorpusByName(const QString& name) {
    if (corpora_.empty()) {
        platform::ui::Prompt::Warning(kUpdateFailed, this);
        return false;
    }
    for (std::size_t i = 0; i < corpora_.size(); ++i) {
        if (corpora_[i]->corpusName == name) return SelectCorpus(platform::ToInt(i)) != nullptr;
    }
    return false;
}

engine::Corpus* CKwicSearchDlgCorpus::AddCorpus(const engine::Corpus& corpus) {
    for (std::size_t i = 0; i < corpora_.size(); ++i) {
        if (corpora_[i]->corpusName == corpus.corpusName && corpora_[i]->server == corpus.server) {
            return SelectCorpus(platform::ToInt(i));
        }
    }
    auto copy = std::make_unique<engine::Corpus>(corpus);
    copy->definitionPath = corpus.definitionPath;  // so that the list outlives the program
    corpora_.push_back(std::move(copy));
    RefreshList();
    return SelectCorpus(platform::ToInt(corpora_.size()) - 1);
}

void CKwicSearchDlgCorpus::ClearCorpora() {
    const bool hadCorpora = !corpora_.empty();
    corpora_.clear();
    cursor_ = 0;
    RefreshList();
    // No page may keep a corpus that is gone.
    if (hadCorpora) MakeCurrent(nullptr);
}

void CKwicSearchDlgCorpus::RefreshList() {
    {
        const QSignalBlocker blocker(list_);
        list_->clear();
        for (const auto& corpus : corpora_) list_->addItem(corpus->corpusName);
    }
    SaveState();
    emit listChanged();
}

void CKwicSearchDlgCorpus::LoadDefinition(const QString& path) {
    auto corpus = std::make_unique<engine::Corpus>();
    QString error;
    if (corpus->ReadDefinition(path, &error)) {
        corpora_.push_back(std::move(corpus));
        // The corpus is kept; only the file the definition names is left out.
        if (!error.isEmpty()) platform::ui::Prompt::Warning(error, this);
    } else {
        platform::ui::Prompt::Warning(kLoadFailed, this);
    }
}

int CKwicSearchDlgCorpus::SelectedIndex() const {
    return list_->currentRow();
}

void CKwicSearchDlgCorpus::ShowSelection(int index) {
    const QSignalBlocker blocker(list_);
    list_->setCurrentRow(index);
}

void CKwicSearchDlgCorpus::MakeCurrent(engine::Corpus* corpus) {
    Bar()->SetCurrentCorpus(corpus);
}

void CKwicSearchDlgCorpus::OnAdd() {
    const QStringList paths =
        platform::ui::Prompt::OpenFileNames(QStringLiteral("Add Corpus Definition Files"), QString(),
                                            QStringLiteral("Corpus Definition Files (*.def);;All Files (*)"), this);
    if (paths.isEmpty()) return;
    for (const QString& path : paths) LoadDefinition(path);
    RefreshList();
    SelectCorpus(platform::ToInt(corpora_.size()) - 1);
}

void CKwicSearchDlgCorpus::OnDelete() {
    const int index = SelectedIndex();
    if (index < 0) return;
    corpora_.erase(corpora_.begin() + index);
    RefreshList();
    if (corpora_.empty()) {
        MakeCurrent(nullptr);
        return;
    }
    const int next = std::min(index, platform::ToInt(corpora_.size()) - 1);
    ShowSelection(next);
    MakeCurrent(corpora_[platform::ToIndex(next)].get());
}

void CKwicSearchDlgCorpus::OnShow() {
    const int index = SelectedIndex();
    if (index < 0) return;
    CCorpusDefDlg dialog(*corpora_[platform::ToIndex(index)], this);
    dialog.exec();
}

void CKwicSearchDlgCorpus::OnMove(int step) {
    const int index = SelectedIndex();
    const int target = index + step;
    if (!platform::HoldsIndex(corpora_, index) || !platform::HoldsIndex(corpora_, target)) return;
    std::swap(corpora_[platform::ToIndex(index)], corpora_[platform::ToIndex(target)]);
    RefreshList();
    ShowSelection(target);
}

void CKwicSearchDlgCorpus::OnSelectionChanged(int row) {
    if (row >= 0) MakeCurrent(corpora_[platform::ToIndex(row)].get());
}

}  // namespace zenko
