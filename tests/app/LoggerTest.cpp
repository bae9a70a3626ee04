/*
 * Tests CLogger against real files, with the clock held at one moment so that file names and lines
 * can be compared exactly. Entries that pass the level gather in a buffer and reach the disk
 * through Save, the hourly tick, the background writer, a full buffer or destruction. Constructing
 * a logger picks the file's run number and deletes old files, so tests prepare the folder first.
 * Later tests log from many threads, kill a logging process and trace command items in both
 * directions.
 */
#include "app/Logger.h"

#include "app/CmdItem.h"

#include "AppTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <limits>
#include <map>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace logger_test {

// With this date and time, file names begin with 20240315 and lines with "[09:41:07]". No logger
// is created here, because a test may first have to fill the log folder.
class Logger : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        SetClock(CDate(2024, 3, 15), CTime(9, 41, 7));
    }

    static void MakeFile(const fs::path& file) { std::ofstream(file) << "x\n"; }

    // "[HH:MM:SS] [source] message" with one of the given sources.
    static bool IsWholeLine(const std::string& line, std::initializer_list<const char*> sources) {
        const auto digit = [&line](std::size_t i) { return line[i] >= '0' && line[i] <= '9'; };
        // The size is tested first, so the fixed positions after it can be read. "[HH:MM:SS] ["
        // takes positions 0 to 11, and the source starts at 12.
        if (line.size() < 14 || line[0] != '[' || line[3] != ':' || line[6] != ':' || line.compare(9, 3, "] [") != 0) {
            return false;
        }
        for (std::size_t i : {1, 2, 4, 5, 7, 8}) {
            if (!digit(i)) {
                return false;
            }
        }
        for (const char* source : sources) {
            const std::string head = std::string(source) + "] ";
            // At least one character must follow the source, so a line cut off before its message
            // does not pass.
            if (line.compare(12, head.size(), head) == 0 && line.size() > 12 + head.size()) {
                return true;
            }
        }
        return false;
    }

    // A file last written at local noon of the given date.
    static void MakeFileDated(const fs::path& file, int year, int month, int day) {
        MakeFile(file);
        std::tm noon{};
        // std::tm counts years from 1900 and months from 0: March 2024 is 124 and 2.
        noon.tm_year = year - 1900;
        noon.tm_mon = month - 1;
        noon.tm_mday = day;
        noon.tm_hour = 12;
        // A negative value lets mktime find out whether daylight saving time applies on that date.
        noon.tm_isdst = -1;
        const auto when = std::chrono::system_clock::from_time_t(std::mktime(&noon));
        // Set after the file is written, because writing would set the time to now.
        fs::last_write_time(file, std::chrono::file_clock::from_sys(when));
    }

    // Until the file holds the lines or a bound far past the writer's delay.
    static bool WaitForLines(const fs::path& file, const std::vector<std::string>& lines) {
        // The steady clock does not jump when the system time is changed.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The whole content is compared, so a line too many or one half written counts as not
        // there yet.
        while (ReadLines(file) != lines) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    // The hourly timer is shared by the process: bring it back to zero.
    static void ResetHourlyTimer(CLogger& logger) {
        // The first call fills the count up to the interval, and the next tick, even one of zero
        // length, finds it full and starts over. A logger with unsaved entries writes its file on
        // the way.
        logger.OnClock(CLogger::c_save_interval);
        logger.OnClock(0.0f);
    }
};

TEST_F(Logger, OpensTheFirstRunAndWritesOneLinePerEntry) {
    CLogger logger(2);
    EXPECT_TRUE(fs::is_directory(LogFolder()));
    EXPECT_EQ(logger.GetFileName(), "20240315001.txt");
    // Nothing reaches the disk before the first save.
    EXPECT_FALSE(fs::exists(LogFolder() / "20240315001.txt"));

    // Quotes and brackets in a message reach the file unchanged.
    logger.Add("Options", "Loaded \"options.xml\" [ok]", 1);
    logger.Save();
    EXPECT_EQ(
        ReadLines(LogFolder() / "20240315001.txt"),
        (std::vector<std::string>{"[09:41:07] [Logger] Open", "[09:41:07] [Options] Loaded \"options.xml\" [ok]"}));
    // Saving again writes the whole buffer again.
    logger.Save();
    // Two lines and not four: a save replaces the file's content instead of appending to it.
    EXPECT_EQ(ReadLines(LogFolder() / "20240315001.txt").size(), 2u);
}

TEST_F(Logger, RecordsUpToItsLevel) {
    CLogger logger(2);
    // The "Open" entry has set the modified flag; saving clears it, so that the next check speaks
    // for the level 3 entry alone.
    logger.Save();
    EXPECT_FALSE(logger.GetModified());
    logger.Add("Midi", "detail", 3);
    EXPECT_FALSE(logger.GetModified());
    for (TLogLevel level : {0, 1, 2}) {
        logger.Add("Test", "level " + std::to_string(level), level);
    }
    EXPECT_TRUE(logger.GetModified());

    // Raising the level adds a line of its own, whereas the change to 0 further down leaves none
    // in the file.
    logger.SetLevel(3);
    logger.Add("Midi", "now recorded", 3);
    logger.SetLevel(0);
    EXPECT_EQ(logger.GetLevel(), 0);
    logger.Add("Test", "dropped", 1);
    logger.Save();
    EXPECT_EQ(ReadLines(LogFolder() / logger.GetFileName()),
              (std::vector<std::string>{"[09:41:07] [Logger] Open", "[09:41:07] [Test] level 0",
                                        "[09:41:07] [Test] level 1", "[09:41:07] [Test] level 2",
                                        "[09:41:07] [Logger] Log level set to 3", "[09:41:07] [Midi] now recorded"}));
}

struct RunCase {
    std::vector<const char*> present;
    const char* expected;
};

// Taking the parameter as a second base keeps the fixed clock and helpers of Logger.
class LoggerRunNumber : public Logger, public testing::WithParamInterface<RunCase> {};

TEST_P(LoggerRunNumber, TakesTheSmallestFreeRun) {
    fs::create_directories(LogFolder());
    for (const char* name : GetParam().present) {
        MakeFile(LogFolder() / name);
    }
    CLogger logger(2);
    EXPECT_EQ(logger.GetFileName(), GetParam().expected);
}

// "20240315002.TXT" counts as taken despite its capitals, so the next run is 003. With only 002
// present the gap at 001 is filled, so a higher number does not prove a later file.
INSTANTIATE_TEST_SUITE_P(
    Table, LoggerRunNumber,
    testing::Values(RunCase{{}, "20240315001.txt"}, RunCase{{"20240315001.txt", "20240315002.TXT"}, "20240315003.txt"},
                    RunCase{{"20240315002.txt"}, "20240315001.txt"},
                    // Other days, other extensions and foreign files do not count.
                    RunCase{{"20240314001.txt", "20240315001.log", "notes.txt"}, "20240315001.txt"}));

TEST_F(Logger, RunNumbersGoBeyond999) {
    fs::create_directories(LogFolder());
    // Takes every three-digit run, so that the next number needs four digits; three are only the
    // least width.
    for (int run = 1; run <= 999; ++run) {
        char name[32];
        std::snprintf(name, sizeof name, "20240315%03i.txt", run);
        MakeFile(LogFolder() / name);
    }
    CLogger logger(2);
    EXPECT_EQ(logger.GetFileName(), "202403151000.txt");
}

TEST_F(Logger, WithoutAClockUsesAFixedDateAndMidnight) {
    // The fixture has set a clock; it has to go before the logger is constructed, which already
    // uses the date.
    CApp::i_clock.reset();
    fs::create_directories(LogFolder());
    MakeFileDated(LogFolder() / "ancient.txt", 2010, 1, 1);
    CLogger logger(2);
    EXPECT_EQ(logger.GetFileName(), "20071227001.txt");
    logger.Save();
    EXPECT_EQ(ReadLines(LogFolder() / "20071227001.txt"), std::vector<std::string>{"[00:00:00] [Logger] Open"});
    // Nothing is deleted without knowing today.
    EXPECT_TRUE(fs::exists(LogFolder() / "ancient.txt"));
}

TEST_F(Logger, The4097thEntryWritesTheFileAndBeginsTheNext) {
    CLogger logger(2);
    // "Open" is the first entry.
    for (int entry = 2; entry <= 4097; ++entry) {
        // "Open" was entry 1, so the last pass adds entry 4097. That entry still goes into the
        // full file, which is written at once without a call of Save.
        logger.Add("Test", "entry " + std::to_string(entry), 1);
    }
    const std::vector<std::string> first = ReadLines(LogFolder() / "20240315001.txt");
    ASSERT_EQ(first.size(), 4097u);
    EXPECT_EQ(first.front(), "[09:41:07] [Logger] Open");
    EXPECT_EQ(first.back(), "[09:41:07] [Test] entry 4097");

    EXPECT_EQ(logger.GetFileName(), "20240315002.txt");
    logger.Add("Test", "after", 1);
    logger.Save();
    EXPECT_EQ(
        ReadLines(LogFolder() / "20240315002.txt"),
        (std::vector<std::string>{"[09:41:07] [Logger] Logging continued in new file", "[09:41:07] [Test] after"}));
    // The save above wrote only the new buffer; the finished file is not touched again.
    EXPECT_EQ(ReadLines(LogFolder() / "20240315001.txt").size(), 4097u);
}

// The date of today and the date a file was last written, with the fate expected for it.
struct AgeCase {
    CDate today;
    int year, month, day; // last written
    bool deleted;
};

class LoggerCleanUp : public Logger, public testing::WithParamInterface<AgeCase> {};

TEST_P(LoggerCleanUp, DeletesFilesOf15CalendarDaysAndMore) {
    const AgeCase& c = GetParam();
    SetClock(c.today, CTime(10, 0, 0));
    fs::create_directories(LogFolder());
    MakeFileDated(LogFolder() / "old.txt", c.year, c.month, c.day);
    MakeFileDated(LogFolder() / "OTHER.TXT", c.year, c.month, c.day);
    MakeFileDated(LogFolder() / "old.log", c.year, c.month, c.day);
    CLogger logger(2);
    EXPECT_EQ(fs::exists(LogFolder() / "old.txt"), !c.deleted);
    EXPECT_EQ(fs::exists(LogFolder() / "OTHER.TXT"), !c.deleted);
    EXPECT_TRUE(fs::exists(LogFolder() / "old.log"));
}

// From 29 February to 15 March 2024 is 15 days and the file goes; from 1 March it is 14 and the
// file stays. The same limit lies between 15 and 16 February for 1 March, and between 21 and 22
// December for 5 January.
INSTANTIATE_TEST_SUITE_P(
    Table, LoggerCleanUp,
    testing::Values(AgeCase{CDate(2024, 3, 15), 2024, 2, 29, true}, AgeCase{CDate(2024, 3, 15), 2024, 3, 1, false},
                    AgeCase{CDate(2024, 3, 15), 2023, 6, 1, true},
                    // Month and year ends count calendar days.
                    AgeCase{CDate(2024, 3, 1), 2024, 2, 15, true}, AgeCase{CDate(2024, 3, 1), 2024, 2, 16, false},
                    AgeCase{CDate(2025, 1, 5), 2024, 12, 21, true}, AgeCase{CDate(2025, 1, 5), 2024, 12, 22, false},
                    // Today and later stay.
                    AgeCase{CDate(2024, 3, 15), 2024, 3, 15, false}, AgeCase{CDate(2024, 3, 15), 2024, 4, 20, false},
                    AgeCase{CDate(2024, 3, 15), 2031, 1, 1, false}));

TEST_F(Logger, SavesOnTheFirstTickAfterAnHour) {
    CLogger logger(2);
    ResetHourlyTimer(logger);
    const fs::path file = LogFolder() / logger.GetFileName();
    // Resetting the timer may have saved the file already; once it is removed, its return proves a
    // new save.
    fs::remove(file);
    logger.Add("Test", "tick", 1);

    // 3599 and 1 fill the hour exactly, but a tick looks at the count before adding to it, so the
    // save waits for the next one.
    logger.OnClock(3599.0f);
    logger.OnClock(1.0f);
    EXPECT_FALSE(fs::exists(file));
    // Created after the constructor's clean-up, so only the hourly tick can delete it.
    MakeFileDated(LogFolder() / "stale.txt", 2024, 1, 1);
    logger.OnClock(0.04f);
    EXPECT_EQ(ReadLines(file), (std::vector<std::string>{"[09:41:07] [Logger] Open", "[09:41:07] [Test] tick"}));
    EXPECT_FALSE(logger.GetModified());
    EXPECT_FALSE(fs::exists(LogFolder() / "stale.txt"));

    // The count starts again from zero.
    logger.Add("Test", "later", 1);
    logger.OnClock(3599.0f);
    // The count is now 3599.04. The new entry is still only in the buffer, and the file keeps its
    // two lines.
    logger.OnClock(0.04f);
    EXPECT_EQ(ReadLines(file).size(), 2u);
    // Nonsense deltas count nothing.
    logger.OnClock(-5000.0f);
    logger.OnClock(std::numeric_limits<float>::quiet_NaN());
    // Brings the count to 3600.04, so the tick after it saves. Had the negative delta or the NaN
    // been counted, that tick would find no full hour.
    logger.OnClock(1.0f);
    EXPECT_EQ(ReadLines(file).size(), 2u);
    logger.OnClock(0.04f);
    EXPECT_EQ(ReadLines(file).size(), 3u);

    // An hour without entries writes nothing.
    fs::remove(file);
    // Everything was saved by the tick before, so the full hour finds nothing modified and the
    // removed file does not come back.
    logger.OnClock(3600.0f);
    logger.OnClock(0.04f);
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(Logger, DestructionRecordsCloseAndSaves) {
    std::string name;
    {
        CLogger logger(2);
        // The name is copied out because the file is read after the logger is gone.
        name = logger.GetFileName();
        logger.Add("Test", "entry", 1);
    }
    EXPECT_EQ(
        ReadLines(LogFolder() / name),
        (std::vector<std::string>{"[09:41:07] [Logger] Open", "[09:41:07] [Test] entry", "[09:41:07] [Logger] Close"}));
}

TEST_F(Logger, CloseAndOpenBeginANewFile) {
    CLogger logger(2);
    logger.Add("Test", "first", 1);
    logger.Close();
    logger.Open();
    EXPECT_EQ(logger.GetFileName(), "20240315002.txt");
    logger.Add("Test", "second", 1);
    logger.Save();
    // The two lines are "Open" and "first". Close saves the buffer without adding an entry, unlike
    // destruction, and a direct call of Open adds none to the new file either.
    EXPECT_EQ(ReadLines(LogFolder() / "20240315001.txt").size(), 2u);
    EXPECT_EQ(ReadLines(LogFolder() / "20240315002.txt"), std::vector<std::string>{"[09:41:07] [Test] second"});
}

TEST_F(Logger, AFileInPlaceOfLogsKeepsTheEntriesBuffered) {
    // A plain file takes the folder's path, so the logger cannot create its directory.
    MakeFile(LogFolder());
    // The failure is reported on standard output during construction, so capturing has to begin
    // before it.
    testing::internal::CaptureStdout();
    CLogger logger(2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Could not create \"Logs\" directory\n");
    logger.Add("Test", "kept", 1);
    logger.Save();
    // Still modified, so that the next hourly tick tries again.
    EXPECT_TRUE(logger.GetModified());

    fs::remove(LogFolder());
    fs::create_directory(LogFolder());
    // The same logger recovers once the folder exists: its buffer still holds "Open" and "kept".
    logger.Save();
    EXPECT_FALSE(logger.GetModified());
    EXPECT_EQ(ReadLines(LogFolder() / logger.GetFileName()),
              (std::vector<std::string>{"[09:41:07] [Logger] Open", "[09:41:07] [Test] kept"}));
}

// With the writer adding entries to the file meanwhile, or without.
class LoggerThreads : public Logger, public testing::WithParamInterface<bool> {};

// Each message is unique through its thread and entry number, so after all files are read, a lost
// entry shows as a missing key and a doubled one as a count above 1.
TEST_P(LoggerThreads, EntriesFromManyThreadsAppearOnceEach) {
    constexpr int c_threads = 8;
    constexpr int c_entries = 10000;
    // CApp::Log is the way in for the threads, so the logger has to be the shared one and not a
    // local.
    CApp::i_logger = std::make_unique<CLogger>(2);
    if (GetParam()) {
        CApp::i_logger->StartWriter();
    }
    std::atomic<bool> done{false};
    // The clock is refreshed while the threads log, as the two pacers do.
    std::thread refresher([&done] {
        while (!done.load()) {
            CApp::RefreshClock();
        }
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < c_threads; ++t) {
        threads.emplace_back([t] {
            for (int e = 0; e < c_entries; ++e) {
                CApp::Log("Thread", "T" + std::to_string(t) + " E" + std::to_string(e), 1);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    done = true;
    refresher.join();
    // Runs after all threads are joined, since they use this logger until then. Its destruction
    // writes the entries still in the buffer, so the files may be read only afterwards.
    CApp::i_logger.reset();

    std::map<std::string, int> seen;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(LogFolder())) {
        files.push_back(entry.path());
    }
    // 80000 entries at 4096 to a file give at least 19 files.
    EXPECT_GE(files.size(), static_cast<std::size_t>(c_threads * c_entries / CLogger::c_max_entries));
    for (const fs::path& file : files) {
        const std::vector<std::string> lines = ReadLines(file);
        // The entry that finds the buffer full is still written to the same file, hence one more
        // than the maximum.
        EXPECT_LE(lines.size(), CLogger::c_max_entries + 1);
        for (const std::string& line : lines) {
            // Stops at the first damaged line, such as two entries mixed into each other, instead
            // of reporting thousands.
            ASSERT_TRUE(IsWholeLine(line, {"Logger", "Thread"})) << line;
            if (line.find("[Thread] ") != std::string::npos) {
                // "] [Thread] " is 11 characters long, so the key is the message alone, such as
                // "T3 E42".
                ++seen[line.substr(line.find("] [Thread] ") + 11)];
            }
        }
    }
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(c_threads * c_entries));
    for (const auto& [message, count] : seen) {
        ASSERT_EQ(count, 1) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Writer, LoggerThreads, testing::Bool());

TEST_F(Logger, TheWriterAddsEachEntryToTheWholeFile) {
    CLogger logger(2);
    const fs::path first = LogFolder() / logger.GetFileName();
    logger.Add("Test", "before", 1);
    // Entries made before the start are written too, and no save is called for them.
    logger.StartWriter();
    std::vector<std::string> lines = {"[09:41:07] [Logger] Open", "[09:41:07] [Test] before"};
    EXPECT_TRUE(WaitForLines(first, lines));
    EXPECT_FALSE(logger.GetModified());
    logger.Add("Test", "after", 1);
    lines.emplace_back("[09:41:07] [Test] after");
    EXPECT_TRUE(WaitForLines(first, lines));
    // A save still writes the same whole buffer.
    logger.Save();
    EXPECT_EQ(ReadLines(first), lines);

    // The next file begins with its own entries only.
    while (lines.size() <= CLogger::c_max_entries) {
        logger.Add("Test", "fill", 1);
        lines.emplace_back("[09:41:07] [Test] fill");
    }
    EXPECT_EQ(ReadLines(first), lines);
    // The logger has moved on by now, so the same call gives the next file's name.
    const fs::path second = LogFolder() / logger.GetFileName();
    ASSERT_NE(second, first);
    logger.Add("Test", "next", 1);
    EXPECT_TRUE(WaitForLines(second, {"[09:41:07] [Logger] Logging continued in new file", "[09:41:07] [Test] next"}));
    // Entries logged after the change must not be added to the finished file.
    EXPECT_EQ(ReadLines(first).size(), CLogger::c_max_entries + 1);
}

// A crash leaves the last entries in the file: the child is killed without
// running any destructor.
TEST_F(Logger, AProgramKilledLeavesItsLastEntriesInTheFile) {
    // The child uses the pipe to tell that its entries are logged.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // Written out because the logger exists only in the child; the parent knows the name from the
    // fixed date and the first run.
    const fs::path file = LogFolder() / "20240315001.txt";
    // The writer has to be started after this, in the child, since fork copies only the calling
    // thread.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        // Never deleted, so no destructor can save the entries in the writer's place.
        auto* logger = new CLogger(2);
        logger->StartWriter();
        for (const char* message : {"first", "second", "last"}) {
            logger->Add("Test", message, 1);
        }
        const char told = 1;
        (void)!write(ready[1], &told, 1);
        // Keeps the child alive, with its writer, until it is killed; without the loop it would
        // run on into the parent's part of the test.
        for (;;) {
            pause();
        }
    }
    // With its own writing end closed, the parent's read returns 0 if the child ends early,
    // instead of blocking.
    close(ready[1]);
    char told = 0;
    EXPECT_EQ(read(ready[0], &told, 1), 1);
    close(ready[0]);
    const std::vector<std::string> lines = {"[09:41:07] [Logger] Open", "[09:41:07] [Test] first",
                                            "[09:41:07] [Test] second", "[09:41:07] [Test] last"};
    // The result is kept and checked after the kill, so that a failure does not leave the child
    // running.
    const bool written = WaitForLines(file, lines);
    kill(child, SIGKILL);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    // Confirms that the signal ended the child, not an ordinary exit, which could have saved the
    // file.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_TRUE(written);
    // Read once more after the death of the child: the lines are still there, each once.
    EXPECT_EQ(ReadLines(file), lines);
}

// Fills the levels from 0 upwards; those beyond the given indices stay as the constructor left
// them, and an empty list sets none.
CCmdItem Item(TCmdRecepient recipient, TCmdCommand command, std::vector<int> indices, const CArg& argument1 = CArg(),
              const CArg& argument2 = CArg()) {
    CCmdItem item(recipient, command);
    for (unsigned level = 0; level < indices.size(); ++level) {
        item.SetIndex(level, indices[level]);
    }
    item.SetArgument1(argument1);
    item.SetArgument2(argument2);
    return item;
}

// An argument without a value gives no text at all, whereas an empty string still gives its type
// and quotes. Floats have four decimals, and an address is followed by its port, here 0.
TEST(CommandLog, ArgumentToStringGivesTypeAndStorageText) {
    EXPECT_EQ(ArgumentToString(CArg()), "");
    EXPECT_EQ(ArgumentToString(CArg("Front wash")), "[String:\"Front wash\"]");
    EXPECT_EQ(ArgumentToString(CArg("")), "[String:\"\"]");
    EXPECT_EQ(ArgumentToString(CArg(7u)), "[Unsigned:7]");
    EXPECT_EQ(ArgumentToString(CArg(0.5f)), "[Float:0.5000]");
    EXPECT_EQ(ArgumentToString(CArg(CIpAddress("10.0.0.9"))), "[IpAddress:10.0.0.9:0]");
}

// An item with the text expected for each direction, without the time in front.
struct SCommandLogCase {
    CCmdItem item;
    const char* to_engine;
    const char* to_proxy;
};

TEST_F(Logger, TheCommandLogTracesItemsBothWays) {
    const CArg code3(3u);
    // Towards the engine a blank follows the command and another separates the arguments, even if
    // both are missing; towards the proxy missing arguments leave no blanks. Only the proxy side
    // turns the code of a Notify into a name, so 3 is "[Unsigned:3]" one way and "NOTIFY_LIST" the
    // other, while 1101 has no name and stays a number.
    const std::vector<SCommandLogCase> cases = {
        {Item(TCmdRecepient::CueList, TCmdCommand::SetLabel, {2}, CArg("Intro")),
         "[PrxCueList->CueList] 2 SetLabel [String:\"Intro\"] ", "[CueList->PrxCueList] 2 SetLabel [String:\"Intro\"]"},
        {Item(TCmdRecepient::Engine, TCmdCommand::GetCount, {}), "[PrxEngine->Engine] GetCount  ",
         "[Engine->PrxEngine] GetCount"},
        {Item(TCmdRecepient::CueList, TCmdCommand::Notify, {0, 3}, code3),
         "[PrxCueList->CueList] 0,3 Notify [Unsigned:3] ", "[CueList->PrxCueList] 0,3 Notify NOTIFY_LIST"},
        // The path stops at the first unused level; other negatives print.
        {Item(TCmdRecepient::Cue, TCmdCommand::Remove, {5, -1, 7}), "[PrxCue->Cue] 5 Remove  ",
         "[Cue->PrxCue] 5 Remove"},
        {Item(TCmdRecepient::Cue, TCmdCommand::Remove, {-5, 2}), "[PrxCue->Cue] -5,2 Remove  ",
         "[Cue->PrxCue] -5,2 Remove"},
        {Item(TCmdRecepient::Cue, TCmdCommand::Remove, {1, 2, 3, 4, 5, 6, 7}), "[PrxCue->Cue] 1,2,3,4,5,6,7 Remove  ",
         "[Cue->PrxCue] 1,2,3,4,5,6,7 Remove"},
        {Item(TCmdRecepient::Cue, TCmdCommand::SetLabel, {}, CArg("")), "[PrxCue->Cue] SetLabel [String:\"\"] ",
         "[Cue->PrxCue] SetLabel [String:\"\"]"},
        // Only the second argument: the engine side keeps both blanks.
        {Item(TCmdRecepient::Fixture, TCmdCommand::SetValue, {}, CArg(), CArg(7u)),
         "[PrxFixture->Fixture] SetValue  [Unsigned:7]", "[Fixture->PrxFixture] SetValue [Unsigned:7]"},
        // Codes without a name, and a notification with no code at all.
        {Item(TCmdRecepient::Group, TCmdCommand::Notify, {1}, CArg(1101u), CArg("x")),
         "[PrxGroup->Group] 1 Notify [Unsigned:1101] [String:\"x\"]", "[Group->PrxGroup] 1 Notify 1101 [String:\"x\"]"},
        {Item(TCmdRecepient::Group, TCmdCommand::Notify, {}), "[PrxGroup->Group] Notify  ",
         "[Group->PrxGroup] Notify NOTIFY_UNKNOWN"},
        {CCmdItem(), "[PrxUnknown->Unknown] Unknown  ", "[Unknown->PrxUnknown] Unknown"},
    };

    CLogger logger(2);
    for (const SCommandLogCase& c : cases) {
        // Levels 1 and 2 are both within the logger's level, so each item leaves two lines.
        logger.AddToEngine(c.item, 1);
        logger.AddToProxy(c.item, 2);
    }
    logger.Save();
    const std::vector<std::string> lines = ReadLines(LogFolder() / logger.GetFileName());
    ASSERT_EQ(lines.size(), 1 + 2 * cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(lines[1 + 2 * i], std::string("[09:41:07] ") + cases[i].to_engine) << i;
        EXPECT_EQ(lines[2 + 2 * i], std::string("[09:41:07] ") + cases[i].to_proxy) << i;
    }
}

TEST_F(Logger, TheCommandLogDropsItemsAboveItsLevelAndRollsOverLikeAdd) {
    CLogger logger(2);
    // Clears the modified flag set by "Open", so the flag shows whether the two level 3 items were
    // recorded.
    logger.Save();
    const CCmdItem item = Item(TCmdRecepient::Cue, TCmdCommand::SetLabel, {1}, CArg("x"));
    logger.AddToEngine(item, 3);
    logger.AddToProxy(item, 3);
    EXPECT_FALSE(logger.GetModified());

    // With "Open" this makes 4095 entries. The engine item is number 4096 and stays in the file,
    // and the proxy item is number 4097, which completes it and begins the next.
    for (int entry = 2; entry <= 4095; ++entry) {
        logger.Add("Test", "entry " + std::to_string(entry), 1);
    }
    logger.AddToEngine(item, 1);
    EXPECT_EQ(logger.GetFileName(), "20240315001.txt");
    logger.AddToProxy(item, 1);
    const std::vector<std::string> first = ReadLines(LogFolder() / "20240315001.txt");
    ASSERT_EQ(first.size(), 4097u);
    EXPECT_EQ(first.back(), "[09:41:07] [Cue->PrxCue] 1 SetLabel [String:\"x\"]");
    EXPECT_EQ(logger.GetFileName(), "20240315002.txt");
    logger.Save();
    EXPECT_EQ(ReadLines(LogFolder() / "20240315002.txt"),
              std::vector<std::string>{"[09:41:07] [Logger] Logging continued in new file"});
}

} // namespace logger_test
