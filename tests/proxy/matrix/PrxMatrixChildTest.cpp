// The layer and member mirrors under a matrix mirror whose engine only
// records, and the layer snapshot of the clipboard.

#include "PrxMatrixTestSupport.h"
#include "proxy/clipboard/PrxClip.h"
#include "proxy/clipboard/PrxClipLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace prx_matrix_child_test {

using namespace prx_matrix_test;

using PrxMatrixChild = PrxMatrixTest;

// What a layer asks for per change code; each code's requests go in one
// macro, at the layer's address.
TEST_F(PrxMatrixChild, LayerChangeCodesAsk) {
    // Two layers are filled so that the reports can name layer 1; a request sent to index 0 by
    // mistake would then show in the item texts.
    Fill(2, 0);
    // A size code also asks for the mask, while ncList and the unknown code 4242 ask for nothing.
    // A member treats ncList differently, as MemberChangeCodesAsk shows.
    const struct {
        unsigned code;
        std::vector<C> asks;
    } cases[] = {
        {ncAll, {C::GetPosition, C::ccGetWidth, C::ccGetHeight, C::GetLabel, C::ccGetMask}},
        {ncPosition, {C::GetPosition}},
        {ncWidth, {C::ccGetWidth, C::ccGetMask}},
        {ncHeight, {C::ccGetHeight, C::ccGetMask}},
        {ncLabel, {C::GetLabel}},
        {ncList, {}},
        {ncRelease, {}},
        {4242u, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        m_matrix.Receive(KitReport(R::MatrixLayer, {1}, c.code));
        // The outer list holds macros, the inner one the items of a macro. It gains an entry only
        // if something is asked, so a code without requests must send no macro at all, not an
        // empty one.
        std::vector<std::vector<std::string>> expected;
        if (!c.asks.empty()) {
            expected.emplace_back();
            for (C command : c.asks) {
                expected.back().push_back(ItemText(LayerItem(1, command)));
            }
        }
        // Taking the macros also empties the engine's record, so the next row sees just its own
        // requests.
        EXPECT_EQ(TakeMacroTexts(), expected);
    }
}

// Layer replies are stored and told only when they differ.
TEST_F(PrxMatrixChild, LayerRepliesFillTheCopy) {
    Fill(1, 0);
    CPrxMatrixLayer& layer = *Layer(0);
    CRecordingObserver observer;
    observer.AddSubject(&layer);
    // Same size as the filled mask but grey instead of white, so the reply differs in its pixels
    // alone.
    COrvelImage mask(20, 10, CColour8(9, 9, 9, 255));
    // Each value differs from what Fill left: label L0, position (0, 0), 20 by 10 and a white
    // mask. The mask comes last and is kept at 20 by 10, although width 7 and height 5 have been
    // stored by then.
    const struct {
        CCmdItem reply;
        unsigned code;
    } cases[] = {
        {LayerItem(0, C::GetLabel, CArg("Front")), ncLabel},
        {LayerItem(0, C::GetPosition, CArg(CPoint(-3, 4))), ncPosition},
        {LayerItem(0, C::ccGetWidth, CArg(7u)), ncWidth},
        {LayerItem(0, C::ccGetHeight, CArg(5u)), ncHeight},
        {LayerItem(0, C::ccGetMask, CArg(mask)), ncLayerMask},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(KitFeed(m_matrix, observer, {c.reply}), std::vector<unsigned>{c.code});
        // The same reply a second time finds its value already held and must stay silent.
        EXPECT_TRUE(KitFeed(m_matrix, observer, {c.reply}).empty());
    }
    EXPECT_EQ(layer.GetLabel(), "Front");
    EXPECT_EQ(layer.GetPosition(), CPoint(-3, 4));
    EXPECT_EQ(layer.GetWidth(), 7u);
    EXPECT_EQ(layer.GetHeight(), 5u);
    EXPECT_EQ(layer.GetMask(), mask);
    EXPECT_EQ(layer.GetIndex(), 0);
    // A reply ends the exchange: none of the ten fed above may send a request back.
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

// Layer setters: one undoable macro when the value differs, nothing when
// it is the mirrored one.
TEST_F(PrxMatrixChild, LayerSetters) {
    Fill(2, 0);
    CPrxMatrixLayer& layer = *Layer(1);
    // Two different coordinates, so that a setter mixing up x and y would be caught.
    m_matrix.Receive(LayerItem(1, C::GetPosition, CArg(CPoint(2, 3))));
    // Drops what the preparation sent; the checks below count macros from here.
    m_engine.TakeMacros();
    // Six calls with the values the mirror already holds: 20 by 10 and L1 from Fill, (2, 3) from
    // the reply, and the layer's own mask.
    layer.SetWidth(20);
    layer.SetHeight(10);
    layer.SetX(2);
    layer.SetY(3);
    layer.SetLabel("L1");
    layer.SetMask(layer.GetMask());
    EXPECT_TRUE(m_engine.TakeMacros().empty());

    // A setter sends the new value and leaves the copy alone. The engine here only records and
    // never reports back, so the undo items below keep carrying the values from before the first
    // edit.
    layer.SetWidth(8);
    ExpectOneMacro({LayerItem(1, C::ccSetWidth, CArg(8u))}, {LayerItem(1, C::ccSetWidth, CArg(20u))});
    layer.SetHeight(4);
    ExpectOneMacro({LayerItem(1, C::ccSetHeight, CArg(4u))}, {LayerItem(1, C::ccSetHeight, CArg(10u))});
    // There is no command for one coordinate: the new x travels with the mirrored y, giving (-5,
    // 3).
    layer.SetX(-5);
    ExpectOneMacro({LayerItem(1, C::ccSetPosition, CArg(CPoint(-5, 3)))},
                   {LayerItem(1, C::ccSetPosition, CArg(CPoint(2, 3)))});
    // The x sent is 2 and not -5, because the SetX before it never reached the copy.
    layer.SetY(9);
    ExpectOneMacro({LayerItem(1, C::ccSetPosition, CArg(CPoint(2, 9)))},
                   {LayerItem(1, C::ccSetPosition, CArg(CPoint(2, 3)))});
    // Only the case differs from L1, and that is enough to count as another label.
    layer.SetLabel("l1");
    ExpectOneMacro({LayerItem(1, C::SetLabel, CArg("l1"))}, {LayerItem(1, C::SetLabel, CArg("L1"))});
    COrvelImage mask(20, 10, CColour8(0, 0, 0, 255));
    layer.SetMask(mask);
    // Reading the undo mask from the layer after SetMask works because the copy still holds the
    // old one.
    ExpectOneMacro({LayerItem(1, C::ccSetMask, CArg(mask))}, {LayerItem(1, C::ccSetMask, CArg(layer.GetMask()))});
    // Confirms that the edits above changed nothing in the copy; that waits for the engine's
    // report.
    EXPECT_EQ(layer.GetWidth(), 20u);
    EXPECT_EQ(layer.GetPosition(), CPoint(2, 3));
}

// Fullsize sends all four items even when nothing would change.
TEST_F(PrxMatrixChild, FullsizeAlwaysSendsFour) {
    Fill(1, 0);
    CPrxMatrixLayer& layer = *Layer(0);
    const COrvelImage white(20, 10, CColour8(255, 255, 255, 255));
    // The first check below uses one list both as commands and as undo, which holds only if the
    // layer starts with a full white mask.
    ASSERT_EQ(layer.GetMask(), white);
    const std::vector<CCmdItem> items = {
        LayerItem(0, C::ccSetPosition, CArg(CPoint(0, 0))),
        LayerItem(0, C::ccSetWidth, CArg(20u)),
        LayerItem(0, C::ccSetHeight, CArg(10u)),
        LayerItem(0, C::ccSetMask, CArg(white)),
    };
    // The layer is already at (0, 0), 20 by 10 and white, so each item equals its undo item.
    layer.Fullsize();
    ExpectOneMacro(items, items);

    // Position and width now differ from full size, height and mask do not; the second check
    // therefore sees changed and unchanged undo values together.
    m_matrix.Receive(LayerItem(0, C::GetPosition, CArg(CPoint(4, 1))));
    m_matrix.Receive(LayerItem(0, C::ccGetWidth, CArg(3u)));
    m_engine.TakeMacros();
    layer.Fullsize();
    // The width sent is still 20 although the layer mirrors 3, so the target does not come from
    // the layer's own size. The undo items do: (4, 1), 3, 10 and white.
    ExpectOneMacro(items, {LayerItem(0, C::ccSetPosition, CArg(CPoint(4, 1))), LayerItem(0, C::ccSetWidth, CArg(3u)),
                           LayerItem(0, C::ccSetHeight, CArg(10u)), LayerItem(0, C::ccSetMask, CArg(white))});
}

// What a member asks for per change code.
TEST_F(PrxMatrixChild, MemberChangeCodesAsk) {
    Fill(0, 2);
    const std::vector<C> everything = {C::ccGetMemberX, C::ccGetMemberY, C::ccGetMemberRotation, C::GetLabel,
                                       C::ccGetSelection};
    // ncList asks for as much as ncAll here. ncPosition splits into two requests because x and y
    // have commands of their own, and ncWidth asks for nothing, as a member has no width to
    // mirror.
    const struct {
        unsigned code;
        std::vector<C> asks;
    } cases[] = {
        {ncAll, everything},
        {ncList, everything},
        {ncPosition, {C::ccGetMemberX, C::ccGetMemberY}},
        {ncSelection, {C::ccGetSelection}},
        {ncRotation, {C::ccGetMemberRotation}},
        {ncMemberX, {C::ccGetMemberX}},
        {ncMemberY, {C::ccGetMemberY}},
        {ncLabel, {C::GetLabel}},
        {ncWidth, {}},
        {ncRelease, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        m_matrix.Receive(KitReport(R::MatrixMember, {1}, c.code));
        // Built as for the layers: no requests means no macro.
        std::vector<std::vector<std::string>> expected;
        if (!c.asks.empty()) {
            expected.emplace_back();
            for (C command : c.asks) {
                expected.back().push_back(ItemText(MemberItem(1, command)));
            }
        }
        EXPECT_EQ(TakeMacroTexts(), expected);
    }
}

// Member replies: floats truncated toward zero, stored and told only when
// they differ; numbers no int holds are kept in range.
TEST_F(PrxMatrixChild, MemberRepliesFillTheCopy) {
    Fill(0, 1);
    CPrxMatrixMember& member = *Member(0);
    CRecordingObserver observer;
    observer.AddSubject(&member);
    // -2.7 must become -2; rounding down would give -3, and rounding to the nearest would give 4
    // for 3.9.
    const struct {
        CCmdItem reply;
        unsigned code;
    } cases[] = {
        {MemberItem(0, C::ccGetMemberX, CArg(3.9f)), ncMemberX},
        {MemberItem(0, C::ccGetMemberY, CArg(-2.7f)), ncMemberY},
        {MemberItem(0, C::ccGetMemberRotation, CArg(90.0f)), ncRotation},
        {MemberItem(0, C::ccGetSelection, CArg(true)), ncSelection},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(KitFeed(m_matrix, observer, {c.reply}), std::vector<unsigned>{c.code});
        // The repeated 3.9 must be compared after truncation, as 3 with 3. Comparing 3.9 with the
        // held 3 would tell a change on each reply.
        EXPECT_TRUE(KitFeed(m_matrix, observer, {c.reply}).empty());
    }
    EXPECT_EQ(member.GetX(), 3);
    EXPECT_EQ(member.GetY(), -2);
    EXPECT_EQ(member.GetRotation(), 90);
    EXPECT_TRUE(member.GetSelected());
    // Converting a float that no int can hold is undefined in C++, so the value has to be limited
    // before the cast: 1e20 ends at the largest int and -1e20 at the smallest.
    m_matrix.Receive(MemberItem(0, C::ccGetMemberX, CArg(1e20f)));
    EXPECT_EQ(member.GetX(), INT32_MAX);
    m_matrix.Receive(MemberItem(0, C::ccGetMemberX, CArg(-1e20f)));
    EXPECT_EQ(member.GetX(), INT32_MIN);
    // NaN compares false with both bounds, so limiting the range does not catch it; it has to be
    // turned into 0 separately.
    m_matrix.Receive(MemberItem(0, C::ccGetMemberX, CArg(std::nanf(""))));
    EXPECT_EQ(member.GetX(), 0);
    // Replies of another kind keep what is held and are counted.
    for (const CCmdItem& reply : {MemberItem(0, C::ccGetMemberY, CArg(5u)), MemberItem(0, C::GetLabel, CArg(2u)),
                                  MemberItem(0, C::ccGetSelection, CArg(0.0f))}) {
        EXPECT_TRUE(KitFeed(m_matrix, observer, {reply}).empty()) << ItemText(reply);
    }
    // The 5u reply would have fitted as a y of 5, yet -2 stays: the kind of the argument is
    // checked and no conversion is tried.
    EXPECT_EQ(member.GetY(), -2);
    EXPECT_TRUE(member.GetSelected());
    // One count for each of the three replies above; the out-of-range numbers and NaN were floats
    // and are not counted.
    EXPECT_EQ(member.GetCounters().wrong_kind, 3u);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

// A label that names no patched sub-fixture leaves the member unlinked:
// only the label is told.
TEST_F(PrxMatrixChild, LabelWithoutFixtureStaysUnlinked) {
    Fill(0, 1);
    CPrxMatrixMember& member = *Member(0);
    CRecordingObserver observer;
    observer.AddSubject(&member);
    // The member goes from no link to no link, so ncFixtureLink is not told along with the label.
    EXPECT_EQ(KitFeed(m_matrix, observer, {MemberItem(0, C::GetLabel, CArg("Wash 1 - [01]"))}),
              std::vector<unsigned>{ncLabel});
    EXPECT_EQ(member.GetLabel(), "Wash 1 - [01]");
    EXPECT_EQ(member.GetFixtureSub(), nullptr);
    // Without a fixture there are no cells, and a member occupies points through its cells only.
    EXPECT_FALSE(member.Occupies(CPoint(0, 0)));
}

// Member setters; AddX and AddY always send, 0 included.
TEST_F(PrxMatrixChild, MemberSetters) {
    Fill(0, 2);
    CPrxMatrixMember& member = *Member(1);
    // Values other than 0 and false let the undo items below be told apart from defaults.
    m_matrix.Receive(MemberItem(1, C::ccGetMemberX, CArg(4.0f)));
    m_matrix.Receive(MemberItem(1, C::ccGetMemberY, CArg(6.0f)));
    m_matrix.Receive(MemberItem(1, C::ccGetSelection, CArg(true)));
    member.SetX(4);
    member.SetY(6);
    member.SetRotation(0);
    member.SetSelected(true);
    member.SetLabel("M1");
    EXPECT_TRUE(m_engine.TakeMacros().empty());

    // An add of 0 has no mirrored value to compare with and is sent like any other amount.
    member.AddX(0);
    ExpectOneMacro({MemberItem(1, C::ccAddMemberX, CArg(0.0f))}, {MemberItem(1, C::ccAddMemberX, CArg(0.0f))});
    // An add is undone by the opposite amount, -3 by 3, whereas the setters below undo with the
    // mirrored value.
    member.AddY(-3);
    ExpectOneMacro({MemberItem(1, C::ccAddMemberY, CArg(-3.0f))}, {MemberItem(1, C::ccAddMemberY, CArg(3.0f))});
    // The undo value is 4, what the copy holds; the adds sent before did not move it.
    member.SetX(7);
    ExpectOneMacro({MemberItem(1, C::ccSetMemberX, CArg(7.0f))}, {MemberItem(1, C::ccSetMemberX, CArg(4.0f))});
    member.SetY(-1);
    ExpectOneMacro({MemberItem(1, C::ccSetMemberY, CArg(-1.0f))}, {MemberItem(1, C::ccSetMemberY, CArg(6.0f))});
    member.SetRotation(270);
    ExpectOneMacro({MemberItem(1, C::ccSetMemberRotation, CArg(270.0f))},
                   {MemberItem(1, C::ccSetMemberRotation, CArg(0.0f))});
    member.SetSelected(false);
    ExpectOneMacro({MemberItem(1, C::ccSetSelection, CArg(false))}, {MemberItem(1, C::ccSetSelection, CArg(true))});
    member.SetLabel("Other");
    ExpectOneMacro({MemberItem(1, C::SetLabel, CArg("Other"))}, {MemberItem(1, C::SetLabel, CArg("M1"))});
    EXPECT_EQ(member.GetX(), 4);

    // An unselected member's selection is undone back to false.
    Member(0)->SetSelected(true);
    ExpectOneMacro({MemberItem(0, C::ccSetSelection, CArg(true))}, {MemberItem(0, C::ccSetSelection, CArg(false))});
}

// Children without a matrix send nothing and know no index.
TEST(PrxMatrixOrphans, SendNothing) {
    // Null stands for the missing matrix. With no index and no engine to send to, the calls below
    // have to return quietly; the test passes if none of them dereferences it.
    CPrxMatrixLayer layer(nullptr, nullptr);
    CPrxMatrixMember member(nullptr, nullptr);
    EXPECT_EQ(layer.GetIndex(), -1);
    EXPECT_EQ(member.GetIndex(), -1);
    EXPECT_EQ(layer.GetWidth(), 0u);
    layer.SetLabel("x");
    layer.Fullsize();
    member.AddX(1);
    member.Receive(MemberItem(0, C::Notify));
    layer.Receive(LayerItem(0, C::Notify));
}

// The layer snapshot copies size, position and label and pastes them as
// four items for recipient 136 without undo items.
TEST_F(PrxMatrixChild, ClipLayerCopiesAndPastes) {
    Fill(1, 0);
    // Position and height are changed by replies while width and label stay as filled, so the
    // snapshot must read the mirror's current values.
    m_matrix.Receive(LayerItem(0, C::GetPosition, CArg(CPoint(1, 2))));
    m_matrix.Receive(LayerItem(0, C::ccGetHeight, CArg(3u)));
    CPrxClipLayer snapshot;
    snapshot = *Layer(0);
    EXPECT_EQ(snapshot.GetWidth(), 20u);
    EXPECT_EQ(snapshot.GetHeight(), 3u);
    EXPECT_EQ(snapshot.GetPosition(), CPoint(1, 2));
    EXPECT_EQ(snapshot.GetLabel(), "L0");
    CCmdMacro macro;
    // The target index 6 is the caller's choice and has nothing to do with layer 0, which the
    // snapshot was taken from.
    snapshot.SetCommands(macro, 6);
    EXPECT_EQ(ItemTexts(ItemsOf(macro)),
              ItemTexts({LayerItem(6, C::ccSetWidth, CArg(20u)), LayerItem(6, C::ccSetHeight, CArg(3u)),
                         LayerItem(6, C::ccSetPosition, CArg(CPoint(1, 2))), LayerItem(6, C::SetLabel, CArg("L0"))}));
    EXPECT_TRUE(UndoItemsOf(macro).empty());

    CPrxClip clip;
    clip = *Layer(0);
    EXPECT_EQ(clip.GetType(), ctLayer);
    EXPECT_EQ(clip.GetLayer().GetLabel(), "L0");
    // A clip that was never assigned still answers with a layer, one of width 0.
    EXPECT_EQ(CPrxClip().GetLayer().GetWidth(), 0u);
}

} // namespace prx_matrix_child_test
