#include "zenko/conditions/CKwicSearchDlgString.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "engine/link/Commands.h"
#include "engine/text/StreamReader.h"
#include "widgets/Ids.h"
#include "zenko/conditions/UnencodableCondition.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/ids/ControlIds.h"

namespace zenko {

CKwicSearchDlgString::CKwicSearchDlgString(CKwicSearchBar* bar, QWidget* parent) : CKwicSearchDlg(bar, parent) {
    expression_ = new QLineEdit;
    expression_->setObjectName(widgets::IdName(ids::string_page::kExpression));
    auto* label = new QLabel(QStringLiteral("Search E&xpression"));
    label->setBuddy(expression_);

    caseSensitive_ = new QCheckBox(QStringLiteral("Case &Sensitive"));
    caseSensitive_->setObjectName(widgets::IdName(ids::string_page::kCaseSensitive));
    regularExpression_ = new QCheckBox(QStringLiteral("Enable &Regular Expressions"));
    regularExpression_->setObjectName(widgets::IdName(ids::string_page::kRegularExpression));
    auto* options = new QGroupBox(QStringLiteral("Options"));
    auto* optionLayout = new QHBoxLayout(options);
    optionLayout->addWidget(caseSensitive_);
    optionLayout->addWidget(regularExpression_);
    optionLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(expression_);
    layout->addWidget(options);
    layout->addStretch();

    ResetCondition();
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void CKwicSearchDlgString::SetDefaultFocus() {
    expression_->setFocus();
}

WrittenLines CKwicSearchDlgString::Write(engine::Request& request, ConditionMode /*mode*/,
                                         const engine::Corpus* corpus) {
    const QString expression = expression_->text();
    UnencodableCondition::Check(request.GetEncoding(), expression);
    engine::commands::StringSearch(request, NameOf(corpus), GetResultsetFilter().ToText(), expression,
                                   !caseSensitive_->isChecked(), regularExpression_->isChecked());
    return WrittenLines::StringQuery;
}

void CKwicSearchDlgString::ReadCondition(engine::StreamReader& reader) {
    ResetCondition();
    reader.SetQuote(false);
    reader.ReadChar();
    reader.ReadOpenParen();
    QString ignored;
    QString expression;
    reader.SetQuote(true);
    reader.ReadString(ignored);  // the corpus, which is the corpus page's
    reader.SetQuote(false);
    reader.ReadToken();  // the result-set filter, which is the filter page's
    reader.SetQuote(true);
    reader.ReadString(expression);
    reader.SetQuote(false);
    reader.ReadOpenParen();
    ReadOptions(reader);
    expression_->setText(expression);
}

// Options come in any order; one of another name is read and passed over. Each is applied once the whole line
// has been read, so that a bad line leaves the page reset.
void CKwicSearchDlgString::ReadOptions(engine::StreamReader& reader) {
    bool caseSensitive = true;
    bool regularExpression = false;
    while (reader.PeekIs('(')) {
        reader.ReadOpenParen();
        QString name;
        reader.ReadString(name);
        const int value = reader.ReadInt();
        reader.ReadCloseParen();
        if (name == u"IgnoreCase") caseSensitive = value == 0;
        if (name == u"UseRegExp") regularExpression = value != 0;
    }
    reader.ReadCloseParen();
    reader.ReadCloseParen();
    caseSensitive_->setChecked(caseSensitive);
    regularExpression_->setChecked(regularExpression);
}

void CKwicSearchDlgString::ResetCondition() {
    expression_->clear();
    caseSensitive_->setChecked(true);
    regularExpression_->setChecked(false);
}

bool CKwicSearchDlgString::eventFilter(QObject* watched, QEvent* event) {
    // A key that the focus widget ignores comes to its parents too; it counts once, where it was first delivered.
    if (event->type() == QEvent::KeyPress && watched == window()->focusWidget()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) RequestSearch();
    }
    return QWidget::eventFilter(watched, event);
}

namespace {

QAction* FindCommand(const QWidget* window, const QString& id) {
    for (QAction* action : window->actions()) {
        if (action->objectName() == id) return action;
    }
    return window->findChild<QAction*>(id, Qt::FindDirectChildrenOnly);
}

}  // namespace

// Posted, as the key goes on to be handled as usual first. The nearest window up the chain that has the command
// is this page's frame.
void CKwicSearchDlgString::RequestSearch() {
    for (QWidget* window = parentWidget(); window; window = window->parentWidget()) {
        if (QAction* action = FindCommand(window, widgets::IdName(ids::kBeginSearch))) {
            QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
            return;
        }
    }
}

}  // namespace zenko
