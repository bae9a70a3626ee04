#pragma once

#include "app/EnginePart.h"
#include "engine/action/Actionlist.h"
#include "engine/action/BaseActionTrigger.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CActionTrigger;
class CArg;
class CBeatSynthesiser;
class CCore;
class CEngine;
class CGoboManager;
class COptions;
class CProgrammer;
class CSelectionFixture;
class TiXmlElement;
class TiXmlNode;

// The actionlists of the show; owns them.
class CActionManager : public CEnginePart {
public:
    CActionManager(CEngine* engine, CGoboManager* gobos, CSelectionFixture* selection, CBeatSynthesiser* beat,
                   COptions* options, CProgrammer* programmer);
    CActionManager(const CActionManager&) = delete;
    CActionManager& operator=(const CActionManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void OnClock(float delta);
    // Offers one input event to the actionlists of that source, then to the
    // OSC remote.
    void OnEvent(TActionSource source, CActionTrigger& trigger, const CArg& value, unsigned depth);
    // Counts `count` events of that source as offered, recording none, and
    // has the OSC remote count them too: a source about to offer more events
    // in a row than the record holds skips those that the later ones would
    // push out of it anyway. This holds only while nothing but the record
    // and the counts takes an event: a source must offer every event once
    // anything reacts to them.
    void SkipEvents(TActionSource source, size_t count);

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
    unsigned GetDepth() const { return m_depth; }
    void SetDepth(unsigned depth) { m_depth = depth; }

    // A cue's action that lit is clocked here until its pulse ends: no
    // list clocks it. Forget before the action goes.
    void ClockLit(CAction* action);
    void Forget(const CAction* action);

    void Load(TiXmlNode* section);
    void Save(TiXmlElement* section);
    // Deletes every actionlist.
    void Clear();
    bool GetModified() const;
    // Stand-in until triggers name devices: records the devices told, in order.
    void NotifyNewIdentifer(CCore* device);
    const std::vector<CCore*>& GetNewIdentifiers() const { return m_new_identifiers; }

    // Appends a new, empty actionlist of that source with an empty label.
    CActionlist* Add(TActionSource source = asUnknown);
    unsigned GetCount() const { return static_cast<unsigned>(m_actionlists.size()); }
    // Null beyond the count.
    CActionlist* GetItem(unsigned index) const;
    // The first actionlist whose label equals `label`, ignoring case; null when none.
    CActionlist* GetItem(const std::string& label) const;
    // -1 when absent.
    int IndexOf(const CActionlist* actionlist) const;

    // The same over the lists of one source, by their position among them.
    unsigned GetCount(TActionSource source) const;
    CActionlist* GetItem(TActionSource source, unsigned index) const;
    int IndexOf(TActionSource source, const CActionlist* actionlist) const;

    // Held by the engine thread while it changes what a touch panel reads
    // (lists, actions, labels, pages, touch types, colours, confirmations,
    // triggers) and by the touch-panel server while it answers a request.
    // The engine thread reads without it: it is the only writer.
    std::unique_lock<std::mutex> LockLists() const { return std::unique_lock<std::mutex>(m_lists_lock); }

private:
    CEngine* m_engine;
    std::vector<std::unique_ptr<CActionlist>> m_actionlists;
    // The record as a ring of 2 * c_events_kept slots, made once: event n
    // fills slot n % size by assignment, so that an event (a fading Art-Net
    // input offers millions a second) neither makes nor frees a value.
    std::vector<SEvent> m_event_ring;
    size_t m_event_total = 0;
    // GetEvents's copy in order, and the total it was made at.
    mutable std::vector<SEvent> m_events;
    mutable size_t m_events_total = 0;
    // Never dereferenced: a device told may be gone.
    std::vector<CCore*> m_new_identifiers;
    unsigned m_depth = 0;
    std::vector<CAction*> m_lit;
    mutable std::mutex m_lists_lock;
};
