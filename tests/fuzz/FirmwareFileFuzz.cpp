// Reads arbitrary bytes as the firmware file of a device object's upgrade:
// the file check, the reading and the queued upload of whatever image came
// out, then the upload threads' readers with device versions picked by the
// input's size, and the old Vennix3 firmware's readers of firmware and
// backup files. Later readers of firmware files join here.

#include "engine/device/BaseUpgradeThread.h"
#include "engine/device/Core.h"
#include "engine/device/PennantPiUpgradeThread.h"
#include "engine/device/Vennix3.h"
#include "engine/device/Vennix3UpgradeThread.h"
#include "tests/fuzz/FuzzProcess.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

std::filesystem::path* g_fuzz_firmware_file = nullptr;

// The versions the upload threads' readers weigh: every bound they test.
const CVersion c_fuzz_firmware_versions[] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {2, 0, 0},
                                             {2, 1, 0}, {3, 5, 0}, {3, 6, 0}, {1, 8, 12}};
constexpr std::size_t c_fuzz_firmware_version_count = std::size(c_fuzz_firmware_versions);

// A device whose versions come from the input's size, so that one file meets
// every version check in turn as the fuzzer grows or shrinks it.
class CFuzzFirmwareDevice : public CBaseCore {
public:
    explicit CFuzzFirmwareDevice(std::size_t pick) : CBaseCore(dtVennix3) {
        m_version_operating_system = c_fuzz_firmware_versions[pick % c_fuzz_firmware_version_count];
        pick /= c_fuzz_firmware_version_count;
        m_version_pcb = c_fuzz_firmware_versions[pick % c_fuzz_firmware_version_count];
        pick /= c_fuzz_firmware_version_count;
        m_version_firmware = c_fuzz_firmware_versions[pick % c_fuzz_firmware_version_count];
    }
};

// A refused file queues nothing; an accepted one queues the prepare with the
// image size and exactly the chunks that size needs, numbered in order.
void FuzzFirmwareUpload(CBaseUpgradeThread& uploader, const CBaseCore& device, const std::string& path) {
    uploader.CopyDeviceVersions(device);
    const bool prepared = uploader.Prepare(path);
    const auto& queue = uploader.GetQueue();
    if (!prepared) {
        if (!queue.empty()) {
            std::abort();
        }
        return;
    }
    const std::size_t size = queue.front().GetUnsigned();
    const std::size_t chunks = (size + CBaseUpgradeThread::c_chunk_size - 1) / CBaseUpgradeThread::c_chunk_size;
    if (queue.front().type != dcFirmwarePrepare || size == 0 || size > CBaseUpgradeThread::c_max_image_size ||
        queue.size() != chunks + 1) {
        std::abort();
    }
    std::size_t total = 0;
    for (std::size_t k = 1; k < queue.size(); ++k) {
        if (queue[k].type != dcFirmwareUpload || queue[k].index1 != k - 1 || !queue[k].HasExtendedMarker()) {
            std::abort();
        }
        total += queue[k].index2;
    }
    if (total != size) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_fuzz_firmware_file = new std::filesystem::path(FuzzScratchFolder("fuzz-firmware") / "input.xml");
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
    core.TakeFirmwareFile(true);
    if (core.GetState() == dsIdle && core.GetNumberOfOutgoingCommands() != 0) {
        std::abort();
    }
    // The upload of whatever the file held, checked or not.
    const std::size_t before = core.GetNumberOfOutgoingCommands();
    core.SetFirmwareState(fsTransmitting);
    core.LoadFirmware();
    core.AddFirmwareUploadMessages();
    const std::size_t blocks = core.GetNumberOfOutgoingCommands();
    const std::size_t image = core.GetFirmwareImage().size();
    const std::size_t expected = before + (image + core.GetUploadBlockSize() - 1) / core.GetUploadBlockSize() + 1;
    if (blocks != expected) {
        std::abort();
    }
    // The upload threads' three readers; nothing is sent without a thread.
    static const CIpAddress unheard("127.0.0.1:9");
    static CBaseUpgradeThread plain(dtNone, unheard);
    static CVennix3UpgradeThread vennix3(dtVennix3, unheard);
    static CPennantPiUpgradeThread pennant(dtPennantTouch, unheard);
    const CFuzzFirmwareDevice device(size);
    const std::string path = g_fuzz_firmware_file->string();
    FuzzFirmwareUpload(plain, device, path);
    FuzzFirmwareUpload(vennix3, device, path);
    FuzzFirmwareUpload(pennant, device, path);
    // The old Vennix3 firmware's transfers: the image of its firmware file,
    // and the backup text a restore sends, which is the file's own bytes.
    CVennix3::GetRawFirmwareData(path);
    static CCore vennix3Owner(nullptr, nullptr, unheard, dtVennix3);
    std::vector<unsigned char> restore{1};
    const unsigned count = vennix3Owner.GetCoreBackup().LoadFile(path, restore);
    if (count != restore.size() ||
        (count != 0 && (count != size || !std::equal(restore.begin(), restore.end(), data)))) {
        std::abort();
    }
    return 0;
}
