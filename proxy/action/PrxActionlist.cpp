/*
 * Keeps a local copy of one engine actionlist and turns edits into macros that carry their own
 * undo. Replies enter through `Receive`, which hands items for actions and tasks to the action
 * concerned and the list's own to `Process`; there they are stored, resize the copy, or lead to
 * requests for fresh values. Edits change nothing here: they read the copied values to build the
 * undo, go out through the manager, and show up once the engine replies. Observers are told
 * through `Tell`.
 */
#include "proxy/action/PrxActionlist.h"

#include "app/CmdMacro.h"
#include "base/IpAddress.h"
#include "base/Prefetch.h"
#include "base/Timecode.h"
#include "engine/input/BaseMidiManager.h"
#include "proxy/SubjectList.h"
#include "proxy/action/PrxActionManager.h"
#include "proxy/action/PrxActionShared.h"
#include "proxy/clipboard/PrxClipboard.h"

#include <memory>
#include <utility>

CPrxActionlist::CPrxActionlist(CPrxActionManager* manager) : CBaseActionlist(asUnknown), m_manager(manager) {}

// Cleared by hand so that the actions are gone before the release notice; the member's own
// destructor would run only after it.
CPrxActionlist::~CPrxActionlist() {
    m_actions.ClearReverse();
    if (!m_observers.empty()) {
        Notify(ncRelease);
    }
}

int CPrxActionlist::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this) : -1;
}

CPrxAction* CPrxActionlist::GetItem(const std::string& label) const {
    for (CPrxAction* action : m_actions) {
        if (PrxActionSameLabel(action->GetLabel(), label)) {
            return action;
        }
    }
    return nullptr;
}

// The bounds are turned into both kinds once, so that each trigger is compared with bounds of its
// own type; triggers of other types are skipped. The range is half open: from 10 s to 20 s takes a
// trigger at 10 s and leaves one at 20 s, so adjoining ranges share no action.
void CPrxActionlist::GetItems(std::vector<CPrxAction*>& out, const CTime& from, const CTime& to) const {
    out.clear();
    const CArg time_from(from);
    const CArg time_to(to);
    const CArg timecode_from{CTimecode(from)};
    const CArg timecode_to{CTimecode(to)};
    for (CPrxAction* action : m_actions) {
        const CArg& value = action->GetTrigger().ReadValue();
        if (value.GetType() == arTime) {
            if (value >= time_from && value < time_to) {
                out.push_back(action);
            }
        } else if (value.GetType() == arTimecode && value >= timecode_from && value < timecode_to) {
            out.push_back(action);
        }
    }
}

bool CPrxActionlist::GetValidIdentifier() const {
    switch (GetSource()) {
    case asDmxInput:
    case asGpi:
        // Only the top byte counts: 0x0A000001 gives 10 and passes, 0x00000001 gives 0 and fails.
        return (m_identifier.GetIp().GetIp() >> 24) != 0;
    case asArtNet:
        return m_identifier.GetUnsigned() <= 255;
    case asMidi:
        // The limit itself is refused: the highest number accepted is `c_max_devices` - 1.
        return m_identifier.GetUnsigned() < CBaseMidiManager::c_max_devices;
    default:
        return true;
    }
}

void CPrxActionlist::Send(const CCmdMacro& macro) const {
    if (m_manager != nullptr) {
        m_manager->Send(macro);
    }
}

void CPrxActionlist::Send(CCmdMacro&& macro) const {
    if (m_manager != nullptr) {
        // A named rvalue reference is an lvalue, so without the move the copying overload would be
        // picked.
        m_manager->Send(std::move(macro));
    }
}

void CPrxActionlist::Receive(const CCmdItem& item) {
    switch (item.GetRecepient()) {
    case TCmdRecepient::Actionlist:
        Process(item);
        return;
    case TCmdRecepient::Action:
    case TCmdRecepient::ActionTask:
        // Tested before the cast, as -1 would become the largest unsigned value and `index + 1`
        // would wrap round to action 0.
        if (item.GetIndexSub() >= 0) {
            const auto index = static_cast<unsigned>(item.GetIndexSub());
            if (CPrxAction* action = GetItem(index)) {
                // Replies come action after action: the next is fetched
                // while this one takes its own.
                if (const CPrxAction* next = GetItem(index + 1)) {
                    PrefetchRange(next, sizeof(CPrxAction));
                }
                action->Receive(item);
            }
        }
        return;
    default:
        return;
    }
}

void CPrxActionlist::Process(const CCmdItem& item) {
    // Filled by the notify and page count cases and sent as one macro at the end; `Resize` sends
    // its own requests, and the other cases leave this empty.
    CCmdMacro requests;
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        if (PrxActionCode(item) == ncRelease) {
            Tell(ncRelease);
        } else {
            PrxActionAsk(MirrorTable(), item, requests);
        }
        break;
    case TCmdCommand::GetCount:
        // A count that does not fit its row must not get as far as `Resize`, which would delete
        // mirrors on the strength of it.
        if (MirrorFitsRow(MirrorTable(), item, m_counters)) {
            Resize(item);
        }
        break;
    case TCmdCommand::ccGetCountPage:
        if (MirrorFitsRow(MirrorTable(), item, m_counters)) {
            ResizePages(item, requests);
        }
        break;
    case TCmdCommand::ccGetPage:
        TakePage(item);
        break;
    default:
        PrxActionTake(MirrorTable(), *this, item, m_counters);
        break;
    }
    if (requests.GetCount() != 0) {
        Send(std::move(requests));
    }
}

// Brings the number of action mirrors to the replied count, then has every action's values asked
// for, even when the count is the same. Observers are told only of a changed count, and last, when
// the list already has its new size.
void CPrxActionlist::Resize(const CCmdItem& item) {
    const unsigned count = PrxActionCount(item);
    const bool changed = count != m_actions.GetCount();
    if (m_actions.GetCount() > count && m_manager != nullptr) {
        m_manager->CountReshape();
        // What was asked before goes before the actions' goodbyes.
        m_manager->SendDeferred();
    }
    // Mirrors go from the front: from 5 to 3 the first two are deleted and the old third becomes
    // action 0. The survivors may therefore hold another action's values until the replies to the
    // requests below arrive.
    while (m_actions.GetCount() > count) {
        m_actions.RemoveAt(0);
    }
    m_actions.reserve(count);
    while (m_actions.GetCount() < count) {
        m_actions.Add(std::make_unique<CPrxAction>(this));
    }
    const int index = GetIndex();
    // When `Defer` accepts, nothing is asked here. Otherwise one macro holds the requests of all
    // actions; without a manager it is built too, but `Send` drops it.
    if (m_manager == nullptr || !m_manager->Defer(TCmdRecepient::Action, index, -1, count)) {
        CCmdItem where(TCmdRecepient::Action, TCmdCommand::Notify);
        where.SetIndex(index);
        CCmdMacro asked;
        // The cast comes before the product, so that it is worked out in `size_t` and not in
        // `unsigned`.
        asked.Reserve(static_cast<size_t>(count) * CPrxAction::AskedForAll());
        for (unsigned i = 0; i < count; ++i) {
            where.SetIndexSub(static_cast<int>(i));
            CPrxAction::AskForAll(where, asked);
        }
        if (asked.GetCount() != 0) {
            Send(std::move(asked));
        }
    }
    if (changed) {
        Tell(ncList);
    }
}

unsigned CPrxActionlist::AskedForAll() {
    return static_cast<unsigned>(MirrorTable().GetFields().size());
}

void CPrxActionlist::AskForAll(const CCmdItem& where, CCmdMacro& requests) {
    PrxActionAskAll(MirrorTable(), where, requests);
}

void CPrxActionlist::Tell(unsigned code) {
    if (m_observers.empty()) {
        InvalidateDigest();
        return;
    }
    if (m_manager != nullptr) {
        // Sent ahead of the notice, so that whatever observers ask for in answer to it follows the
        // requests already waiting.
        m_manager->SendDeferred();
    }
    Notify(code);
}

// Fits the page labels to the replied count and adds a request for each page to the caller's
// macro. `Process` sends that macro after this returns, so observers told here still see the old
// or empty labels.
void CPrxActionlist::ResizePages(const CCmdItem& item, CCmdMacro& requests) {
    const unsigned count = PrxActionCount(item);
    const bool changed = count != m_pages.size();
    if (m_pages.size() > count) {
        // As with the actions, the front goes: of 5 labels cut to 3, the first two are erased.
        m_pages.erase(m_pages.begin(), m_pages.begin() + static_cast<std::ptrdiff_t>(m_pages.size() - count));
    }
    // After the erase this can only grow the list; new pages start with an empty label.
    m_pages.resize(count);
    CCmdItem request(TCmdRecepient::Actionlist, TCmdCommand::ccGetPage);
    request.SetIndex(GetIndex());
    // All pages are asked for, not just the new ones, as a kept label may now stand at another
    // number.
    for (unsigned page = 0; page < count; ++page) {
        request.SetIndexSub(static_cast<int>(page));
        requests.Add(request);
    }
    if (changed) {
        Tell(ncPages);
    }
}

void CPrxActionlist::TakePage(const CCmdItem& item) {
    const int page = item.GetIndexSub();
    // Drops a reply for a page the list does not have, such as a late one after the count has
    // shrunk.
    if (page < 0 || static_cast<unsigned>(page) >= m_pages.size()) {
        return;
    }
    if (MirrorStoreChanged(m_pages[static_cast<unsigned>(page)], item.GetArgument1().GetString())) {
        Tell(ncPages);
    }
}

// Without a manager the list's index is -1. `SetLabel` and the other setters still build such a
// path, and `SendSet` then drops it.
CCmdItem CPrxActionlist::Where(TCmdCommand command, int action) const {
    CCmdItem item(TCmdRecepient::Actionlist, command);
    item.SetIndex(GetIndex());
    if (action >= 0) {
        item.SetIndexSub(action);
    }
    return item;
}

void CPrxActionlist::SendSet(const CCmdItem& where, const CArg& value, const CArg& old) const {
    if (m_manager == nullptr || PrxActionSame(value, old)) {
        return;
    }
    CCmdMacro macro;
    // The undo uses the same path and command: a label changed from A to B carries a `SetLabel`
    // back to A.
    PrxActionSet(where, where.GetCommand(), value, old, macro);
    Send(std::move(macro));
}

void CPrxActionlist::SetLabel(const std::string& label) {
    SendSet(Where(TCmdCommand::SetLabel), CArg(label), CArg(GetLabel()));
}

void CPrxActionlist::SetEnabled(bool enabled) {
    SendSet(Where(TCmdCommand::ccSetEnabled), CArg(enabled), CArg(GetEnabled()));
}

void CPrxActionlist::SetIdentifier(const CArg& identifier) {
    SendSet(Where(TCmdCommand::ccSetIdentifier), identifier, m_identifier);
}

void CPrxActionlist::AddPage(const std::string& label) {
    if (m_manager == nullptr) {
        return;
    }
    CCmdItem item = Where(TCmdCommand::ccAddPage);
    item.SetArgument1(CArg(label));
    CCmdItem undo = Where(TCmdCommand::ccRemovePage);
    // The count before the append is the new page's number: with 3 pages, the new one is page 3.
    undo.SetArgument1(CArg(GetCountPages()));
    CCmdMacro macro;
    macro.Add(item);
    macro.AddUndo(std::move(undo));
    Send(std::move(macro));
}

void CPrxActionlist::RemovePage(unsigned page) {
    if (m_manager == nullptr || page >= GetCountPages()) {
        return;
    }
    CCmdItem item = Where(TCmdCommand::ccRemovePage);
    item.SetArgument1(CArg(page));
    CCmdItem undo = Where(TCmdCommand::ccAddPage, static_cast<int>(page));
    // The label is read now, while the mirror still has it. As the engine appends, removing B from
    // A, B, C and undoing it gives A, C, B.
    undo.SetArgument1(CArg(GetPage(page)));
    CCmdMacro macro;
    macro.Add(item);
    macro.AddUndo(std::move(undo));
    Send(std::move(macro));
}

void CPrxActionlist::SetPage(unsigned page, const std::string& label) {
    // Checked before the call, because the old label is read from the mirror to build its
    // arguments.
    if (page < GetCountPages()) {
        SendSet(Where(TCmdCommand::ccSetPage, static_cast<int>(page)), CArg(label), CArg(GetPage(page)));
    }
}

void CPrxActionlist::Add(TActionTouchScreenType type, int position) {
    if (m_manager == nullptr) {
        return;
    }
    CCmdItem item = Where(TCmdCommand::Add, position);
    item.SetArgument1(CArg(static_cast<unsigned>(type)));
    CCmdItem undo = Where(TCmdCommand::Remove);
    // The undo needs a real place even when the request names none: in a list of 4, position 2
    // lands on 2, while -1 or 9 lands on 4.
    undo.SetArgument1(CArg(PrxActionLanding(position, GetCount())));
    CCmdMacro macro;
    macro.Add(item);
    macro.AddUndo(std::move(undo));
    Send(std::move(macro));
}

void CPrxActionlist::Add(const CPrxClipboard* clipboard, int position) {
    const int index = GetIndex();
    if (m_manager == nullptr || clipboard == nullptr || index < 0) {
        return;
    }
    const unsigned at = PrxActionLanding(position, GetCount());
    CCmdMacro macro;
    unsigned pasted = 0;
    for (unsigned i = 0; i < clipboard->GetCount(); ++i) {
        const CPrxClip clip = clipboard->GetItem(i);
        if (clip.GetType() != ctAction) {
            continue;
        }
        const CPrxClipAction action = clip.GetAction();
        // Only pasted actions are counted, so skipped clips leave no gap: pasting at 2 an action,
        // a cue and an action uses places 2 and 3.
        const unsigned landing = at + pasted++;
        CCmdItem item = Where(TCmdCommand::Add, static_cast<int>(landing));
        item.SetArgument1(CArg(static_cast<unsigned>(action.GetType())));
        macro.Add(item);
        // Follows the `Add`, as these commands address the action it makes at `landing`.
        action.SetCommands(macro, static_cast<unsigned>(index), landing);
        // Each undo names the same place: once the action at `at` is removed, the next pasted one
        // slides into it.
        PrxActionUndo(Where(TCmdCommand::Remove), TCmdCommand::Remove, CArg(at), macro);
    }
    Send(std::move(macro));
}

void CPrxActionlist::AddRestore(CCmdMacro& macro, const CPrxAction& action, int position) const {
    PrxActionUndo(Where(TCmdCommand::Add, position), TCmdCommand::Add, CArg(static_cast<unsigned>(action.GetType())),
                  macro);
    // The settings come after the re-add, since before it there is no action to take them.
    action.AddUndos(macro);
}

void CPrxActionlist::Remove(const std::vector<CPrxAction*>& actions) {
    const std::vector<unsigned> positions = PrxActionPositions(*this, actions);
    if (m_manager == nullptr || positions.empty()) {
        return;
    }
    CCmdMacro macro;
    // Highest first keeps the remaining positions valid: with 1 and 3 to remove, taking 1 first
    // would shift the other to 2.
    for (auto it = positions.rbegin(); it != positions.rend(); ++it) {
        CCmdItem item = Where(TCmdCommand::Remove);
        item.SetArgument1(CArg(*it));
        macro.Add(item);
    }
    // Lowest first, so that each action returns to its old place: 1 goes back before 3 is put in.
    // The mirrors are read before the macro is sent, while they still exist.
    for (const unsigned position : positions) {
        AddRestore(macro, *m_actions[position], static_cast<int>(position));
    }
    Send(std::move(macro));
}

void CPrxActionlist::Clear() {
    if (m_manager == nullptr) {
        return;
    }
    CCmdMacro macro;
    macro.Add(Where(TCmdCommand::Clear));
    // Rising order lets each action go back at its own position, starting from an empty list.
    for (unsigned k = 0; k < GetCount(); ++k) {
        AddRestore(macro, *m_actions[k], static_cast<int>(k));
    }
    Send(std::move(macro));
}

void CPrxActionlist::Move(const CPrxAction* action, int offset) {
    const int position = action != nullptr ? IndexOf(action) : -1;
    if (m_manager == nullptr || position < 0) {
        return;
    }
    // The second path names the action where the move leaves it: from 2 by 3 places, the way back
    // starts at 5.
    Send(PrxActionMove(Where(TCmdCommand::Move, position), Where(TCmdCommand::Move, position + offset), offset));
}

void CPrxActionlist::AddUndos(CCmdMacro& macro) const {
    // The command here is only a filler; each call below passes its own.
    const CCmdItem where = Where(TCmdCommand::Notify);
    PrxActionUndo(where, TCmdCommand::SetLabel, CArg(GetLabel()), macro);
    PrxActionUndo(where, TCmdCommand::ccSetIdentifier, m_identifier, macro);
    PrxActionUndo(where, TCmdCommand::ccSetEnabled, CArg(GetEnabled()), macro);
    for (const CPrxAction* action : m_actions) {
        // Appending in order is enough to restore the order, as the re-added list starts out
        // empty.
        AddRestore(macro, *action, -1);
    }
}

void CPrxActionlist::SubjectListBuild(const CPrxActionlist* actionlist, CObserver* observer,
                                      CSubjectList<CPrxAction>* list) {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    // The null test sits in the loop condition so that `Restart` still runs and a null actionlist
    // gives an empty result.
    for (unsigned i = 0; actionlist != nullptr && i < actionlist->GetCount(); ++i) {
        list->Visit(observer, actionlist->GetItem(i));
    }
}
