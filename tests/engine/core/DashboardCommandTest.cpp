/*
 * Checks the dashboard keypad from the key to the command line. A press raises the key's held flag
 * and a notification; the release is what types the key's text or acts. The tests drive the keypad
 * directly or send it items as the GUI does, then read the command line, the flags and the queue
 * to the GUI. Reading that queue empties it, so a test drains it before the step whose
 * notifications it compares.
 */
#include "engine/core/CommandLineSupport.h"

#include <gtest/gtest.h>

namespace {

// The keypad's change notifications since the last drain.
std::vector<unsigned> KeypadCodes(CEngine& engine) {
    // Draining takes everything queued for the GUI; items for other recipients are dropped here
    // and a later call won't see them.
    std::vector<unsigned> codes;
    engine.DrainToGui([&](const CCmdMacro& macro) {
        for (unsigned i = 0; i < macro.GetCount(); ++i) {
            const CCmdItem& item = macro.GetItem(i);
            if (item.GetRecepient() == TCmdRecepient::DashboardCommand && item.GetCommand() == TCmdCommand::Notify) {
                codes.push_back(item.GetArgument1().GetUnsigned());
            }
        }
    });
    return codes;
}

class DashboardCommandTest : public CommandLineTest {
protected:
    // Keys are plain ints cast to the enum, so the tests can also pass numbers that name no key,
    // such as -1 or 1000.
    void Press(int key) { Keypad().SetDown(static_cast<TDashCommandButton>(key), true); }
    void Release(int key) { Keypad().SetDown(static_cast<TDashCommandButton>(key), false); }
    void Tap(int key) {
        Press(key);
        Release(key);
    }
    void Send(TCmdCommand command, const CArg& argument1, const CArg& argument2 = CArg()) {
        CCmdItem item(TCmdRecepient::DashboardCommand, command);
        item.SetArgument1(argument1);
        item.SetArgument2(argument2);
        CCmdMacro macro;
        macro.Add(item);
        m_engine->Receive(macro);
        m_engine->GetCommands();
    }
};

TEST_F(DashboardCommandTest, AReleaseTypesTheKeyOrActs) {
    struct SCase {
        int key;
        const char* line0;
        // The line entered, for the keys that enter.
        const char* line1;
    };
    const SCase cases[] = {
        {0, "> 120", nullptr},    {7, "> 127", nullptr},  {9, "> 129", nullptr},  {10, "> 1", nullptr},
        {11, "> 12ALL", nullptr}, {12, "> 12-", nullptr}, {13, "> 12+", nullptr}, {14, "> 12THRU", nullptr},
        {16, "> 12@", nullptr},   {18, "> 12.", nullptr}, {17, "> ", "> 12"},     {15, "> ", "> 12FULL"},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.key);
        // Entering what the previous row left gives this one an empty prompt.
        Line().Enter();
        Line().Feed("12");
        Press(test.key);
        EXPECT_EQ(Line().GetItem(0), "> 12") << "a press types nothing";
        Release(test.key);
        EXPECT_EQ(Line().GetItem(0), test.line0);
        if (test.line1 != nullptr) {
            EXPECT_EQ(Line().GetItem(1), test.line1);
        }
    }
}

TEST_F(DashboardCommandTest, FullEntersTheLine) {
    Line().Enter();
    Tap(4);
    Tap(16);
    Tap(15);
    EXPECT_EQ(Line().GetItem(1), "> 4@FULL");
    // The line names fixture 4; the selection holds its zero-based index 3.
    EXPECT_EQ(Selected(), (std::vector<unsigned>{3}));
    EXPECT_FLOAT_EQ(static_cast<float>(Programmer().GetValue(atDimmer)), 1.0f);
}

TEST_F(DashboardCommandTest, HeldFlagsChangeOnceAndNotify) {
    Line().Enter();
    KeypadCodes(*m_engine);
    Press(3);
    Press(3);
    EXPECT_TRUE(Keypad().GetDown(static_cast<TDashCommandButton>(3)));
    EXPECT_FLOAT_EQ(Keypad().GetTimer(static_cast<TDashCommandButton>(3)), 1.0f);
    Release(3);
    Release(3);
    // A key not held: its release does nothing.
    Release(4);
    EXPECT_EQ(Line().GetItem(0), "> 3");
    // Two presses and two releases give two codes, 700 plus key 3 for going down and the same for
    // coming up. The repeats and the release of key 4 add none.
    EXPECT_EQ(KeypadCodes(*m_engine), (std::vector<unsigned>{703, 703}));
    // Key 18 is the last one, so 19 is the first number past the end.
    for (int key : {19, 20, -1, 1000}) {
        Press(key);
        Release(key);
        EXPECT_FALSE(Keypad().GetDown(static_cast<TDashCommandButton>(key)));
        EXPECT_FALSE(Keypad().GetOn(static_cast<TDashCommandButton>(key)));
        EXPECT_FALSE(Keypad().GetActive(static_cast<TDashCommandButton>(key)));
    }
    EXPECT_TRUE(KeypadCodes(*m_engine).empty());
    EXPECT_EQ(Line().GetItem(0), "> 3");

    // A held key's timer runs down; the keypad is not clocked by the engine.
    Press(5);
    Keypad().OnClock(0.25f);
    EXPECT_FLOAT_EQ(Keypad().GetTimer(static_cast<TDashCommandButton>(5)), 0.75f);
    Release(5);

    // Without a command line a release changes only the flag.
    Keypad().ClearManagers();
    Tap(6);
    // The 3 and the 5 were typed while the command line was connected; the 6 is missing although
    // its flag went down and up.
    EXPECT_EQ(Line().GetItem(0), "> 35");
    EXPECT_EQ(KeypadCodes(*m_engine), (std::vector<unsigned>{705, 705, 706, 706}));
    Keypad().SetManagers();
}

TEST_F(DashboardCommandTest, OnFlagsNotifyAndRaiseTheKeyEvent) {
    KeypadCodes(*m_engine);
    const size_t before = Actions().GetEventTotal();
    Keypad().SetOn(dcbThru, true);
    Keypad().SetOn(dcbThru, true);
    Keypad().ToggleOn(dcbThru);
    EXPECT_FALSE(Keypad().GetOn(dcbThru));
    // On flags report 600 plus the key, here 614 for key 14. Setting true twice is one change and
    // the toggle back to false is the second.
    EXPECT_EQ(KeypadCodes(*m_engine), (std::vector<unsigned>{614, 614}));
    ASSERT_EQ(Actions().GetEventTotal(), before + 2);
    const CActionManager::SEvent event = Actions().GetEvents().back();
    EXPECT_EQ(event.source, asDashboardCommandLine);
    EXPECT_EQ(event.type, attKeyThru);
    EXPECT_EQ(event.flank, afChange);
    EXPECT_EQ(event.value.GetType(), arBool);
    EXPECT_FALSE(static_cast<bool>(event.value));
}

TEST_F(DashboardCommandTest, ItemsFromTheGui) {
    Line().Enter();
    Send(TCmdCommand::ccSetDown, CArg(8u), CArg(true));
    EXPECT_TRUE(Keypad().GetDown(static_cast<TDashCommandButton>(8)));
    std::vector<std::vector<CCmdItem>> macros;
    auto drain = [&]() { macros = Macros(); };
    drain();
    for (TCmdCommand command : {TCmdCommand::ccGetOn, TCmdCommand::ccGetDown}) {
        Send(command, CArg(8u));
        drain();
        ASSERT_EQ(macros.size(), 1u);
        ASSERT_EQ(macros[0].size(), 1u);
        EXPECT_EQ(macros[0][0].GetCommand(), command);
        EXPECT_EQ(macros[0][0].GetArgument1().GetUnsigned(), 8u);
        EXPECT_EQ(macros[0][0].GetArgument2().GetType(), arBool);
        // Key 8 is held but was not switched on, so the two requests differ: true for down, false
        // for on.
        EXPECT_EQ(static_cast<bool>(macros[0][0].GetArgument2()), command == TCmdCommand::ccGetDown);
    }
    // A key beyond the keypad reads off.
    Send(TCmdCommand::ccGetDown, CArg(19u));
    drain();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_FALSE(static_cast<bool>(macros[0][0].GetArgument2()));

    // Active requests, and items without their arguments, go unanswered.
    Send(TCmdCommand::GetActive, CArg(8u));
    Send(TCmdCommand::ccSetDown, CArg());
    Send(TCmdCommand::ccSetDown, CArg(8u));
    // Taken as a release, this would bring key 8 up and type it; the check below finds it still
    // held.
    Send(TCmdCommand::ccSetDown, CArg(std::string("8")), CArg(false));
    Send(TCmdCommand::ccGetOn, CArg());
    drain();
    EXPECT_TRUE(macros.empty());
    EXPECT_TRUE(Keypad().GetDown(static_cast<TDashCommandButton>(8)));

    Send(TCmdCommand::ccSetDown, CArg(8u), CArg(false));
    EXPECT_EQ(Line().GetItem(0), "> 8");
}

} // namespace
