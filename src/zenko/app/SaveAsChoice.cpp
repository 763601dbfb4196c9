#include "zenko/app/SaveAsChoice.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/Positions.h"
#include "platform/ui/Prompt.h"
#include "zenko/worksheet/CZenkoDoc.h"

namespace zenko {
namespace {

constexpr const char* kFilters[] = {
    "Tavik Worksheets (*.kwc)",   "PlainExport Format (*.txt)", "ChaSen Format (*.chasen)",
    "CaboCha Format (*.cabocha)", "XML Format (*.xml)",         "WordSeg Format (*.*)",
    "SDep Format (*.*)",          "SparseVector Format (*.*)",  "All Files (*.*)",
};

}  // namespace

QString SaveAsChoice::Filters() {
    QStringList filters;
    for (const char* filter : kFilters) filters << QString::fromLatin1(filter);
    return filters.join(QStringLiteral(";;"));
}

SaveAsChoice SaveAsChoice::Ask(const CZenkoDoc& document, const QString& title, QWidget* parent) {
    QString place = document.PathName();
    if (place.isEmpty()) {
        place =
            title.section(QRegularExpression(QStringLiteral("[:/\\\\]")), 0, 0) + QLatin1String(CZenkoDoc::kExtension);
    }
    QString chosen;
    SaveAsChoice choice;
    choice.path =
        platform::ui::Prompt::SaveFileName(QStringLiteral("名前を付けて保存"), place, Filters(), &chosen, parent);
    const QStringList filters = Filters().split(QStringLiteral(";;"));
    choice.filter = std::max(1, platform::ToInt(filters.indexOf(chosen)) + 1);
    return choice;
}

}  // namespace zenko
