#include "engine/core/Engine.h"

#include "shell/App2.h"

void CEngine::ExitApplication() {
    CApp2::ExitApplication();
}
