#include "engine/network/FrameHandOver.h"

#include <utility>

CFrameHandOver::CFrameHandOver() : m_filling(&m_sets[0]), m_sending(&m_sets[1]), m_waiting(&m_sets[2]) {}

void CFrameHandOver::Begin() {
    m_filling->count = 0;
}

CFrameHandOver::SFrame& CFrameHandOver::Add() {
    SSet& set = *m_filling;
    if (set.count == set.frames.size()) {
        set.frames.emplace_back();
    }
    return set.frames[set.count++];
}

bool CFrameHandOver::Publish() {
    const bool empty = m_filling->count == 0;
    if (empty && m_published_empty) {
        return false;
    }
    m_published_empty = empty;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        std::swap(m_filling, m_waiting);
        m_fresh = true;
    }
    return true;
}

bool CFrameHandOver::Take() {
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_fresh) {
        return false;
    }
    std::swap(m_sending, m_waiting);
    m_fresh = false;
    return true;
}

std::span<CFrameHandOver::SFrame> CFrameHandOver::Sending() {
    return {m_sending->frames.data(), m_sending->count};
}
