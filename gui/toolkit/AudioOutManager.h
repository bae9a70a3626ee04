#pragma once

#include "base/OwningList.h"
#include "gui/toolkit/Audio.h"

#include <atomic>
#include <string>

// The player of the user-interface sounds: every file of the program's
// "audio" folder, loaded once and played by name. Lives on the GUI thread;
// only the enabled flag is shared with the engine thread.
class CAudioOutManager {
public:
    // Opens the audio output (44100 Hz, signed 16-bit, stereo, 1024 frames a
    // chunk, two mixing channels). When it cannot be opened the reason is
    // printed and the player stays, silent: nothing will decode.
    explicit CAudioOutManager(bool enabled);
    // Releases the sounds, then the audio output it opened.
    ~CAudioOutManager();
    CAudioOutManager(const CAudioOutManager&) = delete;
    CAudioOutManager& operator=(const CAudioOutManager&) = delete;

    // Replaces the list by one record per file of the program's "audio"
    // folder in file-name order, labelled with the name up to its last ".".
    // A file that does not decode keeps its record, without data.
    void Load();

    // Plays the first sound whose label equals the name ignoring case, once,
    // on a free mixing channel. Nothing when disabled, unknown, undecoded or
    // both channels are busy. The flag has no effect.
    void Play(const std::string& name, bool flag = false);
    // The same for a record; null plays nothing.
    void Play(const CAudio* sound, bool flag = false);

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
    COwningList<CAudio> m_sounds;
    std::atomic<bool> m_enabled;
    // What the constructor opened, for the destructor to close.
    bool m_audio_started = false;
    bool m_audio_open = false;
};
