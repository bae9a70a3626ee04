/*
 * Drives fader and button playbacks through setters, button presses, command items and XML
 * elements, then checks the levels, states, reports and action events that come out. Fader(n) and
 * Button(n) count through banks of eight, so 13 is bank 1, slot 5. Reports(), Codes(), Macros(),
 * Events() and EventTypes() hand over what has gathered and empty it, which is why many cases call
 * one and drop the result before the step they measure. The first tests need no cuelist, the
 * PlaybackElement ones cover loading and saving, and the PlaybackCuelist ones bind real cuelists
 * and let time pass with Cycle().
 */
#include "engine/cue/Playback.h"

#include "engine/core/PlaybackTestSupport.h"
#include "engine/programmer/Programmer.h"

#include <functional>
#include <limits>
#include <string>
#include <tuple>

namespace {

using Playback = PlaybackTest;

// Seconds handed to Run() per step. The cycle counts below follow from it: a rate of 0.5 per
// second moves the level 0.0125 a cycle.
constexpr double c_cycle = 0.025;

// Text is matched whole but without regard to case: "GO-" is found, while "Go" and "Release " with
// its trailing space fall back to pfNone. In the other direction a value outside the enum gives an
// empty string, which differs from the "-" of pfNone.
TEST(PlaybackNames, FunctionsAndCommandsConvertBothWays) {
    EXPECT_EQ(CBasePlayback::FunctionToString(pfGoPlus), "Go+");
    EXPECT_EQ(CBasePlayback::FunctionToString(pfNone), "-");
    EXPECT_EQ(CBasePlayback::FunctionToString(static_cast<TPlaybackFunction>(6)), "");
    EXPECT_EQ(CBasePlayback::StringToFunction("solo"), pfSolo);
    EXPECT_EQ(CBasePlayback::StringToFunction("GO-"), pfGoMinus);
    for (const char* text : {"-", "", "Go", "Release ", "Flashes"}) {
        EXPECT_EQ(CBasePlayback::StringToFunction(text), pfNone) << text;
    }
    EXPECT_EQ(CBasePlayback::CommandToString(pcGoRelease), "Go-Release");
    EXPECT_EQ(CBasePlayback::CommandToString(pcUnknown), "Unknown");
    EXPECT_EQ(CBasePlayback::CommandToString(static_cast<TPlaybackCommand>(9)), "");
    EXPECT_EQ(CBasePlayback::StringToCommand("go back"), pcGoBack);
    EXPECT_EQ(CBasePlayback::StringToCommand("Unknown"), pcUnknown);
    // The expected numbers are written out instead of taken from the enum, so a change to the
    // converted values shows up here.
    EXPECT_EQ(CPlayback::PlayStateConvert(psPaused), 3u);
    EXPECT_EQ(CPlayback::PlayStateConvert(psUnknown), 8u);
}

// Own solo wins and gives full. Next, a solo elsewhere in the same bundle gives 0, even over a
// held flash. Then flash gives full, and only after that does the fader's own level count.
TEST_F(Playback, TheEffectiveLevelGoesSoloMuteFlashFader) {
    struct Case {
        bool solo;
        bool flash;
        unsigned bundle;
        int other_solo; // bundle of another soloed playback, -1 for none
        float expected;
    };
    // Bundle 0 counts as a bundle for muting: with the other solo in 0, a flashed fader in 0 drops
    // to 0.0, yet a fader in bundle 3 keeps its 0.4. The last two cases put both in bundle 3,
    // where the fader is muted unless it is soloed itself.
    for (const Case& c : {Case{false, false, 0, -1, 0.4f}, Case{false, true, 0, -1, 1.0f},
                          Case{true, false, 0, 0, 1.0f}, Case{false, true, 0, 0, 0.0f}, Case{false, false, 3, 0, 0.4f},
                          Case{false, true, 3, 3, 0.0f}, Case{true, false, 3, 3, 1.0f}}) {
        // The playbacks are looked up again after Clear in every round; no reference is kept
        // across it.
        Manager().Clear();
        CPlayback& fader = Fader(1);
        fader.SetIntensity(0.4f);
        fader.SetBundle(c.bundle);
        fader.SetFlash(c.flash);
        fader.SetSolo(c.solo);
        if (c.other_solo >= 0) {
            // In the other list: muting looks across both.
            Button(6).SetBundle(static_cast<unsigned>(c.other_solo));
            Button(6).SetSolo(true);
        }
        EXPECT_FLOAT_EQ(fader.DetermineIntensity(), c.expected)
            << c.solo << c.flash << " bundle " << c.bundle << " other " << c.other_solo;
    }
}

// The modifier turns a Flash press into a solo, while a Solo button solos with or without it.
// Function 77 lies outside the enum and has to do nothing on press and on release.
TEST_F(Playback, FlashAndSoloButtonsFollowTheModifier) {
    struct Case {
        TPlaybackFunction function;
        bool modifier;         // held on press
        bool modifier_release; // held on release
        bool flash;
        bool solo;
    };
    // Letting go ends what the press started, whether the modifier was let
    // go first or pressed meanwhile.
    for (const Case& c : {Case{pfFlash, false, false, true, false}, Case{pfFlash, true, true, false, true},
                          Case{pfFlash, true, false, false, true}, Case{pfFlash, false, true, true, false},
                          Case{pfSolo, false, false, false, true}, Case{pfSolo, true, false, false, true},
                          Case{pfNone, false, false, false, false},
                          Case{static_cast<TPlaybackFunction>(77), true, true, false, false}}) {
        Manager().Clear();
        CPlayback& button = Button(0);
        CPlayback& other = Fader(3);
        // Both playbacks stay in the default bundle 0, so the button's solo mutes this fader. Its
        // 0.4 coming back after the release shows that the solo really ended and that the stored
        // level was untouched.
        other.SetIntensity(0.4f);
        button.SetFunctionButtonPrimair(c.function);
        button.SetButtonPrimair(true, c.modifier);
        EXPECT_EQ(button.GetFlash(), c.flash) << c.function << c.modifier << c.modifier_release;
        EXPECT_EQ(button.GetSolo(), c.solo) << c.function << c.modifier << c.modifier_release;
        EXPECT_FLOAT_EQ(other.DetermineIntensity(), c.solo ? 0.0f : 0.4f);
        // Deciding by the modifier at this moment would fail the mixed cases: pressed with it and
        // released without it would end a flash that never began and leave the solo on.
        button.SetButtonPrimair(false, c.modifier_release);
        EXPECT_FALSE(button.GetFlash()) << c.function << c.modifier << c.modifier_release;
        EXPECT_FALSE(button.GetSolo()) << c.function << c.modifier << c.modifier_release;
        EXPECT_FLOAT_EQ(other.DetermineIntensity(), 0.4f);
    }
}

// Two buttons of one playback can both claim its solo, so a Flash press has to remember whether it
// was the one that switched it on.
TEST_F(Playback, AFlashPressEndsOnlyTheSoloItStarted) {
    CPlayback& button = Button(2);
    button.SetFunctionButtonSecundair(pfSolo);
    // Held by the Solo button: a Flash press with the modifier neither starts
    // it nor ends it.
    button.SetButtonSecundair(true, false);
    // Solo is already on here, so this press gains no claim to it and the release that follows has
    // nothing to end.
    button.SetButtonPrimair(true, true);
    button.SetButtonPrimair(false, false);
    EXPECT_TRUE(button.GetSolo());
    button.SetButtonSecundair(false, false);
    EXPECT_FALSE(button.GetSolo());

    // Started by Flash, ended by the Solo button meanwhile, then held by the
    // Solo button again: letting go of Flash leaves that solo alone.
    button.SetButtonPrimair(true, true);
    ASSERT_TRUE(button.GetSolo());
    // Ending the solo from the other button also has to cancel the claim of the Flash press that
    // is still down. If the claim survived, the Flash release two lines on would end the solo that
    // the Solo button has just started anew.
    button.SetButtonSecundair(false, false);
    button.SetButtonSecundair(true, false);
    button.SetButtonPrimair(false, false);
    EXPECT_TRUE(button.GetSolo());
    button.SetButtonSecundair(false, false);
    EXPECT_FALSE(button.GetSolo());
}

// Each row names a setter, the value it should leave and the exact reports it should send. The
// codes are compared as a vector, so their order matters too: 4 comes before 503 for the level,
// but 66 before 4 for the attack.
TEST_F(Playback, SettersClampStoreNotifyAndMarkModified) {
    struct Case {
        const char* name;
        std::function<void(CPlayback&)> set;
        std::function<float(const CPlayback&)> get;
        float expected;
        std::vector<unsigned> codes;
    };
    // NaN needs rows of its own, because comparisons with it are false and a clamp built from
    // plain less-than and greater-than checks would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The two NaN rows differ on purpose. A fresh level is already 0, so NaN turned into 0 is no
    // change and sends nothing; a fresh attack is not 0, so the same input is a change and sends
    // 66 and 4.
    const std::vector<Case> cases = {
        {"level high",
         [](CPlayback& p) { p.SetIntensity(3.0f); },
         [](const CPlayback& p) { return p.GetIntensity(); },
         1.0f,
         {4, 503}},
        {"level NaN",
         [&](CPlayback& p) { p.SetIntensity(nan); },
         [](const CPlayback& p) { return p.GetIntensity(); },
         0.0f,
         {}},
        {"speed low",
         [](CPlayback& p) { p.SetSpeed(-5.0f); },
         [](const CPlayback& p) { return p.GetSpeed(); },
         -1.0f,
         {4, 13}},
        {"attack",
         [](CPlayback& p) { p.SetAttack(1.5f); },
         [](const CPlayback& p) { return p.GetAttack(); },
         1.0f,
         {66, 4}},
        {"attack NaN",
         [&](CPlayback& p) { p.SetAttack(nan); },
         [](const CPlayback& p) { return p.GetAttack(); },
         0.0f,
         {66, 4}},
        {"fx rate",
         [](CPlayback& p) { p.SetFxRate(-2.0f); },
         [](const CPlayback& p) { return p.GetFxRate(); },
         -1.0f,
         {4}},
        {"fader start",
         [](CPlayback& p) { p.SetFaderStart(true); },
         [](const CPlayback& p) { return p.GetFaderStart() ? 1.0f : 0.0f; },
         1.0f,
         {160, 4}},
        {"background",
         [](CPlayback& p) { p.SetBackground(true); },
         [](const CPlayback& p) { return p.GetBackground() ? 1.0f : 0.0f; },
         1.0f,
         {197, 4}},
        {"bundle",
         [](CPlayback& p) { p.SetBundle(9); },
         [](const CPlayback& p) { return float(p.GetBundle()); },
         9.0f,
         {4}},
        {"flash",
         [](CPlayback& p) { p.SetFlash(true); },
         [](const CPlayback& p) { return p.GetFlash() ? 1.0f : 0.0f; },
         1.0f,
         {151}},
    };
    for (const Case& c : cases) {
        Manager().Clear();
        CPlayback& fader = Fader(2);
        // Lowering the mark and emptying the reports leaves only what the setter itself sends for
        // the comparison below.
        fader.SetModified(false);
        Reports();
        c.set(fader);
        EXPECT_FLOAT_EQ(c.get(fader), c.expected) << c.name;
        EXPECT_EQ(Codes(TCmdRecepient::PlaybackFader), c.codes) << c.name;
        // The same value again changes nothing.
        c.set(fader);
        // This also pins the order inside the setters: clamp first, compare afterwards. Attack 1.5
        // is stored as 1.0; comparing the raw 1.5 with that on the second call would look like a
        // change and report again.
        EXPECT_TRUE(Codes(TCmdRecepient::PlaybackFader).empty()) << c.name;
    }
}

// For these values the report carries the matching get command and the new value itself, so a
// listener need not ask back.
TEST_F(Playback, ValuesWithoutACodeGoToTheProxyByCommand) {
    struct Case {
        std::function<void(CPlayback&)> set;
        TCmdCommand command;
        CArg value;
    };
    for (const Case& c : {Case{[](CPlayback& p) { p.SetFxRate(0.25f); }, TCmdCommand::ccGetFxRate, CArg(0.25f)},
                          Case{[](CPlayback& p) { p.SetBundle(3); }, TCmdCommand::ccGetBundle, CArg(3u)},
                          Case{[](CPlayback& p) { p.SetFunctionButtonPrimair(pfRelease); },
                               TCmdCommand::ccGetFunctionPrimair, CArg(4u)},
                          Case{[](CPlayback& p) { p.SetFunctionButtonSecundair(pfSolo); },
                               TCmdCommand::ccGetFunctionSecundair, CArg(1u)}}) {
        // A second button bank is needed because 11 is 1 * 8 + 3, which is the bank 1 and slot 3
        // expected below.
        Manager().Add(ptButton, -1, true);
        Reports();
        c.set(Button(11));
        // Other reports may arrive along with the wanted one, so the loop searches by command. The
        // flag is there because a loop that finds no match would otherwise pass without a single
        // check.
        bool found = false;
        for (const CCmdItem& item : Reports()) {
            if (item.GetCommand() == c.command) {
                found = true;
                EXPECT_EQ(item.GetRecepient(), TCmdRecepient::PlaybackButton);
                EXPECT_EQ(item.GetIndex(), 1);
                EXPECT_EQ(item.GetIndexSub(), 3);
                EXPECT_TRUE(item.GetArgument1() == c.value) << static_cast<int>(c.command);
            }
        }
        EXPECT_TRUE(found) << static_cast<int>(c.command);
        // Removes the added bank, so the next round again begins with a fresh playback.
        Manager().Clear();
    }
}

TEST_F(Playback, ContinuousIncrementStopsAtFullAndBounceKeepsTurning) {
    CPlayback& fader = Fader(0);
    fader.SetIntensityContinuous(cmIncrement, 0.5f);
    unsigned cycles = 0;
    // The limit of 200 keeps a level that never arrives from hanging the run; the count check
    // below then fails instead.
    while (fader.GetIntensity() < 1.0f && cycles < 200) {
        fader.Run(c_cycle, false);
        ++cycles;
    }
    // At 0.0125 a cycle the way from 0 to 1 takes 80 cycles. One either way is allowed for the
    // rounding that builds up in the float sum.
    EXPECT_NEAR(cycles, 80, 1);
    // Arriving at the end switches the mode off by itself, so later cycles leave the level alone.
    EXPECT_EQ(fader.GetContinuousMode(), cmOff);

    fader.SetIntensityContinuous(cmDecrement, 2.0f);
    // Rate 2.0 is 0.05 a cycle, so 20 cycles empty the fader and the other five show that it stays
    // at 0 without running below.
    for (unsigned i = 0; i < 25; ++i) {
        fader.Run(c_cycle, false);
    }
    EXPECT_FLOAT_EQ(fader.GetIntensity(), 0.0f);
    EXPECT_EQ(fader.GetContinuousMode(), cmOff);

    // The first bounce of a fresh playback goes up; it turns at both ends.
    fader.SetIntensityContinuous(cmBounce, 4.0f);
    // Rate 4.0 is about 0.1 a cycle, roughly ten cycles from end to end, so 60 cycles hold more
    // than the four turns asked for.
    std::vector<float> turns;
    float previous = fader.GetIntensity();
    bool rising = true;
    for (unsigned i = 0; i < 60; ++i) {
        fader.Run(c_cycle, false);
        const float level = fader.GetIntensity();
        // A turn shows only one cycle late, when the level has already moved the other way; the
        // extreme is therefore the previous level and not the current one.
        if ((level > previous) != rising) {
            rising = !rising;
            turns.push_back(previous);
        }
        previous = level;
    }
    EXPECT_EQ(fader.GetContinuousMode(), cmBounce);
    ASSERT_GE(turns.size(), 4u);
    // The ends are met exactly because the level is clamped there before it turns. Had the first
    // bounce gone down, the first entry would be the starting 0 and this would fail.
    EXPECT_FLOAT_EQ(turns[0], 1.0f);
    EXPECT_FLOAT_EQ(turns[1], 0.0f);

    // Mode 0 with rate 0 stops; an unknown mode is ignored.
    fader.SetIntensityContinuous(cmOff, 0.0f);
    // The mode was switched off just before, so a wrongly accepted mode 4 would show either as
    // movement in the next Run or as a mode other than cmOff.
    fader.SetIntensityContinuous(static_cast<TContinuousMode>(4), 1.0f);
    const float level = fader.GetIntensity();
    fader.Run(c_cycle, false);
    EXPECT_FLOAT_EQ(fader.GetIntensity(), level);
    EXPECT_EQ(fader.GetContinuousMode(), cmOff);
}

TEST_F(Playback, EventsNameTheSourceTheTriggerAndThePlace) {
    // Fader(13) lies in the second bank, which has to exist first.
    Manager().Add(ptFader, -1, true);
    Events();
    Fader(13).SetIntensity(0.5f);
    Fader(13).SetSpeed(0.75f);
    Fader(13).SetFlash(true);
    std::vector<CActionManager::SEvent> events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].source, asPlaybackFader);
    EXPECT_EQ(events[0].type, attIntensity);
    EXPECT_FLOAT_EQ(static_cast<float>(events[0].value), 0.5f);
    EXPECT_EQ(events[1].type, attSpeed);
    EXPECT_EQ(events[2].type, attFlash);
    EXPECT_TRUE(events[2].value == true);
    // No task is running, so the depth is 0.
    EXPECT_EQ(events[0].depth, 0u);

    // A button raises no level events, but flash and the others.
    Button(5).SetIntensity(0.5f);
    Button(5).SetSpeed(0.75f);
    Button(5).SetAttack(0.25f);
    // The same three setters are silent on a button as far as events go, although the level and
    // speed setters raised one each on the fader above.
    EXPECT_TRUE(Events().empty());
    Button(5).SetSolo(true);
    events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].source, asPlaybackButton);
    EXPECT_EQ(events[0].type, attFlash);
    // Solo carries the flash flag.
    EXPECT_TRUE(events[0].value == false);
}

// The place travels as a cue number, with the bank as the major and the slot as the minor part,
// both counted from 0. Playback 13 gives 1 and 5, and 31 gives 3 and 7.
TEST_F(Playback, TheTriggerValueIsBankAndSlot) {
    // Three more banks beside the first make four, enough to reach number 31.
    for (int i = 0; i < 3; ++i) {
        Manager().Add(ptButton, -1, true);
    }
    Events();
    for (const auto& [number, major, minor] : {std::tuple{0u, 0, 0}, std::tuple{13u, 1, 5}, std::tuple{31u, 3, 7}}) {
        Button(number).SetFlash(true);
        const std::vector<CActionManager::SEvent> events = Events();
        ASSERT_EQ(events.size(), 1u);
        const CCueNumber place = events[0].trigger_value;
        EXPECT_EQ(place.GetMajor(), major) << number;
        EXPECT_EQ(place.GetMinor(), minor) << number;
    }
}

// An event takes over the depth that the action manager has at that moment, so whoever handles it
// can tell how deeply it is nested.
TEST_F(Playback, EventsCarryTheDepthOfTheRunningTask) {
    for (unsigned depth : {0u, 1u, 4u}) {
        Actions().SetDepth(depth);
        // Switches between 0.75 and 0.25 because setting an unchanged level raises nothing. From a
        // fresh 0 the rounds set 0.75, 0.25 and 0.75.
        Fader(1).SetIntensity(Fader(1).GetIntensity() > 0.5f ? 0.25f : 0.75f);
        const std::vector<CActionManager::SEvent> events = Events();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].depth, depth);
    }
    Actions().SetDepth(0);
}

// Sends each setting in as a command and reads it back with the matching get command. A set has to
// mark the manager modified and report something; a get has to answer with exactly one macro
// holding one item.
TEST_F(Playback, CommandsSetStoreReportAndReplyInOneMacro) {
    struct Set {
        TCmdCommand command;
        CArg argument;
        TCmdCommand get;
        CArg expected;
    };
    for (const Set& s :
         {Set{TCmdCommand::SetSpeed, CArg(0.8f), TCmdCommand::GetSpeed, CArg(0.8f)},
          Set{TCmdCommand::SetAttack, CArg(0.3f), TCmdCommand::GetAttack, CArg(0.3f)},
          Set{TCmdCommand::ccSetBundle, CArg(12u), TCmdCommand::ccGetBundle, CArg(12u)},
          Set{TCmdCommand::ccSetBackground, CArg(true), TCmdCommand::ccGetBackground, CArg(true)},
          Set{TCmdCommand::ccSetFaderStart, CArg(true), TCmdCommand::ccGetFaderStart, CArg(true)},
          Set{TCmdCommand::ccSetFunctionPrimair, CArg(3u), TCmdCommand::ccGetFunctionPrimair, CArg(3u)},
          Set{TCmdCommand::ccSetFunctionSecundair, CArg(9u), TCmdCommand::ccGetFunctionSecundair, CArg(9u)}}) {
        Manager().Clear();
        // Comes after Clear, so that the mark checked below can stem only from the command.
        Manager().SetModified(false);
        Reports();
        Manager().Receive(Item(TCmdRecepient::PlaybackFader, s.command, 0, 4, s.argument));
        EXPECT_TRUE(Manager().GetModified()) << static_cast<int>(s.command);
        // Calling Reports() here also empties the queue, leaving the reply to the get as the only
        // macro counted further down.
        EXPECT_FALSE(Reports().empty()) << static_cast<int>(s.command);
        // The text argument is there to show that a get pays no heed to what it is handed: the
        // reply carries the stored value.
        Manager().Receive(Item(TCmdRecepient::PlaybackFader, s.get, 0, 4, CArg(std::string("ignored"))));
        const std::vector<std::vector<CCmdItem>> macros = Macros();
        ASSERT_EQ(macros.size(), 1u) << static_cast<int>(s.command);
        ASSERT_EQ(macros[0].size(), 1u) << static_cast<int>(s.command);
        EXPECT_EQ(macros[0][0].GetCommand(), s.get);
        EXPECT_EQ(macros[0][0].GetIndexSub(), 4);
        EXPECT_TRUE(macros[0][0].GetArgument1() == s.expected) << static_cast<int>(s.command);
    }
    // The plain requests of a fresh fader.
    Manager().Clear();
    Reports();
    struct Get {
        TCmdCommand command;
        CArg expected;
    };
    // Without a cuelist the playback still answers each of these requests, with count 0, an empty
    // label and psUnknown, so the sender is never left waiting for one of them.
    for (const Get& g : {Get{TCmdCommand::GetCount, CArg(0u)}, Get{TCmdCommand::GetLabel, CArg(std::string())},
                         Get{TCmdCommand::GetState, CArg(psUnknown)}, Get{TCmdCommand::ccGetFxRate, CArg(0.0f)},
                         Get{TCmdCommand::ccGetIntensity, CArg(0.0f)}, Get{TCmdCommand::ccGetIndex, CArg(0u)},
                         Get{TCmdCommand::ccGetAssigned, CArg(false)}}) {
        Manager().Receive(Item(TCmdRecepient::PlaybackFader, g.command, 0, 0));
        const std::vector<CCmdItem> reply = Reports();
        ASSERT_EQ(reply.size(), 1u) << static_cast<int>(g.command);
        EXPECT_TRUE(reply[0].GetArgument1() == g.expected) << static_cast<int>(g.command);
    }
}

TEST_F(Playback, ClearCommandEmptiesTheSettingsTheOperatorMade) {
    CPlayback& fader = Fader(6);
    fader.SetBundle(5);
    fader.SetFaderStart(true);
    fader.SetBackground(true);
    fader.SetSpeed(0.7f);
    Reports();
    Manager().Receive(Item(TCmdRecepient::PlaybackFader, TCmdCommand::Clear, 0, 6));
    EXPECT_EQ(fader.GetBundle(), 0u);
    EXPECT_FALSE(fader.GetFaderStart());
    EXPECT_FALSE(fader.GetBackground());
    EXPECT_FLOAT_EQ(fader.GetSpeed(), 0.7f);
    const std::vector<unsigned> codes = Codes(TCmdRecepient::PlaybackFader);
    // 160 and 197 are the codes that the setter table expects for fader start and background, so a
    // clear reports these two as a direct change would. Only their presence is checked, not their
    // order.
    EXPECT_NE(std::find(codes.begin(), codes.end(), 160u), codes.end());
    EXPECT_NE(std::find(codes.begin(), codes.end(), 197u), codes.end());
}

TEST_F(Playback, NotificationsOfAPlaybackOutsideABankStayLocal) {
    // It is given bank 0 as its parent but is not one of the playbacks that the bank holds, so
    // there is no slot that a report could name.
    CPlayback loose(Manager().GetItem(ptFader, 0), &Manager().GetContext(), ptFader, TCmdRecepient::PlaybackFader);
    loose.SetIntensity(0.5f);
    EXPECT_TRUE(Reports().empty());
    // The event is raised regardless, with an unknown slot.
    const std::vector<CActionManager::SEvent> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, attIntensity);
}

// ---------------------------------------------------------------- element

struct ElementCase {
    // A whole bank element as text; the check then looks at playback 0 of the bank it was loaded
    // into.
    const char* text;
    std::function<void(const CPlayback&)> check;
};

// Carries playbacks to and from XML: one helper loads a bank from text, the other renders a single
// playback as one line.
class PlaybackElement : public PlaybackTest {
protected:
    // Loads the "bank" element into fader bank 0 and returns its playback 0.
    CPlayback& LoadBank(const std::string& bank) {
        // The parsed tree dies with this local on return, so the bank has to take over what it
        // needs during Load. The reference returned belongs to the manager and outlives the
        // document.
        TiXmlDocument document;
        document.Parse(bank.c_str());
        Manager().GetItem(ptFader, 0)->Load(document.RootElement());
        return Fader(0);
    }
    // The caller supplies the element and Save fills in its attributes and text, as it would
    // within a bank.
    std::string Saved(CPlayback& playback) {
        TiXmlElement element("playback");
        playback.Save(&element);
        TiXmlPrinter printer;
        // Stream printing leaves out indentation and line breaks, so the result can be compared
        // with a single literal.
        printer.SetStreamPrinting();
        element.Accept(&printer);
        return printer.Str();
    }
};

// Having content and being written are separate questions. Level, fx rate and button functions
// alone do not count as content, whereas label, bundle, speed, attack, fader start and background
// each do.
TEST_F(PlaybackElement, OnlyPlaybacksWithContentAreWrittenAndOnlyTheirChangedValues) {
    CPlayback& fader = Fader(0);
    fader.SetIntensity(0.5f);
    fader.SetFxRate(0.25f);
    fader.SetFunctionButtonPrimair(pfSolo);
    EXPECT_FALSE(fader.HasContent());
    for (const std::function<void(CPlayback&)>& make : std::vector<std::function<void(CPlayback&)>>{
             [](CPlayback& p) { p.SetLabel("L", true); }, [](CPlayback& p) { p.SetBundle(1); },
             [](CPlayback& p) { p.SetSpeed(0.4f); }, [](CPlayback& p) { p.SetAttack(0.4f); },
             [](CPlayback& p) { p.SetFaderStart(true); }, [](CPlayback& p) { p.SetBackground(true); }}) {
        Manager().Clear();
        // One setter at a time on a fresh fader, so that each of the six has to suffice by itself.
        make(Fader(1));
        EXPECT_TRUE(Fader(1).HasContent());
    }
    Manager().Clear();
    // With nothing changed only the index is written; the values still at their defaults are left
    // out.
    EXPECT_EQ(Saved(Fader(2)), "<playback index=\"2\" />");
    Fader(2).SetIntensity(0.5f);
    Fader(2).SetSpeed(0.25f);
    Fader(2).SetBundle(7);
    Fader(2).SetFunctionButtonSecundair(pfRelease);
    Fader(2).SetLabel("Front & <back>", true);
    // Pins the attribute order, six decimals for floats, the function by its name and the label as
    // escaped element text. Attack and the other three functions were not touched and so do not
    // appear.
    EXPECT_EQ(Saved(Fader(2)), "<playback index=\"2\" level=\"0.500000\" speed=\"0.250000\" bundle=\"7\" "
                               "function_button_secundair=\"Release\">Front &amp; &lt;back&gt;</playback>");
    // A button's level is never written.
    Button(0).SetIntensity(0.5f);
    EXPECT_EQ(Saved(Button(0)), "<playback index=\"0\" />");
}

// Bad or missing values never stop a load; each attribute has its own rule for what it becomes
// instead. The rows also cover which elements are accepted for a slot.
TEST_F(PlaybackElement, LoadingReadsEachAttributeWithItsFallBack) {
    const std::vector<ElementCase> cases = {
        {R"(<bank><playback index="0" fader_start="TRUE" background="true"/></bank>)",
         [](const CPlayback& p) {
             // Booleans are compared with their case, unlike function names: "TRUE" reads as
             // false.
             EXPECT_FALSE(p.GetFaderStart());
             EXPECT_TRUE(p.GetBackground());
         }},
        {R"(<bank><playback index="0" intensity="0.75" level="0.25"/></bank>)",
         [](const CPlayback& p) { EXPECT_FLOAT_EQ(p.GetIntensity(), 0.75f); }},
        {R"(<bank><playback index="0" level="abc" speed="2" attack="-1" fx_rate="0.5"/></bank>)",
         [](const CPlayback& p) {
             // Four rules in one element: text that is no number gives 0, speed 2 is clamped to 1,
             // attack -1 to 0, and an fx rate of 0.5 passes unchanged.
             EXPECT_FLOAT_EQ(p.GetIntensity(), 0.0f);
             EXPECT_FLOAT_EQ(p.GetSpeed(), 1.0f);
             EXPECT_FLOAT_EQ(p.GetAttack(), 0.0f);
             EXPECT_FLOAT_EQ(p.GetFxRate(), 0.5f);
         }},
        {R"(<bank><playback index="0" bundle="-3"/></bank>)", [](const CPlayback& p) { EXPECT_EQ(p.GetBundle(), 0u); }},
        {R"(<bank><playback index="0" bundle="12"/></bank>)",
         [](const CPlayback& p) { EXPECT_EQ(p.GetBundle(), 12u); }},
        {R"(<bank><playback index="0" bundle="99999999999"/></bank>)",
         [](const CPlayback& p) { EXPECT_EQ(p.GetBundle(), 0u); }},
        {R"(<bank><playback index="0" function_button_primair="go-" function_button_secundair="Dance"
            function_button_tertiair="Solo" function_button_quadruple="x"/></bank>)",
         [](const CPlayback& p) {
             // An unknown name sets pfNone; it does not leave the default in place. "Dance" thus
             // takes away the Go+ that the secondary button of an untouched playback has.
             EXPECT_EQ(p.GetFunctionButtonPrimair(), pfGoMinus);
             EXPECT_EQ(p.GetFunctionButtonSecundair(), pfNone);
             EXPECT_EQ(p.GetFunctionButtonTertiair(), pfSolo);
             EXPECT_EQ(p.GetFunctionButtonQuadruple(), pfNone);
         }},
        {R"(<bank><playback index="0">Chase</playback></bank>)",
         [](const CPlayback& p) { EXPECT_EQ(p.GetLabel(), "Chase"); }},
        {R"(<bank><playback index="0" label="Attr">Text</playback></bank>)",
         [](const CPlayback& p) { EXPECT_EQ(p.GetLabel(), "Attr"); }},
        // A second element with the same index loads over the first.
        {R"(<bank><playback index="0" speed="0.1"/><playback index="+0" attack="0.2"/></bank>)",
         [](const CPlayback& p) {
             // The second element sets only the attributes it has: speed 0.1 from the first one is
             // still there. Its index "+0" is read as 0.
             EXPECT_FLOAT_EQ(p.GetSpeed(), 0.1f);
             EXPECT_FLOAT_EQ(p.GetAttack(), 0.2f);
         }},
        // Elements without a slot 0 to 7, whatever their name, are skipped.
        {R"(<bank><playback index="x" speed="0.1"/><playback index="-1" speed="0.1"/><playback index="8" speed="0.1"/>
            <playback speed="0.1"/><playback index="0.0" speed="0.1"/><other index="0" speed="0.9"/></bank>)",
         [](const CPlayback& p) { EXPECT_FLOAT_EQ(p.GetSpeed(), 0.9f); }},
    };
    for (const ElementCase& c : cases) {
        // Since loading lays values over the ones present, a value from one row would otherwise
        // leak into the next.
        Manager().Clear();
        c.check(LoadBank(c.text));
        // Reading a show is no edit, so the bank has to stay unmarked although its playbacks have
        // just been given new values.
        EXPECT_FALSE(Manager().GetItem(ptFader, 0)->GetModified()) << c.text;
    }
}

TEST_F(PlaybackElement, ALoadedLevelNeverStartsTheCuelist) {
    // Fader start comes after the level in the reading: the level is set
    // while fader start is still off, so no start, no bundle release.
    Fader(5).SetBundle(2);
    // Bundle 2 is the one the loaded playback joins, which makes this fader a member that a start
    // would touch.
    Fader(5).SetSpeed(0.2f);
    Events();
    CPlayback& loaded =
        LoadBank(R"(<bank><playback index="0" level="1" fader_start="true" bundle="2">Missing</playback></bank>)");
    EXPECT_TRUE(loaded.GetFaderStart());
    EXPECT_EQ(loaded.GetLabel(), "Missing");
    // The label is kept although no cuelist has that name; it only counts as not valid, so it can
    // still be bound later.
    EXPECT_FALSE(loaded.GetValidLabel());
    // Only a start is ruled out here. Other events, such as one for the level, may occur, and an
    // empty list passes as well.
    for (const CActionManager::SEvent& event : Events()) {
        EXPECT_NE(event.type, attGoPlus);
    }
}

} // namespace

// ---------------------------------------------------------------- with cuelists

namespace {

using PlaybackCuelist = PlaybackShow;

// Binding copies label, state and step count from the cuelist into the playback. These copies
// change when the playback is refreshed, not at the moment the cuelist does.
TEST_F(PlaybackCuelist, AssignBindsByLabelAndMirrorsTheCuelist) {
    CCuelist* list = List("Chase", 3);
    CPlayback& fader = Fader(2);
    fader.SetModified(false);
    Reports();
    fader.Assign(list);
    EXPECT_EQ(fader.GetCuelist(), list);
    EXPECT_EQ(fader.GetLabel(), "Chase");
    EXPECT_TRUE(fader.GetValidLabel());
    EXPECT_EQ(fader.GetState(), psStopped);
    EXPECT_EQ(fader.GetStepCount(), 3u);
    EXPECT_TRUE(fader.GetModified());
    const std::vector<CCmdItem> reports = Reports();
    std::vector<unsigned> codes;
    for (const CCmdItem& item : reports) {
        // Other recipients and commands may be among the reports; only the notifications for
        // faders are gathered, and those have to name slot 2.
        if (item.GetRecepient() == TCmdRecepient::PlaybackFader && item.GetCommand() == TCmdCommand::Notify) {
            codes.push_back(static_cast<unsigned>(item.GetArgument1()));
            EXPECT_EQ(item.GetIndexSub(), 2);
        }
    }
    // 1100 has to be the first code, while 7 and 3 may stand anywhere after it.
    EXPECT_EQ(codes.front(), 1100u);
    EXPECT_NE(std::find(codes.begin(), codes.end(), 7u), codes.end());
    EXPECT_NE(std::find(codes.begin(), codes.end(), 3u), codes.end());

    // The same label again changes nothing but the mirrors.
    CCue* cue = list->AddCue(list->GetCountCue(), false, true);
    Times(cue, 0.0, 0.0, 0.0);
    // The cuelist has four cues by now, but the playback still shows its copy of 3 until Assign
    // renews it.
    EXPECT_EQ(fader.GetStepCount(), 3u);
    fader.SetModified(false);
    fader.Assign(list);
    EXPECT_EQ(fader.GetStepCount(), 4u);
    EXPECT_EQ(fader.GetCuelist(), list);
    // Renewing the copies is not an edit; only a changed label would mark the playback.
    EXPECT_FALSE(fader.GetModified());

    // Another cuelist: the first one is let go.
    CCuelist* other = List("Other");
    fader.Assign(other);
    EXPECT_EQ(fader.GetLabel(), "Other");
    // Looking up a playback by its cuelist finds none for the first list, so the old binding is
    // really gone and not merely hidden by the new label.
    EXPECT_EQ(Manager().GetItem(list), nullptr);
    EXPECT_EQ(Manager().GetItem(other), &fader);
    fader.Assign(nullptr);
    EXPECT_EQ(fader.GetLabel(), "");
    EXPECT_EQ(fader.GetCuelist(), nullptr);
}

// A label may be set before its cuelist exists. It is stored as text and matched on a later
// refresh.
TEST_F(PlaybackCuelist, ALabelStaysUnresolvedUntilRefreshFindsItsCuelist) {
    CPlayback& button = Button(4);
    button.SetLabel("later", false);
    button.Refresh(false);
    EXPECT_FALSE(button.GetValidLabel());
    CCuelist* list = List("Later");
    // The new cuelist exists, but the button learns of it only through the refresh on the next
    // line.
    EXPECT_FALSE(button.GetValidLabel());
    Manager().Refresh();
    EXPECT_EQ(button.GetCuelist(), list);
    // Found ignoring case, then named as the cuelist is.
    EXPECT_EQ(button.GetLabel(), "Later");
    // The cue manager's own reports reach the playbacks through the engine.
    Button(5).SetLabel("Late", false);
    CCuelist* late = Cuelists().Add("Late", -1, false);
    // No refresh is called here; adding the cuelist is enough to bind the waiting button.
    EXPECT_EQ(Button(5).GetCuelist(), late);
}

// An unknown label in the command unassigns and empties the label, whereas loading an element
// keeps a label that it cannot resolve.
TEST_F(PlaybackCuelist, CommandsAssignByLabelAndUnassignForAnUnknownOne) {
    CCuelist* list = List("Wash");
    Manager().Receive(Item(TCmdRecepient::PlaybackFader, TCmdCommand::ccAssign, 0, 1, CArg(std::string("WASH"))));
    EXPECT_EQ(Fader(1).GetCuelist(), list);
    Reports();
    Manager().Receive(Item(TCmdRecepient::PlaybackFader, TCmdCommand::ccGetAssigned, 0, 1));
    std::vector<CCmdItem> reply = Reports();
    ASSERT_EQ(reply.size(), 1u);
    EXPECT_TRUE(reply[0].GetArgument1() == true);
    Manager().Receive(Item(TCmdRecepient::PlaybackFader, TCmdCommand::ccAssign, 0, 1, CArg(std::string("Nothing"))));
    EXPECT_EQ(Fader(1).GetCuelist(), nullptr);
    EXPECT_EQ(Fader(1).GetLabel(), "");
    // Clear unassigns too.
    Fader(1).Assign(list);
    Manager().Receive(Item(TCmdRecepient::PlaybackFader, TCmdCommand::Clear, 0, 1));
    EXPECT_EQ(Fader(1).GetCuelist(), nullptr);
}

// When a cuelist goes, a fader or button loses its label with it. A playback of type ptGlobal lets
// go of the cuelist and its state but keeps the label, so that a refresh can bind it again.
TEST_F(PlaybackCuelist, ADeletedCuelistLeavesItsPlaybacksAGlobalOneKeepsTheLabel) {
    CCuelist* list = List("Gone");
    Fader(0).Assign(list);
    Button(0).Assign(list);
    // Lives on the stack with a bank as its parent, so the test calls its Refresh and Remove
    // directly.
    CPlayback global(Manager().GetItem(ptButton, 0), &Manager().GetContext(), ptGlobal, TCmdRecepient::PlaybackGlobal);
    global.SetLabel("Gone", true);
    global.Refresh(true);
    ASSERT_EQ(global.GetCuelist(), list);
    ASSERT_EQ(global.GetState(), psStopped);

    global.Remove(list);
    EXPECT_EQ(global.GetCuelist(), nullptr);
    EXPECT_EQ(global.GetLabel(), "Gone");
    EXPECT_EQ(global.GetState(), psUnknown);
    global.Refresh(false);
    // The cuelist still exists, so the kept label finds it again.
    EXPECT_EQ(global.GetCuelist(), list);

    // Through the engine, as the cue manager deletes it.
    global.Remove(list);
    // The global playback has already let go by hand and holds no pointer to the cuelist when it
    // is deleted.
    Cuelists().Remove(list);
    EXPECT_EQ(Fader(0).GetCuelist(), nullptr);
    EXPECT_EQ(Fader(0).GetLabel(), "");
    EXPECT_EQ(Button(0).GetCuelist(), nullptr);
}

// With fader start on, leaving 0 acts as Go+ and returning to 0 as a release. Flash held at 0 puts
// the release off until it is let go.
TEST_F(PlaybackCuelist, FaderStartGoesOnTheWayUpAndReleasesAtZero) {
    CCuelist* list = List("Main");
    CCuelist* rival = List("Rival");
    CPlayback& fader = Fader(0);
    fader.Assign(list);
    fader.SetFaderStart(true);
    fader.SetBundle(2);
    CPlayback& button = Button(3);
    button.Assign(rival);
    button.SetBundle(2);
    button.SetBackground(true);
    button.GoForward();
    // The rival has to be playing first, or its later stop would prove nothing.
    ASSERT_EQ(rival->GetState(), psPlaying);
    // Drops the rival's own go event, so that the Go+ found below is the fader's.
    EventTypes();

    // Leaving 0 is what counts, so even 0.01 starts the cuelist.
    fader.SetIntensity(0.01f);
    EXPECT_EQ(list->GetState(), psPlaying);
    // The bundle goes, background or not.
    EXPECT_NE(rival->GetState(), psPlaying);
    std::vector<unsigned> events = EventTypes();
    EXPECT_NE(std::find(events.begin(), events.end(), attGoPlus), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), attRelease), events.end());

    // Further up: no second go.
    fader.SetIntensity(0.5f);
    events = EventTypes();
    EXPECT_EQ(std::find(events.begin(), events.end(), attGoPlus), events.end());

    // Down with flash held: kept.
    fader.SetFlash(true);
    fader.SetIntensity(0.0f);
    EXPECT_EQ(list->GetState(), psPlaying);
    // Letting go of flash at zero releases.
    fader.SetFlash(false);
    // The fader already stands at 0, so the end of the flash is now the moment at which nothing
    // holds the cuelist any longer.
    EXPECT_NE(list->GetState(), psPlaying);

    // Up and down again without flash.
    Cycle();
    // A release takes time: a cycle has to pass before the playback shows psStopped and the second
    // round begins from rest.
    ASSERT_EQ(fader.GetState(), psStopped);
    fader.SetIntensity(0.3f);
    EXPECT_EQ(list->GetState(), psPlaying);
    // Clears away the events of the start, so the release found below belongs to the way down.
    EventTypes();
    fader.SetIntensity(0.0f);
    EXPECT_NE(list->GetState(), psPlaying);
    events = EventTypes();
    EXPECT_NE(std::find(events.begin(), events.end(), attRelease), events.end());
}

// On a button the flash takes the place of the fader's travel: pressing starts the cuelist and
// letting go releases it.
TEST_F(PlaybackCuelist, AButtonWithFaderStartRunsWhileFlashIsHeld) {
    CCuelist* list = List("Hit");
    CPlayback& button = Button(1);
    button.Assign(list);
    button.SetFaderStart(true);
    button.SetButtonPrimair(true, false);
    EXPECT_EQ(list->GetState(), psPlaying);
    button.SetButtonPrimair(false, false);
    EXPECT_NE(list->GetState(), psPlaying);

    // Solo let go while flash is still held keeps it running; flash let go
    // while solo is held releases it.
    Cycle();
    // Solo goes on before flash and off again first, so the cuelist now depends on flash alone.
    button.SetSolo(true);
    button.SetFlash(true);
    button.SetSolo(false);
    EXPECT_EQ(list->GetState(), psPlaying);
    button.SetSolo(true);
    // The outcome is not symmetric: with both held, letting go of solo changes nothing, but
    // letting go of flash releases even though solo is still on.
    button.SetFlash(false);
    EXPECT_NE(list->GetState(), psPlaying);

    // Flash with the modifier solos and starts it; letting go after the
    // modifier releases it and unmutes the others.
    button.SetSolo(false);
    // Two cycles let the release finish, since the next press has to begin from psStopped.
    Cycle(2);
    ASSERT_EQ(button.GetState(), psStopped);
    // Both playbacks are in bundle 0, so the button's solo will mute this fader and its end will
    // bring back 0.5.
    Fader(0).SetIntensity(0.5f);
    button.SetButtonPrimair(true, true);
    EXPECT_EQ(list->GetState(), psPlaying);
    EXPECT_FLOAT_EQ(Fader(0).DetermineIntensity(), 0.0f);
    button.SetButtonPrimair(false, false);
    EXPECT_NE(list->GetState(), psPlaying);
    EXPECT_FALSE(button.GetSolo());
    EXPECT_FLOAT_EQ(Fader(0).DetermineIntensity(), 0.5f);
}

// Uses the functions that a fresh playback has on its second, third and fourth buttons. Go+ acts
// when the button is let go, while Go- and Release act on the press.
TEST_F(PlaybackCuelist, ButtonFunctionsWithAndWithoutTheModifier) {
    CCuelist* list = List("Steps", 4);
    CPlayback& fader = Fader(0);
    fader.Assign(list);
    struct Step {
        const char* name;
        std::function<void()> press;
        int index;
        TPlayState state;
        std::vector<unsigned> events;
    };
    // The steps build on each other and cannot be reordered: the cue index runs -1, 0, 1, 2, then
    // back to 1 and 0 with the modifier, and forward to 1 again. The release keeps index 1 and
    // changes only the state.
    const std::vector<Step> steps = {
        {"Go+ pressed", [&] { fader.SetButtonSecundair(true, false); }, -1, psStopped, {}},
        {"Go+ released", [&] { fader.SetButtonSecundair(false, false); }, 0, psPlaying, {attGoPlus}},
        {"Go+ again", [&] { fader.SetButtonSecundair(false, false); }, 1, psPlaying, {attGoPlus}},
        {"Go+ again", [&] { fader.SetButtonSecundair(false, false); }, 2, psPlaying, {attGoPlus}},
        {"Go+ with modifier", [&] { fader.SetButtonSecundair(false, true); }, 1, psPlaying, {attGoMinus}},
        {"Go- with modifier", [&] { fader.SetButtonTertiair(true, true); }, 0, psPlaying, {attGoMinus}},
        {"Go+ as primary", [&] { fader.PerformFunction(pfGoPlus, false, false); }, 1, psPlaying, {attGoPlus}},
        {"Release", [&] { fader.SetButtonQuadruple(true, false); }, 1, psReleasing, {attRelease}},
    };
    EventTypes();
    for (const Step& step : steps) {
        step.press();
        EXPECT_EQ(list->GetCueIndex(), step.index) << step.name;
        EXPECT_EQ(list->GetState(), step.state) << step.name;
        // The playback's copy of the state has to follow at once, without a cycle in between.
        EXPECT_EQ(fader.GetState(), step.state) << step.name;
        std::vector<unsigned> events = EventTypes();
        // State events come along with these changes but are not what the table lists, so they are
        // taken out before the exact comparison.
        events.erase(std::remove(events.begin(), events.end(), attState), events.end());
        EXPECT_EQ(events, step.events) << step.name;
    }
    // Without a cuelist: no events, no crash.
    Fader(1).SetButtonSecundair(false, false);
    Fader(1).SetButtonTertiair(true, true);
    Fader(1).SetButtonQuadruple(true, false);
    Fader(1).Jump(0.5f, false);
    EXPECT_TRUE(EventTypes().empty());
}

// A go releases the other playbacks with the same bundle number. Bundle 0 is the exception,
// although it does count as a bundle when a solo mutes.
TEST_F(PlaybackCuelist, BundlesReleaseTheOtherMembersExceptBundleZero) {
    for (unsigned bundle : {3u, 0u}) {
        Manager().Clear();
        // Fader(12) is bank 1, slot 4, so the release has to reach beyond the bank that the go
        // came from.
        Manager().Add(ptFader, -1, true);
        CPlayback& first = Fader(1);
        CPlayback& second = Fader(12);
        CPlayback& third = Button(0);
        // The bundle number in the labels keeps the cuelists of the two rounds apart.
        first.Assign(List("A" + std::to_string(bundle)));
        second.Assign(List("B" + std::to_string(bundle)));
        third.Assign(List("C" + std::to_string(bundle)));
        first.SetBundle(bundle);
        second.SetBundle(bundle);
        third.SetBundle(bundle + 1);
        second.GoForward();
        third.GoForward();
        // Goes last, because the start that does the releasing has to find the others already
        // playing.
        first.GoForward();
        EXPECT_EQ(first.GetCuelist()->GetState(), psPlaying) << bundle;
        // Reads as two expectations in one: in bundle 3 the second playback must have stopped, in
        // bundle 0 it must still be playing.
        EXPECT_EQ(second.GetCuelist()->GetState() == psPlaying, bundle == 0) << bundle;
        EXPECT_EQ(third.GetCuelist()->GetState(), psPlaying) << bundle;
    }
}

// Every refresh of the playbacks passed the beat to their cuelists again,
// which resets every cue but the current one: a Wait cue running beside it
// started over whenever anything in the show changed.
TEST_F(PlaybackCuelist, OnlyTheBeatItselfResetsTheCuesOfARunningList) {
    CCuelist* list = List("Running", 3);
    for (unsigned i = 0; i < 3; ++i) {
        // Long enough that both cues are still running after the few cycles each case takes.
        Times(list->GetItemCue(i), 0.0, 4.0, 4.0);
    }
    // The Wait cue runs beside the current first cue; being active but not current, it is the one
    // that a needless beat would reset.
    list->GetItemCue(1)->SetCondition(ccWait);
    CCuelist* other = List("Other");
    CPlayback& fader = Fader(0);
    fader.Assign(list);
    fader.SetIntensity(1.0f);
    const CCue* wait = list->GetItemCue(1);
    const float beat = Manager().GetItem(ptFader, 0)->GetBeatDuration();

    struct Case {
        const char* edit;
        std::function<void()> make;
        bool resets;
    };
    // The order matters in places: the removal looks up the cuelist that the row before it added.
    const std::vector<Case> cases = {
        {"a cue renamed", [&] { list->GetItemCue(2)->SetLabel("Renamed"); }, false},
        {"a cuelist added", [&] { Cuelists().Add("Added", -1, false); }, false},
        {"a cuelist removed", [&] { Cuelists().Remove(Cuelists().GetItem("Added")); }, false},
        {"another cuelist relabelled", [&] { other->SetLabel("Elsewhere"); }, false},
        {"the playbacks refreshed", [&] { Manager().Refresh(); }, false},
        {"the same list assigned again", [&] { fader.Assign(list); }, false},
        // The cases that do reset.
        {"bound by another playback", [&] { Button(5).Assign(list); }, true},
        {"a tempo change", [&] { Manager().SetBeatDuration(beat * 2.0f); }, true},
        {"a tempo-divider change", [&] { list->SetTempoDivider(td2_1); }, true},
    };
    for (const Case& c : cases) {
        // Stops and starts over, so that each edit meets the same picture whatever the previous
        // one did to the cues.
        fader.StopInstantly();
        fader.GoForward();
        Cycle(4);
        ASSERT_EQ(list->GetCountActive(), 2u) << c.edit;
        ASSERT_EQ(list->GetItemActive(1), wait) << c.edit;
        const CTime position = wait->GetPosition();
        // The cue has to have moved on from zero, or a reset to zero could not be told from a cue
        // that never ran.
        ASSERT_GT(position, CTime()) << c.edit;
        c.make();
        // A reset shows in two ways, position back at zero and state idle, and both have to agree
        // with the row.
        EXPECT_EQ(wait->GetPosition() == CTime(), c.resets) << c.edit;
        EXPECT_EQ(wait->GetState() == csIdle, c.resets) << c.edit;
        if (!c.resets) {
            // An unchanged position could also mean a cue that got stuck, so one more cycle has to
            // carry it further.
            Cycle();
            EXPECT_EQ(list->GetCountActive(), 2u) << c.edit;
            EXPECT_GT(wait->GetPosition(), position) << c.edit;
        }
    }

    // A list whose beat came from elsewhere is given the bank's again.
    list->SetBeatDuration(0.2f);
    // The counterpart to the rows above: a refresh that simply no longer passed on any beat would
    // get through its row there but leave this cuelist at 0.2.
    Manager().Refresh();
    EXPECT_FLOAT_EQ(list->GetBeatDuration(), Manager().GetItem(ptFader, 0)->GetBeatDuration());
}

// The argument type picks the meaning: a float is a fraction of the cuelist, an unsigned a cue
// index and a CCueNumber the number of a cue.
TEST_F(PlaybackCuelist, JumpsGoToTheCueThePlaybackAsks) {
    CCuelist* list = List("Five", 5);
    CPlayback& button = Button(2);
    button.Assign(list);
    struct Case {
        std::function<void()> jump;
        int index;
    };
    // With five cues 0.5 gives 2.5 and so index 2, and 0.99 gives 4.95 and so index 4. Cue number
    // 2 is index 1. A fraction of 1.0 would be index 5, past the last, so the place stays at 1;
    // that row and the next rely on the jump before them. -3.0 ends at the first cue.
    for (const Case& c : {Case{[&] { button.Jump(0.5f, false); }, 2}, Case{[&] { button.Jump(0.0f, false); }, 0},
                          Case{[&] { button.Jump(0.99f, false); }, 4}, Case{[&] { button.Jump(3u, false); }, 3},
                          Case{[&] { button.Jump(CCueNumber(2, 0), false); }, 1},
                          // Past the cues or NaN: the cuelist keeps its place or starts at the first.
                          Case{[&] { button.Jump(1.0f, false); }, 1}, Case{[&] { button.Jump(1e30f, false); }, 1},
                          Case{[&] { button.Jump(-3.0f, false); }, 0}}) {
        c.jump();
        EXPECT_EQ(list->GetCueIndex(), c.index);
    }
    button.StopInstantly();
    // Stopped at once, with no cycle in between, unlike a release.
    EXPECT_EQ(list->GetState(), psStopped);
}

// Playing is not editing: were it marked, the automatic save would write the
// unchanged show every 10 s and the operator would see it as modified.
TEST_F(PlaybackCuelist, AShowThatOnlyPlaysStaysUnmodifiedUntilTheFaderMoves) {
    CCuelist* list = List("Loop", 3);
    list->SetRepeat(rpLoop);
    for (unsigned i = 0; i < list->GetCountCue(); ++i) {
        CCue* cue = list->GetItemCue(i);
        // Follow makes the cues start one another, so after the single go the cuelist runs on its
        // own.
        cue->SetCondition(ccFollow);
        Times(cue, 0.0, 0.1, 0.1);
        // The middle cue has 0.25 between two of 1.0, so the dimmer value really changes while the
        // loop runs.
        Set(cue, m_wash, atDimmer, CArg(i == 1 ? 0.25f : 1.0f));
    }
    CPlayback& fader = Fader(0);
    fader.Assign(list);
    fader.SetIntensity(1.0f);
    fader.GoForward();
    // A programmer value on the same attribute joins in, so that path is covered by the check for
    // marks as well.
    m_engine->GetProgrammer()->SetAttribute(m_wash, atDimmer, CArg(0.5f));
    Cycle();
    // The setup did edit the show; the marks are lowered after a first cycle, so that any found at
    // the end come from playing alone.
    Manager().SetModified(false);
    Cuelists().SetModified(false);
    Fixtures().SetModified(false);
    Universes().SetModified(false);

    // Under 400 cycles, so that no automatic save clears a mark unseen.
    std::vector<bool> seen(list->GetCountCue(), false);
    // Counts how often the cue index falls, which in this forward loop means the step from the
    // last cue to the first.
    unsigned wraps = 0;
    int last = list->GetCueIndex();
    for (unsigned i = 0; i < 300; ++i) {
        Cycle();
        const int index = list->GetCueIndex();
        // The index can be -1 when there is no current cue, which must not be used as a position
        // in the vector.
        if (index >= 0 && static_cast<size_t>(index) < seen.size()) {
            seen[static_cast<size_t>(index)] = true;
        }
        wraps += index < last ? 1 : 0;
        last = index;
    }
    // These checks guard against an idle run: without all three cues seen and at least two wraps,
    // the missing marks would say nothing about playing.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 3);
    EXPECT_GE(wraps, 2u);
    EXPECT_EQ(list->GetState(), psPlaying);
    EXPECT_FALSE(Manager().GetModified());
    EXPECT_FALSE(Cuelists().GetModified());
    EXPECT_FALSE(Fixtures().GetModified());
    EXPECT_FALSE(Universes().GetModified());

    // The fader's level is saved with the show: moving it is an edit.
    fader.SetIntensity(0.5f);
    EXPECT_TRUE(Manager().GetModified());
}

} // namespace
