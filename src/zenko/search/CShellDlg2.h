#pragma once

#include <QWidget>

#include <memory>

#include "engine/link/EngineLink.h"
#include "widgets/CShellCtrl.h"
#include "zenko/search/CorpusStatistics.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace engine {
class KwicBrowser;
class Request;
}  // namespace engine

namespace zenko {

// The engine pane of a worksheet window: the Search, WordCount and Abort buttons, the statistics of the run, the
// two filters of the current search, and the hidden console that owns the window's engine process.
class CShellDlg2 : public QWidget {
    Q_OBJECT

public:
    explicit CShellDlg2(QWidget* parent = nullptr);
    ~CShellDlg2() override;

    // Starts the engine when needed and writes the request; false, after telling the user, when nothing was sent.
    bool SendCommand(engine::KwicBrowser* listener, const engine::Request& request);
    engine::EngineLink& Link() { return console_->Link(); }

    void SetSearchMode(bool collocation);
    void EnableButtons(bool on);
    void EnableSearchButton(bool on);
    void EnableWordCountButton(bool on);
    bool SearchEnabled() const;
    bool WordCountEnabled() const;

    void ResetCorpusList(const QStringList& corpusNames);
    int NextCorpusRow();
    void SetCorpusSize(long long nc, long long nd);
    void SetHitCount(long long nhit);
    void AddRetrieved(long long n);
    int GetCorpusCount() const { return statistics_.CorpusCount(); }
    // The text of a cell of the statistics list.
    QString CellText(int row, int column) const;

    void SetColumnWidths(const QString& widths);
    QString GetColumnWidths() const;
    void SetFilters(const QString& textFilter, const QString& resultsetFilter);

    QPushButton* SearchButton() const { return search_; }
    QPushButton* WordCountButton() const { return wordCount_; }
    QPushButton* AbortButton() const { return abort_; }

signals:
    void beginSearch();
    void wordCount();
    void collocationTable();
    void abortPressed();

private:
    void ShowStatistics();
    int DefaultWidth(int column) const;
    void FitTableWidth();
    static engine::ConsoleSetup EngineSetup();

    QPushButton* search_;
    QPushButton* wordCount_;
    QPushButton* abort_;
    QTableWidget* table_;
    QLineEdit* textFilter_;
    QLineEdit* resultsetFilter_;
    std::unique_ptr<widgets::CShellCtrl> console_;  // hidden, so that its log stays invisible
    CorpusStatistics statistics_;
};

}  // namespace zenko
