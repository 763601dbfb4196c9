#include "zenko/app/ExportProgress.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/ui/Widths.h"
#include "widgets/Ids.h"
#include "zenko/ids/ControlIds.h"
#include "zenko/search/ExportRun.h"

namespace zenko {

ExportProgress::ExportProgress(const QString& path, int positions, QWidget* parent)
    : QDialog(parent), path_(path), text_(new QLabel(this)), bar_(new QProgressBar(this)) {
    namespace id = ids::export_progress;
    setObjectName(widgets::IdName(id::kDialog));
    setWindowTitle(QStringLiteral("Export to %1").arg(QFileInfo(path).fileName()));
    setWindowModality(Qt::WindowModal);
    text_->setObjectName(widgets::IdName(id::kText));
    bar_->setObjectName(widgets::IdName(id::kBar));
    auto* abort = new QPushButton(QStringLiteral("Abort"), this);
    abort->setObjectName(widgets::IdName(id::kAbort));
    abort->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(bar_);
    layout->addWidget(abort, 0, Qt::AlignRight);
    connect(abort, &QPushButton::clicked, this, &ExportProgress::abortPressed);
    connect(this, &QDialog::rejected, this, &ExportProgress::abortPressed);
    ShowPositions(0, positions);
    text_->setMinimumWidth(text_->sizeHint().width() * 3 / 2);
    platform::ui::FitTitle(*this);
    if (positions > ExportRun::kSlice) {
        show();
    } else {
        QTimer::singleShot(kDelay, this, &QDialog::show);
    }
}

QString ExportProgress::Text() const {
    return text_->text();
}

void ExportProgress::ShowPositions(int written, int total) {
    text_->setText(QStringLiteral("Sending the hits to the engine: %L1 of %L2 positions").arg(written).arg(total));
    bar_->setRange(0, std::max(1, total));
    bar_->setValue(written);
}

void ExportProgress::ShowEngineWriting() {
    text_->setText(QStringLiteral("The engine is writing %1 ...").arg(QFileInfo(path_).fileName()));
    bar_->setRange(0, 0);
}

}  // namespace zenko
