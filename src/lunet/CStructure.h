#pragma once

#include <QFont>
#include <QWidget>

#include <vector>

#include "lunet/SentenceLayout.h"
#include "lunet/TagSentence.h"

class QToolButton;

namespace engine {
class Corpus;
class KwicProperty;
}  // namespace engine
namespace widgets {
class CPropertyBox;
}

namespace lunet {

// The sentence window: a row of word boxes, each a row of character boxes, with a join button after each word
// but the last and, in detail mode, the chosen analysis below it. A click between two characters splits the word
// there; elsewhere in a word it makes the word current.
class CStructure : public QWidget {
    Q_OBJECT

public:
    static constexpr QColor kBackground{245, 245, 220};
    static constexpr QColor kChosen{255, 255, 230};
    static constexpr QColor kUnchosen{224, 160, 160};

    CStructure(engine::Encoding encoding, const engine::Corpus& corpus, QWidget* parent = nullptr);
    ~CStructure() override;

    TagSentence& Sentence() { return sentence_; }
    const TagSentence& Sentence() const { return sentence_; }

    // The fetched sentence text; false after the syntax-error box.
    bool Load(std::string_view text);
    void SplitWord(int word, int firstCharOfNew);
    void JoinWords(int word);
    void Undo();
    void Redo();
    void SetCurrentWord(int word);
    void SetDetailMode(bool on);
    void SetZoom(double zoom);
    double Zoom() const { return zoom_; }
    // Lays the words out again after their analyses changed, and repaints.
    void Layout();

    const std::vector<WordPlace>& Places() const { return places_; }
    const WordPlace& Place(int word) const { return places_.at(static_cast<std::size_t>(word)); }
    // A point of the window, in its own pixels, at the middle of a place given at zoom 1.
    QPoint ToWindow(QPoint point) const;
    QToolButton* JoinButton(int word) const;

signals:
    // The current word or its analysis may have changed: the candidate table is filled again.
    void currentChanged();
    // After every edit that leaves a snapshot.
    void historyChanged();
    void wordHovered(const engine::KwicProperty& word);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPoint ToLayout(QPoint point) const;
    int WordAt(QPoint layoutPoint, bool widened) const;
    void PlaceChildren();
    void Edited();

    TagSentence sentence_;
    const engine::Corpus& corpus_;
    QFont charFont_;
    QFont numberFont_;
    double zoom_ = 1.0;
    bool detailMode_ = false;
    std::vector<WordPlace> places_;
    std::vector<QToolButton*> joinButtons_;
    std::vector<widgets::CPropertyBox*> details_;
    int hovered_ = -1;
};

}  // namespace lunet
