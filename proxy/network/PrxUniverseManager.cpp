#include "proxy/network/PrxUniverseManager.h"

#include "app/CmdMacro.h"
#include "app/Observer.h"
#include "proxy/Proxy.h"
#include "proxy/clipboard/PrxClipUniverse.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

CPrxUniverseManager::CPrxUniverseManager(CProxy* root) : m_root(root) {}

CPrxUniverseManager::~CPrxUniverseManager() {
    // Told once, before the children go: the base finds nobody left to tell.
    NotifyObservers(ncRelease);
    for (CObserver* observer : std::vector<CObserver*>(m_observers)) {
        observer->RemoveSubjectWithoutDetach(this);
    }
    m_observers.clear();
    m_universes.ClearReverse();
}

bool CPrxUniverseManager::TakeOwn(const CCmdItem& item) {
    if (item.GetRecepient() == TCmdRecepient::Universe) {
        CPrxUniverse* universe = item.GetIndex() >= 0 ? GetItem(static_cast<unsigned>(item.GetIndex())) : nullptr;
        if (universe != nullptr) {
            universe->Receive(item);
        }
        return true;
    }
    if (item.GetRecepient() != TCmdRecepient::UniverseManager) {
        return true;
    }
    if (item.GetCommand() == TCmdCommand::GetCount) {
        if (MirrorFitsRow(MirrorTable(), item, m_counters)) {
            Resize(item.GetArgument1().GetUnsigned());
        }
        return true;
    }
    return false;
}

void CPrxUniverseManager::Resize(unsigned count) {
    // The engine never holds more; a larger count is no reason to build
    // billions of mirrors.
    count = std::min(count, static_cast<unsigned>(c_max_universes));
    const bool changed = count != m_universes.GetCount();
    while (m_universes.GetCount() > count) {
        m_universes.RemoveAt(0);
    }
    while (m_universes.GetCount() < count) {
        m_universes.Add(std::make_unique<CPrxUniverse>(this));
    }
    CCmdItem refresh(TCmdRecepient::Universe, TCmdCommand::Notify);
    refresh.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
    for (unsigned i = 0; i < m_universes.GetCount(); ++i) {
        refresh.SetIndex(static_cast<int>(i));
        m_universes[i]->Receive(refresh);
    }
    if (changed) {
        Notify(ncList);
    }
}

CPrxUniverse* CPrxUniverseManager::GetItem(const std::string& label) const {
    const auto upper = [](char c) { return std::toupper(static_cast<unsigned char>(c)); };
    for (CPrxUniverse* universe : m_universes) {
        const std::string& own = universe->GetLabel();
        if (own.size() == label.size() &&
            std::equal(own.begin(), own.end(), label.begin(), [&](char a, char b) { return upper(a) == upper(b); })) {
            return universe;
        }
    }
    return nullptr;
}

bool CPrxUniverseManager::IsAddressLegal(const CDmxAddress& address, unsigned count) const {
    const CPrxUniverse* universe = GetItem(address.universe);
    return universe != nullptr && universe->IsAddressLegal(address, count);
}

bool CPrxUniverseManager::InUse(const CConnection& connection) const {
    return std::any_of(m_universes.begin(), m_universes.end(),
                       [&](const CPrxUniverse* universe) { return universe->GetConnection() == connection; });
}

void CPrxUniverseManager::SubjectListBuild(CObserver* observer, CSubjectList<CPrxUniverse>* list) const {
    if (list != nullptr) {
        list->Rebuild(observer, m_universes);
    }
}

// The engine appends: the undo removes the first new position once for each
// universe added, the ones behind it moving down into it. One the engine
// refused leaves nothing there to remove.
void CPrxUniverseManager::Add() {
    CCmdMacro macro;
    macro.Add(CCmdItem(TCmdRecepient::UniverseManager, TCmdCommand::Add));
    CCmdItem undo(TCmdRecepient::UniverseManager, TCmdCommand::Remove);
    undo.SetArgument1(CArg(GetCount()));
    macro.AddUndo(undo);
    Send(macro);
}

void CPrxUniverseManager::Add(const std::vector<CPrxClipUniverse>& clips) {
    CCmdMacro macro;
    unsigned index = GetCount();
    CCmdItem undo(TCmdRecepient::UniverseManager, TCmdCommand::Remove);
    undo.SetArgument1(CArg(index));
    for (const CPrxClipUniverse& clip : clips) {
        CCmdItem add(TCmdRecepient::UniverseManager, TCmdCommand::Add);
        add.SetArgument1(CArg(clip.GetLabel()));
        macro.Add(add);
        clip.SetCommands(macro, index++);
        macro.AddUndo(undo);
    }
    Send(macro);
}

void CPrxUniverseManager::Remove(CPrxUniverse* universe) {
    Remove(std::vector<CPrxUniverse*>{universe});
}

void CPrxUniverseManager::Remove(const std::vector<CPrxUniverse*>& universes) {
    // Positions before any removal; each universe once.
    std::vector<std::pair<int, CPrxUniverse*>> removed;
    for (CPrxUniverse* universe : universes) {
        const int at = IndexOf(universe);
        const bool listed =
            std::any_of(removed.begin(), removed.end(), [&](const auto& r) { return r.second == universe; });
        if (at >= 0 && !listed) {
            removed.emplace_back(at, universe);
        }
    }
    std::sort(removed.begin(), removed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    CCmdMacro macro;
    // By position, as labels may repeat; highest first, so that each
    // position still names its universe.
    for (auto it = removed.rbegin(); it != removed.rend(); ++it) {
        CCmdItem item(TCmdRecepient::UniverseManager, TCmdCommand::Remove);
        item.SetArgument1(CArg(static_cast<unsigned>(it->first)));
        macro.Add(item);
    }
    // Lowest first: the engine puts each back at its old position, in front
    // of the universes that were behind it.
    for (const auto& [at, universe] : removed) {
        CCmdItem item(TCmdRecepient::UniverseManager, TCmdCommand::Add);
        item.SetArgument1(CArg(universe->GetLabel()));
        item.SetIndex(at);
        macro.AddUndo(item);
        universe->AddUndos(macro, at);
    }
    Send(macro);
}

void CPrxUniverseManager::Move(CPrxUniverse* universe, int steps) {
    const int at = IndexOf(universe);
    if (at < 0) {
        return;
    }
    CCmdItem item(TCmdRecepient::UniverseManager, TCmdCommand::Move);
    item.SetIndex(at);
    item.SetArgument1(CArg(static_cast<float>(steps)));
    CCmdMacro macro;
    macro.Add(item);
    item.SetIndex(at + steps);
    item.SetArgument1(CArg(static_cast<float>(-steps)));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxUniverseManager::Clear() {
    CCmdMacro macro;
    macro.Add(CCmdItem(TCmdRecepient::UniverseManager, TCmdCommand::Clear));
    CCmdItem add(TCmdRecepient::UniverseManager, TCmdCommand::Add);
    for (unsigned i = 0; i < m_universes.GetCount(); ++i) {
        add.SetIndex(static_cast<int>(i));
        macro.AddUndo(add);
        m_universes[i]->AddUndos(macro, static_cast<int>(i));
    }
    Send(macro);
}

void CPrxUniverseManager::Send(const CCmdMacro& macro) {
    // Inside a drain the universes' requests join larger macros: a patch
    // reports each universe's occupancy per fixture, a request each.
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendGathered(macro);
    }
}
