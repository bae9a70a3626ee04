// The matrix mirrors against a real engine root: edits go through
// SendToEngine to the engine's matrix, its reports come back through the
// root's routing, and both threads' work is stepped by hand.

#include "engine/TestEngine.h"
#include "engine/matrix/Matrix.h"
#include "engine/matrix/MatrixLayer.h"
#include "engine/matrix/MatrixMember.h"
#include "proxy/MirrorTableCheck.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/matrix/PrxMatrix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prx_matrix_end_to_end_test {

// Shared by the lines of both sides, so a position reads the same for mirror and engine.
std::string PrxMatrixPoint(const CPoint& point) {
    return "(" + std::to_string(point.GetX()) + "," + std::to_string(point.GetY()) + ")";
}

// One line per object of either side, so that a mismatch shows where.
template <class TMatrix> std::vector<std::string> PrxMatrixLines(const TMatrix& matrix) {
    // Works for CMatrix and CPrxMatrix alike, since it uses just the getters both have. Comparing
    // the two results line by line is how the tests below decide that mirror and engine agree.
    std::vector<std::string> lines;
    lines.push_back("matrix " + std::to_string(matrix.GetWidth()) + "x" + std::to_string(matrix.GetHeight()) + " mix " +
                    std::to_string(matrix.GetMix()) + " indicate " + std::to_string(matrix.GetIndicate()));
    for (unsigned i = 0; i < matrix.GetCountLayer(); ++i) {
        const auto* layer = matrix.GetItemLayer(i);
        // Only the size of the mask goes into the line; ExpectAgree compares the pixels.
        const COrvelImage mask = layer->GetMask();
        lines.push_back("layer " + layer->GetLabel() + " at " + PrxMatrixPoint(layer->GetPosition()) + " " +
                        std::to_string(layer->GetWidth()) + "x" + std::to_string(layer->GetHeight()) + " mask " +
                        std::to_string(mask.GetWidth()) + "x" + std::to_string(mask.GetHeight()));
    }
    for (unsigned i = 0; i < matrix.GetCountMember(); ++i) {
        const auto* member = matrix.GetItemMember(i);
        lines.push_back("member " + member->GetLabel() + " at (" + std::to_string(member->GetX()) + "," +
                        std::to_string(member->GetY()) + ") turned " + std::to_string(member->GetRotation()) +
                        " selected " + std::to_string(member->GetSelected()));
    }
    return lines;
}

// Joins one engine and one proxy root and steps both by hand. A test edits one side, calls Settle
// so that commands and reports get through, and then compares; reading the mirror before Settle
// would show the old state.
class PrxMatrixEndToEnd : public testing::Test {
protected:
    PrxMatrixEndToEnd() : m_root(&m_engine) {
        // The engine needs the root before the first Settle, as its reports are routed through it.
        m_engine.SetProxy(&m_root);
        Settle();
        // Two layers, the second moved and sized; three members.
        CMatrix& engine = Engine();
        engine.AddLayer();
        // The second layer gets values unlike the first one's, so that swapped layers would show
        // in the comparison.
        CMatrixLayer* second = engine.AddLayer();
        second->SetPosition(CPoint(2, 1));
        second->SetWidth(6);
        for (const char* label : {"Spot 1", "Spot 2", "Spot 3"}) {
            engine.AddMember(label, false);
        }
        // What the engine tells after a show was loaded.
        engine.Notify(ncAll);
        Settle();
    }
    // Members are destroyed in reverse order, the root before the engine. Detaching first keeps
    // the engine from holding a pointer to a root that is gone.
    ~PrxMatrixEndToEnd() override { m_engine.SetProxy(nullptr); }

    CMatrix& Engine() const { return *m_engine.GetMatrix(); }
    CPrxMatrix& Mirror() const { return *m_root.GetMatrix(); }

    // Until both queues are empty.
    void Settle() {
        // The limit is 40, and a result equal to it counts as never emptied. Mirror and engine
        // that keep answering each other thus fail the test instead of hanging it.
        if (SettleMirrors(m_engine, m_root, 40) == 40) {
            ADD_FAILURE() << "the queues never emptied";
        }
    }

    // Mirror and engine agree, masks included.
    void ExpectAgree() {
        Settle();
        EXPECT_EQ(PrxMatrixLines(Mirror()), PrxMatrixLines(Engine()));
        // Stops at the smaller count: a difference in number is already reported by the lines
        // above and must not lead to an index past the end.
        for (unsigned i = 0; i < Mirror().GetCountLayer() && i < Engine().GetCountLayer(); ++i) {
            EXPECT_EQ(Mirror().GetItemLayer(i)->GetMask(), Engine().GetItemLayer(i)->GetMask()) << i;
        }
    }

    void UndoAll() {
        // Each undo is itself a round trip, so it is settled before the next is asked for.
        while (m_root.CanUndo()) {
            m_root.Undo();
            Settle();
        }
    }

    // The order of these two matters: the root is built from the engine's address and has to be
    // destroyed first.
    CTestEngine m_engine;
    CProxyLantara m_root;
};

// The engine's reports alone fill the mirror.
TEST_F(PrxMatrixEndToEnd, TheReportsFillTheMirror) {
    ExpectAgree();
    // An assertion and not a mere expectation, because the next line reads layer 1.
    ASSERT_EQ(Mirror().GetCountLayer(), 2u);
    EXPECT_EQ(Mirror().GetItemLayer(1)->GetPosition(), CPoint(2, 1));
    EXPECT_EQ(Mirror().GetItemMember(2)->GetLabel(), "Spot 3");
    EXPECT_EQ(Mirror().GetWidth(), Engine().GetWidth());
}

// The second layer moved, cut in height and masked in the engine.
TEST_F(PrxMatrixEndToEnd, TheLayerRowsAgreeWithTheEngine) {
    // The edits are made on the engine's own layer, so the values can only get to the mirror as
    // reports.
    CMatrixLayer& layer = *Engine().GetItemLayer(1);
    layer.SetPosition(CPoint(-3, 5));
    layer.SetHeight(4);
    // Built after SetHeight, so the mask is 6 by 4, the layer's new size.
    COrvelImage mask(layer.GetWidth(), layer.GetHeight(), CColour8(10, 20, 30, 255));
    layer.SetMask(mask);
    CCmdItem at_layer(TCmdRecepient::MatrixLayer, TCmdCommand::Notify);
    // Addresses layer 1, the same layer both objects below stand for.
    at_layer.SetIndex(0, 1);
    // Both sides are passed as the base class they share, which is also the one that supplies the
    // table.
    ExpectMirrorRowsAgree(m_engine, m_root, CBaseMatrixLayer::MirrorTable(), at_layer,
                          static_cast<const CBaseMatrixLayer&>(layer),
                          static_cast<const CBaseMatrixLayer&>(*Mirror().GetItemLayer(1)));
    // Two sides that had both missed the edit would agree as well, so the real values are checked
    // too.
    EXPECT_EQ(Mirror().GetItemLayer(1)->GetMask(), mask);
    EXPECT_EQ(Mirror().GetItemLayer(1)->GetHeight(), 4u);
}

// Matrix setters reach the engine and come back; undo takes them back.
TEST_F(PrxMatrixEndToEnd, MatrixSettersAndUndo) {
    // Taken from the engine and compared with the mirror at the end; the lines of both have the
    // same form.
    const std::vector<std::string> before = PrxMatrixLines(Engine());
    Mirror().SetWidth(30);
    Settle();
    Mirror().SetHeight(12);
    Settle();
    Mirror().SetMix(mxPriority);
    Settle();
    ExpectAgree();
    EXPECT_EQ(Mirror().GetWidth(), 30u);
    EXPECT_EQ(Mirror().GetHeight(), 12u);
    EXPECT_EQ(Mirror().GetMix(), mxPriority);
    // Three edits were made, and they are undone one after another, the mix first and the width
    // last.
    UndoAll();
    ExpectAgree();
    EXPECT_EQ(PrxMatrixLines(Mirror()), before);
}

// Add a layer, paste two, move members and a layer, then undo everything:
// after each step mirror and engine agree.
TEST_F(PrxMatrixEndToEnd, LayersAndMembersRoundTrip) {
    const std::vector<std::string> before = PrxMatrixLines(Engine());
    Mirror().AddLayer();
    ExpectAgree();
    ASSERT_EQ(Mirror().GetCountLayer(), 3u);

    CPrxClipboard clipboard;
    // Copied in the order 1, 0, so that a paste in layer order instead of clip order would be
    // noticed.
    for (unsigned i : {1u, 0u}) {
        CPrxClip clip;
        clip = *Mirror().GetItemLayer(i);
        clipboard.Add(clip);
    }
    Mirror().AddLayer(&clipboard);
    ExpectAgree();
    ASSERT_EQ(Mirror().GetCountLayer(), 5u);
    // The two pasted layers follow the three present ones. Index 3 is the first clip, the copy of
    // layer 1 with its position (2, 1) and width 6.
    EXPECT_EQ(Mirror().GetItemLayer(3)->GetPosition(), CPoint(2, 1));
    EXPECT_EQ(Mirror().GetItemLayer(3)->GetWidth(), 6u);

    // The pointer is used across several rounds: reports about a member update its mirror in
    // place.
    CPrxMatrixMember* member = Mirror().GetItemMember(1);
    member->SetX(4);
    Settle();
    // Sent as an amount, not a position; from 0 it leads to the 3 expected below.
    member->AddY(3);
    Settle();
    member->SetRotation(90);
    Settle();
    member->SetSelected(true);
    ExpectAgree();
    EXPECT_EQ(member->GetX(), 4);
    EXPECT_EQ(member->GetY(), 3);
    EXPECT_TRUE(member->GetSelected());

    Mirror().Move(std::vector<CPrxMatrixLayer*>{Mirror().GetItemLayer(0), Mirror().GetItemLayer(1)}, 1);
    ExpectAgree();
    Mirror().Move(Mirror().GetItemMember(0), 2);
    ExpectAgree();
    // The first of three members ends up last.
    EXPECT_EQ(Mirror().GetItemMember(2)->GetLabel(), "Spot 1");

    UndoAll();
    ExpectAgree();
    // Agreement alone would not prove the undo; the lines must also be those from before the first
    // edit.
    EXPECT_EQ(PrxMatrixLines(Mirror()), before);
}

// A matrix wider than the default, mixing by priority and identifying.
TEST_F(PrxMatrixEndToEnd, TheMatrixRowsAgreeWithTheEngine) {
    // The three edits are queued together and carried out in a single Settle.
    Mirror().SetWidth(24);
    Mirror().SetMix(mxPriority);
    Mirror().SetIndicate(true);
    Settle();
    // A matrix needs no index in its address, unlike the layer and member tests.
    ExpectMirrorRowsAgree(m_engine, m_root, CBaseMatrix::MirrorTable(),
                          CCmdItem(TCmdRecepient::Matrix, TCmdCommand::Notify),
                          static_cast<const CBaseMatrix&>(Engine()), static_cast<const CBaseMatrix&>(Mirror()));
    EXPECT_EQ(Mirror().GetWidth(), 24u);
    EXPECT_EQ(Mirror().GetMix(), mxPriority);
    EXPECT_TRUE(Mirror().GetIndicate());
}

// The second member moved, turned and selected through the engine.
TEST_F(PrxMatrixEndToEnd, TheMemberRowsAgreeWithTheEngine) {
    // A member in the middle, so that an index that is off by one meets a neighbour with other
    // values.
    CPrxMatrixMember* member = Mirror().GetItemMember(1);
    member->SetX(4);
    member->SetY(3);
    member->SetRotation(270);
    member->SetSelected(true);
    Settle();
    CCmdItem address(TCmdRecepient::MatrixMember, TCmdCommand::Notify);
    // Index 1 has to match the member taken above and the engine's item below.
    address.SetIndex(0, 1);
    ExpectMirrorRowsAgree(m_engine, m_root, CBaseMatrixMember::MirrorTable(), address,
                          static_cast<const CBaseMatrixMember&>(*Engine().GetItemMember(1)),
                          static_cast<const CBaseMatrixMember&>(*member));
    EXPECT_EQ(member->GetX(), 4);
    EXPECT_EQ(member->GetY(), 3);
    EXPECT_EQ(member->GetRotation(), 270);
}

// Removing and clearing go through the engine; undo re-adds as many at the
// end, members by label.
TEST_F(PrxMatrixEndToEnd, RemoveAndClearWithUndo) {
    // Members 0 and 2 are not neighbours, so removing the first shifts the other; Spot 2 must be
    // the one left.
    Mirror().Remove(std::vector<CPrxMatrixMember*>{Mirror().GetItemMember(0), Mirror().GetItemMember(2)});
    ExpectAgree();
    ASSERT_EQ(Mirror().GetCountMember(), 1u);
    EXPECT_EQ(Mirror().GetItemMember(0)->GetLabel(), "Spot 2");
    m_root.Undo();
    ExpectAgree();
    // Only the number is checked: re-added members go to the end, so Spot 2 now comes first.
    ASSERT_EQ(Mirror().GetCountMember(), 3u);

    // Given in descending order, the reverse of the members above.
    Mirror().Remove(std::vector<CPrxMatrixLayer*>{Mirror().GetItemLayer(1), Mirror().GetItemLayer(0)});
    ExpectAgree();
    EXPECT_EQ(Mirror().GetCountLayer(), 0u);
    m_root.Undo();
    ExpectAgree();
    EXPECT_EQ(Mirror().GetCountLayer(), 2u);

    Mirror().ClearMembers();
    ExpectAgree();
    EXPECT_EQ(Mirror().GetCountMember(), 0u);
    m_root.Undo();
    ExpectAgree();
    EXPECT_EQ(Mirror().GetCountMember(), 3u);

    Mirror().ClearLayers();
    ExpectAgree();
    m_root.Undo();
    ExpectAgree();
    EXPECT_EQ(Mirror().GetCountLayer(), 2u);
}

// What the engine refuses produces no report; the mirror keeps its copy.
TEST_F(PrxMatrixEndToEnd, RefusedCommandsChangeNothing) {
    const std::vector<std::string> before = PrxMatrixLines(Mirror());
    // Add takes pointers to anything with a GetLabel, so a plain local struct can stand in for a
    // fixture.
    struct SLabelled {
        std::string label;
        std::string GetLabel() const { return label; }
    } duplicate{"spot 2"};
    // Refused because the engine already has Spot 2; the lower case does not make it a new label.
    Mirror().Add(std::vector<SLabelled*>{&duplicate});
    Settle();
    // Sent as a raw macro, since the mirror's own methods start from existing layers. One item
    // names an unknown label, the other index 7 where there are two layers.
    CCmdMacro macro;
    macro.Add(KitItem(TCmdRecepient::Matrix, TCmdCommand::ccRemoveLayer, {}, CArg("No such layer")));
    macro.Add(KitItem(TCmdRecepient::Matrix, TCmdCommand::ccMoveLayer, {7}, CArg(1.0f)));
    Mirror().Send(macro);
    // Layer 1 is already the last of two, so the order stays as it is.
    Mirror().Move(Mirror().GetItemLayer(1), 1);
    ExpectAgree();
    // Needed besides ExpectAgree, which would also pass if both sides had taken over a change.
    EXPECT_EQ(PrxMatrixLines(Mirror()), before);
}

} // namespace prx_matrix_end_to_end_test
