#pragma once

#include "app/MirrorTable.h"
#include "base/DmxAddress.h"

#include <cstdint>

// What the universe list shares with its GUI mirror.
class CBaseUniverseManager {
public:
    // The most universes a show has.
    static constexpr int32_t c_max_universes = CDmxAddress::c_universes;
    // Universes of a new or empty show.
    static constexpr int32_t c_default_universes = 2;
    // The most fixtures the patch of a show holds, which a universe counts
    // the space left against.
    static constexpr unsigned c_max_fixtures = 512;

    // What the mirror keeps: the universes, a list each end keeps in its
    // own way, whose count any change report asks for.
    static const CMirrorTable<CBaseUniverseManager>& MirrorTable() {
        using B = CBaseUniverseManager;
        static constexpr SMirrorField<B> c_fields[] = {MirrorCountRow<B>(ncList, TCmdCommand::GetCount)};
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }
};
