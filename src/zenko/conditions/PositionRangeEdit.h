#pragma once

#include <QWidget>

namespace zenko {

class CNumEdit;

// A column's range of places, from:to, as two number fields with ":" between them. Text that is not a number
// counts as 0.
class PositionRangeEdit : public QWidget {
    Q_OBJECT

public:
    // Both ends take the value; the fields are named by the ids n and n + 1.
    PositionRangeEdit(int value, QWidget* parent, int id);

    void SetRange(int from, int to);
    int GetFrom() const;
    int GetTo() const;
    int GetId() const { return id_; }
    void Shift(int n);
    CNumEdit* FromField() const { return from_; }
    CNumEdit* ToField() const { return to_; }

signals:
    // The user finished editing a field.
    void edited();

private:
    int id_;
    CNumEdit* from_;
    CNumEdit* to_;
};

}  // namespace zenko
