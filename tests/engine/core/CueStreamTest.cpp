/*
 * Checks how a cue stream runs, saves, loads, takes commands and reports edits, with one fixture,
 * one cue list and one target. Run is driven by hand with explicit times, and its result is read
 * as a state: 1 when the stream is entered, 2 while it fades, 3 when it has finished. A stream
 * holds its own changes, and the first cue also gets temporary tracked ones for attributes that
 * only later cues set. The two kinds are counted separately, so the tests check both counts along
 * with the values that reach the target.
 */
#include "engine/core/CueTestSupport.h"

#include <tinyxml.h>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

namespace {

// The pointers are borrowed from the show that the base class sets up, and nothing here deletes
// them. Every test starts with one cue whose stream has no changes.
class CueStreamTest : public CueTest {
protected:
    void SetUp() override {
        CueTest::SetUp();
        m_wash = AddWash(0, 1);
        m_list = AddCuelist();
        m_cue = m_list->AddCue(0, false, true);
        m_list->AddTarget(m_wash, true);
        // Taken last, once the cue exists and the list has its target.
        m_stream = m_cue->GetItem(0);
    }
    CCueTarget* Target() const { return m_list->GetItemTarget(0u); }
    // Lists the changes in stored order, so a test can tell sorting from mere membership.
    std::vector<TAttribute> Order() const {
        std::vector<TAttribute> order;
        for (unsigned i = 0; i < m_stream->GetCount(); ++i) {
            order.push_back(m_stream->GetItem(i)->GetAttribute());
        }
        return order;
    }

    CFixture* m_wash = nullptr;
    CCuelist* m_list = nullptr;
    CCue* m_cue = nullptr;
    CCueStream* m_stream = nullptr;
};

TEST_F(CueStreamTest, AnEmptyStreamFinishesAtOnce) {
    EXPECT_EQ(m_stream->Run(0.0, Target(), 1.0f), 3);
    // With nothing to apply, the target isn't needed, so even a null one gives 3.
    EXPECT_EQ(m_stream->Run(0.0, nullptr, 1.0f), 3);
}

TEST_F(CueStreamTest, TheFirstCueReturnsTrackedAttributesToDefaults) {
    CCue* later = m_list->AddCue(1, false, true);
    Set(later, m_wash, atDimmer, CArg(1.0f));
    Set(later, m_wash, atZoom, CArg(1.0f));
    // The first cue sets the dimmer itself, so of the two attributes the later cue holds, only
    // zoom is left to track.
    Set(m_cue, m_wash, atDimmer, CArg(0.0f));
    Times(m_cue, 0.0, 1.0, 1.0);

    EXPECT_EQ(m_stream->Run(0.0, Target(), 1.0f), 1);
    ASSERT_EQ(m_stream->GetCountTracked(), 1u);
    EXPECT_EQ(m_stream->GetItemTracked(0)->GetAttribute(), atZoom);
    // The tracked argument is the zoom default of 0.5, not the 1.0 that the later cue stores.
    EXPECT_FLOAT_EQ(static_cast<float>(m_stream->GetItemTracked(0)->GetArgument()), 0.5f);
    // Not part of the stream's own changes.
    EXPECT_EQ(m_stream->GetCount(), 1u);
    EXPECT_EQ(m_stream->Run(0.5, Target(), 1.0f), 2);
    // Zoom fades from 0 to 0.5 over one second, so half way it is 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(static_cast<float>(Target()->FindValue(atZoom)->value.ToArg()), 0.25f, 1e-5);
    EXPECT_EQ(m_stream->Run(1.0, Target(), 1.0f), 3);
    EXPECT_FLOAT_EQ(static_cast<float>(Target()->FindValue(atZoom)->value.ToArg()), 0.5f);
    // Reaching the end drops the tracked changes, while the value they set stays on the target.
    EXPECT_EQ(m_stream->GetCountTracked(), 0u);

    // A later cue tracks nothing.
    CCueStream* stream = later->GetItem(0);
    EXPECT_EQ(stream->Run(0.0, Target(), 1.0f), 1);
    EXPECT_EQ(stream->GetCountTracked(), 0u);
}

// A stream of the first cue whose only values are tracked ones is entered
// once per run of the cue, not in every cycle.
TEST_F(CueStreamTest, TrackedChangesAreMadeOncePerRun) {
    CCue* later = m_list->AddCue(1, false, true);
    // The first cue gets no change of its own here. Without the tracked zoom its stream would be
    // empty and Run would return 3 at once.
    Set(later, m_wash, atZoom, CArg(1.0f));
    Times(m_cue, 0.0, 1.0, 1.0);

    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(m_stream->Run(0.0, Target(), 1.0f), 1);
        for (const double time : {0.25, 0.5, 0.75}) {
            EXPECT_EQ(m_stream->Run(time, Target(), 1.0f), 2) << time;
            // A count that grew from cycle to cycle would mean the tracked change was being made
            // again.
            EXPECT_EQ(m_stream->GetCountTracked(), 1u) << time;
        }
        // The second run expects 0.375 as well, so its fade has to start from 0 again. Starting
        // from the 0.5 where the first run ended, the value would not move.
        EXPECT_NEAR(static_cast<float>(Target()->FindValue(atZoom)->value.ToArg()), 0.5f * 0.75f, 1e-5);
        EXPECT_EQ(m_stream->Run(1.0, Target(), 1.0f), 3);
        EXPECT_EQ(m_stream->GetCountTracked(), 0u);
        // The cue runs again after its reset.
        m_stream->Reset();
    }
}

TEST_F(CueStreamTest, SavingSortsTheChangesByAttribute) {
    // Added out of order on purpose, so that the sorted result can't come from insertion order.
    for (TAttribute attribute : {atZoom, atDimmer, atPosition}) {
        m_stream->Add(attribute, true);
    }
    m_stream->GetItemAttribute(atDimmer)->SetPaletteIndex(12);
    // Still in insertion order: it is Save that reorders the stream itself, not just the written
    // elements.
    EXPECT_EQ(m_stream->GetAttributes(), (std::vector<TAttribute>{atZoom, atDimmer, atPosition}));
    TiXmlElement element("stream");
    m_stream->Save(&element);
    EXPECT_EQ(Order(), (std::vector<TAttribute>{atPosition, atDimmer, atZoom}));
    std::vector<std::string> names;
    for (const TiXmlElement* change = element.FirstChildElement("change"); change != nullptr;
         change = change->NextSiblingElement("change")) {
        names.push_back(change->Attribute("attribute"));
        // A palette reference is saved instead of the value.
        EXPECT_EQ(change->Attribute("palette") != nullptr, names.back() == AttributeToString(atDimmer));
        EXPECT_EQ(change->FirstChildElement("argument") == nullptr, names.back() == AttributeToString(atDimmer));
    }
    // Also catches an element with no change children, for which the loop above would check
    // nothing.
    EXPECT_EQ(names, (std::vector<std::string>{AttributeToString(atPosition), AttributeToString(atDimmer),
                                               AttributeToString(atZoom)}));
    EXPECT_FALSE(m_stream->GetItem(0)->GetModified());
}

TEST_F(CueStreamTest, LoadingMergesChildrenWithoutAnAttribute) {
    TiXmlDocument document;
    document.Parse(R"(<stream>
        <change palette="x" delay="-5" fade_in="garbage"><argument type="Float">0.75</argument></change>
        <change attribute="dimmer"/>
        <change attribute="No such thing" palette="0x10"/>
        <change attribute="Zoom"><argument type="Float">0.1</argument><argument type="Float">0.3</argument></change>
        text
        <change attribute="Focus" palette="4"/>
    </stream>)");
    ASSERT_FALSE(document.Error());
    m_stream->Load(document.RootElement());
    // Each child left at attribute 60 (none, unknown, not an element) is
    // read on by the next child.
    ASSERT_EQ(Order(), (std::vector<TAttribute>{atDimmer, atZoom, atFocus}));
    const CCueChange* dimmer = m_stream->GetItem(0);
    EXPECT_FLOAT_EQ(static_cast<float>(dimmer->GetArgument()), 0.75f);
    // The unreadable palette "x" from the first child leaves the index at -1, while that child's
    // 0.75 carries over to the dimmer.
    EXPECT_EQ(dimmer->GetPaletteIndex(), -1);
    const CCueChange* zoom = m_stream->GetItem(1);
    // 0x10 is read as hexadecimal, giving 16, and comes from the child with the unknown attribute
    // name.
    EXPECT_EQ(zoom->GetPaletteIndex(), 16);
    // The last argument wins.
    EXPECT_FLOAT_EQ(static_cast<float>(zoom->GetArgument()), 0.3f);
    EXPECT_EQ(m_stream->GetItem(2)->GetPaletteIndex(), 4);
    EXPECT_EQ(m_stream->GetAttributes(), (std::vector<TAttribute>{atDimmer, atZoom, atFocus}));
    EXPECT_EQ(m_stream->GetCountAttribute(), 3u);
    // An unsigned index returns the attribute at that position, while a TAttribute argument, as
    // used in the saving test, returns the change itself. An index past the end gives atParked.
    EXPECT_EQ(m_stream->GetItemAttribute(2u), atFocus);
    EXPECT_EQ(m_stream->GetItemAttribute(3u), atParked);
    // A change still waiting for its attribute is not listed.
    m_stream->Add(atParked, true);
    EXPECT_EQ(m_stream->GetCountAttribute(), 3u);
}

TEST_F(CueStreamTest, CommandsAddChangesOnce) {
    CCmdItem add(TCmdRecepient::CueStream, TCmdCommand::Add);
    add.SetArgument1(CArg(static_cast<unsigned>(atZoom)));
    add.SetArgument2(CArg(0.2f));
    m_stream->Receive(add);
    // The same attribute again overwrites the existing change, 0.2 becoming 0.6, instead of adding
    // a second one.
    add.SetArgument2(CArg(0.6f));
    m_stream->Receive(add);
    ASSERT_EQ(m_stream->GetCount(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(m_stream->GetItem(0)->GetArgument()), 0.6f);

    CCmdItem palette(TCmdRecepient::CueStream, TCmdCommand::ccAddPalette);
    struct SCase {
        unsigned attribute;
        float index;
        int expected;
    };
    // The rows build on each other, so their order matters. 9.7 is cut to 9, NaN leaves that 9
    // alone, and 3e38 is clamped to the largest int. The last two rows name attributes out of
    // range and must leave the clamped index as it was.
    const SCase cases[] = {
        {atZoom, 9.7f, 9},
        {atZoom, std::numeric_limits<float>::quiet_NaN(), 9},
        {atZoom, 3e38f, std::numeric_limits<int>::max()},
        {61, 1.0f, std::numeric_limits<int>::max()},
        {4000000000u, 1.0f, std::numeric_limits<int>::max()},
    };
    for (const SCase& c : cases) {
        palette.SetArgument1(CArg(c.attribute));
        palette.SetArgument2(CArg(c.index));
        m_stream->Receive(palette);
        EXPECT_EQ(m_stream->GetItem(0)->GetPaletteIndex(), c.expected) << c.attribute << " " << c.index;
    }
    add.SetArgument1(CArg(60u));
    m_stream->Receive(add);
    // Covers the palette rows too: neither 61 nor 4000000000 may have added a change.
    EXPECT_EQ(m_stream->GetCount(), 1u);

    // Changes are addressed at index level 3.
    CCmdItem get(TCmdRecepient::CueChange, TCmdCommand::GetAttribute);
    get.SetIndexSubSubSub(0);
    m_stream->Receive(get);
    // The stream holds a single change, so index 5 matches nothing and must produce no reply.
    get.SetIndexSubSubSub(5);
    m_stream->Receive(get);
    const std::vector<CCmdItem> replies = Reports(TCmdRecepient::CueChange, TCmdCommand::GetAttribute);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].GetArgument1().GetUnsigned(), static_cast<unsigned>(atZoom));
}

// Every edit below a cue reaches the cue's and its list's modified flags,
// the quiet ones of a load or a merge too, while the changes the run makes
// for tracked attributes reach neither.
TEST_F(CueStreamTest, EditsBelowACueMarkItModifiedAndTrackedChangesDoNot) {
    struct SEdit {
        const char* kind;
        std::function<void(CCueStream&, CCue&)> edit;
    };
    const std::vector<SEdit> edits = {
        {"a change edited", [](CCueStream& stream, CCue&) { stream.GetItem(0)->SetArgument(CArg(0.3f)); }},
        {"a change added", [](CCueStream& stream, CCue&) { stream.Add(atZoom, false); }},
        {"a change added quietly", [](CCueStream& stream, CCue&) { stream.Add(atZoom, true); }},
        {"a change removed", [](CCueStream& stream, CCue&) { stream.Remove(atDimmer); }},
        {"the stream cleared", [](CCueStream& stream, CCue&) { stream.Clear(); }},
        {"a stream added quietly", [](CCueStream&, CCue& cue) { cue.Add(true); }},
    };
    for (const SEdit& row : edits) {
        SCOPED_TRACE(row.kind);
        // Each row needs the same start: no zoom, so that adding it is a real edit, and a dimmer
        // to edit or remove, which earlier rows may have taken away.
        m_stream->Remove(atZoom);
        Set(m_cue, m_wash, atDimmer, CArg(0.0f));
        // Cleared after the preparation, which itself marks the list as modified. Clearing at the
        // list also clears the cue, as the final checks rely on.
        m_list->SetModified(false);
        ASSERT_FALSE(m_list->GetModified());
        row.edit(*m_stream, *m_cue);
        EXPECT_TRUE(m_cue->GetModified());
        EXPECT_TRUE(m_list->GetModified());
    }

    // The run tracks the zoom the later cue holds: made and reset in the
    // stream, but not part of the show.
    CCue* later = m_list->AddCue(1, false, true);
    Set(later, m_wash, atZoom, CArg(1.0f));
    // Zoom must not be one of the stream's own changes, or the run would have nothing to track.
    // The flags are cleared after this last edit, so only Run could set them again.
    m_stream->Remove(atZoom);
    m_list->SetModified(false);
    EXPECT_EQ(m_stream->Run(0.0, Target(), 1.0f), 1);
    // Makes sure a tracked change really exists, since otherwise the unmodified flags below would
    // prove nothing.
    ASSERT_EQ(m_stream->GetCountTracked(), 1u);
    EXPECT_FALSE(m_cue->GetModified());
    EXPECT_FALSE(m_list->GetModified());
}

} // namespace
