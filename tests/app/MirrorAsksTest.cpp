// The asks beside a mirror table, on a small state of three values: what a
// code asks for and with what, how the engine side answers a held request,
// and how a reply of two values is stored, told and counted.

#include "app/MirrorAsks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirror_asks_test {

using C = TCmdCommand;

struct SState {
    unsigned offset = 0;
    unsigned kind = 0;
    std::string label;
};

constexpr SMirrorField<SState> c_fields[] = {
    MirrorMember<&SState::offset>(ncOffset, C::ccGetOffset),
    MirrorMember<&SState::kind>(ncType, C::ccGetType),
    MirrorMember<&SState::label>(ncLabel, C::GetLabel),
};
constexpr CMirrorTable<SState> c_table(c_fields);

constexpr SMirrorAsk c_ask_list[] = {
    {ncAll, C::ccGetOffsetType, C::ccGetOffset, C::ccGetType, true},
    {ncAll, C::ccGetCountRange},
    {ncOffset, C::ccGetOffset, C::ccGetOffset, SMirrorAsk::c_none, true},
    {ncModified},
};
constexpr CMirrorAsks<SState> c_asks(c_ask_list);
constexpr CMirrorAsks<SState> c_asks_all(c_ask_list, CMirrorAsks<SState>::TUnknownCode::AsksEverything);

CCmdItem Item(C command, const CArg& first = CArg(), const CArg& second = CArg()) {
    CCmdItem item(TCmdRecepient::PersModelRange, command);
    item.SetIndex(0, 3);
    item.SetArgument1(first);
    item.SetArgument2(second);
    return item;
}

std::vector<std::string> Texts(const CCmdMacro& macro) {
    std::vector<std::string> texts;
    for (unsigned i = 0; i < macro.GetCount(); ++i) {
        const CCmdItem& item = macro.GetItem(i);
        texts.push_back(std::to_string(static_cast<int>(item.GetCommand())) + " " +
                        CArg::TypeToString(item.GetArgument1().GetType()) + item.GetArgument1().SaveToString() + " " +
                        item.GetArgument2().SaveToString());
    }
    return texts;
}

std::string Text(C command, const CArg& first = CArg(), const CArg& second = CArg()) {
    CCmdMacro macro;
    macro.Add(Item(command, first, second));
    return Texts(macro)[0];
}

// Held asks carry the mirror's values; a code of the rows alone asks the
// rows; a code nobody names asks as the policy says, and a named code may
// ask for nothing.
TEST(MirrorAsks, ACodeAsksItsAsksWithTheHeldValuesElseItsRows) {
    const SState state{7, 2, "Iris"};
    const std::string pair = Text(C::ccGetOffsetType, CArg(7u), CArg(2u));
    const std::string count = Text(C::ccGetCountRange);
    const struct {
        const CMirrorAsks<SState>* asks;
        unsigned code;
        std::vector<std::string> requests;
        bool asked;
    } cases[] = {
        {&c_asks, ncAll, {pair, count}, true},
        {&c_asks, ncOffset, {Text(C::ccGetOffset, CArg(7u))}, true},
        {&c_asks, ncLabel, {Text(C::GetLabel)}, true},
        {&c_asks, ncModified, {}, false},
        {&c_asks, ncSpeed, {}, false},
        {&c_asks_all, ncSpeed, {pair, count}, true},
        {&c_asks_all, ncModified, {}, false},
    };
    for (const auto& c : cases) {
        CCmdMacro requests;
        EXPECT_EQ(c.asks->AddRequestsOrRows(c_table, state, c.code, Item(C::Notify, CArg(c.code)), requests), c.asked)
            << c.code;
        EXPECT_EQ(Texts(requests), c.requests) << c.code;
    }
}

// The engine side answers a held request only when the values it carries
// differ, a bare one always, and a row's get through the table.
TEST(MirrorAsks, AHeldRequestIsAnsweredOnlyWhenItsValuesDiffer) {
    const SState state{7, 2, "Iris"};
    const struct {
        CCmdItem request;
        bool handled;
        std::vector<std::string> replies;
    } cases[] = {
        {Item(C::ccGetOffsetType, CArg(7u), CArg(2u)), true, {}},
        {Item(C::ccGetOffsetType, CArg(7u), CArg(3u)), true, {Text(C::ccGetOffsetType, CArg(7u), CArg(2u))}},
        {Item(C::ccGetOffsetType), true, {Text(C::ccGetOffsetType, CArg(7u), CArg(2u))}},
        {Item(C::ccGetOffset, CArg(7.0f)), true, {Text(C::ccGetOffset, CArg(7u))}},
        {Item(C::GetLabel, CArg("x")), true, {Text(C::GetLabel, CArg("Iris"))}},
        {Item(C::ccGetCountRange), false, {}},
        {Item(C::SetLabel, CArg("x")), false, {}},
    };
    for (const auto& c : cases) {
        CCmdMacro replies;
        EXPECT_EQ(c_asks.AnswerOrRow(c_table, state, c.request, replies), c.handled)
            << static_cast<int>(c.request.GetCommand());
        EXPECT_EQ(Texts(replies), c.replies) << static_cast<int>(c.request.GetCommand());
    }
}

// A reply of two values stores both through their rows and tells each that
// changed in argument order; a value of another kind is counted and stores
// nothing; a reply of an ask without rows is left to the mirror.
TEST(MirrorAsks, ARepliedPairIsStoredThroughItsRows) {
    SState state;
    SMirrorCounters counters;
    std::vector<unsigned> told;
    const auto take = [&](const CCmdItem& reply) {
        return c_asks.TakeOrRow(c_table, state, reply, counters, [&told](unsigned code) { told.push_back(code); });
    };
    EXPECT_TRUE(take(Item(C::ccGetOffsetType, CArg(4u), CArg(9u))));
    EXPECT_EQ(told, (std::vector<unsigned>{ncOffset, ncType}));
    told.clear();
    EXPECT_TRUE(take(Item(C::ccGetOffsetType, CArg(4u), CArg("nine"))));
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(counters.wrong_kind, 1u);
    EXPECT_EQ(state.kind, 9u);
    EXPECT_TRUE(take(Item(C::GetLabel, CArg("Zoom"))));
    EXPECT_EQ(told, std::vector<unsigned>{ncLabel});
    EXPECT_FALSE(take(Item(C::ccGetCountRange, CArg(3u))));
    EXPECT_EQ(counters.unknown, 0u);
}

} // namespace mirror_asks_test
