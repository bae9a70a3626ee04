#pragma once

#include "app/EnginePart.h"
#include "engine/core/BaseFileManager.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

class CActionManager;
class CCommandLine;
class CCueManager;
class CEngine;
class CFileBrowser;
class CFixtureManager;
class CGroupManager;
class CMatrix;
class COptions;
class CPaletteManager;
class CPatternManager;
class CPlaybackManager;
class CProgrammer;
class CUniverseManager;
class TiXmlDocument;
class TiXmlElement;
class TiXmlNode;

// Turns the show held by the managers into a show file and back: a load
// reads one section per few engine cycles, a save replaces the file through
// a temporary one, and earlier states are kept in the history folder.
class CFileManager : public CEnginePart, public CBaseFileManager {
public:
    // Seconds of armed engine time from a save to its timed history copy.
    static constexpr float c_backup_timer = 900.0f;

    CFileManager(CEngine* engine, COptions* options, CFileBrowser* browser, CProgrammer* programmer);
    ~CFileManager() override;
    CFileManager(const CFileManager&) = delete;
    CFileManager& operator=(const CFileManager&) = delete;

    void Receive(const CCmdItem& item) override;
    // Caches the section managers, then cleans the history up.
    void SetManagers();
    void ClearManagers();

    // Each ignored while a load runs. `silent` shows no progress.
    // Loads a whole show; the file becomes the current one once it is read.
    void Load(const std::filesystem::path& file, bool silent);
    void StartLoading(const std::filesystem::path& file, bool silent);
    // Reads the sections of the import filter into the current show.
    void Import(const std::filesystem::path& file, bool silent);
    void LoadCycle();
    // Once per engine cycle: a stage of the running load, then the history timer.
    void OnClock(float delta);
    bool IsLoading() const { return m_stage >= 0; }

    // Writes the show to the current file. False when the file is marked
    // read-only or could not be written; the old file then stays.
    bool Save();
    // Copies the file into the history and saves when any section changed.
    void SaveIfModified();
    // An empty show under a fresh name, written at once.
    void New();
    void SaveAs(const std::filesystem::path& file);
    // Writes the whole show document; false when the file could not be written.
    bool WriteTemporaryXML(const std::filesystem::path& file);
    // Prints the document to the file and flushes it to the disk; false and
    // the reason when any step failed.
    static bool WriteDocument(const TiXmlDocument& document, const std::filesystem::path& file, std::string& error);
    std::filesystem::path GetTemporaryPath(const std::filesystem::path& target) const;
    // Puts the written temporary file in the target's place.
    bool CopyTemporaryToOrignal(const std::filesystem::path& temporary, const std::filesystem::path& target);
    bool DeleteTemporary(const std::filesystem::path& temporary);
    std::filesystem::path GetFilename() const;

    void SetProgress(float progress);
    void SetImportFilter(const std::string& filter);

    // History copies.
    std::filesystem::path GetBackupPath() const;
    const std::filesystem::path& GetHistoryPath() const { return m_history_folder; }
    bool CreateDirectory(const std::filesystem::path& folder);
    bool BackupPrevious();
    bool BackupHistory();
    void CleanBackupHistory();
    void DeleteOldBackups(const std::filesystem::path& folder);
    float GetHistoryTimer() const { return m_history_timer; }
    bool GetHistoryTimerArmed() const { return m_history_armed; }

    void Notify(unsigned code);

private:
    // Whether the show element of the file is marked read-only; a file just
    // written by this manager and unchanged since is known not to be.
    bool IsReadOnly(const std::filesystem::path& file) const;
    void EndLoad();
    void ReadSection(TiXmlNode* node);
    bool InFilter(char letter) const;
    bool AnyModified() const;

    CEngine* m_engine;
    CUniverseManager* m_universes = nullptr;
    CFixtureManager* m_fixtures = nullptr;
    CGroupManager* m_groups = nullptr;
    CCueManager* m_cues = nullptr;
    CPlaybackManager* m_playbacks = nullptr;
    CPatternManager* m_patterns = nullptr;
    COptions* m_options;
    CFileBrowser* m_browser;
    CActionManager* m_actions = nullptr;
    CProgrammer* m_programmer;
    CPaletteManager* m_palettes = nullptr;
    CMatrix* m_matrix = nullptr;
    CCommandLine* m_command_line = nullptr;
    float m_history_timer = 0.0f;
    bool m_history_armed = false;
    int m_stage = -1;
    bool m_silent = true;
    bool m_first_load_pending = true;
    std::filesystem::path m_history_folder;
    std::filesystem::path m_loading_path;
    std::string m_active_filter = c_all_filter;

    // The running load: its document, the show element, the last child read,
    // whether the file becomes the current one, and how it ended.
    std::unique_ptr<TiXmlDocument> m_document;
    TiXmlElement* m_show = nullptr;
    TiXmlNode* m_child = nullptr;
    bool m_take_path = false;
    bool m_failed = false;
    bool m_quiet_failure = false;
    // Why the last document could not be written.
    std::string m_write_error;
    // The file of the last save as it was left, while it stays so.
    std::filesystem::path m_saved_path;
    uintmax_t m_saved_size = 0;
    std::filesystem::file_time_type m_saved_written{};
};
