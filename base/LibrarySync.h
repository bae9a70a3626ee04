#pragma once

#include <string>

// Vocabulary of the library synchronisation: which library and what to do.
enum TSyncCatagory : int {
    scMidimaps = 0,
    scLanguages = 1,
    scPersonalities = 2,
    scColours = 3,
    scUnknown = 4,
};

enum TSyncAction : int {
    saNothing = 0,
    saAdd = 1,
    saRemove = 2,
    saUpdate = 3,
    saUnknown = 4,
};

// "Unknown" beyond the table; lookups ignore ASCII case and give 4 when
// nothing matches.
std::string SyncCatagoryToString(TSyncCatagory catagory);
TSyncCatagory StringToSyncCatagory(const std::string& text);

std::string SyncActionToString(TSyncAction action);
TSyncAction StringToSyncAction(const std::string& text);
