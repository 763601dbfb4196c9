#include "zenko/app/LunetLauncher.h"

#include <QProcess>

#include <algorithm>

#include "engine/link/EngineEncoding.h"
#include "engine/model/Corpus.h"
#include "engine/model/KwicItem.h"
#include "engine/text/Encoding.h"
#include "kwicoption/AppSettings.h"
#include "platform/ProgramPaths.h"
#include "platform/ui/Prompt.h"

namespace zenko {

std::vector<std::pair<long long, long long>> LunetLauncher::SharedSpans(
    const std::vector<const engine::KwicItem*>& items, const engine::Encoding& encoding) {
    const engine::KwicItem& first = *items.front();
    int left = first.left.Size();
    int centreRight = first.centre.Size() + first.right.Size();
    for (std::size_t i = 1; i < items.size(); ++i) {
        int commonLeft = 0;
        int commonCentreRight = 0;
        first.CountCommonWords(*items[i], commonLeft, commonCentreRight);
        left = std::min(left, commonLeft);
        centreRight = std::min(centreRight, commonCentreRight);
    }
    const long long before = first.GetLeftByteLength(left, encoding);
    const long long after = first.GetCenterRightByteLength(centreRight, encoding);
    std::vector<std::pair<long long, long long>> spans;
    for (const engine::KwicItem* item : items) {
        const long long at = static_cast<long long>(item->position) + item->pivotOffset;
        spans.emplace_back(at - before, at + after);
    }
    return spans;
}

QStringList LunetLauncher::Arguments(const QString& definitionPath,
                                     const std::vector<std::pair<long long, long long>>& spans) {
    QStringList arguments{definitionPath, QString::number(spans.size())};
    for (const auto& [begin, end] : spans) arguments << QString::number(begin) << QString::number(end);
    return arguments;
}

bool LunetLauncher::Launch(const std::vector<const engine::KwicItem*>& items, const FindCorpus& findCorpus,
                           QWidget* parent, const QString& program) {
    using platform::ui::Prompt;
    const QString name = items.front()->GetTargetName();
    const engine::Corpus* corpus = findCorpus(name);
    if (!corpus) {
        Prompt::Warning(QStringLiteral("Selected record(s) do not match with current corpus."), parent);
        return false;
    }
    const bool oneCorpus =
        std::ranges::all_of(items, [&](const engine::KwicItem* item) { return item->GetTargetName() == name; });
    if (!oneCorpus) {
        Prompt::Warning(QStringLiteral("Selection contains unmatched corpus.  Check current corpus setting."), parent);
        return false;
    }
    const engine::Encoding encoding = engine::EngineEncoding();
    const QStringList arguments = Arguments(corpus->definitionPath, SharedSpans(items, encoding));
    const QString path = platform::FindProgram(program);
    if (path.isEmpty() || !QProcess::startDetached(path, arguments)) {
        Prompt::Warning(QStringLiteral("Could not start Lunet process:\n") +
                            QStringLiteral("\"%1\" \"%2\"").arg(path.isEmpty() ? program : path, arguments.first()) +
                            u' ' + arguments.mid(1).join(u' '),
                        parent);
        return false;
    }
    return true;
}

}  // namespace zenko
