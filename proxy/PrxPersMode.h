#pragma once

#include "engine/personality/BasePersonalityMode.h"
#include "proxy/PrxPersSub.h"

// The mirror of one mode of a model (recipient 7): a sub-fixture definition
// with a label and matrix settings. The model mirror derives it for its
// common part. For now only its place in the tree and the wheels it holds
// directly: its own items are dropped and its digest is the empty one.
class CPrxPersMode : public CBasePersonalityMode, public CPrxPersSub {
public:
    CPrxPersMode(CProxyPersonality* root, CPrxPersModel* model);

    // Position in the model's mode list; -1 while the model keeps none.
    int GetIndex() const override;
    unsigned SetIndex(CCmdItem& item) const override;
    CDigest CalculateDigest() const override { return CDigest(); }

protected:
    void Process(const CCmdItem& /*item*/) override {}
    // A wheel of the mode (10), or of the model's common part (8).
    std::unique_ptr<CPrxPersWheel> CreateWheel() override;
};
