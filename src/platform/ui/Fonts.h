#pragma once

namespace platform::ui {

// Maps the face names that the settings keep (the Japanese system faces, Arial, Times New Roman, ...) to the
// faces installed here, so that fonts made from stored records find a face with every glyph. Safe to call more
// than once; only the first call does anything. Main thread only.
void InstallFontSubstitutions();

}  // namespace platform::ui
