/*
 * Runs the output monitor window against a real engine and the proxies that mirror its universes.
 * A level travels from the engine's universe through its clock cycle to the mirror, which notifies
 * the channel grid, and the grid updates the cell. Choosing an item in the list binds the grid to
 * the mirror at that index, or to none if there is no such universe. Universes() brings engine and
 * mirrors to the same count, and Level() sends one value down the whole path. Some tests call the
 * mirror or the grid's timer directly, to look at a state before a frame has changed it.
 */
#include "gui/screens/ScreenTestSupport.h"

#include "base/Contrast.h"
#include "base/NotifyCode.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"
#include "gui/screens/monitor/GroupMonitorChannels.h"
#include "gui/screens/monitor/GroupMonitorUniverseItem.h"
#include "gui/screens/monitor/GroupMonitorUniverses.h"
#include "gui/screens/monitor/WindowMonitorOutput.h"
#include "gui/screens/tiles/ControlMonitor.h"
#include "proxy/network/PrxUniverseManager.h"

#include <string>
#include <vector>

namespace {

class WindowMonitorOutputTest : public CScreenTest {
protected:
    static constexpr int c_width = 1600;
    static constexpr int c_height = 800;

    void SetUp() override {
        CScreenTest::SetUp();
        // Done before the window exists, so it finds mirrors for indices 0 and 1 when it is first
        // shown. Index 2 and above stand for universes that do not exist.
        Universes(2);
        m_window = Place(new CWindowMonitorOutput(m_top.get(), m_root.get()), 0, 0, c_width, c_height);
        m_window->SetVisible(false);
        m_window->SetVisible(true);
        Pump(2);
    }
    void TearDown() override {
        m_top->RemoveArea(m_window);
        CScreenTest::TearDown();
    }
    CUniverseManager& Engine() const { return *m_engine->GetUniverseManager(); }
    // The engine holds that many universes; the mirrors follow.
    void Universes(unsigned count) {
        while (Engine().GetCount() > count) {
            // The engine loses its last universe, whereas the mirrors drop theirs from the front.
            // After a shrink, a mirror pointer taken earlier may therefore be gone although its
            // index is still in use.
            Engine().Remove(Engine().GetItem(Engine().GetCount() - 1));
        }
        while (Engine().GetCount() < count) {
            Engine().Add(false);
        }
        CPrxUniverseManager* mirror = m_root->GetUniverseManager();
        // The manager's report comes first because it sets the number of mirrors. The loop below
        // runs over that number and fills in the state of each universe.
        mirror->Receive(KitReport(TCmdRecepient::UniverseManager, {}, ncAll));
        Settle();
        for (unsigned i = 0; i < mirror->GetCount(); ++i) {
            mirror->Receive(KitReport(TCmdRecepient::Universe, {static_cast<int>(i)}, ncAll));
        }
        Pump(2);
    }
    // The engine's universe takes the level and reports it in its cycle;
    // then one frame.
    void Level(unsigned universe, unsigned channel, unsigned char level) {
        Engine().GetItem(universe)->SetChannel(channel, level);
        // Setting the channel alone reports nothing; the clock call makes the universe send its
        // level.
        Engine().OnClock(c_cycle);
        Pump();
    }
    CGroupMonitorChannels* Channels() const { return m_window->GetChannels(); }
    CGroupMonitorUniverses* List() const { return m_window->GetUniverses(); }
    CPrxUniverse* Mirror(unsigned index) const { return m_root->GetUniverseManager()->GetItem(index); }
    const CMonitorItem& Shown(unsigned channel) const { return Channels()->GetCell(channel)->GetValue(); }
    // Every cell shows 0, unlit.
    bool AllDark() const {
        for (unsigned c = 0; c < CGroupMonitorChannels::c_channels; ++c) {
            // The channel number is compared too: a dark cell keeps its own number and is not
            // simply a default item.
            if (Shown(c).value != 0 || Shown(c).highlight != 0 || Shown(c).channel != c) {
                return false;
            }
        }
        return true;
    }
    // A full press and release in the middle of the item, so the choice passes through hit testing
    // as a user's click does.
    void Choose(unsigned index) {
        PressAt(Middle(List()->GetItem(index)));
        ReleaseAt(Middle(List()->GetItem(index)));
    }

    CWindowMonitorOutput* m_window = nullptr;
};

TEST_F(WindowMonitorOutputTest, ListsEveryUniverseInTwoColumns) {
    // The list has a fixed length of 70, although the engine holds two universes here.
    ASSERT_EQ(List()->GetCount(), 70u);
    EXPECT_EQ(List()->GetLabel(), "Universes");
    const CRect client = List()->GetClientRect();
    const int w = client.GetWidth() / 2;
    const int h = client.GetHeight() / 35;
    // The plain (64, 64, 64) is shown lifted the least that reads on the
    // display's grey.
    const CColour8 plain = List()->GetItem(1)->GetTextColour();
    EXPECT_GE(CContrast::Ratio(plain, CGroupMonitorUniverseItem::c_colour_display), CContrast::c_least_text_ratio);
    EXPECT_LT(CContrast::Ratio(plain, CGroupMonitorUniverseItem::c_colour_display),
              CContrast::c_least_text_ratio + 0.15);
    for (unsigned i = 0; i < 70; ++i) {
        SCOPED_TRACE(i);
        CGroupMonitorUniverseItem* item = List()->GetItem(i);
        char text[8];
        std::snprintf(text, sizeof(text), "%02u", i + 1);
        EXPECT_EQ(item->GetText(), text);
        // Items fill row by row, two to a row. Item 3 has column 3 % 2 = 1 and row 3 / 2 = 1, and
        // shows "04" because the text counts from 1. The 2 taken off the size leaves a gap between
        // neighbours.
        EXPECT_EQ(item->GetRect(), RectOf(client.GetLeft() + static_cast<int>(i % 2) * w,
                                          client.GetTop() + static_cast<int>(i / 2) * h, w - 2, h - 2));
        EXPECT_EQ(item->GetSelected(), i == 0);
        EXPECT_EQ(item->GetTextColour(), i == 0 ? item->GetColourPen() : plain);
    }
}

TEST_F(WindowMonitorOutputTest, LaysOutTheGridBesideTheList) {
    // The list is 190 wide and the grid ends 200 before the right edge, which leaves 10 between
    // them.
    EXPECT_EQ(Channels()->GetRect(), RectOf(0, 0, c_width - 200, c_height));
    EXPECT_EQ(List()->GetRect(), RectOf(c_width - 190, 0, 190, c_height));
    const CRect client = Channels()->GetClientRect();
    const int w = client.GetWidth() / 32;
    const int h = client.GetHeight() / 16;
    // Picks the ends of the first row, the start of the second, one in the middle and the last
    // cell. With 32 cells to a row, channel 100 lies in column 4 of row 3.
    for (const unsigned c : {0u, 1u, 31u, 32u, 100u, 511u}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(Channels()->GetCell(c)->GetRect(),
                  RectOf(client.GetLeft() + static_cast<int>(c % 32) * w,
                         client.GetTop() + static_cast<int>(c / 32) * h, w - 2, h - 2));
    }
    // Narrower than its fixed parts: sizes stop at 0.
    m_window->SetRect(RectOf(0, 0, 150, 10));
    EXPECT_EQ(Channels()->GetRect(), RectOf(0, 0, 0, 10));
    EXPECT_EQ(Channels()->GetCell(5)->GetWidth(), 0u);
}

TEST_F(WindowMonitorOutputTest, ChoosingAnItemBindsItsUniverse) {
    EXPECT_EQ(Channels()->GetLabel(), "Universe 1");
    EXPECT_EQ(Channels()->GetUniverse(), Mirror(0));
    // The engine has no third universe. The choice and the label still follow the click, while the
    // grid is bound to nothing and goes dark.
    Choose(2);
    EXPECT_TRUE(List()->GetItem(2)->GetSelected());
    EXPECT_FALSE(List()->GetItem(0)->GetSelected());
    EXPECT_EQ(Channels()->GetLabel(), "Universe 3");
    EXPECT_EQ(Channels()->GetUniverse(), nullptr);
    EXPECT_TRUE(AllDark());

    // Sent while universe 2 is not bound, so the grid can learn the 77 only by reading the mirror
    // when it binds. Such a value appears without a highlight, which is kept for reports that
    // arrive while bound.
    Level(1, 9, 77);
    Choose(1);
    EXPECT_EQ(Channels()->GetUniverse(), Mirror(1));
    EXPECT_EQ(Shown(9).value, 77);
    EXPECT_EQ(Shown(9).highlight, 0);
}

TEST_F(WindowMonitorOutputTest, PressingTheSelectedItemCallsNothing) {
    unsigned calls = 0;
    // The callback is a plain function pointer, so the lambda captures nothing and reaches the
    // counter through the user pointer.
    List()->SetOnChange(&calls, [](void* user, CArea2*) { ++*static_cast<unsigned*>(user); });
    // Item 0 is selected from the start. Of the three choices only the first press on 5 changes
    // the selection.
    Choose(0);
    EXPECT_EQ(calls, 0u);
    Choose(5);
    Choose(5);
    EXPECT_EQ(calls, 1u);
    EXPECT_EQ(List()->GetSelected(), 5u);
}

TEST_F(WindowMonitorOutputTest, LevelReportsLightTheirCellAtOnce) {
    Level(0, 4, 200);
    // The report came before the frame's tick.
    EXPECT_EQ(Shown(4).value, 200);
    // The report set the highlight to 255, and the frame in Level() then ticked once and took off
    // 3.
    EXPECT_EQ(Shown(4).highlight, 255 - 3);
    // The same level told again lights the cell again.
    Mirror(0)->SetChannel(4, 200);
    EXPECT_EQ(Shown(4).highlight, 255);
    EXPECT_EQ(Channels()->GetRecord(4).highlight, 255);
    // Codes past the last channel change nothing.
    std::vector<CMonitorItem> before;
    for (unsigned c = 0; c < CGroupMonitorChannels::c_channels; ++c) {
        before.push_back(Shown(c));
    }
    // Channels run from 0 to 511, so ncLevel + 512 is the first code that names no cell.
    for (const unsigned code : {ncLevel + 512u, ncLevel + 600u}) {
        Mirror(0)->Notify(code);
    }
    for (unsigned c = 0; c < CGroupMonitorChannels::c_channels; ++c) {
        ASSERT_FALSE(Shown(c) != before[c]) << c;
    }
}

TEST_F(WindowMonitorOutputTest, ARemovedUniverseDropsItsCells) {
    Level(0, 0, 50);
    ASSERT_EQ(Shown(0).value, 50);
    // The mirrors drop surplus universes from the front: the shown one goes.
    CPrxUniverse* shown = Mirror(0);
    Universes(1);
    ASSERT_NE(Mirror(0), shown);
    // Index 0 has a mirror again, the former second one, yet the grid does not bind it by itself.
    // It waits for a choice or for the window to be shown.
    EXPECT_EQ(Channels()->GetUniverse(), nullptr);
    EXPECT_EQ(Channels()->GetLabel(), "Universe 1");
    EXPECT_TRUE(AllDark());
    // Showing again binds the universe now at the index, also one created
    // meanwhile.
    Choose(1);
    m_window->SetVisible(false);
    Universes(2);
    Level(1, 3, 60);
    EXPECT_EQ(Channels()->GetUniverse(), nullptr);
    m_window->SetVisible(true);
    EXPECT_EQ(Channels()->GetUniverse(), Mirror(1));
    EXPECT_EQ(Shown(3).value, 60);
}

TEST_F(WindowMonitorOutputTest, HidingReleasesTheUniverse) {
    Level(0, 7, 90);
    ASSERT_EQ(Shown(7).value, 90);
    m_window->SetVisible(false);
    EXPECT_EQ(Channels()->GetUniverse(), nullptr);
    // Being unbound is not enough: the grid must also stop observing the mirror, and the list the
    // manager, or a hidden window would go on receiving reports.
    EXPECT_FALSE(Channels()->IsSubject(Mirror(0)));
    EXPECT_FALSE(List()->IsSubject(m_root->GetUniverseManager()));
    EXPECT_TRUE(AllDark());
    m_window->SetVisible(true);
    // The chosen index outlives hiding, and the value is read from the mirror again.
    EXPECT_EQ(Shown(7).value, 90);
}

TEST_F(WindowMonitorOutputTest, TheLightFadesByThreeATick) {
    Mirror(0)->SetChannel(1, 10);
    CMonitorItem low;
    low.channel = 2;
    // Less than one step of 3, so the first tick must stop at 0 and not go below it.
    low.highlight = 2;
    Channels()->UpdateControlMonitor(2, low);
    Repaint();
    // Timer() is called directly for exactly one step a turn. From 255, 84 ticks take off 252 and
    // leave 3, and the 85th reaches 0. The value of 10 is untouched by the fade.
    for (int tick = 1; tick <= 85; ++tick) {
        Channels()->Timer(c_cycle);
        if (tick == 1) {
            EXPECT_EQ(Shown(2).highlight, 0);
        }
        if (tick == 84) {
            EXPECT_EQ(Shown(1).highlight, 3);
        }
    }
    EXPECT_EQ(Shown(1).highlight, 0);
    EXPECT_EQ(Shown(1).value, 10);
    // A quiet tick repaints no cell.
    Repaint();
    Channels()->Timer(c_cycle);
    for (unsigned c = 0; c < CGroupMonitorChannels::c_channels; ++c) {
        ASSERT_FALSE(Channels()->GetCell(c)->IsInvalid()) << c;
    }
}

} // namespace
