#include "zenko/app/GridAutomation.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>

#include "zenko/app/CMainFrame.h"
#include "zenko/app/GridAutomationDocument.h"
#include "zenko/grid/CChildFrameGrid.h"

namespace zenko {

GridAutomation::GridAutomation(CMainFrame& frame, QObject* parent)
    : QObject(parent),
      frame_(frame),
      clients_(new QDBusServiceWatcher(QString(), QDBusConnection::sessionBus(),
                                       QDBusServiceWatcher::WatchForUnregistration, this)) {
    connect(clients_, &QDBusServiceWatcher::serviceUnregistered, this, &GridAutomation::ClientLeft);
}

GridAutomation::~GridAutomation() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    for (const auto& [key, document] : documents_) bus.unregisterObject(document->Path());
    if (registered_) {
        bus.unregisterService(QString::fromLatin1(kService));
        bus.unregisterObject(QString::fromLatin1(kFactoryPath));
    }
}

bool GridAutomation::Register() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    if (!bus.registerObject(QString::fromLatin1(kFactoryPath), this, QDBusConnection::ExportScriptableSlots))
        return false;
    registered_ = bus.registerService(QString::fromLatin1(kService));
    if (!registered_) bus.unregisterObject(QString::fromLatin1(kFactoryPath));
    return registered_;
}

QDBusObjectPath GridAutomation::CreateInstance() {
    const QString client = calledFromDBus() ? message().service() : QString();
    CChildFrameGrid* grid = frame_.NewGridDocument();
    const QString path = QStringLiteral("/Documents/%1").arg(++created_);
    auto document = std::make_unique<GridAutomationDocument>(*grid, path, client);
    connect(document.get(), &GridAutomationDocument::ended, this, &GridAutomation::Forget);
    QDBusConnection::sessionBus().registerObject(path, document.get(), QDBusConnection::ExportScriptableSlots);
    if (!client.isEmpty()) clients_->addWatchedService(client);
    documents_.emplace(document.get(), std::move(document));
    return QDBusObjectPath(path);
}

// Called from within the document's own slot or signal, so the object goes only once its call has returned.
void GridAutomation::Forget(GridAutomationDocument* document) {
    const auto found = documents_.find(document);
    if (found == documents_.end()) return;
    QDBusConnection::sessionBus().unregisterObject(document->Path());
    found->second.release()->deleteLater();
    documents_.erase(found);
    if (documents_.empty()) emit allReleased();
}

void GridAutomation::ClientLeft(const QString& client) {
    clients_->removeWatchedService(client);
    std::vector<GridAutomationDocument*> held;
    for (const auto& [key, document] : documents_) {
        if (document->Client() == client) held.push_back(key);
    }
    for (GridAutomationDocument* document : held) document->Release();
}

}  // namespace zenko
