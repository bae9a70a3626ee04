#pragma once

#include "app/MirrorTable.h"

// What the boot manager shares with its GUI mirror: whether the start-up
// has ended. Its messages are items of their own.
class CBaseBootManager {
public:
    bool GetFinished() const { return m_finished; }

    // The count and the finished flag; a code no row names asks for both.
    // The count is each end's own: the engine answers it from its list, the
    // mirror makes an item for each new message.
    static const CMirrorTable<CBaseBootManager>& MirrorTable() {
        using B = CBaseBootManager;
        static constexpr SMirrorField<B> c_fields[] = {
            {{ncList, TCmdCommand::GetCount, SMirrorRow::c_no_set, arUnsigned}},
            MirrorMember<&B::m_finished>(ncValue, TCmdCommand::GetValue),
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

protected:
    CBaseBootManager() = default;
    ~CBaseBootManager() = default;

    bool m_finished = false;
};
