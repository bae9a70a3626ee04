#pragma once

#include "proxy/PrxClipCueChange.h"

#include <string>
#include <utility>
#include <vector>

// A copied cue stream: the label of its target and its changes in order.
// Plain values; the clipboard fills them when it copies.
class CPrxClipCueStream {
public:
    explicit CPrxClipCueStream(std::string label, std::vector<CPrxClipCueChange> changes = {})
        : m_label(std::move(label)), m_changes(std::move(changes)) {}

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
