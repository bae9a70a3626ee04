/*
 * Checks how engine parts pass reports, replies and answers up to the root, and when their cached
 * digests become stale. A counting part records each marking and each calculation, and three of
 * them hang in a chain below a test engine. Reports go in at one of the parts, mark digests on
 * their way up and end in the engine's queue for the GUI, which the tests drain and compare.
 * Draining empties that queue, so what was queued earlier must be taken out before a test counts
 * its own macros.
 */
#include "app/EnginePart.h"
#include "app/Subject.h"
#include "engine/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Compared as text with GetString(), hence the upper-case digits.
const char* const c_empty_message_sha1 = "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709";

// Counts what the engine-part base does to it.
class CCountingPart : public CEnginePart {
public:
    using CEnginePart::CEnginePart;
    void Receive(const CCmdItem&) override {}
    // Counts every call, also one that finds the part already marked. The base call must stay: it
    // does the marking and carries it on to the parent.
    void InvalidateDigest() override {
        ++invalidations;
        CEnginePart::InvalidateDigest();
    }
    // Runs only when GetDigest() has no valid result to hand back, so the count tells a cached
    // digest from a stale one. The method is const, which is why the counter is mutable.
    CDigest CalculateDigest() const override {
        ++calculations;
        return CEnginePart::CalculateDigest();
    }
    int invalidations = 0;
    mutable int calculations = 0;
};

// Copies each macro out of the callback in queue order; a second call with nothing sent in between
// returns an empty vector.
std::vector<CCmdMacro> TakeToGui(CEngine& engine) {
    std::vector<CCmdMacro> macros;
    engine.DrainToGui([&macros](const CCmdMacro& macro) { macros.push_back(macro); });
    return macros;
}

// The engine root with a manager, a child of it and a leaf below that.
class EnginePartTree : public testing::Test {
protected:
    // The settings' reset reports its language while the root is made.
    EnginePartTree() { TakeToGui(root); }

    // Reading the digest comes first: it leaves a valid cached result, and the calculation it may
    // cause is then wiped from the counters. Zeroing first would leave that calculation in the
    // count.
    void MakeAllFresh() {
        for (CCountingPart* part : {&manager, &child, &leaf}) {
            part->GetDigest();
            part->invalidations = 0;
            part->calculations = 0;
        }
    }

    // Each part takes the address of the one declared before it, so the order runs from the root
    // down and destruction from the leaf up.
    CTestEngine root;
    CCountingPart manager{&root, TCmdRecepient::CueManager};
    CCountingPart child{&manager, TCmdRecepient::CueList};
    CCountingPart leaf{&child, TCmdRecepient::Cue};
};

TEST_F(EnginePartTree, AReportMarksEveryAncestorAndReachesTheRootAsAMacroOfOne) {
    MakeAllFresh();
    leaf.UpdateProxy(2, 5, TCmdCommand::SetLabel, CArg("Intro"));

    // A part left unmarked would answer from its cache and show 0 calculations here.
    for (CCountingPart* part : {&manager, &child, &leaf}) {
        part->GetDigest();
        EXPECT_EQ(part->calculations, 1);
    }
    std::vector<CCmdMacro> macros = TakeToGui(root);
    ASSERT_EQ(macros.size(), 1u);
    ASSERT_EQ(macros[0].GetCount(), 1u);
    EXPECT_FALSE(macros[0].GetUndoable());
    const CCmdItem item = macros[0].GetItem(0);
    EXPECT_EQ(item.GetRecepient(), TCmdRecepient::Cue);
    EXPECT_EQ(item.GetCommand(), TCmdCommand::SetLabel);
    EXPECT_EQ(item.GetIndex(), 2);
    EXPECT_EQ(item.GetIndexSub(), 5);
    EXPECT_EQ(item.GetArgument1(), CArg("Intro"));
    EXPECT_TRUE(TakeToGui(root).empty());
}

TEST_F(EnginePartTree, ASecondReportStopsMarkingAtTheLeafButStillReachesTheRoot) {
    MakeAllFresh();
    leaf.UpdateProxy(TCmdCommand::SetLabel, CArg("first"));
    // Each ancestor was reached twice: by the leaf's marking and on the way up.
    EXPECT_EQ(child.invalidations, 2);
    EXPECT_EQ(manager.invalidations, 2);

    // Only the counters are reset. No digest is read, so all three parts stay marked, which the
    // next report depends on; MakeAllFresh() would undo that.
    for (CCountingPart* part : {&manager, &child, &leaf}) {
        part->invalidations = 0;
    }
    // The leaf is already marked and does not pass the marking on, so the child and the manager
    // are each reached once, by the report itself on its way up, instead of twice.
    leaf.UpdateProxy(TCmdCommand::SetLabel, CArg("second"));
    EXPECT_EQ(leaf.invalidations, 1);
    EXPECT_EQ(child.invalidations, 1);
    EXPECT_EQ(manager.invalidations, 1);

    const std::vector<CCmdMacro> macros = TakeToGui(root);
    ASSERT_EQ(macros.size(), 2u);
    EXPECT_EQ(macros[0].GetItem(0).GetArgument1(), CArg("first"));
    EXPECT_EQ(macros[1].GetItem(0).GetArgument1(), CArg("second"));
}

TEST_F(EnginePartTree, RepliesTravelUpWithoutMarkingAnything) {
    MakeAllFresh();
    CCmdMacro reply;
    CCmdItem item(TCmdRecepient::Cue, TCmdCommand::ccDigest);
    // The digest is still cached from MakeAllFresh(), so reading it adds no calculation to the
    // zero expected below.
    item.SetArgument1(CArg(leaf.GetDigest()));
    reply.Add(item);
    reply.Add(item);
    leaf.Send(reply);

    for (CCountingPart* part : {&manager, &child, &leaf}) {
        part->GetDigest();
        EXPECT_EQ(part->calculations, 0);
        EXPECT_EQ(part->invalidations, 0);
    }
    const std::vector<CCmdMacro> macros = TakeToGui(root);
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(macros[0].GetCount(), 2u);
}

// Answers of every value kind, one after another in reused slots: each
// reaches the GUI as a macro of its own, the request's path and address with
// the answer alone, and nothing is marked.
TEST_F(EnginePartTree, AnswersReachTheRootAsMacrosOfTheirOwn) {
    // Neighbours differ in kind, and an empty answer follows the colour, so a value left over in a
    // reused slot would show up in the comparison.
    const std::vector<CArg> answers{CArg("Intro"), CArg(3u),
                                    CArg(0.5f),    CArg(CColour8(1, 2, 3, 255)),
                                    CArg(),        CArg(COrvelImage(4, 2, CColour8(9, 9, 9, 255))),
                                    CArg("Outro")};
    // The second round starts after the first has been drained, so it meets a queue that has
    // already been used.
    for (int round = 0; round < 2; ++round) {
        MakeAllFresh();
        std::vector<CCmdItem> requests;
        for (unsigned a = 0; a < answers.size(); ++a) {
            CCmdItem request(TCmdRecepient::Cue, TCmdCommand::GetLabel);
            for (unsigned level = 0; level < CCmdItem::c_index_levels; ++level) {
                // Neighbouring levels get different numbers, for example 2, 3, 4 and so on for the
                // third answer, so a swapped or dropped level changes the marshalled text.
                request.SetIndex(level, static_cast<int>(a + level));
            }
            // These two arguments belong to the question and must not come back with the answer.
            request.SetArgument1(CArg("asked"));
            request.SetArgument2(CArg(7u));
            request.SetReturnAddress(CIpAddress("127.0.0.1:99"));
            leaf.SendAnswer(request, answers[a]);
            requests.push_back(request);
        }
        for (CCountingPart* part : {&manager, &child, &leaf}) {
            EXPECT_EQ(part->invalidations, 0);
        }
        const std::vector<CCmdMacro> macros = TakeToGui(root);
        ASSERT_EQ(macros.size(), answers.size());
        for (unsigned a = 0; a < answers.size(); ++a) {
            ASSERT_EQ(macros[a].GetCount(), 1u) << a;
            EXPECT_FALSE(macros[a].GetUndoable());
            // The copy keeps the request's path and return address; clearing removes "asked" and 7
            // before the answer goes in.
            CCmdItem wanted(requests[a]);
            wanted.ClearArguments();
            wanted.SetArgument1(answers[a]);
            const CCmdItem& got = macros[a].GetItem(0);
            EXPECT_EQ(got.Marshal(), wanted.Marshal()) << round << " " << a;
            // The marshalled text has no field for the return address, so it is compared
            // separately.
            EXPECT_EQ(got.GetReturnAddress(), wanted.GetReturnAddress()) << a;
            EXPECT_TRUE(got.GetArgument1().GetImage() == answers[a].GetImage()) << a;
            EXPECT_EQ(got.GetArgument2().GetType(), arUnknown) << a;
        }
    }
}

TEST_F(EnginePartTree, GetDigestCalculatesOnceUntilTheNextChange) {
    EXPECT_EQ(leaf.GetDigest().GetString(), c_empty_message_sha1);
    leaf.GetDigest();
    EXPECT_EQ(leaf.calculations, 1);
    leaf.UpdateProxy(TCmdCommand::SetLabel, CArg("x"));
    leaf.GetDigest();
    leaf.GetDigest();
    EXPECT_EQ(leaf.calculations, 2);
    // A change below marks the manager too.
    manager.GetDigest();
    child.UpdateProxy(TCmdCommand::SetLabel, CArg("y"));
    manager.GetDigest();
    EXPECT_EQ(manager.calculations, 2);
    // Marking goes upward only: the child's report leaves the leaf's cached digest valid.
    EXPECT_EQ(leaf.calculations, 2);
}

TEST(EnginePart, TheBaseDigestIsTheEmptyMessageAndASubjectsIsZero) {
    CCountingPart part(nullptr, TCmdRecepient::Fixture);
    EXPECT_EQ(part.GetDigest().GetString(), c_empty_message_sha1);
    CSubject subject;
    EXPECT_EQ(subject.GetDigest(), CDigest());
    CTestEngine root;
    EXPECT_EQ(root.GetDigest().GetString(), c_empty_message_sha1);
}

TEST(EnginePart, WithoutAParentReportsOnlyMarkTheDigest) {
    CCountingPart part(nullptr, TCmdRecepient::Fixture);
    part.GetDigest();
    part.UpdateProxy(TCmdCommand::SetLabel, CArg("x"));
    CCmdMacro macro;
    macro.Add(CCmdItem(TCmdRecepient::Fixture, TCmdCommand::GetCount));
    part.Send(macro);
    part.GetDigest();
    // One calculation for the first read and one after the report marked the part.
    EXPECT_EQ(part.calculations, 2);

    part.SetEnginePartRecepient(TCmdRecepient::FixtureSub);
    EXPECT_EQ(part.GetRecipient(), TCmdRecepient::FixtureSub);
    CTestEngine root;
    // Takes out what the engine queued while it was made, so that the single macro expected below
    // is the part's own.
    TakeToGui(root);
    part.SetEnginePartParent(&root);
    part.UpdateProxy(TCmdCommand::SetLabel, CArg("y"));
    const std::vector<CCmdMacro> macros = TakeToGui(root);
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(macros[0].GetItem(0).GetRecepient(), TCmdRecepient::FixtureSub);
}

TEST(EnginePart, UpdateProxyFillsOnlyTheIndicesItIsGiven) {
    CTestEngine root;
    TakeToGui(root);
    CCountingPart part(&root, TCmdRecepient::Group);
    const TCmdCommand cmd = TCmdCommand::SetValue;
    const CArg a(1u), b("b");
    part.UpdateProxy(cmd, a);
    part.UpdateProxy(cmd, a, b);
    part.UpdateProxy(3, cmd, a);
    part.UpdateProxy(3, cmd, a, b);
    part.UpdateProxy(3, 4, cmd, a);
    part.UpdateProxy(3, 4, 5, cmd, a);

    const std::vector<CCmdMacro> macros = TakeToGui(root);
    // Each row holds the recipient and command numbers, seven indices, then type and value of both
    // arguments. An index not given stays -1 and a missing argument reads Unknown with a dash: the
    // call with 3 and 4 gives 3|4 followed by five times -1.
    const std::vector<std::string> expected = {
        "42|131|-1|-1|-1|-1|-1|-1|-1|Unsigned|1|Unknown|-|", "42|131|-1|-1|-1|-1|-1|-1|-1|Unsigned|1|String|b|",
        "42|131|3|-1|-1|-1|-1|-1|-1|Unsigned|1|Unknown|-|",  "42|131|3|-1|-1|-1|-1|-1|-1|Unsigned|1|String|b|",
        "42|131|3|4|-1|-1|-1|-1|-1|Unsigned|1|Unknown|-|",   "42|131|3|4|5|-1|-1|-1|-1|Unsigned|1|Unknown|-|"};
    ASSERT_EQ(macros.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(macros[i].GetCount(), 1u);
        EXPECT_EQ(macros[i].GetItem(0).Marshal(), expected[i]) << i;
    }
}

} // namespace
