#pragma once

#include <QString>

namespace engine {

// What the KWIC list and the word boxes show of an object.
class KwicObject {
public:
    virtual ~KwicObject() = default;
    virtual QString ToString() const = 0;

protected:
    KwicObject() = default;
    KwicObject(const KwicObject&) = default;
    KwicObject& operator=(const KwicObject&) = default;
    KwicObject(KwicObject&&) = default;
    KwicObject& operator=(KwicObject&&) = default;
};

}  // namespace engine
