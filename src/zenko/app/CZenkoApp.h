#pragma once

#include <QStringList>

#include <memory>

namespace zenko {

class CMainFrame;
class GridAutomation;

// The program's start and end: the settings and fonts, the look, the main window and the first worksheet; at the
// end, the settings are written back.
class CZenkoApp {
public:
    CZenkoApp();
    ~CZenkoApp();

    // The arguments after the program's name. A corpus definition (.def) becomes the last corpus and a new
    // worksheet opens on it; a worksheet file opens as it is and leaves the corpus list alone. Started for
    // embedding or automation, the main frame stays hidden, no document opens, and the program ends when its
    // automation clients hold no more grids. False ends the program.
    bool InitInstance(const QStringList& arguments);
    void ExitInstance();
    CMainFrame* MainFrame() const { return mainFrame_.get(); }
    // The grid documents' automation server; null when the session bus has none of ours.
    GridAutomation* Automation() const { return automation_.get(); }

private:
    std::unique_ptr<CMainFrame> mainFrame_;
    // Refers to the main frame, so it goes first.
    std::unique_ptr<GridAutomation> automation_;
};

}  // namespace zenko
