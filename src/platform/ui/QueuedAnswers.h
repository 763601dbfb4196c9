#pragma once

#include <QMessageBox>
#include <QStringList>

#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/ui/Prompt.h"

namespace platform::ui {

// Answers prompts from a queue, in place of the real dialogs, while it lives; tests queue the answers that they
// expect to give. A prompt that finds the queue empty, or that is of another kind than the queued answer, goes to
// the handler for unexpected prompts and is cancelled.
class QueuedAnswers {
public:
    using Unexpected = std::function<void(const PromptRequest&)>;

    explicit QueuedAnswers(Unexpected unexpected);
    ~QueuedAnswers();
    QueuedAnswers(const QueuedAnswers&) = delete;
    QueuedAnswers& operator=(const QueuedAnswers&) = delete;

    void AnswerMessage(QMessageBox::StandardButton button);
    // An empty list cancels the dialog.
    void AnswerDialog(PromptRequest::Kind kind, QStringList paths);
    // A save dialog that ends with this path under this one of its filters.
    void AnswerSave(const QString& path, const QString& filter);

    // Every prompt asked so far, expected or not.
    std::vector<PromptRequest> Asked() const;
    std::size_t Unused() const;

private:
    struct Queued {
        PromptRequest::Kind kind;
        PromptAnswer answer;
    };
    PromptAnswer Answer(const PromptRequest& request);

    Unexpected unexpected_;
    Prompt::Answerer previous_;
    mutable std::mutex mutex_;
    std::deque<Queued> queue_;
    std::vector<PromptRequest> asked_;
};

}  // namespace platform::ui
