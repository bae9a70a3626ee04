/*
 * Pins the pipe-separated text form of a command item and the fields each resetting call touches.
 * Marshal writes recipient, command, seven index levels and two type-and-text pairs, and Unmarshal
 * reads them back in that order into a reset item. Expected values are mostly spelled out as
 * numbers and strings, so renumbering an enum or reordering a field fails here. The index helper
 * is shared by most tests, which compare all seven levels at once.
 */
#include "app/CmdItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lists the levels from outermost to deepest, so an element's place equals the position
// SetIndex(position, value) takes.
std::vector<int> Indices(const CCmdItem& item) {
    return {item.GetIndex(),
            item.GetIndexSub(),
            item.GetIndexSubSub(),
            item.GetIndexSubSubSub(),
            item.GetIndexSubSubSubSub(),
            item.GetIndexSubSubSubSubSub(),
            item.GetIndexSubSubSubSubSubSub()};
}

// -1 marks a level as not set, which leaves 0 usable as a real index.
const std::vector<int> c_no_indices(7, -1);

TEST(CmdItem, FreshItemsAreUnaddressed) {
    const CCmdItem item;
    // The numbers of the Unset values are checked as literals because they go into the marshalled
    // text of a fresh item.
    EXPECT_EQ(static_cast<int>(item.GetRecepient()), 188);
    EXPECT_EQ(static_cast<int>(item.GetCommand()), 397);
    EXPECT_EQ(CmdRecepientToString(item.GetRecepient()), "Unknown");
    EXPECT_EQ(CmdCommandToString(item.GetCommand()), "Unknown");
    EXPECT_EQ(Indices(item), c_no_indices);
    EXPECT_EQ(item.GetArgument1().GetType(), arUnknown);
    EXPECT_EQ(item.GetArgument2().GetType(), arUnknown);
    EXPECT_EQ(item.GetReturnAddress(), CIpAddress());

    EXPECT_EQ(CCmdItem(TCmdRecepient::CueList).GetCommand(), TCmdCommand::Unset);
    EXPECT_EQ(CCmdItem(TCmdCommand::GetCount).GetRecepient(), TCmdRecepient::Unset);
    const CCmdItem both(TCmdRecepient::Engine, TCmdCommand::ccDigest);
    EXPECT_EQ(both.GetRecepient(), TCmdRecepient::Engine);
    EXPECT_EQ(both.GetCommand(), TCmdCommand::ccDigest);
    EXPECT_EQ(Indices(both), c_no_indices);
}

TEST(CmdItem, SetIndexByPositionIgnoresPositionsBeyondTheSeventhLevel) {
    for (unsigned position = 0; position < 7; ++position) {
        CCmdItem item;
        item.SetIndex(position, 5);
        std::vector<int> expected = c_no_indices;
        expected[position] = 5;
        EXPECT_EQ(Indices(item), expected) << position;
    }
    // 7 is the first position past the last level, and 0xFFFFFFFF is what -1 becomes as an
    // unsigned.
    for (unsigned position : {7u, 8u, 0xFFFFFFFFu}) {
        CCmdItem item;
        item.SetIndex(position, 5);
        EXPECT_EQ(Indices(item), c_no_indices) << position;
    }
}

TEST(CmdItem, InitialiseAndClearArgumentsEachResetTheirOwnFields) {
    CCmdItem item(TCmdRecepient::Cue, TCmdCommand::SetLabel);
    // With one parameter SetIndex sets the outermost level; the deepest is set next, so a reset
    // that stops short of either end shows.
    item.SetIndex(2);
    item.SetIndexSubSubSubSubSubSub(9);
    item.SetArgument(CArg("name"));
    item.SetArgument2(CArg(7u));
    item.SetReturnAddress(CIpAddress("10.0.0.9:6000"));

    CCmdItem initialised = item;
    initialised.Initialise();
    // Initialise resets the path alone: the command and the arguments outlive it.
    EXPECT_EQ(Indices(initialised), c_no_indices);
    EXPECT_EQ(initialised.GetArgument1(), CArg("name"));
    EXPECT_EQ(initialised.GetCommand(), TCmdCommand::SetLabel);

    CCmdItem cleared = item;
    cleared.ClearArguments();
    EXPECT_EQ(cleared.GetArgument1().GetType(), arUnknown);
    EXPECT_EQ(cleared.GetArgument2().GetType(), arUnknown);
    // Nothing of the old values stays behind the new type, as it would in
    // an assigned value.
    EXPECT_EQ(cleared.GetArgument1().GetString(), "");
    // A type of Unknown would not reveal a picture left behind, so the pixel count is checked too:
    // 3 x 2 pixels before, 0 after.
    CCmdItem pictured = item;
    pictured.SetArgument2(CArg(COrvelImage(3, 2, CColour8(1, 2, 3, 255))));
    pictured.ClearArguments();
    EXPECT_EQ(pictured.GetArgument2().GetImage().GetSize(), 0u);
    EXPECT_EQ(cleared.GetIndex(), 2);
    EXPECT_EQ(cleared.GetRecepient(), TCmdRecepient::Cue);
    EXPECT_EQ(cleared.GetReturnAddress(), CIpAddress("10.0.0.9:6000"));

    // The copies were deep: the original kept everything.
    EXPECT_EQ(item.GetArgument(), CArg("name"));
    EXPECT_EQ(item.GetIndexSubSubSubSubSubSub(), 9);
}

TEST(CmdItem, MarshalWritesThirteenFields) {
    // Two ids, seven indices and two pairs make 13 fields, each closed by a bar, the last
    // included. An Unknown value writes "-" as its text.
    EXPECT_EQ(CCmdItem().Marshal(), "188|397|-1|-1|-1|-1|-1|-1|-1|Unknown|-|Unknown|-|");

    // SetLabel is 16, so the command set here is 65552; its low 16 bits give the 16 expected
    // below.
    CCmdItem item(TCmdRecepient::CueList,
                  static_cast<TCmdCommand>(static_cast<int32_t>(TCmdCommand::SetLabel) | 0x10000));
    item.SetIndex(2);
    item.SetIndexSub(-7);
    item.SetArgument1(CArg("Front wash"));
    item.SetArgument2(CArg(42u));
    item.SetReturnAddress(CIpAddress("10.0.0.9:6000"));
    // The command keeps its low 16 bits; the return address is not written.
    EXPECT_EQ(item.Marshal(), "47|16|2|-7|-1|-1|-1|-1|-1|String|Front wash|Unsigned|42|");
}

TEST(CmdItem, UnmarshalReadsBackWhatMarshalWrote) {
    CCmdItem item(TCmdRecepient::PlaybackFader, TCmdCommand::SetLevel);
    for (unsigned level = 0; level < 7; ++level) {
        // Gives -3, 997, 1997 up to 5997: each level differs, so two swapped levels would show,
        // and one is negative.
        item.SetIndex(level, static_cast<int>(level * 1000) - 3);
    }
    item.SetArgument1(CArg(CTime(1, 2, 3)));
    item.SetArgument2(CArg(CIpAddress("10.0.0.9:6000")));
    CCmdItem read;
    ASSERT_TRUE(read.Unmarshal(item.Marshal()));
    EXPECT_EQ(read.Marshal(), item.Marshal());
    EXPECT_EQ(Indices(read), Indices(item));
    EXPECT_EQ(read.GetArgument1(), item.GetArgument1());
    EXPECT_EQ(read.GetArgument2(), item.GetArgument2());
}

// One text with what must be read from it. The ids are plain ints so that numbers without an
// enumerator fit, and `indices` holds just the leading levels that were read.
struct SUnmarshalCase {
    const char* text;
    bool result;
    int recipient;
    int command;
    std::vector<int> indices;
};

class CmdItemUnmarshal : public testing::TestWithParam<SUnmarshalCase> {};

TEST_P(CmdItemUnmarshal, ReadsFieldsUntilTheEndOrTheFirstBadOne) {
    const SUnmarshalCase& c = GetParam();
    // The item starts with values in every group of fields, so one that survives a successful or
    // failed read is caught.
    CCmdItem item(TCmdRecepient::Engine, TCmdCommand::Clear);
    item.SetIndex(4, 4);
    item.SetArgument(CArg("before"));
    EXPECT_EQ(item.Unmarshal(c.text), c.result);
    EXPECT_EQ(static_cast<int>(item.GetRecepient()), c.recipient);
    EXPECT_EQ(static_cast<int>(item.GetCommand()), c.command);
    std::vector<int> expected = c.indices;
    // Pads the levels not listed: {2, -3} becomes 2, -3 and five times -1.
    expected.resize(7, -1);
    EXPECT_EQ(Indices(item), expected);
    EXPECT_EQ(item.GetArgument1().GetType(), arUnknown);
}

// Running out of text is a success, but an empty field before a bar is a failure: "5|13|" passes
// while "5||" fails with the recipient kept. Indices must fit a signed 32-bit int, so 2147483648
// fails and leaves the level before it at 1. A recipient may go up to 4294967295, which reads as
// -1 here. Signs are allowed before digits; spaces and hex are not.
INSTANTIATE_TEST_SUITE_P(Texts, CmdItemUnmarshal,
                         testing::Values(
                             // A fresh item after the first bad field, or fewer fields than written.
                             SUnmarshalCase{"5|13", true, 5, 13, {}}, SUnmarshalCase{"5|x", false, 5, 397, {}},
                             SUnmarshalCase{"5", true, 5, 397, {}}, SUnmarshalCase{"5|13|", true, 5, 13, {}},
                             SUnmarshalCase{"|", false, 188, 397, {}}, SUnmarshalCase{"||", false, 188, 397, {}},
                             SUnmarshalCase{"5||", false, 5, 397, {}}, SUnmarshalCase{"x|13", false, 188, 397, {}},
                             SUnmarshalCase{"+5|13|+2|-3", true, 5, 13, {2, -3}},
                             SUnmarshalCase{"5|13|2147483647|-2147483648", true, 5, 13, {2147483647, -2147483648}},
                             SUnmarshalCase{"5|13|1|2147483648", false, 5, 13, {1}},
                             SUnmarshalCase{"5|13|1|-2147483649", false, 5, 13, {1}},
                             SUnmarshalCase{"5|13|99999999999999999999", false, 5, 13, {}},
                             SUnmarshalCase{"4294967296|13", false, 188, 397, {}},
                             SUnmarshalCase{"4294967295|13", true, -1, 13, {}},
                             SUnmarshalCase{"5|13|-", false, 5, 13, {}}, SUnmarshalCase{"5|13|+", false, 5, 13, {}},
                             SUnmarshalCase{"5|13| 1", false, 5, 13, {}}, SUnmarshalCase{"5|13|1 ", false, 5, 13, {}},
                             SUnmarshalCase{"5|13|0x1", false, 5, 13, {}},
                             SUnmarshalCase{"5|13|1|2|3|4|5|6|7|", true, 5, 13, {1, 2, 3, 4, 5, 6, 7}},
                             SUnmarshalCase{"5|13|1|2|3|4|5|6|7", true, 5, 13, {1, 2, 3, 4, 5, 6, 7}}));

// Differs from a bad first field such as "x|13", which also returns false but leaves a reset item.
TEST(CmdItem, UnmarshalOfEmptyTextChangesNothing) {
    CCmdItem item(TCmdRecepient::Engine, TCmdCommand::Clear);
    item.SetIndex(3);
    item.SetArgument(CArg("kept"));
    EXPECT_FALSE(item.Unmarshal(""));
    EXPECT_EQ(item.Marshal(), "72|12|3|-1|-1|-1|-1|-1|-1|String|kept|Unknown|-|");
}

TEST(CmdItem, UnmarshalReadsArgumentsAsTypeAndTextPairs) {
    // Ends with a bar after the seventh index, so whatever is appended starts at the first
    // argument's type.
    const std::string head = "47|16|2|-1|-1|-1|-1|-1|-1|";
    CCmdItem item;

    // Fields after the second pair are ignored and do not make the read fail.
    ASSERT_TRUE(item.Unmarshal(head + "String|a|Unsigned|7|whatever|follows"));
    EXPECT_EQ(item.GetArgument1(), CArg("a"));
    EXPECT_EQ(item.GetArgument2(), CArg(7u));

    // A text holding "|" is cut there and the rest is read as the next pair.
    ASSERT_TRUE(item.Unmarshal(head + "String|a|b|Unsigned|7|"));
    EXPECT_EQ(item.GetArgument1(), CArg("a"));
    // Here "b" was taken as the type name and "Unsigned" as its text, so the 7 is never reached.
    EXPECT_EQ(item.GetArgument2().GetType(), arUnknown);

    // Type names ignore case; an unknown one gives an Unknown value.
    ASSERT_TRUE(item.Unmarshal(head + "bogus|xyz|unsigned|9"));
    EXPECT_EQ(item.GetArgument1().GetType(), arUnknown);
    // The text after an unknown type is still consumed; otherwise "xyz" would be taken as the
    // second type.
    EXPECT_EQ(item.GetArgument2(), CArg(9u));

    // A type without its text keeps the type's empty value.
    ASSERT_TRUE(item.Unmarshal(head + "Float"));
    EXPECT_EQ(item.GetArgument1().GetType(), arFloat);
    EXPECT_EQ(static_cast<float>(item.GetArgument1()), 0.0f);
    EXPECT_EQ(item.GetArgument2().GetType(), arUnknown);

    // A text the type cannot read leaves its empty value.
    ASSERT_TRUE(item.Unmarshal(head + "Unsigned|x|Time|25:99"));
    // Unlike a bad index, an unreadable argument text does not make Unmarshal return false, and
    // the second pair is still read.
    EXPECT_EQ(item.GetArgument1().GetType(), arUnsigned);
    EXPECT_EQ(item.GetArgument1().GetUnsigned(), 0u);
    EXPECT_EQ(item.GetArgument2().GetType(), arTime);
    EXPECT_EQ(item.GetRecepient(), TCmdRecepient::CueList);
    EXPECT_EQ(item.GetIndex(), 2);
}

} // namespace
