// The GUI's personality reference against the engine's, over the shipped
// factory personalities and the Acme test file mirrored from a real engine
// root: every model and mode, and every cell of each, read from the
// engine's text, writes the same text back and answers the capability
// questions as the engine's reference does.

#include "PersLibraryEndToEnd.h"
#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "app/Arg.h"
#include "base/Hash.h"
#include "engine/TestEngine.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/fixture/FixtureSub.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersMode.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/Personality.h"
#include "engine/programmer/SelectionFixture.h"
#include "engine/universe/UniverseManager.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardProgWheel.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersSub.h"
#include "proxy/personality/PrxPersonality.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace prx_personality_parity_test {

namespace fs = std::filesystem;

// Sets a real engine library beside its GUI mirror and checks that a personality reference means
// the same on both sides. The engine's reference writes its text, the GUI's reference parses it
// against the mirrored library, and the two are compared by text, by resolved proxy and by their
// answers. Engine changes are followed by Run, so that the mirror has them before a text is
// parsed. The tests walk the whole library, then take up a mode's own cells behind common ones,
// patched fixtures, a list that shifts, the programmer wheels and the empty reference.
class PrxPersonalityParity : public CPersLibraryEndToEnd {};

// The answers both references give alike. `cell` leaves out the sub-fixture
// count, which the engine answers with the model's count for a cell.
void PrxParityExpectSame(const CPersonality& twin, const CPrxPersonality& mirror, bool cell) {
    EXPECT_EQ(mirror.GetCountChannel(), twin.GetCountChannel());
    if (!cell) {
        EXPECT_EQ(mirror.GetCountSub(), twin.GetCountSub());
    } else {
        // A mirror reference narrowed to one cell has no sub-fixtures below it and answers 0, so
        // it is held against that fixed value and not against the twin.
        EXPECT_EQ(mirror.GetCountSub(), 0u);
    }
    EXPECT_EQ(mirror.GetClass(), twin.GetClass());
    EXPECT_EQ(mirror.GetMatrixWidth(), twin.GetMatrixWidth());
    for (int a = atPosition; a <= atParked; ++a) {
        const auto attribute = static_cast<TAttribute>(a);
        EXPECT_EQ(mirror.SupportsAttribute(attribute), twin.SupportsAttribute(attribute)) << "attribute " << a;
        // A cell without a colour wheel of its own takes the fixture's slot
        // 0 here, white in the engine: the two references differ on that.
        const bool colour = attribute == atColour1 || attribute == atColour2 || attribute == atColour3;
        // A whole fixture is compared for every attribute, a cell for all but colour, and a cell's
        // colour just where it has its own wheel for it. GetSub is dereferenced here for cells, so
        // the caller must have checked that the cell resolved.
        if (!cell || !colour || mirror.GetSub()->GetItemWheelAttribute(attribute) != nullptr) {
            EXPECT_TRUE(mirror.GetDefaultValue(attribute) == twin.GetDefaultValue(attribute)) << "attribute " << a;
        }
    }
}

TEST_F(PrxPersonalityParity, EveryModelModeAndCellReadsAndAnswersAsTheEngines) {
    StartMirror();
    m_engine->StartUp();
    Run();
    ASSERT_EQ(Mirror()->GetCount(), Engine()->GetCount());
    unsigned references = 0;
    unsigned cells = 0;
    for (unsigned m = 0; m < Engine()->GetCount(); ++m) {
        Load(m);
        CPersManufacturer* maker = Engine()->GetItem(m);
        for (unsigned i = 0; i < maker->GetCount(); ++i) {
            CPersModel* model = maker->GetItem(i);
            std::vector<CPersMode*> modes;
            for (unsigned k = 0; k < model->GetCount(); ++k) {
                modes.push_back(model->GetItem(k));
            }
            if (modes.empty()) {
                // The null entry gives a model without modes one pass of the loop, as a reference
                // with no mode; otherwise such models would be skipped.
                modes.push_back(nullptr);
            }
            for (CPersMode* mode : modes) {
                const CPersonality twin(maker, model, mode);
                const std::string text = twin.ToString();
                SCOPED_TRACE(text);
                CPrxPersonality mirror;
                // The user flag travels beside the text because the text does not carry it, and
                // the manufacturer lookup depends on it.
                EXPECT_TRUE(mirror.Parse(text, Mirror(), maker->GetUser()));
                ASSERT_NE(mirror.GetModel(), nullptr);
                EXPECT_EQ(mirror.GetModel(), Mirror()->GetItem(m)->GetItem(i));
                EXPECT_EQ(mirror.GetMode() == nullptr, mode == nullptr);
                EXPECT_EQ(mirror.ToString(), text);
                PrxParityExpectSame(twin, mirror, false);
                ++references;
                for (unsigned s = 0; s < twin.GetCountSub(); ++s) {
                    CPersonality twin_cell = twin;
                    // The number s runs through the model's common cells first and then the mode's
                    // own. The engine resolves it through GetItemSub, while the mirror's SetSub
                    // makes the same split itself.
                    twin_cell.SetSub(model->GetItemSub(mode, s));
                    CPrxPersonality cell = mirror;
                    cell.SetSub(static_cast<int>(s));
                    SCOPED_TRACE(twin_cell.ToString());
                    EXPECT_EQ(cell.ToString(), twin_cell.ToString());
                    // This cell is built from the text alone, without SetSub, and must land on the
                    // same sub-fixture proxy as the numbered one.
                    CPrxPersonality reread;
                    reread.Parse(twin_cell.ToString(), Mirror(), maker->GetUser());
                    EXPECT_EQ(reread.GetSub(), cell.GetSub());
                    ASSERT_NE(cell.GetSub(), nullptr);
                    PrxParityExpectSame(twin_cell, cell, true);
                    ++cells;
                }
            }
        }
    }
    // The lower bounds guard against a library that loads empty, where the loops would compare
    // nothing and the test would still pass.
    EXPECT_GE(references, 12u);
    EXPECT_GT(cells, 0u);
    std::printf("parity: %u references, %u cells\n", references, cells);
}

TEST_F(PrxPersonalityParity, AModesOwnCellAfterTwoCommonOnes) {
    StartMirror();
    m_engine->StartUp();
    Run();
    // The count serves as the not-found value, being one past the last valid index; the assertion
    // after the loop tests for it.
    unsigned acme = Engine()->GetCount();
    for (unsigned m = 0; m < Engine()->GetCount(); ++m) {
        if (Engine()->GetItem(m)->GetLabel() == "Acme") {
            acme = m;
        }
    }
    ASSERT_LT(acme, Engine()->GetCount());
    Load(acme);
    CPersManufacturer* maker = Engine()->GetItem(acme);
    CPersModel* model = maker->GetItem("Beam 700");
    ASSERT_NE(model, nullptr);
    CPersMode* basic = model->GetItem("Basic");
    ASSERT_NE(basic, nullptr);
    model->AddSub(TCmdRecepient::PersModelSub, -1, false);
    model->AddSub(TCmdRecepient::PersModelSub, -1, false);
    // Read before the next AddSub, this is the number of the mode's own cells so far and also the
    // index the new one gets in the mode's list.
    const unsigned own = basic->GetCountSub();
    basic->AddSub(TCmdRecepient::PersModeSub, -1, false);
    // The mirror must learn of the three added cells before the parse, or its count would fall
    // short of the twin's below.
    Run();
    const CPersonality twin(maker, model, basic);
    CPrxPersonality mirror;
    ASSERT_TRUE(mirror.Parse(twin.ToString(), Mirror(), maker->GetUser()));
    ASSERT_EQ(mirror.GetCountSub(), twin.GetCountSub());
    // This number counts over the whole fixture: with two common cells and one own cell before the
    // addition it is 2 + 1 = 3.
    const unsigned last = model->GetCountSub() + own;
    CPersonality twin_cell = twin;
    twin_cell.SetSub(model->GetItemSub(basic, last));
    ASSERT_NE(twin_cell.GetSub(), nullptr);
    EXPECT_EQ(twin_cell.ToString(), "\"Acme\" \"Beam 700\" \"Basic\" \"" + std::to_string(last) + "\"");
    CPrxPersonality cell;
    cell.Parse(twin_cell.ToString(), Mirror(), maker->GetUser());
    ASSERT_NE(cell.GetSub(), nullptr);
    // Taking the common cells off again leaves the index in the mode's list, 3 - 2 = 1 in the same
    // example, which is own.
    EXPECT_EQ(cell.GetSub(), mirror.GetMode()->GetItemSub(own));
    EXPECT_EQ(cell.ToString(), twin_cell.ToString());
    PrxParityExpectSame(twin_cell, cell, true);
}

class PrxPersonalityCells : public PrxPersonalityParity {
protected:
    // Two Bar 8 RGB of Lumirow and a Beam 700 of Acme in mode Basic patched
    // in the engine and mirrored until quiet; the last 385 of each fixture
    // by patch position: its text and user flag.
    std::map<int, std::pair<std::string, bool>> PatchThree() {
        m_engine->StartUp();
        CPersManufacturer* lumirow = Engine()->GetItemFactory("Lumirow");
        CPersManufacturer* acme = Engine()->GetItemFactory("Acme");
        // ASSERT macros need a function that returns void, so this one records the failure and
        // returns an empty map, which the callers notice by its size.
        if (lumirow == nullptr || acme == nullptr) {
            ADD_FAILURE() << "the shipped manufacturers are missing";
            return {};
        }
        lumirow->LoadBlocking();
        acme->LoadBlocking();
        m_engine->GetUniverseManager()->Add(false);
        CPersModel* bar = lumirow->GetItem("Bar 8 RGB");
        CPersModel* beam = acme->GetItem("Beam 700");
        if (bar == nullptr || beam == nullptr) {
            ADD_FAILURE() << "the shipped models are missing";
            return {};
        }
        CFixtureManager* fixtures = m_engine->GetFixtureManager();
        // The order matters to the callers: positions 0 and 1 share a type without a mode, and
        // position 2 is the one with a mode.
        for (const CPersonality& type : {CPersonality(lumirow, bar, nullptr), CPersonality(lumirow, bar, nullptr),
                                         CPersonality(acme, beam, beam->GetItem("Basic"))}) {
            EXPECT_NE(fixtures->Add(type, std::string(), -1, true), nullptr);
        }
        StartMirror();
        Run();
        // The last 385 of each fixture, after the manufacturers' 469.
        std::map<int, std::pair<std::string, bool>> texts;
        // Messages are read in the order they were sent, and assigning to an existing key
        // overwrites, so a later text replaces an earlier one.
        for (const CCmdItem& item : m_to_gui) {
            if (item.GetRecepient() == TCmdRecepient::Fixture && item.GetCommand() == TCmdCommand::ccGetPersonality) {
                texts[item.GetIndex()] = {item.GetArgument1().GetString(), static_cast<bool>(item.GetArgument2())};
            }
        }
        return texts;
    }
};

TEST_F(PrxPersonalityCells, CellsOfPatchedFixturesNameTheEnginesCells) {
    std::map<int, std::pair<std::string, bool>> texts = PatchThree();
    CFixtureManager* fixtures = m_engine->GetFixtureManager();
    // The size is checked first because operator[] below would quietly add an empty entry for a
    // missing position.
    ASSERT_EQ(texts.size(), 3u);
    const unsigned expected_cells[] = {8, 8, 1};
    for (unsigned f = 0; f < 3; ++f) {
        CFixture* fixture = fixtures->GetItem(f);
        ASSERT_NE(fixture, nullptr);
        const auto& [text, user] = texts[static_cast<int>(f)];
        SCOPED_TRACE(text);
        EXPECT_EQ(text, fixture->GetPersonalityText());
        CPrxPersonality reference;
        EXPECT_TRUE(reference.Parse(text, Mirror(), user));
        ASSERT_EQ(reference.GetCountSub(), expected_cells[f]);
        ASSERT_EQ(fixture->GetCount(), expected_cells[f]);
        for (unsigned s = 0; s < reference.GetCountSub(); ++s) {
            // Each cell starts from a copy, so that reference keeps its count for the loop
            // condition; once narrowed by SetSub it would answer 0.
            CPrxPersonality cell = reference;
            cell.SetSub(static_cast<int>(s));
            const CPersonality twin = fixture->GetItem(s)->GetPersonality();
            ASSERT_NE(cell.GetSub(), nullptr) << s;
            EXPECT_EQ(cell.ToString(), twin.ToString()) << s;
            EXPECT_EQ(cell.GetCountChannel(), twin.GetCountChannel()) << s;
            EXPECT_EQ(cell.GetClass(), twin.GetClass()) << s;
        }
    }
}

TEST_F(PrxPersonalityCells, ReferencesKeepTheirModelProxiesWhenAUserManufacturerIsAdded) {
    std::map<int, std::pair<std::string, bool>> texts = PatchThree();
    ASSERT_EQ(texts.size(), 3u);
    const auto& [text, user] = texts[0];
    CPrxPersonality bar;
    ASSERT_TRUE(bar.Parse(text, Mirror(), user));
    std::vector<CPrxPersonality> cells;
    std::vector<std::string> written;
    for (unsigned s = 0; s < bar.GetCountSub(); ++s) {
        cells.push_back(bar);
        cells.back().SetSub(static_cast<int>(s));
        written.push_back(cells.back().ToString());
    }
    ASSERT_EQ(cells.size(), 8u);
    CPrxPersManufacturer* lumirow = Mirror()->GetItemFactory("Lumirow");
    ASSERT_NE(lumirow, nullptr);
    CPrxPersModel* const before = lumirow->GetItem("Bar 8 RGB");
    // The engine places the new manufacturer first; the mirrors behind it
    // move with their twins and keep their model proxies.
    Mirror()->Add();
    Run();
    // The lookup by name must give the same object as before, which shows that the proxy was moved
    // and not built again.
    ASSERT_EQ(Mirror()->GetItemFactory("Lumirow"), lumirow);
    CPrxPersModel* model = lumirow->GetItem("Bar 8 RGB");
    EXPECT_EQ(model, before);
    for (unsigned s = 0; s < cells.size(); ++s) {
        CPrxPersonality& cell = cells[s];
        // Either re-resolved already or bound by the cleaner's Refresh once
        // the model is mirrored again; never the freed proxies.
        if (cell.GetModel() == nullptr && model != nullptr) {
            // Without a model the text shrinks to three fields, a dash for the model and -1 for no
            // cell, and no channels are counted.
            EXPECT_EQ(cell.ToString(), "\"Lumirow\" \"-\" \"-1\"");
            EXPECT_EQ(cell.GetCountChannel(), 0u);
            EXPECT_TRUE(cell.Refresh(model));
        }
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(cell.GetModel(), model);
        EXPECT_EQ(cell.GetSub(), model->GetItemSub(s));
        EXPECT_EQ(cell.ToString(), written[s]);
    }
}

TEST_F(PrxPersonalityParity, TheProgrammerWheelsNameASelectedCellOfTheModesOwn) {
    m_engine->StartUp();
    CPersManufacturer* acme = Engine()->GetItemFactory("Acme");
    ASSERT_NE(acme, nullptr);
    acme->LoadBlocking();
    CPersModel* beam = acme->GetItem("Beam 700");
    ASSERT_NE(beam, nullptr);
    CPersMode* basic = beam->GetItem("Basic");
    ASSERT_NE(basic, nullptr);
    beam->AddSub(TCmdRecepient::PersModelSub, -1, false);
    beam->AddSub(TCmdRecepient::PersModelSub, -1, false);
    m_engine->GetUniverseManager()->Add(false);
    CFixture* fixture = m_engine->GetFixtureManager()->Add(CPersonality(acme, beam, basic), std::string(), -1, true);
    ASSERT_NE(fixture, nullptr);
    // This also requires that the model had no common cells before: the fixture must have the two
    // added ones plus the mode's own.
    ASSERT_EQ(fixture->GetCount(), 2u + basic->GetCountSub());
    CFixtureSub* own = fixture->GetItem(fixture->GetCount() - 1);
    ASSERT_EQ(own->GetPersonality().GetSub()->GetMode(), basic);
    StartMirror();
    Run();
    m_engine->GetDashboardProgrammer()->SetManagers();
    // The selection is made before the wheels are updated, so that they are worked out from this
    // one cell.
    m_engine->GetSelectionFixture()->Set(std::vector<CFixtureSub*>{own});
    m_engine->GetDashboardProgrammer()->UpdateProgrammerWheels();
    Run();
    // As the screens do once they show the wheels: everything asked again.
    CPrxDashboardProgrammer& programmer = *m_root->GetDashboardProgrammer();
    for (unsigned i = 0; i < CPrxDashboardProgrammer::c_number_of_wheels; ++i) {
        programmer.Receive(KitReport(TCmdRecepient::DashboardProgWheel, {static_cast<int>(i)}, ncAll));
    }
    Run();
    const CPrxPersonality& shown = programmer.GetItem(0u)->GetPersonality();
    SCOPED_TRACE(own->GetPersonality().ToString());
    ASSERT_NE(shown.GetMode(), nullptr);
    EXPECT_EQ(shown.GetMode()->GetLabel(), "Basic");
    ASSERT_NE(shown.GetSub(), nullptr);
    // The index is within the mode's list. If Basic has one cell, the fixture has three, the last
    // is number 2, and 2 less the two common ones is 0.
    EXPECT_EQ(shown.GetSub(), shown.GetMode()->GetItemSub(basic->GetCountSub() - 1));
    EXPECT_EQ(shown.ToString(), own->GetPersonality().ToString());
}

TEST(PrxPersonalityHash, BothSidesAgreeOnTheEmptyReference) {
    EXPECT_EQ(CPersonality().ToString(), CPrxPersonality().ToString());
    CHash engine;
    CPersonality().FeedHash(engine);
    CHash proxy;
    CPrxPersonality().FeedHash(proxy);
    EXPECT_EQ(engine.Get(), proxy.Get());
    // The fixed digest catches a change made alike on both sides, which the comparison before it
    // would let through.
    EXPECT_EQ(proxy.Get().GetString(), "2E85102976D7D4F980931EA8DFA54D3A25852382");
}

} // namespace prx_personality_parity_test
