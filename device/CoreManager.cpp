#include "device/CoreManager.h"

#include "device/Core.h"

#include <algorithm>

CCoreManager::CCoreManager(CEngine* engine) : m_engine(engine) {}

CCoreManager::~CCoreManager() {
    std::lock_guard<std::mutex> lock(m_lock);
    while (!m_devices.empty()) {
        delete m_devices.back();
        m_devices.pop_back();
    }
}

void CCoreManager::SetManagers() {}

void CCoreManager::ClearManagers() {}

void CCoreManager::Receive(const CCmdItem& /*item*/) {}

void CCoreManager::OnClock(float /*delta*/) {}

unsigned CCoreManager::GetCount() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<unsigned>(m_devices.size());
}

CCore* CCoreManager::GetItem(unsigned index) const {
    std::lock_guard<std::mutex> lock(m_lock);
    return index < m_devices.size() ? m_devices[index] : nullptr;
}

CCore* CCoreManager::GetItem(const CIpAddress& address) const {
    std::lock_guard<std::mutex> lock(m_lock);
    for (CCore* device : m_devices) {
        if (CIpAddress::EqualsIgnoringPort(device->GetIp(), address)) {
            return device;
        }
    }
    return nullptr;
}

int CCoreManager::IndexOf(const CCore* device) const {
    const auto found = std::find(m_devices.begin(), m_devices.end(), device);
    return found == m_devices.end() ? -1 : static_cast<int>(found - m_devices.begin());
}

void CCoreManager::Add(CCore* device) {
    if (device == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    if (std::find(m_devices.begin(), m_devices.end(), device) != m_devices.end()) {
        return;
    }
    const auto place = std::upper_bound(m_devices.begin(), m_devices.end(), device,
                                        [](const CCore* a, const CCore* b) { return a->GetIp() < b->GetIp(); });
    m_devices.insert(place, device);
}
