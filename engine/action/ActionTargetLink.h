#pragma once

#include "app/Subject.h"

#include <string>

class CFixtureManager;
class CFixtureSub;

// One sub-fixture of an action's target: bound to the live sub-fixture, or,
// while there is none, its label, so that a later refresh binds it again.
// Every change notifies ncAll; destruction notifies ncRelease, as every
// subject does. Engine thread.
class CActionTargetLink : public CSubject {
public:
    CActionTargetLink() = default;
    explicit CActionTargetLink(CFixtureSub* handle) : m_handle(handle) {}
    explicit CActionTargetLink(const std::string& label) : m_label(label) {}
    // Handle and label; the observers stay behind.
    CActionTargetLink(const CActionTargetLink& other) = default;
    CActionTargetLink& operator=(const CActionTargetLink& other) = default;

    // Bound: the same handle. Unbound: the stored label, ignoring case.
    bool operator==(const CActionTargetLink& other) const;

    CFixtureSub* GetHandle() const { return m_handle; }
    // The bound sub-fixture's label, else the stored one.
    std::string GetLabel() const;
    // Empties the label.
    void SetHandle(CFixtureSub* handle);
    // Unbinds.
    void SetLabel(const std::string& label);
    // Unbound: binds to the sub-fixture of the stored label, when there is one.
    void Refresh(const CFixtureManager* fixtures);
    // Bound: keeps the sub-fixture's label and unbinds, as before it goes.
    void Release();

private:
    CFixtureSub* m_handle = nullptr;
    std::string m_label;
};
