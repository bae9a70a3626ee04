// The sub-fixture definition mirror: its wheel list, channel count, attribute
// lookups and undo items; then whole wheel trees built in the engine twins
// and mirrored through the subtree pump, digest for digest.

#include "PrxPersWheelTestSupport.h"
#include "engine/personality/GoboManager.h"
#include "proxy/MirrorSubtreePump.h"

#include <functional>

namespace prx_pers_sub_test {

using namespace prx_pers_wheel_kit;

// Plays the engine's part by hand: wheels are made by raising the mirror's wheel count and feeding
// each new wheel the replies an engine would send. Tests then read what the mirror asked for
// through Sent(), which also empties that record.
class PrxPersSubDefinition : public PrxPersTree {
protected:
    // A model sub-fixture wheel of that part with ranges on those offsets.
    CPrxPersWheel* Add(TPart part, std::vector<std::pair<TRangeType, unsigned>> ranges = {}) {
        CPrxPersSub& sub = *m_model_sub;
        CCmdMacro requests;
        // The count goes up by one, so the new wheel is the last one and the wheels added earlier
        // keep their positions. With two wheels present the count becomes 3 and the new wheel is
        // item 2. Requests collected here are dropped.
        sub.SetCountWheel(sub.GetCountWheel() + 1, requests);
        CPrxPersWheel* wheel = sub.GetItemWheel(sub.GetCountWheel() - 1);
        Reply(*wheel, C::ccGetPart, CArg(static_cast<unsigned>(part)));
        // The range count has to arrive before the loop below, because the ranges that Fill writes
        // to exist only once the wheel knows how many it has.
        Reply(*wheel, C::ccGetCountRange, CArg(static_cast<unsigned>(ranges.size())));
        for (size_t i = 0; i < ranges.size(); ++i) {
            Fill(wheel->GetItemRange(static_cast<unsigned>(i)), ranges[i].first, ranges[i].second);
        }
        // Drops whatever the replies above made the mirror send, so that the next Sent() in a test
        // shows only what the test itself caused.
        m_engine.TakeMacros();
        return wheel;
    }
    // Addresses the sub-fixture itself with three indexes. Items for one of its wheels carry the
    // wheel's position as a fourth, as in {0, 0, -1, 1}.
    CCmdItem At(C command, const CArg& value = CArg()) { return It(R::PersModelSub, command, {0, 0, -1}, value); }
};

TEST_F(PrxPersSubDefinition, ChangeCodesAndCountRepliesKeepTheFirstWheels) {
    CPrxPersSub& sub = *m_model_sub;
    // Codes 0, 3, 152 and 1100 each make the mirror ask for its wheel count again, while 4 and 6
    // send nothing. Each code is checked by itself, since Sent() empties the record between
    // rounds.
    for (unsigned code : {0u, 3u, 152u, 1100u, 4u, 6u}) {
        sub.Receive(At(C::Notify, CArg(code)));
        EXPECT_EQ(Sent(), code == 4 || code == 6 ? std::vector<std::string>{} : Texts({At(C::GetCountWheel)})) << code;
    }
    CRecordingObserver observer;
    observer.AddSubject(&sub);
    // Feeds one count reply and returns the codes the observer was told because of it.
    const auto count = [&](unsigned n) { return KitFeed(sub, observer, {At(C::GetCountWheel, CArg(n))}); };
    // Builds the expected requests: one digest request without a value for each wheel position, in
    // rising order.
    const auto digests = [](std::initializer_list<int> positions) {
        std::vector<CCmdItem> items;
        for (int position : positions) {
            items.push_back(It(R::PersModelSubWheel, C::ccDigest, {0, 0, -1, position}));
        }
        return Texts(items);
    };
    EXPECT_EQ(count(0), std::vector<unsigned>{}) << "no wheels before: nothing changed";
    // Reading the channel count works it out, which arms the stale message. Without this read the
    // next count reply would report only ncListWheel, as happens with the last count below.
    sub.GetCountChannel();
    EXPECT_EQ(count(4), (std::vector<unsigned>{ncChannelsStale, ncLevel, ncListWheel}));
    EXPECT_EQ(Sent(), digests({0, 1, 2, 3}));
    CPrxPersWheel* first = sub.GetItemWheel(0);
    CPrxPersWheel* second = sub.GetItemWheel(1);
    CRecordingObserver on_kept;
    CRecordingObserver on_gone;
    on_kept.AddSubject(first);
    on_kept.AddSubject(second);
    // Wheel 3 is dropped when the count falls from 4 to 2, so its observer must hear code 6, while
    // the observer on wheels 0 and 1 must hear nothing.
    on_gone.AddSubject(sub.GetItemWheel(3));
    sub.GetCountChannel();
    EXPECT_EQ(count(2), (std::vector<unsigned>{ncChannelsStale, ncLevel, ncListWheel}));
    // The same pointers must come back: shrinking cuts from the end and does not rebuild the
    // wheels that stay, so observers and holders of those wheels remain attached.
    EXPECT_EQ(sub.GetItemWheel(0), first);
    EXPECT_EQ(sub.GetItemWheel(1), second);
    EXPECT_TRUE(on_kept.Codes().empty());
    EXPECT_EQ(on_gone.Codes(), std::vector<unsigned>{6});
    EXPECT_EQ(Sent(), digests({0, 1}));
    EXPECT_EQ(count(2), std::vector<unsigned>{}) << "an equal count asks, but tells nobody";
    EXPECT_EQ(Sent(), digests({0, 1}));
    // The largest unsigned value is taken as a count of zero, not as a request for billions of
    // wheels. Both remaining wheels go, which gives on_kept one code 6 for each of its two
    // subjects.
    EXPECT_EQ(count(0xFFFFFFFFu), std::vector<unsigned>{ncListWheel}) << "as 0; the count was stale already";
    EXPECT_EQ(sub.GetCountWheel(), 0u);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(on_kept.Codes(), (std::vector<unsigned>{6, 6}));

    // Digest replies: equal sends nothing, different asks for the count.
    sub.Receive(At(C::ccDigest, CArg(sub.GetDigest())));
    EXPECT_TRUE(Sent().empty());
    // A default-built digest differs from the mirror's own here, so the mirror falls back to
    // asking for the count, the first step of a full refresh.
    sub.Receive(At(C::ccDigest, CArg(CDigest())));
    EXPECT_EQ(Sent(), Texts({At(C::GetCountWheel)}));
    // Unknown commands and other places' kinds are dropped.
    sub.Receive(At(C::ccGetPart, CArg(1u)));
    // Code 0 would trigger a count request if it were addressed to PersModelSub. Sending it under
    // two other kinds shows that the kind is checked before the code is looked at.
    sub.Receive(It(R::PersModeSub, C::Notify, {0, 0, -1, -1}, CArg(0u)));
    sub.Receive(It(R::PersModelWheel, C::Notify, {0, 0, 0}, CArg(0u)));
    EXPECT_TRUE(Sent().empty());
}

// A count or digest of another type is no count: the wheels stay, nothing
// is asked, and it is counted.
TEST_F(PrxPersSubDefinition, CountsAndDigestsOfAnotherTypeKeepTheWheelsAndAreCounted) {
    CPrxPersSub& sub = *m_model_sub;
    // One wheel is needed for the check to mean something: if the text "0" were read as a number,
    // this wheel would be dropped and the count below would be 0.
    Add(ptDimmer);
    for (const CCmdItem& reply : {At(C::GetCountWheel, CArg("0")), At(C::ccDigest, CArg(0u))}) {
        sub.Receive(reply);
        EXPECT_TRUE(Sent().empty()) << ItemText(reply);
    }
    EXPECT_EQ(sub.GetCountWheel(), 1u);
    EXPECT_EQ(sub.GetSubCounters().wrong_kind, 2u);
    // As a number, 3 would ask for the count. As text it is only tallied, which takes wrong_kind
    // from 2 to 3.
    sub.Receive(At(C::Notify, CArg("3")));
    EXPECT_TRUE(Sent().empty()) << "a code that is no number";
    EXPECT_EQ(sub.GetSubCounters().wrong_kind, 3u);
}

TEST_F(PrxPersSubDefinition, TheChannelCountIsTheHighestOffset) {
    CPrxPersSub& sub = *m_model_sub;
    EXPECT_EQ(sub.GetCountChannel(), 0u) << "no wheels";
    Add(ptShutter);
    EXPECT_EQ(sub.GetCountChannel(), 0u) << "wheels without ranges";
    EXPECT_TRUE(sub.GetOffsets().empty());
    Add(ptDimmer, {{rtControl, 0}});
    Add(ptFocus, {{rtControl, 1}});
    // Offset 1 is now used by both Focus and Zoom and appears once in the set. The result is the
    // highest offset, 4, not the number of distinct offsets, 3, nor one past the highest, 5.
    CPrxPersWheel* zoom = Add(ptZoom, {{rtControl, 4}, {rtControlLsb, 1}});
    EXPECT_EQ(sub.GetCountChannel(), 4u);
    EXPECT_EQ(sub.GetOffsets(), (std::set<unsigned>{0, 1, 4}));

    // Told once until it is worked out again.
    CRecordingObserver observer;
    observer.AddSubject(&sub);
    // The count was worked out just above, so the first call reports it stale. The second call and
    // the one made through the wheel find it stale already and add no codes.
    sub.InvalidateCountChannel();
    sub.InvalidateCountChannel();
    zoom->InvalidateCountChannel();
    EXPECT_EQ(observer.TakeCodes(), (std::vector<unsigned>{ncChannelsStale, ncLevel}));
    // This read arms the message again. Moving Zoom's first range from offset 4 to 9 then yields
    // exactly one more pair of codes, and the next read gives 9.
    EXPECT_EQ(sub.GetCountChannel(), 4u);
    Fill(zoom->GetItemRange(0), rtControl, 9);
    EXPECT_EQ(observer.TakeCodes(), (std::vector<unsigned>{ncChannelsStale, ncLevel}));
    EXPECT_EQ(sub.GetCountChannel(), 9u);
}

TEST_F(PrxPersSubDefinition, AttributesAskTheWheelOfTheirPart) {
    CPrxPersSub& sub = *m_model_sub;
    Add(ptColourFix);
    CPrxPersWheel* mix = Add(ptColourMix, {{rtRed, 0}, {rtGreen, 1}, {rtBlue, 2}});
    // The Colour 2 attribute goes to the second Colour Fix wheel, counted among wheels of that
    // part only. With a single one the lookup returns null, even though the sub-fixture has two
    // wheels.
    EXPECT_EQ(sub.GetItemWheelAttribute(atColour2), nullptr) << "one Colour Fix wheel only";
    CPrxPersWheel* second_fix = Add(ptColourFix);
    Add(ptColourMix, {{rtColdWhite, 3}});
    EXPECT_EQ(sub.GetItemWheelAttribute(atColour2), second_fix);
    EXPECT_EQ(sub.GetItemWheelAttribute(atColourRgb), mix);
    // Positions within a part start at 0, so with two Colour Mix wheels position 2 is past the
    // end. The same holds for wheel 4 of the four wheels below.
    EXPECT_EQ(sub.GetItemWheelPart(ptColourMix, 2), nullptr);
    EXPECT_EQ(sub.GetCountWheel(ptColourFix), 2u);
    EXPECT_EQ(sub.GetItemWheel(4), nullptr);
    EXPECT_EQ(sub.IndexOfWheel(second_fix), 2);
    EXPECT_EQ(sub.IndexOfWheel(nullptr), -1);
    EXPECT_TRUE(sub.GetSupportsColourMix());
    EXPECT_TRUE(sub.GetSupportsColourRgb());
    EXPECT_TRUE(sub.SupportsColourRgb());
    EXPECT_FALSE(sub.SupportsColourWhite()) << "only the first Colour Mix wheel counts";
    const struct {
        TAttribute attribute;
        // Two Colour Fix wheels support Colour 1 and 2 but not 3. The first mix wheel has red,
        // green and blue ranges, hence RGB and not CMY, and no Gobo or Dimmer wheel was added.
        bool supported;
    } cases[] = {{atColour1, true},    {atColour2, true}, {atColour3, false}, {atColourRgb, true},
                 {atColourCmy, false}, {atGobo1, false},  {atDimmer, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(sub.SupportsAttribute(c.attribute), c.supported) << c.attribute;
    }
    // A Cold White range on the first mix wheel.
    mix->Receive(It(R::PersModelSubWheel, C::ccGetCountRange, {}, CArg(4u)));
    // The count reply raised the first mix wheel from three ranges to four, so index 3 is the new
    // one. Filling it must change the answer for white, which shows that the answer follows later
    // range changes.
    Fill(mix->GetItemRange(3), rtColdWhite, 3);
    EXPECT_TRUE(sub.SupportsColourWhite());
    Sent();
}

TEST_F(PrxPersSubDefinition, UndoItemsReAddEachWheelAndRefillIt) {
    CPrxPersWheel* dimmer = Add(ptDimmer, {{rtControl, 2}});
    Add(ptShutter);
    CCmdMacro undo;
    m_model_sub->AddUndos(undo);
    // The undo steps are stored apart from the macro's ordinary commands, so the plain count stays
    // 0 and the items are read through UndoItemsOf.
    EXPECT_EQ(undo.GetCount(), 0u);
    std::vector<CCmdItem> expected{At(C::ccAddWheel, CArg(1u))};
    expected.back().SetArgument2(CArg(false));
    // The dimmer's part of the list is taken from the wheel's own AddUndos, so the comparison pins
    // where it sits: straight after that wheel is re-added and before the next one. Its size is
    // pinned separately at the end.
    CCmdMacro wheel_undo;
    dimmer->AddUndos(wheel_undo);
    const std::vector<CCmdItem> refill = UndoItemsOf(wheel_undo);
    expected.insert(expected.end(), refill.begin(), refill.end());
    expected.push_back(At(C::ccAddWheel, CArg(2u)));
    expected.back().SetArgument2(CArg(false));
    // The Shutter has no ranges, so label and time are its whole refill, addressed to position 1.
    // Add feeds no time, so 5.0 is what a mirrored wheel holds before any reply. The full list is
    // 1 + 6 + 1 + 2 = 10 items.
    expected.push_back(It(R::PersModelSubWheel, C::SetLabel, {0, 0, -1, 1}, CArg("")));
    expected.push_back(It(R::PersModelSubWheel, C::ccSetTime, {0, 0, -1, 1}, CArg(5.0f)));
    EXPECT_EQ(Texts(UndoItemsOf(undo)), Texts(expected));
    EXPECT_EQ(refill.size(), 6u) << "label, time, the range re-added and its three values";
}

// ---------------------------------------------------------------- against the twins

// An engine sub-fixture of a model with the shipped libraries, addressed like
// the mirror's: manufacturer 0, model 0, no position of its own.
class CPrxSubTwin : public CPersSub {
public:
    CPrxSubTwin(CColourManager* colours, CGoboManager* gobos, CEnginePart* top)
        : CPersSub(nullptr, colours, gobos, nullptr, TCmdRecepient::PersModelSub) {
        // Hangs the twin under the top part that the test clears after building and then hands to
        // the pump.
        SetEnginePartParent(top);
    }
    // Writes the same three indexes the mirror's items use and returns how many were written. Were
    // they to differ, the twin's items would not match the mirror's address.
    unsigned SetIndex(CCmdItem& item) const override {
        item.SetIndex(0, 0);
        item.SetIndex(1, 0);
        item.SetIndex(2, -1);
        return 3;
    }
};

// One round of the comparison: build fills the twin before a mirror exists, and change alters it
// once both are in step. The name labels failures in the trace.
struct SPrxSubTree {
    const char* name;
    std::function<void(CPrxSubTwin&, CGoboManager&)> build;
    // A later change in the twin, reported through its change code.
    std::function<void(CPrxSubTwin&)> change;
};

class PrxPersSubTwins : public PrxPersTree {
protected:
    // Every digest of the mirror's tree against the twin's.
    void ExpectSameDigests(CPrxSubTwin& twin, CPrxPersSub& mirror) {
        EXPECT_EQ(mirror.GetDigest(), twin.GetDigest());
        // Counts are asserted before the loops that index by them, so a short mirror is not read
        // past its end. A failed assertion leaves only this helper; the calling test carries on.
        ASSERT_EQ(mirror.GetCountWheel(), twin.GetCountWheel());
        for (unsigned w = 0; w < twin.GetCountWheel(); ++w) {
            CPersWheel* wheel = twin.GetItemWheel(w);
            CPrxPersWheel* copy = mirror.GetItemWheel(w);
            EXPECT_EQ(copy->GetDigest(), wheel->GetDigest()) << "wheel " << w;
            EXPECT_EQ(copy->GetPart(), wheel->GetPart());
            EXPECT_EQ(copy->GetLabel(), wheel->GetLabel());
            ASSERT_EQ(copy->GetCountRange(), wheel->GetCountRange());
            ASSERT_EQ(copy->GetCountSlot(), wheel->GetCountSlot());
            for (unsigned r = 0; r < wheel->GetCountRange(); ++r) {
                EXPECT_EQ(copy->GetItemRange(r)->GetDigest(), wheel->GetItemRange(r)->GetDigest()) << "range " << r;
            }
            for (unsigned s = 0; s < wheel->GetCountSlot(); ++s) {
                CPersSlot* slot = wheel->GetItemSlot(s);
                CPrxPersSlot* mirror_slot = copy->GetItemSlot(s);
                EXPECT_EQ(mirror_slot->GetDigest(), slot->GetDigest()) << "slot " << s;
                ASSERT_EQ(mirror_slot->GetCountColour(), slot->GetCountColour());
                ASSERT_EQ(mirror_slot->GetCountRange(), slot->GetCountRange());
                for (unsigned c = 0; c < slot->GetCountColour(); ++c) {
                    EXPECT_EQ(mirror_slot->GetItemColour(c)->GetDigest(), slot->GetItemColour(c)->GetDigest());
                }
                for (unsigned r = 0; r < slot->GetCountRange(); ++r) {
                    EXPECT_EQ(mirror_slot->GetItemRange(r)->GetDigest(), slot->GetItem(r)->GetDigest());
                }
                // Gobo slots are held to their digest, colours and ranges, but their argument is
                // left out of the comparison.
                if (slot->GetPart() != ptGobo) {
                    EXPECT_EQ(mirror_slot->GetArgument(), slot->GetArgument()) << "slot " << s;
                }
            }
            std::set<unsigned> offsets;
            wheel->GetOffsets(offsets);
            EXPECT_EQ(copy->GetOffsets(), offsets) << "wheel " << w;
            // Without ranges the mirror still counts one channel.
            EXPECT_EQ(copy->GetCountChannel(), offsets.empty() ? 1u : wheel->GetCountChannel()) << "wheel " << w;
        }
    }
};

TEST_F(PrxPersSubTwins, MirroredTreesMatchTheirTwinsDigestForDigest) {
    const auto range = [](CPersWheel* wheel, TRangeType type, unsigned offset, unsigned char min = 0,
                          unsigned char max = 255) { wheel->AddRange(CDmxRange(type, offset, min, max), true); };
    // Appends a slot with one rtOn range and returns it, so that the caller can add its colours,
    // gobo or facets. In the split colour tree the second call gives slot 1, covering values 10 to
    // 19.
    const auto slot = [](CPersWheel* wheel, unsigned offset, unsigned char min, unsigned char max) {
        CPersSlot* s = wheel->AddSlot(true, -1, false);
        s->AddRange(CDmxRange(rtOn, offset, min, max), -1, true);
        return s;
    };
    const SPrxSubTree trees[] = {
        {"an empty wheel", [](CPrxSubTwin& t, CGoboManager&) { t.AcquireWheel(ptDimmer); },
         [](CPrxSubTwin& t) { t.GetItemWheel(0)->SetLabel("Main", false); }},
        {"split colours",
         [&](CPrxSubTwin& t, CGoboManager&) {
             CPersWheel* w = t.AcquireWheel(ptColourFix);
             CPersSlot* a = slot(w, 3, 0, 9);
             a->AddColour(CColour8(255, 0, 0, 255), "Red", -1, true);
             CPersSlot* b = slot(w, 3, 10, 19);
             b->AddColour(CColour8(255, 0, 0, 255), "Red", -1, true);
             // Only this slot has two colours. The later change renames its colour 1, the deepest
             // item in the tree, so the news has to pass through wheel and slot to reach the
             // mirror.
             b->AddColour(CColour8(0, 0, 255, 255), "Blue", -1, true);
             range(w, rtRotateCw, 4);
         },
         [](CPrxSubTwin& t) { t.GetItemWheel(0)->GetItemSlot(1)->GetItemColour(1)->SetLabel("Navy", false); }},
        {"gobos, one unknown",
         [&](CPrxSubTwin& t, CGoboManager& gobos) {
             CPersWheel* w = t.AcquireWheel(ptGobo);
             // The tree needs one gobo the library knows beside one it does not. If this name were
             // absent too, the two slots would no longer show the difference.
             EXPECT_NE(gobos.GetItemGobo("STD_OPEN"), nullptr) << "the shipped libraries";
             slot(w, 5, 0, 9)->SetGobo(gobos.GetItemGobo("STD_OPEN"), true);
             slot(w, 5, 10, 19)->SetGobo(gobos.GetItemGobo("NOPE_7"), true);
         },
         [](CPrxSubTwin& t) { t.GetItemWheel(0)->GetItemSlot(0)->GetItem(0u)->SetMax(8); }},
        {"a prism",
         [&](CPrxSubTwin& t, CGoboManager&) {
             CPersWheel* w = t.AcquireWheel(ptPrism);
             slot(w, 6, 0, 127)->SetFacet(3, true);
             range(w, rtRotateCcw, 7, 128, 255);
         },
         [](CPrxSubTwin& t) { t.GetItemWheel(0)->GetItemSlot(0)->SetFacet(5, false); }},
        {"a labelled custom wheel",
         [&](CPrxSubTwin& t, CGoboManager&) {
             CPersWheel* w = t.AcquireWheel(ptCustom);
             w->SetLabel("Speed", true);
             range(w, rtControl, 9);
             // This range holds the highest offset. The later change moves it from 10 to 11, so
             // the wheel's offsets and channel count must follow as well as its digest.
             range(w, rtControlLsb, 10);
         },
         [](CPrxSubTwin& t) { t.GetItemWheel(0)->GetItemRange(1)->SetOffset(11, false); }},
        {"a parked wheel", [&](CPrxSubTwin& t, CGoboManager&) { range(t.AcquireWheel(ptParked), rtOn, 12, 128, 128); },
         [](CPrxSubTwin& t) { t.GetItemWheel(0)->GetItemRange(0)->SetType(rtOff); }},
        {"three wheels",
         [&](CPrxSubTwin& t, CGoboManager&) {
             range(t.AcquireWheel(ptDimmer), rtControl, 0);
             CPersWheel* mix = t.AcquireWheel(ptColourMix);
             range(mix, rtRed, 1);
             range(mix, rtGreen, 2);
             range(mix, rtBlue, 3);
             // A wheel without ranges, which the mirror counts as one channel. The later change
             // touches only its time, and the comparison afterwards also covers the two wheels
             // before it.
             t.AcquireWheel(ptLamp)->SetTime(2.0f, true);
         },
         [](CPrxSubTwin& t) { t.GetItemWheel(2)->SetTime(3.5f, false); }},
    };
    for (const SPrxSubTree& tree : trees) {
        SCOPED_TRACE(tree.name);
        CPrxSubTwin twin(m_colours.get(), m_gobos.get(), &m_top);
        tree.build(twin, *m_gobos);
        // Throws away what building left in the top part, so the mirror has to obtain the tree by
        // asking for it and not from leftover change messages.
        m_top.Clear();
        CPrxPersSub mirror(m_root.get(), m_model);
        CMirrorSubtreePump pump(m_top, twin, m_engine, mirror);
        // This digest starts the exchange: the new mirror has no wheels, so it differs and asks
        // for the count, then for each wheel's digest, and so on down. The pump carries requests
        // and replies between the two sides.
        mirror.Receive(It(R::PersModelSub, C::ccDigest, {0, 0, -1}, CArg(twin.GetDigest())));
        const std::vector<CCmdItem> carried = pump.Run();
        EXPECT_FALSE(carried.empty());
        ExpectSameDigests(twin, mirror);
        // The twin counts channels from one and the mirror reports the highest offset. For the
        // three wheels, offsets 0 to 3 give 4 in the twin and 3 in the mirror; with no ranges both
        // give 0.
        const unsigned channels = twin.GetCountChannel();
        EXPECT_EQ(mirror.GetCountChannel(), channels == 0 ? 0u : channels - 1) << "the mirror's is the highest offset";

        // A change in the twin comes back through its change code alone.
        tree.change(twin);
        // Makes sure the change really put the two out of step. Otherwise the comparison after the
        // next run would pass without anything having been carried.
        EXPECT_NE(mirror.GetDigest(), twin.GetDigest());
        pump.Run();
        ExpectSameDigests(twin, mirror);
        // In step: a digest check costs one request and no reply.
        mirror.Receive(It(R::PersModelSub, C::ccDigest, {0, 0, -1}, CArg(twin.GetDigest())));
        EXPECT_TRUE(pump.Run().empty());
    }
}

} // namespace prx_pers_sub_test
