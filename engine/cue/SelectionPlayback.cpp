#include "engine/cue/SelectionPlayback.h"
#include "engine/core/Engine.h"

CSelectionPlayback::CSelectionPlayback(CEngine* engine) : CEnginePart(engine, TCmdRecepient::SelectionPlayback) {}

CSelectionPlayback::~CSelectionPlayback() = default;

void CSelectionPlayback::Receive(const CCmdItem& /*item*/) {}

void CSelectionPlayback::SetManagers(CEngine* /*engine*/) {}
