#include "device/CoreManager.h"

CCoreManager::CCoreManager(CEngine* engine) : m_engine(engine) {}

CCoreManager::~CCoreManager() = default;

void CCoreManager::SetManagers() {}

void CCoreManager::ClearManagers() {}

void CCoreManager::Receive(const CCmdItem& /*item*/) {}

void CCoreManager::OnClock(float /*delta*/) {}
