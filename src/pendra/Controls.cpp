/*
 * Builds the pages' named controls, lays them out as labelled form rows and converts file dialog
 * filters to Qt's form.
 */
#include "pendra/Controls.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>

#include "widgets/Ids.h"

namespace pendra {

QLineEdit* MakeEdit(QWidget* page, int id) {
    auto* edit = new QLineEdit(page);
    edit->setObjectName(widgets::IdName(id));
    return edit;
}

QPushButton* MakeButton(QWidget* page, int id, const QString& text) {
    auto* button = new QPushButton(text, page);
    button->setObjectName(widgets::IdName(id));
    // Auto-default is off so that Enter pressed elsewhere in the wizard does not click a button
    // that has the focus.
    button->setAutoDefault(false);
    return button;
}

QComboBox* MakeList(QWidget* page, int id, const QStringList& items) {
    auto* list = new QComboBox(page);
    list->setObjectName(widgets::IdName(id));
    list->addItems(items);
    return list;
}

void AddRow(QFormLayout* form, const QString& label, QWidget* field, std::initializer_list<QWidget*> buttons) {
    auto* name = new QLabel(label);
    name->setBuddy(field);
    if (buttons.size() == 0) {
        form->addRow(name, field);
        return;
    }
    // A field with buttons holds a path, which needs room to be read.
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 40);
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    for (QWidget* button : buttons) row->addWidget(button);
    form->addRow(name, row);
}

// "Text (*.txt)|*.txt|All (*.*)|*.*||" splits into four parts; parts 0 and 2 are kept, giving
// "Text (*.txt);;All (*)". Skipping empty parts drops the closing bars, which would otherwise add
// an empty filter.
QString QtFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList texts;
    for (qsizetype i = 0; i < parts.size(); i += 2) texts << parts[i];
    return texts.join(QStringLiteral(";;")).replace(QStringLiteral("*.*"), QStringLiteral("*"));
}

}  // namespace pendra
