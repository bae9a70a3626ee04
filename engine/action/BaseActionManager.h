#pragma once

#include "app/MirrorTable.h"
#include "base/ActionTypes.h"

#include <string>

// The data the action manager shares with its GUI mirror.
class CBaseActionManager {
public:
    // The most actionlists a show holds: the engine refuses a new one past
    // it and the editors offer no "Add".
    static constexpr unsigned c_max_actionlists = 128;

    CBaseActionManager() = default;
    CBaseActionManager(const CBaseActionManager&) = delete;
    CBaseActionManager& operator=(const CBaseActionManager&) = delete;

    // The templates the editor offers, with their names and icons: an empty
    // name and "unknown" past the last.
    static unsigned GetCountTemplate();
    static std::string TemplateToString(TActionTemplate value);
    static std::string TemplateToIconName(TActionTemplate value);

    // What the mirror keeps: the actionlists, a list each end keeps in its
    // own way, asked for on any code.
    static const CMirrorTable<CBaseActionManager>& MirrorTable() {
        using B = CBaseActionManager;
        static constexpr SMirrorField<B> c_fields[] = {MirrorCountRow<B>(ncList, TCmdCommand::GetCount)};
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }
};
