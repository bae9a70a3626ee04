#include "engine/core/FileManager.h"

#include "app/App.h"
#include "app/Logger.h"
#include "app/Subject.h"
#include "base/Clock.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTrigger.h"
#include "engine/core/Engine.h"
#include "engine/core/File.h"
#include "engine/core/FileBrowser.h"
#include "engine/core/Options.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/CommandLine.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/matrix/Matrix.h"
#include "engine/matrix/PatternManager.h"
#include "engine/network/UniverseManager.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/Programmer.h"

#include <tinyxml.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

namespace {

const char* const c_file_manager_source = "FileManager";
constexpr auto c_trigger_startup = static_cast<TActionTriggerType>(33);
// Children of "show" a load visits, and the stages that read them.
constexpr int c_first_read_stage = 2;
constexpr int c_last_read_stage = 35;
constexpr int c_end_stage = 37;
constexpr int c_early_end_stage = 40;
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
    m_silent = silent;
    if (!silent) {
        SetProgress(0.0f);
    }
    m_loading_path = file;
    m_failed = false;
    m_quiet_failure = false;
    m_stage = 0;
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
    if (m_command_line != nullptr) {
        m_command_line->Display("Loading \"" + file.filename().string() + "\"");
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

void CFileManager::LoadCycle() {
    if (m_stage < 0) {
        return;
    }
    if (m_stage == 0) {
        m_document = std::make_unique<TiXmlDocument>();
        m_show = nullptr;
        m_child = nullptr;
        const std::string path = m_loading_path.string();
        // Only a regular file is read: a folder or a device would not parse.
        if (!IsRegularFile(m_loading_path)) {
            m_failed = true;
            m_quiet_failure = m_silent && !Exists(m_loading_path);
            Log((m_quiet_failure ? "Showfile not found: " : "Could not read showfile: ") + path, 1);
        } else if (std::string reason; !CFile::ReadDocument(m_loading_path, *m_document, reason)) {
            // Also a document nested too deeply for the reader.
            m_failed = true;
            Log("Could not read showfile: " + path + (reason.empty() ? "" : " (" + reason + ")"), 1);
        } else if ((m_show = m_document->FirstChildElement("show")) == nullptr) {
            m_failed = true;
            Log("No show in file: " + path, 1);
        }
        if (m_failed) {
            m_stage = c_early_end_stage;
            return;
        }
        if (m_take_path && m_options != nullptr) {
            m_options->SetLastSaved(m_loading_path);
        }
        if (InFilter('f') && m_fixtures != nullptr) {
            Trace("file clear FixtureManager");
            m_fixtures->Clear();
        }
        if (InFilter('g') && m_groups != nullptr) {
            Trace("file clear GroupManager");
            m_groups->Clear();
        }
        if (InFilter('c') && m_cues != nullptr) {
            Trace("file clear CueManager");
            m_cues->Clear();
        }
        if (InFilter('b') && m_playbacks != nullptr) {
            Trace("file clear PlaybackManager");
            m_playbacks->Clear();
        }
        if (InFilter('a') && m_actions != nullptr) {
            Trace("file clear ActionManager");
            m_actions->Clear();
        }
        m_stage = 1;
        return;
    }
    if (m_stage >= c_end_stage) {
        EndLoad();
        return;
    }
    if (m_stage >= c_first_read_stage && m_stage <= c_last_read_stage && (m_stage - c_first_read_stage) % 3 == 0) {
        m_child = m_child == nullptr ? m_show->FirstChild() : m_child->NextSibling();
        if (m_child == nullptr) {
            m_stage = c_early_end_stage;
            return;
        }
        ReadSection(m_child);
    }
    ++m_stage;
}

// Only elements are sections; anything else uses its place and is passed over.
void CFileManager::ReadSection(TiXmlNode* node) {
    if (node->ToElement() == nullptr) {
        return;
    }
    const std::string name = node->Value();
    if (name == "fixtures" && InFilter('f') && m_fixtures != nullptr) {
        std::fputs("Loading fixtures...\n", stdout);
        Trace("file load FixtureManager");
        m_fixtures->Load(node);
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
        Trace("file load CueManager");
        m_cues->Load(node);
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

void CFileManager::EndLoad() {
    m_document.reset();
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
    if (m_playbacks != nullptr) {
        Trace("file refresh PlaybackManager");
        m_playbacks->Refresh();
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
        if (!m_silent) {
            SetProgress(static_cast<float>(m_stage) / 10.0f);
        }
    }
    if (m_history_armed) {
        m_history_timer += delta;
        if (m_history_timer >= c_backup_timer) {
            m_history_timer = 0.0f;
            if (BackupHistory()) {
                m_history_armed = false;
            }
        }
    }
}

// ---------------------------------------------------------------- saving

std::filesystem::path CFileManager::GetFilename() const {
    return m_options != nullptr ? m_options->GetLastSaved() : std::filesystem::path();
}

bool CFileManager::Save() {
    const std::filesystem::path target = GetFilename();
    if (IsReadOnly(target)) {
        return false;
    }
    bool saved = false;
    if (!target.has_filename()) {
        Log("Could not save showfile. No file name: " + target.string(), 2);
    } else {
        const std::filesystem::path temporary = GetTemporaryPath(target);
        if (!WriteTemporaryXML(temporary)) {
            Log("Could not save showfile. " + m_write_error, 2);
        } else {
            saved = CopyTemporaryToOrignal(temporary, target);
        }
        m_saved_path.clear();
        if (saved) {
            std::error_code sized;
            std::error_code dated;
            m_saved_size = std::filesystem::file_size(target, sized);
            m_saved_written = std::filesystem::last_write_time(target, dated);
            if (!sized && !dated) {
                m_saved_path = target;
            }
        }
        if (!saved) {
            DeleteTemporary(temporary);
        }
    }
    if (!saved && m_fixtures != nullptr) {
        // The sections cleared their flags while writing: set one again so
        // that the next automatic save tries once more.
        Trace("file modify FixtureManager");
        m_fixtures->SetModified(true);
    }
    m_history_armed = true;
    return saved;
}

bool CFileManager::IsReadOnly(const std::filesystem::path& file) const {
    if (!m_saved_path.empty() && file == m_saved_path) {
        std::error_code sized;
        std::error_code dated;
        const uintmax_t size = std::filesystem::file_size(file, sized);
        const auto written = std::filesystem::last_write_time(file, dated);
        if (!sized && !dated && size == m_saved_size && written == m_saved_written) {
            return false;
        }
    }
    CFile entry(nullptr);
    entry.SetPath(file, true);
    return entry.GetReadOnly();
}

std::filesystem::path CFileManager::GetTemporaryPath(const std::filesystem::path& target) const {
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
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    auto* show = new TiXmlElement("show");
    document.LinkEndChild(show);
    show->SetAttribute("application", CApp::ApplicationToString().c_str());
    const CVersion version = CApp::GetVersion();
    char text[48];
    std::snprintf(text, sizeof(text), "%u.%u.%u", version.GetMajor(), version.GetMinor(), version.GetBuild());
    show->SetAttribute("version", text);

    auto universes = std::make_unique<TiXmlElement>("universes");
    auto fixtures = std::make_unique<TiXmlElement>("fixtures");
    auto groups = std::make_unique<TiXmlElement>("groups");
    auto cuelists = std::make_unique<TiXmlElement>("cuelists");
    auto palettes = std::make_unique<TiXmlElement>("palettes");
    auto patterns = std::make_unique<TiXmlElement>("patterns");
    auto matrix = std::make_unique<TiXmlElement>("matrix");
    auto playbacks = std::make_unique<TiXmlElement>("playbacks");
    auto actions = std::make_unique<TiXmlElement>("actions");
    if (m_universes != nullptr) {
        Trace("file save UniverseManager");
        m_universes->Save(universes.get());
    }
    if (m_fixtures != nullptr) {
        Trace("file save FixtureManager");
        m_fixtures->Save(fixtures.get());
    }
    if (m_groups != nullptr) {
        Trace("file save GroupManager");
        m_groups->Save(groups.get());
    }
    if (m_cues != nullptr) {
        Trace("file save CueManager");
        m_cues->Save(cuelists.get());
    }
    if (m_palettes != nullptr) {
        Trace("file save PaletteManager");
        m_palettes->Save(palettes.get());
    }
    if (m_patterns != nullptr) {
        Trace("file save PatternManager");
        m_patterns->Save(patterns.get());
    }
    if (m_matrix != nullptr) {
        Trace("file save Matrix");
        m_matrix->Save(matrix.get());
    }
    if (m_playbacks != nullptr) {
        Trace("file save PlaybackManager");
        m_playbacks->Save(playbacks.get());
    }
    if (m_actions != nullptr) {
        Trace("file save ActionManager");
        m_actions->Save(actions.get());
    }
    show->LinkEndChild(universes.release());
    show->LinkEndChild(fixtures.release());
    show->LinkEndChild(matrix.release());
    show->LinkEndChild(palettes.release());
    show->LinkEndChild(cuelists.release());
    show->LinkEndChild(new TiXmlElement("stacklists"));
    show->LinkEndChild(playbacks.release());
    show->LinkEndChild(actions.release());
    show->LinkEndChild(patterns.release());
    show->LinkEndChild(groups.release());

    return WriteDocument(document, file, m_write_error);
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
    if (!AnyModified()) {
        return;
    }
    BackupPrevious();
    Save();
}

void CFileManager::New() {
    if (m_browser == nullptr || m_options == nullptr) {
        return;
    }
    // A load still running would read its remaining sections into the new
    // show and the next save would write that mix under the new name: it
    // reads nothing more and ends quietly over the next cycle.
    if (IsLoading()) {
        m_failed = true;
        m_quiet_failure = true;
        m_stage = c_early_end_stage;
    }
    if (m_programmer != nullptr) {
        Trace("file reset Programmer");
        m_programmer->Reset();
    }
    // The name must be free on disk, not only in a listing that may be old.
    m_browser->Refresh();
    m_options->SetLastSaved(m_browser->GetUniqueFilename());
    Notify(ncAll);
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
        m_engine->Clear();
    }
    Save();
    m_browser->Refresh();
}

void CFileManager::SaveAs(const std::filesystem::path& file) {
    {
        CFile entry(nullptr);
        entry.SetPath(file, true);
        if (entry.GetReadOnly()) {
            return;
        }
    }
    if (m_browser == nullptr || m_options == nullptr) {
        return;
    }
    // No name to write to: the current file stays the current one.
    if (!file.has_filename()) {
        if (m_engine != nullptr) {
            m_engine->BeepFailure();
        }
        return;
    }
    m_options->SetLastSaved(file);
    const bool saved = Save();
    m_browser->Refresh();
    Notify(ncAll);
    if (m_engine != nullptr) {
        if (saved) {
            m_engine->BeepSuccess();
        } else {
            m_engine->BeepFailure();
        }
    }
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
    case static_cast<int>(TCmdCommand::ccGetProgress):
        SendReply(item, CArg(m_progress));
        break;
    case static_cast<int>(TCmdCommand::ccGetFilter):
        SendReply(item, CArg(m_import_filter));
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
    const std::filesystem::path file = GetFilename();
    if (!Exists(file)) {
        return true;
    }
    const std::filesystem::path folder = GetBackupPath();
    if (!IsRegularFile(file) || !CreateDirectory(folder)) {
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
        Log("Failed to move file to history: " + m_history_folder.string(), 1);
        return false;
    }
    return true;
}

bool CFileManager::BackupHistory() {
    const std::filesystem::path file = GetFilename();
    if (!IsRegularFile(file)) {
        return false;
    }
    const std::filesystem::path folder = GetBackupPath();
    if (!CreateDirectory(folder)) {
        return false;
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
    const std::filesystem::path copy = folder / (name + ".xml");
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
