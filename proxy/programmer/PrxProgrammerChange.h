#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/cue/BaseChange.h"

class CCmdMacro;
class CPrxProgrammerStream;

// The GUI-side mirror of one change of a programmer stream: an attribute and
// its value. It changes only when the engine reports; a value edit sends one
// undoable item through the stream. GUI thread only.
class CPrxProgrammerChange : public CSubject, public CBaseChange {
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

    // Change reports ask for what their code names (56 the value, 6
    // nothing, any other the attribute and the value); replies are stored
    // and told when they differ, a new attribute also marks the programmer's
    // attribute list stale. The requests are sent at once, or gathered by
    // the second form.
    void Receive(const CCmdItem& item);
    void Receive(const CCmdItem& item, CCmdMacro& requests);

    // Only when the value differs; undone to the mirrored value.
    void SetArgument(const CArg& value);
    // The undo item that sets the mirrored value back.
    void SetAttributeUndo(CCmdMacro& macro) const;

private:
    void StoreAttribute(const CArg& value);

    CPrxProgrammerStream* m_stream;
};
