#include "zenko/app/SearchConditionFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>
#include <string>
#include <string_view>

#include "engine/link/EngineEncoding.h"
#include "engine/text/Encoding.h"
#include "engine/text/FileEncoding.h"
#include "engine/text/RegularFile.h"
#include "platform/SafeFile.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/conditions/UnencodableCondition.h"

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

// The conditions in the engine encoding; null when it lacks a character of them, which would be written as
// another and so change the condition.
std::optional<std::string> EncodedConditions(CKwicSearchBar& bar, const engine::Encoding& encoding) {
    std::string encoded, whole;
    try {
        bar.WriteConditions(encoded, encoding);
    } catch (const UnencodableCondition&) {
        return std::nullopt;
    }
    bar.WriteConditions(whole, engine::Encoding::Utf8());
    if (encoding.Decode(encoded) != QString::fromStdString(whole)) return std::nullopt;
    return encoded;
}

QString Unencodable(const engine::Encoding& encoding) {
    return QStringLiteral(
               "The engine encoding %1 cannot carry every character of these conditions, so they were not "
               "saved. Set Engine.Encode to UTF-8 to keep them.")
        .arg(QString::fromStdString(encoding.Name()));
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
    const engine::Encoding encoding = engine::EngineEncoding();
    const std::optional<std::string> text = EncodedConditions(bar_, encoding);
    const QString error = text ? WriteAll(path, *text) : Unencodable(encoding);
    if (!error.isEmpty()) Prompt::Warning(QStringLiteral("Error in %1:\n  %2").arg(path, error), &window_);
}

void SearchConditionFiles::Load() {
    const QString path = Prompt::OpenFileName(QStringLiteral("Load Search Conditions"), QString(),
                                              QString::fromLatin1(kConditionFilter), &window_);
    if (path.isEmpty()) return;
    const platform::ui::WaitCursor wait;
    QString reason;
    const std::optional<QByteArray> bytes = engine::ReadRegularFile(path, engine::kTextFileLimit, &reason);
    if (!bytes) {
        Prompt::Warning(QStringLiteral("Error in %1:\n  %2").arg(path, reason), &window_);
        return;
    }
    const std::string_view text(bytes->cbegin(), bytes->cend());
    const engine::Encoding engineEncoding = engine::EngineEncoding();
    // Files written before they were kept in the engine encoding are UTF-8; they, and files from a program set to
    // another encoding, are read in their own, and the next save writes them in the engine's.
    const std::optional<engine::Encoding> other = engine::OtherEncodingOf(text, engineEncoding);
    if (other) {
        Prompt::Message(
            QMessageBox::Information,
            QStringLiteral("%1 is written in %2, not in the engine encoding %3: it is read as %2.")
                .arg(path, QString::fromStdString(other->Name()), QString::fromStdString(engineEncoding.Name())),
            QMessageBox::Ok, &window_);
    }
    try {
        bar_.ReadConditions(text, other ? *other : engineEncoding);
    } catch (const std::exception& error) {
        // The pages read before the bad line keep their new conditions.
        Prompt::Warning(QStringLiteral("Error in %1:\n  %2").arg(path, QString::fromUtf8(error.what())), &window_);
    }
}

QString SearchConditionFiles::WriteLastSearch() {
    const engine::Encoding encoding = engine::EngineEncoding();
    const std::optional<std::string> conditions = EncodedConditions(bar_, encoding);
    const QString path = LastSearchPath();
    const QString error = conditions ? WriteAll(path, *conditions) : Unencodable(encoding);
    return error.isEmpty() ? QString() : QStringLiteral("Error in %1: %2").arg(path, error);
}

}  // namespace zenko
