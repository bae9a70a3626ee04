#pragma once

// Include <regex> through here. GCC 12 warns of an uninitialised
// std::function inside libstdc++'s own regex compiler, a known false alarm;
// the warning is placed in the library's header, so it is silenced only where
// that header is first read, whichever source of a batch reads it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
