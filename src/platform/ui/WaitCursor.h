#pragma once

namespace platform::ui {

// Shows the wait cursor over every window of the program while it lives. Main thread only.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace platform::ui
