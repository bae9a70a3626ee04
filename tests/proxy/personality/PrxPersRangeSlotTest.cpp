// The range, slot and slot-colour mirrors of a model wheel, fed the engine's
// messages by hand; what they send waits in the engine double's queue.

#include "PrxPersWheelTestSupport.h"
#include "base/Colour16.h"
#include "proxy/clipboard/PrxClipRange.h"
#include "proxy/clipboard/PrxClipSlot.h"
#include "proxy/fixture/PrxGobo.h"
#include "proxy/fixture/PrxGoboManager.h"

#include <algorithm>
#include <functional>

namespace prx_pers_range_slot_test {

using namespace prx_pers_wheel_kit;

// Adds nothing to the tree; it gives these tests a suite of their own.
class PrxPersRangeSlot : public PrxPersTree {};

// ---------------------------------------------------------------- ranges

TEST_F(PrxPersRangeSlot, RangeChangeCodesAskWithTheHeldValues) {
    CPrxPersWheel* wheel = ModelWheel(ptDimmer, 2);
    // The second range is used so that the last position in the path is 1; a request built with a
    // default position of 0 would be noticed.
    CPrxPersRange* range = wheel->GetItemRange(1);
    Fill(range, rtControlLsb, 7, 10, 20);
    Sent();
    const std::vector<int> path{0, 0, 0, 1};
    // The number of rtControlLsb, the type filled in above. Requests for type, offset and the pair
    // of limits carry the value the mirror holds.
    const CArg type(5u);
    // Code 0 needs two requests for four values, as each of them covers a pair. The requests for a
    // single limit carry no value. Codes 4 and 1100 ask nothing and are not told either, while 6
    // asks nothing but is handed on to the observers.
    const struct {
        unsigned code;
        std::vector<CCmdItem> requests;
    } cases[] = {
        {0,
         {It(R::PersModelRange, C::ccGetOffsetType, path, CArg(7u), type),
          It(R::PersModelRange, C::ccGetMinMax, path, CArg(10u), CArg(20u))}},
        {22, {It(R::PersModelRange, C::ccGetType, path, type)}},
        {156, {It(R::PersModelRange, C::ccGetOffset, path, CArg(7u))}},
        {157, {It(R::PersModelRange, C::ccGetMax, path)}},
        {158, {It(R::PersModelRange, C::ccGetMin, path)}},
        {6, {}},
        {4, {}},
        {1100, {}},
    };
    CRecordingObserver observer;
    observer.AddSubject(range);
    for (const auto& c : cases) {
        // Routed down from the library, as the engine's report travels.
        const std::vector<unsigned> heard =
            KitFeed(*m_root->GetPersonalityManager(), observer, {It(R::PersModelRange, C::Notify, path, CArg(c.code))});
        EXPECT_EQ(Sent(), Texts(c.requests)) << c.code;
        EXPECT_EQ(heard, c.code == 6 ? std::vector<unsigned>{6} : std::vector<unsigned>{}) << c.code;
    }
    // A digest that differs asks for the two carrying requests exactly.
    range->Receive(It(R::PersModelRange, C::ccDigest, path, CArg(CDigest())));
    // A differing digest takes the same way as code 0, so the first row of the table serves as the
    // expected result.
    EXPECT_EQ(Sent(), Texts(cases[0].requests));
    range->Receive(It(R::PersModelRange, C::ccDigest, path, CArg(range->GetDigest())));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PrxPersRangeSlot, RangeRepliesAreStoredAndToldOnlyOnAChange) {
    CPrxPersWheel* wheel = ModelWheel(ptDimmer, 1);
    CPrxPersRange* range = wheel->GetItemRange(0);
    EXPECT_EQ(range->GetType(), rtControl) << "a wheel range starts as Control";
    EXPECT_EQ(wheel->GetCountChannel(), 1u);
    CRecordingObserver on_range;
    CRecordingObserver on_model;
    on_range.AddSubject(range);
    // The model is watched as well, because an offset change has to climb from the range through
    // the wheel to the model, where the channel count is cached.
    on_model.AddSubject(m_model);
    m_model->GetCountChannel();
    // The second value is sent with single-value commands too, where it plays no part: the row
    // with offset 4 sends 4 and 0 and only the offset changes.
    const auto feed = [&](C command, unsigned first, unsigned second = 0) {
        return KitFeed(*range, on_range, {It(R::PersModelRange, command, {0, 0, 0, 0}, CArg(first), CArg(second))});
    };
    // The rows run in order on one range. It starts with offset 0, so the first reply of 0 and 16
    // changes only the type, and the next one of 3 and 16 changes only the offset. After minimum 9
    // and maximum 99 arrive singly, the pair 9 and 99 tells nothing. The last row is an edit, not
    // a reply, and is ignored.
    const struct {
        C command;
        unsigned first;
        unsigned second;
        std::vector<unsigned> codes;
        bool channels;
    } cases[] = {
        // Only the type: the wheel's offsets stay as they are.
        {C::ccGetOffsetType, 0, 16, {22}, false},
        {C::ccGetOffsetType, 3, 16, {156}, true},
        {C::ccGetOffsetType, 3, 16, {}, false},
        {C::ccGetType, 18, 0, {22}, false},
        {C::ccGetOffset, 3, 0, {}, false},
        {C::ccGetOffset, 4, 0, {156}, true},
        {C::ccGetMin, 9, 0, {158}, false},
        {C::ccGetMax, 99, 0, {157}, false},
        {C::ccGetMinMax, 9, 99, {}, false},
        // Above a byte: compared as sent, kept in eight bits.
        {C::ccGetMinMax, 300, 255, {158, 157}, false},
        {C::ccSetMin, 1, 0, {}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(feed(c.command, c.first, c.second), c.codes) << static_cast<int>(c.command) << " " << c.first;
        // Any code from the model counts here. The model must speak exactly when the offset
        // changed; a new type or limit leaves the channel count as it is.
        EXPECT_EQ(!on_model.TakeCodes().empty(), c.channels) << static_cast<int>(c.command) << " " << c.first;
        // Fills the model's cache again, so that the next row has a cached count which an offset
        // change can make stale.
        m_model->GetCountChannel();
    }
    EXPECT_EQ(range->GetType(), rtGreen);
    EXPECT_EQ(range->GetOffset(), 4u);
    // 300 less 256 is 44: the value wraps around and is not held at 255.
    EXPECT_EQ(range->GetMin(), 44) << "300 in eight bits";
    EXPECT_EQ(range->GetMax(), 255);
    // Offset 4 makes five channels, counted from zero.
    EXPECT_EQ(wheel->GetCountChannel(), 5u);
    EXPECT_TRUE(Sent().empty());
}

// A value of another kind stores nothing and tells nobody, a code that is
// no number or that nothing names asks nothing; each is counted.
TEST_F(PrxPersRangeSlot, RangeRepliesOfAnotherKindAndUnknownCodesAreCounted) {
    CPrxPersRange* range = ModelWheel(ptDimmer, 1)->GetItemRange(0);
    // Known values in all four fields, so that a refused value can be told from one stored as a
    // default.
    Fill(range, rtRed, 3, 10, 20);
    Sent();
    CRecordingObserver observer;
    observer.AddSubject(range);
    const std::vector<int> path{0, 0, 0, 0};
    // In a reply with two values each is judged alone. Offset 4 with a float as type stores the
    // offset, tells ncOffset and counts one wrong kind; true with 30 refuses the minimum and
    // stores the maximum. Neither a float nor a bool is converted to a number. A text as change
    // code counts as a wrong kind, while a number that names nothing counts as unknown.
    const struct {
        CCmdItem item;
        std::vector<unsigned> codes;
        unsigned wrong_kind;
        unsigned unknown;
    } cases[] = {
        {It(R::PersModelRange, C::ccGetMin, path, CArg("low")), {}, 1, 0},
        {It(R::PersModelRange, C::ccGetOffsetType, path, CArg(4u), CArg(2.0f)), {ncOffset}, 1, 0},
        {It(R::PersModelRange, C::ccGetMinMax, path, CArg(true), CArg(30u)), {ncMax}, 1, 0},
        {It(R::PersModelRange, C::Notify, path, CArg("all")), {}, 1, 0},
        {It(R::PersModelRange, C::Notify, path, CArg(1100u)), {}, 0, 1},
        {It(R::PersModelRange, C::SetLabel, path, CArg("x")), {}, 0, 1},
    };
    for (const auto& c : cases) {
        const SMirrorCounters before = range->GetCounters();
        EXPECT_EQ(KitFeed(*range, observer, {c.item}), c.codes) << ItemText(c.item);
        EXPECT_EQ(range->GetCounters().wrong_kind - before.wrong_kind, c.wrong_kind) << ItemText(c.item);
        EXPECT_EQ(range->GetCounters().unknown - before.unknown, c.unknown) << ItemText(c.item);
        EXPECT_TRUE(Sent().empty()) << ItemText(c.item);
    }
    // The sum of the rows: type and minimum are as filled in, the offset went from 3 to 4 and the
    // maximum from 20 to 30, each by the good half of a reply.
    EXPECT_EQ(range->GetType(), rtRed);
    EXPECT_EQ(range->GetOffset(), 4u);
    EXPECT_EQ(range->GetMin(), 10);
    EXPECT_EQ(range->GetMax(), 30);
}

TEST_F(PrxPersRangeSlot, RangeSettersSendTheirItemsWithUndo) {
    CPrxPersRange* range = ModelWheel(ptDimmer, 3)->GetItemRange(2);
    const std::vector<int> path{0, 0, 0, 2};
    // Builds the expected item: the first value becomes argument 1, the second argument 2. With an
    // empty list the item stays bare, as ccFlip needs it.
    const auto one = [&](C command, std::initializer_list<unsigned> values) {
        CCmdItem item = It(R::PersModelRange, command, path);
        unsigned n = 0;
        for (unsigned value : values) {
            (n++ == 0 ? item.SetArgument1(CArg(value)) : item.SetArgument2(CArg(value)));
        }
        return item;
    };
    // A new range holds offset 0 and the limits 0 and 255, so these four calls name what is
    // already there.
    range->SetMin(0);
    range->SetMax(255);
    range->SetMinMax(0, 255);
    range->SetOffset(0);
    EXPECT_TRUE(SentMacros().empty()) << "the held values send nothing";

    // No reply arrives between the calls, so each setter compares with the held values and builds
    // its undo from them. The undo of the pair is therefore 0 and 255, not the 5 and 6 sent just
    // before. A minimum above the maximum, as in 200 and 100, is passed on in the order given.
    // Flip undoes itself.
    range->SetMin(5);
    range->SetMax(6);
    range->SetOffset(9);
    range->SetMinMax(200, 100);
    range->Flip();
    const std::vector<CCmdMacro> macros = SentMacros();
    const std::vector<std::pair<CCmdItem, CCmdItem>> expected{
        {one(C::ccSetMin, {5}), one(C::ccSetMin, {0})},
        {one(C::ccSetMax, {6}), one(C::ccSetMax, {255})},
        {one(C::ccSetOffset, {9}), one(C::ccSetOffset, {0})},
        {one(C::ccSetMinMax, {200, 100}), one(C::ccSetMinMax, {0, 255})},
        {one(C::ccFlip, {}), one(C::ccFlip, {})},
    };
    ASSERT_EQ(macros.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Texts(ItemsOf(macros[i])), Texts({expected[i].first})) << i;
        EXPECT_EQ(Texts(UndoItemsOf(macros[i])), Texts({expected[i].second})) << i;
    }
    EXPECT_EQ(range->GetMin(), 0) << "nothing changes before the engine replies";
    EXPECT_EQ(range->GetMax(), 255);

    Fill(range, rtControl, 4, 1, 2);
    CCmdMacro undo;
    // Fills only the undo side of the macro, with offset, minimum and maximum. The type is not
    // among them, so whoever brings a removed range back has to give the type when adding it.
    range->AddUndos(undo);
    EXPECT_EQ(undo.GetCount(), 0u);
    EXPECT_EQ(Texts(UndoItemsOf(undo)),
              Texts({one(C::ccSetOffset, {4}), one(C::ccSetMin, {1}), one(C::ccSetMax, {2})}));
}

TEST_F(PrxPersRangeSlot, RangesSortByPosition) {
    CPrxPersWheel* wheel = ModelWheel(ptDimmer, 3);
    // Given out of order, so that a comparison that does nothing would be noticed.
    std::vector<CPrxPersRange*> ranges{wheel->GetItemRange(2), wheel->GetItemRange(0), wheel->GetItemRange(1)};
    std::sort(ranges.begin(), ranges.end(), CPrxPersRange::SortRangesOnIndexDescending);
    EXPECT_EQ(ranges,
              (std::vector<CPrxPersRange*>{wheel->GetItemRange(2), wheel->GetItemRange(1), wheel->GetItemRange(0)}));
    std::sort(ranges.begin(), ranges.end(), CPrxPersRange::SortRangesOnIndexAscending);
    EXPECT_EQ(ranges.front(), wheel->GetItemRange(0));
    // Without a parent: -1 at level 0, and nothing goes anywhere.
    CPrxPersRange orphan(static_cast<CPrxPersWheel*>(nullptr), R::PersModelRange);
    CCmdItem item;
    EXPECT_EQ(orphan.SetIndex(item), 1u);
    EXPECT_EQ(orphan.GetIndex(), -1);
    // An edit and a full change code would both queue something on a range in the tree. Without a
    // parent they must return quietly and leave the queue empty.
    orphan.Flip();
    orphan.Receive(It(R::PersModelRange, C::Notify, {}, CArg(0u)));
    EXPECT_TRUE(SentMacros().empty());
}

// ---------------------------------------------------------------- slots

TEST_F(PrxPersRangeSlot, SlotChangeCodesAndPartRepliesAskForTheirContent) {
    // No ranges and two slots. The slot takes its part from the wheel and starts with one facet.
    CPrxPersWheel* wheel = ModelWheel(ptGobo, 0, 2);
    CPrxPersSlot* slot = wheel->GetItemSlot(1);
    EXPECT_EQ(slot->GetPart(), ptGobo);
    EXPECT_EQ(slot->GetFacet(), 1u);
    EXPECT_EQ(slot->GetGobo(), nullptr);
    EXPECT_TRUE(slot->GetOffsets().empty());
    const std::vector<int> path{0, 0, 0, 1};
    const auto at = [&](C command, const CArg& value = CArg()) { return It(R::PersModelSlot, command, path, value); };
    // Codes 0 and 86 ask for the part and the number of ranges, but not for gobo, facets or
    // colours. Which of these the slot needs depends on its part, so the reply to ccGetPart asks
    // for them, as the next table shows. Code 56 goes to the content directly and relies on the
    // part already held.
    const struct {
        unsigned code;
        std::vector<CCmdItem> requests;
    } cases[] = {
        {3, {at(C::GetCount)}},
        {56, {at(C::ccGetGobo)}},
        {155, {at(C::ccGetCountRange)}},
        {203, {at(C::ccGetPart)}},
        {4, {}},
        {6, {}},
        {0, {at(C::ccGetPart), at(C::ccGetCountRange)}},
        {86, {at(C::ccGetPart), at(C::ccGetCountRange)}},
    };
    for (const auto& c : cases) {
        m_root->GetPersonalityManager()->Receive(It(R::PersModelSlot, C::Notify, path, CArg(c.code)));
        EXPECT_EQ(Sent(), Texts(c.requests)) << c.code;
    }
    // The part's own request after a part reply.
    CRecordingObserver observer;
    observer.AddSubject(slot);
    // The part reply asks for the content that fits: 10 for the gobo, 8 for the number of colours,
    // 11 and 22 for the facets. The first row repeats the part already held; nothing is told, but
    // the content is still asked for, or a full refresh of an unchanged part would miss it.
    const struct {
        unsigned part;
        std::vector<CCmdItem> requests;
        std::vector<unsigned> codes;
    } parts[] = {
        {10, {at(C::ccGetGobo)}, {}},
        {8, {at(C::GetCount)}, {203}},
        {11, {at(C::ccGetFacet, CArg(1u))}, {203}},
        {22, {at(C::ccGetFacet, CArg(1u))}, {203}},
    };
    for (const auto& p : parts) {
        EXPECT_EQ(KitFeed(*slot, observer, {at(C::ccGetPart, CArg(p.part))}), p.codes) << p.part;
        EXPECT_EQ(Sent(), Texts(p.requests)) << p.part;
    }
    // A facet slot asks for its facets carrying the held count.
    slot->Receive(at(C::ccGetFacet, CArg(3u)));
    slot->Receive(at(C::Notify, CArg(56u)));
    EXPECT_EQ(Sent(), Texts({at(C::ccGetFacet, CArg(3u))}));
}

// A reply of another type keeps what the slot holds: it is counted, and
// neither stored as the type's default nor told.
TEST_F(PrxPersRangeSlot, SlotRepliesOfAnotherTypeAreCountedAndKeepTheValue) {
    CPrxPersSlot* slot = ModelWheel(ptPrism, 0, 1)->GetItemSlot(0);
    const std::vector<int> path{0, 0, 0, 0};
    const auto at = [&](C command, const CArg& value) { return It(R::PersModelSlot, command, path, value); };
    // A value other than the starting 1, so that a fall back to the default would show.
    slot->Receive(at(C::ccGetFacet, CArg(3u)));
    Sent();
    CRecordingObserver observer;
    observer.AddSubject(slot);
    // One reply of a wrong type for each command: text for numbers, a float and a bool for counts,
    // numbers for a gobo tag and a digest. A conversion that looks harmless, such as 2.0 to 2 or
    // true to 1, is refused as well.
    const CCmdItem replies[] = {
        at(C::ccGetFacet, CArg("5")),       at(C::ccGetPart, CArg("gobo")), at(C::GetCount, CArg(2.0f)),
        at(C::ccGetCountRange, CArg(true)), at(C::ccGetGobo, CArg(7u)),     at(C::ccDigest, CArg(1u)),
    };
    for (const CCmdItem& reply : replies) {
        EXPECT_TRUE(KitFeed(*slot, observer, {reply}).empty()) << ItemText(reply);
    }
    // A refused part asks for no content and a refused digest starts no refresh, although either
    // would send requests with a value of the right type.
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(slot->GetFacet(), 3u);
    EXPECT_EQ(slot->GetPart(), ptPrism);
    EXPECT_EQ(slot->GetCountColour(), 0u);
    EXPECT_EQ(slot->GetCounters().wrong_kind, 6u);
    // The value has the right type here; it is the command that does not belong to a reply. The
    // two counters stay apart.
    slot->Receive(at(C::ccSetFacet, CArg(4u)));
    EXPECT_EQ(slot->GetCounters().unknown, 1u) << "a command the mirror takes no reply of";
}

TEST_F(PrxPersRangeSlot, ColourCountsKeepTheFirstColoursAndAskEachForItsDigest) {
    CPrxPersSlot* slot = ModelWheel(ptColourFix, 0, 1)->GetItemSlot(0);
    const std::vector<int> path{0, 0, 0, 0};
    // Three colours to begin with, so that a shrink to one can show both a kept colour and a
    // deleted one.
    slot->Receive(It(R::PersModelSlot, C::GetCount, path, CArg(3u)));
    Sent();
    CPrxPersSlotColour* first = slot->GetItemColour(0);
    CRecordingObserver on_first;
    CRecordingObserver on_slot;
    on_first.AddSubject(first);
    CRecordingObserver on_third;
    on_third.AddSubject(slot->GetItemColour(2));
    on_slot.AddSubject(slot);
    // Colours two and three are deleted from the end. The observer of the third hears 6, the slot
    // tells 3 once, and the remaining colour is asked for its digest at a path of five levels.
    EXPECT_EQ(KitFeed(*slot, on_slot, {It(R::PersModelSlot, C::GetCount, path, CArg(1u))}), std::vector<unsigned>{3});
    EXPECT_EQ(slot->GetItemColour(0), first);
    EXPECT_TRUE(on_first.Codes().empty()) << "the kept colour keeps its observers";
    EXPECT_EQ(slot->GetCountColour(), 1u);
    EXPECT_EQ(on_third.Codes(), std::vector<unsigned>{6});
    EXPECT_EQ(Sent(), Texts({It(R::PersModelSlotColour, C::ccDigest, {0, 0, 0, 0, 0})}));
    // An equal count still asks every child; a count of all ones is none.
    EXPECT_EQ(KitFeed(*slot, on_slot, {It(R::PersModelSlot, C::GetCount, path, CArg(1u))}), std::vector<unsigned>{});
    EXPECT_EQ(Sent().size(), 1u);
    // With no colour left there is nobody to ask, so the queue stays empty. The first colour is
    // gone now too; first must not be used after this line.
    EXPECT_EQ(KitFeed(*slot, on_slot, {It(R::PersModelSlot, C::GetCount, path, CArg(0xFFFFFFFFu))}),
              std::vector<unsigned>{3});
    EXPECT_EQ(slot->GetCountColour(), 0u);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(on_first.Codes(), std::vector<unsigned>{6});

    // Ranges: the same, told with 155; two on one offset are one offset.
    EXPECT_EQ(KitFeed(*slot, on_slot, {It(R::PersModelSlot, C::ccGetCountRange, path, CArg(2u))}),
              std::vector<unsigned>{155});
    EXPECT_EQ(Sent(), Texts({It(R::PersModelSlotRange, C::ccDigest, {0, 0, 0, 0, 0}),
                             It(R::PersModelSlotRange, C::ccDigest, {0, 0, 0, 0, 1})}));
    EXPECT_EQ(slot->GetItemRange(1)->GetType(), rtOn) << "a slot range starts as On";
    // Both ranges are put on offset 6. The offsets come as a set, so they give one entry, not two.
    Fill(slot->GetItemRange(0), rtOn, 6);
    Fill(slot->GetItemRange(1), rtShake, 6);
    EXPECT_EQ(slot->GetOffsets(), (std::set<unsigned>{6}));
}

TEST_F(PrxPersRangeSlot, GoboRepliesResolveTagsThroughTheLibraries) {
    CPrxPersSlot* slot = ModelWheel(ptGobo, 0, 1)->GetItemSlot(0);
    CRecordingObserver observer;
    observer.AddSubject(slot);
    // Sends a tag as the engine would and returns the codes that the slot's observers heard.
    const auto tag = [&](const std::string& text) {
        return KitFeed(*slot, observer, {It(R::PersModelSlot, C::ccGetGobo, {0, 0, 0, 0}, CArg(text))});
    };
    CPrxGobo* open = m_root->GetGoboManager()->StringToGobo("STD_OPEN");
    // Without this check a missing gobo would let the comparison below succeed with two null
    // pointers.
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(tag("STD_OPEN"), std::vector<unsigned>{56});
    // The reply carries a text, but the slot holds the object from the gobo library. The same tag
    // again finds the same object and tells nothing; GetArgument turns it back into the tag.
    EXPECT_EQ(slot->GetGobo(), open);
    EXPECT_EQ(tag("STD_OPEN"), std::vector<unsigned>{});
    EXPECT_EQ(slot->GetArgument(), CArg("STD_OPEN"));
    // The unknown tag is not kept. Going from the open gobo to none is a change and is told; the
    // same tag once more goes from none to none and is silent.
    EXPECT_EQ(tag("NOPE_1"), std::vector<unsigned>{56}) << "an unknown tag clears the gobo";
    EXPECT_EQ(slot->GetGobo(), nullptr);
    EXPECT_EQ(tag("NOPE_1"), std::vector<unsigned>{});
    EXPECT_EQ(tag(""), std::vector<unsigned>{});
}

TEST_F(PrxPersRangeSlot, TheArgumentOfASlotFollowsItsPart) {
    // Four wheels side by side at positions 0 to 3. The last argument is the position, and the
    // third the number of slots.
    CPrxPersWheel* colours = ModelWheel(ptColourFix, 0, 3, 0);
    CPrxPersWheel* prism = ModelWheel(ptPrism, 0, 1, 1);
    CPrxPersWheel* gobos = ModelWheel(ptGobo, 0, 1, 2);
    CPrxPersWheel* custom = ModelWheel(ptCustom, 0, 0, 3);
    ASSERT_NE(custom, nullptr);
    // Handed straight to the slot, so the path can stay empty: it is needed to find the mirror,
    // not to store the value. The same goes for the other empty paths in this file.
    prism->GetItemSlot(0)->Receive(It(R::PersModelSlot, C::ccGetFacet, {}, CArg(3u)));
    // Gives the slot a number of colours and marks each with its position: colour i has a red of
    // 10 times i, so the sixth has 50. The marks let the argument checks below tell which colours
    // were taken.
    const auto colour_slot = [&](unsigned index, unsigned count) {
        CPrxPersSlot* slot = colours->GetItemSlot(index);
        slot->Receive(It(R::PersModelSlot, C::GetCount, {}, CArg(count)));
        for (unsigned i = 0; i < count; ++i) {
            const CColour8 colour(static_cast<unsigned char>(10 * i), 1, 2, 255);
            slot->GetItemColour(i)->Receive(It(R::PersModelSlotColour, C::GetColour, {}, CArg(colour)));
        }
        return slot;
    };
    // The expected arguments hold colours of sixteen bits, widened from the eight the slot stores.
    // Four starts as a copy of two and adds the next pair.
    CArg two(arColour);
    two.AddColour(CColour16(CColour8(0, 1, 2, 255)));
    two.AddColour(CColour16(CColour8(10, 1, 2, 255)));
    CArg four(two);
    four.AddColour(CColour16(CColour8(20, 1, 2, 255)));
    four.AddColour(CColour16(CColour8(30, 1, 2, 255)));
    // A facet part gives its facet count, a gobo slot without a gobo an argument of colour type
    // with no colours in it. Colour slots give at most four colours, the first ones: six and nine
    // colours lead to the same argument as four.
    const struct {
        const CPrxPersSlot* slot;
        CArg argument;
    } cases[] = {
        {prism->GetItemSlot(0), CArg(3u)}, {gobos->GetItemSlot(0), CArg(arColour)},
        {colour_slot(0, 2), two},          {colour_slot(1, 6), four},
        {colour_slot(2, 9), four},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.slot->GetArgument(), c.argument);
    }
    EXPECT_EQ(colours->GetItemSlot(1)->GetColour(5), CColour8(50, 1, 2, 255));
    EXPECT_EQ(colours->GetItemSlot(1)->GetColour(6), CColour8()) << "past the count: opaque black";
    Sent();
}

TEST_F(PrxPersRangeSlot, SlotRangesOfAType) {
    // Ranges 0 and 2 are On and range 1 is Off, so counting within a type and counting in the
    // whole list give different answers.
    CPrxPersSlot* slot = ModelWheel(ptColourFix, 0, 1)->GetItemSlot(0);
    slot->Receive(It(R::PersModelSlot, C::ccGetCountRange, {}, CArg(3u)));
    Fill(slot->GetItemRange(0), rtOn, 0);
    Fill(slot->GetItemRange(1), rtOff, 0);
    Fill(slot->GetItemRange(2), rtOn, 1);
    // With a type, the number counts matching ranges from zero: the second On range is the third
    // in the list. Asking for a third On range, or for a type the slot lacks, gives null.
    EXPECT_EQ(slot->GetItemRange(rtOn, 1), slot->GetItemRange(2));
    EXPECT_EQ(slot->GetItemRange(rtOn, 2), nullptr);
    EXPECT_EQ(slot->GetItemRange(rtShake, 0), nullptr);
    EXPECT_EQ(slot->GetCount(rtOn), 2u);
    // A plain unsigned picks the lookup by position instead; 3 is the first position past the end.
    EXPECT_EQ(slot->GetItemRange(3u), nullptr);
    // Messages for positions past the lists, or -1, go nowhere.
    for (int position : {3, -1}) {
        // The offset 9 is a marker: had either message reached a range, the 9 would show up in the
        // set checked below. The slot has no colours at all, so both colour messages are out of
        // range too.
        slot->Receive(It(R::PersModelSlotRange, C::ccGetOffset, {0, 0, 0, 0, position}, CArg(9u)));
        slot->Receive(It(R::PersModelSlotColour, C::GetLabel, {0, 0, 0, 0, position}, CArg("x")));
    }
    EXPECT_EQ(slot->GetOffsets(), (std::set<unsigned>{0, 1}));
    Sent();
}

TEST_F(PrxPersRangeSlot, SlotEditsSendTheirItemsWithUndo) {
    CPrxPersWheel* wheel = ModelWheel(ptColourFix, 0, 2);
    CPrxPersSlot* slot = wheel->GetItemSlot(1);
    const std::vector<int> path{0, 0, 0, 1};
    // The content that every undo below is built from: red and blue, then an On and a Shake range
    // that share offset 3. GetValue brings a colour and its name in one reply.
    slot->Receive(It(R::PersModelSlot, C::GetCount, path, CArg(2u)));
    slot->GetItemColour(0)->Receive(
        It(R::PersModelSlotColour, C::GetValue, {}, CArg(CColour8(255, 0, 0, 255)), CArg("Red")));
    slot->GetItemColour(1)->Receive(
        It(R::PersModelSlotColour, C::GetValue, {}, CArg(CColour8(0, 0, 255, 255)), CArg("Blue")));
    slot->Receive(It(R::PersModelSlot, C::ccGetCountRange, path, CArg(2u)));
    Fill(slot->GetItemRange(0), rtOn, 3, 0, 9);
    Fill(slot->GetItemRange(1), rtShake, 3, 10, 19);
    Sent();
    // The slot's own path with an optional child at level 4. A child of -1 means no position; an
    // undo uses it to say where something goes back.
    const auto at = [&](C command, const CArg& first = CArg(), const CArg& second = CArg(), int child = -1) {
        CCmdItem item = It(R::PersModelSlot, command, path, first, second);
        item.SetIndex(4, child);
        return item;
    };
    // What it takes to refill a range that was just added: offset, minimum and maximum, addressed
    // to the range at its position below the slot. The type is missing because ccAddRange carries
    // it.
    const auto range_undos = [&](unsigned position, unsigned offset, unsigned min, unsigned max) {
        const std::vector<int> range{0, 0, 0, 1, static_cast<int>(position)};
        return std::vector<CCmdItem>{It(R::PersModelSlotRange, C::ccSetOffset, range, CArg(offset)),
                                     It(R::PersModelSlotRange, C::ccSetMin, range, CArg(min)),
                                     It(R::PersModelSlotRange, C::ccSetMax, range, CArg(max))};
    };
    CPrxGobo* open = m_root->GetGoboManager()->StringToGobo("STD_OPEN");
    const CDmxRange strobe(rtLinear, 3, 20, 29);
    // Their offsets 8 and 9 differ from each other and from the slot's 3, so it can be seen which
    // one a paste uses.
    const std::vector<CPrxClipRange> clips{CPrxClipRange(rtOn, 8, 1, 2), CPrxClipRange(rtOff, 9, 3, 4)};
    struct SCase {
        const char* name;
        std::function<void()> edit;
        std::vector<CCmdItem> items;
        std::vector<CCmdItem> undo;
    };
    // The undo of a removal first adds a range of type 10, the Shake type, at position 1, and then
    // restores its values. The order matters, since the three setters address a range that must
    // exist by then.
    std::vector<CCmdItem> remove_range_undo{at(C::ccAddRange, CArg(10u), CArg(), 1)};
    const std::vector<CCmdItem> shake = range_undos(1, 3, 10, 19);
    remove_range_undo.insert(remove_range_undo.end(), shake.begin(), shake.end());
    // No edit changes the mirror before a reply, so each row starts from the same two colours and
    // two ranges. An added colour or range would land at position 2, which is what its undo
    // removes. Splitting has no undo. A paste clears the ranges and puts the clips on offset 3;
    // its undo removes position 0 twice, because the second range moves up after the first is
    // gone, and then adds the old ranges whole.
    const SCase cases[] = {
        {"facet", [&] { slot->SetFacet(4); }, {at(C::ccSetFacet, CArg(4u))}, {at(C::ccSetFacet, CArg(1u))}},
        {"held facet", [&] { slot->SetFacet(1); }, {}, {}},
        {"no gobo", [&] { slot->SetGobo(nullptr); }, {}, {}},
        {"gobo", [&] { slot->SetGobo(open); }, {at(C::ccSetGobo, CArg("STD_OPEN"))}, {at(C::ccSetGobo, CArg(""))}},
        {"add colour",
         [&] { slot->AddColour(CColour8(1, 2, 3, 255), "Mine"); },
         {at(C::ccAddColour, CArg(CColour8(1, 2, 3, 255)), CArg("Mine"))},
         {at(C::ccRemoveColour, CArg(2u))}},
        // The colour comes back to its place, where it is the one shown.
        {"remove colour",
         [&] { slot->RemoveColour(0); },
         {at(C::ccRemoveColour, CArg(0u))},
         {at(C::ccAddColour, CArg(CColour8(255, 0, 0, 255)), CArg("Red"), 0)}},
        {"remove colour past the end", [&] { slot->RemoveColour(2); }, {}, {}},
        {"split", [&] { slot->SplitColour(); }, {at(C::ccSplitColour)}, {}},
        {"add range",
         [&] { slot->AddRange(strobe); },
         {at(C::ccAddRange, CArg(strobe))},
         {at(C::ccRemoveRange, CArg(2u))}},
        {"remove range", [&] { slot->RemoveRange(1); }, {at(C::ccRemoveRange, CArg(1u))}, remove_range_undo},
        {"remove range past the end", [&] { slot->RemoveRange(2); }, {}, {}},
        // Pasted onto the slot's channel; the undo gives the old ranges back.
        {"set ranges",
         [&] { slot->SetRanges(clips); },
         {at(C::ccClearRanges), at(C::ccAddRange, CArg(CDmxRange(rtOn, 3, 1, 2))),
          at(C::ccAddRange, CArg(CDmxRange(rtOff, 3, 3, 4)))},
         {at(C::ccRemoveRange, CArg(0u)), at(C::ccRemoveRange, CArg(0u)),
          at(C::ccAddRange, CArg(CDmxRange(rtOn, 3, 0, 9))), at(C::ccAddRange, CArg(CDmxRange(rtShake, 3, 10, 19)))}},
    };
    for (const SCase& c : cases) {
        c.edit();
        const std::vector<CCmdMacro> macros = SentMacros();
        // Such an edit must leave no macro at all; an empty one would still count as something to
        // undo.
        if (c.items.empty()) {
            EXPECT_TRUE(macros.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(macros.size(), 1u) << c.name;
        EXPECT_EQ(Texts(ItemsOf(macros[0])), Texts(c.items)) << c.name;
        EXPECT_EQ(Texts(UndoItemsOf(macros[0])), Texts(c.undo)) << c.name;
    }
    // The held gobo is still sent.
    slot->Receive(at(C::ccGetGobo, CArg("STD_OPEN")));
    slot->SetGobo(open);
    EXPECT_EQ(SentMacros().size(), 1u);

    // A slot without ranges pastes on the clips' own offsets.
    CPrxPersSlot* bare = wheel->GetItemSlot(0);
    // There is no range to take a channel from, so the clips keep 8 and 9. Item 0 clears and item
    // 1 adds the first clip, which makes item 2 the second one, on offset 9.
    bare->SetRanges(clips);
    const std::vector<CCmdMacro> pasted = SentMacros();
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_EQ(pasted[0].GetItem(2).GetArgument1(), CArg(CDmxRange(rtOff, 9, 3, 4)));

    // The undo of a removed slot refills it: gobo, facets, colours, ranges.
    slot->Receive(at(C::ccGetFacet, CArg(3u)));
    CCmdMacro undo;
    // Written for a slot that comes back empty. The slot sits on a colour wheel, and still its
    // gobo and facets are included: the undo follows what is held, not the part. Each range is
    // added by type, without a position, and then filled; as they are added in order, the first is
    // at 0 and the second at 1 when their values arrive.
    slot->AddUndos(undo);
    std::vector<CCmdItem> expected{at(C::ccSetGobo, CArg("STD_OPEN")), at(C::ccSetFacet, CArg(3u)),
                                   at(C::ccAddColour, CArg(CColour8(255, 0, 0, 255)), CArg("Red")),
                                   at(C::ccAddColour, CArg(CColour8(0, 0, 255, 255)), CArg("Blue")),
                                   at(C::ccAddRange, CArg(0u))};
    const std::vector<CCmdItem> on = range_undos(0, 3, 0, 9);
    expected.insert(expected.end(), on.begin(), on.end());
    expected.push_back(at(C::ccAddRange, CArg(10u)));
    expected.insert(expected.end(), shake.begin(), shake.end());
    EXPECT_EQ(Texts(UndoItemsOf(undo)), Texts(expected));
}

// ---------------------------------------------------------------- slot colours

TEST_F(PrxPersRangeSlot, SlotColoursAskByCodeAndStoreWhatDiffers) {
    CPrxPersSlot* slot = ModelWheel(ptColourFix, 0, 1)->GetItemSlot(0);
    slot->Receive(It(R::PersModelSlot, C::GetCount, {}, CArg(2u)));
    Sent();
    // The second colour, so that the position 1 at the end of the path is checked in each request.
    CPrxPersSlotColour* colour = slot->GetItemColour(1);
    EXPECT_EQ(colour->GetColour(), CColour8(0, 0, 0, 255));
    const std::vector<int> path{0, 0, 0, 0, 1};
    const auto at = [&](C command, const CArg& first = CArg(), const CArg& second = CArg()) {
        return It(R::PersModelSlotColour, command, path, first, second);
    };
    // A single GetValue fetches colour and name together for the codes 0 and 3, while 517 and 1100
    // each ask for one half.
    const struct {
        unsigned code;
        std::vector<CCmdItem> requests;
    } cases[] = {{517, {at(C::GetColour)}}, {1100, {at(C::GetLabel)}}, {4, {}}, {6, {}},
                 {0, {at(C::GetValue)}},    {3, {at(C::GetValue)}}};
    for (const auto& c : cases) {
        m_root->GetPersonalityManager()->Receive(at(C::Notify, CArg(c.code)));
        EXPECT_EQ(Sent(), Texts(c.requests)) << c.code;
    }
    CRecordingObserver observer;
    observer.AddSubject(colour);
    const CColour8 red(255, 0, 0, 255);
    // The colour sent is the opaque black held from the start, so just the name is told. Colour
    // and name are compared one by one even when they come in one reply.
    EXPECT_EQ(KitFeed(*colour, observer, {at(C::GetValue, CArg(CColour8(0, 0, 0, 255)), CArg("Night"))}),
              std::vector<unsigned>{1100})
        << "only the label is new";
    EXPECT_EQ(KitFeed(*colour, observer, {at(C::GetValue, CArg(red), CArg("Night"))}), std::vector<unsigned>{517});
    EXPECT_EQ(KitFeed(*colour, observer, {at(C::GetColour, CArg(red)), at(C::GetLabel, CArg("Night"))}),
              std::vector<unsigned>{});
    // Sixteen bits narrowed; a value that is not a colour is no colour.
    EXPECT_EQ(KitFeed(*colour, observer,
                      {at(C::GetColour, CArg(CColour16(CColour8(1, 2, 3, 255)))), at(C::GetColour, CArg(7u))}),
              std::vector<unsigned>{517});
    EXPECT_EQ(colour->GetColour(), CColour8(1, 2, 3, 255));
    // A name that is no text, in either reply, is counted and changes nothing.
    EXPECT_TRUE(
        KitFeed(*colour, observer, {at(C::GetLabel, CArg(7u)), at(C::GetValue, CArg(CColour8(1, 2, 3, 255)), CArg(8u))})
            .empty());
    EXPECT_EQ(colour->GetLabel(), "Night");
    EXPECT_EQ(colour->GetCounters().wrong_kind, 3u) << "the colour 7 and both names";
    colour->Receive(at(C::ccDigest, CArg(colour->GetDigest())));
    EXPECT_TRUE(Sent().empty());
    // A digest that differs makes the colour ask for both halves again, as code 0 does. A digest
    // of the wrong type asks nothing, since it says nothing about the content.
    colour->Receive(at(C::ccDigest, CArg(CDigest())));
    EXPECT_EQ(Sent(), Texts({at(C::GetValue)}));
    colour->Receive(at(C::ccDigest, CArg(9u)));
    EXPECT_TRUE(Sent().empty()) << "a digest of another type";
    EXPECT_EQ(colour->GetCounters().wrong_kind, 4u);

    // Colour and name both equal what is held, so nothing is sent. In the next call only the
    // colour differs, yet the item carries both values, and so does its undo.
    colour->Set(CColour8(1, 2, 3, 255), "Night");
    EXPECT_TRUE(SentMacros().empty());
    colour->Set(red, "Night");
    const std::vector<CCmdMacro> macros = SentMacros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(Texts(ItemsOf(macros[0])), Texts({at(C::Set, CArg(red), CArg("Night"))}));
    EXPECT_EQ(Texts(UndoItemsOf(macros[0])), Texts({at(C::Set, CArg(CColour8(1, 2, 3, 255)), CArg("Night"))}));
    std::vector<CPrxPersSlotColour*> both{slot->GetItemColour(0), colour};
    // The colours go in as 0, 1, so position 1 in front shows that they were really turned round.
    std::sort(both.begin(), both.end(), CPrxPersSlotColour::SortColoursOnIndexDescending);
    EXPECT_EQ(both.front(), colour);
}

// ---------------------------------------------------------------- clipboard values

TEST(PrxPersClipValues, RangesAndSlotsRebuildThemselvesInEachPlace) {
    // Uses no mirror tree: clipboard values write plain items into a macro given by the caller.
    // The first range covers the full 0 to 255 that a new range holds anyway, the second does not.
    const CPrxClipRange full(rtOn, 4, 0, 255);
    const CPrxClipRange narrow(rtShake, 5, 10, 20);
    const CPrxClipSlot plain;
    const CPrxClipSlot gobo("STD_OPEN", 3, {{CColour8(1, 2, 3, 255), "Mine"}}, {narrow});
    // The same values go to four places that differ in recipient kind and in the depth of the
    // path, from four to six levels. The positions are all different, so two swapped levels would
    // show in the text. The small lambdas hide the differing numbers of arguments from the loop.
    const struct {
        const char* place;
        std::function<void(const CPrxClipRange&, CCmdMacro&)> range;
        std::function<void(const CPrxClipSlot&, CCmdMacro&)> slot;
        R range_kind;
        R slot_kind;
        std::vector<int> path;
    } cases[] = {
        {"model",
         [](const CPrxClipRange& c, CCmdMacro& m) { c.SetCommandsModel(m, 1, 2, 3, 4); },
         [](const CPrxClipSlot& c, CCmdMacro& m) { c.SetCommandsModel(m, 1, 2, 3, 4); },
         R::PersModelRange,
         R::PersModelSlot,
         {1, 2, 3, 4}},
        {"mode",
         [](const CPrxClipRange& c, CCmdMacro& m) { c.SetCommandsMode(m, 1, 2, 3, 4, 5); },
         [](const CPrxClipSlot& c, CCmdMacro& m) { c.SetCommandsMode(m, 1, 2, 3, 4, 5); },
         R::PersModeRange,
         R::PersModeSlot,
         {1, 2, 3, 4, 5}},
        {"model sub",
         [](const CPrxClipRange& c, CCmdMacro& m) { c.SetCommandsModelSub(m, 1, 2, 3, 4, 5); },
         [](const CPrxClipSlot& c, CCmdMacro& m) { c.SetCommandsModelSub(m, 1, 2, 3, 4, 5); },
         R::PersModelSubRange,
         R::PersModelSubSlot,
         {1, 2, 3, 4, 5}},
        {"mode sub",
         [](const CPrxClipRange& c, CCmdMacro& m) { c.SetCommandsModeSub(m, 1, 2, 3, 4, 5, 6); },
         [](const CPrxClipSlot& c, CCmdMacro& m) { c.SetCommandsModeSub(m, 1, 2, 3, 4, 5, 6); },
         R::PersModeSubRange,
         R::PersModeSubSlot,
         {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        CCmdMacro ranges;
        // Both ranges go into one macro. The full range adds one item, its offset, because limits
        // of 0 and 255 need no command. The narrow one adds offset, minimum and maximum, which
        // makes four in all. None of them carries the type.
        c.range(full, ranges);
        c.range(narrow, ranges);
        EXPECT_EQ(Texts(ItemsOf(ranges)), Texts({It(c.range_kind, C::ccSetOffset, c.path, CArg(4u)),
                                                 It(c.range_kind, C::ccSetOffset, c.path, CArg(5u)),
                                                 It(c.range_kind, C::ccSetMin, c.path, CArg(10u)),
                                                 It(c.range_kind, C::ccSetMax, c.path, CArg(20u))}));
        CCmdMacro slots;
        // The default slot adds nothing, so the same macro can take the filled slot next and hold
        // its items alone.
        c.slot(plain, slots);
        EXPECT_EQ(slots.GetCount(), 0u) << "an empty slot needs nothing";
        c.slot(gobo, slots);
        // The order is gobo, facets, colours, ranges. Inside a slot a range travels whole in one
        // ccAddRange, type included, and keeps its own offset 5.
        EXPECT_EQ(Texts(ItemsOf(slots)),
                  Texts({It(c.slot_kind, C::ccSetGobo, c.path, CArg("STD_OPEN")),
                         It(c.slot_kind, C::ccSetFacet, c.path, CArg(3u)),
                         It(c.slot_kind, C::ccAddColour, c.path, CArg(CColour8(1, 2, 3, 255)), CArg("Mine")),
                         It(c.slot_kind, C::ccAddRange, c.path, CArg(CDmxRange(rtShake, 5, 10, 20)))}));
    }
}

} // namespace prx_pers_range_slot_test
