/*
 * Builds a CApp for Linux by handing the general constructor a factory for CPlatformLinux.
 */
#include "app/App.h"

#include "shell/PlatformLinux.h"

CApp::CApp(const CVersion& version, int argc, char** argv)
    : CApp(version, argc, argv, [](const std::string& programPath, TApplication application) {
          return std::make_unique<CPlatformLinux>(programPath, application);
      }) {}
