#include "engine/dashboard/DashboardBank.h"

#include "engine/core/Engine.h"
#include "engine/cue/BasePlaybackBank.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackManager.h"

CDashboardBank::CDashboardBank(CEngine* engine, TPlaybackType type)
    : CEnginePart(engine, type == ptFader ? TCmdRecepient::DashboardBankFader : TCmdRecepient::DashboardBankButton),
      m_engine(engine), m_type(type) {}

CDashboardBank::~CDashboardBank() = default;

void CDashboardBank::Receive(const CCmdItem& /*item*/) {}

void CDashboardBank::SetManagers() {}

void CDashboardBank::ClearManagers() {}

void CDashboardBank::OnClock(float /*delta*/) {}

void CDashboardBank::Update(const CPlayback* playback) {
    if (playback == nullptr) {
        return;
    }
    const int slot = playback->GetIndex();
    if (slot < 0 || static_cast<unsigned>(slot) >= CBasePlaybackBank::c_number_of_playbacks) {
        return;
    }
    m_last_slot = slot;
    ++m_update_playbacks;
}

void CDashboardBank::Update() {
    ++m_updates;
}

void CDashboardBank::SetLabel(const std::string& label) {
    ++m_labels;
    if (label == m_label) {
        return;
    }
    m_label = label;
    CCmdItem item(GetRecipient(), TCmdCommand::Notify);
    item.SetArgument1(CArg(ncLabel));
    NotifyUpwards(item);
}

void CDashboardBank::Remove(const CPlaybackBank* /*bank*/) {
    ++m_removes;
    // The bank has left the list already: the next one took its place, and
    // past the end the previous one is shown.
    CPlaybackManager* manager = m_engine != nullptr ? m_engine->GetPlaybackManager() : nullptr;
    const unsigned count = manager != nullptr ? manager->GetCount(m_type == ptFader ? ptFader : ptButton) : 0;
    if (m_page >= count) {
        m_page = count > 0 ? count - 1 : 0;
    }
}
