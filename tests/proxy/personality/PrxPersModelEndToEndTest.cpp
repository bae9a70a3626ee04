// The model mirrors against a real engine root reading the shipped factory
// personalities and the Acme test file, through the root proxy's routing:
// every object of every model mirrored digest for digest, each model
// confirmed once, and the engine's later edits followed.

#include "PersLibraryEndToEnd.h"
#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "engine/TestEngine.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/PersChange.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersMode.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/PersRange.h"
#include "engine/personality/PersSlot.h"
#include "engine/personality/PersSlotColour.h"
#include "engine/personality/PersWheel.h"
#include "engine/personality/Personality.h"
#include "engine/universe/UniverseManager.h"
#include "proxy/MirrorAsksCheck.h"
#include "proxy/MirrorTableCheck.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/personality/PrxPersChange.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersRange.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersSlotColour.h"
#include "proxy/personality/PrxPersWheel.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace prx_pers_model_end_to_end_test {

namespace fs = std::filesystem;
using C = TCmdCommand;
using R = TCmdRecepient;

// The objects compared, by kind.
struct SPrxModelTally {
    unsigned models = 0, modes = 0, subs = 0, wheels = 0, slots = 0, colours = 0, ranges = 0, changes = 0;
};

// Every object of a mirrored model against its engine twin: counts and
// digests, down to the slot colours and ranges.
class CPrxModelCompare {
public:
    SPrxModelTally tally;

    void Model(CPersModel& twin, CPrxPersModel& mirror) {
        ++tally.models;
        SCOPED_TRACE(twin.GetLabel());
        EXPECT_EQ(mirror.GetDigest(), twin.GetDigest());
        EXPECT_EQ(mirror.GetLabel(), twin.GetLabel());
        ASSERT_EQ(mirror.GetCountMode(), twin.GetCount());
        for (unsigned i = 0; i < twin.GetCount(); ++i) {
            Mode(*twin.GetItem(i), *mirror.GetItemMode(i));
        }
        Subs(twin, mirror);
        ASSERT_EQ(mirror.GetCountChange(), twin.GetCountChange());
        for (unsigned i = 0; i < twin.GetCountChange(); ++i) {
            ++tally.changes;
            EXPECT_EQ(mirror.GetItemChange(i)->GetDigest(), twin.GetItemChange(i)->GetDigest()) << "change " << i;
        }
    }

private:
    void Mode(CPersMode& twin, CPrxPersMode& mirror) {
        ++tally.modes;
        SCOPED_TRACE(twin.GetLabel());
        EXPECT_EQ(mirror.GetDigest(), twin.GetDigest());
        EXPECT_EQ(mirror.GetMatrixWidth(), twin.GetMatrixWidth());
        Subs(twin, mirror);
    }
    // The sub-fixtures and the wheels of a mode or model.
    void Subs(CPersMode& twin, CPrxPersMode& mirror) {
        ASSERT_EQ(mirror.GetCountSub(), twin.GetCountSub());
        for (unsigned i = 0; i < twin.GetCountSub(); ++i) {
            ++tally.subs;
            CPersSub& sub = *twin.GetItemSub(i);
            CPrxPersSub& copy = *mirror.GetItemSub(i);
            EXPECT_EQ(copy.GetDigest(), sub.GetDigest()) << "sub " << i;
            Wheels(sub, copy);
        }
        Wheels(twin, mirror);
    }
    void Wheels(CPersSub& twin, CPrxPersSub& mirror) {
        ASSERT_EQ(mirror.GetCountWheel(), twin.GetCountWheel());
        for (unsigned i = 0; i < twin.GetCountWheel(); ++i) {
            Wheel(*twin.GetItemWheel(i), *mirror.GetItemWheel(i));
        }
    }
    void Wheel(CPersWheel& twin, CPrxPersWheel& mirror) {
        ++tally.wheels;
        EXPECT_EQ(mirror.GetDigest(), twin.GetDigest()) << "wheel " << twin.GetLabel();
        ASSERT_EQ(mirror.GetCountRange(), twin.GetCountRange());
        for (unsigned i = 0; i < twin.GetCountRange(); ++i) {
            ++tally.ranges;
            EXPECT_EQ(mirror.GetItemRange(i)->GetDigest(), twin.GetItemRange(i)->GetDigest()) << "range " << i;
        }
        ASSERT_EQ(mirror.GetCountSlot(), twin.GetCountSlot());
        for (unsigned s = 0; s < twin.GetCountSlot(); ++s) {
            ++tally.slots;
            CPersSlot& slot = *twin.GetItemSlot(s);
            CPrxPersSlot& copy = *mirror.GetItemSlot(s);
            EXPECT_EQ(copy.GetDigest(), slot.GetDigest()) << "slot " << s;
            ASSERT_EQ(copy.GetCountRange(), slot.GetCountRange());
            for (unsigned i = 0; i < slot.GetCountRange(); ++i) {
                ++tally.ranges;
                EXPECT_EQ(copy.GetItemRange(i)->GetDigest(), slot.GetItem(i)->GetDigest()) << "slot range " << i;
            }
            ASSERT_EQ(copy.GetCountColour(), slot.GetCountColour());
            for (unsigned i = 0; i < slot.GetCountColour(); ++i) {
                ++tally.colours;
                EXPECT_EQ(copy.GetItemColour(i)->GetDigest(), slot.GetItemColour(i)->GetDigest()) << "colour " << i;
            }
        }
    }
};

class PrxPersModelEndToEnd : public CPersLibraryEndToEnd {
protected:
    // Every model of the manufacturer at that position against its twin.
    SPrxModelTally Compare(unsigned position) {
        CPrxModelCompare compare;
        CPersManufacturer* twin = Engine()->GetItem(position);
        CPrxPersManufacturer* mirror = Mirror()->GetItem(position);
        EXPECT_EQ(mirror->GetCount(), twin->GetCount()) << twin->GetLabel();
        for (unsigned i = 0; i < twin->GetCount() && i < mirror->GetCount(); ++i) {
            compare.Model(*twin->GetItem(i), *mirror->GetItem(i));
        }
        EXPECT_EQ(mirror->GetDigest(), twin->GetDigest()) << twin->GetLabel();
        return compare.tally;
    }
    // The commands sent to that model (or, with -1, to the manufacturer).
    std::vector<C> SentTo(int manufacturer, int model, size_t from = 0) const {
        std::vector<C> commands;
        for (size_t i = from; i < m_to_engine.size(); ++i) {
            const CCmdItem& item = m_to_engine[i];
            const bool to_model = item.GetRecepient() == R::PersModel && item.GetIndexSub() == model;
            const bool to_maker = item.GetRecepient() == R::PersManufacturer && model < 0;
            if (item.GetIndex() == manufacturer && (to_model || to_maker)) {
                commands.push_back(item.GetCommand());
            }
        }
        return commands;
    }
    static long Count(const std::vector<C>& commands, C command) {
        return std::count(commands.begin(), commands.end(), command);
    }
    // Acme loaded on the engine before the mirror starts; its model 0 on
    // both sides, the engine's first.
    std::pair<CPersModel*, CPrxPersModel*> AcmeBeam() {
        m_engine->StartUp();
        CPersManufacturer* acme = Engine()->GetItemFactory("Acme");
        EXPECT_NE(acme, nullptr);
        if (acme == nullptr) {
            return {nullptr, nullptr};
        }
        acme->LoadBlocking();
        StartMirror();
        Run();
        const int position = Engine()->IndexOf(acme);
        CPrxPersManufacturer* mirror = position >= 0 ? Mirror()->GetItem(static_cast<unsigned>(position)) : nullptr;
        return {acme->GetItem(0u), mirror != nullptr ? mirror->GetItem(0u) : nullptr};
    }
    // One 469 and no poll after it.
    static void ExpectConfirmedOnce(const std::vector<C>& commands, const std::string& what) {
        EXPECT_EQ(Count(commands, C::ccSetLoaded), 1) << what;
        const auto confirmed = std::find(commands.begin(), commands.end(), C::ccSetLoaded);
        EXPECT_EQ(std::find(confirmed, commands.end(), C::ccGetLoop), commands.end()) << what;
    }
};

TEST_F(PrxPersModelEndToEnd, LoadingMirrorsEveryModelAndConfirmsEachOnce) {
    StartMirror();
    m_engine->StartUp();
    Run();
    ASSERT_EQ(Mirror()->GetCount(), 6u);
    SPrxModelTally all;
    for (unsigned m = 0; m < Mirror()->GetCount(); ++m) {
        const std::string label = Mirror()->GetItem(m)->GetLabel();
        SCOPED_TRACE(label);
        const size_t before = m_to_engine.size();
        Load(m);
        const SPrxModelTally tally = Compare(m);
        EXPECT_GT(tally.models, 0u);
        all.models += tally.models;
        all.modes += tally.modes;
        all.subs += tally.subs;
        all.wheels += tally.wheels;
        all.slots += tally.slots;
        all.colours += tally.colours;
        all.ranges += tally.ranges;
        all.changes += tally.changes;
        for (unsigned i = 0; i < Mirror()->GetItem(m)->GetCount(); ++i) {
            ExpectConfirmedOnce(SentTo(static_cast<int>(m), static_cast<int>(i), before),
                                label + " model " + std::to_string(i));
            EXPECT_FALSE(Mirror()->GetItem(m)->GetItem(i)->GetDirty());
        }
        // Confirmed at start-up, before its models came: not polled again.
        EXPECT_EQ(Count(SentTo(static_cast<int>(m), -1, before), C::ccGetLoop), 0);
        EXPECT_FALSE(Mirror()->GetItem(m)->GetDirty());
    }
    // The shipped files hold every kind of object.
    EXPECT_EQ(all.models, 12u);
    EXPECT_GT(all.modes, 0u);
    EXPECT_GT(all.subs, 0u);
    EXPECT_GT(all.wheels, 0u);
    EXPECT_GT(all.slots, 0u);
    EXPECT_GT(all.colours, 0u);
    EXPECT_GT(all.ranges, 0u);
    EXPECT_GT(all.changes, 0u);

    // A second Load changes nothing.
    CPrxPersModel* first = Mirror()->GetItem(0u)->GetItem(0u);
    const CDigest digest = Mirror()->GetItem(0u)->GetDigest();
    const size_t before = m_to_engine.size();
    Mirror()->GetItem(0u)->Load();
    Run();
    EXPECT_EQ(Mirror()->GetItem(0u)->GetItem(0u), first);
    EXPECT_EQ(Mirror()->GetItem(0u)->GetDigest(), digest);
    for (unsigned i = 0; i < Mirror()->GetItem(0u)->GetCount(); ++i) {
        EXPECT_TRUE(SentTo(0, static_cast<int>(i), before).empty()) << i;
    }
}

TEST_F(PrxPersModelEndToEnd, APatchedManufacturerIsMirroredWithoutLoadAndRefreshesItsFixture) {
    m_engine->StartUp();
    CPersManufacturer* acme = Engine()->GetItemFactory("Acme");
    ASSERT_NE(acme, nullptr);
    acme->LoadBlocking();
    m_engine->GetUniverseManager()->Add(false);
    CPersModel* beam = acme->GetItem("Beam 700");
    ASSERT_NE(beam, nullptr);
    ASSERT_NE(m_engine->GetFixtureManager()->Add(CPersonality(acme, beam, beam->GetItem(0u)), std::string(), -1, true),
              nullptr);
    StartMirror();
    Run();
    const int position = Engine()->IndexOf(acme);
    ASSERT_GE(position, 0);
    CPrxPersManufacturer* mirror = Mirror()->GetItem(static_cast<unsigned>(position));
    ASSERT_EQ(mirror->GetLabel(), "Acme");
    const SPrxModelTally tally = Compare(static_cast<unsigned>(position));
    EXPECT_EQ(tally.models, 2u);
    EXPECT_EQ(Count(SentTo(position, -1), C::Load), 0);
    for (unsigned i = 0; i < mirror->GetCount(); ++i) {
        ExpectConfirmedOnce(SentTo(position, static_cast<int>(i)), "model " + std::to_string(i));
    }
    // The manufacturer's one 469 came after its models agreed; the engine
    // answers it with the fixture's personality text.
    const std::vector<C> maker = SentTo(position, -1);
    EXPECT_EQ(Count(maker, C::ccSetLoaded), 1);
    size_t confirmed = 0;
    for (size_t i = 0; i < m_to_engine.size(); ++i) {
        if (m_to_engine[i].GetRecepient() == R::PersManufacturer && m_to_engine[i].GetCommand() == C::ccSetLoaded &&
            m_to_engine[i].GetIndex() == position) {
            confirmed = i;
        }
    }
    // The mirror asked the last of its models' state before it.
    size_t last_request = 0;
    for (size_t k = 0; k < m_to_engine.size(); ++k) {
        const CCmdItem& item = m_to_engine[k];
        const int kind = static_cast<int>(item.GetRecepient());
        if (kind >= 6 && kind <= 33 && item.GetIndex() == position && item.GetCommand() != C::ccGetLoop &&
            item.GetCommand() != C::ccSetLoaded) {
            last_request = k;
        }
    }
    EXPECT_LT(last_request, confirmed);
    // The engine sent the fixture's personality text again after the 469,
    // unasked: the fixture mirror requested none since.
    long refreshes = 0;
    for (size_t i = 0; i < m_to_gui.size(); ++i) {
        const CCmdItem& item = m_to_gui[i];
        if (m_gui_after[i] > confirmed && item.GetRecepient() == R::Fixture &&
            item.GetCommand() == C::ccGetPersonality) {
            ++refreshes;
            EXPECT_EQ(item.GetIndex(), 0);
            EXPECT_NE(item.GetArgument1().GetString().find("Beam 700"), std::string::npos)
                << item.GetArgument1().GetString();
        }
    }
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(std::count_if(m_to_engine.begin() + static_cast<long>(confirmed) + 1, m_to_engine.end(),
                            [](const CCmdItem& item) { return item.GetRecepient() == R::Fixture; }),
              0);
    // Once more, only after the 469: the last 385 follows it.
    m_to_gui.clear();
    m_gui_after.clear();
    m_to_engine.clear();
    CCmdItem again(R::PersManufacturer, C::ccSetLoaded);
    again.SetIndex(position);
    CCmdMacro macro;
    macro.Add(again);
    m_root->SendToEngine(macro);
    Run();
    EXPECT_EQ(std::count_if(m_to_gui.begin(), m_to_gui.end(),
                            [](const CCmdItem& item) {
                                return item.GetRecepient() == R::Fixture && item.GetCommand() == C::ccGetPersonality;
                            }),
              1);
}

TEST_F(PrxPersModelEndToEnd, EngineEditsAreFollowedAndOnlyTheModelsOwnChangesPoll) {
    StartMirror();
    m_engine->StartUp();
    Run();
    CPersManufacturer* acme = Engine()->GetItemFactory("Acme");
    ASSERT_NE(acme, nullptr);
    const int position = Engine()->IndexOf(acme);
    Load(static_cast<unsigned>(position));
    CPersModel* twin = acme->GetItem(0u);
    CPrxPersModel* mirror = Mirror()->GetItem(static_cast<unsigned>(position))->GetItem(0u);
    ASSERT_NE(mirror, nullptr);
    CRecordingObserver observer;
    observer.AddSubject(mirror);

    // A mode added: mirrored, the model polls and is confirmed again.
    size_t before = m_to_engine.size();
    ASSERT_NE(twin->AddMode("Added", -1, false), nullptr);
    Run();
    ASSERT_EQ(mirror->GetCountMode(), twin->GetCount());
    EXPECT_EQ(mirror->GetItemMode("added"), mirror->GetItemMode(mirror->GetCountMode() - 1));
    EXPECT_EQ(mirror->GetDigest(), twin->GetDigest());
    std::vector<C> sent = SentTo(position, 0, before);
    EXPECT_GE(Count(sent, C::ccGetLoop), 1);
    ExpectConfirmedOnce(sent, "after the added mode");
    const std::vector<unsigned> codes = observer.TakeCodes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), ncListMode), codes.end());
    EXPECT_EQ(codes.back(), ncModelComplete);

    // A range offset moved: mirrored, and no poll.
    CPersWheel* wheel = nullptr;
    CPrxPersWheel* wheel_copy = nullptr;
    for (unsigned i = 0; i < twin->GetCount() && wheel == nullptr; ++i) {
        if (twin->GetItem(i)->GetCountWheel() != 0 && twin->GetItem(i)->GetItemWheel(0)->GetCountRange() != 0) {
            wheel = twin->GetItem(i)->GetItemWheel(0);
            wheel_copy = mirror->GetItemMode(i)->GetItemWheel(0);
        }
    }
    ASSERT_NE(wheel, nullptr) << "Acme's Beam 700 has a mode wheel with ranges";
    before = m_to_engine.size();
    CPersRange* range = wheel->GetItemRange(0);
    range->SetOffset(range->GetOffset() + 20, false);
    Run();
    EXPECT_EQ(wheel_copy->GetItemRange(0)->GetOffset(), range->GetOffset());
    EXPECT_EQ(mirror->GetDigest(), twin->GetDigest());
    EXPECT_FALSE(mirror->GetDirty());
    sent = SentTo(position, 0, before);
    EXPECT_EQ(Count(sent, C::ccGetLoop), 0);
    EXPECT_EQ(Count(sent, C::ccSetLoaded), 0);
    Compare(static_cast<unsigned>(position));
}

// The rows of a change entry are answered by the engine part with their own
// commands and kinds, and the mirror takes what the engine changed without
// telling it.
TEST_F(PrxPersModelEndToEnd, TheChangeEntryRowsAgreeWithTheEngine) {
    const auto [beam, model] = AcmeBeam();
    ASSERT_NE(model, nullptr);
    ASSERT_GT(model->GetCountChange(), 0u);
    CPersChange* twin = beam->GetItemChange(0);
    twin->SetUserName("zed", true);
    twin->SetNotes("Checked twice", true);
    twin->SetDate(CDate(2023, 4, 5), true);
    twin->SetTime(CTime(7, 8, 9), true);
    CPrxPersChange* change = model->GetItemChange(0);
    CCmdItem address(R::PersChange, C::Notify);
    change->SetIndex(address);
    ExpectMirrorRowsAgree(*m_engine, *m_root, CBasePersChange::MirrorTable(), address,
                          static_cast<const CBasePersChange&>(*twin), static_cast<const CBasePersChange&>(*change));
    EXPECT_EQ(change->GetNotes(), "Checked twice");
    EXPECT_EQ(change->GetDigest(), twin->GetDigest());
    EXPECT_EQ(change->GetCounters().unknown + change->GetCounters().wrong_kind, 0u);
}

// The rows of a slot colour are answered by the engine part with their own
// commands and kinds, and the mirror takes what the engine changed without
// telling it.
TEST_F(PrxPersModelEndToEnd, TheSlotColourRowsAgreeWithTheEngine) {
    const auto [beam, model] = AcmeBeam();
    ASSERT_NE(model, nullptr);
    CPrxPersWheel* wheel = model->GetItemWheelPart(ptColourFix, 0);
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(wheel->GetItemSlot(1), nullptr);
    CPrxPersSlotColour* colour = wheel->GetItemSlot(1)->GetItemColour(1);
    ASSERT_NE(colour, nullptr);
    CPersSlotColour* twin = beam->GetItemWheelPart(ptColourFix, 0)->GetItemSlot(1)->GetItemColour(1);
    twin->SetLabel("Moss", true);
    twin->SetColour(CColour8(3, 90, 4, 255), true);
    CCmdItem address(colour->GetRecepient(), C::Notify);
    colour->SetIndex(address);
    ExpectMirrorRowsAgree(*m_engine, *m_root, CBasePersSlotColour::MirrorTable(), address,
                          static_cast<const CBasePersSlotColour&>(*twin),
                          static_cast<const CBasePersSlotColour&>(*colour));
    EXPECT_EQ(colour->GetLabel(), "Moss");
    EXPECT_EQ(colour->GetDigest(), twin->GetDigest());
    EXPECT_EQ(colour->GetCounters().unknown + colour->GetCounters().wrong_kind, 0u);
}

// The rows of a slot are answered by the engine part with their own
// commands and kinds, and the mirror takes a colour the engine added without
// telling it.
TEST_F(PrxPersModelEndToEnd, TheSlotRowsAgreeWithTheEngine) {
    const auto [beam, model] = AcmeBeam();
    ASSERT_NE(model, nullptr);
    CPrxPersWheel* wheel = model->GetItemWheelPart(ptColourFix, 0);
    ASSERT_NE(wheel, nullptr);
    CPrxPersSlot* slot = wheel->GetItemSlot(1);
    ASSERT_NE(slot, nullptr);
    CPersSlot* twin = beam->GetItemWheelPart(ptColourFix, 0)->GetItemSlot(1);
    twin->AddColour(CColour8(5, 6, 7, 255), "Unseen", -1, true);
    CCmdItem address(slot->GetRecepient(), C::Notify);
    slot->SetIndex(address);
    ExpectMirrorOwnRowsAnswered(*m_engine, *m_root, CPrxPersSlot::MirrorTable(), address);
    ASSERT_EQ(slot->GetCountColour(), twin->GetCountColour());
    EXPECT_EQ(slot->GetItemColour(slot->GetCountColour() - 1)->GetLabel(), "Unseen");
    EXPECT_EQ(slot->GetPart(), twin->GetPart());
    EXPECT_EQ(slot->GetFacet(), twin->GetFacet());
    EXPECT_EQ(slot->GetDigest(), twin->GetDigest());
    EXPECT_EQ(slot->GetCounters().unknown + slot->GetCounters().wrong_kind, 0u);
}

// The rows of a mode are answered by the engine part with their own
// commands and kinds, and the mirror takes what the engine changed without
// telling it.
TEST_F(PrxPersModelEndToEnd, TheModeRowsAgreeWithTheEngine) {
    const auto [beam, model] = AcmeBeam();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->GetItemMode(0), nullptr);
    CPrxPersMode* mode = model->GetItemMode(0);
    CPersMode* twin = beam->GetItem(0u);
    twin->SetLabel("Quiet", true);
    twin->SetMatrixMappingMethod(mmCwbl, true);
    twin->SetMatrixWidth(6, true);
    CCmdItem address(R::PersMode, C::Notify);
    mode->SetIndex(address);
    ExpectMirrorRowsAgree(*m_engine, *m_root, CBasePersonalityMode::MirrorTable(), address,
                          static_cast<const CBasePersonalityMode&>(*twin),
                          static_cast<const CBasePersonalityMode&>(*mode));
    EXPECT_EQ(mode->GetLabel(), "Quiet");
    EXPECT_EQ(mode->GetMatrixWidth(), 6u);
    EXPECT_EQ(mode->GetCounters().unknown + mode->GetCounters().wrong_kind, 0u);
}

// The wheel and sub-fixture counts of a mode and the wheel count of one of
// its sub-fixtures are rows that each end answers and takes with its own
// code; the mirrors follow a sub-fixture and a wheel the engine added
// without telling them.
TEST_F(PrxPersModelEndToEnd, TheModeAndSubFixtureCountRowsAgreeWithTheEngine) {
    const auto [beam, model] = AcmeBeam();
    ASSERT_NE(model, nullptr);
    CPrxPersMode* mode = model->GetItemMode(0);
    ASSERT_NE(mode, nullptr);
    CPersMode* twin = beam->GetItem(0u);
    CPersSub* twin_sub = twin->AddSub(R::PersModeSub, -1, true);
    ASSERT_NE(twin_sub, nullptr);
    CCmdItem address(R::PersMode, C::Notify);
    mode->SetIndex(address);
    ExpectMirrorOwnRowsAnswered(*m_engine, *m_root, CBasePersonalityMode::MirrorTable(), address);
    ASSERT_EQ(mode->GetCountSub(), twin->GetCountSub());
    ASSERT_EQ(mode->GetCountWheel(), twin->GetCountWheel());
    CPrxPersSub* sub = mode->GetItemSub(mode->GetCountSub() - 1);
    twin_sub->AddWheel(ptDimmer, -1, true);
    address = CCmdItem(sub->GetRecipient(), C::Notify);
    sub->SetIndex(address);
    ExpectMirrorOwnRowsAnswered(*m_engine, *m_root, CPrxPersSub::SubTable(), address);
    EXPECT_EQ(sub->GetCountWheel(), twin_sub->GetCountWheel());
    EXPECT_EQ(sub->GetDigest(), twin_sub->GetDigest());
    EXPECT_EQ(mode->GetDigest(), twin->GetDigest());
    EXPECT_EQ(mode->GetCounters().unknown + mode->GetCounters().wrong_kind, 0u);
    EXPECT_EQ(sub->GetSubCounters().unknown + sub->GetSubCounters().wrong_kind, 0u);
}

// The rows and asks of a wheel and of one of its ranges are answered by the
// engine parts with their own commands and kinds, the mirrors take what the
// engine changed without telling them, and a held ask of a mirror that is
// up to date goes unanswered.
TEST_F(PrxPersModelEndToEnd, TheWheelAndRangeRowsAgreeWithTheEngine) {
    const auto [beam, model] = AcmeBeam();
    ASSERT_NE(model, nullptr);
    CPersWheel* twin = nullptr;
    CPrxPersWheel* wheel = nullptr;
    for (unsigned i = 0; i < beam->GetCount() && twin == nullptr; ++i) {
        if (beam->GetItem(i)->GetCountWheel() != 0 && beam->GetItem(i)->GetItemWheel(0)->GetCountRange() != 0) {
            twin = beam->GetItem(i)->GetItemWheel(0);
            wheel = model->GetItemMode(i)->GetItemWheel(0);
        }
    }
    ASSERT_NE(twin, nullptr) << "Acme's Beam 700 has a mode wheel with ranges";
    twin->SetLabel("Spin", true);
    twin->SetTime(2.5f, true);
    CPersRange* range = twin->GetItemRange(0);
    range->SetOffset(range->GetOffset() + 3, true);
    CCmdItem address(wheel->GetRecepient(), C::Notify);
    wheel->SetIndex(address);
    ExpectMirrorRowsAgree(*m_engine, *m_root, CBasePersonalityWheel::MirrorTable(), address,
                          static_cast<const CBasePersonalityWheel&>(*twin),
                          static_cast<const CBasePersonalityWheel&>(*wheel));
    ExpectMirrorAsksAgree(*m_engine, *m_root, CBasePersonalityWheel::MirrorTable(), CBasePersonalityWheel::MirrorAsks(),
                          address, static_cast<const CBasePersonalityWheel&>(*twin),
                          static_cast<const CBasePersonalityWheel&>(*wheel));
    EXPECT_EQ(wheel->GetLabel(), "Spin");
    EXPECT_EQ(wheel->GetTime(), 2.5f);
    CPrxPersRange* copy = wheel->GetItemRange(0);
    address.SetRecepient(copy->GetRecepient());
    copy->SetIndex(address);
    ExpectMirrorRowsAgree(*m_engine, *m_root, CBasePersRange::MirrorTable(), address,
                          static_cast<const CBasePersRange&>(*range), static_cast<const CBasePersRange&>(*copy));
    ExpectMirrorAsksAgree(*m_engine, *m_root, CBasePersRange::MirrorTable(), CBasePersRange::MirrorAsks(), address,
                          static_cast<const CBasePersRange&>(*range), static_cast<const CBasePersRange&>(*copy));
    EXPECT_EQ(copy->GetOffset(), range->GetOffset());
    EXPECT_EQ(wheel->GetDigest(), twin->GetDigest());
    EXPECT_EQ(wheel->GetCounters().unknown + wheel->GetCounters().wrong_kind, 0u);
    EXPECT_EQ(copy->GetCounters().unknown + copy->GetCounters().wrong_kind, 0u);
}

// The rows of a model are answered by the engine part with their own
// commands and kinds, and the mirror takes what the engine changed without
// telling it.
TEST_F(PrxPersModelEndToEnd, TheModelRowsAgreeWithTheEngine) {
    const auto [beam, model] = AcmeBeam();
    ASSERT_NE(model, nullptr);
    beam->SetAlias("Wide Beam", true);
    beam->SetForcedClass(fcYokeWash);
    CCmdItem address(R::PersModel, C::Notify);
    model->SetIndex(address);
    ExpectMirrorRowsAgree(*m_engine, *m_root, CBasePersModel::MirrorTable(), address,
                          static_cast<const CBasePersModel&>(*beam), static_cast<const CBasePersModel&>(*model));
    EXPECT_EQ(model->GetAlias(), "Wide Beam");
    EXPECT_EQ(model->GetClassForce(), fcYokeWash);
    EXPECT_EQ(model->GetCounters().unknown + model->GetCounters().wrong_kind, 0u);
}

} // namespace prx_pers_model_end_to_end_test
