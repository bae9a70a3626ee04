// The cue mirrors against a real engine root drained by hand: the engine's
// cuelists, cues, targets, streams and changes are mirrored with equal
// digests, and edits through the mirrors, with their undo, land where they
// should.

#include "engine/TestEngine.h"
#include "engine/core/FileManager.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueChange.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/CueTarget.h"
#include "engine/cue/Cuelist.h"
#include "proxy/MirrorTableCheck.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/clipboard/PrxClipCueList.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/programmer/PrxPaletteManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prx_cue_end_to_end_test {

// A cue as one line: label, timing, condition, then each stream's values.
template <class TCue> std::string CueLine(TCue& cue) {
    // Both CCue and CPrxCue are passed in, so the line may use just the getters that the two share
    // by name. The pasted cue test compares whole lines as literals, so a changed separator, order
    // or number format has to be changed there too.
    std::string line = cue.GetLabel() + " w" + cue.GetWait().GetString() + " d" + cue.GetDelay().GetString() + " i" +
                       cue.GetFadeIn().GetString() + " o" + cue.GetFadeOut().GetString() + " c" +
                       std::to_string(static_cast<unsigned>(cue.GetCondition()));
    for (unsigned s = 0; s < cue.GetCount(); ++s) {
        auto* stream = cue.GetItem(s);
        // The bar is written even for a stream without values, which keeps the streams' positions
        // readable: "| | 9=0.7500" is an empty first stream and a second one that holds attribute
        // 9 at 0.75.
        line += " |";
        for (unsigned c = 0; c < stream->GetCount(); ++c) {
            // A change shows its attribute number and argument. Its palette index is not in the
            // text, so a test about palettes has to ask for it separately.
            line += " " + std::to_string(static_cast<int>(stream->GetItem(c)->GetAttribute())) + "=" +
                    stream->GetItem(c)->GetArgument().SaveToString();
        }
    }
    return line;
}

// A cuelist as lines: its settings, its targets, then its cues.
template <class TList> std::vector<std::string> ListLines(TList& list) {
    // An example of this first line is "Verse r3 p1 c0 t00-00-00-00": label, repeat, precedence,
    // chase as 0 or 1, release time. The tempo divider is left out, and so is a cue's link further
    // down; the row tests look at those.
    std::vector<std::string> lines{list.GetLabel() + " r" + std::to_string(static_cast<unsigned>(list.GetRepeat())) +
                                   " p" + std::to_string(static_cast<unsigned>(list.GetPrecedence())) + " c" +
                                   std::to_string(list.GetChase()) + " t" + list.GetReleaseTime().GetString()};
    for (unsigned t = 0; t < list.GetCountTarget(); ++t) {
        lines.push_back("target " + list.GetItemTarget(t)->GetLabel());
    }
    for (unsigned c = 0; c < list.GetCountCue(); ++c) {
        lines.push_back(CueLine(*list.GetItemCue(c)));
    }
    return lines;
}

// Tests follow one pattern: Record() builds the engine's cuelists, an edit is made on one side,
// Settle() carries the traffic both ways, and ExpectInStep() or a text snapshot judges the result.
// Before a Settle() the two sides may differ, so a comparison placed ahead of it says nothing.
class PrxCueEndToEnd : public testing::Test {
protected:
    PrxCueEndToEnd() : m_root(&m_engine) {
        // The wait comes before the first settle, so that the mirrors start from the engine's
        // finished document. The tests count on a start without cuelists: after Record() there are
        // exactly three.
        m_engine.GetFileManager()->WaitForDocument();
        Settle();
    }

    // The step count that SettleMirrors returns is dropped; the tests here judge the state
    // reached, not the number of drains it took.
    void Settle() { SettleMirrors(m_engine, m_root, 200); }
    CCueManager& Engine() const { return *m_engine.GetCueManager(); }
    CPrxCueManager& Mirror() const { return *m_root.GetCueManager(); }

    // Cuelist "Show": four cues on two targets, each with its own label,
    // timing, condition and values; then "Other" and "Third".
    void Record() {
        // The order of the three Add calls fixes the indices that the tests use as plain numbers:
        // "Show" is 0, "Other" is 1 and "Third" is 2.
        CCuelist* show = Engine().Add("Show", -1, false);
        show->SetRepeat(rpBounce);
        show->SetReleaseTime(CTime(2.5), true);
        // The targets go in before the cues, because the loop below fills streams 0 and 1 of a new
        // cue without creating them: they come from the cuelist's two targets.
        show->AddTarget("Spot 1", false);
        show->AddTarget("Spot 2", false);
        for (unsigned i = 0; i < 4; ++i) {
            CCue* cue = show->AddCue(i, false, false);
            cue->SetLabel("Cue " + std::to_string(i));
            // The four times differ from one another within a cue from cue 1 on, so that two
            // swapped fields show up. Cue 2, for example, has wait 1.0, delay 0.5, fade in 3.0 and
            // fade out 4.0.
            cue->SetWait(CTime(0.5 * i));
            cue->SetDelay(CTime(0.25 * i), false);
            cue->SetFadeIn(CTime(1.0 + i), false);
            cue->SetFadeOut(CTime(2.0 + i), false);
            // The conditions run 0, 1, 2, 0 over the four cues. The cue row test relies on cue 2
            // having condition 2.
            cue->SetCondition(static_cast<TCueCondition>(i % 3));
            // The factors are binary fractions, so the values are exact as floats: the dimmer gets
            // 0.125, 0.25, 0.375 and 0.5, the iris below 0, 0.0625, 0.125 and 0.1875.
            cue->GetItem(0u)->Add(atDimmer, false)->SetArgument(CArg(0.125f * static_cast<float>(i + 1)));
            // Cues 1 and 3 get a zoom, cues 0 and 2 do not, so the second stream holds two changes
            // or one. The change row test needs the zoom of cue 3.
            if (i % 2 == 1) {
                cue->GetItem(1u)->Add(atZoom, false)->SetArgument(CArg(0.5f));
            }
            cue->GetItem(1u)->Add(atIris, false)->SetArgument(CArg(0.0625f * static_cast<float>(i)));
        }
        CCuelist* other = Engine().Add("Other", -1, false);
        other->AddTarget("Spot 3", false);
        other->AddCue(0, false, false)->SetLabel("Solo");
        // A chase derives its cues' times from its step: no cues here, so
        // that the engine's getters and its replies agree.
        CCuelist* third = Engine().Add("Third", -1, false);
        third->SetPrecedence(prHtp);
        third->SetChase(true);
        // The tests take pointers to mirrored cuelists and cues straight after Record(), so the
        // mirrors must have caught up before it returns.
        Settle();
    }

    // The result is text, not pointers, so a snapshot taken before an edit stays usable after the
    // cuelists it describes are removed, and can be compared with the state after an undo.
    std::vector<std::vector<std::string>> EngineLists() const {
        std::vector<std::vector<std::string>> lists;
        for (unsigned i = 0; i < Engine().GetCount(); ++i) {
            lists.push_back(ListLines(*Engine().GetItem(i)));
        }
        return lists;
    }
    std::vector<std::vector<std::string>> MirrorLists() const {
        std::vector<std::vector<std::string>> lists;
        for (unsigned i = 0; i < Mirror().GetCount(); ++i) {
            lists.push_back(ListLines(*Mirror().GetItem(i)));
        }
        return lists;
    }
    // The mirror shows the engine, and every digest is the engine's.
    void ExpectInStep() {
        // The text comparison comes first because a failure there shows what differs, while a
        // digest shows merely that something does.
        EXPECT_EQ(MirrorLists(), EngineLists());
        // The counts are asserted before the loops index both sides by the engine's count, so a
        // shorter mirror is not read past its end. A failed ASSERT leaves this helper only; the
        // calling test runs on.
        ASSERT_EQ(Mirror().GetCount(), Engine().GetCount());
        for (unsigned l = 0; l < Engine().GetCount(); ++l) {
            CCuelist* list = Engine().GetItem(l);
            CPrxCuelist* mirror = Mirror().GetItem(l);
            ASSERT_EQ(mirror->GetCountTarget(), list->GetCountTarget());
            for (unsigned t = 0; t < list->GetCountTarget(); ++t) {
                EXPECT_EQ(mirror->GetItemTarget(t)->GetDigest(), list->GetItemTarget(t)->GetDigest());
            }
            ASSERT_EQ(mirror->GetCountCue(), list->GetCountCue());
            for (unsigned c = 0; c < list->GetCountCue(); ++c) {
                CCue* cue = list->GetItemCue(c);
                CPrxCue* cue_mirror = mirror->GetItemCue(c);
                // The trace names the cuelist and the cue, so "0/2" is the third cue of "Show".
                EXPECT_EQ(cue_mirror->GetDigest(), cue->GetDigest()) << l << "/" << c;
                ASSERT_EQ(cue_mirror->GetCount(), cue->GetCount());
                for (unsigned s = 0; s < cue->GetCount(); ++s) {
                    EXPECT_EQ(cue_mirror->GetItem(s)->GetDigest(), cue->GetItem(s)->GetDigest());
                    ASSERT_EQ(cue_mirror->GetItem(s)->GetCount(), cue->GetItem(s)->GetCount());
                    for (unsigned k = 0; k < cue->GetItem(s)->GetCount(); ++k) {
                        EXPECT_EQ(cue_mirror->GetItem(s)->GetItem(k)->GetDigest(),
                                  cue->GetItem(s)->GetItem(k)->GetDigest());
                    }
                }
            }
        }
    }
    std::vector<std::string> EngineCueLabels(unsigned list) const {
        std::vector<std::string> labels;
        for (unsigned c = 0; c < Engine().GetItem(list)->GetCountCue(); ++c) {
            labels.push_back(Engine().GetItem(list)->GetItemCue(c)->GetLabel());
        }
        return labels;
    }
    std::vector<std::string> EngineListLabels() const {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < Engine().GetCount(); ++i) {
            labels.push_back(Engine().GetItem(i)->GetLabel());
        }
        return labels;
    }

    // A mirror's count row, which no state shares: the engine part at
    // `address` answers it once, with the row's kind and `count`.
    template <class TState>
    void ExpectCountAgrees(const CMirrorTable<TState>& table, CCmdItem request, unsigned count) {
        // Just row 0 is checked below, so a table that gains a second row has to fail here instead
        // of leaving that row unchecked.
        ASSERT_EQ(table.GetFields().size(), 1u);
        const SMirrorRow& row = table.GetFields()[0].row;
        // The request was passed by value, so the caller's address keeps its own command and can
        // be used again.
        request.SetCommand(row.get);
        EXPECT_EQ(ExpectAnsweredOnce(MirrorRequestAnswers(m_engine, m_root, request), row).GetUnsigned(), count);
    }

    // The engine is declared before the root, which is built with a pointer to it. Members are
    // destroyed in reverse order, so the engine also outlives the root.
    CTestEngine m_engine;
    CProxyLantara m_root;
};

TEST_F(PrxCueEndToEnd, RecordedCuesConvergeWithEqualDigests) {
    Record();
    ASSERT_EQ(Engine().GetCount(), 3u);
    ExpectInStep();
    // A stream carries the label of the target at its position, here the second one.
    EXPECT_EQ(Mirror().GetItem(0u)->GetItemCue(1)->GetItem(1)->GetLabel(), "Spot 2");
    // Dimmer, zoom and iris: an attribute counts once for the cuelist, however many of its cues
    // use it.
    ASSERT_EQ(Mirror().GetItem(0u)->GetCountAttribute(), 3u);
    EXPECT_EQ(Mirror().GetItem(0u)->GetItemAttribute(0), atDimmer);
}

// "Show" repeats and releases slowly, "Third" chases with the highest
// level winning: neither holds the defaults.
TEST_F(PrxCueEndToEnd, TheCuelistRowsAgreeWithTheEngine) {
    Record();
    // No Settle() follows this change, so the divider expected of the mirror at the end has to
    // arrive through the exchange inside ExpectMirrorRowsAgree.
    Engine().GetItem(0)->SetTempoDivider(td1_4);
    for (unsigned list : {0u, 2u}) {
        SCOPED_TRACE(list);
        CCmdItem address(TCmdRecepient::CueList, TCmdCommand::Notify);
        address.SetIndex(static_cast<int>(list));
        // Both sides are cast to the base that owns the table, so that the rows read the same
        // state from the engine's cuelist and from its mirror.
        ExpectMirrorRowsAgree(m_engine, m_root, CBaseCuelist::MirrorTable(), address,
                              static_cast<const CBaseCuelist&>(*Engine().GetItem(list)),
                              static_cast<const CBaseCuelist&>(*Mirror().GetItem(list)));
    }
    EXPECT_EQ(Mirror().GetItem(0u)->GetTempoDivider(), td1_4);
    EXPECT_EQ(Mirror().GetItem(2u)->GetPrecedence(), prHtp);
}

// A recorded cue with its own label, timing, condition and a link.
TEST_F(PrxCueEndToEnd, TheCueRowsAgreeWithTheEngine) {
    Record();
    CCue* cue = Engine().GetItem(0)->GetItemCue(2);
    // The link is set after Record() and so is not yet settled; the mirror has to pick it up
    // during the row check.
    cue->SetLink(CCueNumber(1, 0));
    CCmdItem address(TCmdRecepient::Cue, TCmdCommand::Notify);
    address.SetIndex(0);
    // For a cue the first index is the cuelist and the second the cue, here "Cue 2" of "Show".
    address.SetIndexSub(2);
    const CPrxCue* mirror = Mirror().GetItem(0u)->GetItemCue(2);
    ExpectMirrorRowsAgree(m_engine, m_root, CBaseCue::MirrorTable(), address, static_cast<const CBaseCue&>(*cue),
                          static_cast<const CBaseCue&>(*mirror));
    EXPECT_EQ(mirror->GetLabel(), "Cue 2");
    EXPECT_EQ(mirror->GetLink(), CCueNumber(1, 0));
    EXPECT_EQ(mirror->GetCondition(), static_cast<TCueCondition>(2));
}

// The zoom change of the last cue refers to a palette; the stream's and the
// manager's one row, their count, has no shared state and is checked
// against the engine's reply by hand.
TEST_F(PrxCueEndToEnd, TheStreamChangeAndManagerRowsAgreeWithTheEngine) {
    Record();
    CCueStream* stream = Engine().GetItem(0)->GetItemCue(3)->GetItem(1u);
    CCueChange* zoom = stream->GetItemAttribute(atZoom);
    ASSERT_NE(zoom, nullptr);
    zoom->SetPaletteIndex(2);
    Settle();
    // The position is looked up rather than assumed, since the stream decides the order of its
    // changes. The same number then addresses the change in the engine and finds it in the mirror.
    const int position = stream->IndexOf(zoom);
    CCmdItem address(TCmdRecepient::CueChange, TCmdCommand::Notify);
    address.SetIndex(0);
    address.SetIndexSub(3);
    address.SetIndexSubSub(1);
    address.SetIndexSubSubSub(position);
    const CPrxCueStream* stream_mirror = Mirror().GetItem(0u)->GetItemCue(3)->GetItem(1);
    const CPrxCueChange* mirror = stream_mirror->GetItem(static_cast<unsigned>(position));
    ExpectMirrorRowsAgree(m_engine, m_root, CBaseCueChange::MirrorTable(), address,
                          static_cast<const CBaseCueChange&>(*zoom), static_cast<const CBaseCueChange&>(*mirror));
    EXPECT_EQ(mirror->GetAttribute(), atZoom);
    EXPECT_EQ(mirror->GetPaletteIndex(), 2);
    // The argument is compared with the engine's present one, not with the recorded 0.5, because
    // the change now refers to a palette.
    EXPECT_EQ(mirror->GetArgument(), zoom->GetArgument());

    address.SetRecepient(TCmdRecepient::CueStream);
    // With the last index back at -1 the address ends at the stream: cuelist 0, cue 3, stream 1.
    address.SetIndexSubSubSub(-1);
    // The mirror stands on both sides, so comparing the states cannot reveal a wrong count.
    // ExpectCountAgrees below does that, by holding the engine's reply against the mirror's
    // number.
    ExpectMirrorRowsAgree(m_engine, m_root, CPrxCueStream::MirrorTable(), address, *stream_mirror, *stream_mirror);
    ExpectCountAgrees(CPrxCueStream::MirrorTable(), address, stream_mirror->GetCount());
    EXPECT_EQ(stream_mirror->GetCount(), 2u);

    CCmdItem manager(TCmdRecepient::CueManager, TCmdCommand::Notify);
    ExpectMirrorRowsAgree(m_engine, m_root, CPrxCueManager::MirrorTable(), manager, Mirror(), Mirror());
    ExpectCountAgrees(CPrxCueManager::MirrorTable(), manager, Mirror().GetCount());
    EXPECT_EQ(Mirror().GetCount(), 3u);
}

TEST_F(PrxCueEndToEnd, TheTargetRowsAgreeWithTheEngine) {
    Record();
    CCmdItem address(TCmdRecepient::CueTarget, TCmdCommand::Notify);
    address.SetIndex(0);
    // For a target the second index counts the cuelist's targets, not its cues.
    address.SetIndexSub(1);
    ExpectMirrorRowsAgree(m_engine, m_root, CBaseCueTarget::MirrorTable(), address,
                          static_cast<const CBaseCueTarget&>(*Engine().GetItem(0)->GetItemTarget(1u)),
                          static_cast<const CBaseCueTarget&>(*Mirror().GetItem(0u)->GetItemTarget(1u)));
    EXPECT_EQ(Mirror().GetItem(0u)->GetItemTarget(1u)->GetLabel(), "Spot 2");
}

// Unchanged targets and streams cost one digest each: a second count reply
// asks nothing of their changes.
TEST_F(PrxCueEndToEnd, UnchangedSubtreesCostOneDigest) {
    Record();
    std::vector<CCmdItem> sent;
    // Whatever is still queued for the engine is thrown away first, so that the requests handled
    // below come from the two count replies alone.
    m_engine.DrainToEngine([](const CCmdMacro&) {});
    // Both replies repeat counts that the mirrors already hold, two targets in "Show" and two
    // streams in its cue 1, so nothing has to be created or removed.
    Mirror().Receive(KitItem(TCmdRecepient::CueList, TCmdCommand::GetCountTarget, {0}, CArg(2u)));
    Mirror().Receive(KitItem(TCmdRecepient::Cue, TCmdCommand::GetCount, {0, 1}, CArg(2u)));
    std::vector<CCmdMacro> macros;
    m_engine.DrainToEngine([&macros](const CCmdMacro& macro) { macros.push_back(macro); });
    // The macros are gathered during the drain and handled after it, so handling does not run
    // inside the drain's callback.
    for (CCmdMacro& macro : macros) {
        m_engine.HandleCommand(macro);
    }
    unsigned answered = 0;
    m_engine.DrainToGui([&](const CCmdMacro& macro) {
        answered += macro.GetCount();
        m_root.SendToProxy(macro);
    });
    // Two targets and two streams make four digests. They are also passed on to the mirrors, which
    // is what gives the mirrors the chance to ask further.
    EXPECT_EQ(answered, 4u);
    unsigned asked = 0;
    m_engine.DrainToEngine([&asked](const CCmdMacro& macro) { asked += macro.GetCount(); });
    EXPECT_EQ(asked, 0u);
}

TEST_F(PrxCueEndToEnd, ValueEditsReachTheEngine) {
    Record();
    CPrxCueStream* stream = Mirror().GetItem(0u)->GetItemCue(2)->GetItem(1);
    // The iris is already there with 0.125 and gets a new value; the focus is new to the stream.
    // Both cases go through the same call.
    stream->Add(atIris, CArg(0.75f));
    stream->Add(atFocus, CArg(0.25f));
    Settle();
    ExpectInStep();
    // ExpectInStep() would also pass if the edit had been lost on both sides, so the new attribute
    // is looked for in the text itself.
    EXPECT_NE(CueLine(*Mirror().GetItem(0u)->GetItemCue(2)).find(std::to_string(static_cast<int>(atFocus)) + "="),
              std::string::npos);
    // Value edits through the mirror leave no undo step, and neither does Record(), which works on
    // the engine directly.
    EXPECT_FALSE(m_root.CanUndo());
    // A palette for an attribute the stream lacks: the engine's stream
    // makes the change with it, and the mirror follows.
    ASSERT_NE(m_root.GetPaletteManager()->GetItem(3u), nullptr);
    stream->Add(atFrost, m_root.GetPaletteManager()->GetItem(3u));
    Settle();
    ExpectInStep();
    CCueChange* frost = Engine().GetItem(0u)->GetItemCue(2)->GetItem(1u)->GetItemAttribute(atFrost);
    ASSERT_NE(frost, nullptr);
    EXPECT_EQ(frost->GetPaletteIndex(), 3);
    ASSERT_NE(stream->GetItemByAttribute(atFrost), nullptr);
    EXPECT_EQ(stream->GetItemByAttribute(atFrost)->GetPaletteIndex(), 3);
}

TEST_F(PrxCueEndToEnd, RemovedCuesComeBackInPlace) {
    Record();
    const std::vector<std::vector<std::string>> recorded = EngineLists();
    CPrxCuelist* show = Mirror().GetItem(0u);
    // The cues are handed over last first and are not neighbours, so the undo has to return each
    // to its own index and cannot lean on the order of the list. One undo step covers both.
    show->Remove(std::vector<CPrxCue*>{show->GetItemCue(3), show->GetItemCue(1)});
    Settle();
    EXPECT_EQ(EngineCueLabels(0), (std::vector<std::string>{"Cue 0", "Cue 2"}));
    ExpectInStep();
    m_root.Undo();
    Settle();
    EXPECT_EQ(EngineLists(), recorded);
    ExpectInStep();
    m_root.Redo();
    Settle();
    EXPECT_EQ(EngineCueLabels(0), (std::vector<std::string>{"Cue 0", "Cue 2"}));
    ExpectInStep();
}

TEST_F(PrxCueEndToEnd, MovedCuelistsKeepTheirOrder) {
    Record();
    // With "Show" and "Other" taken out just "Third" is left, and index 1 is the place behind it.
    // The two arrive there in their old order.
    Mirror().Move(std::vector<CPrxCuelist*>{Mirror().GetItem(0u), Mirror().GetItem(1u)}, 1);
    Settle();
    EXPECT_EQ(EngineListLabels(), (std::vector<std::string>{"Third", "Show", "Other"}));
    ExpectInStep();
    m_root.Undo();
    Settle();
    EXPECT_EQ(EngineListLabels(), (std::vector<std::string>{"Show", "Other", "Third"}));
    ExpectInStep();
}

TEST_F(PrxCueEndToEnd, RemovedFirstCuelistComesBackFirst) {
    Record();
    const std::vector<std::vector<std::string>> recorded = EngineLists();
    Mirror().Remove(std::vector<CPrxCuelist*>{Mirror().GetItem(0u)});
    Settle();
    EXPECT_EQ(EngineListLabels(), (std::vector<std::string>{"Other", "Third"}));
    ExpectInStep();
    // The first place is the special case: the engine appends what is added at 0, so a plain add
    // at the old index would bring "Show" back last.
    m_root.Undo();
    Settle();
    EXPECT_EQ(EngineLists(), recorded);
    ExpectInStep();
}

// Copies pasted through the mirrors land where asked, with their contents;
// undo takes them out again.
TEST_F(PrxCueEndToEnd, PastedCuesAndCuelistsLandAndGo) {
    Record();
    const std::vector<std::vector<std::string>> recorded = EngineLists();
    CPrxClipCue cue;
    cue.SetLabel("Pasted");
    cue.SetCondition(ccFollow);
    // The times are wait, delay, fade in and fade out, in that order, as the line expected below
    // shows: w 1.0, d 0.5, i 2.0, o 3.0.
    cue.SetTimes(CTime(1.0), CTime(0.5), CTime(2.0), CTime(3.0));
    // The stream names its target. In "Show" that is the second target, so the first stream of the
    // pasted cue stays empty and the zoom follows the second bar.
    cue.AddStream(CPrxClipCueStream("Spot 2", {CPrxClipCueChange(atZoom, CArg(0.75f))}));
    Mirror().GetItem(0u)->AddCue(cue, 1);
    Settle();
    EXPECT_EQ(EngineCueLabels(0), (std::vector<std::string>{"Cue 0", "Pasted", "Cue 1", "Cue 2", "Cue 3"}));
    EXPECT_EQ(CueLine(*Engine().GetItem(0u)->GetItemCue(1)),
              "Pasted w00-00-01-00 d00-00-00-50 i00-00-02-00 o00-00-03-00 c1 | | 9=0.7500");
    ExpectInStep();
    m_root.Undo();
    Settle();
    EXPECT_EQ(EngineLists(), recorded);

    CPrxClipCueList list("Verse");
    list.SetRepeat(rpOff);
    list.AddTarget("Spot 4");
    list.AddCue(cue);
    Mirror().Add(0, std::vector<CPrxClipCueList>{list});
    Settle();
    // The engine appends what is added at 0. A cuelist's cues fill their
    // streams by position, which its own targets give them: the cue's one
    // stream is Spot 4's.
    EXPECT_EQ(EngineListLabels(), (std::vector<std::string>{"Show", "Other", "Third", "Verse"}));
    // The repeat mode rpOff prints as r3. Precedence, chase and release time were not set on the
    // clip, so their values here are the defaults.
    EXPECT_EQ(ListLines(*Engine().GetItem(3u)),
              (std::vector<std::string>{"Verse r3 p1 c0 t00-00-00-00", "target Spot 4",
                                        "Pasted w00-00-01-00 d00-00-00-50 i00-00-02-00 o00-00-03-00 c1 | 9=0.7500"}));
    ExpectInStep();
    m_root.Undo();
    Settle();
    EXPECT_EQ(EngineLists(), recorded);
    ExpectInStep();
}

TEST_F(PrxCueEndToEnd, ClearedCuelistsComeBack) {
    Record();
    const std::vector<std::vector<std::string>> recorded = EngineLists();
    Mirror().Clear();
    Settle();
    EXPECT_EQ(Engine().GetCount(), 0u);
    EXPECT_EQ(Mirror().GetCount(), 0u);
    // A single undo has to restore all three cuelists in order and with their contents, which the
    // comparison with the snapshot checks.
    m_root.Undo();
    Settle();
    EXPECT_EQ(EngineLists(), recorded);
    ExpectInStep();
}

} // namespace prx_cue_end_to_end_test
