/*
 * Holds the triggers of a MIDI map's actions on one channel: learning ignores addresses from other
 * channels, and a channel change rewrites the channel in the trigger of each action already in the
 * list.
 */
#include "engine/action/ActionlistMidi.h"

#include "base/MidiAddress.h"

#include <algorithm>

CActionlistMidi::CActionlistMidi(const SActionContext* context, CActionManager* manager)
    : CActionlist(manager, context, asMidi) {}

void CActionlistMidi::Learn(const CActionTrigger& trigger) {
    const CMidiAddress address = trigger.GetValue();
    if (address.GetChannel() != m_channel) {
        return;
    }
    for (unsigned i = 0; i < GetCount(); ++i) {
        CAction* action = GetItem(i);
        if (action->GetLearn()) {
            action->SetTrigger(trigger, false);
        }
    }
}

void CActionlistMidi::SetChannel(unsigned char channel) {
    // Clamped before the comparison, so 200 on a list already at 15 counts as no change and
    // neither reports nor marks the list modified.
    channel = std::min(channel, c_max_channel);
    if (channel == m_channel) {
        return;
    }
    m_channel = channel;
    Notify(ncMidiChannel);
    SetModified(true);
    SetMidiChannels();
}

void CActionlistMidi::SetMidiChannels() {
    for (unsigned i = 0; i < GetCount(); ++i) {
        CAction* action = GetItem(i);
        CActionTrigger trigger(action->GetTrigger());
        CMidiAddress address = trigger.GetValue();
        address.SetChannel(m_channel);
        trigger = address;
        action->SetTrigger(trigger, false);
    }
}
