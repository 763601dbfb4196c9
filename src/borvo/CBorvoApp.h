#pragma once

#include <QStringList>

#include <memory>

namespace borvo {

class CBorvoMainFrame;

// The editor's start and end: the shared settings and fonts, the command line and the frame.
class CBorvoApp {
public:
    CBorvoApp();
    ~CBorvoApp();

    // False when the program is to end at once.
    bool InitInstance(const QStringList& arguments);
    void ExitInstance();
    CBorvoMainFrame* MainFrame() const { return frame_.get(); }

private:
    std::unique_ptr<CBorvoMainFrame> frame_;
};

}  // namespace borvo
