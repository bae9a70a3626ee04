#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tvar {

// Appends the entries of `folder` whose extension matches the pattern's
// extension (ignoring case; "*" for all files), plus its sub-folders when
// `files_only` is false. Returns the list's size afterwards.
uint32_t GetFilenames(const std::filesystem::path& folder, const std::string& pattern,
                      std::vector<std::filesystem::path>& list, bool files_only);

// Equal length and equal bytes after ASCII upper-casing.
bool EqualsIC(const std::string& a, const std::string& b);

} // namespace tvar
