// The colour-library mirrors against a real engine root reading the shipped
// colour files, through the root proxy's routing and undo.

#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "engine/personality/ColourItem.h"
#include "engine/personality/ColourLibrary.h"
#include "engine/personality/ColourManager.h"
#include "proxy/MirrorPump.h"
#include "proxy/MirrorTableCheck.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/personality/PrxColourItem.h"
#include "proxy/personality/PrxColourLibrary.h"
#include "proxy/personality/PrxColourManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace prx_colour_end_to_end_test {

// Engine, mirror root and pump stand together here, and nothing crosses between the two sides
// until the pump runs. A test therefore edits one side, calls m_pump->Run(), and then compares
// MirrorList() with EngineList(), or either of them with a list taken earlier.
class PrxColourEndToEnd : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        // The shipped basics.xml and palettes.xml are copied into the test's data folder, as
        // for any program newer than the copy there.
        CApp::i_version = CVersion(1, 0, 0);
        // Paths and version are both in place before the engine is constructed and started, since
        // start-up works from them.
        m_platform->DeterminePaths(m_home.string(), TestDataPath("../../resources/LantaraPro"), "LantaraPro");
        m_engine = std::make_unique<CTestEngine>();
        m_root = std::make_unique<CProxyLantara>(m_engine.get());
        m_engine->SetProxy(m_root.get());
        m_pump = std::make_unique<CMirrorPump>(*m_engine, *m_root);
        m_engine->StartUp();
        // Brings the mirrors level with the started engine, so a test body can read them at once
        // without a run of its own.
        m_pump->Run();
    }
    // Takes things down in the reverse order of their dependence: the pump refers to both engine
    // and root, and the root was built on a raw pointer to the engine. The engine lets go of the
    // root before the root is destroyed, so it is never left with a dangling proxy.
    void TearDown() override {
        m_pump.reset();
        // The engine is null when SetUp stopped before making it.
        if (m_engine != nullptr) {
            m_engine->SetProxy(nullptr);
        }
        m_root.reset();
        m_engine.reset();
        // The version is static and would otherwise carry over into later tests of the same
        // process.
        CApp::i_version = CVersion();
        CAppEnvironment::TearDown();
    }

    CPrxColourManager* Mirror() const { return m_root->GetColourManager(); }
    CColourManager* Engine() const { return m_engine->GetColourManager(); }

    // "library: label=colour ..." per library, of the mirror and of the engine.
    std::vector<std::string> MirrorList() const {
        // Order, labels and colours with their alpha all enter the text, so equal lists mean equal
        // content in equal places. A library labelled "Soft" without colours gives just "Soft:".
        std::vector<std::string> list;
        for (unsigned i = 0; i < Mirror()->GetCount(); ++i) {
            const CPrxColourLibrary* library = Mirror()->GetItem(i);
            std::string text = library->GetLabel() + ":";
            for (unsigned j = 0; j < library->GetCount(); ++j) {
                text +=
                    " " + library->GetItem(j)->GetLabel() + "=" + library->GetItem(j)->GetColour().GetStringWithAlpha();
            }
            list.push_back(text);
        }
        return list;
    }
    // Builds the same text from the engine's own objects; the two formats must stay identical, as
    // the tests compare them string by string.
    std::vector<std::string> EngineList() const {
        std::vector<std::string> list;
        for (unsigned i = 0; i < Engine()->GetCount(); ++i) {
            const CColourLibrary* library = Engine()->GetItem(i);
            std::string text = library->GetLabel() + ":";
            for (unsigned j = 0; j < library->GetCount(); ++j) {
                text +=
                    " " + library->GetItem(j)->GetLabel() + "=" + library->GetItem(j)->GetColour().GetStringWithAlpha();
            }
            list.push_back(text);
        }
        return list;
    }

    std::unique_ptr<CTestEngine> m_engine;
    std::unique_ptr<CProxyLantara> m_root;
    std::unique_ptr<CMirrorPump> m_pump;
};

TEST_F(PrxColourEndToEnd, TheMirrorHoldsTheEnginesLibraries) {
    // Other tests here address libraries at positions 0 to 2.
    ASSERT_GE(Engine()->GetCount(), 3u);
    EXPECT_EQ(MirrorList(), EngineList());
    // The label is looked up in lower case here and capitalised below; both spellings have to find
    // a library.
    ASSERT_NE(Mirror()->GetItem(std::string("basics")), nullptr);
    const CPrxColourItem* red = Mirror()->GetItem(std::string("Basics"))->GetItem(1u);
    EXPECT_EQ(red->GetLabel(), "Red");
    EXPECT_EQ(red->GetColour(), CColour8(255, 0, 0, 255));
}

// The rows of a library and of a colour are answered by the engine parts
// with their own commands and kinds, and the mirrors take the values the
// engine changed without telling them.
TEST_F(PrxColourEndToEnd, TheLibraryAndColourRowsAgreeWithTheEngine) {
    CColourLibrary* library = Engine()->GetItem(1u);
    CColourItem* colour = library->GetItem(2u);
    library->SetLabel("Quiet", true);
    colour->SetLabel("Hushed", true);
    // Four different values, so that channels taken in the wrong order would show.
    colour->SetColour(CColour8(9, 8, 7, 6), true);
    CCmdItem address(TCmdRecepient::ColourLibrary, TCmdCommand::Notify);
    address.SetIndex(1);
    // The rows belong to the base class that engine object and mirror share, hence both are passed
    // as that base.
    ExpectMirrorRowsAgree(*m_engine, *m_root, CBaseColourLibrary::MirrorTable(), address,
                          static_cast<const CBaseColourLibrary&>(*library),
                          static_cast<const CBaseColourLibrary&>(*Mirror()->GetItem(1u)));
    // The library index 1 stays set in the address; with the sub-index 2 it names the third colour
    // of the second library.
    address.SetRecepient(TCmdRecepient::Colour);
    address.SetIndexSub(2);
    ExpectMirrorRowsAgree(*m_engine, *m_root, CBaseColourItem::MirrorTable(), address,
                          static_cast<const CBaseColourItem&>(*colour),
                          static_cast<const CBaseColourItem&>(*Mirror()->GetItem(1u)->GetItem(2u)));
    EXPECT_EQ(MirrorList(), EngineList());
    EXPECT_EQ(Mirror()->GetItem(1u)->GetCounters().unknown + Mirror()->GetItem(1u)->GetItem(2u)->GetCounters().unknown,
              0u);
}

// The counts of the libraries and of a library's colours are rows that each
// end answers and takes with its own code: the engine parts answer them
// with their own commands and kinds, and the mirrors' lists follow a colour
// the engine added without telling them.
TEST_F(PrxColourEndToEnd, TheCountRowsAgreeWithTheEngine) {
    Engine()->GetItem(1u)->Add("Unseen", CColour8(1, 2, 3, 255), true);
    CCmdItem address(TCmdRecepient::ColourManager, TCmdCommand::Notify);
    ExpectMirrorOwnRowsAnswered(*m_engine, *m_root, CBaseColourManager::MirrorTable(), address);
    address.SetRecepient(TCmdRecepient::ColourLibrary);
    address.SetIndex(1);
    ExpectMirrorOwnRowsAnswered(*m_engine, *m_root, CBaseColourLibrary::MirrorTable(), address);
    EXPECT_EQ(MirrorList(), EngineList());
    // The engine's new colour is expected at the end of the list.
    EXPECT_EQ(Mirror()->GetItem(1u)->GetItem(Mirror()->GetItem(1u)->GetCount() - 1)->GetLabel(), "Unseen");
    const SMirrorCounters& counters = Mirror()->GetCounters();
    EXPECT_EQ(counters.unknown + counters.wrong_kind, 0u);
}

TEST_F(PrxColourEndToEnd, RenamingComesBackAndUndoRestores) {
    const std::vector<std::string> before = EngineList();
    CPrxColourLibrary* tints = Mirror()->GetItem(1u);
    tints->SetLabel("Soft");
    tints->GetItem(2u)->SetLabel("Blush");
    // A setter on the mirror only sends a command: the old label stays readable until the engine's
    // answer comes back through the pump.
    EXPECT_EQ(tints->GetLabel(), "Tints");
    m_pump->Run();
    EXPECT_EQ(tints->GetLabel(), "Soft");
    EXPECT_EQ(tints->GetItem(2u)->GetLabel(), "Blush");
    EXPECT_EQ(Engine()->GetItem(1u)->GetLabel(), "Soft");
    EXPECT_EQ(MirrorList(), EngineList());

    tints->GetItem(0u)->SetColour(CColour8(1, 2, 3, 4));
    m_pump->Run();
    EXPECT_EQ(Engine()->GetItem(1u)->GetItem(0u)->GetColour(), CColour8(1, 2, 3, 4));
    EXPECT_EQ(MirrorList(), EngineList());

    // Two renames and one colour change made three undo steps. They are undone newest first: the
    // colour, then "Blush", then "Soft".
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(m_root->CanUndo());
        m_root->Undo();
        m_pump->Run();
    }
    EXPECT_EQ(EngineList(), before);
    EXPECT_EQ(MirrorList(), before);
}

TEST_F(PrxColourEndToEnd, RemovedColoursAndLibrariesComeBackInTheirOrder) {
    const std::vector<std::string> before = EngineList();
    CPrxColourLibrary* basics = Mirror()->GetItem(0u);
    ASSERT_GE(basics->GetCount(), 5u);
    const std::string second = basics->GetItem(2u)->GetLabel();
    // Two colours that are not neighbours, named from back to front. Of positions 0 1 2 3 4, those
    // left are 0 2 4, so the colour once at 2 is now at 1. Both go in one call, and a single Undo
    // brings both back.
    basics->Remove({basics->GetItem(3u), basics->GetItem(1u)});
    m_pump->Run();
    ASSERT_EQ(Engine()->GetItem(0u)->GetCount(), basics->GetCount());
    EXPECT_EQ(basics->GetItem(1u)->GetLabel(), second);
    EXPECT_EQ(MirrorList(), EngineList());
    m_root->Undo();
    m_pump->Run();
    EXPECT_EQ(EngineList(), before);
    EXPECT_EQ(MirrorList(), before);

    // The library behind `basics` is among those removed, so that pointer is not used from here
    // on. With three libraries only the former second one would remain.
    Mirror()->Remove({Mirror()->GetItem(2u), Mirror()->GetItem(0u)});
    m_pump->Run();
    ASSERT_EQ(Engine()->GetCount(), before.size() - 2);
    EXPECT_EQ(MirrorList(), EngineList());
    m_root->Undo();
    m_pump->Run();
    EXPECT_EQ(EngineList(), before);
    EXPECT_EQ(MirrorList(), before);

    // Redo takes them out again.
    m_root->Redo();
    m_pump->Run();
    EXPECT_EQ(Mirror()->GetCount(), before.size() - 2);
    EXPECT_EQ(MirrorList(), EngineList());
}

} // namespace prx_colour_end_to_end_test
