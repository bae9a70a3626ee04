#include "device/Dumper.h"
#include "engine/core/Engine.h"

CDumper::CDumper(CEngine* engine) : CEnginePart(engine, TCmdRecepient::Dumper) {}

CDumper::~CDumper() = default;

void CDumper::Receive(const CCmdItem& /*item*/) {}

void CDumper::SetManagers(CEngine* /*engine*/) {}

void CDumper::ClearManagers() {}

void CDumper::OnClock() {}
