#include "ShowEndToEndSupport.h"

#include "FakeTime.h"
#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "app/Logger.h"
#include "base/Attribute.h"
#include "base/LevelBlock.h"
#include "engine/TestEngine.h"
#include "engine/core/FileManager.h"
#include "engine/core/Schedular.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <thread>
#include <utility>

namespace show_end_to_end_test {

namespace fs = std::filesystem;

// One patched fixture of the show, where it goes and what the cues make it
// do. Every fixture is in the show; only those with looks are recorded.
struct SFixture {
    const char* label;
    const char* personality;
    unsigned universe;
    unsigned channel;
    SLayout layout;
    // At rest, then in cues 1 to 3; empty when no cue holds the fixture.
    std::vector<SLook> looks;
};

SLook Look(float dimmer, CCoordinate position = CCoordinate(), unsigned slot = 0,
           CColour16 colour = CColour16(CColour8(0u, 0u, 0u, 255u)), std::vector<CColour16> cells = {}) {
    SLook look;
    look.dimmer = dimmer;
    look.position = position;
    look.slot = slot;
    look.colour = colour;
    look.cells = std::move(cells);
    return look;
}

CColour16 Rgb(unsigned char r, unsigned char g, unsigned char b) {
    return CColour16(r, g, b);
}

// Channel layouts of the shipped models, as offsets from the first channel.
SLayout DimmerAt(int dimmer) {
    SLayout layout;
    layout.dimmer = dimmer;
    return layout;
}
SLayout Additive(int dimmer, int red) {
    SLayout layout = DimmerAt(dimmer);
    layout.red = red;
    layout.green = red + 1;
    layout.blue = red + 2;
    return layout;
}
SLayout Head(int dimmer) {
    SLayout layout = DimmerAt(dimmer);
    layout.pan = 0;
    layout.pan_fine = 1;
    layout.tilt = 2;
    layout.tilt_fine = 3;
    return layout;
}

std::vector<SFixture> Plan() {
    SLayout spot = Head(6);
    spot.dimmer_fine = 7;
    spot.wheel = 8;
    spot.wheel_slots = {0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80};
    SLayout wash = Head(6);
    wash.red = 7;
    wash.green = 8;
    wash.blue = 9;
    SLayout bar = DimmerAt(0);
    bar.cells = 8;
    bar.cell_first = 1;

    std::vector<CColour16> warm, cold;
    for (unsigned char c = 0; c < 8; ++c) {
        warm.push_back(Rgb(static_cast<unsigned char>(255 - 32 * c), static_cast<unsigned char>(32 * c), 0));
        cold.push_back(Rgb(0, static_cast<unsigned char>(16 * c), 255));
    }
    SLayout cyc = DimmerAt(0);
    cyc.cyan = 1;

    const SLook rest = Look(0.0f);
    const CCoordinate left(0.5f, -0.5f), right(-0.5f, 0.5f);
    std::vector<SFixture> plan;
    const auto patch = [&plan](const char* label, const char* personality, unsigned universe, unsigned channel,
                               const SLayout& layout, std::vector<SLook> looks) {
        plan.push_back({label, personality, universe, channel, layout, std::move(looks)});
    };
    patch("House", "\"Generic\" \"Dimmer\" \"-\" \"-1\"", 0, 1, DimmerAt(0),
          {rest, Look(1.0f), Look(0.4f), Look(0.0f)});
    patch("Front", "\"Corvane\" \"Par RGB\" \"-\" \"-1\"", 0, 10, Additive(-1, 0),
          {rest, Look(0.0f, {}, 0, Rgb(255, 128, 0)), Look(0.0f, {}, 0, Rgb(0, 64, 255)),
           Look(0.0f, {}, 0, Rgb(0, 64, 255))});
    patch("Side", "\"Corvane\" \"Par RGBW\" \"-\" \"-1\"", 0, 20, Additive(0, 1),
          {rest, Look(0.8f, {}, 0, Rgb(255, 0, 0)), Look(0.8f, {}, 0, Rgb(0, 255, 0)),
           Look(0.2f, {}, 0, Rgb(0, 255, 0))});
    patch("Floor", "\"Corvane\" \"Par RGBAW+UV\" \"-\" \"-1\"", 0, 30, Additive(0, 1),
          {rest, Look(1.0f, {}, 0, Rgb(0, 0, 255)), Look(0.6f, {}, 0, Rgb(0, 0, 255)),
           Look(0.6f, {}, 0, Rgb(255, 255, 255))});
    // Subtractive mixing starts from white.
    patch("Cyc", "\"Halvard Optics\" \"Cyc CMY\" \"-\" \"-1\"", 0, 40, cyc,
          {Look(0.0f, {}, 0, Rgb(255, 255, 255)), Look(0.5f, {}, 0, Rgb(255, 128, 0)),
           Look(0.5f, {}, 0, Rgb(0, 0, 255)), Look(1.0f, {}, 0, Rgb(0, 0, 255))});
    patch("Bar", "\"Lumirow\" \"Bar 8 RGB\" \"-\" \"-1\"", 0, 50, bar,
          {Look(0.0f, {}, 0, {}, std::vector<CColour16>(8, Rgb(0, 0, 0))), Look(1.0f, {}, 0, {}, warm),
           Look(1.0f, {}, 0, {}, cold), Look(0.5f, {}, 0, {}, cold)});
    patch("Spot", "\"Halvard Optics\" \"Spot 600\" \"-\" \"-1\"", 1, 101, spot,
          {rest, Look(1.0f, left, 2), Look(1.0f, right, 6), Look(0.5f, right, 6)});
    patch("Wash", "\"Halvard Optics\" \"Wash 400\" \"-\" \"-1\"", 1, 121, wash,
          {rest, Look(1.0f, left, 0, Rgb(255, 0, 128)), Look(1.0f, right, 0, Rgb(0, 255, 255)),
           Look(0.5f, right, 0, Rgb(0, 255, 255))});
    patch("Wall", "\"Generic\" \"LED RGB\" \"5 channel\" \"-1\"", 1, 140, Additive(0, 1),
          {rest, Look(0.3f, {}, 0, Rgb(64, 0, 255)), Look(0.9f, {}, 0, Rgb(64, 0, 255)),
           Look(0.0f, {}, 0, Rgb(255, 0, 0))});
    return plan;
}

// The fixtures of the group that the moving heads form.
bool InHeads(const SFixture& fixture) {
    return fixture.layout.pan >= 0;
}

void Put(TBuffers& buffers, const SFixture& fixture, int offset, uint8_t value) {
    if (offset >= 0) {
        buffers[fixture.universe].at(fixture.channel - 1 + static_cast<unsigned>(offset)) = value;
    }
}

// The bytes the look gives the fixture's channels; the others stay as they
// were.
void Apply(TBuffers& buffers, const SFixture& fixture, const SLook& look) {
    const SLayout& layout = fixture.layout;
    Put(buffers, fixture, layout.dimmer, Coarse(look.dimmer));
    Put(buffers, fixture, layout.dimmer_fine, Fine(look.dimmer));
    const float pan = (look.position.GetX() + 1.0f) * 0.5f;
    const float tilt = (look.position.GetY() + 1.0f) * 0.5f;
    Put(buffers, fixture, layout.pan, Coarse(pan));
    Put(buffers, fixture, layout.pan_fine, Fine(pan));
    Put(buffers, fixture, layout.tilt, Coarse(tilt));
    Put(buffers, fixture, layout.tilt_fine, Fine(tilt));
    if (layout.wheel >= 0) {
        Put(buffers, fixture, layout.wheel, layout.wheel_slots.at(look.slot));
    }
    Put(buffers, fixture, layout.red, Coarse(look.colour.GetFloatRed()));
    Put(buffers, fixture, layout.green, Coarse(look.colour.GetFloatGreen()));
    Put(buffers, fixture, layout.blue, Coarse(look.colour.GetFloatBlue()));
    if (layout.cyan >= 0) {
        Put(buffers, fixture, layout.cyan, Coarse(look.colour.GetFloatCyan()));
        Put(buffers, fixture, layout.cyan + 1, Coarse(look.colour.GetFloatMagenta()));
        Put(buffers, fixture, layout.cyan + 2, Coarse(look.colour.GetFloatYellow()));
    }
    for (int c = 0; c < layout.cells && static_cast<size_t>(c) < look.cells.size(); ++c) {
        const int first = layout.cell_first + c * layout.cell_stride;
        const CColour16& colour = look.cells[static_cast<size_t>(c)];
        Put(buffers, fixture, first, Coarse(colour.GetFloatRed()));
        Put(buffers, fixture, first + 1, Coarse(colour.GetFloatGreen()));
        Put(buffers, fixture, first + 2, Coarse(colour.GetFloatBlue()));
    }
}

// The buffers with every recorded fixture at the cue's look, or blended
// from one cue's look towards another's.
TBuffers Expected(const TBuffers& rest, unsigned cue, std::optional<unsigned> from = std::nullopt, float r = 1.0f) {
    TBuffers buffers = rest;
    for (const SFixture& fixture : Plan()) {
        if (fixture.looks.empty()) {
            continue;
        }
        const SLook& target = fixture.looks.at(cue);
        Apply(buffers, fixture, from ? Blend(fixture.looks.at(*from), target, r) : target);
    }
    return buffers;
}

// Indices of the differing channels as "universe.channel: got / expected".
std::string Differences(const TBuffers& got, const TBuffers& expected) {
    std::string text;
    for (unsigned u = 0; u < 2; ++u) {
        for (unsigned c = 0; c < 512; ++c) {
            if (got[u][c] != expected[u][c]) {
                text += std::to_string(u) + "." + std::to_string(c + 1) + ": " + std::to_string(got[u][c]) + " / " +
                        std::to_string(expected[u][c]) + "\n";
            }
        }
    }
    return text;
}

// The GUI's macros for the steps of a show, the same for a thread-less
// engine and for the real one.
class CShowScript {
public:
    explicit CShowScript(std::function<void(const CCmdMacro&)> send) : m_send(std::move(send)) {}

    void Send(const std::vector<CCmdItem>& items) const { m_send(MacroOf(items)); }

    void New() const { Send({Command(TCmdRecepient::FileManager, TCmdCommand::New)}); }

    // One fixture after the other, each at the end of the patch, then named
    // and moved to its address. `layers` counts the matrix layers in front.
    void Patch(unsigned layers) const {
        const std::vector<SFixture> plan = Plan();
        for (unsigned i = 0; i < plan.size(); ++i) {
            const int index = static_cast<int>(layers + i);
            Send({With(Command(TCmdRecepient::FixtureManager, TCmdCommand::Add), CArg(plan[i].personality),
                       CArg(std::string()))});
            Send({With(Command(TCmdRecepient::Fixture, TCmdCommand::SetLabel, index), CArg(plan[i].label)),
                  With(Command(TCmdRecepient::Fixture, TCmdCommand::SetAddress, index),
                       CArg(Address(plan[i].universe, plan[i].channel)))});
        }
    }

    // The programmer holds the cue's look of every recorded fixture: the heads
    // through their group, the rest one by one.
    void Program(unsigned cue) const {
        const std::vector<SFixture> plan = Plan();
        Send({Command(TCmdRecepient::SelectionFixture, TCmdCommand::Clear),
              With(Command(TCmdRecepient::Group, TCmdCommand::Set, 0), CArg(true))});
        for (const SFixture& fixture : plan) {
            if (InHeads(fixture) && !fixture.looks.empty()) {
                // All heads share these two values.
                SetValue(atDimmer, CArg(fixture.looks.at(cue).dimmer));
                SetValue(atPosition, CArg(fixture.looks.at(cue).position));
                break;
            }
        }
        Send({With(Command(TCmdRecepient::Group, TCmdCommand::Set, 0), CArg(false))});
        for (const SFixture& fixture : plan) {
            if (fixture.looks.empty()) {
                continue;
            }
            const SLook& look = fixture.looks.at(cue);
            if (fixture.layout.cells > 0) {
                for (int c = 0; c < fixture.layout.cells; ++c) {
                    char cell[16];
                    std::snprintf(cell, sizeof cell, "%02d", c + 1);
                    Select(std::string(fixture.label) + " - [" + cell + "]");
                    SetValue(atColourRgb, CArg(look.cells.at(static_cast<size_t>(c))));
                }
                // The bar's master dimmer is on the fixture itself.
                Select(fixture.label);
                SetValue(atDimmer, CArg(look.dimmer));
                continue;
            }
            Select(fixture.label);
            if (InHeads(fixture)) {
                if (fixture.layout.wheel >= 0) {
                    SetValue(atColour1, CArg(look.slot));
                }
            } else if (fixture.layout.dimmer >= 0) {
                SetValue(atDimmer, CArg(look.dimmer));
            }
            if (fixture.layout.red >= 0) {
                SetValue(atColourRgb, CArg(look.colour));
            }
            if (fixture.layout.cyan >= 0) {
                SetValue(atColourCmy, CArg(look.colour));
            }
        }
        Send({Command(TCmdRecepient::SelectionFixture, TCmdCommand::Clear)});
    }

    // The heads' group, in group slot 0.
    void Group() const {
        std::vector<CCmdItem> items = {With(Command(TCmdRecepient::Group, TCmdCommand::SetLabel, 0), CArg("Heads"))};
        for (const SFixture& fixture : Plan()) {
            if (InHeads(fixture)) {
                items.push_back(With(Command(TCmdRecepient::Group, TCmdCommand::Add, 0, -1), CArg(fixture.label)));
            }
        }
        Send(items);
    }

    void Select(const std::string& label) const {
        Send({With(Command(TCmdRecepient::SelectionFixture, TCmdCommand::Set), CArg(label))});
    }
    void SetValue(TAttribute attribute, const CArg& value) const {
        Send({With(Command(TCmdRecepient::Programmer, TCmdCommand::SetValue), CArg(static_cast<unsigned>(attribute)),
                   value)});
    }

    // The first cue makes the cuelist; the others are appended with merge.
    void Record(unsigned cue, const std::string& cuelist = "Show") const {
        if (cue == 1) {
            Send({With(Command(TCmdRecepient::CueManager, TCmdCommand::AddAndStore), CArg(cuelist))});
        } else {
            Send({With(Command(TCmdRecepient::CueList, TCmdCommand::Add, 0, -1), CArg(true))});
        }
    }

    void ClearProgrammer() const {
        Send({Command(TCmdRecepient::Programmer, TCmdCommand::Clear),
              Command(TCmdRecepient::Programmer, TCmdCommand::GetCount)});
    }

    // Button `button` of the first button bank runs the cuelist.
    void Assign(const std::string& cuelist, int button = 0) const {
        Send({With(Command(TCmdRecepient::PlaybackButton, TCmdCommand::ccAssign, 0, button), CArg(cuelist))});
    }

    void Jump(unsigned position, int cuelist = 0) const {
        Send({With(Command(TCmdRecepient::CueList, TCmdCommand::ccJump, cuelist), CArg(position))});
    }

    void AskBuffers() const {
        Send({Command(TCmdRecepient::Universe, TCmdCommand::GetValue, 0),
              Command(TCmdRecepient::Universe, TCmdCommand::GetValue, 1)});
    }

    void SaveAs(const fs::path& path) const {
        Send({With(Command(TCmdRecepient::FileManager, TCmdCommand::SaveAs), CArg(path.string()))});
    }

private:
    std::function<void(const CCmdMacro&)> m_send;
};

// The universe replies among the items; nullopt when a universe's are not
// all there.
std::optional<TBuffers> DecodeBuffers(const std::vector<CCmdItem>& items) {
    TBuffers buffers{};
    unsigned seen[2] = {0, 0};
    for (const CCmdItem& item : items) {
        if (item.GetRecepient() != TCmdRecepient::Universe || item.GetCommand() != TCmdCommand::GetChannelOut) {
            continue;
        }
        const int universe = item.GetIndex();
        const int channel = item.GetIndexSub();
        if (universe < 0 || universe > 1 || channel < 0 || channel >= 512) {
            continue;
        }
        buffers[static_cast<unsigned>(universe)][static_cast<unsigned>(channel)] =
            static_cast<uint8_t>(item.GetArgument1().GetUnsigned());
        ++seen[universe];
    }
    if (seen[0] < 512 || seen[1] < 512) {
        return std::nullopt;
    }
    return buffers;
}

// The "changed" codes reported for that recipient, index and sub-index
// (-2 matches any index).
std::vector<unsigned> Codes(const std::vector<CCmdItem>& items, TCmdRecepient recipient, int index = -2, int sub = -2) {
    std::vector<unsigned> codes;
    for (const CCmdItem& item : items) {
        if (item.GetRecepient() == recipient && item.GetCommand() == TCmdCommand::Notify &&
            (index == -2 || item.GetIndex() == index) && (sub == -2 || item.GetIndexSub() == sub)) {
            codes.push_back(item.GetArgument1().GetUnsigned());
        }
    }
    return codes;
}

size_t CountOf(const std::vector<unsigned>& codes, unsigned code) {
    return static_cast<size_t>(std::count(codes.begin(), codes.end(), code));
}

// The count reports of that recipient: argument 1 and argument 2 each.
std::vector<std::pair<unsigned, unsigned>> Counts(const std::vector<CCmdItem>& items, TCmdRecepient recipient) {
    std::vector<std::pair<unsigned, unsigned>> counts;
    for (const CCmdItem& item : items) {
        if (item.GetRecepient() == recipient && item.GetCommand() == TCmdCommand::GetCount) {
            counts.emplace_back(item.GetArgument1().GetUnsigned(), item.GetArgument2().GetUnsigned());
        }
    }
    return counts;
}

// A data folder of the test's own, with the shipped libraries copied in at
// the first start.
class ShowFolder : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        const fs::path repository = fs::path(TestDataPath("personalities")).parent_path().parent_path().parent_path();
        m_platform->DeterminePaths(m_home.string(), (repository / "resources" / "LantaraPro").string(), "LantaraPro");
        // The shipped library is copied only into an older data folder.
        CApp::i_version = CVersion(1, 0, 0);
    }
    void TearDown() override {
        CApp::i_version = CVersion();
        CAppEnvironment::TearDown();
    }
};

// ---------------------------------------------------------------- without thread

// An engine without its thread, cycled by hand at 0.025 s; everything the
// GUI would see is kept.
class ShowEndToEnd : public ShowFolder {
protected:
    void SetUp() override {
        ShowFolder::SetUp();
        m_time = std::make_unique<CFakeTime>();
        // Made in place: a scheduler is neither copied nor moved.
        m_schedular.reset(new CSchedular(m_time->Make()));
        Start();
    }
    void TearDown() override {
        m_engine.reset();
        m_schedular.reset();
        ShowFolder::TearDown();
    }

    // A fresh engine on the data folder: start-up and its silent show load.
    void Start() {
        m_engine = std::make_unique<CTestEngine>();
        m_engine->SetProxy(&m_gui);
        m_engine->StartUp();
        Cycles(60);
    }
    // The shutdown the engine thread would run, then no engine.
    void Stop() {
        m_engine->ShutDown();
        m_engine.reset();
    }

    // Parsing and writing run on threads of their own: each is waited for.
    void Cycles(unsigned n) {
        for (unsigned i = 0; i < n; ++i) {
            m_engine->GetFileManager()->WaitForDocument();
            m_engine->Cycle(*m_schedular, m_save_timer);
            m_engine->GetFileManager()->WaitForSave();
            m_engine->OnClockUi(0.025f);
        }
    }
    std::vector<CCmdItem> Take() {
        std::vector<CCmdItem> items = std::move(m_gui.items);
        m_gui.items.clear();
        m_seen.insert(m_seen.end(), items.begin(), items.end());
        return items;
    }
    // The buffers as they were after the last cycle; the reply costs a cycle.
    TBuffers Buffers() {
        Take();
        m_script.AskBuffers();
        Cycles(1);
        const std::optional<TBuffers> buffers = DecodeBuffers(Take());
        EXPECT_TRUE(buffers.has_value());
        return buffers.value_or(TBuffers{});
    }
    // The matrix layers in front of the fixtures in the GUI numbering.
    unsigned Layers() {
        Take();
        m_script.Send({Command(TCmdRecepient::FixtureManager, TCmdCommand::GetCount)});
        Cycles(1);
        for (const CCmdItem& item : Take()) {
            if (item.GetRecepient() == TCmdRecepient::FixtureManager && item.GetCommand() == TCmdCommand::GetCount) {
                return item.GetArgument2().GetUnsigned();
            }
        }
        ADD_FAILURE() << "no count";
        return 0;
    }
    // Clear until the programmer reports that it holds nothing.
    void ClearProgrammer() {
        for (unsigned attempt = 0; attempt < 4; ++attempt) {
            Take();
            m_script.ClearProgrammer();
            Cycles(1);
            for (const CCmdItem& item : Take()) {
                if (item.GetRecepient() == TCmdRecepient::Programmer && item.GetCommand() == TCmdCommand::GetCount &&
                    item.GetArgument1().GetUnsigned() == 0) {
                    return;
                }
            }
        }
        ADD_FAILURE() << "the programmer never emptied";
    }

    // A new show, patched, grouped, three cues recorded and the
    // programmer cleared. Returns the buffers of the patched show at rest.
    TBuffers BuildShow() {
        m_script.New();
        Cycles(1);
        m_script.Patch(Layers());
        Cycles(1);
        const TBuffers rest = Buffers();
        RecordCues();
        return rest;
    }

    // Group, program and record cues 1 to 3, then clear the programmer.
    void RecordCues() {
        m_script.Group();
        for (unsigned cue = 1; cue <= 3; ++cue) {
            m_script.Program(cue);
            m_script.Record(cue);
            Cycles(1);
        }
        ClearProgrammer();
    }

    CGuiRecorder m_gui;
    CShowScript m_script{[this](const CCmdMacro& macro) { m_engine->Receive(macro); }};
    std::unique_ptr<CFakeTime> m_time;
    std::unique_ptr<CSchedular> m_schedular;
    float m_save_timer = 0.0f;
    std::unique_ptr<CTestEngine> m_engine;
    // Every item taken so far.
    std::vector<CCmdItem> m_seen;
};

// A fade of one second is forty cycles; the buffers are read half way.
constexpr unsigned c_half = 20;
constexpr unsigned c_after = 60;

TEST_F(ShowEndToEnd, CuesRunThroughTheButtonByteByByteDuringAndAfterTheirFades) {
    const TBuffers rest = BuildShow();
    // With the programmer empty and nothing playing the show is at rest.
    EXPECT_EQ(Differences(Buffers(), rest), "");

    m_script.Assign("Show");
    Cycles(1);
    for (unsigned cue = 1; cue <= 3; ++cue) {
        m_script.Jump(cue - 1);
        Cycles(c_half);
        EXPECT_EQ(Differences(Buffers(), Expected(rest, cue, cue - 1, 0.5f)), "") << "half way into cue " << cue;
        Cycles(c_after);
        EXPECT_EQ(Differences(Buffers(), Expected(rest, cue)), "") << "after cue " << cue;
    }
}

// The show saved under a new name is the one the next start loads;
// played the same way it gives the same bytes. Programmer content and run
// states are not part of it, so it starts at rest.
TEST_F(ShowEndToEnd, TheSavedShowLoadsAtTheNextStartAndPlaysTheSameBytes) {
    const TBuffers rest = BuildShow();
    const auto play = [this] {
        std::vector<TBuffers> seen;
        m_script.Assign("Show");
        Cycles(1);
        for (unsigned cue = 1; cue <= 3; ++cue) {
            m_script.Jump(cue - 1);
            Cycles(c_half);
            seen.push_back(Buffers());
            Cycles(c_after);
            seen.push_back(Buffers());
        }
        return seen;
    };
    const std::vector<TBuffers> before = play();
    const fs::path path = CApp::GetPathApplicationData() / "touring.xml";
    m_script.SaveAs(path);
    Cycles(1);
    ASSERT_TRUE(fs::is_regular_file(path));
    Stop();

    Take();
    Start();
    // The load ended well (a success sound) and told the GUI of the patch,
    // the cuelist and the button's assignment.
    const std::vector<CCmdItem> loaded = Take();
    EXPECT_EQ(std::count_if(loaded.begin(), loaded.end(),
                            [](const CCmdItem& item) { return item.GetCommand() == TCmdCommand::ccBeepSuccess; }),
              1);
    const auto fixtures = Counts(loaded, TCmdRecepient::FixtureManager);
    ASSERT_FALSE(fixtures.empty());
    EXPECT_EQ(fixtures.back().first, fixtures.back().second + Plan().size());
    EXPECT_EQ(CountOf(Codes(loaded, TCmdRecepient::CueManager), 3), 1u);
    EXPECT_EQ(CountOf(Codes(loaded, TCmdRecepient::PlaybackButton, 0, 0), 1100), 1u);
    EXPECT_EQ(Differences(Buffers(), rest), "");
    const std::vector<TBuffers> after = play();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(Differences(after[i], before[i]), "") << "reading " << i;
    }
}

// A jump during a fade starts the next cue from where the fade had got to.
TEST_F(ShowEndToEnd, AJumpDuringAFadeFadesOnFromTheValuesReached) {
    const TBuffers rest = BuildShow();
    m_script.Assign("Show");
    Cycles(1);
    m_script.Jump(0);
    Cycles(c_half);
    m_script.Jump(1);
    Cycles(c_half);
    // Cue 2 starts from cue 1 half way; wheel slots have no fade to cut.
    TBuffers expected = rest;
    for (const SFixture& fixture : Plan()) {
        if (!fixture.looks.empty()) {
            const SLook reached = Blend(fixture.looks[0], fixture.looks[1], 0.5f);
            Apply(expected, fixture, Blend(reached, fixture.looks[2], 0.5f));
        }
    }
    EXPECT_EQ(Differences(Buffers(), expected), "");
    Cycles(c_after);
    EXPECT_EQ(Differences(Buffers(), Expected(rest, 2)), "");
}

// The programmer's value beats the playback's, even below it, until the
// programmer is cleared. Of two LTP cuelists the newer one wins; of two HTP
// ones the higher dimmer level.
TEST_F(ShowEndToEnd, TheProgrammerBeatsPlaybacksAndTwoCuelistsMixByTheirPrecedence) {
    const TBuffers rest = BuildShow();
    const std::vector<SFixture> plan = Plan();
    const SFixture& house = plan.at(0);
    ASSERT_EQ(std::string(house.label), "House");
    const auto dimmer_of = [&plan](const TBuffers& buffers, const std::string& label) {
        for (const SFixture& fixture : plan) {
            if (label == fixture.label) {
                return buffers[fixture.universe][fixture.channel - 1 + static_cast<unsigned>(fixture.layout.dimmer)];
            }
        }
        return uint8_t{0};
    };
    const auto house_level = [&](const TBuffers& buffers) { return dimmer_of(buffers, "House"); };
    m_script.Assign("Show");
    Cycles(1);
    m_script.Jump(0);
    Cycles(c_after);
    ASSERT_EQ(house_level(Buffers()), Coarse(1.0f));

    // Two fixtures selected, one added to the other: both take the value.
    m_script.Select("House");
    m_script.Send({With(Command(TCmdRecepient::SelectionFixture, TCmdCommand::Add), CArg("Cyc"))});
    m_script.SetValue(atDimmer, CArg(0.2f));
    Cycles(2);
    TBuffers held = Expected(rest, 1);
    for (const SFixture& fixture : plan) {
        if (std::string(fixture.label) == "House" || std::string(fixture.label) == "Cyc") {
            Put(held, fixture, fixture.layout.dimmer, Coarse(0.2f));
        }
    }
    EXPECT_EQ(Differences(Buffers(), held), "");
    // Another cue does not take the fixtures back either.
    m_script.Jump(1);
    Cycles(c_after);
    const TBuffers still = Buffers();
    EXPECT_EQ(house_level(still), Coarse(0.2f));
    EXPECT_EQ(dimmer_of(still, "Cyc"), Coarse(0.2f));
    ClearProgrammer();
    Cycles(1);
    EXPECT_EQ(Differences(Buffers(), Expected(rest, 2)), "");

    // A second cuelist on the second button: 0.6 on the house dimmer, which
    // cue 2 holds at 0.4; 0.3 on the heads, which it holds at 1.0, and a
    // position of its own for them.
    const CCoordinate centre(0.25f, 0.25f);
    m_script.Select("House");
    m_script.SetValue(atDimmer, CArg(0.6f));
    m_script.Send({Command(TCmdRecepient::SelectionFixture, TCmdCommand::Clear),
                   With(Command(TCmdRecepient::Group, TCmdCommand::Set, 0), CArg(true))});
    m_script.SetValue(atDimmer, CArg(0.3f));
    m_script.SetValue(atPosition, CArg(centre));
    m_script.Record(1, "Other");
    Cycles(1);
    ClearProgrammer();
    m_script.Assign("Other", 1);
    m_script.Jump(0, 1);
    Cycles(c_after);
    // The heads as cue 2 has them, with the second list's position and the
    // dimmer level given.
    const auto heads = [&](TBuffers& buffers, float dimmer) {
        for (const SFixture& fixture : plan) {
            if (InHeads(fixture)) {
                SLook look = fixture.looks.at(2);
                look.dimmer = dimmer;
                look.position = centre;
                Apply(buffers, fixture, look);
            }
        }
    };
    // Both lists are LTP, as new lists are: the newer one wins, its dimmer
    // even below the older one's.
    TBuffers expected = Expected(rest, 2);
    Put(expected, house, house.layout.dimmer, Coarse(0.6f));
    heads(expected, 0.3f);
    EXPECT_EQ(Differences(Buffers(), expected), "");

    // Both made HTP while they hold their cues: the highest level of the
    // two, fixture by fixture, from the next cycle on; the position stays
    // with the list in front.
    m_script.Send({With(Command(TCmdRecepient::CueList, TCmdCommand::ccSetPrecedence, 0), CArg(0u)),
                   With(Command(TCmdRecepient::CueList, TCmdCommand::ccSetPrecedence, 1), CArg(0u))});
    Cycles(1);
    expected = Expected(rest, 2);
    Put(expected, house, house.layout.dimmer, Coarse(0.6f));
    heads(expected, 1.0f);
    EXPECT_EQ(Differences(Buffers(), expected), "");
}

// What a GUI needs to follow the show being built and played, step by step.
TEST_F(ShowEndToEnd, TheGuiIsToldOfEveryChangeItMustFollow) {
    const std::vector<SFixture> plan = Plan();
    Take();
    m_script.New();
    Cycles(1);
    std::vector<CCmdItem> items = Take();
    // A new show: the file changed, two universes, one bank of each kind.
    EXPECT_EQ(CountOf(Codes(items, TCmdRecepient::FileManager), 0), 1u);
    ASSERT_FALSE(Counts(items, TCmdRecepient::UniverseManager).empty());
    EXPECT_EQ(Counts(items, TCmdRecepient::UniverseManager).back().first, 2u);
    const auto banks = Counts(items, TCmdRecepient::PlaybackManager);
    EXPECT_NE(std::find(banks.begin(), banks.end(), std::make_pair(0u, 1u)), banks.end());
    EXPECT_NE(std::find(banks.begin(), banks.end(), std::make_pair(1u, 1u)), banks.end());

    const unsigned layers = Layers();
    m_script.Patch(layers);
    Cycles(1);
    items = Take();
    // One count report per fixture added, and each name reported.
    std::vector<std::pair<unsigned, unsigned>> expected_counts;
    for (unsigned i = 1; i <= plan.size(); ++i) {
        expected_counts.emplace_back(layers + i, layers);
    }
    EXPECT_EQ(Counts(items, TCmdRecepient::FixtureManager), expected_counts);
    for (unsigned i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(CountOf(Codes(items, TCmdRecepient::Fixture, static_cast<int>(layers + i)), 1100), 1u) << i;
    }

    const TBuffers rest = Buffers();
    const size_t mark = m_seen.size();
    RecordCues();
    Take();
    items.assign(m_seen.begin() + static_cast<long>(mark), m_seen.end());
    // One cuelist, three cues; the group renamed.
    EXPECT_EQ(CountOf(Codes(items, TCmdRecepient::CueManager), 3), 1u);
    EXPECT_EQ(CountOf(Codes(items, TCmdRecepient::CueList, 0), 3), 3u);
    EXPECT_EQ(CountOf(Codes(items, TCmdRecepient::Group, 0), 1100), 1u);
    m_script.Send({Command(TCmdRecepient::CueList, TCmdCommand::GetCount, 0)});
    Cycles(1);
    items = Take();
    const auto cues = std::find_if(items.begin(), items.end(), [](const CCmdItem& item) {
        return item.GetRecepient() == TCmdRecepient::CueList && item.GetCommand() == TCmdCommand::GetCount;
    });
    ASSERT_NE(cues, items.end());
    EXPECT_EQ(cues->GetArgument1().GetUnsigned(), 3u);

    m_script.Assign("Show");
    Cycles(1);
    items = Take();
    EXPECT_EQ(CountOf(Codes(items, TCmdRecepient::PlaybackButton, 0, 0), 1100), 1u);

    const auto state = [this] {
        m_script.Send({Command(TCmdRecepient::PlaybackButton, TCmdCommand::GetState, 0, 0)});
        Cycles(1);
        for (const CCmdItem& item : Take()) {
            if (item.GetRecepient() == TCmdRecepient::PlaybackButton && item.GetCommand() == TCmdCommand::GetState) {
                return static_cast<TPlayState>(item.GetArgument1().GetUnsigned());
            }
        }
        return psUnknown;
    };
    const size_t jumped = m_seen.size();
    m_script.Jump(0);
    Cycles(c_half);
    // The button plays during the fade and waits for a Go after it.
    EXPECT_EQ(state(), psPlaying);
    Cycles(c_after);
    EXPECT_EQ(state(), psPaused);
    items.assign(m_seen.begin() + static_cast<long>(jumped), m_seen.end());
    EXPECT_EQ(CountOf(Codes(items, TCmdRecepient::CueList, 0), 7), 2u);
    EXPECT_EQ(CountOf(Codes(items, TCmdRecepient::CueList, 0), 92), 1u);
    EXPECT_EQ(CountOf(Codes(items, TCmdRecepient::PlaybackButton, 0, 0), 7), 2u);
    // Exactly the channels the cue moved are reported as changed levels.
    const TBuffers lit = Expected(rest, 1);
    std::set<std::pair<int, int>> moved, reported;
    for (unsigned u = 0; u < 2; ++u) {
        for (unsigned c = 0; c < 512; ++c) {
            if (lit[u][c] != rest[u][c]) {
                moved.emplace(u, c);
            }
        }
    }
    for (const CCmdItem& item : items) {
        // A cycle's changes of a universe come as one block of marks and levels.
        CLevelBlock block;
        if (item.GetRecepient() == TCmdRecepient::Universe && item.GetCommand() == TCmdCommand::Notify &&
            item.GetArgument1().GetUnsigned() == 1200 && block.Read(item.GetArgument2().GetBytes())) {
            block.ForEachMarked([&](unsigned channel) { reported.emplace(item.GetIndex(), channel); });
        }
    }
    // Fine bytes move during a fade and may end where they began: every
    // channel that moved is reported, and nothing outside the recorded ones.
    std::set<std::pair<int, int>> recorded;
    for (const SFixture& fixture : plan) {
        const SLayout& l = fixture.layout;
        std::vector<int> offsets = {l.dimmer, l.dimmer_fine, l.pan, l.pan_fine, l.tilt, l.tilt_fine, l.wheel};
        for (int first : {l.red, l.cyan}) {
            if (first >= 0) {
                offsets.insert(offsets.end(), {first, first + 1, first + 2});
            }
        }
        for (int c = 0; c < l.cells * l.cell_stride; ++c) {
            offsets.push_back(l.cell_first + c);
        }
        for (int offset : offsets) {
            if (offset >= 0) {
                recorded.emplace(fixture.universe, fixture.channel - 1 + static_cast<unsigned>(offset));
            }
        }
    }
    EXPECT_FALSE(moved.empty());
    EXPECT_TRUE(std::includes(reported.begin(), reported.end(), moved.begin(), moved.end()));
    EXPECT_TRUE(std::includes(recorded.begin(), recorded.end(), reported.begin(), reported.end()));
}

// ---------------------------------------------------------------- with thread

// The real engine thread, paced by the real clock. The test is the GUI: it
// only sends macros and reads what OnClockUi hands over, waiting a bounded
// time for the answers it needs.
class ShowEndToEndThread : public ShowFolder {
protected:
    void SetUp() override {
        ShowFolder::SetUp();
        CApp::i_clock = std::make_unique<CClock>();
        CApp::RefreshClock();
    }
    void TearDown() override {
        m_engine.reset();
        ShowFolder::TearDown();
    }

    void Start() {
        m_engine = std::make_unique<CEngine>(0, nullptr);
        m_engine->SetProxy(&m_gui);
    }

    // Hands the GUI queue over until `done` holds for the items since `mark`,
    // for at most 20 s.
    bool WaitFor(size_t mark, const std::function<bool(const std::vector<CCmdItem>&)>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            m_engine->OnClockUi(0.04f);
            const std::vector<CCmdItem> since(m_gui.items.begin() + static_cast<long>(mark), m_gui.items.end());
            if (done(since)) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // Waits until the engine has handled everything sent so far: the queue
    // is worked in order, so the answer to a tagged request comes after.
    std::vector<CCmdItem> Sync() {
        const size_t mark = m_gui.items.size();
        const int token = ++m_token;
        CCmdItem request = Command(TCmdRecepient::FixtureManager, TCmdCommand::GetCount);
        request.SetIndex(6, token);
        m_script.Send({request});
        std::vector<CCmdItem> answered;
        const bool done = WaitFor(mark, [&](const std::vector<CCmdItem>& items) {
            for (const CCmdItem& item : items) {
                if (item.GetRecepient() == TCmdRecepient::FixtureManager &&
                    item.GetCommand() == TCmdCommand::GetCount && item.GetIndexSubSubSubSubSubSub() == token) {
                    answered = items;
                    return true;
                }
            }
            return false;
        });
        EXPECT_TRUE(done) << "no answer to request " << token;
        return answered;
    }
    TBuffers Buffers() {
        const size_t mark = m_gui.items.size();
        m_script.AskBuffers();
        std::optional<TBuffers> buffers;
        EXPECT_TRUE(WaitFor(mark, [&](const std::vector<CCmdItem>& items) {
            buffers = DecodeBuffers(items);
            return buffers.has_value();
        }));
        // A thousand replies a read: not kept once decoded.
        m_gui.items.resize(mark);
        return buffers.value_or(TBuffers{});
    }
    // The buffers once they equal `expected`, or the last ones read when they
    // have not within the bounded wait.
    TBuffers BuffersReaching(const TBuffers& expected) {
        TBuffers buffers = Buffers();
        for (int reads = 0; reads < 200 && buffers != expected; ++reads) {
            buffers = Buffers();
        }
        return buffers;
    }
    void ClearProgrammer() {
        for (unsigned attempt = 0; attempt < 4; ++attempt) {
            const size_t mark = m_gui.items.size();
            m_script.ClearProgrammer();
            std::optional<unsigned> count;
            EXPECT_TRUE(WaitFor(mark, [&](const std::vector<CCmdItem>& items) {
                for (const CCmdItem& item : items) {
                    if (item.GetRecepient() == TCmdRecepient::Programmer &&
                        item.GetCommand() == TCmdCommand::GetCount && item.GetIndex() == -1 &&
                        item.GetArgument2().GetType() == arUnknown) {
                        count = item.GetArgument1().GetUnsigned();
                    }
                }
                return count.has_value();
            }));
            if (count == 0u) {
                return;
            }
        }
        ADD_FAILURE() << "the programmer never emptied";
    }

    CGuiRecorder m_gui;
    CShowScript m_script{[this](const CCmdMacro& macro) { m_engine->Receive(macro); }};
    std::unique_ptr<CEngine> m_engine;
    int m_token = 0;
};

TEST_F(ShowEndToEndThread, TheRunningEngineReachesEveryCueAndDoesSoAgainAfterARestart) {
    Start();
    m_script.New();
    unsigned layers = 0;
    for (const CCmdItem& item : Sync()) {
        if (item.GetRecepient() == TCmdRecepient::FixtureManager && item.GetCommand() == TCmdCommand::GetCount) {
            layers = item.GetArgument2().GetUnsigned();
        }
    }
    m_script.Patch(layers);
    Sync();
    const TBuffers rest = Buffers();
    m_script.Group();
    for (unsigned cue = 1; cue <= 3; ++cue) {
        m_script.Program(cue);
        m_script.Record(cue);
    }
    Sync();
    ClearProgrammer();
    EXPECT_EQ(Differences(BuffersReaching(rest), rest), "");

    const auto play = [this, &rest] {
        m_script.Assign("Show");
        for (unsigned cue = 1; cue <= 3; ++cue) {
            m_script.Jump(cue - 1);
            const TBuffers expected = Expected(rest, cue);
            EXPECT_EQ(Differences(BuffersReaching(expected), expected), "") << "after cue " << cue;
        }
    };
    play();
    const fs::path path = CApp::GetPathApplicationData() / "touring.xml";
    m_script.SaveAs(path);
    // Written on the writer thread: it lands some cycles later.
    for (unsigned i = 0; i < 400 && !fs::is_regular_file(path); ++i) {
        Sync();
    }
    ASSERT_TRUE(fs::is_regular_file(path));
    m_engine.reset();

    // The next start loads the saved show: its end is a success sound.
    const size_t mark = m_gui.items.size();
    Start();
    EXPECT_TRUE(WaitFor(mark, [](const std::vector<CCmdItem>& items) {
        return std::any_of(items.begin(), items.end(),
                           [](const CCmdItem& item) { return item.GetCommand() == TCmdCommand::ccBeepSuccess; });
    }));
    EXPECT_EQ(Differences(BuffersReaching(rest), rest), "");
    play();
}

TEST_F(ShowEndToEndThread, ACuesActionRunsLogsAndLightsForHalfASecond) {
    CApp::i_logger = std::make_unique<CLogger>(3);
    Start();
    m_script.New();
    unsigned layers = 0;
    for (const CCmdItem& item : Sync()) {
        if (item.GetRecepient() == TCmdRecepient::FixtureManager && item.GetCommand() == TCmdCommand::GetCount) {
            layers = item.GetArgument2().GetUnsigned();
        }
    }
    m_script.Patch(layers);
    m_script.Program(1);
    m_script.Record(1);
    Sync();
    const fs::path path = CApp::GetPathApplicationData() / "cue-action.xml";
    m_script.SaveAs(path);
    for (unsigned i = 0; i < 400 && !fs::is_regular_file(path); ++i) {
        Sync();
    }
    ASSERT_TRUE(fs::is_regular_file(path));
    m_engine.reset();

    // The cue carries an action with a task, as a show file holds it.
    std::string show;
    {
        std::ifstream in(path, std::ios::binary);
        show.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const size_t end = show.find("</cue>");
    ASSERT_NE(end, std::string::npos);
    show.insert(end, "<action label=\"Lights\"><tasks><task type=\"Dmx\"/></tasks></action>");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << show;

    size_t mark = m_gui.items.size();
    Start();
    ASSERT_TRUE(WaitFor(mark, [](const std::vector<CCmdItem>& items) {
        return std::any_of(items.begin(), items.end(),
                           [](const CCmdItem& item) { return item.GetCommand() == TCmdCommand::ccBeepSuccess; });
    }));
    mark = m_gui.items.size();
    m_script.Assign("Show");
    m_script.Jump(0);
    std::vector<CCmdItem> lit;
    EXPECT_TRUE(WaitFor(mark, [&lit](const std::vector<CCmdItem>& items) {
        lit.clear();
        std::copy_if(items.begin(), items.end(), std::back_inserter(lit), [](const CCmdItem& item) {
            return item.GetRecepient() == TCmdRecepient::CueAction && item.GetCommand() == TCmdCommand::Notify &&
                   item.GetArgument1() == CArg(static_cast<unsigned>(ncActivity));
        });
        return lit.size() >= 2;
    }));
    // On, then off when the pulse ends: both with the cue's path.
    ASSERT_EQ(lit.size(), 2u);
    for (const CCmdItem& item : lit) {
        EXPECT_EQ(item.GetIndex(), 0);
        EXPECT_EQ(item.GetIndexSub(), 0);
    }
    CApp::i_logger->Save();
    const std::vector<std::string> lines = ReadLines(LogFolder() / CApp::i_logger->GetFileName());
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("[Action] Executing Action from cue \"") != std::string::npos &&
                                       line.ends_with("\" (#1) in cuelist \"Show\"");
                            }),
              1);
}

} // namespace show_end_to_end_test
