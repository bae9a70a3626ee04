/*
 * Holds the current timecode and takes it from an internal clock or from positions fed by the
 * selected outside source. Feed only stores a position under the mutex; OnClock later takes it and
 * passes it to SetTimecode, which sends an event and a notice if the value differs. The transport
 * commands change the playing state and the internal clock, whose new time is published at the
 * next OnClock. Notify serves both change reports and the answers to the get commands.
 */
#include "engine/input/TimecodeManager.h"

#include "engine/common/ActionTrigger.h"
#include "engine/common/EngineRoot.h"
#include "engine/common/EventSink.h"
#include "engine/common/Options.h"
#include "engine/input/InputContext.h"

#include <algorithm>
#include <array>

struct CTimecodeManager::SCommand {
    TCmdCommand command;
    void (*act)(CTimecodeManager& manager, const CCmdItem& item);
};

struct CTimecodeManager::SNotice {
    unsigned code;
    TCmdCommand command;
    CArg (*value)(const CTimecodeManager& manager);
};

CTimecodeManager::CTimecodeManager(const SInputContext& context)
    : CEnginePart(context.root, TCmdRecepient::TimecodeManager), m_context(&context) {}

void CTimecodeManager::Receive(const CCmdItem& item) {
    using M = CTimecodeManager;
    using I = const CCmdItem&;
    // The get commands go through Notify, so a requested answer and a change report are the same
    // kind of item.
    static const std::array<SCommand, 12> rows = {{
        {TCmdCommand::ccSetMode, [](M& m, I i) { m.SetMode(i); }},
        {TCmdCommand::ccGetType, [](M& m, I) { m.Notify(ncType); }},
        {TCmdCommand::ccRestart, [](M& m, I) { m.Restart(); }},
        {TCmdCommand::ccPause, [](M& m, I) { m.Pause(); }},
        {TCmdCommand::ccStop, [](M& m, I) { m.Stop(); }},
        {TCmdCommand::ccStart, [](M& m, I) { m.Play(); }},
        {TCmdCommand::ccStartPause, [](M& m, I) { m.PlayPause(); }},
        {TCmdCommand::ccGetEnabled, [](M& m, I) { m.Notify(ncEnabled); }},
        {TCmdCommand::ccGetTime, [](M& m, I) { m.Notify(ncTime); }},
        {TCmdCommand::ccSetTime, [](M& m, I i) { m.SetTime(i); }},
        {TCmdCommand::ccSetSource,
         [](M& m, I i) { m.SetSource(static_cast<TTimecodeSource>(i.GetArgument1().GetUnsigned())); }},
        {TCmdCommand::ccGetSource, [](M& m, I) { m.Notify(ncSource); }},
    }};
    if (item.GetRecepient() != TCmdRecepient::TimecodeManager) {
        return;
    }
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&item](const SCommand& each) { return each.command == item.GetCommand(); });
    if (row != rows.end()) {
        row->act(*this, item);
    }
}

void CTimecodeManager::SetMode(const CCmdItem& item) {
    const unsigned rate = item.GetArgument1().GetUnsigned();
    // Only the internal source takes its rate from this command; fed sources report theirs through
    // SetFps. The range is checked before the cast, so no value above tf30 reaches m_fps.
    if (m_source != tsInternal || rate > tf30 || rate == m_fps) {
        return;
    }
    m_fps = static_cast<TTimecodeFps>(rate);
    Notify(ncType);
}

void CTimecodeManager::SetTime(const CCmdItem& item) {
    SetTimecode(CTimecode(item.GetArgument1().GetTime()));
}

void CTimecodeManager::SetManagers() {
    m_options = m_context->options;
    if (m_options != nullptr) {
        // A stored source that is out of range or already selected changes nothing and sends no
        // notice.
        SetSource(m_options->GetTimecodeSource());
    }
}

void CTimecodeManager::ClearManagers() {
    m_options = nullptr;
}

void CTimecodeManager::OnClock(float delta) {
    if (m_source == tsInternal) {
        if (m_playing) {
            m_clock += CTime(static_cast<double>(delta));
        }
        SetTimecode(CTimecode(m_clock));
        // Must follow SetTimecode, which clears the flag on a change. It stays false while playing
        // because the next step moves the clock again.
        m_clock_current = !m_playing;
        return;
    }
    CTimecode fed;
    // At most one position is published per step: if three were fed since the last one, only the
    // third is seen.
    if (m_source <= tsOsc && TakeFed(fed)) {
        SetTimecode(fed);
    }
}

void CTimecodeManager::SetSource(TTimecodeSource source) {
    if (source > tsOsc || source == m_source) {
        return;
    }
    {
        // Source and flag change under one lock, so a position fed for the old source is dropped
        // and can't be published as one of the new source.
        std::lock_guard<std::mutex> lock(m_feed_mutex);
        m_source = source;
        m_fed = false;
    }
    if (m_options != nullptr) {
        m_options->SetTimecodeSource(source);
    }
    Notify(ncSource);
}

void CTimecodeManager::Feed(TTimecodeSource source, const CTimecode& timecode) {
    std::lock_guard<std::mutex> lock(m_feed_mutex);
    if (source != m_source) {
        return;
    }
    m_last_fed = timecode;
    m_fed = true;
}

void CTimecodeManager::Feed(const CCore* /*device*/, TTimecodeSource source, const CTimecode& timecode) {
    Feed(source, timecode);
}

void CTimecodeManager::SetFps(TTimecodeSource source, TTimecodeFps rate) {
    {
        std::lock_guard<std::mutex> lock(m_feed_mutex);
        if (source != m_source || rate == m_fps || rate > tf30) {
            return;
        }
        m_fps = rate;
    }
    // Sent after the lock has ended: the mutex is not recursive, so a receiver that called Feed or
    // SetSource in response would otherwise lock it twice on one thread.
    Notify(ncType);
}

bool CTimecodeManager::TakeFed(CTimecode& timecode) {
    // Published after the lock is let go: the actions the timecode starts
    // may read this manager again.
    std::lock_guard<std::mutex> lock(m_feed_mutex);
    // When nothing new was fed, the caller's timecode is left untouched; clearing the flag below
    // makes each stored position count once.
    if (!m_fed) {
        return false;
    }
    timecode = m_last_fed;
    m_fed = false;
    return true;
}

void CTimecodeManager::SetTimecode(const CTimecode& timecode) {
    // OnClock calls this on each internal step, even while paused, so this check keeps an
    // unchanged time from sending events again.
    if (timecode == m_timecode) {
        return;
    }
    // Stored before the event goes out, so an action that reads the manager in response already
    // finds the new time.
    m_timecode = timecode;
    m_clock_current = false;
    if (CEventSink* events = m_context->events) {
        CActionTrigger trigger(attTimecodeTime, afChange);
        const CArg value(timecode);
        trigger.SetValue(value);
        events->OnEvent(asTimecode, trigger, value, 0);
    }
    Notify(ncTime);
}

void CTimecodeManager::SetPlaying(bool playing) {
    // Notifies without comparing, so Play on a running clock reports the state again; Pause, Stop
    // and Restart check first.
    m_playing = playing;
    Notify(ncEnabled);
}

void CTimecodeManager::Play() {
    if (m_source == tsInternal) {
        SetPlaying(true);
    }
}

void CTimecodeManager::Pause() {
    // Not tied to the internal source: SetSource leaves m_playing as it is, so a clock started
    // earlier can still be paused under an outside source.
    if (m_playing) {
        SetPlaying(false);
    }
}

void CTimecodeManager::PlayPause() {
    if (m_source == tsInternal) {
        SetPlaying(!m_playing);
    }
}

void CTimecodeManager::Restart() {
    if (m_source != tsInternal) {
        return;
    }
    // Nothing is published here. The next OnClock adds its delta first, so after a step of 0.02 s
    // the first time shown is CTime() plus 0.02 s.
    m_clock = CTime();
    m_clock_current = false;
    if (!m_playing) {
        SetPlaying(true);
    }
}

void CTimecodeManager::Stop() {
    if (m_source != tsInternal) {
        return;
    }
    if (m_playing) {
        SetPlaying(false);
    }
    // Unlike Pause, this drops the position reached. With playing off, the next OnClock publishes
    // the reset clock without adding its delta.
    m_clock = CTime();
    m_clock_current = false;
}

void CTimecodeManager::Notify(unsigned code) {
    using M = const CTimecodeManager&;
    static const std::array<SNotice, 4> rows = {{
        {ncTime, TCmdCommand::ccGetTime, [](M m) { return CArg(m.m_timecode); }},
        {ncSource, TCmdCommand::ccGetSource, [](M m) { return CArg(unsigned{m.m_source}); }},
        {ncEnabled, TCmdCommand::ccGetEnabled, [](M m) { return CArg(m.m_playing); }},
        {ncType, TCmdCommand::ccGetType, [](M m) { return CArg(unsigned{m.m_fps}); }},
    }};
    const auto row = std::find_if(rows.begin(), rows.end(), [code](const SNotice& each) { return each.code == code; });
    // A code in the table goes out as its get command with the current value: ncSource becomes
    // ccGetSource carrying m_source. Other codes go out as a plain Notify carrying the code
    // itself.
    CCmdItem item(TCmdRecepient::TimecodeManager, row != rows.end() ? row->command : TCmdCommand::Notify);
    item.SetArgument1(row != rows.end() ? row->value(*this) : CArg(code));
    SendItem(item);
}
