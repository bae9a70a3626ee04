#pragma once

#include "app/EnginePart.h"
#include "engine/action/Action.h"
#include "engine/action/BaseActionlist.h"

#include "base/Digest.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CActionManager;
class CEngine;

// A list of actions; owns them. An engine part under the action manager
// (recipient Actionlist) that hands the items of its actions on.
class CActionlist : public CEnginePart, public CBaseActionlist {
public:
    explicit CActionlist(CActionManager* manager = nullptr, CEngine* engine = nullptr,
                         TActionSource source = asUnknown);
    // Leaves the actionlist selection; its actions leave theirs.
    ~CActionlist() override;
    CActionlist(const CActionlist&) = delete;
    CActionlist& operator=(const CActionlist&) = delete;

    // Items of Action and ActionTask go to the action at index level 1;
    // one beyond the count changes nothing.
    void Receive(const CCmdItem& item) override;
    // An action of the list ran.
    void SetActivity(bool on) { m_activity = on; }
    bool GetActivity() const { return m_activity; }

    // Appends a new action with an empty label.
    CAction* Add();

    // The changes a touch panel may read take the manager's list lock; page
    // changes are then told to the touch panels.
    void SetLabel(const std::string& label);
    void SetEnabled(bool enabled);
    void AddPage(const std::string& name);
    // Nothing out of range or for the same name.
    void SetPage(unsigned index, const std::string& name);
    // Nothing out of range.
    void RemovePage(unsigned index);
    // Tells the touch panels the page count without a change.
    void NotifyOrvelTouch();

    // The manager's list lock; an empty lock without a manager.
    std::unique_lock<std::mutex> LockLists() const;
    // Engine thread: every action's clock step.
    void OnClock(float delta);
    // Label, switch, pages and each action's label, touch type, colour and
    // confirmation; worked out afresh on every call, so any thread holding
    // the list lock may ask.
    CDigest CalculateDigest() const;
    unsigned GetCount() const { return static_cast<unsigned>(m_actions.size()); }
    // Null beyond the count.
    CAction* GetItem(unsigned index) const;
    // The first action whose label equals `label`, ignoring case; null when none.
    CAction* GetItem(const std::string& label) const;
    // -1 when the action is not one of this list.
    int IndexOf(const CAction* action) const;
    // The position in the action manager, -1 without one.
    int GetIndex() const;
    CEngine* GetEngine() const { return m_engine; }
    CActionManager* GetManager() const { return m_manager; }

private:
    CActionManager* m_manager;
    CEngine* m_engine;
    std::vector<std::unique_ptr<CAction>> m_actions;
    bool m_activity = false;
};
