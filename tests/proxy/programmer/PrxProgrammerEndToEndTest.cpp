// The programmer and group mirrors against a real engine root with a patch
// of movers: the test carries both queues by hand, so that every request,
// reply and report travels as in the application.

#include "engine/core/ProgrammerTestSupport.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/GroupMember.h"
#include "proxy/MirrorTableCheck.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxProgrammer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace prx_programmer_end_to_end_test {

// A Colour RGB value of three channel levels.
CArg Rgb(float red, float green, float blue) {
    CColour16 colour;
    colour.SetRed(red);
    colour.SetGreen(green);
    colour.SetBlue(blue);
    return CArg(colour);
}

// A group as lines: its label, then each member's label.
template <class TGroup> std::vector<std::string> GroupLines(const TGroup& group) {
    std::vector<std::string> lines{group.GetLabel()};
    for (unsigned i = 0; i < group.GetCount(); ++i) {
        lines.push_back(group.GetItem(i)->GetLabel());
    }
    return lines;
}

// The programmer as lines, one per stream: its changes' attributes and
// values; the cell's label where the side knows it.
std::vector<std::string> ChangeLines(const CPrxProgrammer& programmer) {
    std::vector<std::string> lines;
    for (unsigned s = 0; s < programmer.GetCount(); ++s) {
        const CPrxProgrammerStream* stream = programmer.GetItem(s);
        std::string line;
        for (unsigned c = 0; c < stream->GetCount(); ++c) {
            const CPrxProgrammerChange* change = stream->GetItem(c);
            line += AttributeToString(change->GetAttribute()) + "=" + change->GetArgument().SaveToString() + " ";
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> ChangeLines(const CProgrammer& programmer) {
    std::vector<std::string> lines;
    for (unsigned s = 0; s < programmer.GetCount(); ++s) {
        const CProgrammerStream* stream = programmer.GetItem(s);
        std::string line;
        for (unsigned c = 0; c < stream->GetCount(); ++c) {
            const CProgrammerChange* change = stream->GetItem(c);
            line += AttributeToString(change->GetAttribute()) + "=" + change->GetArgument().SaveToString() + " ";
        }
        lines.push_back(line);
    }
    return lines;
}

class PrxProgrammerEndToEnd : public ProgrammerTest {
protected:
    void SetUp() override {
        ProgrammerTest::SetUp();
        m_first = AddMover(0, 1);
        m_second = AddMover(0, 20);
        m_bar = AddAt("Bar", 1, 1);
        m_root = std::make_unique<CProxyLantara>(m_engine.get());
        // As a loaded show does, the patch and every group slot announce
        // themselves.
        Fixtures().Notify(ncAll);
        for (unsigned slot = 0; slot < EngineGroups().GetCount(); ++slot) {
            EngineGroups().GetItem(slot)->Notify(ncAll);
        }
        Settle();
    }
    void TearDown() override {
        m_root.reset();
        ProgrammerTest::TearDown();
    }

    // Both queues carried until neither holds anything, with the GUI frames
    // and library clocks that loading personalities takes.
    void Settle() {
        for (int i = 0; i < 64; ++i) {
            const int rounds = SettleMirrors(*m_engine, *m_root, 64);
            EXPECT_LT(rounds, 64);
            m_engine->GetPersonalityManager()->OnClock();
            m_root->OnClock(0.04f);
            if (rounds == 0 && SettleMirrors(*m_engine, *m_root, 64) == 0) {
                return;
            }
        }
    }
    // The user manufacturer "Test" loaded in the library mirror, so that the
    // patch mirror knows the bar's cells.
    void LoadLibraryMirror() {
        m_root->GetPersonalityManager()->Receive(KitReport(TCmdRecepient::PersManager, {}, ncAll));
        Settle();
        CPrxPersManufacturer* test = m_root->GetPersonalityManager()->GetItemUser("Test");
        ASSERT_NE(test, nullptr);
        test->Load();
        Settle();
        Fixtures().Notify(ncAll);
        Settle();
    }

    CPrxProgrammer& Mirror() const { return *m_root->GetProgrammer(); }
    CPrxGroupManager& MirrorGroups() const { return *m_root->GetGroupManager(); }
    CGroupManager& EngineGroups() { return *m_engine->GetGroupManager(); }
    CPrxFixtureManager& Patch() const { return *m_root->GetFixtureManager(); }
    // The mirror of an engine fixture or cell, by its label.
    CPrxFixtureSub* MirrorOf(const CFixtureSub* sub) const { return Patch().GetItemAll(sub->GetLabel()); }
    // The cells the mirror's streams stand for, in order.
    std::vector<const CPrxFixtureSub*> StreamCells() const {
        std::vector<const CPrxFixtureSub*> cells;
        for (unsigned i = 0; i < Mirror().GetCount(); ++i) {
            cells.push_back(Mirror().GetItem(i)->GetFixtureSub());
        }
        return cells;
    }

    void ExpectGroupInStep(unsigned slot) {
        EXPECT_EQ(GroupLines(*MirrorGroups().GetItem(slot)), GroupLines(*EngineGroups().GetItem(slot)))
            << "group " << slot;
    }
    void ExpectProgrammerInStep() { EXPECT_EQ(ChangeLines(Mirror()), ChangeLines(Programmer())); }

    CFixture* m_first = nullptr;
    CFixture* m_second = nullptr;
    CFixture* m_bar = nullptr;
    std::unique_ptr<CProxyLantara> m_root;
};

// ---------------------------------------------------------------------------
// Groups

// Filled from the two fixture mirrors, relabelled, a member removed and the
// removal undone: engine and mirror agree at every step, and the member is
// back at its place.
TEST_F(PrxProgrammerEndToEnd, AGroupEditedThroughItsMirrorAndUndone) {
    CPrxGroup* group = MirrorGroups().GetItem(5u);
    ASSERT_NE(MirrorOf(m_second), nullptr);
    group->Add(std::vector<CPrxFixtureSub*>{MirrorOf(m_first), MirrorOf(m_second)});
    Settle();
    ExpectGroupInStep(5);
    ASSERT_EQ(group->GetCount(), 2u);
    EXPECT_EQ(group->GetItem(1)->GetLabel(), m_second->GetLabel());

    group->SetLabel("Front");
    Settle();
    EXPECT_EQ(group->GetLabel(), "Front");
    ExpectGroupInStep(5);

    const std::vector<std::string> before = GroupLines(*group);
    group->Remove({group->GetItem(1)});
    Settle();
    ExpectGroupInStep(5);
    EXPECT_EQ(group->GetCount(), 1u);

    m_root->Undo();
    Settle();
    ExpectGroupInStep(5);
    EXPECT_EQ(GroupLines(*group), before);

    // The relabelling goes back too; the other slots never moved.
    m_root->Undo();
    Settle();
    ExpectGroupInStep(5);
    EXPECT_EQ(group->GetLabel(), CBaseGroup::c_default_name);
    EXPECT_EQ(GroupLines(*MirrorGroups().GetItem(4u)), std::vector<std::string>{CBaseGroup::c_default_name});
}

// Every row of a group asks, and is answered and stored, as the engine
// group keeps it.
TEST_F(PrxProgrammerEndToEnd, TheGroupRowsAgreeWithTheEngine) {
    CGroup* engine = EngineGroups().GetItem(3);
    engine->SetLabel("Wash");
    engine->SetSelected(true);
    CCmdItem address(TCmdRecepient::Group, TCmdCommand::Notify);
    address.SetIndex(3);
    ExpectMirrorRowsAgree(*m_engine, *m_root, CBaseGroup::MirrorTable(), address,
                          static_cast<const CBaseGroup&>(*engine),
                          static_cast<const CBaseGroup&>(*MirrorGroups().GetItem(3u)));
    EXPECT_EQ(MirrorGroups().GetItem(3u)->GetLabel(), "Wash");
    EXPECT_TRUE(MirrorGroups().GetItem(3u)->GetSelected());
}

// The member's label row, against a member the group holds in the engine.
TEST_F(PrxProgrammerEndToEnd, TheGroupMemberRowsAgreeWithTheEngine) {
    CPrxGroup* group = MirrorGroups().GetItem(6u);
    group->Add(std::vector<CPrxFixtureSub*>{MirrorOf(m_first), MirrorOf(m_second)});
    Settle();
    ASSERT_EQ(group->GetCount(), 2u);
    CCmdItem address(TCmdRecepient::GroupMember, TCmdCommand::Notify);
    address.SetIndex(6);
    address.SetIndexSub(1);
    ExpectMirrorRowsAgree(*m_engine, *m_root, CBaseGroupMember::MirrorTable(), address,
                          static_cast<const CBaseGroupMember&>(*EngineGroups().GetItem(6)->GetItem(1u)),
                          static_cast<const CBaseGroupMember&>(*group->GetItem(1u)));
    EXPECT_EQ(group->GetItem(1)->GetLabel(), m_second->GetLabel());
}

// The selected flag follows the engine; neither operation is kept for undo.
TEST_F(PrxProgrammerEndToEnd, AGroupsSelectedFlagFollowsTheEngine) {
    CPrxGroup* group = MirrorGroups().GetItem(7u);
    m_root->ClearUndoAndRedo();
    group->SetSelected(true);
    Settle();
    EXPECT_TRUE(group->GetSelected());
    EXPECT_TRUE(EngineGroups().GetItem(7)->GetSelected());
    group->ToggleSelected();
    Settle();
    EXPECT_FALSE(group->GetSelected());
    EXPECT_FALSE(EngineGroups().GetItem(7)->GetSelected());
    EXPECT_FALSE(m_root->CanUndo());
}

// Labels name members too; a group of one fixture class fills from the
// patch.
TEST_F(PrxProgrammerEndToEnd, AGroupFilledByLabelAndByFixtureClass) {
    MirrorGroups().GetItem(8u)->Add(std::vector<std::string>{m_bar->GetLabel(), "Nobody"});
    Settle();
    ExpectGroupInStep(8);

    CPrxGroup* group = MirrorGroups().GetItem(9u);
    group->Add(fcYokeSpot);
    Settle();
    ExpectGroupInStep(9);
    EXPECT_EQ(group->GetCount(), 2u);
    group->Clear();
    Settle();
    EXPECT_EQ(group->GetCount(), 0u);
    m_root->Undo();
    Settle();
    ExpectGroupInStep(9);
    EXPECT_EQ(group->GetCount(), 2u);
}

// ---------------------------------------------------------------------------
// The programmer

// Values the engine's programmer holds are mirrored; a value set through a
// change mirror reaches the engine and undo brings the old one back in both.
TEST_F(PrxProgrammerEndToEnd, AValueSetThroughAChangeMirrorAndUndone) {
    const CArg red = Rgb(1.0f, 0.0f, 0.0f);
    const CArg blue = Rgb(0.0f, 0.0f, 1.0f);
    Programmer().SetAttribute(m_first, atDimmer, CArg(0.5f));
    Programmer().SetAttribute(m_first, atColourRgb, red);
    Programmer().SetAttribute(m_second, atDimmer, CArg(0.75f));
    Settle();
    ASSERT_EQ(Mirror().GetCount(), 2u);
    ExpectProgrammerInStep();
    EXPECT_EQ(Mirror().GetCountAttribute(), 2u);

    CPrxProgrammerChange* colour = Mirror().GetItem(0u)->GetItemByAttribute(atColourRgb);
    ASSERT_NE(colour, nullptr);
    colour->SetArgument(blue);
    Settle();
    EXPECT_EQ(colour->GetArgument(), blue);
    EXPECT_EQ(Value(m_first, atColourRgb), blue);

    m_root->Undo();
    Settle();
    EXPECT_EQ(colour->GetArgument(), red);
    EXPECT_EQ(Value(m_first, atColourRgb), red);
    ExpectProgrammerInStep();
}

// Every row of the programmer, a stream and a change asks, and is answered
// with its kind and stored, as the engine's programmer keeps it.
TEST_F(PrxProgrammerEndToEnd, TheProgrammerRowsAreAnsweredByTheEngine) {
    Programmer().SetAttribute(m_first, atDimmer, CArg(0.5f));
    Programmer().SetAttribute(m_first, atColourRgb, Rgb(1.0f, 0.0f, 0.0f));
    Settle();
    ASSERT_EQ(Mirror().GetCount(), 1u);
    ASSERT_EQ(Mirror().GetItem(0u)->GetCount(), 2u);
    ExpectMirrorRowsAnswered(*m_engine, *m_root, CPrxProgrammer::MirrorTable(),
                             CCmdItem(TCmdRecepient::Programmer, TCmdCommand::Notify), Mirror());
    CCmdItem stream(TCmdRecepient::ProgrammerStream, TCmdCommand::Notify);
    stream.SetIndex(0);
    ExpectMirrorRowsAnswered(*m_engine, *m_root, CPrxProgrammerStream::MirrorTable(), stream, *Mirror().GetItem(0u));
    CCmdItem change(TCmdRecepient::ProgrammerChange, TCmdCommand::Notify);
    change.SetIndex(0);
    change.SetIndexSub(1);
    ExpectMirrorRowsAnswered(*m_engine, *m_root, CPrxProgrammerChange::MirrorTable(), change,
                             *Mirror().GetItem(0u)->GetItem(1u));
    EXPECT_EQ(Mirror().GetItem(0u)->GetFixtureSub(), MirrorOf(m_first));
    EXPECT_EQ(Mirror().GetItem(0u)->GetItem(1u)->GetAttribute(), atColourRgb);
    ExpectProgrammerInStep();
}

// A new attribute through a stream mirror, then clearing the selection's
// attributes one by one: the engine's programmer empties and the mirror
// follows.
TEST_F(PrxProgrammerEndToEnd, ClearingEveryAttributeEmptiesBothSides) {
    Programmer().SetAttribute(m_first, atDimmer, CArg(0.5f));
    Programmer().SetAttribute(m_second, atDimmer, CArg(0.75f));
    Settle();
    ASSERT_EQ(Mirror().GetCount(), 2u);
    Mirror().GetItem(1u)->SetAttribute(atColourRgb, Rgb(0.0f, 1.0f, 0.0f));
    Settle();
    EXPECT_EQ(Value(m_second, atColourRgb), Rgb(0.0f, 1.0f, 0.0f));
    ExpectProgrammerInStep();
    EXPECT_EQ(Mirror().GetCountAttribute(), 2u);

    Selection().Set(std::vector<CFixtureSub*>{m_first, m_second});
    Settle();
    Mirror().Clear(atColourRgb);
    Settle();
    ExpectProgrammerInStep();
    ASSERT_EQ(Mirror().GetCount(), 2u);
    Mirror().Clear(atDimmer);
    Settle();
    EXPECT_EQ(Programmer().GetCount(), 0u);
    EXPECT_EQ(Mirror().GetCount(), 0u);
}

// The parked attribute clears every attribute of the selection at once, and
// leaves the streams of unselected fixtures.
TEST_F(PrxProgrammerEndToEnd, ClearingTheParkedAttributeEmptiesTheSelection) {
    Programmer().SetAttribute(m_first, atDimmer, CArg(0.5f));
    Programmer().SetAttribute(m_first, atColourRgb, Rgb(0.0f, 1.0f, 0.0f));
    Programmer().SetAttribute(m_second, atDimmer, CArg(0.75f));
    Settle();
    ASSERT_EQ(Mirror().GetCount(), 2u);
    Selection().Set(std::vector<CFixtureSub*>{m_first});
    Settle();
    Mirror().Clear(atParked);
    Settle();
    EXPECT_EQ(Programmer().GetCount(), 1u);
    ExpectProgrammerInStep();
    Selection().Set(std::vector<CFixtureSub*>{m_first, m_second});
    Settle();
    Mirror().Clear(atParked);
    Settle();
    EXPECT_EQ(Programmer().GetCount(), 0u);
    EXPECT_EQ(Mirror().GetCount(), 0u);
}

// Two fixtures selected through the selection mirror get Colour RGB through
// the programmer dashboard mirror: the programmer mirror shows two streams
// resolved to the fixture mirrors.
TEST_F(PrxProgrammerEndToEnd, ValuesFromTheDashboardResolveToTheFixtureMirrors) {
    m_root->GetSelectionFixture()->Set(std::vector<CPrxFixtureSub*>{MirrorOf(m_first), MirrorOf(m_second)});
    Settle();
    ASSERT_TRUE(Selection().IsSelected(m_first));
    ASSERT_TRUE(Selection().IsSelected(m_second));
    m_root->GetDashboardProgrammer()->SetAttribute(atColourRgb, Rgb(0.0f, 1.0f, 0.0f));
    Settle();
    ASSERT_EQ(Programmer().GetCount(), 2u);
    ExpectProgrammerInStep();
    const std::vector<const CPrxFixtureSub*> expected{MirrorOf(Programmer().GetItem(0u)->GetFixtureSub()),
                                                      MirrorOf(Programmer().GetItem(1u)->GetFixtureSub())};
    EXPECT_EQ(StreamCells(), expected);
    EXPECT_EQ(expected, (std::vector<const CPrxFixtureSub*>{MirrorOf(m_first), MirrorOf(m_second)}));
    EXPECT_EQ(Mirror().GetItem(0u)->GetLabel(), m_first->GetLabel());
    EXPECT_EQ(Mirror().GetCountAttribute(), 1u);
    EXPECT_EQ(Mirror().GetItemAttribute(0), atColourRgb);
}

// A cell's stream resolves to the cell mirror through the cell label map;
// the undo of a value for a cell without a stream removes that cell again.
TEST_F(PrxProgrammerEndToEnd, CellsResolveAndTheirFirstValueIsUndone) {
    LoadLibraryMirror();
    ASSERT_GE(m_bar->GetCount(), 2u);
    CFixtureSub* cell = m_bar->GetItem(0u);
    Programmer().SetAttribute(cell, atDimmer, CArg(0.5f));
    Settle();
    ASSERT_EQ(Mirror().GetCount(), 1u);
    CPrxFixtureSub* mirror = MirrorOf(cell);
    ASSERT_NE(mirror, nullptr);
    EXPECT_NE(mirror->GetParent(), nullptr);
    EXPECT_EQ(Mirror().GetItem(0u)->GetFixtureSub(), mirror);
    EXPECT_EQ(Mirror().GetItem(0u)->GetLabel(), cell->GetLabel());

    // The second cell has no stream: its undo item removes it by the bar's
    // list index and the cell's place, 1; the bar itself by its index alone.
    CPrxFixtureSub* second = MirrorOf(m_bar->GetItem(1u));
    ASSERT_NE(second, nullptr);
    CCmdMacro macro;
    Mirror().SetAttributeUndo(macro, second, atDimmer);
    Mirror().SetAttributeUndo(macro, MirrorOf(m_bar), atDimmer);
    const std::vector<CCmdItem> undo = UndoItemsOf(macro);
    const int bar = Patch().IndexOf(second->GetParent());
    EXPECT_EQ(bar, m_bar->GetIndex());
    EXPECT_EQ(ItemTexts(undo), ItemTexts({KitItem(TCmdRecepient::Programmer, TCmdCommand::ccRemoveFixture, {bar, 1}),
                                          KitItem(TCmdRecepient::Programmer, TCmdCommand::ccRemoveFixture, {bar})}));

    // Sent as a value with that undo, then undone: the cell leaves the
    // engine's programmer and the mirror follows.
    Programmer().SetAttribute(m_bar->GetItem(1u), atDimmer, CArg(1.0f));
    Settle();
    ASSERT_EQ(Mirror().GetCount(), 2u);
    m_root->SendToEngine(KitMacro({undo[0]}));
    Settle();
    EXPECT_EQ(Programmer().GetCount(), 1u);
    EXPECT_EQ(StreamCells(), std::vector<const CPrxFixtureSub*>{mirror});
}

// The patch shrinks while a stream still holds the last fixture's mirror:
// the cleaner's Release (called here on the mirror's 6) leaves no stream
// pointing to the deleted mirror. ASan watches the reads after it.
TEST_F(PrxProgrammerEndToEnd, AStreamLetsGoOfADeletedFixtureMirror) {
    CFixture* last = Fixtures().GetItem(Fixtures().GetCount() - 1);
    Programmer().SetAttribute(m_first, atDimmer, CArg(0.5f));
    Programmer().SetAttribute(last, atDimmer, CArg(0.5f));
    Settle();
    CPrxFixtureSub* going = MirrorOf(last);
    ASSERT_NE(going, nullptr);
    ASSERT_EQ(StreamCells(), (std::vector<const CPrxFixtureSub*>{MirrorOf(m_first), going}));
    CRecordingObserver cleaner;
    bool released = false;
    cleaner.on_notice = [&](CSubject* subject, unsigned code) {
        if (code == ncRelease && subject == going) {
            Mirror().Release(going);
            released = true;
        }
    };
    cleaner.AddSubject(going);

    // The patch's shrinking count reaches the GUI before the programmer's.
    Fixtures().Remove(last);
    std::vector<CCmdMacro> later;
    m_engine->DrainToGui([&](const CCmdMacro& macro) { later.push_back(macro); });
    for (const CCmdMacro& macro : later) {
        for (unsigned i = 0; i < macro.GetCount(); ++i) {
            if (macro.GetItem(i).GetRecepient() == TCmdRecepient::FixtureManager) {
                Patch().Receive(macro.GetItem(i));
            }
        }
    }
    ASSERT_TRUE(released);
    ASSERT_EQ(Mirror().GetCount(), 2u);
    EXPECT_EQ(StreamCells(), (std::vector<const CPrxFixtureSub*>{MirrorOf(m_first), nullptr}));
    EXPECT_EQ(Mirror().GetItem(1u)->GetLabel(), "");
    EXPECT_EQ(Mirror().GetItem(nullptr), nullptr);

    // The engine's programmer reported its new count as it let go of the
    // stream: the mirror's stream without a cell goes with that report.
    for (const CCmdMacro& macro : later) {
        m_root->SendToProxy(macro);
    }
    Settle();
    EXPECT_EQ(Programmer().GetCount(), 1u);
    EXPECT_EQ(StreamCells(), (std::vector<const CPrxFixtureSub*>{MirrorOf(m_first)}));
    ExpectProgrammerInStep();
}

} // namespace prx_programmer_end_to_end_test
