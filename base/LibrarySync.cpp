#include "base/LibrarySync.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr const char* c_catagories[] = {"Midimaps", "Languages", "Personalities", "Colours"};
constexpr const char* c_actions[] = {"Nothing", "Add", "Remove", "Update"};
static_assert(std::size(c_catagories) == scUnknown && std::size(c_actions) == saUnknown);

// Equal when of the same length and equal after upper-casing ASCII letters;
// other bytes (UTF-8 included) must match exactly.
bool EqualsIgnoringCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size(); ++i) {
        if (b[i] == '\0') {
            return false;
        }
        char x = a[i];
        char y = b[i];
        if (x >= 'a' && x <= 'z') {
            x = static_cast<char>(x - 'a' + 'A');
        }
        if (y >= 'a' && y <= 'z') {
            y = static_cast<char>(y - 'a' + 'A');
        }
        if (x != y) {
            return false;
        }
    }
    return b[i] == '\0';
}

template <std::size_t N> std::string Name(const char* const (&names)[N], int value) {
    // Negative values become huge and fall out of range with the rest.
    return static_cast<unsigned>(value) < N ? names[value] : "Unknown";
}

template <std::size_t N> int Find(const char* const (&names)[N], const std::string& text) {
    for (std::size_t i = 0; i < N; ++i) {
        if (EqualsIgnoringCase(text, names[i])) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(N);
}

} // namespace

std::string SyncCatagoryToString(TSyncCatagory catagory) {
    return Name(c_catagories, catagory);
}

TSyncCatagory StringToSyncCatagory(const std::string& text) {
    return static_cast<TSyncCatagory>(Find(c_catagories, text));
}

std::string SyncActionToString(TSyncAction action) {
    return Name(c_actions, action);
}

TSyncAction StringToSyncAction(const std::string& text) {
    return static_cast<TSyncAction>(Find(c_actions, text));
}
