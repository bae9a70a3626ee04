#pragma once

#include "proxy/clipboard/PrxClipCueChange.h"

#include <string>
#include <utility>
#include <vector>

class CPrxProgrammerStream;

// A copied cue or programmer stream: the label of its target and its
// changes in order. Plain values; the clipboard fills them when it copies.
class CPrxClipCueStream {
public:
    // No changes, an empty label.
    CPrxClipCueStream() = default;
    explicit CPrxClipCueStream(std::string label, std::vector<CPrxClipCueChange> changes = {})
        : m_label(std::move(label)), m_changes(std::move(changes)) {}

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

private:
    std::string m_label;
    std::vector<CPrxClipCueChange> m_changes;
};
