#pragma once

#include "app/App.h"
#include "app/Logger.h"
#include "app/Platform.h"
#include "base/Clock.h"
#include "engine/action/ActionManager.h"
#include "engine/core/PatchTestSupport.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/CommandLine.h"
#include "engine/dashboard/DashboardCommand.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/device/Dumper.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/SelectionFixture.h"

#include <string>
#include <vector>

// The running variant and version the banner and "version" read.
class CommandLineAppVersion {
public:
    CommandLineAppVersion() {
        CApp::i_application = apLantaraPro;
        CApp::i_version = CVersion(2, 7, 13);
    }
    ~CommandLineAppVersion() {
        CApp::i_application = m_application;
        CApp::i_version = m_version;
    }

private:
    TApplication m_application = CApp::i_application;
    CVersion m_version = CApp::i_version;
};

// The program-wide platform, clock, logger and address list, put aside while
// a test sets up its own environment and given back afterwards: the tests
// that follow in the same program still find the ones the program set up.
class CommandLineKeptEnvironment {
public:
    // The clock stays for the test to read.
    CommandLineKeptEnvironment()
        : m_platform(std::move(CApp::i_platform)), m_logger(std::move(CApp::i_logger)),
          m_addresses(CApp::i_list_ip_address) {}
    // Before the test's environment goes, which lets the clock go with it.
    void KeepClock() { m_clock = std::move(CApp::i_clock); }
    ~CommandLineKeptEnvironment() {
        CApp::i_platform = std::move(m_platform);
        if (m_clock) {
            CApp::i_clock = std::move(m_clock);
        }
        CApp::i_logger = std::move(m_logger);
        CApp::i_list_ip_address = m_addresses;
    }
    CommandLineKeptEnvironment(const CommandLineKeptEnvironment&) = delete;
    CommandLineKeptEnvironment& operator=(const CommandLineKeptEnvironment&) = delete;

private:
    std::unique_ptr<CPlatform> m_platform;
    std::unique_ptr<CClock> m_clock;
    std::unique_ptr<CLogger> m_logger;
    std::vector<CIpAddress> m_addresses;
};

// A patch of 3 matrix layers and 10 dimmers, so that the patch list has 13
// items, the layers first; playbacks of a new show with a second fader bank.
class CommandLineTest : public PatchTest {
protected:
    static constexpr unsigned c_layers = 3;
    static constexpr unsigned c_dimmers = 10;
    static constexpr unsigned c_items = c_layers + c_dimmers;

    void SetUp() override {
        PatchTest::SetUp();
        for (unsigned i = 0; i < c_layers; ++i) {
            AddLayer("Layer" + std::to_string(i + 1));
        }
        for (unsigned i = 0; i < c_dimmers; ++i) {
            Add("Dim1");
        }
        Playbacks().Clear();
        Playbacks().Add(ptFader, -1, true);
        Reports();
    }
    void TearDown() override {
        m_engine.reset();
        m_kept.KeepClock();
        PatchTest::TearDown();
    }

    CCommandLine& Line() { return *m_engine->GetCommandLine(); }
    CDashboardCommand& Keypad() { return *m_engine->GetDashboardCommand(); }
    CSelectionFixture& Selection() { return *m_engine->GetSelectionFixture(); }
    CProgrammer& Programmer() { return *m_engine->GetProgrammer(); }
    CPlaybackManager& Playbacks() { return *m_engine->GetPlaybackManager(); }
    CDashboardProgrammer& ProgrammerDashboard() { return *m_engine->GetDashboardProgrammer(); }
    CActionManager& Actions() { return *m_engine->GetActionManager(); }
    CDumper& Dumper() { return *m_engine->GetDumper(); }

    // The patch-list positions of the selected items, in patch order.
    std::vector<unsigned> Selected() {
        std::vector<unsigned> selected;
        for (unsigned i = 0; i < Fixtures().GetCount(); ++i) {
            if (Selection().IsSelected(Fixtures().GetItem(i))) {
                selected.push_back(i);
            }
        }
        return selected;
    }
    static std::vector<unsigned> Range(unsigned first, unsigned end) {
        std::vector<unsigned> range;
        for (unsigned i = first; i < end; ++i) {
            range.push_back(i);
        }
        return range;
    }
    // Typed and entered, as the keyboard does it.
    void Type(const std::string& line) {
        Line().Feed(line);
        Line().Enter();
    }
    // Each macro queued for the GUI, with its items.
    std::vector<std::vector<CCmdItem>> Macros() {
        std::vector<std::vector<CCmdItem>> macros;
        m_engine->DrainToGui([&](const CCmdMacro& macro) {
            macros.emplace_back();
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                macros.back().push_back(macro.GetItem(i));
            }
        });
        return macros;
    }
    // The banner as the running version makes it.
    static std::string Banner() { return "LantaraPro v" + VersionText(); }
    static std::string VersionText() {
        const CVersion version = CApp::GetVersion();
        return std::to_string(version.GetMajor()) + "." + std::to_string(version.GetMinor()) + "." +
               std::to_string(version.GetBuild());
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (unsigned i = 0; i < Line().GetCount(); ++i) {
            lines.push_back(Line().GetItem(i));
        }
        return lines;
    }

    CommandLineKeptEnvironment m_kept;
    CommandLineAppVersion m_version;
};
