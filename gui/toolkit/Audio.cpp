/*
 * Frees the decoded samples of a sound, if it has any.
 */
#include "gui/toolkit/Audio.h"

#include <SDL_mixer.h>

CAudio::~CAudio() {
    if (m_data != nullptr) {
        Mix_FreeChunk(m_data);
    }
}
