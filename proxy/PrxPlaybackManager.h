#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxyCue;

// The GUI-side mirror of the playback manager: fader and button banks.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxPlaybackManager : public CSubject {
public:
    explicit CPrxPlaybackManager(CProxyCue* root);
    void Receive(const CCmdItem& item);
};
