/*
 * Checks the OSC remote from both ends: the incoming addresses that drive the dashboards and the
 * outgoing messages that report their state. Two builders write out the expected lists, which the
 * tests compare row by row with the twelve incoming and twelve outgoing lists the remote holds.
 * The first fixture hands encoded datagrams straight to the server and steps its clock, as queued
 * messages act only on a clock step. The second adds a running server and a real UDP socket on the
 * forward list, and reads what each change sends. Several tests run their rows on one engine, so a
 * row can depend on the state left by the rows before it.
 */
#include "engine/action/OscRemote.h"

#include "app/App.h"
#include "app/Logger.h"
#include "engine/action/Action.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/action/SelectionAction.h"
#include "engine/action/SelectionActionTask.h"
#include "engine/action/SelectionActionlist.h"
#include "engine/core/DashboardBankTestSupport.h"
#include "engine/core/OscTestSupport.h"
#include "engine/dashboard/DashboardCommand.h"
#include "engine/dashboard/DashboardMaster.h"
#include "engine/dashboard/DashboardProgWheel.h"
#include "engine/dashboard/DashboardSelection.h"
#include "engine/dashboard/DashboardTempo.h"
#include "engine/network/NetTestSupport.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace osc_remote_test {

// Sent as a level to show that the dashboard keeps the value it had. A plain comparison with it
// would fail whatever the level was, so the tests compare with the earlier level instead.
constexpr float c_nan = std::numeric_limits<float>::quiet_NaN();

// One remote action as the address set describes it.
struct SRow {
    std::string address;
    TActionTaskType type;
    TActionTaskFeature feature;
    TActionTaskFunction function;
    // Left at its default, this has the type arUnknown, which the comparing test takes as "not
    // stated" and skips. A row therefore sets it only where the task must name a certain strip or
    // grid button.
    CArg identifier;
    // Skipped by the comparison in the same way when left at its default. Page rows use it for the
    // page index and wheel rows for the wheel index, both counted from 0.
    CArg parameter;
};

// The incoming address set from its families, list by list in row order.
// A strip task keeps the strip index it is given as the strip's number text.
std::vector<std::vector<SRow>> AddressSet() {
    // The position is part of the contract: entry l here is compared with item l of the remote,
    // and the order inside each list with the order of its actions.
    std::vector<std::vector<SRow>> lists(12);
    // The defaults fit the common row: a control function and neither identifier nor parameter
    // stated. Only the page rows pass a function of their own.
    const auto add = [](std::vector<SRow>& list, const std::string& address, TActionTaskType type,
                        TActionTaskFeature feature, CArg identifier = CArg(), CArg parameter = CArg(),
                        TActionTaskFunction function = atfuControl) {
        list.push_back({address, type, feature, function, identifier, parameter});
    };
    // Addresses count strips from 1 to 8. Seven controls per fader strip give 7 x 8 = 56 rows and
    // four per button strip give 4 x 8 = 32, grouped by strip and not by control.
    for (unsigned n = 1; n <= 8; ++n) {
        const std::string number = std::to_string(n);
        // Only the first element spells out std::pair; the element type is deduced from it and the
        // bare braces that follow are converted to it. Removing that first element means writing
        // the type out on the next one.
        for (const auto& [name, feature] : {std::pair{"button-primair", atfeButtonPrimair},
                                            {"button-secundair", atfeButtonSecundair},
                                            {"button-tertiair", atfeButtonTertiair},
                                            {"level-primair", atfeLevelPrimair},
                                            {"level-secundair", atfeLevelSecundair},
                                            {"level-tertiair", atfeLevelTertiair},
                                            {"level-quadruple", atfeLevelQuadruple}}) {
            // The identifier is the number as text, "3" for strip 3, and not the index 2. The grid
            // rows further down use a numeric index from 0 instead.
            add(lists[0], std::string("/playback-fader/") + name + number, attDashboardPlaybackFader, feature,
                CArg(number));
        }
        for (const auto& [name, feature] : {std::pair{"button-secundair", atfeButtonSecundair},
                                            {"button-tertiair", atfeButtonTertiair},
                                            {"level-secundair", atfeLevelSecundair},
                                            {"level-tertiair", atfeLevelTertiair}}) {
            add(lists[1], std::string("/playback-button/") + name + number, attDashboardPlaybackButton, feature,
                CArg(number));
        }
    }
    for (const char* bank : {"/playback-fader/", "/playback-button/"}) {
        // An empty lists[2] marks the first pass. Type and target list must both be picked before
        // the first add, because that add fills lists[2] and would turn the test round in the
        // middle of the pass.
        const TActionTaskType type = lists[2].empty() ? attDashboardBankFader : attDashboardBankButton;
        std::vector<SRow>& list = lists[2].empty() ? lists[2] : lists[3];
        add(list, std::string(bank) + "bank-down", type, atfePageDown);
        add(list, std::string(bank) + "bank-up", type, atfePageUp);
    }
    for (const auto& [name, feature] : {std::pair{"previous", atfeButtonPrimair},
                                        {"next", atfeButtonSecundair},
                                        {"all", atfeButtonTertiair},
                                        {"none", atfeButtonQuadruple}}) {
        // These four share the "/playback-fader/" prefix with the strips but work the fixture
        // selection, so the prefix alone does not tell which dashboard an address belongs to.
        add(lists[4], std::string("/playback-fader/") + name, attDashboardSelection, feature);
    }
    add(lists[5], "/playback-fader/tap", attDashboardTempo, atfeButtonPrimair);
    add(lists[5], "/playback-fader/break", attDashboardTempo, atfeButtonSecundair);
    add(lists[6], "/dashboard/master/intensity", attDashboardMaster, atfeLevelPrimair);
    add(lists[6], "/dashboard/master/blackout", attDashboardMaster, atfeButtonPrimair);
    // Release and record each appear twice, under the fader and the programmer prefix, with the
    // same type and feature. Either address must work the same programmer button. These twelve
    // rows, eight pages and fourteen wheels make the list's 34.
    for (const auto& [address, feature] : {std::pair{"/playback-fader/release", atfeRelease},
                                           {"/playback-fader/record", atfeRecord},
                                           {"/programmer/release", atfeRelease},
                                           {"/programmer/record", atfeRecord},
                                           {"/programmer/highlight", atfeHighlight},
                                           {"/programmer/dump", atfeDump},
                                           {"/programmer/rename", atfeRename},
                                           {"/programmer/load", atfeLoad},
                                           {"/programmer/shift", atfeShift},
                                           {"/programmer/blind", atfeBlind},
                                           {"/programmer/knockout", atfeKnockout},
                                           {"/programmer/clear", atfeClear}}) {
        add(lists[7], address, attDashboardProgrammer, feature);
    }
    const char* pages[] = {"beam", "position", "colourmix", "colourfix", "gobo", "custom", "misc", "frame"};
    for (unsigned p = 0; p < 8; ++p) {
        // A page row sets a fixed value, the page index, instead of passing on the message's
        // argument. That is why a message with false as its argument still selects the page.
        add(lists[7], std::string("/programmer/") + pages[p], attDashboardProgrammer, atfePage, CArg(), CArg(p),
            atfuSet);
    }
    for (unsigned w = 1; w <= 14; ++w) {
        // The address counts from 1 and the parameter from 0: "/programmer/wheel6" carries 5. The
        // programmer's wheel offset is added when the message acts, so the row itself does not
        // depend on it.
        add(lists[7], "/programmer/wheel" + std::to_string(w), attDashboardProgrammer, atfeWheel, CArg(), CArg(w - 1));
    }
    for (unsigned k = 0; k < 10; ++k) {
        // This relies on the ten key features following one another in the enum, so that atfeKey0
        // + 7 is the feature for digit 7. A value inserted among them would break the digits after
        // it.
        add(lists[8], "/playback-button/" + std::to_string(k), attDashboardCommand,
            static_cast<TActionTaskFeature>(atfeKey0 + k));
    }
    for (const auto& [name, feature] : {std::pair{"back", atfeBack},
                                        {"all", atfeAll},
                                        {"minus", atfeMinus},
                                        {"plus", atfePlus},
                                        {"thru", atfeThru},
                                        {"full", atfeFull},
                                        {"at", atfeAt},
                                        {"enter", atfeEnter},
                                        {"period", atfePeriod}}) {
        add(lists[8], std::string("/playback-button/") + name, attDashboardCommand, feature);
    }
    // The order of the three grids fixes their places: groups in list 9, fixtures in list 10 and
    // palettes in list 11.
    const std::pair<const char*, TActionTaskType> grids[] = {{"/groups/button", attDashboardGroupGrid},
                                                             {"/fixtures/button", attDashboardFixtureGrid},
                                                             {"/palettes/button", attDashboardPaletteGrid}};
    for (unsigned g = 0; g < 3; ++g) {
        for (unsigned b = 1; b <= 72; ++b) {
            // Button numbers in the address run from 1 to 72 and the identifier from 0 to 71, so
            // "/fixtures/button65" names grid button 64.
            add(lists[9 + g], grids[g].first + std::to_string(b), grids[g].second, atfeButtonPrimair, CArg(b - 1));
        }
    }
    return lists;
}

// The dashboards of the bank test's engine, three banks of each kind, and
// OSC messages handed to the OSC server as its receive thread would.
class OscRemote : public DashboardBankTest {
protected:
    // The base fixture builds the engine, so it has to run first. The three banks of each kind
    // give the paging tests pages 0 to 2 to move through.
    void SetUp() override {
        DashboardBankTest::SetUp();
        Banks(ptFader, 3);
        Banks(ptButton, 3);
        Reports();
    }
    COscRemote& Remote() { return *m_engine->GetOscRemote(); }
    COscManager& Osc() { return *m_engine->GetOscManager(); }
    CDashboardMaster& Master() { return *m_engine->GetDashboardMaster(); }
    // Takes the strip number as the addresses write it, from 1, and turns it into the bank's index
    // from 0. A number of 0 would wrap round, as n is unsigned.
    CDashboardPlayback& Strip(CDashboardBank& bank, unsigned n) { return *bank.GetItem(n - 1); }
    // The line being typed: the command line's last.
    std::string Line() { return CommandLine().GetItem(CommandLine().GetCount() - 1); }

    // Queued, then handled by one clock step of the server.
    void Send(const std::string& datagram) {
        Queue(datagram);
        // One step stands for a 25 ms cycle. A press and its release sent through here are
        // therefore handled in two separate steps, not together in one.
        Osc().OnClock(0.025f);
    }
    void Queue(const std::string& datagram) {
        // Only puts the datagram in the server's queue; nothing acts until the server's OnClock.
        // The flood tests use this directly to fill the queue without draining it. The address is
        // just the stated sender, and no socket takes part.
        Osc().HandleIncommingOsc(reinterpret_cast<const unsigned char*>(datagram.data()),
                                 static_cast<unsigned>(datagram.size()), CIpAddress("127.0.0.1:5000"));
    }
    // In OSC the type tags T and F are the value themselves, so these messages carry no argument
    // bytes. Tests also use them as expected output, comparing the encoded bytes.
    static std::string True(const std::string& address) { return OscMessage(address, "T"); }
    static std::string False(const std::string& address) { return OscMessage(address, "F"); }
    static std::string Float(const std::string& address, float value) {
        return OscMessage(address, "f", OscFloat(value));
    }
    static std::string Int(const std::string& address, uint32_t value) {
        return OscMessage(address, "i", OscInt(value));
    }
    // The events a message raised besides its own.
    std::vector<CActionManager::SEvent> EventsAfter(const std::string& datagram) {
        // Events are recorded around a whole Send, clock step included, because the message is
        // handled only in that step.
        std::vector<CActionManager::SEvent> events = EventsOf([&] { Send(datagram); });
        // Only the first event is removed, and only if its source is OSC. What stays is what the
        // message set off, so an empty result means that no action changed anything that raises an
        // event.
        if (!events.empty() && events.front().source == asOsc) {
            events.erase(events.begin());
        }
        return events;
    }
};

// Compares every incoming action with the expected row at the same place: source, label, trigger
// and single task. Sizes are checked with ASSERT before the inner loop, since a shorter list would
// otherwise be read past its end.
TEST_F(OscRemote, HoldsTheAddressSetInRowOrder) {
    const std::vector<std::vector<SRow>> lists = AddressSet();
    const char* labels[] = {"incoming",
                            "incoming playback button",
                            "incoming",
                            "incoming bank button",
                            "incoming",
                            "incoming tempo",
                            "incoming master",
                            "incoming programmer",
                            "incoming command line",
                            "incoming groups",
                            "incoming fixtures",
                            "incoming palettes"};
    // One count per list. They add up to 369: 153 in the first nine lists and 3 x 72 = 216 in the
    // grids.
    const unsigned counts[] = {56, 32, 2, 2, 4, 2, 2, 34, 19, 72, 72, 72};
    // Twelve incoming lists come first and twelve outgoing lists follow. This test reads items 0
    // to 11 only.
    ASSERT_EQ(Remote().GetCount(), 24u);
    std::map<std::string, unsigned> seen;
    unsigned total = 0;
    for (unsigned l = 0; l < 12; ++l) {
        const CActionlist& list = *Remote().GetItem(l);
        EXPECT_EQ(list.GetSource(), asOsc) << l;
        EXPECT_EQ(list.GetLabel(), labels[l]) << l;
        // No manager and an index of -1 mark a list that stands apart from the show's own action
        // lists.
        EXPECT_EQ(list.GetManager(), nullptr) << l;
        EXPECT_EQ(list.GetIndex(), -1) << l;
        ASSERT_EQ(list.GetCount(), counts[l]) << l;
        ASSERT_EQ(lists[l].size(), counts[l]) << l;
        total += list.GetCount();
        for (unsigned a = 0; a < list.GetCount(); ++a) {
            const SRow& row = lists[l][a];
            SCOPED_TRACE(row.address);
            const CAction& action = *list.GetItem(a);
            EXPECT_EQ(action.GetType(), tstUnknown);
            const CActionTrigger& trigger = action.GetTrigger();
            EXPECT_EQ(trigger.GetType(), attString);
            // The trigger is a string that reacts to any change, so press, release and level
            // messages for one address all meet the same action, and its task works out what the
            // argument means.
            EXPECT_EQ(trigger.GetFlank(), afChange);
            EXPECT_TRUE(trigger.GetIdentifier() == CArg(0u));
            EXPECT_EQ(trigger.GetValue().GetString(), row.address);
            ++seen[trigger.GetValue().GetString()];
            ASSERT_EQ(action.GetCount(), 1u);
            const CActionTask& task = *action.GetItem(0u);
            EXPECT_EQ(task.GetType(), row.type);
            EXPECT_EQ(task.GetFeature(), row.feature);
            EXPECT_EQ(task.GetFunction(), row.function);
            // Checked only where the row states an identifier. An unstated one is passed over
            // here, not required to be empty.
            if (row.identifier.GetType() != arUnknown) {
                EXPECT_TRUE(task.GetIdentifier() == row.identifier) << task.GetIdentifier().SaveToString();
            }
            if (row.parameter.GetType() != arUnknown) {
                EXPECT_TRUE(task.GetParameter1() == row.parameter) << task.GetParameter1().SaveToString();
            }
        }
    }
    EXPECT_EQ(total, 369u);
    // An address in two rows would run two actions for one message. The map gathers addresses over
    // all twelve lists, so a clash between lists shows up as well.
    for (const auto& [address, times] : seen) {
        EXPECT_EQ(times, 1u) << address;
    }
    // The numbers just outside each range, such as strip 0 and 9, wheel 0 and 15 or button 73,
    // must be missing from the set.
    for (const char* outside :
         {"/playback-fader/button-primair0", "/playback-fader/level-primair9", "/playback-button/level-tertiair9",
          "/programmer/wheel0", "/programmer/wheel15", "/groups/button0", "/fixtures/button73", "/palettes/button73"}) {
        EXPECT_EQ(seen.count(outside), 0u) << outside;
    }
}

// The lists are no part of the show: nothing of them is counted, saved,
// selected or mirrored, even while their actions run.
TEST_F(OscRemote, StaysOutsideTheShow) {
    EXPECT_EQ(Actions().GetCount(), 0u);
    // The show has no lists at this point, yet OSC events are taken: the manager also answers for
    // the remote's lists. Art-Net has no list on either side and is refused.
    EXPECT_TRUE(Actions().TakesEvents(asOsc));
    EXPECT_FALSE(Actions().TakesEvents(asArtNet));
    // Runs real actions first, a grid press with its release and a master level, so that the
    // reports read next cover the lists at work and not only at rest.
    Send(True("/groups/button1"));
    Send(False("/groups/button1"));
    Send(Float("/dashboard/master/intensity", 0.5f));
    for (const CCmdItem& item : Reports()) {
        const TCmdRecepient recipient = item.GetRecepient();
        EXPECT_TRUE(recipient != TCmdRecepient::ActionManager && recipient != TCmdRecepient::Actionlist &&
                    recipient != TCmdRecepient::Action && recipient != TCmdRecepient::ActionTask &&
                    recipient != TCmdRecepient::SelectionActionlist && recipient != TCmdRecepient::SelectionAction &&
                    recipient != TCmdRecepient::SelectionActionTask)
            << static_cast<int>(recipient) << " " << static_cast<int>(item.GetCommand());
    }
    EXPECT_EQ(m_engine->GetSelectionActionlist()->GetCount(), 0u);
    EXPECT_EQ(m_engine->GetSelectionAction()->GetCount(), 0u);
    EXPECT_EQ(m_engine->GetSelectionActionTask()->GetCount(), 0u);
    // Saving into an empty element and finding no child shows that the 24 remote lists leave no
    // trace in the show file.
    TiXmlElement section("actions");
    Actions().Save(&section);
    EXPECT_EQ(section.FirstChild(), nullptr);
    EXPECT_EQ(Actions().GetCount(), 0u);
}

// Each row: the messages, in order, then what must hold.
struct SEffect {
    const char* name;
    // Each message gets a clock step of its own, so a press and a release in one row are seen one
    // after the other.
    std::vector<std::string> messages;
    // Evaluated once, after the row's last message. It captures the test's locals by reference, so
    // it reads the dashboards as they are at that time.
    std::function<bool()> holds;
};

// Sends messages for each kind of dashboard and looks at the dashboard state they leave. The rows
// form one sequence: a button pressed in one row can be let go in the next, and blackout is
// switched on by one row and off by the following one with the same two messages.
TEST_F(OscRemote, MessagesDriveTheControlSurface) {
    CDashboardProgrammer& programmer = Dashboard();
    CDashboardSelection& selection = *m_engine->GetDashboardSelection();
    CDashboardTempo& tempo = *m_engine->GetDashboardTempo();
    CDashboardCommand& keypad = *m_engine->GetDashboardCommand();
    // Levels pass through 32-bit floats and scaling, so they are compared within a small
    // tolerance.
    const auto near = [](float a, float b) { return std::fabs(a - b) < 1e-4f; };
    // Taken before any key is sent. The digit row expects exactly this text with "5" added,
    // although the key is both pressed and released.
    const std::string typed = Line();
    // Only true holds a strip button down; false, an integer 1 and a string all let it go. The FX
    // rate has its own scale: 0.75 sent reads back as 0.5. An integer for the grand master is
    // divided by 255, so 128 gives about 0.502. In the fixture grid, button65 and button72 choose
    // pages 0 and 7, so these buttons act as page keys.
    const SEffect effects[] = {
        {"primary button pressed",
         {True("/playback-fader/button-primair3")},
         [&] { return Strip(FaderBank(), 3).GetDown(dpbPrimair); }},
        {"released by false",
         {False("/playback-fader/button-primair3")},
         [&] { return !Strip(FaderBank(), 3).GetDown(dpbPrimair); }},
        {"released by an integer",
         {True("/playback-fader/button-primair3"), Int("/playback-fader/button-primair3", 1)},
         [&] { return !Strip(FaderBank(), 3).GetDown(dpbPrimair); }},
        {"released by a string",
         {True("/playback-fader/button-primair3"), OscMessage("/playback-fader/button-primair3", "s", OscPadded("on"))},
         [&] { return !Strip(FaderBank(), 3).GetDown(dpbPrimair); }},
        {"intensity",
         {Float("/playback-fader/level-primair1", 0.5f)},
         [&] { return near(Strip(FaderBank(), 1).GetLevel(dplIntensity), 0.5f); }},
        {"not a number is no level",
         {Float("/playback-fader/level-primair1", c_nan)},
         [&] { return near(Strip(FaderBank(), 1).GetLevel(dplIntensity), 0.5f); }},
        {"FX rate",
         {Float("/playback-fader/level-quadruple8", 0.75f)},
         [&] { return near(Strip(FaderBank(), 8).GetLevel(dplFxRate), 0.5f); }},
        {"button bank speed",
         {Float("/playback-button/level-secundair2", 0.25f)},
         [&] { return near(Strip(ButtonBank(), 2).GetLevel(dplSpeed), 0.25f); }},
        {"next page",
         {True("/playback-fader/bank-up"), False("/playback-fader/bank-up")},
         [&] { return FaderBank().GetPage() == 1; }},
        {"both bank buttons",
         {True("/playback-fader/bank-up"), False("/playback-fader/bank-up"), True("/playback-fader/bank-up"),
          True("/playback-fader/bank-down"), False("/playback-fader/bank-down"), False("/playback-fader/bank-up")},
         [&] { return FaderBank().GetPage() == 0; }},
        {"release from the fader prefix",
         {True("/playback-fader/release")},
         [&] { return programmer.GetDown(dpbRelease); }},
        {"release let go", {False("/playback-fader/release")}, [&] { return !programmer.GetDown(dpbRelease); }},
        {"release from the programmer prefix",
         {True("/programmer/release")},
         [&] { return programmer.GetDown(dpbRelease); }},
        {"page by any argument",
         {False("/programmer/release"), False("/programmer/colourmix")},
         [&] { return programmer.GetPage() == ppColourmix; }},
        {"keypad digit",
         {True("/playback-button/5"), False("/playback-button/5")},
         [&] { return Line() == typed + "5"; }},
        {"keypad all", {True("/playback-button/all")}, [&] { return keypad.GetDown(dcbAll); }},
        {"selection all",
         {False("/playback-button/all"), True("/playback-fader/all")},
         [&] { return selection.GetDown(TDashSelectionButton(2)) && !keypad.GetDown(dcbAll); }},
        {"tap",
         {False("/playback-fader/all"), True("/playback-fader/tap")},
         [&] { return tempo.GetDown(TDashTempoButton(0)); }},
        {"grand master from an integer",
         {Int("/dashboard/master/intensity", 128)},
         [&] { return near(Master().GetLevel(dmlIntensity), 128 / 255.0f); }},
        {"grand master from a float",
         {Float("/dashboard/master/intensity", 0.25f)},
         [&] { return near(Master().GetLevel(dmlIntensity), 0.25f); }},
        {"grand master ignores not a number",
         {Float("/dashboard/master/intensity", c_nan)},
         [&] { return near(Master().GetLevel(dmlIntensity), 0.25f); }},
        {"blackout on",
         {True("/dashboard/master/blackout"), False("/dashboard/master/blackout")},
         [&] { return Master().GetOn(dmbBlackout); }},
        {"blackout off",
         {True("/dashboard/master/blackout"), False("/dashboard/master/blackout")},
         [&] { return !Master().GetOn(dmbBlackout); }},
        {"fixture page 8",
         {True("/fixtures/button72"), False("/fixtures/button72")},
         [&] { return FixtureGrid().GetPage() == 7; }},
        {"fixture page 1",
         {True("/fixtures/button65"), False("/fixtures/button65")},
         [&] { return FixtureGrid().GetPage() == 0; }},
        {"group block", {True("/groups/button1")}, [&] { return GroupGrid().GetDown(TDashGridButton(0)); }},
    };
    // Order matters here. "Both bank buttons" starts on page 1, left by the row before it; two
    // steps up and one down would not end on page 0, so the 0 shows that holding both buttons goes
    // to the first page. EXPECT lets later rows run after a failure, but they may then fail only
    // because of the state they inherit.
    for (const SEffect& effect : effects) {
        for (const std::string& message : effect.messages) {
            Send(message);
        }
        EXPECT_TRUE(effect.holds()) << effect.name;
    }
}

// An address must match as a whole and in its exact case. The near misses are a capital letter,
// strip 9, a leading zero, a trailing blank and a valid address followed by 2000 more characters.
TEST_F(OscRemote, AddressesOutsideTheSetRunNothing) {
    for (const std::string& address :
         {std::string("/Playback-fader/level-primair1"), std::string("/playback-fader/level-primair9"),
          std::string("/groups/button01"), std::string("/playback-fader/level-primair1 "),
          "/programmer/clear" + std::string(2000, 'x')}) {
        // Two argument types are tried, as a level could fail to act where a press would. The name
        // is cut to 40 characters to keep a failure message for the very long address readable.
        EXPECT_TRUE(EventsAfter(Float(address, 0.75f)).empty()) << address.substr(0, 40);
        EXPECT_TRUE(EventsAfter(True(address)).empty()) << address.substr(0, 40);
    }
    // Nothing but a blob: the server drops it.
    EXPECT_TRUE(EventsOf([&] { Send(OscMessage("/groups/button1", "b", OscInt(1) + "xxxx")); }).empty());
    EXPECT_FALSE(GroupGrid().GetDown(TDashGridButton(0)));
}

// Shows that a wheel address is relative to the offset. With an offset of 4, "/programmer/wheel6"
// carries index 5 and reaches wheel 5 + 4 = 9, the tenth. The expected value comes from setting
// that wheel directly, so the test needs no knowledge of how 0.3 turns into an attribute value.
TEST_F(OscRemote, AWheelAddressCountsFromTheWheelOffset) {
    CFixture* mover = AddMover(0, 20);
    Selection().Set(std::vector<CFixtureSub*>{mover});
    Dashboard().SetPage(ppBeam);
    // The clock step lets the programmer take up the new selection and page before its wheels are
    // used.
    Dashboard().OnClock(0.0f);
    // Of the page's wheels the mover has the first and the tenth.
    Dashboard().IncrementWheelOffset(4, 4);
    ASSERT_EQ(Dashboard().GetWheelOffset(), 4);
    ASSERT_GT(Dashboard().GetCount(), 9u);
    // What the tenth wheel set to 0.3 gives the programmer.
    const TAttribute attribute = Dashboard().GetItem(9)->GetAttribute();
    const CArg before = Programmer().GetValue(attribute);
    Dashboard().GetItem(9)->Set(CArg(0.3f));
    const CArg tenth = Programmer().GetValue(attribute);
    // If 0.3 left the attribute as it was, the later comparison would hold without the message
    // having done anything. This rules that out.
    ASSERT_FALSE(tenth == before);
    // The value set by hand has to be gone before the message is sent, and the check after the
    // clock step confirms it. Otherwise the message could do nothing and the test would still
    // pass.
    Programmer().Clear();
    Dashboard().OnClock(0.0f);
    ASSERT_TRUE(Programmer().GetValue(attribute) == before);
    Send(Float("/programmer/wheel6", 0.3f));
    EXPECT_TRUE(Programmer().GetValue(attribute) == tenth) << Programmer().GetValue(attribute).SaveToString();
    // Past the last wheel: nothing.
    Send(Float("/programmer/wheel14", 0.7f));
    EXPECT_TRUE(Programmer().GetValue(attribute) == tenth);
}

// Once each: the digit types once; a user list of the same address runs
// first; without forward addresses messages still act.
TEST_F(OscRemote, AMessageRunsEachMatchingActionOnceAfterTheUsersLists) {
    // Forwarding is switched on and its list then emptied, the case in which messages have no
    // destination but must still run their actions.
    m_engine->GetOptions()->SetForwardOsc(true);
    while (m_engine->GetOptions()->GetCountForwardOsc() > 0) {
        m_engine->GetOptions()->RemoveForwardOsc(0);
    }
    const std::string typed = Line();
    // Press and release match the same action, so it runs twice. Only the press may type, which
    // leaves one "7".
    Send(True("/playback-button/7"));
    Send(False("/playback-button/7"));
    EXPECT_EQ(Line(), typed + "7");

    // A list of the show's own that listens to OSC, beside the remote's built-in lists. Its
    // trigger below takes "/programmer/clear", an address the remote also has.
    CAction* user = Actions().Add(asOsc, -1, true)->Add();
    CActionTrigger trigger(attString, afChange);
    trigger.SetValue(CArg(std::string("/programmer/clear")));
    user->SetTrigger(trigger);
    CActionTask* task = user->Add(attDashboardMaster);
    task->SetFeature(atfeLevelPrimair);
    // With the control function the message's argument becomes the master's level, so a single
    // 0.75 both sets the master and presses Clear.
    task->SetFunction(atfuControl);
    const std::vector<CActionManager::SEvent> events = EventsAfter(Float("/programmer/clear", 0.75f));
    const std::vector<CActionManager::SEvent> master = From(events, asDashboardMaster);
    const std::vector<CActionManager::SEvent> clear = From(events, asDashboardProgrammer);
    // Both groups must exist before their order is compared. A missing source would give the
    // position past the end, and the comparison could then hold for the wrong reason.
    ASSERT_FALSE(master.empty());
    ASSERT_FALSE(clear.empty());
    EXPECT_NEAR(Master().GetLevel(dmlIntensity), 0.75f, 1e-4f);
    // The show's list does not use the message up: the built-in action runs as well, and a float
    // of 0.75 counts as a press.
    EXPECT_TRUE(Dashboard().GetDown(dpbClear));
    const auto first = [&](TActionSource source) {
        return std::find_if(events.begin(), events.end(),
                            [source](const CActionManager::SEvent& event) { return event.source == source; }) -
               events.begin();
    };
    // Positions in the recorded events stand for the order of execution, so the smaller one ran
    // first.
    EXPECT_LT(first(asDashboardMaster), first(asDashboardProgrammer));
}

// The server's bound holds against a flood; what comes after acts again.
TEST_F(OscRemote, ABurstBeyondTheQueueIsDroppedAndLaterMessagesAct) {
    // The counter is read first and only the difference is tested, so drops from earlier do not
    // matter.
    const size_t dropped = Osc().GetCountDropped();
    const std::string level = Float("/playback-fader/level-primair2", 0.25f);
    // No clock step comes between the messages, so nothing leaves the queue and everything beyond
    // its bound is dropped. All of them carry 0.25, so the level afterwards is the same whichever
    // ones were kept.
    for (unsigned i = 0; i < 100000; ++i) {
        Queue(level);
    }
    EXPECT_EQ(Osc().GetCountDropped() - dropped, 100000u - COscManager::c_max_queued);
    Osc().OnClock(0.025f);
    EXPECT_NEAR(Strip(FaderBank(), 2).GetLevel(dplIntensity), 0.25f, 1e-4f);
    // A different level shows that the queue has room again after the step and that the server did
    // not stay blocked.
    Send(Float("/playback-fader/level-primair2", 0.75f));
    EXPECT_NEAR(Strip(FaderBank(), 2).GetLevel(dplIntensity), 0.75f, 1e-4f);
}

// Cleared once by the engine root's unwiring, then deleted with nothing
// left; a remote built anew holds the same lists.
TEST_F(OscRemote, ClearingDeletesTheListsAndBuildingAgainRestoresThem) {
    // A second remote next to the engine's own, so that clearing it leaves the fixture's lists
    // alone. It starts without lists; SetManagers builds them.
    COscRemote remote(m_engine->GetActionContext());
    EXPECT_FALSE(remote.TakesEvents(asOsc));
    remote.SetManagers();
    EXPECT_EQ(remote.GetCount(), 24u);
    EXPECT_TRUE(remote.TakesEvents(asOsc));
    // Clearing must leave no lists and refuse OSC events, yet keep the object usable, because
    // SetManagers is called on it again below.
    remote.ClearManagers();
    EXPECT_EQ(remote.GetCount(), 0u);
    EXPECT_FALSE(remote.TakesEvents(asOsc));
    remote.SetManagers();
    EXPECT_EQ(remote.GetItem(11)->GetCount(), 72u);
    // Valid indexes are 0 to 23. An index past the end gives a null pointer.
    EXPECT_EQ(remote.GetItem(24), nullptr);
}

// One outgoing action as the feedback set describes it.
struct SSentRow {
    TActionTriggerType type;
    // Compared even when left at its default, unlike the optional fields of the incoming rows: a
    // trigger without a strip, wheel or button number must really hold an empty value.
    CArg value;
    // Selects how the value is encoded: as a float, as a bool or through the string feature.
    TActionTaskFeature feature;
    // One task per address, in this order. Most rows have one address, but release and record
    // report to three.
    std::vector<std::string> addresses;
};

// The outgoing lists from their families, in row order.
std::vector<std::vector<SSentRow>> FeedbackSet() {
    // Entry l describes item 12 + l of the remote, as the outgoing lists follow the twelve
    // incoming ones.
    std::vector<std::vector<SSentRow>> lists(12);
    const TActionTaskFeature f = atfeSendMessageFloat;
    const TActionTaskFeature s = atfeSendMessageString;
    for (unsigned b = 0; b < 2; ++b) {
        const std::string prefix = b == 0 ? "/playback-fader/" : "/playback-button/";
        lists[b] = {{attPageDown, CArg(), f, {prefix + "bank-down"}},
                    {attPageUp, CArg(), f, {prefix + "bank-up"}},
                    {attPage, CArg(), s, {prefix + "bank"}}};
    }
    for (unsigned n = 1; n <= 8; ++n) {
        const std::string number = std::to_string(n);
        for (const auto& [type, name] : {std::pair{attButtonPrimair, "button-primair"},
                                         {attButtonSecundair, "button-secundair"},
                                         {attButtonTertiair, "button-tertiair"},
                                         {attLevelPrimair, "level-primair"},
                                         {attLevelSecundair, "level-secundair"},
                                         {attLevelTertiair, "level-tertiair"}}) {
            // Six controls per strip against seven incoming ones: "level-quadruple" can be
            // received but is not reported. The trigger value is the strip index from 0, the
            // address number runs from 1, and 6 x 8 makes 48 rows.
            lists[2].push_back({type, CArg(n - 1), f, {std::string("/playback-fader/") + name + number}});
        }
        for (const auto& [type, name] : {std::pair{attButtonSecundair, "button-secundair"},
                                         {attButtonTertiair, "button-tertiair"},
                                         {attLevelSecundair, "level-secundair"},
                                         {attLevelTertiair, "level-tertiair"}}) {
            lists[3].push_back({type, CArg(n - 1), f, {std::string("/playback-button/") + name + number}});
        }
    }
    lists[4] = {{attButtonPrimair, CArg(), f, {"/playback-fader/previous"}},
                {attButtonSecundair, CArg(), f, {"/playback-fader/next"}},
                {attButtonTertiair, CArg(), f, {"/playback-fader/all"}},
                {attButtonQuadruple, CArg(), f, {"/playback-fader/none"}}};
    lists[5] = {{attTap, CArg(), f, {"/playback-fader/tap"}},
                {attBreak, CArg(), f, {"/playback-fader/break"}},
                {attBreakOn, CArg(), f, {"/playback-fader/break-on"}},
                {attBpm, CArg(), s, {"/playback-fader/bpm"}}};
    lists[6] = {{attLevelPrimair, CArg(), f, {"/dashboard/master/intensity"}},
                {attButtonPrimair, CArg(), atfeSendMessageBool, {"/dashboard/master/blackout"}}};
    for (const auto& [type, name] : {std::pair{attRelease, "release"},
                                     {attReleaseOn, "release-on"},
                                     {attRecord, "record"},
                                     {attRecordOn, "record-on"}}) {
        // One trigger with three tasks, which run in the order programmer, playback-button,
        // playback-fader. The four rows add two extra tasks each, the reason why the totals tested
        // later differ by 8.
        lists[7].push_back({type,
                            CArg(),
                            f,
                            {std::string("/programmer/") + name, std::string("/playback-button/") + name,
                             std::string("/playback-fader/") + name}});
    }
    const char* pages[] = {"beam", "position", "colourmix", "colourfix", "gobo", "custom", "misc", "frame"};
    for (unsigned p = 0; p < 8; ++p) {
        // Relies on the page triggers following attBeamOn in the order of the names above. They
        // use the string feature, and a bool sent through it goes out as T or F, not as text.
        lists[7].push_back({static_cast<TActionTriggerType>(attBeamOn + p),
                            CArg(),
                            s,
                            {std::string("/programmer/") + pages[p] + "-on"}});
    }
    // Each function has two triggers: one for the button held down and one, with "-on" in its
    // address, for the function's state. The held row comes directly before its state row. Edit is
    // reported here though the incoming set has no address for it.
    for (const auto& [held, on, name] : {std::tuple{attDump, attDumpOn, "dump"},
                                         {attBlind, attBlindOn, "blind"},
                                         {attHighlight, attHighlightOn, "highlight"},
                                         {attLoad, attLoadOn, "load"},
                                         {attRename, attRenameOn, "rename"},
                                         {attEdit, attEditOn, "edit"},
                                         {attShift, attShiftOn, "shift"},
                                         {attKnockout, attKnockoutOn, "knockout"},
                                         {attClear, attClearOn, "clear"}}) {
        lists[7].push_back({held, CArg(), f, {std::string("/programmer/") + name}});
        lists[7].push_back({on, CArg(), f, {std::string("/programmer/") + name + "-on"}});
    }
    // All fourteen labels come first, then the fourteen active flags, then the values, giving 42
    // rows. Together with 4 for release and record, 8 pages and 18 held and state rows they make
    // the list's 72.
    for (const auto& [type, suffix, feature] :
         {std::tuple{attWheelLabel, "_label", s}, {attWheelActive, "_active", f}, {attWheelValue, "", f}}) {
        for (unsigned w = 1; w <= 14; ++w) {
            lists[7].push_back({type, CArg(w - 1), feature, {"/programmer/wheel" + std::to_string(w) + suffix}});
        }
    }
    lists[8] = {{attCommandLine, CArg(), s, {"/playback-button/commandline"}}};
    const char* grids[] = {"/groups/", "/fixtures/", "/palettes/"};
    for (unsigned g = 0; g < 3; ++g) {
        for (unsigned b = 1; b <= 72; ++b) {
            const std::string number = std::to_string(b);
            // Button and label rows alternate, so each grid has 2 x 72 = 144 rows. Labels use the
            // wheel label trigger type here too; the list's source tells a grid from the
            // programmer.
            lists[9 + g].push_back({attButtonPrimair, CArg(b - 1), f, {grids[g] + std::string("button") + number}});
            lists[9 + g].push_back({attWheelLabel, CArg(b - 1), s, {grids[g] + std::string("label") + number}});
        }
    }
    return lists;
}

// Checks the outgoing half of the remote against FeedbackSet. Here each list has a source of its
// own, the dashboard whose events it answers, where the incoming lists all share one.
TEST_F(OscRemote, HoldsTheFeedbackSetInRowOrder) {
    const std::vector<std::vector<SSentRow>> lists = FeedbackSet();
    const TActionSource sources[] = {asDashboardBankFader,      asDashboardBankButton, asDashboardPlaybackFader,
                                     asDashboardPlaybackButton, asDashboardSelection,  asDashboardTempo,
                                     asDashboardMaster,         asDashboardProgrammer, asDashboardCommandLine,
                                     asDashboardGroup,          asDashboardFixture,    asDashboardPalette};
    const char* labels[] = {"outgoing bank fader",      "outgoing bank button", "outgoing",
                            "outgoing playback button", "outgoing selection",   "outgoing tempo",
                            "outgoing master",          "outgoing programmer",  "outgoing command line",
                            "outgoing groups",          "outgoing fixtures",    "outgoing palettes"};
    const unsigned counts[] = {3, 3, 48, 32, 4, 4, 2, 72, 1, 144, 144, 144};
    ASSERT_EQ(Remote().GetCount(), 24u);
    unsigned actions = 0;
    unsigned tasks = 0;
    // The totals run over all 24 lists. The 369 incoming and 601 outgoing actions make 970, and
    // the four actions with three tasks add 8, which gives 978 tasks.
    for (unsigned l = 0; l < 24; ++l) {
        actions += Remote().GetItem(l)->GetCount();
        for (unsigned a = 0; a < Remote().GetItem(l)->GetCount(); ++a) {
            tasks += Remote().GetItem(l)->GetItem(a)->GetCount();
        }
    }
    EXPECT_EQ(actions, 970u);
    EXPECT_EQ(tasks, 978u);
    std::map<std::string, unsigned> seen;
    for (unsigned l = 0; l < 12; ++l) {
        const CActionlist& list = *Remote().GetItem(12 + l);
        EXPECT_EQ(list.GetSource(), sources[l]) << l;
        EXPECT_EQ(list.GetLabel(), labels[l]) << l;
        ASSERT_EQ(list.GetCount(), counts[l]) << l;
        ASSERT_EQ(lists[l].size(), counts[l]) << l;
        for (unsigned a = 0; a < list.GetCount(); ++a) {
            const SSentRow& row = lists[l][a];
            SCOPED_TRACE(row.addresses[0]);
            const CAction& action = *list.GetItem(a);
            EXPECT_EQ(action.GetType(), tstUnknown);
            const CActionTrigger& trigger = action.GetTrigger();
            EXPECT_EQ(trigger.GetType(), row.type);
            EXPECT_EQ(trigger.GetFlank(), afChange);
            EXPECT_TRUE(trigger.GetIdentifier() == CArg(0u));
            EXPECT_TRUE(trigger.GetValue() == row.value) << trigger.GetValue().SaveToString();
            // Must hold before the inner loop, which uses the task number as an index into the
            // row's addresses.
            ASSERT_EQ(action.GetCount(), row.addresses.size());
            for (unsigned t = 0; t < action.GetCount(); ++t) {
                const CActionTask& task = *action.GetItem(t);
                EXPECT_EQ(task.GetType(), attOsc);
                EXPECT_EQ(task.GetFeature(), row.feature);
                EXPECT_EQ(task.GetFunction(), atfuControl);
                EXPECT_EQ(task.GetParameter1().GetString(), row.addresses[t]);
                // The task holds a default address, so it names no destination of its own. Where
                // the message goes comes from the forward list in the options.
                EXPECT_TRUE(task.GetIdentifier() == CArg(CIpAddress())) << task.GetIdentifier().SaveToString();
                ++seen[row.addresses[t]];
            }
        }
    }
    for (const auto& [address, times] : seen) {
        EXPECT_EQ(times, 1u) << address;
    }
    // The show has no lists in this test, so it is the remote's outgoing list that makes the
    // manager take programmer events. The fader grid has no such list and is refused.
    EXPECT_TRUE(Actions().TakesEvents(asDashboardProgrammer));
    EXPECT_FALSE(Actions().TakesEvents(asDashboardPlaybackFaderGrid));
}

// The OSC server running on a free port with a test socket on the forward
// list; a marker message sent after each change ends what it caused.
class OscFeedback : public OscRemote {
protected:
    void SetUp() override {
        OscRemote::SetUp();
        // A static switch shared by the whole test program. It has to be on before the server is
        // enabled.
        CBaseUdpServer::i_servers_allowed = true;
        Osc().SetPort(FreeUdpPort());
        Osc().SetEnabled(true);
        // The server starts in its own time, and a message sent before it runs would be lost. A
        // failure here skips the test body, but GoogleTest still calls TearDown, which turns the
        // switch off again.
        ASSERT_TRUE(WaitUntil([this] { return Osc().GetState() == udpRunning; }, 20000));
        Forwards({&m_controller});
        // Feedback has to reach the listed addresses with this option off; the tests of this
        // fixture rely on it.
        m_engine->GetOptions()->SetForwardOsc(false);
    }
    void TearDown() override {
        // The server is stopped while the engine still exists, as the base fixture's TearDown
        // comes last.
        Osc().SetEnabled(false);
        CBaseUdpServer::i_servers_allowed = false;
        OscRemote::TearDown();
    }
    // Replaces the whole forward list, so an empty argument leaves no destination at all. Each new
    // entry is added at the end, which is why the address is set at count - 1.
    void Forwards(const std::vector<const CTestUdpSocket*>& sockets) {
        COptions& options = *m_engine->GetOptions();
        while (options.GetCountForwardOsc() > 0) {
            options.RemoveForwardOsc(0);
        }
        for (const CTestUdpSocket* socket : sockets) {
            options.AddForwardOsc();
            options.SetOutputIpOsc(options.GetCountForwardOsc() - 1,
                                   CIpAddress("127.0.0.1:" + std::to_string(socket->Port())));
        }
    }
    // The datagrams `socket` received before the marker.
    std::vector<std::string> Received(const CTestUdpSocket& socket) {
        // The marker goes through the same server to the same socket after everything the change
        // has sent, so its arrival means nothing more is to come. This lets a test prove that
        // nothing was sent without waiting for a timeout.
        Osc().Transmit(CIpAddress("127.0.0.1:" + std::to_string(socket.Port())), "/marker", CArg(1.0f));
        std::vector<std::string> datagrams;
        std::vector<unsigned char> data;
        // The time limit only matters if the marker fails to arrive; the loop then ends and
        // returns what was read. Calling this function and dropping the result empties the socket
        // before a change.
        while (socket.Receive(data, 20000)) {
            const std::string text(data.begin(), data.end());
            if (text == Float("/marker", 1.0f)) {
                break;
            }
            datagrams.push_back(text);
        }
        return datagrams;
    }
    static std::string Text(const std::string& address, const std::string& text) {
        return OscMessage(address, "s", OscPadded(text));
    }

    // Plays the part of the user's controller. It is open for the whole test, so datagrams wait in
    // it until Received reads them.
    CTestUdpSocket m_controller;
};

// What a change sends, in order; with `leading`, what it sends first.
struct SFeedback {
    const char* name;
    std::function<void()> change;
    std::vector<std::string> sent;
    // For changes that send more than the row lists. Only as many messages as expected are
    // compared, and the rest are ignored.
    bool leading = false;
    // When set, what is sent as it stands once the change is made.
    std::function<std::vector<std::string>()> now = nullptr;
};

// Makes one change per row and compares the exact bytes and order of what reaches the controller.
// The rows share one engine: blackout goes on in one row and off in the next, and the page row
// expects to leave the beam page.
TEST_F(OscFeedback, ChangesSendTheirStateToTheForwardList) {
    CCommandLine& line = CommandLine();
    const SFeedback rows[] = {
        {"strip button pressed and released",
         [&] {
             Send(True("/playback-fader/button-primair2"));
             // Input arrives as T and F, but the strip reports floats: 1.0 for the press and 0.0
             // for the release.
             Send(False("/playback-fader/button-primair2"));
         },
         {Float("/playback-fader/button-primair2", 1.0f), Float("/playback-fader/button-primair2", 0.0f)}},
        {"strip level comes back",
         [&] { Send(Float("/playback-fader/level-primair2", 0.5f)); },
         {Float("/playback-fader/level-primair2", 0.5f)}},
        {"blackout on",
         [&] {
             Send(True("/dashboard/master/blackout"));
             // Two messages go in and one comes out. Blackout reports its state, which changes on
             // the press, and the release alters nothing.
             Send(False("/dashboard/master/blackout"));
         },
         {True("/dashboard/master/blackout")}},
        {"blackout off",
         [&] {
             Send(True("/dashboard/master/blackout"));
             Send(False("/dashboard/master/blackout"));
         },
         {False("/dashboard/master/blackout")}},
        {"grand master",
         [&] { Master().SetLevel(dmlIntensity, 0.25f); },
         {Float("/dashboard/master/intensity", 0.25f)}},
        // The new page's wheels follow with their labels.
        {"programmer page",
         [&] { Send(True("/programmer/colourmix")); },
         {False("/programmer/beam-on"), True("/programmer/colourmix-on"), Text("/programmer/wheel1_label", "Red")},
         true},
        {"release pressed and let go",
         [&] {
             Send(True("/programmer/release"));
             // Every step is sent to three addresses. The press gives three 1.0, letting go gives
             // three 0.0, and only after that does the release state itself report on.
             Send(False("/programmer/release"));
         },
         {Float("/programmer/release", 1.0f), Float("/playback-button/release", 1.0f),
          Float("/playback-fader/release", 1.0f), Float("/programmer/release", 0.0f),
          Float("/playback-button/release", 0.0f), Float("/playback-fader/release", 0.0f),
          Float("/programmer/release-on", 1.0f), Float("/playback-button/release-on", 1.0f),
          Float("/playback-fader/release-on", 1.0f)}},
        {"tap held",
         [&] { Send(True("/playback-fader/tap")); },
         {Text("/playback-fader/bpm", "120"), Float("/playback-fader/tap", 1.0f)}},
        {"the keypad's 1",
         [&] {
             Send(True("/playback-button/1"));
             // The expected text is filled in by the loop below, which knows this row by its name.
             // Renaming the row without changing the loop would make it expect nothing.
             Send(False("/playback-button/1"));
         },
         {}},
        {"the keypad's At",
         [&] {
             Send(True("/playback-button/at"));
             Send(False("/playback-button/at"));
         },
         {},
         false,
         [&] { return std::vector<std::string>{Text("/playback-button/commandline", Line())}; }},
        {"the command line cleared to an empty text", [&] { line.Clear(); }, {}},
        {"wheel labelled",
         [&] { Dashboard().GetItem(0)->SetLabel("Dimmer"); },
         {Text("/programmer/wheel1_label", "Dimmer")}},
        {"wheel without label", [&] { Dashboard().GetItem(0)->SetLabel(""); }, {Text("/programmer/wheel1_label", " ")}},
        {"fixture labelled",
         [&] { FixtureGrid().SetLabel(TDashGridButton(4), "Wash five"); },
         {Text("/fixtures/label5", "Wash five")}},
        {"fixture label cleared",
         [&] { FixtureGrid().SetLabel(TDashGridButton(4), ""); },
         {Text("/fixtures/label5", " ")}},
        {"swap and a held page button send nothing",
         [&] {
             Dashboard().SetDown(dpbSwap, true);
             Dashboard().SetDown(dpbSwap, false);
             const auto page =
                 static_cast<TDashProgButton>(static_cast<int>(dpbPageBeam) + static_cast<int>(Dashboard().GetPage()));
             Dashboard().SetDown(page, true);
             // 80 steps of 0.025 make two seconds of holding, long enough for anything tied to the
             // length of a press to show itself.
             for (int i = 0; i < 80; ++i) {
                 Dashboard().OnClock(0.025f);
             }
             Dashboard().SetDown(page, false);
             Dashboard().SetDown(dpbSwap, true);
             Dashboard().SetDown(dpbSwap, false);
         },
         {}},
        {"the FX rate and the button bank's quadruple button send nothing",
         [&] {
             // Neither control has a row in the feedback set, so changing them must leave the
             // controller without a message.
             Send(Float("/playback-fader/level-quadruple1", 0.75f));
             ButtonBank().GetItem(0)->SetDown(dpbQuadruple, true);
             ButtonBank().GetItem(0)->SetDown(dpbQuadruple, false);
         },
         {}},
    };
    for (const SFeedback& row : rows) {
        // Empties the socket, so messages left over from the row before are not counted for this
        // one.
        Received(m_controller);
        row.change();
        // Worked out after the change and before the socket is read, because `now` needs the new
        // state.
        std::vector<std::string> expected = row.now ? row.now() : row.sent;
        if (expected.empty() && std::string(row.name) == "the keypad's 1") {
            expected.push_back(Text("/playback-button/commandline", line.GetItem(line.GetCount() - 1)));
        }
        std::vector<std::string> sent = Received(m_controller);
        // Cuts only a longer result. If fewer messages came than expected, the comparison still
        // fails.
        if (row.leading && sent.size() > expected.size()) {
            sent.resize(expected.size());
        }
        EXPECT_EQ(sent, expected) << row.name;
    }
}

// A page change sends the new page, then every strip as it stood, then each
// level the new page's playbacks hold otherwise.
TEST_F(OscFeedback, AFaderBankPageSendsThePageTheStripsThenWhatDiffers) {
    // Gives the old page values that differ from the defaults, so that the strips' report can be
    // told from an untouched bank.
    Send(Float("/playback-fader/level-primair2", 0.5f));
    Send(True("/playback-fader/button-secundair3"));
    // With eight strips to a page, playback 16 is strip 1 of page 2. It is the only playback there
    // given a level.
    Playbacks().GetItemPlayback(ptFader, 16)->SetIntensity(0.75f);
    Received(m_controller);
    std::vector<std::string> expected = {Text("/playback-fader/bank", "3")};
    const std::pair<const char*, TDashPlaybackButton> buttons[] = {
        {"button-primair", dpbPrimair}, {"button-secundair", dpbSecundair}, {"button-tertiair", dpbTertiair}};
    const std::pair<const char*, TDashPlaybackLevel> levels[] = {
        {"level-primair", dplIntensity}, {"level-secundair", dplSpeed}, {"level-tertiair", dplAttack}};
    for (unsigned n = 1; n <= 8; ++n) {
        for (const auto& [name, button] : buttons) {
            // Read before the page changes, because the message block is expected to hold the old
            // page's state. Each strip adds three buttons and then three levels.
            expected.push_back(Float("/playback-fader/" + std::string(name) + std::to_string(n),
                                     Strip(FaderBank(), n).GetDown(button) ? 1.0f : 0.0f));
        }
        for (const auto& [name, level] : levels) {
            expected.push_back(Float("/playback-fader/" + std::string(name) + std::to_string(n),
                                     Strip(FaderBank(), n).GetLevel(level)));
        }
    }
    // Strip n starts at index 1 + 6(n - 1), after the page message. Strip 2 therefore starts at 7,
    // with its second button at 8 and its first level at 10, and strip 3's second button is at 14.
    // These checks make sure that the strips really hold the values set above.
    ASSERT_EQ(expected[8], Float("/playback-fader/button-secundair2", 0.0f));
    ASSERT_EQ(expected[10], Float("/playback-fader/level-primair2", 0.5f));
    ASSERT_EQ(expected[14], Float("/playback-fader/button-secundair3", 1.0f));
    // Only two levels differ on the new page: strip 1 takes 0.75 from playback 16 and strip 2
    // falls from 0.5 to 0. The whole expected sequence is 1 + 48 + 2 = 51 messages.
    expected.push_back(Float("/playback-fader/level-primair1", 0.75f));
    expected.push_back(Float("/playback-fader/level-primair2", 0.0f));
    FaderBank().SetPage(2);
    EXPECT_EQ(Received(m_controller), expected);
}

// A long label goes out whole while its message fits a datagram, else not
// at all, never cut.
TEST_F(OscFeedback, ALongLabelIsSentWholeOrNotAtAll) {
    // The address takes 20 bytes with its padding, the type tag 4 and the text 2004, so this
    // message has 2028 bytes.
    const std::string fits(2000, 'x');
    FixtureGrid().SetLabel(TDashGridButton(4), fits);
    EXPECT_EQ(Received(m_controller), std::vector<std::string>{Text("/fixtures/label5", fits)});
    // Here the text takes 2044 bytes and the message 2068. The limit lies between the two sizes.
    // The marker still arrives, so the empty result means the label was dropped and not that
    // sending had stopped.
    FixtureGrid().SetLabel(TDashGridButton(4), std::string(2040, 'y'));
    EXPECT_TRUE(Received(m_controller).empty());
}

// Each socket must get its own copy of a message, and an empty forward list must stop the sending
// without stopping the input from acting.
TEST_F(OscFeedback, EveryForwardAddressGetsEachMessageAndNoneGetsNothing) {
    CTestUdpSocket second;
    Forwards({&m_controller, &second});
    Send(Float("/playback-fader/level-primair3", 0.25f));
    const std::vector<std::string> expected = {Float("/playback-fader/level-primair3", 0.25f)};
    EXPECT_EQ(Received(m_controller), expected);
    EXPECT_EQ(Received(second), expected);
    Forwards({});
    Send(Float("/playback-fader/level-primair3", 0.75f));
    // The level changes although nobody is listening, so handling a message does not depend on
    // there being a destination.
    EXPECT_NEAR(Strip(FaderBank(), 3).GetLevel(dplIntensity), 0.75f, 1e-4f);
    EXPECT_TRUE(Received(m_controller).empty());
    // A source without an outgoing list passes.
    CActionTrigger event(attButtonPrimair, afDown);
    event.SetValue(CArg(0u));
    Actions().OnEvent(asDashboardPlaybackFaderGrid, event, CArg(true), 0);
    Forwards({&m_controller});
    EXPECT_TRUE(Received(m_controller).empty());
}

// The server's own port on the forward list: feedback comes back as input,
// at most one round per clock step, and ends once nothing changes any more.
TEST_F(OscFeedback, FeedbackToTheOwnPortSettles) {
    COptions& options = *m_engine->GetOptions();
    // Added behind the controller's entry, so each report goes both to the controller and back
    // into the server.
    options.AddForwardOsc();
    options.SetOutputIpOsc(options.GetCountForwardOsc() - 1,
                           CIpAddress("127.0.0.1:" + std::to_string(Osc().GetPort())));
    const auto osc_events = [&] {
        const std::vector<CActionManager::SEvent>& events = Actions().GetEvents();
        // Counts messages that came in through OSC, whether sent by the test or echoed by the
        // server itself.
        return std::count_if(events.begin(), events.end(),
                             [](const CActionManager::SEvent& event) { return event.source == asOsc; });
    };
    CTestUdpSocket sender;
    // Sent through a real socket and not through Queue, so that input and echo take the same way
    // through the receive thread.
    sender.SendTo(Osc().GetPort(), Float("/playback-fader/level-primair4", 0.5f));
    sender.SendTo(Osc().GetPort(), True("/playback-fader/button-primair4"));
    // The two messages, then their two echoes, which change nothing.
    ASSERT_TRUE(WaitUntil(
        [&] {
            // The wait has to step the clock itself, as received messages act and produce their
            // echoes only there. The count reaches 4 with two messages and one echo of each.
            Osc().OnClock(0.025f);
            return osc_events() >= 4;
        },
        20000));
    // The total covers events of every source, so an echo that changed a dashboard without raising
    // another OSC message would be noticed too.
    const size_t before = Actions().GetEventTotal();
    // Time for any further echo to arrive; none may.
    for (unsigned cycle = 0; cycle < 120; ++cycle) {
        Osc().OnClock(0.025f);
        // Gives a datagram time to pass through the loopback and the receive thread between steps.
        // 120 steps leave over a tenth of a second for a further round to show up.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(osc_events(), 4);
    EXPECT_EQ(Actions().GetEventTotal(), before);
    EXPECT_NEAR(Strip(FaderBank(), 4).GetLevel(dplIntensity), 0.5f, 1e-4f);
    EXPECT_TRUE(Strip(FaderBank(), 4).GetDown(dpbPrimair));
    // Without the entry the controller alone gets the next change.
    Forwards({&m_controller});
    // Throws away the reports of the first part, so the last comparison sees only the new change.
    Received(m_controller);
    Send(Float("/playback-fader/level-primair4", 0.25f));
    EXPECT_EQ(Received(m_controller), std::vector<std::string>{Float("/playback-fader/level-primair4", 0.25f)});
}

// A message lights its list and action for the pulse; both go dark after
// it, a list no message reached stays dark, and a later message lights
// the list again and its pulse ends as the first did.
TEST_F(OscRemote, AMessagesPulseEndsAfterItsTime) {
    const std::string address = "/playback-fader/level-primair2";
    CActionlist& faders = *Remote().GetItem(0);
    CAction* action = nullptr;
    // Finds the action by its address, so the test does not depend on its row number. The loop
    // stops at the first match, and the ASSERT below catches an address that is not in the list.
    for (unsigned i = 0; i < faders.GetCount() && action == nullptr; ++i) {
        if (faders.GetItem(i)->GetTrigger().GetValue().GetString() == address) {
            action = faders.GetItem(i);
        }
    }
    ASSERT_NE(action, nullptr);
    // The tempo list, which gets no message in this test. It would light up only if the pulse were
    // given to every list.
    CActionlist& tempo = *Remote().GetItem(5);
    constexpr float c_cycle = 0.025f;
    // The number of whole clock steps in one pulse; the cast drops any fraction.
    const auto cycles = static_cast<unsigned>(CActionlist::c_activity_pulse / c_cycle);
    for (unsigned round = 0; round < 2; ++round) {
        // Sends 0.25 in the first round and 0.75 in the second, so each round brings a real change
        // of level.
        Send(Float(address, 0.25f + 0.5f * static_cast<float>(round)));
        EXPECT_TRUE(faders.GetActivity()) << round;
        EXPECT_TRUE(action->GetActivity()) << round;
        // Stops two steps before the end of the pulse. Writing c + 2 < cycles keeps the unsigned
        // sum from wrapping, which cycles - 2 could do for a very short pulse.
        for (unsigned c = 0; c + 2 < cycles; ++c) {
            Remote().OnClock(c_cycle);
        }
        EXPECT_TRUE(faders.GetActivity()) << round;
        EXPECT_TRUE(action->GetActivity()) << round;
        // Four more steps end two past the pulse's length. The margin on both sides takes up the
        // dropped fraction and float rounding, so the test does not depend on the exact step at
        // which the light goes out.
        for (unsigned c = 0; c < 4; ++c) {
            Remote().OnClock(c_cycle);
        }
        EXPECT_FALSE(faders.GetActivity()) << round;
        EXPECT_FALSE(action->GetActivity()) << round;
        EXPECT_FALSE(tempo.GetActivity()) << round;
        // Long after, nothing lights by itself.
        for (unsigned c = 0; c < cycles; ++c) {
            Remote().OnClock(c_cycle);
        }
        EXPECT_FALSE(faders.GetActivity()) << round;
    }
}

// A flood's drops reach the log once, with their count, at the server's
// next clock; a clock with nothing new dropped logs nothing.
TEST_F(OscRemote, ABurstsDropsAreLoggedWithTheirCount) {
    // The logger is a static of the application, so it must be in place before the flood and is
    // removed again at the end of the test.
    CApp::i_logger = std::make_unique<CLogger>(3);
    CApp::i_logger->Open();
    const std::string level = Float("/playback-fader/level-primair2", 0.25f);
    for (unsigned i = 0; i < 100000; ++i) {
        Queue(level);
    }
    Osc().OnClock(0.025f);
    // Nothing was dropped since the first step, so this one must not add a second line.
    Osc().OnClock(0.025f);
    // Must come before the file is opened below, so that the logged lines are in it.
    CApp::i_logger->Save();
    std::ifstream in(CApp::i_logger->GetFolder() / CApp::i_logger->GetFileName());
    std::vector<std::string> drops;
    for (std::string line; std::getline(in, line);) {
        // Keeps the text from the tag onwards, which leaves out whatever the logger writes in
        // front of a message.
        if (const auto at = line.find("[OscManager] Dropped"); at != std::string::npos) {
            drops.push_back(line.substr(at));
        }
    }
    // Done before the comparison; the lines are already held in `drops`, so nothing below needs
    // the logger any more.
    CApp::i_logger.reset();
    EXPECT_EQ(drops,
              std::vector<std::string>{"[OscManager] Dropped " + std::to_string(100000u - COscManager::c_max_queued) +
                                       " messages: queue full"});
}

} // namespace osc_remote_test
