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

} // namespace cmd_macro_test
