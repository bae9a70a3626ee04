/*
 * Keeps place, date and UTC offset, derives sunrise and sunset from them and raises an event in
 * the action manager when the clock reaches either time. A setter that sees a change stores it,
 * recomputes the times and, except for the date, also reports it and passes it to the options.
 * OnClock follows the date first and then, about twice a second, compares both times with the
 * current one.
 */
#include "engine/action/AstronomicClock.h"

#include "app/App.h"
#include "app/PartCommands.h"
#include "base/Clock.h"
#include "engine/action/ActionContext.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Astronomic.h"
#include "engine/common/ActionTrigger.h"
#include "engine/common/EngineRoot.h"
#include "engine/common/Options.h"

namespace {

// Seconds between two event checks: at least one falls into every second.
constexpr float c_check_interval = 0.5f;

} // namespace

// Shared by all instances: true from the raising of the event until a check falls outside its
// second.
bool CAstronomicClock::i_ignore_sunrise = false;
bool CAstronomicClock::i_ignore_sunset = false;

CAstronomicClock::CAstronomicClock(const SActionContext& context)
    : CEnginePart(context.root, TCmdRecepient::AstronomicClock), m_context(&context) {
    // A new clock has raised nothing yet, whatever an earlier one left.
    i_ignore_sunrise = false;
    i_ignore_sunset = false;
}

CAstronomicClock::~CAstronomicClock() = default;

void CAstronomicClock::SetManagers() {
    m_options = m_context->options;
    // Taken over directly rather than through the setters, so nothing is written back to the
    // options and ncAll stands for the single reports.
    if (m_options != nullptr) {
        m_latitude = m_options->GetLatitude();
        m_longitude = m_options->GetLongitude();
        m_utc = m_options->GetUtc();
    }
    m_action_manager = m_context->action_manager;
    if (CApp::i_clock != nullptr && CApp::i_clock->GetDate() != m_date) {
        m_date = CApp::i_clock->GetDate();
    }
    // Also on the same date: the place just taken may differ from the one
    // the stored times were made for.
    CalculateSunriseAndSunSet();
    Notify(ncAll);
}

void CAstronomicClock::ClearManagers() {
    // From here on the setters still recompute and report but store nothing in the options, and
    // OnClock follows the date without raising events.
    m_options = nullptr;
    m_action_manager = nullptr;
}

void CAstronomicClock::SetDate(const CDate& date) {
    if (date == m_date) {
        return;
    }
    m_date = date;
    CalculateSunriseAndSunSet();
}

void CAstronomicClock::SetLatitude(float latitude) {
    // A NaN never equals, so it counts as a change each time.
    if (latitude == m_latitude) {
        return;
    }
    m_latitude = latitude;
    Notify(ncLatitude);
    if (m_options != nullptr) {
        m_options->SetLatitude(latitude);
    }
    CalculateSunriseAndSunSet();
}

void CAstronomicClock::SetLongitude(float longitude) {
    if (longitude == m_longitude) {
        return;
    }
    m_longitude = longitude;
    Notify(ncLongitude);
    if (m_options != nullptr) {
        m_options->SetLongitude(longitude);
    }
    CalculateSunriseAndSunSet();
}

void CAstronomicClock::SetUtc(int utc) {
    if (utc == m_utc) {
        return;
    }
    m_utc = utc;
    Notify(ncUtc);
    if (m_options != nullptr) {
        m_options->SetUtc(utc);
    }
    CalculateSunriseAndSunSet();
}

void CAstronomicClock::CalculateSunriseAndSunSet() {
    CTime sunrise;
    CTime sunset;
    // An offset beyond 16 bits wraps, as the settings file has always had it.
    CAstronomic::Calculate(static_cast<double>(m_latitude), static_cast<double>(m_longitude), m_date,
                           static_cast<short>(m_utc), sunrise, sunset);
    if (sunrise != m_sunrise) {
        // Stored before the report, so whoever asks for the time because of it gets the new one.
        m_sunrise = sunrise;
        Notify(ncSunrise);
    }
    if (sunset != m_sunset) {
        m_sunset = sunset;
        Notify(ncSunset);
    }
}

void CAstronomicClock::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::AstronomicClock, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void CAstronomicClock::Receive(const CCmdItem& item) {
    CCmdItem reply;
    if (MirrorTable().Answer(*this, item, reply)) {
        SendItem(reply);
        return;
    }
    using A = CAstronomicClock;
    using I = const CCmdItem&;
    static constexpr auto c_commands = PartCommands<A>({
        {TCmdCommand::ccSetLatitude, [](A& a, I i) { a.SetLatitude(static_cast<float>(i.GetArgument1())); }},
        {TCmdCommand::ccSetLongitude, [](A& a, I i) { a.SetLongitude(static_cast<float>(i.GetArgument1())); }},
        {TCmdCommand::ccSetUtc,
         [](A& a, I i) {
             int utc = 0;
             // A value that CutToHours refuses leaves the offset unchanged.
             if (CutToHours(static_cast<float>(i.GetArgument1()), utc)) {
                 a.SetUtc(utc);
             }
         }},
    });
    RunPartCommand<A>(c_commands, *this, item);
}

void CAstronomicClock::OnClock(float delta) {
    if (CApp::i_clock == nullptr) {
        return;
    }
    // At midnight the new day's times are ready before this cycle's check.
    SetDate(CApp::i_clock->GetDate());
    m_check_timer += delta;
    if (!(m_check_timer > c_check_interval) || m_action_manager == nullptr) {
        return;
    }
    Check(m_sunrise, i_ignore_sunrise, attSunrise);
    Check(m_sunset, i_ignore_sunset, attSunset);
    // Subtracting instead of zeroing keeps the remainder: 0.52 goes on from 0.02. After a long
    // step, a check runs on each clock step until the surplus is used up.
    m_check_timer -= c_check_interval;
}

void CAstronomicClock::Check(const CTime& event, bool& ignore, TActionTriggerType type) {
    // Two checks can fall into one second. For an event at 06:12:00, a check at 06:12:00.1 raises
    // it, the one at 06:12:00.6 is held back by the flag, and the one at 06:12:01.1 clears the
    // flag for the next day.
    if (!CApp::i_clock->GetTime().InSameSecond(event)) {
        ignore = false;
        return;
    }
    if (ignore) {
        return;
    }
    // Set before the event goes out, so the flag already holds while the actions run.
    ignore = true;
    CActionTrigger trigger;
    trigger.SetType(type);
    m_action_manager->OnEvent(asScheduler, trigger, CArg(0.0f), 0);
}
