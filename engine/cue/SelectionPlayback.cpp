/*
 * Keeps the selected playbacks on top of the shared selection base and resolves command indices
 * through the playback manager. Receive leaves the work to ReceiveCommon and supplies two things:
 * how a command names a playback, and how a playback is described in a reply.
 */
#include "engine/cue/SelectionPlayback.h"
#include "engine/common/EngineRoot.h"
#include "engine/cue/CueContext.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackBank.h"
#include "engine/cue/PlaybackManager.h"

#include <algorithm>

namespace {

// Only faders and buttons; the manager would take any other type for buttons.
bool IsType(int type) {
    return type == static_cast<int>(ptFader) || type == static_cast<int>(ptButton);
}

} // namespace

CSelectionPlayback::CSelectionPlayback(const SCueContext& context)
    : CBaseSelection<CPlayback>(context.root, TCmdRecepient::SelectionPlayback, c_max_items), m_context(&context) {}

CSelectionPlayback::~CSelectionPlayback() = default;

void CSelectionPlayback::SetManagers() {
    m_manager = m_context->playbacks;
}

void CSelectionPlayback::ClearManagers() {
    m_manager = nullptr;
}

// Has to run while the bank's playbacks still exist, because each entry is asked for its bank. The
// count is announced once, however many entries go, and not at all when none did.
void CSelectionPlayback::Remove(const CPlaybackBank* bank) {
    if (bank == nullptr) {
        return;
    }
    const auto gone = std::remove_if(m_items.begin(), m_items.end(),
                                     [bank](const CPlayback* playback) { return playback->GetBank() == bank; });
    if (gone == m_items.end()) {
        return;
    }
    m_items.erase(gone, m_items.end());
    AnnounceCount();
}

// The sub-index runs through all banks of the type: with eight slots to a bank, 10 is slot 2 of
// bank 1.
CPlayback* CSelectionPlayback::NamedFlat(const CCmdItem& item) const {
    if (m_manager == nullptr || !IsType(item.GetIndex()) || item.GetIndexSub() < 0) {
        return nullptr;
    }
    return m_manager->GetItemPlayback(static_cast<TPlaybackType>(item.GetIndex()),
                                      static_cast<unsigned>(item.GetIndexSub()));
}

// Here bank and slot come separately, so the same playback is sub-index 1 and sub-sub-index 2.
CPlayback* CSelectionPlayback::NamedInBank(const CCmdItem& item) const {
    if (m_manager == nullptr || !IsType(item.GetIndex()) || item.GetIndexSub() < 0 || item.GetIndexSubSub() < 0) {
        return nullptr;
    }
    const CPlaybackBank* bank =
        m_manager->GetItem(static_cast<TPlaybackType>(item.GetIndex()), static_cast<unsigned>(item.GetIndexSub()));
    return bank != nullptr ? bank->GetItem(static_cast<unsigned>(item.GetIndexSubSub())) : nullptr;
}

void CSelectionPlayback::Receive(const CCmdItem& item) {
    // Set addresses by bank and slot, the other commands by running number; mixing them up would
    // select a different playback.
    ReceiveCommon(
        item, [&](TCmdCommand command) { return command == TCmdCommand::Set ? NamedInBank(item) : NamedFlat(item); },
        [](CCmdItem& reply, const CPlayback* playback) {
            const CPlaybackBank* bank = playback->GetBank();
            // Without a bank there is no position to report, so false is returned before any index
            // is set.
            if (bank == nullptr) {
                return false;
            }
            reply.SetIndexSub(static_cast<int>(playback->GetType()));
            reply.SetIndexSubSub(bank->GetIndex());
            reply.SetIndexSubSubSub(playback->GetIndex());
            return true;
        });
}
