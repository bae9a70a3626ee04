#pragma once

#include "app/App.h"
#include "app/EnginePart.h"

#include <filesystem>
#include <string>

class CEngine;

// Notification codes of the settings.
enum : unsigned {
    NOTIFY_OPTIONS_LANGUAGE = 120,
};

// The application settings kept in "options.xml". For now the language and
// whether anything changed since the last save.
class COptions : public CEnginePart {
public:
    explicit COptions(CEngine* engine);
    COptions(const COptions&) = delete;
    COptions& operator=(const COptions&) = delete;

    void Receive(const CCmdItem&) override {}

    // The defaults; the language is "English".
    void SetManagers();
    // Reads the settings file.
    void Load();

    void Reset();

    // Stores a label that differs from the stored one (with case), selects
    // it in the language manager and reports the change.
    void SetLanguage(const std::string& label);
    const std::string& GetLanguage() const { return m_language; }

    bool GetModified() const { return m_modified; }

    TScreenSize GetScreenSize() const { return m_screen_size; }
    // The user-interface sounds switch.
    bool GetAudioOutEnabled() const { return m_audio_out_enabled; }

    // A change notice with the settings' recipient and the code.
    void Notify(unsigned code);

private:
    std::string m_language;
    bool m_modified = false;
    TScreenSize m_screen_size = TScreenSize(8);
    bool m_audio_out_enabled = true;

    // needed by the engine thread
public:
    bool GetAutoSave() const { return m_auto_save; }
    void SetAutoSave(bool on) { m_auto_save = on; }
    // The show file in use.
    std::filesystem::path GetLastSaved() const;
    // Writes the settings file when anything changed.
    void SaveIfModified();

private:
    bool m_auto_save = true;
};
