// The items and undo items of the personality mirrors' editing operations,
// one table per operation and, where it matters, per place of the wheel or
// sub-fixture; and the model's subject lists.

#include "PrxPersWheelTestSupport.h"
#include "proxy/clipboard/PrxClipMode.h"
#include "proxy/clipboard/PrxClipSub.h"
#include "proxy/clipboard/PrxClipWheel.h"

#include <cmath>
#include <functional>

namespace prx_pers_edit_test {

using namespace prx_pers_wheel_kit;

// The parts keep their order, so an expected undo list can alternate literal items with the output
// of UndosOf. The result is already text, ready to be compared with Items() or Undos().
std::vector<std::string> Join(std::initializer_list<std::vector<CCmdItem>> parts) {
    std::vector<CCmdItem> all;
    for (const std::vector<CCmdItem>& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return Texts(all);
}

// The refill is taken from the mirror's present state instead of being written out. A test using
// this checks where a refill stands among the other undo items, while the refill's own content is
// whatever AddUndos yields.
template <class TObject> std::vector<CCmdItem> UndosOf(const TObject& object) {
    CCmdMacro macro;
    object.AddUndos(macro);
    return UndoItemsOf(macro);
}

// The path comes in by value, so a shared constant such as c_prx_edit_wheel stays unchanged. {0,
// 0, 0} with {1} gives {0, 0, 0, 1}, and an empty list gives the path itself.
std::vector<int> Below(std::vector<int> path, std::initializer_list<int> more) {
    path.insert(path.end(), more);
    return path;
}

// The tests rely on SentMacros() handing over the macros sent since its last call and forgetting
// them. Setup therefore ends with a call whose result is dropped, and each operation is read
// before the next one runs.
class PrxPersEdit : public PrxPersTree {
protected:
    // The one macro the operation sent.
    CCmdMacro One() {
        std::vector<CCmdMacro> macros = SentMacros();
        // ASSERT_EQ needs a function returning void, so this check cannot stop the test. The line
        // below hands back an empty macro when nothing was sent, and the caller's comparisons then
        // fail without an index past the end.
        EXPECT_EQ(macros.size(), 1u);
        return macros.empty() ? CCmdMacro() : macros[0];
    }
    static std::vector<std::string> Items(const CCmdMacro& macro) { return Texts(ItemsOf(macro)); }
    static std::vector<std::string> Undos(const CCmdMacro& macro) { return Texts(UndoItemsOf(macro)); }

    // A Gobo wheel of the model with 4 own ranges and 4 slots of 3 ranges
    // each, every range of its own type and offset.
    CPrxPersWheel* GoboWheel() {
        CPrxPersWheel* wheel = ModelWheel(ptGobo, 4, 4);
        for (unsigned i = 0; i < 4; ++i) {
            // The types run from 1 to 4, and 4 is the value ccAddRange carries for rtControl.
            // Range 3 is thus the Control range that makes the engine refuse another one in the
            // paste case; changing this formula would break that case.
            Fill(wheel->GetItemRange(i), static_cast<TRangeType>(i + 1), i, 0, 100 + i);
            CPrxPersSlot* slot = wheel->GetItemSlot(i);
            // The counts have to arrive before the ranges are fetched, since the loop below fills
            // ranges 0 to 2 of the slot. The second message prepares colours 0 and 1, which the
            // colour removal case takes from slot 1.
            slot->Receive(It(R::PersModelSlot, C::ccGetCountRange, {}, CArg(3u)));
            slot->Receive(It(R::PersModelSlot, C::GetCount, {}, CArg(2u)));
            for (unsigned r = 0; r < 3; ++r) {
                // Slot 2, range 1 for example gets type 11, offset 6 and the limits 10 and 19.
                // Types repeat from slot to slot, so the offset tells the slots apart.
                Fill(slot->GetItemRange(r), static_cast<TRangeType>(r + 10), 4 + i, 10 * r, 10 * r + 9);
            }
        }
        // Drops whatever the setup sent, so that the next One() sees the tested operation alone.
        SentMacros();
        return wheel;
    }
};

// {0, 0} is the path of the model in the tests below, and the last 0 is the wheel's index in it.
const std::vector<int> c_prx_edit_wheel{0, 0, 0};
// The three range clips differ in type, offset and limits, so a clip filled in at another one's
// position shows up as a difference in the items.
const CPrxClipRange c_prx_edit_range_a(rtOn, 6, 20, 29);
const CPrxClipRange c_prx_edit_range_b(rtShake, 7, 0, 255);
const CPrxClipRange c_prx_edit_range_control(rtControl, 8, 0, 99);
// Objects in one source file are initialised from top to bottom. The slot copies range a and the
// wheel clip below uses this slot, so the order of these definitions matters.
const CPrxClipSlot c_prx_edit_slot("", 3, {{CColour8(1, 2, 3, 255), "Teal"}}, {c_prx_edit_range_a});
const CPrxClipWheel c_prx_edit_wheel_clip(ptCustom, "Fan", 1.5f, {c_prx_edit_slot}, {c_prx_edit_range_b});

// A wheel setter compares with the held value and stays silent when they are equal. When it sends,
// the undo item carries the value held before.
TEST_F(PrxPersEdit, WheelSettersSendOnlyChanges) {
    CPrxPersWheel* wheel = GoboWheel();
    wheel->SetLabel(wheel->GetLabel());
    wheel->SetTime(wheel->GetTime());
    EXPECT_TRUE(SentMacros().empty());
    wheel->SetLabel("Spin");
    CCmdMacro label = One();
    EXPECT_EQ(Items(label), Texts({It(R::PersModelWheel, C::SetLabel, c_prx_edit_wheel, CArg("Spin"))}));
    EXPECT_EQ(Undos(label), Texts({It(R::PersModelWheel, C::SetLabel, c_prx_edit_wheel, CArg(""))}));
    // NaN is unequal to everything, itself included, so a comparison with the held time finds a
    // change and the macro goes out.
    wheel->SetTime(NAN);
    CCmdMacro time = One();
    ASSERT_EQ(time.GetCount(), 1u);
    // The argument is tested with isnan because comparing a NaN with an expected NaN would fail.
    EXPECT_TRUE(std::isnan(static_cast<float>(time.GetItem(0).GetArgument1())));
    // GetTime() still returns the old time here: the setter sends a command and leaves the mirror
    // as it was, so the undo value can be read from the wheel after the call.
    EXPECT_EQ(Undos(time), Texts({It(R::PersModelWheel, C::ccSetTime, c_prx_edit_wheel, CArg(wheel->GetTime()))}));
}

TEST_F(PrxPersEdit, WheelOperationsSendTheirItemsAndUndoItems) {
    CPrxPersWheel* wheel = GoboWheel();
    // Arguments come before the path extension here, since many wheel items have arguments but no
    // extension. In the slot helper below the extension comes first, because it names the slot.
    const auto w = [](C command, const CArg& first = CArg(), const CArg& second = CArg(),
                      std::initializer_list<int> more = {}) {
        return It(R::PersModelWheel, command, Below(c_prx_edit_wheel, more), first, second);
    };
    const auto s = [](C command, std::initializer_list<int> more, const CArg& first = CArg(),
                      const CArg& second = CArg()) {
        return It(R::PersModelSlot, command, Below(c_prx_edit_wheel, more), first, second);
    };
    CPrxPersSlot* slot0 = wheel->GetItemSlot(0);
    CPrxPersSlot* slot1 = wheel->GetItemSlot(1);
    CPrxPersSlot* slot3 = wheel->GetItemSlot(3);
    // Removing ranges 0 and 2 leaves two. The undo appends range 0 at position 2 and moves it by
    // -2, then appends range 2 at position 3 and moves it by -1. Each refill waits for the move,
    // because only then is the range back at its old index.
    CPrxPersRange* range0 = wheel->GetItemRange(0);
    CPrxPersRange* range2 = wheel->GetItemRange(2);
    const auto type = [](const CPrxPersRange* range) { return CArg(static_cast<unsigned>(range->GetType())); };
    // Gives the items a clip writes to fill the range at a position of wheel 0. The position is
    // passed in because pasted ranges do not exist in the mirror yet.
    const auto clips = [](const CPrxClipRange& clip, unsigned position) {
        CCmdMacro macro;
        clip.SetCommandsModel(macro, 0, 0, 0, position);
        return ItemsOf(macro);
    };
    const auto slot_clip = [](unsigned position) {
        CCmdMacro macro;
        c_prx_edit_slot.SetCommandsModel(macro, 0, 0, 0, position);
        return ItemsOf(macro);
    };
    // The expected texts are worked out while the table is built, before any case runs. For
    // AddSlot the undo needs the index where the slot lands: inside the wheel that is the given
    // position 1, while -1 and 7 both end up behind the four slots, at index 4.
    const struct {
        const char* name;
        std::function<void()> run;
        std::vector<std::string> items;
        std::vector<std::string> undos;
    } cases[] = {
        {"AddSlot inside: the undo removes the new slot", [&] { wheel->AddSlot(true, 1); },
         Texts({w(C::ccAddSlot, CArg(true), CArg(), {1})}), Texts({w(C::ccRemoveSlot, CArg(1u), CArg(), {1})})},
        {"AddSlot(min, max) at the end", [&] { wheel->AddSlot(5u, 9u, -1); },
         Texts({w(C::ccAddSlot, CArg(5u), CArg(9u), {-1})}), Texts({w(C::ccRemoveSlot, CArg(4u), CArg(), {-1})})},
        {"AddSlot past the end", [&] { wheel->AddSlot(false, 7); }, Texts({w(C::ccAddSlot, CArg(false), CArg(), {7})}),
         Texts({w(C::ccRemoveSlot, CArg(4u), CArg(), {7})})},
        {"Remove slots 3 and 1 in click order, a duplicate and a null",
         [&] {
             // The order of clicks must not matter. Slot 3 goes before slot 1, since removing slot
             // 1 first would shift slot 3 down to 2. The null and the repeated slot 1 add no
             // items, and the undo inserts at 1 before 3 so that both indices are right again.
             wheel->Remove(std::vector<CPrxPersSlot*>{slot1, slot3, nullptr, slot1});
         },
         Texts({w(C::ccRemoveSlot, CArg(3u)), w(C::ccRemoveSlot, CArg(1u))}),
         Join({{w(C::ccAddSlot, CArg(false), CArg(), {1})},
               UndosOf(*slot1),
               {w(C::ccAddSlot, CArg(false), CArg(), {3})},
               UndosOf(*slot3)})},
        {"Move slot", [&] { wheel->Move(slot1, 2); }, Texts({w(C::ccMoveSlot, CArg(2.0f), CArg(1.0f))}),
         Texts({w(C::ccMoveSlot, CArg(-2.0f), CArg(3.0f))})},
        {"RemoveInSlots goes slot by slot, highest first, undoes lowest first",
         [&] {
             // Slots are taken in ascending order, and within slot 1 range 2 goes before range 0
             // so that the lower index stays valid. range0 belongs to the wheel itself and not to
             // a slot, so it yields no item.
             wheel->RemoveInSlots(std::vector<CPrxPersRange*>{slot1->GetItemRange(0), slot1->GetItemRange(2),
                                                              slot0->GetItemRange(0), range0});
         },
         Texts({s(C::ccRemoveRange, {0}, CArg(0u)), s(C::ccRemoveRange, {1}, CArg(2u)),
                s(C::ccRemoveRange, {1}, CArg(0u))}),
         Join({{s(C::ccAddRange, {0, 0}, type(slot0->GetItemRange(0)))},
               UndosOf(*slot0->GetItemRange(0)),
               {s(C::ccAddRange, {1, 0}, type(slot1->GetItemRange(0)))},
               UndosOf(*slot1->GetItemRange(0)),
               {s(C::ccAddRange, {1, 2}, type(slot1->GetItemRange(2)))},
               UndosOf(*slot1->GetItemRange(2))})},
        {"RemoveInSlots colours",
         [&] {
             // A colour's undo needs no refill: the add item carries both the colour value and its
             // text. Here both are still defaults, hence CColour8() and an empty text.
             wheel->RemoveInSlots(std::vector<CPrxPersSlotColour*>{slot1->GetItemColour(1), slot1->GetItemColour(0)});
         },
         Texts({s(C::ccRemoveColour, {1}, CArg(1u)), s(C::ccRemoveColour, {1}, CArg(0u))}),
         Texts({s(C::ccAddColour, {1, 0}, CArg(CColour8()), CArg("")),
                s(C::ccAddColour, {1, 1}, CArg(CColour8()), CArg(""))})},
        {"Flip of one range is its own undo", [&] { wheel->Flip({wheel->GetItemRange(1)}); },
         Texts({It(R::PersModelRange, C::ccFlip, {0, 0, 0, 1})}),
         Texts({It(R::PersModelRange, C::ccFlip, {0, 0, 0, 1})})},
        {"Add(types): one 98 of the old count per type",
         [&] {
             // The new ranges land at 4 and 5, yet both undo items remove 4: once the first is
             // gone, the other has moved down to 4.
             wheel->Add(std::vector<TRangeType>{rtOn, rtShake});
         },
         Texts({w(C::ccAddRange, CArg(0u)), w(C::ccAddRange, CArg(10u))}),
         Texts({w(C::ccRemoveRange, CArg(4u)), w(C::ccRemoveRange, CArg(4u))})},
        {"Pasting two ranges onto four: positions 4 and 5",
         [&] {
             // The mirror still holds four ranges while the macro is built, so the paste has to
             // count ahead itself: the first clip is filled in at 4, the second at 5.
             wheel->AddRange({c_prx_edit_range_a, c_prx_edit_range_b});
         },
         Join({{w(C::ccAddRange, CArg(0u))},
               clips(c_prx_edit_range_a, 4),
               {w(C::ccAddRange, CArg(10u))},
               clips(c_prx_edit_range_b, 5)}),
         Texts({w(C::ccRemoveRange, CArg(4u)), w(C::ccRemoveRange, CArg(4u))})},
        {"Pasting behind a refused range: the wheel holds its one Control range",
         [&] {
             // The Control clip is still sent and filled in at 4, but its add creates no range.
             // The clip behind it must therefore aim at 4 again and the last one at 5; counting on
             // regardless would fill 5 and 6. The undo list has one item per clip.
             wheel->AddRange({c_prx_edit_range_control, c_prx_edit_range_b, c_prx_edit_range_a});
         },
         Join({{w(C::ccAddRange, CArg(4u))},
               clips(c_prx_edit_range_control, 4),
               {w(C::ccAddRange, CArg(10u))},
               clips(c_prx_edit_range_b, 4),
               {w(C::ccAddRange, CArg(0u))},
               clips(c_prx_edit_range_a, 5)}),
         Texts({w(C::ccRemoveRange, CArg(4u)), w(C::ccRemoveRange, CArg(4u)), w(C::ccRemoveRange, CArg(4u))})},
        {"AddSlotAndRange: every slot before the ranges",
         [&] {
             // Slots and ranges are counted separately: the slots are filled in at 4 and 5, and
             // the range at 4 as well. The undo follows the order of the adds, with 4 repeated for
             // the second slot.
             wheel->AddSlotAndRange({c_prx_edit_slot, c_prx_edit_slot}, {c_prx_edit_range_a});
         },
         Join({{w(C::ccAddSlot, CArg(false), CArg(), {-1})},
               slot_clip(4),
               {w(C::ccAddSlot, CArg(false), CArg(), {-1})},
               slot_clip(5),
               {w(C::ccAddRange, CArg(0u))},
               clips(c_prx_edit_range_a, 4)}),
         Texts({w(C::ccRemoveSlot, CArg(4u)), w(C::ccRemoveSlot, CArg(4u)), w(C::ccRemoveRange, CArg(4u))})},
        {"Remove ranges: appended again, moved back, refilled",
         [&] { wheel->Remove(std::vector<CPrxPersRange*>{range2, range0}); },
         Texts({w(C::ccRemoveRange, CArg(2u)), w(C::ccRemoveRange, CArg(0u))}),
         Join({{w(C::ccAddRange, type(range0)), w(C::ccMoveRange, CArg(-2.0f), CArg(2.0f))},
               UndosOf(*range0),
               {w(C::ccAddRange, type(range2)), w(C::ccMoveRange, CArg(-1.0f), CArg(3.0f))},
               UndosOf(*range2)})},
        {"Move range", [&] { wheel->Move(range2, -1); }, Texts({w(C::ccMoveRange, CArg(-1.0f), CArg(2.0f))}),
         Texts({w(C::ccMoveRange, CArg(1.0f), CArg(1.0f))})},
        {"SetOffsetAllSlots records no undo",
         [&] { wheel->SetOffsetAllSlots(9u); },
         Texts({w(C::ccSetOffsetAllSlots, CArg(9u))}),
         {}},
        {"SetOffsetAllRanges records no undo",
         [&] { wheel->SetOffsetAllRanges(8u); },
         Texts({w(C::ccSetOffsetAllRanges, CArg(8u))}),
         {}},
    };
    // The cases share one wheel. That works because an operation sends its macro without altering
    // the mirror, so a case after a removal or an add still finds four slots and four ranges.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
        const CCmdMacro macro = One();
        EXPECT_EQ(Items(macro), c.items);
        // The two SetOffsetAll cases expect an empty list here, so they fail as soon as an undo
        // item is recorded for them.
        EXPECT_EQ(Undos(macro), c.undos);
    }
}

// The calls run one after another with a single check at the end, so a failure says that something
// was sent but not by which call.
TEST_F(PrxPersEdit, NullsEmptyListsAndOtherWheelsSendNothing) {
    CPrxPersWheel* wheel = GoboWheel();
    CPrxPersWheel* other = ModelWheel(ptColourFix, 2, 2, 1);
    // Slot 0 of the other wheel needs a range of its own, which is handed to the wrong wheel
    // further down.
    other->GetItemSlot(0)->Receive(It(R::PersModelSlot, C::ccGetCountRange, {}, CArg(1u)));
    SentMacros();
    // SetCountMode writes its requests into the macro it is given. The tests need the new mirrors
    // and not the requests, so this macro is never looked at.
    CCmdMacro requests;
    m_model->SetCountMode(1, requests);
    SentMacros();
    // The cast selects the overload, since a bare nullptr would fit both the slot and the range
    // version. The typed empty vectors below serve the same purpose.
    wheel->Move(static_cast<const CPrxPersSlot*>(nullptr), 1);
    wheel->Move(static_cast<const CPrxPersRange*>(nullptr), 1);
    wheel->Move(other->GetItemRange(0), 1);
    wheel->Remove(std::vector<CPrxPersSlot*>{});
    wheel->Remove(std::vector<CPrxPersRange*>{other->GetItemRange(0)});
    wheel->Add(std::vector<TRangeType>{});
    wheel->Flip({});
    wheel->RemoveInSlots(std::vector<CPrxPersRange*>{});
    // One range lies in a slot of another wheel and the other is this wheel's own range outside
    // its slots. Neither is in a slot of this wheel, so nothing remains to be sent.
    wheel->RemoveInSlots(std::vector<CPrxPersRange*>{other->GetItemSlot(0)->GetItemRange(0), wheel->GetItemRange(0)});
    wheel->RemoveInSlots(std::vector<CPrxPersSlotColour*>{});
    m_model->Move(static_cast<const CPrxPersWheel*>(nullptr), 1);
    m_model->Move(static_cast<const CPrxPersMode*>(nullptr), 1);
    m_model->RemoveWheel({});
    m_model->RemoveSub({});
    m_model->Remove(std::vector<CPrxPersMode*>{});
    // The wheel belongs to the model and not to this mode, so it is passed over just like an empty
    // list.
    m_model->GetItemMode(0)->RemoveWheel({wheel});
    m_model->GetItemMode(0)->ClearSubs();
    EXPECT_TRUE(SentMacros().empty());
}

// One owner of wheels per place, with the clip form and positions its
// pastes use.
struct SPrxEditPlace {
    const char* name;
    // Model and mode are returned as CPrxPersSub as well, which lets one loop run the same wheel
    // operations on all four places.
    std::function<CPrxPersSub*(CPrxPersModel*)> owner;
    TCmdRecepient kind;
    std::vector<int> path;
    // The last argument is the position of the wheel to fill. The indices above it are fixed in
    // the lambda and must agree with the path field.
    std::function<void(const CPrxClipWheel&, CCmdMacro&, unsigned)> clip;
};

// The same steps run at each place and must differ only in recipient, path and the form of the
// clip's commands.
TEST_F(PrxPersEdit, WheelListOperationsPerPlace) {
    CCmdMacro requests;
    // The counts are just large enough for the places below: mode 1, common sub-fixture 1 and
    // sub-fixture 2 of mode 1. Nonzero indices make a level that is mixed up or left out visible
    // in the path.
    m_model->SetCountMode(2, requests);
    m_model->SetCountSub(2, requests);
    m_model->GetItemMode(1)->SetCountSub(3, requests);
    SentMacros();
    const SPrxEditPlace places[] = {
        {"model",
         [](CPrxPersModel* model) { return model; },
         R::PersModel,
         {0, 0},
         [](const CPrxClipWheel& clip, CCmdMacro& macro, unsigned wheel) { clip.SetCommands(macro, 0, 0, wheel); }},
        {"mode",
         [](CPrxPersModel* model) { return model->GetItemMode(1); },
         R::PersMode,
         {0, 0, 1},
         [](const CPrxClipWheel& clip, CCmdMacro& macro, unsigned wheel) {
             clip.SetCommandsMode(macro, 0, 0, 1, wheel);
         }},
        {"model sub-fixture",
         [](CPrxPersModel* model) { return model->CPrxPersMode::GetItemSub(1); },
         R::PersModelSub,
         {0, 0, 1},
         [](const CPrxClipWheel& clip, CCmdMacro& macro, unsigned wheel) {
             clip.SetCommandsModelSub(macro, 0, 0, 1, wheel);
         }},
        {"mode sub-fixture",
         [](CPrxPersModel* model) { return model->GetItemMode(1)->GetItemSub(2); },
         R::PersModeSub,
         {0, 0, 1, 2},
         [](const CPrxClipWheel& clip, CCmdMacro& macro, unsigned wheel) {
             clip.SetCommands(macro, 0, 0, 1, 2, wheel);
         }},
    };
    for (const SPrxEditPlace& place : places) {
        SCOPED_TRACE(place.name);
        CPrxPersSub* owner = place.owner(m_model);
        ASSERT_NE(owner, nullptr);
        Wheels(owner, 4);
        CPrxPersWheel* wheel1 = owner->GetItemWheel(1);
        CPrxPersWheel* wheel3 = owner->GetItemWheel(3);
        const auto at = [&](C command, std::initializer_list<int> more, const CArg& first = CArg(),
                            const CArg& second = CArg()) {
            return It(place.kind, command, Below(place.path, more), first, second);
        };
        // The wheels come from a bare count without a type, and the undo is expected to add them
        // back as ptParked.
        const CArg parked(static_cast<unsigned>(ptParked));

        // wheel1 is listed twice but removed once. As with slots, the higher index goes first and
        // the undo restores the lower one first.
        owner->RemoveWheel({wheel1, wheel3, wheel1});
        CCmdMacro remove = One();
        EXPECT_EQ(Items(remove), Texts({at(C::ccRemoveWheel, {}, CArg(3u)), at(C::ccRemoveWheel, {}, CArg(1u))}));
        EXPECT_EQ(Undos(remove), Join({{at(C::ccAddWheel, {1}, parked, CArg(false))},
                                       UndosOf(*wheel1),
                                       {at(C::ccAddWheel, {3}, parked, CArg(false))},
                                       UndosOf(*wheel3)}));

        owner->Move(wheel1, 2);
        CCmdMacro move = One();
        EXPECT_EQ(Items(move), Texts({at(C::ccMoveWheel, {}, CArg(2.0f), CArg(1.0f))}));
        // A move item carries the distance and then the starting index. Going from 1 by 2 ends at
        // 3, so the way back starts at 3 with -2.
        EXPECT_EQ(Undos(move), Texts({at(C::ccMoveWheel, {}, CArg(-2.0f), CArg(3.0f))}));

        // The earlier removal was only sent, so the mirror still has four wheels and the two clips
        // are filled in at 4 and 5.
        owner->AddWheel({c_prx_edit_wheel_clip, c_prx_edit_wheel_clip});
        CCmdMacro paste = One();
        CCmdMacro expected;
        const CArg custom(static_cast<unsigned>(ptCustom));
        expected.Add(at(C::ccAddWheel, {-1}, custom, CArg(false)));
        place.clip(c_prx_edit_wheel_clip, expected, 4);
        expected.Add(at(C::ccAddWheel, {-1}, custom, CArg(false)));
        place.clip(c_prx_edit_wheel_clip, expected, 5);
        EXPECT_EQ(Items(paste), Items(expected));
        // Both removals name 4 because the second pasted wheel moves down once the first is gone.
        // The path ends in the position here, whereas adding a wheel by type below keeps the -1 of
        // the add item.
        EXPECT_EQ(Undos(paste), Texts({at(C::ccRemoveWheel, {4}, CArg(4u)), at(C::ccRemoveWheel, {4}, CArg(4u))}));

        // The engine takes one Dimmer wheel: the clip after the second one
        // lands, and is filled, right behind the first.
        const CPrxClipWheel dimmer(ptDimmer, "Dim", 0.0f, {}, {});
        owner->AddWheel({dimmer, dimmer, c_prx_edit_wheel_clip});
        CCmdMacro refused = One();
        CCmdMacro behind;
        const CArg dimmers(static_cast<unsigned>(ptDimmer));
        behind.Add(at(C::ccAddWheel, {-1}, dimmers, CArg(false)));
        place.clip(dimmer, behind, 4);
        behind.Add(at(C::ccAddWheel, {-1}, dimmers, CArg(false)));
        place.clip(dimmer, behind, 5);
        behind.Add(at(C::ccAddWheel, {-1}, custom, CArg(false)));
        // Position 5 is used again: the second Dimmer was to be filled there but is never created,
        // so the custom wheel takes its place.
        place.clip(c_prx_edit_wheel_clip, behind, 5);
        EXPECT_EQ(Items(refused), Items(behind));
        // Still one undo item per clip, the refused one included.
        EXPECT_EQ(Undos(refused).size(), 3u);

        owner->AddWheel(ptDimmer, true);
        CCmdMacro add = One();
        EXPECT_EQ(Items(add), Texts({at(C::ccAddWheel, {-1}, CArg(1u), CArg(true))}));
        EXPECT_EQ(Undos(add), Texts({at(C::ccRemoveWheel, {-1}, CArg(4u))}));
    }
}

TEST_F(PrxPersEdit, ModeLabelAndSubFixtures) {
    CCmdMacro requests;
    m_model->SetCountMode(2, requests);
    CPrxPersMode* mode = m_model->GetItemMode(1);
    mode->SetCountSub(3, requests);
    // Gives sub-fixture 0 some content, so that its refill in the removal undo at the end has a
    // wheel to restore.
    Wheels(mode->GetItemSub(0), 1);
    SentMacros();
    const std::vector<int> path{0, 0, 1};
    const auto at = [&](C command, std::initializer_list<int> more, const CArg& first = CArg()) {
        return It(R::PersMode, command, Below(path, more), first);
    };
    // Unlike the wheel and the model, a mode sends its label even when it equals the held one;
    // item and undo are then the same.
    mode->SetLabel(mode->GetLabel());
    CCmdMacro label = One();
    EXPECT_EQ(Items(label), Texts({at(C::SetLabel, {}, CArg(""))}));
    EXPECT_EQ(Undos(label), Texts({at(C::SetLabel, {}, CArg(""))}));

    const CPrxClipSub clip({c_prx_edit_wheel_clip});
    mode->AddSub(clip);
    CCmdMacro paste = One();
    CCmdMacro expected;
    expected.Add(at(C::AddSub, {-1}, CArg(1u)));
    // The mode has sub-fixtures 0 to 2, so the pasted one is filled in at index 3.
    clip.SetCommands(expected, 0, 0, 1, 3);
    EXPECT_EQ(Items(paste), Items(expected));
    EXPECT_EQ(Undos(paste), Texts({at(C::ccRemoveSub, {3}, CArg(3u))}));

    mode->AddSub(2u);
    CCmdMacro add = One();
    EXPECT_EQ(Items(add), Texts({at(C::AddSub, {-1}, CArg(2u))}));
    // A single item adds the sub-fixture with a count of 2, but the undo needs two removals, both
    // at index 3 because the second moves down after the first.
    EXPECT_EQ(Undos(add), Texts({at(C::ccRemoveSub, {-1}, CArg(3u)), at(C::ccRemoveSub, {-1}, CArg(3u))}));
    mode->AddSub(0u);
    // A count of 0 still records one removal, the same as a count of 1 would.
    EXPECT_EQ(Undos(One()), Texts({at(C::ccRemoveSub, {-1}, CArg(3u))}));

    mode->RemoveSub({mode->GetItemSub(2), mode->GetItemSub(0)});
    CCmdMacro remove = One();
    EXPECT_EQ(Items(remove), Texts({at(C::ccRemoveSub, {}, CArg(2u)), at(C::ccRemoveSub, {}, CArg(0u))}));
    EXPECT_EQ(Undos(remove), Join({{at(C::AddSub, {0}, CArg(1u))},
                                   UndosOf(*mode->GetItemSub(0)),
                                   {at(C::AddSub, {2}, CArg(1u))},
                                   UndosOf(*mode->GetItemSub(2))}));
}

// Label, alias, angles and class are compared with the held value first; matrix width and mapping
// are sent regardless. Cases with empty items stand for setters that must stay silent.
TEST_F(PrxPersEdit, ModelSettersCompareWhereTheyShould) {
    const std::vector<int> path{0, 0};
    const auto at = [&](C command, const CArg& first = CArg(), const CArg& second = CArg()) {
        return It(R::PersModel, command, path, first, second);
    };
    const CArg unknown(static_cast<unsigned>(fcUnknown));
    const CArg no_mapping(static_cast<unsigned>(mmUnknown));
    // Pan and tilt travel in one command, so changing one must repeat the held value of the other:
    // pan 540 goes out with tilt 90, tilt 270 with pan 180. The tilt case still sees pan 180
    // because the earlier send left the mirror alone.
    const struct {
        const char* name;
        std::function<void()> run;
        std::vector<std::string> items;
        std::vector<std::string> undos;
    } cases[] = {
        {"held label", [&] { m_model->SetLabel(""); }, {}, {}},
        {"label", [&] { m_model->SetLabel("Wash"); }, Texts({at(C::SetLabel, CArg("Wash"))}),
         Texts({at(C::SetLabel, CArg(""))})},
        {"held alias", [&] { m_model->SetAlias(""); }, {}, {}},
        {"alias", [&] { m_model->SetAlias("w"); }, Texts({at(C::ccSetAlias, CArg("w"))}),
         Texts({at(C::ccSetAlias, CArg(""))})},
        {"held pan", [&] { m_model->SetAnglePan(180.0f); }, {}, {}},
        {"pan", [&] { m_model->SetAnglePan(540.0f); }, Texts({at(C::ccSetAngle, CArg(540.0f), CArg(90.0f))}),
         Texts({at(C::ccSetAngle, CArg(180.0f), CArg(90.0f))})},
        {"tilt", [&] { m_model->SetAngleTilt(270.0f); }, Texts({at(C::ccSetAngle, CArg(180.0f), CArg(270.0f))}),
         Texts({at(C::ccSetAngle, CArg(180.0f), CArg(90.0f))})},
        {"held class", [&] { m_model->SetClassForce(fcUnknown); }, {}, {}},
        {"class", [&] { m_model->SetClassForce(fcScanner); }, Texts({at(C::ccSetClass, CArg(0u))}),
         Texts({at(C::ccSetClass, unknown)})},
        {"held width still sends", [&] { m_model->SetMatrixWidth(0u); }, Texts({at(C::ccSetMatrixWidth, CArg(0u))}),
         Texts({at(C::ccSetMatrixWidth, CArg(0u))})},
        {"held mapping still sends", [&] { m_model->SetMatrixMapping(mmUnknown); },
         Texts({at(C::ccSetMatrixMapping, no_mapping)}), Texts({at(C::ccSetMatrixMapping, no_mapping)})},
        {"mode: an empty text", [&] { m_model->AddMode(); }, Texts({at(C::ccAddMode, CArg(std::string()))}),
         Texts({at(C::ccRemoveMode, CArg(0u))})},
        {"change", [&] { m_model->AddChange("ann", "new"); }, Texts({at(C::ccAddChange, CArg("ann"), CArg("new"))}),
         Texts({at(C::ccRemoveChange, CArg(0u))})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
        const std::vector<CCmdMacro> macros = SentMacros();
        // Silent cases end here, as there is no macros[0] to read. This is also why the loop calls
        // SentMacros() and not One(), which would report the missing macro as a failure.
        if (c.items.empty()) {
            EXPECT_TRUE(macros.empty());
            continue;
        }
        ASSERT_EQ(macros.size(), 1u);
        EXPECT_EQ(Items(macros[0]), c.items);
        EXPECT_EQ(Undos(macros[0]), c.undos);
    }
    m_model->SetAnglePan(NAN);
    EXPECT_EQ(SentMacros().size(), 1u) << "a NaN always differs";
}

TEST_F(PrxPersEdit, ModelModesSubFixturesAndRemovalUndos) {
    CCmdMacro requests;
    m_model->SetCountMode(3, requests);
    m_model->SetCountSub(3, requests);
    // The qualified call picks the CPrxPersMode version of GetItemSub, which returns the
    // sub-fixtures common to the model. The third one gets a wheel so that a refill below has
    // something to restore.
    Wheels(m_model->CPrxPersMode::GetItemSub(2), 1);
    Wheels(m_model, 1);
    for (unsigned i = 0; i < 3; ++i) {
        // The labels A, B and C arrive as the engine's answers, because SetLabel would only send a
        // command and leave the mirror without a label. They let the undo items show which mode
        // comes back where.
        m_model->GetItemMode(i)->Receive(
            It(R::PersMode, C::GetLabel, {}, CArg(std::string(1, static_cast<char>('A' + i)))));
    }
    // Creates one change entry without content, so its two texts are expected to be empty in the
    // undo of the whole model.
    m_model->Receive(It(R::PersModel, C::ccGetCountChange, {}, CArg(1u)));
    SentMacros();
    const auto at = [](C command, std::initializer_list<int> more, const CArg& first = CArg(),
                       const CArg& second = CArg()) {
        return It(R::PersModel, command, Below({0, 0}, more), first, second);
    };
    CPrxPersMode* a = m_model->GetItemMode(0);
    CPrxPersMode* c = m_model->GetItemMode(2);

    // The modes are given lowest first and still removed highest first. The undo adds each at its
    // old index with its label, followed by its refill.
    m_model->Remove(std::vector<CPrxPersMode*>{a, c});
    CCmdMacro remove = One();
    EXPECT_EQ(Items(remove), Texts({at(C::ccRemoveMode, {}, CArg(2u)), at(C::ccRemoveMode, {}, CArg(0u))}));
    EXPECT_EQ(Undos(remove),
              Join({{at(C::ccAddMode, {0}, CArg("A"))}, UndosOf(*a), {at(C::ccAddMode, {2}, CArg("C"))}, UndosOf(*c)}));

    m_model->Move(m_model->GetItemMode(1), 1);
    CCmdMacro move = One();
    EXPECT_EQ(Items(move), Texts({at(C::ccMoveMode, {}, CArg(1.0f), CArg(1.0f))}));
    EXPECT_EQ(Undos(move), Texts({at(C::ccMoveMode, {}, CArg(-1.0f), CArg(2.0f))}));

    // Common sub-fixtures come back at level 2, where their refill aims.
    CPrxPersSub* sub0 = m_model->CPrxPersMode::GetItemSub(0);
    CPrxPersSub* sub2 = m_model->CPrxPersMode::GetItemSub(2);
    m_model->RemoveSub({sub2, sub0});
    CCmdMacro subs = One();
    EXPECT_EQ(Items(subs), Texts({at(C::ccRemoveSub, {}, CArg(2u)), at(C::ccRemoveSub, {}, CArg(0u))}));
    EXPECT_EQ(Undos(subs),
              Join({{at(C::AddSub, {0}, CArg(1u))}, UndosOf(*sub0), {at(C::AddSub, {2}, CArg(1u))}, UndosOf(*sub2)}));

    // The whole model: values, modes, common sub-fixtures and wheels, then
    // the change log in place of the engine's first entry.
    const CPrxPersChange* change = m_model->GetItemChange(0);
    std::vector<CCmdItem> modes;
    for (unsigned i = 0; i < 3; ++i) {
        const CPrxPersMode* mode = m_model->GetItemMode(i);
        // Modes are appended in index order, so each regains its old position. Its refill follows
        // directly, before the next mode is added.
        modes.push_back(at(C::ccAddMode, {-1}, CArg(mode->GetLabel())));
        const std::vector<CCmdItem> own = UndosOf(*mode);
        modes.insert(modes.end(), own.begin(), own.end());
    }
    std::vector<CCmdItem> commons;
    for (unsigned i = 0; i < 3; ++i) {
        commons.push_back(at(C::AddSub, {-1}, CArg(1u)));
        const std::vector<CCmdItem> own = UndosOf(*m_model->CPrxPersMode::GetItemSub(i));
        commons.insert(commons.end(), own.begin(), own.end());
    }
    // The common wheel comes after the last common sub-fixture and is appended in the same way,
    // followed by its own refill.
    commons.push_back(at(C::ccAddWheel, {-1}, CArg(static_cast<unsigned>(ptParked)), CArg(false)));
    const std::vector<CCmdItem> wheel = UndosOf(*m_model->GetItemWheel(0));
    commons.insert(commons.end(), wheel.begin(), wheel.end());
    EXPECT_EQ(
        Texts(UndosOf(*m_model)),
        Join({{at(C::SetLabel, {}, CArg("")), at(C::ccSetMatrixMapping, {}, CArg(static_cast<unsigned>(mmUnknown))),
               at(C::ccSetMatrixWidth, {}, CArg(0u)), at(C::ccSetAngle, {}, CArg(180.0f), CArg(90.0f)),
               at(C::ccSetAlias, {}, CArg("")), at(C::ccSetClass, {}, CArg(static_cast<unsigned>(fcUnknown)))},
              modes,
              commons,
              {at(C::ccRemoveChange, {-1}, CArg(0u)), at(C::ccAddChange, {-1}, CArg(""), CArg("")),
               It(R::PersChange, C::ccSetDate, {0, 0, 0}, CArg(change->GetDate())),
               It(R::PersChange, C::ccSetTime, {0, 0, 0}, CArg(change->GetTime()))}}));
}

// ---------------------------------------------------------------- subject lists

TEST_F(PrxPersEdit, ModelSubjectListsKeepTheirOrderWithinTheLimit) {
    CCmdMacro requests;
    // The walk over wheels has four stops here: two common wheels and then the two of mode 0. A
    // limit of 3 thus cuts off the second wheel of mode 0.
    Wheels(m_model, 2);
    m_model->SetCountSub(1, requests);
    m_model->SetCountMode(2, requests);
    Wheels(m_model->GetItemMode(0), 2);
    m_model->GetItemMode(1)->SetCountSub(2, requests);
    SentMacros();
    CRecordingObserver screen;

    CSubjectList<CPrxPersWheel> wheels(3);
    CPrxPersModel::SubjectListBuildWheel(&screen, &wheels, m_model);
    EXPECT_EQ(wheels.GetCount(), 3u);
    EXPECT_TRUE(wheels.IsListed(m_model->GetItemWheel(0)));
    EXPECT_TRUE(wheels.IsListed(m_model->GetItemWheel(1)));
    EXPECT_TRUE(wheels.IsListed(m_model->GetItemMode(0)->GetItemWheel(0)));

    // Twice: the old members are let go first, each is observed once.
    CPrxPersModel::SubjectListBuildWheel(&screen, &wheels, m_model);
    // A single notice shows that building the list twice did not leave the observer attached
    // twice.
    m_model->GetItemWheel(0)->Notify(ncLabel);
    EXPECT_EQ(screen.notices.size(), 1u);
    m_model->GetItemMode(0)->GetItemWheel(1)->Notify(ncLabel);
    EXPECT_EQ(screen.notices.size(), 1u) << "beyond the limit";

    // Mode 0 has no sub-fixtures, so the second entry comes from mode 1, whose own second one no
    // longer fits.
    CSubjectList<CPrxPersSub> subs(2);
    CPrxPersModel::SubjectListBuildSub(&screen, &subs, m_model);
    EXPECT_TRUE(subs.IsListed(m_model->CPrxPersMode::GetItemSub(0)));
    EXPECT_TRUE(subs.IsListed(m_model->GetItemMode(1)->GetItemSub(0)));

    CSubjectList<CPrxPersSub> unobserved;
    // Without an observer the lists stay empty, even though the model has wheels and sub-fixtures
    // to offer.
    CPrxPersModel::SubjectListBuildSub(nullptr, &unobserved, m_model);
    CSubjectList<CPrxPersWheel> unobserved_wheels;
    CPrxPersModel::SubjectListBuildWheel(nullptr, &unobserved_wheels, m_model);
    EXPECT_EQ(unobserved.GetCount() + unobserved_wheels.GetCount(), 0u);
    // A missing list must simply be survived; there is no result to compare.
    CPrxPersModel::SubjectListBuildWheel(&screen, nullptr, m_model);
    // A missing model still empties the list, which held three wheels until now.
    CPrxPersModel::SubjectListBuildWheel(&screen, &wheels, nullptr);
    EXPECT_EQ(wheels.GetCount(), 0u);
}

// One range in every place of the model; each larger limit takes exactly
// the next one in the walk.
TEST_F(PrxPersEdit, RangeListsWalkCommonPartsThenModesSlotsBeforeWheels) {
    CCmdMacro requests;
    m_model->SetCountMode(1, requests);
    m_model->SetCountSub(1, requests);
    CPrxPersMode* mode = m_model->GetItemMode(0);
    mode->SetCountSub(1, requests);
    std::vector<CPrxPersRange*> walk;
    // The order of the calls and of the two push_back lines is the expectation itself: walk ends
    // up with eight ranges, the slot's range ahead of the wheel's for each owner.
    const auto fill = [&](CPrxPersSub* owner) {
        CPrxPersWheel* wheel = Wheels(owner, 1);
        // This message gives the wheel its type and a single slot, so it must come before slot 0
        // is fetched. Taking the recipient from the wheel lets the same lambda serve all four
        // places.
        wheel->Receive(It(wheel->GetRecepient(), C::ccGetPart, {}, CArg(static_cast<unsigned>(ptGobo)), CArg(1u)));
        wheel->Receive(It(wheel->GetRecepient(), C::ccGetCountRange, {}, CArg(1u)));
        wheel->GetItemSlot(0)->Receive(It(wheel->GetRecepientSlot(), C::ccGetCountRange, {}, CArg(1u)));
        walk.push_back(wheel->GetItemSlot(0)->GetItemRange(0));
        walk.push_back(wheel->GetItemRange(0));
    };
    fill(m_model);
    fill(m_model->CPrxPersMode::GetItemSub(0));
    fill(mode);
    fill(mode->GetItemSub(0));
    SentMacros();
    CPrxPersManager* library = m_root->GetPersonalityManager();
    // The manufacturer at index 0 is the model's own, and the expectations below hold as long as
    // no other model adds ranges to the walk.
    CPrxPersManufacturer* maker = library->GetItem(0u);
    CRecordingObserver screen;
    for (unsigned limit = 1; limit <= walk.size(); ++limit) {
        SCOPED_TRACE(limit);
        CSubjectList<CPrxPersRange> by_model(limit), by_maker(limit), by_library(limit);
        CPrxPersModel::SubjectListBuildRange(&screen, &by_model, m_model);
        CPrxPersManufacturer::SubjectListBuildRange(&screen, &by_maker, maker);
        library->SubjectListBuildRange(&screen, &by_library);
        for (unsigned i = 0; i < walk.size(); ++i) {
            // With a limit of 3, walk[0] to walk[2] must be listed and walk[3] to walk[7] must
            // not. The three entry points have to agree at every limit.
            EXPECT_EQ(by_model.IsListed(walk[i]), i < limit) << i;
            EXPECT_EQ(by_maker.IsListed(walk[i]), i < limit) << i;
            EXPECT_EQ(by_library.IsListed(walk[i]), i < limit) << i;
        }
        // The lists go out of scope with each pass while the observer lives on, so they are
        // restarted with it first.
        by_model.Restart(&screen);
        by_maker.Restart(&screen);
        by_library.Restart(&screen);
    }
    CSubjectList<CPrxPersSlot> slots(2);
    CPrxPersModel::SubjectListBuildSlot(&screen, &slots, m_model);
    // Even entries of walk are slot ranges, so walk[0] and walk[2] lead to the slots of the
    // model's wheel and of the common sub-fixture's wheel, the first two in the walk.
    EXPECT_TRUE(slots.IsListed(walk[0]->GetSlot()));
    EXPECT_TRUE(slots.IsListed(walk[2]->GetSlot()));
}

} // namespace prx_pers_edit_test
