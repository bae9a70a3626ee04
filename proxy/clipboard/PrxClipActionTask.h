#pragma once

#include "app/CmdItem.h"
#include "engine/action/BaseActionTask.h"

class CCmdMacro;

// A copied task of an action: its type, feature, function, parameters and
// identifier, a plain value that keeps no pointer into the mirrors.
class CPrxClipActionTask : public CBaseActionTask {
public:
    // The settings of a new task of no type.
    CPrxClipActionTask() : CBaseActionTask(attUnknown) {}
    // The settings of any task, mirror or snapshot.
    explicit CPrxClipActionTask(const CBaseActionTask& task) : CBaseActionTask(task) {}

    // Appends, for the task at that path, which the caller has just added
    // with this snapshot's type: identifier, feature, function, parameter 1
    // and parameter 2; no undo items. The type is the add's.
    void SetCommands(CCmdMacro& macro, TCmdRecepient recipient, unsigned index, unsigned sub, unsigned task) const;
};
