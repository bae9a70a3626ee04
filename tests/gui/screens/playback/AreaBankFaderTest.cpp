// The fader bank against the real engine dashboards through the root proxy.

#include "gui/screens/ScreenTestSupport.h"

#include "engine/dashboard/DashboardPlayback.h"
#include "gui/screens/playback/AreaBankFader.h"
#include "gui/screens/playback/AreaDisplayPlayback.h"
#include "gui/screens/playback/AreaPlaybackFader.h"
#include "gui/screens/playback/AreaSelection.h"
#include "gui/screens/playback/AreaTempo.h"
#include "gui/screens/playback/BlockPlayback.h"
#include "gui/toolkit/AreaButton.h"
#include "gui/toolkit/AreaButtonLed.h"
#include "gui/toolkit/AreaFader.h"
#include "gui/toolkit/AreaLabel.h"
#include "proxy/cue/PrxPlaybackManager.h"

#include <algorithm>

namespace area_bank_fader_test {

constexpr TCmdRecepient c_bank = TCmdRecepient::DashboardBankFader;
constexpr TCmdRecepient c_selection = TCmdRecepient::DashboardSelection;

// How often a subject lists an observer: an observer attached twice is told
// everything twice.
struct SObserverCount : CSubject {
    // The pointer to member is formed through the derived struct, which is how C++ grants access
    // to a protected member of the base. Its type still belongs to CSubject, so it can be applied
    // to any subject, and no SObserverCount object is ever created.
    static long Of(CSubject* subject, CObserver* observer) {
        const std::vector<CObserver*>& list = subject->*(&SObserverCount::m_observers);
        return std::count(list.begin(), list.end(), observer);
    }
};

// The bank under test holds eight fader strips, a page display, two bank keys, the selection block
// and the tempo area. Tests act on these through the mouse, the keyboard or the proxies, then
// compare the recorded items or what the areas show. Areas follow the engine's answer, so a test
// has to Pump between an action and a check of the shown state.
class AreaBankFader : public CScreenTest {
protected:
    void SetUp() override {
        CScreenTest::SetUp();
        Banks(ptFader, 3);
        FaderBank().SetPage(0);
        m_bank = Place(new CAreaBankFader(m_top.get(), m_root.get()), 90, 700, 700, 389);
        Refresh();
        Pump();
        // Drops what the set-up produced, so that a test's first look at the record holds just its
        // own actions.
        Sent();
    }
    CAreaPlaybackFader* Fader(unsigned i) { return m_bank->GetFader(i); }
    CPrxDashboardPlayback* Strip(unsigned i) { return m_root->GetDashboardBankFader()->GetItem(i); }
    // The recipient is taken from the strip proxy itself and the strip number travels as the
    // single index, so the expected text names both the kind of strip and its position.
    std::string StripRecipientDown(unsigned i, unsigned button, bool down) {
        return Down(Strip(i)->GetRecipient(), button, down, {static_cast<int>(i)});
    }

    CAreaBankFader* m_bank = nullptr;
};

TEST_F(AreaBankFader, KeysAndButtonsSendTheirDashboardStates) {
    // The action is a function because the cases mix keyboard and mouse and differ in whether they
    // Pump between press and release. The lambdas capture locals by reference, so they must run
    // before this test returns.
    struct SCase {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> expected;
    };
    CAreaSelection* selection = m_bank->GetSelection();
    const std::vector<SCase> cases = {
        {"Page Up",
         [&] {
             EXPECT_TRUE(KeyDown(CAreaBankFader::c_key_page_up));
             EXPECT_TRUE(KeyUp(CAreaBankFader::c_key_page_up));
         },
         {Down(c_bank, 0, true), Down(c_bank, 0, false)}},
        {"Page Down",
         [&] {
             EXPECT_TRUE(KeyDown(CAreaBankFader::c_key_page_down));
             EXPECT_TRUE(KeyUp(CAreaBankFader::c_key_page_down));
         },
         {Down(c_bank, 1, true), Down(c_bank, 1, false)}},
        {"bank-up key",
         [&] {
             Press(m_bank->GetBankUp());
             Release(m_bank->GetBankUp());
         },
         {Down(c_bank, 0, true), Down(c_bank, 0, false)}},
        {"bank-down key",
         [&] {
             Press(m_bank->GetBankDown());
             Release(m_bank->GetBankDown());
         },
         {Down(c_bank, 1, true), Down(c_bank, 1, false)}},
        {"arrow left",
         [&] {
             Press(Fader(3)->GetArrow(), mbLeft);
             Pump();
             Release(Fader(3)->GetArrow());
         },
         {StripRecipientDown(3, 1, true), StripRecipientDown(3, 1, false), StripRecipientDown(3, 2, false)}},
        {"arrow right",
         [&] {
             Press(Fader(3)->GetArrow(), mbRight);
             Pump();
             Release(Fader(3)->GetArrow());
         },
         {StripRecipientDown(3, 2, true), StripRecipientDown(3, 1, false), StripRecipientDown(3, 2, false)}},
        {"arrow middle",
         [&] {
             // Unlike on the button bank, a middle press sends nothing here. The release still
             // reports both strip buttons up, since it doesn't depend on which mouse button was
             // pressed.
             Press(Fader(3)->GetArrow(), mbMiddle);
             Release(Fader(3)->GetArrow());
         },
         {StripRecipientDown(3, 1, false), StripRecipientDown(3, 2, false)}},
        {"number key",
         [&] {
             // The number key stands for strip button 0 alone, so its release gives one item where
             // the arrow gives two.
             Press(Fader(5)->GetNumber());
             Pump();
             Release(Fader(5)->GetNumber());
         },
         {StripRecipientDown(5, 0, true), StripRecipientDown(5, 0, false)}},
        {"Prev",
         [&] {
             Press(selection->GetButton(0));
             Release(selection->GetButton(0));
         },
         {Down(c_selection, 0, true), Down(c_selection, 0, false)}},
        {"Next",
         [&] {
             Press(selection->GetButton(1));
             Release(selection->GetButton(1));
         },
         {Down(c_selection, 1, true), Down(c_selection, 1, false)}},
        {"None",
         [&] {
             // The creation order of the keys and the dashboard numbers differ for the last two:
             // key 2, None, sends button 3, and key 3, All, sends button 2.
             Press(selection->GetButton(2));
             Release(selection->GetButton(2));
         },
         {Down(c_selection, 3, true), Down(c_selection, 3, false)}},
        {"All",
         [&] {
             Press(selection->GetButton(3));
             Release(selection->GetButton(3));
         },
         {Down(c_selection, 2, true), Down(c_selection, 2, false)}},
        {"Left",
         [&] {
             EXPECT_TRUE(KeyDown(CAreaSelection::c_key_left));
             EXPECT_TRUE(KeyUp(CAreaSelection::c_key_left));
         },
         {Down(c_selection, 0, true), Down(c_selection, 0, false)}},
        {"Right",
         [&] {
             EXPECT_TRUE(KeyDown(CAreaSelection::c_key_right));
             EXPECT_TRUE(KeyUp(CAreaSelection::c_key_right));
         },
         {Down(c_selection, 1, true), Down(c_selection, 1, false)}},
        {"Up",
         [&] {
             // Up and Down match All and None: Up sends button 2 and Down sends button 3, the same
             // items as a click on those keys.
             EXPECT_TRUE(KeyDown(CAreaSelection::c_key_up));
             EXPECT_TRUE(KeyUp(CAreaSelection::c_key_up));
         },
         {Down(c_selection, 2, true), Down(c_selection, 2, false)}},
        {"Down",
         [&] {
             EXPECT_TRUE(KeyDown(CAreaSelection::c_key_down));
             EXPECT_TRUE(KeyUp(CAreaSelection::c_key_down));
         },
         {Down(c_selection, 3, true), Down(c_selection, 3, false)}},
        {"other key",
         [&] {
             // An unknown key must be refused on the way down and on the way up, so that other
             // areas can still take it.
             EXPECT_FALSE(KeyDown('x'));
             EXPECT_FALSE(KeyUp('x'));
         },
         {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        std::vector<std::string> sent = SentTexts();
        // Only the presses: the engine's own answers are not GUI items.
        EXPECT_EQ(sent, c.expected);
        // Lets the engine finish with this case and throws away the leftovers, because the next
        // case compares the whole record.
        Pump(2);
        Sent();
    }
}

TEST_F(AreaBankFader, BankKeyShowsPressedOnlyWhenTheEngineSaysSo) {
    ASSERT_TRUE(KeyDown(CAreaBankFader::c_key_page_up));
    // The key is not lit by the press itself. It waits for the engine's state to come back through
    // the proxy, which takes a Pump, and the same delay holds on release.
    EXPECT_FALSE(m_bank->GetBankUp()->GetDown());
    Pump();
    EXPECT_TRUE(m_bank->GetBankUp()->GetDown());
    ASSERT_TRUE(KeyUp(CAreaBankFader::c_key_page_up));
    // Still down right after the key is let go: the release has been sent but its answer hasn't
    // arrived.
    EXPECT_TRUE(m_bank->GetBankUp()->GetDown());
    Pump();
    EXPECT_FALSE(m_bank->GetBankUp()->GetDown());
}

TEST_F(AreaBankFader, SelectionLampsFollowTheMirror) {
    CAreaSelection* selection = m_bank->GetSelection();
    // Creation order against the dashboard button each shows.
    const unsigned shown[] = {0, 1, 3, 2};
    for (unsigned i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        m_root->GetDashboardSelection()->SetDown(TDashSelectionButton(shown[i]), true);
        Pump();
        // All four lamps are checked for each state, so a key wired to the wrong dashboard button
        // fails twice, once for staying dark and once for the wrong lamp. For i = 2 the proxy sets
        // button 3 and key 2 must light.
        for (unsigned j = 0; j < 4; ++j) {
            EXPECT_EQ(selection->GetButton(j)->GetDown(), i == j);
        }
        // Cleared before the next round, otherwise two lamps would be lit and the i == j check
        // would fail.
        m_root->GetDashboardSelection()->SetDown(TDashSelectionButton(shown[i]), false);
        Pump();
        EXPECT_FALSE(selection->GetButton(i)->GetDown());
    }
}

TEST_F(AreaBankFader, DraggingAFaderSetsTheEngineStripAndShowsItBack) {
    CAreaFader* fader = Fader(2)->GetFader();
    const CRect rect = fader->GetRectAbsolute();
    // The distance the cap can move, in pixels; it turns a level into a mouse offset. With none,
    // the drag below would prove nothing, so the test stops.
    const int travel = fader->GetTravelBottom() - fader->GetTravelTop();
    ASSERT_GT(travel, 0);
    // Five pixels below the top of the cap at level 0, in the middle of the fader, so the press
    // takes hold of the cap itself.
    const CPoint cap(rect.GetLeft() + static_cast<int>(rect.GetWidth()) / 2, rect.GetTop() + fader->CapTop(0.0f) + 5);
    // Screen y grows downwards, so raising the level subtracts. Adding 0.5 before the cast rounds
    // to the nearest pixel: a travel of 200 moves the mouse up by 120.
    const CPoint to(cap.GetX(), cap.GetY() - static_cast<int>(0.6f * static_cast<float>(travel) + 0.5f));
    Drag(cap, to, 6);
    const std::vector<SScreenSent> sent = Sent();
    ASSERT_FALSE(sent.empty());
    // The whole record is checked, not just its last item: a drag may send several levels, and
    // none of them may go to another strip or carry another command.
    for (const SScreenSent& item : sent) {
        EXPECT_EQ(item.recipient, static_cast<int>(Strip(2)->GetRecipient()));
        EXPECT_EQ(item.command, static_cast<int>(TCmdCommand::SetLevel));
        EXPECT_EQ(item.indices, std::vector<int>{2});
        EXPECT_EQ(item.argument1, "0");
    }
    // The level the fader really reached is the reference from here on. Whole-pixel mouse
    // positions keep it from being exactly 0.6, hence the loose tolerance here and the tight one
    // when engine, proxy and painted level are compared with it.
    const float last = fader->GetLevel();
    EXPECT_NEAR(last, 0.6f, 0.02f);
    // Carries the levels to the engine and the engine's answer back to the proxy and the fader.
    Pump(2);
    EXPECT_NEAR(FaderBank().GetItem(2)->GetLevel(dplIntensity), last, 1e-4f);
    EXPECT_NEAR(Strip(2)->GetLevel(dplIntensity), last, 1e-4f);
    EXPECT_NEAR(fader->GetLevelPaint(), last, 1e-4f);
    // Showing the echo calls nothing back.
    for (const SScreenSent& item : Sent()) {
        // A fader that sent a level whenever it was told one would keep the engine and the screen
        // answering each other.
        EXPECT_NE(item.command, static_cast<int>(TCmdCommand::SetLevel)) << item.Text();
    }
}

TEST_F(AreaBankFader, EngineLevelsShowClamped) {
    // A level below zero is drawn at the bottom of the travel. The 0.25 that follows shows that an
    // in-range level passes unchanged and that the fader still follows after the clamped one.
    Strip(4)->SetLevel(dplIntensity, -0.5f);
    Pump(2);
    EXPECT_FLOAT_EQ(Fader(4)->GetFader()->GetLevelPaint(), 0.0f);
    Strip(4)->SetLevel(dplIntensity, 0.25f);
    Pump(2);
    EXPECT_FLOAT_EQ(Fader(4)->GetFader()->GetLevelPaint(), 0.25f);
    Sent();
}

TEST_F(AreaBankFader, ArrowTakesThePlayStateColour) {
    for (unsigned i = 0; i < 8; ++i) {
        // Needs no action of its own: the Refresh and Pump in the set-up have already brought the
        // colours to the arrows.
        EXPECT_EQ(Fader(i)->GetArrow()->GetColourPen(), Strip(i)->GetColour()) << i;
    }
}

TEST_F(AreaBankFader, PageUpRelabelsTheDisplayWithTheSameStrips) {
    CAreaDisplayPlayback* display = m_bank->GetDisplay();
    EXPECT_EQ(display->GetLabel()->GetLabel(), "1:A");
    // Remembers the bound proxies, so that the page change can be shown to keep the very same
    // objects.
    std::vector<CPrxDashboardPlayback*> before;
    for (unsigned i = 0; i < 8; ++i) {
        before.push_back(Fader(i)->GetPlayback());
        EXPECT_EQ(display->GetTile(i)->GetStrip(), Strip(i));
    }
    KeyDown(CAreaBankFader::c_key_page_up);
    Pump(2);
    KeyUp(CAreaBankFader::c_key_page_up);
    Pump(2);
    EXPECT_EQ(FaderBank().GetPage(), 1u);
    // The page number is shown one higher than it is counted, so page 1 reads as 2, followed by a
    // colon and the page's label.
    EXPECT_EQ(display->GetLabel()->GetLabel(), "2:B");
    for (unsigned i = 0; i < 8; ++i) {
        EXPECT_EQ(Fader(i)->GetPlayback(), before[i]);
        EXPECT_TRUE(Fader(i)->IsSubject(Strip(i))) << i;
        // Binding a strip again without letting go of it first would list the observer twice and
        // double each update. A count of 1 also shows that the fader and the tile are still
        // attached after paging.
        EXPECT_EQ(SObserverCount::Of(Strip(i), Fader(i)), 1) << i;
        EXPECT_EQ(SObserverCount::Of(Strip(i), display->GetTile(i)), 1) << i;
    }
}

TEST_F(AreaBankFader, PageWithoutLabelShowsTheNumberAlone) {
    Playbacks().GetItem(ptFader, 0)->SetLabel("");
    Refresh();
    Pump();
    // The number and the colon stay when there is no label to follow them.
    EXPECT_EQ(m_bank->GetDisplay()->GetLabel()->GetLabel(), "1:");
}

TEST_F(AreaBankFader, DisplayIgnoresStripLevelCodes) {
    CAreaDisplayPlayback* display = m_bank->GetDisplay();
    CPrxDashboardBank* bank = m_root->GetDashboardBankFader();
    // A marker text the display would never build itself: if it survives an update, the label was
    // left alone.
    display->GetLabel()->SetLabel("stale", false, false, false);
    for (unsigned code : {900u, 600u, 42u}) {
        display->UpdateObserver(bank, code);
        EXPECT_EQ(display->GetLabel()->GetLabel(), "stale") << code;
    }
    // These codes rebuild the label whether they come from the bank proxy or from the playback
    // manager, so page changes and renamed playbacks both reach the display.
    for (unsigned code : {0u, 171u, 1100u}) {
        display->GetLabel()->SetLabel("stale", false, false, false);
        display->UpdateObserver(bank, code);
        EXPECT_EQ(display->GetLabel()->GetLabel(), "1:A") << code;
        // Set again between the two subjects, or the second check would pass on the text the first
        // one left.
        display->GetLabel()->SetLabel("stale", false, false, false);
        display->UpdateObserver(m_root->GetPlaybackManager(), code);
        EXPECT_EQ(display->GetLabel()->GetLabel(), "1:A") << code;
    }
}

TEST_F(AreaBankFader, NumberKeyComesAndGoesAt200) {
    CAreaPlaybackFader* fader = Fader(6);
    struct SCase {
        int height;
        bool number;
    };
    // The row of heights removes the key at 200, creates it at 201, removes it again and creates
    // it once more, so both directions of the change are covered. GetNumber returns null while the
    // key is absent, and callers must check for that.
    for (const SCase c : {SCase{200, false}, SCase{201, true}, SCase{200, false}, SCase{373, true}}) {
        SCOPED_TRACE(c.height);
        fader->SetRect(RectOf(fader->GetLeft(), fader->GetTop(), 66, c.height));
        ASSERT_EQ(fader->GetNumber() != nullptr, c.number);
        const int arrowBottom = fader->GetArrow()->GetBottom();
        if (c.number) {
            EXPECT_EQ(fader->GetNumber()->GetLabel(), "7");
            EXPECT_EQ(fader->GetNumber()->GetRect(), RectOf(13, c.height - 40, 40, 40));
            // The fader fills the gap between arrow and number key exactly. At a height of 201 the
            // key starts at 161, and the fader ends there too. Positions are relative to the
            // strip, not to the bank.
            EXPECT_EQ(fader->GetFader()->GetRect(), RectOf(0, arrowBottom, 66, c.height - 40 - arrowBottom));
        } else {
            // Without the key the fader leaves 4 pixels under the arrow and runs down to the
            // bottom edge of the strip.
            EXPECT_EQ(fader->GetFader()->GetRect(), RectOf(0, arrowBottom + 4, 66, c.height - 4 - arrowBottom));
        }
        EXPECT_EQ(fader->GetArrow()->GetRect(), RectOf(13, 0, 40, 40));
    }
}

TEST_F(AreaBankFader, LayoutCellsAndLeftColumn) {
    // The widths below depend on this value: 704 is exactly 11 times 64 and 700 falls 4 short. If
    // the LED width changes, the table has to change with it, so the test stops here.
    ASSERT_EQ(CAreaBankFader::LedWidth(), 64u);
    struct SCase {
        unsigned width;
        unsigned cells;
    };
    for (const SCase c : {SCase{700, 10}, SCase{704, 11}}) {
        SCOPED_TRACE(c.width);
        m_bank->SetRect(RectOf(0, 0, static_cast<int>(c.width), 389));
        const CRect content = RectOf(3, m_bank->GetDisplay()->GetBottom() + 3, static_cast<int>(c.width) - 6,
                                     389 - 4 - (m_bank->GetDisplay()->GetBottom() + 3));
        // Two pixels separate neighbouring cells. At 700 the content is 694 and (694 - 18) / 10
        // gives 67; at 704 it is 698 and (698 - 20) / 11 gives 61. The division leaves a
        // remainder, so a fader's width may differ from the cell by a pixel.
        const unsigned cell = (static_cast<unsigned>(content.GetWidth()) - 2 * (c.cells - 1)) / c.cells;
        EXPECT_EQ(Fader(7)->GetRect().GetRight(), content.GetRight()) << "last fader ends at the right";
        EXPECT_NEAR(static_cast<double>(Fader(0)->GetWidth()), static_cast<double>(cell), 1.0);
        const int side = static_cast<int>(m_bank->GetBankDown()->GetWidth());
        EXPECT_EQ(m_bank->GetBankDown()->GetRect(), RectOf(3, content.GetTop(), side, side));
        EXPECT_EQ(m_bank->GetBankUp()->GetRect(), RectOf(3 + side, content.GetTop(), side, side));
        // The left column is two bank keys wide. The selection block is a square of that width
        // whose top lies five key sides above the content's lower edge at 385: with a side of 30
        // it would start at 235 and end at 295.
        EXPECT_EQ(m_bank->GetSelection()->GetRect(), RectOf(3, 389 - 4 - 5 * side, 2 * side, 2 * side));
        const int tempo = static_cast<int>(m_bank->GetTempo()->GetHeight());
        // The tempo area keeps its own height and is placed from the bottom, ending 2 pixels above
        // the bank's lower edge.
        EXPECT_EQ(m_bank->GetTempo()->GetRect(), RectOf(3, 389 - 2 - tempo, 2 * side, tempo));
    }
}

TEST_F(AreaBankFader, DisplayLabelSpansTwoOrThreeCells) {
    for (const TPlaybackType type : {ptFader, ptButton}) {
        auto* display = Place(new CAreaDisplayPlayback(m_top.get(), m_root.get(), type), 0, 0, 400, 50);
        // Eight tiles and a label of two or three cells make the 10 or 11 cells of the button
        // bank, which changes over at the same width.
        for (const auto& [width, span] : {std::pair{429, 2}, std::pair{430, 3}}) {
            SCOPED_TRACE(std::to_string(type) + " " + std::to_string(width));
            display->SetRect(RectOf(0, 0, width, 50));
            const unsigned tile = display->GetTile(0)->GetWidth();
            // Tile widths come from rounded divisions, so the tolerance is one pixel for each cell
            // the label spans.
            EXPECT_NEAR(static_cast<double>(display->GetLabel()->GetWidth()), static_cast<double>(span * tile + 1),
                        1.0 * span);
            // The label sits on the side of the bank keys: before the first tile for faders, after
            // the last tile for buttons.
            if (type == ptFader) {
                EXPECT_LT(display->GetLabel()->GetLeft(), display->GetTile(0)->GetLeft());
            } else {
                EXPECT_GT(display->GetLabel()->GetLeft(), display->GetTile(7)->GetLeft());
            }
        }
    }
}

TEST_F(AreaBankFader, SelectionBlockLayout) {
    CAreaSelection* selection = m_bank->GetSelection();
    for (const auto& [width, side] : {std::pair{128, 40}, std::pair{82, 40}, std::pair{81, 40}, std::pair{60, 30}}) {
        SCOPED_TRACE(width);
        selection->SetRect(RectOf(0, 0, width, width));
        // Keys stay at 40 pixels until two of them no longer fit well, then take half the width.
        // At 81 the halving drops the odd pixel and still gives 40; at 60 it gives 30.
        const int s = width < 82 ? width / 2 : 40;
        EXPECT_EQ(s, side);
        // None is the upper left key and the reference for the other three: All is beside it, Prev
        // below it and Next diagonally opposite.
        const CRect none = selection->GetButton(2)->GetRect();
        EXPECT_EQ(none.GetWidth(), s);
        EXPECT_EQ(selection->GetButton(3)->GetRect(), RectOf(none.GetLeft() + s, none.GetTop(), s, s));
        EXPECT_EQ(selection->GetButton(0)->GetRect(), RectOf(none.GetLeft(), none.GetTop() + s, s, s));
        EXPECT_EQ(selection->GetButton(1)->GetRect(), RectOf(none.GetLeft() + s, none.GetTop() + s, s, s));
    }
    EXPECT_EQ(selection->GetButton(0)->GetLabel(), "Prev");
    EXPECT_EQ(selection->GetButton(2)->GetLabel(), "None");
}

TEST_F(AreaBankFader, StripWithoutMirrorIsInert) {
    // At a height of 373 the strip has its number key, which the presses below rely on.
    CAreaPlaybackFader* lone = Place(new CAreaPlaybackFader(m_top.get(), m_root.get(), 0), 1000, 100, 66, 373);
    lone->SetPlayback(Strip(0));
    Strip(0)->SetLevel(dplIntensity, 0.5f);
    Pump(2);
    lone->SetPlayback(nullptr);
    // The proxy still holds 0.5, so the zero shows that letting go of the strip resets the fader
    // instead of leaving the last level on screen.
    EXPECT_FLOAT_EQ(lone->GetFader()->GetLevelPaint(), 0.0f);
    EXPECT_FALSE(lone->GetArrow()->GetDown());
    EXPECT_EQ(lone->GetArrow()->GetColourPen(), lone->GetColourPen());
    Sent();
    Press(lone->GetArrow());
    Release(lone->GetArrow());
    Press(lone->GetNumber());
    Release(lone->GetNumber());
    const CRect rect = lone->GetFader()->GetRectAbsolute();
    // Even a long pull on the fader must stay silent, since there is no strip to address.
    Drag(CPoint(rect.GetLeft() + 30, rect.GetBottom() - 10), CPoint(rect.GetLeft() + 30, rect.GetTop() + 20));
    EXPECT_TRUE(Sent().empty());
}

} // namespace area_bank_fader_test
