/*
 * Draws one attribute of a palette as an icon and a small value picture. SetPalette and Set choose
 * what is shown; both end in UpdateControls, which compares the palette's value with the last one
 * and draws only on a difference. Notices from the palette, its streams and their changes come in
 * through UpdateObserver and lead to the same method. Two lists hold the observed streams and
 * changes, and they have to be emptied before the palette is switched or dropped.
 */
#include "gui/screens/palette/BlockPaletteAttribute.h"

#include "gui/screens/programmer/AttributePreview.h"
#include "gui/screens/tiles/BlockAttribute.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/personality/PrxPersonality.h"
#include "proxy/programmer/PrxPalette.h"
#include "proxy/programmer/PrxPaletteChange.h"
#include "proxy/programmer/PrxPaletteStream.h"

namespace {

constexpr unsigned c_palette_glyph_size = 32;
constexpr CColour8 c_palette_no_tint = CColour8(0, 0, 0, 0);
constexpr CColour8 c_palette_picture_start = CColour8(0, 0, 0, 255);
constexpr float c_palette_value_share = 0.75f;

} // namespace

CBlockPaletteAttribute::CBlockPaletteAttribute(CArea2* parent, CProxyLantara* proxy)
    : CArea2(parent, false, c_size, c_size), m_gobos(proxy != nullptr ? proxy->GetGoboManager() : nullptr),
      m_streams(std::make_unique<CSubjectList<CPrxPaletteStream>>()),
      m_changes(std::make_unique<CSubjectList<CPrxPaletteChange>>()) {
    m_class_name = "CBlockPaletteAttribute";
}

CBlockPaletteAttribute::~CBlockPaletteAttribute() = default;

void CBlockPaletteAttribute::SetPalette(CPrxPalette* palette) {
    if (palette == m_palette) {
        return;
    }
    // Both lists let go of the old palette's streams and changes first. The ncAll call below fills
    // them again from the new palette; with a null palette they stay empty.
    m_streams->Restart(this);
    m_changes->Restart(this);
    Rewatch(m_palette, palette);
    if (m_palette != nullptr) {
        UpdateObserverPalette(ncAll);
    }
}

void CBlockPaletteAttribute::Set(TAttribute attribute) {
    if (attribute == m_attribute) {
        return;
    }
    m_attribute = attribute;
    // The picture's shape is the attribute's: a tile reused for another
    // attribute lays its pictures out again.
    OnResize();
    // OnResize has already drawn the new attribute's value, but the observed changes are still
    // those of the previous attribute. This call rebuilds them, and its UpdateControls finds the
    // value unchanged and returns.
    if (m_palette != nullptr) {
        UpdateObserverPalette(ncAll);
    }
}

void CBlockPaletteAttribute::UpdateControls() {
    const CArg value = m_palette == nullptr ? CArg() : m_palette->GetAttribute(m_attribute);
    if (value == m_last) {
        return;
    }
    m_last = value;
    // The value is drawn into a separate picture of the same size. Two different values can look
    // alike, and then no repaint is requested.
    COrvelImage picture(m_value.GetWidth(), m_value.GetHeight(), c_palette_picture_start);
    DrawValue(picture);
    if (picture != m_value) {
        m_value = std::move(picture);
        Invalidate();
    }
}

void CBlockPaletteAttribute::DrawValue(COrvelImage& picture) {
    if (m_palette == nullptr || picture.GetWidth() == 0 || picture.GetHeight() == 0) {
        return;
    }
    ++m_draws;
    DrawAttribute(m_attribute, m_last, c_value_pen, m_colour_brush, CPrxPersonality(), picture, m_gobos);
}

void CBlockPaletteAttribute::RebuildChanges() {
    // Passing the attribute limits the list to that attribute's changes, so edits of other
    // attributes don't reach this tile.
    CPrxPalette::SubjectListBuild(m_palette, this, m_changes.get(), m_attribute);
}

void CBlockPaletteAttribute::UpdateObserverPalette(unsigned code) {
    if (code == ncRelease) {
        // Detached, not only forgotten: the palette tile deletes this tile
        // within the same notice, and a going palette calls back every
        // observer still attached. Its streams and changes are still there.
        m_streams->Restart(this);
        m_changes->Restart(this);
        RemoveSubject(m_palette);
        m_palette = nullptr;
        return;
    }
    if (code != ncAll && code != ncList) {
        return;
    }
    CPrxPalette::SubjectListBuild(m_palette, this, m_streams.get());
    RebuildChanges();
    UpdateControls();
}

void CBlockPaletteAttribute::UpdateObserverStream(CPrxPaletteStream* stream, unsigned code) {
    if (code == ncRelease) {
        m_streams->Remove(this, stream);
    } else if (code == ncAll || code == ncList) {
        // A stream that reports a change of itself or its list may hold other change objects now,
        // so these are collected again before the value is read.
        RebuildChanges();
        UpdateControls();
    }
}

void CBlockPaletteAttribute::UpdateObserverChange(CPrxPaletteChange* change, unsigned code) {
    if (code == ncRelease) {
        m_changes->Remove(this, change);
    } else if (code == ncAll || code == ncArgument || code == ncAttributeBase) {
        UpdateControls();
    }
}

void CBlockPaletteAttribute::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr) {
        return;
    }
    if (subject == m_palette) {
        UpdateObserverPalette(code);
        return;
    }
    // The lists name their subjects by their own type: look each up.
    for (CPrxPaletteStream* stream : m_streams->GetSubjects()) {
        if (stream == subject) {
            UpdateObserverStream(stream, code);
            // Leaving at once matters: the handler may have removed the stream from the list being
            // walked, or rebuilt the list of changes.
            return;
        }
    }
    for (CPrxPaletteChange* change : m_changes->GetSubjects()) {
        if (change == subject) {
            UpdateObserverChange(change, code);
            return;
        }
    }
}

void CBlockPaletteAttribute::MakeIcon() {
    CToolkitPages::i_glyph_man.GenerateBuffered(m_icon, "attribute", AttributeToString(m_attribute), m_width / 2,
                                                m_height / 2, c_palette_no_tint, c_palette_glyph_size);
}

void CBlockPaletteAttribute::OnResize() {
    MakeIcon();
    // The picture takes three quarters of the width, cut to whole pixels: a tile 50 wide gives
    // 37.5, so 37, and a wide picture starts at x = 13. Attributes that are not wide are shrunk to
    // equal sides below.
    m_value = COrvelImage(static_cast<unsigned>(static_cast<float>(m_width) * c_palette_value_share), m_height,
                          c_palette_picture_start);
    if (!CBlockAttribute::IsWide(m_attribute)) {
        m_value.ShrinkToProportion(1.0f);
    }
    // The picture is blank now. Resetting the last value makes UpdateControls see a stored value
    // as new and draw it at the new size; otherwise its comparison would end the call early.
    m_last = CArg();
    UpdateControls();
    Invalidate();
}

void CBlockPaletteAttribute::OnPaint(CTexture& target) {
    target.Fill(m_colour_brush, false);
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    target.Blend(CPoint(w - m_value.GetWidth(), h - m_value.GetHeight()), m_value);
    // Blended last, so the icon lies on top where it overlaps the value picture.
    target.Blend(CPoint(), m_icon);
}

void CBlockPaletteAttribute::OnMouseMove(const CPoint& point) {
    LoopBackOnMouseMove(point);
}
