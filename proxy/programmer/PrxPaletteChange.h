#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/cue/BaseChange.h"

class CCmdMacro;
class CPrxPaletteStream;

// The GUI-side mirror of one change of a palette stream: its attribute and
// value. It changes only when the engine reports; an edit builds one macro
// and sends it through its stream mirror. GUI thread only.
class CPrxPaletteChange : public CSubject, public CBaseChange {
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

    // Its own items (recipient 144); the requests they raise are sent at
    // once, or gathered in `requests` by the second form.
    void Receive(const CCmdItem& item);
    void Receive(const CCmdItem& item, CCmdMacro& requests) { Process(item, requests); }
    // Change notices ask for the attribute (code 500), the value (56), both
    // (any code but 4 and 6); replies are stored and told when they differ.
    void Process(const CCmdItem& item, CCmdMacro& requests);

    // Only when the value differs from the mirrored one; the undo item
    // carries the mirrored value.
    void SetArgument(const CArg& value);

private:
    void StoreAttribute(const CArg& value);
    void StoreArgument(const CArg& value);

    CPrxPaletteStream* m_stream;
};
