#include "app/CmdMacro.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace cmd_macro_test {

CCmdItem Item(TCmdCommand command, int index) {
    CCmdItem item(TCmdRecepient::Cue, command);
    item.SetIndex(index);
    return item;
}

TEST(CmdMacro, CountsItemsOnlyAndGivesFreshItemsBeyondTheEnd) {
    CCmdMacro macro;
    EXPECT_EQ(macro.GetCount(), 0u);
    EXPECT_FALSE(macro.GetUndoable());
    EXPECT_EQ(macro.GetItem(0).GetRecepient(), TCmdRecepient::Unset);

    macro.Add(Item(TCmdCommand::SetLabel, 1));
    macro.Add(Item(TCmdCommand::SetLabel, 2));
    EXPECT_EQ(macro.GetCount(), 2u);
    EXPECT_FALSE(macro.GetUndoable());
    EXPECT_EQ(macro.GetItem(1).GetIndex(), 2);
    for (unsigned beyond : {2u, 3u, 0xFFFFFFFFu}) {
        EXPECT_EQ(macro.GetItem(beyond).GetRecepient(), TCmdRecepient::Unset);
        EXPECT_EQ(macro.GetItem(beyond).GetCommand(), TCmdCommand::Unset);
    }

    macro.AddUndo(Item(TCmdCommand::SetLabel, 9));
    EXPECT_EQ(macro.GetCount(), 2u);
    EXPECT_TRUE(macro.GetUndoable());
}

// Items handed over read back as copies would, in a fresh macro, behind a
// reserve and in a reset one whose kept first item had other values.
TEST(CmdMacro, ItemsTakenOverReadBackAsAdded) {
    const auto labelled = [](int index, const char* label) {
        CCmdItem item = Item(TCmdCommand::SetLabel, index);
        item.SetArgument1(CArg(label));
        return item;
    };
    CCmdItem numbered = Item(TCmdCommand::GetCount, 3);
    numbered.SetArgument1(CArg(7u));
    const std::vector<CCmdItem> items = {labelled(1, "first"), numbered, labelled(2, "second")};

    CCmdMacro macro;
    macro.Add(labelled(9, "kept"));
    macro.Reset();
    macro.Reserve(items.size());
    for (CCmdItem item : items) {
        macro.Add(std::move(item));
    }
    ASSERT_EQ(macro.GetCount(), 3u);
    for (unsigned i = 0; i < items.size(); ++i) {
        EXPECT_EQ(macro.GetItem(i).Marshal(), items[i].Marshal()) << i;
    }

    // A number taken into a kept text item leaves no text behind.
    macro.Reset();
    CCmdItem number = numbered;
    macro.Add(std::move(number));
    EXPECT_EQ(macro.GetItem(0).Marshal(), numbered.Marshal());
    EXPECT_EQ(macro.GetItem(0).GetArgument1().GetString(), "");
}

// Items written in place are fresh whatever the macro kept, and follow the
// items added before them.
TEST(CmdMacro, ItemsWrittenInPlaceStartFresh) {
    CCmdItem labelled = Item(TCmdCommand::SetLabel, 4);
    labelled.SetArgument1(CArg("a label long enough to need storage of its own"));
    CCmdMacro macro;
    macro.Add(labelled);
    macro.Reset();
    for (unsigned i = 0; i < 3; ++i) {
        CCmdItem& item = macro.AddFresh();
        EXPECT_EQ(item.Marshal(), CCmdItem().Marshal()) << i;
        EXPECT_EQ(item.GetArgument1().GetString(), "") << i;
        item.SetCommand(TCmdCommand::GetLabel);
        item.SetIndex(static_cast<int>(i));
    }
    macro.Add(labelled);
    ASSERT_EQ(macro.GetCount(), 4u);
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_EQ(macro.GetItem(i).GetCommand(), TCmdCommand::GetLabel) << i;
        EXPECT_EQ(macro.GetItem(i).GetIndex(), static_cast<int>(i)) << i;
    }
    EXPECT_EQ(macro.GetItem(3).Marshal(), labelled.Marshal());
}

TEST(CmdMacro, SwapExchangesTheListsInTheirOwnOrder) {
    CCmdMacro macro;
    macro.Add(Item(TCmdCommand::SetLabel, 1));
    macro.Add(Item(TCmdCommand::SetLabel, 2));
    macro.AddUndo(Item(TCmdCommand::Remove, 3));
    macro.AddUndo(Item(TCmdCommand::Remove, 4));
    macro.AddUndo(Item(TCmdCommand::Remove, 5));

    macro.Swap();
    ASSERT_EQ(macro.GetCount(), 3u);
    EXPECT_EQ(macro.GetItem(0).GetIndex(), 3);
    EXPECT_EQ(macro.GetItem(2).GetIndex(), 5);
    EXPECT_TRUE(macro.GetUndoable());

    macro.Swap();
    ASSERT_EQ(macro.GetCount(), 2u);
    EXPECT_EQ(macro.GetItem(0).GetIndex(), 1);
    EXPECT_EQ(macro.GetItem(1).GetIndex(), 2);
    macro.Swap();
    macro.Swap();
    EXPECT_EQ(macro.GetItem(1).Marshal(), Item(TCmdCommand::SetLabel, 2).Marshal());

    // Without undo items a swap leaves no items, and the old ones to undo.
    CCmdMacro plain;
    plain.Add(Item(TCmdCommand::SetLabel, 1));
    plain.Swap();
    EXPECT_EQ(plain.GetCount(), 0u);
    EXPECT_TRUE(plain.GetUndoable());
}

// A released wave's block serves the next wave of as many requests; small
// lists, blocks beyond the bounds and idle blocks are freed.
TEST(CmdMacro, ReleasedLargeBlocksServeTheNextWaveWithinBounds) {
    // Whatever other tests left.
    CCmdMacro::DropIdleSpares(0);
    const auto wave = [](size_t items) {
        CCmdMacro macro;
        macro.Reserve(items);
        for (size_t i = 0; i < items; ++i) {
            macro.Add(Item(TCmdCommand::GetLabel, static_cast<int>(i)));
        }
        return macro;
    };
    const size_t large = CCmdMacro::c_spare_items + 1;
    struct SCase {
        size_t items;
        unsigned kept;
    };
    // The bytes bound holds one of the last size, not two.
    const size_t huge = CCmdMacro::c_spare_bytes / sizeof(CCmdItem) * 2 / 3;
    for (const SCase& c : {SCase{CCmdMacro::c_spare_items / 2, 0}, SCase{large, 2}, SCase{huge, 1}}) {
        CCmdMacro first = wave(c.items);
        CCmdMacro second = wave(c.items);
        first.ReleaseStorage();
        second.ReleaseStorage();
        EXPECT_EQ(first.GetCount(), 0u);
        EXPECT_EQ(CCmdMacro::GetSpareCount(), c.kept) << c.items;
        EXPECT_TRUE(CCmdMacro::DropIdleSpares(0) == (c.kept != 0)) << c.items;
        EXPECT_EQ(CCmdMacro::GetSpareCount(), 0u);
    }

    // The smallest block that holds the wave is taken, and read back as
    // added; a block kept is not freed while in use.
    CCmdMacro bigger = wave(2 * large);
    CCmdMacro smaller = wave(large);
    bigger.ReleaseStorage();
    smaller.ReleaseStorage();
    EXPECT_EQ(CCmdMacro::GetSpareItems(), 3 * large - 2);
    // Idle drains are counted from the last block kept or taken.
    EXPECT_FALSE(CCmdMacro::DropIdleSpares(2));
    CCmdMacro kept = wave(large);
    kept.ReleaseStorage();
    EXPECT_FALSE(CCmdMacro::DropIdleSpares(2));
    EXPECT_EQ(CCmdMacro::GetSpareCount(), 2u);
    CCmdMacro next = wave(large);
    EXPECT_EQ(CCmdMacro::GetSpareCount(), 1u);
    EXPECT_EQ(CCmdMacro::GetSpareItems(), 2 * large - 1);
    ASSERT_EQ(next.GetCount(), large);
    EXPECT_EQ(next.GetItem(static_cast<unsigned>(large - 1)).GetIndex(), static_cast<int>(large - 1));
    // The second drain in a row without use frees the block left.
    EXPECT_FALSE(CCmdMacro::DropIdleSpares(2));
    EXPECT_TRUE(CCmdMacro::DropIdleSpares(2));
    EXPECT_EQ(CCmdMacro::GetSpareCount(), 0u);
    EXPECT_FALSE(CCmdMacro::DropIdleSpares(0));
}

// ---------------------------------------------------------------- reused slots and the stock

CArg Picture(unsigned width, unsigned height, unsigned shade) {
    return CArg(COrvelImage(width, height, CColour8(shade & 0xFF, 3, 255 - (shade & 0xFF), 255)));
}

// The kinds of reports that take turns on a queue's slots as a cycle's
// reports shift; `shade` makes each report's content its own.
const std::vector<std::function<CCmdItem(unsigned)>>& Kinds() {
    static const std::vector<std::function<CCmdItem(unsigned)>> kinds{
        // A fixture's packed attribute values, in two sizes.
        [](unsigned shade) {
            CCmdItem item(TCmdRecepient::Fixture, TCmdCommand::GetAttribute);
            item.SetIndex(static_cast<int>(shade));
            item.SetArgument1(Picture(256, 1, shade));
            return item;
        },
        [](unsigned shade) {
            CCmdItem item(TCmdRecepient::Fixture, TCmdCommand::GetAttribute);
            item.SetArgument1(Picture(1024, 1, shade));
            return item;
        },
        // A universe's levels: the picture in the second value.
        [](unsigned shade) {
            CCmdItem item(TCmdRecepient::Universe, TCmdCommand::Notify);
            item.SetArgument1(CArg(1200u + shade));
            item.SetArgument2(Picture(144, 1, shade));
            return item;
        },
        [](unsigned shade) {
            CCmdItem item(TCmdRecepient::FixtureSub, TCmdCommand::GetAttribute);
            CArg number(0.25f + static_cast<float>(shade));
            number.SetMin(-2.0f);
            number.SetMax(7.0f);
            item.SetArgument1(number);
            return item;
        },
        [](unsigned shade) {
            CCmdItem item(TCmdRecepient::Cue, TCmdCommand::SetLabel);
            item.SetArgument1(CArg("a label too long for the string's own storage " + std::to_string(shade)));
            item.SetArgument2(CArg(shade % 2 == 0));
            return item;
        },
        [](unsigned shade) {
            CArg colours(CColour16(CColour8(shade & 0xFF, 1, 2, 255)));
            colours.AddColour(CColour16(CColour8(9, 8, shade & 0xFF, 255)));
            CCmdItem item(TCmdRecepient::FixtureSub, TCmdCommand::GetAttribute);
            item.SetArgument1(colours);
            return item;
        },
        // A matrix frame: a large picture.
        [](unsigned shade) {
            CCmdItem item(TCmdRecepient::Matrix, TCmdCommand::ccGetImage);
            item.SetArgument1(Picture(128, 85, shade));
            return item;
        },
        [](unsigned shade) {
            CCmdItem item(TCmdRecepient::Matrix, TCmdCommand::ccGetImage);
            item.SetArgument1(Picture(32, 2, shade));
            item.SetArgument2(Picture(16, 4, shade + 1));
            return item;
        },
        [](unsigned) { return CCmdItem(); },
    };
    return kinds;
}

// Also the members a value's type does not show: a slot refilled with an
// item of other types may not leave the old picture or text behind them.
void ExpectSameItem(const CCmdItem& got, const CCmdItem& wanted, const std::string& where) {
    EXPECT_EQ(got.Marshal(), wanted.Marshal()) << where;
    for (const auto& [a, b] : {std::pair{&got.GetArgument1(), &wanted.GetArgument1()},
                               std::pair{&got.GetArgument2(), &wanted.GetArgument2()}}) {
        EXPECT_EQ(a->GetType(), b->GetType()) << where;
        EXPECT_TRUE(a->GetImage() == b->GetImage()) << where;
        EXPECT_EQ(a->GetString(), b->GetString()) << where;
        EXPECT_EQ(a->GetMin(), b->GetMin()) << where;
        EXPECT_EQ(a->GetMax(), b->GetMax()) << where;
    }
}

TEST(CmdMacroStock, ItemsOfEveryKindTakingTurnsOnSlotsReadBackAsAdded) {
    const auto& kinds = Kinds();
    CCmdMacro slots[3];
    CCmdMacro::CStock stock;
    for (unsigned round = 0; round < 60; ++round) {
        for (unsigned s = 0; s < 3; ++s) {
            const unsigned kind = (round * 5 + s * 3 + round / 7) % kinds.size();
            const CCmdItem item = kinds[kind](round * 3 + s);
            slots[s].Add(item, stock);
            ASSERT_EQ(slots[s].GetCount(), 1u);
            ExpectSameItem(slots[s].GetItem(0), item,
                           "round " + std::to_string(round) + " slot " + std::to_string(s) + " kind " +
                               std::to_string(kind));
        }
        for (CCmdMacro& slot : slots) {
            slot.Reset(stock);
            EXPECT_EQ(slot.GetCount(), 0u);
        }
        EXPECT_LE(stock.GetCount(), CCmdMacro::CStock::c_items);
        EXPECT_LE(stock.GetPixels(), CCmdMacro::CStock::c_pixels);
    }
    // A second item in a slot is plain: it travels with the first.
    slots[0].Add(kinds[0](1), stock);
    slots[0].Add(kinds[2](2), stock);
    ASSERT_EQ(slots[0].GetCount(), 2u);
    ExpectSameItem(slots[0].GetItem(1), kinds[2](2), "second item");
}

// The answer to `request` as a fresh item: its path and return address,
// `answer` as the first value and a fresh second one.
CCmdItem FreshAnswer(const CCmdItem& request, const CArg& answer) {
    CCmdItem wanted(request.GetRecepient(), request.GetCommand());
    const int levels[CCmdItem::c_index_levels] = {request.GetIndex(),
                                                  request.GetIndexSub(),
                                                  request.GetIndexSubSub(),
                                                  request.GetIndexSubSubSub(),
                                                  request.GetIndexSubSubSubSub(),
                                                  request.GetIndexSubSubSubSubSub(),
                                                  request.GetIndexSubSubSubSubSubSub()};
    for (unsigned level = 0; level < CCmdItem::c_index_levels; ++level) {
        wanted.SetIndex(level, levels[level]);
    }
    wanted.SetReturnAddress(request.GetReturnAddress());
    wanted.SetArgument1(answer);
    return wanted;
}

// An answer written into a slot reads back as one built fresh from the
// request's path and address and the answer, whatever the slot carried
// before: every kind answers every other kind's request in turn.
TEST(CmdMacroStock, AnswersWrittenIntoSlotsReadBackAsBuiltFresh) {
    const auto& kinds = Kinds();
    CCmdMacro slot;
    CCmdMacro::CStock stock;
    for (unsigned round = 0; round < 3 * kinds.size() * kinds.size(); ++round) {
        const unsigned before = round % kinds.size();
        const unsigned kind = (round / kinds.size()) % kinds.size();
        slot.Add(kinds[before](round), stock);
        slot.Reset(stock);
        CCmdItem request = kinds[(kind + 1) % kinds.size()](round + 1);
        request.SetIndexSubSubSubSubSubSub(static_cast<int>(round));
        request.SetReturnAddress(CIpAddress("127.0.0.1:6454"));
        const CArg answer = kinds[kind](round + 2).GetArgument1();
        // Built fresh: a copy of the request cleared would keep the members
        // its values' types do not show.
        const CCmdItem wanted = FreshAnswer(request, answer);
        slot.AddAnswer(request, answer, stock);
        ASSERT_EQ(slot.GetCount(), 1u);
        const std::string where = "round " + std::to_string(round) + " kind " + std::to_string(kind);
        ExpectSameItem(slot.GetItem(0), wanted, where);
        EXPECT_EQ(slot.GetItem(0).GetReturnAddress(), wanted.GetReturnAddress()) << where;
        slot.Reset(stock);
    }
    // Without a stock, as a macro of its own.
    CCmdMacro own;
    const CCmdItem request = kinds[4](7);
    own.AddAnswer(request, CArg(3u));
    ASSERT_EQ(own.GetCount(), 1u);
    EXPECT_EQ(own.GetItem(0).GetArgument1().GetUnsigned(), 3u);
    EXPECT_EQ(own.GetItem(0).GetArgument2().GetType(), arUnknown);
    EXPECT_EQ(own.GetItem(0).GetRecepient(), request.GetRecepient());
}

// A slot gathering a wave's answers writes later waves over the answers it
// kept: whatever kinds they held, each reads back as built fresh, the count
// is the new wave's, and plain items or a copy see only what was added.
TEST(CmdMacroStock, AnswersGatheredInOneSlotReadBackAsBuiltFresh) {
    const auto& kinds = Kinds();
    CCmdMacro slot;
    CCmdMacro::CStock stock;
    for (unsigned round = 0; round < 4 * kinds.size(); ++round) {
        const unsigned count = 1 + (round * 7) % 9;
        std::vector<CCmdItem> wanted;
        for (unsigned i = 0; i < count; ++i) {
            const unsigned kind = (round + i * 3) % kinds.size();
            CCmdItem request = kinds[(kind + 2) % kinds.size()](round + i);
            request.SetIndexSubSub(static_cast<int>(i));
            request.SetReturnAddress(CIpAddress("127.0.0.1:6454"));
            const CArg answer = kinds[kind](round * 11 + i).GetArgument1();
            wanted.push_back(FreshAnswer(request, answer));
            slot.AddAnswer(request, answer, stock);
        }
        const std::string where = "round " + std::to_string(round);
        ASSERT_EQ(slot.GetCount(), count) << where;
        for (unsigned i = 0; i < count; ++i) {
            ExpectSameItem(slot.GetItem(i), wanted[i], where + " answer " + std::to_string(i));
        }
        const CCmdMacro copy = slot;
        ASSERT_EQ(copy.GetCount(), count) << where;
        ExpectSameItem(copy.GetItem(count - 1), wanted.back(), where + " copy");
        if (round % 3 == 0) {
            // Plain items after a wave: only they are read.
            slot.Reset(stock);
            slot.Add(kinds[round % kinds.size()](round), stock);
            slot.Add(kinds[(round + 4) % kinds.size()](round + 1));
            ASSERT_EQ(slot.GetCount(), 2u) << where;
            ExpectSameItem(slot.GetItem(1), kinds[(round + 4) % kinds.size()](round + 1), where + " plain");
            EXPECT_EQ(slot.GetItem(2).GetRecepient(), TCmdRecepient::Unset) << where;
        }
        slot.Reset(stock);
        EXPECT_EQ(slot.GetCount(), 0u) << where;
    }
}

unsigned g_cmd_macro_pictures = 0;

// Packed attribute values, a universe's levels and a plain number take
// turns on one slot: after the first round every picture is copied into
// pixels already there.
TEST(CmdMacroStock, PicturesKeepTheirPixelsAcrossItemsOfOtherTypes) {
    const auto& kinds = Kinds();
    CCmdMacro slot;
    CCmdMacro::CStock stock;
    const void* pixels[2] = {nullptr, nullptr};
    unsigned allocations[8] = {};
    for (unsigned round = 0; round < 8; ++round) {
        for (unsigned k = 0; k < 3; ++k) {
            const CCmdItem item = kinds[k == 0 ? 0 : k == 1 ? 2 : 3](round);
            g_cmd_macro_pictures = 0;
            COrvelImage::i_fail_allocation = [] {
                ++g_cmd_macro_pictures;
                return false;
            };
            slot.Add(item, stock);
            COrvelImage::i_fail_allocation = nullptr;
            allocations[round] += g_cmd_macro_pictures;
            ExpectSameItem(slot.GetItem(0), item, "round " + std::to_string(round));
            const CArg& value = k == 0 ? slot.GetItem(0).GetArgument1() : slot.GetItem(0).GetArgument2();
            if (k < 2) {
                if (round == 0) {
                    pixels[k] = value.GetImage().GetData();
                }
                EXPECT_EQ(value.GetImage().GetData(), pixels[k]) << round << " " << k;
            }
            slot.Reset(stock);
        }
    }
    EXPECT_EQ(allocations[0], 2u);
    for (unsigned round = 1; round < 8; ++round) {
        EXPECT_EQ(allocations[round], 0u) << round;
    }
}

// Pictures of many shapes, each let go by a slot: the stock keeps what its
// bounds allow, gives back the latest, and never holds a huge frame.
TEST(CmdMacroStock, KeepsNoMoreThanItsBounds) {
    using CStock = CCmdMacro::CStock;
    CCmdMacro slot;
    CCmdItem number(TCmdRecepient::Cue, TCmdCommand::SetLabel);
    number.SetArgument1(CArg(1.0f));
    const auto let_go = [&](const CCmdItem& item, CStock& stock) {
        slot.Add(item, stock);
        slot.Reset(stock);
        slot.Add(number, stock);
        slot.Reset(stock);
    };
    // Two pictures of nearly 1024 pixels an item: the pixels bind first.
    CStock wide;
    for (unsigned i = 0; i < 3 * CStock::c_items; ++i) {
        CCmdItem item(TCmdRecepient::Fixture, TCmdCommand::GetAttribute);
        item.SetArgument1(Picture(960 + i % 64, 1, i));
        item.SetArgument2(Picture(960 + i / 64, 1, i));
        let_go(item, wide);
        ASSERT_LE(wide.GetPixels(), CStock::c_pixels) << i;
    }
    EXPECT_GT(wide.GetPixels(), CStock::c_pixels - 2048);
    EXPECT_LT(wide.GetCount(), CStock::c_pixels / 1920 + 1);
    // Small pictures of many shapes: then the count.
    CStock stock;
    for (unsigned i = 0; i < 3 * CStock::c_items; ++i) {
        CCmdItem item(TCmdRecepient::Universe, TCmdCommand::Notify);
        item.SetArgument2(Picture(1 + i % 200, 1 + i / 200, i));
        let_go(item, stock);
        ASSERT_LE(stock.GetCount(), CStock::c_items) << i;
        ASSERT_LE(stock.GetPixels(), CStock::c_pixels) << i;
    }
    EXPECT_EQ(stock.GetCount(), CStock::c_items);
    EXPECT_FALSE(stock.HasLarge());

    // The latest kept comes back, with its pixels.
    CCmdItem last(TCmdRecepient::Universe, TCmdCommand::Notify);
    last.SetArgument2(Picture(77, 9, 1));
    slot.Add(last, stock);
    const void* data = slot.GetItem(0).GetArgument2().GetImage().GetData();
    slot.Reset(stock);
    slot.Add(number, stock);
    slot.Reset(stock);
    const unsigned count = stock.GetCount();
    slot.Add(last, stock);
    EXPECT_EQ(slot.GetItem(0).GetArgument2().GetImage().GetData(), data);
    EXPECT_EQ(stock.GetCount(), count - 1);
    slot.Reset(stock);

    // One large frame is kept; a huge one (over 4 MB) is not.
    CCmdItem frame(TCmdRecepient::Matrix, TCmdCommand::ccGetImage);
    frame.SetArgument1(Picture(2048, 500, 1));
    slot.Add(frame, stock);
    slot.Reset(stock);
    EXPECT_TRUE(stock.HasLarge());
    CStock other;
    other.Swap(stock);
    EXPECT_FALSE(stock.HasLarge());
    EXPECT_EQ(stock.GetCount(), 0u);
    EXPECT_TRUE(other.HasLarge());
    EXPECT_EQ(other.GetCount(), count);
    frame.SetArgument1(Picture(2048, 513, 2));
    slot.Add(frame, stock);
    slot.Reset(stock);
    EXPECT_FALSE(stock.HasLarge());
    // The swapped large frame still reads back whole.
    frame.SetArgument1(Picture(2048, 500, 3));
    slot.Add(frame, other);
    ExpectSameItem(slot.GetItem(0), frame, "large frame");
    EXPECT_FALSE(other.HasLarge());
}

// A picture of a size that no kept item has takes the kept item of the same
// types whose pixels hold it, the least room first, and reads back whole;
// other types or too little room find none and allocate.
TEST(CmdMacroStock, APictureOfANewSizeFillsKeptPixelsThatHoldIt) {
    const auto packed = [](unsigned width, unsigned shade) {
        CCmdItem item(TCmdRecepient::Fixture, TCmdCommand::GetAttribute);
        item.SetArgument1(Picture(width, 1, shade));
        return item;
    };
    const auto levels = [](unsigned width, unsigned shade) {
        CCmdItem item(TCmdRecepient::Universe, TCmdCommand::Notify);
        item.SetArgument1(CArg(1200u));
        item.SetArgument2(Picture(width, 1, shade));
        return item;
    };
    const auto pair = [](unsigned first, unsigned second, unsigned shade) {
        CCmdItem item(TCmdRecepient::Matrix, TCmdCommand::ccGetImage);
        item.SetArgument1(Picture(first, 2, shade));
        item.SetArgument2(Picture(second, 4, shade + 1));
        return item;
    };
    const struct {
        const char* name;
        std::vector<CCmdItem> kept;
        // Added one after the other, each with the pictures it allocates.
        std::vector<std::pair<CCmdItem, unsigned>> wanted;
    } rows[] = {
        {"the least room first",
         {packed(128, 1), packed(256, 2), packed(1024, 3)},
         {{packed(200, 4), 0}, {packed(1000, 5), 0}, {packed(100, 6), 0}, {packed(100, 7), 1}}},
        {"too large for any", {packed(256, 1)}, {{packed(300, 2), 1}}},
        {"other types", {levels(144, 1)}, {{packed(100, 2), 1}}},
        {"both pictures fit", {pair(32, 16, 1)}, {{pair(8, 4, 3), 0}}},
        {"one picture too large", {pair(32, 16, 1)}, {{pair(8, 20, 3), 2}}},
    };
    CCmdItem number(TCmdRecepient::Cue, TCmdCommand::SetLabel);
    number.SetArgument1(CArg(1.0f));
    // Kept smallest first, so that none takes the pixels of one before.
    for (const auto& row : rows) {
        CCmdMacro::CStock stock;
        CCmdMacro slot;
        for (const CCmdItem& item : row.kept) {
            slot.Add(item, stock);
            slot.Reset(stock);
            slot.Add(number, stock);
            slot.Reset(stock);
        }
        ASSERT_EQ(stock.GetCount(), row.kept.size()) << row.name;
        CCmdMacro slots[4];
        for (size_t i = 0; i < row.wanted.size(); ++i) {
            const auto& [item, blocks] = row.wanted[i];
            g_cmd_macro_pictures = 0;
            COrvelImage::i_fail_allocation = [] {
                ++g_cmd_macro_pictures;
                return false;
            };
            slots[i].Add(item, stock);
            COrvelImage::i_fail_allocation = nullptr;
            EXPECT_EQ(g_cmd_macro_pictures, blocks) << row.name << " " << i;
            ExpectSameItem(slots[i].GetItem(0), item, std::string(row.name) + " " + std::to_string(i));
        }
    }
}

// A slot left beyond a shorter fill hands its picture to the stock, where
// another slot finds it; an item without one stays, and the slot is empty.
TEST(CmdMacroStock, AReleasedSlotHandsItsPictureToTheStock) {
    const auto& kinds = Kinds();
    for (size_t k = 0; k < kinds.size(); ++k) {
        const CCmdItem item = kinds[k](k);
        CCmdMacro::CStock stock;
        CCmdMacro slot;
        slot.Add(item, stock);
        slot.AddUndo(item);
        const void* pixels = item.GetArgument1().GetImage().GetSize() != 0
                                 ? slot.GetItem(0).GetArgument1().GetImage().GetData()
                                 : slot.GetItem(0).GetArgument2().GetImage().GetData();
        const bool small = pixels != nullptr && slot.GetItem(0).GetArgument1().GetImage().GetSize() <= 1024 &&
                           slot.GetItem(0).GetArgument2().GetImage().GetSize() <= 1024;
        slot.Release(stock);
        EXPECT_EQ(slot.GetCount(), 0u) << k;
        EXPECT_FALSE(slot.GetUndoable()) << k;
        EXPECT_EQ(stock.GetCount(), small ? 1u : 0u) << k;
        EXPECT_EQ(stock.HasLarge(), pixels != nullptr && !small) << k;
        if (pixels == nullptr) {
            continue;
        }
        CCmdMacro other;
        other.Add(item, stock);
        ExpectSameItem(other.GetItem(0), item, "kind " + std::to_string(k));
        const COrvelImage& taken = item.GetArgument1().GetImage().GetSize() != 0
                                       ? other.GetItem(0).GetArgument1().GetImage()
                                       : other.GetItem(0).GetArgument2().GetImage();
        EXPECT_EQ(taken.GetData(), pixels) << k;
    }
}

} // namespace cmd_macro_test
