/*
 * Keeps the actionlists that belong to each MIDI slot's map and runs them on events and clocks.
 * Lists enter a slot through Add, either empty for a given source or loaded from an XML element,
 * and leave through Clear, which hands them to CActionlist::Retire. Each slot also keeps a bit per
 * source, set by Add and reset by Clear, which OnEvent tests before it walks the slot's lists.
 * SaveGeneric stands apart from the slots: it builds a standard map from a table in temporary
 * lists and writes that out.
 */
#include "engine/action/MidiMapActionlists.h"

#include "app/App.h"
#include "base/MidiAddress.h"
#include "engine/action/ActionTask.h"
#include "engine/action/ActionlistMidi.h"
#include "engine/action/RunScope.h"

#include <tinyxml.h>

#include <algorithm>

namespace {

// The lists of the generic map: one action per control change index of a
// channel, each with one Control task.
struct SGenericRow {
    // Null continues the list of the row before, so the first row of the table must have a label.
    const char* label;
    unsigned channel;
    unsigned first;
    unsigned count;
    TActionTaskType type;
    // The four "misc" rows keep the task's own identifier.
    bool indexed;
    TActionTaskFeature feature;
};
// Makes six lists with 324 actions: five lists of 64, and "misc", whose four rows put control
// change indexes 0 to 3 of channel value 15 in one list.
constexpr SGenericRow c_generic_rows[] = {
    {"control fader level pri", 0, 0, 64, attPlaybackFader, true, atfeIntensity},
    {"control fader level sec", 1, 0, 64, attPlaybackFader, true, atfeSpeed},
    {"control fader level ter", 3, 0, 64, attPlaybackFader, true, atfeAttack},
    {"control fader button pri", 5, 0, 64, attDashboardPlaybackButtonGrid, true, atfeButtonPrimair},
    {"control fader button sec", 6, 0, 64, attDashboardPlaybackButtonGrid, true, atfeButtonSecundair},
    {"misc", 15, 0, 1, attDashboardMaster, false, atfeLevelPrimair},
    {nullptr, 15, 1, 1, attDashboardMaster, false, atfeButtonPrimair},
    {nullptr, 15, 2, 1, attDashboardTempo, false, atfeButtonPrimair},
    {nullptr, 15, 3, 1, attDashboardTempo, false, atfeButtonSecundair},
};

} // namespace

CMidiMapActionlists::~CMidiMapActionlists() {
    // Goes through Clear so that the lists are retired here too, not simply destroyed with the
    // vector.
    for (unsigned slot = 0; slot < m_slots.size(); ++slot) {
        Clear(slot);
    }
}

CActionlist* CMidiMapActionlists::Add(unsigned slot, TActionSource source) {
    // Also keeps the shift below within the 64 bits of the slot's source set.
    if (source >= asUnknown) {
        return nullptr;
    }
    std::unique_ptr<CActionlist> list;
    if (source == asMidi) {
        list = std::make_unique<CActionlistMidi>(m_context, nullptr);
    } else {
        list = std::make_unique<CActionlist>(nullptr, m_context, source);
    }
    // Slots skipped over come into being empty: a first list for slot 3 makes slots 0 to 2 as
    // well.
    if (slot >= m_slots.size()) {
        m_slots.resize(slot + 1);
    }
    SSlot& held = m_slots[slot];
    held.sources |= uint64_t{1} << source;
    held.lists.push_back(std::move(list));
    // The slot keeps ownership. The pointer survives growth of either vector, as only the
    // unique_ptr moves, and ends with Clear.
    return held.lists.back().get();
}

CActionlist* CMidiMapActionlists::Add(unsigned slot, TiXmlNode* element) {
    const TiXmlElement* list_element = element != nullptr ? element->ToElement() : nullptr;
    if (list_element == nullptr) {
        return nullptr;
    }
    const char* source_text = list_element->Attribute("source");
    // A missing attribute and an unrecognised name both end as asUnknown, which Add refuses, so
    // one branch reports both.
    const TActionSource source = source_text != nullptr ? CBaseActionlist::StringToSource(source_text) : asUnknown;
    CActionlist* list = Add(slot, source);
    if (list == nullptr) {
        const char* label = list_element->Attribute("label");
        CApp::Log("MidiMap",
                  std::string("Map list \"") + (label != nullptr ? label : "") + "\" names no known source (\"" +
                      (source_text != nullptr ? source_text : "") + "\"): skipped",
                  1);
        return nullptr;
    }
    list->Load(element, slot);
    // Comes after Load so that a MIDI list ends up listening to the slot it was added to, whatever
    // identifier loading gave it.
    if (source == asMidi) {
        list->SetIdentifier(CArg(slot));
    }
    return list;
}

void CMidiMapActionlists::Clear(unsigned slot) {
    if (slot >= m_slots.size()) {
        return;
    }
    // A task of one of them may be choosing the slot's map.
    std::vector<std::unique_ptr<CActionlist>> lists;
    // Empties the slot before the first list is retired, so code that looks at the slot meanwhile
    // finds no list that is on its way out.
    lists.swap(m_slots[slot].lists);
    m_slots[slot].sources = 0;
    while (!lists.empty()) {
        CActionlist::Retire(std::move(lists.back()));
        lists.pop_back();
    }
}

unsigned CMidiMapActionlists::GetCount(unsigned slot) const {
    return slot < m_slots.size() ? static_cast<unsigned>(m_slots[slot].lists.size()) : 0u;
}

CActionlist* CMidiMapActionlists::GetItem(unsigned slot, unsigned n) const {
    return n < GetCount(slot) ? m_slots[slot].lists[n].get() : nullptr;
}

void CMidiMapActionlists::OnClock(unsigned slot, float delta) {
    const CRunScope scope;
    // The count is read again on each round, since an action run by a list can change the slot's
    // lists.
    for (size_t n = 0; n < GetCount(slot); ++n) {
        m_slots[slot].lists[n]->OnClock(delta);
    }
}

void CMidiMapActionlists::OnEvent(TActionSource source, CActionTrigger& trigger, const CArg& value) {
    // A task may choose another map for a slot, or add a slot: walk by index.
    const CRunScope scope;
    for (size_t slot = 0; slot < m_slots.size(); ++slot) {
        if (!TakesEvents(m_slots[slot], source)) {
            continue;
        }
        for (size_t n = 0; n < m_slots[slot].lists.size(); ++n) {
            // Taken afresh for each n: a reference to the slot or its vector would dangle once a
            // task adds a slot and m_slots moves.
            CActionlist* list = m_slots[slot].lists[n].get();
            if (list->GetSource() == source) {
                list->OnEvent(trigger, value, 0);
            }
        }
    }
}

bool CMidiMapActionlists::TakesEvents(TActionSource source) const {
    return std::any_of(m_slots.begin(), m_slots.end(),
                       [this, source](const SSlot& slot) { return TakesEvents(slot, source); });
}

bool CMidiMapActionlists::TakesEvents(const SSlot& slot, TActionSource source) const {
    // The range test comes first because a shift by 64 or more is undefined.
    return source < asUnknown && (slot.sources & (uint64_t{1} << source)) != 0;
}

void CMidiMapActionlists::SaveGeneric(TiXmlElement* map) const {
    std::vector<std::unique_ptr<CActionlist>> lists;
    for (const SGenericRow& row : c_generic_rows) {
        if (row.label != nullptr) {
            // These lists exist only for the saving; no slot holds them, so they receive no
            // events.
            lists.push_back(std::make_unique<CActionlist>(nullptr, m_context, asMidi));
            lists.back()->SetLabel(row.label);
        }
        for (unsigned index = row.first; index < row.first + row.count; ++index) {
            CAction* action = lists.back()->Add(tstUnknown, -1, true);
            CMidiAddress address;
            address.SetMessageType(mtControlChange);
            address.SetChannel(static_cast<unsigned char>(row.channel));
            address.SetIndex(static_cast<unsigned char>(index));
            CActionTrigger trigger;
            trigger = address;
            trigger.SetFlank(afChange);
            action->SetTrigger(trigger, true);
            CActionTask* task = action->Add(row.type, -1, true);
            task->SetFunction(atfuControl);
            task->SetFeature(row.feature);
            // Ties control to strip or button: index 5 of an indexed row drives identifier 5.
            if (row.indexed) {
                task->SetIdentifier(CArg(index));
            }
        }
    }
    for (const std::unique_ptr<CActionlist>& list : lists) {
        auto* element = new TiXmlElement("actionlist");
        // The map owns the element from here on, so it is not deleted here.
        map->LinkEndChild(element);
        list->Save(element);
    }
}
