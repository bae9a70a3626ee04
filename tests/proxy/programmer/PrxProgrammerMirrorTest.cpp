// The programmer, stream and change mirrors against the mirror kit's
// recording engine: the engine's messages are fed by hand and what the
// mirrors send is read back from the real GUI-to-engine queue.

#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyCue.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxProgrammer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prx_programmer_mirror_test {

using R = TCmdRecepient;
using C = TCmdCommand;

// Expected items go through the same ItemTexts rendering as the sent ones, so the tests compare
// lists of strings and a mismatch prints as readable text.
std::vector<std::string> Texts(std::initializer_list<CCmdItem> items) {
    return ItemTexts(std::vector<CCmdItem>(items));
}

// Attributes travel as unsigned arguments. The kind matters: a change counts an attribute reply
// holding a float or text as wrong and ignores it.
unsigned U(TAttribute attribute) {
    return static_cast<unsigned>(attribute);
}

// No engine answers here. A test plays the engine by passing replies and reports to the programmer
// through Feed, then reads the requests and commands that came out of the queue, and the notices
// that reached an observer. The mirror therefore changes only when a test feeds it a reply;
// sending a command leaves it as it was.
class PrxProgrammerMirror : public testing::Test {
protected:
    PrxProgrammerMirror() : m_root(&m_engine), m_programmer(&m_root) {
        // What the root's own mirrors ask at construction is not ours.
        m_engine.TakeItems();
        // This observer hears the programmer alone. Tests that care about the notices of a stream
        // or a change attach an observer of their own.
        m_observer.AddSubject(&m_programmer);
    }

    // Items for streams and changes also enter through the programmer, which finds the target by
    // the indexes in the item's address: {stream} or {stream, change}.
    void Feed(const CCmdItem& item) { m_programmer.Receive(item); }
    // Reading empties the queue, so each call returns just what was sent since the last read. A
    // leftover would show up in the next expectation.
    std::vector<std::string> Sent() { return ItemTexts(m_engine.TakeItems()); }
    // The pointer belongs to a position only until the next programmer count reply: shrinking
    // deletes streams from the front and moves the rest down.
    CPrxProgrammerStream* Stream(unsigned index) const { return m_programmer.GetItem(index); }

    // Streams with the attributes given, as the engine's replies would
    // leave them; each change's value is its position + 1 as a float.
    void Fill(const std::vector<std::vector<TAttribute>>& streams) {
        // The counts must come first, since an item addressed to a stream or change that does not
        // exist yet is dropped.
        Feed(KitItem(R::Programmer, C::GetCount, {}, CArg(static_cast<unsigned>(streams.size()))));
        for (size_t s = 0; s < streams.size(); ++s) {
            const int si = static_cast<int>(s);
            Feed(KitItem(R::ProgrammerStream, C::GetCount, {si}, CArg(static_cast<unsigned>(streams[s].size()))));
            for (size_t c = 0; c < streams[s].size(); ++c) {
                const int ci = static_cast<int>(c);
                Feed(KitItem(R::ProgrammerChange, C::GetAttribute, {si, ci}, CArg(U(streams[s][c]))));
                // With {atDimmer, atZoom, atIris} the values are 1.0, 2.0 and 3.0, which is where
                // the 2.0 in the later undo expectations for atZoom comes from.
                Feed(KitItem(R::ProgrammerChange, C::GetValue, {si, ci}, CArg(static_cast<float>(c + 1))));
            }
        }
        // The count replies made the mirrors ask for details and tell observers. Both are thrown
        // away, so that a test sees only what it causes itself.
        m_engine.TakeItems();
        m_observer.TakeCodes();
    }

    // The order of these members matters: the root takes the engine's address and the programmer
    // the root's, so each must be built after the one it points to. Destruction runs the other
    // way, with the observer going before its subject.
    CRecordingEngine m_engine;
    CProxyCue m_root;
    CPrxProgrammer m_programmer;
    CRecordingObserver m_observer;
};

// ---------------------------------------------------------------------------
// The programmer

TEST_F(PrxProgrammerMirror, ChangeReportsAskOnlyForTheCount) {
    // The code 77 is handled like the named ones. Of the codes tried here, only ncRelease further
    // down is treated differently.
    for (unsigned code : {unsigned(ncAll), unsigned(ncList), unsigned(ncModified), 77u}) {
        Feed(KitReport(R::Programmer, {}, code));
        EXPECT_EQ(Sent(), Texts({KitItem(R::Programmer, C::GetCount)})) << code;
    }
    // A report by itself changes nothing in the mirror, so observers hear nothing yet; they are
    // told when a count reply really alters the list.
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    // A release is the reverse of the other reports: it goes straight on to the observers and asks
    // the engine nothing.
    Feed(KitReport(R::Programmer, {}, ncRelease));
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncRelease});
    EXPECT_FALSE(m_root.CanUndo());
}

TEST_F(PrxProgrammerMirror, ACountReplyResizesFromTheFrontAndAsksEveryStream) {
    Feed(KitItem(R::Programmer, C::GetCount, {}, CArg(3u)));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});
    // Taking macros instead of items also proves that the six requests leave together in one
    // macro, not as six separate sends.
    std::vector<CCmdMacro> macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(
        ItemTexts(ItemsOf(macros[0])),
        Texts({KitItem(R::ProgrammerStream, C::GetCount, {0}), KitItem(R::ProgrammerStream, C::GetFixture, {0}),
               KitItem(R::ProgrammerStream, C::GetCount, {1}), KitItem(R::ProgrammerStream, C::GetFixture, {1}),
               KitItem(R::ProgrammerStream, C::GetCount, {2}), KitItem(R::ProgrammerStream, C::GetFixture, {2})}));

    // The same count: nothing told, every stream asked again.
    Feed(KitItem(R::Programmer, C::GetCount, {}, CArg(3u)));
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    // Three streams with two requests each, count and fixture, make six.
    EXPECT_EQ(Sent().size(), 6u);

    // One left: the third survives and asks under position 0.
    CPrxProgrammerStream* third = Stream(2);
    // Going from three to one deletes the streams at positions 0 and 1, so these two are watched
    // for their release notices.
    CRecordingObserver going;
    going.AddSubject(Stream(0));
    going.AddSubject(Stream(1));
    Feed(KitItem(R::Programmer, C::GetCount, {}, CArg(1u)));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});
    EXPECT_EQ(going.TakeCodes(), (std::vector<unsigned>{ncRelease, ncRelease}));
    // Comparing pointers shows that the survivor is the same object and was not rebuilt; only its
    // index went from 2 to 0, and its requests use the new one.
    EXPECT_EQ(Stream(0), third);
    EXPECT_EQ(third->GetIndex(), 0);
    EXPECT_EQ(Sent(), Texts({KitItem(R::ProgrammerStream, C::GetCount, {0}),
                             KitItem(R::ProgrammerStream, C::GetFixture, {0})}));

    // A negative count reads as none: one notice, nothing asked.
    Feed(KitItem(R::Programmer, C::GetCount, {}, CArg(-2.0f)));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});
    EXPECT_EQ(m_programmer.GetCount(), 0u);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PrxProgrammerMirror, ItemsPastTheListsAreDropped) {
    Fill({{atDimmer}});
    CRecordingObserver deep;
    deep.AddSubject(Stream(0));
    deep.AddSubject(Stream(0)->GetItem(0));
    // The list holds one stream with one change, so stream indexes 1, -1, 4 and 3 and change
    // indexes 1 and -1 all miss. The three digest items have valid addresses but a command that is
    // ignored here, and the last item is meant for a group.
    const CCmdItem dropped[] = {
        KitReport(R::ProgrammerStream, {1}, ncAll),
        KitReport(R::ProgrammerStream, {-1}, ncAll),
        KitItem(R::ProgrammerStream, C::GetCount, {4}, CArg(2u)),
        KitReport(R::ProgrammerChange, {0, 1}, ncAll),
        KitReport(R::ProgrammerChange, {0, -1}, ncAll),
        KitItem(R::ProgrammerChange, C::GetValue, {3, 0}, CArg(0.5f)),
        KitItem(R::ProgrammerStream, C::ccDigest, {0}, CArg(CDigest())),
        KitItem(R::ProgrammerChange, C::ccDigest, {0, 0}, CArg(CDigest())),
        KitItem(R::Programmer, C::ccDigest, {}, CArg(CDigest())),
        KitReport(R::Group, {0}, ncAll),
    };
    for (const CCmdItem& item : dropped) {
        Feed(item);
        EXPECT_TRUE(Sent().empty()) << ItemText(item);
    }
    // Notices pile up over the whole loop, so one check at the end covers every dropped item.
    EXPECT_TRUE(deep.TakeCodes().empty());
    EXPECT_TRUE(m_observer.TakeCodes().empty());
}

// ---------------------------------------------------------------------------
// Streams and changes

TEST_F(PrxProgrammerMirror, AStreamsCountReplyHasEveryChangeAskForAttributeAndValue) {
    // One stream without changes, so that the count reply below is what creates them.
    Fill({{}});
    CPrxProgrammerStream* stream = Stream(0);
    CRecordingObserver observer;
    observer.AddSubject(stream);
    // Unlike the list report that follows, a release report makes the stream ask nothing.
    Feed(KitReport(R::ProgrammerStream, {0}, ncRelease));
    EXPECT_TRUE(Sent().empty());
    Feed(KitReport(R::ProgrammerStream, {0}, ncList));
    EXPECT_EQ(Sent(), Texts({KitItem(R::ProgrammerStream, C::GetCount, {0}),
                             KitItem(R::ProgrammerStream, C::GetFixture, {0})}));

    Feed(KitItem(R::ProgrammerStream, C::GetCount, {0}, CArg(2u)));
    EXPECT_EQ(observer.TakeCodes(), std::vector<unsigned>{ncList});
    const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 1u);
    // Each change asks for its attribute and then its value, in order of position, and all of it
    // travels in one macro.
    EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), Texts({KitItem(R::ProgrammerChange, C::GetAttribute, {0, 0}),
                                                    KitItem(R::ProgrammerChange, C::GetValue, {0, 0}),
                                                    KitItem(R::ProgrammerChange, C::GetAttribute, {0, 1}),
                                                    KitItem(R::ProgrammerChange, C::GetValue, {0, 1})}));
    // An unchanged count still refreshes the contents: two changes with two requests each give
    // four items, but no notice.
    Feed(KitItem(R::ProgrammerStream, C::GetCount, {0}, CArg(2u)));
    EXPECT_TRUE(observer.TakeCodes().empty());
    EXPECT_EQ(Sent().size(), 4u);
    Feed(KitItem(R::ProgrammerStream, C::GetCount, {0}, CArg(0u)));
    EXPECT_EQ(observer.TakeCodes(), std::vector<unsigned>{ncList});
    EXPECT_EQ(stream->GetCount(), 0u);
}

TEST_F(PrxProgrammerMirror, AChangesCodesAskForWhatTheyName) {
    Fill({{atDimmer}});
    const CCmdItem attribute = KitItem(R::ProgrammerChange, C::GetAttribute, {0, 0});
    const CCmdItem value = KitItem(R::ProgrammerChange, C::GetValue, {0, 0});
    // ncArgument narrows the request to the value and ncRelease asks nothing. Every other code in
    // the table, 503 included, makes the change ask for both.
    const struct {
        unsigned code;
        std::vector<CCmdItem> asked;
    } cases[] = {
        {ncArgument, {value}},     {ncRelease, {}}, {ncAll, {attribute, value}}, {ncModified, {attribute, value}},
        {503, {attribute, value}},
    };
    for (const auto& row : cases) {
        Feed(KitReport(R::ProgrammerChange, {0, 0}, row.code));
        EXPECT_EQ(Sent(), ItemTexts(row.asked)) << row.code;
    }
}

TEST_F(PrxProgrammerMirror, ChangeRepliesAreToldOnlyWhenTheyDiffer) {
    Fill({{atDimmer}});
    CPrxProgrammerChange* change = Stream(0)->GetItem(0);
    // This read brings the attribute list up to date. Without it the list would still be stale
    // from Fill, and the programmer would not send the ncAttributeBase notice expected at the end.
    m_programmer.GetCountAttribute();
    CRecordingObserver observer;
    observer.AddSubject(change);
    // The same attribute again: no notice and the list stays fresh.
    Feed(KitItem(R::ProgrammerChange, C::GetAttribute, {0, 0}, CArg(U(atDimmer))));
    // 1.0 is the value Fill gave position 0, so this reply changes nothing.
    Feed(KitItem(R::ProgrammerChange, C::GetValue, {0, 0}, CArg(1.0f)));
    EXPECT_TRUE(observer.TakeCodes().empty());
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    // Past 60 names no attribute.
    Feed(KitItem(R::ProgrammerChange, C::GetAttribute, {0, 0}, CArg(61u)));
    EXPECT_TRUE(observer.TakeCodes().empty());
    Feed(KitItem(R::ProgrammerChange, C::GetValue, {0, 0}, CArg(0.25f)));
    EXPECT_EQ(observer.TakeCodes(), std::vector<unsigned>{ncArgument});
    EXPECT_EQ(change->GetArgument(), CArg(0.25f));
    Feed(KitItem(R::ProgrammerChange, C::GetAttribute, {0, 0}, CArg(U(atZoom))));
    EXPECT_EQ(observer.TakeCodes(), std::vector<unsigned>{ncAttributeBase});
    // Exactly one code here also shows that the new value 0.25 was told by the change alone and
    // did not reach the programmer's observers.
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncAttributeBase});
    EXPECT_EQ(change->GetAttribute(), atZoom);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PrxProgrammerMirror, TheAttributeListIsWorkedOutWhenRead) {
    // Stale from construction: new attributes tell nothing until a read.
    Fill({{atDimmer, atZoom}, {atZoom, atIris, atDimmer}});
    // Reading by position does not work the list out. It is still empty at this point, so position
    // 0 gives atParked, the same answer as a position past the end.
    EXPECT_EQ(m_programmer.GetItemAttribute(0), atParked);
    // Asking for the count is what works the list out. Attributes keep the order in which they are
    // first met and repeats are skipped: atDimmer and atZoom from stream 0, then only atIris from
    // stream 1.
    ASSERT_EQ(m_programmer.GetCountAttribute(), 3u);
    EXPECT_EQ(m_programmer.GetItemAttribute(0), atDimmer);
    EXPECT_EQ(m_programmer.GetItemAttribute(1), atZoom);
    EXPECT_EQ(m_programmer.GetItemAttribute(2), atIris);
    EXPECT_EQ(m_programmer.GetItemAttribute(3), atParked);

    // Two new attributes before a read: one notice; after the read, again.
    Feed(KitItem(R::ProgrammerChange, C::GetAttribute, {0, 0}, CArg(U(atFocus))));
    Feed(KitItem(R::ProgrammerChange, C::GetAttribute, {0, 1}, CArg(U(atFrost))));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncAttributeBase});
    // Stream 0 now holds atFocus and atFrost, and stream 1 still holds atZoom, atIris and
    // atDimmer, which makes five different attributes.
    EXPECT_EQ(m_programmer.GetCountAttribute(), 5u);
    Feed(KitItem(R::ProgrammerChange, C::GetAttribute, {1, 0}, CArg(U(atShutter))));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncAttributeBase});

    // Deleting marks nothing stale.
    EXPECT_EQ(m_programmer.GetCountAttribute(), 5u);
    // Only atFocus and atFrost are left in the streams after this, yet the kept list still counts
    // five, because a new attribute marks it stale and a deletion does not.
    Feed(KitItem(R::ProgrammerStream, C::GetCount, {1}, CArg(0u)));
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    EXPECT_EQ(m_programmer.GetCountAttribute(), 5u);
    std::vector<TAttribute> fresh;
    // This collects from the streams into the caller's vector and so shows the present two
    // attributes, whatever the kept list says.
    m_programmer.CalculateAttributes(fresh);
    EXPECT_EQ(fresh, (std::vector<TAttribute>{atFocus, atFrost}));
}

// ---------------------------------------------------------------------------
// Operations

TEST_F(PrxProgrammerMirror, ProgrammerCommandsAreNotKeptForUndo) {
    m_programmer.Clear(atParked);
    m_programmer.FlipPosition();
    m_programmer.Clear(atZoom);
    // For the whole programmer, atParked goes out as one Clear item with 60. A stream's
    // Clear(atParked) instead sends one Remove for each change it holds.
    EXPECT_EQ(Sent(), Texts({KitItem(R::Programmer, C::Clear, {}, CArg(60u)), KitItem(R::Programmer, C::ccFlip),
                             KitItem(R::Programmer, C::Clear, {}, CArg(U(atZoom)))}));
    EXPECT_FALSE(m_root.CanUndo());
}

// One row of the table below: the call, the items it should send and the items its undo should
// hold. Empty items mean that no macro is sent at all; empty undo items mean that the root has
// nothing to undo.
struct SProgrammerMirrorOperation {
    const char* name;
    std::function<void(CPrxProgrammerStream&)> operation;
    std::vector<CCmdItem> items;
    std::vector<CCmdItem> undo_items;
};

TEST_F(PrxProgrammerMirror, StreamOperationsSendTheirItemsAndUndoItems) {
    // The rows act on stream 1, where atZoom sits at position 1 with value 2.0. Setting it to 0.75
    // therefore addresses {1, 1} and undoes to 2.0, while setting 2.0 sends nothing. An attribute
    // the stream lacks goes out as Add, with the attribute as second index.
    const SProgrammerMirrorOperation cases[] = {
        {"held attribute",
         [](CPrxProgrammerStream& s) { s.SetAttribute(atZoom, CArg(0.75f)); },
         {KitItem(R::ProgrammerChange, C::SetValue, {1, 1}, CArg(0.75f))},
         {KitItem(R::ProgrammerChange, C::SetValue, {1, 1}, CArg(2.0f))}},
        {"held value", [](CPrxProgrammerStream& s) { s.SetAttribute(atZoom, CArg(2.0f)); }, {}, {}},
        {"same argument", [](CPrxProgrammerStream& s) { s.GetItem(0)->SetArgument(CArg(1.0f)); }, {}, {}},
        {"new attribute",
         [](CPrxProgrammerStream& s) { s.SetAttribute(atFocus, CArg(0.5f)); },
         {KitItem(R::ProgrammerStream, C::Add, {1, static_cast<int>(atFocus)}, CArg(0.5f))},
         {}},
        {"clear all",
         [](CPrxProgrammerStream& s) { s.Clear(atParked); },
         {KitItem(R::ProgrammerStream, C::Remove, {1}, CArg(U(atDimmer))),
          KitItem(R::ProgrammerStream, C::Remove, {1}, CArg(U(atZoom))),
          KitItem(R::ProgrammerStream, C::Remove, {1}, CArg(U(atIris)))},
         {}},
        {"clear one",
         [](CPrxProgrammerStream& s) { s.Clear(atIris); },
         {KitItem(R::ProgrammerStream, C::Remove, {1}, CArg(U(atIris)))},
         {}},
        {"clear lacking", [](CPrxProgrammerStream& s) { s.Clear(atFocus); }, {}, {}},
    };
    // One Fill serves all rows because operations only send and never touch the mirror. After the
    // first row has sent 0.75, atZoom still reads 2.0 in the second.
    Fill({{atDimmer}, {atDimmer, atZoom, atIris}});
    for (const SProgrammerMirrorOperation& row : cases) {
        // Without this, the undo entry of the first row would still be there and CanUndo would be
        // true for rows that keep none.
        m_root.ClearUndoAndRedo();
        row.operation(*Stream(1));
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        ASSERT_EQ(macros.size(), row.items.empty() ? 0u : 1u) << row.name;
        if (!macros.empty()) {
            EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), ItemTexts(row.items)) << row.name;
            EXPECT_EQ(ItemTexts(UndoItemsOf(macros[0])), ItemTexts(row.undo_items)) << row.name;
        }
        EXPECT_EQ(m_root.CanUndo(), !row.undo_items.empty()) << row.name;
        // Even after a clear the three changes stay, as the stream shrinks only on a count reply.
        EXPECT_EQ(Stream(1)->GetCount(), 3u) << row.name;
    }
    // An empty stream clears nothing.
    Feed(KitItem(R::ProgrammerStream, C::GetCount, {0}, CArg(0u)));
    m_engine.TakeItems();
    Stream(0)->Clear(atParked);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PrxProgrammerMirror, AStreamsUndoRestoresTheValueOrRemovesTheAttribute) {
    Fill({{atDimmer, atZoom}});
    CCmdMacro macro;
    Stream(0)->SetAttributeUndo(macro, atZoom);
    Stream(0)->SetAttributeUndo(macro, atIris);
    // The calls fill only the undo side of the caller's macro: atZoom is held, so its value 2.0 is
    // put back; atIris is not, so undoing means removing it.
    EXPECT_EQ(macro.GetCount(), 0u);
    EXPECT_EQ(ItemTexts(UndoItemsOf(macro)),
              Texts({KitItem(R::ProgrammerChange, C::SetValue, {0, 1}, CArg(2.0f)),
                     KitItem(R::ProgrammerStream, C::Remove, {0, static_cast<int>(atIris)}, CArg(U(atIris)))}));
}

TEST_F(PrxProgrammerMirror, ChangesCompareByAttributeAndValue) {
    Fill({{atDimmer, atZoom}});
    // A change can exist outside any stream. It then has no stream, index -1 and an empty
    // argument.
    const CPrxProgrammerChange loose(atDimmer);
    EXPECT_EQ(loose.GetStream(), nullptr);
    EXPECT_EQ(loose.GetIndex(), -1);
    EXPECT_EQ(loose.GetAttribute(), atDimmer);
    // The loose one has no value yet.
    EXPECT_NE(*Stream(0)->GetItem(0), loose);
    // An empty argument replaces 1.0, after which both hold atDimmer and no value. They compare
    // equal although one sits in a stream, so stream and index play no part.
    Feed(KitItem(R::ProgrammerChange, C::GetValue, {0, 0}, CArg()));
    EXPECT_EQ(*Stream(0)->GetItem(0), loose);
    EXPECT_NE(*Stream(0)->GetItem(1), loose);
    EXPECT_EQ(Stream(0)->GetItemByAttribute(atZoom), Stream(0)->GetItem(1));
    EXPECT_EQ(Stream(0)->IndexOf(atIris), -1);
    EXPECT_TRUE(SortGT(3, 2));
    // Equal values must give false, as sorting with a comparator requires a strict order.
    EXPECT_FALSE(SortGT(2, 2));
}

// ---------------------------------------------------------------------------
// Cells: streams resolved through the patch mirror

class PrxProgrammerMirrorCells : public PrxProgrammerMirror {
protected:
    // Two fixtures "Spot 1" and "Spot 2" in the root's patch mirror.
    void SetUp() override {
        CPrxFixtureManager* patch = m_root.GetFixtureManager();
        CCmdItem count = KitItem(R::FixtureManager, C::GetCount, {}, CArg(2u));
        count.SetArgument2(CArg(0u));
        patch->Receive(count);
        patch->Receive(KitItem(R::Fixture, C::GetLabel, {0}, CArg("Spot 1")));
        patch->Receive(KitItem(R::Fixture, C::GetLabel, {1}, CArg("Spot 2")));
        // The patch mirror's own requests are dropped, so that Sent shows only what the
        // programmer's mirrors ask.
        m_engine.TakeItems();
    }
    CPrxFixtureSub* Spot(unsigned index) const { return m_root.GetFixtureManager()->GetItem(index, true); }
    // Stream s names the label as its cell.
    void Name(int stream, const char* label) {
        // The engine names a cell by its label, as text; the stream looks the label up in the
        // patch mirror and holds the fixture found there.
        Feed(KitItem(R::ProgrammerStream, C::GetFixture, {stream}, CArg(label)));
    }
};

TEST_F(PrxProgrammerMirrorCells, ACellReplyResolvesTheLabel) {
    Fill({{atDimmer}});
    CPrxProgrammerStream* stream = Stream(0);
    CRecordingObserver observer;
    observer.AddSubject(stream);
    // Found nowhere while none was set: nothing to tell.
    Name(0, "Nobody");
    EXPECT_TRUE(observer.TakeCodes().empty());
    EXPECT_EQ(stream->GetLabel(), "");
    Name(0, "Spot 2");
    EXPECT_EQ(observer.TakeCodes(), std::vector<unsigned>{ncCell});
    EXPECT_EQ(stream->GetFixtureSub(), Spot(1));
    EXPECT_EQ(stream->GetLabel(), "Spot 2");
    Name(0, "Spot 2");
    EXPECT_TRUE(observer.TakeCodes().empty());
    // A label that is not found clears the cell that was set, and this is told as a change. A
    // reply of the wrong kind, by contrast, leaves the cell alone.
    Name(0, "Nobody");
    EXPECT_EQ(observer.TakeCodes(), std::vector<unsigned>{ncCell});
    EXPECT_EQ(stream->GetFixtureSub(), nullptr);
    EXPECT_TRUE(Sent().empty());
}

// A cell or an attribute of another kind than its row's keeps what the
// mirror holds, tells nothing and is counted.
TEST_F(PrxProgrammerMirrorCells, RepliesOfAnotherKindAreCountedAndKeepTheValue) {
    Fill({{atDimmer}});
    Name(0, "Spot 2");
    CPrxProgrammerStream* stream = Stream(0);
    CPrxProgrammerChange* change = stream->GetItem(0);
    CRecordingObserver observer;
    observer.AddSubject(stream);
    observer.AddSubject(change);
    // A label must be text and an attribute must be unsigned, so a number for the cell, and text
    // or a float for the attribute, are all refused. Counts are more lenient and do accept a
    // float.
    Feed(KitItem(R::ProgrammerStream, C::GetFixture, {0}, CArg(1u)));
    Feed(KitItem(R::ProgrammerChange, C::GetAttribute, {0, 0}, CArg("Zoom")));
    Feed(KitItem(R::ProgrammerChange, C::GetAttribute, {0, 0}, CArg(0.0f)));
    EXPECT_EQ(stream->GetFixtureSub(), Spot(1));
    EXPECT_EQ(change->GetAttribute(), atDimmer);
    EXPECT_TRUE(observer.TakeCodes().empty());
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    // Each object counts its own refusals: one for the stream, two for the change.
    EXPECT_EQ(stream->GetCounters().wrong_kind, 1u);
    EXPECT_EQ(change->GetCounters().wrong_kind, 2u);
    EXPECT_TRUE(Sent().empty());
}

// A count of no number kind, the programmer's or a stream's, keeps the
// list, asks and tells nothing and is counted; a float is a number.
TEST_F(PrxProgrammerMirrorCells, CountsOfNoNumberKindAreCountedAndKeepTheLists) {
    Fill({{atDimmer, atZoom}});
    // Text is not parsed, so "1" is refused just like an empty argument or a colour.
    const CArg replies[] = {CArg("1"), CArg(), CArg(CColour16())};
    unsigned counted = 0;
    for (const CArg& reply : replies) {
        SCOPED_TRACE(static_cast<int>(reply.GetType()));
        ++counted;
        Feed(KitItem(R::Programmer, C::GetCount, {}, reply));
        Feed(KitItem(R::ProgrammerStream, C::GetCount, {0}, reply));
        EXPECT_EQ(m_programmer.GetCounters().wrong_kind, counted);
        // An assertion that stops the test, because the next lines use Stream(0) and need it to
        // exist.
        ASSERT_EQ(m_programmer.GetCount(), 1u);
        EXPECT_EQ(Stream(0)->GetCounters().wrong_kind, counted);
        EXPECT_EQ(Stream(0)->GetCount(), 2u);
        EXPECT_TRUE(m_observer.TakeCodes().empty());
        EXPECT_TRUE(Sent().empty());
    }
    // The float 1.0 is taken as the count 1: the list goes from two changes to one and the refusal
    // counter stays where it was.
    Feed(KitItem(R::ProgrammerStream, C::GetCount, {0}, CArg(1.0f)));
    EXPECT_EQ(Stream(0)->GetCount(), 1u);
    EXPECT_EQ(Stream(0)->GetCounters().wrong_kind, counted);
}

TEST_F(PrxProgrammerMirrorCells, ReleasedCellsAreForgottenByEveryStreamHoldingThem) {
    Fill({{atDimmer}, {atDimmer}, {atZoom}});
    Name(0, "Spot 2");
    Name(1, "Spot 1");
    Name(2, "Spot 2");
    // Streams 0 and 2 both hold this cell, and the lookup returns the first of them.
    EXPECT_EQ(m_programmer.GetItem(Spot(1)), Stream(0));
    EXPECT_EQ(m_programmer.IndexOf(Spot(0)), 1);
    // One match is enough, and the null entry in the list does no harm.
    EXPECT_TRUE(m_programmer.Contains({nullptr, Spot(0)}));
    CRecordingObserver observer;
    for (unsigned i = 0; i < 3; ++i) {
        observer.AddSubject(Stream(i));
    }
    m_programmer.Release(nullptr);
    EXPECT_TRUE(observer.TakeCodes().empty());
    m_programmer.Release(Spot(1));
    // The notices are compared with their senders because the order counts: the programmer walks
    // its streams from last to first, so stream 2 tells before stream 0. Stream 1 holds the other
    // cell and stays silent.
    EXPECT_EQ(observer.notices, (std::vector<CRecordingObserver::SNotice>{{Stream(2), ncCell}, {Stream(0), ncCell}}));
    EXPECT_EQ(Stream(0)->GetFixtureSub(), nullptr);
    EXPECT_EQ(Stream(1)->GetFixtureSub(), Spot(0));
    EXPECT_EQ(Stream(2)->GetFixtureSub(), nullptr);
    EXPECT_EQ(m_programmer.GetItem(Spot(1)), nullptr);
    EXPECT_FALSE(m_programmer.Contains({Spot(1)}));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PrxProgrammerMirrorCells, TheUndoOfACellsValueRestoresItOrRemovesTheCell) {
    Fill({{atDimmer, atZoom}});
    Name(0, "Spot 2");
    CCmdMacro macro;
    // A null cell adds nothing, which is why four calls leave only three undo items.
    m_programmer.SetAttributeUndo(macro, nullptr, atDimmer);
    m_programmer.SetAttributeUndo(macro, Spot(1), atZoom);
    m_programmer.SetAttributeUndo(macro, Spot(1), atIris);
    // No stream holds Spot(0), so its undo removes the whole cell from the programmer. Spot(1) has
    // a stream, so there only the value is restored or the one attribute removed.
    m_programmer.SetAttributeUndo(macro, Spot(0), atZoom);
    EXPECT_EQ(macro.GetCount(), 0u);
    EXPECT_EQ(ItemTexts(UndoItemsOf(macro)),
              Texts({KitItem(R::ProgrammerChange, C::SetValue, {0, 1}, CArg(2.0f)),
                     KitItem(R::ProgrammerStream, C::Remove, {0, static_cast<int>(atIris)}, CArg(U(atIris))),
                     KitItem(R::Programmer, C::ccRemoveFixture, {0, -1})}));
}

TEST_F(PrxProgrammerMirrorCells, AGroupAddsCellsByLabel) {
    CPrxGroupManager groups(&m_root);
    CPrxGroup* group = groups.GetItem(4u);
    group->Add(std::vector<CPrxFixtureSub*>{nullptr, nullptr});
    // Null cells alone send no macro, not even an empty one.
    EXPECT_TRUE(Sent().empty());
    group->Add(std::vector<CPrxFixtureSub*>{Spot(1), nullptr, Spot(0)});
    const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 1u);
    // The null in the middle is skipped and the given order kept, with Spot(1) first. The cells
    // are named by label, and the 4 in the address is the group's slot.
    EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), Texts({KitItem(R::Group, C::Add, {4, -1}, CArg("Spot 2")),
                                                    KitItem(R::Group, C::Add, {4, -1}, CArg("Spot 1"))}));
    // The undo removes each added label again, in the same order as the adds.
    EXPECT_EQ(ItemTexts(UndoItemsOf(macros[0])), Texts({KitItem(R::Group, C::Remove, {4, -1}, CArg("Spot 2")),
                                                        KitItem(R::Group, C::Remove, {4, -1}, CArg("Spot 1"))}));
}

} // namespace prx_programmer_mirror_test
