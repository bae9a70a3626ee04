#pragma once

#include "proxy/PrxPersChange.h"
#include "proxy/PrxPersMode.h"

class CPrxPersManufacturer;

// The mirror of one model of a manufacturer (recipient 6). A model is itself
// a mode: its common part. For now what its manufacturer, its modes and its
// change log need: its place in the index path (levels 0 and 1), the road of
// its macros and stale digests up the tree, the lists of modes and change
// entries with the routing of their items by level 2, and a label. Its own
// items are dropped and its digest is the empty one.
class CPrxPersModel final : public CPrxPersMode {
public:
    CPrxPersModel(CProxyPersonality* root, CPrxPersManufacturer* manufacturer);
    // Modes last first, then change entries last first, then (bases) the
    // common sub-fixtures and wheels.
    ~CPrxPersModel() override;

    CPrxPersManufacturer* GetManufacturer() const { return m_manufacturer; }

    unsigned GetCountMode() const { return m_modes.GetCount(); }
    // Null at or past the count.
    CPrxPersMode* GetItemMode(unsigned index) const { return m_modes.GetItem(index); }
    int IndexOf(const CPrxPersMode* mode) const { return m_modes.IndexOf(mode); }
    unsigned GetCountChange() const { return m_changes.GetCount(); }
    CPrxPersChange* GetItemChange(unsigned index) const { return m_changes.GetItem(index); }
    int IndexOf(const CPrxPersChange* change) const { return m_changes.IndexOf(change); }

    // Bring the lists to the engine's counts (replies 9 and 5) and ask every
    // child for its digest, changed or not; a changed list tells 33 or 204.
    void SetCountMode(unsigned count, CCmdMacro& macro);
    void SetCountChange(unsigned count, CCmdMacro& macro);

    // Position in the manufacturer, -1 without one.
    int GetIndex() const override;
    // Writes levels 0 and 1; returns 2, the level of the model's children.
    unsigned SetIndex(CCmdItem& item) const override;
    // The kinds of the modes' families and of the change log to the child
    // at level 2; the own kind and the common wheels' as before.
    void Receive(const CCmdItem& item) override;
    // Up through the manufacturer to the root.
    void Send(const CCmdMacro& macro) override;
    // Marks this digest stale and the manufacturer's with it.
    void InvalidateDigest() override;
    CDigest CalculateDigest() const override { return CDigest(); }
    // The model's own undo items come with its editing; until then only the
    // common wheels are refilled, as for any sub-fixture.
    void AddUndos(CCmdMacro& macro) const override { CPrxPersSub::AddUndos(macro); }
    void OnClock(float /*delta*/) {}

protected:
    void Process(const CCmdItem& /*item*/) override {}

private:
    CPrxPersManufacturer* m_manufacturer;
    COwningList<CPrxPersMode> m_modes;
    COwningList<CPrxPersChange> m_changes;
};
