// The timecode page and its source group against the real engine's
// timecode manager and its mirror.

#include "gui/screens/ScreenTestSupport.h"

#include "engine/input/TimecodeManager.h"
#include "gui/screens/options/GroupTimecodeSource.h"
#include "gui/screens/options/WindowOptionsCommTimecode.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "proxy/input/PrxTimecodeManager.h"

namespace window_options_comm_timecode_test {

using G = CGroupTimecodeSource;

// Checks the source group alone first, then the page around it, following a source from the engine
// to the lit button and from a click back to the engine. Make() builds the page hidden and Show()
// makes it visible, in that order, since m_page is null until Make() has run. The two are separate
// so that a test can look at the group before the first showing. Lit() turns the four buttons into
// a string of digits, and Pump() lets engine and mirror catch up before their state is compared.
class WindowOptionsCommTimecodeTest : public CScreenTest {
protected:
    void Show() {
        m_page->SetVisible(true);
        Pump();
    }
    // The page is added hidden and given its size at once, so only Show() triggers what the page
    // does on becoming visible.
    void Make() {
        m_page = new CWindowOptionsCommTimecode(m_top.get(), m_root.get());
        m_top->AddArea(m_page, true);
        m_page->SetRect(RectOf(0, 0, 900, 500));
    }
    // The lit buttons, "1" for on, in button order.
    static std::string Lit(const G* group) {
        // One digit per button from the left, so the third source alone gives "0010".
        std::string lit;
        for (unsigned i = 0; i < G::c_buttons; ++i) {
            lit += group->GetButton(i)->GetOn() ? '1' : '0';
        }
        return lit;
    }
    // Keeps only the source commands, so other traffic from the page does not disturb the counts.
    std::vector<SScreenSent> SentSource() { return SentOf(TCmdCommand::ccSetSource); }
    CTimecodeManager& Engine() { return *m_engine->GetTimecodeManager(); }

    CWindowOptionsCommTimecode* m_page = nullptr;
};

// Counts the group's change calls.
struct SGroupOwner {
    unsigned calls = 0;
    // A static function, because the group calls back through a plain pointer; user is the owner
    // given to SetOnChange and must outlive the group's calls.
    static void Changed(void* user, CArea2* sender) {
        (void)sender;
        ++static_cast<SGroupOwner*>(user)->calls;
    }
};

TEST_F(WindowOptionsCommTimecodeTest, TheGroupHoldsOneOfFourSourcesInEqualCellsAndNoneAtFirst) {
    auto* group = Place(new G(m_top.get()), 10, 10, 400, 70);
    SGroupOwner owner;
    group->SetOnChange(&owner, &SGroupOwner::Changed);
    EXPECT_EQ(group->GetLabel(), "Timecode Source");
    // No source is held before the first Set(), which is a state of its own and differs from
    // holding Internal.
    EXPECT_EQ(group->Get(), G::c_none);
    EXPECT_EQ(Lit(group), "0000");
    const char* labels[] = {"Internal", "SMPTE", "MTC", "Art-Net"};
    const CRect client = group->GetClientRect();
    for (unsigned i = 0; i < G::c_buttons; ++i) {
        SCOPED_TRACE(labels[i]);
        CAreaButtonSoft* button = group->GetButton(i);
        EXPECT_EQ(button->GetLabel(), labels[i]);
        // A button's index is also the number of its source, which lets the click test compare the
        // sent argument with the index.
        EXPECT_EQ(G::SourceOf(i), TTimecodeSource(i));
        EXPECT_EQ(button->GetWidth(), group->GetButton(0)->GetWidth());
        EXPECT_EQ(button->GetTop(), client.GetTop());
        // The first button has no left neighbour; each later one starts 4 past the right edge of
        // the one before.
        if (i > 0) {
            const CAreaButtonSoft* before = group->GetButton(i - 1);
            EXPECT_EQ(button->GetLeft(), before->GetLeft() + static_cast<int>(before->GetWidth()) + 4);
        }
    }
    // The value 4 lies past the last button: Get() still returns it, but no button is lit. Setting
    // Internal afterwards shows that the group recovers from that.
    const struct {
        TTimecodeSource set;
        const char* lit;
    } sets[] = {{tsMtc, "0010"}, {TTimecodeSource(3), "0001"}, {TTimecodeSource(4), "0000"}, {tsInternal, "1000"}};
    for (const auto& each : sets) {
        group->Set(each.set);
        EXPECT_EQ(group->Get(), each.set);
        EXPECT_EQ(Lit(group), each.lit) << each.set;
    }
    // Four calls of Set() have reported nothing, so the owner hears only of a click and can call
    // Set() from its own update without a loop.
    EXPECT_EQ(owner.calls, 0u);
    Press(group->GetButton(1));
    Release(group->GetButton(1));
    EXPECT_EQ(group->Get(), tsSmpte);
    EXPECT_EQ(Lit(group), "0100");
    EXPECT_EQ(owner.calls, 1u);
}

TEST_F(WindowOptionsCommTimecodeTest, ShowingLightsTheMirroredSourceOnlyThen) {
    // The engine changes before the page exists, so the page cannot learn the source from a change
    // report and has to read it from the mirror.
    Engine().SetSource(tsSmpte);
    Pump(2);
    // Stops here if the mirror has not caught up, since the lit button below would then prove
    // nothing.
    ASSERT_EQ(m_root->GetTimecodeManager()->GetSource(), tsSmpte);
    Make();
    // The mirror already holds SMPTE, yet the group stays dark until the page is shown.
    EXPECT_EQ(Lit(m_page->GetGroup()), "0000");
    Show();
    EXPECT_EQ(Lit(m_page->GetGroup()), "0100");
    EXPECT_EQ(m_page->GetCaptionBar()->GetLabel(), "COMMUNICATION");
}

TEST_F(WindowOptionsCommTimecodeTest, AClickLightsAtOnceSendsOnlyADifferentSourceAndAnUndoLightsTheOldOne) {
    Make();
    Show();
    G* group = m_page->GetGroup();
    // Internal has to be the starting source, so that the first click on button 2 is a real
    // change.
    ASSERT_EQ(Lit(group), "1000");
    Sent();
    // Button 2 comes twice: the first click sends MTC, the second finds it already set and sends
    // nothing.
    const struct {
        unsigned button;
        bool sent;
        TTimecodeSource engine;
    } clicks[] = {{2, true, tsMtc}, {2, false, tsMtc}, {3, true, TTimecodeSource(3)}, {0, true, tsInternal}};
    for (const auto& each : clicks) {
        SCOPED_TRACE(each.button);
        Press(group->GetButton(each.button));
        Release(group->GetButton(each.button));
        EXPECT_EQ(group->Get(), G::SourceOf(each.button));
        EXPECT_TRUE(group->GetButton(each.button)->GetOn());
        // Read before the pump, so the button has to light on the click itself and not on the
        // engine's answer.
        const std::vector<SScreenSent> sent = SentSource();
        ASSERT_EQ(sent.size(), each.sent ? 1u : 0u);
        if (each.sent) {
            // The source travels as its number, so a click on button 3 sends "3".
            EXPECT_EQ(sent[0].argument1, std::to_string(each.button));
        }
        Pump(2);
        EXPECT_EQ(Engine().GetSource(), each.engine);
        // Checked again after the engine's report has come back, which must not light another
        // button.
        EXPECT_TRUE(group->GetButton(each.button)->GetOn());
    }
    // The last change went from source 3 to 0, so one undo brings back 3 and the report lights the
    // fourth button.
    m_root->Undo();
    Pump(2);
    EXPECT_EQ(Engine().GetSource(), TTimecodeSource(3));
    EXPECT_EQ(Lit(group), "0001");
}

TEST_F(WindowOptionsCommTimecodeTest, TheGroupStandsAtTheBottomBesideTheCaptionBar) {
    Make();
    Show();
    G* group = m_page->GetGroup();
    CAreaCaptionBar* caption = m_page->GetCaptionBar();
    // The page is 500 high: the caption bar takes the full height, while the group keeps its fixed
    // size and rests on the bottom edge.
    EXPECT_EQ(caption->GetHeight(), 500u);
    EXPECT_EQ(group->GetLeft(), caption->GetLeft() + static_cast<int>(caption->GetWidth()) + 4);
    EXPECT_EQ(group->GetTop() + static_cast<int>(group->GetHeight()), 500);
    EXPECT_EQ(group->GetWidth(), G::c_width);
    EXPECT_EQ(group->GetHeight(), G::c_height);
}

} // namespace window_options_comm_timecode_test
