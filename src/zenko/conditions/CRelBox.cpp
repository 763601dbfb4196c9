/*
 * Shows one relation of a container's row as a button and turns menu choices into changes of that
 * row. The button keeps only its index: Refresh reads the relation through the container, and
 * Choose either writes it there or has the container insert an element. SetIndex must therefore
 * run after construction and again whenever the separator's place changes, once the row holds that
 * index.
 */
#include "zenko/conditions/CRelBox.h"

#include <QMenu>

#include "platform/Positions.h"
#include "zenko/conditions/CRelBoxContainer.h"
#include "zenko/ids/CommandIds.h"

namespace zenko {
namespace {

struct RelationCommand {
    int id;
    char character;
};

// The menu's commands, in its order; "^" and "$" are offered only at the row's ends.
constexpr RelationCommand kCommands[] = {
    {ids::kRelationSpace, ' '}, {ids::kRelationPlus, '+'},   {ids::kRelationMinus, '-'}, {ids::kRelationLess, '<'},
    {ids::kRelationCaret, '^'}, {ids::kRelationDollar, '$'}, {ids::kRelationBar, '|'},
};

const RelationCommand* Find(int id) {
    for (const RelationCommand& command : kCommands) {
        if (command.id == id) return &command;
    }
    return nullptr;
}

}  // namespace

CRelBox::CRelBox(QWidget* parent, CRelBoxContainer& container, bool withBrackets)
    : QPushButton(parent), container_(container) {
    static const QFont font = [] {
        QFont f(QStringLiteral("Courier New"));
        f.setPixelSize(15);
        return f;
    }();
    // One font object serves every separator, built when the first is constructed.
    setFont(font);
    setFixedSize(20, 20);
    setToolTip(QStringLiteral("Relation"));
    if (withBrackets) {
        left_ = std::make_unique<CBracket>(parent, container, CBracket::Left);
        right_ = std::make_unique<CBracket>(parent, container, CBracket::Right);
    }
    connect(this, &QPushButton::clicked, this, [this] { Menu()->popup(mapToGlobal(QPoint(0, 0))); });
}

CRelBox::~CRelBox() = default;

// Passes the index on to the brackets too, so that button and brackets refer to the same relation,
// then shows what that relation holds now.
void CRelBox::SetIndex(std::size_t k, int idBase) {
    index_ = k;
    setObjectName(QString::number(idBase + platform::ToInt(k)));
    if (left_) left_->SetIndex(k);
    if (right_) right_->SetIndex(k);
    Refresh();
}

void CRelBox::Place(int x, int y, int height) {
    move(x, y);
    if (!left_) return;
    // Centres the brackets on the 20-pixel button: with y = 50 and height = 40, top is 40, and
    // both the bracket and the button have their middle at 60.
    const int top = y - (height - 20) / 2;
    left_->setGeometry(x - 7, top, 4, height);
    right_->setGeometry(x + 22, top, 4, height);
    // Qt leaves a child hidden when it is added to a parent already on screen, so the brackets are
    // shown explicitly.
    left_->show();
    right_->show();
}

void CRelBox::SetBracketBrush(const QColor& colour) {
    if (left_) left_->SetBrush(colour);
    if (right_) right_->SetBrush(colour);
}

void CRelBox::Refresh() {
    const Relation& relation = container_.RelationAt(index_);
    setText(relation.IsBlank() ? QString() : QString(QLatin1Char(relation.relation)));
    if (left_) left_->update();
    if (right_) right_->update();
}

// Made when first opened: a condition holds many separators, and most are never clicked.
QMenu* CRelBox::Menu() {
    if (!menu_) menu_ = new QMenu(this);
    // Filled afresh at each opening, because the place in the row decides whether "^" and "$" are
    // offered.
    menu_->clear();
    for (const RelationCommand& command : kCommands) {
        if (command.id == ids::kRelationCaret && !container_.IsFirstRelBox(index_)) continue;
        if (command.id == ids::kRelationDollar && !container_.IsLastRelBox(index_)) continue;
        if (command.id == ids::kRelationBar) continue;
        QAction* action = menu_->addAction(QString(QLatin1Char(command.character)));
        action->setObjectName(QString::number(command.id));
        connect(action, &QAction::triggered, this, [this, id = command.id] { Choose(id); });
    }
    return menu_;
}

// Blank, "^" and "$" set the character; "-", "<" and "|" set it between two elements and insert one at the row's
// ends; "+" always inserts.
void CRelBox::Choose(int id) {
    const RelationCommand* command = Find(id);
    if (!command) return;
    const char c = command->character;
    // For example, "<" between two elements replaces the character there, but at the row's first
    // separator it goes to InsertElement, as "+" does at any place.
    const bool sets = c == ' ' || c == '^' || c == '$' || (c != '+' && container_.IsInnerRelBox(index_));
    if (sets) {
        container_.RelationAt(index_).relation = c;
        Refresh();
        container_.RelationChanged();
    } else {
        container_.InsertElement(index_, c == '+' ? ' ' : c);
    }
}

}  // namespace zenko
