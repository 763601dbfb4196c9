#include "zenko/app/RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "platform/Profile.h"
#include "zenko/ids/CommandIds.h"

namespace zenko {
namespace {

constexpr char kSection[] = "Recent File List";

QString Key(int index) {
    return QStringLiteral("File%1").arg(index + 1);
}

}  // namespace

RecentFiles::RecentFiles(QMenu* menu, QAction* before, QObject* parent)
    : QObject(parent), menu_(menu), before_(before) {
    const auto profile = platform::OpenProfile();
    profile->beginGroup(QLatin1String(kSection));
    for (int i = 0; i < kCount; ++i) {
        const QString path = profile->value(Key(i)).toString();
        if (!path.isEmpty() && !paths_.contains(path)) paths_ << path;
    }
    Rebuild();
}

void RecentFiles::Add(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    paths_.removeAll(full);
    paths_.prepend(full);
    while (paths_.size() > kCount) paths_.removeLast();
    Store();
    Rebuild();
}

void RecentFiles::Remove(const QString& path) {
    if (paths_.removeAll(QFileInfo(path).absoluteFilePath()) == 0) return;
    Store();
    Rebuild();
}

void RecentFiles::Store() const {
    const auto profile = platform::OpenProfile();
    profile->beginGroup(QLatin1String(kSection));
    for (int i = 0; i < kCount; ++i) {
        if (i < paths_.size()) {
            profile->setValue(Key(i), paths_[i]);
        } else {
            profile->remove(Key(i));
        }
    }
}

void RecentFiles::Rebuild() {
    qDeleteAll(entries_);
    entries_.clear();
    if (paths_.isEmpty()) return;
    for (int i = 0; i < paths_.size(); ++i) {
        const QString path = paths_[i];
        auto* entry = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)), menu_);
        entry->setObjectName(QString::number(ids::kRecentFileFirst + i));
        connect(entry, &QAction::triggered, this, [this, path] { emit chosen(path); });
        entries_ << entry;
    }
    entries_ << new QAction(menu_);
    entries_.back()->setSeparator(true);
    menu_->insertActions(before_, entries_);
}

}  // namespace zenko
