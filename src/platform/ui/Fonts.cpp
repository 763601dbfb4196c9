/*
 * Fills Qt's font substitution table from a fixed list of face pairs, once in each process.
 */
#include "platform/ui/Fonts.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace platform::ui {

void InstallFontSubstitutions() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct Substitution {
        const char* face;
        const char* installed;
    };
    // Proportional Japanese faces to the proportional IPA face, fixed-pitch ones to the fixed one.
    const Substitution substitutions[] = {
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"ＭＳ ゴシック", "IPAGothic"},
        {"ＭＳ Ｐ明朝", "IPAPGothic"},
        {"ＭＳ 明朝", "IPAGothic"},
        {"MS PGothic", "IPAPGothic"},
        {"MS Gothic", "IPAGothic"},
        {"MS UI Gothic", "IPAPGothic"},
        {"メイリオ", "IPAPGothic"},
        {"Meiryo", "IPAPGothic"},
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    for (const Substitution& s : substitutions) {
        QFont::insertSubstitutions(QString::fromUtf8(s.face),
                                   QStringList{QString::fromUtf8(s.installed), QStringLiteral("IPAPGothic")});
    }
}

}  // namespace platform::ui
