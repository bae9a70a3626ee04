// The programmer and group mirrors against a real engine root with a patch
// of movers: the test carries both queues by hand, so that every request,
// reply and report travels as in the application.

#include "MirrorTestSupport.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/GroupMember.h"
#include "engine/programmer/ProgrammerTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/PrxGroupManager.h"
#include "proxy/PrxProgrammer.h"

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
        m_root = std::make_unique<CProxyLantara>(m_engine.get());
        // As a loaded show does, every slot announces itself.
        for (unsigned slot = 0; slot < EngineGroups().GetCount(); ++slot) {
            EngineGroups().GetItem(slot)->Notify(ncAll);
        }
        Settle();
    }
    void TearDown() override {
        m_root.reset();
        ProgrammerTest::TearDown();
    }

    // Both queues carried until neither holds anything.
    void Settle() { EXPECT_LT(SettleMirrors(*m_engine, *m_root, 64), 64); }

    CPrxProgrammer& Mirror() const { return *m_root->GetProgrammer(); }
    CPrxGroupManager& MirrorGroups() const { return *m_root->GetGroupManager(); }
    CGroupManager& EngineGroups() { return *m_engine->GetGroupManager(); }

    void ExpectGroupInStep(unsigned slot) {
        EXPECT_EQ(GroupLines(*MirrorGroups().GetItem(slot)), GroupLines(*EngineGroups().GetItem(slot)))
            << "group " << slot;
    }
    void ExpectProgrammerInStep() { EXPECT_EQ(ChangeLines(Mirror()), ChangeLines(Programmer())); }

    CFixture* m_first = nullptr;
    CFixture* m_second = nullptr;
    std::unique_ptr<CProxyLantara> m_root;
};

// ---------------------------------------------------------------------------
// Groups

// Filled by label, relabelled, a member removed and the removal undone:
// engine and mirror agree at every step, and the member is back at its
// place.
TEST_F(PrxProgrammerEndToEnd, AGroupEditedThroughItsMirrorAndUndone) {
    CPrxGroup* group = MirrorGroups().GetItem(5u);
    group->Add(std::vector<std::string>{m_first->GetLabel(), m_second->GetLabel()});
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

// A group of one fixture class fills from the patch.
TEST_F(PrxProgrammerEndToEnd, AGroupFilledByFixtureClass) {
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

} // namespace prx_programmer_end_to_end_test
