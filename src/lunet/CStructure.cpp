/*
 * Shows the tagged sentence as boxes and turns mouse and key input into splits, joins and moves of
 * the current word. Layout measures the characters and computes the places at zoom 1; painting,
 * the child widgets and hit testing convert between those places and window pixels. Words, places,
 * join buttons and detail boxes share one index, so Layout must run after a change to the words.
 * Signals then tell the owner to refill its table or refresh its undo state.
 */
#include "lunet/CStructure.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include <cmath>
#include <iterator>
#include <utility>

#include "engine/model/Corpus.h"
#include "lunet/Commands.h"
#include "lunet/Icons.h"
#include "platform/Positions.h"
#include "platform/ui/Prompt.h"
#include "widgets/CPropertyBox.h"
#include "widgets/RecordFont.h"

namespace lunet {
namespace {

constexpr QColor kGrey{128, 128, 128};
constexpr QColor kRed{255, 0, 0};

}  // namespace

// The corpus is kept by reference and must outlive the widget. Mouse tracking delivers moves with
// no button held, which the hover signal and the split cursor need. The size is provisional until
// the first Layout.
CStructure::CStructure(engine::Encoding encoding, const engine::Corpus& corpus, QWidget* parent)
    : QWidget(parent),
      sentence_(std::move(encoding)),
      corpus_(corpus),
      charFont_(widgets::MakeNamedFont(QStringLiteral("KwicColumnPrimary"))),
      numberFont_(widgets::MakeNamedFont(QStringLiteral("SmallAlphaNumeric"))) {
    setObjectName(widgets::IdName(kTree));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAutoFillBackground(false);
    resize(500, 500);
}

CStructure::~CStructure() = default;

// After a syntax error the layout and the signal still follow, so the window matches whatever the
// sentence now holds.
bool CStructure::Load(std::string_view text) {
    const auto error = sentence_.Load(text);
    if (error) {
        platform::ui::Prompt::Message(QMessageBox::Warning,
                                      QStringLiteral("構文エラー: %1\nコマンド: d, 位置: %2\n\n%3")
                                          .arg(error->message)
                                          .arg(error->position)
                                          .arg(sentence_.GetEncoding().Decode(text)),
                                      QMessageBox::Ok | QMessageBox::Cancel, this);
    }
    Layout();
    emit historyChanged();
    return !error;
}

void CStructure::SplitWord(int word, int firstCharOfNew) {
    if (sentence_.Split(word, firstCharOfNew)) Edited();
}

void CStructure::JoinWords(int word) {
    if (sentence_.Join(word)) Edited();
}

// The signal goes first because its receiver may fetch candidates and select one for the word; the
// layout then shows that analysis in the detail box.
void CStructure::Edited() {
    emit currentChanged();
    Layout();
    emit historyChanged();
}

void CStructure::Undo() {
    if (!sentence_.Undo()) return;
    Layout();
    emit currentChanged();
}

void CStructure::Redo() {
    if (!sentence_.Redo()) return;
    Layout();
    emit currentChanged();
}

// Does no range check; the callers here pass a word that was hit or a neighbour within the
// sentence. No sizes change, so a repaint is enough.
void CStructure::SetCurrentWord(int word) {
    sentence_.SetCurrent(word);
    update();
    emit currentChanged();
}

void CStructure::SetDetailMode(bool on) {
    detailMode_ = on;
    Layout();
}

void CStructure::SetZoom(double zoom) {
    zoom_ = zoom;
    Layout();
}

void CStructure::Layout() {
    const QFontMetrics metrics(charFont_);
    const int height = metrics.height() + 4;
    std::vector<std::vector<QSize>> sizes;
    for (int i = 0; i < sentence_.Size(); ++i) {
        auto& word = sizes.emplace_back();
        // A cell is a pixel wider than its character and four higher than the font: an advance of
        // 14 and a height of 16 give 15 by 20.
        for (const QString& character : sentence_.Word(i).Characters())
            word.emplace_back(metrics.horizontalAdvance(character) + 1, height);
    }
    // Never shown; it is made to learn how large a detail box is with this corpus's attributes.
    widgets::CPropertyBox probe;
    probe.SetAttributes(&corpus_);
    places_ = SentenceLayout::Place(sizes, probe.size(), detailMode_);
    PlaceChildren();
    const QSize extent = SentenceLayout::Extent(places_, detailMode_);
    // The scroll area does not resize its widget, so the widget sizes itself. Fractions are cut,
    // 333 at zoom 0.5 giving 166, and each side is at least 1.
    resize(std::max(static_cast<int>(extent.width() * zoom_), 1),
           std::max(static_cast<int>(extent.height() * zoom_), 1));
    update();
}

void CStructure::PlaceChildren() {
    const auto count = places_.size();
    // Children are added as needed and never removed, so the index captured by a button stays
    // right: button i serves word i.
    while (joinButtons_.size() < count) {
        auto* button = new QToolButton(this);
        button->setIcon(Icon(QStringLiteral("join")));
        button->setToolTip(QStringLiteral("Join with the next word"));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        const int index = platform::IntSize(joinButtons_);
        button->setObjectName(QStringLiteral("join-%1").arg(index));
        connect(button, &QToolButton::clicked, this, [this, index] { JoinWords(index); });
        joinButtons_.push_back(button);
        auto* detail = new widgets::CPropertyBox(this);
        detail->SetAttributes(&corpus_);
        // Clicks on a detail box fall through to this widget and can select the word.
        detail->setAttribute(Qt::WA_TransparentForMouseEvents);
        details_.push_back(detail);
    }
    for (std::size_t i = 0; i < joinButtons_.size(); ++i) {
        const bool used = i < count;
        // The last word has nothing to join with: of three words, buttons 0 and 1 show. Spare
        // children from a longer sentence are hidden, and skipped below because they have no
        // place.
        joinButtons_[i]->setVisible(used && i + 1 < count);
        details_[i]->setVisible(used && detailMode_);
        if (!used) continue;
        const QRect join = places_[i].joinButton;
        joinButtons_[i]->setGeometry(QRect(ToWindow(join.topLeft()), join.size() * zoom_));
        joinButtons_[i]->setIconSize(join.size() * zoom_ - QSize(2, 2));
        details_[i]->move(ToWindow(places_[i].detail.topLeft()));
        const auto& chosen = sentence_.Words()[i].Chosen();
        // A word without an analysis gets empty strings, which clear what the reused box showed
        // before.
        for (int attribute = 0; attribute < engine::kAttributeCount; ++attribute)
            details_[i]->SetValue(attribute, chosen ? chosen->GetValue(attribute) : QString());
        details_[i]->update();
    }
}

QPoint CStructure::ToWindow(QPoint point) const {
    return {static_cast<int>(point.x() * zoom_), static_cast<int>(point.y() * zoom_)};
}

// Rounds down instead of towards zero, so a point just outside stays outside: -1 at zoom 2 becomes
// -1, not 0. A drag can end at such a point.
QPoint CStructure::ToLayout(QPoint point) const {
    return {static_cast<int>(std::floor(point.x() / zoom_)), static_cast<int>(std::floor(point.y() / zoom_))};
}

// Null when no button was ever made for the word; a hidden button is still returned.
QToolButton* CStructure::JoinButton(int word) const {
    return word >= 0 && word < platform::IntSize(joinButtons_) ? *std::next(joinButtons_.begin(), word) : nullptr;
}

// Gives the first word hit, or a negative number. The widened area adds 2 at the sides and 20
// above and below, in layout units.
int CStructure::WordAt(QPoint point, bool widened) const {
    return platform::IntFind(places_, [&](const WordPlace& place) {
        const QRect rect = widened ? place.Whole(detailMode_).adjusted(-2, -20, 2, 20) : place.box;
        return rect.contains(point);
    });
}

void CStructure::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Filled before scaling, since rect() is in window pixels; what follows is drawn in layout
    // units.
    painter.fillRect(rect(), kBackground);
    painter.scale(zoom_, zoom_);
    for (std::size_t i = 0; i < places_.size(); ++i) {
        const WordPlace& place = places_[i];
        const TagWord& word = sentence_.Words()[i];
        painter.setFont(numberFont_);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(place.box.left(), place.box.top() - 10), QString::number(i + 1));
        const bool unchosen = !word.Chosen() || word.Chosen()->Third() == TagWord::kNone;
        painter.fillRect(place.box, unchosen ? kUnchosen : kChosen);
        const bool current = std::cmp_equal(i, sentence_.Current());
        painter.setPen(current ? QPen(kRed, 2) : QPen(kGrey, 1));
        // The pen is centred on the line, so the 2-wide red frame is inset by 1 and stays within
        // the box.
        painter.drawRect(current ? QRectF(place.box).adjusted(1, 1, -1, -1) : QRectF(place.box).adjusted(0, 0, -1, -1));
        painter.setFont(charFont_);
        painter.setPen(Qt::black);
        auto cell = place.chars.cbegin();
        for (const QString& character : word.Characters()) {
            if (cell == place.chars.cend()) break;
            painter.drawText(*cell++, Qt::AlignCenter, character);
        }
    }
}

// Selects by the widened area, so a click on the number above a box works too. Splitting waits for
// the release.
void CStructure::mousePressEvent(QMouseEvent* event) {
    setFocus();
    if (event->button() != Qt::LeftButton) return;
    const int word = WordAt(ToLayout(event->position().toPoint()), true);
    if (word >= 0 && word != sentence_.Current()) SetCurrentWord(word);
}

void CStructure::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint point = ToLayout(event->position().toPoint());
    const int word = WordAt(point, false);
    if (word < 0) return;
    // A split needs at least one character on the left, so the gap number is also the index of the
    // new word's first character; 0 or less means no gap was hit.
    const int gap = Place(word).SplitGapAt(point);
    if (gap > 0) {
        SplitWord(word, gap);
    } else if (word != sentence_.Current()) {
        SetCurrentWord(word);
    }
}

void CStructure::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = ToLayout(event->position().toPoint());
    const int word = WordAt(point, false);
    const bool inGap = word >= 0 && Place(word).SplitGapAt(point) > 0;
    setCursor(inGap ? Qt::SplitHCursor : Qt::ArrowCursor);
    // Emitted on entering a word that has an analysis, not on each move inside it. Leaving the
    // boxes stores a negative index, so coming back emits again.
    if (word != hovered_ && word >= 0 && sentence_.Word(word).Chosen())
        emit wordHovered(*sentence_.Word(word).Chosen());
    hovered_ = word;
}

void CStructure::keyPressEvent(QKeyEvent* event) {
    const int current = sentence_.Current();
    if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) {
        QWidget::keyPressEvent(event);
        return;
    }
    // At either end the key does nothing; passed on, it would scroll the view.
    if (event->key() == Qt::Key_Left && current > 0) SetCurrentWord(current - 1);
    if (event->key() == Qt::Key_Right && current + 1 < sentence_.Size()) SetCurrentWord(current + 1);
}

}  // namespace lunet
