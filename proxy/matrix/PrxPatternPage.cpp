/*
 * Turns edits of one pattern page into macros and follows the engine's replies. An edit builds its
 * command and the matching undo items from the currently mirrored state, then leaves through Send;
 * it does not touch m_patterns itself. TakeOwn is the way back: it routes items to the patterns
 * and lets a count reply resize the list. Because undo items are read from the mirror, they can
 * restore only what it holds when the edit is made.
 */
#include "proxy/matrix/PrxPatternPage.h"

#include "app/CmdMacro.h"
#include "engine/matrix/PatternLists.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/matrix/PrxPatternManager.h"
#include "proxy/matrix/PrxPatternTree.h"

CPrxPatternPage::CPrxPatternPage(CPrxPatternManager* manager) : m_manager(manager) {}

CPrxPatternPage::~CPrxPatternPage() {
    // The patterns were constructed with a pointer to this page, so they go here, while its
    // members and bases are still whole.
    m_patterns.ClearReverse();
}

// Looked up at each call instead of stored, so an address built after the manager's list has
// changed carries the new position.
int CPrxPatternPage::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this) : -1;
}

CPrxPattern* CPrxPatternPage::GetItem(const std::string& label) const {
    return PatternListFind(m_patterns, label);
}

// Writes only the recipient and the first index level; callers set the pattern position and the
// arguments themselves.
void CPrxPatternPage::InitializeCommand(CCmdItem& item) const {
    item.SetRecepient(c_recipient);
    item.SetIndex(GetIndex());
}

void CPrxPatternPage::Send(const CCmdMacro& macro) const {
    if (m_manager != nullptr) {
        m_manager->Send(macro);
    }
}

void CPrxPatternPage::AddUndos(CCmdMacro& macro) const {
    CCmdItem item(c_recipient, TCmdCommand::SetLabel);
    InitializeCommand(item);
    item.SetArgument1(CArg(m_label));
    macro.AddUndo(item);
    item.SetCommand(TCmdCommand::Add);
    // Each Add precedes the pattern's own undo items, because those address position j and need a
    // pattern there.
    for (unsigned j = 0; j < m_patterns.GetCount(); ++j) {
        // Appended by the engine to the plain page, so it lands at j.
        item.SetArgument1(CArg(static_cast<unsigned>(m_patterns[j]->GetType())));
        macro.AddUndo(item);
        m_patterns[j]->AddUndosAt(macro, item.GetIndex(), static_cast<int>(j));
    }
}

bool CPrxPatternPage::TakeOwn(const CCmdItem& item) {
    // True means the item is dealt with. One for a position that has no pattern is dropped here
    // and still counts as dealt with.
    if (item.GetRecepient() != c_recipient) {
        if (item.GetRecepient() == TCmdRecepient::Pattern || item.GetRecepient() == TCmdRecepient::PatternParameter) {
            if (CPrxPattern* pattern = PatternListAt(m_patterns, item.GetIndexSub())) {
                pattern->Receive(item);
            }
        }
        return true;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::Notify: {
        // A notice without a code reads as code 0.
        const unsigned code = item.GetArgument1().GetUnsigned();
        CCmdMacro requests;
        if (code == ncRelease) {
            Notify(ncRelease);
        } else if (code != ncModified && MirrorTable().AddRequests(code, item, requests)) {
            Send(requests);
        }
        return true;
    }
    case TCmdCommand::GetCount: {
        CCmdItem address;
        InitializeCommand(address);
        // The row check runs first, so a reply that does not fit never reaches the list. With 5
        // mirrors and a reported 3, the two at the front go, and the former 2 to 4 become 0 to 2;
        // each is then told to ask for its state again. ncList follows only when the number
        // changed.
        if (MirrorFitsRow(MirrorTable(), item, m_counters) &&
            PrxPatternResize(m_patterns, this, item.GetArgument1(), address, 1)) {
            Notify(ncList);
        }
        return true;
    }
    default:
        return false;
    }
}

void CPrxPatternPage::SetLabel(const std::string& label) {
    if (label != m_label) {
        PrxPatternSendSet(*this, TCmdCommand::SetLabel, CArg(label), CArg(m_label));
    }
}

void CPrxPatternPage::Add(TPatternType type, int position) {
    CCmdMacro macro;
    CCmdItem item(c_recipient, TCmdCommand::Add);
    InitializeCommand(item);
    item.SetIndexSub(position);
    item.SetArgument1(CArg(static_cast<unsigned>(type)));
    macro.Add(item);
    // The engine inserts at a position within the page, else appends.
    const unsigned count = m_patterns.GetCount();
    // The undo is worked out from the count before the edit: with 4 patterns, position 2 gives
    // Remove 2, while -1 or 9 gives Remove 4.
    CCmdItem undo(c_recipient, TCmdCommand::Remove);
    InitializeCommand(undo);
    undo.SetArgument1(
        CArg(position >= 0 && static_cast<unsigned>(position) < count ? static_cast<unsigned>(position) : count));
    macro.AddUndo(undo);
    Send(macro);
}

void CPrxPatternPage::Add(const CPrxClipboard* clipboard) {
    if (clipboard == nullptr) {
        return;
    }
    const int page = GetIndex();
    const unsigned first = m_patterns.GetCount();
    unsigned added = 0;
    CCmdMacro macro;
    CCmdItem undo(c_recipient, TCmdCommand::Remove);
    InitializeCommand(undo);
    // One undo item serves every pasted pattern. If the page holds 3 and two are pasted, they are
    // addressed as 3 and 4, and both undos remove 3, since the second has moved down by then.
    undo.SetArgument1(CArg(first));
    for (unsigned i = 0; i < clipboard->GetCount(); ++i) {
        const CPrxClip clip = clipboard->GetItem(i);
        if (clip.GetType() != ctPattern) {
            continue;
        }
        // Counted by patterns pasted: the engine appends each of them.
        const unsigned at = first + added++;
        const CPrxClipPattern pattern = clip.GetPattern();
        CCmdItem item(c_recipient, TCmdCommand::Add);
        InitializeCommand(item);
        item.SetIndexSub(static_cast<int>(at));
        item.SetArgument1(CArg(static_cast<unsigned>(pattern.GetType())));
        macro.Add(item);
        pattern.SetCommands(macro, static_cast<unsigned>(page), at);
        macro.AddUndo(undo);
    }
    // A clipboard without patterns leaves the macro empty, and nothing is sent.
    if (macro.GetCount() != 0) {
        Send(macro);
    }
}

void CPrxPatternPage::Remove(const std::vector<CPrxPattern*>& patterns) {
    const auto positions = PrxPatternPositions(m_patterns, patterns);
    if (positions.empty()) {
        return;
    }
    CCmdMacro macro;
    CCmdItem item(c_recipient, TCmdCommand::Remove);
    InitializeCommand(item);
    // Removing from the top keeps the remaining positions valid: for 1 and 4, taking 1 first would
    // shift the other to 3.
    for (auto at = positions.rbegin(); at != positions.rend(); ++at) {
        item.SetArgument1(CArg(static_cast<unsigned>(at->first)));
        macro.Add(item);
    }
    // Back lowest first: every pattern before a position is in place again
    // when the engine inserts there.
    item.SetCommand(TCmdCommand::Add);
    for (const auto& [position, pattern] : positions) {
        item.SetIndexSub(position);
        item.SetArgument1(CArg(static_cast<unsigned>(pattern->GetType())));
        macro.AddUndo(item);
        pattern->AddUndosAt(macro, item.GetIndex(), position);
    }
    Send(macro);
}

void CPrxPatternPage::Move(const CPrxPattern* pattern, int steps) {
    const int position = m_patterns.IndexOf(pattern);
    if (position < 0) {
        return;
    }
    // Built without a command, since PrxPatternMove sets it. Position 2 moved by 1 becomes Move at
    // 2 by 1, with Move at 3 by -1 as undo.
    CCmdItem item(c_recipient);
    InitializeCommand(item);
    CCmdMacro macro;
    PrxPatternMove(macro, item, 1, position, steps);
    Send(macro);
}

// An empty page still sends its Clear, just without undo items.
void CPrxPatternPage::Clear() {
    CCmdMacro macro;
    CCmdItem item(c_recipient, TCmdCommand::Clear);
    InitializeCommand(item);
    macro.Add(item);
    item.SetCommand(TCmdCommand::Add);
    for (unsigned j = 0; j < m_patterns.GetCount(); ++j) {
        item.SetIndexSub(static_cast<int>(j));
        item.SetArgument1(CArg(static_cast<unsigned>(m_patterns[j]->GetType())));
        macro.AddUndo(item);
        m_patterns[j]->AddUndosAt(macro, item.GetIndex(), static_cast<int>(j));
    }
    Send(macro);
}

void CPrxPatternPage::SubjectListBuild(const CPrxPatternPage* page, CObserver* observer,
                                       CSubjectList<CPrxPattern>* list) {
    PrxPatternSubjectList(observer, list, page != nullptr ? &page->m_patterns : nullptr);
}
