/*
 * Draws one tile with the class icon of whatever fixture or part a group member's label names.
 * Three subjects can be watched, and their notifications are routed by pointer: a member change
 * looks the label up through Resolve, which hands the part it finds to SetFixtureSub, and that
 * ends in DrawPicture. When no part is found, the fixture named in front of the mark is watched,
 * and its list changes repeat the lookup. The icon is cached in m_picture, and OnPaint only blends
 * it.
 */
#include "gui/screens/group/BlockMember.h"

#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/ProxyLantara.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/programmer/PrxGroupMember.h"

namespace {

constexpr unsigned c_member_glyph_size = 32;
constexpr CColour8 c_member_brush = CColour8(0, 0, 0, 255);
constexpr CColour8 c_member_no_tint = CColour8(0, 0, 0, 0);
// A part's label: the fixture's label, this, and the part's number.
constexpr const char* c_member_part_mark = " - [";

} // namespace

CBlockMember::CBlockMember(CArea2* parent, CProxyLantara* proxy)
    : CArea2(parent, false, c_size, c_size),
      m_fixture_manager(proxy != nullptr ? proxy->GetFixtureManager() : nullptr) {
    m_class_name = "CBlockMember";
    m_colour_brush = c_member_brush;
    ResizePicture();
}

CBlockMember::~CBlockMember() = default;

void CBlockMember::SetMember(CPrxGroupMember* member) {
    if (Rewatch(m_member, member)) {
        UpdateObserverMember(ncAll);
    }
}

void CBlockMember::SetFixture(CPrxFixture* fixture) {
    if (Rewatch(m_fixture, fixture) && m_fixture != nullptr) {
        UpdateObserverFixture(ncAll);
    }
}

void CBlockMember::SetFixtureSub(CPrxFixtureSub* sub) {
    if (Rewatch(m_sub, sub) && m_sub != nullptr) {
        UpdateObserverFixtureSub(ncAll);
    }
}

// Needs a member, as m_member is dereferenced without a test; both callers check it first. On
// success the fixture is let go, because there is no part left to wait for; on failure nothing is
// changed.
bool CBlockMember::Resolve() {
    CPrxFixtureSub* found =
        m_fixture_manager == nullptr ? nullptr : m_fixture_manager->GetItemAll(m_member->GetLabel());
    if (found == nullptr) {
        return false;
    }
    SetFixtureSub(found);
    SetFixture(nullptr);
    return true;
}

void CBlockMember::UpdateObserverMember(unsigned code) {
    if (code == ncRelease) {
        SetMember(nullptr);
        return;
    }
    if (code != ncAll && code != ncLabel) {
        return;
    }
    if (m_member == nullptr) {
        SetFixtureSub(nullptr);
    } else if (!Resolve()) {
        const std::string& label = m_member->GetLabel();
        // With the label "Spot - [2" the mark is found at 4, so the fixture looked up is "Spot".
        const size_t mark = label.find(c_member_part_mark);
        if (mark != std::string::npos) {
            SetFixture(m_fixture_manager == nullptr ? nullptr : m_fixture_manager->GetItem(label.substr(0, mark)));
        }
    }
    DrawPicture();
}

void CBlockMember::UpdateObserverFixture(unsigned code) {
    if (code == ncRelease) {
        RemoveSubject(m_fixture);
        m_fixture = nullptr;
        SetFixtureSub(nullptr);
        Invalidate();
    } else if ((code == ncAll || code == ncList) && m_member != nullptr) {
        // The fixture may still be watched after the member is gone, as clearing the member resets
        // only the part; hence the member test.
        Resolve();
    }
}

void CBlockMember::UpdateObserverFixtureSub(unsigned code) {
    if (code == ncRelease) {
        RemoveSubject(m_sub);
        m_sub = nullptr;
        Invalidate();
    } else if (code == ncPersonality) {
        // A part can change its class while it stays the same part, so the icon is checked again.
        DrawPicture();
        Invalidate();
    } else if (code == ncAll) {
        DrawPicture();
        Invalidate();
    }
}

void CBlockMember::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr) {
        return;
    }
    if (subject == m_member) {
        UpdateObserverMember(code);
    } else if (subject == m_fixture) {
        UpdateObserverFixture(code);
    } else if (subject == m_sub) {
        UpdateObserverFixtureSub(code);
    }
}

void CBlockMember::ResizePicture() {
    m_picture = COrvelImage(m_width, m_height, c_member_brush);
    m_picture.ShrinkToProportion(1.0f);
    // The new image holds no icon, so the remembered class is forgotten; otherwise DrawPicture
    // would skip the same class and leave the tile blank.
    m_drawn = c_member_nothing_drawn;
    DrawPicture();
}

void CBlockMember::DrawPicture() {
    if (m_member == nullptr || m_sub == nullptr || m_picture.GetWidth() == 0) {
        return;
    }
    // A page of groups rebinds every member tile: the same class stays drawn.
    const TFixtureClass kind = m_sub->GetPersonality().GetClass();
    if (static_cast<int>(kind) == m_drawn) {
        return;
    }
    // The glyph page keeps each scaling: member tiles share one size.
    CToolkitPages::i_glyph_man.GenerateBuffered(m_picture, "class", FixtureClassToString(kind), m_picture.GetWidth(),
                                                m_picture.GetHeight(), c_member_no_tint, c_member_glyph_size);
    m_drawn = static_cast<int>(kind);
}

void CBlockMember::OnPaint(CTexture& target) {
    target.Fill(m_colour_brush, false);
    // Centres the picture: in a tile 80 wide with a picture 50 wide, left is 40 - 25 = 15.
    const int left = static_cast<int>(m_width) / 2 - static_cast<int>(m_picture.GetWidth()) / 2;
    const int top = static_cast<int>(m_height) / 2 - static_cast<int>(m_picture.GetHeight()) / 2;
    target.Blend(CPoint(left, top), m_picture);
}

void CBlockMember::OnMouseMove(const CPoint& point) {
    LoopBackOnMouseMove(point);
}

void CBlockMember::OnResize() {
    ResizePicture();
}
