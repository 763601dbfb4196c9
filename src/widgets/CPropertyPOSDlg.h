#pragma once

#include "widgets/CPropertyDlg.h"

class QPushButton;

namespace widgets {

// Edits the "pos" pattern: the value, "R", and "List", which offers the corpus's part-of-speech menu. Choosing a
// part of speech puts its path in the value; a path through a "*" branch becomes a regular expression.
class CPropertyPOSDlg : public CPropertyDlg {
public:
    CPropertyPOSDlg(QWidget* anchor, QPoint offset, QWidget* owner, const QString& corpusName);

    const QString& CorpusName() const { return corpusName_; }
    // What the "List" button does; the menu is open when this returns.
    void ShowList();
    // A leaf of the menu, by its number.
    void ChoosePath(int leaf);

private:
    QString corpusName_;
    QPushButton* list_;
};

}  // namespace widgets
