#include "base/Tvar.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Text after the last dot; a name without a dot is its own extension, and a
// leading dot (".xml") starts a name rather than an extension.
std::string ExtensionOf(const std::string& name) {
    const std::string::size_type dot = name.rfind('.');
    if (dot == std::string::npos) {
        return name;
    }
    if (dot == 0) {
        return std::string();
    }
    return name.substr(dot + 1);
}

} // namespace

namespace tvar {

bool EqualsIC(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::string::size_type i = 0; i < a.size(); ++i) {
        if (UpperAscii(a[i]) != UpperAscii(b[i])) {
            return false;
        }
    }
    return true;
}

uint32_t GetFilenames(const fs::path& folder, const std::string& pattern, std::vector<fs::path>& list,
                      bool files_only) {
    try {
        std::error_code ec;
        if (!fs::is_directory(fs::status(folder, ec))) {
            return static_cast<uint32_t>(list.size());
        }
        const std::string wanted = ExtensionOf(pattern);
        const bool any = wanted == "*";

        fs::directory_iterator it(folder, ec);
        // A listing that breaks off keeps what was found up to then.
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            try {
                std::error_code entry_ec;
                const fs::file_status status = it->status(entry_ec);
                if (entry_ec) {
                    continue;
                }
                const std::string name = it->path().filename().string();
                if (fs::is_directory(status)) {
                    if (!files_only && name != ".svn") {
                        list.push_back(it->path());
                    }
                } else if (fs::is_regular_file(status)) {
                    if (any || EqualsIC(ExtensionOf(name), wanted)) {
                        list.push_back(it->path());
                    }
                }
            } catch (...) {
                // One entry that cannot be examined must not end the listing.
            }
        }
    } catch (...) {
    }
    return static_cast<uint32_t>(list.size());
}

} // namespace tvar
