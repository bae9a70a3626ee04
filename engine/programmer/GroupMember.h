#pragma once

#include "app/EnginePart.h"
#include "engine/programmer/BaseGroupMember.h"

#include <string>

class CFixtureManager;
class CFixtureSub;
class CGroup;

// One member of a group. It names its fixture sub by label, so it outlives
// patch changes: while no fixture sub carries the label it stays unresolved.
class CGroupMember : public CEnginePart, public CBaseGroupMember {
public:
    CGroupMember(CGroup* group, CFixtureManager* fixtures);
    // Reports code 6.
    ~CGroupMember() override;
    CGroupMember(const CGroupMember&) = delete;
    CGroupMember& operator=(const CGroupMember&) = delete;

    void Receive(const CCmdItem& item) override;

    // Null while the label is not patched.
    CFixtureSub* GetFixtureSub() const { return m_sub; }
    // Does not resolve again.
    void SetLabel(const std::string& label);
    // A resolved member takes its fixture sub's current label; an unresolved
    // one looks its label up in the patch.
    void Refresh();
    // The label stays.
    void Release();
    // -1 outside a group.
    int GetIndex() const { return m_position; }
    bool GetModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }
    void Notify(unsigned code);

private:
    friend class CGroup;

    CGroup* m_group;
    CFixtureManager* m_fixtures;
    CFixtureSub* m_sub = nullptr;
    bool m_modified = true;
    // Kept by the group, so that reports need no search.
    int m_position = -1;
};
