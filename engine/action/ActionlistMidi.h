#pragma once

#include "engine/action/Actionlist.h"

// The list of one MIDI map: source MIDI, one channel for all its actions.
// Its actions in learn mode keep learning every event on that channel.
class CActionlistMidi : public CActionlist {
public:
    static constexpr unsigned char c_max_channel = 15;

    explicit CActionlistMidi(const SActionContext* context = nullptr, CActionManager* manager = nullptr);

    // Takes every event on the list's channel, whatever its trigger type,
    // and stays in learn mode.
    void Learn(const CActionTrigger& trigger) override;
    unsigned char GetChannel() const { return m_channel; }
    // Above 15 gives 15; a change reports and moves every action's trigger
    // onto the channel.
    void SetChannel(unsigned char channel);
    void SetMidiChannels();

private:
    unsigned char m_channel = 0;
};
