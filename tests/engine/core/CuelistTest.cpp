/*
 * Drives a cuelist by hand, cycle by cycle, and checks its numbering, targets, playback, fades,
 * loading and saving, commands and recording. One fixture supplies a wash light and an empty list,
 * and its helpers add timed cues, run one 0.025 s cycle and turn the playback state into short
 * text. A cycle moves the list only after its has-run mark is cleared, and output bytes appear
 * only once the fixtures' own cycle has run. Reports pile up in the engine until they are fetched,
 * so tests drain them before the action they measure. Many tables run their rows on one shared
 * list, where a row builds on the ones before it.
 */
#include "engine/cue/Cuelist.h"

#include "app/App.h"
#include "app/Logger.h"
#include "base/AttributeDefault.h"
#include "engine/common/Options.h"
#include "engine/core/CueTestSupport.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/cue/SelectionCue.h"
#include "engine/cue/SelectionCuelist.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/ProgrammerStream.h"

#include <tinyxml.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Joins the two whole numbers with a dot, so the minor part is not a decimal fraction: major 4 and
// minor 5 give "4.5", and minor 10 would give "4.10".
std::string NumberOf(const CCue* cue) {
    return std::to_string(cue->GetNumber().GetMajor()) + "." + std::to_string(cue->GetNumber().GetMinor());
}

// Reads the cues in list order and does not sort them, so a comparison with the result checks the
// order of the cues as well as their numbers.
std::vector<std::string> Numbers(const CCuelist* list) {
    std::vector<std::string> numbers;
    for (unsigned i = 0; i < list->GetCountCue(); ++i) {
        numbers.push_back(NumberOf(list->GetItemCue(i)));
    }
    return numbers;
}

// m_list only points into m_lists, which owns the cuelists. A test that clears m_lists leaves
// m_list dangling and must assign it again before it calls any helper, since the helpers use it.
class Cuelists : public CueTest {
protected:
    // The base must come first, because AddWash takes its model from the manufacturer loaded
    // there. The wash fills channels 1 to 6 of universe 0: dimmer, zoom, cyan, magenta, yellow and
    // the wheel. Further fixtures therefore start at 7, 13 and 19.
    void SetUp() override {
        CueTest::SetUp();
        m_wash = AddWash(0, 1);
        m_list = AddCuelist();
    }
    // Cues of 0.1 s with the given conditions (H, F, W), each setting the
    // wash's dimmer.
    void AddCues(const std::string& conditions) {
        // Each letter appends one cue, so a second call extends the list instead of replacing it.
        // At the plain cycle of 0.025 s a cue of 0.1 s needs four cycles to run out.
        for (const char letter : conditions) {
            CCue* cue = m_list->AddCue(m_list->GetCountCue(), false, true);
            // A letter other than F or W falls through to Halt.
            cue->SetCondition(letter == 'F' ? ccFollow : letter == 'W' ? ccWait : ccHalt);
            Times(cue, 0.0, 0.1, 0.1);
            cue->Reset();
            // The new cue is already counted here, so the first cue gets 0.1, the second 0.2 and
            // so on. The differing levels tell the cues apart in the output. Set also creates the
            // wash's target with the first cue, and later cues reuse it.
            Set(cue, m_wash, atDimmer, CArg(static_cast<float>(m_list->GetCountCue()) / 10.0f));
        }
        // The quiet form is needed: the loud one would also change the engine's default release
        // time, which cuelists made later take over.
        m_list->SetReleaseTime(CTime(0.1), true);
    }
    // Runs the list for one engine cycle at full level. The mark has to be cleared first, as a
    // second Run with the mark still set is ignored. Speed 0.5 is the middle of the fader, where
    // 0.025 s stays 0.025 s and a chase has the divider 1/1.
    void Cycle(float speed = 0.5f, bool tempoBreak = false) {
        m_list->SetHasRunThisCycle(false);
        m_list->Run(0.025, speed, tempoBreak, 1.0f, 0.0f);
    }
    // A pixel of red, green and blue channels, patched at the channel of
    // universe 0.
    CFixture* AddPixel(unsigned channel) {
        // The file has to be on disk before the library adds and loads the manufacturer, and the
        // model can be looked up only after LoadBlocking. The pixel mixes red, green and blue
        // directly, whereas the wash has to turn a colour into cyan, magenta and yellow.
        WriteFile(User() / "Pixels.xml",
                  Wrap("Pixels", R"(<model label="Pixel" class="Led"><part attribute="Colour RGB">
            <range function="Red" offset="0">0,255</range><range function="Green" offset="1">0,255</range>
            <range function="Blue" offset="2">0,255</range></part></model>)"));
        CPersManufacturer* pixels = Library().Add("Pixels", true, true);
        pixels->LoadBlocking();
        CFixture* pixel =
            Fixtures().Add(CPersonality(pixels, pixels->GetItem("Pixel"), nullptr), std::string(), -1, true);
        pixel->SetAddress(Address(0, channel), true);
        return pixel;
    }
    // State letter, cue index and the active cues ("r" the release cue).
    std::string Snapshot() const {
        // Indexed by the state's numeric value: playing, paused, releasing, stopped. Anything
        // above 3 is clamped to the question mark, so an unexpected state shows up in the text
        // instead of reading past the array. "P0:0,1" means playing at cue index 0 with cues 0 and
        // 1 active; "S-1:" is a list that was never started.
        static const char letters[] = "PZRS?";
        std::string text(1, letters[std::min<unsigned>(m_list->GetState(), 4)]);
        text += std::to_string(m_list->GetCueIndex()) + ":";
        for (unsigned i = 0; i < m_list->GetCountActive(); ++i) {
            const CCue* cue = m_list->GetItemActive(i);
            text += (i > 0 ? "," : "") +
                    (cue == m_list->GetReleaseCue() ? std::string("r") : std::to_string(m_list->IndexOf(cue)));
        }
        return text;
    }
    // Adds a snapshot only when it differs from the last one, so a trace shows changes and not how
    // many cycles they took. A state that comes back later is added again, which is how loops
    // become visible.
    void Record(std::vector<std::string>& trace) const {
        const std::string now = Snapshot();
        if (trace.empty() || trace.back() != now) {
            trace.push_back(now);
        }
    }
    // Drains old reports, sends the command and returns only the reports that carry the same
    // command. An empty result therefore means that the list gave no answer of that kind, though
    // it may have sent others.
    std::vector<CCmdItem> Command(TCmdCommand command, const CArg& argument = CArg()) {
        Reports();
        CCmdItem item(TCmdRecepient::CueList, command);
        item.SetArgument1(argument);
        m_list->Receive(item);
        return Reports(TCmdRecepient::CueList, command);
    }

    CFixture* m_wash = nullptr;
    CCuelist* m_list = nullptr;
};

// Appending goes on to the next whole number: 1.0 in an empty list, and 8.0 after 7.3.
TEST_F(Cuelists, NumbersNewCuesToKeepTheListSorted) {
    EXPECT_EQ(NumberOf(m_list->Append()), "1.0");
    m_list->GetItemCue(0)->SetNumber(CCueNumber(7, 3));
    EXPECT_EQ(NumberOf(m_list->Append()), "8.0");

    CCuelist* list = AddCuelist("Insert");
    for (const CCueNumber& number : {CCueNumber(1, 0), CCueNumber(1, 1), CCueNumber(2, 0)}) {
        list->AddCue(list->GetCountCue(), false, true)->SetNumber(number);
    }
    // Before the first Go the new cue is appended.
    EXPECT_EQ(NumberOf(list->Insert()), "3.0");
    // Takes the appended 3.0 out again, so that the insertion below starts from 1.0, 1.1 and 2.0.
    list->Remove(list->GetItemCue(3));
    // With the current cue at index 1 the new cue takes that place and the number 1.1. The cue
    // that held it moves on to 1.2, which still lies below 2.0, so the order survives.
    list->SetCueIndex(1);
    const CCue* inserted = list->Insert();
    EXPECT_EQ(list->IndexOf(inserted), 1);
    EXPECT_EQ(Numbers(list), (std::vector<std::string>{"1.0", "1.1", "1.2", "2.0"}));

    // In front of 1.0 the new cue gets 0.0, a number that a loaded cue cannot bring along, as the
    // loading test below shows.
    const CCue* front = list->AddCue(0, false, false);
    EXPECT_EQ(list->IndexOf(front), 0);
    EXPECT_EQ(NumberOf(front), "0.0");
}

TEST_F(Cuelists, LoadingNumbersCuesAndThenSorts) {
    struct SCase {
        const char* cues;
        std::vector<std::string> numbers;
    };
    // A cue without a number continues from the cue read before it, not from the highest of the
    // sorted list. In the second row 5.0 comes first, the next cue becomes 6.0, then 2.0 is read,
    // and only the sort at the end gives 2.0, 5.0, 6.0. In the third row 70000 - 65536 = 4464.
    const SCase cases[] = {
        {"<cue/><cue/><cue/>", {"1.0", "2.0", "3.0"}},
        {R"(<cue number="5.0"/><cue/><cue number="2.0"/>)", {"2.0", "5.0", "6.0"}},
        // 0 is no number; a number beyond the range is read modulo 65536.
        {R"(<cue number="0"/><cue number="70000"/><!-- note --><cue number="4.2"/>text)", {"1.0", "4.2", "4464.0"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.cues);
        CCuelist* list = AddCuelist("Load");
        TiXmlDocument document;
        document.Parse((std::string("<cues>") + c.cues + "</cues>").c_str());
        ASSERT_FALSE(document.Error());
        list->LoadCues(document.RootElement());
        EXPECT_EQ(Numbers(list), c.numbers);
    }
}

TEST_F(Cuelists, RenumbersTheSelectedCuesOfItsOwn) {
    struct SCase {
        CCueNumber first;
        std::vector<std::string> numbers;
    };
    // The first number decides which part counts up. Starting at 3.0 the whole part steps: 3.0,
    // 4.0, 5.0. Starting at 3.5 the minor part steps: 3.5, 3.6, 3.7.
    const SCase cases[] = {{CCueNumber(3, 0), {"1.0", "3.0", "4.0", "5.0"}},
                           {CCueNumber(3, 5), {"1.0", "3.5", "3.6", "3.7"}}};
    for (const SCase& c : cases) {
        CCuelist* list = AddCuelist("Renumber");
        for (int i = 0; i < 4; ++i) {
            list->AddCue(list->GetCountCue(), false, true);
        }
        CCuelist* other = AddCuelist("Other");
        CCue* foreign = other->AddCue(0, false, true);
        // Selected last to first, with a cue of another list among them.
        m_engine->GetSelectionCue()->GetCues() = {list->GetItemCue(3), foreign, list->GetItemCue(2),
                                                  list->GetItemCue(1)};
        // Keeps the cue itself, since renumbering sorts the list. Numbers are handed out in the
        // order of selection, so this cue, selected first, gets the first number and moves from
        // index 3 to index 1, right behind the unselected 1.0.
        const CCue* was_last = list->GetItemCue(3);
        CCmdItem item(TCmdRecepient::CueList, TCmdCommand::ccSetNumber);
        item.SetArgument1(CArg(c.first));
        list->Receive(item);
        EXPECT_EQ(Numbers(list), c.numbers);
        EXPECT_EQ(list->IndexOf(was_last), 1);
        // The foreign cue is skipped without using up a number, which is why the list's own three
        // cues are numbered without a gap.
        EXPECT_EQ(NumberOf(foreign), "1.0");
    }
    // A deleted cue leaves the selection.
    m_lists.pop_back();
    // The last pass made "Other" after "Renumber", so the list just destroyed is the one that
    // owned the foreign cue. Four selected cues less that one leave three.
    EXPECT_EQ(m_engine->GetSelectionCue()->GetCues().size(), 3u);
}

// Cues find a target's values by position alone: stream i of every cue belongs to target i of the
// list. Any operation that adds, drops or moves a target must do the same in all cues, or values
// would end up on another fixture.
TEST_F(Cuelists, StreamIStaysWithTargetIThroughEveryTargetOperation) {
    // The dimmer value that every cue holds for the target of a label; none
    // for a target whose streams are empty.
    std::map<std::string, float> marks;
    // Writes the value into all cues at the target's current index and remembers it under the
    // label. The label is the only thing that stays the same when targets move, so the check below
    // can find the value again wherever the target went.
    const auto mark = [&](const std::string& label, float value) {
        CCueTarget* target = m_list->GetItemTarget(label);
        const unsigned index = static_cast<unsigned>(m_list->IndexOf(target));
        for (unsigned c = 0; c < m_list->GetCountCue(); ++c) {
            m_list->GetItemCue(c)->GetItem(index)->Add(atDimmer, true)->SetArgument(CArg(value));
        }
        marks[label] = value;
    };
    for (int i = 0; i < 3; ++i) {
        m_list->AddCue(m_list->GetCountCue(), false, true);
    }
    for (const char* label : {"A", "B", "C"}) {
        m_list->AddTarget(label, true);
    }
    mark("A", 0.1f);
    mark("B", 0.2f);
    mark("C", 0.3f);

    struct SCase {
        const char* name;
        std::function<void()> operation;
        std::vector<std::string> labels;
    };
    // The rows run in order on one list and each starts from the labels the row before it left.
    // They cannot be reordered or run singly.
    const SCase cases[] = {
        {"add", [&] { mark(m_list->AddTarget("D", false)->GetLabel(), 0.4f); }, {"A", "B", "C", "D"}},
        {"remove", [&] { m_list->Remove(m_list->GetItemTarget("B")); }, {"A", "C", "D"}},
        {"remove a stranger",
         [&] {
             // A target that lives on the stack and was never added. Removing it, or null, must
             // leave the targets and the streams as they were.
             CCueTarget stranger(nullptr, "X", TCmdRecepient::CueTarget, nullptr);
             m_list->Remove(&stranger);
             m_list->Remove(static_cast<CCueTarget*>(nullptr));
         },
         {"A", "C", "D"}},
        {"duplicate removal keeps the last",
         [&] {
             // Gives the list two targets called "A". The new one is addressed by its own index,
             // because a lookup by label could find the older one. The 0.7 written here tells them
             // apart: after the refresh the survivor must hold 0.7, not 0.1, and stand last.
             CCueTarget* again = m_list->AddTarget("A", true);
             const unsigned index = static_cast<unsigned>(m_list->IndexOf(again));
             for (unsigned c = 0; c < m_list->GetCountCue(); ++c) {
                 m_list->GetItemCue(c)->GetItem(index)->Add(atDimmer, true)->SetArgument(CArg(0.7f));
             }
             marks["A"] = 0.7f;
             m_list->Refresh(nullptr, true);
         },
         {"C", "D", "A"}},
        {"clean-up",
         [&] {
             m_list->AddTarget("E", true);
             // E is the last target at this moment, hence count - 1. One zoom change in a single
             // cue is enough to keep it through the clean-up, while F, added afterwards without
             // any change, goes.
             m_list->GetItemCue(1)->GetItem(m_list->GetCountTarget() - 1)->Add(atZoom, true);
             m_list->AddTarget("F", true);
             m_list->CleanUpTargets();
             // E stays but has no dimmer, so it is marked with the value that stands for "no
             // change".
             marks["E"] = -1.0f;
         },
         {"C", "D", "A", "E"}},
        {"clear, then add",
         [&] {
             // The cues must lose their streams along with the targets. A leftover stream at index
             // 0 would hand its old values to G, the next target to take that position.
             m_list->ClearTargets();
             marks.clear();
             mark(m_list->AddTarget("G", false)->GetLabel(), 0.6f);
         },
         {"G"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.operation();
        std::vector<std::string> labels;
        for (unsigned t = 0; t < m_list->GetCountTarget(); ++t) {
            labels.push_back(m_list->GetItemTarget(t)->GetLabel());
        }
        EXPECT_EQ(labels, c.labels);
        for (unsigned i = 0; i < m_list->GetCountCue(); ++i) {
            const CCue* cue = m_list->GetItemCue(i);
            // Stops here on a mismatch, because the loop below indexes the targets' labels by
            // stream.
            ASSERT_EQ(cue->GetCount(), m_list->GetCountTarget());
            for (unsigned t = 0; t < cue->GetCount(); ++t) {
                const CCueStream* stream = cue->GetItem(t);
                EXPECT_EQ(stream->GetIndex(), static_cast<int>(t));
                const CCueChange* change = stream->GetItemAttribute(atDimmer);
                // -1 stands for a missing change on both sides of the comparison. It cannot be
                // mistaken for a level, as the values used here lie between 0.1 and 0.7.
                const float expected = marks.count(labels[t]) > 0 ? marks[labels[t]] : -1.0f;
                EXPECT_FLOAT_EQ(change != nullptr ? static_cast<float>(change->GetArgument()) : -1.0f, expected)
                    << "cue " << i << " target " << labels[t];
                // The list's own lookup must agree with its cues. The marks are the same in all
                // cues, so a target either has a dimmer in each of them or in none.
                EXPECT_EQ(m_list->Contains(atDimmer, t), expected >= 0.0f);
            }
        }
    }
}

TEST_F(Cuelists, RepeatFlagsAndUnknownTextsLoadWithTheirFallBacks) {
    struct SCase {
        const char* attributes;
        TClRepeat repeat;
        TPrecedence precedence;
    };
    // The flags have a rank: a loop that is true or absent wins, and only with loop off do bounce
    // and random count. The flags match the exact text "true", so "TRUE" reads as false and gives
    // Off. A repeat text overrides the flags and, like the precedence, ignores letter case.
    // Unknown texts give rpUnknown and prNone, not the defaults.
    const SCase cases[] = {
        {"", rpLoop, prLtp},
        {R"(loop="false")", rpOff, prLtp},
        {R"(loop="false" bounce="true")", rpBounce, prLtp},
        {R"(loop="false" random="true")", rpRandom, prLtp},
        {R"(loop="true" bounce="true")", rpLoop, prLtp},
        {R"(loop="TRUE")", rpOff, prLtp},
        {R"(loop="false" bounce="true" repeat="Random")", rpRandom, prLtp},
        {R"(repeat="Sometimes" precedence="Loudest")", rpUnknown, prNone},
        {R"(repeat="off" precedence="htp")", rpOff, prHtp},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.attributes);
        CCuelist* list = AddCuelist("List");
        // Starts from a value that is not the default, so a Loop in the result must come from Load
        // and not from the new list.
        list->SetRepeat(rpBounce);
        TiXmlDocument document;
        document.Parse((std::string("<cuelist label=\"List\" ") + c.attributes + "/>").c_str());
        list->Load(document.RootElement());
        EXPECT_EQ(list->GetRepeat(), c.repeat);
        EXPECT_EQ(list->GetPrecedence(), c.precedence);
    }
    // A node that is not an element reads no attributes: Loop.
    TiXmlComment comment("cuelist");
    m_list->SetRepeat(rpOff);
    m_list->Load(&comment);
    EXPECT_EQ(m_list->GetRepeat(), rpLoop);
    // Without a cue manager a new label cannot be checked and is dropped.
    CCuelist alone(nullptr, nullptr, nullptr, nullptr, "Alone", TCmdRecepient::CueList);
    TiXmlElement element("cuelist");
    element.SetAttribute("label", "Other");
    // The list had the label "Alone" and ends up with an empty one: the new label is refused, but
    // the old one is not kept either.
    alone.Load(&element);
    EXPECT_EQ(alone.GetLabel(), "");
}

TEST_F(Cuelists, RoundTripsThroughAFile) {
    AddCues("HF");
    // A target without a fixture and without a value in any cue. It shows that loading keeps
    // unused targets, and that a label unknown to the patch survives.
    m_list->AddTarget("Ghost", true);
    // The angle brackets have to be escaped in the file and restored on reading.
    m_list->SetLabel("Show <1>");
    m_list->SetRepeat(rpBounce);
    m_list->SetPrecedence(prHtp);
    m_list->SetChase(true);
    m_list->SetReleaseTime(CTime(2.5), true);
    m_list->SetAttack(0.25f);
    m_list->SetTempoDivider(td1_4);
    m_list->GetItemCue(1)->SetNumber(CCueNumber(4, 5));

    const fs::path path = m_home / "cuelist.xml";
    {
        TiXmlDocument document;
        auto* element = new TiXmlElement("cuelist");
        // The document owns the element from here on and deletes it, so it must not be freed
        // separately.
        document.LinkEndChild(element);
        m_list->Save(element);
        ASSERT_TRUE(document.SaveFile(path.string().c_str()));
    }
    TiXmlDocument document;
    ASSERT_TRUE(document.LoadFile(path.string().c_str()));
    const TiXmlElement* root = document.RootElement();
    // The repeat mode is written twice, as the flags and as the text, so a reader that knows only
    // one of the two forms gets Bounce.
    EXPECT_STREQ(root->Attribute("bounce"), "true");
    EXPECT_STREQ(root->Attribute("loop"), "false");
    EXPECT_STREQ(root->Attribute("repeat"), "Bounce");
    EXPECT_STREQ(root->Attribute("precedence"), "HTP");

    // This list has no cue manager, so it could not accept a new label. It already has the label
    // stored in the file, which leaves nothing to check.
    CCuelist read(&m_engine->GetCueManager()->GetContext(), nullptr, &Fixtures(), m_engine->GetOptions(), "Show <1>",
                  TCmdRecepient::CueList);
    read.Load(document.RootElement());
    EXPECT_EQ(read.GetLabel(), "Show <1>");
    EXPECT_EQ(read.GetRepeat(), rpBounce);
    EXPECT_EQ(read.GetPrecedence(), prHtp);
    EXPECT_TRUE(read.GetChase());
    EXPECT_EQ(read.GetReleaseTime(), CTime(2.5));
    // The divider was set to 1/4 before saving and comes back as 1/1: it is not kept in the file,
    // but follows the speed fader again as soon as the list runs.
    EXPECT_EQ(read.GetTempoDivider(), td1_1);
    // The playbacks bound to the list take it from there.
    EXPECT_EQ(read.GetAttack(), 0.25f);
    ASSERT_EQ(read.GetCountTarget(), 2u);
    // The target finds its fixture again through the fixtures handed to the constructor, while
    // "Ghost" has nothing but its label.
    EXPECT_EQ(read.GetItemTarget(0u)->GetFixtureSub(), m_wash);
    EXPECT_EQ(read.GetItemTarget(1u)->GetLabel(), "Ghost");
    EXPECT_EQ(Numbers(&read), (std::vector<std::string>{"1.0", "4.5"}));
    EXPECT_EQ(read.GetItemCue(1)->GetCondition(), ccFollow);
    EXPECT_TRUE(read.Contains(atDimmer, 0));

    // Empty lists still write both children.
    TiXmlElement empty("cuelist");
    AddCuelist("Empty")->Save(&empty);
    EXPECT_NE(empty.FirstChildElement("targets"), nullptr);
    EXPECT_NE(empty.FirstChildElement("cues"), nullptr);
}

// The cues carry three streams and one stream for four targets, one of which is a duplicate.
// Loading has to bring every cue to the same three streams as the list has targets.
TEST_F(Cuelists, ABadElementLoadsWithoutHarm) {
    TiXmlDocument document;
    document.Parse(R"(<cuelist label="Bad" release_time="soon" chase="yes">
        <!-- a comment -->
        loose text
        <foreign><cue/></foreign>
        <targets>
            <!-- before the first -->
            <target>One</target>
            text
            <target>Two</target>
            <target>One</target>
            <unexpected>Three</unexpected>
        </targets>
        <cues>
            <cue number="2"><stream/><stream><change attribute="Dimmer"/></stream><stream/></cue>
            <!-- between -->
            <cue number="1"><stream><change attribute="Zoom"/></stream></cue>
        </cues>
    </cuelist>)");
    ASSERT_FALSE(document.Error());
    CCuelist* list = AddCuelist("Bad");
    list->Load(document.RootElement());
    std::vector<std::string> labels;
    for (unsigned t = 0; t < list->GetCountTarget(); ++t) {
        labels.push_back(list->GetItemTarget(t)->GetLabel());
    }
    // Of the two "One" the later stays; every element child is a target.
    EXPECT_EQ(labels, (std::vector<std::string>{"Two", "One", "Three"}));
    // The two cues are sorted by number although 2 comes first in the text, and the cue inside the
    // foreign element is not counted.
    EXPECT_EQ(Numbers(list), (std::vector<std::string>{"1.0", "2.0"}));
    for (unsigned i = 0; i < list->GetCountCue(); ++i) {
        EXPECT_EQ(list->GetItemCue(i)->GetCount(), 3u);
    }
    // Only the text "true" switches a flag on, so "yes" reads as off.
    EXPECT_FALSE(list->GetChase());
    // Whatever the release time reads as, the list releases and stops.
    list->Jump(0u, false);
    list->ReleasePre();
    // 400 cycles are 10 s of list time. The limit ends the loop if the list should never stop, and
    // the check after it then fails instead of hanging.
    for (int i = 0; i < 400 && list->GetState() != psStopped; ++i) {
        list->SetHasRunThisCycle(false);
        list->Run(0.025, 0.5f, false, 1.0f, 0.0f);
    }
    EXPECT_EQ(list->GetState(), psStopped);
}

TEST_F(Cuelists, RunSequences) {
    // One action followed by a number of cycles. With 0 cycles only the immediate effect of the
    // action is recorded.
    struct SStep {
        std::string action;
        unsigned cycles;
    };
    struct SCase {
        const char* name;
        const char* conditions;
        TClRepeat repeat;
        bool chase;
        std::vector<SStep> steps;
        std::vector<std::string> trace;
        // Only the start of the trace counts (the list runs on).
        bool prefix;
        std::function<void(CCuelist*)> setup;
    };
    // Read a trace with 0.1 s cues: "go, 20" gives 0.5 s, so the cue runs out after four cycles
    // and a list with a Halt cue next goes from "P0:0" to "Z0:". The chases use a beat eighth of
    // 0.0125 s, which at 1/1 makes a step of 8 x 0.0125 = 0.1 s, as long as a cue. Links go by cue
    // number: 2.0 is the cue at index 1.
    const SCase cases[] = {
        {"Halt Halt Halt",
         "HHH",
         rpOff,
         false,
         {{"go", 20}, {"go", 20}},
         {"S-1:", "P0:0", "Z0:", "P1:1", "Z1:"},
         false,
         nullptr},
        {"Halt Follow Halt", "HFH", rpOff, false, {{"go", 20}}, {"S-1:", "P0:0", "P1:1", "Z1:"}, false, nullptr},
        // The Wait cue joins when the first starts and runs on its own; the
        // next Go plays it again. The last cue running out starts the release.
        {"Halt Wait Halt",
         "HWH",
         rpOff,
         false,
         {{"go", 20}, {"go", 20}},
         {"S-1:", "P0:0", "P0:0,1", "P0:1", "Z0:", "P1:1,2", "R1:r", "S0:"},
         false,
         nullptr},
        {"a jump to a Wait cue", "HWH", rpOff, false, {{"jump 1", 0}}, {"S-1:", "P1:1,2"}, false, nullptr},
        {"a jump never starts more cues than the list holds",
         "WWW",
         rpLoop,
         false,
         {{"jump 1", 0}},
         {"S-1:", "P1:1,2,0"},
         false,
         nullptr},
        {"repeat Off releases and stops",
         "HF",
         rpOff,
         false,
         {{"go", 30}, {"go", 0}},
         {"S-1:", "P0:0", "P1:1", "R1:r", "S0:", "P0:0"},
         false,
         nullptr},
        {"Go on the last cue with repeat Off does nothing",
         "HH",
         rpOff,
         false,
         {{"jump 1", 0}, {"go", 0}},
         {"S-1:", "P1:1"},
         false,
         nullptr},
        {"Go does nothing while releasing; Go Back jumps",
         "HH",
         rpOff,
         false,
         {{"go", 1}, {"go", 1}, {"release", 1}, {"go", 1}, {"back", 0}},
         {"S-1:", "P0:0", "P1:1", "R1:r", "P0:0"},
         false,
         nullptr},
        {"Loop wraps",
         "FFF",
         rpLoop,
         false,
         {{"go", 40}},
         {"S-1:", "P0:0", "P1:1", "P2:2", "P0:0", "P1:1"},
         true,
         nullptr},
        {"Go Back on the first cue of a loop jumps to the last",
         "HHH",
         rpLoop,
         false,
         {{"go", 0}, {"back", 0}},
         {"S-1:", "P0:0", "P2:2"},
         false,
         nullptr},
        {"Go Back on the first cue without loop stays",
         "HHH",
         rpOff,
         false,
         {{"go", 0}, {"back", 0}},
         {"S-1:", "P0:0"},
         false,
         nullptr},
        {"a Bounce chase",
         "HHHH",
         rpBounce,
         true,
         {{"go", 60}},
         {"S-1:", "P0:0", "P1:1", "P2:2", "P3:3", "P2:2", "P1:1", "P0:0", "P1:1"},
         true,
         [](CCuelist* list) { list->SetBeatDuration(0.0125f); }},
        {"a link to 2.0",
         "HFF",
         rpOff,
         false,
         {{"go", 40}},
         {"S-1:", "P0:0", "P1:1", "P2:2", "P1:1", "P2:2"},
         true,
         [](CCuelist* list) { list->GetItemCue(2)->SetLink(CCueNumber(2, 0)); }},
        {"a link to 9.0 is ignored",
         "HFF",
         rpOff,
         false,
         {{"go", 40}},
         {"S-1:", "P0:0", "P1:1", "P2:2", "R2:r", "S0:"},
         false,
         [](CCuelist* list) { list->GetItemCue(2)->SetLink(CCueNumber(9, 0)); }},
        {"Go Back keeps a Follow cue from starting",
         "HFF",
         rpOff,
         false,
         {{"go", 0}, {"go", 0}, {"back", 20}, {"go", 0}},
         {"S-1:", "P0:0", "P1:1", "P0:0", "Z0:", "P1:1"},
         false,
         nullptr},
        {"a single Random cue follows itself", "F", rpRandom, false, {{"go", 20}}, {"S-1:", "P0:0"}, false, nullptr},
        {"a single Bounce cue follows itself",
         "F",
         rpBounce,
         true,
         {{"go", 20}},
         {"S-1:", "P0:0"},
         false,
         [](CCuelist* list) { list->SetBeatDuration(0.0125f); }},
        // Its cues were replaced while it was paused.
        {"Go past the list starts at the first cue",
         "HH",
         rpOff,
         false,
         {{"lost", 0}, {"go", 0}},
         {"S-1:", "Z7:", "P0:0"},
         false,
         nullptr},
        {"a paused list holds",
         "HF",
         rpOff,
         false,
         {{"go", 1}, {"pause", 20}},
         {"S-1:", "P0:0", "Z0:0"},
         false,
         nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh list, since cue index, state and bounce direction would otherwise
        // carry over from the row before.
        m_lists.clear();
        m_list = AddCuelist();
        AddCues(c.conditions);
        m_list->SetRepeat(c.repeat);
        m_list->SetChase(c.chase);
        // Runs after repeat and chase are set and the cues exist, because some setups reach for a
        // cue by index.
        if (c.setup) {
            c.setup(m_list);
        }
        std::vector<std::string> trace;
        Record(trace);
        for (const SStep& step : c.steps) {
            if (step.action == "go") {
                m_list->GoForward();
            } else if (step.action == "back") {
                m_list->GoBack();
            } else if (step.action == "jump 1") {
                m_list->Jump(1u, false);
            } else if (step.action == "release") {
                m_list->ReleasePre();
            } else if (step.action == "pause") {
                m_list->Pause();
            } else if (step.action == "lost") {
                // Forces a state that no action here produces: paused at index 7 in a list of two
                // cues. Go must not count on from 7, but start at the first cue.
                m_list->SetState(psPaused);
                m_list->SetCueIndex(7);
            }
            // Recorded before the first cycle, so a state that the action causes and the next
            // cycle already changes is not lost.
            Record(trace);
            for (unsigned i = 0; i < step.cycles; ++i) {
                Cycle();
                Record(trace);
            }
        }
        // Shortens only a trace that is too long. One that is shorter than expected stays as it is
        // and fails the comparison.
        if (c.prefix && trace.size() > c.trace.size()) {
            trace.resize(c.trace.size());
        }
        EXPECT_EQ(trace, c.trace);
    }
}

TEST_F(Cuelists, ASingleRandomOrBounceCueAndRandomDraws) {
    // With one cue the next cue is that cue itself in all three modes. A random draw that excludes
    // the current cue would otherwise have nothing to choose from.
    AddCues("H");
    for (const TClRepeat repeat : {rpRandom, rpBounce, rpLoop}) {
        m_list->SetRepeat(repeat);
        EXPECT_EQ(m_list->DetermineNextCue(m_list->GetItemCue(0)), m_list->GetItemCue(0)) << repeat;
    }
    AddCues("HH");
    m_list->SetRepeat(rpRandom);
    // Among three cues a draw must never return the current one. If it could, with equal chances,
    // 50 draws would miss it with a probability of (2/3)^50, about two in a billion, so a wrong
    // draw practically always fails here.
    for (int i = 0; i < 50; ++i) {
        const CCue* next = m_list->DetermineNextCue(m_list->GetItemCue(1));
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, m_list->GetItemCue(1));
    }
    // Names the list as its owner but was never added to it, so it has no position from which a
    // next cue could follow.
    CCue stranger(m_list, 0, TCmdRecepient::Cue, nullptr);
    EXPECT_EQ(m_list->DetermineNextCue(&stranger), nullptr);
    EXPECT_EQ(m_list->DetermineNextCue(nullptr), nullptr);
}

TEST_F(Cuelists, ReleaseFadesToTheDefaultsAndStops) {
    AddCues("H");
    Set(m_list->GetItemCue(0), m_wash, atZoom, CArg(0.8f));
    m_list->AddTarget("Ghost", true);
    // 0.5 s are 20 cycles. The first ten cycles below complete the cue's fade of 0.1 s, ten more
    // lead to the middle of the release, and the last twenty run past its end.
    m_list->SetReleaseTime(CTime(0.5), true);
    m_list->GoForward();
    for (int i = 0; i < 10; ++i) {
        Cycle();
    }
    const CCueTarget* target = m_list->GetItemTarget(0u);
    EXPECT_FLOAT_EQ(Entry(target, atDimmer), 0.1f);
    m_list->ReleasePre();
    ASSERT_EQ(m_list->GetState(), psReleasing);
    // The release is a cue of its own whose fade-in is the list's release time. It exists only
    // while releasing and is gone once the list has stopped.
    const CCue* release = m_list->GetReleaseCue();
    ASSERT_NE(release, nullptr);
    EXPECT_EQ(release->GetFadeIn(), CTime(0.5));
    // Every attribute of the list, with the defaults of its fixture class; a
    // target without a fixture sub takes those of class 18.
    for (unsigned t = 0; t < 2; ++t) {
        const TFixtureClass fixture_class =
            t == 0 ? m_wash->GetPersonality().GetClass() : static_cast<TFixtureClass>(18);
        const CCueStream* stream = release->GetItem(t);
        // Two attributes for both targets, although the second target has no value in any cue: the
        // release cue takes the union of the list's attributes and not those of the single target.
        ASSERT_EQ(stream->GetCount(), 2u);
        for (const TAttribute attribute : {atDimmer, atZoom}) {
            CArg expected;
            GetDefault(fixture_class, attribute, expected);
            EXPECT_EQ(stream->GetItemAttribute(attribute)->GetArgument(), expected) << t << " " << attribute;
        }
    }
    for (int i = 0; i < 10; ++i) {
        Cycle();
    }
    // Halfway through, the dimmer has to lie strictly between the cue's 0.1 and the default of 0.
    // A jump to either end would fail.
    EXPECT_GT(Entry(target, atDimmer), 0.0f);
    EXPECT_LT(Entry(target, atDimmer), 0.1f);
    for (int i = 0; i < 20; ++i) {
        Cycle();
    }
    EXPECT_EQ(m_list->GetState(), psStopped);
    // Stopping keeps the index of the last cue; it does not go back to the -1 of a list that never
    // ran.
    EXPECT_EQ(m_list->GetCueIndex(), 0);
    EXPECT_EQ(m_list->GetReleaseCue(), nullptr);
    // The target has left the pipe list altogether. An entry that stayed behind at the default
    // value would give 0 here, not -1.
    EXPECT_EQ(Entry(target, atDimmer), -1.0f);

    // Targets cleared during a release: it runs out its time and stops.
    m_list->GoForward();
    m_list->ReleasePre();
    Cycle();
    // The release cue must drop its streams along with the other cues, or it would go on fading
    // targets that no longer exist.
    m_list->ClearTargets();
    EXPECT_EQ(m_list->GetReleaseCue()->GetCount(), 0u);
    for (int i = 0; i < 30; ++i) {
        Cycle();
    }
    EXPECT_EQ(m_list->GetState(), psStopped);
}

// Two following cues of a looping list that share one wash and each set
// another: every transition starts the new cue's values from what the pipe
// holds, leaves the other cue's wash where it was and, back at the first
// cue, returns the second cue's own wash to its defaults. The third wash
// also holds a value of another list, which the second cue starts from.
TEST_F(Cuelists, TransitionsBetweenCuesThatShareSomeWashesLeaveEachItsValues) {
    // The wash takes six channels, so the next ones start at 7 and 13, and the pixel takes 19 to
    // 21.
    CFixture* second = AddWash(0, 7);
    CFixture* third = AddWash(0, 13);
    CFixture* pixel = AddPixel(19);
    CCue* first_cue = m_list->AddCue(0, false, true);
    CCue* second_cue = m_list->AddCue(1, false, true);
    for (CCue* cue : {first_cue, second_cue}) {
        cue->SetCondition(ccFollow);
        Times(cue, 0.0, 0.1, 0.1);
        cue->Reset();
    }
    Set(first_cue, m_wash, atDimmer, CArg(0.2f));
    Set(first_cue, m_wash, atZoom, CArg(0.4f));
    Set(first_cue, second, atDimmer, CArg(1.0f));
    Set(first_cue, m_wash, atColourRgb, CArg(CColour16(CColour8(255, 0, 0, 255))));
    Set(second_cue, m_wash, atDimmer, CArg(0.8f));
    Set(second_cue, m_wash, atColourRgb, CArg(CColour16(CColour8(0, 0, 255, 255))));
    Set(first_cue, pixel, atColourRgb, CArg(CColour16(CColour8(255, 0, 0, 255))));
    Set(second_cue, pixel, atColourRgb, CArg(CColour16(CColour8(0, 0, 255, 255))));
    Set(second_cue, third, atDimmer, CArg(0.6f));
    Set(second_cue, third, atZoom, CArg(0.2f));
    m_list->SetRepeat(rpLoop);
    CCuelist* other = AddCuelist("Other");
    CCue* held = other->AddCue(0, false, true);
    // With all times at 0 a single cycle brings the other list to its full 0.3. It runs only once,
    // so its entry is already there before the first transition and does not change afterwards.
    Times(held, 0.0, 0.0, 0.0);
    Set(held, third, atDimmer, CArg(0.3f));
    other->GoForward();
    other->SetHasRunThisCycle(false);
    other->Run(0.025, 0.5f, false, 1.0f, 0.0f);

    // Fetched after the last Set, which creates a target only when a cue first needs it.
    const CCueTarget* targets[] = {m_list->GetItemTarget(m_wash), m_list->GetItemTarget(second),
                                   m_list->GetItemTarget(third)};
    // Channel runs the fixtures' cycle on every call, eleven times for one snapshot. That only
    // carries the entries to the output; the list itself moves in Cycle alone, so the entries and
    // the bytes belong to the same moment.
    const auto snapshot = [&] {
        char text[192];
        std::snprintf(
            text, sizeof(text), "%d A %.2f %.2f B %.2f C %.2f %.2f n%u | %u %u %u %u %u | %u %u %u | %u %u %u",
            m_list->GetCueIndex(), Entry(targets[0], atDimmer), Entry(targets[0], atZoom), Entry(targets[1], atDimmer),
            Entry(targets[2], atDimmer), Entry(targets[2], atZoom), third->GetPipe(atDimmer)->GetCount(), Channel(0, 1),
            Channel(0, 2), Channel(0, 7), Channel(0, 13), Channel(0, 14), Channel(0, 3), Channel(0, 4), Channel(0, 5),
            Channel(0, 19), Channel(0, 20), Channel(0, 21));
        return std::string(text);
    };
    // Cue, the list's entries (dimmer and zoom of A, dimmer of B, dimmer
    // and zoom of C), the count of C's dimmer entries, then the bytes of A's
    // dimmer and zoom, B's dimmer, C's dimmer and zoom, A's cyan, magenta
    // and yellow and the pixel's red, green and blue.
    const std::vector<std::string> expected = {
        // The first cue fades A, B and the pixel in, A's colour, which the
        // wash mixes through its cyan, magenta and yellow list, from the
        // open white; C's values go to the defaults, as the first cue does
        // not set them.
        "0 A 0.05 0.47 B 0.25 C 0.00 0.12 n2 | 12 121 63 0 31 | 0 63 63 | 63 0 0",
        "0 A 0.10 0.45 B 0.50 C 0.00 0.25 n2 | 25 115 127 0 63 | 0 127 127 | 127 0 0",
        "0 A 0.15 0.43 B 0.75 C 0.00 0.38 n2 | 38 108 191 0 95 | 0 191 191 | 191 0 0",
        "0 A 0.20 0.40 B 1.00 C 0.00 0.50 n2 | 51 102 255 0 127 | 0 255 255 | 255 0 0",
        "1 A 0.20 0.40 B 1.00 C 0.00 0.50 n2 | 51 102 255 0 127 | 0 255 255 | 255 0 0",
        // The second cue fades A, C and the pixel from where their entries
        // stand; B and A's zoom keep the first cue's values.
        "1 A 0.35 0.40 B 1.00 C 0.15 0.43 n2 | 89 102 255 38 108 | 63 255 192 | 192 0 63",
        "1 A 0.50 0.40 B 1.00 C 0.30 0.35 n2 | 127 102 255 76 89 | 127 255 128 | 128 0 127",
        "1 A 0.65 0.40 B 1.00 C 0.45 0.27 n2 | 166 102 255 115 70 | 191 255 64 | 64 0 191",
        "1 A 0.80 0.40 B 1.00 C 0.60 0.20 n2 | 204 102 255 153 51 | 255 255 0 | 0 0 255",
        "0 A 0.80 0.40 B 1.00 C 0.60 0.20 n2 | 204 102 255 153 51 | 255 255 0 | 0 0 255",
        // Back at the first cue: A and the pixel fade back, C's tracked
        // values start from nothing, B holds.
        "0 A 0.65 0.40 B 1.00 C 0.00 0.12 n2 | 166 102 255 0 31 | 192 255 63 | 63 0 192",
        "0 A 0.50 0.40 B 1.00 C 0.00 0.25 n2 | 127 102 255 0 63 | 128 255 127 | 127 0 128",
        "0 A 0.35 0.40 B 1.00 C 0.00 0.38 n2 | 89 102 255 0 95 | 64 255 191 | 191 0 64",
        "0 A 0.20 0.40 B 1.00 C 0.00 0.50 n2 | 51 102 255 0 127 | 0 255 255 | 255 0 0",
        "1 A 0.20 0.40 B 1.00 C 0.00 0.50 n2 | 51 102 255 0 127 | 0 255 255 | 255 0 0",
        "1 A 0.35 0.40 B 1.00 C 0.15 0.43 n2 | 89 102 255 38 108 | 63 255 192 | 192 0 63",
    };
    m_list->GoForward();
    for (size_t i = 0; i < expected.size(); ++i) {
        Cycle();
        EXPECT_EQ(snapshot(), expected[i]) << "cycle " << i + 1;
    }
    // The other list's entry stayed behind the list's own all along.
    EXPECT_EQ(third->GetPipe(atDimmer)->IndexOf(other->GetItemTarget(third)), 1);
}

// A mixing colour fades from the entry its precedence names: an HTP list
// from its own, though another list's LTP entry leads, an LTP list from
// that leading entry. The list's own entry shows the fade.
TEST_F(Cuelists, AColourFadeStartsFromTheEntryOfItsPrecedence) {
    struct SCase {
        TPrecedence precedence;
        // Red, green and blue of the entry halfway into the second cue.
        unsigned red;
        unsigned green;
        unsigned blue;
    };
    // Halfway to blue the start colour still shows at half strength. HTP starts from the list's
    // own red and gives 128, 0, 127; LTP starts from the other list's green and gives 0, 128, 127.
    const SCase cases[] = {{prHtp, 128, 0, 127}, {prLtp, 0, 128, 127}};
    CFixture* pixel = AddPixel(19);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.precedence);
        CCuelist* list = AddCuelist("Fades");
        list->SetPrecedence(c.precedence);
        list->SetRepeat(rpLoop);
        CCue* red = list->AddCue(0, false, true);
        CCue* blue = list->AddCue(1, false, true);
        for (CCue* cue : {red, blue}) {
            cue->SetCondition(ccFollow);
            Times(cue, 0.0, 0.1, 0.1);
            cue->Reset();
        }
        Set(red, pixel, atColourRgb, CArg(CColour16(CColour8(255, 0, 0, 255))));
        Set(blue, pixel, atColourRgb, CArg(CColour16(CColour8(0, 0, 255, 255))));
        CCuelist* other = AddCuelist("Green");
        CCue* green = other->AddCue(0, false, true);
        Times(green, 0.0, 0.0, 0.0);
        Set(green, pixel, atColourRgb, CArg(CColour16(CColour8(0, 255, 0, 255))));
        // Does what Cycle does, but for a given list, as two lists have to run here in a fixed
        // order.
        const auto run = [](CCuelist* cuelist) {
            cuelist->SetHasRunThisCycle(false);
            cuelist->Run(0.025, 0.5f, false, 1.0f, 0.0f);
        };
        list->GoForward();
        // Four cycles complete the red fade of 0.1 s, so the list's own entry is fully red when
        // the other one takes the lead.
        for (int i = 0; i < 4; ++i) {
            run(list);
        }
        // The green list goes last, so that its LTP entry leads when the
        // second cue takes its start at the end of the next cycle.
        other->GoForward();
        run(other);
        // The first of the three cycles moves on to the blue cue, and the other two are 0.05 s of
        // its 0.1 s fade, which is the halfway point the table describes.
        for (int i = 0; i < 3; ++i) {
            run(list);
        }
        CArg entry;
        pixel->GetPipe(atColourRgb)->GetOwnHtpValue(list->GetItemTarget(pixel), entry);
        const CColour16 colour = entry.GetColour(0);
        EXPECT_EQ(colour.GetRed8(), c.red);
        EXPECT_EQ(colour.GetGreen8(), c.green);
        EXPECT_EQ(colour.GetBlue8(), c.blue);
        // Removes both lists of this pass. The pixel is shared by the cases, so entries left over
        // from the first would compete with those of the second.
        m_lists.pop_back();
        m_lists.pop_back();
    }
}

TEST_F(Cuelists, SpeedScalesTheCycleOfAListThatDoesNotChase) {
    struct SCase {
        double speed;
        double scaled;
    };
    // The middle of the fader leaves the cycle as it is. Above it the factor rises evenly to 10,
    // so 0.75 gives 5.5 x 0.025 = 0.1375. Below it the factor falls evenly, so 0.25 gives half. At
    // 0 the time does not stand still, but goes on by 0.001 s.
    const SCase cases[] = {{1.0, 0.25}, {0.75, 0.1375}, {0.5, 0.025}, {0.25, 0.0125}, {0.0, 0.001}};
    for (const SCase& c : cases) {
        EXPECT_DOUBLE_EQ(CCuelist::ApplySpeed(0.025, c.speed), c.scaled) << c.speed;
    }
    AddCues("H");
    // The fade must be far longer than the longest scaled cycle of 0.25 s, or the cue would run
    // out and its position would say nothing about the speed.
    Times(m_list->GetItemCue(0), 0.0, 10.0, 10.0);
    for (const SCase& c : cases) {
        // The jump starts the cue from the beginning, so each case measures one cycle and not the
        // sum of those before it.
        m_list->Jump(0u, false);
        Cycle(static_cast<float>(c.speed));
        EXPECT_NEAR(m_list->GetItemCue(0)->GetPosition().CastToDouble(), c.scaled, 1e-3) << c.speed;
    }
}

TEST_F(Cuelists, TheSpeedFaderPicksTheTempoDivider) {
    struct SCase {
        float speed;
        const char* divider;
    };
    // The values stand in pairs around the limits, and a value on a limit belongs to the slower
    // side: 0.9 still gives 4/1, 0.75 gives 2/1. The middle range around 0.5 is 1/1.
    const SCase cases[] = {{1.0f, "8/1"}, {0.95f, "8/1"}, {0.9f, "4/1"},  {0.8f, "4/1"}, {0.75f, "2/1"}, {0.61f, "2/1"},
                           {0.6f, "2/1"}, {0.55f, "1/1"}, {0.5f, "1/1"},  {0.4f, "1/1"}, {0.3f, "1/2"},  {0.25f, "1/2"},
                           {0.2f, "1/4"}, {0.1f, "1/4"},  {0.05f, "1/8"}, {0.0f, "1/8"}};
    for (const SCase& c : cases) {
        EXPECT_EQ(CBaseCuelist::TempoDividerToString(FloatToDivider(c.speed)), c.divider) << c.speed;
    }
}

TEST_F(Cuelists, ChaseStepsFollowTheTempoAndItsDivider) {
    AddCues("HH");
    m_list->SetChase(true);
    // 120 BPM: an eighth of a beat is 0.0625 s, a step at 1/1 one beat.
    m_list->SetBeatDuration(0.0625f);
    // A step lasts eight eighths of a beat divided by the divider: 8 x 0.0625 = 0.5 s at 1/1,
    // 0.0625 s at 8/1, and 1 s at 1/2.
    EXPECT_FLOAT_EQ(m_list->GetChaseDuration(), 0.5f);
    m_list->GoForward();
    Reports();
    Cycle(0.95f);
    EXPECT_EQ(m_list->GetTempoDivider(), td8_1);
    EXPECT_FLOAT_EQ(m_list->GetChaseDuration(), 0.0625f);
    // Times are kept to the millisecond.
    EXPECT_NEAR(m_list->GetItemCue(0)->GetFadeIn().CastToDouble(), 0.0625, 1e-3);
    // The change from 1/1 to 8/1 is reported once, and the cycle sends no other report of the
    // list.
    EXPECT_EQ(Codes(Reports(), TCmdRecepient::CueList), std::vector<unsigned>{116});
    Cycle(0.3f);
    EXPECT_FLOAT_EQ(m_list->GetChaseDuration(), 1.0f);
    // A new beat keeps the divider the fader chose: 8 x 0.125 x 2 = 2 s at 1/2.
    m_list->SetBeatDuration(0.125f);
    EXPECT_FLOAT_EQ(m_list->GetChaseDuration(), 2.0f);

    // The tempo break holds a chase step, but not a list that does not chase.
    m_list->SetBeatDuration(0.0625f);
    m_list->Jump(0u, false);
    const double before = m_list->GetItemCue(0)->GetPosition().CastToDouble();
    // The fader stays at 0.3, so the divider does not change and the tempo break alone accounts
    // for the position standing still.
    Cycle(0.3f, true);
    EXPECT_DOUBLE_EQ(m_list->GetItemCue(0)->GetPosition().CastToDouble(), before);
    m_list->SetChase(false);
    Cycle(0.5f, true);
    EXPECT_GT(m_list->GetItemCue(0)->GetPosition().CastToDouble(), before);
}

TEST_F(Cuelists, SnapToStepPullsTheStepTowardsTheBeat) {
    AddCues("HH");
    m_list->SetChase(true);
    m_list->SetBeatDuration(0.0625f);
    struct SCase {
        double position;
        unsigned step;
        double snapped;
    };
    // Only a step on a full beat pulls, and it goes half the way: 0.1 at step 0 moves to 0.05,
    // halfway to the start, and 0.4 at step 8 moves to 0.45, halfway to the end at 0.5. Step 3 is
    // between beats, and 0.6 lies beyond the step's length, so both stay.
    const SCase cases[] = {{0.1, 0, 0.05}, {0.4, 8, 0.45}, {0.5, 16, 0.5}, {0.6, 0, 0.6}, {0.1, 3, 0.1}};
    for (const SCase& c : cases) {
        m_list->Jump(0u, false);
        CCue* cue = m_list->GetItemCue(0);
        cue->SetPosition(CTime(c.position));
        m_list->SnapToStep(0.0625f, c.step);
        EXPECT_NEAR(cue->GetPosition().CastToDouble(), c.snapped, 1e-6) << c.position << " at " << c.step;
    }
    // Only a playing list takes the step.
    m_list->Pause();
    m_list->SnapToStep(0.125f, 0);
    // A paused list does not even take over the new beat, which would have made the step 8 x 0.125
    // = 1 s.
    EXPECT_FLOAT_EQ(m_list->GetChaseDuration(), 0.5f);
}

TEST_F(Cuelists, TempoRestartRestartsAPlayingChase) {
    AddCues("HHH");
    m_list->SetChase(true);
    m_list->SetBeatDuration(0.0125f);
    m_list->GoForward();
    // Steps last 0.1 s, or four cycles. Six cycles are enough to reach the second cue and not
    // enough to finish it.
    for (int i = 0; i < 6; ++i) {
        Cycle();
    }
    ASSERT_EQ(m_list->GetCueIndex(), 1);
    Reports();
    m_list->TempoRestart();
    EXPECT_EQ(m_list->GetState(), psPlaying);
    EXPECT_EQ(m_list->GetCueIndex(), 0);
    // The cue that was running must be dropped when the first one starts again, or both would be
    // active at once.
    EXPECT_EQ(m_list->GetCountActive(), 1u);
    const std::vector<unsigned> codes = Codes(Reports(), TCmdRecepient::CueList);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 7u), 2);

    // A list that does not chase, or a paused chase, is left alone.
    m_list->GoForward();
    m_list->Pause();
    m_list->TempoRestart();
    EXPECT_EQ(m_list->GetState(), psPaused);
    m_list->SetChase(false);
    // Go moves the paused list on from index 1 to index 2, and it plays without chasing. A restart
    // would show as index 0.
    m_list->GoForward();
    m_list->TempoRestart();
    EXPECT_EQ(m_list->GetCueIndex(), 2);
}

TEST_F(Cuelists, TheLevelAttributeIsTheFirstOfItsOrder) {
    struct SCase {
        std::vector<TAttribute> attributes;
        TAttribute level;
    };
    // The order of setting does not matter, only a fixed rank among the attributes: the dimmer
    // comes before colour, colour before position and position before the iris. A list without
    // values answers with atParked.
    const SCase cases[] = {
        {{}, atParked},
        {{atPosition, atIris, atColourCmy}, atColourCmy},
        {{atPosition, atIris, atColourCmy, atDimmer}, atDimmer},
        {{atIris, atPosition}, atPosition},
        {{atZoom, atFocus}, atZoom},
    };
    for (const SCase& c : cases) {
        m_lists.clear();
        m_list = AddCuelist();
        CCue* cue = m_list->AddCue(0, false, true);
        EXPECT_EQ(m_list->GetLevelAttribute(), atParked);
        for (const TAttribute attribute : c.attributes) {
            Set(cue, m_wash, attribute, CArg(0.5f));
        }
        EXPECT_EQ(m_list->GetLevelAttribute(), c.level);
    }
}

// An output at an unchanged level sends only the targets that changed; a
// new level, a target output on its own or a removed target send the rest
// as well. Each step runs one cycle at its level after its action.
TEST_F(Cuelists, AnOutputSendsWhatChangedAndEverythingAtANewLevel) {
    CFixture* second = AddWash(0, 7);
    CCue* cue = m_list->AddCue(0, false, true);
    Times(cue, 0.0, 0.0, 0.0);
    Set(cue, m_wash, atDimmer, CArg(0.8f));
    Set(cue, second, atDimmer, CArg(0.8f));
    CCueTarget* target = m_list->GetItemTarget(m_wash);
    struct SStep {
        const char* name;
        std::function<void()> action;
        float level;
        unsigned byte;
    };
    // The steps run in order on a list that was started once, and its cue has nothing new to store
    // after the first step. A byte is the cue's 0.8 times the level times 255: 204 at full, 102 at
    // half, 153 at three quarters.
    const SStep steps[] = {
        {"the cue stores", [] {}, 1.0f, 204},
        {"a new level with nothing stored", [] {}, 0.5f, 102},
        {"an output of the target's own", [&] { target->RefreshOutput(atParked, 0.25f, 0.0f); }, 0.5f, 102},
        {"an invalidated target whose entry went",
         [&] {
             // The list still regards the target as sent although its entry is gone. Without the
             // Invalidate the next cycle at an unchanged level would have no reason to put it
             // back.
             m_wash->ClearPipe(target, atParked);
             target->Invalidate();
         },
         0.5f, 102},
        {"a changed target removed",
         [&] {
             CCueTarget* gone = m_list->GetItemTarget(second);
             // The target is marked as changed and then removed before a cycle can send it. The
             // list must neither touch it any more nor lose the output of the remaining wash.
             gone->Invalidate();
             m_list->Remove(gone);
         },
         0.5f, 102},
        {"a fade of the level back", [] {}, 0.75f, 153},
        {"the end of that fade", [] {}, 1.0f, 204},
    };
    m_list->GoForward();
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.name);
        step.action();
        m_list->SetHasRunThisCycle(false);
        m_list->Run(0.025, 0.5f, false, step.level, 0.0f);
        EXPECT_EQ(Channel(0, 1), step.byte);
    }
}

TEST_F(Cuelists, ASharedCuelistRunsOncePerCycle) {
    AddCues("H");
    Times(m_list->GetItemCue(0), 0.0, 10.0, 10.0);
    m_list->GoForward();
    m_list->SetHasRunThisCycle(false);
    // The first playback of the cycle drives speed and level.
    m_list->Run(0.025, 1.0f, false, 0.5f, 0.0f);
    m_list->Run(0.025, 0.0f, false, 1.0f, 0.0f);
    // Only the first call counts: full speed makes 0.025 s ten times as long, 0.25 s. Had the
    // second call run as well, 0.001 s would have been added and the divider would be 1/8.
    EXPECT_NEAR(m_list->GetItemCue(0)->GetPosition().CastToDouble(), 0.25, 1e-9);
    EXPECT_EQ(m_list->GetTempoDivider(), td8_1);
    m_list->SetHasRunThisCycle(false);
    m_list->Run(0.025, 0.0f, false, 1.0f, 0.0f);
    // With the mark cleared the same call counts, and speed 0 adds its 0.001 s to the 0.25 s.
    EXPECT_NEAR(m_list->GetItemCue(0)->GetPosition().CastToDouble(), 0.251, 1e-9);
}

TEST_F(Cuelists, JumpsAreLoggedOnce) {
    CApp::i_logger->SetLevel(3);
    AddCues("HH");
    m_list->Jump(1u, false);
    // Position 5 does not exist, so there is no jump and no line. The second line comes from the
    // Go after it, which wraps from the last cue to the first. The log counts cues from 1, whereas
    // the argument counts from 0.
    m_list->Jump(5u, false);
    m_list->GoForward();
    m_list->Jump(CCueNumber(2, 0), false);
    EXPECT_EQ(LogLines("Cuelist"),
              (std::vector<std::string>{R"(Cuelist "List" jumps to cue 2)", R"(Cuelist "List" jumps to cue 1)",
                                        R"(Cuelist "List" jumps to cue 2)"}));
}

TEST_F(Cuelists, SettersReportAndMarkModified) {
    struct SCase {
        const char* name;
        std::function<void()> change;
        std::vector<unsigned> codes;
    };
    // The rows share one list and run in order: "the same attack" reports nothing only because the
    // row "attack" has set 0.5 before. The codes are compared in the order in which they are sent.
    const SCase cases[] = {
        {"label", [&] { m_list->SetLabel("New"); }, {4, 1100}},
        {"chase", [&] { m_list->SetChase(true); }, {109, 4}},
        {"repeat", [&] { m_list->SetRepeat(rpOff); }, {291, 4}},
        {"precedence", [&] { m_list->SetPrecedence(prHtp); }, {83, 4}},
        {"attack", [&] { m_list->SetAttack(0.5f); }, {66, 4}},
        {"release time", [&] { m_list->SetReleaseTime(CTime(3.0), false); }, {4, 196}},
        {"quiet release time", [&] { m_list->SetReleaseTime(CTime(7.0), true); }, {}},
        {"negative release time", [&] { m_list->SetReleaseTime(CTime(-2.0), true); }, {}},
        {"the same attack", [&] { m_list->SetAttack(0.5f); }, {}},
        // The new cue counts as modified already.
        {"a cue", [&] { m_list->AddCue(0, false, false); }, {3}},
        {"a quiet cue", [&] { m_list->AddCue(0, false, true); }, {}},
        {"a target", [&] { m_list->AddTarget("T", false); }, {29, 4}},
        {"sorting", [&] { m_list->SortCues(); }, {3}},
        {"clearing the cues", [&] { m_list->ClearCues(); }, {3, 4}},
        {"clearing no cues", [&] { m_list->ClearCues(); }, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, so that a change made by an earlier row cannot hide or suppress a
        // report of this one.
        m_list->SetModified(false);
        Reports();
        c.change();
        EXPECT_EQ(Codes(Reports(), TCmdRecepient::CueList), c.codes);
    }
    // The last release time set was -2, which is kept as 0 instead of a negative time.
    EXPECT_EQ(m_list->GetReleaseTime(), CTime());
    // Only the loud setter changes the default of new cuelists.
    EXPECT_EQ(m_engine->GetOptions()->GetRelease(), CTime(3.0));
    EXPECT_EQ(AddCuelist("Next")->GetReleaseTime(), CTime(3.0));
}

TEST_F(Cuelists, CommandsReplyAndEdit) {
    AddCues("HHH");
    // Expects exactly one answer. Without one it returns an empty argument, so the test records
    // the failure and goes on instead of reading from an empty vector.
    const auto reply = [&](TCmdCommand command) {
        const std::vector<CCmdItem> items = Command(command);
        EXPECT_EQ(items.size(), 1u) << static_cast<unsigned>(command);
        return items.empty() ? CArg() : items.front().GetArgument1();
    };
    EXPECT_EQ(reply(TCmdCommand::GetCount).GetUnsigned(), 3u);
    // The index is -1 before the first Go and travels as an unsigned number, which makes it
    // 4294967295.
    EXPECT_EQ(reply(TCmdCommand::ccGetIndex).GetUnsigned(), 4294967295u);
    EXPECT_EQ(reply(TCmdCommand::GetLabel).GetString(), "List");
    EXPECT_EQ(reply(TCmdCommand::ccGetReleaseTime).GetTime(), CTime(0.1));
    EXPECT_EQ(reply(TCmdCommand::GetCountTarget).GetUnsigned(), 1u);
    EXPECT_FALSE(static_cast<bool>(reply(TCmdCommand::ccGetChase)));
    EXPECT_EQ(reply(TCmdCommand::ccGetTempoDivider).GetUnsigned(), static_cast<unsigned>(td1_1));
    EXPECT_EQ(reply(TCmdCommand::GetState).GetUnsigned(), static_cast<unsigned>(psStopped));
    Command(TCmdCommand::ccSetRepeat, CArg(1u));
    Command(TCmdCommand::ccSetPrecedence, CArg(0u));
    EXPECT_EQ(reply(TCmdCommand::ccGetRepeat).GetUnsigned(), 1u);
    EXPECT_EQ(reply(TCmdCommand::ccGetPrecedence).GetUnsigned(), 0u);
    Command(TCmdCommand::SetLabel, CArg("Renamed"));
    Command(TCmdCommand::ccSetChase, CArg(true));
    Command(TCmdCommand::ccSetReleaseTime, CArg(CTime(4.0)));
    EXPECT_EQ(m_list->GetLabel(), "Renamed");
    EXPECT_TRUE(m_list->GetChase());
    EXPECT_EQ(m_list->GetReleaseTime(), CTime(4.0));
    m_list->SetChase(false);

    // Targets: by label ignoring case, or by position.
    Command(TCmdCommand::AddTarget, CArg("Extra"));
    Command(TCmdCommand::AddTarget, CArg("EXTRA"));
    EXPECT_EQ(m_list->GetCountTarget(), 2u);
    // There are two targets, so position 5 does not exist. Like the unknown label in the next
    // line, it is ignored.
    Command(TCmdCommand::RemoveTarget, CArg(5u));
    Command(TCmdCommand::RemoveTarget, CArg("missing"));
    EXPECT_EQ(m_list->GetCountTarget(), 2u);
    Command(TCmdCommand::RemoveTarget, CArg("extra"));
    EXPECT_EQ(m_list->GetCountTarget(), 1u);
    Command(TCmdCommand::AddTarget, CArg("Extra"));
    // Position 0 is the wash's target, which AddCues made first. "Extra" then moves up to 0.
    Command(TCmdCommand::RemoveTarget, CArg(0u));
    ASSERT_EQ(m_list->GetCountTarget(), 1u);
    EXPECT_EQ(m_list->GetItemTarget(0u)->GetLabel(), "Extra");
    Command(TCmdCommand::ClearTarget);
    EXPECT_EQ(m_list->GetCountTarget(), 0u);
    EXPECT_EQ(m_list->GetItemCue(0)->GetCount(), 0u);

    // Jumps: by position, or by the first cue numbered at least the text.
    struct SJump {
        CArg argument;
        int index;
    };
    m_list->GetItemCue(1)->SetNumber(CCueNumber(2, 0));
    // The order counts here. "2.5" finds 3.0 at index 2, as 2.0 is too low. Position 3 does not
    // exist in a list of three cues, so the index stays at 1, where the jump before it had gone.
    // The text "2" reads as 2.0.
    const SJump jumps[] = {{CArg("2.5"), 2}, {CArg("9.0"), 2}, {CArg("cue"), 0},
                           {CArg(1u), 1},    {CArg(3u), 1},    {CArg("2"), 1}};
    for (const SJump& jump : jumps) {
        Command(TCmdCommand::ccJump, jump.argument);
        EXPECT_EQ(m_list->GetCueIndex(), jump.index) << jump.argument.GetString() << jump.argument.GetUnsigned();
    }

    // Cues: added at index level 1, removed by position, cleared.
    CCmdItem add(TCmdRecepient::CueList, TCmdCommand::Add);
    add.SetIndexSub(1);
    add.SetArgument1(CArg(false));
    m_list->Receive(add);
    // The cue was added at position 1 and needed a number between 1.0 and 2.0. The cues after it
    // keep theirs.
    EXPECT_EQ(Numbers(m_list), (std::vector<std::string>{"1.0", "1.1", "2.0", "3.0"}));
    Command(TCmdCommand::Remove, CArg(9u));
    EXPECT_EQ(m_list->GetCountCue(), 4u);
    Command(TCmdCommand::Remove, CArg(2u));
    EXPECT_EQ(Numbers(m_list), (std::vector<std::string>{"1.0", "1.1", "3.0"}));
    // Removing a cue stops the list.
    EXPECT_EQ(m_list->GetState(), psStopped);
    m_list->GoForward();
    // Cleared here so that the check after the command shows that clearing the cues marks the list
    // as modified.
    m_list->SetModified(false);
    Command(TCmdCommand::Clear);
    EXPECT_EQ(m_list->GetCountCue(), 0u);
    EXPECT_EQ(m_list->GetState(), psStopped);
    EXPECT_TRUE(m_list->GetModified());
    // Unknown commands and other recipients are dropped.
    EXPECT_TRUE(Command(TCmdCommand::ccBlink).empty());
    // The command is one the list answers, but it is addressed to a fixture. The recipient is
    // checked too, so no reply comes.
    CCmdItem fixture(TCmdRecepient::Fixture, TCmdCommand::GetCount);
    m_list->Receive(fixture);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(Cuelists, RoutesToItsCuesAndTargets) {
    AddCues("HH");
    Reports();
    CCmdItem cue(TCmdRecepient::Cue, TCmdCommand::SetLabel);
    // The sub index chooses the cue or target by its position, and the list hands the command on
    // to it.
    cue.SetIndexSub(1);
    cue.SetArgument1(CArg("Second"));
    m_list->Receive(cue);
    EXPECT_EQ(m_list->GetItemCue(1)->GetLabel(), "Second");
    CCmdItem target(TCmdRecepient::CueTarget, TCmdCommand::GetLabel);
    target.SetIndexSub(0);
    m_list->Receive(target);
    const std::vector<CCmdItem> replies = Reports(TCmdRecepient::CueTarget, TCmdCommand::GetLabel);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].GetArgument1().GetString(), m_wash->GetLabel());
    // One before the first, one after the last cue and far outside. There are two cues and one
    // target, so these positions exist for neither, and the commands are dropped without a reply.
    for (const int index : {-1, 2, 99}) {
        cue.SetIndexSub(index);
        target.SetIndexSub(index);
        m_list->Receive(cue);
        m_list->Receive(target);
    }
    EXPECT_TRUE(Reports(TCmdRecepient::CueTarget, TCmdCommand::GetLabel).empty());
}

TEST_F(Cuelists, TheLastPlaybackToLetGoStopsTheList) {
    AddCues("H");
    m_list->Add(ptFader);
    m_list->Add(ptButton);
    m_list->GoForward();
    m_list->Remove(ptButton);
    // The button has already let go, so this second call must not be counted against the fader,
    // which still holds the list and keeps it playing.
    m_list->Remove(ptButton);
    EXPECT_EQ(m_list->GetState(), psPlaying);
    m_list->Remove(ptFader);
    EXPECT_EQ(m_list->GetState(), psStopped);
    // The extra removal must not have pushed the count below zero, where an unsigned number would
    // become very large.
    EXPECT_EQ(m_list->GetCountPlayback(), 0u);
}

} // namespace

namespace {

TEST_F(Cuelists, LoadedLabelsTakeTheCopyForms) {
    CCueManager* manager = m_engine->GetCueManager();
    manager->Add("Show", -1, true);
    manager->Add("01", -1, true);
    struct SCase {
        const char* current;
        const char* loaded;
        const char* label;
    };
    // The lists stay with the manager, so each row finds the labels of the rows before it taken.
    // Labels are compared without regard to letter case: "show" collides with "Show", then "show -
    // Copy" with "SHOW - Copy", which leads to "(2)". An empty label takes the next free number,
    // and "01" is already in use.
    const SCase cases[] = {
        {"A", "SHOW", "SHOW - Copy"},
        {"B", "show", "show - Copy (2)"},
        {"C", "Show", "Show - Copy (3)"},
        // Its own label in other letter case counts as taken too.
        {"Loader", "LOADER", "LOADER - Copy"},
        {"Same", "Same", "Same"},
        {"D", "", "02"},
        {"E", "Free", "Free"},
    };
    for (const SCase& c : cases) {
        CCuelist* list = manager->Add(c.current, -1, true);
        // The row means something only if the manager gave the list exactly this label and did not
        // change it to avoid a clash.
        ASSERT_EQ(list->GetLabel(), c.current);
        TiXmlElement element("cuelist");
        element.SetAttribute("label", c.loaded);
        list->Load(&element);
        EXPECT_EQ(list->GetLabel(), c.label) << c.loaded;
    }
}

} // namespace

namespace {

TEST_F(Cuelists, RecordingPicksTheCueAndReplaceDropsUnusedTargets) {
    CProgrammer* programmer = m_engine->GetProgrammer();
    CProgrammerStream* wash = programmer->Add(m_wash);
    wash->Add(atFocus, CArg(0.6f));
    AddCues("HH");
    CCue* first = m_list->GetItemCue(0);
    m_list->AddTarget("Ghost", true);
    // Only this cue uses the ghost target, so the target depends on what happens to the first cue
    // further down.
    first->GetItem(1)->Add(atZoom, true)->SetArgument(CArg(0.2f));

    // Before the first Go the current cue is the first.
    m_list->Merge(-1);
    EXPECT_TRUE(first->Contains(atFocus, 0));
    m_list->Merge(9);
    // Position 9 does not exist and nothing is recorded. Knockout without a current cue takes
    // nothing out either, unlike the merge above, which falls back to the first cue.
    m_list->Knockout();
    EXPECT_TRUE(first->Contains(atFocus, 0));

    const CCue* appended = m_list->Append();
    EXPECT_EQ(m_list->IndexOf(appended), 2);
    EXPECT_TRUE(appended->Contains(atFocus, 0));
    // The appended cue holds what the programmer holds, which is the focus alone. It does not take
    // over the dimmer of the cue before it.
    EXPECT_FALSE(appended->Contains(atDimmer, 0));

    // The first cue alone used the ghost target.
    m_list->Replace(0);
    EXPECT_TRUE(first->Contains(atFocus, 0));
    // Replacing drops the cue's old values, dimmer and zoom included, whereas merging had added
    // the focus to them. The zoom was the last use of the ghost target, so that goes too, along
    // with its stream.
    EXPECT_FALSE(first->Contains(atDimmer, 0));
    EXPECT_EQ(m_list->GetCountTarget(), 1u);
    EXPECT_EQ(first->GetCount(), 1u);

    m_list->SetCueIndex(1);
    wash->Add(atFocus, CArg(0.1f));
    m_list->Knockout();
    EXPECT_FALSE(m_list->GetItemCue(1)->Contains(atFocus, 0));
    // Knocking out goes by attribute: the programmer holds only the focus, so the cue's dimmer has
    // to remain.
    EXPECT_TRUE(m_list->GetItemCue(1)->Contains(atDimmer, 0));
}

TEST_F(Cuelists, ADestroyedCuelistReportsAndLeavesTheSelection) {
    // The engine's own vector and not a copy. It holds plain pointers, so a destroyed list that
    // stayed in it would be left dangling.
    std::vector<CCuelist*>& selected = m_engine->GetSelectionCuelist()->GetCuelists();
    selected = {m_list};
    AddCues("H");
    m_list->GoForward();
    // The list is destroyed in the middle of a release, while its release cue exists, so the
    // destructor has to deal with that cue as well.
    m_list->ReleasePre();
    Reports();
    m_lists.clear();
    EXPECT_TRUE(selected.empty());
    // Destroying the list sends this one report of the list and no further ones about the release
    // that was cut short.
    EXPECT_EQ(Codes(Reports(), TCmdRecepient::CueList), std::vector<unsigned>{6});
}

} // namespace
