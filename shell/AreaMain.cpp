#include "shell/AreaMain.h"

#include "gui/toolkit/Texture.h"
#include "shell/App2.h"

namespace {

const CColour8 c_area_main_background(48, 48, 48, 255);
constexpr unsigned c_area_main_font_size = 11;

} // namespace

CAreaMain::CAreaMain(CArea2* parent, unsigned width, unsigned height, CProxyLantara* root)
    : CArea2(parent, false, width, height), m_root(root) {
    SetVisible(true);
    m_class_name = "CAreaMain";
    SetFontSize(c_area_main_font_size);
    SetColourBrush(c_area_main_background);
    CApp2::StartTextInput();
}

void CAreaMain::UpdateResolution() {
    // The display that chooses the visible screen comes with the console
    // frame; until then the new tree only needs painting whole.
    InvalidateRecursive();
}

void CAreaMain::OnPaint(CTexture& target) { target.Fill(c_area_main_background, false); }
