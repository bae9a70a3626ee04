#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/programmer/BaseProgrammerChange.h"
#include "proxy/PrxMirrored.h"

class CCmdMacro;
class CPrxProgrammerStream;

// The GUI-side mirror of one change of a programmer stream: an attribute and
// its value. It changes only when the engine reports; a value edit sends one
// undoable item through the stream. GUI thread only.
class CPrxProgrammerChange : public CSubject,
                             public CBaseProgrammerChange,
                             public CPrxMirroredGathered<CPrxProgrammerChange> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::ProgrammerChange;

    // Attribute 60 and an empty value until the engine replies.
    explicit CPrxProgrammerChange(CPrxProgrammerStream* stream);
    // A change of the attribute without a stream, to compare with.
    explicit CPrxProgrammerChange(TAttribute attribute);
    CPrxProgrammerChange(const CPrxProgrammerChange&) = delete;
    CPrxProgrammerChange& operator=(const CPrxProgrammerChange&) = delete;

    // Attribute and value alike.
    bool operator==(const CPrxProgrammerChange& other) const;
    bool operator!=(const CPrxProgrammerChange& other) const { return !(*this == other); }

    CPrxProgrammerStream* GetStream() const { return m_stream; }
    // The position in the stream; -1 without one.
    int GetIndex() const;

    // Recipient 59 with the stream's position and its own.
    void InitializeCommand(CCmdItem& item) const;
    // Through the stream; nothing without one.
    void Send(const CCmdMacro& macro) const;

    // Receive (CPrxMirroredGathered): change reports ask for what their
    // code names (56 the value, 6 nothing, any other the attribute and the
    // value); replies are stored and told when they differ, a new attribute
    // also marks the programmer's attribute list stale, an attribute of
    // another kind is counted and dropped. The requests are sent at once,
    // or gathered by the second form.
    // Items of other recipients, code 6, the attribute and the value.
    bool TakeOwn(const CCmdItem& item, CCmdMacro& requests);
    // For the attribute row: another attribute, which the stream's lists
    // follow.
    void StoreAttribute(TAttribute attribute);

    // Only when the value differs; undone to the mirrored value.
    void SetArgument(const CArg& value);
    // The undo item that sets the mirrored value back.
    void SetAttributeUndo(CCmdMacro& macro) const;

private:
    CPrxProgrammerStream* m_stream;
};
