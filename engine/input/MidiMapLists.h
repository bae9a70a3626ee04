#pragma once

#include "base/ActionTypes.h"

class CActionlist;
class TiXmlElement;
class TiXmlNode;

// Where the MIDI slots keep the actionlists of the map each has chosen,
// each slot's in map order. The lists are outside the show: no action
// manager holds them. The action area fills it in and offers them every
// event after the show's lists, so that an event reaches them without
// coming back through the input area. Engine thread.
class CMidiMapLists {
public:
    // A new list of that source appended to the slot's; null for a source
    // no list has.
    virtual CActionlist* Add(unsigned slot, TActionSource source) = 0;
    // One "actionlist" element of a map file appended to the slot's; one
    // without a known "source" is skipped (null). A MIDI list reacts only to
    // this slot's messages; every task without an identifier of its own
    // sends back through this slot.
    virtual CActionlist* Add(unsigned slot, TiXmlNode* element) = 0;
    // Deletes the slot's lists.
    virtual void Clear(unsigned slot) = 0;
    virtual unsigned GetCount(unsigned slot) const = 0;
    // Null past the end.
    virtual CActionlist* GetItem(unsigned slot, unsigned n) const = 0;
    // The clock step of the slot's lists, in order.
    virtual void OnClock(unsigned slot, float delta) = 0;
    // The lists of the map "Generic", one "actionlist" child of the
    // "midimap" element each: one action per control change index of a
    // channel, each with one Control task.
    virtual void SaveGeneric(TiXmlElement* map) const = 0;

protected:
    ~CMidiMapLists() = default;
};
