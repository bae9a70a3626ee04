#pragma once

#include "proxy/PrxSelection.h"
#include "proxy/action/PrxActionlist.h"

class CProxyCue;
class CPrxActionManager;

// The GUI-side mirror of the engine's selection of actionlists (recipient
// 155), its entries actionlist mirrors found through the action manager
// mirror by their positions. GUI thread only.
class CPrxSelectionActionlist : public CPrxSelection<CPrxActionlist> {
public:
    // The manager mirror is the root's at this moment: the root makes it
    // first.
    explicit CPrxSelectionActionlist(CProxyCue* root);

protected:
    CPrxActionlist* ItemAt(unsigned index) const override;

private:
    CPrxActionManager* m_manager;
};
