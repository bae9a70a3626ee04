// Feeds arbitrary bytes, as the text of a gobo library's "library.txt" (a
// file users can change), to the reader that the engine and the GUI share.

#include "engine/personality/BaseGoboLibrary.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string prefix = "stale";
    std::string notes = "stale";
    const bool read = CBaseGoboLibrary::ReadText(in, prefix, notes);
    // A value comes from inside one line, and holds no double quote of it.
    for (const std::string* value : {&prefix, &notes}) {
        if (value->size() > size || value->find('\n') != std::string::npos || value->find('"') != std::string::npos) {
            std::abort();
        }
    }
    if (!read && (!prefix.empty() || !notes.empty())) {
        std::abort();
    }
    return 0;
}
