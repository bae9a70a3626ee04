#include "engine/personality/ColourManager.h"
#include "engine/core/Engine.h"

CColourManager::CColourManager(CEngine* engine) : CEnginePart(engine, TCmdRecepient::ColourManager) {}

CColourManager::~CColourManager() = default;

void CColourManager::Receive(const CCmdItem& /*item*/) {}

void CColourManager::Load() {}
