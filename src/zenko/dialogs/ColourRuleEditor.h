#pragma once

#include <QGroupBox>

#include "engine/model/AttributeColorRule.h"
#include "zenko/dialogs/ColourButton.h"

class QCheckBox;
class QLabel;

namespace engine {
class Corpus;
}

namespace widgets {
class CPropertyBox;
}

namespace zenko {

// One colour rule in a frame of its own: the word condition box, "Enable", "Reset", the text and back colours and
// a sample of the two. The controls are named by their ids, 2000 to 6000 plus the rule's index.
class ColourRuleEditor : public QGroupBox {
    Q_OBJECT

public:
    ColourRuleEditor(int index, const engine::Corpus& corpus, const ColourButton::ColourChooser& chooser,
                     QWidget* parent = nullptr);

    // A pattern that cannot be read is told, and the box keeps the items read before the fault.
    void Load(const engine::AttributeColorRule& rule);
    // The rule as the controls show it, not yet compiled.
    engine::AttributeColorRule Rule() const;
    // The default rule: no pattern, disabled, black on the default back colour.
    void Reset();

private:
    void UpdateSample();

    widgets::CPropertyBox* box_;
    QCheckBox* enable_;
    ColourButton* text_;
    ColourButton* back_;
    QLabel* sample_;
};

}  // namespace zenko
