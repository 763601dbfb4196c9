#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "kwicoption/SettingChanges.h"
#include "kwicoption/Settings.h"

namespace kwicoption {

// Every user setting of the workbench, in the shared profile, reached through the keys of Settings.h. Values hold
// their initial values until Load, which takes each key's default where the profile lacks it or its check refuses
// it. The main thread changes them; any thread may read them.
class AppSettings {
public:
    // The dependency search page's phrases and the KWIC list's phrase pens 1 to 8, as 0x00BBGGRR.
    static constexpr std::array<std::uint32_t, 8> kPhraseColours = {0x32CD9A, 0x00A5FF, 0xFFFFE0, 0x6BB7BD,
                                                                    0x00FFFF, 0x9314FF, 0xEE82EE, 0xADDEFF};

    template <class T>
    T Get(const SettingKey<T>& key) const {
        const std::lock_guard lock(mutex_);
        return values_.*key.field;
    }
    // False, with the value unchanged, when the key's check refuses it. A new value is told to the key's watchers.
    template <class T>
    bool Set(const SettingKey<T>& key, std::type_identity_t<T> value) {
        if (!key.Accepts(value)) return false;
        {
            const std::lock_guard lock(mutex_);
            if (values_.*key.field == value) return true;
            values_.*key.field = std::move(value);
        }
        emit changes_.Changed(&key);
        return true;
    }
    // Calls `follow` on the main thread each time the key's value changes, until `context` is destroyed.
    template <class T, class Follow>
    QMetaObject::Connection Watch(const SettingKey<T>& key, QObject* context, Follow follow) {
        return changes_.Watch(key, context, std::move(follow));
    }

    // The window kit's dock layout, kept as it was stored.
    QByteArray DockState() const;
    void SetDockState(const QByteArray& state);
    // The "Engine.Encode" that the last Load replaced by the default, once; null when there was none.
    std::optional<QString> TakeRejectedEngineEncode();

    // Sections "Window" and "Settings", the dock state, the fonts, then "Lunet" and "Borvo".
    void Load();
    void Load(QSettings& profile);
    // "Window", "Settings", the dock state and the fonts; not the editors' sections.
    void Save() const;
    void Save(QSettings& profile) const;
    void SaveLunetSettings() const;
    void SaveBorvoSettings() const;

    // "-%d%c +%d%c": the context sizes, in words (W) or sentences (S).
    std::string GetContextQueryText() const;
    // "%c %c": the query and display modes, "c" for compounds, "w" for words.
    std::string GetCompoundWordModes() const;

private:
    template <class T>
    void LoadValue(QSettings& profile, const SettingKey<T>& key);

    mutable std::mutex mutex_;
    SettingValues values_;
    SettingChanges changes_;
    std::optional<QString> rejectedEngineEncode_;
};

AppSettings& GetAppSettings();
// The value of "Engine.Encode" as a narrow text, always one of the engine's encodings; safe from any thread.
std::string GetEngineEncoding();

}  // namespace kwicoption
