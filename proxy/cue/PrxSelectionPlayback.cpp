/*
 * Names playbacks by type, bank and position in requests, and finds their mirrors again from
 * position replies. Address chooses between two index layouts by the command, while Resolve reads
 * a single layout and walks from the manager to the bank to the playback.
 */
#include "proxy/cue/PrxSelectionPlayback.h"

#include "engine/cue/BasePlaybackManager.h"
#include "proxy/ProxyCue.h"
#include "proxy/cue/PrxPlaybackBank.h"
#include "proxy/cue/PrxPlaybackManager.h"

CPrxSelectionPlayback::CPrxSelectionPlayback(CProxyCue* root)
    : CPrxSelection<CPrxPlayback>(root, TCmdRecepient::SelectionPlayback),
      m_manager(root != nullptr ? root->GetPlaybackManager() : nullptr) {
    FollowList(m_manager);
}

bool CPrxSelectionPlayback::Address(TCmdCommand command, const CPrxPlayback* playback, CCmdItem& named) const {
    const CPrxPlaybackBank* bank = playback->GetBank();
    const int bank_index = bank != nullptr ? bank->GetIndex() : -1;
    const int position = playback->GetIndex();
    if (bank_index < 0 || position < 0) {
        return false;
    }
    named.SetIndex(0, static_cast<int>(playback->GetType()));
    // For position 3 in bank 2, Set carries 2 and 3 on separate levels, while another command
    // carries the single number 2 * 8 + 3 = 19. Mixing the two up would name a different playback.
    if (command == TCmdCommand::Set) {
        named.SetIndexSub(bank_index);
        named.SetIndexSubSub(position);
    } else {
        named.SetIndexSub(bank_index * static_cast<int>(CBasePlaybackManager::c_bank_size) + position);
    }
    return true;
}

CPrxPlayback* CPrxSelectionPlayback::Resolve(const CCmdItem& reply) const {
    const int type = reply.GetIndexSub();
    const int bank = reply.GetIndexSubSub();
    const int position = reply.GetIndexSubSubSub();
    if (m_manager == nullptr || type < 0 || bank < 0 || position < 0) {
        return nullptr;
    }
    // A type without a list, or a bank beyond its end, gives null here and so resolves to no
    // playback.
    const CPrxPlaybackBank* found = m_manager->GetItem(static_cast<TPlaybackType>(type), static_cast<unsigned>(bank));
    return found != nullptr ? found->GetItem(static_cast<unsigned>(position)) : nullptr;
}
