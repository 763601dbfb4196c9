/*
 * Shows one phrase of the dependency query as a row of word boxes with a separator before, between
 * and after them. The boxes, their centre buttons and row_ run in parallel by word index, and
 * there is one separator more than words; each insertion or removal has to change all of them
 * together, then renumber and lay out. Whatever concerns the whole query, such as the centre or
 * deleting the phrase, goes through the container. Reading a condition refills the standing boxes
 * instead of rebuilding the row.
 */
#include "zenko/conditions/CKwicSearchPhrasePane.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "engine/text/StreamReader.h"
#include "kwicoption/AppSettings.h"
#include "platform/Positions.h"
#include "widgets/CPropertyBox.h"
#include "widgets/Ids.h"
#include "widgets/PropertyCondition.h"
#include "zenko/conditions/CCenterizeButton.h"
#include "zenko/conditions/CKwicSearchDependencyPane.h"
#include "zenko/conditions/CRelBox.h"
#include "zenko/conditions/PhraseText.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/ids/ControlIds.h"

namespace zenko {
namespace {

struct PhraseCommand {
    int id;
    const char* text;
};

// An id of 0 marks a menu separator; CreateMenu tests the id first, so the null text is not read.
constexpr PhraseCommand kPhraseCommands[] = {{ids::kPhraseCut, "Cut"},
                                             {ids::kPhraseCopy, "Copy"},
                                             {ids::kPhrasePaste, "Paste"},
                                             {0, nullptr},
                                             {ids::kPhraseDelete, "Delete"}};

// Its click makes the box the centre of the whole query.
std::unique_ptr<QWidget> MakeCentreButton(widgets::CPropertyBox* box) {
    // The button is a child of the pane, not of the box, so that it can stand out above the box's
    // top edge. No layout manages it, hence the explicit size.
    auto button = std::make_unique<CCenterizeButton>(box, box->parentWidget());
    button->setToolTip(QStringLiteral("Centerize"));
    button->resize(button->sizeHint());
    QObject::connect(button.get(), &QAbstractButton::clicked, box, &widgets::CPropertyBox::Centerize);
    return button;
}

}  // namespace

CKwicSearchPhrasePane::CKwicSearchPhrasePane(CKwicSearchDependencyPane& container)
    : QWidget(&container), container_(container), row_(0), menu_(new QMenu(this)) {
    resize(300, 140);
    CreateMenu();
    Reset();
}

// The members are destroyed before the QWidget base, so the boxes, buttons and separators have
// left the child list by the time the base deletes the remaining children, and none is deleted
// twice.
CKwicSearchPhrasePane::~CKwicSearchPhrasePane() = default;

void CKwicSearchPhrasePane::CreateMenu() {
    for (const PhraseCommand& command : kPhraseCommands) {
        if (!command.id) {
            menu_->addSeparator();
            continue;
        }
        QAction* action = menu_->addAction(QString::fromLatin1(command.text));
        action->setObjectName(widgets::IdName(command.id));
    }
    // Copy and Paste of a whole phrase are not offered; Cut only deletes.
    for (int id : {ids::kPhraseCopy, ids::kPhrasePaste})
        menu_->findChild<QAction*>(widgets::IdName(id))->setEnabled(false);
    for (int id : {ids::kPhraseCut, ids::kPhraseDelete}) {
        connect(menu_->findChild<QAction*>(widgets::IdName(id)), &QAction::triggered, this, [this] {
            // Queued so that the deletion starts only after the action has finished emitting: the
            // action belongs to this pane's menu and would go with the pane.
            QMetaObject::invokeMethod(
                &container_, [this] { container_.DeletePhrase(this); }, Qt::QueuedConnection);
        });
    }
}

void CKwicSearchPhrasePane::Clear() {
    boxes_.clear();
    centreButtons_.clear();
    separators_.clear();
    row_.Clear();
    // Even an empty phrase keeps the separator before its first word; RecalcLayout takes
    // separators_.front() without a test.
    AddSeparator(0);
}

void CKwicSearchPhrasePane::Reset() {
    Clear();
    InsertElement(0, ' ');
}

std::unique_ptr<widgets::CPropertyBox> CKwicSearchPhrasePane::MakeBox() {
    auto box = std::make_unique<widgets::CPropertyBox>(this);
    box->SetAttributes(container_.GetCurrentCorpus());
    box->show();
    // Queued because DeleteBox destroys the box at once, and the box is still emitting this
    // signal.
    connect(box.get(), &widgets::CPropertyBox::deleteRequested, this, [this](widgets::CPropertyBox* deleted) {
        QMetaObject::invokeMethod(
            this, [this, deleted] { DeleteBox(deleted); }, Qt::QueuedConnection);
    });
    connect(box.get(), &widgets::CPropertyBox::centerRequested, this,
            [this](widgets::CPropertyBox* centre) { container_.SetCenter(centre); });
    connect(box.get(), &widgets::CPropertyBox::changed, this, [this] { container_.ConditionEdited(); });
    connect(box.get(), &widgets::CPropertyBox::hovered, &container_, &CKwicSearchDependencyPane::hovered);
    return box;
}

void CKwicSearchPhrasePane::AddSeparator(std::size_t at) {
    auto separator = std::make_unique<CRelBox>(this, *this, true);
    separator->show();
    separators_.insert(platform::IteratorAt(separators_, at), std::move(separator));
}

// The new word goes right after separator k, and a new separator right after it.
void CKwicSearchPhrasePane::InsertElement(std::size_t k, char relation) {
    // k runs from 0 to the number of words. With words A and B, k = 1 puts the new word between
    // them: it becomes word 1, B moves to 2, and the new separator is number 2 of 0 to 3.
    row_.Insert(k, relation);
    auto box = MakeBox();
    auto centre = MakeCentreButton(box.get());
    centre->show();
    boxes_.insert(platform::IteratorAt(boxes_, k), std::move(box));
    centreButtons_.insert(platform::IteratorAt(centreButtons_, k), std::move(centre));
    AddSeparator(k + 1);
    RenumberIds();
    RecalcLayout();
    container_.PhrasesChanged();
}

void CKwicSearchPhrasePane::DeleteBox(widgets::CPropertyBox* box) {
    std::size_t k = 0;
    while (k < boxes_.size() && boxes_[k].get() != box) ++k;
    // The pointer is only compared up to here, so a request for a box already gone from the phrase
    // ends without touching it.
    if (k == boxes_.size()) return;
    row_.Erase(k);
    boxes_.erase(platform::IteratorAt(boxes_, k));
    centreButtons_.erase(platform::IteratorAt(centreButtons_, k));
    // The separator on the word's right goes with it, the reverse of InsertElement. Deleting word
    // 1 of three takes separator 2 and leaves the old 0, 1 and 3; number 0 never goes.
    separators_.erase(platform::IteratorAt(separators_, k + 1));
    RenumberIds();
    RecalcLayout();
    container_.PhrasesChanged();
}

// Names and separator indices follow the position, not the widget: after an insertion at 0, the
// old first box is renamed as box 1.
void CKwicSearchPhrasePane::RenumberIds() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i]->setObjectName(QString::number(ids::kWordBoxFirst + platform::ToInt(i)));
        centreButtons_[i]->setObjectName(QString::number(ids::kCentreButtonFirst + platform::ToInt(i)));
    }
    for (std::size_t k = 0; k < separators_.size(); ++k) separators_[k]->SetIndex(k, ids::kPhraseSeparatorFirst);
}

void CKwicSearchPhrasePane::ApplyRowHeight() {
    for (const auto& box : boxes_) box->ApplyRowHeight();
    RecalcLayout();
}

void CKwicSearchPhrasePane::RecalcLayout() {
    // Without boxes, h = 0 gives a pane of 42 by 30 with its one separator at y = (0 - 20) / 2 +
    // 15 = 5. With h = 100 the pane is 130 high and y is 55.
    const int h = boxes_.empty() ? 0 : boxes_.front()->GetHeight();
    resize(BoxCount() * kBoxPitch + 42, h + 30);
    const int y = (h - 20) / 2 + 15;
    separators_.front()->Place(10, y, h + 8);
    int x = 0;
    for (std::size_t i = 0; i < boxes_.size(); ++i, x += kBoxPitch) {
        boxes_[i]->move(40 + x, 15);
        centreButtons_[i]->move(40 + x, 8);
        separators_[i + 1]->Place(156 + x, y, h + 8);
    }
    for (const auto& separator : separators_) separator->Refresh();
    update();
}

void CKwicSearchPhrasePane::SetColour(std::size_t n) {
    const auto& colours = kwicoption::AppSettings::kPhraseColours;
    const std::uint32_t bgr = colours[n % colours.size()];
    // The table holds blue in the high byte and red in the low one: 0xFF8040 gives red 0x40, green
    // 0x80 and blue 0xFF. A phrase number past the table's end starts again at its first colour.
    colour_ = QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    for (const auto& separator : separators_) separator->SetBracketBrush(colour_);
    update();
}

widgets::CPropertyBox* CKwicSearchPhrasePane::GetBox(int index) const {
    return platform::HoldsIndex(boxes_, index) ? boxes_[platform::ToIndex(index)].get() : nullptr;
}

// Visits every box, so that at most one stays marked. A box that is not in this phrase clears all
// the marks here and gives -1.
int CKwicSearchPhrasePane::MarkCenter(const widgets::CPropertyBox* box) {
    int found = -1;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i]->SetCenter(boxes_[i].get() == box);
        if (boxes_[i].get() == box) found = platform::ToInt(i);
    }
    update();
    return found;
}

widgets::CPropertyBox* CKwicSearchPhrasePane::FindCenterBox() const {
    for (const auto& box : boxes_) {
        if (box->IsCenter()) return box.get();
    }
    return nullptr;
}

void CKwicSearchPhrasePane::SetDefaultCenter() {
    // Asks the container instead of calling MarkCenter, since the centre belongs to the whole
    // query and not to one phrase.
    if (!boxes_.empty()) container_.SetCenter(boxes_.front().get());
}

void CKwicSearchPhrasePane::SetAttributes(const engine::Corpus* corpus) {
    for (const auto& box : boxes_) box->SetAttributes(corpus);
    RecalcLayout();
}

void CKwicSearchPhrasePane::WriteCondition(engine::StreamWriter& writer, phrase_text::Brackets pairs) const {
    phrase_text::Write(
        writer, row_, [this](engine::StreamWriter& w, std::size_t k) { boxes_[k]->WriteConditions(w); }, pairs);
}

// The words are read into values, then shown in the boxes that the phrase has, made or dropped to their number: a
// condition file's every phrase comes through here, and a box costs far more to make than to fill.
void CKwicSearchPhrasePane::ReadCondition(engine::StreamReader& reader) {
    // From here until ShowWords the row and the boxes may differ in number, so both the normal
    // path and the failing one have to pass through it.
    row_.Clear();
    std::vector<widgets::PropertyCondition> words;
    try {
        phrase_text::Read(reader, row_, [&words](engine::StreamReader& r) {
            widgets::PropertyCondition word;
            word.Read(r, nullptr, nullptr);
            words.push_back(std::move(word));
        });
    } catch (...) {
        // The word that failed was never added; the row holds only the words read.
        ShowWords(words);
        throw;
    }
    ShowWords(words);
}

void CKwicSearchPhrasePane::ShowWords(std::vector<widgets::PropertyCondition>& words) {
    // The row decides the number of boxes: a shorter list of words is filled up with empty
    // conditions, a longer one is cut.
    words.resize(row_.ElementCount());
    const std::size_t kept = std::min(boxes_.size(), words.size());
    boxes_.resize(kept);
    centreButtons_.resize(kept);
    while (boxes_.size() < words.size()) {
        auto box = MakeBox();
        auto centre = MakeCentreButton(box.get());
        centre->show();
        boxes_.push_back(std::move(box));
        centreButtons_.push_back(std::move(centre));
    }
    for (std::size_t k = 0; k < words.size(); ++k) {
        boxes_[k]->SetCondition(words[k]);
        boxes_[k]->SetCenter(false);
    }
    // The min lets resize only shrink, as growing would add null pointers; the loop below makes
    // the separators still needed. Going from two words to four, the three separators stay and two
    // are added.
    separators_.resize(std::min(separators_.size(), row_.SeparatorCount()));
    while (separators_.size() < row_.SeparatorCount()) AddSeparator(separators_.size());
    RenumberIds();
    RecalcLayout();
}

// The phrase's colour with a raised border, and a red frame around the centre word.
void CKwicSearchPhrasePane::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int r = width() - 1;
    const int b = height() - 1;
    painter.fillRect(rect(), colour_);
    painter.fillRect(QRect(QPoint(0, 0), QPoint(r, 2)), Qt::white);
    painter.fillRect(QRect(QPoint(0, 0), QPoint(2, b)), Qt::white);
    // Drawn after the white edges, so grey wins where they meet at the lower left; the right edge
    // starts at y = 2 and leaves the top right corner white.
    painter.fillRect(QRect(QPoint(0, b - 2), QPoint(r, b)), Qt::gray);
    painter.fillRect(QRect(QPoint(r - 2, 2), QPoint(r, b)), Qt::gray);
    if (const widgets::CPropertyBox* centre = FindCenterBox()) {
        painter.setPen(QPen(QColor(255, 0, 0), 4));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(centre->geometry().adjusted(0, 0, 1, 1));
    }
}

// The phrase's menu opens as the right button comes up; every other click goes on to the canvas, which draws
// links from it.
void CKwicSearchPhrasePane::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) return QWidget::mouseReleaseEvent(event);
    menu_->popup(event->globalPosition().toPoint());
}

}  // namespace zenko
