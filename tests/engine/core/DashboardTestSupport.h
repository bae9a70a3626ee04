#pragma once

#include "engine/ActionEventSupport.h"
#include "engine/TestEngine.h"

#include <vector>

// Routes one item through the engine root as the GUI sends it; the macros
// that came back for the GUI, in order.
inline std::vector<CCmdMacro> RouteDashboardCommand(CTestEngine& engine, TCmdRecepient recipient, TCmdCommand command,
                                                    const CArg& argument1 = CArg(), const CArg& argument2 = CArg()) {
    CCmdItem item(recipient, command);
    item.SetArgument1(argument1);
    item.SetArgument2(argument2);
    CCmdMacro macro;
    macro.Add(item);
    engine.Receive(macro);
    engine.GetCommands();
    std::vector<CCmdMacro> macros;
    engine.DrainToGui([&](const CCmdMacro& sent) { macros.push_back(sent); });
    return macros;
}
