#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "zenko/grid/CChildFrameGrid.h"

namespace zenko {

// One grid document that an automation client holds, at its own object path. Releasing it closes the grid's
// window, which asks to save only when the grid was changed; a window that is closed otherwise ends the hold.
class GridAutomationDocument : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "TavikGrid.Document")

public:
    GridAutomationDocument(CChildFrameGrid& frame, QString path, QString client);

    const QString& Path() const { return path_; }
    const QString& Client() const { return client_; }
    CChildFrameGrid* Frame() const { return frame_; }

public slots:
    Q_SCRIPTABLE void Release();

signals:
    // The hold has ended: released, or its window closed. The owner deletes this object afterwards.
    void ended(GridAutomationDocument* document);

private:
    QPointer<CChildFrameGrid> frame_;
    QString path_;
    QString client_;
};

}  // namespace zenko
