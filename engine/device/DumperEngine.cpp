#include "engine/device/Dumper.h"

#include "engine/core/Engine.h"

CDumper::CDumper(CEngine* engine) : CEnginePart(engine, TCmdRecepient::Dumper) {}
