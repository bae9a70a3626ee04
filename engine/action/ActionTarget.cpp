/*
 * Turns an action's target into a list of sub-fixtures. GetList reads either the target's own
 * links or, afresh on each call, the selection and the patch, so the rule modes store no fixtures.
 * Links are owned one by one and are found by label, which works whether or not they are bound.
 * Release must reach the target while the sub-fixture is still alive, because the link takes its
 * label from it; a later Refresh can then bind the link again.
 */
#include "engine/action/ActionTarget.h"

#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/programmer/SelectionFixture.h"

#include "base/Tvar.h"

#include <algorithm>

CActionTarget::CActionTarget(const CFixtureManager* fixtures, const CSelectionFixture* selection)
    : m_fixtures(fixtures), m_selection(selection) {}

CActionTarget::CActionTarget(const CActionTarget& other)
    : CSubject(other), m_fixtures(other.m_fixtures), m_selection(other.m_selection), m_mode(other.m_mode),
      m_modified(other.m_modified) {
    CopyLinks(other);
}

CActionTarget& CActionTarget::operator=(const CActionTarget& other) {
    // Without this check CopyLinks would clear the very links it is about to copy.
    if (&other == this) {
        return *this;
    }
    m_fixtures = other.m_fixtures;
    m_selection = other.m_selection;
    m_mode = other.m_mode;
    m_modified = other.m_modified;
    CopyLinks(other);
    return *this;
}

void CActionTarget::CopyLinks(const CActionTarget& other) {
    m_links.clear();
    m_links.reserve(other.m_links.size());
    for (const auto& link : other.m_links) {
        // A new link object per entry, so the two targets share none and can bind or release
        // independently.
        m_links.push_back(std::make_unique<CActionTargetLink>(*link));
    }
}

bool CActionTarget::operator==(const CActionTarget& other) const {
    // The sizes are compared first because std::equal reads as many links from the other list as
    // this one has. Order counts: A, B does not equal B, A.
    return m_mode == other.m_mode && m_links.size() == other.m_links.size() &&
           std::equal(m_links.begin(), m_links.end(), other.m_links.begin(),
                      [](const auto& a, const auto& b) { return *a == *b; });
}

void CActionTarget::SetMode(TActionTargetMode mode) {
    if (mode == m_mode) {
        return;
    }
    m_mode = mode;
    // Going back to atmLinks later therefore starts with an empty list.
    if (mode != atmLinks) {
        m_links.clear();
    }
    Notify(ncAll);
    MarkModified();
}

void CActionTarget::MarkModified() {
    if (!m_modified) {
        m_modified = true;
        Notify(ncModified);
    }
}

void CActionTarget::SetModified(bool modified) {
    if (modified != m_modified) {
        m_modified = modified;
        Notify(ncModified);
    }
}

// Hands out a copy, so changing the result does not change the target's link.
CActionTargetLink CActionTarget::GetItem(unsigned index) const {
    return index < m_links.size() ? *m_links[index] : CActionTargetLink();
}

CFixtureSub* CActionTarget::GetItemFixture(unsigned index) const {
    return index < m_links.size() ? m_links[index]->GetHandle() : nullptr;
}

std::vector<CFixtureSub*> CActionTarget::GetList() const {
    std::vector<CFixtureSub*> list;
    switch (m_mode) {
    case atmLinks:
        for (const auto& link : m_links) {
            // Unbound links are left out, so the list can be shorter than GetCount.
            if (link->GetHandle() != nullptr) {
                list.push_back(link->GetHandle());
            }
        }
        break;
    case atmSelection:
        if (m_selection != nullptr) {
            list = m_selection->GetList();
        }
        break;
    case atmUnselected:
        for (unsigned i = 0; m_fixtures != nullptr && i < m_fixtures->GetCount(); ++i) {
            CFixture* fixture = m_fixtures->GetItem(i);
            // Without a selection every fixture of the patch counts as unselected. Sub-fixtures
            // are not listed in this mode.
            if (m_selection == nullptr || !m_selection->IsSelected(fixture)) {
                list.push_back(fixture);
            }
        }
        break;
    case atmPatchAndSubs:
        // A fixture with two sub-fixtures gives three entries: itself, then sub 0 and sub 1.
        // Without a manager the loop makes no pass.
        for (unsigned i = 0; m_fixtures != nullptr && i < m_fixtures->GetCount(); ++i) {
            CFixture* fixture = m_fixtures->GetItem(i);
            list.push_back(fixture);
            for (unsigned s = 0; s < fixture->GetCount(); ++s) {
                list.push_back(fixture->GetItem(s));
            }
        }
        break;
    }
    return list;
}

int CActionTarget::IndexOf(const CFixtureSub* sub) const {
    if (sub == nullptr) {
        return -1;
    }
    const std::string label = sub->GetLabel();
    for (size_t i = 0; i < m_links.size(); ++i) {
        if (tvar::EqualsIC(m_links[i]->GetLabel(), label)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CActionTarget::Add(CFixtureSub* sub) {
    // Compares handles, not labels, so an unbound link with the same label does not stop the new
    // one.
    if (sub == nullptr ||
        std::any_of(m_links.begin(), m_links.end(), [sub](const auto& link) { return link->GetHandle() == sub; })) {
        return;
    }
    m_links.push_back(std::make_unique<CActionTargetLink>(sub));
}

void CActionTarget::Add(const std::string& label) {
    if (label.empty() || std::any_of(m_links.begin(), m_links.end(),
                                     [&label](const auto& link) { return tvar::EqualsIC(link->GetLabel(), label); })) {
        return;
    }
    m_links.push_back(std::make_unique<CActionTargetLink>(label));
}

void CActionTarget::Remove(const CFixtureSub* sub) {
    if (sub != nullptr) {
        Remove(sub->GetLabel());
    }
}

void CActionTarget::Remove(const std::string& label) {
    // Walks backwards, since one pass can erase several links. With unbound links A, B, A, index 2
    // matches and both A go; index 1 is now past the end and skipped, and index 0 is B, which
    // stays.
    for (size_t i = m_links.size(); i-- > 0;) {
        // Earlier removals may have shortened the list past this link.
        if (i >= m_links.size() || !tvar::EqualsIC(m_links[i]->GetLabel(), label)) {
            continue;
        }
        // A copy, because the erase below destroys the link it was taken from while still
        // comparing against it.
        const CActionTargetLink match(*m_links[i]);
        std::erase_if(m_links, [&match](const auto& link) { return *link == match; });
    }
}

void CActionTarget::Toggle(CFixtureSub* sub) {
    if (IndexOf(sub) < 0) {
        Add(sub);
    } else {
        Remove(sub);
    }
}

void CActionTarget::Clear() {
    if (m_links.empty()) {
        return;
    }
    m_links.clear();
    Notify(ncAll);
    MarkModified();
}

void CActionTarget::Refresh() {
    for (const auto& link : m_links) {
        link->Refresh(m_fixtures);
    }
}

void CActionTarget::Release(const CFixtureSub* sub) {
    for (const auto& link : m_links) {
        if (sub != nullptr && link->GetHandle() == sub) {
            link->Release();
        }
    }
}
