#pragma once

#include <stdexcept>

namespace store {

// Every failure of the store. Its text is fit to show to a user and never holds a password.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The corpus has outgrown what its layout holds: its text, or its vocabulary. The sentence or word that was being
// added was not.
class TooLarge : public Error {
public:
    using Error::Error;
};

// The server has gone since the connection was made. A new Connection may succeed.
class ConnectionLost : public Error {
public:
    using Error::Error;
};

}  // namespace store
