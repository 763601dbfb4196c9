#pragma once

#include <QWizard>

#include <array>
#include <memory>

#include "pendra/CorpusDefinition.h"

namespace widgets {
class CShellView;
}

namespace pendra {

class DefinitionPage;

// The four-page wizard over one corpus definition. Back and Next keep every value; Finish leaves a saved and
// checked definition, ready for the converter.
class CPendraSheet : public QWizard {
    Q_OBJECT

public:
    explicit CPendraSheet(QWidget* parent = nullptr);
    ~CPendraSheet() override;

    CorpusDefinition& Record() { return record_; }
    DefinitionPage* Page(int index) const { return pages_[static_cast<std::size_t>(index)]; }
    // The run window that loads the corpus, started at once.
    std::unique_ptr<widgets::CShellView> RunConverter(QWidget* parent = nullptr) const;

private:
    void Entered(int id);

    CorpusDefinition record_;
    std::array<DefinitionPage*, 4> pages_{};
    int current_ = -1;
};

}  // namespace pendra
