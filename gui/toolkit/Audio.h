#pragma once

#include <string>

struct Mix_Chunk;

// One user-interface sound: its name and its decoded samples, which it owns.
class CAudio {
public:
    // Takes the chunk over; a null chunk is a sound that did not decode.
    CAudio(const std::string& label, Mix_Chunk* data) : m_data(data), m_label(label) {}
    // Frees the samples; SDL_mixer first stops any channel still playing them.
    ~CAudio();
    CAudio(const CAudio&) = delete;
    CAudio& operator=(const CAudio&) = delete;

    const std::string& GetLabel() const { return m_label; }
    // Null when the file did not decode.
    Mix_Chunk* GetData() const { return m_data; }

private:
    Mix_Chunk* m_data;
    std::string m_label;
};
