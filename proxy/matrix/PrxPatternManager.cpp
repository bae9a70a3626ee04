/*
 * Stands at the root of the pattern mirrors: items from the engine enter through TakeOwn and are
 * passed down by page index, while macros from the whole tree leave through Send. Edits never
 * touch the page list; they send commands with undos, and the list changes when a count reply or a
 * removal notice comes back. Since commands address pages by position, the order of items within a
 * macro matters throughout.
 */
#include "proxy/matrix/PrxPatternManager.h"

#include "app/CmdMacro.h"
#include "base/Tvar.h"
#include "engine/matrix/PatternLists.h"
#include "proxy/Proxy.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/matrix/PrxPatternTree.h"

CPrxPatternManager::CPrxPatternManager(CProxy* root) : m_root(root) {}

// The notice goes out while the pages still exist, so observers can let go of them before they are
// deleted.
CPrxPatternManager::~CPrxPatternManager() {
    Notify(ncRelease);
    m_pages.ClearReverse();
}

CPrxPatternPage* CPrxPatternManager::GetItem(const std::string& label) const {
    return PatternListFind(m_pages, label);
}

// Gaps are filled: with numbers 1 and 3 taken the result carries 2. The loop ends because each
// page can block only one number. The label is not reserved, so two calls without a new page
// between them give the same text.
std::string CPrxPatternManager::CreateUniqueLabel() const {
    for (int number = 1;; ++number) {
        std::string label = tvar::Numbered("PatternList", number);
        if (GetItem(label) == nullptr) {
            return label;
        }
    }
}

void CPrxPatternManager::Send(const CCmdMacro& macro) {
    if (m_root != nullptr) {
        m_root->SendToEngine(macro);
    }
}

bool CPrxPatternManager::TakeOwn(const CCmdItem& item) {
    if (item.GetRecepient() != c_recipient) {
        // Pages, patterns and parameters all carry the page position at index level 0, so one
        // lookup serves the three recipients.
        if (item.GetRecepient() == TCmdRecepient::PatternPage || item.GetRecepient() == TCmdRecepient::Pattern ||
            item.GetRecepient() == TCmdRecepient::PatternParameter) {
            if (CPrxPatternPage* page = PatternListAt(m_pages, item.GetIndex())) {
                page->Receive(item);
            }
        }
        return true;
    }
    if (item.GetCommand() == TCmdCommand::GetCount) {
        // A blank address and level 0 are passed because pages are the topmost level and have no
        // position above them.
        if (MirrorFitsRow(MirrorTable(), item, m_counters) &&
            PrxPatternResize(m_pages, this, item.GetArgument1(), CCmdItem(), 0)) {
            Notify(ncList);
        }
        return true;
    }
    if (item.GetCommand() != TCmdCommand::Notify) {
        return false;
    }
    // A notice without a code reads as code 0; every other code asks for
    // the count.
    const unsigned code = item.GetArgument1().GetUnsigned();
    CCmdMacro requests;
    // An index outside the list gives null, which RemoveDirect ignores, so a notice for a page not
    // mirrored here changes nothing.
    if (code == ncRemoved) {
        RemoveDirect(PatternListAt(m_pages, item.GetIndex()));
    } else if (code == ncRelease) {
        // Only passed on to observers; the pages stay.
        Notify(ncRelease);
    } else if (code != ncModified && MirrorTable().AddRequests(code, item, requests)) {
        Send(requests);
    }
    return true;
}

// The page is deleted before the notice goes out, so the caller's pointer must not be used
// afterwards.
void CPrxPatternManager::RemoveDirect(const CPrxPatternPage* page) {
    if (page != nullptr && m_pages.Remove(page)) {
        Notify(ncList);
    }
}

void CPrxPatternManager::AddPage(int position, bool with_defaults) {
    const int count = static_cast<int>(m_pages.GetCount());
    CCmdMacro macro;
    CCmdItem item(c_recipient, TCmdCommand::Add);
    item.SetIndex(position);
    item.SetArgument1(CArg(with_defaults));
    macro.Add(item);
    // The engine inserts within the list and appends anywhere else.
    CCmdItem undo(c_recipient, TCmdCommand::Remove);
    // With 3 pages, position 1 is undone by removing 1, while -1 or 7 appends and is undone by
    // removing 3, the index the new page gets.
    undo.SetArgument1(CArg(static_cast<unsigned>(position >= 0 && position < count ? position : count)));
    macro.AddUndo(undo);
    Send(macro);
}

void CPrxPatternManager::Add(const CPrxClipboard* clipboard) {
    if (clipboard == nullptr) {
        return;
    }
    const unsigned first = m_pages.GetCount();
    unsigned added = 0;
    CCmdMacro macro;
    CCmdItem undo(c_recipient, TCmdCommand::Remove);
    // Every undo removes the same position. With 4 pages and two pasted, they land at 4 and 5;
    // removing 4 moves the second down to 4, where the next undo finds it.
    undo.SetArgument1(CArg(first));
    for (unsigned i = 0; i < clipboard->GetCount(); ++i) {
        const CPrxClip clip = clipboard->GetItem(i);
        if (clip.GetType() != ctPatternPage) {
            continue;
        }
        // Counted by pages pasted, not by clipboard position: the engine
        // appends each page, whatever else the clipboard holds.
        const unsigned at = first + added++;
        CCmdItem item(c_recipient, TCmdCommand::Add);
        item.SetIndex(static_cast<int>(at));
        macro.Add(item);
        // Follows the Add of the same page, because the commands that fill it address the position
        // it has just been given.
        clip.GetPatternPage().SetCommands(macro, at);
        macro.AddUndo(undo);
    }
    // A clipboard without page snapshots sends nothing.
    if (macro.GetCount() != 0) {
        Send(macro);
    }
}

void CPrxPatternManager::Remove(const std::vector<CPrxPatternPage*>& pages) {
    const auto positions = PrxPatternPositions(m_pages, pages);
    if (positions.empty()) {
        return;
    }
    CCmdMacro macro;
    CCmdItem item(c_recipient, TCmdCommand::Remove);
    // Removing from the top keeps the remaining positions valid. For pages 1 and 3 in rising
    // order, removing 1 would shift the rest down, and 3 would then hit the page that had stood at
    // 4.
    for (auto at = positions.rbegin(); at != positions.rend(); ++at) {
        item.SetArgument1(CArg(static_cast<unsigned>(at->first)));
        macro.Add(item);
    }
    // Lowest first: each page goes back before the one that followed it.
    for (const auto& [position, page] : positions) {
        CCmdItem undo(c_recipient, TCmdCommand::Add);
        undo.SetIndex(position);
        undo.SetArgument1(CArg(page->GetLabel()));
        macro.AddUndo(undo);
        // Must follow the undo that re-creates the page. It reads the page's own index, labels and
        // values, which are still the old ones because the mirror has not changed yet.
        page->AddUndos(macro);
    }
    Send(macro);
}

// Only whether the page is listed is checked here; the step count goes on as given.
void CPrxPatternManager::Move(const CPrxPatternPage* page, int steps) {
    const int position = m_pages.IndexOf(page);
    if (position < 0) {
        return;
    }
    CCmdMacro macro;
    PrxPatternMove(macro, CCmdItem(c_recipient), 0, position, steps);
    Send(macro);
}

void CPrxPatternManager::Clear() {
    CCmdMacro macro;
    macro.Add(CCmdItem(c_recipient, TCmdCommand::Clear));
    // Rising order suits the emptied list: when page i is re-created, exactly i pages stand before
    // it. The mirrored pages are still there to be read, as Clear itself removes none.
    for (unsigned i = 0; i < m_pages.GetCount(); ++i) {
        CCmdItem undo(c_recipient, TCmdCommand::Add);
        undo.SetIndex(static_cast<int>(i));
        macro.AddUndo(undo);
        m_pages[i]->AddUndos(macro);
    }
    Send(macro);
}

void CPrxPatternManager::SubjectListBuild(CObserver* observer, CSubjectList<CPrxPatternPage>* list) const {
    PrxPatternSubjectList(observer, list, &m_pages);
}

void CPrxPatternManager::SubjectListBuild(CObserver* observer, CSubjectList<CPrxPattern>* list) const {
    if (list == nullptr) {
        return;
    }
    // Restarted once, ahead of both loops, so the patterns of all pages gather in one list; a page
    // without patterns adds nothing.
    list->Restart(observer);
    for (const CPrxPatternPage* page : m_pages) {
        for (unsigned i = 0; i < page->GetCount(); ++i) {
            list->Visit(observer, page->GetItem(i));
        }
    }
}
