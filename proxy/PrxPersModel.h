#pragma once

#include "proxy/PrxPersMode.h"

class CPrxPersManufacturer;

// The mirror of one model of a manufacturer (recipient 6). A model is itself
// a mode: its common part. For now only what its manufacturer needs: its
// place in the index path (levels 0 and 1), the road of its macros and
// stale digests up the tree, and a label. It mirrors nothing yet: every item
// is dropped and its digest is the empty one.
class CPrxPersModel final : public CPrxPersMode {
public:
    CPrxPersModel(CProxyPersonality* root, CPrxPersManufacturer* manufacturer);

    CPrxPersManufacturer* GetManufacturer() const { return m_manufacturer; }

    // Position in the manufacturer, -1 without one.
    int GetIndex() const override;
    // Writes levels 0 and 1; returns 2, the level of the model's children.
    unsigned SetIndex(CCmdItem& item) const override;
    // Up through the manufacturer to the root.
    void Send(const CCmdMacro& macro) override;
    // Marks this digest stale and the manufacturer's with it.
    void InvalidateDigest() override;
    void OnClock(float /*delta*/) {}

private:
    CPrxPersManufacturer* m_manufacturer;
};
