/*
 * Plays the engine to a CPrxOptions mirror and checks what the mirror stores, what it asks for and
 * what it tells its observer. Messages go in through Receive, directly or by Feed; requests and
 * commands come out on the recording engine's queue, and told codes come back from the observer. A
 * change code makes the mirror ask, a fitting reply makes it store and tell, and a setter only
 * sends, so a mirrored value moves when the engine's reply arrives. Reading the queue empties it,
 * so a test drops earlier requests before it checks later ones.
 */
#include "proxy/core/PrxOptions.h"

#include "app/App.h"
#include "proxy/MirrorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace prx_options_test {

using C = TCmdCommand;

// The settings' reply or report.
CCmdItem Reply(C command, const CArg& value, int index = -1) {
    // The index is put into the address even for settings that have no entries; those carry -1. A
    // forward entry sent without an index therefore arrives as entry -1.
    return KitItem(TCmdRecepient::Options, command, {index}, value);
}

// The same address as Reply but no value given, which is how the mirror's get requests are
// expected to look.
CCmdItem Request(C command, int index = -1) {
    return KitItem(TCmdRecepient::Options, command, {index});
}

// The texts keep the order of the commands, and the tests compare whole vectors, so a request in
// another place fails just as a missing one does.
std::vector<std::string> Requests(std::initializer_list<C> commands) {
    std::vector<CCmdItem> items;
    for (C command : commands) {
        items.push_back(Request(command));
    }
    return ItemTexts(items);
}

// Every request of a code 0, in the order the settings are asked.
const std::vector<std::string> c_everything = Requests({
    C::ccGetActionTaskType,
    C::ccGetActionTouchScreenType,
    C::ccGetActionSource,
    C::ccGetPatternType,
    C::ccGetEnableKeyboard,
    C::ccGetCheckUpdates,
    C::ccGetCheckData,
    C::ccGetLanguage,
    C::ccGetTabColour,
    C::ccGetTabOptions,
    C::ccGetTabPlay,
    C::ccGetScrollMonitor,
    C::ccGetScreenSize,
    C::ccGetLastSaved,
    C::ccGetFanningScalePan,
    C::ccGetFanningScaleTilt,
    C::ccGetLastCheckUpdate,
    C::ccGetLastCheckData,
    C::ccGetGeneratorAttribute,
    C::ccGetGeneratorOrder,
    C::ccGetGeneratorArgument1,
    C::ccGetGeneratorArgument2,
    C::ccGetColourMixHtp,
    C::ccGet24HoursClock,
    C::ccGetCountForwardOsc,
    C::ccGetCountForwardUdp,
    C::ccGetForwardOsc,
    C::ccGetForwardUdp,
    C::ccGetTrackCursor,
    C::ccGetAudioOutEnabled,
    C::ccGetAutoSave,
});

// The mirror below a root on the engine root's real queue, watched by a
// screen stand-in.
class PrxOptions : public testing::Test {
protected:
    // Members are built in the order of their declaration, not of this list: the engine first,
    // then the root that points to it, then the mirror that points to the root. Moving a
    // declaration would hand out a pointer to an object not yet built.
    PrxOptions() : m_root(&m_engine), m_mirror(&m_root) { m_observer.AddSubject(&m_mirror); }

    // What the mirror sent since the last call, undo items left out.
    std::vector<std::string> Sent() { return ItemTexts(m_engine.TakeItems()); }

    // Feeds the engine's messages and returns the codes the screen heard.
    std::vector<unsigned> Feed(std::initializer_list<CCmdItem> items) { return KitFeed(m_mirror, m_observer, items); }

    // Declared first so that it is destroyed last, after the root and the mirror that send to it.
    CRecordingEngine m_engine;
    CProxy m_root;
    CPrxOptions m_mirror;
    // Declared after the mirror it watches, so it is destroyed before it.
    CRecordingObserver m_observer;
};

// Later tests build on these defaults. A reply counts as a change only against the value held, so
// the keyboard switch, which starts true, has to be fed false there to be told.
TEST_F(PrxOptions, StartsWithTheMirrorDefaults) {
    EXPECT_TRUE(m_mirror.GetEnableKeyboard());
    EXPECT_FALSE(m_mirror.GetCheckData());
    EXPECT_TRUE(m_mirror.GetColourMixHtp());
    EXPECT_TRUE(m_mirror.GetAutoSave());
    EXPECT_TRUE(m_mirror.GetAudioOutEnabled());
    EXPECT_FALSE(m_mirror.GetForwardOsc());
    EXPECT_EQ(m_mirror.GetCountForwardUdp(), 0u);
    EXPECT_EQ(m_mirror.GetLatitude(), 0.0f);
    EXPECT_EQ(m_mirror.GetUtc(), 0);
    EXPECT_EQ(m_mirror.GetLastCheckUpdate(), CDate(2007, 1, 1));
    EXPECT_EQ(m_mirror.GetGeneratorArgument(1), CArg());
    EXPECT_TRUE(m_mirror.GetLastSaved().empty());
    // Building the mirror asks for nothing by itself; requests begin with the first change code.
    EXPECT_TRUE(Sent().empty());
}

// Each change code asks for its values in one macro without undo items,
// addressed as the report was.
TEST_F(PrxOptions, ChangeCodesAskForTheirValues) {
    // One row is a code the engine reports and the exact list of get commands it must cause.
    struct SCase {
        unsigned code;
        std::vector<std::string> requests;
    };
    // A code without a request of its own, such as ncLabel, falls back to the full list, while
    // ncModified asks for nothing. One code can stand for several values: ncGeneratorArgument does
    // not say which argument changed, so both are asked. The forward codes ask for the switch and
    // the count; the entries follow only when the count reply comes.
    const SCase cases[] = {
        {ncModified, {}},
        {ncAll, c_everything},
        {ncLabel, c_everything},
        {ncFilename, Requests({C::ccGetLastSaved})},
        {ncScreenSize, Requests({C::ccGetScreenSize})},
        {ncCheckUpdates, Requests({C::ccGetCheckUpdates})},
        {ncCheckData, Requests({C::ccGetCheckData})},
        {ncTabColour, Requests({C::ccGetTabColour})},
        {ncTabOptions, Requests({C::ccGetTabOptions})},
        {ncTabPlay, Requests({C::ccGetTabPlay})},
        {ncFanningPan, Requests({C::ccGetFanningScalePan})},
        {ncFanningTilt, Requests({C::ccGetFanningScaleTilt})},
        {ncGeneratorArgument, Requests({C::ccGetGeneratorArgument1, C::ccGetGeneratorArgument2})},
        {ncGeneratorAttribute, Requests({C::ccGetGeneratorAttribute})},
        {ncGeneratorOrder, Requests({C::ccGetGeneratorOrder})},
        {ncLastCheckUpdate, Requests({C::ccGetLastCheckUpdate})},
        {ncLastCheckData, Requests({C::ccGetLastCheckData})},
        {nc24HoursClock, Requests({C::ccGet24HoursClock})},
        {ncForwardOsc, Requests({C::ccGetForwardOsc, C::ccGetCountForwardOsc})},
        {ncForwardUdp, Requests({C::ccGetForwardUdp, C::ccGetCountForwardUdp})},
        {ncTrackCursor, Requests({C::ccGetTrackCursor})},
        {ncAutoSave, Requests({C::ccGetAutoSave})},
    };
    // Guards the table's own expectation: a command dropped from or added to the list has to be
    // changed here as well. The forward entries are not among the 31, as their number is unknown
    // until a count arrives.
    EXPECT_EQ(c_everything.size(), 31u);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.code);
        // The mirror stays the same for all rows, which is harmless because a report changes no
        // value and TakeMacros empties the queue after it.
        m_mirror.Receive(KitReport(TCmdRecepient::Options, {}, c.code));
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        // No request means no macro at all, not an empty one. ASSERT leaves the whole test on
        // failure, which keeps the lines below from reading a macros[0] that is not there.
        ASSERT_EQ(macros.size(), c.requests.empty() ? 0u : 1u);
        if (!macros.empty()) {
            // Asking for a value must not become a step the user can undo.
            EXPECT_FALSE(macros[0].GetUndoable());
            EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), c.requests);
        }
    }
    // No undo step came of them.
    EXPECT_FALSE(m_root.CanUndo());
}

// A reply that differs is stored and told with its code; the same reply
// again is neither.
TEST_F(PrxOptions, RepliesThatDifferAreStoredAndTold) {
    // The command and value form the reply, code is what the screen must hear, and holds reads the
    // value back through the mirror's getter.
    struct SCase {
        C command;
        CArg value;
        unsigned code;
        std::function<bool(const CPrxOptions&)> holds;
    };
    // Stands outside the table because a lambda in it captures this by reference and runs in the
    // loop below.
    CArg ratio(0.5f);
    // Every value differs from what a fresh mirror holds, otherwise nothing would be told.
    // Settings such as the tabs are told as ncAll, even though the engine's report of them has a
    // code of its own: ncTabPlay asks for the tab, but its reply is told as ncAll. Index 7 reads
    // the second generator argument, so an index above 1 does not fail.
    const SCase cases[] = {
        {C::ccGetEnableKeyboard, CArg(false), ncAll, [](auto& m) { return !m.GetEnableKeyboard(); }},
        {C::ccGetCheckUpdates, CArg(false), ncAll, [](auto& m) { return !m.GetCheckUpdates(); }},
        {C::ccGetLanguage, CArg("Deutsch"), ncLanguage, [](auto& m) { return m.GetLanguage() == "Deutsch"; }},
        {C::ccGetAutoSave, CArg(false), ncAutoSave, [](auto& m) { return !m.GetAutoSave(); }},
        {C::ccGetCheckData, CArg(true), ncAll, [](auto& m) { return m.GetCheckData(); }},
        {C::ccGetLastCheckData, CArg(CDate(2025, 3, 4)), ncLastCheckData,
         [](auto& m) { return m.GetLastCheckData() == CDate(2025, 3, 4); }},
        {C::ccGetTabPlay, CArg(2u), ncAll, [](auto& m) { return m.GetTabPlay() == 2; }},
        {C::ccGetTabColour, CArg(3u), ncAll, [](auto& m) { return m.GetTabColour() == 3; }},
        {C::ccGetTabOptions, CArg(4u), ncAll, [](auto& m) { return m.GetTabOptions() == 4; }},
        {C::ccGetScrollMonitor, CArg(5u), ncAll, [](auto& m) { return m.GetScrollMonitor() == 5; }},
        {C::ccGetActionTaskType, CArg(6u), ncActionTaskType, [](auto& m) { return m.GetActionTaskType() == 6; }},
        {C::ccGetPatternType, CArg(7u), ncPatternType, [](auto& m) { return m.GetPatternType() == 7; }},
        {C::ccGetActionSource, CArg(8u), ncActionSource, [](auto& m) { return m.GetActionSource() == 8; }},
        {C::ccGetActionTouchScreenType, CArg(9u), ncTouchScreenType,
         [](auto& m) { return m.GetActionTouchScreenType() == 9; }},
        {C::ccGetColourMixHtp, CArg(false), ncColourMixHtp, [](auto& m) { return !m.GetColourMixHtp(); }},
        {C::ccGet24HoursClock, CArg(false), nc24HoursClock, [](auto& m) { return !m.Get24HoursClock(); }},
        {C::ccGetScreenSize, CArg(4u), ncScreenSize, [](auto& m) { return m.GetScreenSize() == 4; }},
        {C::ccGetGeneratorAttribute, CArg(11u), ncGeneratorAttribute,
         [](auto& m) { return m.GetGeneratorAttribute() == 11; }},
        {C::ccGetGeneratorArgument1, ratio, ncGeneratorArgument,
         [&](auto& m) { return m.GetGeneratorArgument(0) == ratio; }},
        {C::ccGetGeneratorArgument2, CArg("ramp"), ncGeneratorArgument,
         [](auto& m) { return m.GetGeneratorArgument(7) == CArg("ramp"); }},
        {C::ccGetGeneratorOrder, CArg(2u), ncGeneratorOrder, [](auto& m) { return m.GetGeneratorOrder() == 2; }},
        {C::ccGetLastSaved, CArg("/data/show07.xml"), ncFilename,
         [](auto& m) { return m.GetLastSaved() == "/data/show07.xml"; }},
        {C::ccGetFanningScalePan, CArg(0.25f), ncFanningPan, [](auto& m) { return m.GetFanningScalePan() == 0.25f; }},
        {C::ccGetFanningScaleTilt, CArg(-1.5f), ncFanningTilt,
         [](auto& m) { return m.GetFanningScaleTilt() == -1.5f; }},
        {C::ccGetLastCheckUpdate, CArg(CDate(2026, 1, 2)), ncLastCheckUpdate,
         [](auto& m) { return m.GetLastCheckUpdate() == CDate(2026, 1, 2); }},
        {C::ccGetForwardOsc, CArg(true), ncForwardOsc, [](auto& m) { return m.GetForwardOsc(); }},
        {C::ccGetForwardUdp, CArg(true), ncForwardUdp, [](auto& m) { return m.GetForwardUdp(); }},
        {C::ccGetTrackCursor, CArg(false), ncTrackCursor, [](auto& m) { return !m.GetTrackCursor(); }},
        {C::ccGetAudioOutEnabled, CArg(false), ncSounds, [](auto& m) { return !m.GetAudioOutEnabled(); }},
    };
    for (const SCase& c : cases) {
        // The rows share the lines below, so the trace tells which command failed.
        SCOPED_TRACE(static_cast<int>(c.command));
        // Exactly one code is expected; a second one for the same reply would fail the comparison
        // too.
        EXPECT_EQ(Feed({Reply(c.command, c.value)}), std::vector<unsigned>{c.code});
        EXPECT_TRUE(c.holds(m_mirror));
        // The second feed finds the value already mirrored, which keeps a repeated reply from
        // refreshing the screen.
        EXPECT_TRUE(Feed({Reply(c.command, c.value)}).empty());
    }
    // A reply asks for nothing.
    EXPECT_TRUE(Sent().empty());
}

// A reply of another type than the settings send leaves the mirror as it is;
// so does a command the mirror does not know.
TEST_F(PrxOptions, IgnoresRepliesOfTheWrongType) {
    // The types must match exactly, with no conversion: 0u is not taken as false, 2.0f not as tab
    // 2, and a date written as text not as a date. The ccSetTabPlay item has the right type but is
    // no get command, so it is no reply.
    EXPECT_TRUE(Feed({Reply(C::ccGetEnableKeyboard, CArg(0u)), Reply(C::ccGetTabPlay, CArg(2.0f)),
                      Reply(C::ccGetLastSaved, CArg(1.0f)), Reply(C::ccGetLastCheckUpdate, CArg("2026-01-02")),
                      Reply(C::ccGetFanningScalePan, CArg(true)), Reply(C::ccGetOutputIpOsc, CArg("1.2.3.4"), 0),
                      Reply(C::ccGetCountForwardOsc, CArg(2.0f)), Reply(C::ccSetTabPlay, CArg(9u)),
                      Reply(C::ccGetUdpPort, CArg(9u))})
                    .empty());
    // Still the default; reading 0u as a switch would have turned it off.
    EXPECT_TRUE(m_mirror.GetEnableKeyboard());
    // Neither the 2.0f of the get reply nor the 9u of the set command got in.
    EXPECT_EQ(m_mirror.GetTabPlay(), 0u);
    EXPECT_EQ(m_mirror.GetCountForwardOsc(), 0u);
    // A report whose code is no number asks for nothing.
    m_mirror.Receive(Reply(C::Notify, CArg("0")));
    // Covers the feed above as well: the count of 2.0f was refused before any entry was asked for.
    EXPECT_TRUE(Sent().empty());
}

// The generator arguments compare as typed values: the same number of
// another type is a change.
TEST_F(PrxOptions, GeneratorArgumentsCompareAsTypedValues) {
    // A fresh argument is empty, so the first number is a change in any case; the next line is the
    // one that tests the type.
    EXPECT_EQ(Feed({Reply(C::ccGetGeneratorArgument1, CArg(1.0f))}), std::vector<unsigned>{ncGeneratorArgument});
    EXPECT_EQ(Feed({Reply(C::ccGetGeneratorArgument1, CArg(1u))}), std::vector<unsigned>{ncGeneratorArgument});
    // The stored argument takes over the type of the reply, here from float to unsigned, and not
    // just its number.
    EXPECT_EQ(m_mirror.GetGeneratorArgument(0).GetType(), arUnsigned);
}

TEST_F(PrxOptions, TheMirroredPathIsNoChange) {
    EXPECT_EQ(Feed({Reply(C::ccGetLastSaved, CArg("/data/show01.xml"))}), std::vector<unsigned>{ncFilename});
    EXPECT_TRUE(Feed({Reply(C::ccGetLastSaved, CArg("/data/show01.xml"))}).empty());
    // Differs in one character at the same length, so the whole text has to be compared.
    EXPECT_EQ(Feed({Reply(C::ccGetLastSaved, CArg("/data/show02.xml"))}), std::vector<unsigned>{ncFilename});
}

// A count reply cuts the list from its front or fills it with zero entries,
// asks for every entry and tells the code only when the length changed.
TEST_F(PrxOptions, CountRepliesResizeTheForwardLists) {
    const CIpAddress first("10.0.0.1:8000");
    const CIpAddress third("10.0.0.3:8002");
    // The list grows from 0 to 1, so the new length is told before any address is known.
    EXPECT_EQ(Feed({Reply(C::ccGetCountForwardOsc, CArg(1u))}), std::vector<unsigned>{ncForwardOsc});
    // The count reply says nothing about the addresses, so the mirror asks for the entries itself.
    EXPECT_EQ(Sent(), ItemTexts({Request(C::ccGetOutputIpOsc, 0)}));
    // The new entry was zero, so a real address is a change. Entries are told with the same code
    // as the length.
    EXPECT_EQ(Feed({Reply(C::ccGetOutputIpOsc, CArg(first), 0)}), std::vector<unsigned>{ncForwardOsc});

    // 1 to 3: two zero entries appended, all three asked for.
    EXPECT_EQ(Feed({Reply(C::ccGetCountForwardOsc, CArg(3u))}), std::vector<unsigned>{ncForwardOsc});
    // Entry 0 is asked for again although it is already known, because a new length can mean that
    // other entries moved.
    EXPECT_EQ(Sent(), ItemTexts({Request(C::ccGetOutputIpOsc, 0), Request(C::ccGetOutputIpOsc, 1),
                                 Request(C::ccGetOutputIpOsc, 2)}));
    // Growing adds at the end and leaves the known entry at its index.
    EXPECT_EQ(m_mirror.GetForwardOsc(0u), first);
    EXPECT_EQ(m_mirror.GetForwardOsc(2u), CIpAddress());
    // Entry 1 is still zero from the resize, so a zero address is no change and nothing is told.
    EXPECT_TRUE(Feed({Reply(C::ccGetOutputIpOsc, CArg(CIpAddress()), 1)}).empty());
    EXPECT_EQ(Feed({Reply(C::ccGetOutputIpOsc, CArg(third), 2)}), std::vector<unsigned>{ncForwardOsc});

    // 3 to 1: the first two go, the one left is asked for.
    EXPECT_EQ(Feed({Reply(C::ccGetCountForwardOsc, CArg(1u))}), std::vector<unsigned>{ncForwardOsc});
    // Only the remaining length is asked for, one entry after the cut.
    EXPECT_EQ(Sent(), ItemTexts({Request(C::ccGetOutputIpOsc, 0)}));
    EXPECT_EQ(m_mirror.GetCountForwardOsc(), 1u);
    // The list was first, zero, third. Dropping two from the front moves the third address from
    // index 2 to 0; a cut at the end would have left the first address here.
    EXPECT_EQ(m_mirror.GetForwardOsc(0u), third);

    // The UDP list apart from it: the same length asks again, tells nothing.
    EXPECT_EQ(Feed({Reply(C::ccGetCountForwardUdp, CArg(2u))}), std::vector<unsigned>{ncForwardUdp});
    // Drops the two requests of the first count, so that the check below sees only those caused by
    // the repeated one.
    Sent();
    EXPECT_TRUE(Feed({Reply(C::ccGetCountForwardUdp, CArg(2u))}).empty());
    // An equal count still asks for its entries, since addresses can change while the length
    // stays.
    EXPECT_EQ(Sent(), ItemTexts({Request(C::ccGetOutputIpUdp, 0), Request(C::ccGetOutputIpUdp, 1)}));
    EXPECT_EQ(m_mirror.GetCountForwardOsc(), 1u);
}

TEST_F(PrxOptions, ForwardEntriesOutsideTheListAreIgnored) {
    // Valid entries are now 0 and 1 for OSC and only 0 for UDP.
    Feed({Reply(C::ccGetCountForwardOsc, CArg(2u)), Reply(C::ccGetCountForwardUdp, CArg(1u))});
    Sent();
    const CIpAddress destination("192.168.1.9:9000");
    // The indices are far outside, missing (-1), one past the OSC end, one past the UDP end and
    // negative. UDP entry 1 would fit the longer OSC list, so each list has to check against its
    // own length.
    EXPECT_TRUE(
        Feed({Reply(C::ccGetOutputIpOsc, CArg(destination), 5), Reply(C::ccGetOutputIpOsc, CArg(destination)),
              Reply(C::ccGetOutputIpOsc, CArg(destination), 2), Reply(C::ccGetOutputIpUdp, CArg(destination), 1),
              Reply(C::ccGetOutputIpUdp, CArg(destination), -7)})
            .empty());
    // The last valid entry is untouched, so an index outside is dropped and not moved to the
    // nearest end.
    EXPECT_EQ(m_mirror.GetForwardOsc(1u), CIpAddress());
    // The UDP entry goes to the UDP list.
    EXPECT_EQ(Feed({Reply(C::ccGetOutputIpUdp, CArg(destination), 0)}), std::vector<unsigned>{ncForwardUdp});
    EXPECT_EQ(m_mirror.GetForwardUdp(0u), destination);
    // The same index in the other list stays zero.
    EXPECT_EQ(m_mirror.GetForwardOsc(0u), CIpAddress());
}

// A count that is negative as a signed number empties the list.
TEST_F(PrxOptions, ANegativeCountCountsAsNone) {
    // The list needs entries first, as emptying an empty list would tell nothing.
    Feed({Reply(C::ccGetCountForwardUdp, CArg(2u))});
    Sent();
    // The count arrives as 0xFFFFFFFF. Read as a signed number it is -1 and becomes 0; taken as it
    // stands it would ask for over four billion entries. The length goes from 2 to 0, so the code
    // is told.
    EXPECT_EQ(Feed({Reply(C::ccGetCountForwardUdp, CArg(static_cast<unsigned>(-1)))}),
              std::vector<unsigned>{ncForwardUdp});
    EXPECT_EQ(m_mirror.GetCountForwardUdp(), 0u);
    // An empty list leaves no entries to ask for.
    EXPECT_TRUE(Sent().empty());
    // 0x80000000 is the smallest negative 32-bit number, the other end of the range. It gives 0
    // again, and as the list is already empty nothing is told.
    EXPECT_TRUE(Feed({Reply(C::ccGetCountForwardUdp, CArg(0x80000000u))}).empty());
}

// Each setter's item; the ones sent only when different are called with a
// value the fresh mirror does not hold. None changes the mirror.
TEST_F(PrxOptions, SettersSendTheirCommands) {
    using P = CPrxOptions;
    struct SCase {
        std::function<void(P&)> call;
        CCmdItem sent;
    };
    // Captured by reference in the table's last two rows, so it has to outlive the loop.
    const CIpAddress destination("10.1.2.3:7001");
    // The seven switches at the top are set to the value the fresh mirror already holds and are
    // still sent, so these setters do not compare. Enumerations travel as unsigned numbers.
    // Generator index 5 goes out as the second argument. The forward rows name entries of an empty
    // list: the setters do not check the index but leave it to the engine.
    const SCase cases[] = {
        {[](P& m) { m.SetEnableKeyboard(true); }, Reply(C::ccSetEnableKeyboard, CArg(true))},
        {[](P& m) { m.SetCheckData(false); }, Reply(C::ccSetCheckData, CArg(false))},
        {[](P& m) { m.SetCheckUpdates(true); }, Reply(C::ccSetCheckUpdates, CArg(true))},
        {[](P& m) { m.SetAutoSave(true); }, Reply(C::ccSetAutoSave, CArg(true))},
        {[](P& m) { m.SetAudioOutEnabled(true); }, Reply(C::ccSetAudioOutEnabled, CArg(true))},
        {[](P& m) { m.Set24HoursClock(true); }, Reply(C::ccSet24HoursClock, CArg(true))},
        {[](P& m) { m.SetColourMixHtp(true); }, Reply(C::ccSetColourMixHtp, CArg(true))},
        {[](P& m) { m.SetActionSource(TActionSource(2)); }, Reply(C::ccSetActionSource, CArg(2u))},
        {[](P& m) { m.SetActionTaskType(TActionTaskType(3)); }, Reply(C::ccSetActionTaskType, CArg(3u))},
        {[](P& m) { m.SetActionTouchScreenType(TActionTouchScreenType(4)); },
         Reply(C::ccSetActionTouchScreenType, CArg(4u))},
        {[](P& m) { m.SetPatternType(TPatternType(5)); }, Reply(C::ccSetPatternType, CArg(5u))},
        {[](P& m) { m.SetScreenSize(TScreenSize(6)); }, Reply(C::ccSetScreenSize, CArg(6u))},
        {[](P& m) { m.SetScrollMonitor(7); }, Reply(C::ccSetScrollMonitor, CArg(7u))},
        {[](P& m) { m.SetTabPlay(1); }, Reply(C::ccSetTabPlay, CArg(1u))},
        {[](P& m) { m.SetTabColour(2); }, Reply(C::ccSetTabColour, CArg(2u))},
        {[](P& m) { m.SetTabOptions(3); }, Reply(C::ccSetTabOptions, CArg(3u))},
        {[](P& m) { m.SetGeneratorAttribute(TAttribute(9)); }, Reply(C::ccSetGeneratorAttribute, CArg(9u))},
        {[](P& m) { m.SetGeneratorOrder(TCueGeneratorOrder(1)); }, Reply(C::ccSetGeneratorOrder, CArg(1u))},
        {[](P& m) { m.SetGeneratorArgument(0, CArg(0.5f)); }, Reply(C::ccSetGeneratorArgument1, CArg(0.5f))},
        {[](P& m) { m.SetGeneratorArgument(5, CArg("x")); }, Reply(C::ccSetGeneratorArgument2, CArg("x"))},
        {[](P& m) { m.SetFanningScalePan(0.5f); }, Reply(C::ccSetFanningScalePan, CArg(0.5f))},
        {[](P& m) { m.SetFanningScaleTilt(-0.5f); }, Reply(C::ccSetFanningScaleTilt, CArg(-0.5f))},
        {[](P& m) { m.SetLastCheckUpdate(CDate(2026, 5, 6)); },
         Reply(C::ccSetLastCheckUpdate, CArg(CDate(2026, 5, 6)))},
        {[](P& m) { m.SetLastSaved("/x/show03.xml"); }, Reply(C::ccSetLastSaved, CArg("/x/show03.xml"))},
        {[](P& m) { m.AddForwardOsc(); }, Reply(C::ccAddForwardOsc, CArg())},
        {[](P& m) { m.RemoveForwardOsc(2); }, Reply(C::ccRemoveForwardOsc, CArg(), 2)},
        {[](P& m) { m.AddForwardUdp(); }, Reply(C::ccAddForwardUdp, CArg())},
        {[](P& m) { m.RemoveForwardUdp(0); }, Reply(C::ccRemoveForwardUdp, CArg(), 0)},
        {[&](P& m) { m.SetOutputIpOsc(1, destination); }, Reply(C::ccSetOutputIpOsc, CArg(destination), 1)},
        {[&](P& m) { m.SetOutputIpUdp(3, destination); }, Reply(C::ccSetOutputIpUdp, CArg(destination), 3)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(ItemText(c.sent));
        c.call(m_mirror);
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        // One call is one macro, and the earlier rows must have left nothing on the queue.
        ASSERT_EQ(macros.size(), 1u);
        // These commands carry no undo step, unlike those in the test of the undoable setters.
        EXPECT_FALSE(macros[0].GetUndoable());
        EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), ItemTexts({c.sent}));
    }
    // Covers the whole loop: a setter tells the screen nothing, because the mirror has not changed
    // yet.
    EXPECT_TRUE(m_observer.Codes().empty());
    // Still the default although the loop sent tab 1, since no reply came back.
    EXPECT_EQ(m_mirror.GetTabPlay(), 0u);
    EXPECT_FALSE(m_root.CanUndo());
}

// The setters that compare send nothing for the mirrored value; the others
// send it all the same.
TEST_F(PrxOptions, OnlySomeSettersSkipTheMirroredValue) {
    // Gives three settings a mirrored value other than the default, so the setters below are seen
    // to compare with what was last replied and not with the starting value.
    Feed({Reply(C::ccGetForwardOsc, CArg(true)), Reply(C::ccGetGeneratorArgument1, CArg(0.5f)),
          Reply(C::ccGetLastSaved, CArg("/x/a.xml"))});
    m_mirror.SetForwardOsc(true);
    // The settings not fed above are compared with their defaults, here false.
    m_mirror.SetForwardUdp(false);
    m_mirror.SetTrackCursor(true);
    m_mirror.SetLanguage("");
    m_mirror.SetTabPlay(0);
    m_mirror.SetScreenSize(TScreenSize(0));
    m_mirror.SetGeneratorArgument(0, CArg(0.5f));
    // An empty argument equals the empty one a fresh mirror holds, so clearing it twice sends
    // nothing.
    m_mirror.SetGeneratorArgument(1, CArg());
    m_mirror.SetFanningScalePan(0.0f);
    m_mirror.SetLastCheckUpdate(CDate(2007, 1, 1));
    m_mirror.SetLastSaved("/x/a.xml");
    // One check for the whole block; any setter above that sent would show up here by its text.
    EXPECT_TRUE(Sent().empty());

    // Both switches already hold true, yet both go out, in the order of the calls.
    m_mirror.SetAutoSave(true);
    m_mirror.SetEnableKeyboard(true);
    EXPECT_EQ(Sent(), ItemTexts({Reply(C::ccSetAutoSave, CArg(true)), Reply(C::ccSetEnableKeyboard, CArg(true))}));

    // A NaN never equals, not even a mirrored NaN.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Feed({Reply(C::ccGetFanningScaleTilt, CArg(nan))});
    m_mirror.SetFanningScaleTilt(nan);
    EXPECT_EQ(Sent().size(), 1u);
}

// The switches that can be undone carry the mirrored value as their undo
// item; the mirror follows only the engine's reply.
TEST_F(PrxOptions, UndoableSettersCarryTheMirroredValue) {
    // Gives the language a known old value, so that the undo item can be told from an unset one.
    Feed({Reply(C::ccGetLanguage, CArg("English"))});
    struct SCase {
        std::function<void(CPrxOptions&)> call;
        CCmdItem sent;
        CCmdItem undo;
    };
    // The undo item is the same set command with the value the mirror held before. Only the
    // language was fed; the other three undo values are the defaults, such as true for the cursor.
    const SCase cases[] = {
        {[](auto& m) { m.SetLanguage("Deutsch"); }, Reply(C::ccSetLanguage, CArg("Deutsch")),
         Reply(C::ccSetLanguage, CArg("English"))},
        {[](auto& m) { m.SetForwardOsc(true); }, Reply(C::ccSetForwardOsc, CArg(true)),
         Reply(C::ccSetForwardOsc, CArg(false))},
        {[](auto& m) { m.SetForwardUdp(true); }, Reply(C::ccSetForwardUdp, CArg(true)),
         Reply(C::ccSetForwardUdp, CArg(false))},
        {[](auto& m) { m.SetTrackCursor(false); }, Reply(C::ccSetTrackCursor, CArg(false)),
         Reply(C::ccSetTrackCursor, CArg(true))},
    };
    // The rows do not depend on each other, because a setter leaves the mirrored value in place.
    for (const SCase& c : cases) {
        SCOPED_TRACE(ItemText(c.sent));
        c.call(m_mirror);
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        ASSERT_EQ(macros.size(), 1u);
        EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), ItemTexts({c.sent}));
        EXPECT_EQ(ItemTexts(UndoItemsOf(macros[0])), ItemTexts({c.undo}));
    }
    // The first row sent Deutsch, but the mirror waits for the engine to confirm it.
    EXPECT_EQ(m_mirror.GetLanguage(), "English");
    // The macros reached the root's undo list, which stays empty for the plain setters.
    EXPECT_TRUE(m_root.CanUndo());

    // This is the engine's answer; only now does the value change and the screen hear of it.
    EXPECT_EQ(Feed({Reply(C::ccGetLanguage, CArg("Deutsch"))}), std::vector<unsigned>{ncLanguage});
    EXPECT_EQ(m_mirror.GetLanguage(), "Deutsch");
}

// Without a root the setters and change codes send nothing, and nothing
// breaks.
TEST(PrxOptionsAlone, SendsNothingWithoutARoot) {
    CPrxOptions mirror(nullptr);
    // Differs from the default of true, so there is a real change to send and no root to send it
    // through.
    mirror.SetAutoSave(false);
    mirror.Receive(KitReport(TCmdRecepient::Options, {}, ncAll));
    // A count reply both resizes the list and asks for its entries; without a root only the first
    // part can take effect.
    mirror.Receive(Reply(C::ccGetCountForwardOsc, CArg(2u)));
    // Storing replies does not depend on the root.
    EXPECT_EQ(mirror.GetCountForwardOsc(), 2u);
}

} // namespace prx_options_test
