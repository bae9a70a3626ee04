// The matrix: size, mix, member and layer lists, commands, notices and the
// combination of its layers into one frame.

#include "MatrixTestSupport.h"
#include "engine/matrix/SelectionLayer.h"

#include <string>
#include <vector>

namespace {

// Compares whole entries, so a report of the same command with another number does not count.
// Trace leaves out reports whose first argument is not an unsigned number, and those can never be
// found here.
bool MatrixTestHas(const std::vector<std::string>& trace, const std::string& entry) {
    return std::find(trace.begin(), trace.end(), entry) != trace.end();
}

// Has to build the same text as MatrixTest::Trace, three decimal numbers joined by colons. If the
// two drift apart, the checks for a missing entry still pass while they no longer test anything.
std::string MatrixTestEntry(TCmdRecepient recipient, TCmdCommand command, unsigned argument) {
    return std::to_string(static_cast<int>(recipient)) + ":" + std::to_string(static_cast<int>(command)) + ":" +
           std::to_string(argument);
}

} // namespace

TEST_F(MatrixTest, SizesAreClampedAndOnlyChangesAreReported) {
    EXPECT_EQ(Matrix().GetWidth(), 20u);
    EXPECT_EQ(Matrix().GetHeight(), 10u);
    struct SCase {
        unsigned asked;
        unsigned width;
    };
    // 0 is raised to 1, 5000 is cut to 1024 and 64 passes as it is; the report carries the width
    // that was kept, not the one asked for. Each row differs from the width before it (20, 1,
    // 1024, 64), which is why each one yields exactly one report.
    for (const SCase& c : {SCase{0, 1}, SCase{5000, 1024}, SCase{64, 64}}) {
        Matrix().SetWidth(c.asked);
        EXPECT_EQ(Matrix().GetWidth(), c.width) << c.asked;
        EXPECT_EQ(Trace(Reports()),
                  std::vector<std::string>{MatrixTestEntry(TCmdRecepient::Matrix, TCmdCommand::ccGetWidth, c.width)});
    }
    // The loop left the width at 64 and the height is still 10, so neither call changes anything
    // and the queue has to stay empty.
    Matrix().SetWidth(64);
    Matrix().SetHeight(10);
    EXPECT_TRUE(Reports().empty());
    Matrix().SetHeight(0);
    EXPECT_EQ(Matrix().GetHeight(), 1u);
    EXPECT_TRUE(Matrix().GetModified());
}

// Case does not matter when a text is read, but everything else does: a trailing space already
// makes "Blend " unknown. In the other direction a number without a text gives an empty string,
// which is not the same as the "Unknown" of mxUnknown.
TEST_F(MatrixTest, MixTextsFollowTheirTable) {
    EXPECT_EQ(CBaseMatrix::StringToMix("priority"), mxPriority);
    EXPECT_EQ(CBaseMatrix::StringToMix("BLEND"), mxBlend);
    EXPECT_EQ(CBaseMatrix::StringToMix(""), mxUnknown);
    EXPECT_EQ(CBaseMatrix::StringToMix("Blend "), mxUnknown);
    EXPECT_EQ(CBaseMatrix::MixToString(mxBlend), "Blend");
    EXPECT_EQ(CBaseMatrix::MixToString(mxPriority), "Priority");
    EXPECT_EQ(CBaseMatrix::MixToString(mxUnknown), "Unknown");
    EXPECT_EQ(CBaseMatrix::MixToString(static_cast<TMatrixMix>(7)), "");
}

TEST_F(MatrixTest, ClearKeepsMixAndIndicateAndTakesTheDefaultSize) {
    Matrix().SetMix(mxPriority);
    Matrix().SetIndicate(true);
    // A width other than the default is needed here, or the return to 20 after Clear would prove
    // nothing.
    Matrix().SetWidth(100);
    Matrix().AddLayer();
    Matrix().AddMember("a", false);
    Matrix().Clear();
    EXPECT_EQ(Matrix().GetWidth(), 20u);
    EXPECT_EQ(Matrix().GetHeight(), 10u);
    EXPECT_EQ(Matrix().GetMix(), mxPriority);
    EXPECT_TRUE(Matrix().GetIndicate());
    EXPECT_EQ(Matrix().GetCountLayer(), 0u);
    EXPECT_EQ(Matrix().GetCountMember(), 0u);
}

TEST_F(MatrixTest, MembersAndLayersShareOneLabelSpaceAndMembersAreLimited) {
    CMatrixLayer* layer = Matrix().AddLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetLabel(), "Layer01");
    // The layer "Layer01" blocks a member "layer01": names are compared across both lists and
    // without regard to case. A refused member comes back as null.
    EXPECT_EQ(Matrix().AddMember("layer01", false), nullptr);
    ASSERT_NE(Matrix().AddMember("Spot", false), nullptr);
    EXPECT_EQ(Matrix().AddMember("SPOT", false), nullptr);
    // Counting starts at 1 because "Spot" already holds index 0. The loop therefore fills the list
    // exactly to its limit, and member "m7" ends up at index 7, which the last check relies on.
    for (unsigned i = 1; i < CBaseMatrix::c_max_members; ++i) {
        ASSERT_NE(Matrix().AddMember("m" + std::to_string(i), true), nullptr) << i;
    }
    EXPECT_EQ(Matrix().GetCountMember(), 2048u);
    EXPECT_EQ(Matrix().AddMember("one more", false), nullptr);
    EXPECT_EQ(Matrix().GetItemMember(std::string("M7")), Matrix().GetItemMember(7u));
}

TEST_F(MatrixTest, LayersTakeTheFirstFreeNumberAndCommandsAddBeyondTheGuiLimit) {
    Matrix().AddLayer();
    Matrix().AddLayer();
    Matrix().AddLayer();
    Matrix().Remove(Matrix().GetItemLayer(std::string("layer01")));
    // Removing the first layer frees number 1, and the new layer takes it instead of 4. Only the
    // label is reused: the layer itself goes to the end of the list, at index 2.
    EXPECT_EQ(Matrix().AddLayer()->GetLabel(), "Layer01");
    EXPECT_EQ(Matrix().GetItemLayer(2u)->GetLabel(), "Layer01");
    // Three layers exist at this point, so thirty commands bring the list to 33. Numbers 1 to 3
    // are taken, the first command gets 4 and the last one 33.
    for (unsigned i = Matrix().GetCountLayer(); i < 33; ++i) {
        Matrix().Receive(Command(TCmdRecepient::Matrix, TCmdCommand::ccAddLayer));
    }
    EXPECT_EQ(Matrix().GetCountLayer(), 33u);
    EXPECT_EQ(Matrix().GetItemLayer(32u)->GetLabel(), "Layer33");
}

TEST_F(MatrixTest, ListNoticesAndTheCountReportThatFollowsTheLayerNotice) {
    Reports();
    Matrix().AddMember("a", false);
    std::vector<std::string> trace = Trace(Reports());
    EXPECT_TRUE(MatrixTestHas(trace, MatrixTestEntry(TCmdRecepient::Matrix, TCmdCommand::Notify, ncListMember)));
    EXPECT_FALSE(MatrixTestHas(trace, MatrixTestEntry(TCmdRecepient::FixtureManager, TCmdCommand::GetCount, 0)));

    Matrix().AddLayer();
    trace = Trace(Reports());
    // The position is kept, not just the fact that the notice is there: the search for the patch
    // count starts from it, and so proves the order of the two reports.
    const auto notice =
        std::find(trace.begin(), trace.end(), MatrixTestEntry(TCmdRecepient::Matrix, TCmdCommand::Notify, ncListLayer));
    ASSERT_NE(notice, trace.end());
    // The patch count follows: the fixture manager's mirror numbers the layers first.
    EXPECT_NE(std::find(notice, trace.end(),
                        MatrixTestEntry(TCmdRecepient::FixtureManager, TCmdCommand::GetCount,
                                        m_engine->GetFixtureManager()->GetCount())),
              trace.end());
}

TEST_F(MatrixTest, MovingALayerStopsAtTheFrontAndHasTheSelectionReportItsCount) {
    CMatrixLayer* a = Matrix().AddLayer();
    CMatrixLayer* b = Matrix().AddLayer();
    Matrix().AddLayer();
    // With b selected the selection holds one layer, and that is the count it has to report after
    // the move.
    m_engine->GetSelectionLayer()->Add(b);
    Reports();
    // From index 1 three steps forward would lead to -2; the layer stops at 0 and a slides to 1.
    // The whole move gives a single list notice, not one for each step.
    Matrix().Move(b, -3);
    EXPECT_EQ(Matrix().IndexOf(b), 0);
    EXPECT_EQ(Matrix().IndexOf(a), 1);
    const std::vector<std::string> trace = Trace(Reports());
    EXPECT_EQ(std::count(trace.begin(), trace.end(),
                         MatrixTestEntry(TCmdRecepient::Matrix, TCmdCommand::Notify, ncListLayer)),
              1);
    EXPECT_TRUE(MatrixTestHas(trace, MatrixTestEntry(TCmdRecepient::SelectionLayer, TCmdCommand::GetCount, 1)));

    // No steps, or 512 in either direction, leave the order alone and report nothing. So -512 is
    // not cut down to the front as -3 was above, although a stands at index 1 and could still move
    // there.
    for (int steps : {0, 512, -512}) {
        Matrix().Move(a, steps);
        EXPECT_EQ(Matrix().IndexOf(a), 1) << steps;
        EXPECT_TRUE(Reports().empty()) << steps;
    }
    // By command: the first argument, truncated.
    Matrix().Receive(Command(TCmdRecepient::Matrix, TCmdCommand::ccMoveLayer, CArg(1.9f), 1));
    // The command named its layer by index 1, which is a, and the one step takes it to the last of
    // three places.
    EXPECT_EQ(Matrix().IndexOf(a), 2);
}

TEST_F(MatrixTest, CommandsAnswerAndChangeTheMatrix) {
    struct SCase {
        TCmdCommand set;
        CArg value;
        TCmdCommand get;
        CArg expected;
    };
    const SCase cases[] = {
        {TCmdCommand::ccSetWidth, CArg(33u), TCmdCommand::ccGetWidth, CArg(33u)},
        {TCmdCommand::ccSetHeight, CArg(2000u), TCmdCommand::ccGetHeight, CArg(1024u)},
        {TCmdCommand::ccSetMix, CArg(1u), TCmdCommand::ccGetMix, CArg(1u)},
        {TCmdCommand::ccSetIndicate, CArg(true), TCmdCommand::ccGetIndicate, CArg(true)},
        {TCmdCommand::ccAddMember, CArg("Wash"), TCmdCommand::ccGetCountMember, CArg(1u)},
        {TCmdCommand::ccAddLayer, CArg(), TCmdCommand::ccGetCountLayer, CArg(1u)},
        {TCmdCommand::ccRemoveMember, CArg("WASH"), TCmdCommand::ccGetCountMember, CArg(0u)},
        {TCmdCommand::ccRemoveLayer, CArg(0u), TCmdCommand::ccGetCountLayer, CArg(0u)},
    };
    // The rows build on each other and must stay in this order: "Wash" is added before "WASH"
    // removes it, and the layer is added before index 0 removes it.
    for (const SCase& c : cases) {
        Matrix().Receive(Command(TCmdRecepient::Matrix, c.set, c.value));
        // Throws away what the change itself reported, so that the single reply counted below
        // belongs to the query.
        Reports();
        // The query carries 99, a value no row expects, so a reply that merely echoed its argument
        // would be noticed.
        Matrix().Receive(Command(TCmdRecepient::Matrix, c.get, CArg(99u)));
        const std::vector<CCmdItem> replies = Reports();
        ASSERT_EQ(replies.size(), 1u) << static_cast<int>(c.get);
        EXPECT_EQ(replies[0].GetCommand(), c.get);
        EXPECT_EQ(replies[0].GetArgument1(), c.expected) << static_cast<int>(c.get);
    }
    // Indices and labels that match nothing, and unknown commands, do nothing.
    Matrix().Receive(Command(TCmdRecepient::Matrix, TCmdCommand::ccRemoveLayer, CArg("nothing")));
    Matrix().Receive(Command(TCmdRecepient::MatrixLayer, TCmdCommand::GetLabel, CArg(), 5));
    Matrix().Receive(Command(TCmdRecepient::Matrix, TCmdCommand::Clear));
    EXPECT_TRUE(Reports().empty());
}

// ---------------------------------------------------------------- rendering

TEST_F(MatrixTest, BlendOfRedAndBlueGivesMagentaWhereTheyOverlap) {
    CMatrixLayer* red = Matrix().AddLayer();
    CMatrixLayer* blue = Matrix().AddLayer();
    red->SetWidth(10);
    blue->SetWidth(10);
    // Red covers columns 0 to 9 and blue 5 to 14. The pixels read below are thus red alone at 2,
    // both at 7, blue alone at 12 and neither at 17; column 20 lies outside the matrix and gives
    // the default colour.
    blue->SetPosition(CPoint(5, 0));
    Light(red, CColour16(255, 0, 0, 255));
    Light(blue, CColour16(0, 0, 255, 255));
    Matrix().OnClock(0.025f);
    EXPECT_EQ(Matrix().GetPixel(2, 3), CColour8(255, 0, 0, 255));
    EXPECT_EQ(Matrix().GetPixel(7, 3), CColour8(255, 0, 255, 255));
    EXPECT_EQ(Matrix().GetPixel(12, 3), CColour8(0, 0, 255, 255));
    EXPECT_EQ(Matrix().GetPixel(17, 3), CColour8());
    EXPECT_EQ(Matrix().GetPixel(20, 0), CColour8());
}

TEST_F(MatrixTest, PriorityClocksTheLayersBehindOnlyWhileTheFrontIsTransparent) {
    Matrix().SetMix(mxPriority);
    CMatrixLayer* front = Matrix().AddLayer();
    CMatrixLayer* back = Matrix().AddLayer();
    Light(back, CColour16(0, 255, 0, 255));
    Matrix().OnClock(0.025f);
    // The front layer is dark: the back one shows.
    EXPECT_FLOAT_EQ(back->GetStrobeClock(), 0.025f);
    EXPECT_EQ(Matrix().GetPixel(0, 0), CColour8(0, 255, 0, 255));

    Light(front, CColour16(255, 0, 0, 255));
    Matrix().OnClock(0.025f);
    Matrix().OnClock(0.025f);
    EXPECT_EQ(Matrix().GetPixel(0, 0), CColour8(255, 0, 0, 255));
    // The strobe clock shows how often a layer was clocked. The back layer stands still at the one
    // cycle in which it was visible, while the front one has counted all three, 3 x 0.025.
    EXPECT_FLOAT_EQ(back->GetStrobeClock(), 0.025f);
    EXPECT_FLOAT_EQ(front->GetStrobeClock(), 0.075f);
}

TEST_F(MatrixTest, OnlyAChangedFrameIsReported) {
    CMatrixLayer* layer = Matrix().AddLayer();
    Light(layer, CColour16(255, 255, 0, 255));
    // Drops the reports of adding the layer, so that only those of the clock are counted.
    Reports();
    Matrix().OnClock(0.025f);
    unsigned images = 0;
    for (const CCmdItem& item : Reports()) {
        images += item.GetRecepient() == TCmdRecepient::Matrix && item.GetCommand() == TCmdCommand::ccGetImage;
    }
    EXPECT_EQ(images, 1u);
    // Nothing was given to the layer since the last clock, so the same picture results and no
    // image may be sent.
    Matrix().OnClock(0.025f);
    for (const CCmdItem& item : Reports()) {
        EXPECT_NE(item.GetCommand(), TCmdCommand::ccGetImage);
    }
}
