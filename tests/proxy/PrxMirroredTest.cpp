// The pieces a mirror uses for the replies and reports it takes with code of
// its own.

#include "proxy/PrxMirrored.h"

#include "proxy/MirrorTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace prx_mirrored_test {

using C = TCmdCommand;

// Checks how a table-driven reply taker and a report test sort incoming items by command and by
// the kind of their first argument. SLister stands in for a mirror: the handler in the table
// writes its count, and Send flattens the macros it is given into a list of commands that the test
// can compare.
struct SLister {
    unsigned count = 0;
    std::vector<TCmdCommand> sent;
    SMirrorCounters counters;
    void Send(const CCmdMacro& macro) {
        for (unsigned i = 0; i < macro.GetCount(); ++i) {
            sent.push_back(macro.GetItem(i).GetCommand());
        }
    }
};

constexpr SPrxOwnReply<SLister> c_replies[] = {
    {C::GetCount, arUnsigned,
     [](SLister& lister, const CCmdItem& reply, CCmdMacro& requests) {
         // Reached only for a number. A count of 2 puts two digest requests into the macro; a
         // count of 0 leaves it empty.
         lister.count = reply.GetArgument1().GetUnsigned();
         for (unsigned i = 0; i < lister.count; ++i) {
             requests.Add(CCmdItem(TCmdRecepient::Colour, C::ccDigest));
         }
     }},
};

CCmdItem Item(C command, const CArg& value) {
    CCmdItem item(TCmdRecepient::ColourLibrary, command);
    item.SetArgument1(value);
    return item;
}

TEST(PrxMirrored, AnOwnReplyIsTakenWhenOfItsKindAndWhatItAsksIsSentOnce) {
    SLister lister;
    EXPECT_TRUE(PrxTakeOwnReply(lister, c_replies, Item(C::GetCount, CArg(2u)), lister.counters));
    EXPECT_EQ(lister.count, 2u);
    EXPECT_EQ(lister.sent, (std::vector<TCmdCommand>{C::ccDigest, C::ccDigest}));

    lister.sent.clear();
    EXPECT_TRUE(PrxTakeOwnReply(lister, c_replies, Item(C::GetCount, CArg(0u)), lister.counters));
    EXPECT_EQ(lister.count, 0u);
    EXPECT_TRUE(lister.sent.empty()) << "nothing asked, nothing sent";

    // True here means that a row owns the command, not that its handler ran. The text "7" would
    // give 7 if it were converted, so a count still at 0 shows that the handler was passed over.
    EXPECT_TRUE(PrxTakeOwnReply(lister, c_replies, Item(C::GetCount, CArg("7")), lister.counters));
    EXPECT_EQ(lister.count, 0u) << "a reply of another kind changes nothing";
    EXPECT_EQ(lister.counters.wrong_kind, 1u);

    EXPECT_FALSE(PrxTakeOwnReply(lister, c_replies, Item(C::GetLabel, CArg("A")), lister.counters));
    EXPECT_EQ(lister.counters.unknown, 0u) << "what is no row's is left to the caller";
}

TEST(PrxMirrored, AReportIsOfTheCodesGivenOnlyAsANumber) {
    // The false cases fail in one respect each: a code outside the list, a text argument, and a
    // different command carrying a listed code.
    const struct {
        CCmdItem item;
        bool of;
    } cases[] = {
        {Item(C::Notify, CArg(static_cast<unsigned>(ncRelease))), true},
        {Item(C::Notify, CArg(static_cast<unsigned>(ncModified))), true},
        {Item(C::Notify, CArg(static_cast<unsigned>(ncAll))), false},
        {Item(C::Notify, CArg("6")), false},
        {Item(C::GetCount, CArg(static_cast<unsigned>(ncRelease))), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrxIsReportOf(c.item, {ncRelease, ncModified}), c.of) << ItemText(c.item);
    }
}

} // namespace prx_mirrored_test
