#pragma once

#include "app/App.h"
#include "app/Logger.h"
#include "app/Platform.h"
#include "base/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// A platform layer that records the services asked of it and reports the
// local addresses the test gives it.
class CFakePlatform : public CPlatform {
public:
    CFakePlatform() : CPlatform(osLinux) {}

    void OpenUrl(const std::string& url) override { calls.push_back("OpenUrl " + url); }
    void RunInShell(const std::filesystem::path& commandLine) override {
        calls.push_back("RunInShell " + commandLine.string());
    }
    void OpenFolder(const std::string& name) override { calls.push_back("OpenFolder " + name); }
    void OpenFolderCommon(const std::string& name) override { calls.push_back("OpenFolderCommon " + name); }
    void SetIpAddress(const std::string& address) override { calls.push_back("SetIpAddress " + address); }
    std::vector<unsigned char> GetMacAddress() override { return mac; }
    void RetrieveIpAddress(std::vector<CIpAddress>& list) const override { list = addresses; }

    std::vector<std::string> calls;
    std::vector<CIpAddress> addresses;
    std::vector<unsigned char> mac;
};

// Gives each test its own home below the test's HOME, with a fake platform
// whose data folders lie there, and clears the environment afterwards.
class CAppEnvironment : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = std::string(std::getenv("HOME")) + "/env-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_home = pattern;
        auto platform = std::make_unique<CFakePlatform>();
        m_platform = platform.get();
        m_platform->DeterminePaths(m_home.string(), "/opt/app/LantaraPro", "LantaraPro");
        // The program's own platform comes back afterwards, so that the tests
        // after this one keep the data folder the program set up.
        m_platform_before = std::move(CApp::i_platform);
        CApp::i_platform = std::move(platform);
    }

    void TearDown() override {
        CApp::i_logger.reset();
        CApp::i_platform = std::move(m_platform_before);
        CApp::i_clock.reset();
        CApp::i_list_ip_address.clear();
    }

    static void SetClock(const CDate& date, const CTime& time) {
        auto clock = std::make_unique<CClock>();
        clock->SetDate(date);
        clock->SetTime(time);
        CApp::i_clock = std::move(clock);
    }

    static std::filesystem::path LogFolder() { return CApp::GetPathApplicationData() / "Logs"; }

    static std::vector<std::string> ReadLines(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    std::filesystem::path m_home;
    CFakePlatform* m_platform = nullptr;
    std::unique_ptr<CPlatform> m_platform_before;
};
