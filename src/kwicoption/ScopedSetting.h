#pragma once

#include <type_traits>
#include <utility>

#include "kwicoption/AppSettings.h"

namespace kwicoption {

// Sets one setting of the process's settings for as long as it lives, and then puts back the value it found.
template <class T>
class ScopedSetting {
public:
    ScopedSetting(const SettingKey<T>& key, std::type_identity_t<T> value)
        : key_(key), saved_(GetAppSettings().Get(key)) {
        GetAppSettings().Set(key, std::move(value));
    }
    ~ScopedSetting() { GetAppSettings().Set(key_, saved_); }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    const SettingKey<T>& key_;
    T saved_;
};

}  // namespace kwicoption
