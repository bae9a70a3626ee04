#pragma once

#include "engine/personality/BasePersonalityMode.h"
#include "proxy/PrxPersSub.h"

// The mirror of one mode of a model (recipient 7): a sub-fixture definition
// with a label and matrix settings. The model mirror derives it for its
// common part. For now only its place in the tree; every item is dropped.
class CPrxPersMode : public CBasePersonalityMode, public CPrxPersSub {
public:
    CPrxPersMode(CProxyPersonality* root, CPrxPersModel* model);

    // Position in the model's mode list; -1 while the model keeps none.
    int GetIndex() const override;
    unsigned SetIndex(CCmdItem& item) const override;
};
