/*
 * Builds a library for each entry of the gobo folder and translates between tags and gobos. A tag
 * is split into prefix and label, the prefix selects the library, and that library looks up the
 * label; the way back uses the gobo's own tag.
 */
#include "proxy/PrxGoboManager.h"

#include "app/App.h"
#include "base/Tvar.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

CPrxGoboManager::CPrxGoboManager(CProxy* root) : m_root(root) {
    Load();
}

CPrxGoboManager::~CPrxGoboManager() {
    m_libraries.ClearReverse();
}

void CPrxGoboManager::Load() {
    // Without a resources folder the path would be taken relative to wherever the program was started.
    const fs::path resources = CApp::GetPathResourcesShared();
    const fs::path folder = resources.empty() ? fs::path() : resources / "glyphs" / "gobo";
    // Cleared whatever the folder turns out to be, so a reload without a resources folder ends
    // with an empty list.
    m_libraries.ClearReverse();

    std::vector<fs::path> entries;
    if (!folder.empty()) {
        tvar::GetFilenames(folder, "*.*", entries, false);
    }
    // Sorting must come before the cut, or the order of the directory listing would decide which
    // libraries stay.
    std::sort(entries.begin(), entries.end(), SortPathLT);
    if (entries.size() > c_max_library) {
        entries.resize(c_max_library);
    }
    m_libraries.reserve(entries.size());
    for (const fs::path& entry : entries) {
        m_libraries.Add(std::make_unique<CPrxGoboLibrary>(this, entry));
    }
    char text[64];
    std::snprintf(text, sizeof text, "%u libraries loaded", GetCount());
    CApp::Log("PrxGoboManager", text, 1);
}

CPrxGoboLibrary* CPrxGoboManager::GetItem(const std::string& label) const {
    for (CPrxGoboLibrary* library : m_libraries) {
        if (tvar::EqualsIC(library->GetLabel(), label)) {
            return library;
        }
    }
    return nullptr;
}

CPrxGoboLibrary* CPrxGoboManager::GetItemPrefix(const std::string& prefix) const {
    for (CPrxGoboLibrary* library : m_libraries) {
        if (tvar::EqualsIC(library->GetPrefix(), prefix)) {
            return library;
        }
    }
    return nullptr;
}

CPrxGobo* CPrxGoboManager::StringToGobo(const std::string& tag) const {
    const std::string::size_type underscore = tag.find('_');
    // "AB_star_2" has its first underscore at 2, so split is 3, the prefix "AB_" and the label
    // "star_2". Without an underscore split is 0, and the whole tag is looked up in the first
    // library with an empty prefix.
    const std::string::size_type split = underscore == std::string::npos ? 0 : underscore + 1;
    const CPrxGoboLibrary* library = GetItemPrefix(tag.substr(0, split));
    // Only that one library is asked: a label it lacks gives null, even if a later library shares
    // the prefix.
    return library != nullptr ? library->GetItem(tag.substr(split)) : nullptr;
}

std::string CPrxGoboManager::GoboToString(const CPrxGobo* gobo) const {
    return gobo != nullptr ? gobo->GetTag() : std::string();
}
