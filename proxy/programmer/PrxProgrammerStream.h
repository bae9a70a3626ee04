#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/Attribute.h"
#include "engine/programmer/BaseProgrammerStream.h"
#include "proxy/PrxChangeList.h"
#include "proxy/PrxMirrored.h"
#include "proxy/programmer/PrxProgrammerChange.h"

#include <string>

class CArg;
class CCmdMacro;
class CProxyCue;
class CPrxFixtureManager;
class CPrxFixtureSub;
class CPrxProgrammer;

// The GUI-side mirror of one programmer stream: the values the programmer
// holds for one fixture or cell, one change per attribute. The engine names
// the cell by its label, which the stream resolves through the patch
// mirror's label maps. GUI thread only.
class CPrxProgrammerStream : public CSubject,
                             public CBaseProgrammerStream,
                             public CPrxChangeList<CPrxProgrammerChange>,
                             public CPrxMirroredGathered<CPrxProgrammerStream> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::ProgrammerStream;

    // No changes and no cell until the engine replies; the patch mirror is
    // taken from the root, when there is one.
    CPrxProgrammerStream(CPrxProgrammer* programmer, CProxyCue* root);
    // The changes go last first, each telling its observers 6.
    ~CPrxProgrammerStream() override;
    CPrxProgrammerStream(const CPrxProgrammerStream&) = delete;
    CPrxProgrammerStream& operator=(const CPrxProgrammerStream&) = delete;

    CPrxProgrammer* GetProgrammer() const { return m_programmer; }
    // The position in the programmer; -1 without one.
    int GetIndex() const;
    // GetCount, GetItem, IndexOf and GetItemByAttribute (CPrxChangeList).

    // The fixture or cell mirror; null until resolved or once released.
    CPrxFixtureSub* GetFixtureSub() const { return m_sub; }
    // Looks the label up among the fixtures first, then the cells; tells 15
    // when the result differs from the cell held. A label found nowhere
    // leaves the stream without a cell.
    void SetFixtureSub(const std::string& label);
    // The cell's label; empty without a cell.
    std::string GetLabel() const;
    // Forgets the cell when it is this stream's, telling 15.
    void Release(const CPrxFixtureSub* sub);
    // Marks the programmer's attribute list stale.
    void InvalidateAttributes();

    // Recipient 58 with its own position.
    void InitializeCommand(CCmdItem& item) const;
    // Through the programmer; nothing without one.
    void Send(const CCmdMacro& macro) const;

    // Receive (CPrxMirroredGathered): recipient 58 from the rows, 59 to the
    // change at the sub-index; the requests are sent at once, or gathered
    // by the second form. A change report other than 6 asks for the count
    // and the cell; a count reply resizes from the front and has every
    // change ask for its attribute and value; a cell reply resolves the
    // label, one of another kind is counted and dropped.
    // The changes' items, change reports, the count and the cell.
    bool TakeOwn(const CCmdItem& item, CCmdMacro& requests);

    // The attribute's change gets the value, undoably; otherwise the engine
    // adds a change with it, which is not undone.
    void SetAttribute(TAttribute attribute, const CArg& value);
    // Removes the attribute (60: every attribute) from the engine's stream;
    // nothing when the stream lacks it. Not undoable.
    void Clear(TAttribute attribute);
    // The undo item that takes back a value sent for the attribute: its
    // change's value, or the removal of the attribute the value adds.
    void SetAttributeUndo(CCmdMacro& macro, TAttribute attribute) const;

private:
    // True when the cell found for the label differs from the one held.
    bool ResolveCell(const std::string& label);
    void Resize(const CCmdItem& item, CCmdMacro& requests);
    CCmdItem MakeItem(TCmdCommand command) const;

    CPrxProgrammer* m_programmer;
    CPrxFixtureManager* m_fixtures;
    CPrxFixtureSub* m_sub = nullptr;
};
