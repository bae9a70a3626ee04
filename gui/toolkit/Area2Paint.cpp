// The paint slots of the area tree and the placement of popups.
#include "gui/toolkit/Area2.h"

#include "app/App.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/PaintCover.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/TextureAdapter.h"
#include "gui/toolkit/ToolkitHost.h"

#include <SDL.h>

#include <algorithm>

namespace {

// A popup keeps this much of its owner's height free.
constexpr int c_area2_popup_margin = 20;
// Between a popup and the on-screen keyboard below it.
constexpr int c_area2_keyboard_gap = 8;

// The highest a popup moved above the keyboard may go.
constexpr int c_area2_popup_min_top = 4;

// Whether the area's paint in this walk replaces every pixel of its
// rectangle, whatever lay beneath: visible, about to paint its own part,
// without a popup (which paints instead of it) and opaque: a transparent
// area shows what lies beneath it. A grid may paint only its changed rows
// over what the screen kept, so it never counts, nor would another area
// that overrides PaintRecursive.
bool Area2PaintsWhole(const CArea2& area, bool force) {
    return area.GetVisible() && (area.IsInvalid() || force) && area.GetPopup() == nullptr &&
           !area.GetCopyBackground() && dynamic_cast<const CAreaGrid*>(&area) == nullptr;
}

// The brush into every pixel of the view, a row at a time; a row the view
// cannot give whole goes through the image's own clipped fill. The brush is
// passed by value and its address never escapes (the clipped fill gets a
// copy): no store into a row can change it, so the row loop becomes wide
// stores.
void Area2FillView(CBaseImage& view, CColour8 brush) {
    const unsigned width = view.GetWidth();
    for (unsigned y = 0; y < view.GetHeight(); ++y) {
        if (CColour8* row = view.GetPixelRow(y); row != nullptr) {
            std::fill_n(row, width, brush);
            continue;
        }
        const CColour8 edge = brush;
        CRect band;
        band.Init(0, static_cast<int>(y), static_cast<int>(width), 1);
        view.FillRect(edge, band);
    }
}

} // namespace

CArea2::SDimmer* CArea2::i_dimmers = nullptr;

void CArea2::CopyBackground(CArea2* child) const {
    if (child == nullptr) {
        return;
    }
    if (m_copy_background) {
        child->m_image.Draw(CPoint(-child->GetLeft(), -child->GetTop()), m_image, false);
    } else {
        child->m_image.Fill(m_colour_brush, false);
    }
}

void CArea2::PaintOwn(CTextureAdapter& view, bool force) {
    if (m_copy_background && force) {
        // What lies beneath has just painted into the view: it stays there
        // and is kept for a later paint of this area alone.
        view.CopySubImage(m_image, CRect(static_cast<int>(m_width), static_cast<int>(m_height)));
    } else if (m_copy_background) {
        view = m_image;
    } else {
        Area2FillView(view, m_colour_brush);
    }
    OnPaint(view);
    m_invalid = false;
    m_background_invalid = false;
}

CRect CArea2::GetInvalidatedRect(const CPoint& offset, const CRect& clip) const {
    if (!m_visible) {
        return CRect();
    }
    const CRect rect = GetRect() + offset;
    const CRect shown = rect.Intersect(clip);
    if (shown.IsEmpty()) {
        return CRect();
    }
    // A dirty area paints its whole subtree; an owner whose popup just
    // opened darkens all of itself.
    if (m_invalid || (m_popup != nullptr && m_popup_opened)) {
        return shown;
    }
    if (!MayHoldInvalid()) {
        return CRect();
    }
    const CPoint origin = rect.GetTopLeft();
    CRect changed;
    for (const CArea2* child : m_children) {
        changed = changed.Unite(child->GetInvalidatedRect(origin, shown));
    }
    if (m_popup != nullptr) {
        changed = changed.Unite(m_popup->GetInvalidatedRect(origin, shown));
    }
    return changed;
}

void CArea2::PaintChildren(CTextureAdapter& view, const CPoint& origin, bool force) {
    CPaintCover::CSiblings covers;
    if (CPaintCover::GetEnabled()) {
        for (unsigned i = static_cast<unsigned>(m_children.size()); i-- > 0;) {
            if (Area2PaintsWhole(*m_children[i], force)) {
                covers.Add(i, m_children[i]->GetRect() + origin);
            }
        }
    }
    for (unsigned i = 0; i < m_children.size(); ++i) {
        covers.Reach(i);
        CArea2* child = m_children[i];
        // Beneath a popup, an area painting for a change of its own (not
        // because its parent painted) is darkened once its subtree is done.
        const bool own = i_dimmers != nullptr && !force && child->m_visible && child->m_invalid;
        child->PaintRecursive(view, origin, force);
        if (own) {
            DimUnderPopups(child->GetRect() + origin);
        }
    }
}

void CArea2::DimUnderPopups(const CRect& rect) {
    for (SDimmer* dimmer = i_dimmers; dimmer != nullptr; dimmer = dimmer->outer) {
        dimmer->owner->DimView(*dimmer->view, rect - dimmer->origin);
        dimmer->popup_hit = dimmer->popup_hit || rect.HasOverlap(dimmer->popup);
    }
}

void CArea2::PaintUnderPopup(CTextureAdapter& view, const CPoint& origin, bool dirty, bool force) {
    CRect whole;
    whole.Init(0, 0, static_cast<int>(m_width), static_cast<int>(m_height));
    bool fresh = m_popup_opened || dirty;
    if (dirty) {
        PaintOwn(view, force);
        PaintChildren(view, origin, true);
        DimView(view, whole);
    } else if (m_popup_full_size) {
        // Wholly hidden: what changed beneath paints when the popup closes,
        // which invalidates this area.
        Validate(true);
    } else {
        if (m_popup_opened) {
            DimView(view, whole);
        }
        SDimmer dimmer{this, &view, origin, m_popup->GetRect() + origin, false, i_dimmers};
        i_dimmers = &dimmer;
        PaintChildren(view, origin, false);
        i_dimmers = dimmer.outer;
        fresh = fresh || dimmer.popup_hit;
    }
    m_popup_opened = false;
    // An outer popup's darkening reaches this popup too; when this area
    // painted, whoever made it paint darkens it along.
    const bool popup_own = !dirty && (fresh || m_popup->m_invalid);
    m_popup->PaintRecursive(view, origin, fresh || force);
    if (popup_own && i_dimmers != nullptr) {
        DimUnderPopups(m_popup->GetRect() + origin);
    }
}

void CArea2::PaintRecursive(CTextureAdapter& target, const CPoint& offset, bool force) {
    if (!m_visible) {
        return;
    }
    // Nothing of the subtree was invalidated since a look found it clean:
    // the walk would paint nothing there.
    if (!m_invalid && !force && !m_background_invalid && m_popup == nullptr && !MayHoldInvalid()) {
        return;
    }
    const CRect rect = GetRect() + offset;
    if (m_background_invalid && m_parent != nullptr) {
        m_parent->CopyBackground(this);
    }
    CTextureAdapter view(rect, target);
    const CPoint origin = rect.GetTopLeft();
    const bool dirty = m_invalid || force;
    // Wholly under an area painted later in this walk, nothing of the own
    // paint would show: the area only counts as painted. A transparent area
    // painting because what lies beneath it just painted takes that as its
    // background, as its texture would show it on the hardware path.
    const auto paint_own = [this, &view, &rect, force]() {
        if (CPaintCover::Covers(rect)) {
            m_invalid = false;
            m_background_invalid = false;
            return;
        }
        PaintOwn(view, force);
    };
    if (CToolkitHost::Get().Resizable()) {
        if (dirty) {
            paint_own();
        }
        if (m_popup == nullptr || CToolkitHost::Get().RepaintScreen()) {
            PaintChildren(view, origin, dirty);
        }
        if (m_popup != nullptr) {
            m_popup->PaintRecursive(view, origin, dirty);
        }
        return;
    }
    if (m_popup != nullptr) {
        PaintUnderPopup(view, origin, dirty, force);
        return;
    }
    if (dirty) {
        paint_own();
    }
    PaintChildren(view, origin, dirty);
}

void CArea2::RenderCopyRecursive(SDL_Renderer* renderer, const CPoint& offset) {
    if (!m_visible) {
        return;
    }
    const CRect rect = GetRect() + offset;
    OnRenderCopy(renderer, rect);
    for (unsigned i = 0; i < m_children.size(); ++i) {
        m_children[i]->RenderCopyRecursive(renderer, rect.GetTopLeft());
    }
    if (m_popup != nullptr) {
        DimBackground(renderer, rect);
        m_popup->RenderCopyRecursive(renderer, rect.GetTopLeft());
    }
}

void CArea2::RenderCopyClipped(SDL_Renderer* renderer, const CPoint& offset, const CRect& clip) {
    if (!m_visible) {
        return;
    }
    const CRect rect = GetRect() + offset;
    const bool inside = rect.HasOverlap(clip);
    if (inside || m_invalid) {
        OnRenderCopy(renderer, rect);
    }
    for (CArea2* child : m_children) {
        child->RenderCopyClipped(renderer, rect.GetTopLeft(), clip);
    }
    if (m_popup != nullptr) {
        if (inside) {
            DimBackground(renderer, rect);
        }
        m_popup->RenderCopyClipped(renderer, rect.GetTopLeft(), clip);
    }
}

void CArea2::OnRenderCopy(SDL_Renderer* renderer, const CRect& rect) {
    if (m_invalid) {
        // A transparent area starts clear: the renderer's earlier content
        // shows through when its texture is blended.
        COrvelImage image(rect, m_copy_background ? CColour8(0, 0, 0, 0) : m_colour_brush);
        CTextureAdapter view(image);
        OnPaint(view);
        delete m_texture;
        m_texture = new CTexture(renderer, image, !m_texture_lockable);
        m_invalid = false;
        m_background_invalid = false;
    }
    if (m_texture != nullptr && m_texture->GetHandle() != nullptr) {
        const SDL_Rect destination = rect.AsSDL_Rect();
        SDL_RenderCopy(renderer, m_texture->GetHandle(), nullptr, &destination);
    }
}

void CArea2::DimBackground(SDL_Renderer* renderer, const CRect& rect) {
    if (m_popup == nullptr || m_popup_full_size) {
        return;
    }
    const SDL_Rect area = rect.AsSDL_Rect();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, m_popup->m_popup_background_alpha);
    SDL_RenderFillRect(renderer, &area);
}

void CArea2::DimView(CTextureAdapter& view, const CRect& part) {
    if (m_popup == nullptr || m_popup_full_size) {
        return;
    }
    CTextureAdapter dimmed(part + view.GetRectangle().GetTopLeft(), view);
    dimmed.Blend(CColour8(0, 0, 0, m_popup->m_popup_background_alpha));
}

void CArea2::GrayOut(CBaseImage& image) const {
    const bool retina = CApp::GetRetina();
    const unsigned step = retina ? 2 : 1;
    const unsigned advance = retina ? 4 : 2;
    const unsigned width = image.GetWidth();
    for (unsigned y = 0; y < image.GetHeight(); ++y) {
        for (unsigned x = y % 2 == 1 ? 0 : step; x < width; x += advance) {
            image.SetPixel(x, y, m_colour_brush);
            if (retina) {
                image.SetPixel(x + 1, y, m_colour_brush);
            }
        }
    }
}

void CArea2::DrawPopupWindow() {
    PlacePopup();
}

void CArea2::UpdatePopupAreas() {
    PlacePopup();
}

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
    CToolkitHost::Get().DimBackground();
    const bool mobile = CApp::GetOperatingSystem() == osIos || CApp::GetOperatingSystem() == osAndroid;
    if (mobile) {
        DrawPopupWindowForMobile(position);
    } else {
        LimitPopupHeight();
        position = CPoint(width / 2 - static_cast<int>(popup->m_width) / 2,
                          height / 2 - static_cast<int>(popup->m_height) / 2);
    }
    if (const CArea2* keyboard = CToolkitHost::Get().Keyboard(); keyboard != nullptr) {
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
        position =
            CPoint(static_cast<int>(static_cast<float>(width - static_cast<int>(popup->m_width)) * 0.5f),
                   static_cast<int>((static_cast<float>(height) * 0.75f - static_cast<float>(popup->m_height)) * 0.5f));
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
    CToolkitHost::Get().PaintRect(point, texture);
}

void CArea2::PaintRect(const CRect& destination, const CRect& source, SDL_Texture* texture) {
    if (m_parent != nullptr) {
        m_parent->PaintRect(destination + m_top_left, source, texture);
        return;
    }
    CToolkitHost::Get().PaintRect(destination, source, texture);
}
