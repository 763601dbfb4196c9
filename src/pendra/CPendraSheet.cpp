#include "pendra/CPendraSheet.h"

#include <algorithm>

#include "pendra/CPage1.h"
#include "pendra/CPage2.h"
#include "pendra/CPage3.h"
#include "pendra/CPage4.h"
#include "widgets/CShellView.h"

namespace pendra {
namespace {

// The keyboard starts on the page's first field, so that typing fills it in at once.
void FocusFirstField(QWidget& page) {
    for (QWidget* widget = page.nextInFocusChain(); widget && widget != &page; widget = widget->nextInFocusChain()) {
        if (page.isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
            widget->isVisibleTo(&page)) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

}  // namespace

CPendraSheet::CPendraSheet(QWidget* parent) : QWizard(parent) {
    setWindowTitle(QStringLiteral("Pendra for Tavik"));
    setWizardStyle(QWizard::ClassicStyle);
    setOptions(QWizard::NoBackButtonOnStartPage | QWizard::NoDefaultButton);
    pages_ = {new CPage1(record_, this), new CPage2(record_, this), new CPage3(record_, this),
              new CPage4(record_, this)};
    int id = 0;
    for (DefinitionPage* page : pages_) setPage(id++, page);
    // As wide as the widest page throughout, so that the window keeps its size from page to page.
    int width = 0;
    for (const DefinitionPage* page : pages_) width = std::max(width, page->sizeHint().width());
    for (DefinitionPage* page : pages_) page->setMinimumWidth(width);
    setStartId(0);
    connect(this, &QWizard::currentIdChanged, this, &CPendraSheet::Entered);
}

CPendraSheet::~CPendraSheet() = default;

// The page that is left gives its values to the record; the page that is entered shows them.
void CPendraSheet::Entered(int id) {
    if (current_ >= 0) Page(current_)->Take();
    current_ = id;
    if (id < 0) return;
    Page(id)->Show();
    FocusFirstField(*Page(id));
}

std::unique_ptr<widgets::CShellView> CPendraSheet::RunConverter(QWidget* parent) const {
    const CorpusDefinition::ConverterRun run = record_.GetConverterArguments();
    return std::make_unique<widgets::CShellView>(
        widgets::CShellView::Run{QStringLiteral("MorvaneView"), run.program, run.arguments,
                                 record_.GetConverterCommandLine()},
        parent);
}

}  // namespace pendra
