// The area tree's reads of the shell's state. They live in the shell's
// folder because the tree's own folder lies below it.
#include "gui/toolkit/Area2.h"

#include "gui/toolkit/FontManager.h"
#include "shell/App2.h"

bool CArea2::ShellResizable() { return CApp2::IsResizable(); }

// Reads the flag afresh at each call, so the tree follows the shell's changes without keeping a
// copy.
bool CArea2::ShellRepaintScreen() { return CApp2::i_repaint_screen; }

bool CArea2::ShellAccelerated() { return CApp2::GetAccelerated(); }

CPoint CArea2::ShellMonitorSize() { return CApp2::GetMonitorSize(); }

void CArea2::ShellStartTextInput() { CApp2::StartTextInput(); }

void CArea2::ShellDimBackground() { CApp2::DimBackground(); }

// Null has two causes, no keyboard in use or no area set, and the caller need not tell them apart.
// The pointer is const: the tree may look at the keyboard but not change it through here.
const CArea2* CArea2::ShellKeyboard() { return CApp2::HasKeyboard() ? CApp2::i_keyboard : nullptr; }

void CArea2::ShellPlay(const std::string& name) { CApp2::Play(name, false); }

void CArea2::ShellPaintRect(const CPoint& point, SDL_Texture* texture) { CApp2::PaintRect(point, texture); }

void CArea2::ShellPaintRect(const CRect& destination, const CRect& source, SDL_Texture* texture) {
    CApp2::PaintRect(destination, source, texture);
}

void CArea2::ShellDragStart(CArea2* area) { CApp2::DragStart(area); }

void CArea2::ShellForgetDragSource(const CArea2* area) {
    // Only the current source is forgotten, so an unrelated area leaves a running drag alone. The
    // pointer is compared and never followed, which allows a call from an area being destroyed.
    if (CApp2::i_drag_source == area) {
        CApp2::i_drag_source = nullptr;
    }
}

TTF_Font* CArea2::ShellFont(const std::string& name, unsigned size, unsigned style) {
    // All areas share the shell's one font manager.
    return CApp2::i_font_man.GetFont(name, size, style);
}

bool CArea2::ShellStringIsProvided(const std::string& text, TTF_Font* font) {
    return CApp2::i_font_man.StringIsProvided(text, font);
}
