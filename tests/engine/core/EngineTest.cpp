#include "engine/TestEngine.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/SelectionPlayback.h"
#include "engine/dashboard/DashboardFixture.h"
#include "engine/dashboard/DashboardGroup.h"
#include "engine/dashboard/DashboardPalette.h"
#include "engine/programmer/SelectionLayer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

class CPart : public CEnginePart {
public:
    using CEnginePart::CEnginePart;
    void Receive(const CCmdItem&) override {}
};

CCmdMacro MacroOf(TCmdRecepient recipient, unsigned number) {
    CCmdItem item(recipient, TCmdCommand::Notify);
    item.SetArgument1(CArg(number));
    CCmdMacro macro;
    macro.Add(item);
    return macro;
}

std::vector<unsigned> Numbers(const std::vector<CCmdMacro>& macros) {
    std::vector<unsigned> numbers;
    for (const CCmdMacro& macro : macros) {
        numbers.push_back(macro.GetItem(0).GetArgument1().GetUnsigned());
    }
    return numbers;
}

// The settings' reset reports its language while the engine is made.
void DrainStartNotices(CEngine& engine) {
    engine.DrainToGui([](const CCmdMacro&) {});
}

TEST(Engine, IsTheRootOfEveryChain) {
    CTestEngine engine;
    EXPECT_EQ(engine.GetRecipient(), TCmdRecepient::Engine);
    engine.GetDigest();
    // Neither a report nor an item for the engine changes its digest.
    CPart manager(&engine, TCmdRecepient::FixtureManager);
    manager.GetDigest();
    manager.UpdateProxy(TCmdCommand::GetCount, CArg(3u));
    engine.InvalidateDigest();
    engine.Receive(CCmdItem(TCmdRecepient::Engine, TCmdCommand::Clear));
    EXPECT_EQ(engine.GetDigest().GetString(), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
}

TEST(Engine, EachQueueHandsOnItsMacrosOnceAndInOrder) {
    CTestEngine engine;
    DrainStartNotices(engine);
    engine.Send(MacroOf(TCmdRecepient::Cue, 1));
    engine.Receive(MacroOf(TCmdRecepient::Cue, 10));
    engine.NotifyUpwards(MacroOf(TCmdRecepient::Cue, 2).GetItem(0));
    engine.Receive(MacroOf(TCmdRecepient::Cue, 11));

    std::vector<CCmdMacro> to_gui, to_engine;
    engine.DrainToGui([&](const CCmdMacro& macro) { to_gui.push_back(macro); });
    engine.DrainToEngine([&](const CCmdMacro& macro) { to_engine.push_back(macro); });
    EXPECT_EQ(Numbers(to_gui), (std::vector<unsigned>{1, 2}));
    EXPECT_EQ(Numbers(to_engine), (std::vector<unsigned>{10, 11}));

    to_gui.clear();
    engine.DrainToGui([&](const CCmdMacro& macro) { to_gui.push_back(macro); });
    EXPECT_TRUE(to_gui.empty());
}

TEST(Engine, MacrosQueuedWhileDrainingWaitForTheNextDrain) {
    CTestEngine engine;
    DrainStartNotices(engine);
    engine.Send(MacroOf(TCmdRecepient::Cue, 1));
    engine.Send(MacroOf(TCmdRecepient::Cue, 2));
    std::vector<CCmdMacro> first;
    engine.DrainToGui([&](const CCmdMacro& macro) {
        first.push_back(macro);
        engine.Send(MacroOf(TCmdRecepient::Cue, 100 + macro.GetItem(0).GetArgument1().GetUnsigned()));
    });
    EXPECT_EQ(Numbers(first), (std::vector<unsigned>{1, 2}));

    std::vector<CCmdMacro> second;
    engine.DrainToGui([&](const CCmdMacro& macro) { second.push_back(macro); });
    EXPECT_EQ(Numbers(second), (std::vector<unsigned>{101, 102}));
}

// One thread reports through a chain of parts (the engine thread) while
// another keeps flipping and draining the queue (the GUI thread); and the
// same the other way round.
constexpr unsigned c_items = 100000;

template <class TProduce, class TDrain> std::vector<unsigned> RunAcrossThreads(TProduce produce, TDrain drain) {
    std::vector<unsigned> arrived;
    arrived.reserve(c_items);
    const auto take = [&arrived](const CCmdMacro& macro) {
        for (unsigned i = 0; i < macro.GetCount(); ++i) {
            arrived.push_back(macro.GetItem(i).GetArgument1().GetUnsigned());
        }
    };
    std::atomic<bool> done{false};
    std::thread producer([&] {
        for (unsigned n = 0; n < c_items; ++n) {
            produce(n);
        }
        done = true;
    });
    while (!done) {
        drain(take);
    }
    producer.join();
    drain(take);
    return arrived;
}

void ExpectEveryNumberOnceInOrder(const std::vector<unsigned>& arrived) {
    ASSERT_EQ(arrived.size(), c_items);
    for (unsigned n = 0; n < c_items; ++n) {
        ASSERT_EQ(arrived[n], n);
    }
}

TEST(Engine, ReportsCrossToTheGuiThreadOnceEachAndInOrder) {
    CTestEngine engine;
    DrainStartNotices(engine);
    CPart manager(&engine, TCmdRecepient::CueManager);
    CPart cuelist(&manager, TCmdRecepient::CueList);
    CPart cue(&cuelist, TCmdRecepient::Cue);
    const auto arrived = RunAcrossThreads([&](unsigned n) { cue.UpdateProxy(TCmdCommand::Notify, CArg(n)); },
                                          [&](const auto& take) { engine.DrainToGui(take); });
    ExpectEveryNumberOnceInOrder(arrived);
}

TEST(Engine, CommandsCrossToTheEngineThreadOnceEachAndInOrder) {
    CTestEngine engine;
    const auto arrived = RunAcrossThreads([&](unsigned n) { engine.Receive(MacroOf(TCmdRecepient::Cue, n)); },
                                          [&](const auto& take) { engine.DrainToEngine(take); });
    ExpectEveryNumberOnceInOrder(arrived);
}

} // namespace

namespace {

const std::vector<std::string> c_created = {"create DashboardMaster",
                                            "create DashboardTempo",
                                            "create DashboardSelection",
                                            "create DashboardFixture",
                                            "create DashboardGroup",
                                            "create DashboardPalette",
                                            "create DashboardProgrammer",
                                            "create DashboardDisplay",
                                            "create DashboardBankFader",
                                            "create DashboardBankButton",
                                            "create DashboardCommand",
                                            "create DashboardPlaybackButtonGrid",
                                            "create DashboardPlaybackFaderGrid",
                                            "create ColourManager",
                                            "create GoboManager",
                                            "create PersManager",
                                            "create CoreManager",
                                            "create FirmwareManager",
                                            "create BackupManager",
                                            "create UniverseManager",
                                            "create Options",
                                            "create FixtureManager",
                                            "create GroupManager",
                                            "create SelectionFixture",
                                            "create SelectionGroup",
                                            "create SelectionPalette",
                                            "create SelectionPlayback",
                                            "create SelectionCuelist",
                                            "create SelectionCue",
                                            "create SelectionActionlist",
                                            "create SelectionAction",
                                            "create SelectionActionTask",
                                            "create SelectionLayer",
                                            "create Programmer",
                                            "create CueManager",
                                            "create PlaybackManager",
                                            "create FileBrowser",
                                            "create FileManager",
                                            "create BeatSynthesiser",
                                            "create Matrix",
                                            "create MidiManager",
                                            "create ActionManager",
                                            "create PatternManager",
                                            "create PaletteManager",
                                            "create TimecodeManager",
                                            "create ArtNetManager",
                                            "create sAcnManager",
                                            "create CITPManager",
                                            "create KiNetManager",
                                            "create UdpManager",
                                            "create OscManager",
                                            "create TouchManager",
                                            "create AstronomicClock",
                                            "create CommandLine",
                                            "create OscRemote",
                                            "create Dumper",
                                            "create AudioInManager"};

const std::vector<std::string> c_wired = {"wire Options",
                                          "load Options",
                                          "wire FixtureManager",
                                          "wire UniverseManager",
                                          "wire CoreManager",
                                          "wire GroupManager",
                                          "wire SelectionFixture",
                                          "wire Programmer",
                                          "wire PersManager",
                                          "wire CueManager",
                                          "wire ArtNetManager",
                                          "wire sAcnManager",
                                          "wire CITPManager",
                                          "wire KiNetManager",
                                          "wire PlaybackManager",
                                          "wire CommandLine",
                                          "wire OscRemote",
                                          "wire DashboardFixture",
                                          "wire DashboardGroup",
                                          "wire DashboardPalette",
                                          "wire DashboardMaster",
                                          "wire DashboardTempo",
                                          "wire DashboardSelection",
                                          "wire DashboardProgrammer",
                                          "wire DashboardDisplay",
                                          "wire DashboardBankFader",
                                          "wire DashboardBankButton",
                                          "wire DashboardCommand",
                                          "wire DashboardPlaybackButtonGrid",
                                          "wire DashboardPlaybackFaderGrid",
                                          "wire ActionManager",
                                          "wire FileManager",
                                          "wire Matrix",
                                          "wire PatternManager",
                                          "wire PaletteManager",
                                          "wire SelectionPalette",
                                          "wire SelectionGroup",
                                          "wire SelectionCuelist",
                                          "wire SelectionCue",
                                          "wire SelectionPlayback",
                                          "wire SelectionActionlist",
                                          "wire SelectionAction",
                                          "wire SelectionActionTask",
                                          "wire SelectionLayer",
                                          "wire UdpManager",
                                          "wire OscManager",
                                          "wire TouchManager",
                                          "wire BeatSynthesiser",
                                          "wire TimecodeManager",
                                          "wire MidiManager",
                                          "wire AstronomicClock",
                                          "wire Dumper",
                                          "wire AudioInManager"};

const std::vector<std::string> c_cleared = {"clear Matrix",
                                            "clear FixtureManager",
                                            "clear GroupManager",
                                            "clear Programmer",
                                            "clear PersManager",
                                            "clear CueManager",
                                            "clear DashboardFixture",
                                            "clear DashboardGroup",
                                            "clear DashboardPalette",
                                            "clear DashboardMaster",
                                            "clear DashboardTempo",
                                            "clear DashboardSelection",
                                            "clear DashboardProgrammer",
                                            "clear DashboardDisplay",
                                            "clear DashboardBankFader",
                                            "clear DashboardBankButton",
                                            "clear DashboardCommand",
                                            "clear DashboardPlaybackButtonGrid",
                                            "clear DashboardPlaybackFaderGrid",
                                            "clear PlaybackManager",
                                            "clear ActionManager",
                                            "clear CommandLine",
                                            "clear OscRemote",
                                            "clear FileManager",
                                            "clear PatternManager",
                                            "clear PaletteManager",
                                            "clear SelectionFixture",
                                            "clear SelectionPalette",
                                            "clear SelectionGroup",
                                            "clear SelectionCuelist",
                                            "clear SelectionCue",
                                            "clear SelectionLayer",
                                            "clear UdpManager",
                                            "clear OscManager",
                                            "clear TouchManager",
                                            "clear BeatSynthesiser",
                                            "clear TimecodeManager",
                                            "clear MidiManager",
                                            "clear AstronomicClock",
                                            "clear Dumper"};

const std::vector<std::string> c_deleted = {"delete AstronomicClock",
                                            "delete KiNetManager",
                                            "delete CITPManager",
                                            "delete sAcnManager",
                                            "delete ArtNetManager",
                                            "delete UdpManager",
                                            "delete OscManager",
                                            "delete TouchManager",
                                            "delete ActionManager",
                                            "delete Dumper",
                                            "delete MidiManager",
                                            "delete PlaybackManager",
                                            "delete Programmer",
                                            "delete Matrix",
                                            "delete PatternManager",
                                            "delete CueManager",
                                            "delete GroupManager",
                                            "delete FixtureManager",
                                            "delete UniverseManager",
                                            "delete CoreManager",
                                            "delete FirmwareManager",
                                            "delete BackupManager",
                                            "delete PersManager",
                                            "delete ColourManager",
                                            "delete GoboManager",
                                            "delete FileManager",
                                            "delete TimecodeManager",
                                            "delete FileBrowser",
                                            "delete DashboardGroup",
                                            "delete DashboardFixture",
                                            "delete DashboardCommand",
                                            "delete DashboardPlaybackButtonGrid",
                                            "delete DashboardPlaybackFaderGrid",
                                            "delete CommandLine",
                                            "delete OscRemote",
                                            "delete DashboardPalette",
                                            "delete DashboardMaster",
                                            "delete DashboardTempo",
                                            "delete DashboardSelection",
                                            "delete DashboardProgrammer",
                                            "delete DashboardDisplay",
                                            "delete DashboardBankFader",
                                            "delete DashboardBankButton",
                                            "delete SelectionFixture",
                                            "delete SelectionPalette",
                                            "delete SelectionPlayback",
                                            "delete SelectionGroup",
                                            "delete SelectionCuelist",
                                            "delete SelectionCue",
                                            "delete SelectionActionlist",
                                            "delete SelectionAction",
                                            "delete SelectionActionTask",
                                            "delete SelectionLayer",
                                            "delete PaletteManager",
                                            "delete BeatSynthesiser",
                                            "delete Options",
                                            "delete AudioInManager"};

std::vector<std::string> g_steps;
const CEngine* g_engine = nullptr;
bool g_checked_shutdown = false;

void Record(const char* step) {
    g_steps.emplace_back(step);
    // The first unwiring step runs with the stop flag set.
    if (g_engine != nullptr && std::string(step) == "clear Matrix") {
        g_checked_shutdown = true;
        EXPECT_EQ(g_engine->GetCueManager(), nullptr);
        EXPECT_EQ(g_engine->GetDashboardMaster(), nullptr);
        EXPECT_NE(g_engine->GetOptions(), nullptr);
        EXPECT_NE(g_engine->GetSelectionPlayback(), nullptr);
        EXPECT_NE(g_engine->GetSelectionLayer(), nullptr);
    }
}

std::vector<std::string> Slice(const std::vector<std::string>& steps, size_t begin, size_t count) {
    if (begin + count > steps.size()) {
        return {};
    }
    return std::vector<std::string>(steps.begin() + begin, steps.begin() + begin + count);
}

TEST(EngineParts, CreatedWiredClearedAndDeletedInTheirOrders) {
    g_steps.clear();
    g_checked_shutdown = false;
    CEngine::i_trace = &Record;
    {
        CTestEngine engine;
        EXPECT_EQ(g_steps.size(), c_created.size() + c_wired.size());
        EXPECT_NE(engine.GetCueManager(), nullptr);
        EXPECT_NE(engine.GetAudioInManager(), nullptr);
        EXPECT_EQ(engine.GetStacklistManager(), nullptr);
        g_engine = &engine;
    }
    g_engine = nullptr;
    CEngine::i_trace = nullptr;
    EXPECT_TRUE(g_checked_shutdown);
    size_t at = 0;
    EXPECT_EQ(Slice(g_steps, at, c_created.size()), c_created);
    at += c_created.size();
    EXPECT_EQ(Slice(g_steps, at, c_wired.size()), c_wired);
    at += c_wired.size();
    EXPECT_EQ(Slice(g_steps, at, c_cleared.size()), c_cleared);
    at += c_cleared.size();
    EXPECT_EQ(Slice(g_steps, at, c_deleted.size()), c_deleted);
    at += c_deleted.size();
    EXPECT_EQ(g_steps.size(), at);
}

TEST(EngineParts, UniversalGridIsAtMostOneGrid) {
    struct SCase {
        int grid;
        bool fixture, group, palette;
    };
    const SCase cases[] = {
        {120, true, false, false}, {117, false, true, false}, {118, false, false, true}, {72, false, false, false}};
    CTestEngine engine;
    for (const SCase& c : cases) {
        engine.SetUniversalGrid(TCmdRecepient(c.grid));
        EXPECT_EQ(engine.GetDashboardFixture()->GetUniversalSelection(), c.fixture) << c.grid;
        EXPECT_EQ(engine.GetDashboardGroup()->GetUniversalSelection(), c.group) << c.grid;
        EXPECT_EQ(engine.GetDashboardPalette()->GetUniversalSelection(), c.palette) << c.grid;
    }
    EXPECT_FALSE(engine.GetSuperUser());
    EXPECT_EQ(engine.GetScreenSize(), 8);
    EXPECT_TRUE(engine.GetEnableSounds());
}

} // namespace
