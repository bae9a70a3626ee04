#include "engine/dashboard/CommandLine.h"
#include "engine/core/Engine.h"

CCommandLine::CCommandLine(CEngine* engine) : CEnginePart(engine, TCmdRecepient::CommandLine) {}

CCommandLine::~CCommandLine() = default;

void CCommandLine::Receive(const CCmdItem& /*item*/) {}

void CCommandLine::SetManagers() {}

void CCommandLine::ClearManagers() {}

void CCommandLine::Display(const std::string& /*text*/) {}
