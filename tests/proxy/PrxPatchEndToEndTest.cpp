// The patch mirrors against a real engine root without its thread, with the
// factory library loaded on both sides: fixtures of a multi-cell model are
// patched, renamed, readdressed, removed and restored through the mirrors,
// and after each step mirror and engine agree, cell values included. The
// fixture selection mirror selects a fixture and a cell in the engine.

#include "MirrorTestSupport.h"
#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "app/AttributeBlock.h"
#include "engine/TestEngine.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/fixture/FixtureSub.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/Personality.h"
#include "engine/programmer/SelectionFixture.h"
#include "engine/programmer/SelectionFixtureItem.h"
#include "proxy/ProxyLantara.h"
#include "proxy/PrxFixture.h"
#include "proxy/PrxFixtureManager.h"
#include "proxy/PrxPersManager.h"
#include "proxy/PrxPersManufacturer.h"
#include "proxy/PrxPersModel.h"
#include "proxy/PrxSelectionFixture.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace prx_patch_end_to_end_test {

namespace fs = std::filesystem;

// Runs a real engine and a proxy root side by side and carries the command macros between them by
// hand. A test usually changes a mirror, calls Run until both sides are quiet, then looks at the
// engine and lets ExpectAgreement compare the whole patch. Nothing crosses between the sides
// without Round, so a check made before Run still sees the old state. Library models come through
// Load and Model, which settle the sides themselves. Positions are shared by both sides, so one
// index names a fixture and its mirror.
class PrxPatchEndToEnd : public CAppEnvironment {
protected:
    static constexpr float c_frame = 0.04f;

    void SetUp() override {
        CAppEnvironment::SetUp();
        ResetClocks();
        m_engine = std::make_unique<CTestEngine>();
        const fs::path library = m_engine->GetPersonalityManager()->GetPath();
        // An empty path would make the two folders below relative to the working directory, so the
        // set-up stops here.
        ASSERT_FALSE(library.empty());
        fs::create_directories(library / "Factory");
        fs::create_directories(library / "User");
        for (const fs::directory_entry& file : fs::directory_iterator(TestDataPath("../../resources/personalities"))) {
            fs::copy_file(file.path(), library / "Factory" / file.path().filename());
        }
        // The library files are in place and the root is registered before StartUp, so start-up
        // already finds both. The closing Run delivers what it queued, and a test begins with the
        // two sides settled.
        m_root = std::make_unique<CProxyLantara>(m_engine.get());
        m_engine->SetProxy(m_root.get());
        m_engine->StartUp();
        Run();
    }
    void TearDown() override {
        // The engine is null when the set-up stopped before creating it. Otherwise it must let go
        // of the root before the root is destroyed, and the root, built on a pointer to the
        // engine, has to go first.
        if (m_engine != nullptr) {
            m_engine->SetProxy(nullptr);
        }
        m_root.reset();
        m_engine.reset();
        ResetClocks();
        CAppEnvironment::TearDown();
    }
    // The poll times are static and outlive a test, so they are cleared both before and after it;
    // otherwise one test's remaining time would shift the first poll of the next.
    static void ResetClocks() {
        CPrxPersManufacturer::i_poll_time = 0.0f;
        CPrxPersModel::i_poll_time = 0.0f;
    }

    // One round each way and one GUI frame; true when anything moved.
    bool Round() {
        bool moved = false;
        m_engine->DrainToEngine([&](const CCmdMacro& macro) {
            moved = true;
            // The queue hands out a const macro, so the engine is given a copy of its own.
            CCmdMacro copy(macro);
            m_engine->HandleCommand(copy);
        });
        // Clocked between the two drains, so that anything the library queues for the GUI leaves
        // in this same round.
        m_engine->GetPersonalityManager()->OnClock();
        m_engine->DrainToGui([&](const CCmdMacro& macro) {
            moved = true;
            m_root->SendToProxy(macro);
        });
        // Comes last, so whatever the mirrors request during their frame waits for the next Round
        // and counts as movement only there. One quiet round therefore does not prove that the
        // sides have settled.
        m_root->OnClock(c_frame);
        return moved;
    }
    // Until two seconds of frames moved nothing: longer than any poll.
    void Run() {
        // Fifty quiet rounds of 0.04 s make the two seconds, counted in mirror time; any movement
        // starts the count again. The limit of 20000 rounds turns an endless exchange into a
        // failure, but the assertion leaves only this function, so the calling test continues.
        int quiet = 0;
        for (int rounds = 0; quiet < 50; ++rounds) {
            ASSERT_LT(rounds, 20000) << "the mirrors never settled";
            if (Round()) {
                quiet = 0;
            } else {
                ++quiet;
                SDL_Delay(1);
            }
        }
    }
    // The manufacturer loaded on both sides; its mirror's position.
    unsigned Load(const std::string& label) {
        CPersManager* library = m_engine->GetPersonalityManager();
        for (unsigned m = 0; m < library->GetCount(); ++m) {
            if (library->GetItem(m)->GetLabel() == label) {
                // The load is requested through the mirror at the engine's index, which relies on
                // both libraries listing manufacturers in the same order. The loop waits for the
                // engine's state, and the Run after it brings the models over to the mirror.
                m_root->GetPersonalityManager()->GetItem(m)->Load();
                for (int i = 0; i < 20000 && library->GetItem(m)->GetState() != pmsLoaded; ++i) {
                    Round();
                    SDL_Delay(1);
                }
                Run();
                return m;
            }
        }
        ADD_FAILURE() << "no manufacturer " << label;
        return 0;
    }
    // A factory model without modes, as the mirror library knows it.
    CPrxPersonality Model(const std::string& manufacturer, const std::string& label) {
        // Load runs first because the mirror lists models only once its manufacturer is loaded. An
        // unknown model marks the test as failed and yields an empty personality.
        CPrxPersManufacturer* maker = m_root->GetPersonalityManager()->GetItem(Load(manufacturer));
        for (unsigned i = 0; maker != nullptr && i < maker->GetCount(); ++i) {
            if (maker->GetItem(i)->GetLabel() == label) {
                return CPrxPersonality(maker, maker->GetItem(i), nullptr);
            }
        }
        ADD_FAILURE() << "no model " << label;
        return CPrxPersonality();
    }
    // The factory bar of eight RGB cells.
    CPrxPersonality Bar() { return Model("Lumirow", "Bar 8 RGB"); }

    CFixtureManager* Patch() const { return m_engine->GetFixtureManager(); }
    CPrxFixtureManager* Mirror() const { return m_root->GetFixtureManager(); }

    // Every entry, its patch data, its cells and every value the engine
    // holds for them, on both sides.
    void ExpectAgreement(const std::string& step) {
        SCOPED_TRACE(step);
        // Asserted rather than expected, because the loop below uses the engine's positions to
        // index the mirror.
        ASSERT_EQ(Mirror()->GetCount(true), Patch()->GetCount());
        EXPECT_EQ(Mirror()->GetCount(false), Patch()->GetCountPatched());
        for (unsigned i = 0; i < Patch()->GetCount(); ++i) {
            const CFixture* twin = Patch()->GetItem(i);
            CPrxFixture* mirror = Mirror()->GetItem(i, true);
            EXPECT_EQ(mirror->GetLabel(), twin->GetLabel());
            // A lookup by label returns one mirror, so this comparison needs unique labels. Of two
            // fixtures both called "Same", one would fail here, which is why the test with shared
            // labels compares addresses instead.
            EXPECT_EQ(Mirror()->GetItem(twin->GetLabel()), mirror);
            EXPECT_EQ(mirror->GetAddress().universe, twin->GetAddress().universe);
            EXPECT_EQ(mirror->GetAddress().address, twin->GetAddress().address);
            EXPECT_EQ(mirror->GetInvertPan(), twin->GetInvertPan());
            EXPECT_EQ(mirror->GetInvertTilt(), twin->GetInvertTilt());
            EXPECT_EQ(mirror->GetSwapPanTilt(), twin->GetSwapPanTilt());
            EXPECT_EQ(mirror->GetVirtualDimmer(), twin->GetVirtualDimmer());
            EXPECT_EQ(mirror->GetPersonality().ToString(), twin->GetPersonality().ToString());
            ExpectValues(*twin, *mirror);
            ASSERT_EQ(mirror->GetCount(), twin->GetCount());
            for (unsigned j = 0; j < twin->GetCount(); ++j) {
                EXPECT_EQ(mirror->GetItem(j)->GetLabel(), twin->GetItem(j)->GetLabel());
                EXPECT_EQ(Mirror()->GetItemAll(twin->GetItem(j)->GetLabel()), mirror->GetItem(j));
                ExpectValues(*twin->GetItem(j), *mirror->GetItem(j));
            }
        }
    }
    void ExpectValues(const CFixtureSub& twin, const CPrxFixtureSub& mirror) {
        // Walks the enumerators as consecutive integers, both ends included. Support is compared
        // for each of them, but a value only where the engine's side supports the attribute.
        for (int a = atPosition; a <= atCustom8; ++a) {
            const TAttribute attribute = static_cast<TAttribute>(a);
            EXPECT_EQ(mirror.SupportsAttribute(attribute), twin.SupportsAttribute(attribute)) << a;
            if (twin.SupportsAttribute(attribute)) {
                EXPECT_EQ(mirror.GetAttribute(attribute), twin.GetAttribute(attribute))
                    << twin.GetLabel() << " attribute " << a;
            }
        }
    }

    std::unique_ptr<CTestEngine> m_engine;
    std::unique_ptr<CProxyLantara> m_root;
};

TEST_F(PrxPatchEndToEnd, PatchRenameReaddressRemoveAndUndo) {
    const CPrxPersonality bar = Bar();
    ASSERT_TRUE(bar.IsValid());
    Mirror()->Add(bar, 3, -1);
    Run();
    ASSERT_EQ(Patch()->GetCountPatched(), 3u);
    ASSERT_EQ(Patch()->GetItem(Patch()->GetCount() - 1)->GetCount(), 8u) << "eight cells: the fixture and seven more";
    ExpectAgreement("patched");

    // With true, positions include the leading entries that are not patched fixtures. The three
    // bars therefore sit at first, first + 1 and first + 2 on both sides.
    const unsigned first = Mirror()->GetCountLeading();
    Mirror()->GetItem(first + 1, true)->SetLabel("Middle");
    Run();
    EXPECT_EQ(Patch()->GetItem(first + 1)->GetLabel(), "Middle");
    ExpectAgreement("renamed");
    // Cell labels are built from the fixture's label, so the rename has to reach the lookup of
    // cells too.
    EXPECT_NE(Mirror()->GetItemAll("Middle - [07]"), nullptr);

    Mirror()->GetItem(first + 2, true)->SetAddress(CDmxAddress{1, 100});
    Mirror()->GetItem(first, true)->SetInvertPan(true);
    Mirror()->GetItem(first, true)->SetVirtualDimmer(true);
    Run();
    EXPECT_EQ(Patch()->GetItem(first + 2)->GetAddress().universe, 1);
    EXPECT_EQ(Patch()->GetItem(first + 2)->GetAddress().address, 100);
    ExpectAgreement("readdressed");

    // Copied from the engine before the removal, since afterwards neither side can be asked what
    // the removed fixtures were called or where they stood.
    std::vector<std::string> labels;
    std::vector<CDmxAddress> addresses;
    for (unsigned i = first; i < first + 3; ++i) {
        labels.push_back(Patch()->GetItem(i)->GetLabel());
        addresses.push_back(Patch()->GetItem(i)->GetAddress());
    }
    // The third and the first bar go in one call, named against patch order. The middle one then
    // moves up to position first.
    Mirror()->Remove({Mirror()->GetItem(first + 2, true), Mirror()->GetItem(first, true)});
    Run();
    ASSERT_EQ(Patch()->GetCountPatched(), 1u);
    EXPECT_EQ(Patch()->GetItem(first)->GetLabel(), "Middle");
    EXPECT_EQ(Mirror()->GetItem(labels[0]), nullptr);
    EXPECT_EQ(Mirror()->GetItemAll(labels[2] + " - [03]"), nullptr);
    ExpectAgreement("removed");

    // A single undo brings back both fixtures, because they were removed by a single call.
    m_root->Undo();
    Run();
    ASSERT_EQ(Patch()->GetCountPatched(), 3u);
    for (unsigned i = 0; i < 3; ++i) {
        const CFixture* twin = Patch()->GetItem(first + i);
        EXPECT_EQ(twin->GetLabel(), labels[i]);
        EXPECT_EQ(twin->GetAddress().universe, addresses[i].universe);
        EXPECT_EQ(twin->GetAddress().address, addresses[i].address);
        EXPECT_EQ(twin->GetCount(), 8u);
    }
    // These flags were set before the removal, so the undo has to restore the fixture's whole
    // patch data and not just its label and address.
    EXPECT_TRUE(Patch()->GetItem(first)->GetInvertPan());
    EXPECT_TRUE(Patch()->GetItem(first)->GetVirtualDimmer());
    ExpectAgreement("restored");
}

// Fixtures that share a label: the one asked for goes, and the undo puts it
// back in its place.
TEST_F(PrxPatchEndToEnd, OfFixturesWithOneLabelTheOneAskedForGoes) {
    Mirror()->Add(Bar(), 3, -1);
    Run();
    const unsigned first = Mirror()->GetCountLeading();
    ASSERT_EQ(Patch()->GetCountPatched(), 3u);
    // Told apart by their addresses.
    const char* const labels[] = {"Same", "Other", "Same"};
    // Gives the addresses 100, 130 and 160. Positions 0 and 2 share a label, so only the address
    // shows which of them was removed.
    for (unsigned i = 0; i < 3; ++i) {
        Mirror()->GetItem(first + i, true)->SetLabel(labels[i]);
        Mirror()->GetItem(first + i, true)->SetAddress(CDmxAddress{1, static_cast<uint16_t>(100 + 30 * i)});
    }
    Run();
    const auto addresses = [&] {
        std::vector<unsigned> list;
        for (unsigned i = first; i < Patch()->GetCount(); ++i) {
            list.push_back(Patch()->GetItem(i)->GetAddress().address);
        }
        return list;
    };
    const auto mirrored = [&] {
        std::vector<unsigned> list;
        for (unsigned i = first; i < Mirror()->GetCount(true); ++i) {
            list.push_back(Mirror()->GetItem(i, true)->GetAddress().address);
        }
        return list;
    };
    const std::vector<unsigned> all = {100, 130, 160};
    ASSERT_EQ(addresses(), all);
    // Removing {0} and removing {2} name the same label but must leave different addresses. {2, 0}
    // takes both at once, in descending order. Each case ends with the undo, so the next starts
    // again from all three.
    const struct {
        std::vector<unsigned> removed;
        std::vector<unsigned> left;
    } cases[] = {{{0}, {130, 160}}, {{2}, {100, 130}}, {{2, 0}, {130}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.removed));
        // The mirrors are fetched anew for each case, because a removal frees them and pointers
        // from an earlier case may no longer be valid.
        std::vector<CPrxFixture*> going;
        for (unsigned i : c.removed) {
            going.push_back(Mirror()->GetItem(first + i, true));
        }
        Mirror()->Remove(going);
        Run();
        EXPECT_EQ(addresses(), c.left);
        EXPECT_EQ(mirrored(), c.left);
        m_root->Undo();
        Run();
        EXPECT_EQ(addresses(), all);
        for (unsigned i = 0; i < 3; ++i) {
            EXPECT_EQ(Patch()->GetItem(first + i)->GetLabel(), labels[i]) << i;
        }
        EXPECT_EQ(mirrored(), all);
    }
}

TEST_F(PrxPatchEndToEnd, TheSelectionMirrorSelectsAFixtureAndACell) {
    Mirror()->Add(Bar(), 2, -1);
    Run();
    const unsigned first = Mirror()->GetCountLeading();
    CPrxFixture* fixture = Mirror()->GetItem(first, true);
    // The cell belongs to the second bar while the whole fixture is the first, so the selection
    // mixes both kinds across two fixtures.
    CPrxFixtureSub* cell = Mirror()->GetItem(first + 1, true)->GetItem(2);
    ASSERT_NE(cell, nullptr);
    CPrxSelectionFixture* selection = m_root->GetSelectionFixture();
    selection->Set(std::vector<CPrxFixtureSub*>{fixture, cell});
    Run();
    CSelectionFixture* twin = m_engine->GetSelectionFixture();
    ASSERT_EQ(twin->GetCount(), 2u);
    EXPECT_EQ(twin->GetItem(0)->GetLabel(), fixture->GetLabel());
    EXPECT_EQ(twin->GetItem(1)->GetLabel(), cell->GetLabel());
    EXPECT_EQ(selection->GetList(), (std::vector<CPrxFixtureSub*>{fixture, cell}));
    EXPECT_EQ(selection->GetItemFixture(0), fixture);

    // Set replaces the selection: the cell chosen before drops out and the count falls from two to
    // one.
    selection->Set(std::vector<CPrxFixtureSub*>{fixture});
    Run();
    EXPECT_EQ(twin->GetCount(), 1u);
    EXPECT_EQ(selection->GetList(), std::vector<CPrxFixtureSub*>{fixture});

    // Removing the selected fixture leaves no entry on its freed mirror.
    Mirror()->Remove(fixture);
    Run();
    // From here on only counts are checked, as the fixture pointer refers to a mirror that is
    // gone.
    EXPECT_EQ(twin->GetCount(), 0u);
    EXPECT_EQ(selection->GetCount(), 0u);
    ExpectAgreement("removed while selected");
}

TEST_F(PrxPatchEndToEnd, PropertiesNameOnlyWhatThePersonalityCanTake) {
    // All four flags are switched on for each model, and the properties text must keep only those
    // the personality can take. "D" appears in exactly the rows where a virtual dimmer is
    // possible; the Spot 600 takes the other three flags, and the Par RGBW takes none.
    const struct {
        const char* manufacturer;
        const char* model;
        const char* properties;
        bool virtual_dimmer;
    } rows[] = {
        {"Corvane", "Par RGB", "D", true},
        {"Corvane", "Par RGBW", "", false},
        {"Halvard Optics", "Spot 600", "PTS", false},
        {"Lumirow", "Bar 8 RGB", "D", true},
    };
    for (const auto& row : rows) {
        Mirror()->Add(Model(row.manufacturer, row.model), 1, -1);
        Run();
        // The fixture just added is the last entry, as each row adds one more to the patch.
        CPrxFixture* fixture = Mirror()->GetItem(Mirror()->GetCount(true) - 1, true);
        fixture->SetInvertPan(true);
        fixture->SetInvertTilt(true);
        fixture->SetSwapPanTilt(true);
        fixture->SetVirtualDimmer(true);
        Run();
        SCOPED_TRACE(row.model);
        EXPECT_EQ(fixture->SupportsVirtualDimmer(), row.virtual_dimmer);
        EXPECT_EQ(fixture->GetProperties(), row.properties);
        for (unsigned i = 0; i < fixture->GetCount(); ++i) {
            EXPECT_TRUE(fixture->GetItem(i)->SupportsAttribute(atDimmer)) << "a cell through the virtual dimmer";
        }
    }
    // With false, positions count patched fixtures only, so 1 is the Par RGBW of the second row.
    EXPECT_FALSE(Mirror()->GetItem(1, false)->SupportsVirtualDimmer()) << "Dimmer and Colour RGB";
    ExpectAgreement("flags set");
}

// A show patched before the library mirror holds the manufacturer's models:
// the personality replies name a model the mirror cannot resolve, so the
// fixtures have no cells until the models appear and the main frame's
// cleaner (played here by the test) binds them with Refresh.
TEST_F(PrxPatchEndToEnd, FixturesPatchedBeforeTheLibraryMirrorBindLater) {
    CPersManager* library = m_engine->GetPersonalityManager();
    // The count serves as the mark for "not found", which the assertion after the loop catches.
    unsigned lumirow = library->GetCount();
    for (unsigned m = 0; m < library->GetCount(); ++m) {
        if (library->GetItem(m)->GetLabel() == "Lumirow") {
            lumirow = m;
        }
    }
    ASSERT_LT(lumirow, library->GetCount());
    CPersManufacturer* maker = library->GetItem(lumirow);
    // Loads the engine's side only. The fixtures are then added straight to the engine's patch, so
    // the mirrors learn of them through reports alone, while their library still lacks the model.
    maker->LoadBlocking();
    CPersModel* model = maker->GetItem("Bar 8 RGB");
    ASSERT_NE(model, nullptr);
    ASSERT_NE(Patch()->Add(CPersonality(maker, model, nullptr), "", -1, false), nullptr);
    ASSERT_NE(Patch()->Add(CPersonality(maker, model, nullptr), "", -1, false), nullptr);
    Run();
    ASSERT_EQ(Mirror()->GetCount(false), 2u);
    EXPECT_EQ(Mirror()->GetItem(1, false)->GetCount(), 0u) << "the model was not mirrored yet";

    CPrxPersManufacturer* mirror_maker = m_root->GetPersonalityManager()->GetItem(Load("Lumirow"));
    ASSERT_GT(mirror_maker->GetCount(), 0u);
    // Offers each model to each entry, the leading ones included. Refresh therefore has to leave
    // an entry alone when the model is not its own, which the closing agreement check would
    // reveal.
    for (unsigned i = 0; i < Mirror()->GetCount(true); ++i) {
        for (unsigned m = 0; m < mirror_maker->GetCount(); ++m) {
            Mirror()->GetItem(i, true)->Refresh(mirror_maker->GetItem(m));
        }
    }
    // Lets anything the newly bound cells ask for arrive before values are compared.
    Run();
    EXPECT_EQ(Mirror()->GetItem(1, false)->GetCount(), 8u);
    ExpectAgreement("bound late");
}

// A cycle in which every cell of two bars takes a colour: the engine reports
// each bar's values in one report, and the mirrors end as the engine's cells,
// each cell having heard its colour once, in cell order. A cycle in which one
// cell changes sends that value's own report.
TEST_F(PrxPatchEndToEnd, ACycleOfCellValuesTravelsAsOneReportPerFixture) {
    Mirror()->Add(Bar(), 2, -1);
    Run();
    const unsigned first = Mirror()->GetCountLeading();
    ASSERT_EQ(Patch()->GetCountPatched(), 2u);
    // A cycle run in advance, so that reports left over from adding the bars are not counted with
    // those of the test's own values.
    Patch()->OnClock(0.025);
    Run();
    // Only the address is used, as the identity of the sender. Being static, it stays valid until
    // the engine is destroyed in TearDown, after the locals of the test are gone.
    static int source;
    // Takes the place of Round, which neither clocks the fixture manager nor shows the macros
    // passing through. Both counters start from zero on each call, and an item adds to at most one
    // of them.
    const auto cycle = [&](unsigned& packed, unsigned& single) {
        Patch()->OnClock(0.025);
        packed = 0;
        single = 0;
        m_engine->DrainToGui([&](const CCmdMacro& macro) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                const CCmdItem& item = macro.GetItem(i);
                packed += CAttributeBlock::IsReport(item) ? 1 : 0;
                single += item.GetCommand() == TCmdCommand::GetAttribute && !CAttributeBlock::IsReport(item) ? 1 : 0;
            }
            m_root->SendToProxy(macro);
        });
        m_root->OnClock(c_frame);
    };
    std::vector<std::vector<unsigned>> heard(2);
    std::vector<std::unique_ptr<CRecordingObserver>> observers;
    for (unsigned f = 0; f < 2; ++f) {
        CPrxFixture* mirror = Mirror()->GetItem(first + f, true);
        for (unsigned c = 0; c < mirror->GetCount(); ++c) {
            auto observer = std::make_unique<CRecordingObserver>();
            // The fixture and cell numbers are captured by value, so each observer keeps its own
            // pair, while the lists are shared by reference. Other notices are ignored.
            observer->on_notice = [&heard, f, c](CSubject*, unsigned code) {
                if (code == NotifyAttribute(atColourRgb)) {
                    heard[f].push_back(c);
                }
            };
            mirror->GetItem(c)->Attach(observer.get());
            observers.push_back(std::move(observer));
        }
    }

    for (unsigned f = 0; f < 2; ++f) {
        CFixture* fixture = Patch()->GetItem(first + f);
        for (unsigned c = 0; c < fixture->GetCount(); ++c) {
            // Each cell gets a colour of its own, so a value landing in the wrong cell shows up.
            // Cell 0 takes 0 and 200, cell 7 takes 210 and 60, so nothing leaves the range of a
            // byte; the third level tells the two bars apart.
            const CArg colour(CColour16(static_cast<unsigned char>(30 * c), static_cast<unsigned char>(200 - 20 * c),
                                        static_cast<unsigned char>(f + 1), 255));
            fixture->GetItem(c)->SendPipe(&source, atColourRgb, colour, colour, prLtp);
        }
    }
    unsigned packed = 0;
    unsigned single = 0;
    cycle(packed, single);
    // Sixteen values leave the engine in two reports, one per bar, and none travels singly.
    EXPECT_EQ(packed, 2u);
    EXPECT_EQ(single, 0u);
    const std::vector<unsigned> in_order = {0, 1, 2, 3, 4, 5, 6, 7};
    // Comparing the complete list also catches a cell that is notified twice or left out.
    EXPECT_EQ(heard[0], in_order);
    EXPECT_EQ(heard[1], in_order);
    Run();
    ExpectAgreement("every cell coloured");

    const CArg blue(CColour16(0, 0, 255, 255));
    // Cell 5 of the second bar held 150, 100 and 2 until now, so this is a real change and the
    // only one in the cycle.
    Patch()->GetItem(first + 1)->GetItem(5)->SendPipe(&source, atColourRgb, blue, blue, prLtp);
    cycle(packed, single);
    EXPECT_EQ(packed, 0u);
    EXPECT_EQ(single, 1u);
    EXPECT_EQ(heard[1].back(), 5u);
    EXPECT_EQ(Mirror()->GetItem(first + 1, true)->GetItem(5)->GetAttribute(atColourRgb), blue);
    Run();
    ExpectAgreement("one cell changed");

    // The mirrors outlive the observers, which are freed when the test returns, so each must be
    // detached first. The index o runs on across both bars in the order of attaching: cell 2 of
    // the second bar is observer 10.
    for (unsigned f = 0, o = 0; f < 2; ++f) {
        CPrxFixture* mirror = Mirror()->GetItem(first + f, true);
        for (unsigned c = 0; c < mirror->GetCount(); ++c, ++o) {
            mirror->GetItem(c)->Detach(observers[o].get());
        }
    }
}

} // namespace prx_patch_end_to_end_test
