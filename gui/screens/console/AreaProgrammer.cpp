/*
 * Hosts one CAreaViewProgrammer panel: the constructor creates it and adds it as a child, and
 * every resize stretches it over the whole area, from 0, 0 to m_width by m_height.
 */
#include "gui/screens/console/AreaProgrammer.h"

#include "gui/screens/programmer/AreaViewProgrammer.h"

namespace {

const CColour8 c_area_programmer_grey(48, 48, 48, 255);

} // namespace

CAreaProgrammer::CAreaProgrammer(CArea2* parent, CProxyLantara* root) : CArea2(parent, false) {
    m_class_name = "CAreaProgrammer";
    m_colour_brush = c_area_programmer_grey;
    m_view = new CAreaViewProgrammer(this, root);
    AddArea(m_view, false);
}

CAreaProgrammer::~CAreaProgrammer() = default;

void CAreaProgrammer::OnResize() {
    CRect rect;
    rect.Init(0, 0, static_cast<int>(m_width), static_cast<int>(m_height));
    m_view->SetRect(rect);
}
