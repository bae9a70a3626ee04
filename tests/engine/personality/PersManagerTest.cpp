/*
 * Tests the library of manufacturers from start-up to export, against real files in a temporary
 * folder. A start refreshes the factory files from the program's folder when needed, then indexes
 * the manufacturers of the user and factory folders; their models are normally read later, on
 * demand. The tests prepare files, start or restart a manager, send it commands, and compare the
 * resulting list, files, log lines and recorded notification codes. Because log and folders
 * outlive a restart within one test, the order of steps matters throughout.
 */
#include "engine/personality/PersManager.h"

#include "PersLibrarySupport.h"
#include "engine/personality/PersArgument.h"

#include <string>
#include <vector>

namespace {

// A library file of manufacturer elements.
std::string File(const std::string& elements) {
    // Takes any run of elements under one root, so one file can hold several manufacturers, none,
    // or malformed entries.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<personalities>" + elements +
           "</personalities>\n";
}

std::string Entry(const std::string& label, const std::string& models = "") {
    return "<manufacturer label=\"" + label + "\" revision=\"1\">" + models + "</manufacturer>";
}

// A manager whose program ships its factory files from a folder of the test.
class Library : public PersLibrary {
protected:
    // The base class has already created the library folders. They are deleted here so that the
    // first start of a test finds no library at all; tests that need "User" or "Factory" without a
    // start create them again themselves.
    void SetUp() override {
        PersLibrary::SetUp();
        m_program = m_home / "program";
        fs::create_directories(Shipped());
        fs::remove_all(m_manager->GetPath());
        Restart();
    }

    fs::path Shipped() const { return m_program / "personalities"; }
    fs::path LibraryFolder() const { return m_manager->GetPath(); }

    // Replaces the manager without loading anything, so the list is empty afterwards. Manufacturer
    // pointers taken before a restart belong to the old manager and have to be looked up again.
    // The recorder is cleared last, to leave only what follows.
    void Restart() {
        m_manager.reset();
        m_platform->DeterminePaths(m_home.string(), (m_program / "LantaraPro").string(), "LantaraPro");
        m_manager = std::make_unique<CPersManager>(m_context);
        m_manager->SetManagers(m_colours.get(), m_gobos.get());
        m_manager->SetEnginePartParent(&m_top);
        m_top.Clear();
    }
    // A fresh start; the lines the library logged during it.
    std::vector<std::string> Start() {
        // The log grows over the whole test, so the number of lines before the start is the offset
        // of the new ones: with 2 lines before and 4 after, the last 2 are returned.
        const size_t before = LogLines("PersonalityManager").size();
        Restart();
        m_manager->Load();
        const std::vector<std::string> lines = LogLines("PersonalityManager");
        return std::vector<std::string>(lines.begin() + static_cast<long>(before), lines.end());
    }
    std::string Loading() const { return "Loading XML from \"" + LibraryFolder().string() + "\""; }

    // The codes the manager itself announced.
    std::vector<unsigned> ManagerCodes() const {
        // The recorder also receives notifications from manufacturers and what lies below them.
        // Filtering by recipient keeps those codes out of the expected lists.
        std::vector<unsigned> codes;
        for (const CCmdItem& item : m_top.items) {
            if (item.GetRecepient() == TCmdRecepient::PersManager && item.GetCommand() == TCmdCommand::Notify) {
                codes.push_back(item.GetArgument1().GetUnsigned());
            }
        }
        return codes;
    }
    // In list order, with a prefix for the user library, since the same label may occur once in
    // each library and would otherwise look like a duplicate.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < m_manager->GetCount(); ++i) {
            const CPersManufacturer* m = m_manager->GetItem(i);
            labels.push_back((m->GetUser() ? "user " : "") + m->GetLabel());
        }
        return labels;
    }
    // Goes through Receive rather than calling the method directly, so the tests also cover how
    // the argument's type is checked.
    void Command(TCmdCommand command, const CArg& arg1 = CArg()) {
        CCmdItem item(TCmdRecepient::PersManager, command);
        item.SetArgument1(arg1);
        m_manager->Receive(item);
    }

    fs::path m_program;
};

// ---------------------------------------------------------------- start-up

TEST_F(Library, TheFactoryFilesAreRefreshedOnlyForANewerProgram) {
    const std::string alpha = File(Entry("Alpha"));
    WriteFile(Shipped() / "a.xml", alpha);
    WriteFile(Shipped() / "b.xml", File(Entry("Beta")));
    WriteFile(Shipped() / "notes.txt", "not a library");

    // First start without a library folder.
    EXPECT_EQ(Start(), (std::vector<std::string>{Loading(), "2 Manufacturer(s) found"}));
    EXPECT_TRUE(fs::is_directory(User()));
    EXPECT_EQ(ReadFile(Factory() / "a.xml"), alpha);
    EXPECT_TRUE(fs::exists(Factory() / "b.xml"));
    EXPECT_FALSE(fs::exists(Factory() / "notes.txt"));
    EXPECT_EQ(ReadFile(LibraryFolder() / "version.txt"), "1.0.0");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Alpha", "Beta"}));
    // Start-up announces 4 and then 3 yet ends unmodified, so a 4 does not by itself mean there is
    // something to save. The start below that finds no manufacturers announces only the 4.
    EXPECT_EQ(ManagerCodes(), (std::vector<unsigned>{4, 3}));
    EXPECT_FALSE(m_manager->GetModified());

    // The same version copies nothing.
    const std::string edited = File(Entry("Alpha") + Entry("Edited"));
    // The edited file makes 3 manufacturers: Alpha, Edited and Beta. Had the start copied again,
    // Edited would be gone and the count would be 2.
    WriteFile(Factory() / "a.xml", edited);
    EXPECT_EQ(Start(), (std::vector<std::string>{Loading(), "3 Manufacturer(s) found"}));
    EXPECT_EQ(ReadFile(Factory() / "a.xml"), edited);

    // A newer one replaces the factory "*.xml" files and leaves the rest.
    CApp::i_version = CVersion(1, 1, 0);
    // A factory file the program does not ship has to disappear with the refresh, while the text
    // file beside it and the user's file stay. The 3 found are now Mine, Alpha and Beta.
    WriteFile(Factory() / "extra.xml", File(Entry("Extra")));
    WriteFile(Factory() / "readme.txt", "kept");
    const std::string mine = File(Entry("Mine"));
    WriteFile(User() / "Mine.xml", mine);
    EXPECT_EQ(Start(), (std::vector<std::string>{Loading(), "3 Manufacturer(s) found"}));
    EXPECT_EQ(ReadFile(Factory() / "a.xml"), alpha);
    EXPECT_FALSE(fs::exists(Factory() / "extra.xml"));
    EXPECT_EQ(ReadFile(Factory() / "readme.txt"), "kept");
    EXPECT_EQ(ReadFile(User() / "Mine.xml"), mine);
    EXPECT_EQ(ReadFile(LibraryFolder() / "version.txt"), "1.1.0");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"user Mine", "Alpha", "Beta"}));
}

TEST_F(Library, TheFactoryFolderOfEarlierVersionsIsRemovedAtEveryStart) {
    const fs::path old = CApp::GetPathApplicationData() / "Personalities";
    // The folder is put back before the second start, which must delete it again. It holds a file
    // and a subfolder, so the removal has to be recursive, and it must stop short of the
    // neighbouring file.
    for (int start = 0; start < 2; ++start) {
        fs::create_directories(old / "Factory" / "deep");
        WriteFile(old / "Factory" / "Old.xml", File(Entry("Old")));
        WriteFile(old / "keep.txt", "kept");
        Start();
        EXPECT_FALSE(fs::exists(old / "Factory")) << start;
        EXPECT_TRUE(fs::exists(old / "keep.txt")) << start;
        EXPECT_EQ(m_manager->GetItemFactory("Old"), nullptr) << start;
    }
}

TEST_F(Library, AnUnwritableLibraryFolderIsLoggedAndTheStartGoesOn) {
    WriteFile(Shipped() / "a.xml", File(Entry("Alpha")));
    // A file where the folder belongs.
    WriteFile(LibraryFolder(), "in the way");
    // The whole list is compared, so the order counts too: the library folder, "Factory" and
    // "User" fail in turn, then the copy, and the start still goes on to index and reports 0.
    EXPECT_EQ(Start(), (std::vector<std::string>{"Failed to create directory: " + LibraryFolder().string(),
                                                 "Failed to create directory: " + Factory().string(),
                                                 "Failed to create directory: " + User().string(),
                                                 "Failed to copy file: " + (Shipped() / "a.xml").string(), Loading(),
                                                 "0 Manufacturer(s) found"}));
    EXPECT_EQ(ManagerCodes(), (std::vector<unsigned>{4}));
}

TEST_F(Library, AFailedRefreshIsTriedAgainAtTheNextStart) {
    WriteFile(Shipped() / "a.xml", File(Entry("Alpha")));
    WriteFile(Shipped() / "b.xml", File(Entry("Beta")));
    // Something in "Factory" that cannot go and blocks a copy.
    fs::create_directories(Factory() / "a.xml" / "inside");
    const std::vector<std::string> lines = Start();
    EXPECT_EQ(lines.at(0), "Failed to copy file: " + (Shipped() / "a.xml").string());
    // One failed copy does not stop the others. The version file is held back, though, and its
    // absence is what makes the next start repeat the refresh.
    EXPECT_TRUE(fs::exists(Factory() / "b.xml"));
    EXPECT_FALSE(fs::exists(LibraryFolder() / "version.txt"));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Beta"}));

    // With the obstacle gone and the same program version, the repeated refresh copies the file
    // and only now records the version.
    fs::remove_all(Factory() / "a.xml");
    EXPECT_EQ(Start(), (std::vector<std::string>{Loading(), "2 Manufacturer(s) found"}));
    EXPECT_TRUE(fs::is_regular_file(Factory() / "a.xml"));
    EXPECT_EQ(ReadFile(LibraryFolder() / "version.txt"), "1.0.0");
}

TEST_F(Library, NothingShippedLeavesTheRefreshForTheNextStart) {
    fs::remove_all(Shipped());
    EXPECT_EQ(Start(), (std::vector<std::string>{Loading(), "0 Manufacturer(s) found"}));
    EXPECT_TRUE(fs::is_directory(Factory()));
    EXPECT_TRUE(fs::is_directory(User()));
    // Writing the version here would mark an empty factory library as current, and the same
    // program would not fill it later.
    EXPECT_FALSE(fs::exists(LibraryFolder() / "version.txt"));
}

// ---------------------------------------------------------------- index

TEST_F(Library, TheIndexHoldsOneManufacturerPerLabelAndLibrary) {
    fs::create_directories(Factory());
    fs::create_directories(User());
    // Records the running version so that the start takes the library as current and reads these
    // hand-written files as they are.
    WriteFile(LibraryFolder() / "version.txt", "1.0.0");
    WriteFile(Factory() / "a.xml", File("<manufacturer label=\"Acme\" revision=\"2\"/>"));
    // Read after a.xml: its revision wins; an entry without one takes the
    // previous entry's.
    WriteFile(Factory() / "b.xml", File("<manufacturer label=\"ACME\" revision=\"5\"/><manufacturer label=\"Zed\"/>"));
    WriteFile(Factory() / "C.XML", File("<manufacturer label=\"Upper\" revision=\"3\"/>"));
    WriteFile(User() / "Acme.xml", File("<manufacturer label=\"Acme\" revision=\"8\"/>"));

    // The factory entries Acme and ACME count as one, which keeps the first spelling and takes
    // revision 5. With Upper, Zed and the user's Acme that makes 4. The upper-case file extension
    // is accepted as well.
    EXPECT_EQ(Start(), (std::vector<std::string>{Loading(), "4 Manufacturer(s) found"}));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"user Acme", "Acme", "Upper", "Zed"}));
    const CPersManufacturer* factory = m_manager->GetItemFactory("acme");
    const CPersManufacturer* user = m_manager->GetItemUser("ACME");
    ASSERT_NE(factory, nullptr);
    ASSERT_NE(user, nullptr);
    EXPECT_NE(factory, user);
    EXPECT_EQ(factory->GetRevision(), 5u);
    EXPECT_EQ(user->GetRevision(), 8u);
    // Zed has no revision of its own and follows ACME in the file, so it gets 5.
    EXPECT_EQ(m_manager->GetItemFactory("Zed")->GetRevision(), 5u);
    EXPECT_EQ(m_manager->GetItemFactory("Upper")->GetRevision(), 3u);
    EXPECT_EQ(m_manager->IndexOf(user), 0);
    EXPECT_EQ(m_manager->GetItem("acme", true), user);
    EXPECT_EQ(m_manager->GetItem("acme", false), factory);
    EXPECT_EQ(m_manager->GetCountUser(), 1u);
    EXPECT_EQ(m_manager->GetCountFactory(), 3u);
    // These indexes count within one library only: factory index 0 is Acme, which stands at
    // position 1 of the whole list behind the user's manufacturer.
    EXPECT_EQ(m_manager->GetItemUser(0u), user);
    EXPECT_EQ(m_manager->GetItemUser(1u), nullptr);
    EXPECT_EQ(m_manager->GetItemFactory(0u), factory);
    EXPECT_EQ(m_manager->GetItemFactory(3u), nullptr);
    // Nothing is read but the entries.
    EXPECT_EQ(factory->GetState(), pmsNotLoaded);
}

TEST_F(Library, LabelsSortWithHighBytesFirstAndPrefixesFirst) {
    // The label is split after its second byte because the letter c is a hexadecimal digit and
    // would otherwise be read as part of the escape.
    WriteFile(Shipped() / "all.xml", File(Entry("beta") + Entry("Alpha") +
                                          Entry("\xC3\x89"
                                                "clair") +
                                          Entry("alp") + Entry("Al")));
    WriteFile(Shipped() / "zulu.xml", File(Entry("Zulu")));
    Start();
    // The factory library has a Zulu already, but labels need to be unique only within their own
    // library, so the new one keeps its name and sorts first as a user manufacturer.
    Command(TCmdCommand::Add, CArg("Zulu"));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"user Zulu",
                                                  "\xC3\x89"
                                                  "clair",
                                                  "Al", "alp", "Alpha", "beta", "Zulu"}));

    // Type-ahead over the whole list, the user library first.
    EXPECT_EQ(m_manager->GetItemFirst("a")->GetLabel(), "Zulu");
    // The user's Zulu heads the list and does not sort before "a", so it answers that search. Once
    // it is gone, the factory labels can be reached.
    m_manager->Remove(m_manager->GetItemUser(0u));
    EXPECT_EQ(m_manager->GetItemFirst("ALP")->GetLabel(), "alp");
    // The results fit a search for the first label that does not sort before the text, ignoring
    // case: "alph" passes Al and alp and stops at Alpha. For "zz" there is none, and the last
    // label is returned.
    EXPECT_EQ(m_manager->GetItemFirst("alph")->GetLabel(), "Alpha");
    EXPECT_EQ(m_manager->GetItemFirst("b")->GetLabel(), "beta");
    EXPECT_EQ(m_manager->GetItemFirst("zz")->GetLabel(), "Zulu");
    EXPECT_EQ(m_manager->GetItemFirst("")->GetLabel(), "\xC3\x89"
                                                       "clair");
    m_manager->Clear();
    // An empty list is the one case here without a fallback, so callers have to expect null.
    EXPECT_EQ(m_manager->GetItemFirst("a"), nullptr);
}

TEST_F(Library, BadLibraryFilesContributeNothing) {
    fs::create_directories(Factory());
    WriteFile(LibraryFolder() / "version.txt", "1.0.0");
    WriteFile(Factory() / "broken.xml", "<personalities><manufacturer label=");
    WriteFile(Factory() / "empty.xml", "");
    WriteFile(Factory() / "root.xml", "<other><manufacturer label=\"Nope\"/></other>");
    // Deep enough to exhaust the reader's stack were it parsed.
    std::string deep;
    for (int i = 0; i < 100000; ++i) {
        deep += "<personalities>";
    }
    WriteFile(Factory() / "deep.xml", deep);
    // Text and comments between the elements are passed over, and the element's name does not
    // matter: "maker" is taken because it has a label. A missing label and an empty one are both
    // skipped.
    WriteFile(Factory() / "mixed.xml", File("text<!-- note --><maker label=\"Good\" revision=\"3\"/>"
                                            "<manufacturer revision=\"4\"/><manufacturer label=\"\"/>"));
    const std::vector<std::string> lines = Start();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Good"}));
    EXPECT_EQ(m_manager->GetItemFactory("Good")->GetRevision(), 3u);
    const std::string mixed =
        "Skipped a manufacturer without a label in \"" + (Factory() / "mixed.xml").string() + "\"";
    // One line for each of the two entries without a label, both naming the same file.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), mixed), 2);
    const std::string broken = "Error loading file \"" + (Factory() / "broken.xml").string() + "\", error = \"";
    // Compares only the beginning, as the rest of the line is the XML reader's own message.
    EXPECT_TRUE(
        std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(broken, 0) == 0; }));
    const std::string deep_line =
        "Error loading file \"" + (Factory() / "deep.xml").string() + "\", error = \"Elements nested too deeply\"";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), deep_line), 1);
    EXPECT_EQ(lines.back(), "1 Manufacturer(s) found");
}

TEST_F(Library, TheDiagnosticSwitchLoadsAndCountsEveryModel) {
    // Models are read from the file named after the manufacturer.
    WriteFile(Shipped() / "Alpha.xml",
              File(Entry("Alpha", "<model label=\"One\"/><model label=\"Two\"><mode label=\"a\"/><mode label=\"b\"/>"
                                  "</model>")));
    // The switch is global, so it is turned off right after the start to keep it from affecting
    // later tests.
    g_flag_count = true;
    const std::vector<std::string> lines = Start();
    g_flag_count = false;
    // A model without mode elements still counts as one mode: 1 for One and 2 for Two give 3.
    EXPECT_EQ(lines, (std::vector<std::string>{Loading(), "1 Manufacturer(s) found", "2 Personalities loaded",
                                               "3 Modes loaded"}));
    EXPECT_EQ(m_manager->GetItem(0u)->GetState(), pmsLoaded);
}

// ---------------------------------------------------------------- commands

TEST_F(Library, AddMakesUniqueUserManufacturersAndAnnouncesTheirPlace) {
    // A factory manufacturer, added silently. The last case shows that it does not force a new
    // name on a user manufacturer with the same label.
    m_manager->Add("Zeta", true, false);
    struct SCase {
        const char* label;
        const char* made;
    };
    const SCase cases[] = {
        {"", "Manufacturer01"},      {"", "Manufacturer02"},      {"Acme", "Acme"}, {"Acme", "Acme - Copy"},
        {"Acme", "Acme - Copy (2)"}, {"Acme", "Acme - Copy (3)"}, {"acme", "acme"}, {"Zeta", "Zeta"}};
    // The cases build on each other, so their order matters: each Acme meets those made before it.
    // The lower-case one keeps its label, so this check respects case, unlike the lookups by
    // label.
    for (const SCase& c : cases) {
        m_top.Clear();
        Command(TCmdCommand::Add, CArg(c.label));
        ASSERT_EQ(ManagerCodes(), (std::vector<unsigned>{163})) << c.label;
        const CCmdItem& announced = m_top.items.back();
        // The second argument is the position in the whole list, not within the user library.
        const CPersManufacturer* made = m_manager->GetItem(announced.GetArgument2().GetUnsigned());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetLabel(), c.made);
        EXPECT_TRUE(made->GetUser());
        EXPECT_EQ(made->GetState(), pmsLoaded);
        // Adding alone does not mark the library, so an empty new manufacturer is not a reason to
        // save.
        EXPECT_FALSE(m_manager->GetModified());
    }
    // Not a label: nothing.
    const unsigned count = m_manager->GetCount();
    Command(TCmdCommand::Add, CArg(3u));
    EXPECT_EQ(m_manager->GetCount(), count);
}

TEST_F(Library, RemoveDeletesAUserManufacturerAndItsFile) {
    fs::create_directories(User());
    fs::create_directories(Factory());
    WriteFile(User() / "Gone.xml", File(Entry("Gone")));
    WriteFile(Factory() / "Zeta.xml", File(Entry("Zeta")));
    m_manager->Add("Gone", true, true);
    m_manager->Add("Other", true, true);
    m_manager->Add("Zeta", true, false);

    // Only the user library is searched, by label or by its own index.
    for (const CArg& nothing : {CArg("Zeta"), CArg(2u), CArg(0.0f), CArg("Nobody")}) {
        Command(TCmdCommand::Remove, nothing);
    }
    EXPECT_EQ(m_manager->GetCount(), 3u);
    EXPECT_TRUE(m_top.items.empty());

    // Never saved in this run: the file goes all the same.
    Command(TCmdCommand::Remove, CArg("gone"));
    // The lookup ignores case, while the file is found by the stored label.
    EXPECT_FALSE(fs::exists(User() / "Gone.xml"));
    EXPECT_TRUE(fs::exists(Factory() / "Zeta.xml"));
    EXPECT_EQ(ManagerCodes(), (std::vector<unsigned>{3, 4}));
    EXPECT_TRUE(m_manager->GetModified());
    m_top.Clear();
    // Index 0 now means Other, which moved up after the first removal. It never had a file, and
    // that does not prevent its removal.
    Command(TCmdCommand::Remove, CArg(0u));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Zeta"}));
    // Already modified: no second 4.
    EXPECT_EQ(ManagerCodes(), (std::vector<unsigned>{3}));
}

TEST_F(Library, CopyTakesWhatTheSourceHoldsIntoTheUserLibrary) {
    fs::create_directories(User());
    fs::create_directories(Factory());
    WriteFile(Factory() / "Cold.xml", File(Entry("Cold", "<model label=\"Unread\"/>")));
    CPersManufacturer* cold = m_manager->Add("Cold", true, false);
    LoadFactory("Warm", File(Entry("Warm", "<model label=\"Read\"/>")));

    // Copy takes an unsigned position in the whole list, hence the cast.
    Command(TCmdCommand::Copy, CArg(static_cast<unsigned>(m_manager->IndexOf(cold))));
    const CPersManufacturer* copy = m_manager->GetItemUser("Cold");
    ASSERT_NE(copy, nullptr);
    // Copying does not read the source first: as long as its models are unread the copy is empty,
    // and the source remains unread.
    EXPECT_EQ(copy->GetCount(), 0u);
    EXPECT_EQ(cold->GetState(), pmsNotLoaded);
    const std::vector<unsigned> codes = ManagerCodes();
    EXPECT_EQ(codes, (std::vector<unsigned>{3, 4}));
    EXPECT_TRUE(m_manager->GetModified());

    Command(TCmdCommand::Copy, CArg(static_cast<unsigned>(m_manager->IndexOf(m_manager->GetItemFactory("Warm")))));
    const CPersManufacturer* warm = m_manager->GetItemUser("Warm");
    ASSERT_NE(warm, nullptr);
    ASSERT_EQ(warm->GetCount(), 1u);
    EXPECT_EQ(warm->GetItem(0u)->GetLabel(), "Read");
    EXPECT_EQ(warm->GetState(), pmsLoaded);
    // Written by the next save of what changed.
    Command(TCmdCommand::ccSave);
    EXPECT_TRUE(fs::exists(User() / "Warm.xml"));

    // A user manufacturer's copy gets a label of its own.
    Command(TCmdCommand::Copy, CArg(static_cast<unsigned>(m_manager->IndexOf(warm))));
    ASSERT_NE(m_manager->GetItemUser("Warm - Copy"), nullptr);
    EXPECT_TRUE(m_manager->GetItemUser("Warm - Copy")->GetUser());
    EXPECT_EQ(m_manager->GetItemUser("Warm - Copy")->GetCount(), 1u);

    const unsigned count = m_manager->GetCount();
    // One past the last position, then a label, which Copy does not accept: neither adds anything.
    Command(TCmdCommand::Copy, CArg(count));
    Command(TCmdCommand::Copy, CArg("Warm"));
    EXPECT_EQ(m_manager->GetCount(), count);
}

TEST_F(Library, ClearSaveExportAndOtherCommands) {
    fs::create_directories(User());
    CPersManufacturer* edited = m_manager->Add("Edited", true, true);
    // No file stands behind these manufacturers, so they are declared loaded by hand. Only the
    // model added without silence marks its manufacturer as modified.
    edited->SetState(pmsLoaded);
    edited->Add("Model", -1, false);
    CPersManufacturer* untouched = m_manager->Add("Untouched", true, true);
    untouched->SetState(pmsLoaded);
    m_manager->Add("Factory", true, false)->SetState(pmsLoaded);

    Command(TCmdCommand::GetCount);
    // Answers arrive as macros, apart from the notifications in the item list.
    ASSERT_EQ(m_top.macros.size(), 1u);
    EXPECT_EQ(m_top.macros[0].GetItem(0).GetArgument1().GetUnsigned(), 3u);

    Command(TCmdCommand::ccSave);
    EXPECT_TRUE(fs::exists(User() / "Edited.xml"));
    EXPECT_FALSE(fs::exists(User() / "Untouched.xml"));
    EXPECT_FALSE(fs::exists(Factory() / "Factory.xml"));
    EXPECT_FALSE(edited->GetModified());
    // Nothing is modified any more, yet the line is logged again: it reports the attempt, not a
    // written file.
    Command(TCmdCommand::ccSave);
    EXPECT_EQ(LogLines("PersonalityManager"), (std::vector<std::string>{"Saving user personalities... (if modfied)",
                                                                        "Saving user personalities... (if modfied)"}));
    // A manufacturer whose models were never read keeps them.
    CPersManufacturer* unread = AddUser("Unread", File(Entry("Unread", "<model label=\"Kept\"/>")));
    // Unlike the command, this call writes every user manufacturer, modified or not. Unread ones
    // are loaded first, since writing them as they stand would empty their files. Factory
    // manufacturers are left out.
    EXPECT_TRUE(m_manager->Save());
    EXPECT_TRUE(fs::exists(User() / "Untouched.xml"));
    EXPECT_EQ(unread->GetState(), pmsLoaded);
    EXPECT_NE(ReadFile(User() / "Unread.xml").find("<model label=\"Kept\""), std::string::npos);
    EXPECT_FALSE(fs::exists(Factory() / "Factory.xml"));

    Command(TCmdCommand::ccExportUser);
    EXPECT_TRUE(fs::exists(CApp::GetPathApplicationData() / "user.personality"));

    // Ignored.
    m_top.Clear();
    Command(TCmdCommand::Reload);
    EXPECT_EQ(m_manager->GetCount(), 4u);
    EXPECT_TRUE(m_top.items.empty());

    // Clear empties the list in memory and announces only 3; the files stay on disk.
    Command(TCmdCommand::Clear);
    EXPECT_EQ(m_manager->GetCount(), 0u);
    EXPECT_EQ(ManagerCodes(), (std::vector<unsigned>{3}));
    EXPECT_TRUE(fs::exists(User() / "Edited.xml"));
    EXPECT_TRUE(fs::exists(User() / "Untouched.xml"));
}

// Start-up makes the "User" folder only when it refreshes the factory files;
// one deleted while "version.txt" is current is made again by the next save.
TEST_F(Library, ADeletedUserFolderIsMadeAgainByTheNextSave) {
    WriteFile(Shipped() / "a.xml", File(Entry("Alpha")));
    Start();
    // The first start has recorded the current version, so the second skips the refresh, and with
    // it the creation of this folder.
    fs::remove_all(User());
    Start();
    ASSERT_FALSE(fs::exists(User()));

    Command(TCmdCommand::Add, CArg("Mine"));
    CPersManufacturer* mine = m_manager->GetItemUser("Mine");
    ASSERT_NE(mine, nullptr);
    // Adding the manufacturer did not mark it, so without this model the save would pass it by.
    mine->Add("Model", -1, false);
    Command(TCmdCommand::ccSave);
    EXPECT_TRUE(fs::exists(User() / "Mine.xml"));
    EXPECT_FALSE(mine->GetModified());
    const std::string created = "Created directory: " + User().string();
    EXPECT_EQ(LogLines("PersonalityManufacturer"), std::vector<std::string>{created});

    // The whole library folder deleted while the program runs.
    fs::remove_all(LibraryFolder());
    // The save above cleared the flag; a new edit is needed for the manufacturer to be written
    // again.
    mine->GetItem(0u)->SetAlias("Kept", false);
    Command(TCmdCommand::ccSave);
    EXPECT_FALSE(mine->GetModified());
    // A single new line although the parent folder was missing too, so the path is created in one
    // step.
    EXPECT_EQ(LogLines("PersonalityManufacturer"), (std::vector<std::string>{created, created}));

    // Nothing edited is lost: the next start reads it back.
    Start();
    CPersManufacturer* found = m_manager->GetItemUser("Mine");
    ASSERT_NE(found, nullptr);
    found->LoadBlocking();
    ASSERT_EQ(found->GetCount(), 1u);
    EXPECT_EQ(found->GetItem(0u)->GetAlias(), "Kept");
}

TEST_F(Library, ItemsBelowTheManagerGoToTheManufacturerAtTheFirstIndex) {
    CPersManufacturer* acme = m_manager->Add("Acme", true, true);
    acme->SetState(pmsLoaded);
    acme->Add("Beam", -1, true);
    m_manager->Add("Beta", true, true);
    m_top.Clear();

    CCmdItem label(TCmdRecepient::PersManufacturer, TCmdCommand::GetLabel);
    label.SetIndex(0);
    m_manager->Receive(label);
    CCmdItem model(TCmdRecepient::PersModel, TCmdCommand::GetLabel);
    model.SetIndex(0);
    model.SetIndexSub(0);
    m_manager->Receive(model);
    ASSERT_EQ(m_top.macros.size(), 2u);
    EXPECT_EQ(m_top.macros[0].GetItem(0).GetArgument1().GetString(), "Acme");
    EXPECT_EQ(m_top.macros[1].GetItem(0).GetArgument1().GetString(), "Beam");

    // Nothing there, or not for the library.
    m_top.Clear();
    // With two manufacturers, 2 is just past the end and -1 is an unset index; neither may produce
    // an answer.
    for (int index : {2, -1}) {
        label.SetIndex(index);
        m_manager->Receive(label);
    }
    // The index is valid here, so only the recipient can be the reason for the silence.
    CCmdItem stranger(TCmdRecepient::FileBrowser, TCmdCommand::GetLabel);
    stranger.SetIndex(0);
    m_manager->Receive(stranger);
    EXPECT_TRUE(m_top.macros.empty());

    CPersManufacturer outsider(nullptr, nullptr, nullptr, "xml");
    // Not found is -1, which becomes the largest unsigned value when cast. Callers that turn a
    // position into a command argument have to check for it first.
    EXPECT_EQ(static_cast<unsigned>(m_manager->IndexOf(&outsider)), 0xFFFFFFFFu);
    EXPECT_EQ(m_manager->GetItem(5u), nullptr);
}

TEST_F(Library, ModifiedFlagAndDigest) {
    CPersManufacturer* acme = m_manager->Add("Acme", true, true);
    acme->SetState(pmsLoaded);
    const CDigest empty = m_manager->GetDigest();
    acme->Add("Beam", -1, false);
    EXPECT_TRUE(m_manager->GetModified());
    EXPECT_NE(m_manager->GetDigest(), empty);

    m_top.Clear();
    // Clearing goes down to the manufacturers and announces nothing. Setting the flag directly
    // sends 4 each time, whereas a removal sends it only if the library was unmodified.
    m_manager->SetModified(false);
    EXPECT_FALSE(acme->GetModified());
    EXPECT_FALSE(m_manager->GetModified());
    m_manager->SetModified(true);
    m_manager->SetModified(true);
    EXPECT_EQ(ManagerCodes(), (std::vector<unsigned>{4, 4}));
}

TEST_F(Library, BackgroundLoadsArriveThroughThePoll) {
    fs::create_directories(User());
    CPersManufacturer* acme = AddUser("Acme", File(Entry("Acme", "<model label=\"Beam\"/>")));
    CCmdItem load(TCmdRecepient::PersManufacturer, TCmdCommand::Load);
    load.SetIndex(m_manager->IndexOf(acme));
    // The command returns before the models are there. They reach the manufacturer only during a
    // later clock call, which the wait below repeats.
    m_manager->Receive(load);
    EXPECT_TRUE(WaitForHandOver(acme));
    EXPECT_EQ(acme->GetCount(), 1u);
    EXPECT_EQ(m_manager->GetCountPersonalities(), 1u);
    // Nothing left to poll.
    m_top.Clear();
    m_manager->OnClock();
    EXPECT_TRUE(m_top.items.empty());
}

// ---------------------------------------------------------------- export

class Export : public Library {
protected:
    // One user manufacturer with models, one without a file, and one from the factory library,
    // added after the restart and not yet loaded, so the export has to read them itself.
    void SetUp() override {
        Library::SetUp();
        fs::create_directories(User());
        fs::create_directories(Factory());
        WriteFile(User() / "Acme.xml", ReadFile(TestDataPath("personalities/export/Acme.xml")));
        m_manager->Add("Acme", true, true);
        m_manager->Add("Empty", true, true);
        WriteFile(Factory() / "Generic.xml", ReadFile(TestDataPath("personalities/export/Generic.xml")));
        m_manager->Add("Generic", true, false);
    }
    static fs::path Output(const char* name) { return CApp::GetPathApplicationData() / name; }
};

TEST_F(Export, TheControllerFilesCarryProfilesOfEveryModelWithoutSubFixtures) {
    EXPECT_TRUE(m_manager->ExportPossetUser());
    EXPECT_TRUE(m_manager->ExportPossetFactory());
    // The files are compared byte for byte with stored ones, so any change of format, order or
    // spacing means updating those too.
    EXPECT_EQ(ReadFile(Output("user.personality")), ReadFile(TestDataPath("personalities/export/user.personality")));
    EXPECT_EQ(ReadFile(Output("personalities.xml")), ReadFile(TestDataPath("personalities/export/personalities.xml")));
    // Loaded on the way.
    EXPECT_EQ(m_manager->GetItemUser("Acme")->GetState(), pmsLoaded);
    EXPECT_FALSE(fs::exists(Output("user.personality.tmp")));
}

TEST_F(Export, AnUnwritableExportIsLoggedAndLeavesNoTemporaryFile) {
    // A folder with something in it occupies the output name, so the finished export cannot take
    // its place.
    fs::create_directories(Output("user.personality") / "inside");
    EXPECT_FALSE(m_manager->ExportPossetUser());
    EXPECT_EQ(LogLines("PersonalityManufacturer"),
              (std::vector<std::string>{"Failed to export " + Output("user.personality").string()}));
    EXPECT_FALSE(fs::exists(Output("user.personality.tmp")));
    EXPECT_TRUE(fs::is_directory(Output("user.personality")));
}

} // namespace

namespace {

using ShippedLibrary = PersLibrary;

// The files the program ships read without a complaint.
TEST_F(ShippedLibrary, ReadsWithoutAComplaint) {
    // Without a library folder the load is a first start. This fixture points at the repository's
    // own resources, so the files copied and read are the ones the program ships.
    fs::remove_all(m_manager->GetPath());
    m_manager->Load();
    ASSERT_EQ(m_manager->GetCountFactory(), 5u);
    // These totals follow the shipped files and change with them. They also show that the models
    // have been read by the time the logs are checked, which an index alone would not do.
    EXPECT_EQ(m_manager->GetCountModes(), 11u);
    EXPECT_EQ(m_manager->GetCountPersonalities(), 10u);
    EXPECT_TRUE(LogLines("Model").empty());
    EXPECT_TRUE(LogLines("PersonalityManufacturer").empty());
}

} // namespace
