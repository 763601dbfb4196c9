/*
 * Builds the collocation page, hands out its settings as CollocationParams, and writes and reads
 * them as one Q line. The controls themselves hold the state: SetCorpus and ReadCondition fill
 * them, GetParams and Write read them. The chosen statistic decides which controls are enabled,
 * but a disabled one keeps its value and is still written. A Q line carries its attribute flags by
 * position, so the corpus has to be set before the line is read.
 */
#include "zenko/conditions/CKwicSearchDlgCollocation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

#include "engine/link/Request.h"
#include "engine/model/Corpus.h"
#include "engine/text/StreamReader.h"
#include "platform/Positions.h"
#include "widgets/Ids.h"
#include "zenko/conditions/CNumEdit.h"
#include "zenko/ids/ControlIds.h"

namespace zenko {
namespace {

// The window fields take any number typed, while their arrows step only between 0 and 5.
class WindowSpin : public QSpinBox {
public:
    explicit WindowSpin(int id) {
        setObjectName(widgets::IdName(id));
        setRange(0, 9999);
    }
    // The clamp also pulls in a larger typed number: from 12, one step down gives 5 and not 11.
    void stepBy(int steps) override { setValue(std::clamp(value() + steps, 0, 5)); }

protected:
    StepEnabled stepEnabled() const override {
        StepEnabled enabled = StepNone;
        if (value() > 0) enabled |= StepDownEnabled;
        // At 5 and above the up arrow is off, so a typed 12 can step down but not up.
        if (value() < 5) enabled |= StepUpEnabled;
        return enabled;
    }
};

// Made without a parent, as the labels are; the layout that takes them in gives them one.
QLineEdit* NumberField(int id) {
    auto* field = new CNumEdit;
    field->setObjectName(widgets::IdName(id));
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
    return field;
}

QLabel* Label(int id, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setObjectName(widgets::IdName(id));
    label->setBuddy(buddy);
    return label;
}

// Signed; an empty field, or one that holds no number, gives 0.
int NumberOf(const QLineEdit* field) {
    bool ok = false;
    // The whole text must be a number that fits an int: "-3" gives -3, while "12a" gives 0.
    const int number = field->text().trimmed().toInt(&ok);
    return ok ? number : 0;
}

int ReadNumber(engine::StreamReader& reader) {
    const int number = reader.ReadInt();
    // The reader reports a failure through a flag, so it is asked after each number, before the
    // value is used.
    if (reader.Failed()) throw engine::ListFormatException(reader.Position(), QStringLiteral("Number expected."));
    return number;
}

}  // namespace

CKwicSearchDlgCollocation::CKwicSearchDlgCollocation(CKwicSearchBar* bar, QWidget* parent)
    : CKwicSearchDlg(bar, parent) {
    statistic_ = new QComboBox;
    statistic_->setObjectName(widgets::IdName(ids::collocation_page::kStatistic));
    // The order matters: an entry's position is the number written to the Q line and compared with
    // the CollocationParams constants. Moving an entry would change the meaning of conditions
    // already saved.
    statistic_->addItems({QStringLiteral("Raw frequency"), QStringLiteral("MI Score"), QStringLiteral("N-gram (Right)"),
                          QStringLiteral("N-gram (Left)"), QStringLiteral("Frequent Sequence Mining")});
    auto* statisticRow = new QHBoxLayout;
    statisticRow->addWidget(
        Label(ids::collocation_page::kStatisticLabel, QStringLiteral("Type of Statistics:"), statistic_));
    statisticRow->addWidget(statistic_);
    statisticRow->addStretch();

    auto* settings = new QHBoxLayout;
    settings->addWidget(MakeAttributeGroup());
    settings->addWidget(MakeNumberGroup(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(statisticRow);
    layout->addLayout(settings);
    layout->addStretch();

    // Connected after the groups are built, since the handlers use their controls. Values set
    // until then reached no handler, which is why both are called by hand below.
    connect(statistic_, &QComboBox::currentIndexChanged, this, [this] { EnableForStatistic(); });
    connect(exactMatch_, &QCheckBox::toggled, this, [this] { ShowGapLabel(); });
    connect(selectAll_, &QPushButton::clicked, this, [this] { SelectAll(true); });
    connect(clearAll_, &QPushButton::clicked, this, [this] { SelectAll(false); });
    // Without a corpus the list shows the full set of attributes.
    SetCorpus(nullptr);
    EnableForStatistic();
    ShowGapLabel();
}

QWidget* CKwicSearchDlgCollocation::MakeAttributeGroup() {
    auto* box = new QWidget;
    attributes_ = new QListWidget;
    attributes_->setObjectName(widgets::IdName(ids::collocation_page::kAttributes));
    // A click switches one entry and leaves the others as they are.
    attributes_->setSelectionMode(QAbstractItemView::MultiSelection);
    // No scroll bar is needed, because SetCorpus makes the list as high as its entries.
    attributes_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    selectAll_ = new QPushButton(QStringLiteral("Select All"));
    selectAll_->setObjectName(widgets::IdName(ids::collocation_page::kSelectAll));
    clearAll_ = new QPushButton(QStringLiteral("Clear All"));
    clearAll_->setObjectName(widgets::IdName(ids::collocation_page::kClearAll));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(selectAll_);
    buttons->addWidget(clearAll_);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Label(ids::collocation_page::kAttributesLabel, QStringLiteral("Target Attribute:"), attributes_));
    layout->addWidget(attributes_);
    layout->addLayout(buttons);
    layout->addStretch();
    return box;
}

QWidget* CKwicSearchDlgCollocation::MakeNumberGroup() {
    auto* box = new QWidget;
    windowLeft_ = new WindowSpin(ids::collocation_page::kWindowLeft);
    windowRight_ = new WindowSpin(ids::collocation_page::kWindowRight);
    windowLabel_ = Label(ids::collocation_page::kWindowLabel, QStringLiteral("Window Size:"), windowLeft_);
    leftLabel_ = Label(ids::collocation_page::kLeftLabel, QStringLiteral("L"), windowLeft_);
    rightLabel_ = Label(ids::collocation_page::kRightLabel, QStringLiteral("R"), windowRight_);
    minFrequency_ = NumberField(ids::collocation_page::kMinFrequency);
    minLength_ = NumberField(ids::collocation_page::kMinLength);
    maxGapWidth_ = NumberField(ids::collocation_page::kMaxGapWidth);
    maxGaps_ = NumberField(ids::collocation_page::kMaxGaps);
    minFrequencyLabel_ =
        Label(ids::collocation_page::kMinFrequencyLabel, QStringLiteral("Min. Frequency:"), minFrequency_);
    minLengthLabel_ = Label(ids::collocation_page::kMinLengthLabel, QStringLiteral("Min. Length:"), minLength_);
    gapWidthLabel_ = Label(ids::collocation_page::kGapWidthLabel, QStringLiteral("Max. Gap Width:"), maxGapWidth_);
    maxGapsLabel_ = Label(ids::collocation_page::kMaxGapsLabel, QStringLiteral("Max. Num of Gaps:"), maxGaps_);
    // Both gap labels belong to the same field, and ShowGapLabel picks the one that fits the check
    // box.
    gapsLabel_ = Label(ids::collocation_page::kGapsLabel, QStringLiteral("Num of Gaps:"), maxGaps_);
    exactMatch_ = new QCheckBox(QStringLiteral("Exact Match"));
    exactMatch_->setObjectName(widgets::IdName(ids::collocation_page::kExactMatch));
    stopWords_ = new QLineEdit;
    stopWords_->setObjectName(widgets::IdName(ids::collocation_page::kStopWords));
    stopWordsLabel_ = Label(ids::collocation_page::kStopWordsLabel, QStringLiteral("Stopwords:"), stopWords_);

    auto* window = new QHBoxLayout;
    window->addWidget(leftLabel_);
    window->addWidget(windowLeft_);
    window->addWidget(rightLabel_);
    window->addWidget(windowRight_);
    window->addStretch();
    // The two gap labels share one place; one of them is shown.
    auto* gapLabels = new QHBoxLayout;
    gapLabels->setContentsMargins(0, 0, 0, 0);
    gapLabels->addWidget(maxGapsLabel_);
    gapLabels->addWidget(gapsLabel_);

    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(windowLabel_, 0, 0);
    grid->addLayout(window, 0, 1, 1, 3);
    grid->addWidget(minFrequencyLabel_, 1, 0);
    grid->addWidget(minFrequency_, 1, 1);
    grid->addWidget(minLengthLabel_, 1, 2);
    grid->addWidget(minLength_, 1, 3);
    grid->addWidget(gapWidthLabel_, 2, 0);
    grid->addWidget(maxGapWidth_, 2, 1);
    grid->addLayout(gapLabels, 2, 2);
    grid->addWidget(maxGaps_, 2, 3);
    grid->addWidget(exactMatch_, 3, 3);
    grid->addWidget(stopWordsLabel_, 4, 0);
    grid->addWidget(stopWords_, 4, 1, 1, 4);
    grid->setColumnStretch(4, 1);

    // The starting values: five words to each side and no gaps. The gap width stays empty, which
    // GetParams turns into 0 as long as the number of gaps is 0.
    windowLeft_->setValue(5);
    windowRight_->setValue(5);
    minFrequency_->setText(QStringLiteral("1"));
    minLength_->setText(QStringLiteral("1"));
    maxGaps_->setText(QStringLiteral("0"));
    exactMatch_->setChecked(true);
    return box;
}

bool CKwicSearchDlgCollocation::SetCorpus(engine::Corpus* corpus) {
    // Clearing drops the selection too, so after a change of corpus the first entry alone is
    // selected.
    attributes_->clear();
    const std::vector<int> all{0, 1, 2, 3, 4, 5, 6};
    for (const int attribute : corpus ? corpus->attributes : all) {
        // The attribute number picks the name, and GetParams goes back from the name to the
        // number. The row in the list may differ from both.
        attributes_->addItem(engine::AttributeNames()[platform::ToIndex(attribute)]);
    }
    // A row is at least 15 pixels high. With a font height of 14 it is 16, and seven entries make
    // the list 16 * 7 + 5 = 117 high.
    const int row = std::max(15, attributes_->fontMetrics().height() + 2);
    attributes_->setFixedHeight(row * attributes_->count() + 5);
    if (attributes_->count() > 0) attributes_->item(0)->setSelected(true);
    // A corpus definition carries no stop words, so a real corpus empties the field.
    if (corpus) stopWords_->clear();
    return true;
}

void CKwicSearchDlgCollocation::SelectAll(bool on) {
    for (int i = 0; i < attributes_->count(); ++i) attributes_->item(i)->setSelected(on);
}

// A flag follows the name of its entry, so that a corpus that lists its attributes in an order of its own still
// counts the ones the user picked.
CollocationParams CKwicSearchDlgCollocation::GetParams() const {
    CollocationParams params;
    params.statistic = statistic_->currentIndex();
    // Attributes that the corpus does not list are not touched by the loop below, so they have to
    // start as false.
    params.attributes.fill(false);
    // The n-gram statistics count one attribute whatever is selected, in line with
    // EnableForStatistic, which disables the list for them.
    if (params.statistic == CollocationParams::NgramRight || params.statistic == CollocationParams::NgramLeft) {
        params.attributes[engine::Morph] = true;
    } else {
        for (int i = 0; i < attributes_->count(); ++i) {
            // For a corpus that lists attributes 2 and 0, the first row sets flag 2 and the second
            // sets flag 0. A name that is not known gives a negative number and is skipped.
            const int attribute = engine::GetAttributeIndex(attributes_->item(i)->text());
            if (attribute >= 0) params.attributes[platform::ToIndex(attribute)] = attributes_->item(i)->isSelected();
        }
    }
    params.windowLeft = windowLeft_->value();
    params.windowRight = windowRight_->value();
    params.minFrequency = NumberOf(minFrequency_);
    params.minLength = NumberOf(minLength_);
    params.maxGapWidth =
        maxGapWidth_->text().trimmed().isEmpty() ? CollocationParams::kNoGapLimit : NumberOf(maxGapWidth_);
    params.maxGaps = NumberOf(maxGaps_);
    // Without gaps their width has no meaning, so a typed 3, or the limit for an empty field,
    // becomes 0 here. Write keeps the typed number.
    if (params.maxGaps == 0) params.maxGapWidth = 0;
    params.exactMatch = exactMatch_->isChecked();
    static const QRegularExpression separators(QStringLiteral("[,; ]"));
    // Each separator splits on its own and empty parts are dropped, so "a, b;c" gives a, b and c.
    params.stopWords = stopWords_->text().split(separators, Qt::SkipEmptyParts);
    return params;
}

// An empty gap width with gaps allowed goes out as the largest number, which reads back as an empty field, so that
// the width stays unlimited after a condition file; a written 0 stays 0.
WrittenLines CKwicSearchDlgCollocation::Write(engine::Request& request, ConditionMode /*mode*/,
                                              const engine::Corpus* /*corpus*/) {
    // Neither the mode nor the corpus changes the line, and the stop words are not part of it.
    // With two attributes, the first one selected, and the starting values, the numbers are 0 2 (1
    // 0) 5 5 1 1 0 0 1.
    request.Begin('Q').Open();
    const auto number = [&request](long long value) { request.Number(value).Blank(); };
    number(statistic_->currentIndex());
    // The number of entries comes before their flags, so that a reader whose list has another
    // length can still find the end of them.
    number(attributes_->count());
    request.Open();
    for (int i = 0; i < attributes_->count(); ++i) number(attributes_->item(i)->isSelected() ? 1 : 0);
    request.Close().Blank();
    // An empty width counts as unlimited just when gaps are allowed. With 0 gaps it is written as
    // 0, and the field then reads back as "0".
    const bool unlimited = maxGapWidth_->text().trimmed().isEmpty() && NumberOf(maxGaps_) != 0;
    for (const int value : {windowLeft_->value(), windowRight_->value(), NumberOf(minFrequency_), NumberOf(minLength_),
                            unlimited ? CollocationParams::kNoGapLimit : NumberOf(maxGapWidth_), NumberOf(maxGaps_)}) {
        number(value);
    }
    number(exactMatch_->isChecked() ? 1 : 0);
    request.Close().End();
    return WrittenLines::Query;
}

void CKwicSearchDlgCollocation::ReadCondition(engine::StreamReader& reader) {
    reader.SetQuote(false);
    // Passes over the letter that begins the line.
    reader.ReadChar();
    reader.ReadOpenParen();
    const int statistic = ReadNumber(reader);
    // Checked before any control changes, so a line with an unknown statistic leaves the page's
    // settings alone. A failure further on comes after some controls have been set.
    if (statistic < 0 || statistic >= statistic_->count())
        throw engine::ListFormatException(reader.Position(), QStringLiteral("No such statistic."));
    statistic_->setCurrentIndex(statistic);
    const int entries = ReadNumber(reader);
    reader.ReadOpenParen();
    for (int i = 0; i < entries; ++i) {
        const bool selected = ReadNumber(reader) != 0;
        // Flags beyond the end of the list are still read, to reach the closing parenthesis, but
        // change nothing. Entries beyond the last flag keep their selection.
        if (i < attributes_->count()) attributes_->item(i)->setSelected(selected);
    }
    reader.ReadCloseParen();
    // The spin box limits what it is given: -1 becomes 0 and 12000 becomes 9999.
    windowLeft_->setValue(ReadNumber(reader));
    windowRight_->setValue(ReadNumber(reader));
    // The list may end after the two window sizes. The remaining fields then keep what they hold.
    if (!reader.AtCloseParen()) {
        minFrequency_->setText(QString::number(ReadNumber(reader)));
        minLength_->setText(QString::number(ReadNumber(reader)));
        const int width = ReadNumber(reader);
        // The largest number stands for no limit and shows as an empty field, which Write turns
        // back into that number while gaps are allowed.
        maxGapWidth_->setText(width == CollocationParams::kNoGapLimit ? QString() : QString::number(width));
        maxGaps_->setText(QString::number(ReadNumber(reader)));
        exactMatch_->setChecked(ReadNumber(reader) != 0);
    }
    reader.ReadCloseParen();
    // Called directly because the signals come just when a value changes, and the line may carry
    // the values already set.
    EnableForStatistic();
    ShowGapLabel();
}

// Sorts the statistics into n-grams, sequence mining and the rest. The attribute list is off for
// n-grams, the window for mining; the minimum fields serve both of these, and the gap and stop
// word fields mining alone. For the rest, the attributes and the window remain.
void CKwicSearchDlgCollocation::EnableForStatistic() {
    const int statistic = statistic_->currentIndex();
    const bool ngram = statistic == CollocationParams::NgramRight || statistic == CollocationParams::NgramLeft;
    const bool mining = statistic == CollocationParams::SequenceMining;
    for (QWidget* control : std::initializer_list<QWidget*>{attributes_, selectAll_, clearAll_})
        control->setEnabled(!ngram);
    for (QWidget* control :
         std::initializer_list<QWidget*>{windowLabel_, leftLabel_, rightLabel_, windowLeft_, windowRight_})
        control->setEnabled(!mining);
    stopWordsLabel_->setEnabled(mining);
    stopWords_->setEnabled(mining);
    for (QWidget* control :
         std::initializer_list<QWidget*>{minFrequencyLabel_, minFrequency_, minLengthLabel_, minLength_})
        control->setEnabled(ngram || mining);
    for (QWidget* control : std::initializer_list<QWidget*>{gapWidthLabel_, maxGapWidth_, maxGapsLabel_, gapsLabel_,
                                                            maxGaps_, exactMatch_})
        control->setEnabled(mining);
}

void CKwicSearchDlgCollocation::ShowGapLabel() {
    // With an exact match the field gives the number of gaps itself, otherwise its upper limit.
    // The two conditions are opposites, so one label shows in the shared place.
    gapsLabel_->setVisible(exactMatch_->isChecked());
    maxGapsLabel_->setVisible(!exactMatch_->isChecked());
}

}  // namespace zenko
