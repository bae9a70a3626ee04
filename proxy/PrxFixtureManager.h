#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "engine/fixture/BaseFixtureManager.h"
#include "proxy/PrxFixture.h"

#include <map>
#include <string>
#include <vector>

class CCmdMacro;
class CProxyCue;
class CPrxClipboard;
class CPrxPersonality;

// The GUI-side mirror of the patch (recipient 19): a fixture mirror per
// engine entry, matrix layers first, a view filtered by universe, and the
// label maps through which other mirrors find fixtures and cells by the
// labels the engine sends. Its operations patch, paste, move and remove
// fixtures and change the universe filter, each one undoable macro. The
// root proxy owns it. GUI thread only.
class CPrxFixtureManager : public CSubject, public CBaseFixtureManager {
public:
    // Its own observer codes besides 3 and 6: the filtered list, the mask.
    static constexpr unsigned c_code_filtered = 263;
    static constexpr unsigned c_code_filter = 264;

    // Sends nothing; the lists stay empty until the engine's count comes.
    explicit CPrxFixtureManager(CProxyCue* root);
    // Tells 6, lets the entries go, last first, and empties the maps.
    ~CPrxFixtureManager() override;
    CPrxFixtureManager(const CPrxFixtureManager&) = delete;
    CPrxFixtureManager& operator=(const CPrxFixtureManager&) = delete;

    // Recipient 19 to Process; 20 and 21 to the entry at Index. Anything
    // else, or an index outside the list, is dropped.
    void Receive(const CCmdItem& item);
    // Change reports, the count reply and the filter reply.
    void Process(const CCmdItem& item);
    // To the root, when there is one and the macro holds items.
    void Send(const CCmdMacro& macro);

    // `all` false skips the matrix-layer entries at the front.
    unsigned GetCount(bool all) const;
    CPrxFixture* GetItem(unsigned index, bool all) const;
    // The list index, matrix layers counted; -1 when absent.
    int IndexOf(const CPrxFixture* fixture) const { return m_fixtures.IndexOf(fixture); }
    unsigned GetCountLeading() const { return m_leading; }

    // The patched fixtures whose universe passes the filter, in list order.
    unsigned GetCountFiltered() const { return static_cast<unsigned>(m_filtered.size()); }
    CPrxFixture* GetItemFiltered(unsigned index) const;
    int IndexOfFiltered(const CPrxFixture* fixture) const;
    std::vector<CPrxFixture*> GetListFiltered() const { return m_filtered; }

    // Every entry followed by its cells, matrix layers included.
    unsigned GetCountAll() const;
    CPrxFixtureSub* GetItemAll(unsigned index) const;
    int IndexOfAll(const CPrxFixtureSub* sub) const;
    // The cells alone, in list and cell order.
    unsigned GetCountSubOnly() const;
    CPrxFixtureSub* GetItemSubOnly(unsigned index) const;
    int IndexOfSubOnly(const CPrxFixtureSub* sub) const;

    // By exact label; null for "" or an unknown label.
    CPrxFixture* GetItem(const std::string& label) const;
    // A fixture first, then a cell.
    CPrxFixtureSub* GetItemAll(const std::string& label) const;

    // Called by the fixture mirrors. AddToMap replaces what the label held;
    // RemoveFromMap erases the label only when it holds that very object,
    // and then hands it to another entry of the same label, if any, as the
    // engine does. "" is never entered.
    void AddToMap(const std::string& label, CPrxFixture* fixture);
    void AddToMap(const std::string& label, CPrxFixtureSub* sub);
    void RemoveFromMap(const std::string& label, CPrxFixture* fixture);
    void RemoveFromMap(const std::string& label, CPrxFixtureSub* sub);
    // A fixture's cells were added or dropped: the flat views are rebuilt
    // on their next use.
    void InvalidateViews() { m_views_stale = true; }

    // Rebuilds the filtered list from the addresses and the mask.
    void UpdateListFiltered();
    // Replaces the filtered list and tells 263, unless it holds the same
    // pointers in the same order.
    void SetListFiltered(const std::vector<CPrxFixture*>& list);

    // Patches `count` fixtures of one personality before `position` among
    // the patched fixtures (negative appends). The undo removes them one
    // after the other where the first one lands. Nothing for 0, for a
    // reference that is not valid, or while the patch is full.
    void Add(const CPrxPersonality& personality, unsigned count, int position);
    // Pastes the clipboard's fixture snapshots, the k-th before position + k
    // (all bits set appends); other snapshot kinds are skipped.
    void Add(const CPrxClipboard* clipboard, unsigned position);
    // Removes by label; the undo re-adds each at its old position with its
    // patch data, lowest old position first. Null and repeated entries are
    // skipped; matrix layers are never removed.
    void Remove(const std::vector<CPrxFixture*>& fixtures);
    void Remove(CPrxFixture* fixture);
    // Every patched fixture; the matrix layers stay.
    void Clear();
    // The undo moves back from where it lands.
    void Move(const CPrxFixture* fixture, int offset);

    // The filter operations: a toggle undoes itself; the others restore the
    // current mask.
    void ToggleFilterUniverse(unsigned universe);
    void ToggleAllFilterUniverse();
    void AllFilterUniverse();
    void ClearFilterUniverse();

private:
    // The count reply: surplus entries go from the end, missing ones are
    // appended, then every entry asks for all it mirrors.
    void Resize(unsigned count, bool leading_changed);
    // One filter macro: the item's mask or universe, and the undo's.
    void SendFilter(TCmdCommand command, uint32_t value, uint32_t undo);
    // The user flag the engine parses a reference's text with.
    static bool IsUser(const CPrxPersonality& personality);
    // The list index at which a fixture added before `position` lands.
    unsigned LandingIndex(int position) const;
    // Fixtures the engine still takes before the patch is full.
    unsigned GetRoom() const;
    // Rebuilds the flat and cells-only views when stale.
    void BuildViews() const;
    // Drops a fixture about to be deleted from the filtered list at once, so
    // that nobody meets it there while it tells its observers 6.
    void ForgetFiltered(const CPrxFixture* fixture);

    CProxyCue* m_root;
    COwningList<CPrxFixture> m_fixtures;
    unsigned m_leading = 0;
    std::vector<CPrxFixture*> m_filtered;
    // A deleted fixture was dropped from m_filtered without telling 263.
    bool m_filtered_pruned = false;
    std::map<std::string, CPrxFixture*, std::less<>> m_map_fixture;
    std::map<std::string, CPrxFixtureSub*, std::less<>> m_map_sub;

    mutable bool m_views_stale = true;
    mutable std::vector<CPrxFixtureSub*> m_view_all;
    mutable std::vector<CPrxFixtureSub*> m_view_subs;
};
