#pragma once

#include <QDialog>

#include <array>

#include "engine/model/Corpus.h"
#include "zenko/dialogs/ColourButton.h"

namespace zenko {

class ColourRuleEditor;

// "Attribute Color Settings": the three word colouring rules of a corpus. Nothing changes until OK, which
// replaces and compiles the corpus's rules and writes its colour-rule file; a file that cannot be written is told.
class CZenkoPropertyColorDlg : public QDialog {
    Q_OBJECT

public:
    // The corpus must outlive the dialog.
    explicit CZenkoPropertyColorDlg(engine::Corpus& corpus, QWidget* parent = nullptr,
                                    const ColourButton::ColourChooser& chooser = {});

    void accept() override;

private:
    engine::Corpus& corpus_;
    std::array<ColourRuleEditor*, engine::Corpus::kColorRuleCount> editors_{};
};

}  // namespace zenko
