#pragma once

#include "base/OwningList.h"
#include "engine/personality/BaseGoboLibrary.h"

#include <string>
#include <vector>

class CGobo;
class CGoboManager;

// The engine's copy of one gobo library, read-only once loaded.
class CGoboLibrary : public CBaseGoboLibrary {
public:
    explicit CGoboLibrary(CGoboManager* manager) : m_manager(manager) {}
    ~CGoboLibrary() override;

    // Reads "library.txt" and lists the images (bmp, then gif, then jpg);
    // no image is decoded here.
    void Load();
    // Libraries are never written.
    void Save() {}

    unsigned GetCount() const { return m_gobos.GetCount(); }
    CGobo* GetItem(unsigned index) const;
    int IndexOf(const CGobo* gobo) const;
    // The first gobo with that label, letter case aside.
    CGobo* GetItem(const std::string& label) const;
    int IndexOf(const std::string& label) const;
    // Position in the manager; -1 without one.
    int GetIndex() const;
    CGoboManager* GetManager() const { return m_manager; }

private:
    void DeleteGobos();

    COwningList<CGobo, olgNamed> m_gobos;
    CGoboManager* m_manager;
};
