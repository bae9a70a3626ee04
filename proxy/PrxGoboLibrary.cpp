#include "proxy/PrxGoboLibrary.h"

#include "base/Tvar.h"
#include "engine/fixture/BaseGoboManager.h"
#include "proxy/PrxGoboManager.h"

#include <algorithm>
#include <memory>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

CPrxGoboLibrary::CPrxGoboLibrary(CPrxGoboManager* manager, const fs::path& folder) : m_manager(manager) {
    SetPath(folder);
    Load();
}

CPrxGoboLibrary::~CPrxGoboLibrary() {
    m_gobos.ClearReverse();
}

void CPrxGoboLibrary::Load() {
    const fs::path folder = GetPath();
    if (folder.empty()) {
        return;
    }
    m_gobos.ClearReverse();
    std::error_code ec;
    const fs::path text = folder / "library.txt";
    if (!fs::is_regular_file(text, ec)) {
        return;
    }
    ReadLibraryText(text);

    // The engine keeps the first c_max_gobo of the same lists; cutting
    // before sorting keeps both sides holding the same gobos.
    std::vector<fs::path> files;
    for (const char* pattern : {"*.bmp", "*.gif", "*.jpg"}) {
        tvar::GetFilenames(folder, pattern, files, true);
    }
    if (files.size() > c_max_gobo) {
        files.resize(c_max_gobo);
    }
    std::sort(files.begin(), files.end(), CBaseGoboManager::SortPathLT);
    m_gobos.reserve(files.size());
    for (const fs::path& file : files) {
        m_gobos.Add(std::make_unique<CPrxGobo>(this, file));
    }
}

CPrxGobo* CPrxGoboLibrary::GetItem(const std::string& label) const {
    for (CPrxGobo* gobo : m_gobos) {
        if (tvar::EqualsIC(gobo->GetLabel(), label)) {
            return gobo;
        }
    }
    return nullptr;
}

int CPrxGoboLibrary::IndexOf(const std::string& tag) const {
    const std::string& prefix = GetPrefix();
    if (tag.size() < prefix.size() || !tvar::EqualsIC(std::string_view(tag).substr(0, prefix.size()), prefix)) {
        return -1;
    }
    const std::string_view label = std::string_view(tag).substr(prefix.size());
    for (size_t i = 0; i < m_gobos.size(); ++i) {
        if (tvar::EqualsIC(m_gobos[i]->GetLabel(), label)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CPrxGoboLibrary::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this) : -1;
}
