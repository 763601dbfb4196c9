/*
 * Builds the engine pane of a worksheet and keeps its table in step with the counts in
 * statistics_. A call that changes a count goes to statistics_ first and then to ShowStatistics,
 * which copies the changed texts into the cells. The buttons only emit signals, so the owner
 * decides what a click does, while requests go through SendCommand to the console. Column widths
 * leave and return as one comma-separated string.
 */
#include "zenko/search/CShellDlg2.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/link/EngineCommand.h"
#include "engine/link/KwicBrowser.h"
#include "engine/link/Request.h"
#include "kwicoption/AppSettings.h"
#include "platform/Positions.h"
#include "platform/ui/Widths.h"
#include "widgets/Ids.h"
#include "zenko/ids/ControlIds.h"

namespace zenko {
namespace {

// Each column shows its widest figure whole: the counts of a corpus of up to 99,999,999 words.
struct Column {
    const char* title;
    // Pixels before scaling to the font; SetColumnWidths also compares stored widths with it to
    // recognise an untouched default.
    int width;
    Qt::Alignment alignment;
    const char* widest;
};
// The order must match the cells of CorpusStatistics::Row, because ShowStatistics uses one column
// number for both.
constexpr Column kColumns[CorpusStatistics::kColumns] = {
    {"Corpus", 100, Qt::AlignLeft, ""},       {"Nc", 60, Qt::AlignRight, "99999999"},
    {"Nd", 40, Qt::AlignRight, "99999999"},   {"Nhit", 40, Qt::AlignRight, "99999999"},
    {"%hit", 60, Qt::AlignRight, "100.000%"}, {"Nret", 50, Qt::AlignRight, "99999999"},
    {"%ret", 50, Qt::AlignRight, "100%"},
};

// The parent owns the button. The font is sized in pixels, so the caption does not grow with the
// screen's logical DPI.
QPushButton* Button(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    button->setFont(font);
    button->setFlat(true);
    button->setMinimumWidth(90);
    return button;
}

}  // namespace

// The widgets are children of the pane and are deleted with it. EngineSetup runs once, here, so
// the console gets the settings as they stood when the pane was built.
CShellDlg2::CShellDlg2(QWidget* parent)
    : QWidget(parent),
      search_(Button(QStringLiteral("Search"), this)),
      wordCount_(Button(QStringLiteral("WordCount"), this)),
      abort_(Button(QStringLiteral("Abort"), this)),
      table_(new QTableWidget(0, CorpusStatistics::kColumns, this)),
      textFilter_(new QLineEdit(this)),
      resultsetFilter_(new QLineEdit(this)),
      console_(std::make_unique<widgets::CShellCtrl>(EngineSetup())) {
    search_->setObjectName(widgets::IdName(ids::statistics::kSearch));
    wordCount_->setObjectName(widgets::IdName(ids::statistics::kWordCount));
    abort_->setObjectName(widgets::IdName(ids::statistics::kAbort));
    table_->setObjectName(widgets::IdName(ids::statistics::kTable));
    textFilter_->setObjectName(widgets::IdName(ids::statistics::kTextFilter));
    resultsetFilter_->setObjectName(widgets::IdName(ids::statistics::kResultsetFilter));
    // WordCount starts disabled and waits for EnableButtons or EnableWordCountButton, while Search
    // can be pressed at once.
    wordCount_->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {search_, wordCount_, abort_}) buttons->addWidget(button);
    buttons->addStretch();

    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    for (int column = 0; column < CorpusStatistics::kColumns; ++column) {
        auto* header = new QTableWidgetItem(QString::fromLatin1(kColumns[column].title));
        header->setTextAlignment(kColumns[column].alignment | Qt::AlignVCenter);
        table_->setHorizontalHeaderItem(column, header);
        // The title item has to be in place by now, because DefaultWidth measures the header
        // section and would otherwise measure the column number that Qt shows there.
        table_->setColumnWidth(column, DefaultWidth(column));
    }
    // Runs after the loop because it adds up the final widths of all columns.
    FitTableWidth();

    QFont small(QStringLiteral("ＭＳ Ｐゴシック"));
    small.setPixelSize(12);
    for (QLineEdit* field : {textFilter_, resultsetFilter_}) {
        field->setReadOnly(true);
        field->setFont(small);
    }
    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral(" Current Filter"), this));
    // The two fields share the width left beside the label 7 to 3: of 500 pixels, about 350 go to
    // the text filter and 150 to the result set filter.
    filters->addWidget(textFilter_, 7);
    filters->addWidget(resultsetFilter_, 3);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    layout->addLayout(buttons);
    layout->addWidget(table_, 1);
    layout->addLayout(filters);

    // The caption is the mode: SetSearchMode writes it and the click reads it back. Both places
    // must use the same word, or a click in search mode would emit collocationTable.
    connect(search_, &QPushButton::clicked, this, [this] {
        if (search_->text() == QStringLiteral("Search")) {
            emit beginSearch();
        } else {
            emit collocationTable();
        }
    });
    connect(wordCount_, &QPushButton::clicked, this, &CShellDlg2::wordCount);
    connect(abort_, &QPushButton::clicked, this, &CShellDlg2::abortPressed);
}

CShellDlg2::~CShellDlg2() = default;

// The engine is the program that "Engine.Cmd" names: a stored "Trelk.exe" is the Trelk beside this program.
engine::ConsoleSetup CShellDlg2::EngineSetup() {
    const kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    engine::ConsoleSetup setup;
    setup.command = engine::EngineCommandLine(settings.Get(kwicoption::setting::EngineCmd));
    setup.workingFolder = settings.Get(kwicoption::setting::EngineCmdWd);
    setup.encoding = kwicoption::GetEngineEncoding();
    setup.showLog = settings.Get(kwicoption::setting::EngineShowLog);
    return setup;
}

bool CShellDlg2::SendCommand(engine::KwicBrowser* listener, const engine::Request& request) {
    return console_->SendCommand(listener, request);
}

// WordCount is hidden rather than disabled in collocation mode, so its enabled state is unchanged
// when search mode returns.
void CShellDlg2::SetSearchMode(bool collocation) {
    search_->setText(collocation ? QStringLiteral("Collocation") : QStringLiteral("Search"));
    wordCount_->setVisible(!collocation);
}

// Abort is left out, so switching the other two off does not take it away.
void CShellDlg2::EnableButtons(bool on) {
    search_->setEnabled(on);
    wordCount_->setEnabled(on);
}

void CShellDlg2::EnableSearchButton(bool on) {
    search_->setEnabled(on);
}
void CShellDlg2::EnableWordCountButton(bool on) {
    wordCount_->setEnabled(on);
}
bool CShellDlg2::SearchEnabled() const {
    return search_->isEnabled();
}
bool CShellDlg2::WordCountEnabled() const {
    return wordCount_->isEnabled();
}

// An empty list leaves the table without rows, the TOTAL row included.
void CShellDlg2::ResetCorpusList(const QStringList& corpusNames) {
    statistics_.Reset(corpusNames);
    ShowStatistics();
}

// Returns the row just finished, not the new one. The table is not redrawn, because moving on
// changes no cell text.
int CShellDlg2::NextCorpusRow() {
    return statistics_.NextCorpusRow();
}

void CShellDlg2::SetCorpusSize(long long nc, long long nd) {
    statistics_.SetCorpusSize(nc, nd);
    ShowStatistics();
}

void CShellDlg2::SetHitCount(long long nhit) {
    statistics_.SetHitCount(nhit);
    ShowStatistics();
}

void CShellDlg2::AddRetrieved(long long n) {
    statistics_.AddRetrieved(n);
    ShowStatistics();
}

// A position without an item, such as a row past the end, gives an empty string.
QString CShellDlg2::CellText(int row, int column) const {
    const QTableWidgetItem* item = table_->item(row, column);
    return item ? item->text() : QString();
}

void CShellDlg2::ShowStatistics() {
    const auto& rows = statistics_.Rows();
    // Shrinking deletes the items of the dropped rows; added rows start without items, and the
    // loop below creates them on first use.
    table_->setRowCount(platform::IntSize(rows));
    int row = 0;
    for (const CorpusStatistics::Row& cells : rows) {
        for (int column = 0; column < CorpusStatistics::kColumns; ++column) {
            const QString& text = cells[platform::ToIndex(column)];
            QTableWidgetItem* item = table_->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(kColumns[column].alignment | Qt::AlignVCenter);
                // The table takes ownership of the item, so later calls find it again and only
                // change its text.
                table_->setItem(row, column, item);
            }
            // AddRetrieved changes at most four cells, two in the current row and two in TOTAL, so
            // comparing first spares the others a needless change signal and repaint.
            if (item->text() != text) item->setText(text);
        }
        ++row;
    }
}

// Reads the string that GetColumnWidths writes. An empty string changes nothing, missing or
// unreadable fields leave their columns alone, and fields past the last column are ignored. With
// "120,x,40", Corpus becomes 120 wide, Nc keeps its width, and Nd, whose 40 is the unscaled
// default, gets DefaultWidth(2).
void CShellDlg2::SetColumnWidths(const QString& widths) {
    if (widths.isEmpty()) return;
    const QStringList fields = widths.split(QLatin1Char(','));
    for (int column = 0; column < std::min<int>(fields.size(), CorpusStatistics::kColumns); ++column) {
        bool ok = false;
        // Parsing as a short also rejects widths above 32767, which then count as unreadable.
        const int width = fields[column].trimmed().toShort(&ok);
        // A width that is still the default was stored unchanged, so it is fitted to this font like the default.
        if (ok && width >= 0)
            table_->setColumnWidth(column, width == kColumns[column].width ? DefaultWidth(column) : width);
    }
    // The columns may have grown or shrunk, so the table's minimum width is worked out again.
    FitTableWidth();
}

// The column's default width in this font, wide enough for its title and its widest figure.
int CShellDlg2::DefaultWidth(int column) const {
    // The largest of three widths wins: if the default scales to 48, the widest figure needs 66
    // and the title 30, the column gets 66.
    const Column& shown = kColumns[column];
    const int figure = platform::ui::CellWidth(*table_, QString::fromLatin1(shown.widest));
    const int title = table_->horizontalHeader()->sectionSizeHint(column);
    return std::max({platform::ui::ScaledWidth(shown.width, table_->fontMetrics()), figure, title});
}

// The pane is never narrower than its columns, so that no statistic scrolls out of view.
void CShellDlg2::FitTableWidth() {
    const int frame = 2 * table_->frameWidth();
    // Room for the vertical scroll bar is reserved even while it is hidden, so that its appearance
    // does not cover the last column.
    const int scrollBar = table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    table_->setMinimumWidth(table_->horizontalHeader()->length() + frame + scrollBar);
}

// Lists the current widths in column order, for example "100,60,40,40,60,50,50", so a change in
// the order of kColumns would give stored widths to the wrong columns.
QString CShellDlg2::GetColumnWidths() const {
    QStringList widths;
    for (int column = 0; column < CorpusStatistics::kColumns; ++column) {
        widths << QString::number(table_->columnWidth(column));
    }
    return widths.join(QLatin1Char(','));
}

void CShellDlg2::SetFilters(const QString& textFilter, const QString& resultsetFilter) {
    textFilter_->setText(textFilter);
    resultsetFilter_->setText(resultsetFilter);
}

}  // namespace zenko
