#pragma once

#include "app/MirrorTable.h"

// What the fixture-type library shares with its GUI mirror: the length of
// its list of manufacturers, which each end keeps in its own list.
class CBasePersManager {
public:
    // Any code but the release, the modified flag and an insertion (which
    // names its place) asks for the count.
    static const CMirrorTable<CBasePersManager>& MirrorTable() {
        using B = CBasePersManager;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorCountRow<B>(ncList, TCmdCommand::GetCount),
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

protected:
    CBasePersManager() = default;
};
