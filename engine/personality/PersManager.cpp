#include "engine/personality/PersManager.h"
#include "engine/core/Engine.h"
#include "engine/personality/PersManufacturer.h"

#include <algorithm>

CPersManager::CPersManager(CEngine* engine) : CEnginePart(engine, TCmdRecepient::PersManager) {}

CPersManager::~CPersManager() {
    while (!m_manufacturers.empty()) {
        delete m_manufacturers.back();
        m_manufacturers.pop_back();
    }
}

void CPersManager::Receive(const CCmdItem& /*item*/) {}

void CPersManager::SetManagers() {}

void CPersManager::ClearManagers() {}

void CPersManager::Load() {}

CPersManufacturer* CPersManager::GetItem(unsigned index) const {
    return index < m_manufacturers.size() ? m_manufacturers[index] : nullptr;
}

int CPersManager::IndexOf(const CPersManufacturer* manufacturer) const {
    const auto it = std::find(m_manufacturers.begin(), m_manufacturers.end(), manufacturer);
    return it == m_manufacturers.end() ? -1 : static_cast<int>(it - m_manufacturers.begin());
}
