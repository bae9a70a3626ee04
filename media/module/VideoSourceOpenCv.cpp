/*
 * Exports an unmangled factory that dlsym can find, its signature checked at compile time against
 * the loader's type.
 */
#include "media/module/VideoSourceOpenCv.h"

#include <type_traits>

extern "C" __attribute__((visibility("default"))) CVideoSource* LantaraVideoSourceCreate() {
    return new CVideoSourceOpenCv();
}

static_assert(std::is_same_v<decltype(&LantaraVideoSourceCreate), TVideoSourceCreate>);
