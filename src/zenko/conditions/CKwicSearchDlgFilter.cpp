#include "zenko/conditions/CKwicSearchDlgFilter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/link/Commands.h"
#include "engine/text/StreamReader.h"
#include "kwicoption/AppSettings.h"
#include "widgets/Ids.h"
#include "zenko/conditions/UnencodableCondition.h"
#include "zenko/ids/ControlIds.h"

namespace zenko {
namespace {

QLineEdit* NumberField(int id) {
    auto* field = new QLineEdit;
    field->setObjectName(widgets::IdName(id));
    field->setValidator(new QIntValidator(field));
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 12);
    return field;
}

// An empty field, or one that holds no number, reads as `empty`.
int NumberOf(const QLineEdit* field, int empty) {
    if (field->text().isEmpty()) return empty;
    bool ok = false;
    const int number = field->text().toInt(&ok);
    return ok ? number : 0;
}

QString FieldText(int number) {
    return number < 0 ? QString() : QString::number(number);
}

QLabel* LabelFor(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    label->setMinimumWidth(label->sizeHint().width());
    return label;
}

}  // namespace

CKwicSearchDlgFilter::CKwicSearchDlgFilter(CKwicSearchBar* bar, QWidget* parent) : CKwicSearchDlg(bar, parent) {
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(MakeTextFilterGroup(), 1);
    layout->addWidget(MakeResultsetGroup());
    ResetCondition();
}

QWidget* CKwicSearchDlgFilter::MakeTextFilterGroup() {
    auto* group = new QGroupBox(QStringLiteral("Text &Informtion Filter"));
    textFilter_ = new QLineEdit;
    textFilter_->setObjectName(widgets::IdName(ids::filter_page::kTextFilter));
    group->setFocusProxy(textFilter_);
    // The engine says here how many texts the filter matched.
    info_ = new QPlainTextEdit;
    info_->setObjectName(QStringLiteral("info"));
    info_->setReadOnly(true);
    info_->setFocusPolicy(Qt::NoFocus);
    info_->setMaximumHeight(info_->fontMetrics().lineSpacing() * 4);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(textFilter_);
    layout->addWidget(info_);
    layout->addStretch();
    return group;
}

QWidget* CKwicSearchDlgFilter::MakeResultsetGroup() {
    auto* group = new QGroupBox(QStringLiteral("Resultset Filter"));
    const int modeIds[] = {ids::filter_page::kFromBeginning, ids::filter_page::kFromEnd, ids::filter_page::kRandom};
    const QString texts[] = {QStringLiteral("From &Begining"), QStringLiteral("From &End"), QStringLiteral("&Random")};
    auto* modes = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        modes_[i] = new QRadioButton(texts[i]);
        modes_[i]->setObjectName(widgets::IdName(modeIds[i]));
        connect(modes_[i], &QRadioButton::clicked, this, [this, i] { EnableRange(i == 0); });
        modes->addWidget(modes_[i]);
    }
    modes->addStretch();

    maximum_ = NumberField(ids::filter_page::kMaximum);
    from_ = NumberField(ids::filter_page::kFrom);
    to_ = NumberField(ids::filter_page::kTo);
    autoIncrement_ = new QCheckBox(QStringLiteral("&Auto Increment"));
    autoIncrement_->setObjectName(widgets::IdName(ids::filter_page::kAutoIncrement));
    auto* maximumRow = new QHBoxLayout;
    maximumRow->addWidget(maximum_);
    maximumRow->addWidget(new QLabel(QStringLiteral(" ( '0' for 'all ' )")));
    maximumRow->addStretch();
    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(from_);
    rangeRow->addSpacing(4);
    rangeRow->addWidget(LabelFor(QStringLiteral("&To"), to_));
    rangeRow->addSpacing(4);
    rangeRow->addWidget(to_);
    rangeRow->addStretch();
    auto* fields = new QGridLayout;
    fields->addWidget(LabelFor(QStringLiteral("&Max. Count:"), maximum_), 0, 0);
    fields->addLayout(maximumRow, 0, 1);
    fields->addWidget(LabelFor(QStringLiteral("&From"), from_), 1, 0);
    fields->addLayout(rangeRow, 1, 1);
    fields->addWidget(autoIncrement_, 2, 1);
    fields->setRowStretch(3, 1);

    auto* layout = new QHBoxLayout(group);
    layout->addLayout(modes);
    layout->addLayout(fields);
    return group;
}

void CKwicSearchDlgFilter::EnableRange(bool fromBeginning) {
    for (QWidget* control : std::initializer_list<QWidget*>{from_, to_, autoIncrement_}) {
        control->setEnabled(fromBeginning);
    }
}

bool CKwicSearchDlgFilter::LoadState() {
    ResetCondition();
    return true;
}

bool CKwicSearchDlgFilter::SaveState() {
    const std::string encoding = kwicoption::GetEngineEncoding();
    engine::Request request{engine::Encoding(encoding)};
    WriteCondition(request, ConditionMode::State);
    std::string line = request.Bytes();
    if (!line.empty() && line.back() == '\n') line.pop_back();
    kwicoption::GetAppSettings().Set(kwicoption::setting::EngineLastFilter, request.GetEncoding().Decode(line));
    return true;
}

WrittenLines CKwicSearchDlgFilter::Write(engine::Request& request, ConditionMode mode,
                                         const engine::Corpus* /*corpus*/) {
    const QString text = GetTextFilter();
    // The page's own state is kept whatever it holds; only what goes to the engine must arrive as it was typed.
    if (mode != ConditionMode::State) UnencodableCondition::Check(request.GetEncoding(), text);
    const ResultsetFilter filter = GetResultsetFilter();
    engine::commands::FilterQuery(request, text, filter.ToText(), filter.autoIncrement);
    return WrittenLines::Query;
}

void CKwicSearchDlgFilter::ReadCondition(engine::StreamReader& reader) {
    ResetCondition();
    reader.SetQuote(false);
    reader.ReadChar();
    reader.ReadOpenParen();
    QString text;
    reader.SetQuote(true);
    reader.ReadString(text);
    reader.SetQuote(false);
    const std::string filterText(reader.ReadToken());
    const int autoIncrement = reader.ReadInt();
    reader.ReadCloseParen();  // fails too after a bad number

    SetTextFilter(text);
    ResultsetFilter filter = ResultsetFilter::FromText(filterText);
    filter.autoIncrement = autoIncrement != 0;
    SetResultsetFilter(filter);
}

void CKwicSearchDlgFilter::ResetCondition() {
    SetTextFilter(QString());
    SetResultsetFilter(ResultsetFilter());
}

QString CKwicSearchDlgFilter::GetTextFilter() {
    return textFilter_->text();
}

ResultsetFilter CKwicSearchDlgFilter::GetResultsetFilter() {
    ResultsetFilter filter;
    for (int i = 0; i < 3; ++i) {
        if (modes_[i]->isChecked()) filter.mode = i;
    }
    filter.maximumCount = NumberOf(maximum_, 0);
    filter.from = NumberOf(from_, 0);
    filter.to = NumberOf(to_, -1);
    filter.autoIncrement = autoIncrement_->isChecked();
    return filter;
}

void CKwicSearchDlgFilter::SetTextFilter(const QString& text) {
    textFilter_->setText(text);
}

void CKwicSearchDlgFilter::SetResultsetFilter(const ResultsetFilter& filter) {
    if (filter.mode >= 0 && filter.mode < 3) modes_[filter.mode]->setChecked(true);
    maximum_->setText(QString::number(filter.maximumCount));
    from_->setText(FieldText(filter.from));
    to_->setText(FieldText(filter.to));
    autoIncrement_->setChecked(filter.autoIncrement);
}

void CKwicSearchDlgFilter::AutoIncrementFrom(int recordNumber) {
    if (autoIncrement_->isChecked()) from_->setText(QString::number(recordNumber));
}

void CKwicSearchDlgFilter::ShowInfoText(const QString& text) {
    info_->setPlainText(text);
    info_->moveCursor(QTextCursor::End);
}

}  // namespace zenko
