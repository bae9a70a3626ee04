#include "proxy/ProxyLantara.h"

#include "MirrorTestSupport.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Logger.h"
#include "base/RecipientRoutes.h"
#include "proxy/clipboard/PrxClipboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace proxy_lantara_test {

std::vector<std::string>* i_steps = nullptr;

void Record(const char* step) {
    i_steps->push_back(step);
}

std::vector<std::string> Prefixed(const std::string& verb, const std::vector<std::string>& names) {
    std::vector<std::string> steps;
    for (const std::string& name : names) {
        steps.push_back(verb + " " + name);
    }
    return steps;
}

// A root on the engine root's real queue; every step of the root is
// recorded from its first mirror on.
class ProxyLantara : public testing::Test {
protected:
    void SetUp() override {
        i_steps = &m_steps;
        CProxyLantara::i_trace = &Record;
        m_root = std::make_unique<CProxyLantara>(&m_engine);
    }
    void TearDown() override {
        m_root.reset();
        CProxyLantara::i_trace = nullptr;
        i_steps = nullptr;
    }

    std::vector<std::string> TakeSteps() {
        std::vector<std::string> steps;
        steps.swap(m_steps);
        return steps;
    }

    // The steps routing one macro of the items (and undo items) makes.
    std::vector<std::string> Route(const std::vector<CCmdItem>& items, const std::vector<CCmdItem>& undo_items = {}) {
        TakeSteps();
        m_root->SendToProxy(KitMacro(items, undo_items));
        return TakeSteps();
    }

    std::vector<std::string> m_steps;
    CRecordingEngine m_engine;
    std::unique_ptr<CProxyLantara> m_root;
};

TEST_F(ProxyLantara, BuildsAndDeletesEveryMirrorInItsOrder) {
    EXPECT_EQ(TakeSteps(), Prefixed("create", {"PersonalityManager",
                                               "ColourManager",
                                               "GoboManager",
                                               "Options",
                                               "Clipboard",
                                               "BootManager",
                                               "FileManager",
                                               "FileBrowser",
                                               "FixtureManager",
                                               "GroupManager",
                                               "CueManager",
                                               "UniverseManager",
                                               "MidiManager",
                                               "UdpManager",
                                               "OscManager",
                                               "ArtNetManager",
                                               "SelectionFixture",
                                               "Programmer",
                                               "DashboardMaster",
                                               "DashboardTempo",
                                               "DashboardSelection",
                                               "DashboardProgrammer",
                                               "DashboardDisplay",
                                               "DashboardFixture",
                                               "DashboardGroup",
                                               "DashboardPalette",
                                               "DashboardBankFader",
                                               "DashboardBankButton",
                                               "PlaybackManager",
                                               "ActionManager",
                                               "PaletteManager",
                                               "SelectionGroup",
                                               "SelectionMember",
                                               "SelectionCuelist",
                                               "SelectionCue",
                                               "SelectionTarget",
                                               "SelectionManufacturer",
                                               "SelectionModel",
                                               "SelectionMode",
                                               "SelectionPlayback",
                                               "SelectionActionlist",
                                               "SelectionAction",
                                               "SelectionActionTask",
                                               "SelectionPalette",
                                               "TimecodeManager",
                                               "Matrix",
                                               "CoreManager",
                                               "FirmwareManager",
                                               "BackupManager",
                                               "AudioInManager",
                                               "PatternManager",
                                               "AstronomicClock",
                                               "DashboardCommand",
                                               "CommandLine",
                                               "Dumper",
                                               "SelectionMatrixMember",
                                               "SelectionLayer",
                                               "SelectionPatternPage",
                                               "SelectionPattern"}));
    // The tree fills from the engine's reports; only the display mirror asks
    // at once, for every button flag, tab and the window, in one macro.
    const std::vector<CCmdMacro> asked = m_engine.TakeMacros();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].GetUndoable());
    std::vector<std::string> display;
    for (unsigned button = 0; button < 13; ++button) {
        display.push_back(ItemText(KitItem(TCmdRecepient::DashboardDisplay, TCmdCommand::ccGetOn, {}, CArg(button))));
        display.push_back(ItemText(KitItem(TCmdRecepient::DashboardDisplay, TCmdCommand::ccGetDown, {}, CArg(button))));
    }
    for (unsigned tab = 0; tab < 4; ++tab) {
        display.push_back(ItemText(KitItem(TCmdRecepient::DashboardDisplay, TCmdCommand::ccGetTab, {}, CArg(tab))));
    }
    display.push_back(ItemText(KitItem(TCmdRecepient::DashboardDisplay, TCmdCommand::ccGetWindow)));
    EXPECT_EQ(ItemTexts(ItemsOf(asked[0])), display);
    EXPECT_FALSE(m_root->CanUndo());

    m_root.reset();
    EXPECT_EQ(TakeSteps(), Prefixed("delete", {"SelectionLayer",
                                               "SelectionMatrixMember",
                                               "SelectionPatternPage",
                                               "SelectionPattern",
                                               "AstronomicClock",
                                               "CoreManager",
                                               "FirmwareManager",
                                               "BackupManager",
                                               "PatternManager",
                                               "Matrix",
                                               "AudioInManager",
                                               "DashboardCommand",
                                               "CommandLine",
                                               "Dumper",
                                               "SelectionCuelist",
                                               "SelectionCue",
                                               "SelectionTarget",
                                               "SelectionPalette",
                                               "SelectionGroup",
                                               "SelectionMember",
                                               "SelectionFixture",
                                               "SelectionMode",
                                               "SelectionModel",
                                               "SelectionManufacturer",
                                               "SelectionPlayback",
                                               "SelectionActionlist",
                                               "SelectionAction",
                                               "SelectionActionTask",
                                               "PlaybackManager",
                                               "ActionManager",
                                               "DashboardProgrammer",
                                               "DashboardDisplay",
                                               "DashboardMaster",
                                               "DashboardTempo",
                                               "DashboardSelection",
                                               "DashboardFixture",
                                               "DashboardGroup",
                                               "DashboardPalette",
                                               "DashboardBankFader",
                                               "DashboardBankButton",
                                               "Programmer",
                                               "CueManager",
                                               "PaletteManager",
                                               "GroupManager",
                                               "FixtureManager",
                                               "MidiManager",
                                               "UdpManager",
                                               "OscManager",
                                               "ArtNetManager",
                                               "UniverseManager",
                                               "Clipboard",
                                               "FileManager",
                                               "FileBrowser",
                                               "BootManager",
                                               "TimecodeManager",
                                               "Options",
                                               "PersonalityManager",
                                               "ColourManager",
                                               "GoboManager"}));
}

// Every getter, as a pointer to compare.
std::vector<const void*> Mirrors(const CProxyLantara& root) {
    return {root.GetPersonalityManager(),
            root.GetColourManager(),
            root.GetGoboManager(),
            root.GetOptions(),
            root.GetBootManager(),
            root.GetFileManager(),
            root.GetFileBrowser(),
            root.GetFixtureManager(),
            root.GetGroupManager(),
            root.GetCueManager(),
            root.GetUniverseManager(),
            root.GetMidiManager(),
            root.GetPlaybackManager(),
            root.GetActionManager(),
            root.GetPaletteManager(),
            root.GetTimecodeManager(),
            root.GetSelectionFixture(),
            root.GetSelectionCuelist(),
            root.GetSelectionCue(),
            root.GetSelectionGroup(),
            root.GetSelectionMember(),
            root.GetProgrammer(),
            root.GetDashboardMaster(),
            root.GetDashboardTempo(),
            root.GetDashboardSelection(),
            root.GetDashboardFixture(),
            root.GetDashboardGroup(),
            root.GetDashboardPalette(),
            root.GetDashboardProgrammer(),
            root.GetDashboardDisplay(),
            root.GetDashboardBankFader(),
            root.GetDashboardBankButton(),
            root.GetSelectionTarget(),
            root.GetSelectionManufacturer(),
            root.GetSelectionModel(),
            root.GetSelectionMode(),
            root.GetSelectionPlayback(),
            root.GetSelectionActionlist(),
            root.GetSelectionAction(),
            root.GetSelectionActionTask(),
            root.GetSelectionPalette(),
            root.GetUdpManager(),
            root.GetOscManager(),
            root.GetArtNetManager(),
            root.GetCoreManager(),
            root.GetFirmwareManager(),
            root.GetBackupManager(),
            root.GetAudioInManager(),
            root.GetPatternManager(),
            root.GetMatrix(),
            root.GetAstronomicClock(),
            root.GetDashboardCommand(),
            root.GetCommandLine(),
            root.GetDumper(),
            root.GetSelectionLayer(),
            root.GetSelectionMatrixMember(),
            root.GetSelectionPatternPage(),
            root.GetSelectionPattern(),
            g_clipboard};
}

TEST_F(ProxyLantara, KeepsItsMirrorsForItsWholeLife) {
    const std::vector<const void*> mirrors = Mirrors(*m_root);
    for (size_t i = 0; i < mirrors.size(); ++i) {
        EXPECT_NE(mirrors[i], nullptr) << i;
        for (size_t j = 0; j < i; ++j) {
            EXPECT_NE(mirrors[i], mirrors[j]) << i << " " << j;
        }
    }
    EXPECT_EQ(m_root->GetIpAddress(), "");

    // Traffic for every kind, a new show and a frame change none of them.
    for (int kind = 0; kind <= static_cast<int>(TCmdRecepient::AudioInManager); ++kind) {
        m_root->SendToProxy(KitMacro({KitReport(static_cast<TCmdRecepient>(kind), {0}, ncAll),
                                      KitItem(static_cast<TCmdRecepient>(kind), TCmdCommand::Clear)}));
    }
    m_root->OnClock(0.04f);
    EXPECT_EQ(Mirrors(*m_root), mirrors);

    m_root.reset();
    EXPECT_EQ(g_clipboard, nullptr);
}

// The routing of the engine's recipient kinds, numbered as the engine
// numbers them; every kind not listed reaches nothing.
struct SExpectedRoute {
    int first;
    int last;
    const char* mirror;
};

constexpr SExpectedRoute c_expected_routes[] = {
    {0, 2, "ColourManager"},
    {3, 4, "PersManager"},
    {5, 5, "FileBrowser"},
    {6, 18, "PersManager"},
    {19, 21, "FixtureManager"},
    {22, 33, "PersManager"},
    {34, 35, "BootManager"},
    {36, 36, "FileManager"},
    {37, 37, "FileBrowser"},
    {38, 38, "CommandLine"},
    {39, 40, "UniverseManager"},
    {41, 43, "GroupManager"},
    {46, 56, "CueManager"},
    {57, 59, "Programmer"},
    {60, 62, "PlaybackManager"},
    {63, 63, "Options"},
    {64, 66, "PlaybackManager"},
    {67, 71, "MidiManager"},
    {72, 72, "Engine"},
    {73, 74, "SelectionFixture"},
    {77, 77, "AstronomicClock"},
    {93, 94, "CoreManager"},
    {95, 96, "FirmwareManager"},
    {111, 112, "BackupManager"},
    {113, 114, "DashboardProgrammer"},
    {115, 115, "DashboardDisplay"},
    {116, 116, "DashboardMaster"},
    {117, 117, "DashboardGroup"},
    {118, 118, "DashboardPalette"},
    {119, 119, "DashboardSelection"},
    {120, 120, "DashboardFixture"},
    {121, 121, "DashboardBankFader"},
    {122, 122, "DashboardBankButton"},
    {123, 123, "DashboardBankFader"},
    {124, 124, "DashboardBankButton"},
    {125, 125, "DashboardTempo"},
    {126, 126, "DashboardCommand"},
    {128, 133, "ActionManager"},
    {134, 136, "Matrix"},
    {137, 140, "PatternManager"},
    {141, 144, "PaletteManager"},
    {145, 145, "SelectionPalette"},
    {146, 146, "SelectionGroup"},
    {147, 148, "CueManager"},
    {149, 149, "SelectionPlayback"},
    {150, 150, "SelectionLayer"},
    {151, 151, "TimecodeManager"},
    {153, 153, "SelectionCuelist"},
    {154, 154, "SelectionCue"},
    {155, 155, "SelectionActionlist"},
    {156, 156, "SelectionAction"},
    {157, 157, "SelectionActionTask"},
    {158, 158, "UdpManager"},
    {159, 159, "OscManager"},
    {161, 161, "Dumper"},
    {163, 163, "ArtNetManager"},
    {167, 167, "AudioInManager"},
};

std::vector<std::string> ExpectedRoute(int kind) {
    for (const SExpectedRoute& route : c_expected_routes) {
        if (kind >= route.first && kind <= route.last) {
            return {std::string("route ") + route.mirror};
        }
    }
    return {};
}

TEST_F(ProxyLantara, RoutesEachRecipientKindToItsMirror) {
    // Index paths the mirrors cannot resolve must not matter to the routing.
    for (const int index : {0, -1, 100000}) {
        for (int kind = -1; kind <= 200; ++kind) {
            const auto recipient = static_cast<TCmdRecepient>(kind);
            EXPECT_EQ(Route({KitReport(recipient, {index, index}, ncAll)}), ExpectedRoute(kind))
                << kind << " at " << index;
        }
    }
    EXPECT_TRUE(Route({KitItem(TCmdRecepient::Unset, TCmdCommand::GetCount)}).empty());
    // Routing answers nothing by itself: a mirror may ask about what it was
    // told, but only of kinds that have a mirror; the dropped kinds change
    // nothing.
    for (const CCmdItem& item : m_engine.TakeItems()) {
        EXPECT_FALSE(ExpectedRoute(static_cast<int>(item.GetRecepient())).empty()) << ItemText(item);
    }
    EXPECT_FALSE(m_root->CanUndo());
}

// The GUI end of the route table both routers read: every kind, the unnamed
// and negative ones included, reaches the mirror the table gives its owner on
// this end, the root's own kind the root, and every other kind nobody.
TEST_F(ProxyLantara, RoutesEachKindToTheOwnerTheRouteTableNames) {
    const int beyond = static_cast<int>(c_recipient_kind_count) + 30;
    for (int kind = -2; kind <= beyond; ++kind) {
        const auto recipient = static_cast<TCmdRecepient>(kind);
        const TRecipientOwner owner = RecipientOwnerOf(recipient, TRecipientEnds::Gui);
        const std::vector<std::string> expected =
            owner == TRecipientOwner::None
                ? std::vector<std::string>{}
                : std::vector<std::string>{std::string("route ") + RecipientOwnerName(owner)};
        EXPECT_EQ(Route({KitReport(recipient, {0, 0}, ncAll)}), expected) << "kind " << kind;
    }
}

TEST_F(ProxyLantara, AppliesAMacroItemByItemAndLeavesItsUndoItems) {
    EXPECT_EQ(Route({KitItem(TCmdRecepient::CueManager, TCmdCommand::GetCount, {}, CArg(2u)),
                     KitReport(TCmdRecepient::CueList, {0}, ncAll), KitReport(TCmdRecepient::Timecode, {}, ncAll),
                     KitReport(TCmdRecepient::Fixture, {1}, ncLabel), KitReport(TCmdRecepient::CueList, {1}, ncAll),
                     KitReport(TCmdRecepient::Dumper, {}, ncAll)},
                    {KitReport(TCmdRecepient::Options, {}, ncAll), KitReport(TCmdRecepient::Matrix, {}, ncAll)}),
              (std::vector<std::string>{"route CueManager", "route CueManager", "route FixtureManager",
                                        "route CueManager", "route Dumper"}));
    // Undo items alone route nothing.
    EXPECT_TRUE(Route({}, {KitReport(TCmdRecepient::Options, {}, ncAll)}).empty());
}

TEST_F(ProxyLantara, ClocksThePersonalityManagerMirrorOnly) {
    TakeSteps();
    m_engine.TakeMacros();
    m_root->OnClock(0.04f);
    EXPECT_EQ(TakeSteps(), std::vector<std::string>{"clock PersonalityManager"});
    EXPECT_TRUE(m_engine.TakeItems().empty());
}

TEST_F(ProxyLantara, CountsTheEnginesMacros) {
    CApp::i_logger = std::make_unique<CLogger>(1);
    for (int i = 0; i < 4; ++i) {
        m_root->SendToProxy(KitMacro({KitReport(TCmdRecepient::Options, {}, ncAll)}));
    }
    // Empty and dropped macros count as well.
    m_root->SendToProxy(CCmdMacro());
    m_root->SendToProxy(KitMacro({KitReport(TCmdRecepient::Timecode, {}, ncAll)}));
    m_root.reset();
    CApp::i_logger->Save();
    const std::string text = ReadTextFile(CApp::i_logger->GetFolder() / CApp::i_logger->GetFileName());
    CApp::i_logger.reset();
    EXPECT_NE(text.find("[Proxy] Proxy received 6 macros\n"), std::string::npos) << text;
}

TEST_F(ProxyLantara, ANewShowEmptiesUndoAndRedo) {
    CRecordingObserver screen;
    screen.AddSubject(m_root.get());
    const CCmdItem edit = KitItem(TCmdRecepient::CueList, TCmdCommand::SetLabel, {0}, CArg("new"));
    m_root->SendToEngine(KitMacro({edit}, {edit}));
    m_root->SendToEngine(KitMacro({edit}, {edit}));
    m_root->Undo();
    ASSERT_TRUE(m_root->CanUndo());
    ASSERT_TRUE(m_root->CanRedo());
    m_engine.TakeItems();
    screen.TakeCodes();

    // The engine's other commands to the root, and the beeps with no sound
    // player, change nothing.
    for (const TCmdCommand command :
         {TCmdCommand::Notify, TCmdCommand::GetCount, TCmdCommand::ccBeepSuccess, TCmdCommand::ccBeepFailure,
          TCmdCommand::ccBeepPositive, TCmdCommand::ccBeepNegative}) {
        m_root->SendToProxy(KitMacro({KitItem(TCmdRecepient::Engine, command)}));
    }
    EXPECT_TRUE(m_root->CanUndo());
    EXPECT_TRUE(m_root->CanRedo());
    EXPECT_TRUE(screen.TakeCodes().empty());

    m_root->SendToProxy(KitMacro({KitItem(TCmdRecepient::Engine, TCmdCommand::Clear)}));
    EXPECT_FALSE(m_root->CanUndo());
    EXPECT_FALSE(m_root->CanRedo());
    EXPECT_EQ(screen.TakeCodes(), std::vector<unsigned>{ncAll});
    // Also when there was nothing to take back.
    m_root->SendToProxy(KitMacro({KitItem(TCmdRecepient::Engine, TCmdCommand::Clear)}));
    EXPECT_EQ(screen.TakeCodes(), std::vector<unsigned>{ncAll});
    EXPECT_TRUE(m_engine.TakeItems().empty());
    screen.RemoveSubject(m_root.get());
}

TEST_F(ProxyLantara, TakesTheEnginesReportsOncePerFrameInOrder) {
    // What the engine reported while it was made goes nowhere without a root.
    m_engine.OnClockUi(0.04f);
    m_engine.SetProxy(m_root.get());
    TakeSteps();
    m_engine.Send(KitMacro({KitReport(TCmdRecepient::Group, {3}, ncLabel),
                            KitItem(TCmdRecepient::Dumper, TCmdCommand::GetState, {}, CArg(1u))}));
    m_engine.NotifyUpwards(KitReport(TCmdRecepient::Options, {}, ncAll));
    m_engine.Send(KitMacro({KitItem(TCmdRecepient::Engine, TCmdCommand::Clear)}));
    EXPECT_TRUE(TakeSteps().empty());
    m_engine.OnClockUi(0.04f);
    EXPECT_EQ(TakeSteps(),
              (std::vector<std::string>{"route GroupManager", "route Dumper", "route Options", "route Engine"}));
    m_engine.OnClockUi(0.04f);
    EXPECT_TRUE(TakeSteps().empty());
    m_engine.SetProxy(nullptr);
}

} // namespace proxy_lantara_test
