#pragma once

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/Subject.h"
#include "base/Colour8.h"
#include "engine/personality/BasePersSlotColour.h"
#include "proxy/PrxMirrored.h"

#include <string>

class CPrxPersSlot;

// The mirror of one colour of a wheel slot (recipients 30 to 33): the colour
// and its name. GUI thread only.
class CPrxPersSlotColour : public CSubject, public CBasePersSlotColour, public CPrxMirrored<CPrxPersSlotColour> {
public:
    // Opaque black without a name until the engine tells.
    CPrxPersSlotColour(CPrxPersSlot* slot, TCmdRecepient recipient);
    ~CPrxPersSlotColour() override = default;
    CPrxPersSlotColour(const CPrxPersSlotColour&) = delete;
    CPrxPersSlotColour& operator=(const CPrxPersSlotColour&) = delete;

    CPrxPersSlot* GetSlot() const { return m_slot; }
    TCmdRecepient GetRecepient() const { return m_recipient; }

    // Position in the slot; -1 without one.
    int GetIndex() const;
    // The slot's levels, then the own position; returns the next level.
    unsigned SetIndex(CCmdItem& item) const;
    void Send(const CCmdMacro& macro);
    // Sends 181 with both, the held pair as its undo; nothing when both are
    // held already.
    void Set(const CColour8& colour, const std::string& label);
    // Nothing: the slot re-adds a colour together with its colour and name.
    void AddUndos(CCmdMacro& /*macro*/) const {}

    void InvalidateDigest() override;
    // The colour, then the name: the engine twin's order.
    CDigest CalculateDigest() const override;
    // Receive (CPrxMirrored): beside the rows, the codes that ask for no row
    // (4 and 6 nothing, any other both values at once), that value reply
    // and the digest check, a digest of another type counted and dropped. A
    // change invalidates the digest.
    bool TakeOwn(const CCmdItem& item);

    static bool SortColoursOnIndexAscending(CPrxPersSlotColour* a, CPrxPersSlotColour* b);
    static bool SortColoursOnIndexDescending(CPrxPersSlotColour* a, CPrxPersSlotColour* b);

private:
    void AskForValue(const CCmdItem& report);
    void Take(TCmdCommand get, const CArg& value);

    CPrxPersSlot* m_slot;
    TCmdRecepient m_recipient;
};
