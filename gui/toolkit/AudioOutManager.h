#pragma once

#include "base/OwningList.h"
#include "gui/toolkit/Audio.h"

#include <atomic>
#include <cstdint>
#include <string>

// The player of the user-interface sounds: every file of the program's
// "audio" folder, loaded once and played by name. Lives on the GUI thread;
// only the enabled flag is shared with the engine thread. The audio output
// is open only while sounds play and a few seconds after: an open output
// keeps SDL's mixing and device threads waking, silent or not.
class CAudioOutManager {
public:
    // Seconds of silence after which the output is closed.
    static constexpr float c_close_after = 5.0f;

    // Opens the audio output (44100 Hz, signed 16-bit, stereo, 1024 frames a
    // chunk, two mixing channels). When it cannot be opened the reason is
    // printed and the player stays, silent: nothing will decode.
    explicit CAudioOutManager(bool enabled);
    // Releases the sounds, then the audio output when it is open.
    ~CAudioOutManager();
    CAudioOutManager(const CAudioOutManager&) = delete;
    CAudioOutManager& operator=(const CAudioOutManager&) = delete;

    // Replaces the list by one record per file of the program's "audio"
    // folder in file-name order, labelled with the name up to its last ".",
    // decoded for the output, which it opens when closed. A file that does
    // not decode keeps its record, without data.
    void Load();

    // Plays the first sound whose label equals the name ignoring case, once,
    // on a free mixing channel, opening the output again when it was closed.
    // Nothing when disabled, unknown, undecoded, both channels are busy or
    // the output does not open. The flag has no effect.
    void Play(const std::string& name, bool flag = false);
    // The same for a record; null plays nothing.
    void Play(const CAudio* sound, bool flag = false);
    // Once per frame: closes the output once nothing has played for
    // c_close_after seconds.
    void OnClock(float delta);
    // Whether the output is open now.
    bool GetOpen() const { return m_audio_open; }

    // The engine thread switches it through the settings while the GUI
    // thread plays; sounds already playing go on.
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool GetEnabled() const { return m_enabled; }

    unsigned GetCount() const { return m_sounds.GetCount(); }
    // Null when the index is not below the count.
    CAudio* GetItem(unsigned index) const { return m_sounds.GetItem(index); }
    // The record Play would choose for the name, or null.
    CAudio* GetItem(const std::string& name) const;
    // All bits set when the record is not in the list.
    unsigned IndexOf(const CAudio* sound) const { return static_cast<unsigned>(m_sounds.IndexOf(sound)); }

    void Clear() { m_sounds.Clear(); }

private:
    // Starts the audio subsystem and opens the mixer; true when both are
    // open, with whatever was started stopped again otherwise.
    bool Open();
    // Closes what Open opened.
    void Close();

    COwningList<CAudio> m_sounds;
    std::atomic<bool> m_enabled;
    // The constructor's open succeeded; without it the player stays silent.
    bool m_available = true;
    bool m_audio_open = false;
    // The format the sounds were decoded for; an open that gives another
    // decodes them again.
    int m_frequency = 0;
    uint16_t m_format = 0;
    int m_channels = 0;
    float m_silent = 0.0f;
};
