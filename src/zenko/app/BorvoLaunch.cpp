/*
 * Finds the editor program, pairs it with the corpus definition path and the item's record number,
 * and starts it detached, with a warning that shows the attempted command when this fails.
 */
#include "zenko/app/BorvoLaunch.h"

#include <QProcess>

#include "engine/model/Corpus.h"
#include "engine/model/KwicItem.h"
#include "platform/ProgramPaths.h"
#include "platform/ui/Prompt.h"

namespace zenko {

BorvoLaunch BorvoLaunch::For(const engine::Corpus& corpus, const engine::KwicItem& item, const QString& name) {
    return {platform::FindProgram(name), {corpus.definitionPath, QString::number(item.recordNumber)}};
}

bool BorvoLaunch::Start(QWidget* parent) const {
    // An empty path is not tried at all; the warning then shows the plain name instead.
    if (!program.isEmpty() && QProcess::startDetached(program, arguments)) return true;
    platform::ui::Prompt::Warning(
        QStringLiteral("Could not start Borvo process:\n\"%1\" \"%2\" %3")
            .arg(program.isEmpty() ? QStringLiteral("Borvo") : program, arguments.value(0), arguments.value(1)),
        parent);
    return false;
}

}  // namespace zenko
