// Reads arbitrary bytes as the firmware file of a device object's upgrade:
// the file check, the reading and the queued upload of whatever image came
// out. Later readers of firmware files join here.

#include "device/Core.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path* g_fuzz_firmware_file = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/fuzz-firmware-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    g_fuzz_firmware_file = new std::filesystem::path(std::filesystem::path(pattern) / "input.xml");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(*g_fuzz_firmware_file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // No link: nothing is sent, the queue is only looked at.
    CCore core(nullptr, nullptr, CIpAddress("127.0.0.1:9"), size % 2 == 0 ? dtVennix2 : dtQuillon);
    core.ClearOutgoingData();
    core.Upgrade(*g_fuzz_firmware_file);
    if (core.GetState() == dsIdle && core.GetNumberOfOutgoingCommands() != 0) {
        std::abort();
    }
    // The upload of whatever the file held, checked or not.
    const std::size_t before = core.GetNumberOfOutgoingCommands();
    core.SetFirmwareState(fsTransmitting);
    core.AddFirmwareUploadMessages();
    const std::size_t blocks = core.GetNumberOfOutgoingCommands();
    const std::size_t image = core.GetFirmwareImage().size();
    const std::size_t expected = before + (image + core.GetUploadBlockSize() - 1) / core.GetUploadBlockSize() + 1;
    if (blocks != expected) {
        std::abort();
    }
    return 0;
}
