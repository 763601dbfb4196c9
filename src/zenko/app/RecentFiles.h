#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class QAction;
class QMenu;

namespace zenko {

// The File menu's list of the last worksheets opened or saved, most recent first, kept in the profile.
class RecentFiles : public QObject {
    Q_OBJECT

public:
    static constexpr int kCount = 4;

    // The entries stand in the menu before the action given, followed by a separator of their own.
    RecentFiles(QMenu* menu, QAction* before, QObject* parent);

    // Puts the path first, once; the oldest beyond four is dropped.
    void Add(const QString& path);
    void Remove(const QString& path);
    QStringList Paths() const { return paths_; }

signals:
    void chosen(const QString& path);

private:
    void Store() const;
    void Rebuild();

    QMenu* menu_;
    QAction* before_;
    QStringList paths_;
    QList<QAction*> entries_;
};

}  // namespace zenko
