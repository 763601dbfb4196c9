/*
 * Installs Answer as the prompt answerer for the object's lifetime. Queued answers are used up in
 * order, each by a prompt of its own kind, and every request is recorded. One mutex guards the
 * queue and the record, since prompts may come from several threads.
 */
#include "platform/ui/QueuedAnswers.h"

namespace platform::ui {

QueuedAnswers::QueuedAnswers(Unexpected unexpected) : unexpected_(std::move(unexpected)) {
    previous_ = Prompt::SetAnswerer([this](const PromptRequest& request) { return Answer(request); });
}

// Puts back the answerer found at construction, so nested instances must end in reverse order.
QueuedAnswers::~QueuedAnswers() {
    Prompt::SetAnswerer(std::move(previous_));
}

void QueuedAnswers::AnswerMessage(QMessageBox::StandardButton button) {
    const std::lock_guard lock(mutex_);
    queue_.push_back({PromptRequest::Kind::Message, {button, {}}});
}

void QueuedAnswers::AnswerDialog(PromptRequest::Kind kind, QStringList paths) {
    const std::lock_guard lock(mutex_);
    queue_.push_back({kind, {QMessageBox::NoButton, std::move(paths)}});
}

void QueuedAnswers::AnswerSave(const QString& path, const QString& filter) {
    const std::lock_guard lock(mutex_);
    queue_.push_back({PromptRequest::Kind::SaveFile, {QMessageBox::NoButton, {path}, filter}});
}

std::vector<PromptRequest> QueuedAnswers::Asked() const {
    const std::lock_guard lock(mutex_);
    return asked_;
}

std::size_t QueuedAnswers::Unused() const {
    const std::lock_guard lock(mutex_);
    return queue_.size();
}

PromptAnswer QueuedAnswers::Answer(const PromptRequest& request) {
    std::unique_lock lock(mutex_);
    asked_.push_back(request);
    if (!queue_.empty() && queue_.front().kind == request.kind) {
        PromptAnswer answer = std::move(queue_.front().answer);
        queue_.pop_front();
        return answer;
    }
    // Unlocked first, so that the handler can call Asked or Unused, which lock the same mutex. A
    // queued answer of another kind stays at the front.
    lock.unlock();
    if (unexpected_) unexpected_(request);
    return {request.buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::NoButton, {}};
}

}  // namespace platform::ui
