#pragma once

#include "kwicoption/SettingValues.h"

namespace kwicoption {

// One setting: where the profile keeps it, which value it is, what Load takes when the profile lacks it, and the
// check that a value must pass to be set or loaded. A list's name holds "%1" for the entry's number, and its
// default is its initial value.
template <class T>
struct SettingKey {
    const char* section;
    const char* name;
    T SettingValues::*field;
    T fallback;
    bool (*check)(const T&) = nullptr;

    bool Accepts(const T& value) const { return !check || check(value); }
};

}  // namespace kwicoption
