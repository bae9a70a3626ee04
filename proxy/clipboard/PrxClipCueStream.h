#pragma once

#include "proxy/clipboard/PrxClipCueChange.h"

#include <string>
#include <utility>
#include <vector>

class CCmdMacro;
class CPrxCueStream;
class CPrxProgrammerStream;

// A copied cue or programmer stream: the label of its target and its
// changes in order. Plain values; the clipboard fills them when it copies.
class CPrxClipCueStream {
public:
    // No changes, an empty label.
    CPrxClipCueStream() = default;
    explicit CPrxClipCueStream(std::string label, std::vector<CPrxClipCueChange> changes = {})
        : m_label(std::move(label)), m_changes(std::move(changes)) {}
    // A snapshot of the mirror as it stands, as the assignment below.
    explicit CPrxClipCueStream(const CPrxCueStream& stream) { *this = stream; }

    // The target's label ("unknown" without one), then one change per
    // change mirror, in order, with its times and palette.
    CPrxClipCueStream& operator=(const CPrxCueStream& stream);
    // The fixture-sub's label (a stream without one keeps the label held),
    // then one new change per programmer change, in order: attribute and
    // value, zero times, palette -1.
    CPrxClipCueStream& operator=(const CPrxProgrammerStream& stream);

    const std::string& GetLabel() const { return m_label; }
    unsigned GetCount() const { return static_cast<unsigned>(m_changes.size()); }
    // Null beyond the count.
    const CPrxClipCueChange* GetItem(unsigned index) const {
        return index < m_changes.size() ? &m_changes[index] : nullptr;
    }

    // The items that fill the existing stream at (cuelist, cue, stream):
    // its label, then per change the stream's add of attribute and value
    // followed by the change's own items at its position; no undo items.
    // The engine keeps the label of the target, not the one sent.
    void SetCommands(CCmdMacro& macro, unsigned cuelist, unsigned cue, unsigned stream) const;

private:
    std::string m_label;
    std::vector<CPrxClipCueChange> m_changes;
};
