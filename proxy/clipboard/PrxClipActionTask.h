#pragma once

#include "app/CmdItem.h"
#include "engine/action/BaseActionTask.h"

class CCmdMacro;
class CPrxActionTask;

// A copied task of an action: its type, feature, function, parameters and
// identifier, a plain value that keeps no pointer into the mirrors.
class CPrxClipActionTask : public CBaseActionTask {
public:
    // Type 42, feature and function 0, no parameters, identifier Unsigned 0.
    CPrxClipActionTask() : CBaseActionTask(attUnknown) {}
    // The settings of any task, mirror or snapshot.
    explicit CPrxClipActionTask(const CBaseActionTask& task) : CBaseActionTask(task) {}

    // Type, identifier, feature, function and both parameters as the mirror
    // shows them; nothing is sent.
    CPrxClipActionTask& operator=(const CPrxActionTask& task);

    // Appends, for the task at that path, which the caller has just added
    // with this snapshot's type: identifier, feature, function, parameter 1
    // and parameter 2; no undo items. The type is the add's.
    void SetCommands(CCmdMacro& macro, TCmdRecepient recipient, unsigned index, unsigned sub, unsigned task) const;
};
