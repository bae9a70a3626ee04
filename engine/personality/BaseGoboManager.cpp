/*
 * Orders paths and texts by the sort key of each character; paths are compared whole, folders
 * included.
 */
#include "engine/personality/BaseGoboManager.h"

#include "base/Tvar.h"

#include <algorithm>
#include <string>

bool CBaseGoboManager::SortPathLT(const std::filesystem::path& a, const std::filesystem::path& b) {
    return SortTextLT(a.native(), b.native());
}

// A text that begins a longer one comes first.
bool CBaseGoboManager::SortTextLT(std::string_view x, std::string_view y) {
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                        [](char l, char r) { return tvar::LabelSortKey(l) < tvar::LabelSortKey(r); });
}
