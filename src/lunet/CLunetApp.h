#pragma once

#include <QStringList>

#include <memory>

namespace lunet {

class CLunetMainFrame;

// The editor's start and end: it checks its command line and the corpus definition before any engine starts,
// and keeps the editor's settings in the workbench's profile.
class CLunetApp {
public:
    CLunetApp();
    ~CLunetApp();

    // The arguments after the program. False, after its message, when the editor cannot start.
    bool InitInstance(const QStringList& arguments);
    void ExitInstance();

    CLunetMainFrame* Frame() const { return frame_.get(); }

private:
    std::unique_ptr<CLunetMainFrame> frame_;
};

}  // namespace lunet
