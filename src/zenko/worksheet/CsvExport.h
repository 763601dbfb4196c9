#pragma once

class QIODevice;

namespace engine {
class Encoding;
}

namespace zenko {

class CZenkoDoc;
struct ExportOptions;

// The worksheet as CSV rows: the header, then one row per item, each cell quoted unless empty, in the encoding.
// False when the device refuses a row.
bool WriteCsv(QIODevice& device, const CZenkoDoc& document, const ExportOptions& options,
              const engine::Encoding& encoding);

}  // namespace zenko
