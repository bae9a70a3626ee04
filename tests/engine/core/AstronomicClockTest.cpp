/*
 * Drives an astronomic clock by hand through the minutes of sunrise and sunset and checks the
 * events it raises, the change codes it reports and the settings it writes. Each test has a test
 * engine and, beside the engine's own clock, a second one, m_clock, wired to the same context.
 * Tests call m_clock directly or reach the engine's clock by commands through Ask. Both clocks
 * share the engine's options, its queue to the GUI and the process clock CApp::i_clock, so the
 * order of setting up, draining and clearing matters.
 */
#include "engine/action/AstronomicClock.h"

#include "app/App.h"
#include "base/Clock.h"
#include "engine/ActionEventSupport.h"
#include "engine/EngineTestEnvironment.h"
#include "engine/TestEngine.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Astronomic.h"
#include "engine/common/Options.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

const CDate c_midsummer(2020, 6, 21);

class AstronomicClock : public testing::Test {
protected:
    void SetUp() override {
        // The process clock is set before the engine and m_clock exist, because the clock takes
        // its date from there when it is wired.
        CEngineTestEnvironment::SetClock(c_midsummer, CTime(12, 0, 0));
        m_engine = std::make_unique<CTestEngine>();
        COptions& options = *m_engine->GetOptions();
        // The place has to be in the options before SetManagers, which copies it. These values
        // give sunrise at 05:18 and sunset at 22:06 on 21 June 2020.
        options.SetLatitude(52.37f);
        options.SetLongitude(4.89f);
        options.SetUtc(2);
        m_clock = std::make_unique<CAstronomicClock>(m_engine->GetActionContext());
        m_clock->SetManagers();
        // The setters above mark the options as modified. Clearing the flag and draining the queue
        // here leaves each test with the effects of its own calls.
        options.SetModified(false);
        Codes();
    }

    void TearDown() override {
        // m_clock works on the engine's context, so it is unhooked and destroyed while the engine
        // is still there. The process clock outlives both and is moved off midsummer for whichever
        // test runs next.
        m_clock->ClearManagers();
        m_clock.reset();
        m_engine.reset();
        CEngineTestEnvironment::SetClock(CDate(2024, 6, 1), CTime(12, 0, 0));
    }

    // The change codes the clock reported since the last call; any other
    // item of the clock is also listed, as its command plus 1000.
    std::vector<unsigned> Codes() {
        std::vector<unsigned> codes;
        m_engine->DrainToGui([&](const CCmdMacro& macro) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                const CCmdItem item = macro.GetItem(i);
                if (item.GetRecepient() != TCmdRecepient::AstronomicClock) {
                    continue;
                }
                const auto command = static_cast<unsigned>(item.GetCommand());
                // Command 0 carries the change code in its argument. Adding 1000 to any other
                // command makes an unexpected item show up in the comparison instead of being
                // dropped.
                codes.push_back(command == 0 ? item.GetArgument1().GetUnsigned() : 1000 + command);
            }
        });
        return codes;
    }

    // The reply of the engine's own clock to a command.
    CArg Ask(TCmdCommand command, const CArg& value = CArg()) {
        // The setters do not answer under their own command, so for them the result is an empty
        // CArg, the same as for an unknown command. With several matching replies the last one
        // wins.
        CCmdItem item(TCmdRecepient::AstronomicClock, command);
        item.SetArgument1(value);
        CCmdMacro macro;
        macro.Add(item);
        m_engine->HandleCommand(macro);
        CArg reply;
        m_engine->DrainToGui([&](const CCmdMacro& answer) {
            for (unsigned i = 0; i < answer.GetCount(); ++i) {
                const CCmdItem got = answer.GetItem(i);
                if (got.GetRecepient() == TCmdRecepient::AstronomicClock && got.GetCommand() == item.GetCommand()) {
                    reply = got.GetArgument1();
                }
            }
        });
        return reply;
    }

    // Cycles of 25 ms with the process clock at `date` from `from` on, each
    // cycle moving it on; the events raised, as "type hh:mm:ss".
    std::vector<std::string> Run(const CDate& date, const CTime& from, unsigned cycles) {
        std::vector<std::string> raised;
        CApp::i_clock->SetDate(date);
        for (unsigned i = 0; i < cycles; ++i) {
            // Each time is worked out from the start, not from the cycle before, so rounding does
            // not pile up: cycle 80 is 2.0 s after `from`. The date stays fixed, so a run should
            // not cross midnight.
            CTime now = from;
            now += CTime(0.025 * i);
            CApp::i_clock->SetTime(now);
            // The action manager keeps its events for the whole test. Counting before the cycle
            // limits the result to what this cycle raised, stamped with this cycle's time.
            const size_t count = Events().size();
            m_clock->OnClock(0.025f);
            if (Events().size() > count) {
                for (size_t e = count; e < Events().size(); ++e) {
                    char text[32];
                    std::snprintf(text, sizeof(text), "%u %02u:%02u:%02u", static_cast<unsigned>(Events()[e].type),
                                  now.GetHour(), now.GetMinute(), now.GetSecond());
                    raised.emplace_back(text);
                }
            }
        }
        return raised;
    }

    std::vector<CActionManager::SEvent> Events() const { return NonGridEvents(*m_engine->GetActionManager()); }

    std::unique_ptr<CTestEngine> m_engine;
    std::unique_ptr<CAstronomicClock> m_clock;
};

TEST_F(AstronomicClock, WiringCopiesThePlaceFromTheSettingsAndReportsEverything) {
    COptions& options = *m_engine->GetOptions();
    options.SetLatitude(40.71f);
    options.SetLongitude(-74.0f);
    options.SetUtc(-4);
    options.SetModified(false);
    // Empties the queue of what the option setters may have caused, so that the codes checked
    // below come from wiring the new clock.
    Codes();

    CAstronomicClock clock(m_engine->GetActionContext());
    clock.SetManagers();
    EXPECT_FLOAT_EQ(clock.GetLatitude(), 40.71f);
    EXPECT_FLOAT_EQ(clock.GetLongitude(), -74.0f);
    EXPECT_EQ(clock.GetUtc(), -4);
    EXPECT_EQ(clock.GetDate(), c_midsummer);
    EXPECT_EQ(clock.GetSunrise(), CTime(5, 25, 0));
    EXPECT_EQ(clock.GetSunset(), CTime(20, 31, 0));
    // Copying reports nothing of its own and writes nothing back.
    EXPECT_EQ(Codes(), (std::vector<unsigned>{259, 260, 0}));
    EXPECT_FALSE(options.GetModified());
    clock.ClearManagers();
}

// In the strings from Run, 4 is sunrise and 5 is sunset. The first run covers 05:17:58 to just
// before 05:18:02, so a second event within that minute would show as an extra entry.
TEST_F(AstronomicClock, RaisesSunriseAndSunsetOnceAtTheStartOfTheirMinute) {
    EXPECT_EQ(m_clock->GetSunrise(), CTime(5, 18, 0));
    EXPECT_EQ(m_clock->GetSunset(), CTime(22, 6, 0));
    // Four seconds around each event.
    EXPECT_EQ(Run(c_midsummer, CTime(5, 17, 58), 160), (std::vector<std::string>{"4 05:18:00"}));
    EXPECT_EQ(Run(c_midsummer, CTime(22, 5, 58), 160), (std::vector<std::string>{"5 22:06:00"}));
    ASSERT_EQ(Events().size(), 2u);
    for (const CActionManager::SEvent& event : Events()) {
        EXPECT_EQ(event.source, asScheduler);
        EXPECT_EQ(event.value, CArg(0.0f));
        EXPECT_EQ(event.depth, 0u);
    }
    // Nothing in the rest of the minute.
    EXPECT_TRUE(Run(c_midsummer, CTime(5, 18, 1), 200).empty());
}

TEST_F(AstronomicClock, WithoutAnActionManagerNothingIsRaised) {
    // TearDown clears the managers again, so ClearManagers has to bear being called twice.
    m_clock->ClearManagers();
    EXPECT_TRUE(Run(c_midsummer, CTime(5, 17, 59), 80).empty());
}

TEST_F(AstronomicClock, ANewDateIsWorkedOutBeforeThatCyclesCheck) {
    // The last day with a sunset before the midnight sun begins.
    m_clock->SetLatitude(78.2f);
    m_clock->SetLongitude(15.6f);
    CDate day(2020, 4, 1);
    CDate next = day;
    for (int i = 0; i < 60; ++i) {
        next = day;
        // Stepping from 30 April gives day 31, which is more than the month's 30 days, so the
        // search goes on at 1 May. Sixty steps from 1 April end at 31 May at the latest, so no
        // other month end is crossed.
        next.SetDay(day.GetDay() + 1u);
        if (next.GetDay() > day.GetMonthDays()) {
            next = CDate(2020, 5, 1);
        }
        CTime sunrise;
        CTime sunset;
        CAstronomic::Calculate(78.2f, 15.6f, next, 2, sunrise, sunset);
        // Both times at 00:00:00 are how the calculation shows a day without sunrise or sunset. On
        // the break `next` is that day and `day` is the one before it.
        if (sunrise == CTime() && sunset == CTime()) {
            break;
        }
        day = next;
    }
    ASSERT_NE(day, CDate(2020, 4, 1));

    // Half a second gathered on the evening before: the next cycle checks.
    CApp::i_clock->SetDate(day);
    CApp::i_clock->SetTime(CTime(23, 59, 59));
    m_clock->OnClock(0.5f);
    ASSERT_NE(m_clock->GetSunset(), CTime());
    const size_t before = Events().size();

    // Polar day: both events at 00:00:00, in the very first cycle.
    CApp::i_clock->SetDate(next);
    CApp::i_clock->SetTime(CTime(0, 0, 0));
    // This cycle meets both a new date and a due check. Were the check made first, it would
    // compare midnight with the previous day's times.
    m_clock->OnClock(0.025f);
    EXPECT_EQ(m_clock->GetDate(), next);
    EXPECT_EQ(m_clock->GetSunrise(), CTime());
    EXPECT_EQ(m_clock->GetSunset(), CTime());
    ASSERT_EQ(Events().size(), before + 2);
    EXPECT_EQ(Events()[before].type, attSunrise);
    EXPECT_EQ(Events()[before + 1].type, attSunset);
}

TEST_F(AstronomicClock, SettersReportAndWriteTheSettingsOnlyOnAChange) {
    COptions& options = *m_engine->GetOptions();
    m_clock->SetLatitude(52.37f);
    m_clock->SetLongitude(4.89f);
    m_clock->SetUtc(2);
    EXPECT_TRUE(Codes().empty());
    EXPECT_FALSE(options.GetModified());

    m_clock->SetLatitude(40.71f);
    // Code 200 stands for the latitude itself; 259 and 260 follow as the new place changes the
    // day's times.
    EXPECT_EQ(Codes(), (std::vector<unsigned>{200, 259, 260}));
    EXPECT_TRUE(options.GetModified());
    EXPECT_FLOAT_EQ(options.GetLatitude(), 40.71f);

    m_clock->SetLongitude(-74.0f);
    m_clock->SetUtc(-4);
    EXPECT_FLOAT_EQ(options.GetLongitude(), -74.0f);
    EXPECT_EQ(options.GetUtc(), -4);
    // The same times as in the wiring test for this place: setting the values one by one must end
    // where copying them from the options does.
    EXPECT_EQ(m_clock->GetSunrise(), CTime(5, 25, 0));
    EXPECT_EQ(m_clock->GetSunset(), CTime(20, 31, 0));
    const std::vector<unsigned> codes = Codes();
    ASSERT_FALSE(codes.empty());
    // Only the first code is pinned, as the times are worked out again after each of the two
    // setters.
    EXPECT_EQ(codes.front(), 201u);
}

TEST_F(AstronomicClock, AnswersAndAppliesItsCommands) {
    // The engine's own clock, reached through the command routing.
    EXPECT_EQ(Ask(TCmdCommand::ccSetLatitude, CArg(51.5f)), CArg());
    EXPECT_EQ(Ask(TCmdCommand::ccGetLatitude), CArg(51.5f));
    Ask(TCmdCommand::ccSetLongitude, CArg(0.0f));
    EXPECT_EQ(Ask(TCmdCommand::ccGetLongitude), CArg(0.0f));
    EXPECT_FLOAT_EQ(m_engine->GetOptions()->GetLatitude(), 51.5f);

    // Offsets are cut towards zero.
    const struct {
        float sent;
        float kept;
    } offsets[] = {{5.7f, 5.0f},
                   {-3.9f, -3.0f},
                   {0.2f, 0.0f},
                   {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                   {1e20f, static_cast<float>(std::numeric_limits<int>::max())},
                   {-1e20f, static_cast<float>(std::numeric_limits<int>::min())}};
    for (const auto& offset : offsets) {
        Ask(TCmdCommand::ccSetUtc, CArg(offset.sent));
        EXPECT_EQ(Ask(TCmdCommand::ccGetUtc), CArg(offset.kept)) << offset.sent;
    }
    // The last case left the offset at the lowest int. It has to be 0 again before the times below
    // can be read as UTC.
    Ask(TCmdCommand::ccSetUtc, CArg(0.0f));
    EXPECT_EQ(m_engine->GetOptions()->GetUtc(), 0);

    // London on midsummer day, in UTC.
    EXPECT_EQ(Ask(TCmdCommand::ccGetSunrise), CArg(CTime(3, 43, 0)));
    EXPECT_EQ(Ask(TCmdCommand::ccGetSunset), CArg(CTime(20, 21, 0)));
    // Unknown commands are ignored.
    EXPECT_EQ(Ask(TCmdCommand::ccGetCountForwardOsc, CArg(1.0f)), CArg());
}

TEST_F(AstronomicClock, PlacesOutOfRangeGiveMidnightAndStillRaise) {
    m_clock->SetLatitude(std::numeric_limits<float>::quiet_NaN());
    m_clock->SetLongitude(1e30f);
    EXPECT_EQ(m_clock->GetSunrise(), CTime());
    EXPECT_EQ(m_clock->GetSunset(), CTime());
    // Forty cycles are one second, enough for a check to fall within 00:00:00. Sunrise is raised
    // before sunset when both share a time.
    EXPECT_EQ(Run(c_midsummer, CTime(0, 0, 0), 40), (std::vector<std::string>{"4 00:00:00", "5 00:00:00"}));
}

} // namespace
