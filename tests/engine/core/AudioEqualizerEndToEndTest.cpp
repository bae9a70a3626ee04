// The fake input's cosine through the running engine thread to the Art-Net
// output of a show loaded at start: the equalizer lights the column of its
// bins and keeps it once the input is switched off.

#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "app/Platform.h"
#include "base/Colour16.h"
#include "engine/TestEngine.h"
#include "engine/common/Options.h"
#include "engine/core/FakeTime.h"
#include "engine/core/FileManager.h"
#include "engine/core/Schedular.h"
#include "engine/core/ShowEndToEndSupport.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/input/AudioInManager.h"
#include "engine/matrix/Matrix.h"
#include "engine/matrix/MatrixLayer.h"
#include "engine/matrix/MatrixMember.h"
#include "engine/matrix/Pattern.h"
#include "engine/matrix/PatternManager.h"
#include "engine/matrix/PatternPage.h"
#include "engine/network/ArtNetManager.h"
#include "engine/network/BaseUdpServer.h"
#include "engine/network/SacnTestSupport.h"
#include "engine/network/TestCapture.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"
#include "support/FakeAudioBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace audio_equalizer_end_to_end_test {

namespace fs = std::filesystem;

// The spectrum's 33 drawn entries spread over 11 columns give three entries a column. Bin 4 sits
// in entries 6 and 7, and 6 / 3 = 2 is the column expected to light.
constexpr unsigned c_columns = 11;

// Four periods a 64-frame block: bin 4, drawn in column 2 of 11.
std::vector<float> CosineStereo() {
    // Both channels carry the same wave, as interleaved pairs: 64 frames make 128 floats. Whole
    // periods let repeated blocks join without a jump.
    std::vector<float> block;
    for (unsigned i = 0; i < CAudioInManager::c_block_frames; ++i) {
        const double phase = 2.0 * std::numbers::pi * 4.0 * i / CAudioInManager::c_block_frames;
        block.push_back(static_cast<float>(std::cos(phase)));
        block.push_back(static_cast<float>(std::cos(phase)));
    }
    return block;
}

// A test runs two engines after each other on one data folder: BuildShow steps a CTestEngine by
// hand in fake time and saves the show, then m_engine loads it and runs on its own thread.
// BuildShow also leaves the layer's label for LightLayer, and m_port has to be set before
// CaptureOutput.
class AudioEqualizerEndToEnd : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        // The shipped libraries hold the layers' type; they are copied into
        // an older data folder only.
        const fs::path repository = fs::path(TestDataPath("personalities")).parent_path().parent_path().parent_path();
        m_platform->DeterminePaths(m_home.string(), (repository / "resources" / "LantaraPro").string(), "LantaraPro");
        CApp::i_version = CVersion(1, 0, 0);
        CAudioBackend::SetFactory(&CFakeAudioBackend::Create);
        // The switch is static and shared with other tests, so its value is kept here and put back
        // in TearDown.
        m_servers = CBaseUdpServer::i_servers_allowed;
    }
    void TearDown() override {
        // The engine goes first, while the fake backend and the data folder it works with are
        // still in place.
        m_engine.reset();
        CBaseUdpServer::i_servers_allowed = m_servers;
        CFakeAudioBackend::Reset();
        CApp::i_version = CVersion();
        CAppEnvironment::TearDown();
    }

    // Eleven RGB cells in a row, one equalizer layer over them and universe
    // 1 to 127.0.0.1, saved as the show the next start loads.
    void BuildShow(const fs::path& path) {
        CFakeTime time;
        CSchedular schedular(time.Make());
        float save_timer = 0.0f;
        CTestEngine engine;
        engine.StartUp();
        // Loading and saving run beside the cycles. Waiting for the document before each cycle and
        // for the save after it makes the outcome independent of how fast they are.
        const auto cycles = [&](unsigned n) {
            for (unsigned i = 0; i < n; ++i) {
                engine.GetFileManager()->WaitForDocument();
                engine.Cycle(schedular, save_timer);
                engine.GetFileManager()->WaitForSave();
            }
        };
        cycles(60);
        CPatternManager& patterns = *engine.GetPatternManager();
        patterns.New();
        CPatternPage* page = patterns.GetItem(0u);
        // A failed ASSERT leaves just this function, not the test, so the caller has to look at
        // HasFatalFailure before it goes on.
        ASSERT_NE(page, nullptr);
        // A layer shows the first pattern of the first page until told
        // otherwise.
        page->Clear();
        CPattern* equalizer = page->Add(patEqualizer, true);
        ASSERT_NE(equalizer, nullptr);
        equalizer->GetItem("Random")->SetValue(CArg(false));

        CMatrix& matrix = *engine.GetMatrix();
        matrix.SetWidth(c_columns);
        matrix.SetHeight(1);
        CUniverseManager& universes = *engine.GetUniverseManager();
        CUniverse* universe = universes.GetCount() > 0 ? universes.GetItem(0u) : universes.Add(false);
        ASSERT_NE(universe, nullptr);
        universe->SetArtNetIP(CIpAddress("127.0.0.1"));
        universe->SetArtNetSubUni(0);
        universe->SetArtNetEnabled(true);
        for (unsigned i = 0; i < c_columns; ++i) {
            const std::string label = "Cell " + std::to_string(i);
            CCmdMacro add = MacroOf({With(Command(TCmdRecepient::FixtureManager, TCmdCommand::Add),
                                          CArg("\"Generic\" \"LED RGB\" \"3 channel\" \"-1\""), CArg(std::string()))});
            engine.HandleCommand(add);
            CFixtureManager& fixtures = *engine.GetFixtureManager();
            // The command returns no fixture; the new one is found as the last in the manager, so
            // nothing else may be added in between.
            CFixture* fixture = fixtures.GetItem(fixtures.GetCount() - 1);
            ASSERT_NE(fixture, nullptr);
            fixture->SetLabel(label, true);
            // Three channels a cell: cell 0 starts at 1, cell 2 at 7 and cell 10 at 31, so the row
            // fills channels 1 to 33 without a gap. Columns relies on this layout.
            fixture->SetAddress(Address(0, 1 + 3 * i), true);
            CMatrixMember* member = matrix.AddMember(label, true);
            ASSERT_NE(member, nullptr);
            member->SetX(static_cast<int>(i));
            member->SetY(0);
        }
        m_layer = matrix.AddLayer()->GetLabel();
        cycles(1);
        engine.GetFileManager()->SaveAs(path);
        // The file appears in the course of later cycles, so up to 100 of them are run until it is
        // there.
        for (unsigned i = 0; i < 100 && !fs::is_regular_file(path); ++i) {
            cycles(1);
        }
        ASSERT_TRUE(fs::is_regular_file(path));
        engine.ShutDown();
    }

    // The layer at full through the programmer, as the GUI sets it.
    void LightLayer() {
        const auto set = [this](TAttribute attribute, const CArg& value) {
            m_engine->Receive(MacroOf({With(Command(TCmdRecepient::Programmer, TCmdCommand::SetValue),
                                            CArg(static_cast<unsigned>(attribute)), value)}));
        };
        // The values below act on the selection, so the layer has to be selected first. Receive
        // hands the macros to the engine's thread, which takes them in this order.
        m_engine->Receive(MacroOf({With(Command(TCmdRecepient::SelectionFixture, TCmdCommand::Set), CArg(m_layer))}));
        set(atDimmer, CArg(1.0f));
        set(atShutter, CArg(false));
        set(atZoom, CArg(0.5f));
        set(atColourRgb, CArg(CColour16(CColour8(255u, 255u, 255u, 255u))));
    }

    // The cells' channels of the first ArtDmx captured from now on; none
    // when tshark does not capture.
    std::optional<std::vector<int>> CaptureOutput(const std::string& name) {
        const std::string file = (fs::path(m_home) / (name + ".pcapng")).string();
        CTestCapture capture(file, m_port);
        // Capturing can be refused on a computer. That is told apart from wrong output by
        // returning nothing, which the test hands to SACN_REQUIRE.
        if (!capture.Started() || !capture.WaitCapturing()) {
            return std::nullopt;
        }
        capture.StopAfter(3);
        // The capture is read back as text: the filter keeps universe 0, and the two options print
        // channel numbers and values in decimal for ArtCapturedValues.
        const std::string text =
            TestChildRun({"tshark", "-r", file, "-Y", "artnet.output.universe == 0", "-O", "artnet,dmx_chan", "-o",
                          "dmx_chan.dmx_disp_chan_val_type:Decimal", "-o", "dmx_chan.dmx_disp_chan_nr_type:Decimal"});
        std::vector<int> values = ArtCapturedValues(text);
        EXPECT_GE(values.size(), 3 * c_columns) << text;
        // Cuts the values to the 33 channels of the cells. After a capture that is too short it
        // also fills up with zeros, so that Columns does not read past the end.
        values.resize(3 * c_columns);
        return values;
    }

    // Per column: lit when any of its three channels is.
    static std::string Columns(const std::vector<int>& values) {
        std::string columns;
        for (unsigned c = 0; c < c_columns; ++c) {
            const bool lit = values[3 * c] + values[3 * c + 1] + values[3 * c + 2] > 0;
            columns += lit ? '#' : '.';
        }
        return columns;
    }

    bool Until(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // Conditions on m_gui depend on this call, which passes the engine's messages on to
            // the recorder. Without it the wait for the loaded show would run into the deadline.
            m_engine->OnClockUi(0.04f);
        }
        return condition();
    }

    std::string m_layer;
    uint16_t m_port = 0;
    bool m_servers = false;
    // Declared before m_engine and therefore destroyed after it, since the engine holds a pointer
    // to this recorder.
    CGuiRecorder m_gui;
    std::unique_ptr<CEngine> m_engine;
};

TEST_F(AudioEqualizerEndToEnd, TheCosineLightsColumnTwoOnArtNetAndTheLastBlockStays) {
    const fs::path show = CApp::GetPathApplicationData() / "equalizer.xml";
    BuildShow(show);
    ASSERT_FALSE(HasFatalFailure());

    CFakeAudioBackend::Reset({{.name = "In A", .inputs = 2, .outputs = 0, .latency = 0.0087}});
    // 64 frames at 44100 Hz last about 1451 microseconds, so the fake delivers blocks at the pace
    // of a real input.
    CFakeAudioBackend::SetBlock(CosineStereo(), std::chrono::microseconds(1450));
    CBaseUdpServer::i_servers_allowed = true;
    CApp::i_clock = std::make_unique<CClock>();
    CApp::RefreshClock();
    m_engine = std::make_unique<CEngine>(0, nullptr);
    m_engine->SetProxy(&m_gui);
    // A port of its own, so that no other test's output mixes in; the node
    // reads it when it sends.
    m_port = FreeUdpPort();
    m_engine->GetArtNetManager()->SetDestinationPort(m_port);
    // The success beep marks the end of loading. Until then the layer LightLayer selects by its
    // label need not exist.
    ASSERT_TRUE(Until([this] {
        return std::any_of(m_gui.items.begin(), m_gui.items.end(),
                           [](const CCmdItem& item) { return item.GetCommand() == TCmdCommand::ccBeepSuccess; });
    }));
    LightLayer();
    // The device comes before the switch in the macro, so that switching on opens device 0
    // straight away.
    m_engine->Receive(MacroOf({With(Command(TCmdRecepient::AudioInManager, TCmdCommand::ccSetAudioDevice), CArg(0.0f)),
                               With(Command(TCmdRecepient::AudioInManager, TCmdCommand::ccSetEnabled), CArg(true))}));
    ASSERT_TRUE(Until([] { return CFakeAudioBackend::FedBlocks() >= 20; }));
    const std::optional<std::vector<int>> on = CaptureOutput("on");
    SACN_REQUIRE(on.has_value(), std::string("tshark captures nothing on lo"));
    EXPECT_EQ(Columns(*on), "..#........") << testing::PrintToString(*on);

    m_engine->Receive(MacroOf({With(Command(TCmdRecepient::AudioInManager, TCmdCommand::ccSetEnabled), CArg(false))}));
    // The stream has to be closed before the second capture starts, or that capture could still
    // show live input.
    ASSERT_TRUE(Until([] { return CFakeAudioBackend::Snapshot().open_now == 0; }));
    // The last block stays: the column with it.
    const std::optional<std::vector<int>> off = CaptureOutput("off");
    SACN_REQUIRE(off.has_value(), std::string("tshark captures nothing on lo"));
    EXPECT_EQ(Columns(*off), "..#........") << testing::PrintToString(*off);
}

} // namespace audio_equalizer_end_to_end_test
