/*
 * Collects log entries in memory and writes them to dated, numbered text files in the "Logs"
 * folder. The Add methods filter by level and meet in Append, which stores the entry and wakes the
 * writer thread if one runs. The writer appends new lines after a short delay, while Save rewrites
 * the file from the whole buffer; m_written, the number of entries already in the current file,
 * decides which one the writer uses. m_mutex guards the entries and the file name, m_wake_mutex
 * the writer's flags. Append takes the second while holding the first, so taking them the other
 * way round could deadlock.
 */
#include "app/Logger.h"

#include "app/App.h"
#include "app/Arg.h"
#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/CmdVocabulary.h"
#include "base/DateAndTime.h"
#include "base/Tvar.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <set>
#include <system_error>
#include <tuple>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* const c_logger_source = "Logger";
const char* const c_date_without_clock = "20071227";

std::string LineOf(const CLogItem& item) {
    // Appended piece by piece: the chained operator+ form trips a false
    // -Wrestrict in GCC 12's optimised string code.
    std::string line;
    line.reserve(item.GetSource().size() + item.GetMessage().size() + 24);
    line.append("[").append(item.GetTime().GetLabel24(true, true, false)).append("] [");
    line.append(item.GetSource()).append("] ").append(item.GetMessage());
    return line;
}

// The index path up to its first unused level, followed by a blank; nothing
// when the item has no index.
std::string IndexPart(const CCmdItem& item) {
    const int indices[CCmdItem::c_index_levels] = {item.GetIndex(),
                                                   item.GetIndexSub(),
                                                   item.GetIndexSubSub(),
                                                   item.GetIndexSubSubSub(),
                                                   item.GetIndexSubSubSubSub(),
                                                   item.GetIndexSubSubSubSubSub(),
                                                   item.GetIndexSubSubSubSubSubSub()};
    std::string text;
    for (int index : indices) {
        // Levels 3 and 0 followed by -1 give "3,0 "; anything after the first -1 is left out.
        if (index == -1) {
            break;
        }
        if (!text.empty()) {
            text += ',';
        }
        text += std::to_string(index);
    }
    if (!text.empty()) {
        text += ' ';
    }
    return text;
}

// In one write at the file's end, made when missing: a process killed
// afterwards leaves the lines there. SaveToFile's safe replace would cost a
// sync of the whole file each time.
bool AppendLines(const fs::path& file, const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines) {
        content.append(line).append("\n");
    }
    // With O_APPEND each write lands at the file's current end.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    const char* data = content.data();
    std::size_t left = content.size();
    bool ok = true;
    while (ok && left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            // An interrupted call is repeated with the same data; any other error ends the loop.
            ok = errno == EINTR;
            continue;
        }
        // A write may take only part of the data, so the next one goes on where it stopped.
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // Closing comes first in the condition, so the descriptor is released after a failed write
    // too.
    return ::close(fd) == 0 && ok;
}

std::tuple<TYear, TMonth, unsigned> Key(const CDate& date) {
    // Tuples compare from the left, so year outranks month and month outranks day.
    return {date.GetYear(), date.GetMonth(), date.GetDay()};
}

} // namespace

std::string ArgumentToString(const CArg& value) {
    // Empty means there is nothing to show; AddToProxy then leaves out the separating blank as
    // well.
    if (value.GetType() == arUnknown || !CArg::IsWritable(value.GetType())) {
        return std::string();
    }
    // Appended piece by piece, like LineOf, to keep GCC 12's -Wrestrict quiet.
    const char* quote = value.GetType() == arString ? "\"" : "";
    std::string line("[");
    line.append(CArg::TypeToString(value.GetType())).append(":").append(quote);
    line.append(value.SaveToString()).append(quote).append("]");
    return line;
}

// Static, so all loggers share one count of the time since the last save.
float CLogger::i_seconds_since_save = 0.0f;

CLogger::CLogger(TLogLevel level) : m_level(level) {
    try {
        m_folder = CApp::GetPathApplicationData() / "Logs";
        std::error_code ec;
        if (!fs::is_directory(m_folder, ec)) {
            fs::create_directory(m_folder, ec);
            // Asked again after creating, so a folder that something else made in the meantime
            // counts as success. Without a folder the logger still collects entries in memory.
            if (!fs::is_directory(m_folder, ec)) {
                std::fputs("Could not create \"Logs\" directory\n", stdout);
                std::fflush(stdout);
            }
        }
    } catch (...) {
    }
    CleanUpOldFiles();
    DetermineFilename();
    // Only stored for now: no writer runs yet, so the entry reaches the disk with the first save
    // or once StartWriter is called.
    Add(c_logger_source, "Open", 1);
}

CLogger::~CLogger() {
    if (m_writer.joinable()) {
        {
            std::lock_guard<std::mutex> lock(m_wake_mutex);
            // Set under the mutex, so the writer cannot miss it between testing its condition and
            // going to sleep.
            m_stop = true;
        }
        m_wake.notify_one();
        m_writer.join();
        // After the join nobody waits any more, so the closing entry need not wake a writer.
        m_writing.store(false);
    }
    Add(c_logger_source, "Close", 1);
    // Also catches entries the writer had not written when it was told to stop.
    Save();
}

void CLogger::StartWriter() {
    if (m_writer.joinable()) {
        return;
    }
    // Set before the thread starts, so that entries added from here on already raise the waiting
    // flag.
    m_writing.store(true);
    m_writer = std::thread(&CLogger::RunWriter, this);
    // What was recorded before goes out at once.
    std::lock_guard<std::mutex> lock(m_wake_mutex);
    m_waiting = true;
    m_wake.notify_one();
}

void CLogger::RunWriter() {
    pthread_setname_np(pthread_self(), "LogWriter");
    std::unique_lock<std::mutex> lock(m_wake_mutex);
    while (!m_stop) {
        m_wake.wait(lock, [this] { return m_stop || m_waiting; });
        if (m_stop) {
            break;
        }
        // Lets a burst gather into one write. New entries do not cut the delay short, only a stop
        // does.
        m_wake.wait_for(lock, c_write_delay, [this] { return m_stop; });
        // Cleared before the write: an entry that arrives during it raises the flag again and gets
        // a round of its own. Clearing it afterwards could leave that entry waiting for the next
        // one.
        m_waiting = false;
        // Released before m_mutex is taken, since Append asks for this mutex while holding that
        // one.
        lock.unlock();
        try {
            std::lock_guard<std::recursive_mutex> guard(m_mutex);
            // An exception leaving the thread would end the program, so failures stop at the catch
            // below.
            WriteNew();
        } catch (...) {
        }
        lock.lock();
    }
}

void CLogger::WriteNew() {
    if (!m_modified) {
        return;
    }
    // Nothing of the buffer is in the current file yet, or the count no longer fits the buffer, so
    // the file is written whole.
    if (m_written == 0 || m_written > m_entries.size()) {
        Save();
        return;
    }
    std::vector<std::string> lines;
    lines.reserve(m_entries.size() - m_written);
    // With 10 entries of which 7 are written, entries 7 to 9 are appended and the count becomes
    // 10. On failure the count and the modified flag stay, so a later pass takes the same entries.
    for (std::size_t i = m_written; i < m_entries.size(); ++i) {
        lines.push_back(LineOf(m_entries[i]));
    }
    if (AppendLines(m_folder / m_file_name, lines)) {
        m_written = m_entries.size();
        m_modified = false;
    }
}

void CLogger::Add(const std::string& source, const std::string& message, TLogLevel level) {
    // Tested before locking, so a filtered entry costs no lock. With the level at 1, an entry of
    // level 3 is dropped and one of level 1 is kept.
    if (level > m_level.load()) {
        return;
    }
    try {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        Append(source, message, level);
    } catch (...) {
    }
}

void CLogger::AddToEngine(const CCmdItem& item, TLogLevel level) {
    if (level > m_level.load()) {
        return;
    }
    try {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        const std::string recipient = CmdRecepientToString(item.GetRecepient());
        // The arrow shows the direction: a recipient written as X gives "PrxX->X" here and
        // "X->PrxX" in AddToProxy.
        Append("Prx" + recipient + "->" + recipient,
               IndexPart(item) + CmdCommandToString(item.GetCommand()) + " " + ArgumentToString(item.GetArgument1()) +
                   " " + ArgumentToString(item.GetArgument2()),
               level);
    } catch (...) {
    }
}

void CLogger::AddToProxy(const CCmdItem& item, TLogLevel level) {
    if (level > m_level.load()) {
        return;
    }
    try {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        const std::string recipient = CmdRecepientToString(item.GetRecepient());
        std::string message = IndexPart(item) + CmdCommandToString(item.GetCommand());
        const CArg argument1 = item.GetArgument1();
        // The argument of a notification is a code, so its name is logged instead of the bare
        // number.
        const std::string text1 = item.GetCommand() == TCmdCommand::Notify ? NotifyToString(argument1.GetUnsigned())
                                                                           : ArgumentToString(argument1);
        if (!text1.empty()) {
            message += " " + text1;
        }
        const std::string text2 = ArgumentToString(item.GetArgument2());
        if (!text2.empty()) {
            message += " " + text2;
        }
        Append(recipient + "->Prx" + recipient, message, level);
    } catch (...) {
    }
}

// Callers hold m_mutex. Without a readable clock the entry keeps a default time instead of being
// lost.
void CLogger::Append(const std::string& source, const std::string& message, TLogLevel level) {
    CTime time;
    CDateAndTime now;
    if (CApp::ReadClock(now)) {
        time = now.GetTime();
    }
    m_entries.emplace_back(time, source, message, level);
    m_modified = true;
    if (m_entries.size() > c_max_entries) {
        // Leads back into Append through Add on the same thread, which is why m_mutex is
        // recursive.
        RollOver();
    }
    // Only the first entry of a burst wakes the writer.
    if (m_writing.load(std::memory_order_relaxed)) {
        std::lock_guard<std::mutex> lock(m_wake_mutex);
        if (!m_waiting) {
            m_waiting = true;
            m_wake.notify_one();
        }
    }
}

void CLogger::RollOver() {
    // The order matters: the old entries go to the old file before the buffer is emptied, and the
    // zero count makes the next write begin the new file. The note is added after clearing, so it
    // opens the new file. The lock held by Append keeps the writer out between these steps.
    Save();
    m_entries.clear();
    m_written = 0;
    Add(c_logger_source, "Logging continued in new file", 1);
    CleanUpOldFiles();
    DetermineFilename();
}

void CLogger::Save() {
    try {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        std::vector<std::string> lines;
        lines.reserve(m_entries.size());
        for (const CLogItem& item : m_entries) {
            // Takes every entry, written or not, because the file is replaced as a whole.
            lines.push_back(LineOf(item));
        }
        // A failed write stays modified, so that the next tick tries again.
        if (SaveToFile(m_folder / m_file_name, lines)) {
            m_modified = false;
            m_written = m_entries.size();
        }
    } catch (...) {
    }
}

void CLogger::OnClock(float delta) {
    // Tested before adding, so the tick that reaches the interval only counts and the next one
    // saves.
    if (i_seconds_since_save >= c_save_interval) {
        {
            std::lock_guard<std::recursive_mutex> lock(m_mutex);
            if (m_modified) {
                Save();
            }
        }
        CleanUpOldFiles();
        i_seconds_since_save = 0.0f;
    } else if (std::isfinite(delta) && delta > 0.0f) {
        i_seconds_since_save += delta;
    }
}

void CLogger::CleanUpOldFiles() {
    CDateAndTime now;
    // Without today's date no age can be told, so nothing is removed.
    if (!CApp::ReadClock(now)) {
        return;
    }
    try {
        const CDate today = now.GetDate();
        std::vector<fs::path> files;
        tvar::GetFilenames(m_folder, "*.txt", files, true);
        for (const fs::path& file : files) {
            // A file whose date cannot be read is not judged by a made-up one.
            std::error_code ec;
            (void)fs::last_write_time(file, ec);
            if (ec) {
                continue;
            }
            const CDate written(file);
            // Calendar days, so that month and year ends count right.
            if (Key(written) > Key(today) || today.GetDayDifference(written) < c_max_age_days) {
                continue;
            }
            fs::remove(file, ec);
            if (ec) {
                Add(c_logger_source, "Failed to remove file: " + file.string(), 1);
            }
        }
    } catch (...) {
    }
}

void CLogger::DetermineFilename() {
    try {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        CDateAndTime now;
        const std::string date = CApp::ReadClock(now) ? now.GetDate().GetMsbNotation() : c_date_without_clock;
        std::vector<fs::path> files;
        tvar::GetFilenames(m_folder, "*.txt", files, true);
        std::set<std::string> taken;
        for (const fs::path& file : files) {
            // Compared in upper case, so a name that differs only in case counts as taken.
            taken.insert(tvar::ToUpperAscii(file.filename().string()));
        }
        // The smallest free run number, so a gap is filled.
        for (int run = 1;; ++run) {
            char name[64];
            std::snprintf(name, sizeof name, "%s%03i.txt", date.c_str(), run);
            if (taken.count(tvar::ToUpperAscii(name)) == 0) {
                m_file_name = name;
                return;
            }
        }
    } catch (...) {
    }
}

void CLogger::Open() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    CleanUpOldFiles();
    DetermineFilename();
    // The new file is begun with the whole buffer.
    m_written = 0;
}

void CLogger::Close() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Saved before the buffer is emptied. The file name stays, and the zero count makes the next
    // write start that file afresh, so Open has to pick a new name before logging goes on.
    Save();
    m_entries.clear();
    m_written = 0;
}

void CLogger::SetLevel(TLogLevel level) {
    // Takes effect before the note is added, so the note passes the new filter: setting level 0
    // leaves no trace in the log.
    m_level.store(level);
    Add(c_logger_source, "Log level set to " + std::to_string(level), 1);
}

bool CLogger::GetModified() const {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_modified;
}

std::string CLogger::GetFileName() const {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Returned as a copy made under the lock, since a roll-over on another thread may change the
    // name.
    return m_file_name;
}
