#pragma once

#include "app/BaseFileManager.h"
#include "app/EnginePart.h"
#include "engine/core/ShowBuilder.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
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
    // Longest a cycle spends reading a section read in slices, the patch
    // or the cuelists, or building the document of a save: the cycle's
    // budget is 25 ms. Tests shorten it.
    static std::chrono::steady_clock::duration i_slice_budget;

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
    // A current file that cannot be read gives way to a fresh name. The
    // command line tells of the load unless it is silent and the file is
    // not there.
    void Load(const std::filesystem::path& file, bool silent);
    void StartLoading(const std::filesystem::path& file, bool silent);
    // Reads the sections of the import filter into the current show.
    void Import(const std::filesystem::path& file, bool silent);
    void LoadCycle();
    // Once per engine cycle: a stage of the running load, then the history timer.
    void OnClock(float delta);
    // While a load, a save or the history timer runs.
    bool NeedsClock() const { return IsLoading() || IsSaving() || m_history_armed || m_sliced_off_clock; }
    bool IsLoading() const { return m_stage >= 0; }
    // Until the file of a load in its first stage has been parsed, so that
    // the next OnClock completes that stage.
    void WaitForDocument() const;

    // Writes the show to the current file and waits for the write. False
    // when the file is marked read-only or could not be written; the old
    // file then stays.
    bool Save();
    // Copies the file into the history and saves when any section changed;
    // the document is built a slice per cycle (see IsBuilding), then the file
    // is written on the writer thread (see WaitForSave). Nothing while a
    // load runs.
    void SaveIfModified();
    // An empty show under a fresh name, written at once.
    void New();
    // Built as SaveIfModified builds, written on the writer thread; the file
    // becomes the current one, and the sounds play, when the write has landed.
    void SaveAs(const std::filesystem::path& file);
    // Until the save in flight has landed (its document built at once), then
    // its results are applied (as the first cycle after it would); nothing
    // when none is in flight.
    void WaitForSave();
    bool IsSaving() const { return IsBuilding() || m_writing.valid(); }
    // While the document of a save is built over cycles; the engine holds
    // the GUI's commands meanwhile, so that the file is the show of one
    // moment. Engine thread.
    bool IsBuilding() const { return m_build != nullptr; }
    // Writes the whole show document; false when the file could not be written.
    bool WriteTemporaryXML(const std::filesystem::path& file);
    // The whole show document, built at once; each section's modified flags
    // are cleared.
    std::unique_ptr<TiXmlDocument> BuildDocument();
    // Prints the document to the file and flushes it to the disk; false and
    // the reason when any step failed.
    static bool WriteDocument(const TiXmlDocument& document, const std::filesystem::path& file, std::string& error);
    std::filesystem::path GetTemporaryPath(const std::filesystem::path& target) const;
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);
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
    // The timed copy of the current file, made at once; the engine's clock
    // hands it to the writer thread instead.
    bool BackupHistory();
    void CleanBackupHistory();
    void DeleteOldBackups(const std::filesystem::path& folder);
    float GetHistoryTimer() const { return m_history_timer; }
    bool GetHistoryTimerArmed() const { return m_history_armed; }

    void Notify(unsigned code);

private:
    // Whether the show element of the file is marked read-only; a file just
    // written or loaded by this manager and unchanged since is not read again.
    bool IsReadOnly(const std::filesystem::path& file) const;

    enum TSaveKind { svSave, svSaveAs };
    // What the writer thread gets: nothing of the manager is touched there.
    struct SWriteJob {
        std::filesystem::path target;
        std::filesystem::path history;
        // The previous file to copy into the history first; empty for none.
        std::filesystem::path backup;
        std::filesystem::path backup_folder;
        // Null when only the history copy is to be made.
        std::unique_ptr<TiXmlDocument> document;
        // The timed copy of `timed_file` to make as `timed_copy`; empty for none.
        std::filesystem::path timed_file;
        std::filesystem::path timed_copy;
    };
    struct SWritten {
        bool attempted = false;
        bool saved = false;
        // A timed history copy was asked, and whether it was made.
        bool timed = false;
        bool timed_made = false;
        bool stamped = false;
        uintmax_t size = 0;
        std::filesystem::file_time_type written{};
    };
    // False when nothing is written (read-only target, or no file name).
    // The first slice of the document is built at once.
    bool StartSave(TSaveKind kind, const std::filesystem::path& target, bool backupPrevious);
    CShowBuilder::SManagers Sections() const;
    // A slice of the document in progress within `budget` (zero: the rest);
    // the write starts once it is complete.
    void ContinueBuild(std::chrono::steady_clock::duration budget);
    // The job waiting for its document goes to the writer thread.
    void StartWrite();
    static SWritten Write(SWriteJob job);
    // Where the timed copy of the current file goes; empty when there is no
    // file to copy.
    std::filesystem::path TimedCopyPath() const;
    static bool MakeTimedCopy(const std::filesystem::path& file, const std::filesystem::path& copy);
    // The timer ran out: the copy goes to the writer thread, after a save in
    // flight, as a 30 MB show would stall a cycle.
    void StartTimedCopy();
    // On the engine thread: flags, sounds and paths follow the real result.
    void FinishSave(const SWritten& written);
    void MarkUnsaved();
    static bool MakeFolder(const std::filesystem::path& folder);
    static bool CopyPrevious(const std::filesystem::path& file, const std::filesystem::path& folder,
                             const std::filesystem::path& history);
    static bool RenameOver(const std::filesystem::path& temporary, const std::filesystem::path& target);
    // What the worker thread made of the file of a load.
    struct SParsed {
        std::unique_ptr<TiXmlDocument> document;
        bool failed = false;
        bool quiet = false;
        std::string log;
    };
    static SParsed Parse(const std::filesystem::path& file, bool silent);
    // Stage 0 once the document is ready: false while it is still parsed.
    bool TakeParsed();
    // Logs a failed read; a file that could not be read never stays the
    // current one, so that no save replaces it.
    void KeepUnreadable(std::string log);
    // The same file, also under another spelling of its path.
    bool IsCurrentFile(const std::filesystem::path& file) const;
    // The first free "show%02i.xml" of the browser's folder.
    std::filesystem::path FreeShowName();
    // Of the running load, 0 to 1 as the stages pass.
    float LoadShare() const;
    void ClearSections();
    // The loaded file's stamp and read-only mark, for the next save.
    void RememberLoaded();
    void EndLoad();
    void ReadSection(TiXmlNode* node);
    // One slice of the section read in slices (cuelists or fixtures), up to
    // the slice budget; true when the section has been read to its end.
    bool ReadSlice();
    // Deletes what a clear detached, within the budget (zero: all): the
    // fixtures first, then the cuelists. True when no fixture is left.
    bool DeleteDetached(std::chrono::steady_clock::duration budget);
    // The document goes on another thread: freeing a large one takes long.
    void DisposeDocument();
    bool InFilter(char letter) const;
    bool AnyModified() const;
    // A load's emptied managers are not modified by the emptying.
    void ForgetClearing();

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
    // The stage at which the running load has read its last child; set as
    // its document is taken, and never 0.
    int m_full_stage = 1;
    bool m_silent = true;
    bool m_first_load_pending = true;
    std::filesystem::path m_history_folder;
    std::filesystem::path m_loading_path;
    std::string m_active_filter = c_all_filter;

    // The running load: its document, the show element, the last child read,
    // whether the file becomes the current one, and how it ended.
    std::unique_ptr<TiXmlDocument> m_document;
    std::future<SParsed> m_parsing;
    std::future<void> m_disposal;
    // The next element of a section read in slices, a cuelist or a fixture;
    // null when none is.
    TiXmlNode* m_slice_child = nullptr;
    bool m_slice_fixtures = false;
    bool m_slice_any = false;
    // Cuelists of the old show wait to be deleted over the empty stages.
    bool m_deleting_detached = false;
    TiXmlElement* m_show = nullptr;
    TiXmlNode* m_child = nullptr;
    bool m_take_path = false;
    bool m_failed = false;
    bool m_quiet_failure = false;
    // Why the last document could not be written.
    std::string m_write_error;
    // The file last saved or loaded as it was then, and whether it is marked
    // read-only.
    std::filesystem::path m_known_path;
    uintmax_t m_known_size = 0;
    std::filesystem::file_time_type m_known_written{};
    bool m_known_read_only = false;
    // The save whose document is being built, and its job; a slice was built
    // outside the clock since its last call, so the clock skips one.
    std::unique_ptr<CShowBuilder> m_build;
    SWriteJob m_job;
    bool m_sliced_off_clock = false;
    // The save in flight on the writer thread.
    std::future<SWritten> m_writing;
    TSaveKind m_write_kind = svSave;
    std::filesystem::path m_write_target;
    bool m_last_save_ok = false;
};
