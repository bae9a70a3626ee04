#include "engine/EngineTestEnvironment.h"

#include "app/App.h"
#include "app/Platform.h"
#include "base/Clock.h"
#include "engine/device/CoreNetSettings.h"
#include "support/FakeAudioBackend.h"
#include "support/FakeMidiBackend.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Nothing of the computer is reached: no browser, no shell, no addresses.
class CQuietPlatform : public CPlatform {
public:
    CQuietPlatform() : CPlatform(osLinux) {}
    void OpenUrl(const std::string&) override {}
    void RunInShell(const std::filesystem::path&) override {}
    void RetrieveIpAddress(std::vector<CIpAddress>& list) const override { list.clear(); }
};

} // namespace

std::filesystem::path CEngineTestEnvironment::i_home;

void CEngineTestEnvironment::SetUp() {
    const char* home = std::getenv("HOME");
    std::string pattern = std::string(home != nullptr ? home : "/tmp") + "/engine-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    i_home = pattern;
    auto platform = std::make_unique<CQuietPlatform>();
    platform->DeterminePaths(i_home.string(), (i_home / "bin" / "LantaraPro").string(), "LantaraPro");
    CApp::i_platform = std::move(platform);
    // No test reaches the computer's MIDI ports; the few that want the
    // library itself install it for their own time.
    CMidiBackend::SetFactory(&CFakeMidiBackend::Create);
    CFakeMidiBackend::Reset();
    // Nor its audio devices.
    CAudioBackend::SetFactory(&CFakeAudioBackend::Create);
    CFakeAudioBackend::Reset();
    SetClock(CDate(2024, 6, 1), CTime(12, 0, 0));
    // Discovery and device broadcasts stay on loopback, at the discard port,
    // which no test listens on; tests of devices point them at the simulator.
    CCoreNetSettings& net = CCoreNetSettings::i_settings;
    net.discovery_port = c_unheard_port;
    net.discovery_destinations = {CIpAddress::c_local_host};
    net.discovery_local_broadcasts = false;
    net.broadcast_address = CIpAddress::c_local_host;
    net.broadcast_port = c_unheard_port;
}

void CEngineTestEnvironment::TearDown() {
    CMidiBackend::SetFactory(nullptr);
    CAudioBackend::SetFactory(nullptr);
    CApp::i_clock.reset();
    CApp::i_platform.reset();
    std::error_code ignored;
    std::filesystem::remove_all(i_home, ignored);
}

void CEngineTestEnvironment::SetClock(const CDate& date, const CTime& time) {
    auto clock = std::make_unique<CClock>();
    clock->SetDate(date);
    clock->SetTime(time);
    CApp::i_clock = std::move(clock);
}

namespace {

// Registered once per program that links this file.
[[maybe_unused]] testing::Environment* const i_environment =
    testing::AddGlobalTestEnvironment(new CEngineTestEnvironment);

} // namespace
