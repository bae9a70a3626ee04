/*
 * Checks the cue from its bare defaults to its commands, mostly inside a cuelist with one wash. A
 * timed run follows one path: Reset takes over condition, wait and times, then repeated Run calls
 * move the position through csStarted to csFinished while the values arrive in the list's targets.
 * Streams and targets go together by index, so item 0 belongs to the wash of the set-up. Other
 * tests work through setters, commands, the programmer or XML. Reports() hands over what was sent
 * and empties the queue, so it is also called just to discard.
 */
#include "engine/cue/Cue.h"

#include "app/App.h"
#include "app/Logger.h"
#include "engine/EngineTestEnvironment.h"
#include "engine/action/Action.h"
#include "engine/common/Options.h"
#include "engine/core/CueTestSupport.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteChange.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/PaletteStream.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/ProgrammerChange.h"
#include "engine/programmer/ProgrammerStream.h"

#include <tinyxml.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// A cue outside any list that can still be given a number. It writes m_number directly, as
// SetNumber would also send a report.
class CNumberedCue : public CCue {
public:
    explicit CNumberedCue(const char* number) : CCue(nullptr, 0, TCmdRecepient::Cue, nullptr) {
        m_number = CCueNumber(std::string(number));
    }
};

// Numbers compare by major and then by minor as a whole number, not as a decimal: 1.9 comes before
// 1.10, and 1.5 and 1.50 are different cues. A number without a minor gets 0, so "2" prints as
// 2.0. SortOnCueNumber must be strict, as std::sort requires, so a cue never sorts before itself.
TEST(Cue, StartsEmptyAndSortsOnItsNumber) {
    const CCue cue(nullptr, 0, TCmdRecepient::Cue, nullptr);
    EXPECT_EQ(cue.GetLabel(), "");
    EXPECT_EQ(cue.GetNumber(), CCueNumber());
    EXPECT_EQ(cue.GetLink(), CCueNumber());
    EXPECT_EQ(cue.GetCondition(), ccHalt);
    EXPECT_EQ(cue.GetState(), csIdle);
    EXPECT_EQ(cue.GetDelay().CastToDouble(), 0.0);

    std::vector<std::unique_ptr<CNumberedCue>> owned;
    std::vector<const CCue*> cues;
    for (const char* number : {"2", "1.10", "1.9", "0.5", "1.50", "1.5"}) {
        owned.push_back(std::make_unique<CNumberedCue>(number));
        cues.push_back(owned.back().get());
    }
    std::sort(cues.begin(), cues.end(), SortOnCueNumber);
    std::vector<std::string> order;
    for (const CCue* cue : cues) {
        order.push_back(std::to_string(cue->GetNumber().GetMajor()) + "." +
                        std::to_string(cue->GetNumber().GetMinor()));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"0.5", "1.5", "1.9", "1.10", "1.50", "2.0"}));
    EXPECT_FALSE(SortOnCueNumber(cues[1], cues[1]));
}

} // namespace

namespace {

// The action element of a cue with one task, as the action editor writes it.
const char* const c_action =
    R"(<action label="Go &amp; more" colour="0x112233"><tasks><task type="Playback Button" feature="Go+" function="Set"><identifier><argument type="String">1.1</argument></identifier><argument type="Unsigned">3</argument></task></tasks></action>)";

// Starts from a cue that brings the wash's dimmer to full. Target() is the list's first target,
// the wash's, and is looked up on each call.
class CueRun : public CueTest {
protected:
    void SetUp() override {
        CueTest::SetUp();
        m_wash = AddWash(0, 1);
        m_list = AddCuelist();
        m_cue = m_list->AddCue(0, false, true);
        Set(m_cue, m_wash, atDimmer, CArg(1.0f));
    }
    CCueTarget* Target() const { return m_list->GetItemTarget(0u); }

    CFixture* m_wash = nullptr;
    CCuelist* m_list = nullptr;
    CCue* m_cue = nullptr;
};

// Delay 1, fade-in 2 and fade-out 1 make a run of 1 + max(2, 1) = 3 s. With ccHalt the position
// begins at 0, so the streams start at 1.0 s, step 2, and the cue ends at 3.0 s, step 6. ccFollow
// puts the 3 s wait in front by beginning at -3, which moves both by six steps, to 8 and 12.
TEST_F(CueRun, HaltIgnoresItsWaitAndFollowWaitsFirst) {
    struct SCase {
        TCueCondition condition;
        double start;
        double remaining;
        // Steps of 0.5 s until the streams start and until the cue finishes.
        int started;
        int finished;
    };
    const SCase cases[] = {{ccHalt, 0.0, 3.0, 2, 6}, {ccFollow, -3.0, 6.0, 8, 12}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.condition);
        m_cue->SetCondition(c.condition);
        m_cue->SetWait(CTime(3.0));
        Times(m_cue, 1.0, 2.0, 1.0);
        // Reset works out the starting position and the time left, so it has to follow the
        // setters.
        m_cue->Reset();
        EXPECT_DOUBLE_EQ(m_cue->GetPosition().CastToDouble(), c.start);
        EXPECT_DOUBLE_EQ(m_cue->GetRemaining(), c.remaining);
        std::vector<int> started;
        int finished = 0;
        // Twenty steps are a cap: a cue that never finishes leaves `finished` at 0 and fails the
        // check below instead of looping for ever.
        for (int step = 1; step <= 20 && finished == 0; ++step) {
            m_cue->Run(0.5, 1.0f);
            if (m_cue->GetState() == csStarted) {
                started.push_back(step);
                EXPECT_DOUBLE_EQ(m_cue->GetPosition().CastToDouble(), 1.0);
            }
            if (m_cue->GetState() == csFinished) {
                finished = step;
                EXPECT_DOUBLE_EQ(m_cue->GetPosition().CastToDouble(), 3.0);
            }
        }
        EXPECT_EQ(started, std::vector<int>{c.started});
        EXPECT_EQ(finished, c.finished);
        EXPECT_FLOAT_EQ(static_cast<float>(Target()->FindValue(atDimmer)->value.ToArg()), 1.0f);
        // Empties the target, so that the next case cannot pass on the value this one left.
        Target()->Stop();
    }
}

TEST_F(CueRun, ACueWithoutTimesFinishesInItsFirstCycle) {
    Times(m_cue, 0.0, 0.0, 0.0);
    m_cue->Reset();
    m_cue->Run(0.025, 1.0f);
    EXPECT_EQ(m_cue->GetState(), csFinished);
    EXPECT_FLOAT_EQ(static_cast<float>(Target()->FindValue(atDimmer)->value.ToArg()), 1.0f);
}

// The time left falls by each delta as given, the position by the delta
// rounded to a millisecond: with cycles of 25.4 ms the time runs out while
// the position is still short of the fade's end.
TEST_F(CueRun, AFadeEndsOnItsValueWhateverTheCyclesLength) {
    // Each of these lengths rounds to 25 ms. At 25.4 ms the time is up after 79 cycles, with the
    // position at 79 * 25 = 1975 of 2000 ms. At 24.6 ms the position reaches 2000 after 80 cycles,
    // while 2000 - 80 * 24.6 = 32 ms are still left. Either way the fade must end on the full 1.0.
    for (const double delta : {0.0254, 0.0246, 0.025}) {
        SCOPED_TRACE(delta);
        Times(m_cue, 0.0, 2.0, 0.0);
        m_cue->Reset();
        int cycles = 0;
        while (m_cue->GetState() != csFinished && cycles < 200) {
            m_cue->Run(delta, 1.0f);
            ++cycles;
        }
        EXPECT_EQ(m_cue->GetState(), csFinished);
        EXPECT_FLOAT_EQ(static_cast<float>(Target()->FindValue(atDimmer)->value.ToArg()), 1.0f);
        Target()->Stop();
    }
}

TEST_F(CueRun, StreamsThatFinishEarlyDoNotStartAgain) {
    // The fade-out makes the cue last longer than its rising change.
    Times(m_cue, 0.0, 0.5, 2.0);
    m_cue->Reset();
    int starts = 0;
    // Eight steps of 0.25 s make up the 2.0 s of the fade-out. The dimmer is done after two of
    // them, and the six that follow must not show csStarted again.
    for (int step = 0; step < 8; ++step) {
        m_cue->Run(0.25, 1.0f);
        starts += m_cue->GetState() == csStarted ? 1 : 0;
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(m_cue->GetState(), csFinished);
}

// The action writes a line to the log when it runs, and the test counts those lines. With a delay
// of 0.5 s the first Run of 0.25 s must not trigger it, and the steps up to the cue's end must
// trigger it once. The second pass shows that Reset arms it again.
TEST_F(CueRun, TheActionRunsOncePerStart) {
    CApp::i_logger = std::make_unique<CLogger>(3);
    TiXmlDocument document;
    document.Parse(c_action);
    CAction* action = m_cue->GetAction();
    action->Load(document.RootElement(), 0);
    m_list->SetLabel("Show");
    const std::string line =
        "[Action] Executing Action from cue \"" + m_cue->GetLabel() + "\" (#1) in cuelist \"Show\"";
    // Save comes first, so that the file holds the newest lines. Only the end of each line is
    // compared, so whatever stands before the message does not matter.
    const auto runs = [&line] {
        CApp::i_logger->Save();
        std::ifstream in(CApp::GetPathApplicationData() / "Logs" / CApp::i_logger->GetFileName());
        long count = 0;
        for (std::string text; std::getline(in, text);) {
            count += text.size() >= line.size() && text.compare(text.size() - line.size(), line.size(), line) == 0;
        }
        return count;
    };
    Times(m_cue, 0.5, 2.0, 2.0);
    for (int start = 1; start <= 2; ++start) {
        m_cue->Reset();
        m_cue->Run(0.25, 1.0f);
        // Not before the delay has passed.
        EXPECT_EQ(runs(), start - 1);
        EXPECT_FALSE(action->GetActivity());
        for (int step = 0; step < 20 && m_cue->GetState() != csFinished; ++step) {
            m_cue->Run(0.25, 1.0f);
        }
        EXPECT_EQ(runs(), start);
        EXPECT_TRUE(action->GetActivity());
        // 21 cycles of 25 ms are 0.525 s, by which time the activity must have gone out.
        for (int cycle = 0; cycle < 21; ++cycle) {
            action->OnClock(0.025f);
        }
        EXPECT_FALSE(action->GetActivity());
    }
    // Nested too deep, nothing runs.
    action->Execute(CArg(true), 5);
    EXPECT_EQ(runs(), 2);
    EXPECT_FALSE(action->GetActivity());
    // i_logger is global and would otherwise stay in place for later tests. The checks above are
    // EXPECTs, so a failing one does not skip this line.
    CApp::i_logger.reset();
}

// In a chase the cue takes its times from the list: of a step of 2.0 s the attack of 0.25 becomes
// the delay, 0.5 s, and the other 1.5 s serve as both fades. The 5, 7 and 9 s set first have no
// effect while the chase is on.
TEST_F(CueRun, AChaseTakesItsTimesFromTheStep) {
    Times(m_cue, 5.0, 7.0, 9.0);
    m_list->SetChase(true);
    m_list->SetBeatDuration(0.25f);
    m_list->SetAttack(0.25f);
    EXPECT_FLOAT_EQ(m_list->GetChaseDuration(), 2.0f);
    EXPECT_DOUBLE_EQ(m_cue->GetDelay().CastToDouble(), 0.5);
    EXPECT_DOUBLE_EQ(m_cue->GetFadeIn().CastToDouble(), 1.5);
    EXPECT_DOUBLE_EQ(m_cue->GetFadeOut().CastToDouble(), 1.5);
    EXPECT_DOUBLE_EQ(m_cue->GetDuration().CastToDouble(), 2.0);
    // The stored times stay for the show file and the GUI.
    CCmdItem get(TCmdRecepient::Cue, TCmdCommand::GetDelay);
    m_cue->Receive(get);
    const std::vector<CCmdItem> replies = Reports(TCmdRecepient::Cue, TCmdCommand::GetDelay);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_DOUBLE_EQ(replies[0].GetArgument1().GetTime().CastToDouble(), 5.0);
}

// With HTP, max(0.6, 0.4) * 255 = 153, and with the first list at half, max(0.3, 0.4) gives 102.
// With LTP the second list went last, so 0.4 gives 102; then the first list's new level makes it
// the latest, and 0.3 * 255 is about 76. Zoom stays at 255 with HTP and falls to 0.2 * 255 = 51
// with LTP.
TEST_F(CueRun, CuesReachTheUniverseWithHtpAndLtp) {
    struct SCase {
        TPrecedence precedence;
        // Dimmer bytes: both lists at full, then the first one at half.
        unsigned full;
        unsigned half;
        // Zoom byte once the first list jumped again.
        unsigned zoom;
    };
    // HTP takes the higher value; LTP the list that sent or jumped last.
    const SCase cases[] = {{prHtp, 153, 102, 255}, {prLtp, 102, 76, 51}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.precedence);
        CCuelist* first = AddCuelist("First");
        CCuelist* second = AddCuelist("Second");
        CCue* cues[] = {first->AddCue(0, false, true), second->AddCue(0, false, true)};
        Set(cues[0], m_wash, atDimmer, CArg(0.6f));
        Set(cues[0], m_wash, atZoom, CArg(0.2f));
        Set(cues[1], m_wash, atDimmer, CArg(0.4f));
        Set(cues[1], m_wash, atZoom, CArg(1.0f));
        // The order counts for LTP: the second list goes last and so wins until the first one
        // jumps again.
        for (CCue* cue : cues) {
            cue->GetCuelist()->SetPrecedence(c.precedence);
            Times(cue, 0.0, 0.0, 0.0);
            cue->GetCuelist()->Jump(0, false);
            cue->Run(0.025, 1.0f);
            cue->GetCuelist()->DoOutputTargets(1.0f, 0.0f);
        }
        EXPECT_NEAR(Channel(0, 1), c.full, 1);
        EXPECT_EQ(Channel(0, 2), 255u);
        first->Jump(0, false);
        EXPECT_NEAR(Channel(0, 2), c.zoom, 1);
        first->DoOutputTargets(0.5f, 0.0f);
        EXPECT_NEAR(Channel(0, 1), c.half, 1);
        m_lists.pop_back();
        m_lists.pop_back();
    }
}

// The second argument decides how far a change goes. With false the setter reports it and makes
// the value the new default in the options; with true only the cue changes. A negative time is
// held at 0.
TEST_F(CueRun, SettersClampReportAndKeepTheDefaults) {
    COptions* options = m_engine->GetOptions();
    // Starting from 1.0 makes the -2.0 that is held at 0 a real change, which gives the first of
    // the two reports.
    m_cue->SetDelay(CTime(1.0), true);
    Reports();
    m_cue->SetDelay(CTime(-2.0), false);
    EXPECT_EQ(m_cue->GetDelay(), CTime());
    m_cue->SetDelay(CTime(4.0), false);
    EXPECT_EQ(options->GetDelay(), CTime(4.0));
    std::vector<CCmdItem> reports = Reports();
    EXPECT_EQ(Codes(reports, TCmdRecepient::Cue), (std::vector<unsigned>{54, 54}));
    m_cue->SetDelay(CTime(6.0), true);
    EXPECT_EQ(m_cue->GetDelay(), CTime(6.0));
    EXPECT_EQ(options->GetDelay(), CTime(4.0));
    EXPECT_TRUE(Codes(Reports(), TCmdRecepient::Cue).empty());

    // The same wait still becomes the default.
    options->SetWait(CTime(9.0));
    // Writes back the 0 that the cue already has. The cue does not change and sends no report, but
    // the default drops from 9 to 0.
    m_cue->SetWait(m_cue->GetWait());
    EXPECT_EQ(options->GetWait(), CTime());
    EXPECT_TRUE(Codes(Reports(), TCmdRecepient::Cue).empty());

    // The number goes up as 230, the link as 228.
    m_cue->SetNumber(CCueNumber(4, 2));
    m_cue->SetLink(CCueNumber(1, 0));
    reports = Reports();
    int seen = 0;
    for (const CCmdItem& item : reports) {
        if (item.GetCommand() == TCmdCommand::ccGetNumber) {
            EXPECT_EQ(static_cast<CCueNumber>(item.GetArgument1()), CCueNumber(4, 2));
            ++seen;
        } else if (item.GetCommand() == TCmdCommand::ccGetLink) {
            EXPECT_EQ(static_cast<CCueNumber>(item.GetArgument1()), CCueNumber(1, 0));
            ++seen;
        }
    }
    EXPECT_EQ(seen, 2);
}

// Taking an attribute out of a cue also stops it in the target, unless another cue of the list
// still holds it. Zoom belongs to m_cue alone and goes; the second cue has a dimmer too, so the
// target keeps its 1.0.
TEST_F(CueRun, RemovingAnAttributeStopsTargetsNoOtherCueUses) {
    CCue* second = m_list->AddCue(1, false, true);
    Set(second, m_wash, atDimmer, CArg(0.5f));
    Set(m_cue, m_wash, atZoom, CArg(0.5f));
    Target()->SetValue(atDimmer, CArg(1.0f));
    Target()->SetValue(atZoom, CArg(0.5f));
    Target()->RefreshOutput(atParked, 1.0f, 0.0f);

    CCmdItem remove(TCmdRecepient::Cue, TCmdCommand::RemoveAttribute);
    // By the time 60 and 99 arrive the stream is already empty, so there is nothing left for them
    // to remove.
    for (unsigned attribute : {static_cast<unsigned>(atDimmer), static_cast<unsigned>(atZoom), 60u, 99u}) {
        remove.SetArgument1(CArg(attribute));
        m_cue->Receive(remove);
    }
    EXPECT_EQ(m_cue->GetItem(0)->GetCount(), 0u);
    // The second cue still has the dimmer.
    EXPECT_FLOAT_EQ(Entry(Target(), atDimmer), 1.0f);
    EXPECT_NE(Target()->FindValue(atDimmer), nullptr);
    EXPECT_EQ(Entry(Target(), atZoom), -1.0f);
    EXPECT_EQ(Target()->FindValue(atZoom), nullptr);

    // 126 adds to every stream, 159 makes a target on the way.
    CFixture* dim = AddAt("Dim1", 1, 1);
    CCmdItem add(TCmdRecepient::Cue, TCmdCommand::ccAddChange);
    add.SetArgument1(CArg(dim->GetLabel()));
    add.SetIndexSubSub(atDimmer);
    add.SetArgument2(CArg(0.25f));
    m_cue->Receive(add);
    add.SetIndexSubSub(75);
    m_cue->Receive(add);
    ASSERT_EQ(m_list->GetCountTarget(), 2u);
    // Item 1 is the stream that goes with the new target, which has the same index in the list.
    EXPECT_FLOAT_EQ(static_cast<float>(m_cue->GetItem(1)->GetItem(0)->GetArgument()), 0.25f);
    CCmdItem attribute(TCmdRecepient::Cue, TCmdCommand::AddAttribute);
    attribute.SetArgument1(CArg(static_cast<unsigned>(atFocus)));
    m_cue->Receive(attribute);
    EXPECT_TRUE(m_cue->Contains(atFocus, 0));
    EXPECT_TRUE(m_cue->Contains(atFocus, 1));
}

// Merge takes the programmer's values into the cue: it replaces the dimmer's 1.0 with 0.3, adds
// focus, and makes a target and a stream for a fixture the list did not have. Knockout takes out
// what the programmer holds at that moment, going by fixture and attribute and not by value.
TEST_F(CueRun, MergeAndKnockoutFollowTheProgrammer) {
    CProgrammer* programmer = m_engine->GetProgrammer();
    CFixture* dim = AddAt("Dim1", 1, 1);
    CPaletteChange* palette =
        m_engine->GetPaletteManager()->GetItem(7)->Add(dim->GetLabel(), -1, true)->Add(atZoom, true);
    palette->SetArgument(CArg(0.9f));
    CProgrammerStream* wash = programmer->Add(m_wash);
    wash->Add(atDimmer, CArg(0.3f));
    wash->Add(atFocus, CArg(0.6f));
    programmer->Add(dim)->Add(palette);
    // An entry without a fixture. Merge must make no target for it, so the list ends with two and
    // not three.
    programmer->Add(nullptr)->Add(atDimmer, CArg(1.0f));

    // A paused list shows what was recorded at once.
    m_list->SetCueIndex(0);
    m_list->SetState(psPaused);
    m_cue->Merge();
    EXPECT_FLOAT_EQ(static_cast<float>(Target()->FindValue(atFocus)->value.ToArg()), 0.6f);
    ASSERT_EQ(m_list->GetCountTarget(), 2u);
    EXPECT_EQ(m_list->GetItemTarget(1u)->GetFixtureSub(), dim);
    EXPECT_FLOAT_EQ(static_cast<float>(m_cue->GetItem(0)->GetItemAttribute(atDimmer)->GetArgument()), 0.3f);
    EXPECT_TRUE(m_cue->Contains(atFocus, 0));
    EXPECT_EQ(m_cue->GetItem(1)->GetItemAttribute(atZoom)->GetPaletteIndex(), 7);

    // Focus is now 0.1 in the programmer and 0.6 in the cue, and is knocked out all the same. The
    // zoom of `dim` stays, because that fixture has left the programmer.
    wash->Add(atFocus, CArg(0.1f));
    programmer->Release(dim);
    m_cue->Knockout();
    EXPECT_TRUE(m_cue->Contains(atDimmer, 0) == false);
    EXPECT_FALSE(m_cue->Contains(atFocus, 0));
    EXPECT_TRUE(m_cue->Contains(atZoom, 1));
}

// Adds a trip through the disk to the cue of CueRun. m_document is a member, so the XML tree
// outlives RoundTrip and stays valid while a test looks at the cue read from it.
class CueFile : public CueRun {
protected:
    // Saved into a real file and read back into a fresh cue of the list.
    CCue* RoundTrip(CCue* cue) {
        const std::filesystem::path path = CEngineTestEnvironment::GetHome() / "cue.xml";
        {
            TiXmlDocument document;
            auto* element = new TiXmlElement("cue");
            document.LinkEndChild(element);
            cue->Save(element);
            EXPECT_TRUE(document.SaveFile(path.string().c_str()));
        }
        m_document = std::make_unique<TiXmlDocument>();
        EXPECT_TRUE(m_document->LoadFile(path.string().c_str()));
        CCue* read = m_list->AddCue(99, false, true);
        read->Load(m_document->RootElement());
        return read;
    }
    std::unique_ptr<TiXmlDocument> m_document;
};

TEST_F(CueFile, RoundTripsThroughAFile) {
    m_cue->SetLabel("Opening <1>");
    m_cue->SetNumber(CCueNumber(2, 5));
    m_cue->SetLink(CCueNumber(1, 0));
    m_cue->SetCondition(ccFollow);
    m_cue->SetWait(CTime(1.5));
    Times(m_cue, 0.25, 3.0, 61.0);
    Set(m_cue, m_wash, atZoom, CArg(0.4f));
    Set(m_cue, m_wash, atPosition, CArg(CCoordinate(0.25f, 0.75f)))->SetPaletteIndex(3);
    TiXmlDocument action;
    action.Parse(c_action);
    m_cue->GetAction()->Load(action.RootElement(), 0);

    CCue* read = RoundTrip(m_cue);
    EXPECT_EQ(read->GetLabel(), "Opening <1>");
    EXPECT_EQ(read->GetNumber(), CCueNumber(2, 5));
    EXPECT_EQ(read->GetLink(), CCueNumber(1, 0));
    EXPECT_EQ(read->GetCondition(), ccFollow);
    EXPECT_EQ(read->GetWait(), CTime(1.5));
    EXPECT_EQ(read->GetDelay(), CTime(0.25));
    EXPECT_EQ(read->GetFadeIn(), CTime(3.0));
    EXPECT_EQ(read->GetFadeOut(), CTime(61.0));
    // 0.25 + max(3.0, 61.0): the longer fade counts, and the wait of 1.5 is not part of it here.
    EXPECT_DOUBLE_EQ(read->GetRemaining(), 61.25);
    const CCueStream* stream = read->GetItem(0);
    ASSERT_EQ(stream->GetCount(), 3u);
    // The changes do not lie in the order they were set: position was set last and comes first,
    // and zoom comes last.
    EXPECT_EQ(stream->GetItem(0)->GetAttribute(), atPosition);
    EXPECT_EQ(stream->GetItem(0)->GetPaletteIndex(), 3);
    EXPECT_EQ(stream->GetItem(2)->GetArgument(), CArg(0.4f));

    // The action comes back word for word.
    ASSERT_EQ(read->GetAction()->GetCount(), 1u);
    TiXmlElement again("action");
    read->GetAction()->Save(&again);
    TiXmlPrinter first;
    TiXmlPrinter second;
    action.RootElement()->Accept(&first);
    again.Accept(&second);
    EXPECT_EQ(std::string(second.CStr()), std::string(first.CStr()));
}

// A link with major 0 counts as no link, even with a minor of 4, and is not written. The target
// added here has no changes, yet the cue gains a stream for it.
TEST_F(CueFile, LeavesOutEmptyLabelLinkAndAction) {
    m_cue->SetNumber(CCueNumber(3, 0));
    m_cue->SetLink(CCueNumber(0, 4));
    m_list->AddTarget("Empty", true);
    TiXmlElement element("cue");
    m_cue->Save(&element);
    EXPECT_EQ(element.Attribute("label"), nullptr);
    EXPECT_EQ(element.Attribute("link"), nullptr);
    EXPECT_EQ(element.FirstChildElement("action"), nullptr);
    EXPECT_STREQ(element.Attribute("number"), "3.0");
    int streams = 0;
    for (const TiXmlElement* child = element.FirstChildElement("stream"); child != nullptr;
         child = child->NextSiblingElement("stream")) {
        ++streams;
    }
    // Empty streams are written too.
    EXPECT_EQ(streams, 2);
}

// The XML is well formed; only its content is wrong. What cannot be read falls back, the palette
// to -1 and the condition to ccUnknown, while a bare 7 still reads as the link 7.0. The file names
// three streams, but the list has one target and the cue ends with one stream.
TEST_F(CueFile, BadElementsLoadWithoutHarm) {
    TiXmlDocument document;
    document.Parse(
        R"(<cue number="x.y" condition="Sometimes" wait="-00-00-05-00" delay="garbage" fade_in="99-99-99-99" link="7">
        <stream><change attribute="Dimmer" palette="none"/></stream>
        <stream><change/></stream>
        <stream><change attribute="Zoom"><argument type="Nonsense">1</argument></change></stream>
        <other/>
    </cue>)");
    ASSERT_FALSE(document.Error());
    m_cue->Load(document.RootElement());
    EXPECT_EQ(m_cue->GetCount(), 1u);
    const CCueChange* change = m_cue->GetItem(0)->GetItemAttribute(atDimmer);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->GetPaletteIndex(), -1);
    EXPECT_EQ(m_cue->GetCondition(), ccUnknown);
    EXPECT_EQ(m_cue->GetLink(), CCueNumber(7, 0));
    // Whatever the times read as, the cue runs.
    m_cue->Reset();
    // No value is checked after this; getting through the ten cycles is the test.
    for (int step = 0; step < 10; ++step) {
        m_cue->Run(0.025, 1.0f);
    }
}

// Setting by command must end in the same state as the direct setters, and a new label must give a
// new digest. The getters answer with one reply each, in the order they were asked.
TEST_F(CueRun, CommandsReplyAndDigestsTrackChanges) {
    const CDigest before = m_cue->GetDigest();
    CCmdItem label(TCmdRecepient::Cue, TCmdCommand::SetLabel);
    label.SetArgument1(CArg("Intro"));
    m_cue->Receive(label);
    EXPECT_EQ(m_cue->GetLabel(), "Intro");
    EXPECT_NE(m_cue->GetDigest(), before);
    CCmdItem number(TCmdRecepient::Cue, TCmdCommand::ccSetNumber);
    number.SetArgument1(CArg(CCueNumber(8, 1)));
    m_cue->Receive(number);
    EXPECT_EQ(m_cue->GetNumber(), CCueNumber(8, 1));
    Reports();
    for (TCmdCommand command : {TCmdCommand::GetCount, TCmdCommand::GetLabel, TCmdCommand::ccGetNumber}) {
        CCmdItem get(TCmdRecepient::Cue, command);
        // A leftover second argument, which the reply to ccGetNumber must not carry back: it
        // returns as arUnknown.
        get.SetArgument2(CArg(5u));
        m_cue->Receive(get);
    }
    const std::vector<CCmdItem> replies = Reports();
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0].GetArgument1().GetUnsigned(), 1u);
    EXPECT_EQ(replies[1].GetArgument1().GetString(), "Intro");
    EXPECT_EQ(static_cast<CCueNumber>(replies[2].GetArgument1()), CCueNumber(8, 1));
    EXPECT_EQ(replies[2].GetArgument2().GetType(), arUnknown);
    // Streams are addressed at index level 2; a missing one is ignored.
    CCmdItem count(TCmdRecepient::CueStream, TCmdCommand::GetCount);
    // The cue has one stream, so index 3 names none, and not even an empty reply may go out.
    count.SetIndexSubSub(3);
    m_cue->Receive(count);
    EXPECT_TRUE(Reports().empty());
}

} // namespace
