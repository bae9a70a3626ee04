/*
 * Keeps a grid tile bound to one palette and holds one child tile per attribute stored in it.
 * SetHandle looks the palette up by the tile's index, SetPalette switches the observed palette,
 * and UpdateAreas adds, drops and rebinds the children. Later notices arrive in UpdateObserver and
 * lead back to UpdateAreas. A hidden tile lets go of its palette.
 */
#include "gui/screens/palette/BlockPalette.h"

#include "gui/screens/palette/BlockPaletteAttribute.h"
#include "proxy/ProxyLantara.h"
#include "proxy/programmer/PrxPalette.h"
#include "proxy/programmer/PrxPaletteManager.h"

namespace {

constexpr CColour8 c_palette_colour = CColour8(0, 255, 0, 255);

} // namespace

CBlockPalette::CBlockPalette(CArea2* parent, CProxyLantara* proxy, TDashGridButton button)
    : CBlock(parent, proxy, button, c_palette_colour, "Palette",
             proxy != nullptr ? proxy->GetDashboardPalette() : nullptr),
      m_palette_manager(proxy != nullptr ? proxy->GetPaletteManager() : nullptr) {
    m_class_name = "CBlockPalette";
}

CBlockPalette::~CBlockPalette() = default;

void CBlockPalette::SetHandle() {
    // The index can be negative. Cast to unsigned it would become a huge position, so such a tile
    // gets no palette.
    const int index = GetIndex();
    SetPalette(m_palette_manager != nullptr && index >= 0 ? m_palette_manager->GetItem(static_cast<unsigned>(index))
                                                          : nullptr);
}

void CBlockPalette::SetPalette(CPrxPalette* palette) {
    if (!m_visible) {
        palette = nullptr;
    }
    // A tile without a palette shows no attribute tiles, as the group tile.
    if (Rewatch(m_palette, palette) || m_palette == nullptr) {
        UpdateAreas();
    }
}

void CBlockPalette::UpdateAreas() {
    const unsigned wanted = m_palette == nullptr ? 0u : m_palette->GetCountAttribute();
    const bool changed = wanted != m_attributes.size();
    // Surplus tiles go from the back, so the others keep their positions: from five tiles to
    // three, positions 4 and 3 go.
    while (m_attributes.size() > wanted) {
        CBlockPaletteAttribute* last = m_attributes.back();
        m_attributes.pop_back();
        RemoveArea(last);
    }
    while (m_attributes.size() < wanted) {
        auto* attribute = new CBlockPaletteAttribute(this, m_proxy);
        AddArea(attribute, false);
        m_attributes.push_back(attribute);
    }
    // Kept tiles are bound again too, since the attribute at a position may differ while the count
    // is the same.
    for (unsigned j = 0; j < wanted; ++j) {
        m_attributes[j]->SetPalette(m_palette);
        m_attributes[j]->Set(m_palette->GetItemAttribute(j));
    }
    if (changed) {
        LayoutGrid(Children(), GetClientRect());
        Invalidate();
    }
}

void CBlockPalette::UpdateObserver(CSubject* subject, unsigned code) {
    CBlock::UpdateObserver(subject, code);
    if (subject != nullptr && subject == m_palette) {
        UpdateObserverPalette(code);
    }
}

void CBlockPalette::UpdateObserverPalette(unsigned code) {
    if (code == ncRelease) {
        // With the pointer cleared, UpdateAreas wants 0 tiles and removes the children without
        // reading the released palette.
        RemoveSubject(m_palette);
        m_palette = nullptr;
        UpdateAreas();
    } else if (code == ncAll || code == ncList || code == ncAttributeBase) {
        UpdateAreas();
    }
}

void CBlockPalette::OnVisible() {
    if (!m_visible) {
        SetPalette(nullptr);
    }
    CBlock::OnVisible();
}
