/*
 * Defines the shared page managers and loads skins before icons.
 */
#include "gui/toolkit/ToolkitPages.h"

CSkinManager CToolkitPages::i_skin_man;
CGlyphManager CToolkitPages::i_glyph_man;

void CToolkitPages::Load(const std::string& skin) {
    i_skin_man.Load();
    i_skin_man.SetSkin(skin);
    i_glyph_man.Load();
}
