#include "device/CoreManager.h"

#include "device/Core.h"

#include <algorithm>

CCoreManager::CCoreManager(CEngine* engine) : m_engine(engine) {}

CCoreManager::~CCoreManager() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_devices.ClearReverse();
}

void CCoreManager::SetManagers() {}

void CCoreManager::ClearManagers() {}

void CCoreManager::Receive(const CCmdItem& /*item*/) {}

void CCoreManager::OnClock(float /*delta*/) {}

unsigned CCoreManager::GetCount() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_devices.GetCount();
}

CCore* CCoreManager::GetItem(unsigned index) const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_devices.GetItem(index);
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
    return m_devices.IndexOf(device);
}

void CCoreManager::Add(std::unique_ptr<CCore> device) {
    if (device == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    const auto place = std::upper_bound(m_devices.begin(), m_devices.end(), device.get(),
                                        [](const CCore* a, const CCore* b) { return a->GetIp() < b->GetIp(); });
    m_devices.Insert(static_cast<size_t>(place - m_devices.begin()), std::move(device));
}
