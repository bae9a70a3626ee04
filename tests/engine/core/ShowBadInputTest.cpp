#include "TestSupport.h"
#include "engine/action/ActionManager.h"
#include "engine/common/Options.h"
#include "engine/core/FakeTime.h"
#include "engine/core/File.h"
#include "engine/core/FileManager.h"
#include "engine/core/PaletteTestSupport.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/matrix/PatternManager.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Elements nested that many levels below a show root.
std::string NestedShow(unsigned levels) {
    std::string text = "<?xml version=\"1.0\" ?>\n<show>";
    text.reserve(text.size() + levels * 9);
    for (unsigned i = 0; i < levels; ++i) {
        text += "<n>";
    }
    for (unsigned i = 0; i < levels; ++i) {
        text += "</n>";
    }
    return text + "</show>\n";
}

// A show on an engine without its thread, saved as the current file; files
// are then loaded by command through whole engine cycles, as the GUI does.
class ShowBadInput : public PaletteTest {
protected:
    void SetUp() override {
        PaletteTest::SetUp();
        m_current = CApp::GetPathApplicationData() / "show01.xml";
        Playbacks().Clear();
        // A loaded show always has a pattern page.
        m_engine->GetPatternManager()->New();
        CFixture* spot = AddAt("Dim4", 0, 10);
        spot->SetLabel("Spot left", true);
        AddAt("Bar", 1, 1)->SetLabel("Bar", true);
        Groups().GetItem(3u)->SetLabel("All");
        Groups().GetItem(3u)->Set({spot});
        CCuelist* intro = Cues().Add("Intro", -1, true);
        intro->AddTarget(spot, true);
        intro->AddCue(0, false, true);
        intro->AddCue(1, false, true);
        Playbacks().GetItemPlayback(ptFader, 2)->Assign(intro);
        Command(TCmdCommand::SaveAs, m_current);
        Cycles(1);
        ASSERT_EQ(m_engine->GetOptions()->GetLastSaved(), m_current);
        m_saved = ReadTextFile(m_current);
        ASSERT_NE(m_saved.find("label=\"Intro\""), std::string::npos);
        m_log_seen = LogLines("FileManager").size();
        m_reports.clear();
    }

    CGroupManager& Groups() { return *m_engine->GetGroupManager(); }
    CCueManager& Cues() { return *m_engine->GetCueManager(); }
    CPlaybackManager& Playbacks() { return *m_engine->GetPlaybackManager(); }

    void Command(TCmdCommand number, const fs::path& path) {
        CCmdItem item(TCmdRecepient::FileManager, number);
        item.SetArgument1(CArg(path.string()));
        CCmdMacro macro;
        macro.Add(item);
        m_engine->Receive(macro);
    }
    // A file being parsed is ready for the cycle, and a save started in it
    // lands right after (both run on threads of their own).
    void Cycles(unsigned n) {
        for (unsigned i = 0; i < n; ++i) {
            m_engine->GetFileManager()->WaitForDocument();
            m_engine->Cycle(m_schedular, m_save_timer);
            m_engine->GetFileManager()->WaitForSave();
            for (const CCmdItem& item : Reports()) {
                m_reports.push_back(item);
            }
        }
    }
    // Loads by command; the number of cycles until the progress went back
    // below zero (at most 200).
    unsigned LoadByCommand(const fs::path& path) {
        Command(TCmdCommand::Load, path);
        for (unsigned cycle = 1; cycle <= 200; ++cycle) {
            Cycles(1);
            const std::vector<float> progress = Progress();
            if (!progress.empty() && progress.back() < 0.0f) {
                return cycle;
            }
        }
        return 200;
    }
    std::vector<float> Progress() const {
        std::vector<float> values;
        for (const CCmdItem& item : m_reports) {
            if (item.GetRecepient() == TCmdRecepient::FileManager && item.GetCommand() == TCmdCommand::ccGetProgress) {
                values.push_back(item.GetArgument1());
            }
        }
        return values;
    }
    // Lines the show-file manager logged since the last call.
    std::vector<std::string> NewLogLines() {
        std::vector<std::string> lines = LogLines("FileManager");
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(m_log_seen));
        m_log_seen += lines.size();
        return lines;
    }
    std::vector<TCmdCommand> Beeps() const {
        std::vector<TCmdCommand> beeps;
        for (const CCmdItem& item : m_reports) {
            if (item.GetCommand() == TCmdCommand::ccBeepFailure || item.GetCommand() == TCmdCommand::ccBeepSuccess) {
                beeps.push_back(item.GetCommand());
            }
        }
        return beeps;
    }

    // The show of SetUp, whole.
    void ExpectTheSavedShow() {
        EXPECT_EQ(Fixtures().GetCountPatched(), 2u);
        EXPECT_NE(Fixtures().GetItem("Spot left"), nullptr);
        ASSERT_NE(Groups().GetItem("All"), nullptr);
        EXPECT_EQ(Groups().GetItem("All")->GetCount(), 1u);
        ASSERT_EQ(Cues().GetCount(), 1u);
        ASSERT_NE(Cues().GetItem("Intro"), nullptr);
        EXPECT_EQ(Cues().GetItem("Intro")->GetCountCue(), 2u);
        EXPECT_EQ(Playbacks().GetItemPlayback(ptFader, 2)->GetCuelist(), Cues().GetItem("Intro"));
    }

    CFakeTime m_time;
    CSchedular m_schedular = m_time.Make();
    float m_save_timer = 0.0f;
    fs::path m_current;
    std::string m_saved;
    std::vector<CCmdItem> m_reports;
    size_t m_log_seen = 0;
};

struct SBadFile {
    const char* what;
    // The file's text from the saved show's text.
    std::string (*make)(const std::string& saved);
    const char* logged;
};

class ShowBadFile : public ShowBadInput, public testing::WithParamInterface<SBadFile> {};

TEST_P(ShowBadFile, FailsAudiblyAndKeepsTheShowAndItsFile) {
    const SBadFile& c = GetParam();
    const fs::path bad = CApp::GetPathApplicationData() / "bad.xml";
    WriteText(bad, c.make(m_saved));
    EXPECT_LT(LoadByCommand(bad), 10u) << c.what;

    const std::vector<float> progress = Progress();
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_LT(progress.back(), 0.0f);
    EXPECT_EQ(Beeps(), std::vector<TCmdCommand>{TCmdCommand::ccBeepFailure}) << c.what;
    // The reader's own reason may follow.
    const std::vector<std::string> lines = NewLogLines();
    ASSERT_EQ(lines.size(), 1u) << c.what;
    EXPECT_EQ(lines[0].rfind(c.logged + bad.string(), 0), 0u) << lines[0];
    EXPECT_EQ(m_engine->GetOptions()->GetLastSaved(), m_current);
    ExpectTheSavedShow();

    // Nothing is left half-done: the next save writes the same show to the
    // same file, and the next load is taken. The save refreshes the folder's
    // listing, which reads the bad file too.
    Command(TCmdCommand::SaveAs, m_current);
    Cycles(1);
    EXPECT_EQ(ReadTextFile(m_current), m_saved);
    m_reports.clear();
    LoadByCommand(m_current);
    EXPECT_EQ(Beeps(), std::vector<TCmdCommand>{TCmdCommand::ccBeepSuccess});
    ExpectTheSavedShow();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShowBadFile,
    testing::Values(
        SBadFile{"empty", [](const std::string&) { return std::string(); }, "Could not read showfile: "},
        SBadFile{"truncated", [](const std::string& saved) { return saved.substr(0, saved.size() / 2); },
                 "Could not read showfile: "},
        SBadFile{"cut inside the closing tag",
                 [](const std::string& saved) { return saved.substr(0, saved.size() - 4); },
                 "Could not read showfile: "},
        SBadFile{"not XML", [](const std::string&) { return std::string("Just a note, no show.\n"); },
                 "Could not read showfile: "},
        SBadFile{"binary", [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); },
                 "Could not read showfile: "},
        SBadFile{"another root", [](const std::string&) { return std::string("<?xml version=\"1.0\" ?>\n<orvel/>\n"); },
                 "No show in file: "},
        SBadFile{"a show after a zero byte", [](const std::string& saved) { return std::string(1, '\0') + saved; },
                 "Could not read showfile: "},
        SBadFile{"nested a hundred thousand levels", [](const std::string&) { return NestedShow(100000); },
                 "Could not read showfile: "}));

// The logged reason names the nesting, in the same form as any unreadable file.
TEST_F(ShowBadInput, NestingIsLimitedToAThousandLevels) {
    const fs::path deep = CApp::GetPathApplicationData() / "deep.xml";
    WriteText(deep, NestedShow(CFile::c_max_nesting));
    LoadByCommand(deep);
    EXPECT_EQ(Beeps(), std::vector<TCmdCommand>{TCmdCommand::ccBeepFailure});
    EXPECT_EQ(NewLogLines(),
              std::vector<std::string>{"Could not read showfile: " + deep.string() + " (Elements nested too deeply)"});
    ExpectTheSavedShow();

    // One level less: the show root and 999 levels of an unknown element,
    // passed over; the empty show replaces the current one.
    const fs::path limit = CApp::GetPathApplicationData() / "limit.xml";
    WriteText(limit, NestedShow(CFile::c_max_nesting - 1));
    m_reports.clear();
    LoadByCommand(limit);
    EXPECT_EQ(Beeps(), std::vector<TCmdCommand>{TCmdCommand::ccBeepSuccess});
    EXPECT_EQ(m_engine->GetOptions()->GetLastSaved(), limit);
    EXPECT_EQ(Fixtures().GetCountPatched(), 0u);
    EXPECT_EQ(Cues().GetCount(), 0u);
}

// Unknown elements and indices out of range are passed over one by one; what
// is left of the file replaces the current show, which becomes that file.
TEST_F(ShowBadInput, UnknownElementsAndIndicesOutOfRangeAreSkipped) {
    std::string text = m_saved;
    // Adds children at the start of a section, empty or not.
    auto insert_into = [&text](const std::string& section, const std::string& addition) {
        const std::string open = "<" + section + ">";
        const std::string empty = "<" + section + " />";
        if (const size_t at = text.find(open); at != std::string::npos) {
            text.insert(at + open.size(), addition);
        } else if (const size_t at = text.find(empty); at != std::string::npos) {
            text.replace(at, empty.size(), open + addition + "</" + section + ">");
        } else {
            ADD_FAILURE() << section;
        }
    };
    insert_into("groups", "<group index=\"99999\" label=\"Far\" /><group index=\"-2\" label=\"Below\" />"
                          "<group index=\"x\" label=\"Word\" /><gadget index=\"1\" />");
    insert_into("fixtures", "<fixture manufacturer=\"Nobody\" model=\"Nothing\" /><lamp />");
    insert_into("palettes", "<palette index=\"100000\" label=\"Far\" />");
    insert_into("universes", "<gadget />");
    const size_t end = text.rfind("</show>");
    ASSERT_NE(end, std::string::npos);
    text.insert(end, "<gadgets><gadget index=\"7\" /></gadgets>");
    const fs::path odd = CApp::GetPathApplicationData() / "odd.xml";
    WriteText(odd, text);

    // A different current show, all of which the load replaces.
    Fixtures().Clear();
    Cues().Clear();
    AddAt("Dim1", 2, 100)->SetLabel("House", true);
    Cues().Add("Own", -1, true);
    Groups().GetItem(3u)->SetLabel("Other");
    ASSERT_GE(LoadByCommand(odd), 20u);

    EXPECT_EQ(Beeps(), std::vector<TCmdCommand>{TCmdCommand::ccBeepSuccess});
    EXPECT_EQ(m_engine->GetOptions()->GetLastSaved(), odd);
    ExpectTheSavedShow();
    EXPECT_EQ(Fixtures().GetItem("House"), nullptr);
    EXPECT_EQ(Cues().GetItem("Own"), nullptr);
    EXPECT_EQ(Groups().GetItem("Far"), nullptr);
    EXPECT_EQ(Groups().GetItem("Below"), nullptr);
    EXPECT_EQ(Groups().GetItem("Word"), nullptr);
    EXPECT_EQ(Universes().GetCount(), c_universes);
    // Saved again, the file is the show without what was passed over.
    Command(TCmdCommand::SaveAs, odd);
    Cycles(1);
    EXPECT_EQ(ReadTextFile(odd), m_saved);
}

// A list whose source no name gives is kept as Unknown, with all it holds,
// and said so in the log; the rest of the show loads as it was.
TEST_F(ShowBadInput, ActionlistsOfAnEmptyOrUnknownSourceLoadAsUnknownAndAreLogged) {
    std::string text = m_saved;
    const std::string lists = "<actionlist source=\"\" label=\"Blank\"><action label=\"One\" /></actionlist>"
                              "<actionlist source=\"Nowhere\" label=\"Odd\" />"
                              "<actionlist source=\"unknown\" label=\"Stored\" />"
                              "<actionlist source=\"UDP\" label=\"Text\" />";
    if (const size_t at = text.find("<actions />"); at != std::string::npos) {
        text.replace(at, std::string("<actions />").size(), "<actions>" + lists + "</actions>");
    } else {
        const size_t open = text.find("<actions>");
        ASSERT_NE(open, std::string::npos);
        text.insert(open + std::string("<actions>").size(), lists);
    }
    const fs::path odd = CApp::GetPathApplicationData() / "sources.xml";
    WriteText(odd, text);
    const size_t logged = LogLines("ActionManager").size();
    ASSERT_LT(LoadByCommand(odd), 200u);

    EXPECT_EQ(Beeps(), std::vector<TCmdCommand>{TCmdCommand::ccBeepSuccess});
    ExpectTheSavedShow();
    const CActionManager& actions = *m_engine->GetActionManager();
    struct SList {
        std::string label;
        TActionSource source;
        unsigned actions;
    };
    const std::vector<SList> expected = {
        {"Blank", asUnknown, 1}, {"Odd", asUnknown, 0}, {"Stored", asUnknown, 0}, {"Text", asUdp, 0}};
    ASSERT_EQ(actions.GetCount(), expected.size());
    for (unsigned i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].label);
        EXPECT_EQ(actions.GetItem(i)->GetLabel(), expected[i].label);
        EXPECT_EQ(actions.GetItem(i)->GetSource(), expected[i].source);
        EXPECT_EQ(actions.GetItem(i)->GetCount(), expected[i].actions);
    }
    std::vector<std::string> lines = LogLines("ActionManager");
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(logged));
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "Actionlist \"Blank\" names no known source (\"\"): kept as Unknown, it takes no events",
                  "Actionlist \"Odd\" names no known source (\"Nowhere\"): kept as Unknown, it takes no events"}));
}

} // namespace
