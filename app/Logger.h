#pragma once

#include "app/LogItem.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CArg;
class CCmdItem;

// The command log's form of a typed value: "[type:text]" with the storage
// text, in double quotes for a string; nothing for an Unknown value or a
// byte block.
std::string ArgumentToString(const CArg& value);

// The process-wide log. Entries from any thread are buffered; the buffer is
// the whole content of the current file, which is rewritten hourly, when the
// buffer overflows (a new file is then begun) and at destruction. With the
// writer started, each entry also reaches the file within c_write_delay, so
// that a crash loses none. Files live in "Logs" of the application-data
// folder, named yyyymmdd plus a run number.
class CLogger {
public:
    static constexpr std::size_t c_max_entries = 4096;
    static constexpr unsigned c_max_age_days = 15;
    static constexpr float c_save_interval = 3600.0f;
    // Entries of one burst gather this long and go out in one write.
    static constexpr std::chrono::milliseconds c_write_delay{250};

    explicit CLogger(TLogLevel level);
    // Stops the writer before the last entry and save.
    ~CLogger();
    CLogger(const CLogger&) = delete;
    CLogger& operator=(const CLogger&) = delete;

    void Add(const std::string& source, const std::string& message, TLogLevel level);
    // The command log, a tracing aid: one entry per command item on its way
    // from the proxies to the engine, or from the engine to the proxies.
    void AddToEngine(const CCmdItem& item, TLogLevel level);
    void AddToProxy(const CCmdItem& item, TLogLevel level);
    void Save();
    // Starts the thread "LogWriter", which sleeps until an entry comes and
    // then adds the entries the file lacks to its end (the whole buffer to a
    // file not yet written). Once; the application's logger runs it.
    void StartWriter();
    // Called once per GUI frame with the nominal frame period.
    void OnClock(float delta);
    void CleanUpOldFiles();
    void DetermineFilename();
    // Begins a new file with the next free run number.
    void Open();
    // Saves and empties the buffer; call Open before logging again.
    void Close();

    void SetLevel(TLogLevel level);
    TLogLevel GetLevel() const { return m_level.load(); }
    bool GetModified() const;
    std::string GetFileName() const;
    const std::filesystem::path& GetFolder() const { return m_folder; }

private:
    // With the mutex held.
    void Append(const std::string& source, const std::string& message, TLogLevel level);
    void RollOver();
    // LogWriter thread.
    void RunWriter();
    // Under the mutex: the entries recorded since the file was last written
    // go to its end.
    void WriteNew();

    bool m_modified = false;
    std::string m_file_name;
    std::filesystem::path m_folder;
    // Recursive: a rollover saves and records while Add holds it.
    mutable std::recursive_mutex m_mutex;
    std::vector<CLogItem> m_entries;
    // How many of the entries the current file holds.
    std::size_t m_written = 0;
    std::atomic<TLogLevel> m_level;

    // The writer's wake-up: an entry waiting, or the end. Taken after the
    // mutex, never before it.
    std::mutex m_wake_mutex;
    std::condition_variable m_wake;
    bool m_waiting = false;
    bool m_stop = false;
    std::atomic<bool> m_writing{false};
    std::thread m_writer;

    // Shared by the process; only the GUI thread's OnClock touches it.
    static float i_seconds_since_save;
};
