// Opens arbitrary bytes as the shipped firmware package, unpacks it into a
// fresh "Factory" and reads the library again. Nothing may be written
// outside "Factory", and nothing but plain files inside it.

#include "FuzzEngine.h"
#include "engine/device/DeviceContext.h"
#include "engine/device/FirmwareManager.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Outside an engine.
const SDeviceContext c_fuzz_no_engine;
CFirmwareManager* g_fuzz_library = nullptr;
fs::path* g_fuzz_package = nullptr;
// Every path of the data tree before the first input; the package itself
// and what "Factory" holds are the only changes allowed.
std::set<fs::path>* g_fuzz_tree = nullptr;

std::set<fs::path> FuzzTree(const fs::path& root) {
    std::set<fs::path> tree;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        tree.insert(entry.path());
    }
    return tree;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzPrepareProcess("fuzz-zip");
    const fs::path shared = CApp::GetPathResourcesShared() / "firmware";
    fs::create_directories(shared);
    g_fuzz_package = new fs::path(shared / "firmwares.zip");
    std::ofstream(*g_fuzz_package) << "";
    g_fuzz_library = new CFirmwareManager(c_fuzz_no_engine, false);
    g_fuzz_library->CreateUserDirectory();
    g_fuzz_tree = new std::set<fs::path>(FuzzTree(CApp::GetPathResourcesShared().parent_path()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(*g_fuzz_package, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    g_fuzz_library->CreateUserDirectory();
    g_fuzz_library->CopyFiles();
    g_fuzz_library->Load();

    const fs::path factory = CApp::GetPathCommonData() / "Firmware" / "Factory";
    for (const fs::path& path : FuzzTree(CApp::GetPathResourcesShared().parent_path())) {
        if (path.parent_path() == factory) {
            if (!fs::is_regular_file(fs::symlink_status(path))) {
                std::abort();
            }
        } else if (g_fuzz_tree->count(path) == 0) {
            std::abort();
        }
    }
    return 0;
}
