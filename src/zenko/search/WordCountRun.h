#pragma once

namespace engine {
class KwicBrowser;
}

namespace zenko {

class CKwicSearchBar;
class CShellDlg2;
class CZenkoViewGrid;
class ReplyDispatcher;

// Word Count: for every selected corpus its open lines and the active page's count query, the whole corpus when
// the page has none. The grid is set up for the corpora and keeps each query for List Occurrences. False when
// nothing was sent.
bool RunWordCount(CKwicSearchBar& bar, CShellDlg2& pane, ReplyDispatcher& dispatcher, engine::KwicBrowser& listener,
                  CZenkoViewGrid& grid);

}  // namespace zenko
