#pragma once

#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "app/Logger.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Engine.h"
#include "engine/core/ShowEndToEndSupport.h"
#include "engine/device/CoreNetSettings.h"
#include "engine/network/BaseUdpServer.h"
#include "engine/network/NetTestSupport.h"
#include "engine/network/TestChild.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// A show file holding only the manager's actions section, written by the
// engine's own code.
inline std::string ShowWithActions(CActionManager& manager) {
    TiXmlElement section("actions");
    manager.Save(&section);
    TiXmlPrinter printer;
    section.Accept(&printer);
    return "<?xml version=\"1.0\" ?>\n<show application=\"LantaraPro\" version=\"1.0.0\">\n" +
           std::string(printer.CStr()) + "\n</show>\n";
}

// The real engine thread on a data folder of its own, as the program starts
// it; the test stands in for the GUI and reads what the engine sends it.
class CEngineEndToEnd : public CAppEnvironment {
protected:
    // Paths onto the shipped resources (the fixture library is copied in at
    // the first start), the version the show files carry, loopback as the
    // only local address, a clock and a logger.
    void SetUp() override {
        CAppEnvironment::SetUp();
        const std::filesystem::path repository =
            std::filesystem::path(TestDataPath("personalities")).parent_path().parent_path().parent_path();
        m_platform->DeterminePaths(m_home.string(), (repository / "resources" / "LantaraPro").string(), "LantaraPro");
        CApp::i_version = CVersion(1, 0, 0);
        CApp::i_list_ip_address = {CIpAddress("127.0.0.1")};
        CApp::i_clock = std::make_unique<CClock>();
        CApp::RefreshClock();
        CApp::i_logger = std::make_unique<CLogger>(3);
    }
    void TearDown() override {
        m_engine.reset();
        CCoreNetSettings::i_settings = m_saved_net;
        CApp::i_version = CVersion();
        CAppEnvironment::TearDown();
    }

    // The settings the engine reads at its start: those server ports, and
    // `more` (elements of the options) after them.
    static void WriteOptions(unsigned udp, unsigned osc, const std::string& more = std::string()) {
        std::ofstream(CApp::GetPathApplicationData() / "options.xml", std::ios::binary)
            << "<?xml version=\"1.0\" ?>\n<orvel><options><udp_port>" << udp << "</udp_port><osc_port>" << osc
            << "</osc_port>" << more << "</options></orvel>\n";
    }
    // The show the engine loads at its start.
    static void WriteShow(const std::string& text) {
        std::ofstream(CApp::GetPathApplicationData() / "show01.xml", std::ios::binary) << text;
    }
    // Device discovery asks only the responder on loopback at `port`, and
    // its broadcasts go to a port nobody listens on.
    static void PointDiscoveryAt(uint16_t port) {
        CCoreNetSettings& net = CCoreNetSettings::i_settings;
        net.discovery_port = port;
        net.discovery_destinations = {CIpAddress::c_local_host};
        net.discovery_local_broadcasts = false;
        CIpAddress unheard("127.0.0.1");
        unheard.SetPort(9);
        net.broadcast_address = unheard;
        net.broadcast_port = 9;
    }

    // Starts the engine with the test as its GUI.
    void StartEngine() {
        m_engine = std::make_unique<CEngine>(0, nullptr);
        m_engine->SetProxy(&m_gui);
    }
    // Runs the GUI's clock until `done` holds; false after the deadline.
    bool WaitFor(const std::function<bool()>& done, int seconds = 20) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            m_engine->OnClockUi(0.04f);
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // The same, `done` given the items the GUI was handed since `mark`.
    bool WaitFor(size_t mark, const std::function<bool(const std::vector<CCmdItem>&)>& done) {
        return WaitFor([&] {
            const std::vector<CCmdItem> since(m_gui.items.begin() + static_cast<long>(mark), m_gui.items.end());
            return done(since);
        });
    }
    // The show is loaded once the engine beeps its success.
    bool Loaded() {
        return WaitFor(0, [](const std::vector<CCmdItem>& items) {
            return std::any_of(items.begin(), items.end(),
                               [](const CCmdItem& item) { return item.GetCommand() == TCmdCommand::ccBeepSuccess; });
        });
    }
    static bool Running(const CBaseUdpServer& server) {
        for (unsigned i = 0; i < 2000 && server.GetState() != udpRunning; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return server.GetState() == udpRunning;
    }
    // Servers stay closed in tests but where one asks for them.
    static void Enable(CBaseUdpServer& server) {
        CBaseUdpServer::i_servers_allowed = true;
        server.SetEnabled(true);
        CBaseUdpServer::i_servers_allowed = false;
    }
    void Send(const std::vector<CCmdItem>& items) { m_engine->Receive(MacroOf(items)); }
    // The engine's last reply of that recipient and command to the items.
    std::optional<CCmdItem> Ask(const std::vector<CCmdItem>& items, TCmdRecepient recipient, TCmdCommand command) {
        const size_t mark = m_gui.items.size();
        Send(items);
        std::optional<CCmdItem> reply;
        WaitFor(mark, [&](const std::vector<CCmdItem>& since) {
            for (const CCmdItem& item : since) {
                if (item.GetRecepient() == recipient && item.GetCommand() == command) {
                    reply = item;
                }
            }
            return reply.has_value();
        });
        return reply;
    }

    // The dimmer half of the show, made by a first run of the engine through
    // the GUI's commands and saved by it over the show file: a dimmer at
    // universe 0 channel 1, a one-cue cuelist holding it full on playback
    // 1.1, and universe 0 sent by Art-Net to 127.0.0.1.
    void BuildDimmerShow() {
        StartEngine();
        ASSERT_TRUE(Loaded());
        const std::optional<CCmdItem> count = Ask({Command(TCmdRecepient::FixtureManager, TCmdCommand::GetCount)},
                                                  TCmdRecepient::FixtureManager, TCmdCommand::GetCount);
        ASSERT_TRUE(count.has_value());
        // The matrix layers come first in the GUI's numbering.
        const int fixture = static_cast<int>(count->GetArgument2().GetUnsigned());
        Send({With(Command(TCmdRecepient::FixtureManager, TCmdCommand::Add),
                   CArg("\"Generic\" \"Dimmer\" \"-\" \"-1\""), CArg(std::string()))});
        Send({With(Command(TCmdRecepient::Fixture, TCmdCommand::SetLabel, fixture), CArg("House")),
              With(Command(TCmdRecepient::Fixture, TCmdCommand::SetAddress, fixture), CArg(Address(0, 1)))});
        Send({With(Command(TCmdRecepient::SelectionFixture, TCmdCommand::Set), CArg("House")),
              With(Command(TCmdRecepient::Programmer, TCmdCommand::SetValue), CArg(static_cast<unsigned>(atDimmer)),
                   CArg(1.0f)),
              With(Command(TCmdRecepient::CueManager, TCmdCommand::AddAndStore), CArg("House full")),
              Command(TCmdRecepient::Programmer, TCmdCommand::Clear),
              Command(TCmdRecepient::SelectionFixture, TCmdCommand::Clear)});
        Send({With(Command(TCmdRecepient::PlaybackFader, TCmdCommand::ccAssign, 0, 0), CArg("House full")),
              With(Command(TCmdRecepient::Universe, TCmdCommand::ccSetIp, 0), CArg(CIpAddress("127.0.0.1"))),
              With(Command(TCmdRecepient::Universe, TCmdCommand::ccSetEnableArtNet, 0), CArg(true))});
        const std::filesystem::path show = CApp::GetPathApplicationData() / "show01.xml";
        const std::filesystem::path copy = CApp::GetPathApplicationData() / "built.xml";
        const size_t mark = m_gui.items.size();
        Send({With(Command(TCmdRecepient::FileManager, TCmdCommand::SaveAs), CArg(copy.string()))});
        // Written through a temporary file, so whole once it is there; it
        // then replaces the show the next start loads.
        ASSERT_TRUE(WaitFor(mark, [&copy](const std::vector<CCmdItem>&) { return std::filesystem::exists(copy); }));
        m_engine.reset();
        m_gui.items.clear();
        std::filesystem::copy_file(copy, show, std::filesystem::copy_options::overwrite_existing);
    }

    // Channel 1 of every ArtDmx for universe 0 in the capture, in order, as
    // tshark decodes the packets.
    static std::vector<int> CapturedChannelOne(const std::string& file) {
        std::vector<int> values;
        for (std::string line : TestChildLines(TestChildRun(
                 {"tshark", "-r", file, "-Y", "artnet.output.universe == 0", "-T", "fields", "-e", "udp.payload"}))) {
            line.erase(std::remove(line.begin(), line.end(), ':'), line.end());
            // The header is 18 bytes.
            if (line.size() >= 38) {
                values.push_back(std::stoi(line.substr(36, 2), nullptr, 16));
            }
        }
        return values;
    }

    CGuiRecorder m_gui;
    std::unique_ptr<CEngine> m_engine;

private:
    CCoreNetSettings m_saved_net = CCoreNetSettings::i_settings;
};
