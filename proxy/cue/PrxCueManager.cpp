/*
 * Holds the GUI's mirrors of the engine's cuelists and turns edits of the list into macros. An
 * edit changes nothing here: the mirrors follow once the engine reports a new count or a removal,
 * so undo items can still be read from them while the macro is built. Items name cuelists by
 * position, so edits of several work out how positions shift after each step. Incoming items for a
 * cuelist or anything below it are routed by their first index.
 */
#include "proxy/cue/PrxCueManager.h"

#include "app/CmdMacro.h"
#include "app/Observer.h"
#include "proxy/Proxy.h"
#include "proxy/clipboard/PrxClipCueList.h"
#include "proxy/cue/PrxCueTree.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <utility>

namespace {
// The engine moves nothing by an offset beyond this either way.
constexpr int c_prx_cue_manager_max_move = 511;

// Compares byte by byte. The casts matter: toupper is undefined for most negative values, which
// bytes above 127 become where char is signed.
bool PrxCueManagerSameLabel(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}
} // namespace

CPrxCueManager::CPrxCueManager(CProxy* root) : m_root(root) {}

// The order matters: observers hear of the release while the cuelists still exist, then are let
// go, and the cuelists, each built with a pointer to this manager, are freed while its members
// still stand.
CPrxCueManager::~CPrxCueManager() {
    NotifyObservers(ncRelease);
    // Let go of the observers here so that the subject's own end tells
    // nobody 6 a second time.
    for (size_t i = m_observers.size(); i-- > 0;) {
        if (i < m_observers.size()) {
            m_observers[i]->RemoveSubjectWithoutDetach(this);
        }
    }
    m_observers.clear();
    m_cuelists.ClearReverse();
}

CPrxCuelist* CPrxCueManager::GetItem(const std::string& label) const {
    for (CPrxCuelist* cuelist : m_cuelists) {
        if (PrxCueManagerSameLabel(cuelist->GetLabel(), label)) {
            return cuelist;
        }
    }
    return nullptr;
}

// Takes the lowest free number, padded to two digits: with CueList01 and CUELIST03 present the
// result is CueList02, as the comparison ignores case. After 99 comes CueList100.
std::string CPrxCueManager::CreateUniqueLabel() const {
    for (unsigned counter = 1;; ++counter) {
        char text[256];
        std::snprintf(text, sizeof(text), "%s%02u", "CueList", counter);
        if (GetItem(std::string(text)) == nullptr) {
            return text;
        }
    }
}

void CPrxCueManager::Send(const CCmdMacro& macro) const {
    // Inside a drain the mirrors' requests join larger macros: every cue
    // stream of a large show asks on its own, and a queue slot per request
    // stayed allocated long after the show was mirrored.
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendGathered(macro);
    }
}

const CMirrorTable<CPrxCueManager>& CPrxCueManager::MirrorTable() {
    static constexpr SMirrorField<CPrxCueManager> c_fields[] = {
        {{ncList, TCmdCommand::GetCount, SMirrorRow::c_no_set, arUnsigned}},
    };
    static constexpr CMirrorTable<CPrxCueManager> c_table(c_fields,
                                                          CMirrorTable<CPrxCueManager>::TUnknownCode::AsksEverything);
    return c_table;
}

// False is left for a command to the manager itself that is neither a count nor a notification.
// Everything else counts as handled, even when no cuelist stands at its index.
bool CPrxCueManager::TakeOwn(const CCmdItem& item) {
    switch (item.GetRecepient()) {
    case TCmdRecepient::CueManager:
        break;
    case TCmdRecepient::CueList:
    case TCmdRecepient::Cue:
    case TCmdRecepient::CueTarget:
    case TCmdRecepient::CueStream:
    case TCmdRecepient::CueChange:
    case TCmdRecepient::CueAction:
    case TCmdRecepient::CueActionTask:
        // Checked before the cast, as -1 would become a huge unsigned position.
        if (item.GetIndex() >= 0) {
            if (CPrxCuelist* cuelist = GetItem(static_cast<unsigned>(item.GetIndex()))) {
                cuelist->Receive(item);
            }
        }
        return true;
    default:
        return true;
    }
    CCmdMacro requests;
    if (item.GetCommand() == TCmdCommand::GetCount) {
        Resize(item, requests);
    } else if (item.GetCommand() != TCmdCommand::Notify) {
        return false;
    } else if (PrxCueCode(item) == ncRelease) {
        Notify(ncRelease);
    } else if (PrxCueCode(item) == ncRemoved) {
        if (item.GetIndex() >= 0) {
            RemoveDirect(GetItem(static_cast<unsigned>(item.GetIndex())));
        }
    } else {
        PrxCueAskRows(MirrorTable(), item, requests);
    }
    Send(requests);
    return true;
}

// Matches the number of mirrors, not which cuelist each stands for: dropping one from the front
// shifts the rest down by one. So every mirror, kept or new, is handed a report with code 0 at its
// position and asks for its contents anew, even when the count is unchanged.
void CPrxCueManager::Resize(const CCmdItem& item, CCmdMacro& requests) {
    const unsigned count = PrxCueCount(item);
    const bool changed = count != m_cuelists.GetCount();
    while (m_cuelists.GetCount() > count) {
        m_cuelists.RemoveAt(0);
    }
    while (m_cuelists.GetCount() < count) {
        m_cuelists.Add(std::make_unique<CPrxCuelist>(this, TCmdRecepient::CueList));
    }
    CCmdItem report(CPrxCuelist::c_recipient, TCmdCommand::Notify);
    report.SetArgument1(CArg(0u));
    for (unsigned i = 0; i < count; ++i) {
        report.SetIndex(static_cast<int>(i));
        m_cuelists[i]->Receive(report, requests);
    }
    if (changed) {
        Notify(ncList);
    }
}

// Sends nothing, as the engine has removed the cuelist already. Observers are told last, so that
// they find the shorter list.
void CPrxCueManager::RemoveDirect(const CPrxCuelist* cuelist) {
    if (cuelist == nullptr || !m_cuelists.Contains(cuelist)) {
        return;
    }
    while (m_cuelists.Remove(cuelist)) {
    }
    Notify(ncList);
}

// Tells where the engine puts a cuelist added at `index` to a list of `count`: with four, index 2
// lands at 2, while 0, a negative index or anything from 4 up lands at 4, the end.
unsigned CPrxCueManager::Landing(int index, unsigned count) const {
    return index > 0 && static_cast<unsigned>(index) < count ? static_cast<unsigned>(index) : count;
}

void CPrxCueManager::SendCommand(TCmdCommand command, const CArg& value) const {
    CCmdItem item(c_recipient, command);
    item.SetArgument1(value);
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxCueManager::Add(int index, const std::string& label) {
    CCmdItem item(c_recipient, TCmdCommand::Add);
    item.SetIndex(index);
    item.SetArgument1(CArg(label));
    CCmdMacro macro;
    macro.Add(item);
    // The undo removes at the landing, not at the index asked for: an add at 0 to three cuelists
    // is undone at 3.
    item.SetCommand(TCmdCommand::Remove);
    item.SetArgument1(CArg(Landing(index, GetCount())));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxCueManager::AddAndStore(const std::string& label) {
    CCmdItem item(c_recipient, TCmdCommand::AddAndStore);
    item.SetArgument1(CArg(label));
    CCmdMacro macro;
    macro.Add(item);
    item.SetCommand(TCmdCommand::Remove);
    // The undo expects the new cuelist at the end, whose position is the count before the add.
    item.SetArgument1(CArg(GetCount()));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxCueManager::Add(int index, const std::vector<CPrxClipCueList>& snapshots) {
    if (snapshots.empty()) {
        return;
    }
    // Resolved once for the whole paste: two snapshots added at 0 to three cuelists go to 3 and 4,
    // together and in order.
    const unsigned first = Landing(index, GetCount());
    CCmdMacro macro;
    CCmdItem item(c_recipient, TCmdCommand::Add);
    for (unsigned k = 0; k < snapshots.size(); ++k) {
        item.SetIndex(static_cast<int>(first + k));
        item.SetArgument1(CArg(snapshots[k].GetLabel()));
        macro.Add(item);
        snapshots[k].SetCommands(macro, first + k);
    }
    // Last first, so that every position still names its pasted cuelist.
    item.SetCommand(TCmdCommand::Remove);
    for (unsigned k = static_cast<unsigned>(snapshots.size()); k-- > 0;) {
        item.SetIndex(static_cast<int>(first + k));
        item.SetArgument1(CArg(first + k));
        macro.AddUndo(item);
    }
    Send(macro);
}

void CPrxCueManager::Remove(const std::vector<CPrxCuelist*>& cuelists) {
    std::vector<unsigned> positions;
    CCmdMacro macro;
    CCmdItem item(c_recipient, TCmdCommand::Remove);
    for (const CPrxCuelist* cuelist : cuelists) {
        const int position = IndexOf(cuelist);
        // Skips cuelists that are not listed and repeats, since removing one position twice would
        // take the neighbour that moved into it.
        if (position < 0 || std::find(positions.begin(), positions.end(), position) != positions.end()) {
            continue;
        }
        positions.push_back(static_cast<unsigned>(position));
    }
    if (positions.empty()) {
        return;
    }
    std::sort(positions.begin(), positions.end());
    // By position, as labels may repeat; highest first, so that each
    // position still names its cuelist.
    for (auto at = positions.rbegin(); at != positions.rend(); ++at) {
        item.SetArgument1(CArg(*at));
        macro.Add(item);
    }
    // Back lowest first: every cuelist below a position is in place again
    // when it is re-added there.
    unsigned size = GetCount() - static_cast<unsigned>(positions.size());
    for (unsigned position : positions) {
        // With 0 and 2 of four removed, two are left: the re-add at 0 lands at 2 and is moved by
        // -2, then the re-add at 2, with three in place, lands there directly.
        const unsigned landing = Landing(static_cast<int>(position), size);
        item.SetCommand(TCmdCommand::Add);
        item.SetIndex(static_cast<int>(position));
        item.SetArgument1(CArg(m_cuelists[position]->GetLabel()));
        macro.AddUndo(item);
        // Comes before the move, as these items address the cuelist at its landing.
        m_cuelists[position]->AddUndos(macro, static_cast<int>(landing));
        if (landing != position) {
            // The engine appends what is added at 0: moved to the front.
            CCmdItem move(c_recipient, TCmdCommand::Move);
            move.SetIndex(static_cast<int>(landing));
            move.SetArgument1(CArg(static_cast<float>(position) - static_cast<float>(landing)));
            macro.AddUndo(move);
        }
        ++size;
    }
    Send(macro);
}

void CPrxCueManager::Move(const std::vector<CPrxCuelist*>& cuelists, int offset) {
    std::vector<int> positions;
    for (const CPrxCuelist* cuelist : cuelists) {
        const int position = IndexOf(cuelist);
        if (position >= 0 && std::find(positions.begin(), positions.end(), position) == positions.end()) {
            positions.push_back(position);
        }
    }
    MovePositions(std::move(positions), offset);
}

void CPrxCueManager::Move(const CPrxCuelist* cuelist, int offset) {
    const int position = IndexOf(cuelist);
    if (position >= 0) {
        MovePositions({position}, offset);
    }
}

void CPrxCueManager::MovePositions(std::vector<int> positions, int offset) {
    if (positions.empty() || offset == 0 || offset > c_prx_cue_manager_max_move ||
        offset < -c_prx_cue_manager_max_move) {
        return;
    }
    // The one moving ahead goes first, so that none overtakes another.
    std::sort(positions.begin(), positions.end(), [offset](int a, int b) { return offset > 0 ? a > b : a < b; });
    // The list as the engine will have it after each move, as old
    // positions, gives every move's real start and landing, ends included.
    std::vector<int> order(GetCount());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int>(i);
    }
    CCmdMacro macro;
    std::vector<CCmdItem> undos;
    CCmdItem item(c_recipient, TCmdCommand::Move);
    // Moving 0 and 1 of four by 1: 1 goes first, from 1 to 2, leaving 0 2 1 3; then 0 goes from 0
    // to 1, leaving 2 0 1 3.
    for (int position : positions) {
        const int from = static_cast<int>(std::find(order.begin(), order.end(), position) - order.begin());
        const int to = std::clamp(from + offset, 0, static_cast<int>(order.size()) - 1);
        if (to == from) {
            continue;
        }
        item.SetIndex(from);
        item.SetArgument1(CArg(static_cast<float>(offset)));
        macro.Add(item);
        item.SetIndex(to);
        // The undo takes the distance really covered, not the offset: moving 1 of four by 5 stops
        // at 3 and is undone by -2.
        item.SetArgument1(CArg(static_cast<float>(from - to)));
        undos.push_back(item);
        order.erase(order.begin() + from);
        order.insert(order.begin() + to, position);
    }
    // Undo items run in the order they are added, so the last move is taken back first.
    for (auto it = undos.rbegin(); it != undos.rend(); ++it) {
        macro.AddUndo(*it);
    }
    Send(macro);
}

void CPrxCueManager::Clear() {
    CCmdMacro macro;
    macro.Add(CCmdItem(c_recipient, TCmdCommand::Clear));
    CCmdItem item(c_recipient, TCmdCommand::Add);
    // Going up from the front needs no move as in Remove: i cuelists are in place when number i is
    // added, so it lands at i, and 0 lands at 0 because the list is then empty.
    for (unsigned i = 0; i < m_cuelists.GetCount(); ++i) {
        item.SetIndex(static_cast<int>(i));
        macro.AddUndo(item);
        m_cuelists[i]->AddUndos(macro, static_cast<int>(i));
    }
    Send(macro);
}

void CPrxCueManager::ReleaseAll() {
    SendCommand(TCmdCommand::ReleaseAll, CArg());
}

void CPrxCueManager::GenerateTest() {
    // Shares its command with GenerateChase; the value tells them apart, 1 here and 0 there.
    SendCommand(TCmdCommand::ccGenerate, CArg(1u));
}

void CPrxCueManager::GenerateChase() {
    SendCommand(TCmdCommand::ccGenerate, CArg(0u));
}
