#pragma once

#include "engine/cue/BaseCue.h"
#include "proxy/clipboard/PrxClipAction.h"
#include "proxy/clipboard/PrxClipCueStream.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

class CCmdMacro;
class CPrxCue;

// A copied cue: its timing, condition, link, label, streams and action.
// Number and state stay the defaults: a pasted cue is numbered where it
// lands. Plain values; the clipboard fills them when it copies.
class CPrxClipCue final : public CBaseCue {
public:
    CPrxClipCue() = default;
    // A snapshot of the mirror as it stands: label, condition, times, link,
    // every stream with its changes and the action with its tasks.
    explicit CPrxClipCue(const CPrxCue& cue);

    void SetLabel(const std::string& label) { m_label = label; }
    void SetCondition(TCueCondition condition) { m_condition = condition; }
    void SetLink(const CCueNumber& link) { m_link = link; }
    void SetTimes(const CTime& wait, const CTime& delay, const CTime& fade_in, const CTime& fade_out) {
        m_wait = wait;
        m_delay = delay;
        m_fade_in = fade_in;
        m_fade_out = fade_out;
    }
    void AddStream(CPrxClipCueStream stream) { m_streams.push_back(std::move(stream)); }
    void SetAction(CPrxClipAction action) { m_action = std::move(action); }

    unsigned GetCount() const { return static_cast<unsigned>(m_streams.size()); }
    // Null beyond the count.
    const CPrxClipCueStream* GetItem(unsigned index) const {
        return index < m_streams.size() ? &m_streams[index] : nullptr;
    }
    const CPrxClipAction& GetAction() const { return m_action; }

    // The items that fill the existing, empty cue at (cuelist, cue): its
    // condition, times, link and label, the action's tasks, then each
    // stream at the destination `streams` gives for it (its own position
    // beyond the map, so an empty map keeps every position); no undo items.
    void SetCommands(CCmdMacro& macro, unsigned cuelist, unsigned cue, std::span<const unsigned> streams = {}) const;

    // The values of the copy into the cue at `cue`: one item per change,
    // put into the stream of the target with the stream's label, which the
    // engine adds when the cuelist has none.
    void SetChanges(CCmdMacro& macro, int cuelist, int cue) const;

private:
    std::vector<CPrxClipCueStream> m_streams;
    CPrxClipAction m_action;
};
