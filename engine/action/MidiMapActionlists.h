#pragma once

#include "engine/input/MidiMapLists.h"

#include <cstdint>
#include <memory>
#include <vector>

class CActionTrigger;
class CArg;
struct SActionContext;

// The actionlists of the MIDI slots' maps, slot by slot. Owned by the
// action manager, which offers them every event after the show's lists.
// Engine thread.
class CMidiMapActionlists : public CMidiMapLists {
public:
    // The engine is handed to each list made; not owned.
    explicit CMidiMapActionlists(const SActionContext* context) : m_context(context) {}
    // Deletes every slot's lists.
    ~CMidiMapActionlists();
    CMidiMapActionlists(const CMidiMapActionlists&) = delete;
    CMidiMapActionlists& operator=(const CMidiMapActionlists&) = delete;

    CActionlist* Add(unsigned slot, TActionSource source) override;
    CActionlist* Add(unsigned slot, TiXmlNode* element) override;
    void Clear(unsigned slot) override;
    unsigned GetCount(unsigned slot) const override;
    CActionlist* GetItem(unsigned slot, unsigned n) const override;
    void OnClock(unsigned slot, float delta) override;
    void SaveGeneric(TiXmlElement* map) const override;

    // Offers an event at depth 0 to every list of that source, slot by
    // slot, each slot's in order.
    void OnEvent(TActionSource source, CActionTrigger& trigger, const CArg& value);
    // Whether a slot holds a list of that source.
    bool TakesEvents(TActionSource source) const;

private:
    struct SSlot {
        std::vector<std::unique_ptr<CActionlist>> lists;
        // A bit per source the lists listen to, so that an event of another
        // source costs no walk.
        uint64_t sources = 0;
    };
    bool TakesEvents(const SSlot& slot, TActionSource source) const;

    const SActionContext* m_context;
    std::vector<SSlot> m_slots;
};
