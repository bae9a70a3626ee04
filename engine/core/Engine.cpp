#include "engine/core/Engine.h"

CEngine::CEngine() : CEnginePart(nullptr, TCmdRecepient::Engine) {}

void CEngine::Append(SQueue& queue, const CCmdMacro& macro) {
    std::lock_guard<std::mutex> lock(m_queue_lock);
    queue.vectors[queue.fill_first ? 0 : 1].push_back(macro);
}

void CEngine::Send(const CCmdMacro& macro) {
    Append(m_to_gui, macro);
}

void CEngine::Receive(const CCmdMacro& macro) {
    Append(m_to_engine, macro);
}

void CEngine::NotifyUpwards(const CCmdItem& item) {
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

CDigest CEngine::CalculateDigest() const {
    return CEnginePart::CalculateDigest();
}
