/*
 * Runs the firmware library against real folders and a real log file, and checks what it unpacks,
 * lists, logs and reports. A test first writes a package into the shared resources, then
 * constructs the library, because the constructor does the unpacking, loading and first report.
 * Reports travel through the test engine's queue to the GUI, from which the tests drain them;
 * draining also separates one phase of a test from the next. The fixture replaces the program-wide
 * platform, version and logger, so these tests cannot run side by side in one process.
 */
#include "engine/device/FirmwareManager.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Logger.h"
#include "app/Platform.h"
#include "engine/TestEngine.h"
#include "engine/device/DeviceContext.h"
#include "engine/device/FirmwarePackage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;

// Both overrides do nothing, so code under test cannot start a browser or a shell.
class CFirmwareTestPlatform : public CPlatform {
public:
    CFirmwareTestPlatform() : CPlatform(osLinux) {}
    void OpenUrl(const std::string&) override {}
    void RunInShell(const fs::path&) override {}
};

// One report to the GUI, reduced to what the tests compare.
struct CFirmwareNotice {
    // For a notification the value is its code, such as ncList; for a reply it is the answer
    // itself, such as a count or a size.
    TCmdRecepient recipient;
    TCmdCommand command;
    int index;
    unsigned value;
    bool operator==(const CFirmwareNotice& other) const {
        return recipient == other.recipient && command == other.command && index == other.index && value == other.value;
    }
};

// GoogleTest finds this by argument-dependent lookup and uses it when a comparison fails, so it
// has to stay in the namespace of the struct.
void PrintTo(const CFirmwareNotice& n, std::ostream* out) {
    *out << static_cast<int>(n.recipient) << "/" << static_cast<int>(n.command) << "/" << n.index << "/" << n.value;
}

// An engine root made in the test environment's folders, then data and
// resource folders of the test's own, a running version of 2.0.0 and a log
// that the test reads back.
class FirmwareManagerTest : public testing::Test {
protected:
    // The engine is made before the platform is swapped, so its own start-up happens outside the
    // test's folders, and draining it discards whatever that start-up reported.
    void SetUp() override {
        m_engine = std::make_unique<CTestEngine>();
        m_context.root = m_engine.get();
        m_engine->DrainToGui([](const CCmdMacro&) {});
        std::string pattern = std::string(std::getenv("HOME")) + "/library-XXXXXX";
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the
        // pattern holds the real folder name only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_home = pattern;
        m_saved_platform = std::move(CApp::i_platform);
        auto platform = std::make_unique<CFirmwareTestPlatform>();
        // The paths are settled before the platform is installed, so the fixture never exposes one
        // without paths. Resources lie below the temporary home as well, which lets TearDown
        // remove everything at once.
        platform->DeterminePaths(m_home.string(), (m_home / "res" / "LantaraPro").string(), "LantaraPro");
        CApp::i_platform = std::move(platform);
        m_saved_version = CApp::i_version;
        CApp::i_version = CVersion(2, 0, 0);
        CApp::i_logger = std::make_unique<CLogger>(2);
        m_log = CApp::GetPathApplicationData() / "Logs" / CApp::i_logger->GetFileName();
    }

    // The engine goes first, while the platform and logger it was used with still exist. Reset
    // also copes with a test that has already dropped the engine. The folder goes last, after the
    // logger.
    void TearDown() override {
        m_engine.reset();
        CApp::i_logger.reset();
        CApp::i_platform = std::move(m_saved_platform);
        CApp::i_version = m_saved_version;
        fs::remove_all(m_home);
    }

    static fs::path Library() { return CApp::GetPathCommonData() / "Firmware"; }
    static fs::path Factory() { return Library() / "Factory"; }
    static fs::path User() { return Library() / "User"; }
    static fs::path Shared() { return CApp::GetPathResourcesShared() / "firmware"; }
    static fs::path PackagePath() { return Shared() / "firmwares.zip"; }

    // A failing assertion here returns from this helper only; the calling test records the failure
    // and carries on.
    static void Package(const std::vector<CPackageEntry>& entries) {
        fs::create_directories(Shared());
        ASSERT_TRUE(WritePackage(PackagePath(), entries));
    }

    // Pennant Touch sorts first, then Vennix3 1.10.0 before 1.2.0.
    static std::vector<CPackageEntry> ThreeDescriptors() {
        // The package order is b, a, c and the sorted order a, c, b, so neither package order nor
        // file name order can pass by accident. Versions 1.10.0 and 1.2.0 tell a numeric
        // comparison from a textual one, which would take 1.2.0 as the higher.
        return {{"b.xml", DescriptorText("Vennix3", "1.2.0", "20200101")},
                {"a.xml", DescriptorText("Pennant Touch", "2.0.0", "20190101")},
                {"c.xml", DescriptorText("Vennix3", "1.10.0", "")}};
    }

    static std::vector<std::string> Labels(const CFirmwareManager& library) {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < library.GetCount(); ++i) {
            labels.push_back(library.GetItem(i)->GetLabel());
        }
        return labels;
    }

    // Saving comes first because the messages are read back from the file. The tag with its
    // trailing space is 18 characters long, so the substring starts at the message proper and
    // drops anything before the tag too.
    std::vector<std::string> FirmwareLog() const {
        CApp::i_logger->Save();
        std::vector<std::string> messages;
        std::ifstream in(m_log);
        for (std::string line; std::getline(in, line);) {
            const auto at = line.find("[FirmwareManager] ");
            if (at != std::string::npos) {
                messages.push_back(line.substr(at + 18));
            }
        }
        return messages;
    }

    // Matches a whole message, not a part of one. The log grows through the test, so a message
    // from an earlier step matches as well.
    bool Logged(const std::string& message) const {
        const std::vector<std::string> log = FirmwareLog();
        return std::find(log.begin(), log.end(), message) != log.end();
    }

    // Every item queued for the GUI since the last call, all of its macros.
    std::vector<CFirmwareNotice> Reports() {
        // Draining empties the queue, so a call whose result is ignored serves to discard earlier
        // reports.
        std::vector<CFirmwareNotice> reports;
        m_engine->DrainToGui([&](const CCmdMacro& macro) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                const CCmdItem& item = macro.GetItem(i);
                reports.push_back(
                    {item.GetRecepient(), item.GetCommand(), item.GetIndex(), item.GetArgument1().GetUnsigned()});
            }
        });
        return reports;
    }

    static CCmdItem Request(TCmdRecepient recipient, TCmdCommand command, int index = -1) {
        CCmdItem item(recipient, command);
        item.SetIndex(index);
        return item;
    }

    std::unique_ptr<CTestEngine> m_engine;
    // The library reports through the engine's root.
    SDeviceContext m_context;
    std::unique_ptr<CPlatform> m_saved_platform;
    CVersion m_saved_version;
    fs::path m_home;
    fs::path m_log;
};

const CFirmwareNotice c_list_changed{TCmdRecepient::FirmwareManager, TCmdCommand::Notify, -1, ncList};

// The second constructor argument is false for the library's own folders and true for the shared
// ones.
TEST_F(FirmwareManagerTest, FirstStartUnpacksListsAndSorts) {
    Package(ThreeDescriptors());
    CFirmwareManager library(m_context, false);
    for (const CPackageEntry& entry : ThreeDescriptors()) {
        EXPECT_EQ(ReadTextFile(Factory() / entry.name), entry.data) << entry.name;
    }
    // The stored version is what the next start compares with the running one to decide whether to
    // unpack.
    EXPECT_EQ(ReadTextFile(Library() / "version.txt"), "2.0.0");
    EXPECT_TRUE(fs::is_directory(User()));
    EXPECT_EQ(Labels(library), (std::vector<std::string>{"a.xml", "c.xml", "b.xml"}));
    EXPECT_EQ(library.GetItem(2)->GetDate(), CDate(2020, 1, 1));
    EXPECT_TRUE(Logged("Loading from \"" + CApp::GetPathCommonData().string() + "\""));
    EXPECT_TRUE(Logged("3 firmwares loaded"));
    EXPECT_EQ(Reports(), (std::vector<CFirmwareNotice>{c_list_changed}));

    // Lookup by name ignores case but needs the extension, and index 3 is the first one past a
    // list of three.
    EXPECT_EQ(library.GetItem("C.XML"), library.GetItem(1));
    EXPECT_EQ(library.GetItem("c"), nullptr);
    EXPECT_EQ(library.GetItem(3), nullptr);
    EXPECT_EQ(library.IndexOf(library.GetItem(2)), 2);
}

TEST_F(FirmwareManagerTest, UnpacksOnlyWhenTheProgramIsNewer) {
    Package(ThreeDescriptors());
    { CFirmwareManager first(m_context, false); }
    // The deleted file is the probe: if the second start unpacked again at the same version, a.xml
    // would be back in the list.
    fs::remove(Factory() / "a.xml");
    {
        CFirmwareManager second(m_context, false);
        EXPECT_EQ(Labels(second), (std::vector<std::string>{"c.xml", "b.xml"}));
    }
    // 2.0.1 is above the stored 2.0.0, so the package is unpacked again, which restores a.xml and
    // brings the count back to 3.
    CApp::i_version = CVersion(2, 0, 1);
    CFirmwareManager third(m_context, false);
    EXPECT_EQ(third.GetCount(), 3u);
    EXPECT_EQ(ReadTextFile(Library() / "version.txt"), "2.0.1");
}

TEST_F(FirmwareManagerTest, RefreshReadsTheUserFolder) {
    Package(ThreeDescriptors());
    CFirmwareManager library(m_context, false);
    // Each temporary stream closes at the end of its statement, so the text is on disk before the
    // refresh. The extension is matched without regard to case, notes.txt is passed over despite
    // its valid content, and the malformed broken.xml is still listed, at the end.
    std::ofstream(User() / "mine.XML") << DescriptorText("Ombra", "1.0.0", "");
    std::ofstream(User() / "notes.txt") << DescriptorText("Ombra", "1.0.0", "");
    std::ofstream(User() / "broken.xml") << "<firmware";
    Reports();

    library.Receive(Request(TCmdRecepient::FirmwareManager, TCmdCommand::Refresh));
    // Devices are not in alphabetical order: Vennix3 stands before Ombra here, as it does in the
    // sandbox test.
    EXPECT_EQ(Labels(library), (std::vector<std::string>{"a.xml", "c.xml", "b.xml", "mine.XML", "broken.xml"}));
    // Once for the clearing, once for the new list; every old record reports its release.
    std::vector<CFirmwareNotice> reports = Reports();
    const CFirmwareNotice released{TCmdRecepient::Firmware, TCmdCommand::Notify, -1, ncRelease};
    // Three releases for the three records of the old list come ahead of both list notices; the
    // five new records report nothing of their own.
    EXPECT_EQ(reports, (std::vector<CFirmwareNotice>{released, released, released, c_list_changed, c_list_changed}));
}

TEST_F(FirmwareManagerTest, AnswersItsMirrors) {
    Package(ThreeDescriptors());
    CFirmwareManager library(m_context, false);
    Reports();
    const auto reply = [](TCmdRecepient recipient, TCmdCommand command, int index, unsigned value) {
        return CFirmwareNotice{recipient, command, index, value};
    };

    CCmdItem count = Request(TCmdRecepient::FirmwareManager, TCmdCommand::GetCount);
    // The preset 99 must not survive: the reply carries 3 in the same argument.
    count.SetArgument1(CArg(99u));
    library.Receive(count);
    library.Receive(Request(TCmdRecepient::Firmware, TCmdCommand::ccGetSize, 2));
    library.Receive(Request(TCmdRecepient::Firmware, TCmdCommand::ccGetType, 0));
    // Past the end, before the start, or a command the record does not answer.
    library.Receive(Request(TCmdRecepient::Firmware, TCmdCommand::ccGetSize, 3));
    library.Receive(Request(TCmdRecepient::Firmware, TCmdCommand::ccGetSize, -1));
    // Sent to a record, Clear has no effect on the list, as the later queries for index 2 still
    // get answers. Of the seven requests, only the first three produce a reply.
    library.Receive(Request(TCmdRecepient::Firmware, TCmdCommand::Clear, 0));
    library.Receive(Request(TCmdRecepient::FirmwareManager, TCmdCommand::ccGetSize));
    // Index 2 of the sorted list is b.xml, which is entry 0 in package order.
    const unsigned size = static_cast<unsigned>(ThreeDescriptors()[0].data.size());
    EXPECT_EQ(Reports(), (std::vector<CFirmwareNotice>{
                             reply(TCmdRecepient::FirmwareManager, TCmdCommand::GetCount, -1, 3),
                             reply(TCmdRecepient::Firmware, TCmdCommand::ccGetSize, 2, size),
                             reply(TCmdRecepient::Firmware, TCmdCommand::ccGetType, 0, dtPennantTouch),
                         }));

    // Keeps the whole argument, since a path, a version or a date does not fit the unsigned value
    // of a notice. Without a reply the result would be a default argument.
    const auto answer = [&](TCmdCommand command) {
        CArg value;
        library.Receive(Request(TCmdRecepient::Firmware, command, 2));
        m_engine->DrainToGui([&](const CCmdMacro& macro) { value = macro.GetItem(0).GetArgument1(); });
        return value;
    };
    EXPECT_EQ(answer(TCmdCommand::ccGetPath).GetPath(), Factory() / "b.xml");
    EXPECT_EQ(static_cast<CVersion>(answer(TCmdCommand::ccGetVersion)), CVersion(1, 2, 0));
    EXPECT_EQ(answer(TCmdCommand::ccGetDate).GetDate(), CDate(2020, 1, 1));

    library.Receive(Request(TCmdRecepient::FirmwareManager, TCmdCommand::Clear));
    EXPECT_EQ(library.GetCount(), 0u);
    // Only the last report is compared, because the releases of the records come before it.
    EXPECT_EQ(Reports().back(), c_list_changed);
    // An empty list neither clears again nor reports.
    library.Receive(Request(TCmdRecepient::FirmwareManager, TCmdCommand::Clear));
    library.Receive(Request(TCmdRecepient::FirmwareManager, TCmdCommand::GetCount));
    library.Receive(Request(TCmdRecepient::Firmware, TCmdCommand::ccGetSize, 0));
    EXPECT_EQ(Reports(),
              (std::vector<CFirmwareNotice>{reply(TCmdRecepient::FirmwareManager, TCmdCommand::GetCount, -1, 0)}));
}

TEST_F(FirmwareManagerTest, DeletionReleasesRecordsAndTheLibrary) {
    Package(ThreeDescriptors());
    auto library = std::make_unique<CFirmwareManager>(m_context, false);
    Reports();
    // The reports outlive the library because they wait in the engine's queue. The records go
    // first, then the emptied list is announced, then the library reports its own release.
    library.reset();
    const CFirmwareNotice record{TCmdRecepient::Firmware, TCmdCommand::Notify, -1, ncRelease};
    const CFirmwareNotice own{TCmdRecepient::FirmwareManager, TCmdCommand::Notify, -1, ncRelease};
    EXPECT_EQ(Reports(), (std::vector<CFirmwareNotice>{record, record, record, c_list_changed, own}));
}

TEST_F(FirmwareManagerTest, SandboxReadsTheSharedFolders) {
    Package(ThreeDescriptors());
    fs::create_directories(Shared() / "Factory");
    fs::create_directories(Shared() / "User");
    // One descriptor in each of the three places shows that the top of the shared folder is read
    // along with both sub-folders. The package lying there too is not listed.
    std::ofstream(Shared() / "top.xml") << DescriptorText("Vennix3", "5.0.0", "");
    std::ofstream(Shared() / "Factory" / "factory.xml") << DescriptorText("Ombra", "1.0.0", "");
    std::ofstream(Shared() / "User" / "user.xml") << DescriptorText("Dorrit", "1.0.0", "");
    CFirmwareManager library(m_context, true);
    // The package was unpacked all the same, but is not what is listed.
    EXPECT_TRUE(fs::exists(Factory() / "a.xml"));
    EXPECT_EQ(Labels(library), (std::vector<std::string>{"user.xml", "top.xml", "factory.xml"}));
    EXPECT_TRUE(Logged("Loading from \"" + CApp::GetPathResourcesShared().string() + "\""));
}

TEST_F(FirmwareManagerTest, MissingOrUnreadablePackageIsLogged) {
    {
        CFirmwareManager library(m_context, false);
        EXPECT_EQ(library.GetCount(), 0u);
        EXPECT_TRUE(Logged("Could not find " + PackagePath().string()));
        EXPECT_TRUE(Logged("0 firmwares loaded"));
        // Not looked for again until the version changes.
        EXPECT_EQ(ReadTextFile(Library() / "version.txt"), "2.0.0");
    }
    fs::create_directories(Shared());
    std::ofstream(PackagePath()) << "PK but no archive";
    // Version 2.0.0 was stored although the package was missing, so only a higher version makes
    // the library try again.
    CApp::i_version = CVersion(3, 0, 0);
    CFirmwareManager library(m_context, false);
    EXPECT_TRUE(Logged("Could not open " + PackagePath().string()));

    // Cut at its directory, it does not open either.
    Package(ThreeDescriptors());
    // The bytes are read before the same path is opened for truncation. Cutting at the first
    // central directory header keeps the entries' data but removes the index that a ZIP reader
    // needs to find them.
    const std::string bytes = ReadTextFile(PackagePath());
    std::ofstream(PackagePath(), std::ios::binary | std::ios::trunc)
        << bytes.substr(0, bytes.find(std::string("PK\x01\x02", 4)));
    CApp::i_version = CVersion(4, 0, 0);
    library.CopyToUserDir();
    // The earlier start logged the same text, so a search of the whole log would pass regardless;
    // the last message has to be the new one.
    EXPECT_EQ(FirmwareLog().back(), "Could not open " + PackagePath().string());
    EXPECT_TRUE(fs::is_empty(Factory()));
}

// Names that lead out of "Factory" are skipped and logged; names in
// sub-folders produce nothing, quietly; the rest unpacks.
TEST_F(FirmwareManagerTest, HostileNamesStayInsideTheFactory) {
    const std::string descriptor = DescriptorText("Vennix3", "1.0.0", "");
    // At 300 characters the name exceeds the 255 bytes that common Linux file systems allow, so no
    // file can be made for it.
    const std::string long_name = std::string(296, 'n') + ".xml";
    Package({{"../x.xml", descriptor},
             {"/abs.xml", descriptor},
             {"a/../../y.xml", descriptor},
             {"..\\z.xml", descriptor},
             {long_name, descriptor},
             {"sub/x.xml", descriptor},
             {"sub/", ""},
             {"good.xml", descriptor}});
    CFirmwareManager library(m_context, false);
    EXPECT_EQ(Labels(library), (std::vector<std::string>{"good.xml"}));
    // The backslash form counts as leading outside too, although a backslash is an ordinary
    // character in a Linux file name.
    for (const char* name : {"../x.xml", "/abs.xml", "a/../../y.xml", "..\\z.xml"}) {
        EXPECT_TRUE(Logged(std::string("Skipped entry outside the folder: ") + name)) << name;
    }
    // From "Factory", both "../x.xml" and "a/../../y.xml" resolve to the library folder one level
    // up.
    EXPECT_FALSE(fs::exists(Library() / "x.xml"));
    EXPECT_FALSE(fs::exists(Library() / "y.xml"));
    EXPECT_FALSE(fs::exists(CApp::GetPathCommonData() / "y.xml"));
    EXPECT_FALSE(fs::exists("/abs.xml"));
    // Listing the whole tree also catches leftovers of the long name and of "sub". Directory
    // iteration has no fixed order, hence the sort; capitals come before "version.txt".
    std::vector<fs::path> written;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Library())) {
        written.push_back(entry.path().lexically_relative(Library()));
    }
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<fs::path>{"Factory", "Factory/good.xml", "User", "version.txt"}));
}

TEST_F(FirmwareManagerTest, DamagedEntriesLeaveNoPartialFile) {
    // The size given for huge.xml, 4 << 30 or 4294967296, is one more than 32 bits can hold, yet
    // its short text is unpacked and read. The stream of broken.xml fails only part of the way
    // through, so output may already exist and has to be removed. The entry after it must still
    // unpack.
    Package({{"huge.xml", DescriptorText("Vennix3", "1.0.0", ""), true, 0, uint64_t(4) << 30},
             {"broken.xml", DeflateFailingPartWay(), true, Z_DEFLATED, 200000},
             {"good.xml", DescriptorText("Ombra", "1.0.0", "")}});
    CFirmwareManager library(m_context, false);
    EXPECT_EQ(Labels(library), (std::vector<std::string>{"huge.xml", "good.xml"}));
    EXPECT_EQ(library.GetItem(0)->GetCoreType(), dtVennix3);
    EXPECT_TRUE(Logged("Could not unpack broken.xml"));
    EXPECT_FALSE(fs::exists(Factory() / "broken.xml"));
}

// A library folder that cannot be made: every step logs and the rest runs.
TEST_F(FirmwareManagerTest, FoldersThatCannotBeMadeAreLogged) {
    Package(ThreeDescriptors());
    // A plain file at this path makes creating the folder and both of its sub-folders fail. The
    // package is unaffected, as it lies under the shared resources.
    std::ofstream(Library()) << "a file where the folder belongs";
    CFirmwareManager library(m_context, false);
    EXPECT_EQ(library.GetCount(), 0u);
    EXPECT_TRUE(Logged("Failed to create directory: " + Library().string()));
    EXPECT_TRUE(Logged("Failed to create directory: " + Factory().string()));
    EXPECT_TRUE(Logged("Failed to create directory: " + User().string()));
    EXPECT_TRUE(Logged("0 firmwares loaded"));
}

// The engine root builds its library too; without a package it logs and
// goes on.
TEST_F(FirmwareManagerTest, EngineRootGoesOnWithoutAPackage) {
    // The fixture's engine started before the test's folders and logger were in place, so a second
    // one is needed whose start is recorded in this log.
    m_engine.reset();
    CTestEngine engine;
    EXPECT_TRUE(Logged("Could not find " + PackagePath().string()));
    EXPECT_TRUE(Logged("0 firmwares loaded"));
    // An empty macro shows that the engine still takes messages after a start without firmware.
    engine.Receive(CCmdMacro());
}

} // namespace
