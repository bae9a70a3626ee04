#pragma once

#include "base/OwningList.h"
#include "engine/fixture/BaseGoboLibrary.h"
#include "proxy/PrxGobo.h"

#include <filesystem>
#include <string>
#include <vector>

class CPrxGoboManager;

// One library of the GUI's gobo pictures: a folder with its "library.txt"
// and its bmp, gif and jpg files. It holds the pictures the engine's copy
// of the same folder holds, in path order. GUI thread only.
class CPrxGoboLibrary : public CBaseGoboLibrary {
public:
    // Stores both and loads at once; an empty folder path loads nothing.
    CPrxGoboLibrary(CPrxGoboManager* manager, const std::filesystem::path& folder);
    // Deletes the gobos, the last first.
    ~CPrxGoboLibrary() override;

    // Rebuilds the gobo list; no picture is read. Without "library.txt" the
    // library has no gobos and keeps prefix and notes; one with fewer than
    // two non-empty lines leaves them as they were, and the pictures load.
    void Load();

    unsigned GetCount() const { return m_gobos.GetCount(); }
    // Null beyond the count.
    CPrxGobo* GetItem(unsigned index) const { return m_gobos.GetItem(index); }
    // The first gobo with that label, letter case aside; null when none.
    CPrxGobo* GetItem(const std::string& label) const;
    // -1 for a gobo not in the list.
    int IndexOf(const CPrxGobo* gobo) const { return m_gobos.IndexOf(gobo); }
    // The first gobo whose prefix and label make that tag, letter case
    // aside; -1 when none.
    int IndexOf(const std::string& tag) const;
    // Position in the manager; -1 without one.
    int GetIndex() const;
    CPrxGoboManager* GetManager() const { return m_manager; }

private:
    // The picture files the engine keeps for the folder, unsorted.
    static std::vector<std::filesystem::path> ListPictures(const std::filesystem::path& folder);

    COwningList<CPrxGobo> m_gobos;
    CPrxGoboManager* m_manager;
};
