#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "engine/personality/BaseColourLibrary.h"
#include "proxy/PrxMirrored.h"
#include "proxy/personality/PrxColourItem.h"

#include <string>
#include <vector>

class CCmdMacro;
class CPrxColourManager;

// The GUI-side mirror of one colour library: its label and its colours in
// the engine's order. A count reply brings the list in step and then has
// every colour fetch its whole state again. GUI thread only.
class CPrxColourLibrary : public CSubject, public CBaseColourLibrary, public CPrxMirrored<CPrxColourLibrary> {
public:
    // No colours, empty label; nothing is sent.
    explicit CPrxColourLibrary(CPrxColourManager* manager);
    // Deletes the colours, the last first.
    ~CPrxColourLibrary() override;

    unsigned GetCount() const { return m_colours.GetCount(); }
    // Null beyond the count.
    CPrxColourItem* GetItem(unsigned index) const { return m_colours.GetItem(index); }
    // -1 for a colour not in the list.
    int IndexOf(const CPrxColourItem* colour) const { return m_colours.IndexOf(colour); }
    // Position in the manager; -1 without one.
    int GetIndex() const;
    CPrxColourManager* GetManager() const { return m_manager; }

    // Beside its rows (3 asks for the count, 1100 for the label, any other
    // but 4 and 6 for both): a count reply rebuilds the list, and a
    // colour's item goes to the colour at level 1. Items for a position
    // outside the list, or of other kinds, are dropped; a reply of another
    // type is counted and dropped.
    bool TakeOwn(const CCmdItem& item);
    // Through the manager; dropped without one.
    void Send(const CCmdMacro& macro);

    // Sends the new label with the mirrored one as undo, unless they are
    // equal.
    void SetLabel(const std::string& label);
    // A new colour at the end; its undo removes the position it will take.
    void Add();
    // Removes the listed colours of this library, each once, by position
    // from the highest down; the undo re-creates them from the lowest old
    // position up, each appended, moved back, relabelled and recoloured.
    void Remove(const std::vector<CPrxColourItem*>& colours);

    // The undo items that re-create this library's colours in an empty
    // library at `index`: per colour an add, its label and its colour.
    void AddUndosColours(int index, CCmdMacro& macro) const;

private:
    CCmdItem Address(TCmdCommand command) const;
    void Resize(unsigned count);

    COwningList<CPrxColourItem> m_colours;
    CPrxColourManager* m_manager;
};
