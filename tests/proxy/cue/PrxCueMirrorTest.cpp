// The cue mirrors (manager, cuelist, cue, target, stream, change) against
// the mirror kit's recording engine: the engine's messages are fed by hand
// and what the mirrors send is read back from the real GUI-to-engine queue.

#include "proxy/MirrorTestSupport.h"
#include "proxy/action/PrxAction.h"
#include "proxy/clipboard/PrxClipCueList.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/programmer/PrxPalette.h"
#include "proxy/programmer/PrxPaletteManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include <string>
#include <vector>

namespace prx_cue_mirror_test {

using R = TCmdRecepient;
using C = TCmdCommand;

// The path runs from the outside in: cuelist, then cue or target, then stream, then change. So {0,
// 1, 2, 0} on a CueChange is change 0 of stream 2 of cue 1 in cuelist 0. With ccAddChange the
// third place carries an attribute instead of a stream. KitItem is handed just the first argument,
// so the second is set afterwards; left out, it is an empty CArg.
CCmdItem Item(R recipient, C command, std::initializer_list<int> path = {}, const CArg& first = CArg(),
              const CArg& second = CArg()) {
    CCmdItem item = KitItem(recipient, command, path, first);
    item.SetArgument2(second);
    return item;
}

// Expected and recorded items go through the same conversion, so a failed comparison prints
// readable lines for both sides.
std::vector<std::string> Texts(const std::vector<CCmdItem>& items) {
    return ItemTexts(items);
}

// Each test starts from a fresh engine, root and manager with no cuelists, so whatever a test
// needs must first be fed as engine replies. An edit on a mirror does not change what the mirror
// holds; that takes another Feed.
class PrxCueMirror : public testing::Test {
protected:
    PrxCueMirror() : m_root(&m_engine), m_manager(&m_root) {}

    // Goes straight into the manager, which hands the message down to the mirror its path names.
    // The effect is there when the call returns, so tests can check at once.
    void Feed(const CCmdItem& item) { m_manager.Receive(item); }
    // Taking empties the recorder, so a check sees what was sent since the last take and nothing
    // older. The items come as one flat list; tests that care about macro borders or undo items
    // use Macros() instead.
    std::vector<std::string> Sent() { return Texts(m_engine.TakeItems()); }
    std::vector<CCmdMacro> Macros() { return m_engine.TakeMacros(); }

    // Two cuelists; cuelist 0 has `cues` cues and two targets "Spot 1" and
    // "Spot 2"; its cue 0 has two streams, each with changes as given.
    void Build(unsigned cues = 5) {
        // Parents come before children: a label or count for a place that does not exist yet is
        // dropped, so the counts of cuelists, cues and targets must be fed before anything inside
        // them.
        Feed(Item(R::CueManager, C::GetCount, {}, CArg(2u)));
        Feed(Item(R::CueList, C::GetCount, {0}, CArg(cues)));
        Feed(Item(R::CueList, C::GetCountTarget, {0}, CArg(2u)));
        Feed(Item(R::CueTarget, C::GetLabel, {0, 0}, CArg("Spot 1")));
        Feed(Item(R::CueTarget, C::GetLabel, {0, 1}, CArg("Spot 2")));
        Feed(Item(R::Cue, C::GetCount, {0, 0}, CArg(2u)));
        // The replies above made the mirrors ask for their own contents. Those requests are thrown
        // away so that a test's first Sent() or Macros() shows just what the test caused.
        m_engine.TakeItems();
    }
    // Gives stream s of cue c the changes attribute=value in order.
    void Changes(int cue, int stream, const std::vector<std::pair<TAttribute, float>>& changes) {
        // The count creates the change mirrors; without it the attribute and value replies below
        // would find no change to go to.
        Feed(Item(R::CueStream, C::GetCount, {0, cue, stream}, CArg(static_cast<unsigned>(changes.size()))));
        for (size_t i = 0; i < changes.size(); ++i) {
            const int c = static_cast<int>(i);
            // The kind of argument matters: an attribute travels as an unsigned, a value as a
            // float. A reply of the wrong kind is counted and not stored.
            Feed(Item(R::CueChange, C::GetAttribute, {0, cue, stream, c},
                      CArg(static_cast<unsigned>(changes[i].first))));
            Feed(Item(R::CueChange, C::GetArgument, {0, cue, stream, c}, CArg(changes[i].second)));
        }
        // Drops the digest requests that the count reply caused.
        m_engine.TakeItems();
    }
    // This and the two lookups below start from the manager at every call. Count replies delete
    // from the front and move the rest down, so a lookup made again gives what stands at that
    // index now, while a pointer kept from before stays with its object.
    CPrxCuelist* List() const { return m_manager.GetItem(0u); }
    CPrxCue* Cue(unsigned i) const { return List()->GetItemCue(i); }
    CPrxCueStream* Stream(unsigned cue, unsigned i) const { return Cue(cue)->GetItem(i); }

    // The order of these members matters: the root takes the engine's address and the manager the
    // root's, so they are built in this order and destroyed in reverse. The observer is last and
    // therefore goes first, while the mirrors it watches still exist.
    CRecordingEngine m_engine;
    CProxy m_root;
    CPrxCueManager m_manager;
    CRecordingObserver m_observer;
};

// ---------------------------------------------------------------------------
// Targets

TEST_F(PrxCueMirror, TargetDigestIsTheLabelsAndAsksOnlyWhenItDiffers) {
    Build();
    CPrxCueTarget* target = List()->GetItemTarget(0);
    // The mirror's digest has to match the engine's digit for digit, so the expected value is
    // written out. A mirror that computed it another way would find each digest reply different
    // and ask for the label again every time.
    EXPECT_EQ(target->GetDigest().GetString(), "1EF380AE89A01B7896A3106A2FB22B8F039670D2");
    // The target's own digest comes back, so label and engine agree and no request is due.
    Feed(Item(R::CueTarget, C::ccDigest, {0, 0}, CArg(target->GetDigest())));
    EXPECT_TRUE(Sent().empty());
    // A default-built digest stands in for an engine whose label has changed: it differs from the
    // one of "Spot 1", so the label is asked for.
    CDigest other;
    Feed(Item(R::CueTarget, C::ccDigest, {0, 0}, CArg(other)));
    EXPECT_EQ(Sent(), Texts({Item(R::CueTarget, C::GetLabel, {0, 0})}));
    // A reply of another type cannot be equal.
    Feed(Item(R::CueTarget, C::ccDigest, {0, 0}, CArg("1EF380AE89A01B7896A3106A2FB22B8F039670D2")));
    // The text spells the very digest the target has, yet as a string it still leads to one
    // request.
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(PrxCueMirror, TargetReportsAndLabel) {
    Build();
    CPrxCueTarget* target = List()->GetItemTarget(1);
    m_observer.AddSubject(target);
    // A report carries just a code, not the new value, so the mirror has to ask for what it
    // concerns. For a target ncAll and ncLabel both come down to one request.
    const struct {
        unsigned code;
        size_t requests;
    } cases[] = {{ncModified, 0}, {ncRelease, 0}, {ncAll, 1}, {ncLabel, 1}};
    for (const auto& c : cases) {
        Feed(KitReport(R::CueTarget, {0, 1}, c.code));
        EXPECT_EQ(Sent().size(), c.requests) << c.code;
    }
    // The label is the one already held, so the observer must hear nothing.
    Feed(Item(R::CueTarget, C::GetLabel, {0, 1}, CArg("Spot 2")));
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    // A label of another kind, and a reply no row knows, are counted.
    Feed(Item(R::CueTarget, C::GetLabel, {0, 1}, CArg(2u)));
    // Replies come under the Get commands, so an incoming SetLabel matches nothing the target
    // handles, although its argument has the right kind.
    Feed(Item(R::CueTarget, C::SetLabel, {0, 1}, CArg("Spot 3")));
    EXPECT_EQ(target->GetLabel(), "Spot 2");
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    // Each bad message lands in one counter: the numeric label in wrong_kind, the SetLabel in
    // unknown.
    EXPECT_EQ(target->GetCounters().wrong_kind, 1u);
    EXPECT_EQ(target->GetCounters().unknown, 1u);
    // SetLabel does not compare with the label held, so even the same text is sent. The undo is
    // made from the label the mirror holds, which is why both halves of the macro read the same
    // here.
    target->SetLabel("Spot 2");
    const std::vector<CCmdMacro> macros = Macros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(Texts(ItemsOf(macros[0])), Texts({Item(R::CueTarget, C::SetLabel, {0, 1}, CArg("Spot 2"))}));
    EXPECT_EQ(Texts(UndoItemsOf(macros[0])), Texts({Item(R::CueTarget, C::SetLabel, {0, 1}, CArg("Spot 2"))}));
    EXPECT_TRUE(m_root.CanUndo());
}

// ---------------------------------------------------------------------------
// Streams and changes

TEST_F(PrxCueMirror, StreamLabelIsItsTargetsOrUnknown) {
    Build();
    // Stream and target are tied by index: stream 1 takes the label of target 1.
    EXPECT_EQ(Stream(0, 1)->GetLabel(), "Spot 2");
    // A third stream with just two targets in the cuelist has no target at its index.
    Feed(Item(R::Cue, C::GetCount, {0, 0}, CArg(3u)));
    EXPECT_EQ(Stream(0, 2)->GetLabel(), "unknown");
    // Without a parent cue there is no index to look up, so the stream reports -1 and falls back
    // to the same label.
    CPrxCueStream orphan(nullptr);
    EXPECT_EQ(orphan.GetLabel(), "unknown");
    EXPECT_EQ(orphan.GetIndex(), -1);
}

TEST_F(PrxCueMirror, CountReplyAddingTwoChangesAsksTheirDigestsAndRebuildsTheLists) {
    Build();
    // Separate observers are used because TakeCodes does not say which subject a code came from.
    CRecordingObserver cue_observer;
    CRecordingObserver list_observer;
    m_observer.AddSubject(Stream(0, 0));
    cue_observer.AddSubject(Cue(0));
    list_observer.AddSubject(List());
    // The stream goes from no changes to two. The new mirrors are empty, so each asks for its
    // digest to find out whether the engine holds something else.
    Feed(Item(R::CueStream, C::GetCount, {0, 0, 0}, CArg(2u)));
    EXPECT_EQ(Sent(),
              Texts({Item(R::CueChange, C::ccDigest, {0, 0, 0, 0}), Item(R::CueChange, C::ccDigest, {0, 0, 0, 1})}));
    // The stream tells both that its attributes and that its list of changes may differ, in this
    // order. Cue and cuelist pass on the attribute code alone, since their own lists of streams
    // and cues are the same as before.
    EXPECT_EQ(m_observer.TakeCodes(), (std::vector<unsigned>{ncAttributeBase, ncList}));
    EXPECT_EQ(cue_observer.TakeCodes(), std::vector<unsigned>{ncAttributeBase});
    EXPECT_EQ(list_observer.TakeCodes(), std::vector<unsigned>{ncAttributeBase});
    // An equal count changes nothing but still checks every digest.
    Feed(Item(R::CueStream, C::GetCount, {0, 0, 0}, CArg(2u)));
    // Contents can change while the count stays the same, so the digests are asked again, one for
    // each of the two changes; the observers are left in peace.
    EXPECT_EQ(Sent().size(), 2u);
    EXPECT_TRUE(m_observer.TakeCodes().empty());
}

TEST_F(PrxCueMirror, ChangeReportsAskByCode) {
    Build();
    Changes(0, 0, {{atDimmer, 1.0f}});
    // A code that names one property costs one request. A change has no label, and ncLabel makes
    // it ask for all six properties just as ncAll does.
    const struct {
        unsigned code;
        std::vector<C> asks;
    } cases[] = {
        {ncArgument, {C::GetArgument}},
        {ncPaletteIndex, {C::ccGetPaletteIndex}},
        {ncModified, {}},
        {ncRelease, {}},
        {ncDelay, {C::GetDelay}},
        {ncFadeIn, {C::GetFadeIn}},
        {ncFadeOut, {C::GetFadeOut}},
        {ncAll, {C::GetAttribute, C::GetArgument, C::ccGetPaletteIndex, C::GetDelay, C::GetFadeIn, C::GetFadeOut}},
        {ncLabel, {C::GetAttribute, C::GetArgument, C::ccGetPaletteIndex, C::GetDelay, C::GetFadeIn, C::GetFadeOut}},
    };
    for (const auto& c : cases) {
        Feed(KitReport(R::CueChange, {0, 0, 0, 0}, c.code));
        std::vector<CCmdItem> expected;
        for (C ask : c.asks) {
            expected.push_back(Item(R::CueChange, ask, {0, 0, 0, 0}));
        }
        // For ncModified and ncRelease the expected list is empty, so this also proves that those
        // codes cause no traffic. The code is printed to tell which row failed.
        EXPECT_EQ(Sent(), Texts(expected)) << c.code;
    }
}

TEST_F(PrxCueMirror, ChangeRepliesStoreAndTell) {
    Build();
    Changes(0, 0, {{atDimmer, 1.0f}});
    CPrxCueChange* change = Stream(0, 0)->GetItem(0);
    m_observer.AddSubject(change);
    // A palette index travels as a float and is held as an int: 3.0 becomes 3.
    Feed(Item(R::CueChange, C::ccGetPaletteIndex, {0, 0, 0, 0}, CArg(3.0f)));
    EXPECT_EQ(change->GetPaletteIndex(), 3);
    Feed(Item(R::CueChange, C::ccGetPaletteIndex, {0, 0, 0, 0}, CArg(3.0f)));
    // Two equal replies, one code: the second stored nothing new.
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncPaletteIndex});
    // Beyond the integers the nearest end; no number stores nothing. The
    // engine's largest index travels as a float just above it.
    Feed(Item(R::CueChange, C::ccGetPaletteIndex, {0, 0, 0, 0}, CArg(static_cast<float>(INT_MAX))));
    // As a float INT_MAX rounds up from 2147483647 to 2147483648, which no longer fits an int. A
    // plain cast back would be undefined, so the mirror has to clamp before it converts.
    EXPECT_EQ(change->GetPaletteIndex(), INT_MAX);
    Feed(Item(R::CueChange, C::ccGetPaletteIndex, {0, 0, 0, 0}, CArg(-1e10f)));
    EXPECT_EQ(change->GetPaletteIndex(), INT_MIN);
    // NaN compares false with both ends of the range, so clamping alone would not catch it. The
    // index stays at the INT_MIN stored just before.
    Feed(Item(R::CueChange, C::ccGetPaletteIndex, {0, 0, 0, 0}, CArg(std::nanf(""))));
    EXPECT_EQ(change->GetPaletteIndex(), INT_MIN);
    // The fraction is dropped and not rounded: 3.75 gives 3.
    Feed(Item(R::CueChange, C::ccGetPaletteIndex, {0, 0, 0, 0}, CArg(3.75f)));
    EXPECT_EQ(change->GetPaletteIndex(), 3);
    // Four replies but three codes: INT_MAX, INT_MIN and 3 were stored and told, the NaN was not.
    EXPECT_EQ(m_observer.TakeCodes(), (std::vector<unsigned>{ncPaletteIndex, ncPaletteIndex, ncPaletteIndex}));
    // Replies of another kind are counted and store nothing.
    Feed(Item(R::CueChange, C::GetAttribute, {0, 0, 0, 0}, CArg(static_cast<float>(atZoom))));
    Feed(Item(R::CueChange, C::ccGetPaletteIndex, {0, 0, 0, 0}, CArg(1u)));
    EXPECT_EQ(change->GetAttribute(), atDimmer);
    EXPECT_EQ(change->GetPaletteIndex(), 3);
    // The attribute came as a float and the palette index as an unsigned, each in the kind the
    // other one needs, so both are counted.
    EXPECT_EQ(change->GetCounters().wrong_kind, 2u);
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    // A second change of attribute 60 adds nothing to the lists.
    Feed(Item(R::CueStream, C::GetCount, {0, 0, 0}, CArg(2u)));
    Feed(Item(R::CueChange, C::GetAttribute, {0, 0, 0, 1}, CArg(60u)));
    // The stream holds two changes now but still lists one attribute. Asking past the end of the
    // list gives atParked, here at index 1.
    EXPECT_EQ(Stream(0, 0)->GetCountAttribute(), 1u);
    EXPECT_EQ(Stream(0, 0)->GetItemAttribute(1), atParked);
    // The two requests are the digests asked for by the count reply. None of the property replies
    // fed in this test, good or bad, made the mirror ask for anything.
    EXPECT_TRUE(Sent().size() == 2u);
}

TEST_F(PrxCueMirror, StreamValueEditsAreNotUndoable) {
    Build();
    Changes(0, 0, {{atDimmer, 1.0f}});
    CPrxCueStream* stream = Stream(0, 0);
    // The change already holds 1.0, so there is nothing to send.
    stream->Add(atDimmer, CArg(1.0f));
    EXPECT_TRUE(Sent().empty());
    // The stream has a change for this attribute, so the edit goes to that change, here change 0.
    stream->Add(atDimmer, CArg(0.5f));
    EXPECT_EQ(Sent(), Texts({Item(R::CueChange, C::ccSetArgument, {0, 0, 0, 0}, CArg(0.5f))}));
    // With no change for atZoom the stream itself is asked to add one; the attribute goes as the
    // first argument and the value as the second.
    stream->Add(atZoom, CArg(0.25f));
    EXPECT_EQ(Sent(), Texts({Item(R::CueStream, C::Add, {0, 0, 0}, CArg(static_cast<unsigned>(atZoom)), CArg(0.25f))}));
    // These edits go out without undo items, so the root has nothing to take back.
    EXPECT_FALSE(m_root.CanUndo());
}

TEST_F(PrxCueMirror, StreamPalettesAndPastes) {
    Build();
    Changes(0, 0, {{atDimmer, 1.0f}});
    // The palettes hang on the same root and so send to the same engine. They are fed through
    // their own Receive because Feed reaches just the cue manager.
    CPrxPaletteManager palettes(&m_root);
    palettes.Receive(Item(R::PaletteManager, C::GetCount, {}, CArg(4u)));
    m_engine.TakeItems();
    CPrxCueStream* stream = Stream(0, 0);
    // A palette is sent by its index, as a float: the palette at 3 becomes 3.0 on the change that
    // already exists.
    stream->Add(atDimmer, palettes.GetItem(3u));
    EXPECT_EQ(Sent(), Texts({Item(R::CueChange, C::ccSetPaletteIndex, {0, 0, 0, 0}, CArg(3.0f))}));
    // For an attribute the stream lacks, the request goes to the stream instead, with the
    // attribute first and the palette's index second.
    stream->Add(atIris, palettes.GetItem(2u));
    EXPECT_EQ(Sent(),
              Texts({Item(R::CueStream, C::ccAddPalette, {0, 0, 0}, CArg(static_cast<unsigned>(atIris)), CArg(2.0f))}));
    // The cast picks the palette overload. A null palette sends nothing: the next Sent() holds the
    // item of the line after this one alone.
    stream->Add(atIris, static_cast<const CPrxPalette*>(nullptr));
    // This copied change names palette 1 and the value 1.0, which the mirror holds already; what
    // goes out is the palette index alone.
    stream->Add(CPrxClipCueChange(atDimmer, CArg(1.0f), 1));
    EXPECT_EQ(Sent(), Texts({Item(R::CueChange, C::ccSetPaletteIndex, {0, 0, 0, 0}, CArg(1.0f))}));
    // A copied change without a palette sends its value. The next one is new to the stream and has
    // a palette, so it takes two requests: first Add with the value, then ccAddPalette.
    stream->Add(CPrxClipCueChange(atDimmer, CArg(0.5f)));
    stream->Add(CPrxClipCueChange(atZoom, CArg(0.5f), 1));
    EXPECT_EQ(Sent(),
              Texts({Item(R::CueChange, C::ccSetArgument, {0, 0, 0, 0}, CArg(0.5f)),
                     Item(R::CueStream, C::Add, {0, 0, 0}, CArg(static_cast<unsigned>(atZoom)), CArg(0.5f)),
                     Item(R::CueStream, C::ccAddPalette, {0, 0, 0}, CArg(static_cast<unsigned>(atZoom)), CArg(1.0f))}));
    EXPECT_FALSE(m_root.CanUndo());
}

// ---------------------------------------------------------------------------
// Cues

TEST_F(PrxCueMirror, CueAsksForEverythingAndItsAction) {
    Build();
    // What a cue holds before any reply: the condition is ccUnknown and the state reads 4. Later
    // tests rely on this when they expect ccUnknown in undo items.
    EXPECT_EQ(Cue(1)->GetCondition(), ccUnknown);
    EXPECT_EQ(static_cast<unsigned>(Cue(1)->GetState()), 4u);
    EXPECT_EQ(Cue(1)->GetAction()->GetCue(), Cue(1));
    // The cue asks for ten properties of its own and then for its action's count, eleven items in
    // all. The state is not among them; it is asked for when ncState is reported.
    Feed(KitReport(R::Cue, {0, 1}, ncAll));
    std::vector<CCmdItem> expected;
    for (C get : {C::GetCount, C::GetPosition, C::GetCondition, C::GetWait, C::GetDelay, C::GetFadeIn, C::GetFadeOut,
                  C::GetLabel, C::ccGetLink, C::ccGetNumber}) {
        expected.push_back(Item(R::Cue, get, {0, 1}));
    }
    expected.push_back(Item(R::CueAction, C::GetCount, {0, 1}));
    EXPECT_EQ(Sent(), Texts(expected));
    // The receiver decides what a code stands for: mirrors use ncAttributeBase to tell observers
    // that attributes changed, but as a report to a cue it leads to a request for the position.
    const struct {
        unsigned code;
        std::vector<C> asks;
    } cases[] = {{ncList, {C::GetCount}},  {ncModified, {}},           {ncRelease, {}},
                 {ncState, {C::GetState}}, {ncFadeIn, {C::GetFadeIn}}, {ncAttributeBase, {C::GetPosition}},
                 {ncLabel, {C::GetLabel}}};
    for (const auto& c : cases) {
        Feed(KitReport(R::Cue, {0, 1}, c.code));
        std::vector<CCmdItem> asks;
        for (C ask : c.asks) {
            asks.push_back(Item(R::Cue, ask, {0, 1}));
        }
        EXPECT_EQ(Sent(), Texts(asks)) << c.code;
    }
    // The action's messages reach it: its count builds its tasks, which
    // ask for their properties on the cue's path.
    Feed(Item(R::CueAction, C::GetCount, {0, 1}, CArg(2u)));
    EXPECT_EQ(Cue(1)->GetAction()->GetCount(), 2u);
    const std::vector<CCmdItem> asked = m_engine.TakeItems();
    // It is enough that task 1 of cue 1 asked for something: the cue stands in the sub index and
    // the task in the one below it. Which properties the tasks ask for is not pinned here.
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const CCmdItem& item) {
        return item.GetRecepient() == R::CueActionTask && item.GetIndexSubSub() == 1 && item.GetIndexSub() == 1;
    }));
}

TEST_F(PrxCueMirror, CueStreamCountAsksEveryStreamsDigest) {
    Build();
    m_observer.AddSubject(Cue(2));
    // Cue 2 had no streams, so all three are new, and each asks for its digest at its own index.
    Feed(Item(R::Cue, C::GetCount, {0, 2}, CArg(3u)));
    EXPECT_EQ(Sent(), Texts({Item(R::CueStream, C::ccDigest, {0, 2, 0}), Item(R::CueStream, C::ccDigest, {0, 2, 1}),
                             Item(R::CueStream, C::ccDigest, {0, 2, 2})}));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});
    // The cue's own digest comes back unchanged, so it has no reason to ask for its contents.
    Feed(Item(R::Cue, C::ccDigest, {0, 2}, CArg(Cue(2)->GetDigest())));
    EXPECT_TRUE(Sent().empty());
}

// A large cue being mirrored: the requests its streams make while the GUI
// handles one drain travel in a few macros, in stream order, not one each.
TEST_F(PrxCueMirror, StreamRequestsOfOneDrainTravelTogether) {
    constexpr int streams = 300;
    Build();
    // Creates the 300 streams ahead of the part that is measured; the digest requests this causes
    // are thrown away on the next line.
    Feed(Item(R::Cue, C::GetCount, {0, 1}, CArg(static_cast<unsigned>(streams))));
    m_engine.TakeItems();
    // From here until EndGathering the requests are held back and joined into macros of limited
    // size.
    m_root.BeginGathering();
    for (int s = 0; s < streams; ++s) {
        Feed(Item(R::CueStream, C::GetCount, {0, 1, s}, CArg(1u)));
    }
    // Sends whatever is still held. Without this call the last, partly filled macro would be
    // missing from the count below.
    m_root.EndGathering();
    const std::vector<CCmdMacro> macros = Macros();
    // The integer division gives the number of full macros and the 1 allows for the remainder.
    EXPECT_LE(macros.size(), static_cast<size_t>(streams) / CProxy::c_gathered_limit + 1);
    std::vector<CCmdItem> items;
    for (const CCmdMacro& macro : macros) {
        const std::vector<CCmdItem> some = ItemsOf(macro);
        items.insert(items.end(), some.begin(), some.end());
    }
    // Joining must neither lose nor repeat a request, and the loop below checks that the order
    // across macros is still that of the streams.
    ASSERT_EQ(items.size(), static_cast<size_t>(streams));
    for (int s = 0; s < streams; ++s) {
        EXPECT_EQ(ItemText(items[static_cast<size_t>(s)]), ItemText(Item(R::CueChange, C::ccDigest, {0, 1, s, 0})))
            << s;
    }
    // Outside a drain a request goes at once.
    Feed(Item(R::CueStream, C::GetCount, {0, 1, 0}, CArg(2u)));
    // The count of 2 asks for two digests, and both travel in the one macro.
    EXPECT_EQ(Macros().size(), 1u);
}

// after streams went from the front, and the cue's attributes follow the
// streams' in stream order, read when asked for.
TEST_F(PrxCueMirror, LargeCueNamesItsStreamsAndAttributesAsStreamsComeAndGo) {
    Build();
    CRecordingObserver cue_observer;
    cue_observer.AddSubject(Cue(1));
    Feed(Item(R::Cue, C::GetCount, {0, 1}, CArg(3000u)));
    const std::vector<CCmdItem> asked = m_engine.TakeItems();
    // One digest request for each stream, the last of them at index 2999.
    ASSERT_EQ(asked.size(), 3000u);
    EXPECT_EQ(asked.back().GetIndexSubSub(), 2999);
    // The changes arrive against stream order, 2999 before 5. The cue's list must still put the
    // attribute of stream 5 first, because it follows the streams and not the time of arrival.
    Changes(1, 2999, {{atDimmer, 1.0f}});
    Changes(1, 5, {{atColourRgb, 1.0f}});
    EXPECT_EQ(Cue(1)->GetListAttribute(), (std::vector<TAttribute>{atColourRgb, atDimmer}));
    // Each stream tells its count and its change's attribute, and the cue
    // tells each on.
    EXPECT_EQ(cue_observer.TakeCodes(),
              (std::vector<unsigned>{ncList, ncAttributeBase, ncAttributeBase, ncAttributeBase, ncAttributeBase}));
    EXPECT_EQ(Stream(1, 2999)->GetIndex(), 2999);

    // The streams go from the front: the last two stay.
    Feed(Item(R::Cue, C::GetCount, {0, 1}, CArg(2u)));
    EXPECT_EQ(Sent(), Texts({Item(R::CueStream, C::ccDigest, {0, 1, 0}), Item(R::CueStream, C::ccDigest, {0, 1, 1})}));
    EXPECT_EQ(Stream(1, 0)->GetIndex(), 0);
    EXPECT_EQ(Stream(1, 1)->GetIndex(), 1);
    // The colour attribute went with old stream 5. The dimmer stays, since old stream 2999 is
    // still there as stream 1.
    EXPECT_EQ(Cue(1)->GetListAttribute(), std::vector<TAttribute>{atDimmer});
    EXPECT_EQ(Cue(1)->GetCountAttribute(), 1u);
    EXPECT_EQ(Cue(1)->GetItemAttribute(1), atParked);
    // An edit has to carry the place the stream has now. With a path remembered from before the
    // removal it would go to 2999, where the cue has no stream any more.
    Stream(1, 1)->GetItem(0)->SetArgument(CArg(0.5f));
    const std::vector<CCmdItem> edit = m_engine.TakeItems();
    ASSERT_EQ(edit.size(), 1u);
    EXPECT_EQ(edit[0].GetIndexSubSub(), 1);
    // Cue 0 has streams but no changes, so the cuelist's single attribute comes from cue 1.
    EXPECT_EQ(List()->GetCountAttribute(), 1u);
}

TEST_F(PrxCueMirror, CueSettersCompareWhereTheyShould) {
    Build();
    CPrxCue* cue = Cue(0);
    Feed(Item(R::Cue, C::GetWait, {0, 0}, CArg(CTime(2.0))));
    Feed(Item(R::Cue, C::GetFadeIn, {0, 0}, CArg(CTime(3.0))));
    Feed(Item(R::Cue, C::GetCondition, {0, 0}, CArg(ccFollow)));
    EXPECT_EQ(cue->GetWait(), CTime(2.0));
    // Replies of another kind keep what the mirror holds and are counted.
    Feed(Item(R::Cue, C::GetWait, {0, 0}, CArg(1.0f)));
    Feed(Item(R::Cue, C::GetCondition, {0, 0}, CArg(1u)));
    Feed(Item(R::Cue, C::GetState, {0, 0}, CArg(1u)));
    EXPECT_EQ(cue->GetWait(), CTime(2.0));
    EXPECT_EQ(cue->GetCondition(), ccFollow);
    EXPECT_EQ(static_cast<unsigned>(cue->GetState()), 4u);
    EXPECT_EQ(cue->GetCounters().wrong_kind, 3u);
    m_engine.TakeItems();
    // Wait, delay and condition are compared with what the mirror holds: 2.0, zero and ccFollow
    // are all there already, so none is sent.
    cue->SetWait(CTime(2.0));
    cue->SetDelay(CTime());
    cue->SetCondition(ccFollow);
    EXPECT_TRUE(Macros().empty());
    // Both fades, the link and the label are sent without comparing, even when equal. The last
    // call does compare, but 1.0 differs from the held 2.0, which makes five macros.
    cue->SetFadeIn(CTime(3.0));
    cue->SetFadeOut(CTime());
    cue->SetLink(CCueNumber());
    cue->SetLabel("");
    cue->SetWait(CTime(1.0));
    const std::vector<CCmdMacro> macros = Macros();
    ASSERT_EQ(macros.size(), 5u);
    EXPECT_EQ(Texts(ItemsOf(macros[0])), Texts({Item(R::Cue, C::SetFadeIn, {0, 0}, CArg(CTime(3.0)))}));
    EXPECT_EQ(Texts(UndoItemsOf(macros[0])), Texts({Item(R::Cue, C::SetFadeIn, {0, 0}, CArg(CTime(3.0)))}));
    // The undo restores the value the mirror held at the time of the edit, 2.0.
    EXPECT_EQ(Texts(UndoItemsOf(macros[4])), Texts({Item(R::Cue, C::SetWait, {0, 0}, CArg(CTime(2.0)))}));
    // The getter shows the engine's value, not the one asked for.
    EXPECT_EQ(cue->GetWait(), CTime(2.0));
    // The undo of each is the opposite command with the same attribute. It is built without
    // looking at the contents: this cue holds no changes at all.
    cue->Add(atZoom);
    cue->Remove(atIris);
    const std::vector<CCmdMacro> attributes = Macros();
    ASSERT_EQ(attributes.size(), 2u);
    EXPECT_EQ(Texts(UndoItemsOf(attributes[0])),
              Texts({Item(R::Cue, C::RemoveAttribute, {0, 0}, CArg(static_cast<unsigned>(atZoom)))}));
    EXPECT_EQ(Texts(UndoItemsOf(attributes[1])),
              Texts({Item(R::Cue, C::AddAttribute, {0, 0}, CArg(static_cast<unsigned>(atIris)))}));
}

TEST_F(PrxCueMirror, CueUndosRebuildTimingAndValues) {
    Build();
    Changes(0, 0, {{atDimmer, 1.0f}, {atZoom, 0.5f}});
    Changes(0, 1, {{atIris, 0.25f}});
    Feed(Item(R::Cue, C::GetLabel, {0, 0}, CArg("Intro")));
    CCmdMacro macro;
    // Nothing but the label was fed for the cue itself, so the condition and the four times appear
    // with the values a new mirror has.
    Cue(0)->AddUndos(macro);
    // The cue's own properties come first, then the changes stream by stream. Each change names
    // its target by label and not by stream index, and carries its attribute in the path and its
    // value as the second argument.
    EXPECT_EQ(
        Texts(UndoItemsOf(macro)),
        Texts({Item(R::Cue, C::SetCondition, {0, 0}, CArg(ccUnknown)), Item(R::Cue, C::SetWait, {0, 0}, CArg(CTime())),
               Item(R::Cue, C::SetDelay, {0, 0}, CArg(CTime())), Item(R::Cue, C::SetFadeIn, {0, 0}, CArg(CTime())),
               Item(R::Cue, C::SetFadeOut, {0, 0}, CArg(CTime())), Item(R::Cue, C::SetLabel, {0, 0}, CArg("Intro")),
               Item(R::Cue, C::ccAddChange, {0, 0, atDimmer}, CArg("Spot 1"), CArg(1.0f)),
               Item(R::Cue, C::ccAddChange, {0, 0, atZoom}, CArg("Spot 1"), CArg(0.5f)),
               Item(R::Cue, C::ccAddChange, {0, 0, atIris}, CArg("Spot 2"), CArg(0.25f))}));
    // The items went to the undo half alone, so replaying the macro forwards does nothing.
    EXPECT_EQ(macro.GetCount(), 0u);
}

// ---------------------------------------------------------------------------
// Cuelists

TEST_F(PrxCueMirror, CuelistReportsAskByCode) {
    Build();
    // The reports go to cuelist 1, which Build leaves without cues or targets, so the answers show
    // the cuelist's own requests and nothing from below it.
    const struct {
        unsigned code;
        std::vector<C> asks;
    } cases[] = {
        {ncAll,
         {C::GetLabel, C::GetCount, C::GetCountTarget, C::ccGetReleaseTime, C::ccGetIndex, C::ccGetRepeat,
          C::ccGetPrecedence, C::ccGetChase, C::GetState, C::ccGetTempoDivider}},
        {ncLabel, {C::GetLabel}},
        {ncModified, {}},
        {11, {}},
        {ncRelease, {}},
        {ncTarget, {C::GetCountTarget}},
        {ncIndex, {C::ccGetIndex}},
    };
    for (const auto& c : cases) {
        Feed(KitReport(R::CueList, {1}, c.code));
        std::vector<CCmdItem> asks;
        for (C ask : c.asks) {
            asks.push_back(Item(R::CueList, ask, {1}));
        }
        EXPECT_EQ(Sent(), Texts(asks)) << c.code;
    }
}

TEST_F(PrxCueMirror, CuelistCountsRefreshCuesAndCheckTargets) {
    Build(2);
    m_observer.AddSubject(List());
    // Every cue asks for everything: eleven items each.
    Feed(Item(R::CueList, C::GetCount, {0}, CArg(2u)));
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 22u);
    EXPECT_EQ(sent[11], ItemText(Item(R::Cue, C::GetCount, {0, 1})));
    Feed(Item(R::CueList, C::GetCountTarget, {0}, CArg(2u)));
    EXPECT_EQ(Sent(), Texts({Item(R::CueTarget, C::ccDigest, {0, 0}), Item(R::CueTarget, C::ccDigest, {0, 1})}));
    // Neither count differed from what was held, so no code is told although requests went out.
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    Feed(Item(R::CueList, C::GetCountTarget, {0}, CArg(1u)));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncTarget});
    // The first went: the second stands at 0 now.
    EXPECT_EQ(List()->GetItemTarget(0)->GetLabel(), "Spot 2");
}

TEST_F(PrxCueMirror, CuelistAttributesAreTheUnionInOrder) {
    Build(2);
    // Build gives streams to cue 0 alone; cue 1 needs one before it can take changes.
    Feed(Item(R::Cue, C::GetCount, {0, 1}, CArg(1u)));
    Changes(0, 0, {{atDimmer, 1.0f}});
    Changes(0, 1, {{atColourRgb, 1.0f}});
    Changes(1, 0, {{atColourRgb, 1.0f}, {atIris, 1.0f}});
    // The colour attribute occurs in both cues but is listed once, at its first place going cue by
    // cue and stream by stream.
    const std::vector<TAttribute> expected{atDimmer, atColourRgb, atIris};
    ASSERT_EQ(List()->GetCountAttribute(), 3u);
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_EQ(List()->GetItemAttribute(i), expected[i]);
    }
    // Three attributes in the cuelist and two in cue 1, so 3 and 2 are the first indexes past the
    // end.
    EXPECT_EQ(List()->GetItemAttribute(3), atParked);
    EXPECT_EQ(Cue(1)->GetItemAttribute(2), atParked);
}

TEST_F(PrxCueMirror, CuelistEdits) {
    Build();
    CPrxCuelist* list = List();
    Feed(Item(R::CueList, C::GetLabel, {0}, CArg("Show")));
    // These four are the values a new cuelist mirror holds, and their setters compare, so no macro
    // is made.
    list->SetRepeat(rpLoop);
    list->SetPrecedence(prLtp);
    list->SetChase(false);
    list->SetReleaseTime(CTime());
    EXPECT_TRUE(Macros().empty());
    struct SCase {
        std::function<void()> edit;
        std::vector<CCmdItem> items;
        std::vector<CCmdItem> undo;
    };
    // Adding at the end addresses the cue at the count, 5, and its undo removes 5 again. The
    // repeat mode travels as a number: bounce is sent as 1 and undone with 0, the loop mode still
    // held. Clearing the targets, jumping and numbering the selection carry no undo items.
    const std::vector<SCase> cases = {
        {[&] { list->SetLabel("Show"); },
         {Item(R::CueList, C::SetLabel, {0}, CArg("Show"))},
         {Item(R::CueList, C::SetLabel, {0}, CArg("Show"))}},
        {[&] { list->SetRepeat(rpBounce); },
         {Item(R::CueList, C::ccSetRepeat, {0}, CArg(1u))},
         {Item(R::CueList, C::ccSetRepeat, {0}, CArg(0u))}},
        {[&] { list->AddCue(true); },
         {Item(R::CueList, C::Add, {0, 5}, CArg(true))},
         {Item(R::CueList, C::Remove, {0, 5}, CArg(5u))}},
        {[&] { list->InsertCue(0); },
         {Item(R::CueList, C::Add, {0, 0}, CArg(false))},
         {Item(R::CueList, C::Remove, {0, 0}, CArg(0u))}},
        {[&] { list->AddTarget("Spot 3"); },
         {Item(R::CueList, C::AddTarget, {0}, CArg("Spot 3"))},
         {Item(R::CueList, C::RemoveTarget, {0}, CArg("Spot 3"))}},
        {[&] {
             // Targets are removed by label, so one going does not change how the next is
             // addressed. They can go in the order given, and undo adds them back in that same
             // order.
             list->Remove(std::vector<CPrxCueTarget*>{list->GetItemTarget(1), list->GetItemTarget(0)});
         },
         {Item(R::CueList, C::RemoveTarget, {0}, CArg("Spot 2")),
          Item(R::CueList, C::RemoveTarget, {0}, CArg("Spot 1"))},
         {Item(R::CueList, C::AddTarget, {0}, CArg("Spot 2")), Item(R::CueList, C::AddTarget, {0}, CArg("Spot 1"))}},
        {[&] { list->ClearTarget(); }, {Item(R::CueList, C::ClearTarget, {0})}, {}},
        {[&] { list->Jump(3); }, {Item(R::CueList, C::ccJump, {0}, CArg(3u))}, {}},
        {[&] { list->SetNumberOnCurrentSelection(CCueNumber(4, 0)); },
         {Item(R::CueList, C::ccSetNumber, {0}, CArg(CCueNumber(4, 0)))},
         {}},
    };
    // No replies are fed between the edits, so the mirror keeps its five cues and two targets and
    // every case starts from the same state.
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i].edit();
        const std::vector<CCmdMacro> macros = Macros();
        ASSERT_EQ(macros.size(), 1u) << i;
        EXPECT_EQ(Texts(ItemsOf(macros[0])), Texts(cases[i].items)) << i;
        EXPECT_EQ(Texts(UndoItemsOf(macros[0])), Texts(cases[i].undo)) << i;
    }
    // An empty selection must not leave an empty macro behind.
    list->Remove(std::vector<CPrxCue*>{});
    list->Remove(std::vector<CPrxCueTarget*>{});
    EXPECT_TRUE(Macros().empty());
    // Clearing is undone by every cue made anew at its place, first to last.
    list->ClearCue();
    const std::vector<CCmdMacro> macros = Macros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(Texts(ItemsOf(macros[0])), Texts({Item(R::CueList, C::Clear, {0})}));
    const std::vector<std::string> undo = Texts(UndoItemsOf(macros[0]));
    // Five cues with seven items each: the Add, the condition, four times and the label. The cues
    // hold no changes, so nothing more follows, and cue 4 starts at 4 times 7, item 28.
    ASSERT_EQ(undo.size(), 35u);
    EXPECT_EQ(undo[0], ItemText(Item(R::CueList, C::Add, {0, 0})));
    EXPECT_EQ(undo[1], ItemText(Item(R::Cue, C::SetCondition, {0, 0}, CArg(ccUnknown))));
    EXPECT_EQ(undo[28], ItemText(Item(R::CueList, C::Add, {0, 4})));
}

// A copied cue past the end is addressed at the count.
TEST_F(PrxCueMirror, CuelistPastesACue) {
    Build();
    CPrxClipCue copy;
    copy.SetLabel("P");
    copy.SetCondition(ccWait);
    // The cuelist has no target of this name, so the paste has to add it before a change can refer
    // to it.
    copy.AddStream(CPrxClipCueStream("Spot 3", {CPrxClipCueChange(atDimmer, CArg(1.0f))}));
    // Place 9 is past the five cues; sent as it is, the items that fill the cue would point at 9
    // while the cue stands at 5.
    List()->AddCue(copy, 9);
    const std::vector<CCmdMacro> macros = Macros();
    ASSERT_EQ(macros.size(), 1u);
    const std::vector<std::string> items = Texts(ItemsOf(macros[0]));
    ASSERT_EQ(items.size(), 16u);
    EXPECT_EQ(items[0], ItemText(Item(R::CueList, C::Add, {0, 5}, CArg(false))));
    EXPECT_EQ(items[1], ItemText(Item(R::CueList, C::AddTarget, {0, 5}, CArg("Spot 3"))));
    // The change goes out twice: here by the target's name on the cue, and again at item 11 by
    // stream index.
    EXPECT_EQ(items[2], ItemText(Item(R::Cue, C::ccAddChange, {0, 5, atDimmer}, CArg("Spot 3"), CArg(1.0f))));
    EXPECT_EQ(items[3], ItemText(Item(R::Cue, C::SetCondition, {0, 5}, CArg(ccWait))));
    EXPECT_EQ(items[9], ItemText(Item(R::Cue, C::SetLabel, {0, 5}, CArg("P"))));
    // Spot 3 is new: its stream is the one its target adds after the two.
    EXPECT_EQ(items[10], ItemText(Item(R::CueStream, C::SetLabel, {0, 5, 2}, CArg("Spot 3"))));
    EXPECT_EQ(items[11],
              ItemText(Item(R::CueStream, C::Add, {0, 5, 2}, CArg(static_cast<unsigned>(atDimmer)), CArg(1.0f))));
    // The copied change has no palette, which travels as index -1.
    EXPECT_EQ(items[15], ItemText(Item(R::CueChange, C::ccSetPaletteIndex, {0, 5, 2, 0}, CArg(-1.0f))));
    EXPECT_EQ(Texts(UndoItemsOf(macros[0])), Texts({Item(R::CueList, C::Remove, {0, 5}, CArg(5u))}));
    // A place inside the cuelist is kept as given, so the undo removes 2.
    List()->AddCue(copy, 2);
    EXPECT_EQ(Texts(UndoItemsOf(Macros().at(0))), Texts({Item(R::CueList, C::Remove, {0, 2}, CArg(2u))}));
}

// Positions 3 and 1 clicked in that order: 3 goes first; undo brings 1
// back before 3, each followed by its own contents.
TEST_F(PrxCueMirror, CuelistRemovesCuesFromTheHighestDown) {
    Build();
    Feed(Item(R::Cue, C::GetLabel, {0, 1}, CArg("B")));
    Feed(Item(R::Cue, C::GetLabel, {0, 3}, CArg("D")));
    m_engine.TakeItems();
    // The doubled cue must be removed once and the null skipped. Sent in ascending order, removing
    // 1 would move the cue at 3 down to 2, and the second Remove would hit the wrong one.
    List()->Remove(std::vector<CPrxCue*>{Cue(3), Cue(1), Cue(3), nullptr});
    const std::vector<CCmdMacro> macros = Macros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(Texts(ItemsOf(macros[0])),
              Texts({Item(R::CueList, C::Remove, {0}, CArg(3u)), Item(R::CueList, C::Remove, {0}, CArg(1u))}));
    const std::vector<CCmdItem> undo = UndoItemsOf(macros[0]);
    // Seven items for each cue. Undo goes upwards because cue 3 can stand at 3 again once cue 1 is
    // back below it.
    ASSERT_EQ(undo.size(), 14u);
    EXPECT_EQ(ItemText(undo[0]), ItemText(Item(R::CueList, C::Add, {0, 1}, CArg(false))));
    EXPECT_EQ(ItemText(undo[6]), ItemText(Item(R::Cue, C::SetLabel, {0, 1}, CArg("B"))));
    EXPECT_EQ(ItemText(undo[7]), ItemText(Item(R::CueList, C::Add, {0, 3}, CArg(false))));
    EXPECT_EQ(ItemText(undo[13]), ItemText(Item(R::Cue, C::SetLabel, {0, 3}, CArg("D"))));
}

TEST_F(PrxCueMirror, CuelistUndosLeaveTheTempoDividerOut) {
    Build(1);
    Feed(Item(R::CueList, C::GetLabel, {0}, CArg("Show")));
    Feed(Item(R::CueList, C::ccGetTempoDivider, {0}, CArg(td1_4)));
    Feed(Item(R::Cue, C::GetLabel, {0, 0}, CArg("A")));
    ASSERT_EQ(List()->GetTempoDivider(), td1_4);
    // The divider travels as its own kind; as a number it is counted.
    Feed(Item(R::CueList, C::ccGetTempoDivider, {0}, CArg(6u)));
    EXPECT_EQ(List()->GetTempoDivider(), td1_4);
    EXPECT_EQ(List()->GetCounters().wrong_kind, 1u);
    CCmdMacro macro;
    // The place is given by the caller: the cuelist stands at 0, but every item has to address 7,
    // where it will be made anew.
    List()->AddUndos(macro, 7);
    const std::vector<std::string> undo = Texts(UndoItemsOf(macro));
    const std::vector<std::string> head = Texts({
        Item(R::CueList, C::SetLabel, {7}, CArg("Show")),
        Item(R::CueList, C::ccSetRepeat, {7}, CArg(0u)),
        Item(R::CueList, C::ccSetPrecedence, {7}, CArg(1u)),
        Item(R::CueList, C::ccSetChase, {7}, CArg(false)),
        Item(R::CueList, C::ccSetReleaseTime, {7}, CArg(CTime())),
        Item(R::CueList, C::AddTarget, {7}, CArg("Spot 1")),
        Item(R::CueList, C::AddTarget, {7}, CArg("Spot 2")),
        Item(R::CueList, C::Add, {7}, CArg(false)),
        Item(R::Cue, C::SetCondition, {7, 0}, CArg(ccUnknown)),
    });
    // Five settings, two targets and seven items for the one cue make 14, which leaves no room for
    // a tempo divider.
    ASSERT_EQ(undo.size(), 14u);
    EXPECT_EQ(std::vector<std::string>(undo.begin(), undo.begin() + 9), head);
    EXPECT_EQ(undo.back(), ItemText(Item(R::Cue, C::SetLabel, {7, 0}, CArg("A"))));
}

// ---------------------------------------------------------------------------
// The manager

TEST_F(PrxCueMirror, ManagerCountRepliesDeleteFromTheFront) {
    m_observer.AddSubject(&m_manager);
    Feed(Item(R::CueManager, C::GetCount, {}, CArg(3u)));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});
    // Three new cuelists ask for ten properties each.
    EXPECT_EQ(Sent().size(), 30u);
    CPrxCuelist* last = m_manager.GetItem(2u);
    // From 3 to 1 the first two are deleted, so the same object that stood at 2 must now be found
    // at 0.
    Feed(Item(R::CueManager, C::GetCount, {}, CArg(1u)));
    EXPECT_EQ(m_manager.GetItem(0u), last);
    // The cuelist that stayed asks for everything again, under its new index 0.
    EXPECT_EQ(Sent(), Texts({Item(R::CueList, C::GetLabel, {0}), Item(R::CueList, C::GetCount, {0}),
                             Item(R::CueList, C::GetCountTarget, {0}), Item(R::CueList, C::ccGetReleaseTime, {0}),
                             Item(R::CueList, C::ccGetIndex, {0}), Item(R::CueList, C::ccGetRepeat, {0}),
                             Item(R::CueList, C::ccGetPrecedence, {0}), Item(R::CueList, C::ccGetChase, {0}),
                             Item(R::CueList, C::GetState, {0}), Item(R::CueList, C::ccGetTempoDivider, {0})}));
    // An equal count refreshes the cuelist once more, but the observer hears ncList just once, for
    // the step from 3 to 1.
    Feed(Item(R::CueManager, C::GetCount, {}, CArg(1u)));
    Sent();
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});
    // A negative count reads as 0.
    Feed(Item(R::CueManager, C::GetCount, {}, CArg(-2.0f)));
    EXPECT_EQ(m_manager.GetCount(), 0u);
}

TEST_F(PrxCueMirror, ManagerReportsAndRemovedCuelists) {
    Build();
    m_observer.AddSubject(&m_manager);
    CPrxCuelist* second = m_manager.GetItem(1u);
    // No cuelist stands at 5, so the report must neither remove one nor tell the observer.
    Feed(KitReport(R::CueManager, {5}, ncRemoved));
    EXPECT_EQ(m_manager.GetCount(), 2u);
    // This report names the place that went, so the manager drops that one cuelist at once. Unlike
    // a lower count reply, it can take one from the middle.
    Feed(KitReport(R::CueManager, {0}, ncRemoved));
    EXPECT_EQ(m_manager.GetCount(), 1u);
    EXPECT_EQ(m_manager.GetItem(0u), second);
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});
    Feed(KitReport(R::CueManager, {}, ncModified));
    EXPECT_TRUE(Sent().empty());
    // A release is passed on to the observers and asks nothing.
    Feed(KitReport(R::CueManager, {}, ncRelease));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncRelease});
    // The report does not empty the mirror by itself; the manager asks for the count and lets the
    // reply decide.
    Feed(KitReport(R::CueManager, {}, ncClear));
    EXPECT_EQ(Sent(), Texts({Item(R::CueManager, C::GetCount, {})}));
    // Past the end at every level: dropped.
    for (const CCmdItem& item :
         {Item(R::CueList, C::GetLabel, {4}, CArg("X")), Item(R::Cue, C::GetLabel, {0, 99}, CArg("X")),
          Item(R::CueTarget, C::GetLabel, {0, 9}, CArg("X")), Item(R::CueStream, C::GetCount, {0, 0, 9}, CArg(1u)),
          Item(R::CueChange, C::GetAttribute, {0, 0, 0, 9}, CArg(1u)), Item(R::Fixture, C::GetCount)}) {
        Feed(item);
    }
    // A stream count that had found a stream would have asked for digests, so silence shows that
    // it was dropped. The last item is for a fixture, which is no part of the cue mirrors.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PrxCueMirror, ManagerLabels) {
    Build();
    // The two cuelists have no such label yet, so the first number, written with two digits, is
    // free.
    EXPECT_EQ(m_manager.CreateUniqueLabel(), "CueList01");
    Feed(Item(R::CueList, C::GetLabel, {0}, CArg("CueList01")));
    Feed(Item(R::CueList, C::GetLabel, {1}, CArg("cuelist02")));
    // Lookup by label ignores case but needs the whole text: "CueList1" does not find "CueList01".
    EXPECT_EQ(m_manager.GetItem(std::string("cuelist01")), m_manager.GetItem(0u));
    EXPECT_EQ(m_manager.GetItem(std::string("CueList1")), nullptr);
    // The search for a free number ignores case too, so "cuelist02" takes 02 and the next free
    // label is 03.
    EXPECT_EQ(m_manager.CreateUniqueLabel(), "CueList03");
}

TEST_F(PrxCueMirror, ManagerAddsWhereTheEngineLands) {
    Feed(Item(R::CueManager, C::GetCount, {}, CArg(4u)));
    m_engine.TakeItems();
    // The request carries the index as given, while the undo must name the place the engine will
    // use. With four cuelists held, 2 stays 2, but -1, 9 and also 0 mean behind the last, which is
    // 4.
    const struct {
        int index;
        unsigned removes;
    } cases[] = {{-1, 4}, {2, 2}, {0, 4}, {9, 4}};
    for (const auto& c : cases) {
        // No reply is fed, so the manager still counts four cuelists in each round.
        m_manager.Add(c.index, "");
        const std::vector<CCmdMacro> macros = Macros();
        ASSERT_EQ(macros.size(), 1u);
        EXPECT_EQ(Texts(ItemsOf(macros[0])), Texts({Item(R::CueManager, C::Add, {c.index}, CArg(""))}));
        EXPECT_EQ(Texts(UndoItemsOf(macros[0])), Texts({Item(R::CueManager, C::Remove, {c.index}, CArg(c.removes))}))
            << c.index;
    }
    // This request takes no index; the new cuelist lands at the end, so the undo removes 4.
    m_manager.AddAndStore("X");
    EXPECT_EQ(Texts(UndoItemsOf(Macros().at(0))), Texts({Item(R::CueManager, C::Remove, {}, CArg(4u))}));
}

TEST_F(PrxCueMirror, ManagerSteeringIsNotUndoable) {
    m_manager.ReleaseAll();
    m_manager.GenerateTest();
    m_manager.GenerateChase();
    EXPECT_EQ(Sent(), Texts({Item(R::CueManager, C::ReleaseAll), Item(R::CueManager, C::ccGenerate, {}, CArg(1u)),
                             Item(R::CueManager, C::ccGenerate, {}, CArg(0u))}));
    EXPECT_FALSE(m_root.CanUndo());
    // Empty selections, a null inside one and a null cuelist must all end without a message. The
    // casts and full types choose between the overloads.
    m_manager.Remove({});
    m_manager.Move(std::vector<CPrxCuelist*>{nullptr}, 1);
    m_manager.Move(static_cast<const CPrxCuelist*>(nullptr), 1);
    m_manager.Add(0, std::vector<CPrxClipCueList>{});
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PrxCueMirror, ManagerMovesWithoutOvertaking) {
    Feed(Item(R::CueManager, C::GetCount, {}, CArg(4u)));
    m_engine.TakeItems();
    CPrxCuelist* a = m_manager.GetItem(0u);
    CPrxCuelist* b = m_manager.GetItem(1u);
    CPrxCuelist* d = m_manager.GetItem(3u);
    // The one at 1 moves first. If the one at 0 went first it would only change places with its
    // neighbour, and the second step would undo that. The undo runs backwards: from 1 back to 0,
    // then from 2 back to 1.
    m_manager.Move(std::vector<CPrxCuelist*>{a, b}, 1);
    std::vector<CCmdMacro> macros = Macros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(Texts(ItemsOf(macros[0])),
              Texts({Item(R::CueManager, C::Move, {1}, CArg(1.0f)), Item(R::CueManager, C::Move, {0}, CArg(1.0f))}));
    EXPECT_EQ(Texts(UndoItemsOf(macros[0])),
              Texts({Item(R::CueManager, C::Move, {1}, CArg(-1.0f)), Item(R::CueManager, C::Move, {2}, CArg(-1.0f))}));
    // The last cannot move; the other stops at the end, past it, and its
    // undo takes back the steps it really made.
    m_manager.Move(std::vector<CPrxCuelist*>{b, d}, 5);
    macros = Macros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(Texts(ItemsOf(macros[0])), Texts({Item(R::CueManager, C::Move, {1}, CArg(5.0f))}));
    EXPECT_EQ(Texts(UndoItemsOf(macros[0])), Texts({Item(R::CueManager, C::Move, {3}, CArg(-2.0f))}));
    // A distance of 600 makes no macro at all; it is not cut down to the steps that are possible.
    m_manager.Move(a, 600);
    EXPECT_TRUE(Macros().empty());
}

TEST_F(PrxCueMirror, ManagerPastesAtTheLandingPlace) {
    Feed(Item(R::CueManager, C::GetCount, {}, CArg(2u)));
    m_engine.TakeItems();
    CPrxClipCueList copy("Verse");
    copy.SetRepeat(rpOff);
    copy.AddTarget("Spot 1");
    CPrxClipCue cue;
    cue.SetLabel("One");
    cue.AddStream(CPrxClipCueStream("Spot 1", {CPrxClipCueChange(atDimmer, CArg(1.0f))}));
    copy.AddCue(cue);
    // Index 0 means the end here as well: with two cuelists held, the copies land at 2 and 3, and
    // all their contents must be addressed there.
    m_manager.Add(0, std::vector<CPrxClipCueList>{copy, CPrxClipCueList("Chorus")});
    const std::vector<CCmdMacro> macros = Macros();
    ASSERT_EQ(macros.size(), 1u);
    const std::vector<std::string> items = Texts(ItemsOf(macros[0]));
    // The first copy takes 21 items with its target, cue and change. The empty second one takes
    // six: its Add and five settings.
    ASSERT_EQ(items.size(), 27u);
    EXPECT_EQ(items[0], ItemText(Item(R::CueManager, C::Add, {2}, CArg("Verse"))));
    EXPECT_EQ(items[2], ItemText(Item(R::CueList, C::ccSetRepeat, {2}, CArg(3u))));
    EXPECT_EQ(items[6], ItemText(Item(R::CueList, C::AddTarget, {2}, CArg("Spot 1"))));
    EXPECT_EQ(items[7], ItemText(Item(R::CueList, C::Add, {2}, CArg(false))));
    EXPECT_EQ(items[14], ItemText(Item(R::Cue, C::SetLabel, {2, 0}, CArg("One"))));
    EXPECT_EQ(items[16],
              ItemText(Item(R::CueStream, C::Add, {2, 0, 0}, CArg(static_cast<unsigned>(atDimmer)), CArg(1.0f))));
    EXPECT_EQ(items[21], ItemText(Item(R::CueManager, C::Add, {3}, CArg("Chorus"))));
    // The higher one is removed first, so that 2 still names the first copy when its turn comes.
    EXPECT_EQ(Texts(UndoItemsOf(macros[0])),
              Texts({Item(R::CueManager, C::Remove, {3}, CArg(3u)), Item(R::CueManager, C::Remove, {2}, CArg(2u))}));
}

TEST_F(PrxCueMirror, ManagerRemovesAndClears) {
    Build(1);
    Feed(Item(R::CueList, C::GetLabel, {0}, CArg("A")));
    Feed(Item(R::CueList, C::GetLabel, {1}, CArg("B")));
    m_engine.TakeItems();
    // Removal runs from the highest index down, so that removing B does not change the place of A.
    m_manager.Remove(std::vector<CPrxCuelist*>{m_manager.GetItem(1u), m_manager.GetItem(0u)});
    std::vector<CCmdMacro> macros = Macros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(Texts(ItemsOf(macros[0])),
              Texts({Item(R::CueManager, C::Remove, {}, CArg(1u)), Item(R::CueManager, C::Remove, {}, CArg(0u))}));
    std::vector<std::string> undo = Texts(UndoItemsOf(macros[0]));
    // Nothing is left: A comes back at 0 first, then B at 1.
    EXPECT_EQ(undo.front(), ItemText(Item(R::CueManager, C::Add, {0}, CArg("A"))));
    EXPECT_EQ(undo[1], ItemText(Item(R::CueList, C::SetLabel, {0}, CArg("A"))));
    // B has neither targets nor cues, so its share is the last six items: its Add and five
    // settings.
    EXPECT_EQ(undo[undo.size() - 6], ItemText(Item(R::CueManager, C::Add, {1}, CArg("B"))));
    // With B left, A re-added at 0 lands after it and is moved to the front.
    m_manager.Remove(std::vector<CPrxCuelist*>{m_manager.GetItem(0u)});
    undo = Texts(UndoItemsOf(Macros().at(0)));
    // An Add at 0 lands behind the remaining B, at 1, so the label and the other settings go to 1.
    // The move to the front has to come last, or they would be written to B.
    EXPECT_EQ(undo[1], ItemText(Item(R::CueList, C::SetLabel, {1}, CArg("A"))));
    EXPECT_EQ(undo.back(), ItemText(Item(R::CueManager, C::Move, {1}, CArg(-1.0f))));
    m_manager.Clear();
    macros = Macros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(Texts(ItemsOf(macros[0])), Texts({Item(R::CueManager, C::Clear)}));
    undo = Texts(UndoItemsOf(macros[0]));
    // After a clear nothing is left in the way, so the cuelists are rebuilt from 0 upwards and
    // need no moves. The label follows in its own item.
    EXPECT_EQ(undo.front(), ItemText(Item(R::CueManager, C::Add, {0})));
    EXPECT_EQ(undo[1], ItemText(Item(R::CueList, C::SetLabel, {0}, CArg("A"))));
}

// The change's own times: a reply that differs is stored and told with its
// code, an equal one or one of another kind is not.
TEST_F(PrxCueMirror, ChangeTimesStoreAndTell) {
    Build();
    Changes(0, 0, {{atDimmer, 1.0f}});
    CPrxCueChange* change = Stream(0, 0)->GetItem(0);
    m_observer.AddSubject(change);
    // Each row ties a reply to the code it must tell and the getter that must show it, so a time
    // stored in the wrong place or told with the wrong code fails its own row.
    const struct {
        C get;
        unsigned code;
        const CTime& (CPrxCueChange::*read)() const;
    } times[] = {
        {C::GetDelay, ncDelay, &CPrxCueChange::GetDelay},
        {C::GetFadeIn, ncFadeIn, &CPrxCueChange::GetFadeIn},
        {C::GetFadeOut, ncFadeOut, &CPrxCueChange::GetFadeOut},
    };
    for (const auto& t : times) {
        EXPECT_EQ((change->*t.read)(), CTime()) << t.code;
        Feed(Item(R::CueChange, t.get, {0, 0, 0, 0}, CArg(CTime(1.5))));
        // The same time again, then the same number as a plain float. Together with the first
        // reply these must make one code and one count of the wrong kind.
        Feed(Item(R::CueChange, t.get, {0, 0, 0, 0}, CArg(CTime(1.5))));
        Feed(Item(R::CueChange, t.get, {0, 0, 0, 0}, CArg(1.5f)));
        EXPECT_EQ((change->*t.read)(), CTime(1.5)) << t.code;
        EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{t.code});
    }
    // One refused float for each of the three times.
    EXPECT_EQ(change->GetCounters().wrong_kind, 3u);
    EXPECT_TRUE(Sent().empty());
}

// The times held in common by most changes and those of a change's own: each
// time keeps its value while the others move to and from the engine's one
// second and zero.
TEST_F(PrxCueMirror, ChangeTimesKeepEachOthersValues) {
    Build();
    Changes(0, 0, {{atDimmer, 1.0f}, {atIris, 0.5f}});
    CPrxCueChange* change = Stream(0, 0)->GetItem(0);
    const CPrxCueChange* other = Stream(0, 0)->GetItem(1);
    // Each step feeds a single time; the three columns after its value are what delay, fade in and
    // fade out must read afterwards. In the fourth step, for example, fade in goes to 2.5 while
    // delay and fade out stay at 1.
    const struct {
        C get;
        double seconds;
        double delay;
        double fadeIn;
        double fadeOut;
    } steps[] = {
        {C::GetDelay, 1.0, 1.0, 0.0, 0.0},  {C::GetFadeIn, 1.0, 1.0, 1.0, 0.0},  {C::GetFadeOut, 1.0, 1.0, 1.0, 1.0},
        {C::GetFadeIn, 2.5, 1.0, 2.5, 1.0}, {C::GetFadeIn, 1.0, 1.0, 1.0, 1.0},  {C::GetDelay, 0.0, 0.0, 1.0, 1.0},
        {C::GetFadeIn, 0.0, 0.0, 0.0, 1.0}, {C::GetFadeOut, 0.0, 0.0, 0.0, 0.0}, {C::GetFadeOut, 3.0, 0.0, 0.0, 3.0},
    };
    for (const auto& step : steps) {
        Feed(Item(R::CueChange, step.get, {0, 0, 0, 0}, CArg(CTime(step.seconds))));
        EXPECT_EQ(change->GetDelay(), CTime(step.delay)) << step.seconds;
        EXPECT_EQ(change->GetFadeIn(), CTime(step.fadeIn)) << step.seconds;
        EXPECT_EQ(change->GetFadeOut(), CTime(step.fadeOut)) << step.seconds;
        // The second change is never fed a time. If a store altered values that several changes
        // share, instead of giving this change its own, the neighbour's fade in would move too.
        EXPECT_EQ(other->GetFadeIn(), CTime());
    }
}

} // namespace prx_cue_mirror_test
