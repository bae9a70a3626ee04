#pragma once

#include "base/ArgumentType.h"
#include "base/CmdVocabulary.h"
#include "base/NotifyCode.h"

#include <cstdint>

// How one value an engine part keeps travels to its GUI mirror: the part
// reports a change with `code`; the mirror answers the code with `get`,
// whose reply carries the value as argument 1 of kind `kind`, and tells its
// own observers `code` when the value it stores differs. `set` changes the
// value in the engine; TCmdCommand::Notify when the GUI cannot change it.
struct SMirrorRow {
    static constexpr TCmdCommand c_no_set = TCmdCommand::Notify;

    // Which replies the mirror stores: those of the row's kind; a number
    // of any of the number kinds (an older engine sent some as floats); or
    // any value, kept with its own kind (a trigger's value, a parameter).
    enum class TAccepts : uint8_t { Kind, AnyNumber, AnyKind };

    unsigned code = ncAll;
    TCmdCommand get = TCmdCommand::Notify;
    TCmdCommand set = c_no_set;
    TArgumentType kind = arUnknown;
    TAccepts accepts = TAccepts::Kind;

    // Whether a reply carrying a value of kind `type` is stored; one that
    // is not is counted as of the wrong kind.
    constexpr bool Fits(TArgumentType type) const {
        switch (accepts) {
        case TAccepts::AnyNumber:
            return type == arUnsigned || type == arFloat || type == arBool;
        case TAccepts::AnyKind:
            return true;
        case TAccepts::Kind:
            break;
        }
        return type == kind;
    }
};
