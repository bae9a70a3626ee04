// The personality editing operations against a real engine root reading the
// Acme test file: each operation done, undone and redone through the root
// proxy's undo and redo lists and the whole mirror pump, with the clock held
// still. After the undo the mirror and the engine are back where they were,
// digest for digest; after the redo where the operation left them.

#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "base/Colour8.h"
#include "base/Hash.h"
#include "engine/TestEngine.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/clipboard/PrxClipMode.h"
#include "proxy/clipboard/PrxClipSub.h"
#include "proxy/clipboard/PrxClipWheel.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersRange.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersSlotColour.h"
#include "proxy/personality/PrxPersWheel.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace prx_pers_edit_end_to_end_test {

namespace fs = std::filesystem;

// The digests of the manufacturer on both sides, and those of one model.
// The matrix settings are outside the digests: Beam's come on top.
struct SPrxEditState {
    // The first two cover the whole library, with the digests of its manufacturers hashed in
    // position order, so a side effect on a manufacturer other than Acme shows too. The model
    // digests are those of Beam 700 and keep their default where it does not exist.
    CDigest mirror, engine, model_mirror, model_engine;
    unsigned models = 0;
    unsigned width_mirror = 0, width_engine = 0, mapping_mirror = 0, mapping_engine = 0;
    // Fields are compared with the same field of the other state, not mirror with engine. Two
    // equal states can therefore both be out of step, which is why the tests compare the two sides
    // separately.
    bool operator==(const SPrxEditState& other) const {
        return mirror == other.mirror && engine == other.engine && model_mirror == other.model_mirror &&
               model_engine == other.model_engine && models == other.models && width_mirror == other.width_mirror &&
               width_engine == other.width_engine && mapping_mirror == other.mapping_mirror &&
               mapping_engine == other.mapping_engine;
    }
};

// The operation is a function so that it looks up its wheels, modes and models when it runs.
// Pointers taken while the table is built could be stale by then, because the cases before it
// delete and re-create mirrors.
struct SPrxEditCase {
    std::string name;
    std::function<void()> run;
    // False where the engine refuses the operation.
    bool changes = true;
};

class PrxPersEditEndToEnd : public CAppEnvironment {
protected:
    static constexpr float c_frame = 0.04f;

    void SetUp() override {
        CAppEnvironment::SetUp();
        // The clock is set before the engine is built and stays put through a test, except where a
        // test moves it on purpose. Change logs would otherwise get different times in the states
        // compared.
        SetClock(CDate(2026, 5, 4), CTime(10, 20, 30));
        ResetPolls();
        m_engine = std::make_unique<CTestEngine>();
    }
    void TearDown() override {
        // The engine holds a plain pointer to the root proxy. It is cleared before the root is
        // deleted, and the root goes before the engine whose pointer it was given.
        if (m_engine != nullptr) {
            m_engine->SetProxy(nullptr);
        }
        m_root.reset();
        m_engine.reset();
        ResetPolls();
        CAppEnvironment::TearDown();
    }
    // The poll times are static and outlive a test, so they are zeroed before and after it to keep
    // one test's waiting time out of the next.
    static void ResetPolls() {
        CPrxPersManufacturer::i_poll_time = 0.0f;
        CPrxPersModel::i_poll_time = 0.0f;
    }

    // The Acme file in the factory or in the user folder, beside the
    // shipped files; both sides started, Acme loaded and mirrored.
    void Start(bool user) {
        const fs::path library = m_engine->GetPersonalityManager()->GetPath();
        ASSERT_FALSE(library.empty());
        // The folders are made first because copy_file does not create them. All files are in
        // place before StartUp.
        fs::create_directories(library / "Factory");
        fs::create_directories(library / "User");
        for (const fs::directory_entry& file : fs::directory_iterator(TestDataPath("../../resources/personalities"))) {
            fs::copy_file(file.path(), library / "Factory" / file.path().filename());
        }
        fs::copy_file(TestDataPath("personalities/Acme.xml"), library / (user ? "User" : "Factory") / "Acme.xml");
        // The root is attached before StartUp, so the engine has its proxy when the first messages
        // are sent. The Run after it brings the list of manufacturers to the mirror, where Maker
        // can find Acme.
        m_root = std::make_unique<CProxyLantara>(m_engine.get());
        m_engine->SetProxy(m_root.get());
        m_engine->StartUp();
        Run();
        // Must be set before the first call of Maker, since Twin looks in the user or the factory
        // list by this flag.
        m_user = user;
        CPrxPersManufacturer* acme = Maker();
        ASSERT_NE(acme, nullptr);
        acme->Load();
        // The load was asked for at the mirror and reaches the engine in a later Round. The loop
        // watches the engine's state, with a pause of a millisecond to let loading proceed, and
        // gives up after 20000 rounds. The Run behind it then brings the mirror level.
        for (int i = 0; i < 20000 && Twin()->GetState() != pmsLoaded; ++i) {
            Round();
            SDL_Delay(1);
        }
        Run();
        ASSERT_EQ(Maker()->GetCount(), 2u);
        // Both sides must agree before any operation starts; a difference found later then belongs
        // to the operation and not to the loading.
        ASSERT_EQ(Maker()->GetDigest(), Twin()->GetDigest());
    }

    // One step of the pump: macros to the engine, the engine's clock, macros to the mirror, the
    // root's clock. The result tells whether a macro moved in either direction.
    bool Round() {
        bool moved = false;
        m_engine->DrainToEngine([&](const CCmdMacro& macro) {
            moved = true;
            // The drained macro is const and HandleCommand is given a copy it can work on.
            CCmdMacro copy(macro);
            m_engine->HandleCommand(copy);
        });
        // Placed between the two drains, so that what the manager sends on its clock can reach the
        // mirror in the same round.
        m_engine->GetPersonalityManager()->OnClock();
        m_engine->DrainToGui([&](const CCmdMacro& macro) {
            moved = true;
            m_root->SendToProxy(macro);
        });
        // Requests made by the root on this tick wait for the first drain of the next round. A
        // single round without movement is thus no proof that everything has settled.
        m_root->OnClock(c_frame);
        return moved;
    }
    void Run() {
        // Fifty quiet rounds in a row are needed, and any movement starts the count again. They
        // advance the root's time by 50 times 0.04, that is 2.0, which gives polls that wait a
        // while the chance to fire. The limit of 20000 rounds turns endless chatter into a
        // failure.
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

    CPrxPersManager* Mirror() const { return m_root->GetPersonalityManager(); }
    CPersManager* Library() const { return m_engine->GetPersonalityManager(); }
    // Searches the list of the folder Start was given. The result is null while Acme is removed,
    // as after clearing the library.
    CPersManufacturer* Twin() const {
        return m_user ? Library()->GetItemUser("Acme") : Library()->GetItemFactory("Acme");
    }
    // The mirror is found by position: Acme's index in the engine's list is used in the mirror's
    // list. This holds when the two lists are in step, so it belongs after a Run. Without Acme the
    // result is null, which State relies on.
    CPrxPersManufacturer* Maker() const {
        CPersManufacturer* twin = Twin();
        const int position = twin != nullptr ? Library()->IndexOf(twin) : -1;
        return position >= 0 ? Mirror()->GetItem(static_cast<unsigned>(position)) : nullptr;
    }
    // Beam, Par and BeamWheel use Maker without a check, so they may be called just while Acme
    // exists. They search by label, and an operation that renames a model hides it from them until
    // the undo.
    CPrxPersModel* Beam() const { return Maker()->GetItem("Beam 700"); }
    CPrxPersModel* Par() const { return Maker()->GetItem("Par"); }
    CPrxPersWheel* BeamWheel(TPart part) const { return Beam()->GetItemWheelPart(part, 0); }

    // The library's state, with Acme's and Beam's digests where they exist.
    SPrxEditState State() const {
        SPrxEditState state;
        // Both hashes are built the same way, over the digests in list order, so equal libraries
        // give equal values on the two sides.
        CHash library;
        for (unsigned i = 0; i < Library()->GetCount(); ++i) {
            library.Input(Library()->GetItem(i)->GetDigest());
        }
        CHash mirrored;
        for (unsigned i = 0; i < Mirror()->GetCount(); ++i) {
            mirrored.Input(Mirror()->GetItem(i)->GetDigest());
        }
        state.mirror = mirrored.Get();
        state.engine = library.Get();
        // Missing objects leave their fields at the defaults. Two states without Acme are then
        // equal in them, while a state with Acme differs by its number of models.
        if (CPersManufacturer* twin = Twin()) {
            state.models = twin->GetCount();
            if (CPersModel* beam = twin->GetItem("Beam 700")) {
                state.model_engine = beam->GetDigest();
                state.width_engine = beam->GetMatrixWidth();
                state.mapping_engine = static_cast<unsigned>(beam->GetMatrixMappingMethod());
            }
        }
        if (CPrxPersManufacturer* maker = Maker()) {
            if (CPrxPersModel* beam = maker->GetItem("Beam 700")) {
                state.model_mirror = beam->GetDigest();
                // The qualified name calls the version of CPrxPersMode directly, even if the
                // model's own class has a function of that name.
                state.width_mirror = beam->CPrxPersMode::GetMatrixWidth();
                state.mapping_mirror = static_cast<unsigned>(beam->GetMatrixMapping());
            }
        }
        return state;
    }

    // Do, undo, redo and undo again; each step settled through the pump.
    void RoundTrip(const SPrxEditCase& c) {
        SCOPED_TRACE(c.name);
        // The lists start empty, so CanUndo and Undo below speak of this operation and not of an
        // earlier case.
        m_root->ClearUndoAndRedo();
        const SPrxEditState before = State();
        // An operation that starts with the two sides apart could not be judged, so the case stops
        // here.
        ASSERT_EQ(before.mirror, before.engine);
        c.run();
        Run();
        const SPrxEditState after = State();
        EXPECT_EQ(after.mirror, after.engine) << "the mirror follows the engine";
        EXPECT_EQ(after.model_mirror, after.model_engine);
        EXPECT_EQ(after.width_mirror, after.width_engine);
        EXPECT_EQ(after.mapping_mirror, after.mapping_engine);
        // For a refused operation the state must be the same as before; for the others a
        // difference is required, or the undo would be tested on nothing.
        EXPECT_EQ(!(after == before), c.changes);
        // Refused operations have to leave an undo step too, since the mirror records it when it
        // sends and cannot know the engine's answer. The assertion keeps Undo from being called on
        // an empty list.
        ASSERT_TRUE(m_root->CanUndo());
        m_root->Undo();
        Run();
        EXPECT_TRUE(State() == before) << "undo";
        m_root->Redo();
        Run();
        EXPECT_TRUE(State() == after) << "redo";
        // The second undo shows that the redo left a working undo step behind. It also returns the
        // library to its starting state, so the next case of the table begins where this one did.
        m_root->Undo();
        Run();
        EXPECT_TRUE(State() == before) << "undo after redo";
    }

    // The engine is declared before the root, so the root would be destroyed first even without
    // TearDown.
    std::unique_ptr<CTestEngine> m_engine;
    std::unique_ptr<CProxyLantara> m_root;
    bool m_user = false;
};

const CPrxClipRange c_prx_edit_range(rtOn, 6, 20, 29);
const CPrxClipSlot c_prx_edit_slot("", 1, {{CColour8(1, 2, 3, 255), "Teal"}}, {CPrxClipRange(rtOn, 6, 30, 39)});
const CPrxClipWheel c_prx_edit_custom(ptCustom, "Fan", 1.5f, {}, {CPrxClipRange(rtControl, 20, 0, 255)});
// This clip contains the slot clip, and the slot clip a range. Constants in one file are
// initialised from top to bottom, so the parts have to stay above the wheels built from them.
const CPrxClipWheel c_prx_edit_colour(ptColourFix, "Fix", 0.0f, {c_prx_edit_slot}, {});

TEST_F(PrxPersEditEndToEnd, WheelOperationsUndoAndRedoExactly) {
    Start(false);
    // The table covers slots, ranges, and the ranges and colours inside slots. Positions given on
    // adding include one inside the list, -1 for the end and 9, past the end, so the undo has to
    // remove the item from where it landed.
    const std::vector<SPrxEditCase> cases{
        {"SetLabel", [&] { BeamWheel(ptCustom)->SetLabel("Breeze"); }},
        {"SetTime", [&] { BeamWheel(ptLamp)->SetTime(7.0f); }},
        {"AddSlot(flag, inside)", [&] { BeamWheel(ptColourFix)->AddSlot(true, 1); }},
        {"AddSlot(min, max, end)", [&] { BeamWheel(ptGobo)->AddSlot(40u, 49u, -1); }},
        {"AddSlot(min, max, past the end)", [&] { BeamWheel(ptGobo)->AddSlot(40u, 49u, 9); }},
        {"AddSlot(clip)", [&] { BeamWheel(ptColourFix)->AddSlot(c_prx_edit_slot); }},
        {"AddSlot(clips)",
         [&] {
             // The same clip twice gives two equal slots. The undo has to take away both, by
             // position, as their contents do not tell them apart.
             BeamWheel(ptGobo)->AddSlot({c_prx_edit_slot, c_prx_edit_slot});
         }},
        {"Remove(slots) in click order",
         [&] {
             CPrxPersWheel* wheel = BeamWheel(ptGobo);
             // Slots 1, 0 and 1 again: out of order and with a duplicate, as clicks may give them.
             // The vector type is written out because Remove also takes ranges, and a bare list
             // would not say which is meant.
             wheel->Remove(
                 std::vector<CPrxPersSlot*>{wheel->GetItemSlot(1), wheel->GetItemSlot(0), wheel->GetItemSlot(1)});
         }},
        {"Move(slot)", [&] { BeamWheel(ptColourFix)->Move(BeamWheel(ptColourFix)->GetItemSlot(0), 1); }},
        {"ClearSlots", [&] { BeamWheel(ptGobo)->ClearSlots(); }},
        {"Add(types)",
         [&] {
             BeamWheel(ptShutter)->Add(std::vector<TRangeType>{rtOn, rtLinear});
         }},
        {"AddRange(clip)", [&] { BeamWheel(ptShutter)->AddRange(c_prx_edit_range); }},
        {"AddRange(clips)",
         [&] {
             BeamWheel(ptShutter)->AddRange({c_prx_edit_range, c_prx_edit_range});
         }},
        {"AddSlotAndRange", [&] { BeamWheel(ptGobo)->AddSlotAndRange({c_prx_edit_slot}, {c_prx_edit_range}); }},
        {"Remove(ranges) in click order",
         [&] {
             // Ranges 2 and 0 leave a gap, so they have to return to two separate places. The case
             // after this one takes out a single range from between its neighbours.
             CPrxPersWheel* wheel = BeamWheel(ptShutter);
             wheel->Remove(std::vector<CPrxPersRange*>{wheel->GetItemRange(2), wheel->GetItemRange(0)});
         }},
        {"Remove(middle range)",
         [&] { BeamWheel(ptShutter)->Remove(std::vector<CPrxPersRange*>{BeamWheel(ptShutter)->GetItemRange(1)}); }},
        {"Move(range)", [&] { BeamWheel(ptShutter)->Move(BeamWheel(ptShutter)->GetItemRange(0), 2); }},
        {"Flip", [&] { BeamWheel(ptCustom)->Flip({BeamWheel(ptCustom)->GetItemRange(0)}); }},
        {"ClearRanges", [&] { BeamWheel(ptShutter)->ClearRanges(); }},
        {"RemoveInSlots(ranges)",
         [&] {
             // The ranges come from two slots, the later slot first, and within it the later range
             // first. The undo has to return them to the right slot as well as to the right
             // position.
             CPrxPersWheel* wheel = BeamWheel(ptGobo);
             wheel->RemoveInSlots(std::vector<CPrxPersRange*>{wheel->GetItemSlot(1)->GetItemRange(1),
                                                              wheel->GetItemSlot(1)->GetItemRange(0),
                                                              wheel->GetItemSlot(0)->GetItemRange(0)});
         }},
        {"RemoveInSlots(colours)",
         [&] {
             // The same for colours, here with the later slot first but its colours in rising
             // order.
             CPrxPersWheel* wheel = BeamWheel(ptColourFix);
             wheel->RemoveInSlots(std::vector<CPrxPersSlotColour*>{wheel->GetItemSlot(1)->GetItemColour(0),
                                                                   wheel->GetItemSlot(1)->GetItemColour(1),
                                                                   wheel->GetItemSlot(0)->GetItemColour(0)});
         }},
    };
    for (const SPrxEditCase& c : cases) {
        RoundTrip(c);
    }
}

TEST_F(PrxPersEditEndToEnd, SubFixtureAndModeOperationsUndoAndRedoExactly) {
    Start(false);
    // Finds the mode by its label afresh at each call. The SetLabel case renames it to "Plain", so
    // the cases after it find the mode because the undo has given the old label back.
    const auto basic = [&] { return Beam()->GetItemMode("Basic"); };
    const std::vector<SPrxEditCase> cases{
        {"model RemoveWheel",
         [&] {
             // Wheels 3 and 1 are not neighbours, so the undo has to return them to two separate
             // places with a wheel between them.
             Beam()->RemoveWheel({Beam()->GetItemWheel(3), Beam()->GetItemWheel(1)});
         }},
        {"model Move(wheel)", [&] { Beam()->Move(Beam()->GetItemWheel(1), 2); }},
        {"model AddWheel(part)", [&] { Beam()->AddWheel(ptFocus, false); }},
        {"model AddWheel(clips)",
         [&] {
             Beam()->AddWheel({c_prx_edit_custom, c_prx_edit_custom});
         }},
        {"model ClearParts", [&] { Beam()->ClearParts(); }},
        {"mode RemoveWheel", [&] { basic()->RemoveWheel({basic()->GetItemWheel(0)}); }},
        {"mode AddWheel(clip)", [&] { basic()->AddWheel(c_prx_edit_colour); }},
        {"mode sub-fixture RemoveWheel",
         [&] { basic()->GetItemSub(0)->RemoveWheel({basic()->GetItemSub(0)->GetItemWheel(0)}); }},
        {"mode sub-fixture AddWheel(clip)", [&] { basic()->GetItemSub(0)->AddWheel(c_prx_edit_colour); }},
        {"model sub-fixture AddWheel(clip)", [&] { Par()->GetItemSub(1)->AddWheel(c_prx_edit_custom); }},
        {"mode SetLabel", [&] { basic()->SetLabel("Plain"); }},
        {"mode AddSub(2)", [&] { basic()->AddSub(2u); }},
        {"mode AddSub(0)", [&] { basic()->AddSub(0u); }},
        {"mode AddSub(clips)",
         [&] {
             // The first clip brings a wheel along and the second is empty, so both a filled and a
             // bare sub-fixture are pasted in one go.
             basic()->AddSub({CPrxClipSub({c_prx_edit_custom}), CPrxClipSub()});
         }},
        {"mode RemoveSub", [&] { basic()->RemoveSub({basic()->GetItemSub(0)}); }},
        {"mode ClearSubs", [&] { basic()->ClearSubs(); }},
    };
    for (const SPrxEditCase& c : cases) {
        RoundTrip(c);
    }
}

TEST_F(PrxPersEditEndToEnd, ModelOperationsUndoAndRedoExactly) {
    Start(false);
    // The clip has wheels at two depths, one in its sub-fixture and one in the mode itself, so
    // that a paste has to fill both.
    const CPrxClipMode mode("Pixel", mmUnknown, 3, {CPrxClipSub({c_prx_edit_custom})}, {c_prx_edit_colour});
    // The two matrix cases are the ones for which the width and mapping fields of the state exist:
    // no digest would show their change. The label case renames Par, and the later cases that call
    // Par need the undo to have restored the name.
    const std::vector<SPrxEditCase> cases{
        {"SetLabel", [&] { Par()->SetLabel("Par 2"); }},
        {"SetAlias", [&] { Beam()->SetAlias("spot"); }},
        {"SetAnglePan", [&] { Beam()->SetAnglePan(360.0f); }},
        {"SetAngleTilt", [&] { Beam()->SetAngleTilt(180.0f); }},
        {"SetClassForce", [&] { Beam()->SetClassForce(fcScanner); }},
        {"SetMatrixWidth", [&] { Beam()->SetMatrixWidth(6u); }},
        {"SetMatrixMapping", [&] { Beam()->SetMatrixMapping(static_cast<TMatrixMapping>(0)); }},
        {"AddMode", [&] { Beam()->AddMode(); }},
        {"AddMode(clip)", [&] { Beam()->AddMode(mode); }},
        {"AddSub(3)", [&] { Beam()->AddSub(3u); }},
        {"AddSub(clip)", [&] { Par()->AddSub(CPrxClipSub({c_prx_edit_custom})); }},
        {"AddChange", [&] { Beam()->AddChange("cat", "Wind"); }},
        {"RemoveSub in click order",
         [&] {
             // Here the lower position comes first, the reverse of the modes below. With both
             // orders in the table, the result cannot depend on the list being sorted already.
             Par()->RemoveSub({Par()->GetItemSub(0), Par()->GetItemSub(1)});
         }},
        {"RemoveSub of the first", [&] { Par()->RemoveSub({Par()->GetItemSub(0)}); }},
        {"Remove(modes) in click order",
         [&] {
             Beam()->Remove(std::vector<CPrxPersMode*>{Beam()->GetItemMode(1), Beam()->GetItemMode(0)});
         }},
        {"ClearModes", [&] { Beam()->ClearModes(); }},
        {"Move(mode)", [&] { Beam()->Move(Beam()->GetItemMode(0), 1); }},
    };
    for (const SPrxEditCase& c : cases) {
        RoundTrip(c);
    }
}

// The engine decides: a second Dimmer wheel and a fourth Colour Fix wheel
// are refused, and their undo then removes nothing.
TEST_F(PrxPersEditEndToEnd, RefusedPastesChangeNothingAndTheirUndoRemovesNothing) {
    Start(false);
    const CPrxClipWheel dimmer(ptDimmer, "", 0.0f, {}, {CPrxClipRange(rtControl, 30, 0, 255)});
    // The last argument says that no change is expected. An undo that removed a wheel anyway would
    // take one that was there before, and the comparison with the starting state would show it.
    RoundTrip({"second Dimmer", [&] { Beam()->AddWheel(dimmer); }, false});
    Beam()->AddWheel({c_prx_edit_colour, c_prx_edit_colour});
    Run();
    // The limit has to be reached first: the two pasted wheels bring the number to three, and
    // without that the next paste would be accepted and prove nothing.
    ASSERT_EQ(Beam()->GetCountWheel(ptColourFix), 3u);
    RoundTrip({"fourth Colour Fix", [&] { Beam()->AddWheel(c_prx_edit_colour); }, false});
}

// A list paste in which the engine refuses a clip fills each clip after it
// where it lands: the engine ends as after pasting the list without the
// refused clips, and the undo gives back the state before.
TEST_F(PrxPersEditEndToEnd, ListPastesFillTheClipsAfterARefusedOne) {
    Start(false);
    const auto basic = [&] { return Beam()->GetItemMode("Basic"); };
    const CPrxClipWheel dimmer(ptDimmer, "Dim", 0.0f, {}, {CPrxClipRange(rtControl, 30, 0, 255)});
    const CPrxClipWheel focus(ptFocus, "Soft", 0.0f, {}, {CPrxClipRange(rtControl, 31, 0, 255)});
    // The four ranges follow each other without overlap, from 140 to 219, so whether one is
    // refused depends on its type and not on its values meeting those of another.
    const CPrxClipRange pulse(rtPulse, 5, 140, 149);
    const CPrxClipRange control(rtControl, 5, 150, 199);
    const CPrxClipRange linear(rtLinear, 5, 200, 209);
    const CPrxClipRange on(rtOn, 5, 210, 219);
    // Two ways to the same end: the first function pastes a list with clips the engine refuses,
    // the second the same list without them. Both start from the same state and have to leave the
    // same one.
    struct SRefusedPaste {
        std::string name;
        std::function<void()> with_refused, without;
    };
    const std::vector<SRefusedPaste> cases{
        {"model wheels: a second Dimmer",
         [&] {
             // The refused clip stands in the middle. With n wheels before, the colour wheel lands
             // at n, the Dimmer is refused, and the last clip lands at n + 1 and not at n + 2.
             // Filling it at n + 2 would miss it.
             Beam()->AddWheel({c_prx_edit_colour, dimmer, c_prx_edit_custom});
         },
         [&] {
             Beam()->AddWheel({c_prx_edit_colour, c_prx_edit_custom});
         }},
        {"mode wheels: a second Focus",
         [&] {
             basic()->AddWheel({focus, c_prx_edit_colour});
         },
         [&] { basic()->AddWheel({c_prx_edit_colour}); }},
        {"mode sub-fixture wheels: a second Dimmer",
         [&] {
             // Two refusals in a row ahead of the accepted clip: it lands two positions lower than
             // its place in the list suggests.
             basic()->GetItemSub(0)->AddWheel({dimmer, dimmer, c_prx_edit_custom});
         },
         [&] { basic()->GetItemSub(0)->AddWheel({c_prx_edit_custom}); }},
        // A Shutter wheel keeps Control as Linear and On as Closed; each is
        // judged by the type asked for.
        {"Shutter ranges",
         [&] {
             // Pulse and Linear are refused, leaving Control, On and Control. The last clip is the
             // fifth of the list but the third to land, so the shift has to add up over both
             // refusals.
             BeamWheel(ptShutter)->AddRange({pulse, control, linear, on, control});
         },
         [&] {
             BeamWheel(ptShutter)->AddRange({control, on, control});
         }},
        {"Custom ranges after slots",
         [&] {
             // The slot is accepted and the first range after it refused, so the second range has
             // to be filled at the place the first would have had.
             BeamWheel(ptCustom)->AddSlotAndRange({c_prx_edit_slot}, {control, c_prx_edit_range});
         },
         [&] { BeamWheel(ptCustom)->AddSlotAndRange({c_prx_edit_slot}, {c_prx_edit_range}); }},
    };
    for (const SRefusedPaste& c : cases) {
        SCOPED_TRACE(c.name);
        m_root->ClearUndoAndRedo();
        const SPrxEditState before = State();
        c.with_refused();
        Run();
        const SPrxEditState refused = State();
        // Settled states have to agree on both sides even after a partly refused paste, and the
        // next check makes sure that something was accepted.
        EXPECT_EQ(refused.mirror, refused.engine);
        EXPECT_FALSE(refused == before);
        m_root->Undo();
        Run();
        EXPECT_TRUE(State() == before) << "undo";
        c.without();
        Run();
        // Compared with the state after the paste with refusals, which started from the same point
        // thanks to the undo between them.
        EXPECT_TRUE(State() == refused) << "the clips after the refused one land filled";
        m_root->Undo();
        Run();
        EXPECT_TRUE(State() == before);
    }
}

// A model's thousands of undo items go into one block reserved for exactly
// as many: a count that misses a kind of item shows here.
TEST_F(PrxPersEditEndToEnd, ModelUndoItemsFillTheRoomReservedForThem) {
    Start(false);
    for (unsigned i = 0; i < Maker()->GetCount(); ++i) {
        const CPrxPersModel* model = Maker()->GetItem(i);
        SCOPED_TRACE(model->GetLabel());
        // The macro is filled but not sent; the test looks at its undo list alone and leaves the
        // engine untouched.
        CCmdMacro macro;
        model->AddUndos(macro);
        // A lower bound keeps the next check meaningful, since an empty list would have equal
        // count and capacity as well.
        EXPECT_GT(macro.GetUndoCount(), 20u);
        // Equality works in both directions: a count that is too low makes the list grow beyond
        // the reservation, and one that is too high leaves room unused.
        EXPECT_EQ(macro.GetUndoCapacity(), macro.GetUndoCount());
        // Behind other undo items the room grows by the model's count.
        CCmdMacro behind;
        // With one item already there, the room has to be that item plus the model's own. A
        // reservation of the model's count alone would be one short, and the list would have to
        // grow again.
        behind.AddUndo(CCmdItem(TCmdRecepient::PersModel, TCmdCommand::SetLabel));
        model->AddUndos(behind);
        EXPECT_EQ(behind.GetUndoCapacity(), behind.GetUndoCount());
    }
}

TEST_F(PrxPersEditEndToEnd, RemovingModelsAndManufacturersGivesEverythingBack) {
    Start(true);
    // The re-added models get their change logs back: clock moved on.
    SetClock(CDate(2027, 1, 2), CTime(3, 4, 5));
    const std::vector<SPrxEditCase> cases{
        {"manufacturer Remove in click order",
         [&] {
             // Models 1, 0 and 1 again: unordered and with a duplicate. Both have to come back,
             // once each and at their old positions.
             Maker()->Remove({Maker()->GetItem(1u), Maker()->GetItem(0u), Maker()->GetItem(1u)});
         }},
        {"manufacturer Remove of the first", [&] { Maker()->Remove({Maker()->GetItem(0u)}); }},
        {"manufacturer Clear", [&] { Maker()->Clear(); }},
        {"library Remove", [&] { Mirror()->Remove({Maker()}); }},
        {"library Clear", [&] { Mirror()->Clear(); }},
    };
    // In the library cases Acme itself disappears. State then finds neither twin nor mirror and
    // leaves the number of models at 0, so the operation counts as a change. After the undo Acme
    // has to be in the user list under its old name, or the comparison with the state before
    // fails.
    for (const SPrxEditCase& c : cases) {
        RoundTrip(c);
    }
}

} // namespace prx_pers_edit_end_to_end_test
