#include "engine/input/TimecodeManager.h"
#include "engine/core/Engine.h"

CTimecodeManager::CTimecodeManager(CEngine* engine) : CEnginePart(engine, TCmdRecepient::TimecodeManager) {}

void CTimecodeManager::Receive(const CCmdItem& /*item*/) {}

void CTimecodeManager::SetManagers() {}

void CTimecodeManager::ClearManagers() {}

void CTimecodeManager::OnClock(float /*delta*/) {}

void CTimecodeManager::Feed(const CCore* /*device*/, TTimecodeSource source, const CTimecode& timecode) {
    Feed(source, timecode);
}

TTimecodeSource CTimecodeManager::GetSource() const {
    std::lock_guard<std::mutex> lock(m_feed_mutex);
    return m_source;
}

void CTimecodeManager::SetSource(TTimecodeSource source) {
    if (source > tsOsc) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_feed_mutex);
    m_source = source;
}

void CTimecodeManager::Feed(TTimecodeSource source, const CTimecode& timecode) {
    std::lock_guard<std::mutex> lock(m_feed_mutex);
    if (source != m_source) {
        return;
    }
    m_last_fed = timecode;
    m_fed = true;
}

void CTimecodeManager::SetFps(TTimecodeSource source, TTimecodeFps rate) {
    {
        std::lock_guard<std::mutex> lock(m_feed_mutex);
        if (source != m_source || rate == m_fps || rate > tf30) {
            return;
        }
        m_fps = rate;
    }
    CCmdItem item(TCmdRecepient::TimecodeManager, TCmdCommand::Notify);
    item.SetArgument1(CArg(unsigned{ncType}));
    SendItem(item);
}

TTimecodeFps CTimecodeManager::GetFps() const {
    std::lock_guard<std::mutex> lock(m_feed_mutex);
    return m_fps;
}

bool CTimecodeManager::TakeFed(CTimecode& timecode) {
    std::lock_guard<std::mutex> lock(m_feed_mutex);
    if (!m_fed) {
        return false;
    }
    timecode = m_last_fed;
    m_fed = false;
    return true;
}
