// Reads arbitrary bytes as a firmware descriptor file: whatever the text, a
// record comes out with the file's size.

#include "device/Firmware.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path* g_fuzz_descriptor = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/fuzz-descriptor-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    g_fuzz_descriptor = new std::filesystem::path(std::filesystem::path(pattern) / "input.xml");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(*g_fuzz_descriptor, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const CFirmware firmware(nullptr, *g_fuzz_descriptor);
    if (firmware.GetSize() != size || firmware.GetCoreType() < dtVennix1 || firmware.GetCoreType() > dtNone) {
        std::abort();
    }
    return 0;
}
