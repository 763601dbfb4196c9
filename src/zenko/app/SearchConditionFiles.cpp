#include "zenko/app/SearchConditionFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <string>
#include <string_view>

#include "engine/text/Encoding.h"
#include "platform/SafeFile.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"
#include "zenko/conditions/KwicSearchBar.h"

namespace zenko {
namespace {

using platform::ui::Prompt;

constexpr char kConditionFilter[] = "SearchCondition Files (*.cnd);;All Files (*)";
constexpr char kLastSearch[] = "lastsearch.cnd";

QString LastSearchPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder + u'/' + QLatin1String(kLastSearch);
}

// Writes the whole text or nothing; the error, when there is one.
QString WriteAll(const QString& path, const std::string& text) {
    QString error;
    platform::SaveFile(path, QByteArray::fromStdString(text), &error);
    return error;
}

}  // namespace

void SearchConditionFiles::Save() {
    QString path = Prompt::SaveFileName(QStringLiteral("Save Current Search Conditions"), QString(),
                                        QString::fromLatin1(kConditionFilter), &window_);
    if (path.isEmpty()) return;
    // A name typed without an extension takes the one that Load lists.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".cnd");
    if (QFileInfo(path).fileName().compare(QLatin1String(kLastSearch), Qt::CaseInsensitive) == 0) {
        Prompt::Message(QMessageBox::Warning, QStringLiteral("Cannot use reserved filename."), QMessageBox::Ok,
                        &window_);
        return;
    }
    const platform::ui::WaitCursor wait;
    std::string text;
    bar_.WriteConditions(text, engine::Encoding::Utf8());
    const QString error = WriteAll(path, text);
    if (!error.isEmpty()) Prompt::Warning(QStringLiteral("Error in %1:\n  %2").arg(path, error), &window_);
}

void SearchConditionFiles::Load() {
    const QString path = Prompt::OpenFileName(QStringLiteral("Load Search Conditions"), QString(),
                                              QString::fromLatin1(kConditionFilter), &window_);
    if (path.isEmpty()) return;
    const platform::ui::WaitCursor wait;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Prompt::Warning(QStringLiteral("Error in %1:\n  %2").arg(path, file.errorString()), &window_);
        return;
    }
    const QByteArray text = file.readAll();
    try {
        bar_.ReadConditions(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                            engine::Encoding::Utf8());
    } catch (const std::exception& error) {
        // The pages read before the bad line keep their new conditions.
        Prompt::Warning(QStringLiteral("Error in %1:\n  %2").arg(path, QString::fromUtf8(error.what())), &window_);
    }
}

QString SearchConditionFiles::WriteLastSearch() {
    std::string conditions;
    bar_.WriteConditions(conditions, engine::Encoding::Utf8());
    const QString path = LastSearchPath();
    const QString error = WriteAll(path, conditions);
    return error.isEmpty() ? QString() : QStringLiteral("Error in %1: %2").arg(path, error);
}

}  // namespace zenko
