#pragma once

#include <QMainWindow>
#include <QPointer>

#include <memory>

#include "engine/link/KwicBrowser.h"
#include "widgets/Ids.h"
#include "zenko/app/ChildFrameCommands.h"
#include "zenko/app/ChildFrameReplies.h"
#include "zenko/app/ExportProgress.h"
#include "zenko/app/SearchConditionFiles.h"
#include "zenko/grid/OccurrenceQuery.h"
#include "zenko/search/ReplyDispatcher.h"
#include "zenko/tree/TreeStoreWait.h"

class QAction;
class QLabel;
class QSplitter;

namespace engine {
class Corpus;
class KwicItem;
}  // namespace engine

namespace zenko {

class CKwicSearchBar;
class CMainFrame;
class CollocationCounter;
class CShellDlg2;
class CZenkoDoc;
class CZenkoView;
class SearchRuns;
class CZenkoBorvoView;

// A worksheet window: the KWIC list over the tree pane, its own search bar, engine pane and status bar. It is the
// listener of its engine: replies are parsed on the console's reader thread and applied here in batches.
class CChildFrame : public QMainWindow, public engine::KwicBrowser {
    Q_OBJECT

public:
    explicit CChildFrame(CMainFrame* mainFrame, QWidget* parent = nullptr);
    ~CChildFrame() override;

    CZenkoDoc* Document() const { return document_; }
    CZenkoView* View() const { return view_; }
    CKwicSearchBar* SearchBar() const { return bar_; }
    CShellDlg2* EnginePane() const { return pane_; }
    QDockWidget* QueryBar() const { return queryBar_; }
    CMainFrame* MainFrame() const { return mainFrame_; }
    QString PaneText(int pane) const;
    CZenkoBorvoView* TreeView() const { return treeView_; }
    // Sends the open command of the corpus, when there is one, and the store of a tree; the tree view hears the
    // engine's answer, or waits for it.
    bool StoreTree(const engine::Corpus* corpus, const std::string& treeText);
    const TreeStoreWait& TreeStores() const { return treeStores_; }
    // Starts the tree editor on the item's sentence.
    void LaunchBorvo(const engine::KwicItem& item);
    // The frame's commands, for the main frame's menus and tool bar.
    QList<QAction*> Actions() const;
    QAction* Action(const QString& id) const;
    QAction* Action(int id) const { return Action(widgets::IdName(id)); }

    void OnBeginSearch();
    void OnOpenCorpus();
    void QueryContext(const engine::KwicItem& item);
    void FetchSentences(const engine::Corpus& corpus, const std::vector<long long>& numbers, bool byId);
    // The same, for items that the answer replaces: they go only once the engine has sent the first new one, so
    // that an engine or a corpus that cannot be reached leaves them as they were.
    void RereadItems(const engine::Corpus& corpus, const std::vector<long long>& positions);
    void OnAbort();
    // Word Count into a new grid window, and Collocation Table from the worksheet's items.
    void OnWordCount();
    void OnCollocationTable();
    // A row's occurrences, from a grid.
    void ListOccurrences(const OccurrenceQuery& query);
    // Save As in one of the engine's corpus formats (filters 2 to 8): sends the open and export lines, then the
    // positions, in slices behind a progress dialog. True when the export was begun.
    bool ExportThroughEngine(const QString& path, int filter);
    // The engine has answered the export, or stopped: its progress goes.
    void EndExport();
    ExportProgress* ExportInProgress() const { return export_.data(); }
    // Asks the engine for the structure of the word that a line of the list names ("Y"), for the viewer.
    void SendToEngine(const std::string& line);
    void RelayWordStructure(const std::string& line);
    void UpdateButtons();
    void SetPaneText(int pane, const QString& text);
    void ShowWordTotals(long long nc, long long nd);
    void ShowHitCount(long long hits, bool relativeToNd);

    // Stores the window's layout and sizes in the settings.
    void SaveLayout();

    void ToggleCompoundMode(bool display);
    void SaveConditions();
    void LoadConditions();
    void MoveCurrent(int step);
    // The list and the tree pane share the height in these parts; a pane with no share is hidden.
    void ShowPanes(int list, int tree);

    void OnReceiveLines(std::span<const std::string_view> lines) override;
    void Refresh() override;
    void SetStatusText(const QString& text) override;
    void OnEngineStopped() override;

signals:
    // After a batch of replies has been applied; tests and benchmarks wait on it.
    void repliesApplied();
    void answerEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void LayOut();
    void ConnectPanes();
    void ConnectView();
    void RestoreLayout();
    // The conditions as they stand, into "lastsearch.cnd", before a search or a collocation table.
    void WriteLastSearch();
    void OnCorpusChanged(engine::Corpus* corpus);
    void ListIntoGrid(std::unique_ptr<CollocationCounter> counter);
    // Stops the engine as Abort does, so that the file is left as it was, and tells the user.
    void AbortExport();

    CMainFrame* mainFrame_;
    CZenkoDoc* document_;
    CKwicSearchBar* bar_;
    CZenkoView* view_;
    CZenkoBorvoView* treeView_;
    QSplitter* splitter_;
    CShellDlg2* pane_;
    QDockWidget* queryBar_;
    std::array<QLabel*, 5> panes_{};
    ReplyDispatcher dispatcher_;
    TreeStoreWait treeStores_;
    SearchConditionFiles conditionFiles_;
    ChildFrameReplies replies_;
    std::unique_ptr<SearchRuns> runs_;
    std::unique_ptr<ChildFrameCommands> commands_;
    QPointer<ExportProgress> export_;
    long long nc_ = 0, nd_ = 0;
};

}  // namespace zenko
