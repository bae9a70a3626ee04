#include "engine/core/Engine.h"

#include <SDL.h>

int CEngine::ThreadHandler(void* data) {
    static_cast<CEngine*>(data)->Execute();
    return 0;
}

void CEngine::Execute() {
    while (!m_stop) {
        GetCommands();
        SDL_Delay(25);
    }
}
