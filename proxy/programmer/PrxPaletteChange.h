#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/programmer/BasePaletteChange.h"
#include "proxy/PrxMirrored.h"

class CCmdMacro;
class CPrxPaletteStream;

// The GUI-side mirror of one change of a palette stream: its attribute and
// value. It changes only when the engine reports; an edit builds one macro
// and sends it through its stream mirror. GUI thread only.
class CPrxPaletteChange : public CSubject, public CBasePaletteChange, public CPrxMirroredGathered<CPrxPaletteChange> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::PaletteChange;

    // Attribute 60 and an empty value until the engine's replies come.
    explicit CPrxPaletteChange(CPrxPaletteStream* stream);
    CPrxPaletteChange(const CPrxPaletteChange&) = delete;
    CPrxPaletteChange& operator=(const CPrxPaletteChange&) = delete;

    CPrxPaletteStream* GetStream() const { return m_stream; }
    // The position in the stream mirror; -1 without one.
    int GetIndex() const;

    // Recipient 144 with the palette's, the stream's and its own position.
    void InitializeCommand(CCmdItem& item) const;
    // Through the stream mirror; nothing without one.
    void Send(const CCmdMacro& macro) const;
    // A re-created change needs nothing of its own: adds nothing.
    void AddUndos(CCmdMacro& macro) const;

    // Receive (CPrxMirroredGathered): its own items (recipient 144); the
    // requests they raise are sent at once, or gathered in `requests` by
    // the second form. Change notices ask for the attribute (code 500), the
    // value (56), both (any code but 4 and 6); replies are stored and told
    // when they differ, an attribute of another kind counted and dropped.
    // Items of other recipients, change notices, the attribute and the
    // value.
    bool TakeOwn(const CCmdItem& item, CCmdMacro& requests);
    // For the attribute row: another attribute, which the stream's lists
    // follow.
    void StoreAttribute(TAttribute attribute);

    // Only when the value differs from the mirrored one; the undo item
    // carries the mirrored value.
    void SetArgument(const CArg& value);

private:
    CPrxPaletteStream* m_stream;
};
