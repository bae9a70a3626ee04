#include "gui/screens/tiles/TilesTestSupport.h"

#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "gui/screens/group/BlockGroup.h"
#include "gui/screens/group/BlockMember.h"
#include "proxy/programmer/PrxGroup.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxGroupMember.h"

namespace tiles_test {
namespace {

class BlockGroupTest : public TilesTest {
protected:
    CBlockGroup* Tile(unsigned button = 0) {
        return Place(new CBlockGroup(m_top.get(), m_root.get(), static_cast<TDashGridButton>(button)), 10, 10, 117, 92);
    }
    CGroup* Group(unsigned index = 0) { return m_engine->GetGroupManager()->GetItem(index); }
    // Members by label, as a recorded group holds them.
    void Members(CGroup* group, const std::vector<std::string>& labels) {
        for (const std::string& label : labels) {
            group->Add(label, -1, true);
        }
        group->Notify(ncAll);
        Carry();
    }
    static std::vector<std::string> Shown(const CBlockGroup* tile) {
        std::vector<std::string> shown;
        for (const CBlockMember* member : tile->GetMemberTiles()) {
            shown.push_back(member->GetFixtureSub() == nullptr ? "-" : member->GetFixtureSub()->GetLabel());
        }
        return shown;
    }
};

TEST_F(BlockGroupTest, ColourLabelAndGrid) {
    CBlockGroup* tile = Tile();
    EXPECT_EQ(tile->GetLabel(), "Group");
    EXPECT_EQ(tile->GetGrid(), m_root->GetDashboardGroup());
    EXPECT_EQ(tile->GetMyClassName(), "CBlockGroup");
}

TEST_F(BlockGroupTest, MembersShowTheirFixturesAndPartsUpToOneHundred) {
    CPrxFixture* dim = Patch("Dim");
    CPrxFixture* heads = Patch("Heads");
    ASSERT_NE(heads, nullptr);
    ASSERT_EQ(heads->GetCount(), 3u);
    CBlockGroup* tile = Tile();
    Members(Group(), {dim->GetLabel(), heads->GetItem(1)->GetLabel()});
    EXPECT_EQ(Shown(tile), (std::vector<std::string>{dim->GetLabel(), heads->GetItem(1)->GetLabel()}));
    for (const CBlockMember* member : tile->GetMemberTiles()) {
        EXPECT_EQ(member->GetPicture().GetWidth(), member->GetPicture().GetHeight());
        EXPECT_GT(member->GetPicture().GetWidth(), 0u);
    }
    // 150 members: the first 100 get a tile, in order.
    std::vector<std::string> labels;
    for (unsigned i = 2; i < 150; ++i) {
        labels.push_back("Member " + std::to_string(i));
    }
    Members(Group(), labels);
    ASSERT_EQ(m_root->GetGroupManager()->GetItem(0)->GetCount(), 150u);
    ASSERT_EQ(tile->GetMemberTiles().size(), CBlockGroup::i_max_icons);
    for (unsigned i = 0; i < CBlockGroup::i_max_icons; ++i) {
        EXPECT_EQ(tile->GetMemberTiles()[i]->GetMember(), tile->GetGroup()->GetItem(i)) << i;
    }
    // Emptied: no member tiles, and the grid makes the tile inactive.
    Group()->Clear();
    Group()->Notify(ncAll);
    Carry();
    EXPECT_TRUE(tile->GetMemberTiles().empty());
    EXPECT_EQ(tile->GetCountArea(), 0u);
    EXPECT_FALSE(tile->GetActive());
}

TEST_F(BlockGroupTest, AMemberWaitsForThePartItNames) {
    CPrxFixture* heads = Patch("Heads");
    ASSERT_EQ(heads->GetCount(), 3u);
    const std::string part = heads->GetItem(2)->GetLabel();
    CBlockGroup* tile = Tile();
    Members(Group(), {part, "Nobody"});
    ASSERT_EQ(tile->GetMemberTiles().size(), 2u);
    CBlockMember* nobody = tile->GetMemberTiles()[1];
    EXPECT_EQ(nobody->GetFixtureSub(), nullptr);
    // The fixture forgets its parts, as before it has reported them; the
    // member tile that showed one lets it go.
    heads->SetCount(0);
    EXPECT_EQ(tile->GetMemberTiles()[0]->GetFixtureSub(), nullptr);
    // A new member tile waits on the fixture and shows nothing.
    auto* waiting = Place(new CBlockMember(m_top.get(), m_root.get()), 200, 10, 50, 50);
    waiting->SetMember(tile->GetGroup()->GetItem(0));
    EXPECT_EQ(waiting->GetFixtureSub(), nullptr);
    EXPECT_EQ(waiting->GetFixture(), heads);
    const COrvelImage empty = waiting->GetPicture();
    // The fixture tells 3 once its parts are there.
    heads->RefreshPersonality();
    ASSERT_NE(waiting->GetFixtureSub(), nullptr);
    EXPECT_EQ(waiting->GetFixtureSub()->GetLabel(), part);
    EXPECT_EQ(waiting->GetFixture(), nullptr);
    EXPECT_NE(waiting->GetPicture(), empty);
    // A label naming nothing without " - [" keeps what the tile showed.
    nobody->SetFixtureSub(heads);
    nobody->UpdateObserverMember(ncLabel);
    EXPECT_EQ(nobody->GetFixtureSub(), heads);
    EXPECT_EQ(nobody->GetFixture(), nullptr);
}

TEST_F(BlockGroupTest, HiddenOrWithoutGroupNoMemberTiles) {
    CPrxFixture* dim = Patch("Dim");
    CBlockGroup* tile = Tile();
    Members(Group(), {dim->GetLabel()});
    ASSERT_EQ(tile->GetMemberTiles().size(), 1u);
    tile->SetVisible(false);
    EXPECT_TRUE(tile->GetMemberTiles().empty());
    EXPECT_EQ(tile->GetGroup(), nullptr);
    tile->SetVisible(true);
    EXPECT_EQ(tile->GetMemberTiles().size(), 1u);
    // A member naming a deleted fixture shows nothing and does not crash.
    Fixtures().Remove(m_fixtures.front());
    Fixtures().Notify(ncAll);
    m_fixtures.clear();
    Carry();
    Repaint();
    // The next page's group at the tile's position is empty.
    m_root->GetDashboardGroup()->SetPage(1);
    Carry();
    EXPECT_EQ(tile->GetGroup(), m_root->GetGroupManager()->GetItem(static_cast<unsigned>(tile->GetIndex())));
    EXPECT_TRUE(tile->GetMemberTiles().empty());
    Repaint();
}

} // namespace
} // namespace tiles_test
