#include "engine/programmer/Programmer.h"

#include "engine/core/ProgrammerTestSupport.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A wash with a programmer value and an empty show of one fader and one
// button bank.
class ProgrammerRecord : public ProgrammerTest {
protected:
    void SetUp() override {
        ProgrammerTest::SetUp();
        m_wash = AddWash(0, 1);
        Playbacks().Clear();
        m_playback = Playbacks().GetItemPlayback(ptFader, 2);
        ASSERT_NE(m_playback, nullptr);
        Reports();
    }
    CPlaybackManager& Playbacks() { return *m_engine->GetPlaybackManager(); }
    CCueManager& Cues() { return *m_engine->GetCueManager(); }
    // A cuelist of the cue manager whose cues set the wash's dimmer to
    // 0.1, 0.2, ...
    CCuelist* AddShowList(const std::string& label, unsigned cues) {
        CCuelist* list = Cues().Add(label, -1, true);
        for (unsigned i = 0; i < cues; ++i) {
            Set(list->AddCue(i, false, true), m_wash, atDimmer, CArg(0.1f * static_cast<float>(i + 1)));
        }
        return list;
    }
    // How often each beep went out since the last call.
    std::vector<unsigned> Beeps() {
        unsigned success = 0;
        unsigned negative = 0;
        for (const CCmdItem& item : Reports()) {
            success += item.GetCommand() == TCmdCommand::ccBeepSuccess ? 1 : 0;
            negative += item.GetCommand() == TCmdCommand::ccBeepNegative ? 1 : 0;
        }
        return {success, negative};
    }

    CFixture* m_wash = nullptr;
    CPlayback* m_playback = nullptr;
};

TEST_F(ProgrammerRecord, RecordingMakesACuelistOnlyWhenThePlaybackHasNone) {
    // Without the Record button, or without a playback, nothing happens.
    Programmer().GetOrAdd(m_wash)->Add(atDimmer, CArg(0.6f));
    EXPECT_FALSE(Programmer().Record(m_playback));
    Dashboard().SetOn(dpbRecord, true);
    EXPECT_FALSE(Programmer().Record(nullptr));
    EXPECT_EQ(Cues().GetCount(), 0u);

    const bool recorded = Programmer().Record(m_playback);
    EXPECT_TRUE(recorded);
    ASSERT_EQ(Cues().GetCount(), 1u);
    CCuelist* list = Cues().GetItem(0u);
    EXPECT_FALSE(list->GetLabel().empty());
    EXPECT_EQ(m_playback->GetLabel(), list->GetLabel());
    EXPECT_EQ(m_playback->GetCuelist(), list);
    ASSERT_EQ(list->GetCountCue(), 1u);
    EXPECT_TRUE(list->Contains(atDimmer, 0));
    EXPECT_FALSE(Dashboard().GetOn(dpbRecord));
    EXPECT_EQ(Beeps(), (std::vector<unsigned>{1, 0}));
    EXPECT_FALSE(Programmer().Empty()) << "recording keeps the programmer";

    // A label that names a cuelist already: nothing recorded, no beep, but
    // the playback binds to it.
    CCuelist* existing = AddShowList("Existing", 1);
    CPlayback* other = Playbacks().GetItemPlayback(ptFader, 3);
    other->SetLabel("existing", true);
    Dashboard().SetOn(dpbRecord, true);
    EXPECT_TRUE(Programmer().Record(other));
    EXPECT_EQ(Cues().GetCount(), 2u);
    EXPECT_EQ(existing->GetCountCue(), 1u);
    EXPECT_EQ(other->GetCuelist(), existing);
    EXPECT_TRUE(Dashboard().GetOn(dpbRecord));
    EXPECT_EQ(Beeps(), (std::vector<unsigned>{0, 0}));

    // An empty programmer records nothing but still binds the playback.
    Programmer().Reset();
    CPlayback* third = Playbacks().GetItemPlayback(ptButton, 0);
    third->SetLabel("Existing", true);
    EXPECT_FALSE(Programmer().Record(third));
    EXPECT_EQ(third->GetCuelist(), existing);
    EXPECT_EQ(Cues().GetCount(), 2u);
}

TEST_F(ProgrammerRecord, EachDeleteTakesOneCueFromTheEnd) {
    CCuelist* list = AddShowList("Show", 3);
    m_playback->Assign(list);
    ASSERT_EQ(m_playback->GetCuelist(), list);
    EXPECT_FALSE(Programmer().Delete(m_playback)) << "the Delete button is off";
    EXPECT_EQ(list->GetCountCue(), 3u);
    Reports();

    struct SPress {
        // Cues left after the press; -1 once the cuelist is gone.
        int cues;
        const char* label;
    };
    const SPress presses[] = {{2, "Show"}, {1, "Show"}, {-1, ""}, {-1, ""}};
    for (const SPress& p : presses) {
        SCOPED_TRACE(p.cues);
        Dashboard().SetOn(dpbKnockout, true);
        EXPECT_TRUE(Programmer().Delete(m_playback));
        EXPECT_FALSE(Dashboard().GetOn(dpbKnockout));
        EXPECT_EQ(Beeps(), (std::vector<unsigned>{0, 1}));
        EXPECT_EQ(m_playback->GetLabel(), p.label);
        if (p.cues >= 0) {
            ASSERT_EQ(Cues().GetItem(std::string("Show")), list);
            EXPECT_EQ(list->GetCountCue(), static_cast<unsigned>(p.cues));
            // The first cues stay: the last one went.
            EXPECT_FLOAT_EQ(
                static_cast<float>(list->GetItemCue(0u)->GetItem(0u)->GetItemAttribute(atDimmer)->GetArgument()), 0.1f);
        } else {
            EXPECT_EQ(Cues().GetCount(), 0u);
            EXPECT_EQ(m_playback->GetCuelist(), nullptr);
        }
    }
    // A label that names no cuelist is emptied.
    m_playback->SetLabel("Nothing", true);
    Dashboard().SetOn(dpbKnockout, true);
    EXPECT_TRUE(Programmer().Delete(m_playback));
    EXPECT_EQ(m_playback->GetLabel(), "");
}

TEST_F(ProgrammerRecord, APlaybackLoadsItsCurrentCueElseItsLast) {
    CCuelist* list = AddShowList("Show", 3);
    m_playback->Assign(list);
    EXPECT_FALSE(Programmer().Load(m_playback)) << "the Load button is off";
    EXPECT_TRUE(Programmer().Empty());

    struct SCase {
        int current;
        float dimmer;
    };
    const SCase cases[] = {{1, 0.2f}, {-1, 0.3f}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.current);
        list->SetCueIndex(c.current);
        // Record turned on would end Load: the two exclude each other.
        Dashboard().SetOn(dpbLoad, true);
        EXPECT_TRUE(Programmer().Load(m_playback));
        EXPECT_FLOAT_EQ(static_cast<float>(Value(m_wash, atDimmer)), c.dimmer);
        EXPECT_FALSE(Dashboard().GetOn(dpbLoad));
        EXPECT_FALSE(Dashboard().GetOn(dpbRecord));
    }

    // No cuelist, no playback: nothing, and the button stays on.
    Dashboard().SetOn(dpbLoad, true);
    EXPECT_FALSE(Programmer().Load(Playbacks().GetItemPlayback(ptFader, 5)));
    EXPECT_FALSE(Programmer().Load(static_cast<CPlayback*>(nullptr)));
    EXPECT_TRUE(Dashboard().GetOn(dpbLoad));
}

} // namespace
