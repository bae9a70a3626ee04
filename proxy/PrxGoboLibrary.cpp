/*
 * Turns a folder into a list of gobos sorted by file name and finds them by label or tag. Load
 * reads the library text, gathers the pictures, cuts them to the limit, sorts them and makes a
 * gobo for each. Lookups compare upper-cased keys in list order, so the first of several equal
 * labels wins.
 */
#include "proxy/PrxGoboLibrary.h"

#include "base/Tvar.h"
#include "engine/fixture/BaseGoboManager.h"
#include "proxy/PrxGoboManager.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>
#include <memory>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

CPrxGoboLibrary::CPrxGoboLibrary(CPrxGoboManager* manager, const fs::path& folder) : m_manager(manager) {
    // The path must be set first, because Load takes its folder from GetPath.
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
    // Cleared before the text file is looked for, so a reload after that file has gone leaves no
    // old gobos. An empty path returns earlier and keeps the list.
    m_gobos.ClearReverse();
    std::error_code ec;
    const fs::path text = folder / "library.txt";
    if (!fs::is_regular_file(text, ec)) {
        return;
    }
    ReadLibraryText(text);

    std::vector<fs::path> files = ListPictures(folder);
    // The cut comes before the sort and so works on the order bmp, gif, jpg: surplus jpg files go
    // first, whatever their names. Sorting first would keep a different set.
    if (files.size() > c_max_gobo) {
        files.resize(c_max_gobo);
    }
    // Within one folder the folder part is common, so the names decide.
    std::vector<std::pair<std::string, size_t>> names;
    names.reserve(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        // Each name carries its place in files, so sorting moves the pairs and leaves the paths
        // alone; the second member then picks the path.
        names.emplace_back(files[i].filename().string(), i);
    }
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
        return CBaseGoboManager::SortTextLT(a.first, b.first);
    });
    m_gobos.reserve(files.size());
    for (const auto& name : names) {
        m_gobos.Add(std::make_unique<CPrxGobo>(this, files[name.second]));
    }
}

std::vector<fs::path> CPrxGoboLibrary::ListPictures(const fs::path& folder) {
    // The lists the engine takes, "*.bmp", then "*.gif", then "*.jpg" of
    // tvar::GetFilenames, in one pass: the extension is the text after the
    // last dot, the whole name without one, none for a name that starts
    // with its only dot. The entry's own type spares a status call per file.
    static const char* const c_kinds[] = {"bmp", "gif", "jpg"};
    std::vector<fs::path> lists[3];
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    // An unreadable folder or a failed step ends the loop, and the files found up to then are
    // kept.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code entry_ec;
        if (!it->is_regular_file(entry_ec) || entry_ec) {
            continue;
        }
        const std::string name = it->path().filename().string();
        const std::string::size_type dot = name.rfind('.');
        // "a.b.GIF" gives "GIF", "bmp" gives "bmp", and ".bmp" gives an empty text that matches no
        // kind. The view points into name, which outlives it within the pass.
        const std::string_view extension =
            dot == std::string::npos ? std::string_view(name)
                                     : (dot == 0 ? std::string_view() : std::string_view(name).substr(dot + 1));
        for (size_t kind = 0; kind < 3; ++kind) {
            if (tvar::EqualsIC(extension, c_kinds[kind])) {
                lists[kind].push_back(it->path());
                break;
            }
        }
    }
    std::vector<fs::path> files;
    files.reserve(lists[0].size() + lists[1].size() + lists[2].size());
    for (std::vector<fs::path>& list : lists) {
        files.insert(files.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    }
    return files;
}

CPrxGobo* CPrxGoboLibrary::GetItem(const std::string& label) const {
    const std::string key = tvar::ToUpperAscii(label);
    for (CPrxGobo* gobo : m_gobos) {
        if (gobo->GetKey() == key) {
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
    // With prefix "AB_", the tag "ab_star" leaves "star", compared as "STAR".
    const std::string key = tvar::ToUpperAscii(tag.substr(prefix.size()));
    for (size_t i = 0; i < m_gobos.size(); ++i) {
        if (m_gobos[i]->GetKey() == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CPrxGoboLibrary::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this) : -1;
}
