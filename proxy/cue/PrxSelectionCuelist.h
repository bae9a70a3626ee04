#pragma once

#include "app/CmdItem.h"
#include "proxy/PrxSelection.h"
#include "proxy/cue/PrxCuelist.h"

class CProxyCue;
class CPrxCueManager;

// The GUI-side mirror of the engine's selection of cuelists (recipient 153),
// its entries the cuelist mirrors of the cue manager mirror, each named by
// its position there. GUI thread only.
class CPrxSelectionCuelist : public CPrxSelection<CPrxCuelist> {
public:
    // The manager mirror is the root's at this moment: the root makes it
    // first.
    explicit CPrxSelectionCuelist(CProxyCue* root);

    CPrxCueManager* GetCueManager() const { return m_manager; }

protected:
    // A reply names the cuelist by its position at level 1.
    CPrxCuelist* ItemAt(unsigned index) const override;

private:
    CPrxCueManager* m_manager;
};
