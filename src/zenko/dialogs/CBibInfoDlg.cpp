/*
 * Builds the window once from the text it is given; the field is the only widget in the layout, so
 * it takes the whole window.
 */
#include "zenko/dialogs/CBibInfoDlg.h"

#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/ui/Widths.h"
#include "widgets/Ids.h"
#include "zenko/ids/ControlIds.h"

namespace zenko {

CBibInfoDlg::CBibInfoDlg(const QString& text, QWidget* parent) : QDialog(parent), text_(new QTextEdit(this)) {
    setWindowTitle(QStringLiteral("Bib Info"));
    platform::ui::FitTitle(*this);
    text_->setObjectName(widgets::IdName(ids::bib_info::kText));
    // The text is shown as it stands, never read as markup.
    text_->setAcceptRichText(false);
    text_->setPlainText(text);
    text_->moveCursor(QTextCursor::End);
    auto* layout = new QVBoxLayout(this);
    // Without this the style's default margins would frame the field.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    resize(420, 240);
}

}  // namespace zenko
