/*
 * Exercises a playback manager that holds two lists of banks, faders and buttons, with eight
 * playbacks in a new bank. Tests drive it by direct calls, by command items passed to Receive and
 * by XML text, then compare its state with the reports it sent out. Reading reports also empties
 * them, so a bare Reports() call throws away what the setup caused and the next read shows just
 * the step under test. Playbacks are addressed by a running number across the banks of one type,
 * so Fader(9) is slot 1 of bank 1. The second group of tests binds cuelists and runs engine cycles
 * to check output, beat, swap and stop behaviour.
 */
#include "engine/cue/PlaybackManager.h"

#include "engine/EngineTestEnvironment.h"
#include "engine/core/PlaybackTestSupport.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

using PlaybackManager = PlaybackTest;

// A "playbacks" section with the given numbers of fader and button banks.
std::string Section(unsigned faders, unsigned buttons) {
    std::string text = "<playbacks><faders>";
    for (unsigned i = 0; i < faders; ++i) {
        // The label holds the list's letter and the position in the text, so a loaded bank can be
        // traced back: Section(2, 1) gives F0, F1 and B0.
        text += "<bank label=\"F" + std::to_string(i) + "\"/>";
    }
    text += "</faders><buttons>";
    for (unsigned i = 0; i < buttons; ++i) {
        text += "<bank label=\"B" + std::to_string(i) + "\"/>";
    }
    return text + "</buttons></playbacks>";
}

// The text's root element goes straight to Load, so the text has to start with the playbacks
// element itself. The document is gone when this returns, so later checks see just what the
// manager kept.
void LoadText(CPlaybackManager& manager, const std::string& text) {
    TiXmlDocument document;
    document.Parse(text.c_str());
    manager.Load(document.RootElement());
}

// Bank labels in list order, which lets a test compare a whole order at once. A bank that was just
// added shows up as an empty string.
std::vector<std::string> Labels(const CPlaybackManager& manager, TPlaybackType type) {
    std::vector<std::string> labels;
    for (unsigned i = 0; i < manager.GetCount(type); ++i) {
        labels.push_back(manager.GetItem(type, i)->GetLabel());
    }
    return labels;
}

TEST_F(PlaybackManager, ANewShowHasOneBankOfEachTypeWithEightPlaybacks) {
    CPlaybackManager& manager = Manager();
    manager.Clear();
    // Each pair is (type, count), with 0 for faders and 1 for buttons. Clear reports both lists,
    // faders first.
    EXPECT_EQ(CountReports(), (std::vector<std::pair<unsigned, unsigned>>{{0, 1}, {1, 1}}));
    ASSERT_EQ(manager.GetCount(ptFader), 1u);
    ASSERT_EQ(manager.GetCount(ptButton), 1u);
    for (TPlaybackType type : {ptFader, ptButton}) {
        const CPlaybackBank* bank = manager.GetItem(type, 0);
        EXPECT_EQ(bank->GetCount(), 8u);
        EXPECT_EQ(bank->GetType(), type);
        EXPECT_EQ(bank->GetItem(7)->GetType(), type);
        // Slots run from 0 to 7, so 8 is the first number past the end and gives null.
        EXPECT_EQ(bank->GetItem(8), nullptr);
    }
    // Defaults differ by type: a new fader is at zero and a new button at full level.
    EXPECT_FLOAT_EQ(Fader(0).GetIntensity(), 0.0f);
    EXPECT_FLOAT_EQ(Button(0).GetIntensity(), 1.0f);
    // Clear counts as a change to the show, whereas Load leaves the flag false.
    EXPECT_TRUE(manager.GetModified());
}

TEST_F(PlaybackManager, LooksUpBanksAndPlaybacksByTypeAndRunningNumber) {
    CPlaybackManager& manager = Manager();
    manager.Add(ptFader, -1, true);
    // With eight playbacks to a bank, 13 is 1 * 8 + 5: bank 1, slot 5. Two fader banks cover 0 to
    // 15, so 16 finds nothing, and the single button bank ends at 7.
    EXPECT_EQ(manager.GetItemPlayback(ptFader, 13), manager.GetItem(ptFader, 1)->GetItem(5));
    EXPECT_EQ(manager.GetItemPlayback(ptFader, 16), nullptr);
    EXPECT_EQ(manager.GetItemPlayback(ptButton, 8), nullptr);
    // Type 2 counts nothing but reaches the button banks.
    EXPECT_EQ(manager.GetCount(ptGlobal), 0u);
    EXPECT_EQ(manager.GetItem(ptGlobal, 0), manager.GetItem(ptButton, 0));
    EXPECT_EQ(manager.GetItem(ptFader, 2), nullptr);
    EXPECT_EQ(manager.IndexOf(ptFader, manager.GetItem(ptFader, 1)), 1);
    // The search stays within the list of the given type, so a fader bank is not found among the
    // buttons and gives -1.
    EXPECT_EQ(manager.IndexOf(ptButton, manager.GetItem(ptFader, 1)), -1);
    EXPECT_EQ(manager.GetItem(ptFader, 1)->GetIndex(), 1);
    // A playback's own index is its slot in the bank, not the running number: 13 - 8 = 5.
    EXPECT_EQ(Fader(13).GetIndex(), 5);
}

TEST_F(PlaybackManager, AddPlacesTheBankByPositionUpToThirtyTwo) {
    struct Case {
        int position;
        std::vector<std::string> order;
    };
    // The unlabelled entry marks where the new bank went. Positions 1 and 2 insert before the bank
    // now there, while 0, -1, 3 and 99 all append to the three loaded banks. Position 0 therefore
    // does not mean the front.
    for (const Case& c : {Case{0, {"a", "b", "c", ""}}, Case{-1, {"a", "b", "c", ""}}, Case{1, {"a", "", "b", "c"}},
                          Case{2, {"a", "b", "", "c"}}, Case{3, {"a", "b", "c", ""}}, Case{99, {"a", "b", "c", ""}}}) {
        LoadText(Manager(), "<playbacks><faders><bank label=\"a\"/><bank label=\"b\"/><bank label=\"c\"/></faders>"
                            "</playbacks>");
        // Drops the counts sent by the load, so that the check below finds the one report from
        // Add.
        Reports();
        Manager().Add(ptFader, c.position, false);
        EXPECT_EQ(Labels(Manager(), ptFader), c.order) << c.position;
        EXPECT_EQ(CountReports(), (std::vector<std::pair<unsigned, unsigned>>{{0, 4}})) << c.position;
        EXPECT_TRUE(Manager().GetModified());
    }
    Reports();
    // The last case left four banks behind, and the loop fills the list up to the limit.
    while (Manager().GetCount(ptFader) < 32) {
        ASSERT_NE(Manager().Add(ptFader, -1, false), nullptr);
    }
    // Each add shows the dashboard's page again.
    const std::vector<unsigned> pages = Codes(TCmdRecepient::DashboardBankFader);
    // Going from 4 to 32 banks takes 28 adds, each with one page notice. Reading the codes also
    // empties the queue, so the count check further down concerns the refused add alone.
    EXPECT_EQ(std::count(pages.begin(), pages.end(), unsigned(ncPage)), 28);
    // A full list refuses with null, keeps its size and reports no count.
    EXPECT_EQ(Manager().Add(ptFader, -1, false), nullptr);
    EXPECT_EQ(Manager().GetCount(ptFader), 32u);
    EXPECT_TRUE(CountReports().empty());
    // Quiet adds tell nobody.
    Manager().Add(ptButton, -1, true);
    EXPECT_TRUE(CountReports().empty());
}

TEST_F(PlaybackManager, ManagerCommandsAddRemoveCountAndClear) {
    CPlaybackManager& manager = Manager();
    // The bank type travels as the first argument and the steps of a move as the second. The
    // item's index is the bank, or the position for Add.
    const auto send = [&](TCmdCommand command, unsigned type, int index, const CArg& steps = CArg()) {
        manager.Receive(Item(TCmdRecepient::PlaybackManager, command, index, -1, CArg(type), steps));
    };
    send(TCmdCommand::Add, 0, 0);
    send(TCmdCommand::Add, 1, 0);
    send(TCmdCommand::Add, 1, 0);
    EXPECT_EQ(manager.GetCount(ptFader), 2u);
    // Clearing is not needed first: the lists start with one bank each, so one add makes two
    // faders and two adds make three buttons.
    EXPECT_EQ(manager.GetCount(ptButton), 3u);
    Reports();
    // Type 7 asks for the button banks and is answered as type 7.
    for (const auto& [type, count] : {std::pair{0u, 2u}, std::pair{1u, 3u}, std::pair{7u, 3u}}) {
        send(TCmdCommand::GetCount, type, -1);
        const std::vector<std::vector<CCmdItem>> macros = Macros();
        // The answer is one macro with one item, holding the type exactly as asked and then the
        // count.
        ASSERT_EQ(macros.size(), 1u);
        ASSERT_EQ(macros[0].size(), 1u);
        EXPECT_EQ(static_cast<unsigned>(macros[0][0].GetArgument1()), type);
        EXPECT_EQ(static_cast<unsigned>(macros[0][0].GetArgument2()), count);
    }
    // The pointer is taken before the removal, to show that the following bank moves down to index
    // 0 as the same object.
    CPlaybackBank* second = manager.GetItem(ptButton, 1);
    send(TCmdCommand::Remove, 1, 0);
    EXPECT_EQ(manager.GetItem(ptButton, 0), second);
    EXPECT_EQ(CountReports(), (std::vector<std::pair<unsigned, unsigned>>{{1, 2}}));
    // Missing banks: nothing at all.
    send(TCmdCommand::Remove, 1, 5);
    send(TCmdCommand::Remove, 1, -1);
    EXPECT_TRUE(Reports().empty());
    // The last fader bank can go; only a clear or load brings one back.
    send(TCmdCommand::Remove, 0, 0);
    // Removing index 0 twice works because the second bank has moved down to 0 after the first
    // removal.
    send(TCmdCommand::Remove, 0, 0);
    EXPECT_EQ(manager.GetCount(ptFader), 0u);
    EXPECT_EQ(manager.GetItemPlayback(ptFader, 0), nullptr);
    // The type argument does not limit Clear: it says 0, yet the buttons also go from two banks
    // back to one.
    send(TCmdCommand::Clear, 0, -1);
    EXPECT_EQ(manager.GetCount(ptFader), 1u);
    EXPECT_EQ(manager.GetCount(ptButton), 1u);
}

TEST_F(PlaybackManager, MoveStepsTowardsAnEndAndMarksTheNewOrder) {
    struct Case {
        float steps;
        std::vector<std::string> order;
        bool modified;
    };
    // Converting NaN or 1e30 to an integer is undefined in C++, so the steps must be checked for
    // range before any cast.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each case moves "c" from index 2. Fractions are cut towards zero, so 1.9 moves one place and
    // -0.7 none. Steps that overshoot stop at the end of the list: 5 gives index 3 and -511 gives
    // index 0. Beyond the accepted range, as with -512 or 600, the move is ignored instead of
    // being limited.
    for (const Case& c : {Case{5.0f, {"a", "b", "d", "c"}, true}, Case{1.9f, {"a", "b", "d", "c"}, true},
                          Case{-1.0f, {"a", "c", "b", "d"}, true}, Case{-511.0f, {"c", "a", "b", "d"}, true},
                          Case{-0.7f, {"a", "b", "c", "d"}, false}, Case{600.0f, {"a", "b", "c", "d"}, false},
                          Case{-512.0f, {"a", "b", "c", "d"}, false}, Case{nan, {"a", "b", "c", "d"}, false},
                          Case{1e30f, {"a", "b", "c", "d"}, false}}) {
        LoadText(Manager(), "<playbacks><buttons><bank label=\"a\"/><bank label=\"b\"/><bank label=\"c\"/>"
                            "<bank label=\"d\"/></buttons></playbacks>");
        Reports();
        Manager().Receive(Item(TCmdRecepient::PlaybackManager, TCmdCommand::Move, 2, -1, CArg(1u), CArg(c.steps)));
        EXPECT_EQ(Labels(Manager(), ptButton), c.order) << c.steps;
        // The load reset the flag, so it is true here just when the order really changed.
        EXPECT_EQ(Manager().GetModified(), c.modified) << c.steps;
        // The count is reported even for a move that was ignored, so a report is no proof of a new
        // order.
        EXPECT_EQ(CountReports(), (std::vector<std::pair<unsigned, unsigned>>{{1, 4}})) << c.steps;
    }
    // A missing bank still reports the count.
    Manager().Receive(Item(TCmdRecepient::PlaybackManager, TCmdCommand::Move, 9, -1, CArg(0u), CArg(1.0f)));
    // The count is 1 because the last text had no fader section and the load supplied one bank.
    EXPECT_EQ(CountReports(), (std::vector<std::pair<unsigned, unsigned>>{{0, 1}}));
}

TEST_F(PlaybackManager, ItemsForMissingBanksOrSlotsAreDropped) {
    // The index names the bank and the sub index the slot. The cases cover a bank past the end, a
    // negative bank, slots 8 and -1, a bank item for a missing bank, and recepients the manager
    // does not serve. The ccBlink item does address an existing slot, so there it is the command
    // that gets no answer.
    for (const CCmdItem& item : {Item(TCmdRecepient::PlaybackFader, TCmdCommand::ccGetIntensity, 1, 0),
                                 Item(TCmdRecepient::PlaybackFader, TCmdCommand::ccGetIntensity, -1, 0),
                                 Item(TCmdRecepient::PlaybackFader, TCmdCommand::ccGetIntensity, 0, 8),
                                 Item(TCmdRecepient::PlaybackButton, TCmdCommand::ccGetIntensity, 0, -1),
                                 Item(TCmdRecepient::PlaybackBankButton, TCmdCommand::GetLabel, 3),
                                 Item(TCmdRecepient::PlaybackGlobal, TCmdCommand::ccGetIntensity, 0, 0),
                                 Item(TCmdRecepient::PlaybackFader, TCmdCommand::ccBlink, 0, 0),
                                 Item(TCmdRecepient::Group, TCmdCommand::ccGetIntensity, 0, 0)}) {
        Manager().Receive(item);
        EXPECT_TRUE(Reports().empty()) << static_cast<int>(item.GetRecepient()) << " " << item.GetIndex();
    }
    // The same request to an existing slot is answered.
    Manager().Receive(Item(TCmdRecepient::PlaybackButton, TCmdCommand::ccGetIntensity, 0, 7));
    const std::vector<CCmdItem> reply = Reports();
    ASSERT_EQ(reply.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(reply[0].GetArgument1()), 1.0f);
    // The reply repeats the slot, which lets the receiver match it to the playback it asked about.
    EXPECT_EQ(reply[0].GetIndexSub(), 7);
}

TEST_F(PlaybackManager, BankLabelCommandsReachTheProxyAndTheDashboardShowingIt) {
    Manager().Add(ptFader, -1, true);
    // Reset after the quiet add, so that a true flag below can come from the label alone.
    Manager().SetModified(false);
    Reports();
    Manager().Receive(Item(TCmdRecepient::PlaybackBankFader, TCmdCommand::SetLabel, 1, -1, CArg(std::string("Reds"))));
    EXPECT_EQ(Manager().GetItem(ptFader, 1)->GetLabel(), "Reds");
    EXPECT_TRUE(Manager().GetModified());
    std::vector<CCmdItem> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    // A changed label is announced with the same command that answers a query, so a receiver
    // handles both alike.
    EXPECT_EQ(reports[0].GetCommand(), TCmdCommand::GetLabel);
    EXPECT_EQ(reports[0].GetIndex(), 1);
    EXPECT_EQ(reports[0].GetArgument1().GetString(), "Reds");
    // The dashboard shows bank 0: it is not told.
    EXPECT_EQ(FaderDashboard().GetLabel(), "");
    // The page is the index of the bank shown. From here on, label changes of bank 1 concern this
    // dashboard.
    FaderDashboard().SetPage(1);
    Manager().Receive(Item(TCmdRecepient::PlaybackBankFader, TCmdCommand::SetLabel, 1, -1, CArg(std::string("Blues"))));
    EXPECT_EQ(FaderDashboard().GetLabel(), "Blues");
    Reports();
    Manager().Receive(Item(TCmdRecepient::PlaybackBankFader, TCmdCommand::GetLabel, 1));
    reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].GetArgument1().GetString(), "Blues");
    // The unchanged label and the empty bank swap commands do nothing.
    Manager().Receive(Item(TCmdRecepient::PlaybackBankFader, TCmdCommand::SetLabel, 1, -1, CArg(std::string("Blues"))));
    Manager().Receive(Item(TCmdRecepient::PlaybackBankFader, TCmdCommand::ccSwap, 1, 2));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(PlaybackManager, TheDashboardHearsOfPlaybacksOfItsPageOnly) {
    Manager().Add(ptButton, -1, true);
    // The strips' level reports as (strip, code).
    const auto strip_levels = [&] {
        // Keeps the notices to button strips and discards the other reports, since reading them
        // has already emptied the queue.
        std::vector<std::pair<int, unsigned>> levels;
        for (const CCmdItem& item : Reports()) {
            if (item.GetRecepient() == TCmdRecepient::DashboardPlaybackButton &&
                item.GetCommand() == TCmdCommand::Notify) {
                levels.emplace_back(item.GetIndex(), static_cast<unsigned>(item.GetArgument1()));
            }
        }
        return levels;
    };
    Reports();
    // Button 10 is slot 2 of bank 1, while the dashboard still shows bank 0.
    Button(10).SetSpeed(0.9f);
    EXPECT_TRUE(strip_levels().empty());
    Button(3).SetSpeed(0.9f);
    EXPECT_EQ(strip_levels(), (std::vector<std::pair<int, unsigned>>{{3, ncMasterBase + 1}}));
    // The notice carries a code and no value, so the new level is read from the strip itself.
    EXPECT_FLOAT_EQ(ButtonDashboard().GetItem(3)->GetLevel(dplSpeed), 0.9f);
    // Removing the bank shown shows the first one.
    ButtonDashboard().SetPage(1);
    // Strip 3 on page 1 stands for 1 * 8 + 3 = 11.
    EXPECT_EQ(ButtonDashboard().GetItem(3)->GetPlayback(), &Button(11));
    Manager().Remove(Manager().GetItem(ptButton, 1));
    EXPECT_EQ(ButtonDashboard().GetPage(), 0u);
    EXPECT_EQ(ButtonDashboard().GetShownBank(), Manager().GetItem(ptButton, 0));
    // The strips have to be bound again along with the page, or strip 3 would still point into the
    // removed bank.
    EXPECT_EQ(ButtonDashboard().GetItem(3)->GetPlayback(), &Button(3));
}

TEST_F(PlaybackManager, LoadKeepsEveryBankOfTheFileAndFillsUpMissingLists) {
    struct Case {
        std::string text;
        unsigned faders;
        unsigned buttons;
    };
    std::string many = "<playbacks><buttons>";
    for (unsigned i = 0; i < 1000; ++i) {
        many += "<bank/>";
    }
    many += "</buttons></playbacks>";
    // The limit of 32 does not apply to loading: 40 and 1000 banks all arrive. A list without
    // banks in the file gets one. In the mixed case the comment, the page element, the text and
    // the banks under another element are skipped, which leaves two faders and one supplied button
    // bank.
    for (const Case& c : {Case{Section(40, 2), 40, 2}, Case{"<playbacks/>", 1, 1},
                          Case{"<playbacks><buttons><bank/><bank/></buttons></playbacks>", 1, 2},
                          Case{"<playbacks><faders><bank/><!-- x --><page/>text<bank/></faders><other><bank/></other>"
                               "</playbacks>",
                               2, 1},
                          Case{many, 1, 1000}}) {
        LoadText(Manager(), c.text);
        EXPECT_EQ(Manager().GetCount(ptFader), c.faders) << c.text.substr(0, 80);
        EXPECT_EQ(Manager().GetCount(ptButton), c.buttons) << c.text.substr(0, 80);
        EXPECT_FALSE(Manager().GetModified());
        // The counts come last, faders first.
        const std::vector<std::pair<unsigned, unsigned>> counts = CountReports();
        EXPECT_EQ(counts, (std::vector<std::pair<unsigned, unsigned>>{{0, c.faders}, {1, c.buttons}}));
    }
    // A missing section acts like an empty one and yields one unlabelled bank in each list.
    Manager().Load(nullptr);
    EXPECT_EQ(Manager().GetCount(ptFader), 1u);
    EXPECT_EQ(Manager().GetCount(ptButton), 1u);
    EXPECT_EQ(Manager().GetItem(ptButton, 0)->GetLabel(), "");
    // A file's banks beyond the limit are kept, but no more are added.
    LoadText(Manager(), Section(40, 0));
    EXPECT_EQ(Manager().GetItem(ptFader, 39)->GetLabel(), "F39");
    // The list already holds 40 here, so the check must refuse at 32 or more; a test for exactly
    // 32 would let this add through.
    EXPECT_EQ(Manager().Add(ptFader, -1, false), nullptr);
}

TEST_F(PlaybackManager, SavingAndLoadingThroughAFileRoundTrips) {
    CPlaybackManager& manager = Manager();
    manager.Add(ptFader, -1, false);
    manager.GetItem(ptFader, 1)->SetLabel("Second");
    // Fader 9 lies in the added bank, so the round trip also proves that settings return to the
    // right bank and slot.
    Fader(9).SetSpeed(0.25f);
    Fader(9).SetBundle(4);
    Fader(9).SetIntensity(0.75f);
    Fader(9).SetFaderStart(true);
    Button(2).SetBackground(true);
    Button(2).SetFunctionButtonPrimair(pfSolo);
    Button(2).SetFunctionButtonSecundair(pfNone);
    Button(2).SetAttack(0.125f);
    Button(2).SetFxRate(-0.5f);
    // Only its level: not written.
    Fader(3).SetIntensity(0.5f);

    const std::filesystem::path file = CEngineTestEnvironment::GetHome() / "playbacks.xml";
    {
        TiXmlDocument document;
        TiXmlElement root("show");
        TiXmlElement section("playbacks");
        manager.Save(&section);
        // InsertEndChild stores a copy of the element, so the section must be filled before it
        // goes into the root, and the root before it goes into the document.
        root.InsertEndChild(section);
        document.InsertEndChild(root);
        ASSERT_TRUE(document.SaveFile(file.string()));
    }
    EXPECT_FALSE(manager.GetModified());
    // Wipes the settings, so the values checked below must come from the file. It also sets the
    // modified flag, which the load then has to reset.
    manager.Clear();
    TiXmlDocument document;
    ASSERT_TRUE(document.LoadFile(file.string()));
    manager.Load(document.RootElement()->FirstChildElement("playbacks"));
    EXPECT_FALSE(manager.GetModified());

    ASSERT_EQ(manager.GetCount(ptFader), 2u);
    EXPECT_EQ(manager.GetItem(ptFader, 1)->GetLabel(), "Second");
    EXPECT_FLOAT_EQ(Fader(9).GetSpeed(), 0.25f);
    EXPECT_EQ(Fader(9).GetBundle(), 4u);
    EXPECT_FLOAT_EQ(Fader(9).GetIntensity(), 0.75f);
    EXPECT_TRUE(Fader(9).GetFaderStart());
    EXPECT_TRUE(Button(2).GetBackground());
    EXPECT_EQ(Button(2).GetFunctionButtonPrimair(), pfSolo);
    EXPECT_EQ(Button(2).GetFunctionButtonSecundair(), pfNone);
    EXPECT_FLOAT_EQ(Button(2).GetAttack(), 0.125f);
    EXPECT_FLOAT_EQ(Button(2).GetFxRate(), -0.5f);
    // The level was 0.5 when saved. As the playback was not written, it comes back with the
    // default of 0, still in its own slot.
    EXPECT_FLOAT_EQ(Fader(3).GetIntensity(), 0.0f);
    EXPECT_EQ(Fader(3).GetIndex(), 3);
}

TEST_F(PlaybackManager, ASoloLeavesWithItsBank) {
    Manager().Add(ptButton, -1, true);
    Fader(0).SetSolo(true);
    Button(8).SetSolo(true);
    // Two solos are on now, one in each list, and releasing one is not enough to bring this button
    // back.
    EXPECT_FLOAT_EQ(Button(1).DetermineIntensity(), 0.0f);
    // Bundle 0 across both lists: the fader solo mutes the button bank too.
    Button(8).SetSolo(false);
    EXPECT_FLOAT_EQ(Button(1).DetermineIntensity(), 0.0f);
    Fader(0).SetSolo(false);
    EXPECT_FLOAT_EQ(Button(1).DetermineIntensity(), 1.0f);
    Button(9).SetSolo(true);
    // The bank goes while its playback 9 is still solo. That solo must end with it, or the
    // remaining button would stay muted with nothing left to release.
    Manager().Remove(Manager().GetItem(ptButton, 1));
    EXPECT_FLOAT_EQ(Button(1).DetermineIntensity(), 1.0f);
    EXPECT_FALSE(Manager().MutedByOtherSolo(0));
    Button(2).SetSolo(true);
    EXPECT_TRUE(Manager().MutedByOtherSolo(0));
    // Clear replaces banks as well, so it has to drop the solo of button 2 in the same way.
    Manager().Clear();
    EXPECT_FALSE(Manager().MutedByOtherSolo(0));
}

TEST_F(PlaybackManager, ClearingManagersReportsNoBanks) {
    Manager().ClearManagers();
    // Unlike Clear, this leaves both lists at zero and puts no new bank in.
    EXPECT_EQ(CountReports(), (std::vector<std::pair<unsigned, unsigned>>{{0, 0}, {1, 0}}));
    EXPECT_EQ(Manager().GetCount(ptFader), 0u);
    EXPECT_EQ(Manager().GetCount(ptButton), 0u);
    // Without dashboards it still works.
    Manager().Clear();
    EXPECT_EQ(Manager().GetCount(ptFader), 1u);
    Manager().SetManagers();
}

} // namespace

// ---------------------------------------------------------------- with cuelists

namespace {

using PlaybackManagerShow = PlaybackShow;

TEST_F(PlaybackManagerShow, LevelsShowInTheUniverseAsTheEngineCycles) {
    CCuelist* list = List("Front");
    CPlayback& fader = Fader(3);
    fader.Assign(list);
    // With fader start on, raising the level from zero starts the cuelist, so the test makes no
    // GoForward call.
    fader.SetFaderStart(true);
    fader.SetIntensity(0.5f);
    Cycle(3);
    // Half of 255 is 127.5, hence the tolerance of one. The quarter level further down is 63.75,
    // checked against 64 in the same way.
    EXPECT_NEAR(Channel(0, 1), 128, 1);
    fader.SetIntensity(1.0f);
    Cycle(2);
    EXPECT_EQ(Channel(0, 1), 255u);
    // A solo elsewhere on bundle 0 mutes it, flash on it cannot win.
    Button(6).SetSolo(true);
    fader.SetFlash(true);
    Cycle(2);
    EXPECT_EQ(Channel(0, 1), 0u);
    Button(6).SetSolo(false);
    fader.SetFlash(false);
    fader.SetIntensity(0.25f);
    Cycle(2);
    EXPECT_NEAR(Channel(0, 1), 64, 1);
    // Down to zero: fader start releases it.
    fader.SetIntensity(0.0f);
    Cycle(3);
    EXPECT_EQ(list->GetState(), psStopped);
    EXPECT_EQ(Channel(0, 1), 0u);
}

TEST_F(PlaybackManagerShow, ButtonBanksRunBeforeFaderBanksWhateverTheFileOrder) {
    // The file lists the faders last and the buttons first: no matter.
    TiXmlDocument document;
    // Two button banks are needed because button 9 is slot 1 of the second one.
    document.Parse(R"(<playbacks><buttons><bank/><bank/></buttons><faders><bank/></faders></playbacks>)");
    Manager().Load(document.RootElement());
    CCuelist* shared = List("Shared");
    Fader(0).Assign(shared);
    Fader(0).SetIntensity(0.2f);
    Button(9).Assign(shared);
    Button(9).SetIntensity(1.0f);
    shared->GoForward();
    // Run for the fader first, the channel would show 0.2 * 255 = 51 instead of 255.
    Cycle(2);
    // A cuelist runs once a cycle, for the first playback: the button.
    EXPECT_EQ(Channel(0, 1), 255u);
    Button(9).SetIntensity(0.6f);
    Cycle(2);
    // 0.6 * 255 is 153, so the output follows the button's level while the fader stays at 0.2.
    EXPECT_NEAR(Channel(0, 1), 153, 1);
}

TEST_F(PlaybackManagerShow, TheBeatReachesEveryBankAndCuelist) {
    CCuelist* faded = List("Faded", 2);
    CCuelist* pressed = List("Pressed", 2);
    faded->SetChase(true);
    pressed->SetChase(true);
    Manager().Add(ptButton, -1, true);
    Fader(0).Assign(faded);
    Button(12).Assign(pressed);
    Manager().SetBeatDuration(0.1f);
    for (TPlaybackType type : {ptFader, ptButton}) {
        for (unsigned i = 0; i < Manager().GetCount(type); ++i) {
            EXPECT_FLOAT_EQ(Manager().GetItem(type, i)->GetBeatDuration(), 0.1f);
        }
    }
    const float factor = static_cast<float>(CBaseCuelist::GetTempoDividerValue(faded->GetTempoDivider()));
    // A chase step lasts the beat times the value of the list's tempo divider.
    EXPECT_FLOAT_EQ(faded->GetChaseDuration(), factor * 0.1f);
    EXPECT_FLOAT_EQ(pressed->GetChaseDuration(), factor * 0.1f);
    // The counter goes up once for a beat, not once for each of the three banks it reached.
    EXPECT_EQ(Manager().GetBeatDurationCount(), 1u);
    // A bank made later keeps its own until the next beat; its playbacks
    // give a bound cuelist the bank's.
    CPlaybackBank* fresh = Manager().Add(ptFader, -1, true);
    EXPECT_FLOAT_EQ(fresh->GetBeatDuration(), 0.0625f);
    CCuelist* late = List("Late", 2);
    late->SetChase(true);
    // Fader 8 is slot 0 of the new bank, so the late list takes that bank's beat, not the 0.1 sent
    // earlier.
    Fader(8).Assign(late);
    EXPECT_FLOAT_EQ(late->GetChaseDuration(), factor * 0.0625f);
    // A restart plays a running chase from its first cue.
    Button(12).GoForward();
    Button(12).GoForward();
    // The restart check means something only if the chase has left cue 0, so the test stops here
    // otherwise.
    ASSERT_EQ(pressed->GetCueIndex(), 1);
    Manager().TempoRestart();
    EXPECT_EQ(Manager().GetTempoRestartCount(), 1u);
    EXPECT_EQ(pressed->GetCueIndex(), 0);
}

TEST_F(PlaybackManagerShow, SwapExchangesCuelistsAndBundlesOnly) {
    Manager().Add(ptFader, -1, true);
    CCuelist* a = List("A");
    CCuelist* b = List("B");
    Fader(1).Assign(a);
    Fader(1).SetBundle(5);
    Fader(1).SetSpeed(0.9f);
    Button(7).Assign(b);
    Button(7).SetBundle(6);
    Manager().Swap(1, ptFader, 7, ptButton);
    EXPECT_EQ(Fader(1).GetCuelist(), b);
    EXPECT_EQ(Fader(1).GetBundle(), 6u);
    // Speed belongs to the playback and stays; the label, by contrast, follows the cuelist.
    EXPECT_FLOAT_EQ(Fader(1).GetSpeed(), 0.9f);
    EXPECT_EQ(Button(7).GetCuelist(), a);
    EXPECT_EQ(Button(7).GetLabel(), "A");
    EXPECT_EQ(Button(7).GetBundle(), 5u);
    // Missing or identical playbacks: nothing.
    Manager().Swap(1, ptFader, 99, ptButton);
    Manager().Swap(1, ptFader, 1, ptFader);
    EXPECT_EQ(Fader(1).GetCuelist(), b);
    // With an empty one the cuelist moves over.
    Manager().Swap(1, ptFader, 15, ptFader);
    EXPECT_EQ(Fader(1).GetCuelist(), nullptr);
    EXPECT_EQ(Fader(15).GetCuelist(), b);
}

TEST_F(PlaybackManagerShow, StopAllSparesBackgroundsWhichStartAfterLoading) {
    CCuelist* ambient = List("Ambient");
    CCuelist* hit = List("Hit");
    Fader(0).Assign(ambient);
    Fader(0).SetBackground(true);
    Button(0).Assign(hit);
    // Starts the playback marked as background; the other one has a cuelist too but stays stopped.
    Manager().StartBackgrounds();
    EXPECT_EQ(ambient->GetState(), psPlaying);
    EXPECT_EQ(hit->GetState(), psStopped);
    Button(0).GoForward();
    Manager().StopAll();
    EXPECT_EQ(ambient->GetState(), psPlaying);
    // No cycle has run since StopAll, so the check asks for "not playing" and does not depend on
    // the list having reached psStopped.
    EXPECT_NE(hit->GetState(), psPlaying);
    Manager().ReleasePage(ptFader, 0);
    // Page 7 does not exist and the call has no effect on the running list. Releasing page 0
    // spares the background just as StopAll does.
    Manager().ReleasePage(ptFader, 7);
    EXPECT_EQ(ambient->GetState(), psPlaying);
}

} // namespace
