#pragma once

#include "engine/cue/BasePlayback.h"

class CPrxPlayback;

// A copied playback: the label of its cuelist, its bundle, fader start and
// background. It is pasted onto an existing playback through that
// playback's own setters. The base's other fields stay at their defaults in
// every snapshot. A plain value.
class CPrxClipPlayback : public CBasePlayback {
public:
    // A snapshot stands for no bank: a type no bank has.
    static constexpr TPlaybackType c_type = static_cast<TPlaybackType>(3);

    // Empty label, bundle 0, both switches off.
    CPrxClipPlayback() : CBasePlayback(c_type) {}
    // The four values as the mirror holds them; nothing is sent.
    CPrxClipPlayback& operator=(const CPrxPlayback& playback);

    // Assigns the cuelist by label, then sets bundle, fader start and
    // background, each its own undoable macro as the mirror sends them;
    // nothing for a null playback. A label naming no cuelist leaves the
    // playback unassigned, as the engine treats any label.
    void Assign(CPrxPlayback* playback) const;
};
