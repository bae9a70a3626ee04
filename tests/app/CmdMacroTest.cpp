#include "app/CmdMacro.h"

#include <gtest/gtest.h>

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

// A reused macro whose single item takes turns between a picture and a
// number keeps the picture's pixels and each item's hidden members: the
// number item never shows the picture, the picture item its own values.
TEST(CmdMacro, AlternatingKindsKeepTheirStorage) {
    CCmdItem levels(TCmdRecepient::Universe, TCmdCommand::Notify);
    levels.SetArgument1(CArg(COrvelImage(16, 32, CColour8(1, 2, 3, 255))));
    CCmdItem number(TCmdRecepient::Universe, TCmdCommand::Notify);
    number.SetArgument1(CArg(0.5f));
    CCmdItem text(TCmdRecepient::Universe, TCmdCommand::Notify);
    text.SetArgument1(CArg(std::string("label")));

    CCmdMacro macro;
    macro.Add(levels);
    const CColour8* pixels = macro.GetItem(0).GetArgument1().GetImage().GetData();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        macro.Reset();
        macro.Add(number);
        EXPECT_EQ(macro.GetItem(0).GetArgument1().GetType(), arFloat);
        EXPECT_EQ(macro.GetItem(0).GetArgument1().GetImage().GetSize(), 0u);
        EXPECT_EQ(macro.GetItem(0).Marshal(), number.Marshal());
        macro.Reset();
        macro.Add(levels);
        EXPECT_EQ(macro.GetItem(0).GetArgument1().GetImage().GetData(), pixels);
        EXPECT_EQ(macro.GetItem(0).Marshal(), levels.Marshal());
    }
    // A third kind takes the place of the kept item without a picture; all
    // still read as added.
    for (const CCmdItem* item : {&text, &number, &levels, &text}) {
        macro.Reset();
        macro.Add(*item);
        EXPECT_EQ(macro.GetItem(0).Marshal(), item->Marshal());
    }
    // A copy is its items alone.
    const CCmdMacro copy(macro);
    ASSERT_EQ(copy.GetCount(), 1u);
    EXPECT_EQ(copy.GetItem(0).Marshal(), text.Marshal());
}

} // namespace cmd_macro_test
