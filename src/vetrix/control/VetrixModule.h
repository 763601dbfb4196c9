#pragma once

#include <atomic>

namespace vetrix {

// What keeps the library loaded: the controls alive and the locks that hosts hold on its factory.
class VetrixModule {
public:
    static void AddObject() { ++objects_; }
    static void RemoveObject() { --objects_; }
    static void Lock(bool lock) { lock ? ++locks_ : --locks_; }
    static bool CanUnload() { return objects_ == 0 && locks_ == 0; }

private:
    static inline std::atomic<int> objects_{0};
    static inline std::atomic<int> locks_{0};
};

}  // namespace vetrix
