#include "proxy/PrxClipCue.h"

#include "proxy/PrxCue.h"
#include "proxy/PrxCueChange.h"
#include "proxy/PrxCueStream.h"

CPrxClipCue::CPrxClipCue(const CPrxCue& cue) : CBaseCue(cue) {
    for (unsigned i = 0; i < cue.GetCount(); ++i) {
        const CPrxCueStream* stream = cue.GetItem(i);
        std::vector<CPrxClipCueChange> changes;
        changes.reserve(stream->GetCount());
        for (unsigned c = 0; c < stream->GetCount(); ++c) {
            const CPrxCueChange* change = stream->GetItem(c);
            changes.emplace_back(change->GetAttribute(), change->GetArgument(), change->GetPaletteIndex());
        }
        m_streams.emplace_back(stream->GetLabel(), std::move(changes));
    }
}
