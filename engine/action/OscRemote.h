#pragma once

#include "base/ActionTypes.h"
#include "engine/action/BaseActionlist.h"
#include "engine/common/BaseActionTrigger.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CAction;
class CActionTrigger;
class CActionlist;
class CArg;
struct SActionContext;

// The built-in OSC remote: a fixed OSC vocabulary for the control surface,
// held as actionlists of its own. They have no manager, so they are no part
// of the show: never saved, mirrored, counted or edited, and no setting
// switches them off. The engine root builds them when it wires its managers
// (before its thread starts) and deletes them when it unwires; the action
// manager hands the remote every event it delivers. Engine thread otherwise.
class COscRemote {
public:
    // The context is kept, not owned; no lists yet.
    explicit COscRemote(const SActionContext& context);
    // Deletes the lists still held, the last first.
    ~COscRemote();
    COscRemote(const COscRemote&) = delete;
    COscRemote& operator=(const COscRemote&) = delete;

    // Builds the lists, in their fixed order.
    void SetManagers();
    // Deletes the lists, the last first.
    void ClearManagers();
    // Engine thread: the clock of each list an event reached, until its
    // pulse and the one cycle after it are over. The remote's tasks
    // (dashboard, playback and OSC) have no clock of their own, so an
    // unlit list has nothing to clock.
    void OnClock(float delta);
    // While a list is awake.
    bool NeedsClock() const { return !m_awake.empty(); }
    // Engine thread: the event to every list of its source, in order, at
    // depth 0 whatever depth it arrived with.
    void OnEvent(TActionSource source, CActionTrigger& trigger, const CArg& value);
    // No list of the remote has a source whose events are skipped.
    void SkipEvents(TActionSource /*source*/, size_t /*count*/) {}
    // Whether a list of the remote takes events of that source.
    bool TakesEvents(TActionSource source) const;

    // An incoming action on `address` whose one task has that type and
    // feature and works on the message's value; null when the list refuses
    // another action.
    static CAction* AddOscAction(CActionlist* list, const std::string& address, TActionTaskType type,
                                 TActionTaskFeature feature);

    // One incoming action as the builders describe it: its address and its
    // task; the identifier and parameter 1 are set when at least 0.
    struct SIncoming {
        std::string address;
        TActionTaskType type;
        TActionTaskFeature feature;
        TActionTaskFunction function;
        int64_t identifier;
        int64_t parameter;
    };

    // One outgoing action: the event's type, and its index when at least 0;
    // the addresses are sent in this order.
    struct SOutgoing {
        TActionTriggerType type;
        int64_t index;
        TActionTaskFeature feature;
        std::vector<std::string> addresses;
    };

    unsigned GetCount() const { return static_cast<unsigned>(m_lists.size()); }
    // Null beyond the count.
    CActionlist* GetItem(unsigned index) const;

private:
    // A new list of that source and label, appended before it is filled.
    CActionlist& NewList(TActionSource source, const std::string& label);
    // Fills a new action with the row; a refused task leaves it without.
    static void AddIncoming(CAction* action, CActionTrigger& trigger, const SIncoming& row);
    // A list of source OSC holding the rows in order.
    void LoadIncoming(const std::string& label, const std::vector<SIncoming>& rows);
    // A list of that dashboard source holding one action per row; each
    // address is an OSC task that sends the event's value to the forward
    // list.
    void LoadOutgoing(TActionSource source, const std::string& label, const std::vector<SOutgoing>& rows);

    void LoadIncomingPlaybackFader();
    void LoadIncomingPlaybackButton();
    void LoadIncomingBankFader();
    void LoadIncomingBankButton();
    void LoadIncomingSelection();
    void LoadIncomingTempo();
    void LoadIncomingMaster();
    void LoadIncomingProgrammer();
    void LoadIncomingCommandLine();
    void LoadIncomingGroup();
    void LoadIncomingFixture();
    void LoadIncomingPalette();
    void LoadOutgoingBankFader();
    void LoadOutgoingBankButton();
    void LoadOutgoingPlaybackFader();
    void LoadOutgoingPlaybackButton();
    void LoadOutgoingSelection();
    void LoadOutgoingTempo();
    void LoadOutgoingMaster();
    void LoadOutgoingProgrammer();
    void LoadOutgoingCommandLine();
    void LoadOutgoingGroup();
    void LoadOutgoingFixture();
    void LoadOutgoingPalette();

    const SActionContext* m_context;
    std::vector<std::unique_ptr<CActionlist>> m_lists;
    // Bit n: a list of source n is held.
    uint64_t m_sources = 0;

    // A list an event reached, by position, and the clocks in a row that
    // found it unlit afterwards.
    struct SAwake {
        size_t list;
        unsigned quiet;
    };
    // Marks the list at that position awake again.
    void Wake(size_t list);
    // At most one entry per list, reserved for all, so an event never allocates.
    std::vector<SAwake> m_awake;
};
