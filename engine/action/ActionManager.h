#pragma once

#include "app/EnginePart.h"
#include "engine/action/Actionlist.h"
#include "engine/action/BaseActionManager.h"
#include "engine/action/MidiMapActionlists.h"
#include "engine/action/TouchPanelActionlists.h"
#include "engine/common/BaseActionTrigger.h"
#include "engine/common/EventSink.h"
#include "engine/cue/CueActionMaker.h"
#include "engine/device/DiscoveryListener.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CActionTask;
class CActionTrigger;
class CArg;
class CCore;
class CCoreManager;
class CCueManager;
class CFixtureSub;
class CGoboManager;
class CMidiManager;
class COptions;
class COscRemote;
class CSelectionActionlist;
class TiXmlElement;
class TiXmlNode;
struct SActionContext;

// The actionlists of the show; owns them. The one door of every input event
// (OnEvent), the "actions" section of the show file and recipient
// ActionManager. Engine thread, except LockLists.
class CActionManager : public CEnginePart,
                       public CBaseActionManager,
                       public CEventSink,
                       public CCueActionMaker,
                       public CDiscoveryListener {
public:
    // Deliveries nested deeper than this (an action whose task makes its own
    // source raise the same event again) are dropped.
    static constexpr unsigned c_max_event_nesting = 8;

    // The root's manager, whose lists, actions and tasks reach the parts
    // through the context.
    explicit CActionManager(const SActionContext& context);
    // A manager outside an engine (tests, tools): no parent and no parts.
    CActionManager();
    // Clears and reports ncRelease.
    ~CActionManager() override;
    CActionManager(const CActionManager&) = delete;
    CActionManager& operator=(const CActionManager&) = delete;
    // Appends a copy of every list of `other` (CActionlist::operator=).
    CActionManager& operator+=(const CActionManager& other);

    void Receive(const CCmdItem& item) final;
    // Takes the device manager, OSC remote, cue manager and actionlist
    // selection from the context, and offers events to the MIDI map lists.
    void SetManagers();
    // Deletes every list, then drops the links.
    void ClearManagers();
    // Every list's clock step, then the pulses of cue actions.
    void OnClock(float delta);
    // While there is a list or a lit cue action.
    bool NeedsClock() const { return !m_actionlists.empty() || !m_lit.empty(); }
    // Offers one input event to the actionlists of that source in list
    // order, then to the MIDI map lists and the OSC remote; records it.
    void OnEvent(TActionSource source, CActionTrigger& trigger, const CArg& value, unsigned depth) override;
    // Whether a list of that source listens, the OSC remote's included:
    // while none does, a source may
    // count events as offered (SkipEvents) instead of raising them.
    bool TakesEvents(TActionSource source) const override;
    // Counts `count` events of that source as offered, recording none, and
    // tells the OSC remote: a source about to offer more events
    // in a row than the record holds skips those that the later ones would
    // push out of it anyway. This holds only while nothing but the record
    // and the counts takes an event: a source must offer every event once
    // anything reacts to them (TakesEvents).
    void SkipEvents(TActionSource source, size_t count) override;
    // The action of a new cue, bound to this engine; kept until Forget, so
    // that its tasks let go of the lists and actions deleted meanwhile.
    std::unique_ptr<CCueAction> MakeAction(CCue* cue) override;

    // One event as it was offered.
    struct SEvent {
        TActionSource source;
        TActionTriggerType type;
        CArg value;
        unsigned depth;
        // The value the trigger carries: which instance of the source.
        CArg trigger_value;
        TActionFlank flank = afChange;
        CArg identifier;
    };
    // The latest events offered, oldest first: at least the last
    // c_events_kept, at most twice as many. The reference holds until the
    // next event is offered.
    static constexpr size_t c_events_kept = 256;
    // The slots of the record: of more events offered in a row, only the
    // last this many can ever be seen.
    static constexpr size_t c_events_recorded = 2 * c_events_kept;
    const std::vector<SEvent>& GetEvents() const;
    // Events offered since the start, the ones let go included.
    size_t GetEventTotal() const { return m_event_total; }

    // The nesting depth of the action task running now (its action's depth
    // + 1), 0 outside tasks. Events a task causes are raised at this depth,
    // so that actions that trigger each other end at the depth limit.
    unsigned GetDepth() const override { return m_depth; }
    void SetDepth(unsigned depth) { m_depth = depth; }

    // A cue's action that lit is clocked here until its pulse ends: no
    // list clocks it. Forget before the action goes (the cue's action does
    // as it is deleted).
    void ClockLit(CAction* action);
    void Forget(const CAction* action);

    // Every element child becomes a list of its "source" (Unknown without);
    // those past the limit are skipped. Keeps the lists there are.
    void Load(TiXmlNode* section);
    // One list from one element, without the reference refresh and report.
    void AddAndParse(TiXmlNode* node);
    // One "actionlist" element per list; clears the modified flags.
    void Save(TiXmlElement* section);
    // Deletes every list from the last; reports only when there were any.
    void Clear();
    // The manager's flag or any list's.
    bool GetModified() const;
    // False also clears every list's flag.
    void SetModified(bool modified);

    // A device found by discovery: each list and task whose identifier is
    // its address raises its count once.
    void NotifyNewIdentifer(CCore* device) override;
    // Raises or lowers the count of the device an IpAddress names.
    void SetUsedAsIdentifer(const CArg& identifier, bool used);

    // A new list labelled by its source's name, before `position` when that
    // (as unsigned) is below the count, else appended; it becomes the
    // actionlist selection. Quiet sends no count. Null at the limit, and
    // then nothing changes or is sent.
    CActionlist* Add(TActionSource source = asUnknown, int position = -1, bool quiet = false);
    // A ready-made list of that template before `position` as Add places
    // it; then, unless quiet, the count (also at the limit, when the list is
    // null). A template past the last does nothing and sends nothing.
    CActionlist* Add(TActionTemplate value, int position, bool quiet);
    // The template builders: null at the limit, and then nothing is made.
    CActionlist* AddGpiToDashboardPlaybackButton(int position);
    CActionlist* AddGpiPlaybackFaderWithDimmer(int position);
    CActionlist* AddDmxPlaybackFader(int position);
    CActionlist* AddTouchPlaybackFader(int position);
    // Null or a list not held changes nothing.
    void Remove(const CActionlist* actionlist);
    // The first list with that label, ignoring case.
    void Remove(const std::string& label);
    // By `offset` places, those between shifting one place; an offset that
    // lands beyond either end, or 0, changes nothing.
    void Move(const CActionlist* actionlist, int offset);

    // "base 01", "base 02", ... (List without a base): the first no list
    // carries, ignoring case. Never cut.
    std::string CreateUniqueLabel(const std::string& base) const;
    bool IsLabelUsed(const std::string& label, const CActionlist* except) const;
    // The label when unused, else "Copy of ..." and then "Copy (n) of ...".
    std::string AssureUniqueLabel(const std::string& label, const CActionlist* except) const;
    // Every list's references, then those of the cues' actions; waits while
    // Load reads.
    void RefreshReferences();
    // The tasks of the lists whose parameters name an action or actionlist
    // enter and leave here, so that a refresh visits only them.
    void KeepReferences(CActionTask* task);
    void ForgetReferences(const CActionTask* task);
    // Every list's actions and every cue's action drop their pointers to
    // what is about to go; while Clear deletes every list, only the cues'.
    void Dereference(const CActionlist* actionlist);
    void Dereference(const CAction* action);
    // Every list's actions bind their targets again after a patch change.
    void RefreshFixture();
    // Every list's actions' targets let go of the sub-fixture about to go.
    void Release(const CFixtureSub* sub);

    unsigned GetCount() const { return static_cast<unsigned>(m_actionlists.size()); }
    // Null beyond the count.
    CActionlist* GetItem(unsigned index) const;
    // The first actionlist whose label equals `label`, ignoring case; null when none.
    CActionlist* GetItem(const std::string& label) const;
    // -1 when absent.
    int IndexOf(const CActionlist* actionlist) const;
    bool Contains(const CAction* action) const;

    // The same over the lists of one source, by their position among them.
    unsigned GetCount(TActionSource source) const;
    CActionlist* GetItem(TActionSource source, unsigned index) const;
    int IndexOf(TActionSource source, const CActionlist* actionlist) const;
    // Null before SetManagers and after ClearManagers.
    CSelectionActionlist* GetSelectionActionlist() const { return m_selection_actionlist; }
    // What its lists are made with; null outside an engine.
    const SActionContext* GetContext() const { return m_context; }

    // The lists of the MIDI slots' maps, which the MIDI manager fills.
    CMidiMapLists& GetMidiMapLists() { return m_midi_maps; }
    // What the touch-panel server reads of the touch-panel lists.
    CTouchPanelLists& GetTouchPanelLists() { return m_touch_lists; }

    // Held by the engine thread while it changes what a touch panel reads
    // (lists, actions, labels, pages, touch types, colours, confirmations,
    // triggers) and by the touch-panel server while it answers a request.
    // The engine thread reads without it: it is the only writer.
    std::unique_lock<std::mutex> LockLists() const { return std::unique_lock<std::mutex>(m_lists_lock); }

private:
    // Each list from `from` on keeps its position again; under the lock.
    void Renumber(size_t from);
    void Process(const CCmdItem& item);
    void Notify(unsigned code);
    void ReportCount();
    void Record(TActionSource source, const CActionTrigger& trigger, const CArg& value, unsigned depth);

    const SActionContext* m_context;
    // The MIDI map lists while wired: they take no event before
    // SetManagers or after ClearManagers.
    CMidiMapActionlists* m_midi = nullptr;
    CCoreManager* m_devices = nullptr;
    COscRemote* m_remote = nullptr;
    CCueManager* m_cues = nullptr;
    CSelectionActionlist* m_selection_actionlist = nullptr;
    // Declared before the lists, whose tasks leave it as they go.
    std::vector<CActionTask*> m_referring;
    std::vector<std::unique_ptr<CActionlist>> m_actionlists;
    // The record as a ring of 2 * c_events_kept slots, made once: event n
    // fills slot n % size by assignment, so that an event (a fading Art-Net
    // input offers millions a second) neither makes nor frees a value.
    std::vector<SEvent> m_event_ring;
    size_t m_event_total = 0;
    // GetEvents's copy in order, and the total it was made at.
    mutable std::vector<SEvent> m_events;
    mutable size_t m_events_total = 0;
    unsigned m_depth = 0;
    // Deliveries of OnEvent running now, and whether the burst was logged.
    unsigned m_nesting = 0;
    bool m_nesting_logged = false;
    bool m_modified = false;
    bool m_loading = false;
    bool m_clearing = false;
    std::vector<CAction*> m_lit;
    // The actions MakeAction made for the cues, until they go.
    std::vector<CAction*> m_cue_actions;
    mutable std::mutex m_lists_lock;
    CMidiMapActionlists m_midi_maps;
    CTouchPanelActionlists m_touch_lists{*this};
};
