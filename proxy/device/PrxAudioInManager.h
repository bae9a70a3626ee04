#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/input/BaseAudioInManager.h"
#include "proxy/PrxMirrored.h"

class CProxy;

// The GUI-side mirror of the audio-input manager and its devices.
// Items of its kinds reach it (Receive of CPrxKeepsNothing); it keeps
// nothing of them yet.
class CPrxAudioInManager : public CSubject, public CBaseAudioInManager, public CPrxKeepsNothing {
public:
    explicit CPrxAudioInManager(CProxy* root);
};
