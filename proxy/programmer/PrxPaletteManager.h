#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "proxy/PrxMirrored.h"
#include "proxy/programmer/PrxPalette.h"

#include <string>

class CCmdMacro;
class CObserver;
class CProxy;
template <class T> class CSubjectList;

// The GUI-side mirror of the engine's palette bank: one palette mirror per
// engine palette, by index, each with its streams and changes. The engine's
// reports and replies reach it through the root's routing (recipients 141
// to 144) and are handed down by index; the requests they raise go back as
// one macro without undo items. The bank is fixed in the engine, so the
// mirror offers no editing of the list itself. GUI thread only.
class CPrxPaletteManager : public CSubject, public CPrxMirroredGathered<CPrxPaletteManager> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::PaletteManager;

    // No palettes until the engine's count arrives.
    explicit CPrxPaletteManager(CProxy* root);
    // Tells its observers 6 first, then deletes the palettes last first.
    ~CPrxPaletteManager() override;
    CPrxPaletteManager(const CPrxPaletteManager&) = delete;
    CPrxPaletteManager& operator=(const CPrxPaletteManager&) = delete;

    unsigned GetCount() const { return m_palettes.GetCount(); }
    // Null at or beyond the count.
    CPrxPalette* GetItem(unsigned index) const { return m_palettes.GetItem(index); }
    // The first palette mirror of that label, ignoring letter case; null
    // when none.
    CPrxPalette* GetItem(const std::string& label) const;
    int IndexOf(const CPrxPalette* palette) const { return m_palettes.IndexOf(palette); }
    // The palette mirrors that are not Empty(), and the n-th of them (from
    // 0) in index order, null beyond.
    unsigned GetCountWithContent() const;
    CPrxPalette* GetItemWithContent(unsigned n) const;

    // To the root's SendToEngine; nothing without a root.
    void Send(const CCmdMacro& macro) const;
    // The count, the list's and the mirror's own; every code asks for it.
    static const CMirrorTable<CPrxPaletteManager>& MirrorTable();
    // Receive (CPrxMirroredGathered): recipient 141 from the row, 142 to
    // 144 to the palette at index level 0; anything else, or an index
    // outside a list at any level, is dropped. The requests the item raises
    // go out as one macro. Code 4 nothing, 6 passed on to the observers, 113
    // deletes the palette at index level 0 and tells 3, any other code asks
    // for the count; count replies resize the palettes, and each asks for
    // its whole state.
    // The palettes' items, change notices and the count.
    bool TakeOwn(const CCmdItem& item, CCmdMacro& requests);

    // A screen's list: every palette mirror.
    void SubjectListBuild(CObserver* observer, CSubjectList<CPrxPalette>* list) const;

private:
    void Resize(const CCmdItem& item, CCmdMacro& requests);
    void RemoveAt(const CCmdItem& item);

    CProxy* m_root;
    COwningList<CPrxPalette> m_palettes;
};
