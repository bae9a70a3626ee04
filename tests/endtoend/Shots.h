/*
 * Nine functions drive the running console to their screens through `main` and `window`, and save
 * each shot as `folder`/`tag`-name.png. They work on one and the same show, so what one leaves
 * behind is where the next begins. Their order therefore matters: the status shots wait for an
 * empty patch, and the group shots edit the group that the status shots record.
 */
#pragma once

// The screenshot run's screens beyond the first sections (ShotsScreens.cpp),
// which the run (Shots.cpp) walks in turn: each takes the console in its
// states, `settle` letting it paint before each shot.

#include "E2eMainThread.h"

#include <filesystem>
#include <functional>
#include <string>

void E2eShotsPatch(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                   const std::string& tag, const std::function<void()>& settle);
void E2eShotsUniverse(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                      const std::string& tag, const std::function<void()>& settle);
void E2eShotsStatus(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                    const std::string& tag, const std::function<void()>& settle);
// Removes its own four fixtures at the end, but also clears the first three palettes, whatever
// they held before.
void E2eShotsGenerator(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                       const std::string& tag, const std::function<void()>& settle);
void E2eShotsPalette(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                     const std::string& tag, const std::function<void()>& settle);
// Needs the status view in front with a group on its first tile.
void E2eShotsGroup(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                   const std::string& tag, const std::function<void()>& settle);
void E2eShotsMonitor(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                     const std::string& tag, const std::function<void()>& settle);
void E2eShotsMonitorPages(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                          const std::string& tag, const std::function<void()>& settle);
void E2eShotsRoad(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                  const std::string& tag, const std::function<void()>& settle);
