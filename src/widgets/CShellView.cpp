#include "widgets/CShellView.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/ui/Prompt.h"
#include "widgets/CShellCtrl.h"

namespace widgets {

CShellView::CShellView(const Run& run, QWidget* parent) : QDialog(parent) {
    setWindowTitle(run.caption);
    engine::ConsoleSetup setup;
    setup.kind = engine::ConsoleSetup::Kind::RunWindow;
    setup.command = run.echo;
    setup.program = run.program;
    setup.arguments = run.arguments;
    console_ = new CShellCtrl(std::move(setup), this);
    console_->setObjectName(QStringLiteral("console"));
    console_->setLineWrapMode(QPlainTextEdit::NoWrap);
    status_ = new QLabel(QStringLiteral("Running..."), this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &CShellView::reject);

    // The status and Close share their top edge; the status's text may end in a line feed.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status_, 1, Qt::AlignTop);
    bottom->addWidget(close, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(console_, 1);
    layout->addLayout(bottom);
    resize(720, 440);

    connect(&console_->Link(), &engine::EngineLink::finished, this, [this](int exitCode) {
        status_->setText(QStringLiteral("Done. Return code = %1\n").arg(exitCode));
        emit ended(exitCode);
    });
    Start();
}

CShellView::~CShellView() = default;

void CShellView::Start() {
    if (!console_->Link().EnsureRunning())
        status_->setText(QStringLiteral("Process error: %1").arg(console_->Link().StartError()));
}

QString CShellView::Status() const {
    return status_->text();
}

void CShellView::reject() {
    if (console_->Link().Started() &&
        platform::ui::Prompt::Message(QMessageBox::Question, QStringLiteral("Terminate active process?"),
                                      QMessageBox::Yes | QMessageBox::No, this) != QMessageBox::Yes) {
        return;
    }
    console_->Link().Stop();
    QDialog::reject();
}

}  // namespace widgets
