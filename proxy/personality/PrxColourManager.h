#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "engine/personality/BaseColourManager.h"
#include "proxy/PrxMirrored.h"
#include "proxy/personality/PrxColourLibrary.h"

#include <string>
#include <vector>

class CCmdMacro;
class CProxy;

// The GUI-side mirror of the engine's colour libraries: named lists of
// named colours in the engine's order. It keeps no digest: a count reply
// brings the list in step, after which every library fetches its count and
// label again and, through its own count reply, every colour its value.
// Setters send command macros with undo items; the mirror changes only
// when the engine reports. GUI thread only.
class CPrxColourManager : public CSubject, public CBaseColourManager, public CPrxMirrored<CPrxColourManager> {
public:
    // No libraries; nothing is sent until the engine reports.
    explicit CPrxColourManager(CProxy* root);
    // Tells the observers 6, then deletes the libraries, the last first.
    ~CPrxColourManager() override;

    unsigned GetCount() const { return m_libraries.GetCount(); }
    // Null beyond the count.
    CPrxColourLibrary* GetItem(unsigned index) const { return m_libraries.GetItem(index); }
    // The first library with that label, letter case aside (equal lengths);
    // null when none.
    CPrxColourLibrary* GetItem(const std::string& label) const;
    // -1 for a library not in the list.
    int IndexOf(const CPrxColourLibrary* library) const { return m_libraries.IndexOf(library); }

    // Beside its rows (a change report other than 4 and 6 asks for the
    // count): a count reply rebuilds the list, and a library's or a
    // colour's item goes to the library at level 0. Items for a position
    // outside the list, or of other kinds, are dropped; a count of another
    // type is counted and dropped.
    bool TakeOwn(const CCmdItem& item);
    // To the engine through the root; dropped without one.
    void Send(const CCmdMacro& macro);

    // A new library at the end; its undo removes the position it will take.
    void Add();
    // Removes the listed libraries of this manager, each once, by position
    // from the highest down; the undo re-creates them from the lowest old
    // position up, each appended, moved back, relabelled and refilled.
    void Remove(const std::vector<CPrxColourLibrary*>& libraries);
    // Has the engine read its colour files again. Without an undo item: no
    // command restores what was there before.
    void Reload();

private:
    void Resize(unsigned count);

    COwningList<CPrxColourLibrary> m_libraries;
    CProxy* m_root;
};
