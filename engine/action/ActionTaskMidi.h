#pragma once

#include "base/Colour8.h"
#include "base/MidiMessage.h"
#include "engine/action/ActionTask.h"

#include <optional>

class CAction;
struct SActionContext;
class CMidiManager;

// MIDI: sends one message through the MIDI manager's slot that the
// identifier (a number) names: a fixed message, the event's value, or the
// velocity that lights a pad of a Launchpad, APC40 or OhmRGB controller in
// the colour of the event. A data byte never exceeds 127, as a larger one
// would be a status byte on the wire. Engine thread.
class CActionTaskMidi : public CActionTask {
public:
    // Feature "Send", function "Set", slot 0; without a MIDI manager the task
    // sends nothing.
    CActionTaskMidi(CAction* action, const SActionContext* context, TCmdRecepient recipient, CMidiManager* midi);

    // The message of Message, when there is one, to the identifier's slot;
    // an identifier of another type than a number names no slot, and the
    // task sends nothing (logged once).
    void OnEvent(const CArg& value, unsigned depth) override;
    // "Set": a MIDI address and a data value (0 to 126); "Control": the MIDI
    // address; the continuous functions and Reset keep theirs; every other
    // function types both Unknown, keeping their values, so that the pad
    // functions send with the stored address.
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

    // What the function makes of the event; none for a function that sends
    // nothing ("Inverted Control" among them).
    std::optional<CMidiMessage> Message(const CArg& value) const;
    // The velocity of the pad colour for the event: a play state by its
    // display colour, a Bool red or black, a colour as it is.
    static unsigned char OnEventLaunchpad(const CArg& value);
    static unsigned char OnEventApc40(const CArg& value);

private:
    struct SPadColour {
        CColour8 colour;
        unsigned char launchpad;
        unsigned char apc40;
    };
    struct SOhmColour {
        CColour8 colour;
        unsigned char value;
    };
    static const SPadColour c_pad_colours[];
    static const SOhmColour c_ohm_colours[];

    static CColour8 PadColour(const CArg& value);
    static unsigned char ControlValue(const CArg& value);
    static unsigned char OhmRgbValue(const CArg& value);

    CMidiManager* m_midi;
    bool m_refusal_logged = false;
};
