// Reads arbitrary bytes as a firmware descriptor file: whatever the text, a
// record comes out with the file's size. The descriptor is read with its
// element texts shortened; the whole read must find the same elements and
// attributes, or fail the same way.

#include "base/XmlDepthScan.h"
#include "engine/device/Firmware.h"
#include "tests/base/XmlReaderDepth.h"

#include "tests/fuzz/FuzzProcess.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <tinyxml.h>

namespace {

std::filesystem::path* g_fuzz_descriptor = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_fuzz_descriptor = new std::filesystem::path(FuzzScratchFolder("fuzz-descriptor") / "input.xml");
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
    TiXmlDocument whole;
    TiXmlDocument shortened;
    std::string whole_reason;
    std::string shortened_reason;
    const bool whole_read = CXmlDepthScan::LoadDocument(*g_fuzz_descriptor, whole, whole_reason);
    const bool shortened_read = CXmlDepthScan::LoadElements(*g_fuzz_descriptor, shortened, shortened_reason);
    if (whole_read != shortened_read || whole_reason != shortened_reason ||
        (whole_read && ReaderShape(whole) != ReaderShape(shortened))) {
        std::abort();
    }
    return 0;
}
