#pragma once

#include "app/Subject.h"
#include "engine/action/ActionTargetLink.h"

#include <memory>
#include <string>
#include <vector>

class CFixtureManager;
class CFixtureSub;
class CSelectionFixture;

// Which sub-fixtures a target stands for.
enum TActionTargetMode : unsigned {
    // The bound links, in link order.
    atmLinks = 0,
    // The fixture selection.
    atmSelection = 1,
    // The patch list without what the selection holds.
    atmUnselected = 2,
    // The patch list, each fixture followed by its sub-fixtures.
    atmPatchAndSubs = 3,
};

// The sub-fixtures an action works on: links that bind by label, or a rule
// over the fixture selection and the patch. The show file stores no target,
// so only copies, refreshes and releases reach one. Adding and removing
// links neither marks it modified nor notifies. Engine thread.
class CActionTarget : public CSubject {
public:
    CActionTarget() = default;
    // Neither is owned; the selection may be null.
    CActionTarget(const CFixtureManager* fixtures, const CSelectionFixture* selection);
    // Copies of the links; the observers stay behind.
    CActionTarget(const CActionTarget& other);
    CActionTarget& operator=(const CActionTarget& other);
    // Each link notifies ncRelease, then the target, as every subject does.
    ~CActionTarget() override = default;

    // Same mode and links equal pair by pair.
    bool operator==(const CActionTarget& other) const;

    TActionTargetMode GetMode() const { return m_mode; }
    // A change notifies ncAll, and marks modified (ncModified) when not yet;
    // any mode but atmLinks removes every link.
    void SetMode(TActionTargetMode mode);

    unsigned GetCount() const { return static_cast<unsigned>(m_links.size()); }
    // An unbound link with an empty label beyond the count.
    CActionTargetLink GetItem(unsigned index) const;
    // Null beyond the count or for an unbound link.
    CFixtureSub* GetItemFixture(unsigned index) const;
    // The sub-fixtures of the mode; empty for an unknown mode, and for the
    // patch modes without a fixture manager.
    std::vector<CFixtureSub*> GetList() const;
    // The first link of the sub-fixture's label, ignoring case; -1 for null.
    int IndexOf(const CFixtureSub* sub) const;

    // Null and a sub-fixture a link holds change nothing.
    void Add(CFixtureSub* sub);
    // An empty label and one a link has, ignoring case, change nothing.
    void Add(const std::string& label);
    // Every link of that label, ignoring case, and every link equal to one.
    void Remove(const CFixtureSub* sub);
    void Remove(const std::string& label);
    // Adds when no link has its label, else removes.
    void Toggle(CFixtureSub* sub);
    // When there are links: notifies ncAll and marks modified.
    void Clear();

    // Unbound links bind to the sub-fixture of their label.
    void Refresh();
    // Links bound to the sub-fixture keep its label and unbind.
    void Release(const CFixtureSub* sub);

    bool GetModified() const { return m_modified; }
    // A change notifies ncModified.
    void SetModified(bool modified);

private:
    void MarkModified();
    void CopyLinks(const CActionTarget& other);

    const CFixtureManager* m_fixtures = nullptr;
    const CSelectionFixture* m_selection = nullptr;
    std::vector<std::unique_ptr<CActionTargetLink>> m_links;
    TActionTargetMode m_mode = atmLinks;
    bool m_modified = false;
};
