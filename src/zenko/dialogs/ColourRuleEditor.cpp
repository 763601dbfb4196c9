/*
 * Edits one word colouring rule with a condition box for the pattern, a switch, two colour buttons
 * and a sample label. Load spreads a rule over the controls and Rule() builds a new rule from
 * them, so the editor keeps no rule of its own and leaves the corpus's rules alone. Each colour
 * change, by click or by Load, arrives as colourChanged and recolours the sample. Reset is a Load
 * of a default rule.
 */
#include "zenko/dialogs/ColourRuleEditor.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "engine/text/Encoding.h"
#include "engine/text/ListFormatException.h"
#include "engine/text/StreamReader.h"
#include "engine/text/StreamWriter.h"
#include "platform/ui/Prompt.h"
#include "widgets/CPropertyBox.h"
#include "widgets/Ids.h"
#include "widgets/PropertyCondition.h"
#include "zenko/ids/ControlIds.h"
#include "zenko/worksheet/KwicRowPainter.h"

namespace zenko {
namespace {

QFont ControlFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    font.setBold(true);
    return font;
}

// Packs red into the lowest byte, green into the next and blue into the third: red 255, green 128,
// blue 0 gives 0x0080FF, or 33023. QColor::rgb() has red and blue the other way round, so it
// cannot stand in for this.
std::uint32_t RgbFromColour(const QColor& colour) {
    return static_cast<std::uint32_t>(colour.red()) | static_cast<std::uint32_t>(colour.green()) << 8 |
           static_cast<std::uint32_t>(colour.blue()) << 16;
}

// Editors share a base id and differ by index: index 2 takes base + 2. The ids that follow a base
// must therefore be kept free for the other editors.
QString Id(int base, int index) {
    return widgets::IdName(base + index);
}

}  // namespace

ColourRuleEditor::ColourRuleEditor(int index, const engine::Corpus& corpus, const ColourButton::ColourChooser& chooser,
                                   QWidget* parent)
    : QGroupBox(parent),
      box_(new widgets::CPropertyBox(this)),
      enable_(new QCheckBox(QStringLiteral("Enable"), this)),
      text_(new ColourButton(QStringLiteral("Text"), chooser, this)),
      back_(new ColourButton(QStringLiteral("Back"), chooser, this)),
      sample_(new QLabel(QStringLiteral("ABCD"), this)) {
    box_->setObjectName(Id(ids::colour_rule::kBoxFirst, index));
    box_->SetAttributes(&corpus);
    // A colour rule tests words, not sentences: a sentence mark would make it match nothing.
    box_->Command(widgets::ids::kBoxUseRid)->setEnabled(false);
    enable_->setObjectName(Id(ids::colour_rule::kEnableFirst, index));
    auto* reset = new QPushButton(QStringLiteral("Reset"), this);
    reset->setObjectName(Id(ids::colour_rule::kResetFirst, index));
    text_->setObjectName(Id(ids::colour_rule::kTextColourFirst, index));
    back_->setObjectName(Id(ids::colour_rule::kBackColourFirst, index));
    for (QWidget* control : std::initializer_list<QWidget*>{this, enable_, reset}) {
        control->setFont(ControlFont());
    }
    sample_->setFixedSize(50, 20);
    sample_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A child label does not fill its background by default; without this the Back colour would
    // not show in the sample.
    sample_->setAutoFillBackground(true);

    auto* controls = new QGridLayout;
    controls->addWidget(enable_, 0, 0);
    controls->addWidget(reset, 0, 1);
    controls->addWidget(text_, 1, 0);
    controls->addWidget(back_, 2, 0);
    controls->addWidget(sample_, 1, 1, 2, 1, Qt::AlignCenter);
    controls->setRowStretch(3, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(box_, 0, Qt::AlignTop);
    layout->addSpacing(16);
    layout->addLayout(controls);

    connect(reset, &QPushButton::clicked, this, &ColourRuleEditor::Reset);
    connect(text_, &ColourButton::colourChanged, this, &ColourRuleEditor::UpdateSample);
    connect(back_, &ColourButton::colourChanged, this, &ColourRuleEditor::UpdateSample);
    // Runs after the connections, so that the colours it sets reach UpdateSample and the sample
    // matches the buttons from the start.
    Load(engine::AttributeColorRule());
}

void ColourRuleEditor::Load(const engine::AttributeColorRule& rule) {
    enable_->setChecked(rule.Enabled());
    text_->SetColour(ColourFromRgb(rule.TextColour()));
    back_->SetColour(ColourFromRgb(rule.BackColour()));
    // Clears what the box held from an earlier rule before the new pattern is read.
    box_->SetCondition(widgets::PropertyCondition());
    // The pattern goes through UTF-8, as the rule compiles it, so that no character is lost.
    const std::string bytes = engine::Encoding::Utf8().Encode(rule.PatternText());
    engine::StreamReader reader(bytes, engine::Encoding::Utf8());
    reader.SetQuote(true);
    try {
        box_->ReadConditions(reader, nullptr, nullptr);
    } catch (const engine::ListFormatException&) {
        // The switch and the colours are already loaded by now, so an unreadable pattern does not
        // keep them from showing.
        platform::ui::Prompt::Warning(QStringLiteral("Bad Format: str=%1").arg(rule.PatternText()), this);
    }
}

engine::AttributeColorRule ColourRuleEditor::Rule() const {
    engine::AttributeColorRule rule;
    rule.SetEnabled(enable_->isChecked());
    rule.SetTextColour(RgbFromColour(text_->Colour()));
    rule.SetBackColour(RgbFromColour(back_->Colour()));
    // The reverse of Load: the box writes its conditions as UTF-8 bytes, which are decoded into
    // the pattern text.
    std::string bytes;
    engine::StreamWriter writer(bytes, engine::Encoding::Utf8());
    box_->WriteConditions(writer);
    rule.SetPatternText(QString::fromUtf8(bytes));
    return rule;
}

// The sentence mark goes too, so that Reset and OK store an empty pattern.
void ColourRuleEditor::Reset() {
    Load(engine::AttributeColorRule());
}

void ColourRuleEditor::UpdateSample() {
    QPalette palette = sample_->palette();
    palette.setColor(QPalette::Window, back_->Colour());
    palette.setColor(QPalette::WindowText, text_->Colour());
    sample_->setPalette(palette);
}

}  // namespace zenko
