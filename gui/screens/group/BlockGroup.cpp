#include "gui/screens/group/BlockGroup.h"

#include "gui/screens/group/BlockMember.h"
#include "proxy/ProxyLantara.h"
#include "proxy/programmer/PrxGroup.h"
#include "proxy/programmer/PrxGroupManager.h"

#include <algorithm>

namespace {

constexpr CColour8 c_group_colour = CColour8(87, 253, 233, 255);

} // namespace

CBlockGroup::CBlockGroup(CArea2* parent, CProxyLantara* proxy, TDashGridButton button)
    : CBlock(parent, proxy, button, c_group_colour, "Group", proxy != nullptr ? proxy->GetDashboardGroup() : nullptr),
      m_group_manager(proxy != nullptr ? proxy->GetGroupManager() : nullptr) {
    m_class_name = "CBlockGroup";
}

CBlockGroup::~CBlockGroup() = default;

void CBlockGroup::SetHandle() {
    const int index = GetIndex();
    SetGroup(m_group_manager != nullptr && index >= 0 ? m_group_manager->GetItem(static_cast<unsigned>(index))
                                                      : nullptr);
}

void CBlockGroup::SetGroup(CPrxGroup* group) {
    // A hidden tile observes nothing; showing it binds again.
    if (!m_visible) {
        group = nullptr;
    }
    if (Rewatch(m_group, group) || m_group == nullptr) {
        UpdateAreas();
    }
}

void CBlockGroup::UpdateAreas() {
    const unsigned wanted = m_group == nullptr ? 0u : std::min(m_group->GetCount(), i_max_icons);
    const bool changed = wanted != m_members.size();
    while (m_members.size() > wanted) {
        CBlockMember* last = m_members.back();
        m_members.pop_back();
        RemoveArea(last);
    }
    while (m_members.size() < wanted) {
        auto* member = new CBlockMember(this, m_proxy);
        AddArea(member, false);
        m_members.push_back(member);
    }
    for (unsigned i = 0; i < wanted; ++i) {
        m_members[i]->SetMember(m_group->GetItem(i));
    }
    if (changed) {
        LayoutGrid(Children(), GetClientRect());
        Invalidate();
    }
}

void CBlockGroup::UpdateObserver(CSubject* subject, unsigned code) {
    CBlock::UpdateObserver(subject, code);
    if (subject != nullptr && subject == m_group) {
        UpdateObserverGroup(code);
    }
}

void CBlockGroup::UpdateObserverGroup(unsigned code) {
    if (code == ncRelease) {
        RemoveSubject(m_group);
        m_group = nullptr;
        UpdateAreas();
    } else if (code == ncAll || code == ncList || code == ncLabel) {
        UpdateAreas();
    }
}

void CBlockGroup::OnVisible() {
    if (!m_visible) {
        SetGroup(nullptr);
    }
    CBlock::OnVisible();
}
