#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "engine/matrix/BasePatternManager.h"
#include "proxy/PrxMirrored.h"
#include "proxy/matrix/PrxPatternPage.h"

#include <string>
#include <vector>

class CCmdMacro;
class CObserver;
class CProxy;
class CPrxClipboard;
class CPrxPattern;
template <class T> class CSubjectList;

// The GUI-side mirror of the pattern manager: its pages, each position
// mirroring the engine's page there, with their patterns and parameters
// below. It changes only when the engine reports; an edit builds an undoable
// macro and hands it to the root. Every mirror of the tree sends through it.
// GUI thread only.
class CPrxPatternManager : public CSubject, public CBasePatternManager, public CPrxMirrored<CPrxPatternManager> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::PatternManager;

    // No pages; they come with the engine's first report.
    explicit CPrxPatternManager(CProxy* root);
    // Tells its observers 6 first, then deletes the pages last first.
    ~CPrxPatternManager() override;
    CPrxPatternManager(const CPrxPatternManager&) = delete;
    CPrxPatternManager& operator=(const CPrxPatternManager&) = delete;

    unsigned GetCount() const { return m_pages.GetCount(); }
    // Null at or beyond the count.
    CPrxPatternPage* GetItem(unsigned index) const { return m_pages.GetItem(index); }
    // The first page of that label, ignoring case; null when none.
    CPrxPatternPage* GetItem(const std::string& label) const;
    // -1 when absent.
    int IndexOf(const CPrxPatternPage* page) const { return m_pages.IndexOf(page); }
    // "PatternListNN" with the smallest NN from 1 that no page label takes,
    // ignoring case.
    std::string CreateUniqueLabel() const;

    // To the root's SendToEngine; nothing without a root.
    void Send(const CCmdMacro& macro);

    // Receive (CPrxMirrored): recipients 138 to 140 go to the page at index
    // level 0; anything else, or an index outside the list, is ignored.
    // Change notices ask for the count (4 and 6 nothing; 6 is passed on, 113
    // drops the page it names); a count reply resizes the pages.
    // The pages' items, the notices and the count.
    bool TakeOwn(const CCmdItem& item);
    // Deletes the page and tells 3; nothing for a page not listed.
    void RemoveDirect(const CPrxPatternPage* page);

    // A page inserted before position, appended for a position outside the
    // list; undone by removing the position where the engine puts it.
    void Add(int position) { AddPage(position, false); }
    // The same, holding one pattern of each kind.
    void AddDefault(int position) { AddPage(position, true); }
    // A plain page per page snapshot of the clipboard, appended and filled
    // from the snapshot; undone by removing the first new position once per
    // page.
    void Add(const CPrxClipboard* clipboard);
    // By position, highest first, whatever order the list has; each page
    // once. The undo re-creates them, lowest first, with label, patterns and
    // values.
    void Remove(const std::vector<CPrxPatternPage*>& pages);
    // One step either way moves a page; the engine refuses anything else.
    void Move(const CPrxPatternPage* page, int steps);
    // Every page; the undo re-creates them all.
    void Clear();

    // A screen's list: the pages, in order.
    void SubjectListBuild(CObserver* observer, CSubjectList<CPrxPatternPage>* list) const;
    // A screen's list: every pattern of every page, page by page.
    void SubjectListBuild(CObserver* observer, CSubjectList<CPrxPattern>* list) const;

private:
    void AddPage(int position, bool with_defaults);

    CProxy* m_root;
    COwningList<CPrxPatternPage> m_pages;
};
