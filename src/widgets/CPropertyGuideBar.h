#pragma once

#include <QDockWidget>

#include <optional>

#include "engine/model/KwicProperty.h"

class QTableWidget;

namespace engine {
class Corpus;
}

namespace widgets {

// The dock "Guide": for the word under the mouse, the value of each attribute of the current corpus.
class CPropertyGuideBar : public QDockWidget {
public:
    static constexpr int kRows = 7;

    explicit CPropertyGuideBar(QWidget* parent);

    // One row per attribute of the corpus (all seven without one); rows past its attributes stay empty, and the
    // values wait for the next word.
    void SetAttributes(const engine::Corpus* corpus);
    // With onlyIfNew, the word shown last is not written again.
    void ShowWord(const engine::KwicProperty& word, bool onlyIfNew);

    QTableWidget* List() const { return list_; }

private:
    void SetRow(int row, const QString& attribute);

    QTableWidget* list_;
    // A copy, which shares the word's values: the word itself may be gone by the next call.
    std::optional<engine::KwicProperty> shown_;
};

}  // namespace widgets
