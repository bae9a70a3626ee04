/*
 * Holds the fader banks and the button banks in two lists and keeps their lengths equal to the
 * engine's counts. A report to the manager asks for both counts; each reply resizes one list and
 * asks the banks for their contents again. Other items go to a bank by their first index, and from
 * there to a playback by the second. Edits leave the lists alone: they send macros through the
 * root, with undo positions worked out from the lists as they stand, and the lists follow when new
 * counts arrive.
 */
#include "proxy/cue/PrxPlaybackManager.h"

#include "app/CmdMacro.h"
#include "app/Observer.h"
#include "proxy/ProxyCue.h"
#include "proxy/SubjectList.h"
#include "proxy/cue/PrxCueTree.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>

namespace {
// The engine moves nothing by more steps than this either way.
constexpr int c_prx_playback_manager_max_move = 511;

// The count of a count reply, in its second argument; a negative or missing
// count reads as 0.
unsigned PrxPlaybackManagerCount(const CCmdItem& item) {
    const CArg& argument = item.GetArgument2();
    // An unsigned count is taken as it is, since a float cannot hold every whole number above
    // 16777216. Other kinds go through float and lose their fraction: 3.7 gives 3, and -2 gives 0
    // instead of being cast to unsigned.
    if (argument.GetType() == arUnsigned) {
        return argument.GetUnsigned();
    }
    const float value = static_cast<float>(argument);
    return value > 0.0f ? static_cast<unsigned>(value) : 0u;
}
} // namespace

CPrxPlaybackManager::CPrxPlaybackManager(CProxyCue* root) : m_root(root) {}

CPrxPlaybackManager::~CPrxPlaybackManager() {
    NotifyObservers(ncRelease);
    // Let go of the observers here so that the subject's own end tells
    // nobody 6 a second time.
    for (size_t i = m_observers.size(); i-- > 0;) {
        if (i < m_observers.size()) {
            m_observers[i]->RemoveSubjectWithoutDetach(this);
        }
    }
    m_observers.clear();
    m_faders.ClearReverse();
    m_buttons.ClearReverse();
}

const CPrxPlaybackManager::TBanks* CPrxPlaybackManager::List(TPlaybackType type) const {
    // Only faders and buttons have a list. The null for other types is what makes the lookups
    // below answer 0, null or -1.
    switch (type) {
    case ptFader:
        return &m_faders;
    case ptButton:
        return &m_buttons;
    default:
        return nullptr;
    }
}

CPrxPlaybackManager::TBanks* CPrxPlaybackManager::List(TPlaybackType type) {
    // The cast only takes off the const that as_const put on, so the choice of list is written
    // once.
    return const_cast<TBanks*>(std::as_const(*this).List(type));
}

unsigned CPrxPlaybackManager::GetCount(TPlaybackType type) const {
    const TBanks* list = List(type);
    return list != nullptr ? list->GetCount() : 0u;
}

CPrxPlaybackBank* CPrxPlaybackManager::GetItem(TPlaybackType type, unsigned index) const {
    const TBanks* list = List(type);
    return list != nullptr ? list->GetItem(index) : nullptr;
}

CPrxPlayback* CPrxPlaybackManager::GetItemPlayback(TPlaybackType type, unsigned number) const {
    // Playbacks are numbered from 0 straight through the banks: with eight to a bank, number 19 is
    // playback 3 of bank 2.
    const CPrxPlaybackBank* bank = GetItem(type, number / c_bank_size);
    return bank != nullptr ? bank->GetItem(number % c_bank_size) : nullptr;
}

int CPrxPlaybackManager::IndexOf(TPlaybackType type, const CPrxPlaybackBank* bank) const {
    const TBanks* list = List(type);
    return list != nullptr ? list->IndexOf(bank) : -1;
}

bool CPrxPlaybackManager::IsBundleInUse(unsigned bundle) const {
    for (const TBanks* list : {&m_faders, &m_buttons}) {
        for (const CPrxPlaybackBank* bank : *list) {
            if (bank->IsBundleInUse(bundle)) {
                return true;
            }
        }
    }
    return false;
}

void CPrxPlaybackManager::SubjectListBuild(CObserver* observer, CSubjectList<CPrxPlaybackBank>* list) const {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    for (const TBanks* banks : {&m_faders, &m_buttons}) {
        for (CPrxPlaybackBank* bank : *banks) {
            list->Visit(observer, bank);
        }
    }
}

void CPrxPlaybackManager::Send(const CCmdMacro& macro) const {
    // Inside a drain the mirrors' requests join larger macros (see the cue
    // manager's mirror).
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendGathered(macro);
    }
}

void CPrxPlaybackManager::Receive(const CCmdItem& item) {
    TPlaybackType type = ptFader;
    // Bank and playback items take the same way, as both name the bank by their first index. Items
    // for a global playback are dropped, since neither list holds any.
    switch (item.GetRecepient()) {
    case TCmdRecepient::PlaybackManager:
        Process(item);
        return;
    case TCmdRecepient::PlaybackBankFader:
    case TCmdRecepient::PlaybackFader:
        break;
    case TCmdRecepient::PlaybackBankButton:
    case TCmdRecepient::PlaybackButton:
        type = ptButton;
        break;
    default:
        return;
    }
    // A negative position must not wrap round to a bank.
    if (item.GetIndex() >= 0) {
        if (CPrxPlaybackBank* bank = GetItem(type, static_cast<unsigned>(item.GetIndex()))) {
            bank->Receive(item);
        }
    }
}

void CPrxPlaybackManager::Process(const CCmdItem& item) {
    CCmdMacro requests;
    if (item.GetCommand() == TCmdCommand::Notify) {
        const unsigned code = PrxCueCode(item);
        if (code != ncModified && code != ncRelease) {
            // Copied from the report to keep its recipient and index; the arguments are cleared so
            // that only the type goes along. Both counts are asked for, whichever list changed.
            CCmdItem request(item);
            request.ClearArguments();
            request.SetCommand(TCmdCommand::GetCount);
            request.SetArgument1(CArg(static_cast<unsigned>(ptFader)));
            requests.Add(request);
            request.SetArgument1(CArg(static_cast<unsigned>(ptButton)));
            requests.Add(request);
        }
    } else if (item.GetCommand() == TCmdCommand::GetCount) {
        // Any number but the fader's is read as button, so List cannot return null here.
        const TPlaybackType type = item.GetArgument1().GetUnsigned() == ptFader ? ptFader : ptButton;
        ProcessGetCount(PrxPlaybackManagerCount(item), type, *List(type), requests);
    }
    Send(requests);
}

void CPrxPlaybackManager::ProcessGetCount(unsigned count, TPlaybackType type, TBanks& list, CCmdMacro& requests) {
    const bool changed = count != list.GetCount();
    const bool deleted = count < list.GetCount();
    // Banks go from the front, whichever one the engine removed, because a mirror stands for a
    // position and is filled again below. From five banks to three, the first two go and the
    // former bank 2 now stands for position 0.
    while (list.GetCount() > count) {
        list.RemoveAt(0);
    }
    while (list.GetCount() < count) {
        list.Add(std::make_unique<CPrxPlaybackBank>(this, m_root, type));
    }
    CCmdItem report(type == ptFader ? TCmdRecepient::PlaybackBankFader : TCmdRecepient::PlaybackBankButton,
                    TCmdCommand::Notify);
    // Handed straight to the mirrors as if the engine had reported a full change, which makes each
    // bank add its own requests. This is done even when the count is unchanged.
    report.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
    for (unsigned i = 0; i < count; ++i) {
        report.SetIndex(static_cast<int>(i));
        list[i]->Receive(report, requests);
    }
    // The banks left moved to the front: their playbacks still show the
    // banks they stood for before.
    if (deleted) {
        for (unsigned i = 0; i < count; ++i) {
            CPrxPlaybackBank* bank = list[i];
            for (unsigned p = 0; p < bank->GetCount(); ++p) {
                CPrxPlayback* playback = bank->GetItem(p);
                CCmdItem all(playback->GetRecepient(), TCmdCommand::Notify);
                all.SetIndex(static_cast<int>(i));
                all.SetIndexSub(static_cast<int>(p));
                all.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
                // Gathered like the banks' requests: three banks of eight left means 24 playbacks
                // asking in the same macro.
                playback->Receive(all, requests);
            }
        }
    }
    if (changed) {
        // Told last, when the list has its new length and every index is valid; the gathered
        // requests go out only after this.
        Notify(ncList);
    }
}

void CPrxPlaybackManager::Add(TPlaybackType type) {
    // Its undo could not name the bank: there is no list to count.
    if (List(type) == nullptr) {
        return;
    }
    CCmdItem item(c_recipient, TCmdCommand::Add);
    item.SetArgument1(CArg(static_cast<unsigned>(type)));
    CCmdMacro macro;
    macro.Add(item);
    item.SetCommand(TCmdCommand::Remove);
    // The new bank is expected at the end, so the count before adding is its position: with three
    // banks, the undo removes index 3.
    item.SetIndex(static_cast<int>(GetCount(type)));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxPlaybackManager::Remove(const std::vector<CPrxPlaybackBank*>& banks) {
    std::vector<int> positions;
    TPlaybackType type = ptFader;
    bool any = false;
    for (const CPrxPlaybackBank* bank : banks) {
        if (bank == nullptr) {
            continue;
        }
        type = bank->GetType();
        any = true;
        const int position = bank->GetIndex();
        // A duplicate would send a second Remove for the same position, which by then holds the
        // next bank.
        if (position >= 0 && std::find(positions.begin(), positions.end(), position) == positions.end()) {
            positions.push_back(position);
        }
    }
    TBanks* list = List(type);
    if (!any || list == nullptr) {
        return;
    }
    // Keeps the indexing of the list below in range.
    std::erase_if(positions, [list](int position) { return static_cast<unsigned>(position) >= list->GetCount(); });
    if (positions.empty()) {
        return;
    }
    // Highest first, so that no removal shifts a bank still to go.
    std::sort(positions.begin(), positions.end(), std::greater<>());
    CCmdMacro macro;
    CCmdItem item(c_recipient, TCmdCommand::Remove);
    item.SetArgument1(CArg(static_cast<unsigned>(type)));
    for (int position : positions) {
        item.SetIndex(position);
        macro.Add(item);
    }
    // Back lowest first: every bank below a position is in place again when
    // it is re-added there. The engine appends what is added at 0, so that
    // one is labelled at the end and moved to the front.
    unsigned size = list->GetCount() - static_cast<unsigned>(positions.size());
    for (auto it = positions.rbegin(); it != positions.rend(); ++it) {
        const int position = *it;
        // Where the engine puts the bank, given the size at that point of the undo. Taking 0 and 2
        // out of three banks leaves size 1: bank 0 is added at 0 but lands at 1, then bank 2 meets
        // size 2 and lands at 2, its own place.
        const int landing = position > 0 && static_cast<unsigned>(position) < size ? position : static_cast<int>(size);
        item.SetCommand(TCmdCommand::Add);
        item.SetIndex(position);
        macro.AddUndo(item);
        (*list)[static_cast<size_t>(position)]->AddUndos(macro, landing);
        // Comes after the label, which is addressed to the landing place. In the example the move
        // goes from 1 by -1. Only position 0 with other banks present needs it.
        if (landing != position) {
            CCmdItem move(c_recipient, TCmdCommand::Move);
            move.SetIndex(landing);
            move.SetArgument1(CArg(static_cast<unsigned>(type)));
            move.SetArgument2(CArg(static_cast<float>(position - landing)));
            macro.AddUndo(move);
        }
        // Counts the bank just brought back, so that the next landing is worked out against the
        // longer list.
        ++size;
    }
    Send(macro);
}

void CPrxPlaybackManager::Move(const CPrxPlaybackBank* bank, int steps) {
    if (bank == nullptr) {
        return;
    }
    const TPlaybackType type = bank->GetType();
    const int position = IndexOf(type, bank);
    // The limit also keeps the sum below small. Past it nothing is sent.
    if (position < 0 || std::abs(steps) > c_prx_playback_manager_max_move) {
        return;
    }
    // The engine stops at either end; the undo starts where it stopped.
    const int landing = std::clamp(position + steps, 0, static_cast<int>(GetCount(type)) - 1);
    if (landing == position) {
        return;
    }
    CCmdItem item(c_recipient, TCmdCommand::Move);
    item.SetIndex(position);
    item.SetArgument1(CArg(static_cast<unsigned>(type)));
    item.SetArgument2(CArg(static_cast<float>(steps)));
    CCmdMacro macro;
    macro.Add(item);
    // The undo goes back by the distance really covered, not by the steps asked for. In five
    // banks, moving bank 3 by 4 stops at 4, so the undo moves index 4 by -1.
    item.SetIndex(landing);
    item.SetArgument2(CArg(static_cast<float>(position - landing)));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxPlaybackManager::Clear(TPlaybackType type) {
    const TBanks& list = type == ptFader ? m_faders : m_buttons;
    // Copies pointers only; the list keeps its banks.
    Clear(std::vector<CPrxPlaybackBank*>(list.begin(), list.end()));
}

void CPrxPlaybackManager::Clear(const std::vector<CPrxPlaybackBank*>& banks) {
    CCmdMacro macro;
    for (const CPrxPlaybackBank* bank : banks) {
        if (bank == nullptr || bank->GetIndex() < 0) {
            continue;
        }
        // Two banks of eight give sixteen clears in one macro, each with an undo for its cuelist,
        // and one label undo for each bank.
        for (unsigned p = 0; p < bank->GetCount(); ++p) {
            bank->GetItem(p)->AddClear(macro);
        }
        bank->AddUndos(macro);
    }
    Send(macro);
}
