#pragma once

#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/SkinManager.h"

#include <string>

// The process's picture pages that every widget draws from: the skin pages
// of the widgets' look and the icon pages. Loaded once by the shell at
// start-up; tests load folders of their own. GUI thread only.
class CToolkitPages {
public:
    static CSkinManager i_skin_man;
    static CGlyphManager i_glyph_man;

    // Loads the application's skin pages, selects `skin` and loads the icon
    // pages.
    static void Load(const std::string& skin);
};
