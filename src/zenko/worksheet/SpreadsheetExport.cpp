/*
 * Writes a worksheet to a fresh file, as CSV or as a workbook, and hands the file to an opener.
 * Both exports take the same path: NewFile reserves a unique name, a writer fills it, and Open
 * runs only after the write has succeeded. An empty path from NewFile means that the user has
 * already been told, so the callers just return.
 */
#include "zenko/worksheet/SpreadsheetExport.h"

#include <QDir>
#include <QTemporaryFile>

#include "engine/link/EngineEncoding.h"
#include "platform/SafeFile.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"
#include "zenko/worksheet/CsvExport.h"
#include "zenko/worksheet/ExportOptions.h"
#include "zenko/worksheet/WorkbookExport.h"

namespace zenko {
namespace {

using platform::ui::Prompt;

}  // namespace

// Calling an empty std::function throws, so the default opener is put in here and Open can call it
// without a test.
SpreadsheetExport::SpreadsheetExport(QWidget* parent, Opener opener, QString folder)
    : parent_(parent),
      opener_(opener ? std::move(opener) : Opener(platform::ui::OpenWithDesktop)),
      folder_(folder.isEmpty() ? QDir::tempPath() : std::move(folder)) {}

QString SpreadsheetExport::Export(const CZenkoDoc& document, const ExportOptions& options) const {
    return options.destination == ExportOptions::Csv ? ExportToCSV(document, options)
                                                     : ExportToExcel(document, options);
}

// A name of its own, made and kept by the system with the owner's permissions alone; the export then replaces
// the empty file, which keeps them.
QString SpreadsheetExport::NewFile(const QString& suffix) const {
    if (!QDir(folder_).exists()) {
        Prompt::Warning(QStringLiteral("Failed to access Temporary Folder"), parent_);
        return {};
    }
    // Qt replaces the six X with characters that make the name unique. The suffix stays at the
    // end, where the desktop can tell the file type by it.
    QTemporaryFile file(QDir(folder_).filePath(QStringLiteral("tvkXXXXXX") + suffix));
    // Otherwise the destructor would delete the file on return, and the name would be free again
    // for others.
    file.setAutoRemove(false);
    if (!file.open()) {
        Prompt::Warning(QStringLiteral("Failed to access Temporary File"), parent_);
        return {};
    }
    return file.fileName();
}

QString SpreadsheetExport::ExportToCSV(const CZenkoDoc& document, const ExportOptions& options) const {
    const platform::ui::WaitCursor wait;
    QString path = NewFile(QStringLiteral(".CSV"));
    if (path.isEmpty()) return {};
    const bool written = platform::SaveFile(
        path, [&](QIODevice& file) { return WriteCsv(file, document, options, engine::EngineEncoding()); });
    if (!written) {
        // NewFile has already created the file, so a failed write would leave it behind.
        QFile::remove(path);
        Prompt::Warning(QStringLiteral("Failed to write CSV File"), parent_);
        return {};
    }
    Open(path);
    return path;
}

QString SpreadsheetExport::ExportToExcel(const CZenkoDoc& document, const ExportOptions& options) const {
    const platform::ui::WaitCursor wait;
    QString path = NewFile(QStringLiteral(".xlsx"));
    if (path.isEmpty()) return {};
    // The text is the reason for a failure; empty means that the file was written.
    const QString error = WorkbookExport().Write(path, document, options);
    if (!error.isEmpty()) {
        QFile::remove(path);
        Prompt::Message(QMessageBox::Warning, error, QMessageBox::Ok | QMessageBox::Cancel, parent_);
        return {};
    }
    Open(path);
    return path;
}

void SpreadsheetExport::Open(const QString& path) const {
    // A failed opening is only reported: the file stays, and the export still returns its path.
    if (!opener_(path)) {
        Prompt::Warning(QStringLiteral("Failed to execute command: %1").arg(QDir::toNativeSeparators(path)), parent_);
    }
}

}  // namespace zenko
