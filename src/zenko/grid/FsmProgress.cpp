#include "zenko/grid/FsmProgress.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <thread>

#include "platform/ui/Widths.h"
#include "widgets/Ids.h"
#include "zenko/collocation/CollocationCounterFSM.h"
#include "zenko/ids/ControlIds.h"

namespace zenko {

void RunWithProgress(CollocationCounterFSM& counter, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(widgets::IdName(ids::grid_progress::kDialog));
    dialog.setWindowTitle(QStringLiteral("Collocation Status"));
    platform::ui::FitTitle(dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Counting..."), &dialog));
    auto* abort = new QPushButton(QStringLiteral("Abort"), &dialog);
    abort->setObjectName(widgets::IdName(ids::grid_progress::kAbort));
    layout->addWidget(abort);
    QObject::connect(abort, &QPushButton::clicked, &dialog, [&counter] { counter.Abort(); });
    QObject::connect(&dialog, &QDialog::rejected, &dialog, [&counter] { counter.Abort(); });

    // A thread of the standard library rather than of Qt, so that the thread sanitizer sees the miner's accesses:
    // it leaves out every thread that a library built without it starts.
    std::thread worker([&counter, &dialog] {
        counter.Count();
        QMetaObject::invokeMethod(&dialog, &QDialog::accept, Qt::QueuedConnection);
    });
    dialog.exec();
    // Closed early, the dialog has asked the miner to stop, which it does within one step.
    worker.join();
}

}  // namespace zenko
