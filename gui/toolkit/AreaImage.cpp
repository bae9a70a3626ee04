#include "gui/toolkit/AreaImage.h"

#include "app/App.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/SkinManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitPages.h"

namespace {

constexpr unsigned c_image_lookup_size = 32;
constexpr unsigned c_image_default_size = 100;

unsigned AreaImageParentWidth(const CArea2* parent) {
    return parent != nullptr ? parent->GetWidth() : c_image_default_size;
}
unsigned AreaImageParentHeight(const CArea2* parent) {
    return parent != nullptr ? parent->GetHeight() : c_image_default_size;
}

} // namespace

CAreaImage::CAreaImage(CArea2* parent, const std::string& name, bool fit)
    : CArea2(parent, false, AreaImageParentWidth(parent), AreaImageParentHeight(parent)),
      m_picture(CToolkitPages::i_skin_man.Get(name, c_image_lookup_size)) {
    Initialise(fit);
}

CAreaImage::CAreaImage(CArea2* parent, const std::string& page, const std::string& name, bool fit)
    : CArea2(parent, false, c_image_default_size, c_image_default_size),
      m_picture(CToolkitPages::i_glyph_man.Get(page, name, c_image_lookup_size)) {
    Initialise(fit);
}

CAreaImage::CAreaImage(CArea2* parent, const COrvelImage& image, bool fit)
    : CArea2(parent, false, c_image_default_size, c_image_default_size), m_picture(image) {
    Initialise(fit);
}

CAreaImage::~CAreaImage() = default;

void CAreaImage::Initialise(bool fit) {
    m_class_name = "CAreaImage";
    m_fit = fit;
    m_dim = 1.0f;
    m_colour_brush = CColour8(0u);
    if (fit) {
        SetWidthAndHeight(m_picture);
    }
}

void CAreaImage::SetImage(const COrvelImage& image) {
    if (image != m_picture) {
        m_picture = image;
        Invalidate();
        SetWidthAndHeight(m_picture);
    }
}

void CAreaImage::SetDim(float factor) {
    if (factor != m_dim) {
        m_dim = factor;
        Invalidate();
    }
}

void CAreaImage::CopyBackground(CArea2* child) const {
    if (child == nullptr) {
        return;
    }
    // A member pointer of this class reaches the saved background of any area.
    COrvelImage CArea2::*saved = &CAreaImage::m_image;
    (child->*saved).Draw(CPoint(-child->GetLeft(), -child->GetTop()), m_picture, false);
}

void CAreaImage::OnPaint(CTexture& target) {
    if (m_picture.GetWidth() == 0 || m_picture.GetHeight() == 0) {
        return;
    }
    if (!m_fit && m_dim >= 1.0f) {
        target.Draw(m_picture);
        return;
    }
    if (m_width == 0 || m_height == 0) {
        return;
    }
    COrvelImage stretched(m_width, m_height, CColour8(0, 0, 0, 255));
    stretched.StretchDraw(m_picture, true);
    if (!m_fit) {
        stretched.Dim(m_dim);
    }
    target.Blend(stretched);
}

void CAreaImage::OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) {
    (void)point;
    (void)button;
    handled = m_down.Call(this) || handled;
}

void CAreaImage::OnMouseUp(const CPoint& point, bool& handled) {
    (void)point;
    handled = m_up.Call(this) || handled;
}

void CAreaImage::OnMouseDblClick(const CPoint& point, TMouseButton button, bool& handled) {
    (void)point;
    (void)button;
    handled = m_double_click.Call(this) || handled;
}

void CAreaImage::OnMouseClick(const CPoint& point, TMouseButton button, bool& handled) {
    (void)point;
    (void)button;
    handled = m_click.Call(this) || handled;
}
