/*
 * Defines the full import filter, constant-initialised, so even static managers can copy it.
 */
#include "app/BaseFileManager.h"

const char* const CBaseFileManager::c_all_filter = "ufcamplbg";
