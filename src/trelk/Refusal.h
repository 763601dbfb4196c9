#pragma once

#include <stdexcept>

namespace trelk {

// A command that cannot be carried out. Its text is the reason, fit to show to a user, and never holds a password.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace trelk
