#pragma once

#include "app/MirrorTable.h"

// What the colour-library manager shares with its GUI mirror: the length of
// its list of libraries, which each end keeps in its own list.
class CBaseColourManager {
public:
    // Any code but the release and the modified flag asks for the count.
    static const CMirrorTable<CBaseColourManager>& MirrorTable() {
        using B = CBaseColourManager;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorCountRow<B>(ncList, TCmdCommand::GetCount),
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

protected:
    CBaseColourManager() = default;
};
