/*
 * Builds the process-wide home folder, platform and clock that the tests run on, and takes them
 * away at the end. Static initialisers in other files hand pairs of steps to AddAreaSetUp before
 * main. SetUp then makes the folder, installs platform and clock and runs the first step of each
 * pair; TearDown runs the second steps while all three still stand.
 */
#include "engine/EngineTestEnvironment.h"

#include "app/App.h"
#include "app/Platform.h"
#include "base/Clock.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A function's own, so that the files registering before main find it made.
std::vector<std::pair<CEngineTestEnvironment::TStep, CEngineTestEnvironment::TStep>>& AreaSteps() {
    static std::vector<std::pair<CEngineTestEnvironment::TStep, CEngineTestEnvironment::TStep>> steps;
    return steps;
}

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

bool CEngineTestEnvironment::AddAreaSetUp(TStep set_up, TStep tear_down) {
    AreaSteps().emplace_back(set_up, tear_down);
    return true;
}

void CEngineTestEnvironment::SetUp() {
    const char* home = std::getenv("HOME");
    std::string pattern = std::string(home != nullptr ? home : "/tmp") + "/engine-XXXXXX";
    // mkdtemp writes the unique name over the X's in this very buffer, so `pattern` names the real
    // folder afterwards. On failure the assertion leaves SetUp at once, and no area step runs.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    i_home = pattern;
    auto platform = std::make_unique<CQuietPlatform>();
    platform->DeterminePaths(i_home.string(), (i_home / "bin" / "LantaraPro").string(), "LantaraPro");
    CApp::i_platform = std::move(platform);
    SetClock(CDate(2024, 6, 1), CTime(12, 0, 0));
    for (const auto& steps : AreaSteps()) {
        steps.first();
    }
}

void CEngineTestEnvironment::TearDown() {
    // Registration order again, not reversed. Between files that order is unspecified, so no pair
    // may rely on another.
    for (const auto& steps : AreaSteps()) {
        steps.second();
    }
    CApp::i_clock.reset();
    CApp::i_platform.reset();
    // With an error code, remove_all reports a failure here instead of throwing.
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
