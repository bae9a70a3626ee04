#include "engine/cue/SelectionCue.h"
#include "engine/core/SelectionTestSupport.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackBank.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/cue/SelectionCuelist.h"
#include "engine/cue/SelectionPlayback.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using TOut = std::vector<std::string>;
using TCues = std::vector<std::pair<int, int>>;

// Cuelists "A" with three cues, "B" with two and "Empty" with none.
class CueSelectionTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        const unsigned counts[] = {3, 2, 0};
        const char* const labels[] = {"A", "B", "Empty"};
        for (unsigned i = 0; i < 3; ++i) {
            CCuelist* cuelist = Manager().Add(labels[i], -1, true);
            for (unsigned c = 0; c < counts[i]; ++c) {
                cuelist->AddCue(c, false, true);
            }
        }
        Cuelists().Clear();
        Reports();
    }
    CCueManager& Manager() { return *m_engine->GetCueManager(); }
    CSelectionCue& Cues() { return *m_engine->GetSelectionCue(); }
    CSelectionCuelist& Cuelists() { return *m_engine->GetSelectionCuelist(); }
    CCue* Cue(int list, int cue) {
        return Manager().GetItem(static_cast<unsigned>(list))->GetItemCue(static_cast<unsigned>(cue));
    }
    std::vector<CCue*> CuesOf(const TCues& named) {
        std::vector<CCue*> cues;
        for (const auto& [list, cue] : named) {
            cues.push_back(Cue(list, cue));
        }
        return cues;
    }
};

struct SCueCase {
    const char* name;
    TCues before;
    TCmdCommand command;
    std::vector<int> levels;
    TCues after;
    TOut out;
};

// Every change tells the count through a plain send; stepping ends in Set.
const SCueCase c_cue_cases[] = {
    {"count", {{0, 0}, {0, 1}}, TCmdCommand::GetCount, {}, {{0, 0}, {0, 1}}, {"count 2"}},
    {"clear", {{0, 0}}, TCmdCommand::Clear, {}, {}, {"count 0"}},
    {"clear empty", {}, TCmdCommand::Clear, {}, {}, {}},
    {"add", {{0, 0}}, TCmdCommand::Add, {1, 1}, {{0, 0}, {1, 1}}, {"count 2"}},
    {"add selected", {{0, 0}}, TCmdCommand::Add, {0, 0}, {{0, 0}}, {}},
    {"add beyond the cues", {{0, 0}}, TCmdCommand::Add, {1, 2}, {{0, 0}}, {}},
    {"add beyond the cuelists", {{0, 0}}, TCmdCommand::Add, {3, 0}, {{0, 0}}, {}},
    {"add negative", {{0, 0}}, TCmdCommand::Add, {-1, 0}, {{0, 0}}, {}},
    {"remove", {{0, 0}, {1, 1}}, TCmdCommand::Remove, {0, 0}, {{1, 1}}, {"count 1"}},
    {"remove unselected", {{0, 0}}, TCmdCommand::Remove, {0, 1}, {{0, 0}}, {}},
    {"set over two", {{0, 0}, {0, 1}}, TCmdCommand::Set, {1, 0}, {{1, 0}}, {"count 0", "count 1"}},
    {"set on empty", {}, TCmdCommand::Set, {1, 0}, {{1, 0}}, {"count 1"}},
    {"toggle off", {{0, 0}, {0, 1}}, TCmdCommand::Toggle, {0, 0}, {{0, 1}}, {"count 1"}},
    {"toggle on", {{0, 1}}, TCmdCommand::Toggle, {0, 0}, {{0, 1}, {0, 0}}, {"count 2"}},
    {"all", {{0, 0}}, TCmdCommand::All, {1}, {{1, 0}, {1, 1}}, {"count 2"}},
    {"all of an empty cuelist", {{0, 0}}, TCmdCommand::All, {2}, {}, {"count 0"}},
    {"all without a cuelist", {{0, 0}}, TCmdCommand::All, {3}, {{0, 0}}, {}},
    {"next from none", {}, TCmdCommand::Next, {0}, {{0, 0}}, {"count 1"}},
    {"next wraps", {{0, 2}}, TCmdCommand::Next, {0}, {{0, 0}}, {"count 0", "count 1"}},
    {"previous wraps", {{0, 0}}, TCmdCommand::Previous, {0}, {{0, 2}}, {"count 0", "count 1"}},
    {"next from another cuelist", {{1, 1}}, TCmdCommand::Next, {0}, {{0, 0}}, {"count 0", "count 1"}},
    {"previous of several", {{0, 0}, {1, 1}, {0, 1}}, TCmdCommand::Previous, {0}, {{0, 1}}, {"count 0", "count 1"}},
    {"next in an empty cuelist", {{0, 1}}, TCmdCommand::Next, {2}, {{0, 1}}, {}},
    {"next without a cuelist", {{0, 1}}, TCmdCommand::Next, {-1}, {{0, 1}}, {}},
    {"index", {{0, 0}, {1, 1}}, TCmdCommand::ccGetIndex, {1}, {{0, 0}, {1, 1}}, {"at 1: 1 1"}},
    {"index at count", {{0, 0}, {1, 1}}, TCmdCommand::ccGetIndex, {2}, {{0, 0}, {1, 1}}, {}},
};

TEST_F(CueSelectionTest, CueCommandTable) {
    for (const SCueCase& c : c_cue_cases) {
        SCOPED_TRACE(c.name);
        Cues().Clear();
        for (CCue* cue : CuesOf(c.before)) {
            Cues().Add(cue, true);
        }
        std::vector<int> levels = c.levels;
        levels.resize(2, -1);
        EXPECT_EQ(Command(TCmdRecepient::SelectionCue, c.command, {levels[0], levels[1]}), c.out);
        EXPECT_EQ(Cues().GetList(), CuesOf(c.after));
    }
}

TEST_F(CueSelectionTest, ADestroyedCueLeavesTheSelectionAndTheMaximumIsNotEnforced) {
    CCuelist* cuelist = Manager().GetItem(0u);
    Cues().Set(cuelist->GetItemCue(1));
    Cues().Add(cuelist->GetItemCue(2), false);
    Reports();
    cuelist->Remove(cuelist->GetItemCue(1));
    EXPECT_EQ(Drain(TCmdRecepient::SelectionCue), TOut{"count 1"});
    EXPECT_EQ(Cues().GetList(), std::vector<CCue*>{cuelist->GetItemCue(1)});

    EXPECT_EQ(Cues().GetMaximum(), 1024u);
    CCuelist* big = Manager().Add("Big", -1, true);
    for (unsigned c = 0; c < 1025; ++c) {
        big->AddCue(c, false, true);
    }
    EXPECT_EQ(Command(TCmdRecepient::SelectionCue, TCmdCommand::All, {3}), TOut{"count 1025"});
}

struct SCuelistCase {
    const char* name;
    std::vector<int> before;
    TCmdCommand command;
    int level;
    std::vector<int> after;
    TOut out;
};

// The template's announcements, but Clear and All tell code 3.
const SCuelistCase c_cuelist_cases[] = {
    {"count", {0, 2}, TCmdCommand::GetCount, -1, {0, 2}, {"count 2"}},
    {"clear", {0, 2}, TCmdCommand::Clear, -1, {}, {"code 3"}},
    {"clear empty", {}, TCmdCommand::Clear, -1, {}, {}},
    {"add", {0}, TCmdCommand::Add, 2, {0, 2}, {"count 2"}},
    {"add beyond", {0}, TCmdCommand::Add, 3, {0}, {}},
    {"remove", {0, 2}, TCmdCommand::Remove, 0, {2}, {"count 1"}},
    {"set", {0, 2}, TCmdCommand::Set, 1, {1}, {"count 1"}},
    {"toggle", {0, 2}, TCmdCommand::Toggle, 0, {2}, {"count 1"}},
    {"all", {1}, TCmdCommand::All, -1, {0, 1, 2}, {"code 3"}},
    {"next wraps", {2}, TCmdCommand::Next, -1, {0}, {"count 1"}},
    {"previous from none", {}, TCmdCommand::Previous, -1, {2}, {"count 1"}},
    {"next of several", {1, 0}, TCmdCommand::Next, -1, {1}, {"count 1"}},
    {"index", {2, 0}, TCmdCommand::ccGetIndex, 0, {2, 0}, {"at 0: 2"}},
    {"index negative", {2, 0}, TCmdCommand::ccGetIndex, -1, {2, 0}, {}},
};

TEST_F(CueSelectionTest, CuelistCommandTable) {
    for (const SCuelistCase& c : c_cuelist_cases) {
        SCOPED_TRACE(c.name);
        Cuelists().GetCuelists().clear();
        for (int n : c.before) {
            Cuelists().GetCuelists().push_back(Manager().GetItem(static_cast<unsigned>(n)));
        }
        EXPECT_EQ(Command(TCmdRecepient::SelectionCuelist, c.command, {c.level}), c.out);
        std::vector<CCuelist*> after;
        for (int n : c.after) {
            after.push_back(Manager().GetItem(static_cast<unsigned>(n)));
        }
        EXPECT_EQ(Cuelists().GetList(), after);
    }
}

TEST_F(CueSelectionTest, CuelistsMovedAwayOrDeleted) {
    // A cuelist no longer in the manager steps to the first or the last.
    CCuelist* loose = AddCuelist("Loose");
    Cuelists().Set(loose);
    EXPECT_EQ(Command(TCmdRecepient::SelectionCuelist, TCmdCommand::Previous, {}), TOut{"count 1"});
    EXPECT_EQ(Cuelists().GetItem(0), Manager().GetItem(2u));
    Cuelists().Set(Manager().GetItem(1u));
    Reports();
    Manager().Remove(Manager().GetItem(1u));
    EXPECT_EQ(Drain(TCmdRecepient::SelectionCuelist), TOut{"count 0"});
    // An empty manager gives nothing to step to.
    while (Manager().GetCount() > 0) {
        Manager().Remove(Manager().GetItem(0u));
    }
    Reports();
    EXPECT_EQ(Command(TCmdRecepient::SelectionCuelist, TCmdCommand::Next, {}), TOut{});
    EXPECT_EQ(Command(TCmdRecepient::SelectionCuelist, TCmdCommand::All, {}), TOut{"code 3"});
}

// Two fader banks and one button bank.
class PlaybackSelectionTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        Playbacks().Clear();
        Playbacks().Add(ptFader, -1, true);
        Reports();
    }
    CPlaybackManager& Playbacks() { return *m_engine->GetPlaybackManager(); }
    CSelectionPlayback& Selection() { return *m_engine->GetSelectionPlayback(); }
    CPlayback* At(TPlaybackType type, unsigned bank, unsigned slot) {
        return Playbacks().GetItem(type, bank)->GetItem(slot);
    }
    TOut Send(TCmdCommand command, std::initializer_list<int> levels) {
        return Command(TCmdRecepient::SelectionPlayback, command, levels);
    }
};

TEST_F(PlaybackSelectionTest, FlatNumbersForAddAndBankPositionsForSetAndReplies) {
    CPlayback* second = At(ptFader, 1, 1);
    EXPECT_EQ(Send(TCmdCommand::Add, {0, 9}), TOut{"count 1"});
    EXPECT_EQ(Selection().GetList(), std::vector<CPlayback*>{second});
    EXPECT_EQ(Send(TCmdCommand::ccGetIndex, {0}), TOut{"at 0: 0 1 1"});
    EXPECT_EQ(Send(TCmdCommand::Toggle, {1, 3}), TOut{"count 2"});
    EXPECT_EQ(Send(TCmdCommand::ccGetIndex, {1}), TOut{"at 1: 1 0 3"});
    EXPECT_EQ(Send(TCmdCommand::Remove, {1, 3}), TOut{"count 1"});
    EXPECT_EQ(Send(TCmdCommand::Set, {0, 1, 1}), TOut{"count 1"});
    EXPECT_EQ(Selection().GetList(), std::vector<CPlayback*>{second});
    EXPECT_EQ(Send(TCmdCommand::GetCount, {}), TOut{"count 1"});

    // Bad addresses and the commands it has no container for.
    const std::vector<std::pair<TCmdCommand, std::vector<int>>> ignored = {
        {TCmdCommand::Add, {2, 0}},     {TCmdCommand::Add, {-1, 0}},     {TCmdCommand::Add, {0, -1}},
        {TCmdCommand::Add, {0, 16}},    {TCmdCommand::Toggle, {0, 99}},  {TCmdCommand::Set, {0, 2, 0}},
        {TCmdCommand::Set, {0, 0, 8}},  {TCmdCommand::Set, {3, 0, 0}},   {TCmdCommand::Set, {0, 0, -1}},
        {TCmdCommand::All, {}},         {TCmdCommand::Next, {}},         {TCmdCommand::Previous, {}},
        {TCmdCommand::ccGetIndex, {1}}, {TCmdCommand::ccGetIndex, {-1}},
    };
    for (const auto& [command, levels] : ignored) {
        std::vector<int> padded = levels;
        padded.resize(3, -1);
        EXPECT_EQ(Send(command, {padded[0], padded[1], padded[2]}), TOut{}) << static_cast<unsigned>(command);
    }
    EXPECT_EQ(Selection().GetList(), std::vector<CPlayback*>{second});
    EXPECT_EQ(Selection().GetMaximum(), 512u);
    EXPECT_EQ(Send(TCmdCommand::Clear, {}), TOut{"count 0"});
    EXPECT_EQ(Send(TCmdCommand::Clear, {}), TOut{});
}

TEST_F(PlaybackSelectionTest, APlaybackLeavesWithItsBank) {
    Send(TCmdCommand::Add, {0, 9});
    Send(TCmdCommand::Add, {0, 10});
    Send(TCmdCommand::Add, {1, 0});
    Playbacks().Remove(Playbacks().GetItem(ptFader, 1));
    EXPECT_EQ(Drain(TCmdRecepient::SelectionPlayback), TOut{"count 1"});
    EXPECT_EQ(Send(TCmdCommand::ccGetIndex, {0}), TOut{"at 0: 1 0 0"});
    EXPECT_EQ(Send(TCmdCommand::ccGetIndex, {1}), TOut{});
    // Every bank is replaced when the manager is cleared.
    Playbacks().Clear();
    EXPECT_EQ(Drain(TCmdRecepient::SelectionPlayback), TOut{"count 0"});
    EXPECT_EQ(Selection().GetCount(), 0u);
    // And when the engine unwires its managers.
    Send(TCmdCommand::Add, {0, 0});
    Playbacks().ClearManagers();
    EXPECT_EQ(Selection().GetCount(), 0u);
}

} // namespace
