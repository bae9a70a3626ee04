#pragma once

// What the pattern manager shares with its GUI mirror.
class CBasePatternManager {
public:
    // The pages the editing screens let the user create; the engine itself
    // takes any number, from commands and from files.
    static constexpr unsigned c_max_items = 32;
};
