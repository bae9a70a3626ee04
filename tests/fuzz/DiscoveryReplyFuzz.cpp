// Reads arbitrary bytes of up to one reply buffer as an identify reply and as
// a suspects file: a reply is queued exactly when it reads as a device of a
// known type with an address and a port, and nothing crashes or hangs.

#include "FuzzEngine.h"

#include "engine/device/CoreManager.h"
#include "engine/device/DeviceContext.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

namespace {

std::filesystem::path* g_fuzz_suspects = nullptr;
// Outside an engine.
const SDeviceContext c_fuzz_no_engine;
CCoreManager* g_fuzz_discovery = nullptr;
unsigned g_fuzz_discovery_inputs = 0;
// Queued replies are let go with the manager now and then.
constexpr unsigned c_fuzz_discovery_renew = 4096;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzPrepareProcess("fuzz-discovery");
    g_fuzz_suspects = new std::filesystem::path(CApp::GetPathApplicationData() / "fuzz-suspects.txt");
    g_fuzz_discovery = new CCoreManager(c_fuzz_no_engine);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > CCoreManager::c_reply_size) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    CDevice device;
    const bool parsed = CCoreManager::ParseReply(text, device);
    if (parsed &&
        (!CCoreManager::IsKnownType(device.type) || device.address.GetIp() == 0 || device.address.GetPort() == 0)) {
        std::abort();
    }
    // From the address the reply names, it is taken; from another, never.
    CIpAddress other = device.address;
    other.SetIp(device.address.GetIp() ^ 1u);
    if (g_fuzz_discovery->Interpret(text, device.address) != parsed || g_fuzz_discovery->Interpret(text, other)) {
        std::abort();
    }
    if (++g_fuzz_discovery_inputs % c_fuzz_discovery_renew == 0) {
        delete g_fuzz_discovery;
        g_fuzz_discovery = new CCoreManager(c_fuzz_no_engine);
    }
    {
        std::ofstream out(*g_fuzz_suspects, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    if (CCoreManager::ReadSuspects(*g_fuzz_suspects).size() > size / 7 + 1) {
        std::abort();
    }
    return 0;
}
