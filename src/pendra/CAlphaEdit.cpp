#include "pendra/CAlphaEdit.h"

#include <QApplication>
#include <QValidator>

namespace pendra {
namespace {

constexpr qsizetype kLongest = 63;

class AlphaValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& /*position*/) const override {
        const bool fits = text.size() <= kLongest && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
                              return c.unicode() <= 255 && c.isLetterOrNumber();
                          });
        if (fits) return Acceptable;
        QApplication::beep();
        return Invalid;
    }
};

}  // namespace

CAlphaEdit::CAlphaEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new AlphaValidator(this));
}

}  // namespace pendra
