#pragma once

#include "base/ArgumentType.h"
#include "base/CmdVocabulary.h"
#include "base/NotifyCode.h"

// How one value an engine part keeps travels to its GUI mirror: the part
// reports a change with `code`; the mirror answers the code with `get`,
// whose reply carries the value as argument 1 of kind `kind`, and tells its
// own observers `code` when the value it stores differs. `set` changes the
// value in the engine; TCmdCommand::Notify when the GUI cannot change it.
struct SMirrorRow {
    static constexpr TCmdCommand c_no_set = TCmdCommand::Notify;

    unsigned code = ncAll;
    TCmdCommand get = TCmdCommand::Notify;
    TCmdCommand set = c_no_set;
    TArgumentType kind = arUnknown;
};
