#pragma once

#include <QSettings>
#include <QString>

#include <map>
#include <memory>
#include <vector>

#include "kwicoption/CFontUpdateListener.h"
#include "kwicoption/FontRecord.h"

namespace kwicoption {

// The named fonts of the process. Windows keep pointers to the records, so a record is changed in place and
// never replaced. Main thread only.
class CFontManager {
public:
    // The eleven built-in fonts.
    void CreateDefaultFonts();
    // The font of that name; one the table lacks is made, once, as the fallback face at height 12.
    FontRecord& GetFont(const QString& name);
    // The names of the table, in its order.
    std::vector<QString> Names() const;
    // Section "UserFonts": a value of a font's name that is exactly a record replaces that font; others are ignored.
    void LoadFromRegistry(QSettings& profile);
    void SaveToRegistry(QSettings& profile) const;

    void AddListener(CFontUpdateListener* listener) { listeners_.push_back(listener); }
    void RemoveListener(CFontUpdateListener* listener);
    void NotifyListeners() const;

private:
    std::map<QString, std::unique_ptr<FontRecord>> fonts_;
    std::vector<CFontUpdateListener*> listeners_;
};

CFontManager& GetFontManager();
int GetFontHeight(const FontRecord& font);

}  // namespace kwicoption
