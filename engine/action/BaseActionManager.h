#pragma once

// The data the action manager shares with its GUI mirror.
class CBaseActionManager {
public:
    // The most actionlists a show holds: the engine refuses a new one past
    // it and the editors offer no "Add".
    static constexpr unsigned c_max_actionlists = 128;

    CBaseActionManager() = default;
    CBaseActionManager(const CBaseActionManager&) = delete;
    CBaseActionManager& operator=(const CBaseActionManager&) = delete;
};
