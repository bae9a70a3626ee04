// The personality library mirror against a real engine root reading real
// files from the test's data folder, through the root proxy's routing.

#include "app/AppTestSupport.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "proxy/MirrorPump.h"
#include "proxy/MirrorTableCheck.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace prx_pers_end_to_end_test {

namespace fs = std::filesystem;

// Builds one manufacturer of revision 1 with `models` models labelled "Model 0", "Model 1" and so
// on, each holding exactly one mode. The label goes into the XML unescaped, so it must be plain
// text without quotes, ampersands or angle brackets. With 0 models the manufacturer element is
// simply empty.
std::string PrxPersFile(const std::string& label, unsigned models) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<personalities><manufacturer "
                       "label=\"" +
                       label + "\" revision=\"1\">";
    for (unsigned i = 0; i < models; ++i) {
        text += "<model label=\"Model " + std::to_string(i) + "\"><mode label=\"a\"/></model>";
    }
    return text + "</manufacturer></personalities>\n";
}

// Engine, root proxy and pump are built in that order because each one takes those before it, and
// they are torn down in reverse. When a test body starts, a full exchange has already run: the
// mirrors are filled, and m_sent holds what they sent to manufacturers during start-up.
class PrxPersEndToEnd : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        // The poll clock is static and shared by the manufacturer mirrors of the whole process.
        // Time left over from another test would bring the first poll forward.
        CPrxPersManufacturer::i_poll_time = 0.0f;
        m_engine = std::make_unique<CTestEngine>();
        const fs::path library = m_engine->GetPersonalityManager()->GetPath();
        // With an empty path the folders and files below would land relative to the working
        // directory, so the fatal check ends SetUp here.
        ASSERT_FALSE(library.empty());
        fs::create_directories(library / "Factory");
        fs::create_directories(library / "User");
        // Each stream is a temporary, closed at the end of its statement, so the three files are
        // complete before the engine starts. Beam is written before Acme on purpose of order: the
        // expected list has Acme first, so it cannot merely echo the order of creation.
        std::ofstream(library / "Factory" / "Beam.xml") << PrxPersFile("Beam", 1);
        std::ofstream(library / "Factory" / "Acme.xml") << PrxPersFile("Acme", 2);
        std::ofstream(library / "User" / "Zeta.xml") << PrxPersFile("Zeta", 3);
        m_root = std::make_unique<CProxyLantara>(m_engine.get());
        // The engine holds a plain pointer to the root from here on. TearDown has to take it back
        // before the root is destroyed.
        m_engine->SetProxy(m_root.get());
        m_pump = std::make_unique<CMirrorPump>(*m_engine, *m_root);
        // The hook must be in place before the first Run, or the confirmations sent at start-up
        // would be missing from m_sent. Items for other recipients pass through the pump
        // unrecorded.
        m_pump->on_to_engine = [this](const CCmdMacro& macro) {
            for (const CCmdItem& item : ItemsOf(macro)) {
                if (item.GetRecepient() == TCmdRecepient::PersManufacturer) {
                    m_sent.push_back(item);
                }
            }
        };
        m_engine->StartUp();
        m_pump->Run();
    }
    void TearDown() override {
        // TearDown runs even when SetUp stopped at its assertion, so the pump and the root may
        // still be null here; resetting them is then a no-op. The pump goes first because it was
        // built on references to both ends.
        m_pump.reset();
        if (m_engine != nullptr) {
            m_engine->SetProxy(nullptr);
        }
        m_root.reset();
        m_engine.reset();
        CPrxPersManufacturer::i_poll_time = 0.0f;
        CAppEnvironment::TearDown();
    }

    CPrxPersManager* Mirror() const { return m_root->GetPersonalityManager(); }
    CPersManager* Engine() const { return m_engine->GetPersonalityManager(); }

    // "label user" per manufacturer, of the mirror and of the engine.
    std::vector<std::string> MirrorList() const {
        std::vector<std::string> list;
        for (unsigned i = 0; i < Mirror()->GetCount(); ++i) {
            list.push_back(Mirror()->GetItem(i)->GetLabel() + (Mirror()->GetItem(i)->GetUser() ? " user" : ""));
        }
        return list;
    }
    std::vector<std::string> EngineList() const {
        std::vector<std::string> list;
        for (unsigned i = 0; i < Engine()->GetCount(); ++i) {
            list.push_back(Engine()->GetItem(i)->GetLabel() + (Engine()->GetItem(i)->GetUser() ? " user" : ""));
        }
        return list;
    }
    // The commands sent to the manufacturer at that position, in order.
    std::vector<TCmdCommand> SentTo(int index) const {
        std::vector<TCmdCommand> commands;
        for (const CCmdItem& item : m_sent) {
            // This compares the position an item carried when it was sent. A manufacturer that has
            // moved since then appears under its old and its new position.
            if (item.GetIndex() == index) {
                commands.push_back(item.GetCommand());
            }
        }
        return commands;
    }

    std::unique_ptr<CTestEngine> m_engine;
    std::unique_ptr<CProxyLantara> m_root;
    std::unique_ptr<CMirrorPump> m_pump;
    std::vector<CCmdItem> m_sent;
};

TEST_F(PrxPersEndToEnd, TheMirrorListsTheLibraryAndConfirmsEachOnce) {
    // User manufacturers come before factory ones, and labels are ordered only within each group.
    // That is why Zeta leads although its label sorts last.
    EXPECT_EQ(MirrorList(), (std::vector<std::string>{"Zeta user", "Acme", "Beam"}));
    EXPECT_EQ(MirrorList(), EngineList());
    for (int i = 0; i < 3; ++i) {
        const std::vector<TCmdCommand> commands = SentTo(i);
        // ccSetLoaded is what a mirror sends once a digest reply matches its own digest. None
        // would mean it never agreed with the engine, two that it did not stop after agreeing.
        EXPECT_EQ(std::count(commands.begin(), commands.end(), TCmdCommand::ccSetLoaded), 1) << i;
        const auto confirmed = std::find(commands.begin(), commands.end(), TCmdCommand::ccSetLoaded);
        // The search starts at the confirmation, so polls before it are allowed and one after it
        // fails. Without a confirmation the range is empty and this check passes by itself; the
        // count above catches that case.
        EXPECT_EQ(std::find(confirmed, commands.end(), TCmdCommand::ccGetLoop), commands.end()) << i;
        EXPECT_FALSE(Mirror()->GetItem(static_cast<unsigned>(i))->GetDirty()) << i;
    }
}

TEST_F(PrxPersEndToEnd, LoadingMakesAsManyModelMirrorsAsTheEngineHas) {
    CPrxPersManufacturer* acme = Mirror()->GetItemFactory("Acme");
    ASSERT_NE(acme, nullptr);
    // The mirror's state tells whether a model count has arrived, not how far the engine has
    // loaded. It is 0 here although the manufacturer is already listed.
    EXPECT_EQ(acme->GetState(), 0);
    acme->Load();
    // The list is Zeta, Acme, Beam, so position 1 is Acme.
    const CPersManufacturer* twin = Engine()->GetItem(1u);
    // Loading takes its own time, so the loop exchanges messages and sleeps at least 1 ms per
    // pass, for at most 10000 passes or roughly ten seconds. A time-out raises no failure here;
    // the expectations below report it.
    for (int i = 0; i < 10000 && twin->GetState() != pmsLoaded; ++i) {
        m_pump->Round();
        SDL_Delay(1);
    }
    // A loaded engine twin does not yet mean an informed mirror. This run delivers the remaining
    // replies, the model count among them.
    m_pump->Run();
    EXPECT_EQ(acme->GetState(), 1);
    EXPECT_EQ(acme->GetCount(), 2u);
    EXPECT_EQ(acme->GetCount(), twin->GetCount());
}

// A user manufacturer is inserted before the factory ones: the mirrors behind
// move with their engine twins, so a model a screen holds stays the same
// object (ASan checks the reads) and is never released.
TEST_F(PrxPersEndToEnd, AddingAUserManufacturerKeepsTheMirrorsBehindIt) {
    CPrxPersManufacturer* acme = Mirror()->GetItemFactory("Acme");
    ASSERT_NE(acme, nullptr);
    acme->Load();
    for (int i = 0; i < 10000 && Engine()->GetItem(1u)->GetState() != pmsLoaded; ++i) {
        m_pump->Round();
        SDL_Delay(1);
    }
    m_pump->Run();
    ASSERT_EQ(acme->GetCount(), 2u);
    CPrxPersModel* held = acme->GetItem(1u);
    const std::string label = held->GetLabel();
    // The observer watches both the model and its manufacturer, so the deletion of either mirror
    // would leave an ncRelease among its notices.
    CRecordingObserver screen;
    screen.AddSubject(held);
    screen.AddSubject(acme);
    // The new label is Manufacturer01, which sorts before Zeta in the user group. It takes
    // position 0, and Acme moves from 1 to 2.
    Mirror()->Add();
    m_pump->Run();
    EXPECT_EQ(MirrorList(), (std::vector<std::string>{"Manufacturer01 user", "Zeta user", "Acme", "Beam"}));
    EXPECT_EQ(MirrorList(), EngineList());
    EXPECT_EQ(Mirror()->GetItemFactory("Acme"), acme);
    EXPECT_EQ(acme->GetItem(1u), held);
    EXPECT_EQ(held->GetLabel(), label);
    EXPECT_EQ(acme->GetState(), 1);
    // The digest covers the label, the user flag and the models' own digests, so one comparison
    // shows that the moved mirror still matches its twin, now at position 2.
    EXPECT_EQ(acme->GetDigest(), Engine()->GetItem(2u)->CalculateDigest());
    for (const CRecordingObserver::SNotice& notice : screen.notices) {
        EXPECT_NE(notice.code, unsigned{ncRelease});
    }
}

// The rows of a user manufacturer and of a loaded one are answered by the
// engine parts with their own commands and kinds, and the mirrors hold the
// engine's values.
TEST_F(PrxPersEndToEnd, TheManufacturerRowsAgreeWithTheEngine) {
    // Position 1 (Acme, factory) gets loaded while position 0 (Zeta, user) stays unread, so the
    // loop below meets both kinds and both states.
    Mirror()->GetItem(1u)->Load();
    for (int i = 0; i < 10000 && Engine()->GetItem(1u)->GetState() != pmsLoaded; ++i) {
        m_pump->Round();
        SDL_Delay(1);
    }
    m_pump->Run();
    for (unsigned i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        CCmdItem address(TCmdRecepient::PersManufacturer, TCmdCommand::Notify);
        address.SetIndex(static_cast<int>(i));
        // Both twins are viewed through the base class that owns the table, which lets the same
        // rows be applied to two different concrete types.
        ExpectMirrorRowsAgree(*m_engine, *m_root, CBasePersManufacturer::MirrorTable(), address,
                              static_cast<const CBasePersManufacturer&>(*Engine()->GetItem(i)),
                              static_cast<const CBasePersManufacturer&>(*Mirror()->GetItem(i)));
        EXPECT_EQ(Mirror()->GetItem(i)->GetCounters().unknown, 0u);
    }
    EXPECT_TRUE(Mirror()->GetItem(0u)->GetUser());
    EXPECT_EQ(Mirror()->GetItem(1u)->GetEngineState(), 1u);
}

// The length of the library is a row that each end answers and takes with
// its own code.
TEST_F(PrxPersEndToEnd, TheLibraryCountRowAgreesWithTheEngine) {
    ExpectMirrorOwnRowsAnswered(*m_engine, *m_root, CBasePersManager::MirrorTable(),
                                CCmdItem(TCmdRecepient::PersManager, TCmdCommand::Notify));
    EXPECT_EQ(MirrorList(), EngineList());
    EXPECT_EQ(Mirror()->GetCounters().unknown + Mirror()->GetCounters().wrong_kind, 0u);
}

TEST_F(PrxPersEndToEnd, UndoingAnAddLeavesTheEnginesListAsItWas) {
    const std::vector<std::string> before = EngineList();
    Mirror()->Add();
    m_pump->Run();
    EXPECT_EQ(EngineList(), (std::vector<std::string>{"Manufacturer01 user", "Zeta user", "Acme", "Beam"}));
    EXPECT_EQ(MirrorList(), EngineList());
    // The undo is asked of the root, not of the library mirror, and its effect reaches both lists
    // only through the next Run.
    m_root->Undo();
    m_pump->Run();
    EXPECT_EQ(EngineList(), before);
    EXPECT_EQ(MirrorList(), before);
}

TEST_F(PrxPersEndToEnd, UndoingARemovalInClickOrderGivesBothBackInPlace) {
    Mirror()->Add();
    m_pump->Run();
    const std::vector<std::string> before = EngineList();
    ASSERT_EQ(before.size(), 4u);
    // Zeta at 1 is handed over before Manufacturer01 at 0. The undo has to refill the lowest place
    // first: with 0 and then 1 each label lands where it was, independent of the order of the
    // clicks.
    Mirror()->Remove({Mirror()->GetItem(1u), Mirror()->GetItem(0u)});
    m_pump->Run();
    EXPECT_EQ(EngineList(), (std::vector<std::string>{"Acme", "Beam"}));
    m_root->Undo();
    m_pump->Run();
    EXPECT_EQ(EngineList(), before);
    EXPECT_EQ(MirrorList(), before);
}

TEST_F(PrxPersEndToEnd, UndoingARemovalGivesBackEveryModelAndTheFile) {
    const fs::path file = Engine()->GetPath() / "User" / "Zeta.xml";
    // The file is read anew at each call, in binary so that line ends are compared too. A missing
    // file gives an empty string.
    const auto bytes = [&file] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string before = bytes();
    const std::vector<std::string> listed = EngineList();
    // Read by neither side, and read by both, before the removal.
    for (const bool read : {false, true}) {
        SCOPED_TRACE(read ? "read" : "never read");
        // The lookup is repeated in each pass because the removal of the pass before took the
        // earlier mirror out of the list.
        CPrxPersManufacturer* zeta = Mirror()->GetItemUser("Zeta");
        ASSERT_NE(zeta, nullptr);
        if (read) {
            zeta->Load();
            for (int i = 0; i < 10000 && Engine()->GetItemUser("Zeta")->GetState() != pmsLoaded; ++i) {
                m_pump->Round();
                SDL_Delay(1);
            }
            m_pump->Run();
            ASSERT_EQ(zeta->GetCount(), 3u);
        }
        Mirror()->Remove({zeta});
        m_pump->Run();
        // A removal also deletes the file on disk, so the undo must write it again, byte for byte,
        // and not just restore the entry.
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(Engine()->GetItemUser("Zeta"), nullptr);
        m_root->Undo();
        m_pump->Run();
        EXPECT_EQ(EngineList(), listed);
        EXPECT_EQ(MirrorList(), listed);
        EXPECT_EQ(bytes(), before);
        CPersManufacturer* back = Engine()->GetItemUser("Zeta");
        ASSERT_NE(back, nullptr);
        // The engine reads its restored manufacturer directly here, with no pump involved, so the
        // labels below show the engine's content and not the mirror's.
        back->LoadBlocking();
        std::vector<std::string> models;
        for (unsigned i = 0; i < back->GetCount(); ++i) {
            // Each entry is the model's label and its number of modes, such as "Model 0/1" for the
            // single mode that PrxPersFile writes.
            models.push_back(back->GetItem(i)->GetLabel() + "/" + std::to_string(back->GetItem(i)->GetCount()));
        }
        EXPECT_EQ(models, (std::vector<std::string>{"Model 0/1", "Model 1/1", "Model 2/1"}));
    }
}

} // namespace prx_pers_end_to_end_test
