#pragma once

class QComboBox;
class QWidget;

namespace zenko {

// A box of the seven attribute names in their fixed order, so that an entry's index is the attribute's.
QComboBox* AttributeCombo(bool editable, int id, QWidget* parent);
// The attribute that the box names: its entry, or the name typed into it; -1 for a text that is none.
int AttributeIndex(const QComboBox& box);

}  // namespace zenko
