// The paint slots of the area tree and the placement of popups.
#include "gui/toolkit/Area2.h"

#include "app/App.h"

namespace {

// A popup keeps this much of its owner's height free.
constexpr int c_area2_popup_margin = 20;
// Between a popup and the on-screen keyboard below it.
constexpr int c_area2_keyboard_gap = 8;
// The highest a popup moved above the keyboard may go.
constexpr int c_area2_popup_min_top = 4;

} // namespace

// The paint paths come with the textures; until then nothing is drawn.
void CArea2::CopyBackground(CArea2* /*child*/) const {}
void CArea2::PaintRecursive(CTextureAdapter& /*target*/, const CPoint& /*offset*/, bool /*force*/) {}
void CArea2::RenderCopyRecursive(SDL_Renderer* /*renderer*/, const CPoint& /*offset*/) {}
void CArea2::DimBackground(SDL_Renderer* /*renderer*/, const CRect& /*rect*/) {}

void CArea2::DrawPopupWindow() { PlacePopup(); }

void CArea2::UpdatePopupAreas() { PlacePopup(); }

void CArea2::PlacePopup() {
    CArea2* popup = m_popup;
    if (popup == nullptr) {
        return;
    }
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    if (m_popup_full_size) {
        CRect whole;
        whole.Init(0, 0, width, height);
        popup->SetRect(whole);
        return;
    }
    CPoint position;
    ShellDimBackground();
    const bool mobile = CApp::GetOperatingSystem() == osIos || CApp::GetOperatingSystem() == osAndroid;
    if (mobile) {
        DrawPopupWindowForMobile(position);
    } else {
        LimitPopupHeight();
        position = CPoint(width / 2 - static_cast<int>(popup->m_width) / 2,
                          height / 2 - static_cast<int>(popup->m_height) / 2);
    }
    if (const CArea2* keyboard = ShellKeyboard(); keyboard != nullptr) {
        const int limit =
            height - static_cast<int>(keyboard->m_height) - static_cast<int>(popup->m_height) - c_area2_keyboard_gap;
        int y = position.GetY();
        if (static_cast<unsigned>(y) > static_cast<unsigned>(limit)) {
            y = limit;
        }
        if (y < c_area2_popup_min_top) {
            y = c_area2_popup_min_top;
        }
        position = CPoint(position.GetX(), y);
    } else if (mobile) {
        position = CPoint(static_cast<int>(static_cast<float>(width - static_cast<int>(popup->m_width)) * 0.5f),
                          static_cast<int>((static_cast<float>(height) * 0.75f - static_cast<float>(popup->m_height)) *
                                           0.5f));
    }
    popup->SetTopLeft(position);
}

void CArea2::DrawPopupWindowForMobile(CPoint& position) {
    CArea2* popup = m_popup;
    if (popup == nullptr) {
        return;
    }
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    const bool landscape = width > height;
    if (!landscape && 2 * static_cast<int>(popup->m_height) <= height / 2) {
        LimitPopupHeight();
    }
    position =
        CPoint(width / 2 - static_cast<int>(popup->m_width) / 2, height / 2 - static_cast<int>(popup->m_height) / 2);
}

void CArea2::LimitPopupHeight() {
    const int height = static_cast<int>(m_height);
    // An owner lower than the margin would make the limit wrap; such an
    // owner leaves the popup's height alone.
    if (height < c_area2_popup_margin || static_cast<int>(m_popup->m_height) <= height - c_area2_popup_margin) {
        return;
    }
    m_popup->m_height = static_cast<unsigned>(height - c_area2_popup_margin);
    if (m_popup->m_copy_background) {
        m_popup->m_image.SetHeight(m_popup->m_height);
    }
    m_popup->Resize(false);
}

void CArea2::PaintRect(const CPoint& point, SDL_Texture* texture) {
    if (m_parent != nullptr) {
        m_parent->PaintRect(point + m_top_left, texture);
        return;
    }
    ShellPaintRect(point, texture);
}

void CArea2::PaintRect(const CRect& destination, const CRect& source, SDL_Texture* texture) {
    if (m_parent != nullptr) {
        m_parent->PaintRect(destination + m_top_left, source, texture);
        return;
    }
    ShellPaintRect(destination, source, texture);
}
