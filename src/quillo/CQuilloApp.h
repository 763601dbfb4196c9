#pragma once

#include <memory>

namespace quillo {

class CMainFrame;
class InputReader;

// The viewer's start and end: the main program's settings (for the engine encoding), the window, and the reader
// of the word structure lines, which parses each on its own thread and hands the tree to the window.
class CQuilloApp {
public:
    CQuilloApp();
    ~CQuilloApp();

    // Reads the lines from this descriptor (the standard input for the program).
    void InitInstance(int descriptor = 0);
    // Stops the reader, then closes the window.
    void ExitInstance();
    CMainFrame* MainFrame() const { return frame_.get(); }

private:
    std::unique_ptr<CMainFrame> frame_;
    std::unique_ptr<InputReader> reader_;
};

}  // namespace quillo
