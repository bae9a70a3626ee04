#include "proxy/clipboard/PrxClipCue.h"

#include "proxy/clipboard/PrxClipCueList.h"
#include "proxy/cue/PrxCue.h"
#include "proxy/cue/PrxCueChange.h"
#include "proxy/cue/PrxCueStream.h"
#include "proxy/cue/PrxCueTarget.h"
#include "proxy/cue/PrxCuelist.h"

CPrxClipCue::CPrxClipCue(const CPrxCue& cue) : CBaseCue(cue) {
    for (unsigned i = 0; i < cue.GetCount(); ++i) {
        const CPrxCueStream* stream = cue.GetItem(i);
        std::vector<CPrxClipCueChange> changes;
        changes.reserve(stream->GetCount());
        for (unsigned c = 0; c < stream->GetCount(); ++c) {
            const CPrxCueChange* change = stream->GetItem(c);
            changes.emplace_back(*change);
        }
        m_streams.emplace_back(stream->GetLabel(), std::move(changes));
    }
}

CPrxClipCueList::CPrxClipCueList(const CPrxCuelist& cuelist) : CBaseCuelist(cuelist) {
    for (unsigned i = 0; i < cuelist.GetCountTarget(); ++i) {
        if (const CPrxCueTarget* target = cuelist.GetItemTarget(i); target != nullptr) {
            m_targets.push_back(target->GetLabel());
        }
    }
    for (unsigned i = 0; i < cuelist.GetCountCue(); ++i) {
        if (const CPrxCue* cue = cuelist.GetItemCue(i); cue != nullptr) {
            m_cues.emplace_back(*cue);
        }
    }
}
