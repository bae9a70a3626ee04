#pragma once

#include "app/MirrorTable.h"

#include <cstdint>

// What the OSC server shares with its GUI mirror: the default port and the
// length of the mirror's monitor lists. The engine keeps no lists itself.
class CBaseOscManager {
public:
    static constexpr uint16_t c_default_port = 8000;
    static constexpr uint16_t c_max_history_items = 20;

    // What the mirror keeps beside its lists: the port, which the engine
    // reads from its server and the mirror keeps apart; any code but the
    // release and the modified flag asks for it.
    static const CMirrorTable<CBaseOscManager>& MirrorTable() {
        using B = CBaseOscManager;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorOwnRow<B>(ncPort, TCmdCommand::ccGetPort, TCmdCommand::ccSetPort, arUnsigned),
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }
};
