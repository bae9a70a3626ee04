#pragma once

#include "base/OwningList.h"
#include "engine/personality/BaseGoboManager.h"
#include "engine/personality/PersonalityContext.h"

#include <string>
#include <vector>

class CGobo;
class CGoboLibrary;

// The gobo libraries shipped in "glyphs/gobo" of the shared resources,
// loaded once when the engine thread starts and only read afterwards (also
// by personality loader threads). Gobos are found by tag.
class CGoboManager : public CBaseGoboManager {
public:
    // Needs nothing of the context.
    explicit CGoboManager(const SPersonalityContext& context);
    ~CGoboManager() override;
    CGoboManager(const CGoboManager&) = delete;
    CGoboManager& operator=(const CGoboManager&) = delete;

    // Rebuilds every library; gobos handed out before are gone afterwards.
    void Load();

    unsigned GetCount() const { return m_libraries.GetCount(); }
    CGoboLibrary* GetItem(unsigned index) const;
    int IndexOf(const CGoboLibrary* library) const;
    // Labels and prefixes are compared without regard to letter case.
    CGoboLibrary* GetItem(const std::string& label) const;
    CGoboLibrary* GetItem(const CGobo* gobo) const;
    CGoboLibrary* GetItemPrefix(const std::string& prefix) const;
    // The prefix is the tag up to and including its first underscore.
    CGobo* GetItemGobo(const std::string& tag) const;
    // OPEN of the library labelled exactly "Standard": the gobo of new gobo slots.
    CGobo* GetItemDefault() const;

    CGobo* GetGoboOpen() const { return m_gobo_open; }
    CGobo* GetGoboClosed() const { return m_gobo_closed; }
    CGobo* GetGoboUnknown() const { return m_gobo_unknown; }
    unsigned GetCountGobos() const;

private:
    void DeleteLibraries();
    CGoboLibrary* GetStandard() const;

    COwningList<CGoboLibrary, olgNamed> m_libraries;
    CGobo* m_gobo_open = nullptr;
    CGobo* m_gobo_closed = nullptr;
    CGobo* m_gobo_unknown = nullptr;
};
