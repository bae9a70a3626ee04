// The wheel mirror in its four places: routing, counts, change codes, undo
// items, subject lists, channels and channel texts.

#include "PrxPersWheelTestSupport.h"
#include "engine/personality/PersArgument.h"

#include <cmath>
#include <limits>

namespace prx_pers_wheel_test {

using namespace prx_pers_wheel_kit;

// Reply items are fed into wheel mirrors and three results compared: the requests that Sent()
// hands back, the change codes an observer hears, and the values the getters report. Some replies
// enter through a parent's Receive and are routed by their index path, others go straight to the
// wheel with an empty path. Sent() also empties the queue, so a step that leaves requests unread
// would spoil the next comparison. Within a test the steps build on the part, slots and ranges
// left by earlier ones, so their order matters.
class PrxPersWheel : public PrxPersTree {};

TEST_F(PrxPersWheel, EachPlaceAddressesItsWheelsAndTheirChildren) {
    struct SPlace {
        const char* name;
        CPrxPersSub* parent;
        R wheel;
        // The position of the wheel's own index in a path, counted from 0. A model wheel at level
        // 2 has the path {0, 0, 1}, and its slots, ranges and colours extend that path.
        unsigned level;
        R slot;
        R range;
        R slot_range;
        R colour;
    };
    const SPlace places[] = {
        {"model", m_model, R::PersModelWheel, 2, R::PersModelSlot, R::PersModelRange, R::PersModelSlotRange,
         R::PersModelSlotColour},
        {"mode", m_mode.get(), R::PersModeWheel, 3, R::PersModeSlot, R::PersModeRange, R::PersModeSlotRange,
         R::PersModeSlotColour},
        {"model sub", m_model_sub.get(), R::PersModelSubWheel, 3, R::PersModelSubSlot, R::PersModelSubRange,
         R::PersModelSubSlotRange, R::PersModelSubSlotColour},
        {"mode sub", m_mode_sub.get(), R::PersModeSubWheel, 4, R::PersModeSubSlot, R::PersModeSubRange,
         R::PersModeSubSlotRange, R::PersModeSubSlotColour},
    };
    for (const SPlace& p : places) {
        SCOPED_TRACE(p.name);
        CCmdItem own;
        // SetIndex writes the parent's indices and returns the first free level, which is where a
        // wheel below it puts its own index.
        EXPECT_EQ(p.parent->SetIndex(own), p.level) << "the parent's own levels end above its wheels";
        EXPECT_EQ(own.GetIndex(), 0);
        EXPECT_EQ(own.GetIndexSub(), 0);
        CCmdMacro requests;
        // Growing the list from nothing puts one digest request per new wheel into the macro. The
        // second one is examined because its index 1 differs from the zeros in the upper levels.
        p.parent->SetCountWheel(2, requests);
        ASSERT_EQ(requests.GetCount(), 2u);
        CCmdItem probe = requests.GetItem(1);
        EXPECT_EQ(probe.GetRecepient(), p.wheel);
        EXPECT_EQ(probe.GetCommand(), C::ccDigest);
        EXPECT_EQ(ReadIndex(probe, p.level), 1);
        CPrxPersWheel* wheel = p.parent->GetItemWheel(1);
        EXPECT_EQ(wheel->GetRecepient(), p.wheel);
        EXPECT_EQ(wheel->GetIndex(), 1);
        // Until the engine answers, a new wheel stands as parked with a time of 5 seconds' worth
        // of default, and requests for the time send this value along.
        EXPECT_EQ(wheel->GetPart(), ptParked);
        EXPECT_EQ(wheel->GetTime(), 5.0f);
        EXPECT_EQ(wheel->GetRecepientSlot(), p.slot);
        EXPECT_EQ(wheel->GetRecepientRange(), p.range);

        // The engine's messages reach the wheel, its slots and ranges, and
        // the slot's ranges and colours, each one level below its parent.
        std::vector<int> path(p.level + 1, -1);
        // Levels between the first two and the wheel keep the -1 they were created with. For the
        // mode sub this gives {0, 0, -1, -1, 1}, the same path the wheel's own requests and undo
        // items are expected to carry.
        path[0] = 0;
        path[1] = 0;
        path[p.level] = 1;
        const auto below = [&](std::vector<int> more) {
            std::vector<int> full = path;
            full.insert(full.end(), more.begin(), more.end());
            return full;
        };
        // This part takes slots, so the second argument 2 creates two slots and each is asked for
        // its digest. The request for the time carries the value currently held.
        p.parent->Receive(It(p.wheel, C::ccGetPart, path, CArg(8u), CArg(2u)));
        p.parent->Receive(It(p.wheel, C::ccGetCountRange, path, CArg(1u)));
        EXPECT_EQ(Sent(), Texts({It(p.slot, C::ccDigest, below({0})), It(p.slot, C::ccDigest, below({1})),
                                 It(p.wheel, C::ccGetTime, path, CArg(5.0f)), It(p.wheel, C::GetLabel, path),
                                 It(p.range, C::ccDigest, below({0}))}));
        // Only slot 1 gets children. The requests that come back must hold index 1 followed by the
        // child's index 0, which shows that the reply did not land in slot 0.
        p.parent->Receive(It(p.slot, C::ccGetCountRange, below({1}), CArg(1u)));
        p.parent->Receive(It(p.slot, C::GetCount, below({1}), CArg(1u)));
        EXPECT_EQ(Sent(),
                  Texts({It(p.slot_range, C::ccDigest, below({1, 0})), It(p.colour, C::ccDigest, below({1, 0}))}));
        p.parent->Receive(It(p.range, C::ccGetOffset, below({0}), CArg(6u)));
        p.parent->Receive(It(p.slot_range, C::ccGetOffset, below({1, 0}), CArg(7u)));
        p.parent->Receive(It(p.colour, C::GetLabel, below({1, 0}), CArg("Deep")));
        EXPECT_EQ(wheel->GetItemRange(0)->GetOffset(), 6u);
        EXPECT_EQ(wheel->GetItemSlot(1)->GetItemRange(0)->GetOffset(), 7u);
        EXPECT_EQ(wheel->GetItemSlot(1)->GetItemColour(0)->GetLabel(), "Deep");
        // The wheel's range is at offset 6 and the slot's range at 7, so the count is 7 + 1 = 8.
        // Slot ranges therefore take part in the wheel's channel count.
        EXPECT_EQ(wheel->GetCountChannel(), 8u);

        // Positions past a list, -1, and kinds of another place go nowhere.
        for (int bad : {2, -1}) {
            // Two wheels exist, so 2 is the first position past the end. Notify with code 0 makes
            // a wheel ask for its part and range count, so an empty queue shows that no wheel took
            // the item.
            path[p.level] = bad;
            p.parent->Receive(It(p.wheel, C::Notify, path, CArg(0u)));
        }
        path[p.level] = 1;
        p.parent->Receive(It(p.range, C::ccGetOffset, below({1}), CArg(9u)));
        p.parent->Receive(It(p.slot, C::Notify, below({2}), CArg(0u)));
        p.parent->Receive(It(p.slot_range, C::Notify, below({1, 1}), CArg(0u)));
        p.parent->Receive(It(p.colour, C::Notify, below({1, -1}), CArg(0u)));
        // Picks a wheel kind that is never the row's own: the mode sub's kind, except in the mode
        // sub's row, which uses the model sub's.
        const R other = p.wheel == R::PersModeSubWheel ? R::PersModelSubWheel : R::PersModeSubWheel;
        p.parent->Receive(It(other, C::Notify, path, CArg(0u)));
        p.parent->Receive(It(R::PersChange, C::Notify, path, CArg(0u)));
        EXPECT_TRUE(Sent().empty());

        // The wheel's own items carry its kind at its level.
        wheel->Receive(It(p.wheel, C::Notify, {}, CArg(ncLabel)));
        EXPECT_EQ(Sent(), Texts({It(p.wheel, C::GetLabel, {})}));
        CCmdMacro undo;
        wheel->AddUndos(undo);
        EXPECT_EQ(Texts({UndoItemsOf(undo)[0]}), Texts({It(p.wheel, C::SetLabel, path, CArg(""))}));
    }
}

TEST_F(PrxPersWheel, ChangeCodesAndRepliesFollowTheTable) {
    CPrxPersWheel* wheel = Wheels(m_model, 1);
    const std::vector<int> path{0, 0, 0};
    const auto at = [&](C command, const CArg& value = CArg()) { return It(R::PersModelWheel, command, path, value); };
    // Codes 0 and 3 refresh the part and the ranges, while the other codes with requests fetch a
    // single value or count. Codes 4 and 6 must cause no traffic at all. Row 0 is used again
    // further down for a digest that differs.
    const struct {
        unsigned code;
        std::vector<CCmdItem> requests;
    } codes[] = {
        {0, {at(C::ccGetPart), at(C::ccGetCountRange)}},
        {3, {at(C::ccGetPart), at(C::ccGetCountRange)}},
        {14, {at(C::ccGetTime, CArg(5.0f))}},
        {154, {at(C::ccGetCountSlot)}},
        {155, {at(C::ccGetCountRange)}},
        {1100, {at(C::GetLabel)}},
        {4, {}},
        {6, {}},
    };
    for (const auto& c : codes) {
        m_model->Receive(at(C::Notify, CArg(c.code)));
        EXPECT_EQ(Sent(), Texts(c.requests)) << c.code;
    }
    CRecordingObserver observer;
    observer.AddSubject(wheel);
    // Feeds one reply and returns only the codes heard for it. Requests caused by the reply stay
    // queued until Sent() is called, so several feeds can share one check.
    const auto feed = [&](C command, const CArg& first, const CArg& second = CArg()) {
        return KitFeed(*wheel, observer, {It(R::PersModelWheel, command, path, first, second)});
    };
    // A part with slots builds them; one with a time or a label asks for it.
    EXPECT_EQ(feed(C::ccGetPart, CArg(10u), CArg(3u)), (std::vector<unsigned>{ncPart, ncListSlot}));
    EXPECT_EQ(Sent(),
              Texts({It(R::PersModelSlot, C::ccDigest, {0, 0, 0, 0}), It(R::PersModelSlot, C::ccDigest, {0, 0, 0, 1}),
                     It(R::PersModelSlot, C::ccDigest, {0, 0, 0, 2}), at(C::ccGetTime, CArg(5.0f)), at(C::GetLabel)}));
    // The slot reports the part of its wheel: it was created by the reply with part 10 and was
    // never sent a part itself.
    EXPECT_EQ(wheel->GetItemSlot(2)->GetPart(), ptGobo);
    // A mirror that stood for a wheel of another part (its list shifted)
    // asks for what it may still hold of that one: slots, time and label.
    EXPECT_EQ(feed(C::ccGetPart, CArg(13u), CArg(3u)), std::vector<unsigned>{ncPart});
    // Part 13 raises no slot list code even though the reply names 3 slots. The three slots of the
    // former part are still held, which is why their count is asked for.
    EXPECT_EQ(Sent(), Texts({at(C::ccGetCountSlot), at(C::ccGetTime, CArg(5.0f)), at(C::GetLabel)}));
    EXPECT_EQ(wheel->GetCountSlot(), 3u) << "the slots stay until the engine counts them";
    EXPECT_EQ(feed(C::ccGetCountSlot, CArg(0u)), std::vector<unsigned>{ncListSlot});
    // With the slot list now empty, a change of part no longer asks for the slot count. Time and
    // label are still requested.
    EXPECT_EQ(feed(C::ccGetPart, CArg(22u)), std::vector<unsigned>{ncPart});
    EXPECT_EQ(Sent(), Texts({at(C::ccGetTime, CArg(5.0f)), at(C::GetLabel)}));
    // Repeating the part tells observers nothing, yet the label is asked for again. The time is
    // not, so an equal part leads to fewer requests than a changed one.
    EXPECT_EQ(feed(C::ccGetPart, CArg(22u)), std::vector<unsigned>{});
    EXPECT_EQ(Sent(), Texts({at(C::GetLabel)})) << "a custom wheel's label";
    // The requests caused by leaving part 22 are discarded unread, so that the check after the
    // repeated part sees only what the repetition itself sends.
    EXPECT_EQ(feed(C::ccGetPart, CArg(1u)), std::vector<unsigned>{ncPart});
    Sent();
    EXPECT_EQ(feed(C::ccGetPart, CArg(1u)), std::vector<unsigned>{});
    EXPECT_TRUE(Sent().empty()) << "the same part without a label or time of its own";

    // The wheel still holds the default 5.0, so the equal reply is silent and 2.5 is the first to
    // count as a change.
    EXPECT_EQ(feed(C::ccGetTime, CArg(5.0f)), std::vector<unsigned>{});
    EXPECT_EQ(feed(C::ccGetTime, CArg(2.5f)), std::vector<unsigned>{ncTime});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(feed(C::ccGetTime, CArg(nan)), std::vector<unsigned>{ncTime});
    EXPECT_EQ(feed(C::ccGetTime, CArg(nan)), std::vector<unsigned>{ncTime}) << "not a number always differs";
    EXPECT_TRUE(std::isnan(wheel->GetTime()));
    EXPECT_EQ(feed(C::GetLabel, CArg("Speed")), std::vector<unsigned>{ncLabel});
    EXPECT_EQ(feed(C::GetLabel, CArg("Speed")), std::vector<unsigned>{});
    CCmdMacro dropped;
    // Two slots are needed here because the list was emptied earlier, and an empty list could not
    // show a change. Their digest requests go into a local macro that is not sent, so they do not
    // appear in Sent(). The count 0xFFFFFFFF then empties the list instead of growing it.
    wheel->SetCountSlot(2, dropped);
    EXPECT_EQ(feed(C::ccGetCountSlot, CArg(0xFFFFFFFFu)), std::vector<unsigned>{ncListSlot});
    EXPECT_EQ(wheel->GetCountSlot(), 0u);
    EXPECT_EQ(feed(C::ccFlip, CArg()), std::vector<unsigned>{});
    // The queue was last seen empty before the time replies, so this covers all feeds since then:
    // times, labels, the slot count and the unknown command send nothing.
    EXPECT_TRUE(Sent().empty());

    // A digest that differs asks for part and ranges; an equal one nothing.
    wheel->Receive(at(C::ccDigest, CArg(CDigest())));
    EXPECT_EQ(Sent(), Texts(codes[0].requests));
    wheel->Receive(at(C::ccDigest, CArg(wheel->GetDigest())));
    EXPECT_TRUE(Sent().empty());
}

// A label or time of another kind stores nothing and tells nobody, a code
// that is no number asks nothing; each is counted.
TEST_F(PrxPersWheel, RepliesOfAnotherKindAreCounted) {
    CPrxPersWheel* wheel = Wheels(m_model, 1);
    const std::vector<int> path{0, 0, 0};
    CRecordingObserver observer;
    observer.AddSubject(wheel);
    // The first three items use commands the wheel knows but with a value of the wrong type: a
    // number as label, a text as time, a float as code. They raise wrong_kind, while a command the
    // wheel does not handle raises unknown.
    const struct {
        CCmdItem item;
        unsigned wrong_kind;
        unsigned unknown;
    } cases[] = {
        {It(R::PersModelWheel, C::GetLabel, path, CArg(7u)), 1, 0},
        {It(R::PersModelWheel, C::ccGetTime, path, CArg("soon")), 1, 0},
        {It(R::PersModelWheel, C::Notify, path, CArg(2.0f)), 1, 0},
        {It(R::PersModelWheel, C::ccFlip, path), 0, 1},
    };
    for (const auto& c : cases) {
        // The counters add up over all cases on the same wheel, so each case is measured by its
        // difference.
        const SMirrorCounters before = wheel->GetCounters();
        EXPECT_TRUE(KitFeed(*wheel, observer, {c.item}).empty()) << ItemText(c.item);
        EXPECT_EQ(wheel->GetCounters().wrong_kind - before.wrong_kind, c.wrong_kind) << ItemText(c.item);
        EXPECT_EQ(wheel->GetCounters().unknown - before.unknown, c.unknown) << ItemText(c.item);
        EXPECT_TRUE(Sent().empty()) << ItemText(c.item);
    }
    EXPECT_EQ(wheel->GetLabel(), "");
    EXPECT_EQ(wheel->GetTime(), CBasePersonalityWheel::c_default_time);
}

TEST_F(PrxPersWheel, RangeCountsKeepTheFirstRangesAndAskEachForItsDigest) {
    // Starts with three ranges, so that a count of 1 has to drop ranges from the end while the
    // first object, with its address and observers, survives.
    CPrxPersWheel* wheel = ModelWheel(ptDimmer, 3);
    CPrxPersRange* first = wheel->GetItemRange(0);
    CRecordingObserver on_first;
    on_first.AddSubject(first);
    CRecordingObserver observer;
    observer.AddSubject(wheel);
    const std::vector<int> path{0, 0, 0};
    const auto feed = [&](unsigned count) {
        return KitFeed(*wheel, observer, {It(R::PersModelWheel, C::ccGetCountRange, path, CArg(count))});
    };
    EXPECT_EQ(feed(1), std::vector<unsigned>{ncListRange});
    EXPECT_EQ(wheel->GetItemRange(0), first);
    EXPECT_EQ(wheel->GetCountRange(), 1u);
    EXPECT_TRUE(on_first.Codes().empty());
    EXPECT_EQ(Sent(), Texts({It(R::PersModelRange, C::ccDigest, {0, 0, 0, 0})}));
    // The digest is requested even when the count stays the same, because an equal count does not
    // show that the range's content is unchanged.
    EXPECT_EQ(feed(1), std::vector<unsigned>{}) << "an equal count tells nobody";
    EXPECT_EQ(Sent(), Texts({It(R::PersModelRange, C::ccDigest, {0, 0, 0, 0})}));
    EXPECT_EQ(feed(0), std::vector<unsigned>{ncListRange});
    // The first range's own observer heard nothing while the range was kept. It hears code 6 when
    // the count of 0 drops the range.
    EXPECT_EQ(on_first.Codes(), std::vector<unsigned>{6});
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PrxPersWheel, UndoItemsRefillARecreatedWheel) {
    // One own range and two slots. Only slot 1 is given a colour, so slot 0 must yield nothing but
    // its add item.
    CPrxPersWheel* wheel = ModelWheel(ptColourFix, 1, 2);
    wheel->Receive(It(R::PersModelWheel, C::GetLabel, {}, CArg("Wheel")));
    Fill(wheel->GetItemRange(0), rtRandom, 2, 10, 20);
    CPrxPersSlot* slot = wheel->GetItemSlot(1);
    slot->Receive(It(R::PersModelSlot, C::GetCount, {}, CArg(1u)));
    slot->GetItemColour(0)->Receive(It(R::PersModelSlotColour, C::GetLabel, {}, CArg("Black")));
    Sent();
    const std::vector<int> path{0, 0, 0};
    CCmdMacro undo;
    wheel->AddUndos(undo);
    EXPECT_EQ(undo.GetCount(), 0u) << "undo items only";
    // The order is part of the expectation, since a child can be addressed only after the item
    // that adds it. The colour item names slot 1 and follows both slot adds, and offset, minimum
    // and maximum follow the range's add.
    const std::vector<CCmdItem> expected{
        It(R::PersModelWheel, C::SetLabel, path, CArg("Wheel")),
        It(R::PersModelWheel, C::ccSetTime, path, CArg(5.0f)),
        It(R::PersModelWheel, C::ccAddSlot, path, CArg(false)),
        It(R::PersModelWheel, C::ccAddSlot, path, CArg(false)),
        It(R::PersModelSlot, C::ccAddColour, {0, 0, 0, 1}, CArg(CColour8()), CArg("Black")),
        It(R::PersModelWheel, C::ccAddRange, path, CArg(7u)),
        It(R::PersModelRange, C::ccSetOffset, {0, 0, 0, 0}, CArg(2u)),
        It(R::PersModelRange, C::ccSetMin, {0, 0, 0, 0}, CArg(10u)),
        It(R::PersModelRange, C::ccSetMax, {0, 0, 0, 0}, CArg(20u)),
    };
    EXPECT_EQ(Texts(UndoItemsOf(undo)), Texts(expected));
}

TEST_F(PrxPersWheel, SubjectListsTakeEachChildOnceWithinTheLimit) {
    // Three slots with two ranges each and one range of the wheel's own make 7 ranges in all.
    CPrxPersWheel* wheel = ModelWheel(ptGobo, 1, 3);
    for (unsigned i = 0; i < 3; ++i) {
        wheel->GetItemSlot(i)->Receive(It(R::PersModelSlot, C::ccGetCountRange, {}, CArg(2u)));
    }
    Sent();
    CRecordingObserver screen;
    CSubjectList<CPrxPersSlot> slots;
    CPrxPersWheel::SubjectListBuildSlot(&screen, &slots, wheel);
    // Adding the same slots a second time to a filled list leaves the count at 3, because a listed
    // slot is not taken again.
    wheel->SubjectListAddSlot(&screen, &slots);
    EXPECT_EQ(slots.GetCount(), 3u);
    CRecordingObserver limited;
    // Six slot ranges compete for five places: both ranges of slots 0 and 1 and the first of slot
    // 2 fit. The wheel's own range comes last and is left out.
    CSubjectList<CPrxPersRange> ranges(5);
    CPrxPersWheel::SubjectListBuildRange(&limited, &ranges, wheel);
    EXPECT_EQ(ranges.GetCount(), 5u) << "up to the limit, the slots' ranges first";
    EXPECT_FALSE(ranges.IsListed(wheel->GetItemRange(0)));
    EXPECT_TRUE(ranges.IsListed(wheel->GetItemSlot(2)->GetItemRange(0)));
    CSubjectList<CPrxPersRange> all;
    CPrxPersWheel::SubjectListBuildRange(&screen, &all, wheel);
    EXPECT_EQ(all.GetCount(), 7u);
    EXPECT_TRUE(all.IsListed(wheel->GetItemRange(0)));
    // Each listed range is observed once: a change is heard once.
    screen.TakeCodes();
    Fill(wheel->GetItemSlot(0)->GetItemRange(1), rtOn, 3);
    EXPECT_EQ(screen.TakeCodes(), std::vector<unsigned>{ncOffset});

    CSubjectList<CPrxPersRange> none;
    CPrxPersWheel::SubjectListBuildRange(nullptr, &none, wheel);
    EXPECT_EQ(none.GetCount(), 0u) << "a null observer adds nothing";
    // The list held three slots. Building it for a null wheel leaves it empty, so a build discards
    // the former entries even when there is nothing to add.
    CPrxPersWheel::SubjectListBuildSlot(&screen, &slots, nullptr);
    EXPECT_EQ(slots.GetCount(), 0u);
    // With a null list there is no result to compare; these calls only have to return.
    CPrxPersWheel::SubjectListBuildSlot(&screen, nullptr, wheel);
    wheel->SubjectListAddRange(&screen, nullptr);
}

// ---------------------------------------------------------------- channels

struct SPrxWheelRange {
    TRangeType type;
    unsigned offset;
    unsigned min;
};

struct SPrxWheelChannels {
    const char* name;
    TPart part;
    std::string label;
    std::vector<SPrxWheelRange> ranges;
    // The highest used offset plus one, and at least 1 when there are no ranges.
    unsigned channels;
    // Per offset: the single text and the list form.
    std::vector<std::pair<unsigned, std::pair<std::string, std::vector<std::string>>>> texts;
};

TEST_F(PrxPersWheel, ChannelCountsAndTexts) {
    using P = std::pair<std::string, std::vector<std::string>>;
    // The single text and the list differ on purpose. At the unused dimmer offset 7 the single
    // text is still "Dimmer" but the list gets nothing. With three ranges on one offset the single
    // text is the LSB one, while the list names each text once with "Dimmer" first, although the
    // LSB range was stored first. For parked, the first range's minimum 128 is used and 7 ignored,
    // and the two forms space it differently. An unknown part adds one empty string to the list,
    // not zero entries.
    const SPrxWheelChannels cases[] = {
        {"position",
         ptPosition,
         "",
         {{rtPan, 0, 0}, {rtPanLsb, 1, 0}, {rtTilt, 2, 0}, {rtTiltLsb, 3, 0}},
         4,
         {{0, P{"Pan", {"Pan"}}}, {1, P{"Pan LSB", {"Pan LSB"}}}, {3, P{"Tilt LSB", {"Tilt LSB"}}}, {4, P{"", {}}}}},
        {"dimmer",
         ptDimmer,
         "",
         {{rtControl, 5, 0}, {rtControlLsb, 6, 0}},
         7,
         {{5, P{"Dimmer", {"Dimmer"}}}, {6, P{"Dimmer Lsb", {"Dimmer Lsb"}}}, {7, P{"Dimmer", {}}}}},
        {"dimmer on one offset",
         ptDimmer,
         "",
         {{rtControlLsb, 0, 0}, {rtControl, 0, 0}, {rtControl, 0, 0}},
         1,
         {{0, P{"Dimmer Lsb", {"Dimmer", "Dimmer Lsb"}}}}},
        {"custom",
         ptCustom,
         "Speed",
         {{rtControl, 9, 0}, {rtClosed, 10, 0}},
         11,
         {{9, P{"Custom (Speed)", {"Custom (Speed)"}}}, {10, P{" (Speed)", {" (Speed)"}}}, {11, P{"", {}}}}},
        {"custom without label",
         ptCustom,
         "",
         {{rtControl, 9, 0}, {rtControlLsb, 9, 0}},
         10,
         {{9, P{"Custom", {"Custom", "Custom Lsb"}}}}},
        {"parked", ptParked, "", {{rtOn, 12, 128}, {rtOn, 12, 7}}, 13, {{12, P{"P @ 128", {"P@128"}}}, {3, P{"", {}}}}},
        {"shutter",
         ptShutter,
         "",
         {{rtClosed, 2, 0}},
         3,
         {{2, P{"Shutter", {"Shutter"}}}, {0, P{"Shutter", {"Shutter"}}}}},
        {"frost", ptFrost, "", {{rtControlLsb, 1, 0}}, 2, {{1, P{"Frost", {"Frost Lsb"}}}}},
        {"zoom without ranges", ptZoom, "", {}, 1, {{0, P{"Zoom", {}}}}},
        {"beyond the parts", static_cast<TPart>(24), "", {{rtControl, 0, 0}}, 1, {{0, P{"", {""}}}}},
    };
    unsigned position = 0;
    for (const SPrxWheelChannels& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works on a wheel at a position of its own, so no label or range from an
        // earlier case can reach its texts.
        CPrxPersWheel* wheel = ModelWheel(c.part, static_cast<unsigned>(c.ranges.size()), 0, position++);
        wheel->Receive(It(R::PersModelWheel, C::GetLabel, {}, CArg(c.label)));
        for (size_t i = 0; i < c.ranges.size(); ++i) {
            Fill(wheel->GetItemRange(static_cast<unsigned>(i)), c.ranges[i].type, c.ranges[i].offset, c.ranges[i].min);
        }
        EXPECT_EQ(wheel->GetCountChannel(), c.channels);
        for (const auto& [offset, texts] : c.texts) {
            EXPECT_EQ(wheel->GetStringParts(offset), texts.first) << offset;
            // The entry already in the list must survive, which shows that this form appends to
            // the caller's list and does not clear it.
            std::vector<std::string> list{"kept"};
            wheel->GetStringParts(list, offset);
            std::vector<std::string> expected{"kept"};
            expected.insert(expected.end(), texts.second.begin(), texts.second.end());
            EXPECT_EQ(list, expected) << offset;
        }
    }
    Sent();
}

TEST_F(PrxPersWheel, OffsetsComeFromOwnAndSlotRanges) {
    CPrxPersWheel* empty = ModelWheel(ptGobo, 0, 0, 0);
    // With neither ranges nor slots the count is still 1, so a count of 1 does not mean that
    // offset 0 is used. GetOffsets and IsOffsetUsed tell the two apart.
    EXPECT_EQ(empty->GetCountChannel(), 1u);
    EXPECT_TRUE(empty->GetOffsets().empty());
    EXPECT_FALSE(empty->IsOffsetUsed(0));

    CPrxPersWheel* wheel = ModelWheel(ptGobo, 0, 2, 1);
    for (unsigned i = 0; i < 2; ++i) {
        wheel->GetItemSlot(i)->Receive(It(R::PersModelSlot, C::ccGetCountRange, {}, CArg(1u)));
        // Both slots use offset 7, which appears once in the set and gives 7 + 1 = 8 channels.
        // Moving only slot 1 to 9 later leaves 7 in use and raises the count to 10.
        Fill(wheel->GetItemSlot(i)->GetItemRange(0), rtOn, 7);
    }
    EXPECT_EQ(wheel->GetCountChannel(), 8u);
    EXPECT_EQ(wheel->GetOffsets(), (std::set<unsigned>{7}));
    EXPECT_TRUE(wheel->IsOffsetUsed(7));
    // A slot range that moves changes the count on the next read.
    wheel->GetItemSlot(1)->GetItemRange(0)->Receive(It(R::PersModelSlotRange, C::ccGetOffset, {}, CArg(9u)));
    EXPECT_EQ(wheel->GetCountChannel(), 10u);
    EXPECT_EQ(wheel->GetOffsets(), (std::set<unsigned>{7, 9}));
    Sent();
}

TEST_F(PrxPersWheel, ShakeAndRotationLookIntoSlotsButTheUnnamedTypeOnlyOnTheWheel) {
    const struct {
        const char* name;
        std::vector<TRangeType> own;
        // These ranges go into slot 1 while slot 0 has none, so a search that stops at the first
        // slot would fail.
        std::vector<TRangeType> second_slot;
        bool shake;
        bool rotation;
        // Counts the wheel's own shake ranges only. A shake range in a slot makes the wheel
        // support shake but leaves this at 0.
        unsigned own_shake;
    } cases[] = {
        {"nothing", {rtOn}, {rtOn}, false, false, 0},
        {"slot shake", {}, {rtShake}, true, false, 0},
        {"own shake", {rtShake}, {}, true, false, 1},
        {"slot counter-clockwise", {}, {rtRotateCcw}, false, true, 0},
        {"own clockwise", {rtRotateCw}, {}, false, true, 0},
        {"own unnamed", {rtNone}, {}, false, true, 0},
        {"unnamed in a slot", {}, {rtNone}, false, false, 0},
    };
    unsigned position = 0;
    for (const auto& c : cases) {
        CPrxPersWheel* wheel = ModelWheel(ptGobo, static_cast<unsigned>(c.own.size()), 2, position++);
        for (size_t i = 0; i < c.own.size(); ++i) {
            Fill(wheel->GetItemRange(static_cast<unsigned>(i)), c.own[i], 0);
        }
        CPrxPersSlot* slot = wheel->GetItemSlot(1);
        slot->Receive(It(R::PersModelSlot, C::ccGetCountRange, {}, CArg(static_cast<unsigned>(c.second_slot.size()))));
        for (size_t i = 0; i < c.second_slot.size(); ++i) {
            Fill(slot->GetItemRange(static_cast<unsigned>(i)), c.second_slot[i], 0);
        }
        const CBasePersonalityWheel& base = *wheel;
        EXPECT_EQ(base.GetSupportsShake(), c.shake) << c.name;
        EXPECT_EQ(base.GetSupportsRotation(), c.rotation) << c.name;
        EXPECT_EQ(base.GetCountRange(rtShake), c.own_shake) << c.name;
    }
    Sent();
}

TEST_F(PrxPersWheel, ARecalculationTellsTheParentsOnlyWhenTheHighestOffsetMoves) {
    CPrxPersWheel* wheel = Wheels(m_model_sub.get(), 1);
    wheel->Receive(It(R::PersModelSubWheel, C::ccGetCountRange, {}, CArg(2u)));
    Fill(wheel->GetItemRange(0), rtControl, 1);
    Fill(wheel->GetItemRange(1), rtControl, 4);
    Sent();
    CRecordingObserver on_model;
    CRecordingObserver on_sub;
    on_model.AddSubject(m_model);
    on_sub.AddSubject(m_model_sub.get());
    // The wheel's ranges are at 1 and 4. The wheel itself would report 5 for them, so the two
    // counts must not be used interchangeably.
    EXPECT_EQ(m_model_sub->GetCountChannel(), 4u) << "the highest offset, not that plus one";
    // Reading both counts brings the parents up to date, and the codes heard on the way are
    // dropped. What is heard afterwards then belongs to the next step alone.
    const auto settle = [&] {
        m_model_sub->GetCountChannel();
        m_model->GetCountChannel();
        on_model.TakeCodes();
        on_sub.TakeCodes();
    };
    settle();
    // A range's own change reaches both parents at once.
    Fill(wheel->GetItemRange(0), rtControl, 2);
    EXPECT_EQ(on_model.TakeCodes(), (std::vector<unsigned>{ncChannelsStale, ncLevel}));
    EXPECT_EQ(on_sub.TakeCodes(), (std::vector<unsigned>{ncChannelsStale, ncLevel}));
    // The model counts afresh without this wheel: the recalculation keeps
    // the highest offset and disturbs nobody.
    m_model->GetCountChannel();
    // The ranges are now at 2 and 4. The highest offset is still 4, so the result stays 5 and the
    // model is not told again.
    EXPECT_EQ(wheel->GetCountChannel(), 5u);
    EXPECT_TRUE(on_model.TakeCodes().empty());
    settle();
    Fill(wheel->GetItemRange(0), rtControl, 6);
    // Drops the codes caused by the range's change itself. The model is then read again, so the
    // codes checked below can only come from the wheel's recalculation, which finds the highest
    // offset moved from 4 to 6.
    on_model.TakeCodes();
    m_model->GetCountChannel();
    EXPECT_EQ(wheel->GetCountChannel(), 7u);
    EXPECT_EQ(on_model.TakeCodes(), (std::vector<unsigned>{ncChannelsStale, ncLevel})) << "the first parent: the model";
    EXPECT_EQ(m_model_sub->GetCountChannel(), 6u);

    // The wheel's own mark reaches both parents.
    settle();
    // No range has changed here, so the codes come from the explicit mark alone and do not depend
    // on a moved offset.
    wheel->InvalidateCountChannel();
    EXPECT_EQ(on_model.TakeCodes(), (std::vector<unsigned>{ncChannelsStale, ncLevel}));
    EXPECT_EQ(on_sub.TakeCodes(), (std::vector<unsigned>{ncChannelsStale, ncLevel}));
}

} // namespace prx_pers_wheel_test
