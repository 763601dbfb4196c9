/*
 * Keeps a row of phrase widgets, the separator boxes around them and the condition model in step,
 * and turns mouse drags over the row into labelled links between phrases. The three share one
 * numbering: phrase i stands between separators i and i + 1, so there is one separator more than
 * there are phrases. Edits change all three, then find the centre word, renumber and lay out.
 * Reading goes line by line through ReadLine and puts that work off until FinishReading. Writing
 * gives the head first, then the phrases, then the links.
 */
#include "zenko/conditions/CKwicSearchDependencyPane.h"

#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "engine/link/Commands.h"
#include "engine/model/Corpus.h"
#include "engine/text/StreamReader.h"
#include "engine/text/StreamWriter.h"
#include "kwicoption/AppSettings.h"
#include "platform/Positions.h"
#include "widgets/CPropertyBox.h"
#include "widgets/Ids.h"
#include "zenko/conditions/CKwicSearchDlg.h"
#include "zenko/conditions/CKwicSearchPhrasePane.h"
#include "zenko/conditions/CRelBox.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/ids/ControlIds.h"

namespace zenko {
namespace {

QSize LabelSize(char label) {
    return QFontMetrics(DependencyLink::LabelFont()).size(0, QString(QLatin1Char(label)));
}

// The start of a drag arrow: just below the phrase, five pixels left of its middle. A phrase at
// (34, 10) that is 100 wide and 60 high gives (79, 70).
QPoint DragPoint(const QRect& phrase) {
    return {phrase.left() + phrase.width() / 2 - 5, phrase.top() + phrase.height()};
}

}  // namespace

CKwicSearchDependencyPane::CKwicSearchDependencyPane(CKwicSearchDlg& page, QWidget* parent)
    : QWidget(parent), page_(page), condition_(0), linkMenu_(new QMenu(this)), labelMenu_(new QMenu(this)) {
    setObjectName(widgets::IdName(ids::kDependencyPane));
    setFocusPolicy(Qt::StrongFocus);
    // A new row margin reaches the boxes that stand here too, so that they keep one height.
    kwicoption::GetAppSettings().Watch(kwicoption::setting::PropertyBoxRowHeight, this, [this] {
        // The heights must change before RecalcLayout runs, which takes the height of the row from
        // the last phrase.
        for (const auto& phrase : phrases_) phrase->ApplyRowHeight();
        RecalcLayout();
    });
    QAction* erase = linkMenu_->addAction(QStringLiteral("Delete this arrow"));
    erase->setObjectName(widgets::IdName(ids::kDeleteArrow));
    connect(erase, &QAction::triggered, this, &CKwicSearchDependencyPane::DeleteSelectedLinks);
    // Without a corpus the menu holds "*" alone, until SetCorpus brings one with labels.
    FillLabelMenu(nullptr);
    Reset();
}

CKwicSearchDependencyPane::~CKwicSearchDependencyPane() {
    // The phrases call back into the pane while they go.
    phrases_.clear();
    sparePhrases_.clear();
    // These phrases have no parent any more, so nothing but the event loop or this line deletes
    // them. A pointer whose phrase has already gone is null, and deleting null does nothing.
    for (const QPointer<CKwicSearchPhrasePane>& phrase : discarded_) delete phrase.data();
}

void CKwicSearchDependencyPane::Clear() {
    phrases_.clear();
    separators_.clear();
    condition_.Clear();
    // Even an empty row keeps its first separator: RecalcLayout uses the front one without asking
    // whether it exists.
    AddSeparator(0);
    centrePhrase_ = centreWord_ = 0;
}

void CKwicSearchDependencyPane::Reset() {
    Clear();
    InsertElement(0, ' ');
}

std::unique_ptr<CKwicSearchPhrasePane> CKwicSearchDependencyPane::MakePhrase() {
    auto phrase = std::make_unique<CKwicSearchPhrasePane>(*this);
    // Qt leaves a child hidden when it is made after its parent was shown, so it has to be shown
    // explicitly.
    phrase->show();
    return phrase;
}

// Puts a separator at that place, from 0 up to the present count, and moves the later ones up by
// one. A spare one is used first. It has no valid index until RenumberIds runs.
void CKwicSearchDependencyPane::AddSeparator(std::size_t at) {
    std::unique_ptr<CRelBox> separator;
    if (spareSeparators_.empty()) {
        separator = std::make_unique<CRelBox>(this, *this, false);
        separator->show();
    } else {
        separator = std::move(spareSeparators_.back());
        spareSeparators_.pop_back();
    }
    separators_.insert(platform::IteratorAt(separators_, at), std::move(separator));
}

// As a phrase does for its words: a new phrase of one empty word right after separator k.
void CKwicSearchDependencyPane::InsertElement(std::size_t k, char relation) {
    // The widget is made before condition_ changes, so if making it throws, the model and the row
    // still agree.
    auto phrase = MakePhrase();
    condition_.InsertPhrase(k, relation);
    phrases_.insert(platform::IteratorAt(phrases_, k), std::move(phrase));
    // The new separator is the one to the right of the new phrase. With two phrases and k = 1, the
    // new phrase comes between them and its right-hand separator becomes number 2, while the old
    // number 2 becomes 3.
    AddSeparator(k + 1);
    FindCentre();
    RenumberIds();
    RecalcLayout();
}

void CKwicSearchDependencyPane::DeletePhrase(CKwicSearchPhrasePane* phrase) {
    std::size_t k = 0;
    while (k < phrases_.size() && phrases_[k].get() != phrase) ++k;
    // A phrase that does not stand in the row is ignored.
    if (k == phrases_.size()) return;
    condition_.ErasePhrase(k);
    // The row owns its phrases, so this destroys the widget at once and the pointer passed in must
    // not be used afterwards.
    phrases_.erase(platform::IteratorAt(phrases_, k));
    // The separator to the right goes with the phrase, the counterpart of InsertElement. Separator
    // 0 therefore stays, whichever phrase is deleted.
    separators_.erase(platform::IteratorAt(separators_, k + 1));
    FindCentre();
    RenumberIds();
    RecalcLayout();
}

// Inserting or erasing shifts the later positions, so the whole row gets its names and indexes
// afresh. A separator's index must match its place in condition_, because RelationAt and the
// IsFirst, IsLast and IsInner questions look it up by that number.
void CKwicSearchDependencyPane::RenumberIds() {
    for (std::size_t i = 0; i < phrases_.size(); ++i)
        phrases_[i]->setObjectName(QString::number(ids::kPhraseFirst + platform::ToInt(i)));
    for (std::size_t k = 0; k < separators_.size(); ++k) separators_[k]->SetIndex(k, ids::kPhraseLinkFirst);
}

// The centre numbers always name the box whose centre flag is set; none is set when that box went.
void CKwicSearchDependencyPane::FindCentre() {
    // Both numbers count from 0, and they stay 0 when no phrase has a centre box.
    centrePhrase_ = centreWord_ = 0;
    for (std::size_t i = 0; i < phrases_.size(); ++i) {
        const CKwicSearchPhrasePane& phrase = *phrases_[i];
        if (const widgets::CPropertyBox* box = phrase.FindCenterBox()) {
            for (int w = 0; w < phrase.BoxCount(); ++w) {
                // The phrase gives its centre box but not the number of it, so the number is found
                // by comparing pointers.
                if (phrase.GetBox(w) == box) {
                    centrePhrase_ = platform::ToInt(i);
                    centreWord_ = w;
                    return;
                }
            }
        }
    }
}

void CKwicSearchDependencyPane::PhrasesChanged() {
    // A phrase being read changes as its words come; the pane is laid out once the reading ends.
    if (readPending_) return;
    // Words added or removed in front of the centre word change its number, so it is looked up
    // again before the layout.
    FindCentre();
    RecalcLayout();
}

// Places everything from left to right and sizes the pane to fit. With phrases 100 and 60 wide, 80
// high, and one link, the pane is 44 + 129 + 89 = 262 wide and 80 + 10 + 35 = 125 high. The
// separators stand at x = 10, 139 and 228, and the phrases at 34 and 163.
void CKwicSearchDependencyPane::RecalcLayout() {
    const int h = phrases_.empty() ? 0 : phrases_.back()->height();
    int w = 44;
    for (const auto& phrase : phrases_) w += phrase->width() + 29;
    resize(w, h + 10 * platform::ToInt(condition_.Links().size()) + 35);
    const int y = (h - 20) / 2 + 10;
    separators_.front()->Place(10, y, 0);
    int x = 34;
    for (std::size_t i = 0; i < phrases_.size(); ++i) {
        phrases_[i]->move(x, 10);
        phrases_[i]->SetColour(i);
        separators_[i + 1]->Place(x + phrases_[i]->width() + 5, y, 0);
        x += phrases_[i]->width() + 29;
    }
    for (const auto& separator : separators_) separator->Refresh();
    // Links take their points from the geometry of the phrases, so they are placed after the
    // phrases have moved.
    PlaceLinks();
    const bool anyCentre =
        std::any_of(phrases_.begin(), phrases_.end(), [](const auto& p) { return p->FindCenterBox() != nullptr; });
    // A row with phrases is not left without a centre word: when no box is flagged, the first
    // phrase is told to provide one.
    if (!anyCentre && !phrases_.empty()) phrases_.front()->SetDefaultCenter();
    update();
    // Sent last, so that a listener that asks for the size gets the new one.
    emit layoutChanged();
}

void CKwicSearchDependencyPane::PlaceLinks() {
    auto& links = condition_.Links();
    for (std::size_t n = 0; n < links.size(); ++n) {
        DependencyLink& link = links[n];
        // The position in the list goes along as the link's number, and RecalcLayout leaves 10
        // pixels of height for each link. Both ends must be valid phrase numbers, since Phrase
        // does no range check.
        link.Place(Phrase(link.Source())->geometry(), Phrase(link.Head())->geometry(), platform::ToInt(n),
                   LabelSize(link.GetLabel()));
    }
}

void CKwicSearchDependencyPane::SetCenter(widgets::CPropertyBox* box) {
    for (std::size_t i = 0; i < phrases_.size(); ++i) {
        // The loop goes on after the phrase that holds the box, so that the phrases behind it hear
        // of the new centre too. A phrase without the box answers with a negative number, and if
        // none has it the centre numbers stay as they were.
        const int index = phrases_[i]->MarkCenter(box);
        if (index >= 0) {
            centrePhrase_ = platform::ToInt(i);
            centreWord_ = index;
        }
    }
    update();
}

QString CKwicSearchDependencyPane::GetCenterWordValue(int attribute) const {
    for (const auto& phrase : phrases_) {
        if (const widgets::CPropertyBox* box = phrase->FindCenterBox()) return box->GetValue(attribute);
    }
    return QString();
}

void CKwicSearchDependencyPane::SetCenterWordValue(int attribute, const QString& value) {
    for (const auto& phrase : phrases_) {
        if (widgets::CPropertyBox* box = phrase->FindCenterBox()) {
            box->SetValue(attribute, value);
            box->update();
            update();
            return;
        }
    }
}

engine::Corpus* CKwicSearchDependencyPane::GetCurrentCorpus() const {
    return page_.GetCurrentCorpus();
}

bool CKwicSearchDependencyPane::SetCorpus(engine::Corpus* corpus) {
    for (const auto& phrase : phrases_) phrase->SetAttributes(corpus);
    update();
    // Without a corpus the labels of the last one stay in the menu.
    if (corpus) FillLabelMenu(corpus);
    return true;
}

// The corpus's labels, but those that begin with "*", then "*" itself.
void CKwicSearchDependencyPane::FillLabelMenu(const engine::Corpus* corpus) {
    // Clearing deletes the old actions, which belong to the menu, and their connections go with
    // them.
    labelMenu_->clear();
    int command = kFirstLabelCommand;
    const auto add = [&](const QString& text) {
        QAction* action = labelMenu_->addAction(text);
        // Commands are numbered without gaps, as skipped labels use no number: for the labels "a",
        // "*x" and "b", the entries a, b and * get the first three numbers.
        action->setObjectName(QString::number(command++));
        // The text is captured by value, because the action outlives this call and may outlive the
        // corpus's list.
        connect(action, &QAction::triggered, this, [this, text] { ChooseLabel(text); });
    };
    if (corpus) {
        for (const QString& label : corpus->dependencyLabels) {
            if (!label.startsWith(u'*')) add(label);
        }
        labelMenu_->addSeparator();
    }
    add(QStringLiteral("*"));
}

// The first selected link takes the label's first character, in 8 bits. An empty label has none, so it changes
// nothing rather than put a NUL byte into the query.
void CKwicSearchDependencyPane::ChooseLabel(const QString& text) {
    if (text.isEmpty()) return;
    // The low byte is kept: "obj" gives 'o', and a first character U+0141 gives 0x41, which is
    // 'A'. A new label can have another width, so the links are placed again.
    if (condition_.LabelSelected(static_cast<char>(text.front().unicode() & 0xFF))) {
        PlaceLinks();
        update();
    }
}

void CKwicSearchDependencyPane::DeleteSelectedLinks() {
    // Fewer links need less height and the remaining ones get new numbers, hence a full layout and
    // not just a repaint.
    if (condition_.EraseSelected() > 0) RecalcLayout();
}

void CKwicSearchDependencyPane::WriteCondition(engine::Request& request, ConditionMode mode,
                                               const engine::Corpus* corpus, phrase_text::Brackets pairs) {
    // The head names the centre by number, so the numbers are brought up to date before it is
    // written.
    FindCentre();
    const QString name = corpus ? corpus->corpusName : QString();
    condition_.WriteHead(request, mode, name, page_.GetResultsetFilter().ToText(),
                         {centrePhrase_ + 1, centreWord_ + 1});
    for (const auto& phrase : phrases_) {
        // Each phrase is written to a string of its own in the request's encoding, and then handed
        // over as one box.
        std::string box;
        engine::StreamWriter writer(box, request.GetEncoding());
        writer.SetQuote(true);
        phrase->WriteCondition(writer, pairs);
        engine::commands::PhraseBox(request, box);
    }
    condition_.WriteEdges(request, pairs == phrase_text::Brackets::AsTheyStand ? DependencyCondition::Labels::AsBytes
                                                                               : DependencyCondition::Labels::Escaped);
}

// A phrase whose line failed goes once the events posted for its widgets are delivered: deleted at once, each of its
// widgets would search the whole queue of posted events, which a line of many words fills.
void CKwicSearchDependencyPane::Discard(std::unique_ptr<CKwicSearchPhrasePane> phrase) {
    phrase->hide();
    // Without a parent the phrase is no longer deleted along with the pane's children. Until the
    // event loop deletes it, the entry in discarded_ is how the destructor finds it.
    phrase->setParent(nullptr);
    discarded_.emplace_back(phrase.get());
    phrase.release()->deleteLater();
    // Drops the entries whose phrases have gone by now, so that the list does not grow with every
    // failed line.
    std::erase_if(discarded_, [](const QPointer<CKwicSearchPhrasePane>& p) { return p.isNull(); });
}

// Making the widgets costs far more than reading into them, and a condition file's every line comes through here.
void CKwicSearchDependencyPane::SetAside() {
    for (auto& phrase : phrases_) sparePhrases_.push_back(std::move(phrase));
    for (auto& separator : separators_) spareSeparators_.push_back(std::move(separator));
    phrases_.clear();
    separators_.clear();
}

void CKwicSearchDependencyPane::ReadLine(engine::StreamReader& reader) {
    const std::string_view rest = reader.Rest();
    const std::size_t first = rest.find_first_not_of(" \t\r");
    // A blank line gives '\0', which matches no branch and is passed over.
    const char letter = first == std::string_view::npos ? '\0' : rest[first];
    if (letter == 'D' || letter == 'W') {
        // The widgets must be set aside before Clear, which would otherwise destroy them. Clear
        // then takes its one separator back from the spares.
        SetAside();
        Clear();
        const DependencyCondition::Centre centre = DependencyCondition::ReadHead(reader);
        readCentre_ = centre;
    } else if (letter == 'H') {
        // Set before the words are read, so that PhrasesChanged returns at once while they come
        // in.
        readPending_ = true;
        std::unique_ptr<CKwicSearchPhrasePane> phrase;
        if (sparePhrases_.empty()) {
            phrase = MakePhrase();
        } else {
            phrase = std::move(sparePhrases_.back());
            sparePhrases_.pop_back();
        }
        try {
            phrase->ReadCondition(reader);
        } catch (...) {
            // The phrase has not joined phrases_ or condition_ yet, so a failed line leaves the
            // two in step.
            Discard(std::move(phrase));
            throw;
        }
        phrases_.push_back(std::move(phrase));
        condition_.AppendPhrase();
        AddSeparator(separators_.size());
        // The centre counts from 1, and so does PhraseCount once the new phrase is in. For centre
        // phrase 2, word 3, the match comes at the second H line, and box 2 of that phrase becomes
        // the centre.
        if (readCentre_.phrase == PhraseCount()) {
            if (widgets::CPropertyBox* box = phrases_.back()->GetBox(readCentre_.word - 1)) SetCenter(box);
        }
    } else if (letter == 'E') {
        condition_.ReadEdge(reader);
        readPending_ = true;
    }
}

void CKwicSearchDependencyPane::FinishReading() {
    sparePhrases_.clear();
    spareSeparators_.clear();
    if (!readPending_) return;
    // The flag falls first, so that PhrasesChanged works again from here on.
    readPending_ = false;
    FindCentre();
    RenumberIds();
    RecalcLayout();
}

int CKwicSearchDependencyPane::PhraseAt(QPoint point) const {
    for (int i = 0; i < PhraseCount(); ++i) {
        if (Phrase(i)->geometry().contains(point)) return i;
    }
    // Points over the gaps, the separators or the links belong to no phrase.
    return -1;
}

void CKwicSearchDependencyPane::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const DependencyLink& link : condition_.Links()) link.Draw(painter, true);
    if (rubber_) rubber_->Draw(painter, false);
}

void CKwicSearchDependencyPane::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // A left press drops the old selection, wherever it lands. The release may then select a link
    // anew.
    condition_.ClearSelection();
    const int source = PhraseAt(event->position().toPoint());
    if (source < 0) return;
    dragSource_ = source;
    // The arrow starts as a link from the phrase to itself with its points drawn together, and
    // takes its length from the mouse moves.
    rubber_.emplace(source, source);
    rubber_->SetAllPoints(DragPoint(Phrase(source)->geometry()));
    update();
}

void CKwicSearchDependencyPane::mouseMoveEvent(QMouseEvent* event) {
    if (!rubber_) return;
    // Just the x of the end follows the mouse; its height stays where the press put it.
    rubber_->SetEndX(event->position().toPoint().x());
    update();
}

void CKwicSearchDependencyPane::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton && rubber_) {
        const int target = PhraseAt(point);
        // Copied because dragSource_ is reset before the link is added, so that the drag is over
        // when the layout runs.
        const int source = dragSource_;
        rubber_.reset();
        dragSource_ = -1;
        // A drop beside the phrases adds nothing, and a link that AddLink turns down causes no
        // layout.
        if (target >= 0 && condition_.AddLink(source, target)) RecalcLayout();
        update();
        return;
    }
    // Reached when no drag was under way, such as a left click beside the phrases, or when the
    // right button is released.
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) ShowLinkMenu(point);
}

// The first link hit is selected, and its menu opens: the label menu on its label, else "Delete this arrow".
void CKwicSearchDependencyPane::ShowLinkMenu(QPoint point) {
    for (DependencyLink& link : condition_.Links()) {
        const DependencyLink::Hit hit = link.HitTest(point);
        if (hit == DependencyLink::Miss) continue;
        // The menu's commands find their link by this flag, because popup returns at once and the
        // choice comes later.
        link.SetSelected(true);
        (hit == DependencyLink::Label ? labelMenu_ : linkMenu_)->popup(mapToGlobal(point));
        return;
    }
}

}  // namespace zenko
