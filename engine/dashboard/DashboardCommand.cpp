#include "engine/dashboard/DashboardCommand.h"
#include "engine/core/Engine.h"

CDashboardCommand::CDashboardCommand(CEngine* engine) : CEnginePart(engine, TCmdRecepient(126)) {}

CDashboardCommand::~CDashboardCommand() = default;

void CDashboardCommand::Receive(const CCmdItem& /*item*/) {}

void CDashboardCommand::SetManagers() {}

void CDashboardCommand::ClearManagers() {}
