/*
 * Follows a manufacturer's models from an XML file into memory, through edits by command, and back
 * to disk. A background load leaves the manufacturer as it was until its models are handed over,
 * either by a blocking load or by the manager's clock. The fixture records in m_top what is
 * reported upwards, so tests clear it right before the step they judge. PersLibrary serves under
 * several names that only group the tests by subject. The final test uses the patch fixture
 * instead, because it needs fixtures that refer to a manufacturer.
 */
#include "engine/personality/PersManufacturer.h"

#include "engine/core/PatchTestSupport.h"
#include "engine/personality/PersChange.h"
#include "engine/personality/PersLibrarySupport.h"

namespace pers_manufacturer_test {

// The index is read when the command is built, so build a new one for each use once the list may
// have changed. The default sub of -1 names no position, and an Add sent with it goes to the end.
CCmdItem Command(const CPersManufacturer* m, TCmdCommand command, const CArg& arg1 = CArg(), const CArg& arg2 = CArg(),
                 int sub = -1) {
    CCmdItem item(TCmdRecepient::PersManufacturer, command);
    item.SetIndex(m->GetIndex());
    item.SetIndexSub(sub);
    item.SetArgument1(arg1);
    item.SetArgument2(arg2);
    return item;
}

// Each model carries two modes, so Models(20) stands for 20 models and 40 modes. Labels count from
// 0: the last one of Models(3) is "Model 2".
std::string Models(unsigned count) {
    std::string models;
    for (unsigned i = 0; i < count; ++i) {
        models += "<model label=\"Model " + std::to_string(i) + "\"><mode label=\"a\"/><mode label=\"b\"/></model>";
    }
    return models;
}

std::vector<std::string> Labels(const CPersManufacturer& m) {
    std::vector<std::string> labels;
    for (unsigned i = 0; i < m.GetCount(); ++i) {
        labels.push_back(m.GetItem(i)->GetLabel());
    }
    return labels;
}

using Loading = PersLibrary;

TEST_F(Loading, ABlockingLoadWaitsForTheBackgroundLoaderAndHandsOverOnce) {
    CPersManufacturer* m = AddUser("Test", Wrap("Test", Models(20)));
    m->LoadNonBlocking();
    // Asking twice must not load twice: the counts below stay at 20 and 40. The state also still
    // reads not loaded here, since reading in the background is not yet a hand-over.
    m->LoadNonBlocking();
    EXPECT_EQ(m->GetState(), pmsNotLoaded);
    m->LoadBlocking();
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{3, 7, 7}));
    EXPECT_EQ(m->GetState(), pmsLoaded);
    EXPECT_EQ(m->GetCount(), 20u);
    EXPECT_EQ(m->GetCountModes(), 40u);
    EXPECT_FALSE(m->GetModified());

    // Once loaded, nothing is read again.
    m_top.Clear();
    // One model is taken out so that another read of the file would betray itself by bringing the
    // count back from 19 to 20.
    m->Remove(m->GetItem(0u));
    m_top.Clear();
    m->LoadBlocking();
    m->LoadNonBlocking();
    m_manager->OnClock();
    EXPECT_EQ(m->GetCount(), 19u);
    EXPECT_TRUE(m_top.Codes().empty());
}

TEST_F(Loading, ABackgroundLoadArrivesWithItsProgress) {
    CPersManufacturer* m = AddUser("Test", Wrap("Test", Models(3) + "<model label=\"x\"/>"));
    // Added before the models arrive: kept beside them.
    m->Add("Early", -1, true);
    m->LoadNonBlocking();
    ASSERT_TRUE(WaitForHandOver(m));
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{71, 3, 7}));
    EXPECT_EQ(m->GetLoadingProgress(), 1.0f);
    EXPECT_EQ(Labels(*m), (std::vector<std::string>{"Early", "Model 0", "Model 1", "Model 2", "x"}));
    // The three generated models account for 6 modes. The other 2 come from "Early" and "x", which
    // name no mode here, so a model can hold modes that its definition does not list.
    EXPECT_EQ(m->GetCountModes(), 8u);
    // The models report through their manufacturer once they belong to it.
    m_top.Clear();
    m->GetItem(1u)->SetAlias("alias", false);
    EXPECT_FALSE(m_top.macros.empty());
    EXPECT_TRUE(m->GetModified());
}

TEST_F(Loading, DeletingAManufacturerWhileItsLoaderReadsHandsNothingOver) {
    AddUser("Big", Wrap("Big", Models(3000)));
    // Created directly and not through the manager, so that the test may delete it. Label and user
    // flag point it at the file AddUser wrote, and 3000 models make it likely that the loader is
    // still reading when the delete comes.
    auto* m = new CPersManufacturer(m_manager.get(), m_colours.get(), m_gobos.get(), "xml");
    m->SetLabel("Big", true);
    m->SetUser(true, true);
    m->LoadNonBlocking();
    delete m;
    m_manager->OnClock();
    EXPECT_TRUE(m_top.Codes().empty());
}

TEST_F(Loading, ManufacturersLoadSideBySide) {
    std::vector<CPersManufacturer*> list;
    for (const char* label : {"A", "B", "C", "D"}) {
        list.push_back(AddUser(label, Wrap(label, Models(50))));
    }
    // All four loads are started before the first wait. Waiting inside this loop would run them
    // one after another and never let them overlap.
    for (CPersManufacturer* m : list) {
        m->LoadNonBlocking();
    }
    for (CPersManufacturer* m : list) {
        ASSERT_TRUE(WaitForHandOver(m));
        EXPECT_EQ(m->GetCount(), 50u);
    }
}

using Commands = PersLibrary;

TEST_F(Commands, AddGivesUniqueLabelsAndAnInitialChange) {
    CPersManufacturer* m = LoadModels(R"(<model label="Par"/>)");
    // An empty label gets a numbered one, Model01 and then Model02. "par" counts as taken by
    // "Par", so it becomes "par - Copy" at position 0; the next one becomes "par - Copy (2)", and
    // its position 99 lies past the end, so it is appended.
    m->Receive(Command(m, TCmdCommand::Add, CArg(std::string()), CArg(std::string("ann"))));
    m->Receive(Command(m, TCmdCommand::Add, CArg(std::string()), CArg(std::string("ann"))));
    m->Receive(Command(m, TCmdCommand::Add, CArg(std::string("par")), CArg(std::string("bob")), 0));
    m->Receive(Command(m, TCmdCommand::Add, CArg(std::string("par")), CArg(std::string("bob")), 99));
    // A number is not a label: this command must add nothing, which leaves the one loaded model
    // and four additions in the list.
    m->Receive(Command(m, TCmdCommand::Add, CArg(5u)));
    EXPECT_EQ(Labels(*m), (std::vector<std::string>{"par - Copy", "Par", "Model01", "Model02", "par - Copy (2)"}));
    const CPersModel* added = m->GetItem(0u);
    ASSERT_EQ(added->GetCountChange(), 1u);
    EXPECT_EQ(added->GetItemChange(0)->GetUserName(), "bob");
    EXPECT_EQ(added->GetItemChange(0)->GetNotes(), "Initial version");
    const std::vector<unsigned> codes = m_top.Codes();
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes[0], 4u);
    EXPECT_EQ(codes[1], 3u);
    // Four additions bring code 4 once, ahead of the first 3. Sending it with each added model
    // would break this count.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 4u), 1);
    EXPECT_TRUE(m->GetModified());
}

TEST_F(Commands, CopyRemoveAndClear) {
    CPersManufacturer* source =
        LoadModels(R"(<model label="Par" alias="p"><mode label="a"/></model><model label="Wash"/>)");
    CPersManufacturer* target = AddUser("Target", Wrap("Target", ""));
    target->LoadBlocking();
    const unsigned from = static_cast<unsigned>(source->GetIndex());
    // The first argument picks the source manufacturer by index and the second picks its model.
    // Copying Par twice gives "Par" and "Par - Copy"; model 7 and manufacturer 99 do not exist, so
    // those two commands change nothing.
    target->Receive(Command(target, TCmdCommand::Copy, CArg(from), CArg(0u)));
    target->Receive(Command(target, TCmdCommand::Copy, CArg(from), CArg(0u)));
    target->Receive(Command(target, TCmdCommand::Copy, CArg(from), CArg(7u)));
    target->Receive(Command(target, TCmdCommand::Copy, CArg(99u), CArg(0u)));
    ASSERT_EQ(Labels(*target), (std::vector<std::string>{"Par", "Par - Copy"}));
    EXPECT_EQ(target->GetItem(1u)->GetAlias(), "p");
    EXPECT_EQ(target->GetItem(1u)->GetCount(), 1u);

    m_top.Clear();
    // Remove accepts a label in any case or an unsigned position. Position 3 is out of range and
    // 1.0f is of the wrong type, so neither removes a model, and the codes below belong to the two
    // removals that took place.
    source->Receive(Command(source, TCmdCommand::Remove, CArg(std::string("WASH"))));
    EXPECT_EQ(Labels(*source), (std::vector<std::string>{"Par"}));
    source->Receive(Command(source, TCmdCommand::Remove, CArg(3u)));
    source->Receive(Command(source, TCmdCommand::Remove, CArg(1.0f)));
    EXPECT_EQ(source->GetCount(), 1u);
    source->Receive(Command(source, TCmdCommand::Remove, CArg(0u)));
    EXPECT_EQ(source->GetCount(), 0u);
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{3, 4, 3}));

    target->Receive(Command(target, TCmdCommand::Clear));
    EXPECT_EQ(target->GetCount(), 0u);
}

TEST_F(Commands, InitialInfoAndQueries) {
    CPersManufacturer* factory = m_manager->Add("Factory", true, false);
    factory->Receive(Command(factory, TCmdCommand::ccGetInitialInfo));
    std::vector<CCmdItem> replies = m_top.Replies();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].GetCommand(), TCmdCommand::GetLabel);
    EXPECT_EQ(replies[0].GetArgument1().GetString(), "Factory");
    EXPECT_EQ(replies[0].GetIndex(), factory->GetIndex());

    CPersManufacturer* user = LoadModels(R"(<model label="a"/><model label="b"/>)");
    user->Receive(Command(user, TCmdCommand::ccGetInitialInfo));
    replies = m_top.Replies();
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[1].GetCommand(), TCmdCommand::GetState);
    EXPECT_EQ(replies[1].GetArgument1().GetUnsigned(), 1u);
    EXPECT_EQ(replies[2].GetCommand(), TCmdCommand::GetUser);
    EXPECT_TRUE(replies[2].GetArgument1() == CArg(true));

    // The digest is read once, while this table is built, and ccDigest and ccGetLoop must both
    // return it. Anything that edits the manufacturer between here and the loop would make these
    // rows fail.
    const struct {
        TCmdCommand command;
        CArg answer;
    } queries[] = {
        {TCmdCommand::GetCount, CArg(2u)},
        {TCmdCommand::GetState, CArg(1u)},
        {TCmdCommand::GetUser, CArg(true)},
        {TCmdCommand::ccGetModified, CArg(false)},
        {TCmdCommand::ccDigest, CArg(user->GetDigest())},
        {TCmdCommand::ccGetLoop, CArg(user->GetDigest())},
    };
    for (const auto& query : queries) {
        // Without this the replies could pile up from one query to the next, and the check for
        // exactly one would no longer speak for this query.
        m_top.Clear();
        user->Receive(Command(user, query.command));
        replies = m_top.Replies();
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].GetCommand(), query.command);
        EXPECT_TRUE(replies[0].GetArgument1() == query.answer) << static_cast<int>(query.command);
    }
}

TEST_F(Commands, SaveAndLoadByCommand) {
    CPersManufacturer* m = LoadModels(R"(<model label="a"/>)");
    m->Receive(Command(m, TCmdCommand::Add, CArg(std::string("b")), CArg(std::string("ann"))));
    m_top.Clear();
    m->Receive(Command(m, TCmdCommand::ccSave));
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{4}));
    EXPECT_FALSE(m->GetModified());
    EXPECT_NE(ReadFile(User() / "Test.xml").find("label=\"b\""), std::string::npos);
    // Saving must leave no temporary file beside the finished one.
    EXPECT_FALSE(fs::exists(User() / "Test.xml.tmp"));

    CPersManufacturer* other = AddUser("Other", Wrap("Other", Models(2)));
    other->Receive(Command(other, TCmdCommand::Load));
    // The Load command returns before the models are there, so the count may be read only after
    // the hand-over.
    ASSERT_TRUE(WaitForHandOver(other));
    EXPECT_EQ(other->GetCount(), 2u);
}

TEST_F(Commands, RenamingAManufacturerMovesItsFileWithoutOverwriting) {
    AddUser("Acme", Wrap("Acme", R"(<model label="a"/>)"));
    CPersManufacturer* beta = AddUser("Beta", Wrap("Beta", R"(<model label="b"/>)"));
    beta->LoadBlocking();
    m_top.Clear();
    // "Acme" belongs to another manufacturer whose file already exists. The new label is made
    // unique first and the file is then moved to the name that results, so Acme.xml keeps its own
    // model.
    beta->Receive(Command(beta, TCmdCommand::SetLabel, CArg(std::string("Acme"))));
    EXPECT_EQ(beta->GetLabel(), "Acme - Copy");
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{1100, 4}));
    EXPECT_FALSE(fs::exists(User() / "Beta.xml"));
    EXPECT_TRUE(fs::exists(User() / "Acme - Copy.xml"));
    EXPECT_NE(ReadFile(User() / "Acme.xml").find("label=\"a\""), std::string::npos);

    m_top.Clear();
    beta->SetLabel("Acme - Copy", false);
    EXPECT_TRUE(m_top.Codes().empty());

    // A stray file of that name is not overwritten either.
    WriteFile(User() / "Stray.xml", "keep");
    // No manufacturer made here is called "Stray"; the file alone is enough to make the name count
    // as taken.
    beta->SetLabel("Stray", false);
    EXPECT_EQ(beta->GetLabel(), "Stray - Copy");
    EXPECT_EQ(ReadFile(User() / "Stray.xml"), "keep");

    // Factory files and files never saved are not renamed.
    CPersManufacturer* factory = LoadFactory("Shipped", Wrap("Shipped", ""));
    // The label changes but the shipped file stays where it is. For "Fresh" there is no file to
    // move, and the rename must not create one.
    factory->SetLabel("Renamed", false);
    EXPECT_EQ(factory->GetLabel(), "Renamed");
    EXPECT_TRUE(fs::exists(Factory() / "Shipped.xml"));
    CPersManufacturer* fresh = m_manager->Add("Fresh", true, true);
    fresh->SetLabel("Fresher", false);
    EXPECT_FALSE(fs::exists(User() / "Fresher.xml"));
}

TEST_F(Commands, TypeAheadSearch) {
    CPersManufacturer* m = LoadModels(R"(<model label="Beam"/><model label="Spot"/><model label="Wash"/>)");
    // The search takes the first label that does not sort before the text, ignoring case. "BEAMS"
    // sorts after "Beam" and so lands on "Spot"; "zz" is beyond them all and gets the last one.
    // Null comes back only when there are no models.
    const struct {
        const char* text;
        const char* found;
    } cases[] = {{"", "Beam"}, {"b", "Beam"}, {"BEAMS", "Spot"}, {"s", "Spot"}, {"t", "Wash"}, {"zz", "Wash"}};
    for (const auto& c : cases) {
        ASSERT_NE(m->GetItemFirst(c.text), nullptr);
        EXPECT_EQ(m->GetItemFirst(c.text)->GetLabel(), c.found) << c.text;
    }
    m->Clear();
    EXPECT_EQ(m->GetItemFirst("a"), nullptr);
}

TEST_F(Commands, ManufacturersNotYetLoadedKeepTheirModels) {
    CPersManufacturer* renamed = AddUser("Acme", Wrap("Acme", Models(2)));
    // No load is asked for here, yet both models are counted afterwards and reach the renamed
    // file. Saving the list while it was still empty would wipe them from disk.
    renamed->SetLabel("Beta", false);
    EXPECT_EQ(renamed->GetCount(), 2u);
    EXPECT_TRUE(renamed->SaveToDefaultPath());
    CPersManufacturer* again = LoadFactory("Beta", ReadFile(User() / "Beta.xml"));
    EXPECT_EQ(again->GetCount(), 2u);

    CPersManufacturer* saved = AddUser("Gamma", Wrap("Gamma", Models(3)));
    saved->Receive(Command(saved, TCmdCommand::ccSave));
    EXPECT_EQ(saved->GetCount(), 3u);
    EXPECT_NE(ReadFile(User() / "Gamma.xml").find("Model 2"), std::string::npos);

    CPersManufacturer* loading = AddUser("Delta", Wrap("Delta", Models(3)));
    loading->LoadNonBlocking();
    // Clearing has to cancel the load under way as well; otherwise the clock tick below would hand
    // over the three models after all.
    loading->Clear();
    m_manager->OnClock();
    EXPECT_EQ(loading->GetCount(), 0u);
}

TEST_F(Commands, ARenamedModelKeepsItsLabelUnique) {
    CPersManufacturer* m = LoadModels(R"(<model label="a"/><model label="b"/>)");
    CPersModel* b = m->GetItem(1u);
    // "A" collides with the neighbour "a" because labels are compared without regard to case. "B"
    // is free by then, since the model that was called "b" is this one.
    b->SetLabel("A", false);
    EXPECT_EQ(b->GetLabel(), "A - Copy");
    b->SetLabel("B", false);
    EXPECT_EQ(b->GetLabel(), "B");
}

// ---------------------------------------------------------------- files

TEST(PersManufacturerFile, SafeFileNames) {
    // Slashes, backslashes and control characters, 0x7f included, each become an underscore. ".",
    // ".." and the empty label give an empty name, meaning no file can be used, while "..." and
    // letters beyond ASCII pass unchanged. The label with a zero byte states its length of 3, as
    // the constructor would otherwise stop after "a".
    const struct {
        std::string label;
        std::string name;
    } cases[] = {
        {"Acme", "Acme"},
        {"a/b", "a_b"},
        {"a\\b", "a_b"},
        {std::string("a\0b", 3), "a_b"},
        {"tab\there", "tab_here"},
        {"del\x7f", "del_"},
        {".", ""},
        {"..", ""},
        {"", ""},
        {"../up", ".._up"},
        {"...", "..."},
        {"Ünïcode", "Ünïcode"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CPersManufacturer::SafeFileName(c.label), c.name) << c.label;
    }
}

using Files = PersLibrary;

TEST_F(Files, UnsafeLabelsStayInTheLibraryFolder) {
    CPersManufacturer* up = AddUser("Up", Wrap("../up", R"(<model label="a"/>)"));
    up->SetLabel("../up", true);
    // The label "../up" maps to the file name ".._up", so the path has no parent folder in it.
    // Joined as it stands, the label would have reached up.xml one folder higher, which is what
    // the last check looks for.
    WriteFile(User() / ".._up.xml", Wrap("../up", R"(<model label="a"/>)"));
    up->LoadBlocking();
    EXPECT_EQ(up->GetCount(), 1u);
    EXPECT_EQ(up->GetPath("xml"), User() / ".._up.xml");
    up->Add("b", -1, false);
    EXPECT_TRUE(up->SaveToDefaultPath());
    EXPECT_FALSE(fs::exists(m_manager->GetPath() / "up.xml"));

    CPersManufacturer* dots = m_manager->Add("x", true, true);
    dots->SetLabel("..", true);
    // ".." yields no file name at all. Loading still ends in the loaded state with nothing read,
    // but saving and deleting must refuse, and the edit stays marked as unsaved.
    dots->LoadBlocking();
    EXPECT_EQ(dots->GetState(), pmsLoaded);
    dots->Add("b", -1, false);
    EXPECT_FALSE(dots->SaveToDefaultPath());
    EXPECT_FALSE(dots->DeleteFile());
    EXPECT_TRUE(dots->GetModified());
    const std::vector<std::string> lines = LogLines("PersonalityManufacturer");
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("Refused to delete"), std::string::npos) << lines.back();
}

TEST_F(Files, AFileNameTakenByAnotherManufacturerIsLeftAlone) {
    // "A/B" and "A_B" are different labels with the same file name, A_B.xml. Adding the second one
    // therefore already moves it to "A_B - Copy"; the silent SetLabel afterwards forces the clash
    // that the rest of the test needs.
    CPersManufacturer* first = AddUser("A_B", Wrap("A/B", R"(<model label="first"/>)"));
    first->SetLabel("A/B", true);
    CPersManufacturer* second = m_manager->Add("A_B", true, true);
    EXPECT_EQ(second->GetLabel(), "A_B - Copy");
    second->SetLabel("A_B", true);
    second->LoadBlocking();
    second->Add("x", -1, false);
    EXPECT_FALSE(second->SaveToDefaultPath());
    EXPECT_FALSE(second->DeleteFile());
    // The file belongs to the first manufacturer, so renaming the second one must not carry it
    // along.
    second->SetLabel("Elsewhere", false);
    EXPECT_TRUE(fs::exists(User() / "A_B.xml"));
    EXPECT_FALSE(fs::exists(User() / "Elsewhere.xml"));
    EXPECT_NE(ReadFile(User() / "A_B.xml").find("first"), std::string::npos);

    // The owner itself is not held back: once loaded, it can still save and delete the very file
    // that was refused to the other one.
    first->LoadBlocking();
    EXPECT_TRUE(first->SaveToDefaultPath());
    EXPECT_TRUE(first->DeleteFile());
    EXPECT_FALSE(fs::exists(User() / "A_B.xml"));
}

TEST_F(Files, AFailedSaveKeepsTheEditsMarked) {
    CPersManufacturer* m = LoadModels(R"(<model label="a"/>)");
    m->Add("b", -1, false);
    // The folder "missing" is never created, so the file cannot be written. The failure has to
    // leave the modified flag up, or the edit would look saved.
    const fs::path path = m_home / "missing" / "Test.xml";
    EXPECT_FALSE(m->SaveToCustomPath(path, nullptr));
    EXPECT_TRUE(m->GetModified());
    EXPECT_TRUE(m->GetItem("b")->GetModified() || m->GetModified());
    const std::vector<std::string> lines = LogLines("PersonalityManufacturer");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Failed to save " + path.string());

    // A save replaces the whole file, one model only when asked.
    EXPECT_TRUE(m->SaveToCustomPath(m_home / "one.xml", m->GetItem("b")));
    // Passing a model writes that one alone, whereas the null pointer above stands for the whole
    // manufacturer. Note the flag below: saving a single model also clears the manufacturer's
    // modified mark.
    const std::string one = ReadFile(m_home / "one.xml");
    EXPECT_NE(one.find("label=\"b\""), std::string::npos);
    EXPECT_EQ(one.find("label=\"a\""), std::string::npos);
    EXPECT_FALSE(m->GetModified());
}

} // namespace pers_manufacturer_test

namespace pers_manufacturer_test {

using Confirmation = PatchTest;

// The mirror's confirmation re-sends the personality text of exactly the
// fixtures of that manufacturer, so the GUI resolves them against it.
TEST_F(Confirmation, TheMirrorsConfirmationRefreshesTheManufacturersFixtures) {
    CFixture* first = AddAt("Dim1", 0, 1);
    CFixture* second = AddAt("Dim4", 0, 10);
    WriteFile(User() / "Other.xml", Wrap("Other", Models(1)));
    CPersManufacturer* other = Library().Add("Other", true, true);
    other->LoadBlocking();
    // Drops what patching and loading have queued, so that the lists below start from an empty
    // queue.
    Reports();

    // Each call drains the queue, so it returns what was sent since the last call. Items of other
    // commands are dropped and each text is prefixed with its fixture index, which ties it to the
    // right fixture.
    const auto refreshed = [this] {
        std::vector<std::string> texts;
        for (const CCmdItem& item : Reports()) {
            if (item.GetCommand() == TCmdCommand::ccGetPersonality) {
                EXPECT_EQ(item.GetRecepient(), TCmdRecepient::Fixture);
                texts.push_back(std::to_string(item.GetIndex()) + " " + item.GetArgument1().GetString());
            }
        }
        return texts;
    };
    // No fixture here uses the "Other" manufacturer, so its confirmation must refresh nothing. The
    // same command to m_test must then bring both fixtures, in index order.
    other->Receive(Command(other, TCmdCommand::ccSetLoaded));
    EXPECT_TRUE(refreshed().empty());
    m_test->Receive(Command(m_test, TCmdCommand::ccSetLoaded));
    EXPECT_EQ(refreshed(),
              (std::vector<std::string>{std::to_string(first->GetIndex()) + " " + first->GetPersonalityText(),
                                        std::to_string(second->GetIndex()) + " " + second->GetPersonalityText()}));
}

} // namespace pers_manufacturer_test
