#include "engine/dashboard/DashboardCommand.h"
#include "engine/core/Engine.h"

CDashboardCommand::CDashboardCommand(CEngine* engine) : CEnginePart(engine, TCmdRecepient::DashboardCommand) {}

CDashboardCommand::~CDashboardCommand() = default;

void CDashboardCommand::Receive(const CCmdItem& /*item*/) {}

void CDashboardCommand::SetManagers() {}

void CDashboardCommand::ClearManagers() {}
