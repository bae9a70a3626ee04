// The command-line, keypad, file-browser and show-file mirrors against a
// real engine root: both sides' work is stepped by hand, one drain at a
// time, with the root proxy's routing between; once with the engine thread.

#include "MirrorTestSupport.h"
#include "app/App.h"
#include "base/Clock.h"
#include "engine/EngineTestEnvironment.h"
#include "engine/TestEngine.h"
#include "engine/core/File.h"
#include "engine/core/FileManager.h"
#include "engine/dashboard/CommandLine.h"
#include "proxy/MirrorTableCheck.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxCommandLine.h"
#include "proxy/dashboard/PrxDashboardCommand.h"
#include "proxy/device/PrxFile.h"
#include "proxy/device/PrxFileBrowser.h"
#include "proxy/device/PrxFileManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace command_file_mirror_end_to_end_test {

namespace fs = std::filesystem;

std::vector<std::string> LinesOf(const CBaseCommandLine& lines) {
    std::vector<std::string> texts;
    for (unsigned i = 0; i < lines.GetCount(); ++i) {
        texts.push_back(lines.GetItem(i));
    }
    return texts;
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// An entry of the browser mirror, as the dialogs read it.
struct SEntry {
    std::string label;
    bool directory;
    bool valid;
    bool read_only;
    std::string size;
    bool operator==(const SEntry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SEntry& entry) {
    return out << entry.label << (entry.directory ? " dir" : "") << (entry.valid ? " valid" : "")
               << (entry.read_only ? " ro" : "") << " " << entry.size;
}

class CommandFileMirrorEndToEnd : public testing::Test {
protected:
    CommandFileMirrorEndToEnd() : m_root(&m_engine) {
        m_engine.SetProxy(&m_root);
        // A folder per test: the listings must not see what an earlier
        // test of the same run wrote.
        m_folder = fs::path(std::getenv("HOME")) / "mirror files ü" /
                   testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(m_folder / "sub");
    }
    ~CommandFileMirrorEndToEnd() override { m_engine.SetProxy(nullptr); }

    CPrxCommandLine* Lines() const { return m_root.GetCommandLine(); }
    CPrxFileBrowser* Browser() const { return m_root.GetFileBrowser(); }
    CPrxFileManager* Files() const { return m_root.GetFileManager(); }

    // Until both queues are empty; the number of rounds that carried
    // something.
    int Settle() { return SettleMirrors(m_engine, m_root, 20); }

    std::vector<SEntry> Entries() const {
        std::vector<SEntry> entries;
        for (unsigned i = 0; i < Browser()->GetCount(); ++i) {
            const CPrxFile& file = *Browser()->GetItem(i);
            entries.push_back({file.GetLabel(), file.GetDirectory(), file.GetValid(), file.GetReadOnly(),
                               file.GetDirectory() ? std::string() : file.GetSize()});
        }
        return entries;
    }

    CTestEngine m_engine;
    CProxyLantara m_root;
    CRecordingObserver m_observer;
    fs::path m_folder;
};

// The banner is there after the first drain; typed lines come back equal,
// and once the history is full the mirror holds the line the engine dropped
// last as well.
TEST_F(CommandFileMirrorEndToEnd, TheCommandLineMirrorFollowsTypedLines) {
    const CCommandLine& engine_lines = *m_engine.GetCommandLine();
    Settle();
    ASSERT_EQ(Lines()->GetCount(), 1u);
    EXPECT_EQ(Lines()->GetItem(0), engine_lines.GetItem(0));
    EXPECT_FALSE(Lines()->GetItem(0).empty());

    m_observer.AddSubject(Lines());
    Lines()->Feed("1");
    Lines()->Enter();
    Settle();
    EXPECT_EQ(LinesOf(*Lines()), LinesOf(engine_lines));
    const std::vector<unsigned> codes = m_observer.TakeCodes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), ncLabel), codes.end());
    EXPECT_NE(std::find(codes.begin(), codes.end(), ncList), codes.end());

    for (int i = 0; i < 10; ++i) {
        Lines()->Feed("1");
        Lines()->Enter();
        Settle();
    }
    const std::vector<std::string> mirrored = LinesOf(*Lines());
    std::vector<std::string> engine = LinesOf(engine_lines);
    ASSERT_EQ(engine.size(), CBaseCommandLine::c_max_lines - 1);
    ASSERT_EQ(mirrored.size(), engine.size() + 1);
    EXPECT_EQ(std::vector<std::string>(mirrored.begin(), mirrored.end() - 1), engine);

    Lines()->Back();
    Lines()->Feed("2");
    Settle();
    EXPECT_EQ(Lines()->GetItem(0), engine_lines.GetItem(0));
}

TEST_F(CommandFileMirrorEndToEnd, TheKeypadTypesIntoTheEnginesLine) {
    Settle();
    CPrxDashboardCommand& keys = *m_root.GetDashboardCommand();
    const auto seven = static_cast<TDashCommandButton>(7);
    const std::string before = m_engine.GetCommandLine()->GetItem(0);
    keys.SetDown(seven, true);
    EXPECT_FALSE(keys.GetDown(seven));
    Settle();
    keys.SetDown(seven, false);
    Settle();
    const std::string after = m_engine.GetCommandLine()->GetItem(0);
    EXPECT_NE(after, before);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back(), '7');
    EXPECT_EQ(Lines()->GetItem(0), after);
    EXPECT_FALSE(keys.GetDown(seven));
}

// The engine reads the folder; the mirror shows what it listed.
TEST_F(CommandFileMirrorEndToEnd, TheBrowserMirrorShowsTheEnginesFolder) {
    WriteFile(m_folder / "show.xml", "<show application=\"LantaraPro\"/>");
    WriteFile(m_folder / "ro.xml", "<show application=\"LantaraPro\" readonly=\"TRUE\"/>");
    WriteFile(m_folder / "other.xml", "<show application=\"Nobody\"/>");
    WriteFile(m_folder / "notes a.txt", std::string(1536, 'x'));
    WriteFile(m_folder / "sub" / "inner.xml", "<show application=\"LantaraPro\"/>");
    Settle();
    m_observer.AddSubject(Browser());

    Browser()->SetFilename(m_folder / "show.xml");
    Settle();
    EXPECT_EQ(Browser()->GetPath(), m_folder);
    auto size = [this](const char* name) { return std::to_string(fs::file_size(m_folder / name)); };
    const std::vector<SEntry> expected = {
        {"..", true, true, false, ""},
        {"sub", true, false, false, ""},
        {"notes a.txt", false, false, false, "1kB"},
        {"other.xml", false, false, false, size("other.xml")},
        {"ro.xml", false, true, true, size("ro.xml")},
        {"show.xml", false, true, false, size("show.xml")},
    };
    const std::vector<SEntry> listed = Entries();
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(Browser()->GetFilename(), m_folder / "show.xml");
    EXPECT_NE(Browser()->GetItem(5u)->GetDate(), CDate());
    std::vector<unsigned> codes = m_observer.TakeCodes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), ncFolder), codes.end());

    // Into the folder and back out through "..".
    Browser()->DblClick(1);
    Settle();
    EXPECT_EQ(Browser()->GetPath(), m_folder / "sub");
    EXPECT_EQ(Entries(), (std::vector<SEntry>{{"..", true, true, false, ""},
                                              {"inner.xml", false, true, false, size("show.xml")}}));
    codes = m_observer.TakeCodes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), ncFolder), codes.end());
    Browser()->DblClick(0);
    Settle();
    EXPECT_EQ(Browser()->GetPath(), m_folder);
    EXPECT_EQ(Browser()->GetCount(), expected.size());

    // Another filter: only the text file is valid among the files.
    Browser()->SetFilterExtension("txt");
    Settle();
    for (const SEntry& entry : Entries()) {
        if (!entry.directory) {
            EXPECT_EQ(entry.valid, entry.label == "notes a.txt") << entry;
        }
    }
    Browser()->SetFilterExtension("xml");

    // A file in another folder: the engine goes there and selects it.
    Browser()->SetFilename(m_folder / "sub" / "inner.xml");
    Settle();
    EXPECT_EQ(Browser()->GetPath(), m_folder / "sub");
    EXPECT_EQ(Browser()->GetSelected(), 1);
    EXPECT_EQ(Browser()->GetFilename(), m_folder / "sub" / "inner.xml");

    // The folder goes while it is listed: the mirror follows the engine.
    fs::remove_all(m_folder / "sub");
    Browser()->Refresh();
    Settle();
    EXPECT_LE(Browser()->GetCount(), 1u);
    EXPECT_EQ(Browser()->GetFilename(), fs::path());
    EXPECT_EQ(Settle(), 0);
}

// The folder a typed file name leads to; the engine keeps its browser to
// itself, so the mirror is held against the folder it was sent to.
TEST_F(CommandFileMirrorEndToEnd, TheBrowserRowsAgreeWithTheEngine) {
    Settle();
    Browser()->SetFilename(m_folder / "sub" / "x.xml");
    const CBaseFileBrowser reference(m_folder / "sub");
    ExpectMirrorRowsAgree(m_engine, m_root, CBaseFileBrowser::MirrorTable(),
                          CCmdItem(TCmdRecepient::FileBrowser, TCmdCommand::Notify), reference,
                          static_cast<const CBaseFileBrowser&>(*Browser()));
    EXPECT_EQ(Browser()->GetPath(), m_folder / "sub");
    EXPECT_EQ(Browser()->GetCounters().wrong_kind, 0u);
}

// A read-only show in the listed folder: every row of an entry asked and
// answered as the mirror does it. The engine keeps its browser to itself, so
// the entry is held against one that reads the same file.
TEST_F(CommandFileMirrorEndToEnd, TheEntryRowsAgreeWithTheEngine) {
    WriteFile(m_folder / "ro.xml", "<show application=\"LantaraPro\" readonly=\"TRUE\"/>");
    Settle();
    Browser()->SetFilename(m_folder / "ro.xml");
    Settle();
    ASSERT_EQ(Browser()->GetCount(), 3u);
    const CPrxFile& mirror = *Browser()->GetItem(2u);
    ASSERT_EQ(mirror.GetLabel(), "ro.xml");
    CFile reference(nullptr);
    reference.SetPath(m_folder / "ro.xml", true);
    ASSERT_TRUE(reference.GetValid());
    ASSERT_TRUE(reference.GetReadOnly());
    CCmdItem address(TCmdRecepient::File, TCmdCommand::Notify);
    address.SetIndex(2);
    ExpectMirrorRowsAgree(m_engine, m_root, CBaseFile::MirrorTable(), address, static_cast<const CBaseFile&>(reference),
                          static_cast<const CBaseFile&>(mirror));
    EXPECT_EQ(mirror.GetCounters().wrong_kind, 0u);
}

// Another import filter and a progress under way; the show path, answered
// by the engine part's own code, agrees too.
TEST_F(CommandFileMirrorEndToEnd, TheShowFileRowsAgreeWithTheEngine) {
    CFileManager& engine_files = *m_engine.GetFileManager();
    Settle();
    Files()->SaveAs(m_folder / "rows.xml");
    Settle();
    engine_files.WaitForSave();
    engine_files.OnClock(0.025f);
    engine_files.SetImportFilter("fg");
    engine_files.SetProgress(0.5f);
    const CCmdItem address(TCmdRecepient::FileManager, TCmdCommand::Notify);
    for (const CMirrorTable<CBaseFileManager>* table :
         {&CBaseFileManager::MirrorTable(), &CBaseFileManager::ReportedTable()}) {
        ExpectMirrorRowsAgree(m_engine, m_root, *table, address, static_cast<const CBaseFileManager&>(engine_files),
                              static_cast<const CBaseFileManager&>(*Files()));
    }
    EXPECT_EQ(Files()->GetImportFilter(), "fg");
    EXPECT_EQ(Files()->GetProgress(), 0.5f);
    EXPECT_EQ(Files()->GetPath(), (m_folder / "rows.xml").string());
    EXPECT_EQ(Files()->GetCounters().wrong_kind, 0u);
}

// A staged load moves the mirrored progress from 0 up and back below 0,
// each step told with 71.
TEST_F(CommandFileMirrorEndToEnd, AStagedLoadShowsItsProgress) {
    const fs::path show = m_folder / "staged show.xml";
    CFileManager& engine_files = *m_engine.GetFileManager();
    Settle();
    Files()->SaveAs(show);
    Settle();
    engine_files.WaitForSave();
    engine_files.OnClock(0.025f);
    Settle();
    ASSERT_TRUE(fs::exists(show));
    EXPECT_EQ(Files()->GetPath(), show.string());

    std::vector<float> progress;
    m_observer.AddSubject(Files());
    m_observer.on_notice = [&](CSubject*, unsigned code) {
        if (code == ncProgress) {
            progress.push_back(Files()->GetProgress());
        }
    };
    Files()->Load(show);
    Settle();
    for (int cycle = 0; cycle < 100 && engine_files.IsLoading(); ++cycle) {
        engine_files.WaitForDocument();
        engine_files.OnClock(0.025f);
        Settle();
    }
    ASSERT_FALSE(engine_files.IsLoading());
    ASSERT_GE(progress.size(), 3u);
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_LT(progress.back(), 0.0f);
    // Up while the load runs, then nothing but values below 0.
    const auto end = std::find_if(progress.begin(), progress.end(), [](float p) { return p < 0.0f; });
    EXPECT_EQ(std::adjacent_find(progress.begin(), end, std::greater_equal<float>()), end);
    EXPECT_GT(end - progress.begin(), 2);
    EXPECT_TRUE(std::all_of(end, progress.end(), [](float p) { return p < 0.0f; }));
    EXPECT_EQ(Files()->GetProgress(), engine_files.GetProgress());
    EXPECT_FALSE(m_root.CanUndo());
}

// The real engine thread: the GUI pumps its frames, bounded in time.
TEST(CommandLineMirrorEngineThread, FollowsTypedLines) {
    CApp::i_clock = std::make_unique<CClock>();
    CApp::RefreshClock();
    auto engine = std::make_unique<CEngine>(0, nullptr);
    {
        CProxyLantara root(engine.get());
        engine->SetProxy(&root);
        CPrxCommandLine& lines = *root.GetCommandLine();
        auto pump_until = [&](const std::function<bool()>& done) {
            const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!done() && std::chrono::steady_clock::now() < give_up) {
                engine->OnClockUi(0.04f);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            return done();
        };
        // The banner, and whatever the start added in front of it (a show
        // that an earlier test saved is loaded again).
        EXPECT_TRUE(pump_until([&] { return lines.GetCount() >= 1 && !lines.GetItem(lines.GetCount() - 1).empty(); }));
        for (const char* typed : {"1", "2", "3"}) {
            lines.Feed(typed);
            lines.Enter();
        }
        auto typed_three = [&] {
            for (unsigned i = 1; i < lines.GetCount(); ++i) {
                if (lines.GetItem(i).find('3') != std::string::npos) {
                    return lines.GetCount() >= 4;
                }
            }
            return false;
        };
        EXPECT_TRUE(pump_until(typed_three)) << lines.GetCount();
        engine->SetProxy(nullptr);
        engine.reset();
    }
    CEngineTestEnvironment::SetClock(CDate(2024, 6, 1), CTime(12, 0, 0));
}

} // namespace command_file_mirror_end_to_end_test
