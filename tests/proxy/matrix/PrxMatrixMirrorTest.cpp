// The matrix mirror on a root whose engine only records: what it asks for,
// how replies fill its copy, how count replies grow and shrink its lists,
// and what its edits send.

#include "PrxMatrixTestSupport.h"
#include "proxy/SubjectList.h"
#include "proxy/clipboard/PrxClipboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prx_matrix_mirror_test {

using namespace prx_matrix_test;

// Anything with a label stands in for a sub-fixture mirror.
struct SPrxMatrixFakeSub {
    std::string label;
    std::string GetLabel() const { return label; }
};

using PrxMatrixMirror = PrxMatrixTest;

// Each change code asks for what it concerns, all in one macro; other codes
// ask for nothing.
TEST_F(PrxMatrixMirror, ChangeCodesAskForWhatTheyConcern) {
    const std::vector<C> everything = {C::ccGetCountMember, C::ccGetCountLayer, C::ccGetWidth, C::ccGetHeight,
                                       C::ccGetImage,       C::ccGetIndicate,   C::ccGetMix};
    const struct {
        unsigned code;
        std::vector<C> asks;
    } cases[] = {
        {ncAll, everything},
        {ncList, everything},
        {ncListMember, {C::ccGetCountMember}},
        {ncListLayer, {C::ccGetCountLayer}},
        {ncMatrixIndicate, {C::ccGetIndicate}},
        {ncMatrixFrame, {C::ccGetImage}},
        {ncWidth, {C::ccGetWidth}},
        {ncHeight, {C::ccGetHeight}},
        {ncModified, {}},
        {ncLabel, {}},
        {999999u, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        m_matrix.Receive(KitReport(R::Matrix, {}, c.code));
        std::vector<std::vector<std::string>> expected;
        if (!c.asks.empty()) {
            expected.emplace_back();
            for (C command : c.asks) {
                expected.back().push_back(ItemText(MatrixItem(command)));
            }
        }
        EXPECT_EQ(TakeMacroTexts(), expected);
    }
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    m_matrix.Receive(KitReport(R::Matrix, {}, ncRelease));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncRelease});
}

// A reply that differs is stored and told once; the same reply again
// changes nothing.
TEST_F(PrxMatrixMirror, RepliesFillTheCopy) {
    COrvelImage frame(20, 10, CColour8(1, 2, 3, 255));
    const struct {
        CCmdItem reply;
        unsigned code;
    } cases[] = {
        {MatrixItem(C::ccGetWidth, CArg(20u)), ncWidth},
        {MatrixItem(C::ccGetHeight, CArg(10u)), ncHeight},
        {MatrixItem(C::ccGetIndicate, CArg(true)), ncMatrixIndicate},
        {MatrixItem(C::ccGetMix, CArg(static_cast<unsigned>(mxPriority))), ncMatrixMix},
        {MatrixItem(C::ccGetImage, CArg(frame)), ncImage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(KitFeed(m_matrix, m_observer, {c.reply}), std::vector<unsigned>{c.code});
        EXPECT_TRUE(KitFeed(m_matrix, m_observer, {c.reply}).empty());
    }
    EXPECT_EQ(m_matrix.GetWidth(), 20u);
    EXPECT_EQ(m_matrix.GetHeight(), 10u);
    EXPECT_TRUE(m_matrix.GetIndicate());
    EXPECT_EQ(m_matrix.GetMix(), mxPriority);
    COrvelImage copy;
    m_matrix.Get(copy);
    EXPECT_EQ(copy, frame);
    // Replies of another kind keep what is held and are counted.
    for (const CCmdItem& reply : {MatrixItem(C::ccGetWidth, CArg(5.0f)), MatrixItem(C::ccGetIndicate, CArg(0u)),
                                  MatrixItem(C::ccGetImage, CArg(2u))}) {
        EXPECT_TRUE(KitFeed(m_matrix, m_observer, {reply}).empty()) << ItemText(reply);
    }
    EXPECT_EQ(m_matrix.GetWidth(), 20u);
    EXPECT_TRUE(m_matrix.GetIndicate());
    m_matrix.Get(copy);
    EXPECT_EQ(copy, frame);
    EXPECT_EQ(m_matrix.GetCounters().wrong_kind, 3u);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

// A member count of 0 deletes every member from the end, clears the member
// selection and tells 87 once.
TEST_F(PrxMatrixMirror, MemberCountZeroDeletesFromTheEnd) {
    Fill(0, 3);
    CRecordingObserver members;
    for (unsigned i = 0; i < 3; ++i) {
        members.AddSubject(Member(i));
    }
    const std::vector<const CSubject*> order = {Member(2), Member(1), Member(0)};
    CPrxSelectionMatrixMember& selection = *m_root.GetSelectionMatrixMember();
    selection.Add(Member(1), true);
    selection.Add(Member(2), true);
    CRecordingObserver selection_observer;
    selection_observer.AddSubject(&selection);

    EXPECT_EQ(KitFeed(m_matrix, m_observer, {MatrixItem(C::ccGetCountMember, CArg(0u))}),
              std::vector<unsigned>{ncListMember});
    EXPECT_EQ(m_matrix.GetCountMember(), 0u);
    std::vector<const CSubject*> released;
    for (const auto& notice : members.notices) {
        if (notice.code == ncRelease && (released.empty() || released.back() != notice.subject)) {
            released.push_back(notice.subject);
        }
    }
    EXPECT_EQ(released, order);
    EXPECT_EQ(selection.GetCount(), 0u);
    EXPECT_EQ(selection.GetCountChanged(), 0u);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

// An equal count deletes and creates nothing and tells nothing, but every
// member still asks for its whole state.
TEST_F(PrxMatrixMirror, EqualMemberCountOnlyRefreshes) {
    Fill(0, 2);
    CPrxMatrixMember* first = Member(0);
    CPrxSelectionMatrixMember& selection = *m_root.GetSelectionMatrixMember();
    selection.Add(first, true);
    EXPECT_TRUE(KitFeed(m_matrix, m_observer, {MatrixItem(C::ccGetCountMember, CArg(2u))}).empty());
    EXPECT_EQ(Member(0), first);
    EXPECT_EQ(selection.GetCount(), 1u);
    std::vector<std::vector<std::string>> expected;
    for (int i = 0; i < 2; ++i) {
        expected.push_back({});
        for (C command : {C::ccGetMemberX, C::ccGetMemberY, C::ccGetMemberRotation, C::GetLabel, C::ccGetSelection}) {
            expected.back().push_back(ItemText(MemberItem(i, command)));
        }
    }
    EXPECT_EQ(TakeMacroTexts(), expected);
    // Growing tells 87 and keeps the selection.
    EXPECT_EQ(KitFeed(m_matrix, m_observer, {MatrixItem(C::ccGetCountMember, CArg(4u))}),
              std::vector<unsigned>{ncListMember});
    EXPECT_EQ(m_matrix.GetCountMember(), 4u);
    EXPECT_EQ(selection.GetCount(), 1u);
}

// Shrinking the layers from 5 to 4 deletes the mirror at position 0; the
// four left ask for the state of engine layers 0 to 3.
TEST_F(PrxMatrixMirror, LayerShrinkDeletesFromTheFront) {
    Fill(5, 0);
    std::vector<CPrxMatrixLayer*> before;
    for (unsigned i = 0; i < 5; ++i) {
        before.push_back(Layer(i));
    }
    EXPECT_EQ(KitFeed(m_matrix, m_observer, {MatrixItem(C::ccGetCountLayer, CArg(4u))}),
              std::vector<unsigned>{ncListLayer});
    ASSERT_EQ(m_matrix.GetCountLayer(), 4u);
    std::vector<std::vector<std::string>> expected;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Layer(static_cast<unsigned>(i)), before[static_cast<size_t>(i) + 1]);
        expected.push_back({});
        for (C command : {C::GetPosition, C::ccGetWidth, C::ccGetHeight, C::GetLabel, C::ccGetMask}) {
            expected.back().push_back(ItemText(LayerItem(i, command)));
        }
    }
    EXPECT_EQ(TakeMacroTexts(), expected);
    // The engine's layers 0 to 3 answer.
    for (int i = 0; i < 4; ++i) {
        m_matrix.Receive(LayerItem(i, C::GetLabel, CArg("L" + std::to_string(i))));
    }
    for (unsigned i = 0; i < 4; ++i) {
        EXPECT_EQ(Layer(i)->GetLabel(), "L" + std::to_string(i));
    }
    // A count that reads negative counts as 0.
    m_matrix.Receive(MatrixItem(C::ccGetCountLayer, CArg(0xFFFFFFFFu)));
    EXPECT_EQ(m_matrix.GetCountLayer(), 0u);
}

// Code 113 removes the member at index level 0 and tells 3; an index
// outside the list changes nothing.
TEST_F(PrxMatrixMirror, RemovedCodeDropsOneMember) {
    Fill(0, 3);
    CPrxMatrixMember* last = Member(2);
    m_root.GetSelectionMatrixMember()->Add(Member(1), true);
    EXPECT_EQ(KitFeed(m_matrix, m_observer, {KitReport(R::Matrix, {1}, ncRemoved)}), std::vector<unsigned>{ncList});
    ASSERT_EQ(m_matrix.GetCountMember(), 2u);
    EXPECT_EQ(Member(1), last);
    EXPECT_EQ(m_root.GetSelectionMatrixMember()->GetCount(), 0u);
    EXPECT_TRUE(KitFeed(m_matrix, m_observer, {KitReport(R::Matrix, {7}, ncRemoved)}).empty());
    m_matrix.RemoveDirect(nullptr);
    EXPECT_EQ(m_matrix.GetCountMember(), 2u);
}

// Items past the counts, other recipients and unknown commands change
// nothing and send nothing.
TEST_F(PrxMatrixMirror, BadItemsAreIgnored) {
    Fill(2, 2);
    EXPECT_TRUE(KitFeed(m_matrix, m_observer,
                        {LayerItem(2, C::GetLabel, CArg("X")), LayerItem(-1, C::GetLabel, CArg("X")),
                         MemberItem(5, C::ccGetMemberX, CArg(3.0f)), MemberItem(-3, C::GetLabel, CArg("X")),
                         KitItem(R::PatternPage, C::GetLabel, {0}, CArg("X")), MatrixItem(C::ccDigest, CArg(1u)),
                         LayerItem(0, C::ccAddMemberX, CArg(1.0f)), MemberItem(0, C::ccGetMask, CArg(2u))})
                    .empty());
    EXPECT_EQ(Layer(0)->GetLabel(), "L0");
    EXPECT_EQ(Layer(1)->GetLabel(), "L1");
    EXPECT_EQ(Member(0)->GetX(), 0);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
    EXPECT_EQ(m_matrix.GetCounters().unknown, 1u);
    EXPECT_EQ(Layer(0)->GetCounters().unknown, 1u);
    EXPECT_EQ(Member(0)->GetCounters().unknown, 1u);
}

// A reply of another kind than its row's is counted by the mirror it
// reaches and stores nothing: no value, count or frame changes, nothing is
// told and nothing asked.
TEST_F(PrxMatrixMirror, RepliesOfAnotherKindAreCountedAndStoreNothing) {
    Fill(1, 1);
    m_matrix.Receive(MemberItem(0, C::ccGetMemberX, CArg(4.0f)));
    m_observer.TakeCodes();
    CRecordingObserver children;
    children.AddSubject(Layer(0));
    children.AddSubject(Member(0));
    const auto state = [this] {
        const CPrxMatrixLayer& layer = *Layer(0);
        const CPrxMatrixMember& member = *Member(0);
        COrvelImage frame;
        m_matrix.Get(frame);
        return std::to_string(m_matrix.GetWidth()) + "x" + std::to_string(m_matrix.GetHeight()) + " " +
               std::to_string(m_matrix.GetMix()) + std::to_string(m_matrix.GetIndicate()) + " " +
               std::to_string(m_matrix.GetCountLayer()) + "/" + std::to_string(m_matrix.GetCountMember()) + " " +
               std::to_string(frame.GetWidth()) + " " + layer.GetLabel() + " " +
               std::to_string(layer.GetPosition().GetX()) + " " + std::to_string(layer.GetWidth()) + " " +
               std::to_string(layer.GetMask().GetWidth()) + " " + member.GetLabel() + " " +
               std::to_string(member.GetX()) + std::to_string(member.GetSelected());
    };
    const std::string before = state();
    const struct {
        CCmdItem reply;
        const SMirrorCounters* counters;
    } cases[] = {
        {MatrixItem(C::ccGetWidth, CArg(3.0f)), &m_matrix.GetCounters()},
        {MatrixItem(C::ccGetHeight, CArg("5")), &m_matrix.GetCounters()},
        {MatrixItem(C::ccGetIndicate, CArg(1u)), &m_matrix.GetCounters()},
        {MatrixItem(C::ccGetMix, CArg(true)), &m_matrix.GetCounters()},
        {MatrixItem(C::ccGetImage, CArg(7u)), &m_matrix.GetCounters()},
        {MatrixItem(C::ccGetCountMember, CArg(0.0f)), &m_matrix.GetCounters()},
        {MatrixItem(C::ccGetCountLayer, CArg("0")), &m_matrix.GetCounters()},
        {MatrixItem(C::Notify, CArg(1.0f)), &m_matrix.GetCounters()},
        {LayerItem(0, C::GetLabel, CArg(3u)), &Layer(0)->GetCounters()},
        {LayerItem(0, C::GetPosition, CArg(2u)), &Layer(0)->GetCounters()},
        {LayerItem(0, C::ccGetWidth, CArg(2.0f)), &Layer(0)->GetCounters()},
        {LayerItem(0, C::ccGetMask, CArg(5u)), &Layer(0)->GetCounters()},
        {MemberItem(0, C::ccGetMemberX, CArg(9u)), &Member(0)->GetCounters()},
        {MemberItem(0, C::GetLabel, CArg(1.0f)), &Member(0)->GetCounters()},
        {MemberItem(0, C::ccGetSelection, CArg(1u)), &Member(0)->GetCounters()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ItemText(c.reply));
        const unsigned counted = c.counters->wrong_kind;
        m_matrix.Receive(c.reply);
        EXPECT_EQ(c.counters->wrong_kind, counted + 1);
        EXPECT_EQ(state(), before);
    }
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    EXPECT_TRUE(children.TakeCodes().empty());
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

// Setters send one undoable macro only when the value differs; the copy
// waits for the engine.
TEST_F(PrxMatrixMirror, SettersSendOneUndoableMacro) {
    Fill(0, 0);
    m_matrix.SetWidth(20);
    m_matrix.SetHeight(10);
    m_matrix.SetMix(mxBlend);
    m_matrix.SetIndicate(false);
    EXPECT_TRUE(m_engine.TakeMacros().empty());

    m_matrix.SetWidth(30);
    ExpectOneMacro({MatrixItem(C::ccSetWidth, CArg(30u))}, {MatrixItem(C::ccSetWidth, CArg(20u))});
    EXPECT_EQ(m_matrix.GetWidth(), 20u);
    m_matrix.SetHeight(5);
    ExpectOneMacro({MatrixItem(C::ccSetHeight, CArg(5u))}, {MatrixItem(C::ccSetHeight, CArg(10u))});
    m_matrix.SetMix(mxPriority);
    ExpectOneMacro({MatrixItem(C::ccSetMix, CArg(1u))}, {MatrixItem(C::ccSetMix, CArg(0u))});
    m_matrix.SetIndicate(true);
    ExpectOneMacro({MatrixItem(C::ccSetIndicate, CArg(true))}, {MatrixItem(C::ccSetIndicate, CArg(false))});
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    EXPECT_EQ(m_matrix.GetWidth(), 20u);
    EXPECT_TRUE(m_root.CanUndo());
}

// Adding a layer is undone by removing the position it lands at; pasting
// two layers onto three configures positions 3 and 4 and is undone by
// removing position 3 twice; other clipboard kinds are skipped.
TEST_F(PrxMatrixMirror, AddAndPasteLayers) {
    Fill(3, 0);
    m_matrix.AddLayer();
    ExpectOneMacro({MatrixItem(C::ccAddLayer)}, {MatrixItem(C::ccRemoveLayer, CArg(3u))});

    m_matrix.Receive(LayerItem(1, C::GetPosition, CArg(CPoint(2, -1))));
    m_matrix.Receive(LayerItem(1, C::ccGetWidth, CArg(6u)));
    CPrxClip first;
    first = *Layer(1);
    CPrxClip second;
    second = *Layer(2);
    CPrxClipboard clipboard;
    clipboard.Add(first);
    clipboard.Add(CPrxClip());
    clipboard.Add(second);
    m_matrix.AddLayer(&clipboard);
    const auto snapshot = [](int at, unsigned width, CPoint position, const std::string& label) {
        return std::vector<CCmdItem>{
            LayerItem(at, C::ccSetWidth, CArg(width)), LayerItem(at, C::ccSetHeight, CArg(10u)),
            LayerItem(at, C::ccSetPosition, CArg(position)), LayerItem(at, C::SetLabel, CArg(label))};
    };
    std::vector<CCmdItem> items = {MatrixItem(C::ccAddLayer)};
    for (const CCmdItem& item : snapshot(3, 6, CPoint(2, -1), "L1")) {
        items.push_back(item);
    }
    items.push_back(MatrixItem(C::ccAddLayer));
    for (const CCmdItem& item : snapshot(4, 20, CPoint(0, 0), "L2")) {
        items.push_back(item);
    }
    ExpectOneMacro(items, {MatrixItem(C::ccRemoveLayer, CArg(3u)), MatrixItem(C::ccRemoveLayer, CArg(3u))});

    CPrxClipboard nothing;
    nothing.Add(CPrxClip());
    m_matrix.AddLayer(&nothing);
    m_matrix.AddLayer(nullptr);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

// Layers go by position, highest first, each once; the undo re-adds one
// per removed layer. A clear is undone the same way.
TEST_F(PrxMatrixMirror, RemoveAndClearLayers) {
    Fill(3, 0);
    m_matrix.Remove(std::vector<CPrxMatrixLayer*>{Layer(0), Layer(2), nullptr, Layer(0)});
    ExpectOneMacro(
        {MatrixItem(C::ccRemoveLayer, CArg(2u)), MatrixItem(C::ccRemoveLayer, CArg(0u))},
        {KitItem(R::Matrix, C::ccAddLayer, {0}, CArg("L0")), KitItem(R::Matrix, C::ccAddLayer, {2}, CArg("L2"))});
    m_matrix.Remove(std::vector<CPrxMatrixLayer*>{});
    m_matrix.Remove(std::vector<CPrxMatrixLayer*>{nullptr});
    EXPECT_TRUE(m_engine.TakeMacros().empty());

    m_matrix.ClearLayers();
    ExpectOneMacro({MatrixItem(C::ccClearLayers)}, {KitItem(R::Matrix, C::ccAddLayer, {0}, CArg("L0")),
                                                    KitItem(R::Matrix, C::ccAddLayer, {1}, CArg("L1")),
                                                    KitItem(R::Matrix, C::ccAddLayer, {2}, CArg("L2"))});
}

// Several layers move from the far end of the move's direction, and the
// undo from the far end of its own.
TEST_F(PrxMatrixMirror, MoveLayersKeepsTheirOrder) {
    Fill(4, 0);
    const auto move = [](int at, float steps) { return KitItem(R::Matrix, C::ccMoveLayer, {at}, CArg(steps)); };
    m_matrix.Move(std::vector<CPrxMatrixLayer*>{Layer(1), nullptr, Layer(2), Layer(1)}, 1);
    ExpectOneMacro({move(2, 1.0f), move(1, 1.0f)}, {move(2, -1.0f), move(3, -1.0f)});
    m_matrix.Move(std::vector<CPrxMatrixLayer*>{Layer(2), Layer(1)}, -1);
    ExpectOneMacro({move(1, -1.0f), move(2, -1.0f)}, {move(1, 1.0f), move(0, 1.0f)});
    m_matrix.Move(Layer(3), -2);
    ExpectOneMacro({move(3, -2.0f)}, {move(1, 2.0f)});
    m_matrix.Move(static_cast<const CPrxMatrixLayer*>(nullptr), 1);
    m_matrix.Move(std::vector<CPrxMatrixLayer*>{nullptr}, 1);
    m_matrix.Move(Layer(1), 0);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

// Members are added by label up to the first null entry, each undone by
// removing the count at the call; removed and cleared members come back
// by label.
TEST_F(PrxMatrixMirror, AddRemoveMoveAndClearMembers) {
    Fill(0, 5);
    SPrxMatrixFakeSub a{"Spot 1"};
    SPrxMatrixFakeSub b{"Spot 2"};
    SPrxMatrixFakeSub c{"Spot 3"};
    m_matrix.Add(std::vector<SPrxMatrixFakeSub*>{&a, &b, nullptr, &c});
    ExpectOneMacro({MatrixItem(C::ccAddMember, CArg("Spot 1")), MatrixItem(C::ccAddMember, CArg("Spot 2"))},
                   {MatrixItem(C::ccRemoveMember, CArg(5u)), MatrixItem(C::ccRemoveMember, CArg(5u))});
    m_matrix.Add(std::vector<SPrxMatrixFakeSub*>{nullptr, &a});
    EXPECT_TRUE(m_engine.TakeMacros().empty());

    // Back lowest first, each at its index with its place and turn.
    const auto placed = [](int index, const char* label) {
        return std::vector<CCmdItem>{
            KitItem(R::Matrix, C::ccAddMember, {index}, CArg(label)), MemberItem(index, C::ccSetMemberX, CArg(0.0f)),
            MemberItem(index, C::ccSetMemberY, CArg(0.0f)), MemberItem(index, C::ccSetMemberRotation, CArg(0.0f))};
    };
    m_matrix.Remove(std::vector<CPrxMatrixMember*>{Member(3), nullptr, Member(1), Member(3)});
    std::vector<CCmdItem> undo = placed(1, "M1");
    for (const CCmdItem& item : placed(3, "M3")) {
        undo.push_back(item);
    }
    ExpectOneMacro({MatrixItem(C::ccRemoveMember, CArg("M3")), MatrixItem(C::ccRemoveMember, CArg("M1"))}, undo);

    m_matrix.Move(Member(2), 2);
    ExpectOneMacro({KitItem(R::Matrix, C::ccMoveMember, {2}, CArg(2.0f))},
                   {KitItem(R::Matrix, C::ccMoveMember, {4}, CArg(-2.0f))});
    m_matrix.Move(static_cast<const CPrxMatrixMember*>(nullptr), 1);
    m_matrix.Move(Member(2), 0);
    EXPECT_TRUE(m_engine.TakeMacros().empty());

    Fill(0, 2);
    m_matrix.ClearMembers();
    undo = placed(0, "M0");
    for (const CCmdItem& item : placed(1, "M1")) {
        undo.push_back(item);
    }
    ExpectOneMacro({MatrixItem(C::ccClearMembers)}, undo);

    m_matrix.Import("/tmp/in.csv");
    ExpectOneMacro({MatrixItem(C::ccImport, CArg(std::filesystem::path("/tmp/in.csv")))}, {});
    m_matrix.Export("/tmp/out.csv");
    ExpectOneMacro({MatrixItem(C::ccExportUser, CArg(std::filesystem::path("/tmp/out.csv")))}, {});
}

// Unlinked members occupy no point, so hit tests find none.
TEST_F(PrxMatrixMirror, UnlinkedMembersOccupyNothing) {
    Fill(0, 2);
    m_matrix.Receive(MemberItem(0, C::ccGetMemberX, CArg(3.0f)));
    m_matrix.Receive(MemberItem(0, C::ccGetMemberY, CArg(4.0f)));
    EXPECT_EQ(m_matrix.GetCountMember(CPoint(3, 4)), 0u);
    EXPECT_EQ(m_matrix.GetFirstMember(CPoint(3, 4)), nullptr);
    EXPECT_FALSE(Member(0)->Occupies(CPoint(0, 0)));
}

// A subject list respects its bound, lists each mirror once, and is only
// emptied without an observer.
TEST_F(PrxMatrixMirror, SubjectListsRespectTheirBound) {
    Fill(3, 3);
    CRecordingObserver screen;
    CSubjectList<CPrxMatrixMember> members(2);
    m_matrix.SubjectListBuild(&screen, &members);
    m_matrix.SubjectListBuild(&screen, &members);
    ASSERT_EQ(members.GetCount(), 2u);
    EXPECT_TRUE(members.IsListed(Member(0)));
    EXPECT_TRUE(members.IsListed(Member(1)));
    EXPECT_FALSE(members.IsListed(Member(2)));
    m_matrix.Receive(MemberItem(0, C::ccGetMemberX, CArg(1.0f)));
    EXPECT_EQ(screen.TakeCodes(), std::vector<unsigned>{ncMemberX});
    m_matrix.Receive(MemberItem(2, C::ccGetMemberX, CArg(1.0f)));
    EXPECT_TRUE(screen.TakeCodes().empty());

    CSubjectList<CPrxMatrixLayer> layers;
    m_matrix.SubjectListBuild(&screen, &layers);
    EXPECT_EQ(layers.GetCount(), 3u);
    m_matrix.SubjectListBuild(nullptr, &layers);
    EXPECT_EQ(layers.GetCount(), 0u);
    m_matrix.SubjectListBuild(&screen, static_cast<CSubjectList<CPrxMatrixLayer>*>(nullptr));
}

// The mirror's destructor tells 6 first and deletes its children.
TEST(PrxMatrixLifetime, DestructorTellsReleaseFirst) {
    CRecordingEngine engine;
    CRecordingObserver observer;
    CRecordingObserver child;
    {
        CPrxMatrix matrix(nullptr);
        matrix.Receive(MatrixItem(C::ccGetCountMember, CArg(2u)));
        matrix.Receive(MatrixItem(C::ccGetCountLayer, CArg(1u)));
        observer.AddSubject(&matrix);
        child.AddSubject(matrix.GetItemMember(0));
        // Without a root nothing is sent.
        matrix.SetWidth(5);
        matrix.AddLayer();
    }
    EXPECT_EQ(observer.Codes().front(), ncRelease);
    EXPECT_EQ(child.Codes().front(), ncRelease);
    EXPECT_TRUE(engine.TakeMacros().empty());
}

} // namespace prx_matrix_mirror_test
