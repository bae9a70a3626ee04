/*
 * Checks how the file browser lists, validates, selects and renames real files in a folder made
 * for the test. A test puts files on disk, calls Refresh so that the browser rereads the folder,
 * and then looks at the entries by position or by name. Requests go in as CCmdItem values through
 * Receive, and what the browser reports comes back through the engine's GUI queue, which Drain
 * empties. That queue accumulates, so tests that judge reports drain it first. Entries are looked
 * up anew after a refresh, because a refresh releases the old ones.
 */
#include "engine/core/FileBrowser.h"

#include "app/AppTestSupport.h"
#include "engine/TestEngine.h"
#include "engine/core/File.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace file_browser_test {

// Binary mode puts the bytes on disk as given, so sizes can be predicted from the string's length.
// An existing file is replaced whole, and the stream closes on return, so a Refresh right after
// sees the finished file. The parent folder must already exist.
void WriteFile(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// The size is cut down to whole units, not rounded: 2047 / 1024 gives 1, so "1kB", and 1048575 is
// still "1023kB", one byte short of a megabyte. MB is the largest unit in use here, so the highest
// 32-bit size, 4294967295, divides by 1048576 to "4095MB".
TEST(BaseFile, SizeTextTakesWholeUnitsWithoutBlank) {
    const struct {
        uint32_t size;
        const char* text;
    } cases[] = {{0, "0"},      {512, "512"},        {1023, "1023"},   {1024, "1kB"},
                 {2047, "1kB"}, {1048575, "1023kB"}, {1048576, "1MB"}, {4294967295u, "4095MB"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CBaseFile::SizeToString(c.size), c.text) << c.size;
    }
}

// Fixture with one engine and one browser that looks at an empty "shows" folder below the
// environment's home. The base set-up has to run first, because it comes before the first use of
// m_home.
class FileBrowser : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        m_engine = std::make_unique<CTestEngine>();
        m_folder = m_home / "shows";
        fs::create_directories(m_folder);
        // The browser is given a bare pointer to the engine, so the engine must exist before it
        // and outlive it.
        m_browser = std::make_unique<CFileBrowser>(m_engine.get());
        m_browser->SetPath(m_folder);
        // Throws away what the set-up itself reported, so that a test's first Drain starts from an
        // empty queue.
        Drain();
    }

    // Takes things down in the reverse order of SetUp: the browser goes before the engine it
    // points to, and both go before the environment they were built in.
    void TearDown() override {
        m_browser.reset();
        m_engine.reset();
        CAppEnvironment::TearDown();
    }

    // The items sent to the GUI since the last call.
    std::vector<CCmdItem> Drain() {
        // The engine hands over whole macros. Their items are copied into one flat list in sending
        // order, so tests can index replies without caring how they were grouped.
        std::vector<CCmdItem> items;
        m_engine->DrainToGui([&items](const CCmdMacro& macro) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                items.push_back(macro.GetItem(i));
            }
        });
        return items;
    }

    // Codes the browser itself notified since the last call.
    std::vector<unsigned> BrowserCodes() {
        // This empties the whole queue, not just the browser's share: replies and items for other
        // recipients are dropped too. Call Drain instead when a test needs both.
        std::vector<unsigned> codes;
        for (const CCmdItem& item : Drain()) {
            if (item.GetRecepient() == TCmdRecepient::FileBrowser && item.GetCommand() == TCmdCommand::Notify) {
                codes.push_back(item.GetArgument1().GetUnsigned());
            }
        }
        return codes;
    }

    // Returns the labels in list order, so a label's position here is the index that Click,
    // DblClick and GetItem take.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < m_browser->GetCount(); ++i) {
            labels.push_back(m_browser->GetItem(i)->GetLabel());
        }
        return labels;
    }

    // Calls Receive directly rather than queueing, so the effect is there when this returns. An
    // index of -1 addresses the browser itself; requests to a single entry pass
    // TCmdRecepient::File and the entry's position.
    void Command(TCmdCommand command, const CArg& argument = CArg(), TCmdRecepient to = TCmdRecepient::FileBrowser,
                 int index = -1) {
        CCmdItem item(to, command);
        item.SetIndex(index);
        item.SetArgument1(argument);
        m_browser->Receive(item);
    }

    // Declared before the browser on purpose: members are destroyed in reverse order, so the
    // browser would go first even without TearDown.
    std::unique_ptr<CTestEngine> m_engine;
    std::unique_ptr<CFileBrowser> m_browser;
    fs::path m_folder;
};

TEST_F(FileBrowser, StartsInTheDataFolderWithoutSelection) {
    // A browser of its own, because the fixture's has already been moved to another folder by
    // SetPath.
    CFileBrowser browser(m_engine.get());
    EXPECT_EQ(browser.GetPath(), CApp::GetPathApplicationData());
    EXPECT_EQ(browser.GetFilename(), CApp::GetPathApplicationData() / "show.xml");
    EXPECT_EQ(browser.GetFilterExtension(), "xml");
    EXPECT_EQ(browser.GetSelection(), -1);
}

TEST_F(FileBrowser, ListsFoldersFirstThenUpperCasedLabels) {
    // The files are created out of order, so the expected list can come from sorting alone.
    // Folders are sorted in byte order, where '-' (0x2D) comes before '.' (0x2E), which is why the
    // up entry can't be assumed to sit at index 0.
    WriteFile(m_folder / "b.xml", "");
    WriteFile(m_folder / "A.xml", "");
    WriteFile(m_folder / ".hidden", "");
    fs::create_directory(m_folder / "c");
    // A folder name below "." in byte order comes before the up entry.
    fs::create_directory(m_folder / "-early");
    m_browser->Refresh();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"-early", "..", "c", ".hidden", "A.xml", "b.xml"}));
    // Index 1 is the up entry, behind "-early". It counts as a folder and as valid although no
    // extension filter could match it.
    EXPECT_TRUE(m_browser->GetItem(1)->GetDirectory());
    EXPECT_TRUE(m_browser->GetItem(1)->GetValid());
    EXPECT_EQ(m_browser->GetItem(2)->GetSize(), "0");
}

TEST_F(FileBrowser, OnlyAFolderOfFourOrMoreCharactersGetsTheUpEntry) {
    // The root path is one character long and so falls below the limit of four. The fixture's
    // folder is longer, and although it is empty it lists the up entry.
    m_browser->SetPath("/");
    ASSERT_EQ(m_browser->GetPath(), fs::path("/"));
    for (unsigned i = 0; i < m_browser->GetCount(); ++i) {
        EXPECT_NE(m_browser->GetItem(i)->GetLabel(), "..");
    }
    m_browser->SetPath(m_folder);
    EXPECT_EQ(Labels(), (std::vector<std::string>{".."}));
    // A folder that went away lists nothing at all.
    fs::remove(m_folder);
    m_browser->Refresh();
    // The path is still long enough for an up entry, but a folder that can't be read gets none.
    EXPECT_EQ(m_browser->GetCount(), 0u);
}

TEST_F(FileBrowser, ReadsSizeDateAndKindOfEveryEntry) {
    // Exactly 1024 bytes, the smallest size that is shown in kB.
    WriteFile(m_folder / "k.bin", std::string(1024, 'x'));
    fs::create_symlink(m_folder / "nowhere", m_folder / "dangling");
    fs::create_directory(m_folder / "real");
    fs::create_directory_symlink(m_folder / "real", m_folder / "linked");
    // An age of 240 hours sets the file's date apart from the day of the run, so a date taken from
    // the clock instead of the file would be noticed.
    const auto ten_days_ago = fs::file_time_type::clock::now() - std::chrono::hours(240);
    fs::last_write_time(m_folder / "k.bin", ten_days_ago);
    m_browser->Refresh();

    // Looking up an entry by name ignores case: "K.BIN" finds "k.bin".
    const CFile* file = m_browser->GetItem("K.BIN");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetSize(), "1kB");
    EXPECT_FALSE(file->GetDirectory());
    EXPECT_EQ(file->GetDate(), CDate(m_folder / "k.bin"));
    // Guards the line above: two dates that both failed to be read could be equal as well.
    EXPECT_NE(file->GetDate(), CDate());
    // A link leading nowhere is an empty, invalid file; one to a folder is a folder.
    const CFile* dangling = m_browser->GetItem("dangling");
    ASSERT_NE(dangling, nullptr);
    EXPECT_FALSE(dangling->GetDirectory());
    EXPECT_FALSE(dangling->GetValid());
    EXPECT_EQ(dangling->GetSize(), "0");
    EXPECT_TRUE(m_browser->GetItem("linked")->GetDirectory());
}

// One validation case: a file of this name and content is listed under this extension filter, and
// the two flags say what its entry must report. The strings are bare pointers, so whatever they
// point to must outlive the test run.
struct SValidation {
    const char* name;
    const char* content;
    const char* filter;
    bool valid;
    bool read_only;
};

class FileValidation : public FileBrowser, public testing::WithParamInterface<SValidation> {};

TEST_P(FileValidation, TellsShowsOfTheFamilyAndTheirReadOnlyMark) {
    const SValidation& c = GetParam();
    // The filter is set before Refresh because validity is worked out as the entries are read. The
    // first Refresh after the change therefore shows the result under the new filter.
    WriteFile(m_folder / c.name, c.content);
    CCmdItem filter(TCmdRecepient::FileBrowser, TCmdCommand::ccSetFilter);
    filter.SetArgument1(CArg(c.filter));
    m_browser->Receive(filter);
    m_browser->Refresh();
    const CFile* file = m_browser->GetItem(c.name);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetValid(), c.valid);
    EXPECT_EQ(file->GetReadOnly(), c.read_only);
}

// A show root over a hundred thousand nested elements: too deep to read.
const std::string c_deep_show = "<show application=\"LantaraPro\">" + [] {
    std::string levels;
    for (int i = 0; i < 100000; ++i) {
        levels += "<n>";
    }
    for (int i = 0; i < 100000; ++i) {
        levels += "</n>";
    }
    return levels;
}() + "</show>";

// The rows show that the extension, the filter and the read-only value "TRUE" match in any case,
// while "yes" is no read-only mark. The mark is reported even for a show whose application is
// missing. Content decides for xml files: root name, application name and readability. A gif is
// valid by its extension, without being parsed as a show. A file named just "xml" has no extension
// and fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileValidation,
    testing::Values(SValidation{"x.XML", "<show application=\"LantaraPro\" readonly=\"TRUE\"/>", "xml", true, true},
                    SValidation{"x.xml", "<show readonly=\"true\"/>", "xml", false, true},
                    SValidation{"x.xml", "<show application=\"LantaraPro\" readonly=\"yes\"/>", "xml", true, false},
                    SValidation{"x.xml", "<show application=\"Gorvath\"/>", "XML", true, false},
                    SValidation{"x.xml", "<show application=\"Nobody\"/>", "xml", false, false},
                    SValidation{"x.xml", "<orvel application=\"LantaraPro\"/>", "xml", false, false},
                    SValidation{"x.xml", "not xml at all <", "xml", false, false},
                    SValidation{"x.xml", "", "xml", false, false},
                    SValidation{"x.xml", c_deep_show.c_str(), "xml", false, false},
                    SValidation{"a.gif", "GIF89a", "gif", true, false},
                    SValidation{"x.xml", "<show application=\"LantaraPro\"/>", "gif", false, false},
                    SValidation{"xml", "<show application=\"LantaraPro\"/>", "xml", false, false}));

TEST_F(FileBrowser, AnEntryWithoutBrowserValidatesWithoutFilter) {
    // This filter would reject x.xml in the fixture's browser. The entry below is built with a
    // null browser, so it has no filter to apply and is judged by its content alone. Its index is
    // -1 because it belongs to no list.
    m_browser->SetFilterExtension("gif");
    WriteFile(m_folder / "x.xml", "<show application=\"LantaraPro\"/>");
    CFile entry(nullptr);
    entry.SetPath(m_folder / "x.xml", true);
    EXPECT_TRUE(entry.GetValid());
    EXPECT_EQ(entry.GetIndex(), -1);
}

TEST_F(FileBrowser, ARefreshRereadsOnlyFilesThatChanged) {
    const fs::path show = m_folder / "s.xml";
    WriteFile(show, "<show application=\"LantaraPro\"/>");
    m_browser->Refresh();
    ASSERT_TRUE(m_browser->GetItem("s.xml")->GetValid());

    // Same size and write time: the earlier result stands.
    const auto written = fs::last_write_time(show);
    const auto size = fs::file_size(show);
    // The new content would be invalid, yet it has the same length as the old one: both
    // application names are ten letters long. With the write time put back as well, nothing the
    // browser compares has changed.
    WriteFile(show, "<show application=\"Nobody1234\"/>");
    ASSERT_EQ(fs::file_size(show), size);
    fs::last_write_time(show, written);
    m_browser->Refresh();
    EXPECT_TRUE(m_browser->GetItem("s.xml")->GetValid());

    // A full second is moved, so the step is visible even where the file system stores coarse
    // times.
    fs::last_write_time(show, written + std::chrono::seconds(1));
    m_browser->Refresh();
    EXPECT_FALSE(m_browser->GetItem("s.xml")->GetValid());
    WriteFile(show, "<show application=\"LantaraPro\" readonly=\"true\"/>");
    // The write time is set back to the value of the last listing. The added readonly attribute
    // makes the file longer, so a changed size alone must lead to a new read.
    fs::last_write_time(show, written + std::chrono::seconds(1));
    m_browser->Refresh();
    EXPECT_TRUE(m_browser->GetItem("s.xml")->GetReadOnly());
}

// The file the program has just written is listed as a valid show without
// being read back, while it stays as written, and only under its filter.
TEST_F(FileBrowser, AFileJustWrittenIsKnownWithoutReadingIt) {
    const fs::path show = m_folder / "saved.xml";
    // Not a show at all: only the browser's knowledge makes it valid.
    WriteFile(show, "written");
    // What the browser is told holds for this exact path, size and write time.
    m_browser->KnowShowFile(show, fs::file_size(show), fs::last_write_time(show));
    m_browser->Refresh();
    ASSERT_NE(m_browser->GetItem("saved.xml"), nullptr);
    EXPECT_TRUE(m_browser->GetItem("saved.xml")->GetValid());
    EXPECT_FALSE(m_browser->GetItem("saved.xml")->GetReadOnly());

    // One second later the stored time no longer matches, so the file is read again, and "written"
    // is no show.
    fs::last_write_time(show, fs::last_write_time(show) + std::chrono::seconds(1));
    m_browser->Refresh();
    EXPECT_FALSE(m_browser->GetItem("saved.xml")->GetValid());

    m_browser->SetFilterExtension("gif");
    // Size and time match once more, but the browser now filters for gif, and an xml file stays
    // invalid under it even when known.
    m_browser->KnowShowFile(show, fs::file_size(show), fs::last_write_time(show));
    m_browser->Refresh();
    EXPECT_FALSE(m_browser->GetItem("saved.xml")->GetValid());
}

TEST_F(FileBrowser, AUniqueNameSkipsListedNamesOfAnyCase) {
    // Numbering starts at 01. Names are compared with the listed entries ignoring case, so
    // SHOW02.XML takes number 02 and the next free name is show03.xml. The files count once
    // Refresh has listed them.
    EXPECT_EQ(m_browser->GetUniqueFilename(), m_folder / "show01.xml");
    WriteFile(m_folder / "show01.xml", "");
    WriteFile(m_folder / "SHOW02.XML", "");
    m_browser->Refresh();
    EXPECT_EQ(m_browser->GetUniqueFilename(), m_folder / "show03.xml");
}

TEST_F(FileBrowser, ClicksSelectInRangeOrNothing) {
    WriteFile(m_folder / "a.xml", "");
    m_browser->Refresh();
    Drain();
    // The list holds the up entry at 0 and a.xml at 1. The rows build on each other: the first
    // click selects 1 and sends code 38, the same click again sends nothing, 2 is out of range and
    // clears the selection with a report, and -1 finds it already cleared and stays silent. The up
    // entry at 0 can be selected like any other.
    const struct {
        float index;
        int selection;
        std::vector<unsigned> codes;
    } cases[] = {{1.0f, 1, {38}}, {1.0f, 1, {}}, {2.0f, -1, {38}}, {-1.0f, -1, {}}, {0.0f, 0, {38}}};
    for (const auto& c : cases) {
        Command(TCmdCommand::Click, CArg(c.index));
        EXPECT_EQ(m_browser->GetSelection(), c.selection) << c.index;
        EXPECT_EQ(BrowserCodes(), c.codes) << c.index;
    }
    Command(TCmdCommand::ccSetSelection, CArg(1.0f));
    EXPECT_EQ(m_browser->GetSelection(), 1);
}

TEST_F(FileBrowser, DoubleClicksEnterFoldersAndOnlySelectFiles) {
    fs::create_directory(m_folder / "sub");
    WriteFile(m_folder / "sub" / "inner.xml", "");
    WriteFile(m_folder / "a.xml", "");
    m_browser->Refresh();
    ASSERT_EQ(Labels(), (std::vector<std::string>{"..", "sub", "a.xml"}));

    // Index 2 is the file: it gets selected and the folder stays. Index 1 is a folder: the path
    // moves into it and the selection is cleared, since the old index would mean another entry in
    // the new list.
    Command(TCmdCommand::DblClick, CArg(2.0f));
    EXPECT_EQ(m_browser->GetPath(), m_folder);
    EXPECT_EQ(m_browser->GetSelection(), 2);

    Command(TCmdCommand::DblClick, CArg(1.0f));
    EXPECT_EQ(m_browser->GetPath(), m_folder / "sub");
    EXPECT_EQ(m_browser->GetSelection(), -1);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"..", "inner.xml"}));

    // Index 0 is the up entry, which leads back to the parent folder.
    Command(TCmdCommand::DblClick, CArg(0.0f));
    EXPECT_EQ(m_browser->GetPath(), m_folder);
    EXPECT_EQ(m_browser->GetSelection(), -1);
}

TEST_F(FileBrowser, SetFilenameMovesToTheFileAndSelectsIt) {
    fs::create_directory(m_folder / "sub");
    WriteFile(m_folder / "sub" / "Show.xml", "");
    WriteFile(m_folder / "here.xml", "");
    m_browser->Refresh();
    Drain();

    // In the current folder: no new listing, only the selection.
    Command(TCmdCommand::SetFilename, CArg((m_folder / "HERE.XML").string()));
    EXPECT_EQ(BrowserCodes(), (std::vector<unsigned>{38}));
    EXPECT_EQ(m_browser->GetItem(static_cast<unsigned>(m_browser->GetSelection()))->GetLabel(), "here.xml");

    Command(TCmdCommand::SetFilename, CArg((m_folder / "sub" / "show.xml").string()));
    EXPECT_EQ(m_browser->GetPath(), m_folder / "sub");
    EXPECT_EQ(m_browser->GetItem(static_cast<unsigned>(m_browser->GetSelection()))->GetLabel(), "Show.xml");

    // A folder that does not exist changes nothing.
    Command(TCmdCommand::SetFilename, CArg((m_folder / "gone" / "x.xml").string()));
    EXPECT_EQ(m_browser->GetPath(), m_folder / "sub");
}

TEST_F(FileBrowser, AnswersItsOwnAndItsEntriesGetRequests) {
    WriteFile(m_folder / "a.xml", "<show application=\"LantaraPro\" readonly=\"true\"/>");
    m_browser->Refresh();
    // Selects a.xml so that the ccGetSelection request below has 1 to answer.
    Command(TCmdCommand::Click, CArg(1.0f));
    Drain();

    Command(TCmdCommand::GetCount);
    Command(TCmdCommand::ccGetPath);
    Command(TCmdCommand::ccGetSelection);
    // The order of this table fixes the reply numbers 3 to 9 checked below. Click is the eighth
    // command but sends no reply when addressed to an entry, hence 3 + 7 = 10 replies.
    const TCmdCommand entry_commands[] = {TCmdCommand::GetLabel,       TCmdCommand::ccGetDate,  TCmdCommand::ccGetSize,
                                          TCmdCommand::ccGetDirectory, TCmdCommand::ccGetValid, TCmdCommand::ccGetTime,
                                          TCmdCommand::ccGetReadOnly,  TCmdCommand::Click};
    for (TCmdCommand command : entry_commands) {
        Command(command, CArg(), TCmdRecepient::File, 1);
    }
    // Out of range: dropped.
    Command(TCmdCommand::GetLabel, CArg(), TCmdRecepient::File, 2);
    Command(TCmdCommand::GetLabel, CArg(), TCmdRecepient::File, -1);

    const std::vector<CCmdItem> replies = Drain();
    ASSERT_EQ(replies.size(), 10u);
    EXPECT_EQ(replies[0].GetArgument1().GetUnsigned(), 2u);
    EXPECT_EQ(replies[1].GetArgument1().GetString(), m_folder.string());
    EXPECT_EQ(static_cast<float>(replies[2].GetArgument1()), 1.0f);
    const CFile* file = m_browser->GetItem(1u);
    // Over the command interface an entry's label is its full path, whereas CFile::GetLabel
    // returns the bare name.
    EXPECT_EQ(replies[3].GetArgument1().GetString(), (m_folder / "a.xml").string());
    EXPECT_EQ(replies[3].GetIndex(), 1);
    EXPECT_EQ(replies[4].GetArgument1().GetDate(), file->GetDate());
    // The size is answered in bytes, not as the shortened text.
    EXPECT_EQ(replies[5].GetArgument1().GetUnsigned(), file->GetSizeBytes());
    EXPECT_FALSE(static_cast<bool>(replies[6].GetArgument1()));
    EXPECT_TRUE(static_cast<bool>(replies[7].GetArgument1()));
    EXPECT_EQ(replies[8].GetArgument1().GetTime(), file->GetTime());
    EXPECT_TRUE(static_cast<bool>(replies[9].GetArgument1()));
}

TEST_F(FileBrowser, ARefreshReleasesEntriesLastFirstThenAnnouncesTheList) {
    WriteFile(m_folder / "a.xml", "");
    m_browser->Refresh();
    Drain();
    Command(TCmdCommand::Refresh);
    std::vector<std::pair<int, unsigned>> reports;
    for (const CCmdItem& item : Drain()) {
        reports.emplace_back(item.GetIndex(), item.GetArgument1().GetUnsigned());
    }
    // Entry 1 (a.xml) and then entry 0 (the up entry) report code 6 as they go, and index -1 with
    // code 0 stands for the whole list. A receiver that drops entries from the end therefore keeps
    // its remaining indexes right.
    EXPECT_EQ(reports, (std::vector<std::pair<int, unsigned>>{{1, 6}, {0, 6}, {-1, 0}}));
}

TEST_F(FileBrowser, ARenameTakesOnePlainFreeName) {
    WriteFile(m_folder / "a.xml", "A");
    WriteFile(m_folder / "b.xml", "B");
    m_browser->Refresh();
    CFile* file = m_browser->GetItem("a.xml");
    ASSERT_NE(file, nullptr);
    // The empty name, the two dot names, a name with a folder in it and the name of an existing
    // file are all turned down.
    for (const char* refused : {"", ".", "..", "sub/c.xml", "b.xml"}) {
        EXPECT_FALSE(file->SetLabel(refused)) << refused;
    }
    // A plain rename may replace an existing target, so the content of b.xml is checked, not just
    // the refusal.
    EXPECT_EQ(std::ifstream(m_folder / "b.xml").get(), 'B');
    Drain();
    EXPECT_TRUE(file->SetLabel("c.xml"));
    // The entry follows its file to the new path without a Refresh, so the pointer stays usable,
    // and one report with code 1100 tells the GUI.
    EXPECT_EQ(file->GetPath(), m_folder / "c.xml");
    EXPECT_TRUE(fs::exists(m_folder / "c.xml"));
    EXPECT_FALSE(fs::exists(m_folder / "a.xml"));
    const std::vector<CCmdItem> reports = Drain();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].GetArgument1().GetUnsigned(), 1100u);
}

} // namespace file_browser_test
