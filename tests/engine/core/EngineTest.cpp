#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <atomic>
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

TEST(Engine, IsTheRootOfEveryChain) {
    CEngine engine;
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
    CEngine engine;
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
    CEngine engine;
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
    CEngine engine;
    CPart manager(&engine, TCmdRecepient::CueManager);
    CPart cuelist(&manager, TCmdRecepient::CueList);
    CPart cue(&cuelist, TCmdRecepient::Cue);
    const auto arrived = RunAcrossThreads([&](unsigned n) { cue.UpdateProxy(TCmdCommand::Notify, CArg(n)); },
                                          [&](const auto& take) { engine.DrainToGui(take); });
    ExpectEveryNumberOnceInOrder(arrived);
}

TEST(Engine, CommandsCrossToTheEngineThreadOnceEachAndInOrder) {
    CEngine engine;
    const auto arrived = RunAcrossThreads([&](unsigned n) { engine.Receive(MacroOf(TCmdRecepient::Cue, n)); },
                                          [&](const auto& take) { engine.DrainToEngine(take); });
    ExpectEveryNumberOnceInOrder(arrived);
}

} // namespace
