/*
 * Keeps the process's named fonts in one map and carries them to and from the profile as raw
 * record bytes. CreateDefaultFonts has to run before LoadFromRegistry, because loading looks up
 * just the names already in the table. Records are changed in place, and windows hear of a change
 * through NotifyListeners, which neither loading nor an assignment through GetFont calls.
 */
#include "kwicoption/CFontManager.h"

#include <algorithm>

namespace kwicoption {
namespace {

const QString kGothic = QString::fromUtf8("ＭＳ Ｐゴシック");
const QString kSection = QStringLiteral("UserFonts");

}  // namespace

std::vector<QString> CFontManager::Names() const {
    std::vector<QString> names;
    names.reserve(fonts_.size());
    for (const auto& entry : fonts_) names.push_back(entry.first);
    return names;
}

void CFontManager::CreateDefaultFonts() {
    struct Builtin {
        const char* name;
        QString face;
        int height;
        int weight;
        bool italic;
    };
    const Builtin builtins[] = {
        {"KwicRowDummy", QStringLiteral("Times New Roman"), 40, 400, false},
        {"KwicColumnPrimary", kGothic, 16, 400, false},
        {"KwicColumnPrimaryB", kGothic, 16, 700, false},
        {"KwicColumnPrimaryI", kGothic, 16, 400, true},
        {"KwicColumnPrimaryBI", kGothic, 16, 700, true},
        {"KwicColumnSecondary", kGothic, 12, 400, false},
        {"KwicColumnSecondaryB", kGothic, 12, 700, false},
        {"KwicColumnTitle", QStringLiteral("Arial"), 16, 400, false},
        {"KwicColumnTitleB", QStringLiteral("Arial"), 16, 700, false},
        {"SmallAlphaNumeric", QStringLiteral("Arial"), 11, 400, false},
        {"Grid", kGothic, 12, 400, false},
    };
    for (const Builtin& font : builtins) {
        // Assigning through the reference keeps the record's address, so a repeated call resets
        // the built-in fonts without breaking pointers that windows hold.
        GetFont(QString::fromLatin1(font.name)) = FontRecord::Make(font.face, font.height, font.weight, font.italic);
    }
}

FontRecord& CFontManager::GetFont(const QString& name) {
    // A new name gives a null entry, filled on the next line. The record lives on the heap, so the
    // reference stays good when later names are inserted.
    auto& font = fonts_[name];
    if (!font) font = std::make_unique<FontRecord>(FontRecord::Make(kGothic, 12, 400, false));
    return *font;
}

void CFontManager::LoadFromRegistry(QSettings& profile) {
    profile.beginGroup(kSection);
    for (auto& [name, font] : fonts_) {
        // A name the profile lacks gives an invalid QVariant, which fails the type test below and
        // leaves the font as it is.
        const QVariant value = profile.value(name);
        FontRecord record;
        if (value.typeId() == QMetaType::QByteArray && FontRecord::FromBytes(value.toByteArray(), record)) {
            *font = record;
        }
    }
    profile.endGroup();
}

void CFontManager::SaveToRegistry(QSettings& profile) const {
    profile.beginGroup(kSection);
    for (const auto& [name, font] : fonts_) profile.setValue(name, font->ToBytes());
    profile.endGroup();
}

void CFontManager::RemoveListener(CFontUpdateListener* listener) {
    // Erases every equal entry, so a listener added twice is gone after one call; an unknown one
    // changes nothing.
    std::erase(listeners_, listener);
}

void CFontManager::NotifyListeners() const {
    // A copy, so that a listener may remove itself while it is told.
    const std::vector<CFontUpdateListener*> listeners = listeners_;
    for (CFontUpdateListener* listener : listeners) listener->OnFontUpdate();
}

CFontManager& GetFontManager() {
    static CFontManager manager;
    return manager;
}

int GetFontHeight(const FontRecord& font) {
    return font.height;
}

}  // namespace kwicoption
