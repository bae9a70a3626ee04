/*
 * Builds the list of gobo libraries from the entries of the shared gobo folder and finds libraries
 * and gobos in it. Load empties the list, sorts and limits the entries, lets each library read
 * itself and then remembers three gobos of the standard library. The look-ups walk the list in
 * that order and give the first match, or null. Pointers they hand out belong to the libraries and
 * last until the next Load.
 */
#include "engine/personality/GoboManager.h"

#include "app/App.h"
#include "base/Tvar.h"
#include "engine/personality/Gobo.h"
#include "engine/personality/GoboLibrary.h"

#include <algorithm>
#include <cstdio>

namespace fs = std::filesystem;

namespace {

const char* const c_gobo_manager_source = "GoboManager";

} // namespace

CGoboManager::CGoboManager(const SPersonalityContext& /*context*/) {}

CGoboManager::~CGoboManager() {
    DeleteLibraries();
}

void CGoboManager::DeleteLibraries() {
    // These three point into the libraries deleted below, so they are cleared first and do not
    // dangle when the next Load finds no standard library.
    m_gobo_open = nullptr;
    m_gobo_closed = nullptr;
    m_gobo_unknown = nullptr;
    m_libraries.ClearReverse();
}

void CGoboManager::Load() {
    // Without a resources folder the path would be taken relative to wherever the program was started.
    const fs::path resources = CApp::GetPathResourcesShared();
    const fs::path folder = resources.empty() ? fs::path() : resources / "glyphs" / "gobo";
    CApp::Log(c_gobo_manager_source, "Loading gobos from \"" + folder.string() + "\"", 1);
    DeleteLibraries();

    std::vector<fs::path> entries;
    if (!folder.empty()) {
        tvar::GetFilenames(folder, "*.*", entries, false);
    }
    // Sorted before the cut, so that the path order decides which libraries are dropped, not the
    // order of listing.
    std::stable_sort(entries.begin(), entries.end(), SortPathLT);
    if (entries.size() > c_max_library) {
        const std::string message = "The maximum number of gobo libaries is " + std::to_string(c_max_library) +
                                    ".\nTherefor one or more libaries are not loaded from \"" + folder.string() + "\".";
        CApp::Log(c_gobo_manager_source, message, 1);
        entries.resize(c_max_library);
    }
    m_libraries.reserve(entries.size());
    for (const fs::path& entry : entries) {
        auto library = std::make_unique<CGoboLibrary>(this);
        // The path must be set before Load, which returns at once without one.
        library->SetPath(entry);
        library->Load();
        m_libraries.Add(std::move(library));
    }
    // A shortcut stays null when the standard library is missing or has no gobo of that label.
    if (const CGoboLibrary* standard = GetStandard()) {
        m_gobo_closed = standard->GetItem(std::string("closed"));
        m_gobo_open = standard->GetItem(std::string("OPEN"));
        m_gobo_unknown = standard->GetItem(std::string("UNKNOWN"));
    }
    char text[96];
    std::snprintf(text, sizeof text, "%u libraries loaded (%u gobos)", GetCount(), GetCountGobos());
    CApp::Log(c_gobo_manager_source, text, 1);
}

CGoboLibrary* CGoboManager::GetItem(unsigned index) const {
    return m_libraries.GetItem(index);
}

int CGoboManager::IndexOf(const CGoboLibrary* library) const {
    return m_libraries.IndexOf(library);
}

CGoboLibrary* CGoboManager::GetItem(const std::string& label) const {
    for (CGoboLibrary* library : m_libraries) {
        if (tvar::EqualsIC(library->GetLabel(), label)) {
            return library;
        }
    }
    return nullptr;
}

CGoboLibrary* CGoboManager::GetItem(const CGobo* gobo) const {
    for (CGoboLibrary* library : m_libraries) {
        if (library->IndexOf(gobo) >= 0) {
            return library;
        }
    }
    return nullptr;
}

CGoboLibrary* CGoboManager::GetItemPrefix(const std::string& prefix) const {
    for (CGoboLibrary* library : m_libraries) {
        if (tvar::EqualsIC(library->GetPrefix(), prefix)) {
            return library;
        }
    }
    return nullptr;
}

CGobo* CGoboManager::GetItemGobo(const std::string& tag) const {
    const std::string::size_type underscore = tag.find('_');
    // "STAR_DOT" splits into prefix "STAR_" and label "DOT", and "A_B_C" into "A_" and "B_C".
    // Without an underscore the split is 0: the prefix is empty and the whole tag is the label.
    const std::string::size_type split = underscore == std::string::npos ? 0 : underscore + 1;
    const CGoboLibrary* library = GetItemPrefix(tag.substr(0, split));
    return library != nullptr ? library->GetItem(tag.substr(split)) : nullptr;
}

CGoboLibrary* CGoboManager::GetStandard() const {
    for (CGoboLibrary* library : m_libraries) {
        // Letter case counts here, unlike in the look-up by label.
        if (library->GetLabel() == "Standard") {
            return library;
        }
    }
    return nullptr;
}

CGobo* CGoboManager::GetItemDefault() const {
    const CGoboLibrary* standard = GetStandard();
    return standard != nullptr ? standard->GetItem(std::string("OPEN")) : nullptr;
}

unsigned CGoboManager::GetCountGobos() const {
    unsigned count = 0;
    for (const CGoboLibrary* library : m_libraries) {
        count += library->GetCount();
    }
    return count;
}
