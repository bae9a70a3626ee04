/*
 * Exercises the engine root as a message bus: two queues, one towards the GUI and one towards the
 * engine, plus the routing and the reactions that follow from what passes through them. Macros go
 * in through Send, NotifyUpwards or Receive and come out through a drain, a command step or
 * GetCommands, and the tests compare content and order on the far side. What the engine does
 * internally is observed through CEngine::i_trace, a static hook that gets one text per step and
 * is set and reset around the part under test. The later tests use that trace to pin the order in
 * which parts are created, wired, cleared and deleted, the receiver of each recipient kind, and
 * the steps a notification or a removed object sets off. Several tests run a second thread as
 * producer, and those finish with one more drain after the join.
 */
#include "base/RecipientRoutes.h"
#include "engine/TestEngine.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Actionlist.h"
#include "engine/core/GuiHost.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/SelectionCuelist.h"
#include "engine/cue/SelectionPlayback.h"
#include "engine/dashboard/DashboardFixture.h"
#include "engine/dashboard/DashboardGroup.h"
#include "engine/dashboard/DashboardPalette.h"
#include "engine/fixture/Fixture.h"
#include "engine/matrix/MatrixLayer.h"
#include "engine/matrix/SelectionLayer.h"
#include "engine/programmer/Group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace engine_test {

// The smallest part that can stand in a chain under the engine. It takes over the base
// constructors, so a test gives it a parent and a recipient kind and then reports through it with
// UpdateProxy.
class CPart : public CEnginePart {
public:
    using CEnginePart::CEnginePart;
    // Items sent down to this part have no effect, so what a test sees in a queue comes from
    // reports going up.
    void Receive(const CCmdItem&) override {}
};

// Builds a macro with a single Notify item whose first argument is the number. The number serves
// as a tag: Numbers and the lambdas in the tests read it back to tell which macro came out and in
// what order.
CCmdMacro MacroOf(TCmdRecepient recipient, unsigned number) {
    CCmdItem item(recipient, TCmdCommand::Notify);
    item.SetArgument1(CArg(number));
    CCmdMacro macro;
    macro.Add(item);
    return macro;
}

// Reads the tag MacroOf put in, from the first argument of the first item. Each macro must
// therefore hold at least one item with an unsigned first argument; further items are not looked
// at.
std::vector<unsigned> Numbers(const std::vector<CCmdMacro>& macros) {
    std::vector<unsigned> numbers;
    for (const CCmdMacro& macro : macros) {
        numbers.push_back(macro.GetItem(0).GetArgument1().GetUnsigned());
    }
    return numbers;
}

// The settings' reset reports its language while the engine is made.
void DrainStartNotices(CEngine& engine) {
    // The consumer ignores what it is given, which empties the queue towards the GUI. Tests that
    // compare the full content of a later drain need this first, or the notices from construction
    // would appear ahead of their own macros.
    engine.DrainToGui([](const CCmdMacro&) {});
}

TEST(Engine, IsTheRootOfEveryChain) {
    CTestEngine engine;
    EXPECT_EQ(engine.GetRecipient(), TCmdRecepient::Engine);
    // The digest is asked for once before anything happens, so the later call would also show a
    // change that reached a value kept from here.
    engine.GetDigest();
    // Neither a report nor an item for the engine changes its digest.
    CPart manager(&engine, TCmdRecepient::FixtureManager);
    manager.GetDigest();
    // The report climbs from the part to the engine, its parent. InvalidateDigest and an item
    // addressed to the engine itself follow, and the digest at the end must still be the fixed
    // text below.
    manager.UpdateProxy(TCmdCommand::GetCount, CArg(3u));
    engine.InvalidateDigest();
    engine.Receive(CCmdItem(TCmdRecepient::Engine, TCmdCommand::Clear));
    EXPECT_EQ(engine.GetDigest().GetString(), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
}

// The four calls alternate between the directions. Send and NotifyUpwards fill the queue towards
// the GUI with 1 and 2, Receive fills the one towards the engine with 10 and 11, so a mix-up of
// the two queues would show in the numbers as well as in the counts.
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

    // The vector is emptied before the second drain, so it stays empty only if the first drain
    // really took the macros out of the queue.
    to_gui.clear();
    engine.DrainToGui([&](const CCmdMacro& macro) { to_gui.push_back(macro); });
    EXPECT_TRUE(to_gui.empty());
}

// A command step run alone, as a bench of the queues drives it: each
// request handled once, each answer its own macro for the GUI, in order.
TEST(Engine, ACommandStepAnswersEachRequestOnceAndInOrder) {
    CTestEngine engine;
    DrainStartNotices(engine);
    // The same recipient stands at both ends with another one between, so answers grouped or
    // sorted by recipient would not match the order asked.
    const TCmdRecepient asked[] = {TCmdRecepient::FixtureManager, TCmdRecepient::CueManager,
                                   TCmdRecepient::FixtureManager};
    for (const TCmdRecepient recipient : asked) {
        CCmdMacro macro;
        macro.Add(CCmdItem(recipient, TCmdCommand::GetCount));
        engine.Receive(macro);
    }
    // The return value is the number of macros handled: three macros with one request apiece give
    // 3. The step at the end of the test finds nothing left and returns 0.
    EXPECT_EQ(engine.RunCommandStep(), 3u);
    std::vector<TCmdRecepient> answered;
    engine.DrainToGui([&](const CCmdMacro& macro) {
        EXPECT_EQ(macro.GetCount(), 1u);
        answered.push_back(macro.GetItem(0).GetRecepient());
    });
    EXPECT_EQ(answered, std::vector<TCmdRecepient>(std::begin(asked), std::end(asked)));
    EXPECT_EQ(engine.RunCommandStep(), 0u);
}

// Command steps that find the queue empty leave its drain out; a macro
// queued after any number of them is handled by the very next step, also
// after a burst whose blocks the queue keeps for a while.
TEST(Engine, AnIdleCommandStepHandlesWhatArrivesAtTheNextStep) {
    CTestEngine engine;
    DrainStartNotices(engine);
    // One round of the test: this many steps on an empty queue, then this many macros, then one
    // step that has to handle them.
    struct SCase {
        unsigned idle_steps;
        unsigned macros;
    };
    // The rounds run on one engine, so each starts from the state the previous one left. The round
    // with 20000 macros is followed by {1, 1} and {100, 3}, which check that a few macros are
    // still found right after the burst and again after a longer idle stretch.
    const SCase cases[] = {{0, 1}, {1, 1}, {3, 2}, {200, 1}, {0, 20000}, {1, 1}, {100, 3}, {2, 1}};
    for (const SCase& each : cases) {
        for (unsigned i = 0; i < each.idle_steps; ++i) {
            // ASSERT ends the test at the first idle step that claims work, since the counts that
            // follow would mean nothing after that.
            ASSERT_EQ(engine.RunCommandStep(), 0u) << each.idle_steps;
        }
        for (unsigned i = 0; i < each.macros; ++i) {
            CCmdMacro macro;
            macro.Add(CCmdItem(TCmdRecepient::FixtureManager, TCmdCommand::GetCount));
            engine.Receive(macro);
        }
        // However many idle steps went before, a single step must handle what has arrived since.
        // For {3, 2} three steps return 0 and the fourth returns 2.
        EXPECT_EQ(engine.RunCommandStep(), each.macros) << each.idle_steps << " " << each.macros;
        unsigned answers = 0;
        engine.DrainToGui([&](const CCmdMacro&) { ++answers; });
        // Each macro holds one request, so the macros for the GUI number the same as those sent.
        // Draining here also leaves the queue towards the GUI empty for the next round.
        EXPECT_EQ(answers, each.macros) << each.idle_steps << " " << each.macros;
    }
}

// Macros queued by another thread while command steps run, many of them
// idle, are each handled once.
TEST(Engine, CommandStepsHandleEveryMacroQueuedMeanwhile) {
    CTestEngine engine;
    DrainStartNotices(engine);
    constexpr unsigned c_macros = 3000;
    // Set by the producer after its last Receive. Once the loop below reads true, the whole set of
    // macros is in the queue or already handled.
    std::atomic<bool> done{false};
    std::thread producer([&] {
        for (unsigned n = 0; n < c_macros; ++n) {
            CCmdMacro macro;
            macro.Add(CCmdItem(TCmdRecepient::FixtureManager, TCmdCommand::GetCount));
            engine.Receive(macro);
            // Gives up the processor at n = 0, 64, 128 and so on, which makes it likelier that
            // command steps run between the macros, some of them on an empty queue.
            if (n % 64 == 0) {
                std::this_thread::yield();
            }
        }
        done = true;
    });
    unsigned handled = 0;
    while (!done.load()) {
        handled += engine.RunCommandStep();
        // The answers are thrown away as they come, so they don't pile up while the producer runs.
        engine.DrainToGui([](const CCmdMacro&) {});
    }
    producer.join();
    // The loop can end with macros still queued: the last step may have run just before the final
    // Receive, with the flag set before the loop looked at it again. One more step after the join
    // picks those up, and without it the sum could fall short of 3000.
    handled += engine.RunCommandStep();
    EXPECT_EQ(handled, c_macros);
    EXPECT_EQ(engine.RunCommandStep(), 0u);
}

// The answers to one macro share a macro for the GUI, in the order of the
// requests; a report between them and the next macro start another, and an
// answer sent outside a command step still comes alone.
TEST(Engine, ACommandStepGathersTheAnswersOfEachMacro) {
    CTestEngine engine;
    // Gives index 0 an action list to refer to. The label requests below use that index and would
    // have no object to answer for otherwise.
    engine.GetActionManager()->Add(asUdp, -1, true);
    DrainStartNotices(engine);
    using SStep = std::pair<TCmdRecepient, TCmdCommand>;
    const SStep count{TCmdRecepient::ActionManager, TCmdCommand::GetCount};
    const SStep label{TCmdRecepient::Actionlist, TCmdCommand::GetLabel};
    const SStep relabel{TCmdRecepient::Actionlist, TCmdCommand::SetLabel};
    const SStep reported{TCmdRecepient::Actionlist, TCmdCommand::Notify};
    // In the first case three macros of three, one and two requests come back as three macros of
    // the same sizes. In the second, SetLabel gives no answer but makes the list report Notify, so
    // one macro of four requests comes back as three: the count before the report, the report
    // alone, then the label and the count after it.
    const struct {
        std::vector<std::vector<SStep>> sent;
        std::vector<std::vector<SStep>> answered;
    } cases[] = {
        {{{count, label, count}, {label}, {count, count}}, {{count, label, count}, {label}, {count, count}}},
        {{{count, relabel, label, count}}, {{count}, {reported}, {label, count}}},
    };
    for (const auto& example : cases) {
        // Twice: the second time over the slots the first one left.
        for (unsigned round = 0; round < 2; ++round) {
            for (const auto& steps : example.sent) {
                CCmdMacro macro;
                for (const auto& [recipient, command] : steps) {
                    CCmdItem item(recipient, command);
                    item.SetIndex(0);
                    // The text is "list 0" in the first round and "list 1" in the second, so
                    // SetLabel is handed a different label each time.
                    item.SetArgument1(CArg("list " + std::to_string(round)));
                    macro.Add(item);
                }
                engine.Receive(macro);
            }
            // Macros are counted here, not items: the first case sends six requests in three
            // macros and expects 3, the second sends four in one macro and expects 1.
            EXPECT_EQ(engine.RunCommandStep(), example.sent.size());
            std::vector<std::vector<SStep>> answered;
            engine.DrainToGui([&](const CCmdMacro& macro) {
                // Opens a new inner list per macro, so the comparison covers where one macro ends
                // and the next begins as well as the order of the items.
                answered.emplace_back();
                for (unsigned i = 0; i < macro.GetCount(); ++i) {
                    answered.back().emplace_back(macro.GetItem(i).GetRecepient(), macro.GetItem(i).GetCommand());
                }
            });
            EXPECT_EQ(answered, example.answered) << "round " << round;
        }
    }
    const CCmdItem request(TCmdRecepient::ActionManager, TCmdCommand::GetCount);
    // These answers are sent directly, with no command step running, and so are not gathered: two
    // calls give two macros of one item.
    engine.SendAnswer(request, CArg(1u));
    engine.SendAnswer(request, CArg(2u));
    std::vector<unsigned> alone;
    engine.DrainToGui([&](const CCmdMacro& macro) { alone.push_back(macro.GetCount()); });
    EXPECT_EQ(alone, (std::vector<unsigned>{1, 1}));
}

// A wave of more requests than a slot keeps comes back with each answer in
// the order of its request, its path kept and the request's arguments
// gone: answered over its own items, or, once an item takes no answer or a
// report comes amid the wave, with the answers before it ahead of the rest.
TEST(Engine, AWaveOfRequestsComesBackAsItsAnswersInOrder) {
    CTestEngine engine;
    // One list with three actions. It fixes the answers the wave expects: GetCount on the list
    // gives 3, and a list index of 5 names nothing.
    CActionlist* list = engine.GetActionManager()->Add(asUdp, -1, true);
    for (unsigned a = 0; a < 3; ++a) {
        list->Add(tstUnknown, -1, true);
    }
    DrainStartNotices(engine);
    constexpr unsigned c_wave = 100;
    // A request that replaces the regular one at a position of the wave, to bring in an item that
    // takes no answer (GetLabel on list 5) or one that causes a report (SetLabel on list 0).
    struct SOdd {
        unsigned position;
        TCmdCommand command;
        int list;
    };
    // The sizes of the macros the GUI should get for a wave of 100. One unanswered item leaves a
    // single macro of 99, and two leave 98. SetLabel at position 70 splits the wave: positions 0
    // to 69 make 70 answers, the report stands alone, and positions 71 to 99 make the remaining
    // 100 - 71 = 29.
    const struct {
        std::vector<SOdd> odd;
        std::vector<unsigned> answered;
    } cases[] = {
        {{}, {c_wave}},
        {{{80, TCmdCommand::GetLabel, 5}}, {c_wave - 1}},
        {{{70, TCmdCommand::SetLabel, 0}}, {70, 1, c_wave - 71}},
        {{{0, TCmdCommand::GetLabel, 5}, {99, TCmdCommand::GetLabel, 5}}, {c_wave - 2}},
    };
    for (const auto& example : cases) {
        // Twice: the second time over the slots the first one left.
        for (unsigned round = 0; round < 2; ++round) {
            CCmdMacro wave;
            // Marks the positions that get no answer of their own, so the check at the drain can
            // step over them. SetLabel counts among them, because what it brings back is a report.
            std::vector<bool> unanswered(c_wave, false);
            for (unsigned i = 0; i < c_wave; ++i) {
                CCmdItem item(TCmdRecepient::Actionlist, i % 2 == 0 ? TCmdCommand::GetLabel : TCmdCommand::GetCount);
                item.SetIndex(0);
                // The position is carried in the sub-index. Answers keep the path of their
                // request, which lets the drain tell which request an answer belongs to.
                item.SetIndexSub(static_cast<int>(i));
                for (const SOdd& odd : example.odd) {
                    if (odd.position == i) {
                        item.SetCommand(odd.command);
                        item.SetIndex(odd.list);
                        unanswered[i] = true;
                    }
                }
                // Both arguments are filled so that leftovers would show. An answer has to put its
                // own value in the first and leave the second unset, while the SetLabel item uses
                // the first as the new label.
                item.SetArgument1(CArg("wave " + std::to_string(round)));
                item.SetArgument2(CArg(7u));
                wave.Add(item);
            }
            // The macro is moved into the queue, which is why the wave is built again in each
            // round.
            engine.Receive(std::move(wave));
            // The position of the SetLabel request, or 100 when the wave has none. With 100, the
            // comparison further down holds for each position and the label from before the step
            // is expected throughout.
            unsigned relabelled = c_wave;
            for (const SOdd& odd : example.odd) {
                relabelled = odd.command == TCmdCommand::SetLabel ? odd.position : relabelled;
            }
            // The label is read on both sides of the step, because answers ahead of the SetLabel
            // request must carry the old text and those after it the new one.
            const std::string before = engine.GetActionManager()->GetItem(0u)->GetLabel();
            EXPECT_EQ(engine.RunCommandStep(), 1u);
            const std::string after = engine.GetActionManager()->GetItem(0u)->GetLabel();
            std::vector<unsigned> answered;
            // The position in the wave of the answer expected next. It lives outside the lambda so
            // that it runs on when the answers are spread over several macros.
            unsigned next = 0;
            engine.DrainToGui([&](const CCmdMacro& macro) {
                answered.push_back(macro.GetCount());
                for (unsigned i = 0; i < macro.GetCount(); ++i) {
                    const CCmdItem& item = macro.GetItem(i);
                    // A report has no position in the wave. It is counted through the size of its
                    // macro above but left out of the matching.
                    if (item.GetCommand() == TCmdCommand::Notify) {
                        continue;
                    }
                    // Moves past the requests that get no answer. With position 0 marked, the
                    // first answer is expected to carry sub-index 1.
                    while (next < c_wave && unanswered[next]) {
                        ++next;
                    }
                    ASSERT_EQ(item.GetIndexSub(), static_cast<int>(next));
                    ++next;
                    if (item.GetCommand() == TCmdCommand::GetLabel) {
                        // At this point next is one past the answer's own position. With SetLabel
                        // at 70, the label asked at 68 is compared with next = 69 and must be the
                        // old one, while the one asked at 72 comes with next = 73 and must be the
                        // new one.
                        EXPECT_EQ(item.GetArgument1().GetString(), next <= relabelled ? before : after);
                    } else {
                        EXPECT_EQ(item.GetArgument1().GetUnsigned(), 3u);
                    }
                    EXPECT_EQ(item.GetArgument2().GetType(), arUnknown);
                }
            });
            EXPECT_EQ(answered, example.answered) << "round " << round;
        }
    }
}

// Far more than the slots kept between drains, so that the queue grows by
// many blocks, keeps them through small drains and a flow swinging between
// large and small ones, drops them part by part once small drains went on
// long enough and grows again.
TEST(Engine, ABurstKeepsItsOrderAcrossGrowingAndShrinking) {
    CTestEngine engine;
    DrainStartNotices(engine);
    // Large bursts alternate with small drains and one empty one, then 250 rounds of 5 follow, and
    // a final 70000 makes the queue grow again. The rounds share one engine, so the order of the
    // counts is part of the test.
    std::vector<unsigned> counts{70000u, 5u, 70000u, 0u, 30000u, 5u, 5u, 90000u};
    counts.insert(counts.end(), 250, 5u);
    counts.push_back(70000u);
    for (const unsigned count : counts) {
        for (unsigned i = 0; i < count; ++i) {
            // Numbering starts at 0 in each round, so a macro left over from an earlier round
            // would break the sequence or the count.
            engine.NotifyUpwards(MacroOf(TCmdRecepient::Cue, i).GetItem(0));
        }
        unsigned seen = 0;
        // Folds the check of up to 90000 macros into one expectation per round. Once false it
        // stays false, and the count is checked separately so that a lost macro and a misplaced
        // one can be told apart.
        bool ordered = true;
        engine.DrainToGui([&](const CCmdMacro& macro) {
            ordered = ordered && macro.GetCount() == 1 && macro.GetItem(0).GetArgument1().GetUnsigned() == seen;
            ++seen;
        });
        EXPECT_EQ(seen, count);
        EXPECT_TRUE(ordered) << count;
    }
}

// A slot that carried a mirror's wave of requests lets its storage go when
// drained; the slot then carries small macros with exactly their items, in
// both directions, round after round.
TEST(Engine, SlotsAfterAWaveOfItemsCarryOnlyTheirNewMacro) {
    CTestEngine engine;
    DrainStartNotices(engine);
    CCmdMacro wave;
    for (unsigned i = 0; i < 5000; ++i) {
        wave.Add(MacroOf(TCmdRecepient::Cue, i).GetItem(0));
    }
    // Adds an item to the undo part. It isn't included in GetCount, which is why the wave still
    // counts 5000, but it makes the macro undoable, and that mark must not turn up on the next
    // macro to use the slot.
    wave.AddUndo(MacroOf(TCmdRecepient::Cue, 9).GetItem(0));
    // Makes a consumer that writes each macro as its count, the word undo if it is undoable, and
    // the number of its last item: the wave becomes "5000 undo 4999". The consumer refers to the
    // vector it is given, which must outlive the drain, and it needs macros with at least one item
    // because it reads the one at GetCount() - 1.
    const auto summary = [](std::vector<std::string>& seen) {
        return [&seen](const CCmdMacro& macro) {
            seen.push_back(std::to_string(macro.GetCount()) + (macro.GetUndoable() ? " undo " : " ") +
                           std::to_string(macro.GetItem(macro.GetCount() - 1).GetArgument1().GetUnsigned()));
        };
    };
    const std::vector<std::string> expected{"5000 undo 4999", "1 7", "1 8"};
    // Repeated so that the small macros and the wave meet slots used in earlier rounds. The wave
    // is passed without a move and therefore serves both directions in each round.
    for (int round = 0; round < 3; ++round) {
        std::vector<std::string> to_engine, to_gui;
        engine.Receive(wave);
        engine.Receive(MacroOf(TCmdRecepient::Cue, 7));
        engine.Receive(MacroOf(TCmdRecepient::Cue, 8));
        engine.DrainToEngine(summary(to_engine));
        EXPECT_EQ(to_engine, expected) << round;
        engine.Send(wave);
        engine.Send(MacroOf(TCmdRecepient::Cue, 7));
        engine.Send(MacroOf(TCmdRecepient::Cue, 8));
        engine.DrainToGui(summary(to_gui));
        EXPECT_EQ(to_gui, expected) << round;
    }
}

// Counts picture allocations between two resets. It is global because the hook below is a plain
// function and has no other place to keep a number.
std::atomic<unsigned> g_engine_test_pictures{0};
// Installed as COrvelImage::i_fail_allocation. It counts the call and returns false, which lets
// the allocation go ahead, so pictures behave as usual while they are counted.
bool EngineTestCountPicture() {
    g_engine_test_pictures.fetch_add(1);
    return false;
}

// A matrix frame each cycle: after the first, the queue hands the picture's
// pixels from drained slot to new report instead of allocating new ones,
// while a frame of another size or a plain item still passes unchanged.
TEST(Engine, FramePicturesReuseTheirPixelsFromReportToReport) {
    CTestEngine engine;
    DrainStartNotices(engine);
    COrvelImage::i_fail_allocation = EngineTestCountPicture;
    unsigned allocations_after_first = 0;
    for (unsigned frame = 0; frame < 12; ++frame) {
        // Frame 6 alone is 64 wide. It makes the kept pixels the wrong size once, and frame 8
        // makes them wrong again on the way back to 128.
        const unsigned width = frame == 6 ? 64 : 128;
        CCmdItem report(TCmdRecepient::Matrix, TCmdCommand::ccGetImage);
        // The colour depends on the frame, for instance (3, 6, 3, 255) for frame 3, so pixels left
        // from an earlier frame would be noticed when the picture is read back.
        report.SetArgument1(CArg(COrvelImage(width, 85, CColour8(frame, 2 * frame, 3, 255))));
        if (frame > 0) {
            // Reset after the report has been built, so the picture the test itself makes isn't
            // counted. Frame 0 skips the reset, which does no harm because its count is not added
            // up.
            g_engine_test_pictures = 0;
        }
        engine.NotifyUpwards(report);
        engine.NotifyUpwards(MacroOf(TCmdRecepient::Cue, frame).GetItem(0));
        // Each of the queue's two sides keeps its own stock, so the first two frames
        // and the first on each side after a change of size allocate.
        if (frame >= 2 && frame != 6 && frame != 8) {
            // The frames left out are 0, 1, 6 and 8. Frame 7 is included because it uses the other
            // side, whose kept picture is still 128 wide. The counter is read before the drain, so
            // the copies the test keeps of the macros aren't counted either.
            allocations_after_first += g_engine_test_pictures.load();
        }
        std::vector<CCmdMacro> seen;
        engine.DrainToGui([&](const CCmdMacro& macro) { seen.push_back(macro); });
        ASSERT_EQ(seen.size(), 2u);
        const COrvelImage& picture = seen[0].GetItem(0).GetArgument1().GetImage();
        EXPECT_EQ(picture.GetWidth(), width);
        // The last pixel, index 128 * 85 - 1 = 10879 or 64 * 85 - 1 = 5439. It is wrong if the
        // copy stopped short or kept the size of an earlier frame.
        EXPECT_EQ(picture.GetData()[width * 85 - 1], CColour8(frame, 2 * frame, 3, 255)) << frame;
        EXPECT_EQ(seen[1].GetItem(0).GetArgument1().GetUnsigned(), frame);
    }
    // The hook is static and would go on counting in tests that run later, so it is taken out
    // again.
    COrvelImage::i_fail_allocation = nullptr;
    EXPECT_EQ(allocations_after_first, 0u);
}

// A cycle's reports shift from cycle to cycle (more or fewer plain reports
// before them), so a fixture's packed values and a universe's levels land on
// slots that held other kinds: once the queue has warmed up, their pictures
// are copied into pixels the queue kept, and every report reads back whole.
TEST(Engine, PicturesOfShiftingReportsReuseKeptPixels) {
    CTestEngine engine;
    DrainStartNotices(engine);
    // Builds one cycle's reports: cycle % 4 plain ones, a packed picture, a levels picture, and a
    // plain one at the end when cycle % 5 is 0. Cycle 7 gives three plain reports, a packed
    // picture 256 wide and the levels, five in all; cycle 0 gives a packed picture 128 wide, the
    // levels and one plain report.
    const auto reports = [](unsigned cycle) {
        std::vector<CCmdItem> items;
        for (unsigned i = 0; i < cycle % 4; ++i) {
            items.push_back(MacroOf(TCmdRecepient::Cue, cycle).GetItem(0));
        }
        CCmdItem packed(TCmdRecepient::Fixture, TCmdCommand::GetAttribute);
        // The width follows cycle % 3, so with the remainders by 4 and 5 the pattern of sizes and
        // positions repeats after 60 cycles. The colour takes the cycle itself, which differs
        // throughout the 180 cycles, so pixels kept from an earlier round can't pass for the new
        // ones.
        packed.SetArgument1(CArg(COrvelImage(cycle % 3 == 0 ? 128 : 256, 1, CColour8(cycle, 1, 2, 255))));
        items.push_back(packed);
        CCmdItem levels(TCmdRecepient::Universe, TCmdCommand::Notify);
        levels.SetArgument1(CArg(1200u));
        // Here the picture is in the second argument behind a number, so the reuse of pixels is
        // checked for both arguments of an item.
        levels.SetArgument2(CArg(COrvelImage(144, 1, CColour8(3, cycle, 4, 255))));
        items.push_back(levels);
        if (cycle % 5 == 0) {
            items.push_back(MacroOf(TCmdRecepient::Cue, cycle).GetItem(0));
        }
        return items;
    };
    unsigned allocations_after_warm_up = 0;
    // The reports repeat every 60 cycles: the second round is warm.
    for (unsigned cycle = 0; cycle < 180; ++cycle) {
        // The items are made before the hook goes in, and the hook comes out before the drain.
        // What gets counted is the allocation done by NotifyUpwards alone.
        const std::vector<CCmdItem> items = reports(cycle);
        g_engine_test_pictures = 0;
        COrvelImage::i_fail_allocation = EngineTestCountPicture;
        for (const CCmdItem& item : items) {
            engine.NotifyUpwards(item);
        }
        COrvelImage::i_fail_allocation = nullptr;
        // Counting begins at cycle 120, when the pattern of 60 has gone through twice, and covers
        // one full pattern up to cycle 179.
        if (cycle >= 120) {
            allocations_after_warm_up += g_engine_test_pictures.load();
        }
        std::vector<std::string> seen;
        // Marshal turns the item into text, so one comparison covers whatever it writes, the
        // pictures included, and not just the first argument.
        engine.DrainToGui([&](const CCmdMacro& macro) { seen.push_back(macro.GetItem(0).Marshal()); });
        ASSERT_EQ(seen.size(), items.size()) << cycle;
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(seen[i], items[i].Marshal()) << cycle << " " << i;
        }
    }
    EXPECT_EQ(allocations_after_warm_up, 0u);
}

TEST(Engine, MacrosQueuedWhileDrainingWaitForTheNextDrain) {
    CTestEngine engine;
    DrainStartNotices(engine);
    engine.Send(MacroOf(TCmdRecepient::Cue, 1));
    engine.Send(MacroOf(TCmdRecepient::Cue, 2));
    std::vector<CCmdMacro> first;
    engine.DrainToGui([&](const CCmdMacro& macro) {
        first.push_back(macro);
        // The consumer sends a new macro into the queue it is being fed from. That has to work
        // without blocking, and the new macro must not join the running drain, or this would go on
        // adding macros without end. So the first drain hands over 1 and 2, and 101 and 102 wait
        // for the second.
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

// Calls produce with 0 to c_items - 1 on a new thread while the calling thread keeps draining, and
// returns the numbers in the order they arrived. The drain argument is a callable that takes the
// consumer, so the same code tests either queue. The vector needs no lock, since the consumer runs
// inside drain on the calling thread.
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
        // Set after the last produce, so a drain that starts once this has been read as true finds
        // whatever remains.
        done = true;
    });
    while (!done) {
        drain(take);
    }
    producer.join();
    // The last drain inside the loop may have come before the final macros were queued. This one,
    // after the join, collects them.
    drain(take);
    return arrived;
}

// The size is checked first, as the loop indexes up to c_items. ASSERT stops at the first wrong
// number, where EXPECT could print up to 100000 failures after a single lost macro; it leaves this
// helper, not the test that called it.
void ExpectEveryNumberOnceInOrder(const std::vector<unsigned>& arrived) {
    ASSERT_EQ(arrived.size(), c_items);
    for (unsigned n = 0; n < c_items; ++n) {
        ASSERT_EQ(arrived[n], n);
    }
}

TEST(Engine, ReportsCrossToTheGuiThreadOnceEachAndInOrder) {
    CTestEngine engine;
    DrainStartNotices(engine);
    // A chain of three parts below the engine. A report from the last one climbs through the other
    // two before the engine queues it, so the order has to hold along the whole way up.
    CPart manager(&engine, TCmdRecepient::CueManager);
    CPart cuelist(&manager, TCmdRecepient::CueList);
    CPart cue(&cuelist, TCmdRecepient::Cue);
    const auto arrived = RunAcrossThreads([&](unsigned n) { cue.UpdateProxy(TCmdCommand::Notify, CArg(n)); },
                                          [&](const auto& take) { engine.DrainToGui(take); });
    ExpectEveryNumberOnceInOrder(arrived);
}

TEST(Engine, CommandsCrossToTheEngineThreadOnceEachAndInOrder) {
    // The notices from construction are not drained here. They wait in the queue towards the GUI,
    // while this test reads the one towards the engine.
    CTestEngine engine;
    const auto arrived = RunAcrossThreads([&](unsigned n) { engine.Receive(MacroOf(TCmdRecepient::Cue, n)); },
                                          [&](const auto& take) { engine.DrainToEngine(take); });
    ExpectEveryNumberOnceInOrder(arrived);
}

} // namespace engine_test

namespace engine_test {

// The exact order in which the engine creates its parts, as the trace reports it. A part that is
// added, removed or moved has to be changed here, and in the lists below for the steps it takes
// part in.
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

// The order of the wiring that follows creation. Options is wired and loaded before the others, so
// they are wired when the options are already there. ColourManager, GoboManager, FirmwareManager,
// BackupManager and FileBrowser are created but have no wiring step.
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

// The emptied patch reports its count, and the engine refreshes the label
// references.
const std::vector<std::string> c_cleared = {"clear Matrix",
                                            "refresh GroupManager",
                                            "refresh CueManager",
                                            "refresh PaletteManager",
                                            "refresh ActionManager",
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

// The order of deletion, which is not simply the creation order reversed: Options is created
// before FixtureManager and also outlives it. The one refresh between the deletions comes after
// GroupManager is gone, while PaletteManager still exists.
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
                                            "refresh PaletteManager",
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

// The trace hook is a plain function pointer and can't carry state, so the steps it records go
// into this global. The test empties it before installing the hook.
std::vector<std::string> g_steps;
// Set only while the recorded shutdown is to be checked. Null makes Record store the step and do
// nothing more.
const CEngine* g_engine = nullptr;
// Shows that the checks inside Record really ran. Without it, a renamed first step would skip them
// silently.
bool g_checked_shutdown = false;

// Trace hook of the order test. It runs in the middle of the engine's own work, so when the
// clearing starts it can look at an engine that is partly shut down.
void Record(const char* step) {
    g_steps.emplace_back(step);
    // The first unwiring step runs with the stop flag set.
    if (g_engine != nullptr && std::string(step) == "clear Matrix") {
        g_checked_shutdown = true;
        // Most getters answer null from here on, though their parts are deleted later, while the
        // options, the selected playbacks and the selected layers can still be reached.
        EXPECT_EQ(g_engine->GetCueManager(), nullptr);
        EXPECT_EQ(g_engine->GetDashboardMaster(), nullptr);
        EXPECT_NE(g_engine->GetOptions(), nullptr);
        EXPECT_NE(g_engine->GetSelectionPlayback(), nullptr);
        EXPECT_NE(g_engine->GetSelectionLayer(), nullptr);
    }
}

// Returns an empty list when fewer steps were recorded than asked for. The comparison then fails
// with a readable difference instead of reading past the end.
std::vector<std::string> Slice(const std::vector<std::string>& steps, size_t begin, size_t count) {
    if (begin + count > steps.size()) {
        return {};
    }
    return std::vector<std::string>(steps.begin() + begin, steps.begin() + begin + count);
}

TEST(EngineParts, CreatedWiredClearedAndDeletedInTheirOrders) {
    g_steps.clear();
    g_checked_shutdown = false;
    // Installed before the engine is made, because the creation steps are reported from the
    // constructor.
    CEngine::i_trace = &Record;
    {
        CTestEngine engine;
        // Construction reports the 57 creation steps and the 53 steps of the wiring list, 110
        // together, and no more.
        EXPECT_EQ(g_steps.size(), c_created.size() + c_wired.size());
        EXPECT_NE(engine.GetCueManager(), nullptr);
        EXPECT_NE(engine.GetAudioInManager(), nullptr);
        // This getter answers null on a running engine; the creation list has no step for such a
        // part.
        EXPECT_EQ(engine.GetStacklistManager(), nullptr);
        // Set at the end of the block, so the checks in Record apply to the destructor that runs
        // at the closing brace.
        g_engine = &engine;
    }
    g_engine = nullptr;
    CEngine::i_trace = nullptr;
    EXPECT_TRUE(g_checked_shutdown);
    // Walks through the recorded steps with one offset. Each list has to start exactly where the
    // one before it ended, so a step too many in one phase also upsets those after it.
    size_t at = 0;
    EXPECT_EQ(Slice(g_steps, at, c_created.size()), c_created);
    at += c_created.size();
    EXPECT_EQ(Slice(g_steps, at, c_wired.size()), c_wired);
    at += c_wired.size();
    EXPECT_EQ(Slice(g_steps, at, c_cleared.size()), c_cleared);
    at += c_cleared.size();
    EXPECT_EQ(Slice(g_steps, at, c_deleted.size()), c_deleted);
    at += c_deleted.size();
    // Nothing may follow the last deletion: 57 + 53 + 44 + 58 = 212 steps for the whole life of
    // the engine.
    EXPECT_EQ(g_steps.size(), at);
}

// Every part the getters hand out; a part the engine's table forgot would
// never be made.
struct SEngineGetter {
    const char* name;
    // A plain function pointer that returns an untyped address. It lets getters with different
    // return types share one table and be compared with each other.
    const void* (*get)(const CEngine&);
    // Null once the shutdown has begun.
    bool guarded;
};

// Adapts one getter to the table. The member pointer is a template argument, so each getter gets a
// function of its own and the table needs no captures.
template <auto Getter> const void* EngineGetterPart(const CEngine& engine) {
    return (engine.*Getter)();
}

// One row per getter. The flag is false for the three that go on answering during the shutdown and
// true for the rest. A new getter needs a row here to be covered by the test below.
const SEngineGetter c_engine_getters[] = {
    {"GetDashboardMaster", &EngineGetterPart<&CEngine::GetDashboardMaster>, true},
    {"GetDashboardTempo", &EngineGetterPart<&CEngine::GetDashboardTempo>, true},
    {"GetDashboardSelection", &EngineGetterPart<&CEngine::GetDashboardSelection>, true},
    {"GetDashboardFixture", &EngineGetterPart<&CEngine::GetDashboardFixture>, true},
    {"GetDashboardGroup", &EngineGetterPart<&CEngine::GetDashboardGroup>, true},
    {"GetDashboardPalette", &EngineGetterPart<&CEngine::GetDashboardPalette>, true},
    {"GetDashboardProgrammer", &EngineGetterPart<&CEngine::GetDashboardProgrammer>, true},
    {"GetDashboardDisplay", &EngineGetterPart<&CEngine::GetDashboardDisplay>, true},
    {"GetDashboardBankFader", &EngineGetterPart<&CEngine::GetDashboardBankFader>, true},
    {"GetDashboardBankButton", &EngineGetterPart<&CEngine::GetDashboardBankButton>, true},
    {"GetDashboardCommand", &EngineGetterPart<&CEngine::GetDashboardCommand>, true},
    {"GetDashboardPlaybackButtonGrid", &EngineGetterPart<&CEngine::GetDashboardPlaybackButtonGrid>, true},
    {"GetDashboardPlaybackFaderGrid", &EngineGetterPart<&CEngine::GetDashboardPlaybackFaderGrid>, true},
    {"GetColourManager", &EngineGetterPart<&CEngine::GetColourManager>, true},
    {"GetGoboManager", &EngineGetterPart<&CEngine::GetGoboManager>, true},
    {"GetPersonalityManager", &EngineGetterPart<&CEngine::GetPersonalityManager>, true},
    {"GetCoreManager", &EngineGetterPart<&CEngine::GetCoreManager>, true},
    {"GetUniverseManager", &EngineGetterPart<&CEngine::GetUniverseManager>, true},
    {"GetFixtureManager", &EngineGetterPart<&CEngine::GetFixtureManager>, true},
    {"GetGroupManager", &EngineGetterPart<&CEngine::GetGroupManager>, true},
    {"GetSelectionFixture", &EngineGetterPart<&CEngine::GetSelectionFixture>, true},
    {"GetSelectionGroup", &EngineGetterPart<&CEngine::GetSelectionGroup>, true},
    {"GetSelectionPalette", &EngineGetterPart<&CEngine::GetSelectionPalette>, true},
    {"GetSelectionCuelist", &EngineGetterPart<&CEngine::GetSelectionCuelist>, true},
    {"GetSelectionCue", &EngineGetterPart<&CEngine::GetSelectionCue>, true},
    {"GetSelectionActionlist", &EngineGetterPart<&CEngine::GetSelectionActionlist>, true},
    {"GetSelectionAction", &EngineGetterPart<&CEngine::GetSelectionAction>, true},
    {"GetSelectionActionTask", &EngineGetterPart<&CEngine::GetSelectionActionTask>, true},
    {"GetProgrammer", &EngineGetterPart<&CEngine::GetProgrammer>, true},
    {"GetCueManager", &EngineGetterPart<&CEngine::GetCueManager>, true},
    {"GetPlaybackManager", &EngineGetterPart<&CEngine::GetPlaybackManager>, true},
    {"GetBeatSynthesiser", &EngineGetterPart<&CEngine::GetBeatSynthesiser>, true},
    {"GetMatrix", &EngineGetterPart<&CEngine::GetMatrix>, true},
    {"GetMidiManager", &EngineGetterPart<&CEngine::GetMidiManager>, true},
    {"GetActionManager", &EngineGetterPart<&CEngine::GetActionManager>, true},
    {"GetPatternManager", &EngineGetterPart<&CEngine::GetPatternManager>, true},
    {"GetPaletteManager", &EngineGetterPart<&CEngine::GetPaletteManager>, true},
    {"GetTimecodeManager", &EngineGetterPart<&CEngine::GetTimecodeManager>, true},
    {"GetArtNetManager", &EngineGetterPart<&CEngine::GetArtNetManager>, true},
    {"GetsAcnManager", &EngineGetterPart<&CEngine::GetsAcnManager>, true},
    {"GetCITPManager", &EngineGetterPart<&CEngine::GetCITPManager>, true},
    {"GetKiNetManager", &EngineGetterPart<&CEngine::GetKiNetManager>, true},
    {"GetUdpManager", &EngineGetterPart<&CEngine::GetUdpManager>, true},
    {"GetOscManager", &EngineGetterPart<&CEngine::GetOscManager>, true},
    {"GetTouchManager", &EngineGetterPart<&CEngine::GetTouchManager>, true},
    {"GetCommandLine", &EngineGetterPart<&CEngine::GetCommandLine>, true},
    {"GetOscRemote", &EngineGetterPart<&CEngine::GetOscRemote>, true},
    {"GetDumper", &EngineGetterPart<&CEngine::GetDumper>, true},
    {"GetAudioInManager", &EngineGetterPart<&CEngine::GetAudioInManager>, true},
    {"GetOptions", &EngineGetterPart<&CEngine::GetOptions>, false},
    {"GetSelectionPlayback", &EngineGetterPart<&CEngine::GetSelectionPlayback>, false},
    {"GetSelectionLayer", &EngineGetterPart<&CEngine::GetSelectionLayer>, false},
};

// The engine under test, handed to the trace hook through a global and null outside the shutdown
// being checked.
const CEngine* g_getter_engine = nullptr;
// The addresses the getters gave while the engine ran, in the order of c_engine_getters. Entry i
// belongs to row i, so the two must be filled and read in step.
std::vector<const void*> g_getter_parts;
bool g_getters_checked = false;

// Trace hook that calls the getters once, at the first clearing step. Later steps are ignored,
// because by then parts are being deleted.
void CheckGettersInShutdown(const char* step) {
    if (g_getter_engine == nullptr || std::string(step) != "clear Matrix") {
        return;
    }
    g_getters_checked = true;
    for (size_t i = 0; i < std::size(c_engine_getters); ++i) {
        const SEngineGetter& getter = c_engine_getters[i];
        // A guarded getter must answer null by now. The others must still give the very address
        // they gave before the shutdown.
        EXPECT_EQ(getter.get(*g_getter_engine), getter.guarded ? nullptr : g_getter_parts[i]) << getter.name;
    }
}

TEST(EngineParts, EveryGetterAnswersItsOwnPartUntilTheShutdown) {
    g_getters_checked = false;
    g_getter_parts.clear();
    {
        CTestEngine engine;
        for (const SEngineGetter& getter : c_engine_getters) {
            const void* part = getter.get(engine);
            EXPECT_NE(part, nullptr) << getter.name;
            // Looks for the address among those already collected, so two getters that hand out
            // the same part are found. The address is added afterwards, or it would match itself.
            EXPECT_EQ(std::count(g_getter_parts.begin(), g_getter_parts.end(), part), 0) << getter.name;
            g_getter_parts.push_back(part);
        }
        g_getter_engine = &engine;
        // Installed after the engine has been made and the addresses are stored, so the hook hears
        // the destructor and none of the construction.
        CEngine::i_trace = &CheckGettersInShutdown;
    }
    CEngine::i_trace = nullptr;
    g_getter_engine = nullptr;
    EXPECT_TRUE(g_getters_checked);
}

TEST(EngineParts, UniversalGridIsAtMostOneGrid) {
    // Grid is the number of a recipient kind; the flags say which of the three grids should then
    // be universal.
    struct SCase {
        int grid;
        bool fixture, group, palette;
    };
    const SCase cases[] = {
        {120, true, false, false}, {117, false, true, false}, {118, false, false, true}, {72, false, false, false}};
    CTestEngine engine;
    // The cases share one engine, so each also checks that the grid chosen before is switched off.
    // Kind 72, the engine's own, belongs to none of the three and leaves them all off.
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

} // namespace engine_test

namespace engine_test {

// What the engine root did, as its trace steps, while a test listens.
std::vector<std::string> g_bus_steps;
// Lets a test act in the middle of a step, for example queue another macro while the engine is
// routing. Empty when no test needs it.
std::function<void(const std::string&)> g_on_step;

// Stores the step before it calls the listener, so steps caused by the listener come after the one
// that led to them.
void RecordBusStep(const char* step) {
    g_bus_steps.emplace_back(step);
    if (g_on_step) {
        g_on_step(step);
    }
}

// Takes the recipient as a plain number, so that tests can also use kinds without a name or out of
// range. Both indices default to -1, and the argument is stored as unsigned.
CCmdItem ItemOf(int recipient, TCmdCommand command = TCmdCommand::Notify, unsigned argument = 0, int index = -1,
                int indexSub = -1) {
    CCmdItem item(TCmdRecepient(recipient), command);
    item.SetArgument1(CArg(argument));
    item.SetIndex(index);
    item.SetIndexSub(indexSub);
    return item;
}

// One Notify item per kind, in the order given. An empty list gives a macro without items.
CCmdMacro MacroOfKinds(const std::vector<int>& kinds) {
    CCmdMacro macro;
    for (int kind : kinds) {
        macro.Add(ItemOf(kind));
    }
    return macro;
}

// Every item the GUI side was given, in order.
class CRecordingProxy : public CGuiHost {
public:
    // Copies the items out, so they outlive the call. Where one macro ends and the next begins is
    // lost, which suits tests that look at the order of items alone.
    void SendToProxy(const CCmdMacro& macro) override {
        for (unsigned i = 0; i < macro.GetCount(); ++i) {
            items.push_back(macro.GetItem(i));
        }
    }
    std::vector<CCmdItem> items;
};

// Base of the bus tests: an engine whose GUI side is a recorder and whose trace goes into
// g_bus_steps. Tests run an action, compare its trace through StepsOf and read what it queued for
// the GUI through ToGui.
class EngineBus : public testing::Test {
protected:
    // The proxy is set first so that OnClockUi delivers the notices from construction; these are
    // then discarded. The trace is installed last, so each test begins with both records empty.
    void SetUp() override {
        m_engine.SetProxy(&m_proxy);
        // What the engine's making queued for the GUI is not looked at.
        m_engine.OnClockUi(0.0f);
        m_proxy.items.clear();
        g_bus_steps.clear();
        CEngine::i_trace = &RecordBusStep;
    }
    // The hook is static and the listener may hold the address of this fixture, so both are
    // cleared before the fixture is destroyed and the engine's destructor starts reporting.
    void TearDown() override {
        CEngine::i_trace = nullptr;
        g_on_step = nullptr;
    }

    // The steps of one action, the trace emptied first.
    template <class TAction> std::vector<std::string> StepsOf(TAction action) {
        g_bus_steps.clear();
        action();
        return g_bus_steps;
    }

    // Recipient, command and first argument of every item the GUI got.
    std::vector<std::vector<unsigned>> ToGui() {
        // Clears the recorder, lets one clock of the GUI side deliver what is queued, and turns
        // the items into rows of numbers. A second call in a row therefore returns nothing unless
        // something was queued in between.
        m_proxy.items.clear();
        m_engine.OnClockUi(0.0f);
        std::vector<std::vector<unsigned>> items;
        for (const CCmdItem& item : m_proxy.items) {
            items.push_back({static_cast<unsigned>(item.GetRecepient()), static_cast<unsigned>(item.GetCommand()),
                             item.GetArgument1().GetUnsigned()});
        }
        return items;
    }

    CTestEngine m_engine;
    CRecordingProxy m_proxy;
};

// The receiver of each recipient kind, as ranges of kinds.
struct SRoute {
    // Both ends belong to the range, so {5, 5} is a single kind.
    int first, last;
    const char* receiver; // null: nobody takes the kind
};

// The table must be in ascending order and without gaps, with unclaimed kinds listed as null. This
// is what lets the test show that each kind from 0 to 168 has been decided on.
const SRoute c_routes[] = {
    {0, 2, "ColourManager"},
    {3, 4, "PersManager"},
    {5, 5, "FileBrowser"},
    {6, 18, "PersManager"},
    {19, 21, "FixtureManager"},
    {22, 33, "PersManager"},
    {34, 35, nullptr},
    {36, 36, "FileManager"},
    {37, 37, "FileBrowser"},
    {38, 38, "CommandLine"},
    {39, 40, "UniverseManager"},
    {41, 43, "GroupManager"},
    {44, 45, nullptr},
    {46, 56, "CueManager"},
    {57, 59, "Programmer"},
    {60, 62, "PlaybackManager"},
    {63, 63, "Options"},
    {64, 66, "PlaybackManager"},
    {67, 71, "MidiManager"},
    {72, 72, "Engine"},
    {73, 74, "SelectionFixture"},
    {75, 76, nullptr},
    {77, 77, "AstronomicClock"},
    {78, 92, nullptr},
    {93, 94, "CoreManager"},
    {95, 96, "FirmwareManager"},
    {97, 110, nullptr},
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
    {127, 127, "DashboardPlaybackButtonGrid"},
    {128, 131, "ActionManager"},
    {132, 133, nullptr},
    {134, 136, "Matrix"},
    {137, 140, "PatternManager"},
    {141, 144, "PaletteManager"},
    {145, 145, "SelectionPalette"},
    {146, 146, "SelectionGroup"},
    {147, 148, "CueManager"},
    {149, 149, "SelectionPlayback"},
    {150, 150, "SelectionLayer"},
    {151, 151, "TimecodeManager"},
    {152, 152, nullptr},
    {153, 153, "SelectionCuelist"},
    {154, 154, "SelectionCue"},
    {155, 155, "SelectionActionlist"},
    {156, 156, "SelectionAction"},
    {157, 157, "SelectionActionTask"},
    {158, 158, "UdpManager"},
    {159, 159, "OscManager"},
    {160, 160, nullptr},
    {161, 161, "Dumper"},
    {162, 162, "DashboardPlaybackFaderGrid"},
    {163, 163, "ArtNetManager"},
    {164, 164, "sAcnManager"},
    {165, 165, "KiNetManager"},
    {166, 166, "CITPManager"},
    {167, 167, "AudioInManager"},
    {168, 168, nullptr},
};

TEST_F(EngineBus, EveryKindReachesItsReceiver) {
    int next = 0;
    for (const SRoute& route : c_routes) {
        // Each range has to begin right after the previous one ended. A gap or an overlap stops
        // the test here, before a kind could be skipped unnoticed.
        ASSERT_EQ(route.first, next) << "the table leaves a gap";
        next = route.last + 1;
        for (int kind = route.first; kind <= route.last; ++kind) {
            CCmdMacro macro = MacroOfKinds({kind});
            // HandleCommand is called directly, without the queue, so the trace holds just the
            // routing of this one item: a single step with the receiver's name, or none.
            const auto steps = StepsOf([&] { m_engine.HandleCommand(macro); });
            const std::vector<std::string> expected =
                route.receiver != nullptr ? std::vector<std::string>{std::string("route ") + route.receiver}
                                          : std::vector<std::string>{};
            EXPECT_EQ(steps, expected) << "kind " << kind;
        }
    }
    // One past the last kind of the table, which shows that the rows go up to 168.
    EXPECT_EQ(next, 169);
    // Kinds nobody knows, and an item whose kind was never set.
    for (int kind : {-1, 188, 200, 100000}) {
        CCmdMacro macro = MacroOfKinds({kind});
        EXPECT_TRUE(StepsOf([&] { m_engine.HandleCommand(macro); }).empty()) << kind;
    }
    CCmdMacro empty;
    empty.Add(CCmdItem());
    EXPECT_TRUE(StepsOf([&] { m_engine.HandleCommand(empty); }).empty());
}

// The engine end of the route table both routers read: every kind, the
// unnamed and negative ones included, reaches the part the table gives its
// owner on this end, the root's own kind the root, and every other kind
// nobody.
TEST_F(EngineBus, EveryKindReachesTheOwnerTheRouteTableNames) {
    // Goes 30 past the named kinds, and the loop starts at -2, so numbers outside the enumeration
    // on both sides are routed too.
    const int beyond = static_cast<int>(c_recipient_kind_count) + 30;
    for (int kind = -2; kind <= beyond; ++kind) {
        // The expectation comes from the shared route table instead of a list written out in the
        // test. Unlike the test before, this one follows a change to that table and checks that
        // the engine's routing agrees with it.
        const TRecipientOwner owner = RecipientOwnerOf(static_cast<TCmdRecepient>(kind), TRecipientEnds::Engine);
        const std::vector<std::string> expected =
            owner == TRecipientOwner::None
                ? std::vector<std::string>{}
                : std::vector<std::string>{std::string("route ") + RecipientOwnerName(owner)};
        CCmdMacro macro = MacroOfKinds({kind});
        EXPECT_EQ(StepsOf([&] { m_engine.HandleCommand(macro); }), expected) << "kind " << kind;
    }
}

TEST_F(EngineBus, AMacroIsSplitInItemOrderWithinOneDrain) {
    struct SCase {
        std::vector<int> kinds;
        std::vector<std::string> steps;
    };
    // The first two cases hold the same kinds in opposite order, so routing by a fixed order of
    // receivers would fail one of them. In the third, kinds nobody takes stand first, between and
    // last, and the two others must still get through.
    const SCase cases[] = {
        {{3, 19, 63}, {"route PersManager", "route FixtureManager", "route Options"}},
        {{63, 19, 3}, {"route Options", "route FixtureManager", "route PersManager"}},
        // Ignored kinds leave the other items of the macro alone.
        {{34, 19, 160, 63, 168}, {"route FixtureManager", "route Options"}},
        {{34, 160, 168}, {}},
    };
    for (const SCase& c : cases) {
        m_engine.Receive(MacroOfKinds(c.kinds));
        EXPECT_EQ(StepsOf([&] { m_engine.GetCommands(); }), c.steps);
        // The second call finds nothing, so the macro was used up by the first.
        EXPECT_TRUE(StepsOf([&] { m_engine.GetCommands(); }).empty());
    }
}

TEST_F(EngineBus, AMacroReceivedWhileRoutingWaitsForTheNextDrain) {
    m_engine.Receive(MacroOfKinds({19, 3}));
    m_engine.Receive(MacroOfKinds({41}));
    // Queues kind 63 while the first item of the first macro is being routed. The running drain
    // still finishes that macro and the second one, but doesn't take up the new macro; that comes
    // with the next GetCommands.
    g_on_step = [this](const std::string& step) {
        if (step == "route FixtureManager") {
            m_engine.Receive(MacroOfKinds({63}));
        }
    };
    EXPECT_EQ(StepsOf([&] { m_engine.GetCommands(); }),
              (std::vector<std::string>{"route FixtureManager", "route PersManager", "route GroupManager"}));
    g_on_step = nullptr;
    EXPECT_EQ(StepsOf([&] { m_engine.GetCommands(); }), (std::vector<std::string>{"route Options"}));
}

TEST_F(EngineBus, CallWithoutSuchACuelistOrCueLeavesTheProgrammerAlone) {
    // Pairs of cuelist and cue index that name nothing in this fresh engine: negative ones, zero,
    // small ones and ones far out of range, each on its own and combined.
    const std::pair<int, int> indices[] = {{-1, -1}, {0, -1}, {-1, 0}, {0, 0}, {7, 3}, {100000, 0}, {0, 100000}};
    for (const auto& [cuelist, cue] : indices) {
        CCmdMacro macro;
        macro.Add(ItemOf(72, TCmdCommand::Call, 0, cuelist, cue));
        m_engine.Receive(macro);
        // The item reaches the engine and stops there. Had a cue been called, steps of other parts
        // would follow this one.
        EXPECT_EQ(StepsOf([&] { m_engine.GetCommands(); }), (std::vector<std::string>{"route Engine"}))
            << cuelist << "/" << cue;
    }
    // The root's other commands are not its to handle either, and it answers none.
    for (TCmdCommand command : {TCmdCommand::Notify, TCmdCommand::Clear, TCmdCommand::ccBeepSuccess}) {
        m_engine.Process(ItemOf(72, command, 0, 0, 0));
    }
    // Nothing was drained since the start of the test, so this also covers the calls above: none
    // of them sent a word to the GUI.
    EXPECT_TRUE(ToGui().empty());
}

TEST_F(EngineBus, EngineTrafficReachesTheProxyInOrder) {
    CPart fixtures(&m_engine, TCmdRecepient::FixtureManager);
    CCmdMacro two;
    // One macro with two items, to check that items of a macro and single reports come out in one
    // common order.
    two.Add(ItemOf(48, TCmdCommand::GetLabel, 1));
    two.Add(ItemOf(48, TCmdCommand::GetLabel, 2));
    m_engine.Send(two);
    fixtures.UpdateProxy(TCmdCommand::GetCount, CArg(4u));
    m_engine.Notify(ncModified);
    m_engine.Clear();
    m_engine.BeepSuccess();
    m_engine.BeepFailure();
    m_engine.BeepPositive();
    m_engine.BeepNegative();
    // Each row is recipient, command and first argument as numbers. The first two come from the
    // macro, the third from the part below the engine, and the rest from the engine's own kind,
    // 72, in the order of the calls.
    EXPECT_EQ(ToGui(), (std::vector<std::vector<unsigned>>{{48, 15, 1},
                                                           {48, 15, 2},
                                                           {19, 1, 4},
                                                           {72, 0, ncModified},
                                                           {72, 12, 0},
                                                           {72, 259, 0},
                                                           {72, 260, 0},
                                                           {72, 261, 0},
                                                           {72, 262, 0}}));
    // An empty queue delivers nothing.
    EXPECT_TRUE(ToGui().empty());

    // Without a proxy the traffic is dropped, not kept for later.
    m_engine.SetProxy(nullptr);
    m_engine.Notify(ncList);
    // The queue is emptied on this clock although there is nobody to deliver to. If the
    // notification were kept, it would reach the proxy set on the next line.
    m_engine.OnClockUi(0.0f);
    m_engine.SetProxy(&m_proxy);
    EXPECT_TRUE(ToGui().empty());
}

TEST_F(EngineBus, ReusedSlotsCarryOnlyTheirNewMacro) {
    CCmdMacro big;
    big.Add(ItemOf(48, TCmdCommand::GetLabel, 1));
    CCmdItem text(TCmdRecepient::Cue, TCmdCommand::SetLabel);
    // A text of 200 characters in the first argument, which the next macro to use the slot
    // replaces with a number.
    text.SetArgument1(CArg(std::string(200, 'x')));
    big.Add(text);
    big.AddUndo(ItemOf(48, TCmdCommand::SetLabel, 3));
    m_engine.Send(big);
    // Sent twice, so that more than one slot has carried the large macro before the small ones
    // come.
    m_engine.Send(big);
    ToGui();

    m_engine.Notify(ncState);
    m_proxy.items.clear();
    m_engine.OnClockUi(0.0f);
    // The slot held two items and an undo item before. One item now shows that the others didn't
    // come along, and the empty text further down shows the same for the long string.
    ASSERT_EQ(m_proxy.items.size(), 1u);
    EXPECT_EQ(m_proxy.items[0].GetRecepient(), TCmdRecepient::Engine);
    EXPECT_EQ(m_proxy.items[0].GetArgument1().GetUnsigned(), 7u);
    EXPECT_EQ(m_proxy.items[0].GetArgument1().GetString(), "");

    // The same in the other direction, where the routed items show.
    m_engine.Receive(MacroOfKinds({19, 63, 3}));
    m_engine.GetCommands();
    m_engine.Receive(MacroOfKinds({41}));
    EXPECT_EQ(StepsOf([&] { m_engine.GetCommands(); }), (std::vector<std::string>{"route GroupManager"}));
}

// Reports reach the GUI first; then the other managers react by the kind,
// the command and the code.
TEST_F(EngineBus, NotificationsReachTheGuiAndThenTheReactions) {
    const std::vector<std::string> list_changed = {"refresh GroupManager", "refresh CueManager",
                                                   "refresh PaletteManager", "refresh ActionManager"};
    struct SCase {
        CCmdItem item;
        std::vector<std::string> steps;
    };
    // Pairs a notification with the steps it sets off. The same number can mean different things:
    // 117 under Notify is a code that clears the fixture selection, under GetCount it is the size
    // of the patch and refreshes the lists. Indices count as well, as group 255 is found and group
    // 256 is not.
    const SCase cases[] = {
        {ItemOf(19, TCmdCommand::Notify, 3), list_changed},
        {ItemOf(19, TCmdCommand::Notify, 117), {"clear SelectionFixture"}},
        {ItemOf(19, TCmdCommand::Notify, 6), {}},
        // The patch reports a changed list as its count, whatever the count.
        {ItemOf(19, TCmdCommand::GetCount, 3), list_changed},
        {ItemOf(19, TCmdCommand::GetCount, 117), list_changed},
        {ItemOf(19, TCmdCommand::GetCount, 0), list_changed},
        // Value updates carry values, not codes.
        {ItemOf(19, TCmdCommand::GetLabel, 117), {}},
        {ItemOf(20, TCmdCommand::GetLabel, 6, 0), {}},
        {ItemOf(46, TCmdCommand::GetCount, 3), {}},
        // Objects the indices do not name: nothing.
        {ItemOf(20, TCmdCommand::Notify, 6, 0), {}},
        {ItemOf(21, TCmdCommand::Notify, 6, 0, 1), {}},
        {ItemOf(21, TCmdCommand::Notify, 96, -1, -1), {}},
        {ItemOf(42, TCmdCommand::Notify, 3, 256), {}},
        {ItemOf(47, TCmdCommand::Notify, 3, 0), {}},
        {ItemOf(52, TCmdCommand::Notify, 3, 100000), {}},
        {ItemOf(41, TCmdCommand::Notify, 3), {"rebuild CueManager"}},
        {ItemOf(42, TCmdCommand::Notify, 3, 0), {"rebuild CueManager"}},
        {ItemOf(42, TCmdCommand::Notify, 38, 255), {"update SelectionFixture"}},
        {ItemOf(41, TCmdCommand::Notify, 4), {}},
        {ItemOf(46, TCmdCommand::Notify, 0), {"refresh PlaybackManager"}},
        {ItemOf(46, TCmdCommand::Notify, 3), {"refresh PlaybackManager"}},
        {ItemOf(46, TCmdCommand::Notify, 113), {"refresh PlaybackManager"}},
        {ItemOf(46, TCmdCommand::Notify, 4), {}},
        {ItemOf(46, TCmdCommand::Notify, 6), {}},
        {ItemOf(46, TCmdCommand::Notify, 117), {}},
        {ItemOf(57, TCmdCommand::Notify, 3), {}},
        {ItemOf(72, TCmdCommand::Notify, 3), {}},
        {ItemOf(188, TCmdCommand::Notify, 3), {}},
    };
    for (const SCase& c : cases) {
        // The reactions run inside NotifyUpwards, so their steps are there when it returns,
        // without a drain.
        const auto steps = StepsOf([&] { m_engine.NotifyUpwards(c.item); });
        EXPECT_EQ(steps, c.steps) << static_cast<int>(c.item.GetRecepient()) << " "
                                  << static_cast<int>(c.item.GetCommand()) << " "
                                  << c.item.GetArgument1().GetUnsigned();
        // Exactly the one item reaches the GUI in each case, also for kinds nobody reacts to such
        // as 188, and the reactions add nothing to it.
        EXPECT_EQ(ToGui(), (std::vector<std::vector<unsigned>>{{static_cast<unsigned>(c.item.GetRecepient()),
                                                                static_cast<unsigned>(c.item.GetCommand()),
                                                                c.item.GetArgument1().GetUnsigned()}}));
    }
}

TEST_F(EngineBus, WhatAReactionSendsFollowsTheNotification) {
    // Stands for a part that reports while it reacts. The notification has to be queued before the
    // reactions start, so the GUI sees the count of 12 first and the list change after it.
    g_on_step = [this](const std::string& step) {
        if (step == "refresh CueManager") {
            m_engine.Notify(ncList);
        }
    };
    m_engine.NotifyUpwards(ItemOf(19, TCmdCommand::GetCount, 12));
    EXPECT_EQ(ToGui(), (std::vector<std::vector<unsigned>>{{19, 1, 12}, {72, 0, ncList}}));
}

TEST_F(EngineBus, ReactionsToTheObjectsANotificationNames) {
    // These objects have no parent and aren't in the engine's lists. The calls below hand them
    // over directly, so no index has to be looked up.
    CFixture fixture(nullptr);
    CCuelist cuelist(nullptr, nullptr, nullptr, nullptr, "", TCmdRecepient::CueList);
    CGroup group(nullptr, nullptr, CGroup::c_default_name);
    const std::vector<std::string> released = {"release Programmer",      "release GroupManager",
                                               "remove SelectionFixture", "release Matrix",
                                               "release PaletteManager",  "release ActionManager"};
    std::vector<std::string> six = released;
    // CueManager goes in at index 2, behind Programmer and GroupManager and ahead of
    // SelectionFixture, which gives seven steps. They are the same seven as when a fixture is
    // removed from the system.
    six.insert(six.begin() + 2, "release CueManager");
    struct SCase {
        std::function<void()> action;
        std::vector<std::string> steps;
    };
    // Of the codes tried for a cuelist, ncList and ncModified reach the playbacks, while the other
    // six lead to no step. A null object leads to none whatever the code.
    const SCase cases[] = {
        {[&] { m_engine.OnNotifyFixtureSub(&fixture, ncRelease); }, six},
        {[&] { m_engine.OnNotifyFixtureSub(&fixture, ncClass); },
         {"refresh GroupManager", "refresh CueManager", "refresh SelectionFixture"}},
        {[&] { m_engine.OnNotifyFixtureSub(&fixture, ncModified); }, {}},
        {[&] { m_engine.OnNotifyFixtureSub(nullptr, ncRelease); }, {}},
        {[&] { m_engine.OnNotifyCueList(&cuelist, ncList); }, {"change PlaybackManager", "notify PlaybackManager"}},
        {[&] { m_engine.OnNotifyCueList(&cuelist, ncModified); }, {"change PlaybackManager", "notify PlaybackManager"}},
        {[&] { m_engine.OnNotifyCueList(&cuelist, ncChase); }, {}},
        {[&] { m_engine.OnNotifyCueList(&cuelist, ncTempoDivider); }, {}},
        {[&] { m_engine.OnNotifyCueList(&cuelist, ncReleaseTime); }, {}},
        {[&] { m_engine.OnNotifyCueList(&cuelist, ncRelease); }, {}},
        {[&] { m_engine.OnNotifyCueList(&cuelist, ncLoop); }, {}},
        {[&] { m_engine.OnNotifyCueList(&cuelist, ncTarget); }, {}},
        {[&] { m_engine.OnNotifyCueList(nullptr, ncList); }, {}},
        {[&] { m_engine.OnNotifyGroup(&group, ncAll); }, {"rebuild CueManager"}},
        {[&] { m_engine.OnNotifyGroup(&group, ncList); }, {"rebuild CueManager"}},
        {[&] { m_engine.OnNotifyGroup(&group, ncLabel); }, {"rebuild CueManager"}},
        {[&] { m_engine.OnNotifyGroup(&group, ncSelection); }, {"update SelectionFixture"}},
        // A group without patched members refreshes nobody's dimmer.
        {[&] { m_engine.OnNotifyGroup(&group, ncMasterBase); }, {}},
        {[&] { m_engine.OnNotifyGroup(&group, ncRelease); }, {}},
        {[&] { m_engine.OnNotifyGroup(nullptr, ncList); }, {}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The failing case is named by its position, since a stored action has nothing to print.
        EXPECT_EQ(StepsOf(cases[i].action), cases[i].steps) << "case " << i;
    }
    // Reactions send nothing of their own to the GUI here.
    EXPECT_TRUE(ToGui().empty());
}

TEST_F(EngineBus, DeletedObjectsLeaveEveryOtherPart) {
    CFixture fixture(nullptr);
    CCue cue(nullptr, 0, TCmdRecepient::Cue, nullptr);
    // The parts that may hold the fixture are told one after another. A cue, further down,
    // concerns the selected cues alone.
    EXPECT_EQ(StepsOf([&] { m_engine.RemoveFromSystem(&fixture); }),
              (std::vector<std::string>{"release Programmer", "release GroupManager", "release CueManager",
                                        "remove SelectionFixture", "release Matrix", "release PaletteManager",
                                        "release ActionManager"}));
    EXPECT_EQ(StepsOf([&] { m_engine.RemoveFromSystem(&cue); }), (std::vector<std::string>{"remove SelectionCue"}));
    EXPECT_TRUE(StepsOf([&] {
                    // A bare nullptr would fit several overloads, so the cast picks which one is
                    // called. Each must return without a step and, as checked last, without a
                    // report.
                    m_engine.RemoveFromSystem(static_cast<const CFixture*>(nullptr));
                    m_engine.RemoveFromSystemSub(nullptr);
                    m_engine.RemoveFromSystem(static_cast<const CCue*>(nullptr));
                    m_engine.RemoveFromSystem(static_cast<const CCuelist*>(nullptr));
                    m_engine.RemoveFromSystem(static_cast<const CMatrixLayer*>(nullptr));
                }).empty());
    EXPECT_TRUE(ToGui().empty());
}

TEST_F(EngineBus, ADeletedCuelistOrLayerLeavesTheSelectionOnce) {
    CCuelist a(nullptr, nullptr, nullptr, nullptr, "a", TCmdRecepient::CueList);
    CCuelist b(nullptr, nullptr, nullptr, nullptr, "b", TCmdRecepient::CueList);
    // A reference to the engine's own selection. Assigning to it selects the cuelists without a
    // report, so what reaches the GUI afterwards comes from the removal.
    std::vector<CCuelist*>& cuelists = m_engine.GetSelectionCuelist()->GetCuelists();
    // The same cuelist is selected twice on purpose. One removal takes out the first entry and
    // leaves the second: a, b, a becomes b, a.
    cuelists = {&a, &b, &a};
    EXPECT_EQ(StepsOf([&] { m_engine.RemoveFromSystem(&a); }),
              (std::vector<std::string>{"remove PlaybackManager", "remove SelectionCuelist"}));
    EXPECT_EQ(cuelists, (std::vector<CCuelist*>{&b, &a}));
    // The report carries the number of cuelists still selected, 2, under the kind of the cuelist
    // selection.
    EXPECT_EQ(ToGui(), (std::vector<std::vector<unsigned>>{{153, 1, 2}}));
    // One not selected changes nothing and reports nothing.
    CCuelist c(nullptr, nullptr, nullptr, nullptr, "c", TCmdRecepient::CueList);
    m_engine.RemoveFromSystem(&c);
    EXPECT_EQ(cuelists, (std::vector<CCuelist*>{&b, &a}));
    EXPECT_TRUE(ToGui().empty());

    CMatrixLayer first(nullptr), second(nullptr);
    std::vector<CMatrixLayer*>& layers = m_engine.GetSelectionLayer()->GetLayers();
    layers = {&second, &first, &second};
    m_engine.RemoveFromSystem(&second);
    EXPECT_EQ(layers, (std::vector<CMatrixLayer*>{&first, &second}));
    // The layer was selected twice and had one entry left, which this call removes. The one after
    // it finds nothing to remove, so the three calls produce two reports, with the counts 2 and 1.
    m_engine.RemoveFromSystem(&second);
    m_engine.RemoveFromSystem(&second);
    EXPECT_EQ(layers, (std::vector<CMatrixLayer*>{&first}));
    EXPECT_EQ(ToGui(), (std::vector<std::vector<unsigned>>{{150, 1, 2}, {150, 1, 1}}));
    // The selections hold addresses of objects local to this test, which are gone before the
    // fixture's engine is destroyed. Emptying them keeps the engine's shutdown from finding
    // addresses that are no longer valid.
    cuelists.clear();
    layers.clear();
}

TEST(EngineBusLifetime, MacrosLeftAtDestructionAreDroppedUnhandled) {
    {
        CTestEngine engine;
        CRecordingProxy proxy;
        engine.SetProxy(&proxy);
        // Leaves one macro waiting in each direction. The trace starts after that, so it records
        // the destructor alone.
        engine.Receive(MacroOfKinds({19, 63}));
        engine.Notify(ncList);
        g_bus_steps.clear();
        CEngine::i_trace = &RecordBusStep;
    }
    CEngine::i_trace = nullptr;
    for (const std::string& step : g_bus_steps) {
        // Searching backwards from position 0 finds the text only at the very start, so a result
        // of 0 means a routing step. The steps of clearing and deleting are allowed.
        EXPECT_NE(step.rfind("route ", 0), 0u) << step;
    }
}

// Commands sent by another thread while the engine side routes them: each is
// routed once and in the order sent (the kinds repeat 3, 19, 63).
TEST(EngineBusLifetime, CommandsFromAnotherThreadAreRoutedOnceEachInOrder) {
    CTestEngine engine;
    std::vector<std::string> routed;
    routed.reserve(c_items);
    // The trace hook takes a function without captures. A static pointer can be used in such a
    // lambda and leads it to the local vector.
    static std::vector<std::string>* i_routed = nullptr;
    i_routed = &routed;
    // Routing happens inside GetCommands on this thread, so the vector is filled from one thread
    // although the macros come from another.
    CEngine::i_trace = [](const char* step) { i_routed->emplace_back(step); };
    const int kinds[] = {3, 19, 63};
    std::atomic<bool> done{false};
    std::thread gui([&] {
        for (unsigned n = 0; n < c_items; ++n) {
            engine.Receive(MacroOfKinds({kinds[n % 3]}));
        }
        done = true;
    });
    while (!done) {
        engine.GetCommands();
    }
    gui.join();
    // Routes what was queued after the last pass of the loop; after the join nothing more can
    // arrive.
    engine.GetCommands();
    // The vector is declared after the engine and so is destroyed before it. With the hook still
    // in place, the engine's destructor would write its steps to a vector that no longer exists.
    CEngine::i_trace = nullptr;
    i_routed = nullptr;
    const char* names[] = {"route PersManager", "route FixtureManager", "route Options"};
    ASSERT_EQ(routed.size(), c_items);
    for (unsigned n = 0; n < c_items; ++n) {
        // The expected name follows from the number alone: n = 4 was sent with kinds[1] = 19 and
        // must be the step for FixtureManager. A lost, doubled or swapped command would shift the
        // pattern.
        ASSERT_EQ(routed[n], names[n % 3]) << n;
    }
}

TEST(EngineBusLifetime, ThePublicEngineRunsItsThreadUntilDeleted) {
    // A writable array, because argv holds pointers to non-const characters and a string literal
    // wouldn't convert. The list ends with a null pointer, as it does in main.
    char program[] = "LantaraPro";
    char* argv[] = {program, nullptr};
    CEngine engine(1, argv);
    // Hands over a macro just before the engine goes out of scope. The test makes no claim about
    // whether it is handled; it passes when construction, this call and the destructor complete
    // without hanging.
    engine.Receive(MacroOfKinds({19}));
    EXPECT_NE(engine.GetOptions(), nullptr);
}

} // namespace engine_test
