/*
 * Exercises the cue manager of a test engine: its list of cuelists, the commands it receives, the
 * test and chase generators, saving and loading, and the global cuelists for fog, strobe and
 * blinder. Most tests follow one pattern: prepare the manager, empty the queue of reported items
 * with Reports, act once, then compare both the resulting state and the items reported since. The
 * order of those steps matters, because items left from the preparation would be counted with the
 * result. Many reports also depend on the modified flag, which is why it is often cleared first.
 */
#include "engine/cue/CueManager.h"
#include "engine/common/Options.h"
#include "engine/core/CueTestSupport.h"
#include "engine/cue/SelectionCuelist.h"
#include "engine/programmer/SelectionFixture.h"

#include "base/Tvar.h"
#include "engine/EngineTestEnvironment.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

class CueManagerTest : public CueTest {
protected:
    CCueManager& Manager() { return *m_engine->GetCueManager(); }
    CSelectionCuelist& Selection() { return *m_engine->GetSelectionCuelist(); }
    // Fetching the reports also empties the queue, so a second call gives only the codes that came
    // after the first.
    std::vector<unsigned> ManagerCodes() { return Codes(Reports(), TCmdRecepient::CueManager); }
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < Manager().GetCount(); ++i) {
            labels.push_back(Manager().GetItem(i)->GetLabel());
        }
        return labels;
    }
    // Adds quietly and then throws away whatever was reported, so a test starts with an empty
    // queue. The labels still go through Add: one that is taken is changed, and the manager counts
    // as modified afterwards.
    void AddLabels(const std::vector<std::string>& labels) {
        for (const std::string& label : labels) {
            Manager().Add(label, -1, true);
        }
        Reports();
    }
};

// Case is ignored in a label lookup but blanks are not, so "verse " finds nothing. Positions past
// the end and the empty label give null, and a cuelist that is not in the searched list gives -1.
TEST_F(CueManagerTest, LooksUpByPositionAndLabelIgnoringCase) {
    AddLabels({"Intro", "Verse", "chorus"});
    EXPECT_EQ(Manager().GetCount(), 3u);
    EXPECT_EQ(Manager().GetItem(1u)->GetLabel(), "Verse");
    EXPECT_EQ(Manager().GetItem(3u), nullptr);
    EXPECT_EQ(Manager().GetItem("CHORUS"), Manager().GetItem(2u));
    EXPECT_EQ(Manager().GetItem("verse "), nullptr);
    EXPECT_EQ(Manager().GetItem(""), nullptr);
    EXPECT_EQ(Manager().IndexOf(Manager().GetItem(2u)), 2);
    EXPECT_EQ(Manager().IndexOf(nullptr), -1);
    EXPECT_EQ(Manager().IndexOfGlobal(Manager().GetItem(0u)), -1);
    EXPECT_EQ(Manager().IndexOfGlobal(nullptr), -1);
    EXPECT_EQ(Manager().GetItem(1u)->GetIndex(), 1);
    // A cuelist of someone else is not at any position here.
    EXPECT_EQ(Manager().IndexOf(AddCuelist()), -1);
    // The slots for globals stay empty until one of the rebuild methods fills them.
    for (unsigned type = 0; type < 4; ++type) {
        EXPECT_EQ(Manager().GetItemGlobal(type), nullptr);
    }
}

TEST_F(CueManagerTest, NewLabelsAreNumberedAndSkipTakenOnesInAnyCase) {
    // Only proposes a label and reserves nothing: the next line can still take "CueList01" itself.
    EXPECT_EQ(Manager().CreateUniqueLabel(), "CueList01");
    AddLabels({"CueList01", "cuelist02"});
    EXPECT_EQ(Manager().CreateUniqueLabel(), "CueList03");
    EXPECT_EQ(Manager().Add("", -1, true)->GetLabel(), "CueList03");
    // Three cuelists exist here, so 97 more make 100. The number is padded to two digits but may
    // grow: the hundredth, at position 99, becomes "CueList100".
    for (unsigned n = 4; n <= 100; ++n) {
        Manager().Add("", -1, true);
    }
    EXPECT_EQ(Manager().GetItem(99u)->GetLabel(), "CueList100");
}

// "FLASH" blocks "Flash", yet the new label keeps the spelling it was asked for. The first copy
// has no number, and counting starts with (2).
TEST_F(CueManagerTest, TakenLabelsBecomeCopies) {
    AddLabels({"FLASH"});
    const char* const expected[] = {"Flash - Copy", "Flash - Copy (2)", "Flash - Copy (3)"};
    for (const char* label : expected) {
        EXPECT_EQ(Manager().Add("Flash", -1, true)->GetLabel(), label);
    }
    // Copy labels are checked ignoring case as well.
    EXPECT_EQ(Manager().Add("flash - copy", -1, true)->GetLabel(), "flash - copy - Copy");
}

// Neither the label nor the suffix may be cut, because two long labels that differ only at the end
// would become equal. The first three cuelists take positions 0 to 2, so the second huge label is
// at position 4.
TEST_F(CueManagerTest, LongLabelsAreNeverCutShort) {
    const std::string label(300, 'x');
    AddLabels({label});
    EXPECT_EQ(Manager().Add(label, -1, true)->GetLabel(), label + " - Copy");
    EXPECT_EQ(Manager().Add(label, -1, true)->GetLabel(), label + " - Copy (2)");
    const std::string huge(10000, 'Y');
    AddLabels({huge, huge});
    EXPECT_EQ(Manager().GetItem(4u)->GetLabel(), huge + " - Copy");
}

// With five cuelists present, positions 1 to 5 are used as given. Zero, negative numbers and
// anything beyond the count append at position 5, so Add cannot put a cuelist at the very front.
TEST_F(CueManagerTest, AddPlacesAtAPositionBetweenOneAndTheCount) {
    struct Case {
        int position;
        int expected;
    } const cases[] = {{0, 5}, {-1, 5}, {1, 1}, {2, 2}, {4, 4}, {5, 5}, {6, 5}};
    for (const Case& c : cases) {
        // Each case starts again from five cuelists, otherwise the count would grow and the limits
        // with it.
        Manager().Clear();
        AddLabels({"A", "B", "C", "D", "E"});
        CCuelist* added = Manager().Add("New", c.position, false);
        EXPECT_EQ(Manager().IndexOf(added), c.expected) << c.position;
        EXPECT_EQ(Manager().GetCount(), 6u);
    }
}

TEST_F(CueManagerTest, AddReportsUnlessQuietAndAlwaysSelects) {
    Manager().SetModified(false);
    Reports();
    CCuelist* loud = Manager().Add("Loud", -1, false);
    const std::vector<CCmdItem> items = Reports();
    // A new cuelist counts as modified already, so no code 4 follows.
    EXPECT_EQ(Codes(items, TCmdRecepient::CueManager), (std::vector<unsigned>{3}));
    EXPECT_TRUE(Manager().GetModified());
    ASSERT_EQ(Selection().GetCount(), 1u);
    EXPECT_EQ(Selection().GetItem(0), loud);

    // Cleared again because the first Add left the manager modified. The quiet Add would otherwise
    // be tested in a different state from the loud one.
    Manager().SetModified(false);
    Reports();
    CCuelist* quiet = Manager().Add("Quiet", -1, true);
    const std::vector<CCmdItem> quietItems = Reports();
    EXPECT_TRUE(Codes(quietItems, TCmdRecepient::CueManager).empty());
    ASSERT_EQ(Selection().GetCount(), 1u);
    EXPECT_EQ(Selection().GetItem(0), quiet);
    // Quiet only silences the manager's own codes. The selection still reports its count, exactly
    // once, since the new cuelist replaces the selected one.
    unsigned counts = 0;
    for (const CCmdItem& item : quietItems) {
        if (item.GetRecepient() == TCmdRecepient::SelectionCuelist && item.GetCommand() == TCmdCommand::GetCount) {
            EXPECT_EQ(item.GetArgument1().GetUnsigned(), 1u);
            ++counts;
        }
    }
    EXPECT_EQ(counts, 1u);
}

// A move is a series of swaps with the neighbour. B moved by 2 in A B C D passes C and then D,
// giving A C D B, and B moved by -3 swaps once with A and stops at the front. Up to 511 steps are
// accepted in either direction, while 512 is refused as a whole and not shortened.
TEST_F(CueManagerTest, MoveSwapsStepByStepAndStopsAtTheEnds) {
    struct Case {
        unsigned from;
        int steps;
        std::vector<std::string> expected;
        bool reported;
    } const cases[] = {
        {1, -3, {"B", "A", "C", "D"}, true},   {1, 2, {"A", "C", "D", "B"}, true},
        {0, 511, {"B", "C", "D", "A"}, true},  {3, -511, {"D", "A", "B", "C"}, true},
        {0, 512, {"A", "B", "C", "D"}, false}, {3, -512, {"A", "B", "C", "D"}, false},
        {2, 0, {"A", "B", "C", "D"}, false},   {0, -1, {"A", "B", "C", "D"}, false},
        {3, 1, {"A", "B", "C", "D"}, false},
    };
    for (const Case& c : cases) {
        Manager().Clear();
        AddLabels({"A", "B", "C", "D"});
        // Something has to be selected, because a move that changes the order also makes the
        // selection report its count once.
        Selection().Set(Manager().GetItem(0u));
        Manager().SetModified(false);
        Reports();
        Manager().Move(Manager().GetItem(c.from), c.steps);
        const std::vector<CCmdItem> items = Reports();
        EXPECT_EQ(Labels(), c.expected) << c.from << " by " << c.steps;
        const std::vector<unsigned> codes = Codes(items, TCmdRecepient::CueManager);
        // A real move gives code 4 for the cleared modified flag and then code 3. If no swap took
        // place, neither is sent, even when the request itself was valid, as with a step beyond
        // the end.
        EXPECT_EQ(codes, c.reported ? (std::vector<unsigned>{4, 3}) : std::vector<unsigned>{}) << c.steps;
        const auto count = std::count_if(items.begin(), items.end(), [](const CCmdItem& item) {
            return item.GetRecepient() == TCmdRecepient::SelectionCuelist && item.GetCommand() == TCmdCommand::GetCount;
        });
        EXPECT_EQ(count, c.reported ? 1 : 0);
    }
    Manager().Move(nullptr, 1);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(CueManagerTest, RemoveReportsTheOldPosition) {
    AddLabels({"A", "B", "C", "D", "E"});
    Manager().SetModified(false);
    Reports();
    // The report carries the position the cuelist had before it was removed, here 4, which no
    // longer exists when the item is read. The code 4 that follows concerns the manager as a whole
    // and has index -1.
    Manager().Remove(Manager().GetItem(4u));
    std::vector<CCmdItem> items = Reports(TCmdRecepient::CueManager, TCmdCommand::Notify);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].GetArgument1().GetUnsigned(), 113u);
    EXPECT_EQ(items[0].GetIndex(), 4);
    EXPECT_EQ(items[1].GetArgument1().GetUnsigned(), 4u);
    EXPECT_EQ(items[1].GetIndex(), -1);

    Manager().Remove("b");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"A", "C", "D"}));
    // No code 4 this time, because the first removal already left the manager modified.
    EXPECT_EQ(Codes(Reports(), TCmdRecepient::CueManager), (std::vector<unsigned>{113}));

    // The cast tells the compiler which overload of Remove is meant. Null, a cuelist the manager
    // does not hold and an unknown label are ignored without a report.
    Manager().Remove(static_cast<const CCuelist*>(nullptr));
    Manager().Remove(AddCuelist("Stranger"));
    Manager().Remove("nobody");
    EXPECT_TRUE(Codes(Reports(), TCmdRecepient::CueManager).empty());
    EXPECT_EQ(Manager().GetCount(), 3u);
}

TEST_F(CueManagerTest, ClearReportsBeforeAndAfterDeleting) {
    Manager().Clear();
    // Even an empty manager announces the clearing with 117. Codes 3 and 4 follow only if
    // something was deleted, and code 4 only if the manager was unmodified before.
    EXPECT_EQ(ManagerCodes(), (std::vector<unsigned>{117}));

    AddLabels({"A", "B"});
    Manager().SetModified(false);
    Reports();
    Manager().Clear();
    EXPECT_EQ(ManagerCodes(), (std::vector<unsigned>{117, 3, 4}));
    EXPECT_EQ(Manager().GetCount(), 0u);

    // Already modified: no second code 4.
    AddLabels({"A"});
    Manager().Clear();
    EXPECT_EQ(ManagerCodes(), (std::vector<unsigned>{117, 3}));
}

TEST_F(CueManagerTest, DestructionReportsInItsOrder) {
    {
        // A second manager on the same context, so its reports arrive in the queue the test reads.
        // The inner block ends its life before the codes are checked.
        CCueManager own(Manager().GetContext());
        own.Add("X", -1, true);
        own.SetModified(false);
        Reports();
    }
    // Code 6 comes first, then the same sequence as for clearing a filled, unmodified manager:
    // 117, 3, 4.
    EXPECT_EQ(ManagerCodes(), (std::vector<unsigned>{6, 117, 3, 4}));
}

// Items as the GUI sends them, through the engine root's routing.
class CueManagerCommands : public CueManagerTest {
protected:
    // Hands one item to the manager and returns what it reported in answer. The queue is empty
    // afterwards, so consecutive commands do not mix their replies.
    std::vector<CCmdItem> Command(TCmdCommand command, int index, const CArg& argument) {
        CCmdItem item(TCmdRecepient::CueManager, command);
        item.SetIndex(index);
        item.SetArgument1(argument);
        Manager().Receive(item);
        return Reports();
    }
};

TEST_F(CueManagerCommands, GetCountRepliesWithTheRegularCount) {
    AddLabels({"A", "B", "C"});
    // The argument sent along has no meaning for this command and must not come back: the reply
    // carries the count of 3 and leaves the second argument unset.
    const std::vector<CCmdItem> items = Command(TCmdCommand::GetCount, -1, CArg("junk"));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].GetRecepient(), TCmdRecepient::CueManager);
    EXPECT_EQ(items[0].GetCommand(), TCmdCommand::GetCount);
    EXPECT_EQ(items[0].GetArgument1(), CArg(3u));
    EXPECT_EQ(items[0].GetArgument2().GetType(), CArg().GetType());
}

TEST_F(CueManagerCommands, AddClearAndRemove) {
    Command(TCmdCommand::Add, -1, CArg("One"));
    Command(TCmdCommand::Add, -1, CArg(""));
    // Position 1 puts "Two" between the two cuelists appended before it, the second of which got a
    // generated label for its empty one.
    Command(TCmdCommand::Add, 1, CArg("Two"));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"One", "Two", "CueList01"}));

    struct Case {
        CArg argument;
        // The cases work on one shared list, so each expectation builds on the case before. An
        // unsigned argument is a position and a string is a label in any case; 7 is out of range,
        // and a float or a bool removes nothing, although both could be read as position 1.
        std::vector<std::string> expected;
    } const cases[] = {
        {CArg(7u), {"One", "Two", "CueList01"}},
        {CArg(1.0f), {"One", "Two", "CueList01"}},
        {CArg(true), {"One", "Two", "CueList01"}},
        {CArg("cuelist01"), {"One", "Two"}},
        {CArg(0u), {"Two"}},
    };
    for (const Case& c : cases) {
        Command(TCmdCommand::Remove, -1, c.argument);
        EXPECT_EQ(Labels(), c.expected) << c.argument.GetType();
    }
    // Stored at the end whatever the index says, with its first cue.
    Command(TCmdCommand::AddAndStore, 0, CArg("two"));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Two", "two - Copy"}));
    EXPECT_EQ(Manager().GetItem(1u)->GetCountCue(), 1u);
    EXPECT_EQ(Selection().GetItem(0), Manager().GetItem(1u));
    const std::vector<unsigned> codes = Codes(Command(TCmdCommand::Clear, -1, CArg()), TCmdRecepient::CueManager);
    EXPECT_EQ(codes.front(), 117u);
    EXPECT_EQ(Manager().GetCount(), 0u);
}

// The fraction is cut towards zero: 1.9 moves by 1, -1.9 by -1 and 0.7 not at all. The limit
// applies after the cut, so 511.5 still counts as 511 while 512 is refused. NaN, infinity, huge
// values and positions outside the list leave the order alone.
TEST_F(CueManagerCommands, MoveTruncatesItsStepsAndRefusesBadOnes) {
    struct Case {
        int position;
        float steps;
        std::vector<std::string> expected;
    } const cases[] = {
        {0, 1.9f, {"B", "A", "C"}},
        {2, -1.9f, {"A", "C", "B"}},
        {0, 0.7f, {"A", "B", "C"}},
        {0, std::numeric_limits<float>::quiet_NaN(), {"A", "B", "C"}},
        {0, std::numeric_limits<float>::infinity(), {"A", "B", "C"}},
        {2, -1e30f, {"A", "B", "C"}},
        {0, 511.5f, {"B", "C", "A"}},
        {0, 512.0f, {"A", "B", "C"}},
        {3, -1.0f, {"A", "B", "C"}},
        {-1, 1.0f, {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        Manager().Clear();
        AddLabels({"A", "B", "C"});
        Command(TCmdCommand::Move, c.position, CArg(c.steps));
        EXPECT_EQ(Labels(), c.expected) << c.position << " by " << c.steps;
    }
}

TEST_F(CueManagerCommands, GenerateTakesZeroForChaseAndOneForTest) {
    // Any other number creates nothing, not even an empty cuelist. Tests and chases are numbered
    // separately, so the chase between the two tests does not use up a number.
    Command(TCmdCommand::ccGenerate, -1, CArg(2u));
    EXPECT_EQ(Manager().GetCount(), 0u);
    Command(TCmdCommand::ccGenerate, -1, CArg(1u));
    Command(TCmdCommand::ccGenerate, -1, CArg(0u));
    Command(TCmdCommand::ccGenerate, -1, CArg(1u));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Test01", "Chase01", "Test02"}));
}

// The generators over a patch of dimmers and wash lights.
class CueGenerator : public CueManagerTest {
protected:
    // The generators work on the selected fixtures, so the selection has to be set before they are
    // called. Its own reports are dropped here.
    void Select(const std::vector<CFixtureSub*>& subs) {
        m_engine->GetSelectionFixture()->Set(subs);
        Reports();
    }
    // The value of the attribute in every stream of each cue, in played
    // order; the streams must agree.
    static std::vector<CArg> Played(const CCuelist* cuelist, TAttribute attribute) {
        // Each cue needs at least one stream, since the first one is read without a check. A cue
        // without the attribute gives an unset argument, which keeps the positions in the result
        // equal to the cue numbers.
        std::vector<CArg> values;
        for (unsigned c = 0; c < cuelist->GetCountCue(); ++c) {
            const CCue* cue = cuelist->GetItemCue(c);
            const CCueChange* first = cue->GetItem(0)->GetItemAttribute(attribute);
            values.push_back(first != nullptr ? first->GetArgument() : CArg());
            for (unsigned s = 1; s < cue->GetCount(); ++s) {
                const CCueChange* change = cue->GetItem(s)->GetItemAttribute(attribute);
                EXPECT_EQ(change != nullptr ? change->GetArgument() : CArg(), values.back()) << c << "/" << s;
            }
        }
        return values;
    }
    static std::vector<CArg> Repeat(const std::vector<CArg>& pass, unsigned times) {
        std::vector<CArg> all;
        for (unsigned i = 0; i < times; ++i) {
            all.insert(all.end(), pass.begin(), pass.end());
        }
        return all;
    }
};

TEST_F(CueGenerator, DimmerTestAlternatesAndEndsLit) {
    CFixture* a = AddAt("Dim1", 0, 1);
    CFixture* b = AddAt("Dim1", 0, 2);
    Select({a, b});
    Manager().GenerateTest();
    const CCuelist* test = Manager().GetItem("Test01");
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->GetCountTarget(), 2u);
    std::vector<CArg> expected;
    // Ten pairs of on and off plus one more cue: indices 0 to 20 start and end with an even
    // number, so the last cue leaves the dimmers at full.
    for (unsigned i = 0; i < 21; ++i) {
        expected.push_back(CArg(i % 2 == 0 ? 1.0f : 0.0f));
    }
    EXPECT_EQ(Played(test, atDimmer), expected);
    for (unsigned c = 0; c < test->GetCountCue(); ++c) {
        EXPECT_EQ(test->GetItemCue(c)->GetCondition(), ccFollow);
        EXPECT_EQ(test->GetItemCue(c)->GetCount(), 2u);
        EXPECT_EQ(test->GetItemCue(c)->GetItem(0)->GetCount(), 1u);
    }
    EXPECT_EQ(Selection().GetItem(0), test);
    // The first test still holds its label, so the second gets the next number and replaces
    // nothing.
    Manager().GenerateTest();
    EXPECT_NE(Manager().GetItem("Test02"), nullptr);
}

TEST_F(CueGenerator, TestsRunInReverseOfTheirBuildOrder) {
    CFixture* wash = AddWash(0, 1);
    CFixture* dimmer = AddAt("Dim1", 0, 20);
    // The wash decides; the dimmer only gets the same values.
    Select({wash, dimmer});
    Manager().GenerateTest();
    const CCuelist* test = Manager().GetItem(0u);
    ASSERT_EQ(test->GetCountTarget(), 2u);
    // Colour wheel: 2 slots; CMY; zoom; dimmer.
    ASSERT_EQ(test->GetCountCue(), 11u + 40u + 20u + 21u);

    // The wheel starts on slot 0 and then runs five times through slot 1 and slot 0, which makes 1
    // + 5 * 2 = 11 cues.
    std::vector<CArg> slots{CArg(0u)};
    const std::vector<CArg> pass{CArg(1u), CArg(0u)};
    const std::vector<CArg> passes = Repeat(pass, 5);
    slots.insert(slots.end(), passes.begin(), passes.end());
    // Played also checks that the streams agree, so each call confirms that the dimmer fixture got
    // the wash's values, including colours and zoom.
    std::vector<CArg> played = Played(test, atColour1);
    EXPECT_EQ(std::vector<CArg>(played.begin(), played.begin() + 11), slots);
    for (unsigned c = 0; c < 11; ++c) {
        // The wheel cues each wait for a second before they act.
        EXPECT_EQ(test->GetItemCue(c)->GetDelay().CastToDouble(), 1.0);
    }
    played = Played(test, atColourCmy);
    const std::vector<CArg> cmy = Repeat({CArg(CColour8(255, 255, 255, 255)), CArg(CColour8(255, 255, 0, 255)),
                                          CArg(CColour8(255, 0, 115, 255)), CArg(CColour8(87, 253, 233, 255))},
                                         10);
    EXPECT_EQ(std::vector<CArg>(played.begin() + 11, played.begin() + 51), cmy);
    played = Played(test, atZoom);
    EXPECT_EQ(std::vector<CArg>(played.begin() + 51, played.begin() + 71), Repeat({CArg(0.0f), CArg(1.0f)}, 10));
    played = Played(test, atDimmer);
    EXPECT_EQ(played.back(), CArg(1.0f));
    // The first and the last dimmer cue are both at full, as in the test made for dimmers alone.
    EXPECT_EQ(played[71], CArg(1.0f));
}

TEST_F(CueGenerator, RgbTestPlaysWhiteBlueGreenRed) {
    // A model with RGB as its only part, so that no other test is generated beside the colour one.
    WriteFile(User() / "Led.xml", Wrap("Led", R"(
        <model label="RGB" class="Led">
            <part attribute="Colour RGB">
                <range function="Red" offset="0">0,255</range>
                <range function="Green" offset="1">0,255</range>
                <range function="Blue" offset="2">0,255</range>
            </part>
        </model>)"));
    CPersManufacturer* led = Library().Add("Led", true, true);
    // Must come before the model is looked up, because the models are read from the file written
    // above.
    led->LoadBlocking();
    CPersModel* model = led->GetItem("RGB");
    ASSERT_NE(model, nullptr);
    CFixture* fixture = Fixtures().Add(CPersonality(led, model, model->GetItem(0u)), std::string(), -1, true);
    Select({fixture});
    Manager().GenerateTest();
    const CCuelist* test = Manager().GetItem(0u);
    // Compares the whole cuelist and not a part of it: four colours played ten times, 40 cues and
    // nothing before or after them.
    EXPECT_EQ(Played(test, atColourRgb), Repeat({CArg(CColour8(255, 255, 255, 255)), CArg(CColour8(0, 0, 255, 255)),
                                                 CArg(CColour8(0, 255, 0, 255)), CArg(CColour8(255, 0, 0, 255))},
                                                10));
}

TEST_F(CueGenerator, NothingToTestLeavesAnEmptyList) {
    // With no fixtures selected the cuelist is still created, but it has neither targets nor cues.
    Manager().GenerateTest();
    const CCuelist* test = Manager().GetItem(0u);
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->GetCountTarget(), 0u);
    EXPECT_EQ(test->GetCountCue(), 0u);
    // The single generators accept a missing cuelist or, in the last call, a missing second
    // argument. They return without adding a cue to the list that exists.
    Manager().GenerateTestLevel(nullptr, atDimmer);
    Manager().GenerateTestColourCmy(nullptr);
    Manager().GenerateTestColourRgb(nullptr);
    Manager().GenerateTestColourFixed(Manager().GetItem(0u), nullptr);
    EXPECT_EQ(test->GetCountCue(), 0u);
}

std::vector<std::vector<unsigned>> Steps(TCueGeneratorOrder order, unsigned n) {
    // Starts with one leftover step on purpose: the cases that expect no steps only pass if
    // DetermineOrder empties the list before filling it.
    std::vector<COrvelContainer> steps{COrvelContainer()};
    CCueManager::DetermineOrder(order, n, steps);
    std::vector<std::vector<unsigned>> plain;
    for (const COrvelContainer& step : steps) {
        plain.push_back(step.GetIndices());
    }
    return plain;
}

// Zigzag goes up and back without repeating either end, so 4 gives 2 * 4 - 2 = 6 steps and can be
// looped smoothly. Synchronous works from the middle outwards: 5 gives the single 2, then 1 with
// 3, then 0 with 4. For an even count the middle pair comes first with the higher index in front,
// as in {3, 2} for 6. An order outside the table gives no steps.
TEST(CueGeneratorOrder, FollowsItsTable) {
    using V = std::vector<std::vector<unsigned>>;
    struct Case {
        TCueGeneratorOrder order;
        unsigned n;
        V expected;
    } const cases[] = {
        {cgoForward, 0, {}},
        {cgoForward, 3, {{0}, {1}, {2}}},
        {cgoReversed, 3, {{2}, {1}, {0}}},
        {cgoZigzag, 1, {{0}}},
        {cgoZigzag, 2, {{0}, {1}}},
        {cgoZigzag, 4, {{0}, {1}, {2}, {3}, {2}, {1}}},
        {cgoSynchronous, 1, {{0}}},
        {cgoSynchronous, 2, {{1, 0}}},
        {cgoSynchronous, 5, {{2}, {1, 3}, {0, 4}}},
        {cgoSynchronous, 6, {{3, 2}, {1, 4}, {0, 5}}},
        {cgoUnknown, 4, {}},
        {static_cast<TCueGeneratorOrder>(99), 4, {}},
        {cgoRandom, 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Steps(c.order, c.n), c.expected) << c.order << " over " << c.n;
    }
}

TEST(CueGeneratorOrder, RandomIsAPermutation) {
    // A fixed seed makes the shuffled order repeatable, which the last check relies on: the same
    // seed must give the same steps again.
    std::srand(7);
    const auto steps = Steps(cgoRandom, 50);
    ASSERT_EQ(steps.size(), 50u);
    std::vector<unsigned> seen;
    for (const auto& step : steps) {
        ASSERT_EQ(step.size(), 1u);
        seen.push_back(step[0]);
    }
    std::vector<unsigned> sorted = seen;
    std::sort(sorted.begin(), sorted.end());
    // After sorting, 50 values that equal their own positions can only be the numbers 0 to 49,
    // each exactly once.
    for (unsigned i = 0; i < 50; ++i) {
        EXPECT_EQ(sorted[i], i);
    }
    std::srand(7);
    EXPECT_EQ(Steps(cgoRandom, 50), steps);
}

TEST_F(CueGenerator, ChaseTakesItsSettings) {
    CFixture* bar = AddAt("Bar", 0, 1);
    CFixture* dimmer = AddAt("Dim1", 0, 10);
    COptions& options = *m_engine->GetOptions();
    options.SetGeneratorAttribute(atDimmer);
    options.SetGeneratorOrder(cgoReversed);
    // The first argument goes to the step's active stream, the second to the others.
    options.SetGeneratorArgument1(CArg(0.8f));
    options.SetGeneratorArgument2(CArg(0.1f));
    // The bar is selected together with its parts, and each of them counts as a target of its own,
    // like the dimmer at the end.
    std::vector<CFixtureSub*> subs{bar};
    for (unsigned i = 0; i < bar->GetCount(); ++i) {
        subs.push_back(bar->GetItem(i));
    }
    subs.push_back(dimmer);
    Select(subs);
    Manager().GenerateChase();
    const CCuelist* chase = Manager().GetItem("chase01");
    ASSERT_NE(chase, nullptr);
    EXPECT_TRUE(chase->GetChase());
    EXPECT_FLOAT_EQ(chase->GetAttack(), 0.5f);
    const unsigned n = static_cast<unsigned>(subs.size());
    ASSERT_EQ(chase->GetCountTarget(), n);
    ASSERT_EQ(chase->GetCountCue(), n);
    for (unsigned c = 0; c < n; ++c) {
        const CCue* cue = chase->GetItemCue(c);
        for (unsigned s = 0; s < n; ++s) {
            const CCueChange* change = cue->GetItem(s)->GetItemAttribute(atDimmer);
            ASSERT_NE(change, nullptr);
            // In the reversed order cue c lights stream n - 1 - c: the first cue lights the
            // dimmer, selected last, and the last cue lights the bar itself. The other streams
            // hold 0.1 and are not left without a value.
            EXPECT_EQ(change->GetArgument(), CArg(s == n - 1 - c ? 0.8f : 0.1f)) << c << "/" << s;
        }
    }

    // An order that gives no steps still leaves a labelled chase with its targets, just without
    // cues.
    options.SetGeneratorOrder(cgoUnknown);
    Manager().GenerateChase();
    const CCuelist* none = Manager().GetItem("Chase02");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetCountTarget(), n);
    EXPECT_EQ(none->GetCountCue(), 0u);
}

TEST_F(CueManagerTest, SavedCuelistsLoadBackInOrderUnmodified) {
    CFixture* wash = AddWash(0, 1);
    AddLabels({"Intro", "Verse", "Chorus"});
    CCuelist* verse = Manager().GetItem(1u);
    verse->AddTarget(wash, true);
    verse->AddCue(0, false, true);
    verse->AddCue(1, false, true);
    const std::filesystem::path path = CEngineTestEnvironment::GetHome() / "cuelists.xml";
    {
        TiXmlDocument document;
        auto* section = new TiXmlElement("cuelists");
        document.LinkEndChild(section);
        // A successful save clears the modified flag, and that change is what the single code 4
        // reports.
        Manager().Save(section);
        EXPECT_EQ(section->FirstAttribute(), nullptr);
        EXPECT_FALSE(Manager().GetModified());
        EXPECT_EQ(ManagerCodes(), (std::vector<unsigned>{4}));
        ASSERT_TRUE(document.SaveFile(path.string().c_str()));
    }
    // Clearing removes the cuelists in memory, so what is compared below can only come from the
    // file. It also leaves the manager modified, which is why loading ends with a code 4.
    Manager().Clear();
    Reports();
    TiXmlDocument document;
    ASSERT_TRUE(document.LoadFile(path.string().c_str()));
    Manager().Load(document.RootElement());
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Intro", "Verse", "Chorus"}));
    EXPECT_EQ(Manager().GetItem(1u)->GetCountCue(), 2u);
    EXPECT_EQ(Manager().GetItem(1u)->GetCountTarget(), 1u);
    EXPECT_FALSE(Manager().GetModified());
    EXPECT_EQ(ManagerCodes(), (std::vector<unsigned>{3, 4}));
    // Saving again reports nothing: there is nothing to clear.
    TiXmlElement again("cuelists");
    Manager().Save(&again);
    EXPECT_TRUE(ManagerCodes().empty());
}

TEST_F(CueManagerTest, EveryChildNodeYieldsACuelist) {
    TiXmlDocument document;
    // The root has four children: a comment, a cuelist, an element of another name and a text.
    // None is skipped, so "A" is at position 1 behind the cuelist made from the comment.
    document.Parse("<cuelists><!-- note --><cuelist label=\"A\"/><other label=\"B\"/>text</cuelists>");
    ASSERT_FALSE(document.Error());
    Manager().Load(document.RootElement());
    EXPECT_EQ(Manager().GetCount(), 4u);
    EXPECT_EQ(Manager().GetItem(1u)->GetLabel(), "A");
    EXPECT_EQ(Manager().GetItem(2u)->GetLabel(), "B");

    Manager().Clear();
    Reports();
    // Without an element nothing happens at all, so the manager stays modified from the clearing.
    // The empty element below differs: it counts as loaded.
    Manager().Load(nullptr);
    EXPECT_TRUE(ManagerCodes().empty());
    // Nothing read, but the cleared manager counts as saved now.
    TiXmlElement empty("cuelists");
    Manager().Load(&empty);
    EXPECT_EQ(Manager().GetCount(), 0u);
    EXPECT_EQ(ManagerCodes(), (std::vector<unsigned>{4}));
    Manager().Save(nullptr);
}

// Two huge labels, two that differ only in case and 3000 without a label make 3004 cuelists.
// Loading has to give the last ones numbers and turn the taken labels into copies.
TEST_F(CueManagerTest, LoadKeepsLabelsUniqueAndCopesWithBulk) {
    std::string xml = "<cuelists>";
    const std::string huge(10000, 'L');
    xml += "<cuelist label=\"" + huge + "\"/><cuelist label=\"" + huge + "\"/>";
    xml += "<cuelist label=\"Same\"/><cuelist label=\"SAME\"/>";
    for (unsigned i = 0; i < 3000; ++i) {
        xml += "<cuelist/>";
    }
    xml += "</cuelists>";
    TiXmlDocument document;
    document.Parse(xml.c_str());
    ASSERT_FALSE(document.Error());
    Manager().Load(document.RootElement());
    ASSERT_EQ(Manager().GetCount(), 3004u);
    std::vector<std::string> labels = Labels();
    // Sorting without regard to case puts equal labels next to each other, so comparing neighbours
    // is enough. Testing each pair would take about 4.5 million comparisons.
    std::sort(labels.begin(), labels.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) { return std::toupper(x) < std::toupper(y); });
    });
    for (size_t i = 1; i < labels.size(); ++i) {
        EXPECT_FALSE(tvar::EqualsIC(labels[i - 1], labels[i])) << labels[i];
    }
    // The first to ask for a label keeps it unchanged; only the later one is renamed.
    EXPECT_EQ(Manager().GetItem(0u)->GetLabel(), huge);
    EXPECT_FALSE(Manager().GetModified());
}

TEST_F(CueManagerTest, RelaysReachTheirCuelists) {
    CFixture* wash = AddWash(0, 1);
    AddLabels({"A", "B"});
    // Both cuelists target the same wash and are set playing, so each call below must reach more
    // than the first one to pass.
    for (unsigned i = 0; i < 2; ++i) {
        CCuelist* list = Manager().GetItem(i);
        list->AddTarget(wash, true);
        list->AddCue(0, false, true);
        list->GoForward();
        EXPECT_EQ(list->GetState(), psPlaying);
    }
    Manager().SetHasRunThisCycle(true);
    EXPECT_TRUE(Manager().GetItem(0u)->GetHasRunThisCycle());
    EXPECT_TRUE(Manager().GetItem(1u)->GetHasRunThisCycle());
    Manager().SetHasRunThisCycle(false);
    EXPECT_FALSE(Manager().GetItem(1u)->GetHasRunThisCycle());

    CCmdItem release(TCmdRecepient::CueManager, TCmdCommand::ReleaseAll);
    Manager().Receive(release);
    for (unsigned i = 0; i < 2; ++i) {
        EXPECT_NE(Manager().GetItem(i)->GetState(), psPlaying) << i;
    }

    // Releasing a fixture only empties the targets' reference to it, and the targets themselves
    // stay. Refresh finds the fixture again, so both point to the same wash as before.
    Manager().Release(static_cast<const CFixtureSub*>(wash));
    EXPECT_EQ(Manager().GetItem(0u)->GetItemTarget(0u)->GetFixtureSub(), nullptr);
    EXPECT_EQ(Manager().GetItem(1u)->GetItemTarget(0u)->GetFixtureSub(), nullptr);
    Manager().Refresh(nullptr);
    EXPECT_EQ(Manager().GetItem(0u)->GetItemTarget(0u)->GetFixtureSub(), wash);
    EXPECT_EQ(Manager().GetItem(1u)->GetItemTarget(0u)->GetFixtureSub(), wash);
    // The cast picks the overload for palette changes, as null alone would not tell them from
    // fixtures. Neither call needs anything to work on.
    Manager().Release(static_cast<const CPaletteChange*>(nullptr));
    Manager().RefreshActionReferences();
}

// The first index picks the cuelist and the second the cue in it. B has one cue with two streams,
// so the cuelist answers 1 and its cue 2. An answer of -1 in the table stands for no reply, which
// is expected for positions outside the list, empty global slots and recipients the manager does
// not serve.
TEST_F(CueManagerTest, ItemsForCuelistsGoByIndexAndOthersAreDropped) {
    AddLabels({"A", "B"});
    CCuelist* b = Manager().GetItem(1u);
    b->AddTarget("Spot 1", true);
    b->AddTarget("Spot 2", true);
    b->AddCue(0, false, true);
    // A cuelist answers its count of cues, a cue its count of streams.
    struct Case {
        TCmdRecepient recipient;
        int index;
        int indexSub;
        int answer;
    } const cases[] = {
        {TCmdRecepient::CueList, 0, -1, 0},
        {TCmdRecepient::CueList, 1, -1, 1},
        {TCmdRecepient::Cue, 1, 0, 2},
        {TCmdRecepient::CueList, 2, -1, -1},
        {TCmdRecepient::CueList, -1, -1, -1},
        {TCmdRecepient::Cue, -5, 0, -1},
        {TCmdRecepient::CueListGlobal, 0, -1, -1},
        {TCmdRecepient::CueGlobal, 3, 0, -1},
        {TCmdRecepient::Fixture, 1, -1, -1},
    };
    for (const Case& c : cases) {
        CCmdItem item(c.recipient, TCmdCommand::GetCount);
        item.SetIndex(c.index);
        item.SetIndexSub(c.indexSub);
        Manager().Receive(item);
        const std::vector<CCmdItem> replies = Reports(c.recipient, TCmdCommand::GetCount);
        if (c.answer < 0) {
            EXPECT_TRUE(replies.empty()) << c.index;
        } else {
            ASSERT_EQ(replies.size(), 1u) << c.index;
            EXPECT_EQ(replies[0].GetArgument1(), CArg(static_cast<unsigned>(c.answer)));
        }
    }
    // The count of globals is not answered.
    CCmdItem globals(TCmdRecepient::CueManager, TCmdCommand::GetCountGlobal);
    Manager().Receive(globals);
    EXPECT_TRUE(Reports().empty());
}

// Fog machines, strobes and lights with and without colour mixing.
const char* const c_global_models = R"(
    <model label="Fogger" class="Fog"><part attribute="Fog"><range function="Control" offset="0">0,255</range></part></model>
    <model label="Flash" class="Strobe">
        <part attribute="Dimmer"><range function="Control" offset="0">0,255</range></part>
    </model>
    <model label="Par" class="Led">
        <part attribute="Dimmer"><range function="Control" offset="0">0,255</range></part>
        <part attribute="Colour RGB">
            <range function="Red" offset="1">0,255</range>
            <range function="Green" offset="2">0,255</range>
            <range function="Blue" offset="3">0,255</range>
        </part>
    </model>)";

// Adds a small library of its own with three models that differ in class and in colour mixing, the
// two properties by which the global cuelists choose their fixtures and values.
class GlobalCuelists : public CueManagerTest {
protected:
    void SetUp() override {
        CueManagerTest::SetUp();
        WriteFile(User() / "Globals.xml", Wrap("Globals", c_global_models));
        m_globals = Library().Add("Globals", true, true);
        m_globals->LoadBlocking();
        Reports();
    }
    CFixture* Patch(const std::string& label) {
        CPersModel* model = m_globals->GetItem(label);
        EXPECT_NE(model, nullptr) << label;
        return Fixtures().Add(CPersonality(m_globals, model, model->GetItem(0u)), std::string(), -1, true);
    }
    // Fills an existing group in place. Members are entered by their label and not by pointer, so
    // the fixtures must have been patched and named before.
    CGroup& Group(unsigned index, const std::string& label, const std::vector<const CFixture*>& members) {
        CGroup& group = *m_engine->GetGroupManager()->GetItem(index);
        group.SetLabel(label);
        for (const CFixture* fixture : members) {
            group.Add(fixture->GetLabel(), -1, true);
        }
        Reports();
        return group;
    }
    // Reads only the first cue, as the globals have just one. The order of the changes is kept, so
    // a comparison also checks the order in which they were added.
    static std::vector<std::pair<TAttribute, CArg>> Changes(const CCuelist* list, unsigned target) {
        std::vector<std::pair<TAttribute, CArg>> changes;
        const CCueStream* stream = list->GetItemCue(0)->GetItem(target);
        for (unsigned i = 0; i < stream->GetCount(); ++i) {
            changes.emplace_back(stream->GetItem(i)->GetAttribute(), stream->GetItem(i)->GetArgument());
        }
        return changes;
    }

    CPersManufacturer* m_globals = nullptr;
};

TEST_F(GlobalCuelists, FogFromAGroupIgnoringCaseElseFromThePatch) {
    CFixture* a = Patch("Fogger");
    Patch("Par");
    CFixture* b = Patch("Fogger");
    // Returns true because the cuelist was newly created. With no group for fog, the patch
    // decides: the two foggers become targets in the order they were patched, and the lamp between
    // them is passed over.
    EXPECT_TRUE(Manager().RebuildGlobalFog());
    EXPECT_EQ(ManagerCodes(), (std::vector<unsigned>{9}));
    CCuelist* fog = Manager().GetItemGlobal(0);
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(fog->GetLabel(), "__global_fog__");
    EXPECT_EQ(fog->GetRecipient(), TCmdRecepient::CueListGlobal);
    ASSERT_EQ(fog->GetCountTarget(), 2u);
    EXPECT_EQ(fog->GetItemTarget(0u)->GetFixtureSub(), a);
    EXPECT_EQ(fog->GetItemTarget(1u)->GetFixtureSub(), b);
    ASSERT_EQ(fog->GetCountCue(), 1u);
    EXPECT_EQ(Changes(fog, 0), (std::vector<std::pair<TAttribute, CArg>>{{atFog, CArg(1.0f)}, {atDimmer, CArg(1.0f)}}));
    EXPECT_EQ(fog->GetReleaseTime().CastToDouble(), 0.0);
    // Globals have an index of their own by slot. They can be found by label like the others but
    // are left out of the manager's count.
    EXPECT_EQ(Manager().IndexOfGlobal(fog), 0);
    EXPECT_EQ(fog->GetIndex(), 0);
    EXPECT_EQ(Manager().GetItem("__GLOBAL_FOG__"), fog);
    EXPECT_EQ(Manager().GetCount(), 0u);
    // A regular cuelist cannot take the label while the global exists.
    EXPECT_EQ(Manager().Add("__global_fog__", -1, true)->GetLabel(), "__global_fog__ - Copy");

    // Rebuilding keeps the object; the group named in capitals wins.
    Group(0, "FOG", {b});
    // False means that no new cuelist was made, not that the rebuild failed: the targets are
    // already those of the group.
    EXPECT_FALSE(Manager().RebuildGlobalFog());
    EXPECT_EQ(Manager().GetItemGlobal(0), fog);
    ASSERT_EQ(fog->GetCountTarget(), 1u);
    EXPECT_EQ(fog->GetItemTarget(0u)->GetFixtureSub(), b);
    EXPECT_EQ(fog->GetCountCue(), 1u);

    // An empty group deletes the global, whatever is patched, and says nothing.
    m_engine->GetGroupManager()->GetItem(0u)->Clear();
    Reports();
    // False again, but now because the global is gone. An existing group decides even when it is
    // empty, so the foggers still patched are not used instead.
    EXPECT_FALSE(Manager().RebuildGlobalFog());
    EXPECT_EQ(Manager().GetItemGlobal(0), nullptr);
    EXPECT_TRUE(ManagerCodes().empty());
    EXPECT_EQ(Manager().GetItem("__global_fog__"), nullptr);
    // Once the global is deleted, its label is free for a regular cuelist.
    EXPECT_EQ(Manager().Add("__global_fog__", -1, true)->GetLabel(), "__global_fog__");
}

TEST_F(GlobalCuelists, StrobesFallBackToTheirClass) {
    Patch("Par");
    CFixture* s1 = Patch("Flash");
    Patch("Flash");
    Patch("Flash");
    // No group exists, so the three fixtures of the strobe class are taken and the lamp is left
    // out.
    EXPECT_TRUE(Manager().RebuildGlobalStrobe());
    CCuelist* strobe = Manager().GetItemGlobal(1);
    ASSERT_NE(strobe, nullptr);
    EXPECT_EQ(strobe->GetLabel(), "__global_strobe__");
    ASSERT_EQ(strobe->GetCountTarget(), 3u);
    EXPECT_EQ(strobe->GetItemTarget(0u)->GetFixtureSub(), s1);
    ASSERT_EQ(strobe->GetCountCue(), 1u);
    // Besides full dimmer and strobe, the cue sets shutter, gobos and iris to fixed values. Each
    // target gets the same seven changes, whether or not its model has such a part.
    const std::vector<std::pair<TAttribute, CArg>> expected{
        {atDimmer, CArg(1.0f)}, {atStrobeLinear, CArg(1.0f)}, {atShutter, CArg(false)}, {atGobo1, CArg(0u)},
        {atGobo2, CArg(0u)},    {atGobo3, CArg(0u)},          {atIris, CArg(0.0f)}};
    for (unsigned t = 0; t < 3; ++t) {
        EXPECT_EQ(Changes(strobe, t), expected) << t;
    }
    EXPECT_EQ(Manager().IndexOfGlobal(strobe), 1);
    // Nothing qualifies any more: the global goes.
    Fixtures().Clear();
    Reports();
    EXPECT_FALSE(Manager().RebuildGlobalStrobe());
    EXPECT_EQ(Manager().GetItemGlobal(1), nullptr);
}

TEST_F(GlobalCuelists, BlinderNeedsItsGroupAndChoosesColoursPerTarget) {
    CFixture* par = Patch("Par");
    CFixture* flash = Patch("Flash");
    // The blinder has no fallback to the patch: without its group nothing is created or reported,
    // although suitable fixtures exist.
    EXPECT_FALSE(Manager().RebuildGlobalBlinder());
    EXPECT_EQ(Manager().GetItemGlobal(2), nullptr);
    EXPECT_TRUE(ManagerCodes().empty());

    Group(3, "Blinder", {par, flash});
    EXPECT_TRUE(Manager().RebuildGlobalBlinder());
    CCuelist* blinder = Manager().GetItemGlobal(2);
    ASSERT_NE(blinder, nullptr);
    EXPECT_NEAR(blinder->GetReleaseTime().CastToDouble(), 0.1, 1e-9);
    const CArg white(CColour8(255, 255, 255, 255));
    const std::vector<std::pair<TAttribute, CArg>> tail{
        {atShutter, CArg(false)}, {atGobo1, CArg(0u)}, {atGobo2, CArg(0u)}, {atGobo3, CArg(0u)}, {atIris, CArg(0.0f)}};
    // The colour part depends on the target. The lamp mixes RGB and gets one white there, while
    // the strobe has no mixing and gets white on its three fixed colour attributes. What comes
    // before and after is the same for both.
    std::vector<std::pair<TAttribute, CArg>> rgb{{atDimmer, CArg(1.0f)}, {atColourRgb, white}};
    rgb.insert(rgb.end(), tail.begin(), tail.end());
    std::vector<std::pair<TAttribute, CArg>> fixed{
        {atDimmer, CArg(1.0f)}, {atColour1, white}, {atColour2, white}, {atColour3, white}};
    fixed.insert(fixed.end(), tail.begin(), tail.end());
    EXPECT_EQ(Changes(blinder, 0), rgb);
    EXPECT_EQ(Changes(blinder, 1), fixed);
    EXPECT_EQ(Manager().IndexOfGlobal(blinder), 2);
    EXPECT_FALSE(Manager().RebuildGlobalBlinder());
    // Code 9 is reported for each rebuild that leaves a global in place, so the second call sends
    // it as well, although it returned false.
    EXPECT_EQ(ManagerCodes(), (std::vector<unsigned>{9, 9}));
}

TEST_F(GlobalCuelists, GlobalsTakeTheirItemsAndTheRunFlagFirst) {
    Patch("Fogger");
    ASSERT_TRUE(Manager().RebuildGlobalFog());
    AddLabels({"A"});
    CCmdItem item(TCmdRecepient::CueListGlobal, TCmdCommand::GetCount);
    // For a global the index is its slot, here 0 for fog. The regular cuelist "A" also has
    // position 0 but no cue, so the answer of 1 shows that the global was asked.
    item.SetIndex(0);
    Manager().Receive(item);
    std::vector<CCmdItem> replies = Reports(TCmdRecepient::CueListGlobal, TCmdCommand::GetCount);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].GetArgument1(), CArg(1u));
    CCmdItem cue(TCmdRecepient::CueGlobal, TCmdCommand::GetCount);
    cue.SetIndex(0);
    cue.SetIndexSub(0);
    Manager().Receive(cue);
    replies = Reports(TCmdRecepient::CueGlobal, TCmdCommand::GetCount);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].GetArgument1(), CArg(1u));
    // Another slot is empty.
    item.SetIndex(1);
    Manager().Receive(item);
    EXPECT_TRUE(Reports(TCmdRecepient::CueListGlobal, TCmdCommand::GetCount).empty());

    Manager().SetHasRunThisCycle(true);
    EXPECT_TRUE(Manager().GetItemGlobal(0)->GetHasRunThisCycle());
    // Globals are neither counted, saved nor asked for the modified flag.
    Manager().SetModified(false);
    EXPECT_FALSE(Manager().GetModified());
    TiXmlElement section("cuelists");
    Manager().Save(&section);
    unsigned children = 0;
    for (const TiXmlNode* child = section.FirstChild(); child != nullptr; child = child->NextSibling()) {
        ++children;
    }
    // Only "A" is written. The global is left out and has to be built anew from groups and patch.
    EXPECT_EQ(children, 1u);
    // The engine's hook leaves the globals as they are.
    Manager().RebuildGlobals();
    EXPECT_NE(Manager().GetItemGlobal(0), nullptr);
}

} // namespace
