#pragma once

#include "base/ActionTypes.h"

#include <cstdint>
#include <string>
#include <vector>

// The data an actionlist shares with its GUI mirror.
class CBaseActionlist {
public:
    explicit CBaseActionlist(TActionSource source = asUnknown) : m_source(source) {}

    std::string GetLabel() const { return m_label; }
    void SetLabel(const std::string& label) { m_label = label; }
    TActionSource GetSource() const { return m_source; }
    bool GetEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    // The page names of the list's touch-panel layout.
    unsigned GetCountPages() const { return static_cast<unsigned>(m_pages.size()); }
    // Empty beyond the count.
    std::string GetPage(unsigned index) const { return index < m_pages.size() ? m_pages[index] : std::string(); }

    // 28, 29 and values above 30 have an empty name.
    static std::string SourceToString(TActionSource source);
    // Ignores case; "Touch Screen" is an older name of source 0; 30 when
    // nothing matches.
    static TActionSource StringToSource(const std::string& text);

protected:
    std::vector<std::string> m_pages;

private:
    std::string m_label;
    TActionSource m_source;
    bool m_enabled = true;
};
