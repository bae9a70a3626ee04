#include "gui/toolkit/AudioOutManager.h"

#include "app/App.h"
#include "base/Tvar.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

CAudioOutManager::CAudioOutManager(bool enabled) : m_enabled(enabled) {
    m_available = Open();
    if (!m_available) {
        std::printf("Mix_OpenAudio: %s\n", SDL_GetError());
    }
}

CAudioOutManager::~CAudioOutManager() {
    // Freeing a chunk stops its channels, so nothing mixes freed samples.
    Clear();
    Close();
}

// The audio subsystem is started here rather than left to Mix_OpenAudio, so
// that Close stops exactly what was started.
bool CAudioOutManager::Open() {
    if (m_audio_open) {
        return true;
    }
    if (!m_available) {
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_audio_open = true;
    m_silent = 0.0f;
    // At most two UI sounds at once; a third is dropped.
    Mix_AllocateChannels(2);
    return true;
}

void CAudioOutManager::Close() {
    if (!m_audio_open) {
        return;
    }
    // SDL_mixer frees its channels on the last close but keeps their count,
    // so a later mixer call would walk freed memory; the last player leaves
    // none.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 1) {
        Mix_AllocateChannels(0);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_audio_open = false;
}

void CAudioOutManager::OnClock(float delta) {
    if (!m_audio_open) {
        return;
    }
    if (Mix_Playing(-1) != 0) {
        m_silent = 0.0f;
        return;
    }
    m_silent += delta;
    if (m_silent >= c_close_after) {
        Close();
    }
}

void CAudioOutManager::Load() {
    const fs::path folder = CApp::GetPathBinary() / "audio";
    std::string message = "Loading audios from ";
    tvar::AppendQuoted(message, folder.string());
    CApp::Log("AudioOutManager", message, 1);

    Clear();
    // Decoding needs the output's format; OnClock closes it again.
    if (m_audio_open || Open()) {
        Mix_QuerySpec(&m_frequency, &m_format, &m_channels);
    }
    for (const fs::path& file : tvar::GetSortedFilenames(folder, "*.*")) {
        const std::string name = file.filename().string();
        const std::string::size_type dot = name.rfind('.');
        const std::string label = dot == std::string::npos ? name : name.substr(0, dot);
        Mix_Chunk* data = nullptr;
        if (SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb")) {
            // Closed here: asked to close it, SDL_mixer leaves it open when
            // it does not recognise the format.
            data = Mix_LoadWAV_RW(source, 0);
            SDL_RWclose(source);
        }
        m_sounds.Add(std::make_unique<CAudio>(label, data));
    }
    CApp::Log("AudioOutManager", std::to_string(GetCount()) + " files loaded", 1);
}

void CAudioOutManager::Play(const std::string& name, bool flag) {
    Play(GetItem(name), flag);
}

void CAudioOutManager::Play(const CAudio* sound, bool) {
    if (sound == nullptr || !m_enabled || sound->GetData() == nullptr) {
        return;
    }
    if (!m_audio_open) {
        if (!Open()) {
            return;
        }
        int frequency = 0;
        uint16_t format = 0;
        int channels = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        if (frequency != m_frequency || format != m_format || channels != m_channels) {
            const std::string label = sound->GetLabel();
            m_frequency = frequency;
            m_format = format;
            m_channels = channels;
            Load();
            Play(GetItem(label));
            return;
        }
    }
    m_silent = 0.0f;
    Mix_PlayChannelTimed(-1, sound->GetData(), 0, -1);
}

CAudio* CAudioOutManager::GetItem(const std::string& name) const {
    for (CAudio* sound : m_sounds) {
        if (tvar::EqualsIC(sound->GetLabel(), name)) {
            return sound;
        }
    }
    return nullptr;
}
