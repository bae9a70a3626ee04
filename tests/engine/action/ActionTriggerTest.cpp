/*
 * Checks the trigger on its own, without an action: the names used in files, the matching of a
 * stored trigger against an event, the setters and the XML form. Matching is more than a
 * comparison, because a trigger on a clock time keeps a stamp of the last second it fired in, and
 * both matching and copying change that stamp. Tests that depend on the time therefore put a
 * CFakeTime in place first. The small builders Midi, Everyday and Trigger make the values that the
 * tables compare.
 */
#include "engine/common/ActionTrigger.h"

#include "base/DateAndTime.h"
#include "base/MidiAddress.h"
#include "base/WeekdayAndTime.h"
#include "engine/core/FakeTime.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

namespace action_trigger_test {

TEST(ActionTriggerNames, ReadAndWriteTheFileVocabulary) {
    EXPECT_EQ(CBaseActionTrigger::TypeToString(static_cast<TActionTriggerType>(47)), "");
    EXPECT_EQ(CBaseActionTrigger::TypeToString(attTypeUnknown), "Unknown");
    EXPECT_EQ(CBaseActionTrigger::TypeToString(static_cast<TActionTriggerType>(114)), "");
    EXPECT_EQ(CBaseActionTrigger::StringToType(""), attSwap);
    EXPECT_EQ(CBaseActionTrigger::StringToType("Swap"), attTypeUnknown);
    // Reading ignores case, and text that is not a known name gives the unknown value instead of
    // an error.
    EXPECT_EQ(CBaseActionTrigger::StringToType("key '0'"), attKey0);
    EXPECT_EQ(CBaseActionTrigger::StringToType("tc"), attTC);
    EXPECT_EQ(CBaseActionTrigger::StringToFlank("UP"), afUp);
    EXPECT_EQ(CBaseActionTrigger::StringToFlank("x"), afUnknown);
    EXPECT_EQ(CBaseActionTrigger::FlankToString(static_cast<TActionFlank>(4)), "");
    EXPECT_EQ(CBaseActionTrigger::StringToGpio("port 8"), atgPort8);
    EXPECT_EQ(CBaseActionTrigger::StringToGpio("Byte"), atgByte);
    EXPECT_EQ(CBaseActionTrigger::StringToGpio("Port 9"), atgUnknown);
    // A round trip through the name has to return the same type. Two types sharing a name would
    // fail here, since reading can give back only one of them.
    for (uint32_t type = 0; type < attTypeUnknown; ++type) {
        if (type != attSwap) {
            const auto named = static_cast<TActionTriggerType>(type);
            EXPECT_EQ(CBaseActionTrigger::StringToType(CBaseActionTrigger::TypeToString(named)), named);
        }
    }
}

// Channel -1 stands for any channel.
CMidiAddress Midi(int channel, unsigned char index) {
    CMidiAddress address;
    address.SetMessageType(mtNoteOn);
    address.SetChannel(channel);
    address.SetIndex(index);
    return address;
}

// All seven days are enabled, so the weekday never decides a match and the time alone counts.
CWeekdayAndTime Everyday(const CTime& time) {
    CWeekdayAndTime moment;
    for (int day = 0; day < 7; ++day) {
        moment.EnableDay(static_cast<TDayOfWeek>(day), true);
    }
    moment.SetTime(time);
    return moment;
}

CActionTrigger Trigger(TActionTriggerType type, TActionFlank flank, const CArg& value) {
    CActionTrigger trigger(type, flank);
    trigger.SetValue(value);
    return trigger;
}

// The stored trigger is the pattern and the event is what happened, so the two sides are not
// interchangeable: a stored afChange takes an afDown event. Channel wildcards, however, work from
// either side.
TEST(ActionTriggerMatch, TakesTheEventsItStandsFor) {
    const CFakeTime clock;
    CDateAndTime wildcards;
    // Month 0, day 0, hour 24, minute 60 and second 60 lie outside the real ranges and stand for
    // any value. The year 2006 does not prevent a match with 2024 either.
    wildcards.SetDate(CDate(2006, 0, 0));
    wildcards.SetTime(CTime(24, 60, 60));
    CDateAndTime moment;
    moment.SetDate(CDate(2024, 3, 15));
    moment.SetTime(CTime(10, 11, 12));
    const CMidiAddress any_channel = Midi(-1, 5);
    const CMidiAddress channel_3 = Midi(3, 5);
    const CMidiAddress index_6 = Midi(3, 6);
    // Differs from channel_3 in the message type alone, so a refusal can have no other cause.
    CMidiAddress control_5 = channel_3;
    control_5.SetMessageType(mtControlChange);
    struct SCase {
        const char* name;
        CActionTrigger stored;
        CActionTrigger event;
        bool match;
    };
    const SCase cases[] = {
        {"change takes down", Trigger(attUnsigned, afChange, CArg(1u)), Trigger(attUnsigned, afDown, CArg(1u)), true},
        {"change takes up", Trigger(attUnsigned, afChange, CArg(1u)), Trigger(attUnsigned, afUp, CArg(1u)), true},
        {"down refuses up", Trigger(attUnsigned, afDown, CArg(1u)), Trigger(attUnsigned, afUp, CArg(1u)), false},
        {"unsigned 17 is cue 2.1", Trigger(attUnsigned, afDown, CArg(17u)),
         Trigger(attUnsigned, afDown, CArg(CCueNumber(2, 1))), true},
        {"cue 2.1 is unsigned 17", Trigger(attUnsigned, afDown, CArg(CCueNumber(2, 1))),
         Trigger(attUnsigned, afDown, CArg(17u)), true},
        {"unsigned 17 is not cue 2.2", Trigger(attUnsigned, afDown, CArg(17u)),
         Trigger(attUnsigned, afDown, CArg(CCueNumber(2, 2))), false},
        {"receiving takes any value", Trigger(attReceiving, afDown, CArg(1u)),
         Trigger(attReceiving, afDown, CArg(std::string("x"))), true},
        {"any channel stored", Trigger(attMessage, afDown, CArg(any_channel)),
         Trigger(attMessage, afDown, CArg(channel_3)), true},
        {"any channel offered", Trigger(attMessage, afDown, CArg(channel_3)),
         Trigger(attMessage, afDown, CArg(any_channel)), true},
        {"another index", Trigger(attMessage, afDown, CArg(channel_3)), Trigger(attMessage, afDown, CArg(index_6)),
         false},
        {"another message type", Trigger(attMessage, afDown, CArg(channel_3)),
         Trigger(attMessage, afDown, CArg(control_5)), false},
        {"receiving takes any address", Trigger(attReceiving, afDown, CArg(channel_3)),
         Trigger(attReceiving, afDown, CArg(index_6)), true},
        {"an address stored, a number offered", Trigger(attMessage, afDown, CArg(channel_3)),
         Trigger(attMessage, afDown, CArg(5u)), false},
        {"date wildcards", Trigger(attDateAndTime, afDown, CArg(wildcards)),
         Trigger(attDateAndTime, afDown, CArg(moment)), true},
        {"sunrise any value", Trigger(attSunrise, afDown, CArg(1u)), Trigger(attSunrise, afDown, CArg(9.0f)), true},
        {"other type", Trigger(attUnsigned, afDown, CArg(1u)), Trigger(attState, afDown, CArg(1u)), false},
        {"other argument type", Trigger(attUnsigned, afDown, CArg(1u)), Trigger(attUnsigned, afDown, CArg(1.0f)),
         false},
        {"unknown type names match nothing", Trigger(attTypeUnknown, afUnknown, CArg(1u)),
         Trigger(attUnsigned, afDown, CArg(1u)), false},
    };
    for (const SCase& c : cases) {
        // Match may move the trigger's stamp and so needs an object it can change, while the table
        // is const.
        CActionTrigger stored(c.stored);
        EXPECT_EQ(stored.Match(c.event), c.match) << c.name;
    }
}

TEST(ActionTriggerMatch, AClockTriggerFiresOncePerSecond) {
    CFakeTime clock(0);
    // With its time made of wildcards this trigger fits each second, which leaves the stamp as the
    // one thing that can refuse an event.
    CActionTrigger stored(Everyday(CTime(24, 60, 60)));
    const auto event = [](int64_t ms) { return CActionTrigger(Everyday(CFakeTime::TimeOf(ms))); };
    // The engine offers a clock event every half second.
    EXPECT_TRUE(stored.Match(event(2000)));
    EXPECT_FALSE(stored.Match(event(2500)));
    // The event at 2500 ms falls into second 2, which has already fired; 3000 ms opens second 3
    // and fires again.
    EXPECT_TRUE(stored.Match(event(3000)));
    EXPECT_FALSE(stored.Match(event(3500)));

    // A copy is stamped with the process clock's time.
    clock.Advance(5000);
    clock.Refresh();
    CActionTrigger copy(stored);
    // The original last fired in second 3 and would accept this event. The copy carries the
    // clock's second 5 instead, so 5200 ms is refused.
    EXPECT_FALSE(copy.Match(event(5200)));
    CActionTrigger assigned;
    assigned = stored;
    // Assignment stamps in the same way as copying: 5700 ms is still second 5, and 6000 ms is the
    // first to pass.
    EXPECT_FALSE(assigned.Match(event(5700)));
    EXPECT_TRUE(assigned.Match(event(6000)));
}

TEST(ActionTriggerMatch, AFreshTriggerDoesNotFireAtItsStampedSecond) {
    CActionTrigger stored;
    stored = Everyday(CTime(24, 60, 60));
    const CWeekdayAndTime now = Everyday(CTime(0, 0, 1));
    // The stamp is minus one second: in the same second as 00:00:01 once the
    // sign is ignored.
    EXPECT_FALSE(stored.Match(CActionTrigger(now)));
}

// A new type brings its own starting value, because the old one may not fit it. attState has none
// and keeps the 42.
TEST(ActionTriggerSetters, ResetTheValueAndLimitTheStrips) {
    const CFakeTime clock;
    struct SCase {
        TActionTriggerType type;
        CArg value;
    };
    // A date trigger starts at the current date, which is the fake clock's day here.
    CDateAndTime today;
    today.SetDate(CDate(2024, 3, 15));
    const SCase cases[] = {
        {attWeekdayAndTime, CArg(CWeekdayAndTime())},
        {attDateAndTime, CArg(today)},
        {attString, CArg(std::string())},
        {attChannel, CArg(1u)},
        {attShortDown, CArg(1u)},
        {attLongDown, CArg(1u)},
        {attBinary, CArg(0u)},
        {attState, CArg(42u)},
    };
    for (const SCase& c : cases) {
        CActionTrigger trigger(attUnsigned, afDown);
        trigger.SetValue(CArg(42u));
        // The value set above marked the trigger as modified, so the flag is lowered to show that
        // SetType raises it by itself.
        trigger.SetModified(false);
        trigger.SetType(c.type);
        EXPECT_EQ(trigger.GetValue(), c.value) << c.type;
        EXPECT_TRUE(trigger.GetModified()) << c.type;
    }
    CActionTrigger strip;
    // For a playback button the number is limited to 7, so 12 becomes 7 while 5 passes. The limit
    // applies to unsigned values; the float 12 is stored as it is.
    strip.SetTypeEnforcer(asDashboardPlaybackButton);
    strip.SetValue(CArg(12u));
    EXPECT_EQ(strip.GetValue(), CArg(7u));
    strip.SetValue(CArg(5u));
    EXPECT_EQ(strip.GetValue(), CArg(5u));
    strip.SetValue(CArg(12.0f));
    EXPECT_EQ(strip.GetValue(), CArg(12.0f));
}

// Setting the enforcer corrects the current type at once if the source does not know it, here
// attChannel. ForceType then changes its argument in place: an allowed type stays, another one
// becomes the source's default. For asSystem, attShutdown stays and attUnsigned turns into
// attStartup.
TEST(ActionTriggerSetters, TheEnforcerGivesAndKeepsTheSourcesTypes) {
    struct SCase {
        TActionSource source;
        TActionTriggerType given;
        TActionTriggerType proposed;
        TActionTriggerType forced;
    };
    const SCase cases[] = {
        {asSystem, attStartup, attShutdown, attShutdown},
        {asSystem, attStartup, attUnsigned, attStartup},
        {asScheduler, attWeekdayAndTime, attSunset, attSunset},
        {asScheduler, attWeekdayAndTime, attStartup, attWeekdayAndTime},
        {asUdp, attString, attReceiving, attString},
        {asOsc, attString, attMessage, attString},
        {asSerial, attString, attUnsigned, attString},
        {asMidi, attUnsigned, attReceiving, attReceiving},
    };
    for (const SCase& c : cases) {
        CActionTrigger trigger(attChannel, afDown);
        trigger.SetTypeEnforcer(c.source);
        EXPECT_EQ(trigger.GetType(), c.given) << c.source;
        TActionTriggerType proposed = c.proposed;
        trigger.ForceType(proposed);
        EXPECT_EQ(proposed, c.forced) << c.source;
    }
}

struct SLoadCase {
    // Enforcer and start type describe the trigger before loading, the last three fields what it
    // must be afterwards.
    TActionSource enforcer;
    TActionTriggerType start;
    const char* xml;
    TActionTriggerType type;
    TActionFlank flank;
    CArg value;
};

TEST(ActionTriggerXml, ReadsTypeFlankAndTheTextOfTheType) {
    const CFakeTime clock;
    CDateAndTime moment;
    moment.SetDate(CDate(2024, 5, 6));
    moment.SetTime(CTime(7, 8, 9));
    // An old specifier attribute serves as the flank when no flank is given, and loses to it when
    // both are present. Plain digits give a number, while 3.2 gives a cue number. "Timecode" and
    // "TC" are different types: the first holds a CTime, the second a CTimecode.
    const SLoadCase cases[] = {
        {asScheduler, attWeekdayAndTime, "<trigger type=\"Startup\"/>", attWeekdayAndTime, afDown,
         CArg(CWeekdayAndTime())},
        {asUdp, attString, "<trigger type=\"Channel\">hello</trigger>", attString, afDown, CArg(std::string("hello"))},
        {asUnknown, attUnsigned, "<trigger specifier=\"Up\" flank=\"Change\"/>", attUnsigned, afChange, CArg(4u)},
        {asUnknown, attUnsigned, "<trigger specifier=\"Up\"/>", attUnsigned, afUp, CArg(4u)},
        {asUnknown, attUnsigned, "<trigger>-</trigger>", attUnsigned, afDown, CArg(4u)},
        {asUnknown, attUnsigned, "<trigger>3.2</trigger>", attUnsigned, afDown, CArg(CCueNumber(3, 2))},
        {asUnknown, attUnsigned, "<trigger>12</trigger>", attUnsigned, afDown, CArg(12u)},
        {asUnknown, attUnsigned, "<trigger>twelve</trigger>", attUnsigned, afDown, CArg(4u)},
        {asUnknown, attUnsigned, "<trigger type=\"DateAndTime\">2024-05-06 07:08:09</trigger>", attDateAndTime, afDown,
         CArg(moment)},
        {asUnknown, attUnsigned, "<trigger type=\"Timecode\">00:01:02</trigger>", attTimecodeTime, afDown,
         CArg(CTime(0, 1, 2))},
        {asUnknown, attUnsigned, "<trigger type=\"TC\">00:01:00:00</trigger>", attTC, afDown,
         CArg(CTimecode(std::string("00:01:00:00")))},
        {asUnknown, attUnsigned, "<trigger type=\"Tap\">12</trigger>", attTap, afDown, CArg(4u)},
        {asUnknown, attUnsigned, "<trigger type=\"Nonsense\" flank=\"Sideways\"/>", attTypeUnknown, afUnknown,
         CArg(4u)},
    };
    for (const SLoadCase& c : cases) {
        CActionTrigger trigger;
        trigger.SetTypeEnforcer(c.enforcer);
        // Comes after the enforcer, which may replace the type itself.
        trigger.SetType(c.start);
        // The 4 is a marker: a row that expects it back shows that text such as "twelve" left the
        // value alone.
        if (c.start == attUnsigned) {
            trigger.SetValue(CArg(4u));
        }
        TiXmlDocument document;
        document.Parse(c.xml);
        trigger.Load(document.RootElement());
        EXPECT_EQ(trigger.GetType(), c.type) << c.xml;
        EXPECT_EQ(trigger.GetFlank(), c.flank) << c.xml;
        EXPECT_EQ(trigger.GetValue(), c.value) << c.xml << " " << trigger.GetValue().SaveToString();
    }
}

TEST(ActionTriggerXml, AMessageReadsBackWhatItSaved) {
    CActionTrigger saved(Midi(3, 5));
    TiXmlElement element("trigger");
    saved.Save(&element);
    // Starts as a default trigger, so the type and address checked below can only come from the
    // element.
    CActionTrigger loaded;
    loaded.Load(&element);
    EXPECT_EQ(loaded.GetType(), attMessage);
    EXPECT_EQ(loaded.GetValue(), CArg(Midi(3, 5)));
}

// The identifier is not part of the file, and either way of saving lowers the modified flag.
TEST(ActionTriggerXml, SavesTypeFlankAndValueOrTheFlankAlone) {
    CActionTrigger trigger(attChannel, afUp);
    trigger.SetValue(CArg(3u));
    trigger.SetIdentifier(CArg(9u));
    ASSERT_TRUE(trigger.GetModified());
    TiXmlElement element("trigger");
    trigger.Save(&element);
    EXPECT_STREQ(element.Attribute("type"), "Channel");
    EXPECT_STREQ(element.Attribute("flank"), "Up");
    EXPECT_STREQ(element.GetText(), "3");
    EXPECT_EQ(element.Attribute("identifier"), nullptr);
    EXPECT_FALSE(trigger.GetModified());

    // Raises the modified flag again, so the check after SaveFlankOnly has something to prove.
    trigger.SetFlank(afDown);
    TiXmlElement flank("trigger");
    trigger.SaveFlankOnly(&flank);
    EXPECT_STREQ(flank.Attribute("flank"), "Down");
    EXPECT_EQ(flank.Attribute("type"), nullptr);
    EXPECT_EQ(flank.GetText(), nullptr);
    EXPECT_FALSE(trigger.GetModified());
    // A null element must be accepted without a crash.
    trigger.Save(nullptr);
}

// Each type has its own parser, and none may fail on 100000 characters with a control character
// and a dot among the digits. The resulting value is left open; the type has to stay.
TEST(ActionTriggerXml, OverlongAndBinaryTextLoads) {
    for (TActionTriggerType type :
         {attUnsigned, attDateAndTime, attTimecodeTime, attTC, attMessage, attWeekdayAndTime, attString}) {
        CActionTrigger trigger;
        trigger.SetType(type);
        std::string text(100000, '9');
        text[5] = '\x01';
        text[6] = '.';
        TiXmlElement element("trigger");
        // The element takes ownership of the text node and deletes it.
        element.LinkEndChild(new TiXmlText(text));
        trigger.Load(&element);
        EXPECT_EQ(trigger.GetType(), type);
    }
}

} // namespace action_trigger_test
