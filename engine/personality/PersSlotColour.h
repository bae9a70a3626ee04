#pragma once

#include "app/EnginePart.h"
#include "base/Colour8.h"
#include "engine/personality/BasePersSlotColour.h"

#include <string>

class CCmdItem;
class CPersSlot;

// One colour of a colour-wheel slot with the name it was given; two colours
// describe a split slot.
class CPersSlotColour : public CEnginePart, public CBasePersSlotColour {
public:
    CPersSlotColour(CPersSlot* slot, TCmdRecepient kind);
    CPersSlotColour(CPersSlot* slot, TCmdRecepient kind, const CColour8& colour, const std::string& label);
    ~CPersSlotColour() override = default;
    CPersSlotColour(const CPersSlotColour&) = delete;
    CPersSlotColour& operator=(const CPersSlotColour&) = delete;

    void Receive(const CCmdItem& item) override;
    CDigest CalculateDigest() const override;

    bool GetModified() const { return m_modified; }
    void SetModified(bool modified);
    // Position in the slot, -1 when not in it.
    int GetIndex() const;

    // Both mark and notify on a change whatever the flag says.
    void SetColour(const CColour8& colour, bool silent);
    void SetLabel(const std::string& label, bool silent);

    bool operator==(const CPersSlotColour& other) const;
    bool operator!=(const CPersSlotColour& other) const { return !(*this == other); }

    void Notify(unsigned code);

private:
    CPersSlot* m_slot;
    bool m_modified = false;
};
