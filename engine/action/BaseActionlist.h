#pragma once

#include "app/Arg.h"
#include "app/MirrorTable.h"
#include "base/ActionTypes.h"
#include "base/ArgumentType.h"

#include <cstdint>
#include <string>
#include <vector>

// The data an actionlist shares with its GUI mirror.
class CBaseActionlist {
public:
    // The most actions the editors let a list hold; files and templates may
    // add more.
    static constexpr unsigned c_max_actions = 512;

    explicit CBaseActionlist(TActionSource source = asUnknown) : m_source(source) {}

    std::string GetLabel() const { return m_label; }
    void SetLabel(const std::string& label) { m_label = label; }
    TActionSource GetSource() const { return m_source; }
    bool GetEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    // Which device, universe or MIDI slot the list listens to; Unsigned 0
    // at first.
    const CArg& GetIdentifier() const { return m_identifier; }
    // Lit while one of its actions has just run.
    bool GetActivity() const { return m_activity; }
    // The type the identifier of a list of this source holds.
    TArgumentType GetIdentifierType() const;

    // The page names of the list's touch-panel layout.
    unsigned GetCountPages() const { return static_cast<unsigned>(m_pages.size()); }
    // Empty beyond the count.
    std::string GetPage(unsigned index) const { return index < m_pages.size() ? m_pages[index] : std::string(); }

    // 28, 29 and values above 30 have an empty name.
    static std::string SourceToString(TActionSource source);
    // Ignores case; "Touch Screen" is an older name of source 0; 30 when
    // nothing matches.
    static TActionSource StringToSource(const std::string& text);

    // The values the mirror keeps, in the order a code 0 or a code no row
    // names asks for them; the list answers their gets from them. The
    // actions and the pages are lists each end keeps in its own way; the
    // engine reports page changes with the labels themselves, so the page
    // count is asked for only with everything.
    static const CMirrorTable<CBaseActionlist>& MirrorTable() {
        using B = CBaseActionlist;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorNumberMember<&B::m_activity>(ncActivity, C::ccGetActivity),
            MirrorMember<&B::m_label>(ncLabel, C::GetLabel, C::SetLabel),
            MirrorCountRow<B>(ncList, C::GetCount),
            MirrorNumberMember<&B::m_enabled>(ncEnabled, C::ccGetEnabled, C::ccSetEnabled),
            MirrorNumberMember<&B::m_source>(ncSource, C::ccGetSource),
            MirrorValueMember<&B::m_identifier>(ncIdentifier, C::ccGetIdentifier, C::ccSetIdentifier),
            MirrorCountRow<B>(ncAll, C::ccGetCountPage),
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

protected:
    // Only a copy changes it.
    void SetSource(TActionSource source) { m_source = source; }

    std::vector<std::string> m_pages;
    CArg m_identifier{0u};
    bool m_activity = false;

private:
    std::string m_label;
    TActionSource m_source;
    bool m_enabled = true;
};
