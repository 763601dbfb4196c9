#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zenko {

class CZenkoDoc;
struct ExportOptions;

// Send to Excel/CSV: the worksheet goes to a new file in the temporary folder, which only its owner can read, and
// the desktop opens it. A file that could not be written is removed and not opened; every failure is told.
class SpreadsheetExport {
public:
    using Opener = std::function<bool(const QString& path)>;

    // The desktop's handler opens the files unless another opener is given; `folder` empty is the system's.
    explicit SpreadsheetExport(QWidget* parent = nullptr, Opener opener = {}, QString folder = {});

    // By the options' destination. The path written, or empty when nothing was.
    QString Export(const CZenkoDoc& document, const ExportOptions& options) const;
    QString ExportToCSV(const CZenkoDoc& document, const ExportOptions& options) const;
    QString ExportToExcel(const CZenkoDoc& document, const ExportOptions& options) const;

private:
    QString NewFile(const QString& suffix) const;
    void Open(const QString& path) const;

    QWidget* parent_;
    Opener opener_;
    QString folder_;
};

}  // namespace zenko
