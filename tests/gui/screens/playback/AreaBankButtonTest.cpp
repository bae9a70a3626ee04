// The button bank against the real engine dashboards through the root proxy.

#include "gui/screens/ScreenTestSupport.h"

#include "gui/screens/playback/AreaBankButton.h"
#include "gui/screens/playback/AreaDisplayPlayback.h"
#include "gui/screens/playback/AreaPlaybackButton.h"
#include "gui/toolkit/AreaButton.h"
#include "gui/toolkit/AreaLabel.h"

namespace area_bank_button_test {

constexpr TCmdRecepient c_bank = TCmdRecepient::DashboardBankButton;

// Each test starts on page 0 of a three-page button bank that is already painted and bound. A
// press goes from the key to the root proxy as a recorded item. Pump then carries it to the engine
// and brings the answer back, so what the engine decides can be checked after a Pump.
class AreaBankButton : public CScreenTest {
protected:
    void SetUp() override {
        CScreenTest::SetUp();
        Banks(ptButton, 3);
        ButtonBank().SetPage(0);
        m_bank = Place(new CAreaBankButton(m_top.get(), m_root.get()), 90, 500, 600, CAreaBankButton::c_height);
        Refresh();
        Pump();
        // Reading the record also empties it, so traffic from the set-up can't show up in a test's
        // first comparison.
        Sent();
    }
    CPrxDashboardPlayback* Strip(unsigned i) { return m_root->GetDashboardBankButton()->GetItem(i); }
    std::string StripDown(unsigned i, unsigned button, bool down) {
        return Down(Strip(i)->GetRecipient(), button, down, {static_cast<int>(i)});
    }

    CAreaBankButton* m_bank = nullptr;
};

TEST_F(AreaBankButton, PressesSendTheirDashboardStates) {
    struct SCase {
        const char* name;
        CAreaButton* key;
        TMouseButton button;
        std::vector<std::string> expected;
    };
    // A release reports both strip buttons up, whichever mouse button went down. A right press on
    // key 2 therefore gives button 2 down, then 1 up and 2 up. The middle button acts like the
    // right one here.
    const std::vector<SCase> cases = {
        {"left",
         m_bank->GetButton(2)->GetNumber(),
         mbLeft,
         {StripDown(2, 1, true), StripDown(2, 1, false), StripDown(2, 2, false)}},
        {"right",
         m_bank->GetButton(2)->GetNumber(),
         mbRight,
         {StripDown(2, 2, true), StripDown(2, 1, false), StripDown(2, 2, false)}},
        {"middle",
         m_bank->GetButton(7)->GetNumber(),
         mbMiddle,
         {StripDown(7, 2, true), StripDown(7, 1, false), StripDown(7, 2, false)}},
        {"bank up", m_bank->GetBankUp(), mbLeft, {Down(c_bank, 0, true), Down(c_bank, 0, false)}},
        {"bank down", m_bank->GetBankDown(), mbLeft, {Down(c_bank, 1, true), Down(c_bank, 1, false)}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Press(c.key, c.button);
        Pump();
        Release(c.key);
        EXPECT_EQ(SentTexts(), c.expected);
        // Late answers must be delivered and dropped before the next case, or they would land in
        // its list.
        Pump(2);
        Sent();
    }
    EXPECT_FALSE(KeyDown(0x4000004B));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(AreaBankButton, HeightLayoutAndLabels) {
    // The skin key is 64 high; the layout may narrow the keys later.
    EXPECT_EQ(m_bank->GetHeight(), m_bank->GetDisplay()->GetHeight() + 64u + 3u);
    EXPECT_EQ(CAreaBankButton::c_height, m_bank->GetHeight()) << "the shipped skin's keys";
    for (unsigned i = 0; i < 8; ++i) {
        EXPECT_EQ(m_bank->GetButton(i)->GetNumber()->GetLabel(), std::to_string(i + 1));
    }
    // One pixel of width changes the cell count. At 429 the content is 423 and (423 - 18) / 10
    // gives 40; at 430 it is 424 and (424 - 20) / 11 gives 36, so the wider bank has narrower
    // keys.
    for (const auto& [width, cells] : {std::pair{429, 10}, std::pair{430, 11}}) {
        SCOPED_TRACE(width);
        m_bank->SetRect(RectOf(0, 0, width, static_cast<int>(m_bank->GetHeight())));
        const int content = width - 6;
        const int cell = (content - 2 * (cells - 1)) / cells;
        EXPECT_NEAR(m_bank->GetButton(0)->GetWidth(), cell, 1);
        // The side is read back from the key, so this checks that both bank keys are square and
        // flush with the right edge, not how large they are.
        const int side = static_cast<int>(m_bank->GetBankDown()->GetWidth());
        const int top = m_bank->GetDisplay()->GetBottom() + 3;
        EXPECT_EQ(m_bank->GetBankDown()->GetRect(), RectOf(width - 2 * side, top, side, side));
        EXPECT_EQ(m_bank->GetBankUp()->GetRect(), RectOf(width - side, top, side, side));
    }
    CAreaPlaybackButton* button = m_bank->GetButton(0);
    // The 40-pixel key is centred with the half pixel dropped: (61 - 40) / 2 gives 10.
    button->SetRect(RectOf(0, 0, 61, 60));
    EXPECT_EQ(button->GetNumber()->GetRect(), RectOf(10, 0, 40, 40));
}

TEST_F(AreaBankButton, CodesDecideWhatChanges) {
    CPrxDashboardBank* bank = m_root->GetDashboardBankButton();
    // Clearing the strip by hand makes a rebind visible. Codes 171 and 0 put it back, while the
    // four codes in the loop must leave it null.
    m_bank->GetButton(3)->SetPlayback(nullptr);
    for (unsigned code : {1100u, 600u, 603u, 900u}) {
        m_bank->UpdateObserver(bank, code);
        EXPECT_EQ(m_bank->GetButton(3)->GetPlayback(), nullptr) << code;
    }
    m_bank->UpdateObserver(bank, 171);
    EXPECT_EQ(m_bank->GetButton(3)->GetPlayback(), Strip(3));
    m_bank->GetButton(3)->SetPlayback(nullptr);
    m_bank->UpdateObserver(bank, 0);
    EXPECT_EQ(m_bank->GetButton(3)->GetPlayback(), Strip(3));
    bank->SetDown(dbbDown, true);
    Pump();
    EXPECT_TRUE(m_bank->GetBankDown()->GetDown());
    EXPECT_FALSE(m_bank->GetBankUp()->GetDown());
    bank->SetDown(dbbDown, false);
    Pump(2);
    EXPECT_FALSE(m_bank->GetBankDown()->GetDown());
    Sent();
}

TEST_F(AreaBankButton, PageChangeKeepsTheStripsAndRelabels) {
    m_bank->GetBankUp()->ClickDown();
    Pump(2);
    m_bank->GetBankUp()->ClickUp();
    Pump(2);
    // Paging swaps what the proxies mirror, not the proxies themselves, so the keys stay bound to
    // the same items and just take new colours.
    EXPECT_EQ(ButtonBank().GetPage(), 1u);
    EXPECT_EQ(m_bank->GetDisplay()->GetLabel()->GetLabel(), "2:B");
    for (unsigned i = 0; i < 8; ++i) {
        EXPECT_EQ(m_bank->GetButton(i)->GetPlayback(), Strip(i));
        EXPECT_EQ(m_bank->GetButton(i)->GetNumber()->GetColourPen(), Strip(i)->GetColour());
    }
}

TEST_F(AreaBankButton, NullStripIsInert) {
    CAreaPlaybackButton* button = m_bank->GetButton(4);
    button->SetPlayback(nullptr);
    EXPECT_FALSE(button->GetNumber()->GetDown());
    // Without a strip the number key falls back to the pen colour of the area around it.
    EXPECT_EQ(button->GetNumber()->GetColourPen(), button->GetColourPen());
    Press(button->GetNumber(), mbRight);
    Release(button->GetNumber());
    EXPECT_TRUE(Sent().empty());
}

} // namespace area_bank_button_test
