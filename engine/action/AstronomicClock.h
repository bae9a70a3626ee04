#pragma once

#include "app/EnginePart.h"
#include "base/Date.h"
#include "engine/action/BaseAstronomicClock.h"

class CActionManager;
class COptions;
enum TActionTriggerType : uint32_t;
struct SActionContext;

// Keeps the place and offset in step with the settings, works out today's
// sunrise and sunset whenever the date or the place changes, and raises the
// "Sunrise" and "Sunset" events of the scheduler when the local clock
// reaches them. Engine thread only.
class CAstronomicClock : public CBaseAstronomicClock, public CEnginePart {
public:
    explicit CAstronomicClock(const SActionContext& context);
    ~CAstronomicClock() override;
    CAstronomicClock(const CAstronomicClock&) = delete;
    CAstronomicClock& operator=(const CAstronomicClock&) = delete;

    void Receive(const CCmdItem& item) override;
    // Takes the place and offset from the settings without reporting them,
    // works out today's times and reports everything (code 0).
    void SetManagers();
    void ClearManagers();
    void OnClock(float delta);

    // Each stores only a different value, then reports it, passes it to the
    // settings (which become modified) and works the times out again.
    void SetDate(const CDate& date);
    void SetLatitude(float latitude);
    void SetLongitude(float longitude);
    void SetUtc(int utc);
    CDate GetDate() const { return m_date; }

    void CalculateSunriseAndSunSet();
    void Notify(unsigned code);

private:
    // Raises the event once while the clock stays in the event's second.
    void Check(const CTime& event, bool& ignore, TActionTriggerType type);

    const SActionContext* m_context;
    COptions* m_options = nullptr;
    CActionManager* m_action_manager = nullptr;
    CDate m_date;
    // Seconds gathered towards the next check.
    float m_check_timer = 0.0f;

    // The event of the current second has been raised.
    static bool i_ignore_sunrise;
    static bool i_ignore_sunset;
};
