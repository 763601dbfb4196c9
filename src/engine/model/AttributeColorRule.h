#pragma once

#include <QString>

#include <cstdint>

#include "engine/model/KwicPropertyEx.h"

namespace engine {

// A word condition with the colours of the words it accepts in the KWIC list. Colours are 0x00BBGGRR.
class AttributeColorRule {
public:
    static constexpr std::uint32_t kDefaultBackColour = 0xE6F0FA;

    AttributeColorRule() = default;
    AttributeColorRule(const AttributeColorRule& other);
    AttributeColorRule& operator=(const AttributeColorRule& other);

    void Reset();
    // Compiles the pattern text. A pattern that does not parse makes a rule that matches nothing.
    void Compile();
    // False when disabled.
    bool Matches(const KwicProperty& word) const;

    // "%c %08X %08x %s": enabled digit, text colour, back colour, pattern text.
    QString Format() const;
    // The fields of such a line; does not compile.
    void Parse(const QString& line);

    // The condition in list format, as the word boxes write it.
    const QString& PatternText() const { return patternText_; }
    void SetPatternText(QString text) { patternText_ = std::move(text); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    std::uint32_t TextColour() const { return textColour_; }
    void SetTextColour(std::uint32_t colour) { textColour_ = colour; }
    std::uint32_t BackColour() const { return backColour_; }
    void SetBackColour(std::uint32_t colour) { backColour_ = colour; }

private:
    // Kept in UTF-16 and compiled through UTF-8, so that no character is lost whatever the engine encoding.
    QString patternText_;
    bool enabled_ = false;
    std::uint32_t textColour_ = 0;
    std::uint32_t backColour_ = kDefaultBackColour;
    KwicPropertyEx pattern_;
    bool valid_ = true;
};

}  // namespace engine
