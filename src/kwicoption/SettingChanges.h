#pragma once

#include <QObject>

#include <utility>

#include "kwicoption/SettingKey.h"

namespace kwicoption {

// Tells the windows that show a setting when its value changes, wherever it was changed, so that every open window
// follows a change made in one of them, as they follow a font's change.
class SettingChanges : public QObject {
    Q_OBJECT

public:
    // Calls `follow` each time the key's value changes, until `context` is destroyed.
    template <class T, class Follow>
    QMetaObject::Connection Watch(const SettingKey<T>& key, QObject* context, Follow follow) {
        return connect(this, &SettingChanges::Changed, context,
                       [&key, follow = std::move(follow)](const void* changed) {
                           if (changed == &key) follow();
                       });
    }

signals:
    // The key whose value changed.
    void Changed(const void* key);
};

}  // namespace kwicoption
