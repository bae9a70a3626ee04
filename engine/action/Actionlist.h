#pragma once

#include "app/EnginePart.h"
#include "engine/action/Action.h"
#include "engine/action/BaseActionlist.h"

#include "base/Digest.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CActionManager;
class CFixtureSub;
class TiXmlElement;
class TiXmlNode;
struct SActionContext;

// A list of actions that listen to one source; owns them. An engine part
// under the action manager (recipient Actionlist) or, for the lists of MIDI
// maps and the OSC remote, under nobody: then its reports reach nobody, its
// index is -1, its identifier marks no device and it leaves the selections
// alone. Engine thread, except what LockLists guards.
class CActionlist : public CEnginePart, public CBaseActionlist {
public:
    // Seconds the list stays lit after the last run of one of its actions.
    static constexpr float c_activity_pulse = CBaseAction::c_activity_pulse;

    // The context reaches the parts, for its actions and their tasks too;
    // null outside an engine.
    explicit CActionlist(CActionManager* manager = nullptr, const SActionContext* context = nullptr,
                         TActionSource source = asUnknown);
    // Leaves the actionlist selection, unmarks its device and deletes its
    // actions from the last to the first.
    ~CActionlist() override;
    CActionlist(const CActionlist&) = delete;
    // Source, label and copies of the actions; not enabled, identifier or
    // pages.
    CActionlist& operator=(const CActionlist& other);
    // Labels ignoring case; a label that begins the other comes first.
    bool operator<(const CActionlist& other) const;

    // Items of the list itself are answered here; those of Action and
    // ActionTask go to the action at index level 1.
    void Receive(const CCmdItem& item) final;
    // A report of its own kind with its position; nothing without a manager
    // holding it.
    void Notify(unsigned code);

    // Offered an event of its source: when the trigger carries the list's
    // identifier, runs the matching actions if enabled, then lets them learn.
    virtual void OnEvent(const CActionTrigger& trigger, const CArg& value, unsigned depth);
    // The clock step of every action while the list is lit, of every action
    // of a touch-panel list (values may be queued), else only of the actions
    // with tasks; then the activity countdown.
    virtual void OnClock(float delta);
    // To be called when an action of this list gained or lost its tasks
    // other than through this list's Add, Load or copy: the action's own
    // Add, Remove, Clear and Load call it.
    void Reclock(const CAction* action);
    // Actions in learn mode take a trigger of their type and leave the mode.
    virtual void Learn(const CActionTrigger& trigger);

    // On restarts the pulse; reports only a change.
    void SetActivity(bool on);
    void DecrementActivity(float delta);

    // A new action labelled uniquely by its type, before `position` when that
    // (taken as unsigned) is below the count, else appended. A timecode list
    // is kept sorted by trigger value, except while Load reads it. Quiet
    // neither reports nor marks the list modified. Never null.
    CAction* Add(TActionTouchScreenType type = tstUnknown, int position = -1, bool quiet = false);
    // `count` new actions at the end, labelled, sorted, reported and
    // selected as that many Adds would leave them, in one pass over the list.
    std::vector<CAction*> Append(unsigned count, TActionTouchScreenType type = tstUnknown, bool quiet = false);
    // Null or an action of another list changes nothing, nor does a list
    // retired (it keeps its actions until it goes). The action is deleted
    // once the tasks running now are done (CRunScope).
    void Remove(const CAction* action);
    // By `offset` places, those between shifting one place; an offset that
    // lands beyond either end, or 0, changes nothing.
    void Move(const CAction* action, int offset);
    // Reports 3 also when empty; as Remove for each action.
    void Clear();

    // Takes a list its owner let go out of the show: deleted once the
    // tasks running now are done, its actions running no further.
    static void Retire(std::unique_ptr<CActionlist> list);
    // Let go by its owner, or being deleted.
    bool IsRetired() const { return m_retired; }

    // Each reports only a change and takes the manager's list lock where a
    // touch panel reads.
    void SetLabel(const std::string& label);
    void SetEnabled(bool enabled);
    void ToggleEnabled();
    void SetIdentifier(const CArg& identifier);
    void AddPage(const std::string& name);
    // Nothing out of range or for the same name.
    void SetPage(unsigned index, const std::string& name);
    // Nothing out of range.
    void RemovePage(unsigned index);
    // Each "page" child element adds its text; reports nothing.
    void LoadPages(TiXmlNode* node);
    // Tells the touch panels the page count without a change.
    void NotifyOrvelTouch();

    // Case-insensitive, over the actions other than `except`.
    bool IsLabelUsed(const std::string& label, const CAction* except) const;
    // The label itself when unused, else "Copy of ..." and then
    // "Copy (n) of ...".
    std::string AssureUniqueLabel(const std::string& label, const CAction* except) const;

    void RefreshReferences();
    // Each passes to every action in order.
    void Dereference(const CActionlist* actionlist);
    void Dereference(const CAction* action);
    void RefreshFixture();
    void Release(const CFixtureSub* sub);
    // The list's flag or any action's.
    bool GetModified() const;
    // False also clears every action's flag.
    void SetModified(bool modified);

    // `number` goes to every action's Load (0 from the action manager, the
    // MIDI slot from a MIDI map).
    void Load(TiXmlNode* node, unsigned number);
    // Clears the modified flags.
    void Save(TiXmlElement* element);

    // The manager's list lock; an empty lock without a manager.
    std::unique_lock<std::mutex> LockLists() const;
    // Label, switch, pages and each action's label, touch type, colour and
    // confirmation; worked out afresh on every call, so any thread holding
    // the list lock may ask.
    CDigest CalculateDigest() const override;
    unsigned GetCount() const { return static_cast<unsigned>(m_actions.size()); }
    // Null beyond the count.
    CAction* GetItem(unsigned index) const;
    // The first action whose label equals `label`, ignoring case; null when none.
    CAction* GetItem(const std::string& label) const;
    // -1 when the action is not one of this list; any address may be asked.
    int IndexOf(const CAction* action) const;
    // The same for an action that exists, without a search while the
    // position the list keeps with it holds.
    int PositionOf(const CAction& action) const;
    // The position in the action manager, -1 without one.
    int GetIndex() const;
    const SActionContext* GetContext() const { return m_context; }
    CActionManager* GetManager() const { return m_manager; }

private:
    void Process(const CCmdItem& item);
    void SetLabelAndRefresh(const std::string& label);
    // Notify(3) and modified.
    void ActionsChanged();
    // The position or -1, and the page count or name reports.
    void ReportPageCount();
    void DeleteActions();
    void Sort();
    // Only actions with tasks have a clock of their own while nothing is lit.
    static bool NeedsClock(const CAction* action);
    // The actions NeedsClock picks, in list order.
    void RefreshClocked();
    // Add with the label given.
    CAction* AddLabelled(TActionTouchScreenType type, int position, bool quiet, const std::string& label);
    // Sort, clock list, references and selection after actions came in.
    void Added(CAction* last);
    // Each action from `from` on keeps its position again; under the lock.
    void Renumber(size_t from);
    // Before an item for the action at `position` when the one before was
    // for another: the fetch stages of the actions after it
    // (CAction::Fetch), the nearest at the last stage.
    void FetchAhead(size_t position);

    // Keeps m_manager_position.
    friend class CActionManager;

    CActionManager* m_manager;
    const SActionContext* m_context;
    // Its position in the manager, as the manager last placed it: a check
    // instead of a search.
    size_t m_manager_position = 0;
    std::vector<std::unique_ptr<CAction>> m_actions;
    // The position FetchAhead last ran for.
    size_t m_fetched = SIZE_MAX;
    // Not owned; a subset of m_actions in the same order.
    std::vector<CAction*> m_clocked;
    float m_activity_countdown = 0.0f;
    // Lit at the start of the previous clock step.
    bool m_was_lit = false;
    bool m_modified = false;
    // While Load reads: the timecode sort and the reference refresh wait for
    // its end.
    bool m_loading = false;
    bool m_retired = false;
};

// Timecode order: the first action's trigger value is less than the second's.
bool SortLT(const CAction* a, const CAction* b);
