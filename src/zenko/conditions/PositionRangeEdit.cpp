/*
 * Builds a fixed-size pair of number fields and converts between their text and a range of places.
 * The text of the fields is the only store of the range: the getters parse it anew on each call,
 * and shifting reads both ends and writes them back.
 */
#include "zenko/conditions/PositionRangeEdit.h"

#include <QLabel>

#include "zenko/conditions/CNumEdit.h"

namespace zenko {
namespace {

QFont RangeFont() {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(12);
    return font;
}

int Number(const QLineEdit* field) {
    // Blanks around the number are accepted; an empty field or a lone "-" gives 0.
    bool ok = false;
    const int number = field->text().trimmed().toInt(&ok);
    return ok ? number : 0;
}

}  // namespace

// The fields stand where the column's drawing expects them: from at 15, ":" at 47, to at 55, each 14 high.
PositionRangeEdit::PositionRangeEdit(int value, QWidget* parent, int id)
    : QWidget(parent), id_(id), from_(new CNumEdit(this)), to_(new CNumEdit(this)) {
    setFont(RangeFont());
    auto* colon = new QLabel(QStringLiteral(":"), this);
    colon->setAlignment(Qt::AlignCenter);
    from_->setObjectName(QString::number(id));
    // One control uses two ids, so the next control's id must be at least id + 2.
    to_->setObjectName(QString::number(id + 1));
    from_->setGeometry(15, 4, 30, 16);
    colon->setGeometry(47, 4, 8, 16);
    to_->setGeometry(55, 4, 30, 16);
    for (CNumEdit* field : {from_, to_}) {
        field->setAlignment(Qt::AlignCenter);
        field->setTextMargins(0, 0, 0, 0);
        field->setToolTip(field == from_ ? QStringLiteral("First place, counted from the centre word")
                                         : QStringLiteral("Last place, counted from the centre word"));
        // QLineEdit emits editingFinished for the user's input and not for setText, so SetRange
        // and Shift change the fields without emitting edited.
        connect(field, &QLineEdit::editingFinished, this, &PositionRangeEdit::edited);
    }
    setFixedSize(88, 22);
    SetRange(value, value);
}

void PositionRangeEdit::SetRange(int from, int to) {
    from_->setText(QString::number(from));
    to_->setText(QString::number(to));
}

int PositionRangeEdit::GetFrom() const {
    return Number(from_);
}

int PositionRangeEdit::GetTo() const {
    return Number(to_);
}

void PositionRangeEdit::Shift(int n) {
    // Unreadable text becomes a number here: shifted by 2, it counts as 0 and is replaced by "2".
    SetRange(GetFrom() + n, GetTo() + n);
}

}  // namespace zenko
