#include "engine/core/FileManager.h"

#include "app/App.h"
#include "app/Logger.h"
#include "app/Subject.h"
#include "base/Clock.h"
#include "base/TimeBudget.h"
#include "base/Tvar.h"
#include "engine/action/ActionManager.h"
#include "engine/common/ActionTrigger.h"
#include "engine/common/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/File.h"
#include "engine/core/FileBrowser.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/CommandLine.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/matrix/Matrix.h"
#include "engine/matrix/PatternManager.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/Programmer.h"
#include "engine/universe/UniverseManager.h"

#include <tinyxml.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

namespace {

const char* const c_file_manager_source = "FileManager";
constexpr auto c_trigger_startup = attStartup;
// Children of "show" a load visits, and the stages that read them.
constexpr int c_first_read_stage = 2;
constexpr int c_last_read_stage = 35;
constexpr int c_stages_per_child = 3;
constexpr int c_read_children = (c_last_read_stage - c_first_read_stage) / c_stages_per_child + 1;
constexpr int c_end_stage = 37;
constexpr int c_early_end_stage = 40;

// Longest a cycle spends deleting the old show: the cycle's budget is 25 ms.
constexpr std::chrono::milliseconds c_delete_budget{15};
constexpr std::chrono::seconds c_history_age{604800};

void Trace(const char* step) {
    if (CEngine::i_trace != nullptr) {
        CEngine::i_trace(step);
    }
}

void Log(const std::string& text, TLogLevel level) {
    CApp::Log(c_file_manager_source, text, level);
}

// The path a command names, sent as text or as a path.
std::filesystem::path PathOf(const CArg& argument) {
    return argument.GetType() == arPath ? argument.GetPath() : std::filesystem::path(argument.GetString());
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool IsRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Whole seconds since 1970 of the file's last write; 0 when it cannot be read.
std::chrono::sys_seconds WrittenAt(const std::filesystem::path& path) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    if (error) {
        return std::chrono::sys_seconds{};
    }
    return std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(written));
}

// The stage at which a load of the show has read its last child: with fewer
// children than places the load ends at the stage that finds none.
int FullStage(const TiXmlElement* show) {
    int children = 0;
    for (const TiXmlNode* child = show->FirstChild(); child != nullptr && children < c_read_children;
         child = child->NextSibling()) {
        ++children;
    }
    return std::min(c_first_read_stage + c_stages_per_child * children, c_end_stage);
}

} // namespace

CFileManager::CFileManager(CEngine* engine, COptions* options, CFileBrowser* browser, CProgrammer* programmer)
    : CEnginePart(engine, TCmdRecepient::FileManager), m_engine(engine), m_options(options), m_browser(browser),
      m_programmer(programmer), m_history_folder(CApp::GetPathApplicationData() / "History") {}

CFileManager::~CFileManager() {
    Notify(ncRelease);
}

void CFileManager::SetManagers() {
    if (m_engine != nullptr) {
        m_fixtures = m_engine->GetFixtureManager();
        m_playbacks = m_engine->GetPlaybackManager();
        m_universes = m_engine->GetUniverseManager();
        m_groups = m_engine->GetGroupManager();
        m_actions = m_engine->GetActionManager();
        m_cues = m_engine->GetCueManager();
        m_palettes = m_engine->GetPaletteManager();
        m_patterns = m_engine->GetPatternManager();
        m_matrix = m_engine->GetMatrix();
        m_command_line = m_engine->GetCommandLine();
    }
    CleanBackupHistory();
}

void CFileManager::ClearManagers() {
    // Its managers are going: a document still being built is let go.
    m_build.reset();
    m_job = SWriteJob();
    m_fixtures = nullptr;
    m_playbacks = nullptr;
    m_universes = nullptr;
    m_groups = nullptr;
    m_actions = nullptr;
    m_cues = nullptr;
    m_palettes = nullptr;
    m_patterns = nullptr;
    m_matrix = nullptr;
    m_command_line = nullptr;
}

// ---------------------------------------------------------------- loading

void CFileManager::StartLoading(const std::filesystem::path& file, bool silent) {
    if (IsLoading()) {
        return;
    }
    // The load empties the sections that a save in progress still reads.
    if (IsBuilding()) {
        ContinueBuild(std::chrono::steady_clock::duration::zero());
    }
    m_silent = silent;
    if (!silent) {
        SetProgress(0.0f);
    }
    m_loading_path = file;
    m_failed = false;
    m_quiet_failure = false;
    m_show = nullptr;
    m_child = nullptr;
    m_stage = 0;
    m_full_stage = c_end_stage;
    // A worker reads and parses the file while the engine keeps cycling.
    m_parsing = std::async(std::launch::async, &CFileManager::Parse, m_loading_path, m_silent);
}

void CFileManager::WaitForDocument() const {
    if (m_stage == 0 && m_parsing.valid()) {
        m_parsing.wait();
    }
}

void CFileManager::Load(const std::filesystem::path& file, bool silent) {
    if (IsLoading()) {
        return;
    }
    m_active_filter = c_all_filter;
    // The file becomes the current one only once it has been read as a show,
    // so that a failed load never lets the next save overwrite it.
    m_take_path = true;
    StartLoading(file, silent);
    if (m_command_line == nullptr) {
        return;
    }
    // A first start's show is not there yet: the operator would read of a
    // load that never happens. The banner still gives way to the prompt.
    if (!silent || Exists(file)) {
        m_command_line->Display("Loading \"" + file.filename().string() + "\"");
    } else {
        m_command_line->Prompt();
    }
}

void CFileManager::Import(const std::filesystem::path& file, bool silent) {
    if (IsLoading()) {
        return;
    }
    m_active_filter = m_import_filter;
    m_take_path = false;
    StartLoading(file, silent);
    if (m_fixtures != nullptr) {
        Trace("file modify FixtureManager");
        m_fixtures->SetModified(true);
    }
}

bool CFileManager::InFilter(char letter) const {
    return m_active_filter.find(letter) != std::string::npos;
}

std::chrono::steady_clock::duration CFileManager::i_slice_budget = std::chrono::milliseconds{15};

void CFileManager::LoadCycle() {
    if (m_stage < 0) {
        return;
    }
    if (m_stage == 0) {
        if (TakeParsed()) {
            m_stage = m_failed ? c_early_end_stage : 1;
        }
        return;
    }
    if (m_stage >= c_end_stage) {
        EndLoad();
        return;
    }
    // A section read in slices holds its stage until its last slice.
    if (m_slice_child != nullptr) {
        if (ReadSlice()) {
            ++m_stage;
        }
        return;
    }
    const bool reading = m_stage >= c_first_read_stage && m_stage <= c_last_read_stage &&
                         (m_stage - c_first_read_stage) % c_stages_per_child == 0;
    // The old fixtures hold their channels and labels until deleted: all go
    // before the first section is read, over as many cycles as they take.
    if (!reading && !DeleteDetached(c_delete_budget) && m_stage < c_first_read_stage) {
        return;
    }
    if (reading) {
        m_child = m_child == nullptr ? m_show->FirstChild() : m_child->NextSibling();
        if (m_child == nullptr) {
            m_stage = c_early_end_stage;
            return;
        }
        // A section that replaces its manager's content is a clear too.
        if (m_engine != nullptr) {
            m_engine->BeginBulkRemoval();
        }
        ReadSection(m_child);
        if (m_engine != nullptr) {
            m_engine->EndBulkRemoval();
        }
        if (m_slice_child != nullptr && !ReadSlice()) {
            return;
        }
    }
    ++m_stage;
}

// Runs on a worker thread: touches nothing of the manager.
CFileManager::SParsed CFileManager::Parse(const std::filesystem::path& file, bool silent) {
    SParsed parsed;
    parsed.document = std::make_unique<TiXmlDocument>();
    const std::string path = file.string();
    // Only a regular file is read: a folder or a device would not parse.
    if (!IsRegularFile(file)) {
        parsed.failed = true;
        parsed.quiet = silent && !Exists(file);
        parsed.log = (parsed.quiet ? "Showfile not found: " : "Could not read showfile: ") + path;
    } else if (std::string reason; !CFile::ReadDocument(file, *parsed.document, reason)) {
        // Also a document nested too deeply for the reader.
        parsed.failed = true;
        parsed.log = "Could not read showfile: " + path + (reason.empty() ? "" : " (" + reason + ")");
    } else if (parsed.document->FirstChildElement("show") == nullptr) {
        parsed.failed = true;
        parsed.log = "No show in file: " + path;
    }
    return parsed;
}

bool CFileManager::TakeParsed() {
    if (!m_parsing.valid()) {
        m_parsing = std::async(std::launch::async, &CFileManager::Parse, m_loading_path, m_silent);
        return false;
    }
    if (m_parsing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return false;
    }
    SParsed parsed = m_parsing.get();
    m_document = std::move(parsed.document);
    m_failed = parsed.failed;
    m_quiet_failure = parsed.quiet;
    if (m_failed) {
        KeepUnreadable(parsed.log);
        return true;
    }
    m_show = m_document->FirstChildElement("show");
    m_full_stage = FullStage(m_show);
    RememberLoaded();
    if (m_take_path && m_options != nullptr) {
        m_options->SetLastSaved(m_loading_path);
    }
    ClearSections();
    return true;
}

void CFileManager::KeepUnreadable(std::string log) {
    // Saved to, the file would be lost: the show goes on under a fresh name.
    if (m_options != nullptr && Exists(m_loading_path) && IsCurrentFile(m_loading_path)) {
        const std::filesystem::path fresh = FreeShowName();
        m_options->SetLastSaved(fresh);
        Notify(ncAll);
        log += "; it is kept, the show is saved as " + fresh.string();
    }
    if (!log.empty()) {
        Log(log, 1);
    }
}

bool CFileManager::IsCurrentFile(const std::filesystem::path& file) const {
    const std::filesystem::path current = GetFilename();
    std::error_code error;
    return !current.empty() && (file == current || std::filesystem::equivalent(file, current, error));
}

std::filesystem::path CFileManager::FreeShowName() {
    if (m_browser == nullptr) {
        return {};
    }
    // The name must be free on disk, not only in a listing that may be old.
    m_browser->Refresh();
    return m_browser->GetUniqueFilename();
}

void CFileManager::RememberLoaded() {
    std::error_code sized;
    std::error_code dated;
    m_known_size = std::filesystem::file_size(m_loading_path, sized);
    m_known_written = std::filesystem::last_write_time(m_loading_path, dated);
    m_known_path = sized || dated ? std::filesystem::path() : m_loading_path;
    const char* flag = m_show->Attribute("readonly");
    m_known_read_only = flag != nullptr && tvar::EqualsIC(flag, "true");
}

void CFileManager::ClearSections() {
    if (m_engine != nullptr) {
        m_engine->BeginBulkRemoval();
    }
    // The cuelists go in this same stage: they let go of every sub at once
    // instead of being searched for each sub the patch deletes.
    if (InFilter('f') && InFilter('c') && m_fixtures != nullptr && m_cues != nullptr) {
        m_cues->ForgetSubsUntilClear();
    }
    // With the patch, the cuelists and the playbacks all replaced, nothing
    // new reaches the old objects: they are deleted over the empty stages
    // that follow (the fixtures before the first section is read).
    const bool detach = InFilter('f') && InFilter('c') && InFilter('b') && m_fixtures != nullptr && m_cues != nullptr &&
                        m_playbacks != nullptr;
    if (InFilter('f') && m_fixtures != nullptr) {
        Trace("file clear FixtureManager");
        if (detach) {
            m_fixtures->DetachAll();
        } else {
            m_fixtures->Clear();
        }
    }
    if (InFilter('g') && m_groups != nullptr) {
        Trace("file clear GroupManager");
        m_groups->Clear();
    }
    if (InFilter('c') && m_cues != nullptr) {
        Trace("file clear CueManager");
        if (detach) {
            m_cues->DetachAll();
        } else {
            m_cues->Clear();
        }
    }
    m_deleting_detached = detach;
    if (InFilter('b') && m_playbacks != nullptr) {
        Trace("file clear PlaybackManager");
        m_playbacks->Clear();
    }
    if (InFilter('a') && m_actions != nullptr) {
        Trace("file clear ActionManager");
        m_actions->Clear();
    }
    if (m_engine != nullptr) {
        m_engine->EndBulkRemoval();
    }
    if (m_take_path) {
        ForgetClearing();
    }
}

// An emptied section is what the file says when it lacks that section; a
// section it has sets its manager's flags as it is read. An import keeps
// the flags: it changes the current show.
void CFileManager::ForgetClearing() {
    if (m_fixtures != nullptr) {
        m_fixtures->SetModified(false);
    }
    if (m_groups != nullptr) {
        m_groups->SetModified(false);
    }
    if (m_cues != nullptr) {
        m_cues->SetModified(false);
    }
    if (m_playbacks != nullptr) {
        m_playbacks->SetModified(false);
    }
    if (m_actions != nullptr) {
        m_actions->SetModified(false);
    }
}

bool CFileManager::ReadSlice() {
    const bool left = time_budget::RunWithin(i_slice_budget, [this] {
        if (m_slice_fixtures) {
            m_slice_any = m_fixtures->LoadFixture(m_slice_child) || m_slice_any;
        } else {
            m_cues->LoadCuelist(m_slice_child);
            m_slice_any = true;
        }
        m_slice_child = m_slice_child->NextSibling();
        return m_slice_child != nullptr;
    });
    if (left) {
        return false;
    }
    if (m_slice_fixtures) {
        m_fixtures->EndLoad(m_slice_any);
    } else {
        m_cues->EndLoad(m_slice_any);
    }
    return true;
}

// Only elements are sections; anything else uses its place and is passed over.
void CFileManager::ReadSection(TiXmlNode* node) {
    if (node->ToElement() == nullptr) {
        return;
    }
    const std::string name = node->Value();
    if (name == "fixtures" && InFilter('f') && m_fixtures != nullptr) {
        std::fputs("Loading fixtures...\n", stdout);
        // Read a slice per cycle too: a pixel show's patch takes longer
        // than a cycle.
        Trace("file load FixtureManager");
        m_slice_child = node->FirstChild();
        m_slice_fixtures = true;
        m_slice_any = false;
        if (m_slice_child == nullptr) {
            m_fixtures->EndLoad(false);
        }
    } else if (name == "groups" && InFilter('g') && m_groups != nullptr) {
        Trace("file load GroupManager");
        m_groups->Load(node);
    } else if (name == "matrix" && InFilter('m') && m_matrix != nullptr) {
        Trace("file load Matrix");
        m_matrix->Load(node);
    } else if (name == "patterns" && InFilter('p') && m_patterns != nullptr) {
        Trace("file load PatternManager");
        m_patterns->Load(node);
    } else if (name == "cuelists" && InFilter('c') && m_cues != nullptr) {
        // Read a slice per cycle: the largest section of a show.
        Trace("file load CueManager");
        m_slice_child = node->FirstChild();
        m_slice_fixtures = false;
        m_slice_any = false;
        if (m_slice_child == nullptr) {
            m_cues->EndLoad(false);
        }
    } else if (name == "palettes" && InFilter('l') && m_palettes != nullptr) {
        Trace("file load PaletteManager");
        m_palettes->Load(node);
    } else if (name == "playbacks" && InFilter('b') && m_playbacks != nullptr) {
        Trace("file load PlaybackManager");
        m_playbacks->Load(node);
    } else if (name == "universes" && InFilter('u') && m_universes != nullptr) {
        Trace("file load UniverseManager");
        m_universes->Load(node);
    } else if (name == "actions" && InFilter('a') && m_actions != nullptr) {
        Trace("file load ActionManager");
        m_actions->Load(node);
    }
}

void CFileManager::DisposeDocument() {
    if (m_document == nullptr && !m_parsing.valid()) {
        return;
    }
    // An earlier disposal still running is waited for here; loads are far apart.
    // The old show and the document leave free memory all through the heap,
    // which glibc keeps resident until the trim gives it back.
    m_disposal =
        std::async(std::launch::async, [document = std::move(m_document), parsing = std::move(m_parsing)]() mutable {
            if (parsing.valid()) {
                parsing.wait();
            }
            document.reset();
            malloc_trim(0);
        });
    m_document.reset();
    m_parsing = std::future<SParsed>();
}

bool CFileManager::DeleteDetached(std::chrono::steady_clock::duration budget) {
    if (!m_deleting_detached || m_cues == nullptr || m_fixtures == nullptr) {
        return true;
    }
    if (m_engine != nullptr) {
        m_engine->BeginBulkRemoval();
    }
    const auto start = std::chrono::steady_clock::now();
    const bool patch_gone = m_fixtures->DeleteDetached(budget);
    const auto left = budget - (std::chrono::steady_clock::now() - start);
    // A zero budget deletes everything; a spent one waits for the next cycle.
    if (patch_gone && (budget.count() == 0 || left.count() > 0)) {
        m_deleting_detached = !m_cues->DeleteDetached(budget.count() == 0 ? budget : left);
    }
    if (m_engine != nullptr) {
        m_engine->EndBulkRemoval();
    }
    return patch_gone;
}

void CFileManager::EndLoad() {
    // What the empty stages left of the old show goes now.
    DeleteDetached(std::chrono::steady_clock::duration::zero());
    DisposeDocument();
    m_slice_child = nullptr;
    m_show = nullptr;
    m_child = nullptr;
    m_stage = -1;
    SetProgress(-1.0f);
    if (m_engine != nullptr) {
        if (!m_failed) {
            m_engine->BeepSuccess();
        } else if (!m_quiet_failure) {
            m_engine->BeepFailure();
        }
    }
    // A first start on a missing or unreadable show, or on one without a
    // universes section, would leave a show with no universe: nothing could
    // be patched anywhere but channel 1 of a universe that is not there.
    if (m_universes != nullptr && m_universes->GetCount() == 0) {
        m_universes->AddDefaults();
        m_universes->SetModified(false);
    }
    if (m_playbacks != nullptr) {
        Trace("file refresh PlaybackManager");
        m_playbacks->Refresh();
    }
    // Also after a failed or a first load: the slots exist before any show.
    if (InFilter('g') && m_groups != nullptr) {
        m_groups->AnnounceUnnamed();
    }
    if (m_first_load_pending) {
        m_first_load_pending = false;
        if (m_playbacks != nullptr) {
            Trace("file start PlaybackManager");
            m_playbacks->StartBackgrounds();
        }
        CActionTrigger startup;
        startup.SetType(c_trigger_startup);
        const CArg value(1.0f);
        if (CEngine::i_trace != nullptr) {
            const std::string step = "file event " + std::to_string(asSystem) + " " +
                                     std::to_string(startup.GetType()) + " " + std::to_string(startup.GetFlank()) +
                                     " " + ArgumentToString(value);
            Trace(step.c_str());
        }
        if (m_actions != nullptr) {
            m_actions->OnEvent(asSystem, startup, value, 0);
        }
    }
}

void CFileManager::OnClock(float delta) {
    if (IsLoading()) {
        LoadCycle();
        // The end of the load has sent the one negative value already.
        if (!m_silent && IsLoading()) {
            SetProgress(LoadShare());
        }
    }
    // One slice a cycle: none when one was built since the last clock.
    if (IsBuilding() && !m_sliced_off_clock) {
        ContinueBuild(i_slice_budget);
    }
    m_sliced_off_clock = false;
    if (m_writing.valid() && m_writing.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        FinishSave(m_writing.get());
    }
    if (m_history_armed && !IsSaving()) {
        m_history_timer += delta;
        if (m_history_timer >= c_backup_timer) {
            m_history_timer = 0.0f;
            StartTimedCopy();
        }
    }
}

float CFileManager::LoadShare() const {
    if (m_stage <= 0) {
        return 0.0f;
    }
    return std::min(1.0f, static_cast<float>(m_stage) / static_cast<float>(m_full_stage));
}

// ---------------------------------------------------------------- saving

std::filesystem::path CFileManager::GetFilename() const {
    return m_options != nullptr ? m_options->GetLastSaved() : std::filesystem::path();
}

bool CFileManager::Save() {
    if (!StartSave(svSave, GetFilename(), false)) {
        return false;
    }
    WaitForSave();
    return m_last_save_ok;
}

bool CFileManager::StartSave(TSaveKind kind, const std::filesystem::path& target, bool backupPrevious) {
    // One save in flight: a later one waits for the earlier to land.
    WaitForSave();
    SWriteJob job;
    job.target = target;
    job.history = m_history_folder;
    if (backupPrevious) {
        job.backup = GetFilename();
        job.backup_folder = GetBackupPath();
    }
    const bool read_only = IsReadOnly(target);
    if (!read_only) {
        if (!target.has_filename()) {
            Log("Could not save showfile. No file name: " + target.string(), 2);
            m_last_save_ok = false;
            MarkUnsaved();
            m_history_armed = true;
            return false;
        }
        // A large show's document takes longer than a cycle: it is built a
        // slice per cycle, this one first.
        m_build = std::make_unique<CShowBuilder>(Sections());
    } else if (!backupPrevious) {
        return false;
    }
    m_write_kind = kind;
    m_write_target = target;
    m_job = std::move(job);
    if (IsBuilding()) {
        ContinueBuild(i_slice_budget);
        m_sliced_off_clock = true;
    } else {
        StartWrite();
    }
    return !read_only;
}

CShowBuilder::SManagers CFileManager::Sections() const {
    return {.universes = m_universes,
            .fixtures = m_fixtures,
            .groups = m_groups,
            .cues = m_cues,
            .palettes = m_palettes,
            .patterns = m_patterns,
            .matrix = m_matrix,
            .playbacks = m_playbacks,
            .actions = m_actions};
}

void CFileManager::ContinueBuild(std::chrono::steady_clock::duration budget) {
    if (m_build == nullptr || !m_build->Build(budget)) {
        return;
    }
    m_job.document = m_build->Take();
    m_build.reset();
    StartWrite();
}

void CFileManager::StartWrite() {
    // The copy into the history, the temporary file, its flush to the disk
    // and the rename run on the writer thread; the engine cycles on.
    m_writing = std::async(std::launch::async, &CFileManager::Write, std::move(m_job));
    m_job = SWriteJob();
}

CFileManager::SWritten CFileManager::Write(SWriteJob job) {
    SWritten result;
    if (!job.timed_copy.empty()) {
        result.timed = true;
        result.timed_made = MakeTimedCopy(job.timed_file, job.timed_copy);
    }
    if (!job.backup.empty()) {
        CopyPrevious(job.backup, job.backup_folder, job.history);
    }
    if (job.document == nullptr) {
        return result;
    }
    result.attempted = true;
    const std::filesystem::path temporary = TemporaryPathFor(job.target);
    std::string error;
    if (!WriteDocument(*job.document, temporary, error)) {
        Log("Could not save showfile. " + error, 2);
    } else {
        result.saved = RenameOver(temporary, job.target);
    }
    if (!result.saved) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return result;
    }
    std::error_code sized;
    std::error_code dated;
    result.size = std::filesystem::file_size(job.target, sized);
    result.written = std::filesystem::last_write_time(job.target, dated);
    result.stamped = !sized && !dated;
    return result;
}

void CFileManager::WaitForSave() {
    if (IsBuilding()) {
        ContinueBuild(std::chrono::steady_clock::duration::zero());
    }
    if (m_writing.valid()) {
        FinishSave(m_writing.get());
    }
}

void CFileManager::FinishSave(const SWritten& written) {
    if (written.timed) {
        // A failed copy tries again when the timer next runs out.
        m_history_armed = !written.timed_made;
    }
    if (!written.attempted) {
        return;
    }
    m_last_save_ok = written.saved;
    m_known_path.clear();
    if (written.saved && written.stamped) {
        m_known_path = m_write_target;
        m_known_size = written.size;
        m_known_written = written.written;
        m_known_read_only = false;
        // The browser need not read back the file it would list next.
        if (m_browser != nullptr) {
            m_browser->KnowShowFile(m_write_target, written.size, written.written);
        }
    }
    if (!written.saved) {
        MarkUnsaved();
    }
    m_history_armed = true;
    if (m_write_kind != svSaveAs) {
        return;
    }
    if (written.saved && m_options != nullptr) {
        m_options->SetLastSaved(m_write_target);
    }
    if (m_browser != nullptr) {
        m_browser->Refresh();
    }
    Notify(ncAll);
    if (m_engine != nullptr) {
        if (written.saved) {
            m_engine->BeepSuccess();
        } else {
            m_engine->BeepFailure();
        }
    }
}

void CFileManager::MarkUnsaved() {
    if (m_fixtures != nullptr) {
        // The sections cleared their flags while the document was built: set
        // one again so that the next automatic save tries once more.
        Trace("file modify FixtureManager");
        m_fixtures->SetModified(true);
    }
}

bool CFileManager::IsReadOnly(const std::filesystem::path& file) const {
    // A file this manager wrote or loaded, unchanged since, is not read again.
    if (!m_known_path.empty() && file == m_known_path) {
        std::error_code sized;
        std::error_code dated;
        const uintmax_t size = std::filesystem::file_size(file, sized);
        const auto written = std::filesystem::last_write_time(file, dated);
        if (!sized && !dated && size == m_known_size && written == m_known_written) {
            return m_known_read_only;
        }
    }
    CFile entry(nullptr);
    entry.SetPath(file, true);
    return entry.GetReadOnly();
}

std::filesystem::path CFileManager::GetTemporaryPath(const std::filesystem::path& target) const {
    return TemporaryPathFor(target);
}

std::filesystem::path CFileManager::TemporaryPathFor(const std::filesystem::path& target) {
    // Built from the file name alone: a dot in a folder name is no extension.
    const std::string name = target.filename().string();
    const size_t dot = name.find_last_of('.');
    const std::string base = dot == std::string::npos ? name : name.substr(0, dot);
    std::filesystem::path candidate;
    char suffix[24];
    for (unsigned i = 0; i < 1000; ++i) {
        std::snprintf(suffix, sizeof(suffix), "_temp%03u.xml", i);
        candidate = target.parent_path() / (base + suffix);
        std::error_code error;
        // A dangling link counts as taken.
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) {
            break;
        }
    }
    return candidate;
}

bool CFileManager::WriteTemporaryXML(const std::filesystem::path& file) {
    const std::unique_ptr<TiXmlDocument> document = BuildDocument();
    return WriteDocument(*document, file, m_write_error);
}

std::unique_ptr<TiXmlDocument> CFileManager::BuildDocument() {
    CShowBuilder builder(Sections());
    builder.Build(std::chrono::steady_clock::duration::zero());
    return builder.Take();
}

// Every step is checked, so that a full disk never passes for a save.
bool CFileManager::WriteDocument(const TiXmlDocument& document, const std::filesystem::path& file, std::string& error) {
    error.clear();
    FILE* out = std::fopen(file.c_str(), "w");
    if (out == nullptr) {
        error = std::strerror(errno);
        return false;
    }
    bool written = document.SaveFile(out);
    written = std::ferror(out) == 0 && written;
    written = std::fflush(out) == 0 && written;
    written = fsync(fileno(out)) == 0 && written;
    if (!written) {
        error = std::strerror(errno);
    }
    if (std::fclose(out) != 0 && written) {
        written = false;
        error = std::strerror(errno);
    }
    return written;
}

bool CFileManager::CopyTemporaryToOrignal(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    return RenameOver(temporary, target);
}

bool CFileManager::RenameOver(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        Log("Could not save showfile. " + error.message(), 2);
        return false;
    }
    return true;
}

bool CFileManager::DeleteTemporary(const std::filesystem::path& temporary) {
    std::error_code error;
    return std::filesystem::remove(temporary, error);
}

bool CFileManager::AnyModified() const {
    return (m_fixtures != nullptr && m_fixtures->GetModified()) || (m_groups != nullptr && m_groups->GetModified()) ||
           (m_cues != nullptr && m_cues->GetModified()) || (m_palettes != nullptr && m_palettes->GetModified()) ||
           (m_patterns != nullptr && m_patterns->GetModified()) || (m_matrix != nullptr && m_matrix->GetModified()) ||
           (m_playbacks != nullptr && m_playbacks->GetModified()) ||
           (m_universes != nullptr && m_universes->GetModified()) || (m_actions != nullptr && m_actions->GetModified());
}

void CFileManager::SaveIfModified() {
    // A load holds the show half read for many cycles, and the current file
    // is the one being read: saving now would write the half over it. The
    // flags are left for the first automatic save after the load.
    if (IsLoading()) {
        return;
    }
    // What changed after the capture of its section is saved after it.
    if (IsBuilding()) {
        ContinueBuild(std::chrono::steady_clock::duration::zero());
    }
    if (!AnyModified()) {
        return;
    }
    StartSave(svSave, GetFilename(), true);
}

void CFileManager::New() {
    if (m_browser == nullptr || m_options == nullptr) {
        return;
    }
    // The old show goes to its file before it is emptied.
    if (IsBuilding()) {
        ContinueBuild(std::chrono::steady_clock::duration::zero());
    }
    // A load still running would read its remaining sections into the new
    // show and the next save would write that mix under the new name: it
    // reads nothing more and ends quietly over the next cycle.
    if (IsLoading()) {
        m_failed = true;
        m_quiet_failure = true;
        m_stage = c_early_end_stage;
        m_slice_child = nullptr;
    }
    if (m_programmer != nullptr) {
        Trace("file reset Programmer");
        m_programmer->Reset();
    }
    m_options->SetLastSaved(FreeShowName());
    Notify(ncAll);
    if (m_engine != nullptr) {
        m_engine->BeginBulkRemoval();
    }
    if (m_fixtures != nullptr && m_cues != nullptr) {
        m_cues->ForgetSubsUntilClear();
    }
    if (m_universes != nullptr) {
        Trace("file clear UniverseManager");
        m_universes->Clear();
        Trace("file defaults UniverseManager");
        m_universes->AddDefaults();
    }
    if (m_matrix != nullptr) {
        Trace("file clear Matrix");
        m_matrix->Clear();
    }
    if (m_fixtures != nullptr) {
        Trace("file clear FixtureManager");
        m_fixtures->Clear();
    }
    if (m_groups != nullptr) {
        Trace("file clear GroupManager");
        m_groups->Clear();
    }
    if (m_palettes != nullptr) {
        Trace("file new PaletteManager");
        m_palettes->New();
    }
    if (m_patterns != nullptr) {
        Trace("file new PatternManager");
        m_patterns->New();
    }
    if (m_cues != nullptr) {
        Trace("file clear CueManager");
        m_cues->Clear();
    }
    if (m_playbacks != nullptr) {
        Trace("file clear PlaybackManager");
        m_playbacks->Clear();
    }
    if (m_actions != nullptr) {
        Trace("file clear ActionManager");
        m_actions->Clear();
    }
    if (m_engine != nullptr) {
        m_engine->EndBulkRemoval();
        m_engine->Clear();
    }
    Save();
    m_browser->Refresh();
}

void CFileManager::SaveAs(const std::filesystem::path& file) {
    if (IsReadOnly(file) || m_browser == nullptr || m_options == nullptr) {
        return;
    }
    // No name to write to: the current file stays the current one. During a
    // load the show is half read: its copy would be a broken show under the
    // new name, and that name would become the current file.
    if (!file.has_filename() || IsLoading()) {
        if (IsLoading()) {
            Log("Could not save showfile while a show is loading: " + file.string(), 2);
        }
        if (m_engine != nullptr) {
            m_engine->BeepFailure();
        }
        return;
    }
    // The file becomes the current one, and the success sound plays, once
    // it has been written.
    StartSave(svSaveAs, file, false);
}

// ---------------------------------------------------------------- GUI

void CFileManager::SetProgress(float progress) {
    if (progress == m_progress) {
        return;
    }
    m_progress = progress;
    UpdateProxy(TCmdCommand::ccGetProgress, CArg(progress));
}

void CFileManager::SetImportFilter(const std::string& filter) {
    if (filter == m_import_filter) {
        return;
    }
    m_import_filter = filter;
    Notify(ncImportFilter);
}

void CFileManager::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::FileManager, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void CFileManager::Receive(const CCmdItem& item) {
    CCmdItem reply;
    if (MirrorTable().Answer(*this, item, reply) || ReportedTable().Answer(*this, item, reply)) {
        SendItem(reply);
        return;
    }
    switch (static_cast<int>(item.GetCommand())) {
    case static_cast<int>(TCmdCommand::Load):
        Load(PathOf(item.GetArgument1()), false);
        break;
    case static_cast<int>(TCmdCommand::SaveAs):
        SaveAs(PathOf(item.GetArgument1()));
        break;
    case static_cast<int>(TCmdCommand::New):
        New();
        break;
    case static_cast<int>(TCmdCommand::ccGetPath):
        SendReply(item, CArg(GetFilename().string()));
        break;
    case static_cast<int>(TCmdCommand::ccSetFilter):
        SetImportFilter(item.GetArgument1().GetString());
        break;
    case static_cast<int>(TCmdCommand::ccImport):
        Import(PathOf(item.GetArgument1()), false);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- history

std::filesystem::path CFileManager::GetBackupPath() const {
    return m_history_folder / GetFilename().stem();
}

bool CFileManager::CreateDirectory(const std::filesystem::path& folder) {
    return MakeFolder(folder);
}

bool CFileManager::MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
        return true;
    }
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        Log("Failed to create directory: " + folder.string(), 1);
        return false;
    }
    return true;
}

bool CFileManager::BackupPrevious() {
    return CopyPrevious(GetFilename(), GetBackupPath(), m_history_folder);
}

bool CFileManager::CopyPrevious(const std::filesystem::path& file, const std::filesystem::path& folder,
                                const std::filesystem::path& history) {
    if (!Exists(file)) {
        return true;
    }
    if (!IsRegularFile(file) || !MakeFolder(folder)) {
        return false;
    }
    const std::filesystem::path copy = folder / file.filename();
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(copy, error))) {
        const bool removed = std::filesystem::remove(copy, error);
        if (error || !removed) {
            Log("Failed to delete file: " + copy.string(), 1);
            return false;
        }
    }
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::none, error);
    if (error) {
        Log("Failed to move file to history: " + history.string(), 1);
        return false;
    }
    return true;
}

bool CFileManager::BackupHistory() {
    const std::filesystem::path copy = TimedCopyPath();
    return !copy.empty() && MakeTimedCopy(GetFilename(), copy);
}

void CFileManager::StartTimedCopy() {
    SWriteJob job;
    job.timed_copy = TimedCopyPath();
    if (job.timed_copy.empty()) {
        return;
    }
    job.timed_file = GetFilename();
    m_writing = std::async(std::launch::async, &CFileManager::Write, std::move(job));
}

std::filesystem::path CFileManager::TimedCopyPath() const {
    const std::filesystem::path file = GetFilename();
    if (!IsRegularFile(file)) {
        return {};
    }
    CClock clock;
    clock.FetchLocalTime();
    const CDate date = clock.GetDate();
    const CTime time = clock.GetTime();
    char stamp[64];
    std::snprintf(stamp, sizeof(stamp), " %04u-%02u-%02u %02u-%02u-%02u-%02u", static_cast<unsigned>(date.GetYear()),
                  static_cast<unsigned>(date.GetMonth()), static_cast<unsigned>(date.GetDay()),
                  static_cast<unsigned>(time.GetHour()), static_cast<unsigned>(time.GetMinute()),
                  static_cast<unsigned>(time.GetSecond()), time.GetHundreds());
    std::string name = file.filename().string();
    if (name.size() >= 4) {
        name.resize(name.size() - 4);
    }
    name += stamp;
    for (char& c : name) {
        if (c == '/' || c == ':' || c == '\\') {
            c = '-';
        }
    }
    return GetBackupPath() / (name + ".xml");
}

bool CFileManager::MakeTimedCopy(const std::filesystem::path& file, const std::filesystem::path& copy) {
    if (!MakeFolder(copy.parent_path())) {
        return false;
    }
    std::error_code error;
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::none, error);
    if (error) {
        Log("Failed to write backup: " + copy.string(), 1);
        return false;
    }
    return true;
}

void CFileManager::CleanBackupHistory() {
    std::error_code error;
    if (!std::filesystem::is_directory(m_history_folder, error)) {
        return;
    }
    std::vector<std::filesystem::path> folders;
    std::filesystem::directory_iterator walk(m_history_folder, error);
    // A failing step ends the walk; the start goes on.
    while (!error && walk != std::filesystem::directory_iterator()) {
        std::error_code kind;
        if (walk->is_directory(kind)) {
            folders.push_back(walk->path());
        }
        walk.increment(error);
    }
    for (const std::filesystem::path& folder : folders) {
        DeleteOldBackups(folder);
    }
}

void CFileManager::DeleteOldBackups(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return;
    }
    const auto limit = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()) - c_history_age;
    std::vector<std::filesystem::path> files;
    size_t newest = 0;
    std::filesystem::file_time_type newest_time = std::filesystem::file_time_type::min();
    std::filesystem::directory_iterator walk(folder, error);
    while (!error && walk != std::filesystem::directory_iterator()) {
        std::error_code kind;
        if (walk->is_regular_file(kind)) {
            std::error_code read;
            const auto written = std::filesystem::last_write_time(walk->path(), read);
            if (!read && (files.empty() || written > newest_time)) {
                newest = files.size();
                newest_time = written;
            }
            files.push_back(walk->path());
        }
        walk.increment(error);
    }
    if (files.size() < 3) {
        return;
    }
    for (size_t i = 0; i < files.size(); ++i) {
        if (i == newest || !(WrittenAt(files[i]) < limit)) {
            continue;
        }
        std::error_code removing;
        const bool removed = std::filesystem::remove(files[i], removing);
        if (removed && !removing) {
            Log("Deleted old history file: " + files[i].string(), 1);
        } else {
            Log("Failed to delete file: " + files[i].string(), 1);
        }
    }
}
