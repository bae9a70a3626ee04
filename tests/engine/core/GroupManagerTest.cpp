/*
 * Checks the group manager's slots through three ways in: direct calls, TinyXML sections, and
 * command items routed through the engine. Direct tests change a slot and then compare its label,
 * members and resolved cells. Section tests build or load a "groups" element and read the slots
 * back. Command tests send one item and look at what the engine queued in answer. Reading that
 * queue empties it, so tests that compare exact codes first drop what their setup queued.
 */
#include "engine/programmer/GroupManager.h"

#include "TestSupport.h"
#include "engine/core/GroupTestSupport.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <cstdlib>
#include <memory>

namespace {

using Strings = std::vector<std::string>;

// The "groups" element of a show document.
TiXmlElement* Section(TiXmlDocument& document) {
    TiXmlElement* show = document.FirstChildElement("show");
    // Null when either element is missing. The element belongs to the document, which has to
    // outlive its use.
    return show != nullptr ? show->FirstChildElement("groups") : nullptr;
}

TEST_F(GroupTest, AFreshManagerHas256EmptySlots) {
    ASSERT_EQ(Groups().GetCount(), 256u);
    for (unsigned i = 0; i < Groups().GetCount(); ++i) {
        const CGroup& group = Slot(i);
        EXPECT_EQ(group.GetLabel(), "Group");
        EXPECT_FALSE(group.GetSelected());
        EXPECT_FALSE(group.HasContent());
        EXPECT_EQ(group.GetIndex(), static_cast<int>(i));
    }
    EXPECT_EQ(Groups().GetItem(256u), nullptr);
    EXPECT_EQ(Groups().IndexOf(nullptr), -1);
    // Every slot still carries the label "Group" here, so the lookup ignores case and gives the
    // lowest slot. The next check shows that the whole label has to match, not just its start.
    EXPECT_EQ(Groups().GetItem("GROUP"), &Slot(0));
    EXPECT_EQ(Groups().GetItem("Groups"), nullptr);

    TiXmlElement section("groups");
    Groups().Save(&section);
    // Slots without content leave no element behind, so a fresh manager writes nothing at all.
    EXPECT_EQ(section.FirstChild(), nullptr);
    EXPECT_FALSE(Groups().GetModified());
    // Nulls are no sections.
    Groups().Save(nullptr);
    Groups().Load(nullptr);
}

TEST_F(GroupTest, TheGroupsSectionLoadsByTheLabelAndIndexRules) {
    TiXmlDocument document;
    ASSERT_TRUE(document.LoadFile(TestDataPath("groups/show.xml")));
    // Set before the clear and the load, so the check further down shows that neither of them
    // touches the flag.
    Slot(7).SetSelected(true);
    Filled(6, {"stale"});
    Groups().Clear();
    Groups().Load(Section(document));

    struct Case {
        unsigned slot;
        const char* label;
        Strings members;
    };
    const Case cases[] = {
        {0, "L", {"a"}},
        {1, "L - Copy", {}},
        {2, "L - Copy (2)", {}},
        {3, "GROUP - Copy", {}},
        {4, "01", {}},
        {5, "02", {}},
        // The later of two equal indices wins.
        {6, "Late", {"new"}},
        // Members of any element name; equal labels ignoring case collapse to
        // the first; an element with neither text nor label is skipped.
        {7, "Plus", {"Attr", "Any name", "x", "Case"}},
        {8, "Group", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Slot(c.slot).GetLabel(), c.label) << c.slot;
        // The comparison includes order, and an empty list means the slot must hold no members.
        // Slot 6 held "stale" before, so leftovers would fail here too.
        EXPECT_EQ(Labels(Slot(c.slot)), c.members) << c.slot;
    }
    // The lookup goes over the whole manager by label, so a rejected element is caught whichever
    // slot it might have landed in.
    for (const char* skipped : {"Missing", "Minus", "Over", "Word", "Blank", "Huge", "Spaced", "Early"}) {
        EXPECT_EQ(Groups().GetItem(skipped), nullptr) << skipped;
    }
    // The selected flag is not part of the file.
    EXPECT_TRUE(Slot(7).GetSelected());
    EXPECT_FALSE(Groups().GetModified());
    // Each loaded group reports code 0.
    const std::vector<unsigned> codes = GroupCodes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 0u), 9);
}

TEST_F(GroupTest, TheGroupsSectionSurvivesARoundTripThroughAFile) {
    CFixture* dim = Patch("Dim1");
    // Three kinds of content are saved: label and members in slot 2, members alone in slot 9, a
    // label alone in slot 30.
    CGroup& wash = Slot(2);
    wash.SetLabel("Wash");
    wash.Set({dim});
    wash.Add("Ghost", -1, false);
    Slot(9).Add("Only", -1, false);
    Slot(30).SetLabel("Named");
    ASSERT_TRUE(Groups().GetModified());

    TiXmlDocument written;
    auto* show = new TiXmlElement("show");
    // LinkEndChild hands the element over to its parent, so the document frees both elements and
    // nothing is deleted here.
    written.LinkEndChild(show);
    auto* section = new TiXmlElement("groups");
    show->LinkEndChild(section);
    Groups().Save(section);
    // Saving into the section is what resets the modified flag; the document has not reached the
    // disk yet.
    EXPECT_FALSE(Groups().GetModified());
    const std::string path = std::string(std::getenv("HOME")) + "/groups.xml";
    ASSERT_TRUE(written.SaveFile(path));

    // Written in slot order, label first, then index.
    const TiXmlElement* first = section->FirstChildElement();
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->Value(), "group");
    EXPECT_STREQ(first->FirstAttribute()->Name(), "label");
    EXPECT_STREQ(first->FirstAttribute()->Next()->Name(), "index");
    // Slots 0 and 1 are empty and skipped, so the first element already belongs to slot 2.
    EXPECT_STREQ(first->Attribute("index"), "2");

    // With the slots emptied, whatever is found below can only come from the file. The slots
    // themselves stay in place, so the reference to slot 2 remains good.
    Groups().Clear();
    TiXmlDocument read;
    ASSERT_TRUE(read.LoadFile(path));
    Groups().Load(Section(read));
    EXPECT_EQ(wash.GetLabel(), "Wash");
    EXPECT_EQ(Labels(wash), (Strings{"Dim01", "Ghost"}));
    // The file brings back labels, and "Dim01" finds the patched fixture again. "Ghost" matches
    // none and keeps its place in the list as a null.
    EXPECT_EQ(wash.GetList(), (std::vector<CFixtureSub*>{dim, nullptr}));
    EXPECT_EQ(Labels(Slot(9)), Strings{"Only"});
    EXPECT_EQ(Slot(30).GetLabel(), "Named");
    unsigned with_content = 0;
    for (unsigned i = 0; i < Groups().GetCount(); ++i) {
        with_content += Slot(i).HasContent() ? 1 : 0;
    }
    // Slots 2, 9 and 30: a label of its own counts as content even without members, and the load
    // filled no other slot.
    EXPECT_EQ(with_content, 3u);
}

TEST_F(GroupTest, AHugeGroupLoads) {
    constexpr unsigned c_members = 100000;
    TiXmlElement section("groups");
    TiXmlElement group("group");
    group.SetAttribute("index", 1);
    for (unsigned i = 0; i < c_members; ++i) {
        TiXmlElement member("member");
        member.InsertEndChild(TiXmlText("m" + std::to_string(i)));
        // InsertEndChild stores a copy, so the local member may end with each pass.
        group.InsertEndChild(member);
    }
    // The same labels again, in capitals, collapse into the first ones.
    for (unsigned i = 0; i < c_members; i += 1000) {
        // These carry the label as an attribute where the first loop used text. Steps of 1000 give
        // 100 repeats, M0 to M99000.
        TiXmlElement member("member");
        member.SetAttribute("label", "M" + std::to_string(i));
        group.InsertEndChild(member);
    }
    // This copies the group as it is now, so the members have to be in it before; later additions
    // to the local element would not reach the section.
    section.InsertEndChild(group);
    Groups().Load(&section);
    Reports();
    ASSERT_EQ(Slot(1).GetCount(), c_members);
    // The last member is still the last of the first loop, so the repeats were neither appended
    // nor moved.
    EXPECT_EQ(Slot(1).GetItem(c_members - 1)->GetLabel(), "m99999");
    EXPECT_EQ(Slot(1).GetItem("M500")->GetIndex(), 500);
}

TEST_F(GroupTest, SwapCarriesLabelsAndMembersButNotTheFlags) {
    CFixture* dim = Patch("Dim1");
    CFixture* bar = Patch("Bar");
    CGroup& three = Slot(3);
    CGroup& five = Slot(5);
    three.SetLabel("Wash");
    three.Set({dim});
    // An unresolved member travels by its label.
    three.Add("Ghost", -1, false);
    // Only slot 3 is selected, and before the reports are dropped, so the flag's own report stays
    // out of the codes compared below.
    three.SetSelected(true);
    five.SetLabel("Spot");
    five.Set({bar, bar->GetItem(0)});
    Reports();

    Groups().Swap(3, 5);
    // The references stand for the slots, not for their content: slot 3 now shows what slot 5
    // held.
    EXPECT_EQ(three.GetLabel(), "Spot");
    EXPECT_EQ(three.GetList(), (std::vector<CFixtureSub*>{bar, bar->GetItem(0)}));
    EXPECT_EQ(five.GetLabel(), "Wash");
    EXPECT_EQ(Labels(five), (Strings{"Dim01", "Ghost"}));
    EXPECT_EQ(five.GetList(), (std::vector<CFixtureSub*>{dim, nullptr}));
    EXPECT_TRUE(three.GetSelected());
    EXPECT_FALSE(five.GetSelected());
    // Label, emptying, filling on each side.
    EXPECT_EQ(GroupCodes(), (std::vector<unsigned>{1100, 3, 3, 1100, 3, 3}));

    // A slot with itself, a slot out of range, and nulls do nothing.
    Groups().Swap(3, 3);
    Groups().Swap(3, 256);
    Groups().Swap(nullptr, &five);
    // The code comparison above already emptied the queue, so a single report from these calls
    // would show.
    EXPECT_TRUE(Reports().empty());
    // Swapping with an empty slot empties this one.
    Groups().Swap(&three, &Slot(200));
    EXPECT_FALSE(three.HasContent());
    EXPECT_EQ(Slot(200).GetLabel(), "Spot");
}

// Items through the engine's routing; the answers the engine queues for the
// GUI.
class GroupCommandTest : public GroupTest {
protected:
    std::vector<CCmdItem> Route(TCmdRecepient recipient, TCmdCommand command, int index, int index_sub = -1,
                                const CArg& argument = CArg(), const CArg& argument2 = CArg()) {
        // One item in a macro of its own, handled directly on the calling thread. The result is
        // everything queued since the last read, including reports a test left pending before the
        // call.
        CCmdItem item(recipient, command);
        item.SetIndex(index);
        item.SetIndexSub(index_sub);
        item.SetArgument1(argument);
        item.SetArgument2(argument2);
        CCmdMacro macro;
        macro.Add(item);
        m_engine->HandleCommand(macro);
        return Reports();
    }
    // The one reply among the reports, or a fresh item.
    static CCmdItem Reply(const std::vector<CCmdItem>& items) {
        CCmdItem reply;
        unsigned replies = 0;
        for (const CCmdItem& item : items) {
            if (item.GetCommand() != TCmdCommand::Notify) {
                reply = item;
                ++replies;
            }
        }
        // An ASSERT cannot be used in a function that returns a value, so after a mismatch the
        // test goes on with the last reply found or a default item.
        EXPECT_EQ(replies, 1u);
        return reply;
    }
};

TEST_F(GroupCommandTest, GroupsAnswerTheirCommands) {
    CGroup& group = Filled(2, {"a", "b"});
    group.SetLabel("Wash");
    Reports();

    // The count replaces the 7 sent as first argument, and the second argument comes back empty,
    // unlike in a member's reply.
    CCmdItem reply = Reply(Route(TCmdRecepient::Group, TCmdCommand::GetCount, 2, -1, CArg(7u), CArg("kept?")));
    EXPECT_EQ(reply.GetRecepient(), TCmdRecepient::Group);
    EXPECT_EQ(reply.GetCommand(), TCmdCommand::GetCount);
    EXPECT_EQ(reply.GetIndex(), 2);
    EXPECT_EQ(reply.GetArgument1().GetUnsigned(), 2u);
    EXPECT_EQ(reply.GetArgument2().GetString(), "");
    EXPECT_EQ(Reply(Route(TCmdRecepient::Group, TCmdCommand::GetLabel, 2)).GetArgument1().GetString(), "Wash");

    // For Add the sub index is the place to insert at: 1 puts "x" between "a" and "b".
    Route(TCmdRecepient::Group, TCmdCommand::Add, 2, 1, CArg("x"));
    EXPECT_EQ(Labels(group), (Strings{"a", "x", "b"}));
    // Removal goes by label and ignores case, so "A" takes out "a".
    Route(TCmdRecepient::Group, TCmdCommand::Remove, 2, -1, CArg("A"));
    EXPECT_EQ(Labels(group), (Strings{"x", "b"}));
    Route(TCmdRecepient::Group, TCmdCommand::SetLabel, 2, -1, CArg("Spot"));
    EXPECT_EQ(group.GetLabel(), "Spot");

    // Set with a bool changes the selected flag; the members stay as they are.
    Route(TCmdRecepient::Group, TCmdCommand::Set, 2, -1, CArg(true));
    EXPECT_TRUE(group.GetSelected());
    EXPECT_TRUE(static_cast<bool>(Reply(Route(TCmdRecepient::Group, TCmdCommand::ccGetSelection, 2)).GetArgument1()));
    EXPECT_EQ(Codes(Route(TCmdRecepient::Group, TCmdCommand::ccToggleSelected, 2), TCmdRecepient::Group),
              std::vector<unsigned>{38});
    EXPECT_FALSE(group.GetSelected());

    m_test->GetItem("Dim4")->SetForcedClass(fcStrobe);
    CFixture* strobe = Patch("Dim4");
    Route(TCmdRecepient::Group, TCmdCommand::ccAddClass, 2, -1, CArg(static_cast<unsigned>(fcStrobe)));
    // The group held "x" and "b", so the strobe arrives as the third member, index 2.
    EXPECT_EQ(group.GetItem(2u)->GetFixtureSub(), strobe);

    Route(TCmdRecepient::Group, TCmdCommand::Clear, 2);
    EXPECT_EQ(group.GetCount(), 0u);
}

TEST_F(GroupCommandTest, MembersAnswerTheirCommands) {
    CGroup& group = Filled(4, {"a", "b"});
    CGroupMember* member = group.GetItem(1u);

    CCmdItem reply = Reply(Route(TCmdRecepient::GroupMember, TCmdCommand::GetLabel, 4, 1, CArg(), CArg(5u)));
    EXPECT_EQ(reply.GetRecepient(), TCmdRecepient::GroupMember);
    EXPECT_EQ(reply.GetIndexSub(), 1);
    EXPECT_EQ(reply.GetArgument1().GetString(), "b");
    // The second argument comes back as it came.
    EXPECT_EQ(reply.GetArgument2().GetUnsigned(), 5u);

    reply = Reply(Route(TCmdRecepient::GroupMember, TCmdCommand::ccDigest, 4, 1));
    EXPECT_EQ(static_cast<CDigest>(reply.GetArgument1()), member->GetDigest());

    const std::vector<CCmdItem> reports = Route(TCmdRecepient::GroupMember, TCmdCommand::SetLabel, 4, 1, CArg("c"));
    EXPECT_EQ(member->GetLabel(), "c");
    EXPECT_EQ(Codes(reports, TCmdRecepient::GroupMember), std::vector<unsigned>{1100});
    // Relabelling keeps the member object, and the group finds it under the new label at once,
    // whatever the case.
    EXPECT_EQ(group.GetItem("C"), member);
}

TEST_F(GroupCommandTest, ItemsOutOfRangeOrForTheManagerChangeNothing) {
    Filled(0, {"a"});
    struct Case {
        TCmdRecepient recipient;
        int index;
        int index_sub;
    };
    // Each index sits just outside its range: 256 and -1 for the slots, 1 and -1 for the members
    // of slot 0, which has just one. The manager row has valid indices but a recipient that does
    // not take these commands.
    const Case cases[] = {
        {TCmdRecepient::Group, 256, -1},     {TCmdRecepient::Group, -1, -1},       {TCmdRecepient::GroupMember, 0, 1},
        {TCmdRecepient::GroupMember, 0, -1}, {TCmdRecepient::GroupMember, 256, 0}, {TCmdRecepient::GroupManager, 0, 0},
    };
    for (const Case& c : cases) {
        // An empty list means neither a reply nor a change report was queued.
        EXPECT_TRUE(Route(c.recipient, TCmdCommand::SetLabel, c.index, c.index_sub, CArg("z")).empty()) << c.index;
        EXPECT_TRUE(Route(c.recipient, TCmdCommand::GetLabel, c.index, c.index_sub).empty()) << c.index;
    }
    // Commands a group does not know are ignored.
    EXPECT_TRUE(Route(TCmdRecepient::Group, TCmdCommand::ccDigest, 0).empty());
    EXPECT_EQ(Slot(0).GetLabel(), "Group");
    EXPECT_EQ(Labels(Slot(0)), Strings{"a"});
}

TEST_F(GroupTest, PatchReportsReachTheMembers) {
    // The patch's change report and its count report both resolve members
    // that let go of their fixture.
    CGroup& group = Filled(0, {"Dim01", "Dim02", "Bar01 - [02]"});
    const TCmdCommand reports[] = {TCmdCommand::Notify, TCmdCommand::GetCount};
    for (unsigned i = 0; i < 2; ++i) {
        CFixture* dim = Add("Dim1");
        // Letting go first makes sure that the pointer found below comes from the report and not
        // from the patching. The first pass tests Notify on "Dim01", the second GetCount on
        // "Dim02".
        Groups().Release(dim);
        EXPECT_EQ(group.GetItem(i)->GetFixtureSub(), nullptr) << i;
        CCmdItem item(TCmdRecepient::FixtureManager, reports[i]);
        item.SetArgument1(CArg(3u));
        m_engine->NotifyUpwards(item);
        EXPECT_EQ(group.GetItem(i)->GetFixtureSub(), dim) << i;
    }

    // A silent relabel leaves the cells to the sub's own report.
    CFixture* bar = Patch("Bar");
    // Cell labels count from 1 and items from 0, so "[02]" is item 1.
    ASSERT_EQ(group.GetItem(2u)->GetFixtureSub(), bar->GetItem(1));
    bar->SetLabel("Truss", true);
    CCmdItem item(TCmdRecepient::FixtureSub, TCmdCommand::Notify);
    item.SetIndex(Fixtures().IndexOf(bar));
    item.SetIndexSub(1);
    item.SetArgument1(CArg(96u));
    m_engine->NotifyUpwards(item);
    EXPECT_EQ(group.GetItem(2u)->GetLabel(), "Truss - [02]");
}

TEST_F(GroupTest, AManagerReportsItsEndToTheDashboardUntilUnwired) {
    // A member added quietly reaches the group grid only when the grid
    // redraws all its blocks, as it does on the manager's report.
    Filled(7, {"x"});
    {
        CGroupManager extra(m_engine->GetGroupManager()->GetContext());
        extra.SetManagers();
        // Wiring twice must not report twice: the check below expects exactly one code 6.
        extra.SetManagers();
        EXPECT_EQ(extra.GetCount(), 256u);
        extra.GetItem(3u)->Add("a", -1, false);
        extra.GetItem(4u)->SetLabel("b");
        EXPECT_FALSE(Dashboard().GetActive(TDashGridButton(7)));
    }
    // The inner manager ended with its block, and its report made the grid redraw and notice the
    // member in slot 7.
    EXPECT_TRUE(Dashboard().GetActive(TDashGridButton(7)));
    // Read once and kept, as a second read would find the queue empty for the other check.
    const std::vector<CCmdItem> reports = Reports();
    EXPECT_EQ(Codes(reports, TCmdRecepient::GroupManager), std::vector<unsigned>{6});
    EXPECT_EQ(Codes(reports, TCmdRecepient::DashboardGroup), std::vector<unsigned>{ncGridActiveBase + 7});

    CGroupManager unwired(m_engine->GetGroupManager()->GetContext());
    unwired.SetManagers();
    unwired.GetItem(3u)->SetLabel("c");
    unwired.GetItem(3u)->Add("a", -1, false);
    unwired.ClearManagers();
    // Unwiring also empties the slots: both the label and the member are gone.
    EXPECT_FALSE(unwired.GetItem(3u)->HasContent());
}

} // namespace
