#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;

// The GUI-side mirror of the palette manager and its palettes.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxPaletteManager : public CSubject {
public:
    explicit CPrxPaletteManager(CProxy* root);
    void Receive(const CCmdItem& item);
};
