#include "base/LibrarySync.h"

#include "base/Tvar.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr const char* c_catagories[] = {"Midimaps", "Languages", "Personalities", "Colours"};
constexpr const char* c_actions[] = {"Nothing", "Add", "Remove", "Update"};
static_assert(std::size(c_catagories) == scUnknown && std::size(c_actions) == saUnknown);

template <std::size_t N> std::string Name(const char* const (&names)[N], int value) {
    // Negative values become huge and fall out of range with the rest.
    return static_cast<unsigned>(value) < N ? names[value] : "Unknown";
}

template <std::size_t N> int Find(const char* const (&names)[N], const std::string& text) {
    for (std::size_t i = 0; i < N; ++i) {
        if (tvar::EqualsIC(text, names[i])) {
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
