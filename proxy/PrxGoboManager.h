#pragma once

#include "base/OwningList.h"
#include "engine/fixture/BaseGoboManager.h"
#include "proxy/PrxGoboLibrary.h"

#include <string>

class CProxy;
class CPrxGobo;

// The GUI's gobo picture libraries, read from "glyphs/gobo" of the shared
// resources rather than mirrored from the engine, which reads the same
// folder: the tag is the only link between the two sides. Each entry of the
// folder is a library (a plain file one without gobos), in path order.
// Gobos stay valid until the manager loads again or goes. GUI thread only;
// it never talks to the engine.
class CPrxGoboManager : public CBaseGoboManager {
public:
    // Stores the root and loads at once.
    explicit CPrxGoboManager(CProxy* root);
    // Deletes the libraries, the last first.
    ~CPrxGoboManager() override;

    // Rebuilds the library list: the first c_max_library entries in path
    // order, ".svn" left out, and logs how many were taken. A missing gobo
    // folder gives none.
    void Load();

    unsigned GetCount() const { return m_libraries.GetCount(); }
    // Null beyond the count.
    CPrxGoboLibrary* GetItem(unsigned index) const { return m_libraries.GetItem(index); }
    // The first library whose folder name, or whose prefix, equals the
    // text, letter case aside; null when none.
    CPrxGoboLibrary* GetItem(const std::string& label) const;
    CPrxGoboLibrary* GetItemPrefix(const std::string& prefix) const;
    // -1 for a library not in the list.
    int IndexOf(const CPrxGoboLibrary* library) const { return m_libraries.IndexOf(library); }

    // The prefix is the tag up to and including its first underscore, none
    // without one; the rest names the gobo in the first library with that
    // prefix. Null when either is missing.
    CPrxGobo* StringToGobo(const std::string& tag) const;
    // The gobo's tag; empty for none.
    std::string GoboToString(const CPrxGobo* gobo) const;

    // The root that made the manager; it is never sent anything.
    CProxy* GetRoot() const { return m_root; }

private:
    COwningList<CPrxGoboLibrary> m_libraries;
    CProxy* m_root;
};
