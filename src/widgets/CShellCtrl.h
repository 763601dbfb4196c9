#pragma once

#include <QPlainTextEdit>

#include <memory>

#include "engine/link/ConsoleSetup.h"
#include "engine/link/EngineLink.h"

namespace engine {
class KwicBrowser;
class Request;
}  // namespace engine

namespace widgets {

// A console window on one child process: it owns the link to the child, shows what the link gives it to show, and
// lets the user type lines to the child (Ctrl+C interrupts it). Main thread only.
class CShellCtrl : public QPlainTextEdit {
    Q_OBJECT

public:
    // Throws engine::UnknownEncoding for an encoding that ICU does not know.
    explicit CShellCtrl(engine::ConsoleSetup setup, QWidget* parent = nullptr);
    ~CShellCtrl() override;

    engine::EngineLink& Link() { return *link_; }

    // Sends through the link; what kept the request from being sent is told to the user, over this console's window.
    bool SendCommand(engine::KwicBrowser* listener, const engine::Request& request);

    void AppendText(const QString& text);
    QString GetInputLine() const;
    int PromptPosition() const { return prompt_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void Show(const QString& text);

    std::unique_ptr<engine::EngineLink> link_;
    int prompt_ = 0;
};

}  // namespace widgets
