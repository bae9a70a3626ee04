#include "device/FirmwareManager.h"

CFirmwareManager::CFirmwareManager(CEngine* engine, bool /*sandbox*/) : m_engine(engine) {}

CFirmwareManager::~CFirmwareManager() = default;

void CFirmwareManager::Receive(const CCmdItem& /*item*/) {}
