#pragma once

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/Subject.h"

#include <string>

class CProxyPersonality;
class CPrxPersManufacturer;

// The mirror of one model of a manufacturer. For now only what its
// manufacturer needs: its place in the index path, the road of its macros
// and stale digests up the tree, and a label. It mirrors nothing yet: every
// item is dropped and its digest is the empty one.
class CPrxPersModel : public CSubject {
public:
    CPrxPersModel(CProxyPersonality* root, CPrxPersManufacturer* manufacturer);

    const std::string& GetLabel() const { return m_label; }
    CPrxPersManufacturer* GetManufacturer() const { return m_manufacturer; }

    // Position in the manufacturer, -1 without one.
    int GetIndex() const;
    // Writes levels 0 and 1; returns 2, the level of the model's children.
    unsigned SetIndex(CCmdItem& item) const;
    // Up through the manufacturer to the root.
    void Send(const CCmdMacro& macro);
    // Marks this digest stale and the manufacturer's with it.
    void InvalidateDigest() override;

    void Receive(const CCmdItem& /*item*/) {}
    void OnClock(float /*delta*/) {}
    // Undo items that rebuild the model's content once re-added; none yet.
    void AddUndos(CCmdMacro& /*macro*/) const {}

private:
    CProxyPersonality* m_root;
    CPrxPersManufacturer* m_manufacturer;
    std::string m_label;
};
