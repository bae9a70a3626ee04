#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;

// The GUI-side mirror of the audio-input manager and its devices.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxAudioInManager : public CSubject {
public:
    explicit CPrxAudioInManager(CProxy* root);
    void Receive(const CCmdItem& item);
};
