#include "app/Logger.h"

#include "app/App.h"
#include "app/Arg.h"
#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/CmdVocabulary.h"
#include "base/DateAndTime.h"
#include "base/Tvar.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <system_error>
#include <tuple>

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

std::tuple<TYear, TMonth, unsigned> Key(const CDate& date) {
    return {date.GetYear(), date.GetMonth(), date.GetDay()};
}

} // namespace

std::string ArgumentToString(const CArg& value) {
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

float CLogger::i_seconds_since_save = 0.0f;

CLogger::CLogger(TLogLevel level) : m_level(level) {
    try {
        m_folder = CApp::GetPathApplicationData() / "Logs";
        std::error_code ec;
        if (!fs::is_directory(m_folder, ec)) {
            fs::create_directory(m_folder, ec);
            if (!fs::is_directory(m_folder, ec)) {
                std::fputs("Could not create \"Logs\" directory\n", stdout);
                std::fflush(stdout);
            }
        }
    } catch (...) {
    }
    CleanUpOldFiles();
    DetermineFilename();
    Add(c_logger_source, "Open", 1);
}

CLogger::~CLogger() {
    Add(c_logger_source, "Close", 1);
    Save();
}

void CLogger::Add(const std::string& source, const std::string& message, TLogLevel level) {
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

void CLogger::Append(const std::string& source, const std::string& message, TLogLevel level) {
    CTime time;
    CDateAndTime now;
    if (CApp::ReadClock(now)) {
        time = now.GetTime();
    }
    m_entries.emplace_back(time, source, message, level);
    m_modified = true;
    if (m_entries.size() > c_max_entries) {
        RollOver();
    }
}

void CLogger::RollOver() {
    Save();
    m_entries.clear();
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
            lines.push_back(LineOf(item));
        }
        // A failed write stays modified, so that the next tick tries again.
        if (SaveToFile(m_folder / m_file_name, lines)) {
            m_modified = false;
        }
    } catch (...) {
    }
}

void CLogger::OnClock(float delta) {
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
}

void CLogger::Close() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    Save();
    m_entries.clear();
}

void CLogger::SetLevel(TLogLevel level) {
    m_level.store(level);
    Add(c_logger_source, "Log level set to " + std::to_string(level), 1);
}

bool CLogger::GetModified() const {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_modified;
}

std::string CLogger::GetFileName() const {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_file_name;
}
