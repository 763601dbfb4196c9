/*
 * Fills a combo box with the attribute names in their own order, so that a row's number serves as
 * the attribute's index.
 */
#include "zenko/dialogs/AttributeCombo.h"

#include <QComboBox>

#include "engine/model/AttributeNames.h"
#include "widgets/Ids.h"

namespace zenko {

QComboBox* AttributeCombo(bool editable, int id, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(widgets::IdName(id));
    box->setEditable(editable);
    // Without this, Enter would add typed text as a new row.
    box->setInsertPolicy(QComboBox::NoInsert);
    for (const QString& name : engine::AttributeNames()) box->addItem(name);
    return box;
}

int AttributeIndex(const QComboBox& box) {
    // Typed text need not match the selected row, so an editable box is looked up by its text.
    return box.isEditable() ? engine::GetAttributeIndex(box.currentText()) : box.currentIndex();
}

}  // namespace zenko
