#include "engine/core/FakeTime.h"

#include "app/AppTestSupport.h"
#include "app/CmdMacro.h"
#include "app/Logger.h"
#include "engine/TestEngine.h"
#include "engine/common/Options.h"
#include "engine/core/FileManager.h"
#include "engine/dashboard/CommandLine.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/universe/UniverseManager.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace show_start_up_test {

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What lies at the path, byte for byte; a folder by its entries.
std::string Snapshot(const fs::path& path) {
    std::error_code error;
    if (fs::is_directory(path, error)) {
        std::vector<std::string> entries;
        for (const auto& entry : fs::directory_iterator(path, error)) {
            entries.push_back(entry.path().filename().string() + "=" + ReadBytes(entry.path()));
        }
        std::sort(entries.begin(), entries.end());
        std::string text = "folder:";
        for (const std::string& entry : entries) {
            text += entry + ";";
        }
        return text;
    }
    return fs::is_regular_file(path, error) ? "file:" + ReadBytes(path) : "none";
}

// Universes saved in the file; -1 when it holds no show.
int SavedUniverses(const fs::path& file) {
    TiXmlDocument document;
    const TiXmlElement* show = document.LoadFile(file.c_str()) ? document.FirstChildElement("show") : nullptr;
    const TiXmlElement* section = show != nullptr ? show->FirstChildElement("universes") : nullptr;
    if (section == nullptr) {
        return -1;
    }
    int count = 0;
    for (const TiXmlElement* universe = section->FirstChildElement("universe"); universe != nullptr;
         universe = universe->NextSiblingElement("universe")) {
        ++count;
    }
    return count;
}

const std::string c_show = "<?xml version=\"1.0\" ?>\n<show application=\"LantaraPro\" version=\"1.0.0\">\n"
                           "    <universes>\n        <universe label=\"Stage\" />\n    </universes>\n"
                           "    <fixtures />\n    <cuelists />\n    <playbacks />\n    <groups />\n</show>\n";

// An engine without its thread on a fresh data folder, cycled by hand as the
// engine thread would, with the logger at level 1.
class ShowStartUp : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        CApp::i_logger = std::make_unique<CLogger>(1);
        m_time = std::make_unique<CFakeTime>();
        m_schedular.reset(new CSchedular(m_time->Make()));
        m_data = CApp::GetPathApplicationData();
        m_last_saved = m_data / "show01.xml";
    }
    void TearDown() override {
        m_engine.reset();
        m_schedular.reset();
        CAppEnvironment::TearDown();
    }

    // Start-up and its silent load of the last-saved show, to its end.
    void Start() {
        m_engine = std::make_unique<CTestEngine>();
        ASSERT_EQ(CurrentFile(), m_last_saved);
        m_engine->StartUp();
        RunLoad();
    }
    void RunLoad() {
        for (unsigned i = 0; i < 100 && m_engine->GetFileManager()->IsLoading(); ++i) {
            Cycles(1);
        }
        ASSERT_FALSE(m_engine->GetFileManager()->IsLoading());
    }
    // Parsing and writing run on threads of their own: each is waited for.
    void Cycles(unsigned n) {
        for (unsigned i = 0; i < n; ++i) {
            m_engine->GetFileManager()->WaitForDocument();
            m_engine->Cycle(*m_schedular, m_save_timer);
            m_engine->GetFileManager()->WaitForSave();
            m_engine->DrainToGui([](const CCmdMacro&) {});
        }
    }
    void Send(TCmdRecepient recipient, TCmdCommand command, const CArg& argument = CArg()) {
        CCmdItem item(recipient, command);
        item.SetArgument1(argument);
        CCmdMacro macro;
        macro.Add(item);
        m_engine->Receive(macro);
        Cycles(1);
    }
    // What a user does first: a universe more.
    void Change() { Send(TCmdRecepient::UniverseManager, TCmdCommand::Add); }
    // The cycle whose save timer runs out, with automatic saving on.
    void PeriodicSave() {
        ASSERT_TRUE(m_engine->GetOptions()->GetAutoSave());
        m_save_timer = 10.0f;
        Cycles(1);
    }
    void ShutDown() {
        m_engine->ShutDown();
        m_engine.reset();
    }

    fs::path CurrentFile() const { return m_engine->GetOptions()->GetLastSaved(); }
    unsigned Universes() const { return m_engine->GetUniverseManager()->GetCount(); }

    // The show-file manager's lines since the last call.
    std::vector<std::string> NewLogLines() {
        CApp::i_logger->Save();
        std::vector<std::string> lines;
        const std::string key = "] [FileManager] ";
        for (const std::string& line : ReadLines(LogFolder() / CApp::i_logger->GetFileName())) {
            if (const size_t at = line.find(key); at != std::string::npos) {
                lines.push_back(line.substr(at + key.size()));
            }
        }
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(m_log_seen, lines.size())));
        m_log_seen += lines.size();
        return lines;
    }

    std::unique_ptr<CFakeTime> m_time;
    std::unique_ptr<CSchedular> m_schedular;
    float m_save_timer = 0.0f;
    std::unique_ptr<CTestEngine> m_engine;
    fs::path m_data;
    fs::path m_last_saved;
    size_t m_log_seen = 0;
};

// The first start runs on an empty show with a new show's two universes and
// its default file, which the first save writes; a new show then has two.
TEST_F(ShowStartUp, AFirstStartRunsOnTheEmptyShowUnderTheDefaultName) {
    Start();
    EXPECT_EQ(CurrentFile(), m_last_saved);
    EXPECT_EQ(Universes(), 2u);
    EXPECT_EQ(m_engine->GetFixtureManager()->GetCountPatched(), 0u);
    EXPECT_EQ(NewLogLines(), std::vector<std::string>{"Showfile not found: " + m_last_saved.string()});
    Change();
    PeriodicSave();
    EXPECT_EQ(SavedUniverses(m_last_saved), 3);
    Send(TCmdRecepient::FileManager, TCmdCommand::New);
    EXPECT_EQ(Universes(), 2u);
    EXPECT_EQ(CurrentFile(), m_data / "show02.xml");
    EXPECT_EQ(SavedUniverses(m_data / "show02.xml"), 2);
}

// The command line tells of the start-up load only when there is a show to
// load.
TEST_F(ShowStartUp, TheCommandLineTellsOfTheStartUpLoadOnlyOfAShowThatIsThere) {
    const auto told = [this] {
        const CCommandLine& line = *m_engine->GetCommandLine();
        for (unsigned i = 0; i < line.GetCount(); ++i) {
            if (line.GetItem(i).find("Loading") != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    Start();
    EXPECT_FALSE(told());
    // What is typed goes to a prompt of its own, not behind the banner.
    const CCommandLine& line = *m_engine->GetCommandLine();
    ASSERT_EQ(line.GetCount(), 2u);
    EXPECT_EQ(line.GetItem(0), "> ");
    EXPECT_EQ(line.GetItem(1).rfind(CApp::ApplicationToString() + " v", 0), 0u) << line.GetItem(1);
    ShutDown();
    std::ofstream(m_last_saved) << c_show;
    Start();
    EXPECT_TRUE(told());
}

struct SUnreadable {
    const char* what;
    // Puts the unreadable thing at the path; `show` is a show file's text.
    void (*make)(const fs::path& path, const std::string& show);
    const char* logged;
};

void PrintTo(const SUnreadable& c, std::ostream* out) {
    *out << c.what;
}

// How the unreadable file is met: as the last-saved file at start-up, or
// reopened by command while it is the current file, broken meanwhile.
enum TMeeting { mtStartUp, mtReopened };

class ShowStartUpUnreadable : public ShowStartUp,
                              public testing::WithParamInterface<std::tuple<SUnreadable, TMeeting>> {};

// The file stays as it was through a change, the periodic save, a second
// opening and the shutdown; the show goes on under the next free name.
TEST_P(ShowStartUpUnreadable, IsNeverWrittenOverAndTheShowGoesOnUnderAFreeName) {
    const auto& [c, meeting] = GetParam();
    const fs::path fresh = m_data / "show02.xml";
    if (meeting == mtStartUp) {
        c.make(m_last_saved, c_show);
        Start();
        EXPECT_EQ(Universes(), 2u) << c.what;
    } else {
        Start();
        Change();
        PeriodicSave();
        ASSERT_EQ(SavedUniverses(m_last_saved), 3) << c.what;
        const std::string saved = ReadBytes(m_last_saved);
        fs::remove(m_last_saved);
        c.make(m_last_saved, saved);
        NewLogLines();
        Send(TCmdRecepient::FileManager, TCmdCommand::Load, CArg(m_last_saved.string()));
        RunLoad();
        // The show stays as it was.
        EXPECT_EQ(Universes(), 3u) << c.what;
    }
    const std::string before = Snapshot(m_last_saved);
    ASSERT_NE(before, "none");
    EXPECT_EQ(CurrentFile(), fresh) << c.what;
    const std::vector<std::string> lines = NewLogLines();
    ASSERT_EQ(lines.size(), 1u) << c.what;
    EXPECT_EQ(lines[0].rfind(c.logged + m_last_saved.string(), 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(fresh.string()), std::string::npos) << lines[0];

    const unsigned universes = Universes();
    Change();
    PeriodicSave();
    EXPECT_EQ(Snapshot(m_last_saved), before) << c.what;
    EXPECT_EQ(SavedUniverses(fresh), static_cast<int>(universes) + 1) << c.what;

    // Opened again by command: the current show and file stay.
    Send(TCmdRecepient::FileManager, TCmdCommand::Load, CArg(m_last_saved.string()));
    RunLoad();
    EXPECT_EQ(CurrentFile(), fresh) << c.what;
    EXPECT_EQ(Universes(), universes + 1) << c.what;
    ASSERT_EQ(NewLogLines().size(), 1u) << c.what;

    Change();
    ShutDown();
    EXPECT_EQ(Snapshot(m_last_saved), before) << c.what;
    EXPECT_EQ(SavedUniverses(fresh), static_cast<int>(universes) + 2) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShowStartUpUnreadable,
    testing::Combine(
        testing::Values(SUnreadable{"not XML",
                                    [](const fs::path& p, const std::string&) { WriteText(p, "Just a note.\n"); },
                                    "Could not read showfile: "},
                        SUnreadable{"truncated",
                                    [](const fs::path& p, const std::string& show) {
                                        WriteText(p, show.substr(0, show.size() / 2));
                                    },
                                    "Could not read showfile: "},
                        SUnreadable{"empty", [](const fs::path& p, const std::string&) { WriteText(p, ""); },
                                    "Could not read showfile: "},
                        SUnreadable{"another XML document",
                                    [](const fs::path& p, const std::string&) {
                                        WriteText(p, "<?xml version=\"1.0\" ?>\n<orvel><options /></orvel>\n");
                                    },
                                    "No show in file: "},
                        SUnreadable{"a folder of that name",
                                    [](const fs::path& p, const std::string& show) {
                                        fs::create_directory(p);
                                        WriteText(p / "notes.xml", show);
                                    },
                                    "Could not read showfile: "}),
        testing::Values(mtStartUp, mtReopened)),
    [](const testing::TestParamInfo<std::tuple<SUnreadable, TMeeting>>& info) {
        std::string name;
        for (const char* c = std::get<0>(info.param).what; *c != '\0'; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c)) != 0) {
                name += *c;
            }
        }
        return name + (std::get<1>(info.param) == mtStartUp ? "AtStartUp" : "Reopened");
    });

} // namespace show_start_up_test
