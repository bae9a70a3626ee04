/*
 * Loads the skins, makes the named one current, and then loads the glyphs.
 */
#include "app/App.h"

#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/SkinManager.h"

CSkinManager CApp::i_skin_man;
CGlyphManager CApp::i_glyph_man;

void CApp::LoadPages(const std::string& skin) {
    i_skin_man.Load();
    i_skin_man.SetSkin(skin);
    i_glyph_man.Load();
}
