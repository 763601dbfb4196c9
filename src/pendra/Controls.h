#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>

class QFormLayout;

namespace pendra {

// Small builders for the pages' forms. Each control is named after its id, so that tests find it.
QLineEdit* MakeEdit(QWidget* page, int id);
QPushButton* MakeButton(QWidget* page, int id, const QString& text);
QComboBox* MakeList(QWidget* page, int id, const QStringList& items);
// A row of the form: a label that names the field, and the field with the buttons that serve it.
void AddRow(QFormLayout* form, const QString& label, QWidget* field, std::initializer_list<QWidget*> buttons = {});
// The file dialogs' filters are written as "text|pattern|text|pattern||"; Qt takes "text;;text".
QString QtFilter(const QString& filter);

}  // namespace pendra
