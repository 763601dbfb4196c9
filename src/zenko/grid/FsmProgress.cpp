#include "zenko/grid/FsmProgress.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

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

    QThread* worker = QThread::create([&counter] { counter.Count(); });
    QObject::connect(worker, &QThread::finished, &dialog, &QDialog::accept);
    worker->start();
    dialog.exec();
    // Closed early, the dialog has asked the miner to stop, which it does within one step.
    worker->wait();
    delete worker;
}

}  // namespace zenko
