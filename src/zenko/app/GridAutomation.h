#pragma once

#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>

#include <map>
#include <memory>

#include "platform/Positions.h"

class QDBusServiceWatcher;

namespace zenko {

class CMainFrame;
class GridAutomationDocument;

// The automation server of the grid documents, on the session bus: a client asks the factory for a new grid
// document and holds it until it releases it or leaves the bus. The bus name stands for the grid template's fixed
// class id. Documents open in the main frame's grid windows, so a hidden main frame keeps them hidden too.
class GridAutomation : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "TavikGrid.Factory")

public:
    static constexpr char kService[] = "TavikGrid.Document";
    static constexpr char kFactoryPath[] = "/";
    static constexpr char kDocumentInterface[] = "TavikGrid.Document";

    explicit GridAutomation(CMainFrame& frame, QObject* parent = nullptr);
    ~GridAutomation() override;

    // Offers the factory on the session bus; false when there is no bus or another process serves already.
    bool Register();
    int HeldDocuments() const { return platform::IntSize(documents_); }

public slots:
    // A new, empty grid document, held by the caller; its object path.
    Q_SCRIPTABLE QDBusObjectPath CreateInstance();

signals:
    // The last document that a client held is gone.
    void allReleased();

private:
    void Forget(GridAutomationDocument* document);
    void ClientLeft(const QString& client);

    CMainFrame& frame_;
    QDBusServiceWatcher* clients_;
    std::map<GridAutomationDocument*, std::unique_ptr<GridAutomationDocument>> documents_;
    int created_ = 0;
    bool registered_ = false;
};

}  // namespace zenko
