/*
 * Checks loading, importing, saving and the history copies of show files through CFileManager. A
 * load parses on a worker and then reads the show bit by bit in OnClock, so tests alternate
 * WaitForDocument and OnClock. SaveAs, automatic saves and timed copies land on a writer thread
 * and are awaited with WaitForSave. The calls made to the engine's managers are gathered in
 * g_steps by a trace hook, while sounds, progress and notifications are read from the GUI queue
 * with Drain. Both buffers accumulate, so a test empties them before the part it judges.
 */
#include "engine/core/FileManager.h"
#include "TestSupport.h"

#include "app/AppTestSupport.h"
#include "app/Language.h"
#include "app/LanguageManager.h"
#include "engine/TestEngine.h"
#include "engine/action/ActionManager.h"
#include "engine/action/SelectionActionlist.h"
#include "engine/common/Options.h"
#include "engine/core/File.h"
#include "engine/core/FileBrowser.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/matrix/PatternManager.h"
#include "engine/programmer/GroupManager.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace file_manager_test {

// Global because the engine's trace hook is a plain function pointer and carries no object along.
// SetUp clears it, so no step of an earlier test is left.
std::vector<std::string> g_steps;

// Keeps the steps marked "file " and drops those five characters: "file save Matrix" is stored as
// "save Matrix". Other trace lines are ignored, so they can't upset the exact comparisons of step
// lists.
void Record(const char* step) {
    const std::string text(step);
    if (text.rfind("file ", 0) == 0) {
        g_steps.push_back(text.substr(5));
    }
}

// Replaces the file whole and byte for byte, so the text can be compared with what ReadTextFile
// returns later. The folder must exist.
void WriteFile(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// Wraps sections in a show root. The default attribute makes the file a show of the application;
// tests of the read-only mark pass their own attributes instead.
std::string Show(const std::string& inside, const std::string& attributes = "application=\"LantaraPro\"") {
    return "<?xml version=\"1.0\" ?>\n<show " + attributes + ">" + inside + "</show>\n";
}

// Lists one level, folders included. The error code form gives an empty list for a folder that
// doesn't exist instead of throwing. The order in which a directory is read is unspecified, hence
// the sort.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The order in which the managers are asked, which is not the order of the sections in the file:
// groups are third here but last in the document.
const std::vector<std::string> c_save_steps = {"save UniverseManager", "save FixtureManager",  "save GroupManager",
                                               "save CueManager",      "save PaletteManager",  "save PatternManager",
                                               "save Matrix",          "save PlaybackManager", "save ActionManager"};

// What a load empties before it reads the first section, so that a section missing from the new
// file doesn't leave the old show's content behind.
const std::vector<std::string> c_clear_all = {"clear FixtureManager", "clear GroupManager", "clear CueManager",
                                              "clear PlaybackManager", "clear ActionManager"};

// The steps that end the first load after the manager is built. Later loads end with the refresh
// alone.
const std::vector<std::string> c_first_end = {"refresh PlaybackManager", "start PlaybackManager",
                                              "event 5 33 1 " + ArgumentToString(CArg(1.0f))};

// Fixture with a whole test engine, a browser and a file manager of its own. The browser isn't
// moved, so it starts in the application's data folder, where the tests put their show files.
class FileManager : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        // Set before the engine is built, so that messages written from then on can be found by
        // Logged.
        CApp::i_logger = std::make_unique<CLogger>(2);
        m_engine = std::make_unique<CTestEngine>();
        m_data = CApp::GetPathApplicationData();
        m_browser = std::make_unique<CFileBrowser>(m_engine.get());
        m_manager = std::make_unique<CFileManager>(m_engine.get(), m_engine->GetOptions(), m_browser.get(),
                                                   m_engine->GetProgrammer());
        // This also cleans up the history folder. The queue and the step list are emptied
        // afterwards and the hook is set last, so a test sees nothing of the set-up.
        m_manager->SetManagers();
        Drain();
        g_steps.clear();
        CEngine::i_trace = &Record;
    }

    // The hook goes first, so that nothing the destructors do is recorded. The manager holds
    // pointers to the browser and the engine and must therefore go before both.
    void TearDown() override {
        CEngine::i_trace = nullptr;
        m_manager.reset();
        m_browser.reset();
        m_engine.reset();
        CAppEnvironment::TearDown();
    }

    // Copies the items of all waiting macros into one list in sending order and leaves the queue
    // empty.
    std::vector<CCmdItem> Drain() {
        std::vector<CCmdItem> items;
        m_engine->DrainToGui([&items](const CCmdMacro& macro) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                items.push_back(macro.GetItem(i));
            }
        });
        return items;
    }

    // Steps recorded since the last call.
    std::vector<std::string> Steps() {
        // The swap hands out the recorded steps and leaves the global list empty in one go, so a
        // step is seen by one call and not again by the next.
        std::vector<std::string> steps;
        steps.swap(g_steps);
        return steps;
    }

    // Cycles until the load is over; how many it took.
    unsigned RunLoad() {
        // The limit of 100 cycles ends a load that hangs, and the test then fails on its result
        // instead of blocking. At 0.025 seconds a cycle this is 2.5 seconds at most, too little to
        // bring the 900 second history timer due.
        unsigned cycles = 0;
        while (m_manager->IsLoading() && cycles < 100) {
            // The file is parsed on a worker: its stage ends in the first
            // cycle after, as here.
            m_manager->WaitForDocument();
            m_manager->OnClock(0.025f);
            ++cycles;
        }
        return cycles;
    }

    // Cycle numbers (from 1) at which each step was reported.
    std::vector<std::pair<unsigned, std::string>> RunLoadCycles() {
        // The steps are fetched after each cycle, so anything recorded by the call to Load itself
        // would also be counted under cycle 1.
        std::vector<std::pair<unsigned, std::string>> timed;
        for (unsigned cycle = 1; m_manager->IsLoading() && cycle < 100; ++cycle) {
            m_manager->WaitForDocument();
            m_manager->OnClock(0.025f);
            for (const std::string& step : Steps()) {
                timed.emplace_back(cycle, step);
            }
        }
        return timed;
    }

    // Hands the request straight to the manager as the GUI would send it, so the answer is in the
    // queue on return. A load or a SaveAs is merely started by it.
    void Command(TCmdCommand command, const CArg& argument = CArg()) {
        CCmdItem item(TCmdRecepient::FileManager, command);
        item.SetArgument1(argument);
        m_manager->Receive(item);
    }

    // Engine-level sounds and clears sent to the GUI.
    static std::vector<TCmdCommand> EngineCommands(const std::vector<CCmdItem>& items) {
        // Narrows the queue to items for the engine itself, such as the success and failure
        // sounds, so that notifications don't get in the way of an exact comparison.
        std::vector<TCmdCommand> commands;
        for (const CCmdItem& item : items) {
            if (item.GetRecepient() == TCmdRecepient::Engine) {
                commands.push_back(item.GetCommand());
            }
        }
        return commands;
    }

    // Collects the progress values in sending order, so a test can compare the whole course of the
    // bar and not just its end.
    static std::vector<float> Progress(const std::vector<CCmdItem>& items) {
        std::vector<float> values;
        for (const CCmdItem& item : items) {
            if (item.GetRecepient() == TCmdRecepient::FileManager && item.GetCommand() == TCmdCommand::ccGetProgress) {
                values.push_back(item.GetArgument1());
            }
        }
        return values;
    }

    // The data folder's names that begin with "show".
    std::vector<std::string> ShowFiles() const {
        // A leftover temporary file such as show01_temp000.xml also begins with "show" and would
        // appear here, which is what the save tests rely on.
        std::vector<std::string> names = NamesIn(m_data);
        names.erase(std::remove_if(names.begin(), names.end(),
                                   [](const std::string& name) { return name.rfind("show", 0) != 0; }),
                    names.end());
        return names;
    }

    // The log has to be saved to its file before the lines can be read back. The text may stand
    // anywhere in a line, so the time or other marks in front of it don't matter.
    bool Logged(const std::string& tail) {
        CApp::i_logger->Save();
        const auto lines = ReadLines(LogFolder() / CApp::i_logger->GetFileName());
        return std::any_of(lines.begin(), lines.end(),
                           [&tail](const std::string& line) { return line.find(tail) != std::string::npos; });
    }

    // Engine, browser, manager: each needs those above it, and destruction in reverse order
    // respects that too.
    std::unique_ptr<CTestEngine> m_engine;
    std::unique_ptr<CFileBrowser> m_browser;
    std::unique_ptr<CFileManager> m_manager;
    fs::path m_data;
};

// Reading translations once switched the reader's white-space handling for
// the whole program, so a show path with two blanks came back with one.
TEST_F(FileManager, AShowPathKeepsItsBlanksAfterALanguageFileIsRead) {
    const fs::path language = m_data / "de.xml";
    // The text holds a line break, a tab and runs of blanks. The language reader has to bring them
    // down to single blanks itself, giving "Speichern unter", without touching the parser's
    // setting for others.
    WriteFile(language, "<show><languages><l label=\"Deutsch\">\n"
                        "  <p ref=\"Save As\">\n      Speichern\t unter  </p></l></languages></show>");
    CLanguageManager languages(true);
    languages.LoadFile(language);
    std::string translation;
    ASSERT_NE(languages.GetItem("Deutsch"), nullptr);
    EXPECT_TRUE(languages.GetItem("Deutsch")->Translate("Save As", translation));
    EXPECT_EQ(translation, "Speichern unter");

    const fs::path show = m_data / "two  blanks.xml";
    WriteFile(show, Show("<universes/>"));
    m_manager->Load(show, true);
    RunLoad();
    COptions* options = m_engine->GetOptions();
    ASSERT_EQ(options->GetLastSaved(), show);
    // The load made the path the last saved one. It is written to the options file, replaced in
    // memory by another and read back, so the comparison sees the path as it came from disk.
    ASSERT_TRUE(options->Save());
    options->SetLastSaved(m_data / "other.xml");
    ASSERT_TRUE(options->Load());
    EXPECT_EQ(options->GetLastSaved(), show);
    // This TinyXML setting is static and shared by the whole program, so it is checked directly as
    // well.
    EXPECT_FALSE(TiXmlBase::IsWhiteSpaceCondensed());
}

TEST_F(FileManager, ReadsTheChildrenInDocumentOrderOnePerThreeCycles) {
    const fs::path file = m_data / "order.xml";
    // The sections stand in an unusual order to show that the file's order counts. The clears come
    // in cycle 1 and child n is read in cycle 3n: actions at 3, universes at 6, fixtures at 12.
    // The stacklists section at 9 leaves no step of its own.
    WriteFile(file, Show("<actions/><universes/><stacklists/><fixtures/>"));
    m_manager->Load(file, true);
    const auto timed = RunLoadCycles();
    std::vector<std::pair<unsigned, std::string>> expected;
    for (const std::string& step : c_clear_all) {
        expected.emplace_back(1, step);
    }
    expected.emplace_back(3, "load ActionManager");
    expected.emplace_back(6, "load UniverseManager");
    expected.emplace_back(12, "load FixtureManager");
    // No fifth child at cycle 15: the load ends in the next one.
    for (const std::string& step : c_first_end) {
        expected.emplace_back(16, step);
    }
    EXPECT_EQ(timed, expected);
    EXPECT_EQ(m_engine->GetOptions()->GetLastSaved(), file);
    // The load is silent, yet its success is still sounded once.
    EXPECT_EQ(EngineCommands(Drain()), (std::vector<TCmdCommand>{TCmdCommand::ccBeepSuccess}));
}

TEST_F(FileManager, VisitsAtMostTwelveChildrenAndACommentUsesAPlace) {
    for (bool comment : {false, true}) {
        std::string inside = comment ? "<!--universes-->" : "";
        // Thirteen sections are one more than a load visits. Without a comment 12 of them are
        // read; with one, the comment takes the first of the twelve places and 11 remain.
        for (int i = 0; i < 13; ++i) {
            inside += "<universes/>";
        }
        const fs::path file = m_data / "many.xml";
        WriteFile(file, Show(inside));
        m_manager->Load(file, true);
        RunLoad();
        const auto steps = Steps();
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "load UniverseManager"), comment ? 11 : 12) << comment;
    }
}

// 0, then 1 / steps up to 1 in as many steps, then the one negative report.
std::vector<float> Rising(unsigned steps) {
    // For two steps the result is 0, 0.5, 1, -1. Each value is a division of its own rather than a
    // running sum, because the lists are compared exactly and a sum would gather rounding errors.
    std::vector<float> values = {0.0f};
    for (unsigned step = 1; step <= steps; ++step) {
        values.push_back(static_cast<float>(step) / static_cast<float>(steps));
    }
    values.push_back(-1.0f);
    return values;
}

// The bar fills once over the load, whatever its length, and goes at its end.
TEST_F(FileManager, AVisibleLoadShowsItsProgressRisingToOneAndASilentOneNever) {
    std::string thirteen;
    for (int i = 0; i < 13; ++i) {
        thirteen += "<universes/>";
    }
    // With n children below the limit the count is 3n + 2: none gives 2, two give 8, and a comment
    // counts as a child. With the twelve that are read at most it is 3 * 12 + 1 = 37. A file that
    // can't be parsed goes from 0 to 1 in one step.
    struct {
        const char* what;
        std::string text;
        // Cycles from the parse to the last child read; one for a failure.
        unsigned steps;
    } cases[] = {{"no section", Show(""), 2},
                 {"two sections", Show("<universes/><fixtures/>"), 8},
                 {"a comment and a section", Show("<!-- note --><universes/>"), 8},
                 {"thirteen sections, twelve read", Show(thirteen), 37},
                 {"unreadable", "<show", 1}};
    const fs::path file = m_data / "load.xml";
    for (const auto& c : cases) {
        WriteFile(file, c.text);
        // Sent as a command, which makes the load a visible one; the direct call with true further
        // down is the silent kind.
        Command(TCmdCommand::Load, CArg(file.string()));
        RunLoad();
        EXPECT_EQ(Progress(Drain()), Rising(c.steps)) << c.what;
        // Once the bar is gone, asking for the progress gives -1, the same value as the last
        // report.
        EXPECT_EQ(m_manager->GetProgress(), -1.0f) << c.what;
    }

    WriteFile(file, Show("<universes/>"));
    m_manager->Load(file, true);
    RunLoad();
    EXPECT_EQ(Progress(Drain()), std::vector<float>{});
}

TEST_F(FileManager, OnlyTheFirstFinishedLoadStartsTheShow) {
    const fs::path file = m_data / "a.xml";
    WriteFile(file, Show(""));
    // The manager is busy from here on, before the first cycle has run. The Load and the Import
    // that follow must leave no trace, which the unchanged last saved path confirms.
    m_manager->Load(file, true);
    // Asked again meanwhile: ignored.
    m_manager->Load(m_data / "other.xml", false);
    m_manager->Import(m_data / "other.xml", false);
    RunLoad();
    EXPECT_EQ(Steps().back(), c_first_end.back());
    EXPECT_EQ(m_engine->GetOptions()->GetLastSaved(), file);
    m_manager->Load(file, true);
    RunLoad();
    const auto steps = Steps();
    // The second load ends with the refresh: no start and no event follow, so a running show isn't
    // started again.
    EXPECT_EQ(std::vector<std::string>(steps.end() - 1, steps.end()),
              (std::vector<std::string>{"refresh PlaybackManager"}));
}

TEST_F(FileManager, AnImportReadsOnlyTheFilterSectionsIntoTheCurrentShow) {
    const fs::path current = m_engine->GetOptions()->GetLastSaved();
    const fs::path file = m_data / "import.xml";
    WriteFile(file, Show("<universes/><fixtures/><palettes/><cuelists/><playbacks/><actions/><groups/>"));
    // Each letter of the filter stands for a section: the steps show f for fixtures, c for
    // cuelists, u for universes and l for palettes. Sections are read in the file's order, not the
    // filter's. Fixtures and cuelists are emptied first, while universes and palettes are read
    // without a clear.
    struct {
        const char* filter;
        std::vector<std::string> steps;
    } cases[] = {{"fc",
                  {"modify FixtureManager", "clear FixtureManager", "clear CueManager", "load FixtureManager",
                   "load CueManager"}},
                 {"ul", {"modify FixtureManager", "load UniverseManager", "load PaletteManager"}}};
    for (const auto& c : cases) {
        Command(TCmdCommand::ccSetFilter, CArg(c.filter));
        Command(TCmdCommand::ccImport, CArg(file.string()));
        RunLoad();
        auto steps = Steps();
        // The steps at the end of a load are taken out, since the first round is also the first
        // finished load and has the start and the event while the second hasn't.
        steps.erase(std::remove(steps.begin(), steps.end(), "refresh PlaybackManager"), steps.end());
        steps.erase(
            std::remove_if(steps.begin(), steps.end(),
                           [](const std::string& s) { return s.rfind("start", 0) == 0 || s.rfind("event", 0) == 0; }),
            steps.end());
        EXPECT_EQ(steps, c.steps) << c.filter;
        // An import adds to the show in use, so the file it came from must not become the one that
        // the next save writes to.
        EXPECT_EQ(m_engine->GetOptions()->GetLastSaved(), current) << c.filter;
    }
}

TEST_F(FileManager, AShowLackingSectionsIsNotModifiedByItsRead) {
    // One cue list, a playback that names it and a group, so that the next load has something to
    // empty in several managers that depend on each other.
    const std::string full =
        Show("<cuelists><cuelist label=\"Intro\"><cues><cue number=\"1.0\"><stream/></cue></cues></cuelist></cuelists>"
             "<playbacks><faders><bank label=\"\"><playback index=\"2\">Intro</playback></bank></faders></playbacks>"
             "<groups><group label=\"Front\" index=\"3\"><member>Spot</member></group></groups>");
    const struct {
        const char* what;
        std::string lacking;
    } cases[] = {{"no section", Show("")},
                 {"only universes", Show("<universes/>")},
                 {"groups without cuelists", Show("<groups/>")}};
    const fs::path first = m_data / "full.xml";
    const fs::path second = m_data / "lacking.xml";
    WriteFile(first, full);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The full show is loaded again in each round. Without it the later rounds would start
        // from an empty show and the clears would have nothing to mark.
        m_manager->Load(first, true);
        RunLoad();
        // Proves that the full show really arrived; otherwise the count of 0 below would mean
        // nothing.
        ASSERT_EQ(m_engine->GetCueManager()->GetCount(), 1u);
        WriteFile(second, c.lacking);
        m_manager->Load(second, true);
        RunLoad();
        EXPECT_EQ(m_engine->GetCueManager()->GetCount(), 0u);
        EXPECT_FALSE(m_engine->GetFixtureManager()->GetModified());
        EXPECT_FALSE(m_engine->GetGroupManager()->GetModified());
        EXPECT_FALSE(m_engine->GetCueManager()->GetModified());
        EXPECT_FALSE(m_engine->GetPlaybackManager()->GetModified());
    }
    // An import changes the current show: what it empties stays modified.
    m_manager->Load(first, true);
    RunLoad();
    // lacking.xml still holds the last case, groups without cuelists. The import empties the cue
    // lists because c is in the filter and finds none to read, and this time the change has to be
    // saved.
    Command(TCmdCommand::ccSetFilter, CArg("gc"));
    Command(TCmdCommand::ccImport, CArg(second.string()));
    RunLoad();
    EXPECT_TRUE(m_engine->GetCueManager()->GetModified());
}

TEST_F(FileManager, EverySlotNoLoadNamedTellsItsLabel) {
    const fs::path named = m_data / "named.xml";
    WriteFile(named, Show("<groups><group label=\"Front\" index=\"3\"/></groups>"));
    // The missing file comes first, so the first round reports on slots that no show has filled
    // yet.
    const struct {
        const char* what;
        fs::path file;
        int loaded;
    } cases[] = {{"no show file", m_data / "missing.xml", -1}, {"slot 3 named", named, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Drain();
        m_manager->Load(c.file, true);
        RunLoad();
        std::vector<unsigned> labels;
        std::vector<int> whole;
        for (const CCmdItem& item : Drain()) {
            if (item.GetRecepient() != TCmdRecepient::Group || item.GetCommand() != TCmdCommand::Notify) {
                continue;
            }
            const unsigned code = item.GetArgument1().GetUnsigned();
            // A slot the show didn't name reports ncLabel, while a loaded one reports ncAll for
            // the whole item. The two lists are kept apart to show that no slot sends both.
            if (code == ncLabel) {
                labels.push_back(static_cast<unsigned>(item.GetIndex()));
            } else if (code == ncAll) {
                whole.push_back(item.GetIndex());
            }
        }
        std::vector<unsigned> expected;
        for (unsigned slot = 0; slot < static_cast<unsigned>(CGroupManager::c_max_groups); ++slot) {
            // A loaded value of -1 equals no slot, so in the case without a file all slots are
            // expected. The comparison is exact: each slot once, in rising order.
            if (static_cast<int>(slot) != c.loaded) {
                expected.push_back(slot);
            }
        }
        EXPECT_EQ(labels, expected);
        EXPECT_EQ(whole, c.loaded < 0 ? std::vector<int>{} : std::vector<int>{c.loaded});
    }
}

// One failing load: what lies at the path, whether the load is silent, whether the failure is
// sounded, and the log text that stands in front of the path.
struct SBadLoad {
    const char* name;
    bool silent;
    // What the path holds: 0 nothing, 1 text, 2 a folder, 3 a dangling link, 4 XML without show.
    int kind;
    bool beeps;
    const char* logged;
};

// Joins the fixture and the parameter, so each bad load runs with a fresh engine and thus as the
// first load.
class FileManagerBadLoad : public FileManager, public testing::WithParamInterface<SBadLoad> {};

TEST_P(FileManagerBadLoad, EndsIdleKeepsTheCurrentFileAndStillStartsTheShow) {
    const SBadLoad& c = GetParam();
    const fs::path path = m_data / c.name;
    switch (c.kind) {
    case 1:
        // The opening tag isn't closed, so parsing itself fails. Kind 4 below parses well but has
        // the wrong root, which gives another message.
        WriteFile(path, "<show application=\"LantaraPro\"");
        break;
    case 2:
        fs::create_directory(path);
        break;
    case 3:
        fs::create_symlink(m_data / "nowhere.xml", path);
        break;
    case 4:
        WriteFile(path, "<?xml version=\"1.0\" ?>\n<orvel/>\n");
        break;
    default:
        break;
    }
    const fs::path current = m_engine->GetOptions()->GetLastSaved();
    m_manager->Load(path, c.silent);
    // The first cycle takes the failed parse, the second ends the load.
    EXPECT_EQ(RunLoad(), 2u);
    EXPECT_FALSE(m_manager->IsLoading());
    EXPECT_EQ(m_engine->GetOptions()->GetLastSaved(), current);
    // No clear appears among the steps: a load that fails leaves the managers as they are. The
    // show is started all the same, so the program doesn't sit idle after a bad file.
    EXPECT_EQ(Steps(), c_first_end);
    const auto beeps = EngineCommands(Drain());
    EXPECT_EQ(beeps, c.beeps ? std::vector<TCmdCommand>{TCmdCommand::ccBeepFailure} : std::vector<TCmdCommand>{});
    EXPECT_TRUE(Logged(std::string("[FileManager] ") + c.logged + path.string()));
    // The first start's show has the two universes of a new show, unmodified.
    EXPECT_EQ(m_engine->GetUniverseManager()->GetCount(), unsigned{CBaseUniverseManager::c_default_universes});
    EXPECT_FALSE(m_engine->GetUniverseManager()->GetModified());
    // A later load is taken.
    WriteFile(m_data / "good.xml", Show(""));
    m_manager->Load(m_data / "good.xml", true);
    RunLoad();
    EXPECT_EQ(m_engine->GetOptions()->GetLastSaved(), m_data / "good.xml");
}

// Silence covers one case, a missing file, which is then logged as not found and not sounded. A
// file that exists but can't be read is sounded even in a silent load. A folder and a link to
// nowhere are reported like broken text.
INSTANTIATE_TEST_SUITE_P(Cases, FileManagerBadLoad,
                         testing::Values(SBadLoad{"missing.xml", true, 0, false, "Showfile not found: "},
                                         SBadLoad{"missing.xml", false, 0, true, "Could not read showfile: "},
                                         SBadLoad{"broken.xml", true, 1, true, "Could not read showfile: "},
                                         SBadLoad{"folder.xml", false, 2, true, "Could not read showfile: "},
                                         SBadLoad{"link.xml", false, 3, true, "Could not read showfile: "},
                                         SBadLoad{"other.xml", false, 4, true, "No show in file: "}));

TEST_F(FileManager, SavesTheDocumentInItsFixedForm) {
    const fs::path target = m_data / "show01.xml";
    m_engine->GetOptions()->SetLastSaved(target);
    // A loaded show always has universes; an empty list would read back as two.
    m_engine->GetUniverseManager()->AddDefaults();
    // Likewise a bank of each type, here as loaded.
    m_engine->GetPlaybackManager()->Clear();
    m_engine->GetPlaybackManager()->SetModified(false);
    // And the default pattern page; an empty section would read back as it.
    m_engine->GetPatternManager()->New();
    Drain();
    EXPECT_TRUE(m_manager->Save());
    // The managers called directly above left no steps here, so the list is exactly the calls made
    // by Save.
    EXPECT_EQ(Steps(), c_save_steps);
    // A plain Save is quiet towards the GUI; SaveAs is the one that plays a sound.
    EXPECT_TRUE(Drain().empty());
    EXPECT_TRUE(m_manager->GetHistoryTimerArmed());

    // Read with TinyXML itself rather than the manager, so the file is judged on its own and not
    // by the code that wrote it.
    TiXmlDocument document;
    ASSERT_TRUE(document.LoadFile(target.c_str()));
    const TiXmlElement* show = document.RootElement();
    ASSERT_NE(show, nullptr);
    EXPECT_STREQ(show->Value(), "show");
    std::vector<std::string> attributes;
    for (const TiXmlAttribute* a = show->FirstAttribute(); a != nullptr; a = a->Next()) {
        attributes.push_back(a->Name());
    }
    EXPECT_EQ(attributes, (std::vector<std::string>{"application", "version"}));
    EXPECT_STREQ(show->Attribute("application"), CApp::ApplicationToString().c_str());
    std::vector<std::string> sections;
    for (const TiXmlNode* child = show->FirstChild(); child != nullptr; child = child->NextSibling()) {
        sections.push_back(child->Value());
    }
    EXPECT_EQ(sections, (std::vector<std::string>{"universes", "fixtures", "matrix", "palettes", "cuelists",
                                                  "stacklists", "playbacks", "actions", "patterns", "groups"}));
    // The document goes through a temporary file, which must be gone after the save.
    EXPECT_EQ(ShowFiles(), (std::vector<std::string>{"show01.xml"}));

    // Read back and written again: the same document.
    const std::string first = ReadTextFile(target);
    // Loading and saving the same file must give the same text to the byte. A value that is read
    // but not written, or the other way round, would show up here.
    m_manager->Load(target, true);
    RunLoad();
    ASSERT_TRUE(m_manager->Save());
    EXPECT_EQ(ReadTextFile(target), first);
}

// The Art-Net destination comes back with its port, and one without a port
// is written as before.
TEST_F(FileManager, TheArtNetDestinationKeepsItsPortThroughSaveAndLoad) {
    const fs::path target = m_data / "show01.xml";
    m_engine->GetOptions()->SetLastSaved(target);
    CUniverseManager* universes = m_engine->GetUniverseManager();
    // A port other than the usual one, no port at all, and the usual Art-Net port 6454 written
    // out. The last has to come back as written and not be shortened.
    const std::vector<std::string> destinations = {"10.0.0.5:6455", "2.0.0.255", "255.255.255.255:6454"};
    for (const std::string& destination : destinations) {
        CUniverse* universe = universes->Add(false);
        universe->SetArtNetIP(CIpAddress(destination));
        universe->SetArtNetEnabled(true);
    }
    ASSERT_TRUE(m_manager->Save());
    // The closing quote in the search text proves that no port was added behind the address.
    EXPECT_NE(ReadTextFile(target).find("ip=\"2.0.0.255\""), std::string::npos);
    // Emptied so that the addresses compared below can only come from the file.
    universes->Clear();
    m_manager->Load(target, true);
    RunLoad();
    std::vector<std::string> loaded;
    for (unsigned i = 0; i < universes->GetCount(); ++i) {
        loaded.push_back(universes->GetItem(i)->GetArtNetIp().GetStringOptionalPort());
    }
    EXPECT_EQ(loaded, destinations);
}

TEST_F(FileManager, ATemporaryNameInUseIsPassedOverAndStays) {
    const fs::path target = m_data / "show01.xml";
    m_engine->GetOptions()->SetLastSaved(target);
    // Number 000 is taken, so 001 is used. The file in the way may belong to someone else and
    // keeps its content.
    WriteFile(m_data / "show01_temp000.xml", "older");
    EXPECT_EQ(m_manager->GetTemporaryPath(target), m_data / "show01_temp001.xml");
    EXPECT_TRUE(m_manager->Save());
    EXPECT_EQ(ShowFiles(), (std::vector<std::string>{"show01.xml", "show01_temp000.xml"}));
    EXPECT_EQ(ReadTextFile(m_data / "show01_temp000.xml"), "older");
    // Built from the file name: the dot of the folder is no extension.
    EXPECT_EQ(m_manager->GetTemporaryPath(m_data / "my.shows" / "show"), m_data / "my.shows" / "show_temp000.xml");
}

TEST_F(FileManager, AReadOnlyTargetIsNeverWritten) {
    const fs::path target = m_data / "locked.xml";
    // The mark is written in capitals, since its value counts in any case.
    const std::string content = Show("<fixtures/>", "application=\"LantaraPro\" readonly=\"TRUE\"");
    m_engine->GetOptions()->SetLastSaved(target);
    WriteFile(target, content);
    Drain();
    EXPECT_FALSE(m_manager->Save());
    // The timer for history copies starts with a successful save, and nothing was written here.
    EXPECT_FALSE(m_manager->GetHistoryTimerArmed());
    m_manager->SaveAs(target);
    EXPECT_EQ(ReadTextFile(target), content);
    EXPECT_TRUE(Drain().empty());
    // No manager was asked to save: the mark is looked at before the document is built, so the
    // modified flags aren't cleared for nothing.
    EXPECT_TRUE(Steps().empty());

    // Marked by someone else after this manager wrote it.
    fs::remove(target);
    ASSERT_TRUE(m_manager->Save());
    // The manager wrote this file a moment ago and could take it for its own. It has to look at
    // the file again before each save, or the mark set since then would be overwritten.
    WriteFile(target, content);
    EXPECT_FALSE(m_manager->Save());
    EXPECT_EQ(ReadTextFile(target), content);
}

TEST_F(FileManager, AFailedWriteKeepsTheOldFileAndMarksTheShowModified) {
    WriteFile(m_data / "plain", "x");
    fs::create_directory(m_data / "folder.xml");
    // The name has 254 characters and just fits the usual limit of 255. The temporary name adds
    // "_temp000" and comes to 262, so the file can exist while its temporary one can't.
    const std::string long_name = std::string(250, 'n') + ".xml";
    WriteFile(m_data / long_name, "kept");
    // The folder is a file; the target is a folder; the temporary name is too long.
    for (const fs::path& target : {m_data / "plain" / "show.xml", m_data / "folder.xml", m_data / long_name}) {
        m_engine->GetOptions()->SetLastSaved(target);
        // Drops the steps of the round before, so that the last step below belongs to this save.
        Steps();
        EXPECT_FALSE(m_manager->Save()) << target;
        const auto steps = Steps();
        // Building the document cleared the modified flags before the write failed. Marking the
        // fixtures again keeps the unsaved state visible, so a later automatic save tries once
        // more.
        EXPECT_EQ(steps.back(), "modify FixtureManager") << target;
        EXPECT_TRUE(Logged("[FileManager] Could not save showfile. ")) << target;
    }
    EXPECT_EQ(ReadTextFile(m_data / long_name), "kept");
    EXPECT_TRUE(fs::is_directory(m_data / "folder.xml"));
    EXPECT_EQ(NamesIn(m_data / "folder.xml"), std::vector<std::string>{});
    // A write that fails halfway must take its temporary file with it.
    for (const std::string& name : NamesIn(m_data)) {
        EXPECT_EQ(name.find("_temp"), std::string::npos) << name;
    }
}

TEST_F(FileManager, ANewShowTakesTheNextFreeNameAndIsWrittenAtOnce) {
    // Numbers 01 and 02 are taken, so the new show becomes show03.xml. The test doesn't refresh
    // the browser after writing these files; New has to notice them without that.
    WriteFile(m_data / "show01.xml", Show(""));
    WriteFile(m_data / "show02.xml", Show(""));
    Command(TCmdCommand::New);
    EXPECT_EQ(m_engine->GetOptions()->GetLastSaved(), m_data / "show03.xml");
    std::vector<std::string> expected = {"reset Programmer",      "clear UniverseManager", "defaults UniverseManager",
                                         "clear Matrix",          "clear FixtureManager",  "clear GroupManager",
                                         "new PaletteManager",    "new PatternManager",    "clear CueManager",
                                         "clear PlaybackManager", "clear ActionManager"};
    // The save follows the clearing steps in the same command, so a new show has its file from the
    // start.
    expected.insert(expected.end(), c_save_steps.begin(), c_save_steps.end());
    EXPECT_EQ(Steps(), expected);
    EXPECT_TRUE(fs::is_regular_file(m_data / "show03.xml"));
    EXPECT_NE(m_browser->GetItem("show03.xml"), nullptr);
    const auto items = Drain();
    EXPECT_EQ(EngineCommands(items), (std::vector<TCmdCommand>{TCmdCommand::Clear}));
    // The new file had no earlier version, so there is nothing to copy and no history folder is
    // made.
    EXPECT_FALSE(fs::exists(m_data / "History"));
}

// The "label" attributes of the file's universes.
std::vector<std::string> UniverseLabels(const fs::path& file) {
    // An unreadable file or one without the section gives an empty list, while a universe without
    // the attribute gives an empty label. A missing universe and a missing label can thus be told
    // apart.
    std::vector<std::string> labels;
    TiXmlDocument document;
    if (!document.LoadFile(file.c_str()) || document.RootElement() == nullptr) {
        return labels;
    }
    const TiXmlElement* section = document.RootElement()->FirstChildElement("universes");
    for (const TiXmlElement* universe = section != nullptr ? section->FirstChildElement("universe") : nullptr;
         universe != nullptr; universe = universe->NextSiblingElement("universe")) {
        const char* label = universe->Attribute("label");
        labels.push_back(label != nullptr ? label : "");
    }
    return labels;
}

TEST_F(FileManager, ANewShowHasTwoUniverses) {
    CUniverseManager& universes = *m_engine->GetUniverseManager();
    // Five universes, more than a new show has, so that any left over from the old show would be
    // seen in the count and in the labels.
    for (int i = 0; i < 5; ++i) {
        universes.Add(false)->SetLabel("Old " + std::to_string(i));
    }
    Command(TCmdCommand::New);
    const fs::path file = m_engine->GetOptions()->GetLastSaved();
    EXPECT_EQ(UniverseLabels(file), (std::vector<std::string>{"universe01", "universe02"}));
    EXPECT_EQ(universes.GetCount(), 2u);
    // The defaults are part of the file already, so the show must not ask to be saved again.
    EXPECT_FALSE(universes.GetModified());
}

TEST_F(FileManager, AShowWithUniversesReadsBackToTheSameDocument) {
    const fs::path target = m_data / "show01.xml";
    m_engine->GetOptions()->SetLastSaved(target);
    CUniverseManager& universes = *m_engine->GetUniverseManager();
    // A loaded show always has a bank of each type and a pattern page.
    m_engine->GetPlaybackManager()->Clear();
    m_engine->GetPatternManager()->New();
    for (int i = 0; i < 3; ++i) {
        universes.Add(false);
    }
    // Each universe gets settings of a different kind, so a value stored with the wrong one would
    // be noticed. The labels left alone keep their defaults, universe02 and universe03.
    universes.GetItem(0)->SetLabel("Stage left");
    universes.GetItem(0)->SetArtNetEnabled(true);
    universes.GetItem(0)->SetArtNetIP(CIpAddress("10.0.0.20"));
    universes.GetItem(1)->SetArtNetSubUni(0x12);
    universes.GetItem(1)->SetMaster(false);
    universes.GetItem(2)->SetConnection(CConnection(CIpAddress("192.168.0.7")), false);
    universes.GetItem(2)->SetsAcnEnabled(true);
    universes.GetItem(2)->SetsAcnUniverse(512);
    ASSERT_TRUE(m_manager->Save());
    EXPECT_FALSE(universes.GetModified());
    const std::string first = ReadTextFile(target);
    EXPECT_EQ(UniverseLabels(target), (std::vector<std::string>{"Stage left", "universe02", "universe03"}));

    // Another show in between, so that nothing survives from before.
    m_manager->New();
    m_manager->Load(target, true);
    RunLoad();
    ASSERT_EQ(universes.GetCount(), 3u);
    EXPECT_EQ(universes.GetItem(1)->GetArtNetSubUni(), 0x12);
    EXPECT_EQ(universes.GetItem(2)->GetsAcnUniverse(), 512u);
    EXPECT_FALSE(universes.GetModified());
    ASSERT_TRUE(m_manager->Save());
    EXPECT_EQ(ReadTextFile(target), first);
}

TEST_F(FileManager, SaveAsWritesTheNewFileAndMakesItCurrent) {
    m_browser->SetPath(m_data);
    const fs::path file = m_data / "copy.xml";
    const fs::path before = m_engine->GetOptions()->GetLastSaved();
    Command(TCmdCommand::SaveAs, CArg(file.string()));
    // Written on the writer thread: the file is the current one, and the
    // sound plays, once the write has landed.
    EXPECT_TRUE(m_manager->IsSaving());
    EXPECT_EQ(m_engine->GetOptions()->GetLastSaved(), before);
    EXPECT_TRUE(EngineCommands(Drain()).empty());
    // Waiting also applies the result: afterwards the current file has changed and the sound is
    // queued, without a call to OnClock.
    m_manager->WaitForSave();
    EXPECT_FALSE(m_manager->IsSaving());
    EXPECT_EQ(m_engine->GetOptions()->GetLastSaved(), file);
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_NE(m_browser->GetItem("copy.xml"), nullptr);
    const auto items = Drain();
    EXPECT_EQ(EngineCommands(items), (std::vector<TCmdCommand>{TCmdCommand::ccBeepSuccess}));
    // Looks for a notification with code 0 among the items, since their order and number aren't
    // what matters here.
    const bool notified = std::any_of(items.begin(), items.end(), [](const CCmdItem& item) {
        return item.GetRecepient() == TCmdRecepient::FileManager && item.GetCommand() == TCmdCommand::Notify &&
               item.GetArgument1().GetUnsigned() == 0;
    });
    EXPECT_TRUE(notified);
    EXPECT_FALSE(fs::exists(m_data / "History"));

    // Nowhere to write: the current file stays and the failure is heard.
    Command(TCmdCommand::SaveAs, CArg(""));
    EXPECT_EQ(m_engine->GetOptions()->GetLastSaved(), file);
    EXPECT_EQ(EngineCommands(Drain()), (std::vector<TCmdCommand>{TCmdCommand::ccBeepFailure}));
}

// Mid-load the show is half read: a copy under a new name would be a broken
// show, and that name would become the current file.
TEST_F(FileManager, SaveAsIsRefusedWhileAShowLoads) {
    m_browser->SetPath(m_data);
    const fs::path file = m_data / "show01.xml";
    WriteFile(file, Show("<universes/><fixtures/><cuelists/><playbacks/><actions/><groups/>"));
    const fs::path copy = m_data / "copy.xml";
    Command(TCmdCommand::Load, CArg(file.string()));
    ASSERT_TRUE(m_manager->IsLoading());
    // One cycle takes over the parsed document, and the sections are still to come, so the show is
    // truly half read when SaveAs arrives.
    m_manager->WaitForDocument();
    m_manager->OnClock(0.025f);
    ASSERT_TRUE(m_manager->IsLoading());
    // Read at this point because a load changes the current file on its way; the refusal must
    // leave whatever is current now.
    const fs::path current = m_engine->GetOptions()->GetLastSaved();
    Drain();
    Command(TCmdCommand::SaveAs, CArg(copy.string()));
    EXPECT_FALSE(m_manager->IsSaving());
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_EQ(m_engine->GetOptions()->GetLastSaved(), current);
    EXPECT_EQ(EngineCommands(Drain()), (std::vector<TCmdCommand>{TCmdCommand::ccBeepFailure}));
    EXPECT_TRUE(Logged("[FileManager] Could not save showfile while a show is loading: "));
    // No WaitForDocument is needed here: the parse was taken over in the first cycle, and the rest
    // of the load runs in OnClock.
    for (unsigned cycles = 0; m_manager->IsLoading() && cycles < 100; ++cycles) {
        m_manager->OnClock(0.025f);
    }
    ASSERT_FALSE(m_manager->IsLoading());
    // Once the show is whole, the copy is made as usual.
    Command(TCmdCommand::SaveAs, CArg(copy.string()));
    m_manager->WaitForSave();
    EXPECT_TRUE(fs::is_regular_file(copy));
    EXPECT_EQ(m_engine->GetOptions()->GetLastSaved(), copy);
}

// The write lands on the writer thread; what follows it goes by its result.
TEST_F(FileManager, ASaveAsThatCannotBeWrittenKeepsTheCurrentFile) {
    const fs::path current = m_data / "show01.xml";
    m_engine->GetOptions()->SetLastSaved(current);
    // The parent folder is missing and isn't created by a save, so the write fails on the writer
    // thread and not at the command.
    const fs::path nowhere = m_data / "no folder" / "copy.xml";
    // Set to false first, so that a true at the end can come from the failed save alone.
    m_engine->GetFixtureManager()->SetModified(false);
    Drain();
    Command(TCmdCommand::SaveAs, CArg(nowhere.string()));
    m_manager->WaitForSave();
    EXPECT_EQ(m_engine->GetOptions()->GetLastSaved(), current);
    EXPECT_FALSE(fs::exists(nowhere));
    EXPECT_EQ(EngineCommands(Drain()), (std::vector<TCmdCommand>{TCmdCommand::ccBeepFailure}));
    EXPECT_TRUE(Logged("[FileManager] Could not save showfile. "));
    // The next automatic save tries again.
    EXPECT_TRUE(m_engine->GetFixtureManager()->GetModified());
    // The history timer is running after this failed SaveAs too.
    EXPECT_TRUE(m_manager->GetHistoryTimerArmed());
}

TEST_F(FileManager, TheActionsSectionReadsBackAndCommandsMarkItModified) {
    const fs::path target = m_data / "show01.xml";
    m_engine->GetOptions()->SetLastSaved(target);
    m_engine->GetPlaybackManager()->Clear();
    m_engine->GetPatternManager()->New();
    CActionManager& actions = *m_engine->GetActionManager();
    // Three lists of different kinds, with an address as one identifier and a number as another,
    // and one list switched off. They come back in the order they were added.
    CActionlist* panel = actions.Add(asPennant);
    panel->AddPage("Front");
    panel->Add(tstButton)->SetLabel("Go");
    CActionlist* gpi = actions.Add(asGpi);
    gpi->SetIdentifier(CArg(CIpAddress("127.0.0.7")));
    gpi->SetEnabled(false);
    gpi->Add();
    actions.Add(asArtNet)->SetIdentifier(CArg(2u));
    ASSERT_TRUE(m_manager->Save());
    EXPECT_FALSE(actions.GetModified());
    // A new show has universes this one lacks: only the section compares.
    const auto section = [&target]() {
        const std::string text = ReadTextFile(target);
        const size_t from = text.find("<actions>");
        return from == std::string::npos ? std::string() : text.substr(from, text.find("</actions>") - from);
    };
    const std::string first = section();
    ASSERT_FALSE(first.empty());

    m_manager->New();
    // Shows that the new show dropped the lists, so what is compared after the load was really
    // read from the file.
    EXPECT_EQ(actions.GetCount(), 0u);
    m_manager->Load(target, true);
    RunLoad();
    ASSERT_EQ(actions.GetCount(), 3u);
    EXPECT_EQ(actions.GetItem(1u)->GetIdentifier(), CArg(CIpAddress("127.0.0.7")));
    EXPECT_FALSE(actions.GetItem(1u)->GetEnabled());
    EXPECT_EQ(actions.GetItem(0u)->GetPage(0), "Front");
    // The selection holds the last list read.
    EXPECT_EQ(m_engine->GetSelectionActionlist()->GetList(), (std::vector<CActionlist*>{actions.GetItem(2u)}));
    ASSERT_TRUE(m_manager->Save());
    EXPECT_EQ(section(), first);

    CCmdItem rename(TCmdRecepient::Actionlist, TCmdCommand::SetLabel);
    // Index 2 is the third list added. The change goes through a command instead of a direct call,
    // because the command is what has to set the modified flag.
    rename.SetIndex(2);
    rename.SetArgument1(CArg(std::string("Renamed")));
    actions.Receive(rename);
    EXPECT_TRUE(actions.GetModified());
    m_manager->SaveIfModified();
    // An automatic save is written on the writer thread, so the file can be read once this
    // returns.
    m_manager->WaitForSave();
    EXPECT_FALSE(actions.GetModified());
    EXPECT_NE(ReadTextFile(target).find("label=\"Renamed\""), std::string::npos);
}

TEST_F(FileManager, AnAutomaticSaveCopiesThePreviousFileAndWritesOnTheWriter) {
    const fs::path target = m_data / "show01.xml";
    m_engine->GetOptions()->SetLastSaved(target);
    // The file has to exist beforehand; without a previous version there would be nothing to copy
    // into the history.
    WriteFile(target, Show(""));
    const std::string before = ReadTextFile(target);
    m_engine->GetFixtureManager()->SetModified(true);
    m_manager->SaveIfModified();
    // The flags are cleared as the document is built, in the cycle itself.
    EXPECT_FALSE(m_engine->GetFixtureManager()->GetModified());
    // One save in flight: a second one waits for the first to land.
    m_engine->GetFixtureManager()->SetModified(true);
    // This second save isn't lost. The flag set just above ends up cleared further down, which
    // needs a second document to be built.
    m_manager->SaveIfModified();
    m_manager->WaitForSave();
    EXPECT_FALSE(m_manager->IsSaving());
    const auto copies = NamesIn(m_data / "History" / "show01");
    EXPECT_EQ(copies, (std::vector<std::string>{"show01.xml"}));
    // There is one copy per show and each save replaces it. After two saves it holds what the
    // first one wrote, not the text the test began with.
    EXPECT_NE(ReadTextFile(m_data / "History" / "show01" / "show01.xml"), before);
    EXPECT_NE(ReadTextFile(target).find("<universes"), std::string::npos);
    for (const std::string& name : NamesIn(m_data)) {
        EXPECT_EQ(name.find("_temp"), std::string::npos) << name;
    }
    EXPECT_FALSE(m_engine->GetFixtureManager()->GetModified());
    EXPECT_TRUE(m_manager->GetHistoryTimerArmed());
    // The cycle after a landed save has nothing left to apply.
    m_manager->OnClock(0.025f);
    EXPECT_TRUE(EngineCommands(Drain()).empty());
}

// A load runs over many cycles with the show half read, and the file being
// read is already the current one: an automatic save in between wrote the
// half over it (a whole show lost to a nearly empty file).
TEST_F(FileManager, NoAutomaticSaveWhileALoadOrAnImportRuns) {
    const fs::path file = m_data / "show01.xml";
    const std::string content = Show("<universes/><fixtures/><cuelists/><playbacks/><actions/><groups/>");
    // An import is as risky as a load: both leave the managers half filled between cycles while
    // the current file is the one on disk.
    for (bool import : {false, true}) {
        WriteFile(file, content);
        m_engine->GetOptions()->SetLastSaved(file);
        if (import) {
            Command(TCmdCommand::ccSetFilter, CArg("fc"));
            Command(TCmdCommand::ccImport, CArg(file.string()));
        } else {
            Command(TCmdCommand::Load, CArg(file.string()));
        }
        unsigned cycles = 0;
        while (m_manager->IsLoading() && cycles < 100) {
            m_manager->WaitForDocument();
            m_manager->OnClock(0.025f);
            ++cycles;
            // Once the load is over an automatic save is allowed again, so the loop has to stop
            // before it asks for one.
            if (!m_manager->IsLoading()) {
                break;
            }
            // Sets the flag in each cycle, since a save without changes would be skipped anyway
            // and prove nothing.
            m_engine->GetFixtureManager()->SetModified(true);
            m_manager->SaveIfModified();
            EXPECT_FALSE(m_manager->IsSaving()) << import << " cycle " << cycles;
        }
        // Makes sure the loop really ran mid-load; a load that ended at once would pass the checks
        // inside without testing them. Six sections take about three cycles each.
        EXPECT_GT(cycles, 10u);
        EXPECT_FALSE(m_manager->IsLoading());
        EXPECT_EQ(ReadTextFile(file), content) << import;
        EXPECT_FALSE(fs::exists(m_data / "History" / "show01")) << import;
        // The changes made meanwhile are saved by the first one after.
        m_engine->GetFixtureManager()->SetModified(true);
        m_manager->SaveIfModified();
        m_manager->WaitForSave();
        EXPECT_NE(ReadTextFile(file), content) << import;
        std::error_code ignored;
        // The second round checks again that no history folder exists, so the copy made by this
        // round's save has to go.
        fs::remove_all(m_data / "History", ignored);
    }
}

TEST_F(FileManager, AnswersItsGetRequests) {
    m_engine->GetOptions()->SetLastSaved(m_data / "x.xml");
    Drain();
    Command(TCmdCommand::ccGetPath);
    Command(TCmdCommand::ccGetProgress);
    Command(TCmdCommand::ccGetFilter);
    // The same filter as before changes nothing and sends nothing. The next one does and is
    // reported with code 264, which leaves five items for six requests.
    Command(TCmdCommand::ccSetFilter, CArg("ufcamplbg"));
    Command(TCmdCommand::ccSetFilter, CArg("fc"));
    Command(TCmdCommand::ccGetFilter);
    const auto items = Drain();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].GetArgument1().GetString(), (m_data / "x.xml").string());
    EXPECT_EQ(static_cast<float>(items[1].GetArgument1()), -1.0f);
    EXPECT_EQ(items[2].GetArgument1().GetString(), "ufcamplbg");
    EXPECT_EQ(items[3].GetCommand(), TCmdCommand::Notify);
    EXPECT_EQ(items[3].GetArgument1().GetUnsigned(), 264u);
    EXPECT_EQ(items[4].GetArgument1().GetString(), "fc");
}

// ---------------------------------------------------------------- history

TEST_F(FileManager, WithoutAShowFileThereIsNothingToCopy) {
    m_engine->GetOptions()->SetLastSaved(m_data / "new.xml");
    // Having nothing to copy counts as success for the copy before a save, so the first save of a
    // new show isn't held up. The timed copy returns false in the same case.
    EXPECT_TRUE(m_manager->BackupPrevious());
    EXPECT_FALSE(m_manager->BackupHistory());
    EXPECT_FALSE(fs::exists(m_data / "History"));
}

TEST_F(FileManager, OnePreviousCopyPerShowHoldsTheFileBeforeTheLastSave) {
    const fs::path target = m_data / "show01.xml";
    m_engine->GetOptions()->SetLastSaved(target);
    // The content isn't a show: the copy is made of the bytes, without reading them. The second
    // round replaces the first copy under the same name.
    for (const char* content : {"first", "second"}) {
        WriteFile(target, content);
        EXPECT_TRUE(m_manager->BackupPrevious());
    }
    EXPECT_EQ(NamesIn(m_data / "History" / "show01"), (std::vector<std::string>{"show01.xml"}));
    EXPECT_EQ(ReadTextFile(m_data / "History" / "show01" / "show01.xml"), "second");
    // Nothing changed: no copy and no save.
    fs::remove(target);
    m_manager->SaveIfModified();
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(FileManager, TheTimedCopyIsDueNineHundredSecondsAfterTheFirstSave) {
    const fs::path target = m_data / "Show.XML";
    m_engine->GetOptions()->SetLastSaved(target);
    ASSERT_TRUE(m_manager->Save());
    // The time runs from the first save: 600 + 299 = 899 seconds isn't enough, one more makes 900.
    // The save in between must not start it over, or the copy would be due 600 seconds later.
    m_manager->OnClock(600.0f);
    ASSERT_TRUE(m_manager->Save());
    m_manager->OnClock(299.0f);
    EXPECT_FALSE(fs::exists(m_data / "History" / "Show"));
    m_manager->OnClock(1.0f);
    // The copy is the writer thread's: the cycle that started it goes on.
    EXPECT_TRUE(m_manager->IsSaving());
    m_manager->WaitForSave();
    // The folder is named after the file without its extension, and the copy ends in .xml although
    // the show itself ends in .XML.
    const auto names = NamesIn(m_data / "History" / "Show");
    ASSERT_EQ(names.size(), 1u);
    // "Show 2024-03-05 14-07-33-12.xml": digits where the pattern has 9.
    const std::string pattern = "Show 9999-99-99 99-99-99-99.xml";
    ASSERT_EQ(names[0].size(), pattern.size()) << names[0];
    for (size_t i = 0; i < pattern.size(); ++i) {
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // can have.
        EXPECT_TRUE(pattern[i] == '9' ? std::isdigit(static_cast<unsigned char>(names[0][i])) != 0
                                      : names[0][i] == pattern[i])
            << names[0];
    }
    // The copy ends the timer and the next save starts it again. Without a save in between, 2000
    // seconds more bring no second copy.
    EXPECT_FALSE(m_manager->GetHistoryTimerArmed());
    m_manager->OnClock(2000.0f);
    EXPECT_EQ(NamesIn(m_data / "History" / "Show").size(), 1u);
}

TEST_F(FileManager, AFailedTimedCopyTriesAgainLater) {
    const fs::path target = m_data / "show01.xml";
    m_engine->GetOptions()->SetLastSaved(target);
    ASSERT_TRUE(m_manager->Save());
    // Where the history folder should be lies a file.
    WriteFile(m_data / "History", "in the way");
    m_manager->OnClock(900.0f);
    m_manager->WaitForSave();
    EXPECT_TRUE(m_manager->GetHistoryTimerArmed());
    // Still armed but back at 0: the next attempt comes after another full 900 seconds, not in
    // each cycle.
    EXPECT_EQ(m_manager->GetHistoryTimer(), 0.0f);
    EXPECT_TRUE(Logged("[FileManager] Failed to create directory: " + (m_data / "History" / "show01").string()));
    EXPECT_FALSE(m_manager->BackupPrevious());
    // With the obstacle gone the second attempt succeeds, and the timer is switched off as after
    // any copy that worked.
    fs::remove(m_data / "History");
    m_manager->OnClock(900.0f);
    m_manager->WaitForSave();
    EXPECT_FALSE(m_manager->GetHistoryTimerArmed());
}

TEST_F(FileManager, TheCleanUpKeepsRecentFilesAndTheNewestOfEachFolder) {
    const fs::path history = m_data / "History";
    // All ages are counted back from one moment, so the files in a folder keep their exact
    // distance from each other.
    const auto now = fs::file_time_type::clock::now();
    const auto old = now - std::chrono::hours(24 * 8);
    // Age -1 stands for a subfolder. Two old files stay as they are; of three, the newest (f0,
    // eight days) is kept; a file from today stays while the older ones go. A subfolder doesn't
    // count as a file, so "nested" has two files and loses none.
    struct {
        const char* folder;
        std::vector<int> ages_in_days;
        std::vector<std::string> kept;
    } cases[] = {{"two", {8, 9}, {"f0", "f1"}},
                 {"three", {8, 9, 10}, {"f0"}},
                 {"fresh", {8, 9, 0}, {"f2"}},
                 {"nested", {8, 9, -1}, {"f0", "f1", "f2"}}};
    for (const auto& c : cases) {
        fs::create_directories(history / c.folder);
        for (size_t i = 0; i < c.ages_in_days.size(); ++i) {
            const fs::path path = history / c.folder / ("f" + std::to_string(i));
            if (c.ages_in_days[i] < 0) {
                fs::create_directory(path);
                // The subfolder is made old as well, so it isn't its age that saves it.
                fs::last_write_time(path, old);
                continue;
            }
            WriteFile(path, "x");
            fs::last_write_time(path, now - std::chrono::hours(24 * c.ages_in_days[i]));
        }
    }
    // Three old files directly in the history folder, enough to be thinned out if they lay in a
    // show's folder. The clean-up leaves this level alone.
    WriteFile(history / "loose1", "x");
    WriteFile(history / "loose2", "x");
    WriteFile(history / "loose3", "x");
    for (const char* loose : {"loose1", "loose2", "loose3"}) {
        fs::last_write_time(history / loose, old);
    }
    // Runs the clean-up again, since the call in SetUp came before these files existed.
    m_manager->SetManagers();
    for (const auto& c : cases) {
        EXPECT_EQ(NamesIn(history / c.folder), c.kept) << c.folder;
    }
    // Four folders and three loose files make seven: no folder is removed either.
    EXPECT_EQ(NamesIn(history).size(), 7u);
    EXPECT_TRUE(Logged("[FileManager] Deleted old history file: " + (history / "three" / "f1").string()));
}

} // namespace file_manager_test
