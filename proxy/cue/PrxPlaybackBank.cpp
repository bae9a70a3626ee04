/*
 * Passes items down to a fixed row of playback mirrors and their macros up to the manager. An
 * item's second index picks the playback, and what the playback asks for joins the caller's
 * requests. The bank's own position is looked up in the manager whenever an item needs it, since a
 * removal there can shift it. Clearing gathers the playbacks' items into one macro.
 */
#include "proxy/cue/PrxPlaybackBank.h"

#include "app/CmdMacro.h"
#include "app/Observer.h"
#include "proxy/cue/PrxCueTree.h"
#include "proxy/cue/PrxPlaybackManager.h"

#include <memory>

CPrxPlaybackBank::CPrxPlaybackBank(CPrxPlaybackManager* manager, CProxyCue* root, TPlaybackType type)
    : CBasePlaybackBank(type), m_manager(manager), m_root(root) {
    m_playbacks.reserve(c_number_of_playbacks);
    // The order made here is the one items refer to: the playback made at i answers to second
    // index i.
    for (uint32_t i = 0; i < c_number_of_playbacks; ++i) {
        m_playbacks.Add(std::make_unique<CPrxPlayback>(this, m_root, type));
    }
}

CPrxPlaybackBank::~CPrxPlaybackBank() {
    // Told while the playbacks still exist, as observers may still look at them.
    NotifyObservers(ncRelease);
    // Let go of the observers here so that the subject's own end tells
    // nobody 6 a second time.
    for (size_t i = m_observers.size(); i-- > 0;) {
        // The size is tested again in case a call shortens the list.
        if (i < m_observers.size()) {
            m_observers[i]->RemoveSubjectWithoutDetach(this);
        }
    }
    m_observers.clear();
    m_playbacks.ClearReverse();
}

int CPrxPlaybackBank::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(m_type, this) : -1;
}

TCmdRecepient CPrxPlaybackBank::GetRecepient() const {
    return m_type == ptFader ? TCmdRecepient::PlaybackBankFader : TCmdRecepient::PlaybackBankButton;
}

bool CPrxPlaybackBank::IsBundleInUse(unsigned bundle) const {
    for (const CPrxPlayback* playback : m_playbacks) {
        if (playback->GetBundle() == bundle) {
            return true;
        }
    }
    return false;
}

void CPrxPlaybackBank::InitializeCommand(CCmdItem& item) const {
    item.SetRecepient(GetRecepient());
    item.SetIndex(GetIndex());
}

void CPrxPlaybackBank::Send(const CCmdMacro& macro) const {
    if (m_manager != nullptr && macro.GetCount() != 0) {
        m_manager->Send(macro);
    }
}

bool CPrxPlaybackBank::TakeOwn(const CCmdItem& item, CCmdMacro& requests) {
    switch (item.GetRecepient()) {
    case TCmdRecepient::PlaybackFader:
    case TCmdRecepient::PlaybackButton:
    case TCmdRecepient::PlaybackGlobal:
        // A negative position must not wrap round to a playback.
        if (item.GetIndexSub() >= 0) {
            if (CPrxPlayback* playback = GetItem(static_cast<unsigned>(item.GetIndexSub()))) {
                playback->Receive(item, requests);
            }
        }
        return true;
    case TCmdRecepient::PlaybackBankFader:
    case TCmdRecepient::PlaybackBankButton:
        return PrxCueAskRows(MirrorTable(), item, requests);
    default:
        return true;
    }
}

void CPrxPlaybackBank::SetLabel(const std::string& label) {
    if (label == m_label) {
        return;
    }
    CCmdItem item(GetRecepient(), TCmdCommand::SetLabel);
    InitializeCommand(item);
    Send(PrxCueSetMacro(item, CArg(label), CArg(m_label)));
}

void CPrxPlaybackBank::AddUndos(CCmdMacro& macro) const {
    AddUndos(macro, GetIndex());
}

void CPrxPlaybackBank::AddUndos(CCmdMacro& macro, int index) const {
    CCmdItem item(GetRecepient(), TCmdCommand::SetLabel);
    // The caller gives the index because a bank being brought back may land elsewhere than it
    // stands now: the manager's Remove labels a bank from position 0 at the end of the list, then
    // moves it.
    item.SetIndex(index);
    item.SetArgument1(CArg(m_label));
    macro.AddUndo(item);
}

void CPrxPlaybackBank::Clear(const std::vector<CPrxPlayback*>& playbacks) {
    CCmdMacro macro;
    for (const CPrxPlayback* playback : playbacks) {
        // Tested before the pointer is used; AddClear would address a stranger by its own bank,
        // not this one.
        if (IndexOf(playback) >= 0) {
            playback->AddClear(macro);
        }
    }
    Send(macro);
}

void CPrxPlaybackBank::Clear() {
    CCmdMacro macro;
    for (const CPrxPlayback* playback : m_playbacks) {
        playback->AddClear(macro);
    }
    Send(macro);
}
