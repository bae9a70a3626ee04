// The mid-section's three layouts and the command-line display, against the
// real engine command line and root proxy.

#include "ConsoleTestSupport.h"

#include "engine/dashboard/CommandLine.h"
#include "gui/screens/console/AreaCommandLine.h"
#include "gui/screens/console/AreaMidSection.h"
#include "gui/screens/console/AreaProgrammerButtons.h"
#include "gui/screens/console/AreaProgrammerKeypad.h"
#include "gui/screens/playback/AreaBankButton.h"
#include "gui/toolkit/AreaButtonLed.h"
#include "gui/toolkit/AreaLabel.h"
#include "proxy/dashboard/PrxCommandLine.h"

#include <algorithm>

namespace area_mid_section_test {

class AreaMidSection : public CConsoleTest {
protected:
    // The section stands at 90, 700 in the console, yet its parts are expected at positions
    // counted from its own corner.
    CAreaMidSection* Mid() { return Place(new CAreaMidSection(m_top.get(), m_root.get()), 90, 700, 400, 400); }
};

TEST_F(AreaMidSection, CreatesItsPartsInOrderWithoutKeypad) {
    // The section is made without Place(), so the 400x400 checked next is the size it gives
    // itself. The test holds the pointer and deletes it at the end.
    auto* mid = new CAreaMidSection(m_top.get(), m_root.get());
    EXPECT_EQ(mid->GetWidth(), 400u);
    EXPECT_EQ(mid->GetHeight(), 400u);
    ASSERT_EQ(mid->GetCountArea(), 3u);
    EXPECT_EQ(mid->GetItemArea(0), mid->GetCommandLine());
    EXPECT_EQ(mid->GetItemArea(1), mid->GetProgrammerButtons());
    EXPECT_EQ(mid->GetItemArea(2), mid->GetBankButton());
    EXPECT_EQ(mid->GetKeypad(), nullptr);
    delete mid;
}

// One row per window size: the mid-section it gives, the layout, and where
// the parts go.
struct SMidSectionCase {
    // The name is only a label for the failure trace. The layout is decided by the width and
    // height alone, which is why the same size may appear under two names.
    const char* window;
    int width;
    int height;
    bool compact;
    bool keypad;
};

TEST_F(AreaMidSection, LayoutsByWindowSize) {
    // The rows sit on both sides of each limit. A width of 450 is compact and 451 is not. The
    // keypad appears at 452x301, but neither at 452x300 nor at 451x306. The rows marked "again"
    // return to a layout after a different one, so the keypad has to come and go on the same
    // section.
    const SMidSectionCase cases[] = {
        {"1024x768", 252, 306, true, false},       {"1366x768", 451, 306, false, false},
        {"1920x1080", 600, 322, false, true},      {"1366x768 again", 451, 306, false, false},
        {"450x306", 450, 306, true, false},        {"452x301", 452, 301, false, true},
        {"452x300", 452, 300, false, false},       {"1920x1080 again", 600, 322, false, true},
        {"1024x768 again", 252, 306, true, false}, {"empty", 0, 0, true, false},
    };
    CAreaMidSection* mid = Mid();
    for (const SMidSectionCase& c : cases) {
        SCOPED_TRACE(c.window);
        mid->SetRect(RectOf(90, 700, c.width, c.height));
        CAreaBankButton* bank = mid->GetBankButton();
        CAreaProgrammerButtons* buttons = mid->GetProgrammerButtons();
        CAreaCommandLine* line = mid->GetCommandLine();
        EXPECT_EQ(bank->GetVisible(), !c.compact);
        // The bank's place is checked in the compact layout too, where it is hidden: it is still
        // laid out over the full width.
        EXPECT_EQ(bank->GetRect(), RectOf(0, 0, c.width, CAreaBankButton::c_height));
        // Without a keypad the pointer is null and the section has one child fewer; it is not
        // merely hidden. A keypad pointer fetched before a resize must therefore be fetched again.
        EXPECT_EQ(mid->GetKeypad() != nullptr, c.keypad);
        EXPECT_EQ(mid->GetCountArea(), c.keypad ? 4u : 3u);
        if (c.compact) {
            // For 252 a third is 84. The keys stand at 168, and the command line gets 252 - 84 - 2
            // = 166, which leaves a gap of 2 between them.
            const int third = c.width / 3;
            EXPECT_EQ(buttons->GetRect(), RectOf(c.width - third, 2, third, std::max(0, c.height - 2)));
            EXPECT_EQ(line->GetRect(), RectOf(0, 2, std::max(0, c.width - third - 2), std::max(0, c.height - 2)));
            // The empty section is left out because its parts still start at top 2, below a
            // section with no height.
            if (c.width > 0) {
                // Inside the section, and the keys right of the command line.
                EXPECT_LE(buttons->GetRect().GetRight(), c.width);
                EXPECT_LE(buttons->GetRect().GetBottom(), c.height);
                EXPECT_LE(line->GetRect().GetRight(), buttons->GetLeft());
            }
            continue;
        }
        EXPECT_EQ(buttons->GetRect(), RectOf(c.width - 158, c.height - 204, 162, 204));
        const int keypad = c.keypad ? static_cast<int>(mid->GetKeypad()->GetWidth()) : 0;
        // The command line ends 4 pixels before the keypad, or before the 162 kept for the keys
        // when there is no keypad. For 451 wide that is 451 - 162 - 0 - 4 = 285.
        EXPECT_EQ(line->GetRect(), RectOf(0, c.height - 204, c.width - 162 - keypad - 4, 204));
        if (c.keypad) {
            EXPECT_EQ(mid->GetKeypad()->GetTopLeft(), CPoint(c.width - 162 - keypad, c.height - 204));
            EXPECT_TRUE(mid->GetKeypad()->GetVisible());
        }
    }
}

TEST_F(AreaMidSection, CompactKeysStackInOneColumnAndEveryKeyIsIgnored) {
    CAreaMidSection* mid = Mid();
    mid->SetRect(RectOf(90, 700, 252, 306));
    CAreaProgrammerButtons* buttons = mid->GetProgrammerButtons();
    ASSERT_EQ(buttons->GetWidth(), 84u);
    const std::vector<CArea2*>& column = buttons->GetColumnOrder();
    const char* order[] = {"Dump", "Release", "Blind", "Record", "Highlight",
                           "Load", "Rename",  "Edit",  "Shift",  "Knockout"};
    // The count is asserted and not just expected, since the loop below indexes the ten labels by
    // the size of the column.
    ASSERT_EQ(column.size(), 10u);
    // The start of -1 lets the first key stand at 0 and still pass the strict comparison. Every
    // later key must stand lower than the one before.
    int top = -1;
    for (unsigned i = 0; i < column.size(); ++i) {
        // The column is a list of plain areas, and this cast is not checked at run time. It relies
        // on every entry being an LED key.
        const auto* button = static_cast<CAreaButtonLed*>(column[i]);
        EXPECT_EQ(button->GetLabel(), order[i]);
        EXPECT_EQ(button->GetWidth(), 84u);
        EXPECT_EQ(button->GetLeft(), 0);
        EXPECT_GT(button->GetTop(), top);
        top = button->GetTop();
    }
    // The column fills the keys' area.
    EXPECT_EQ(column.back()->GetBottom(), static_cast<int>(buttons->GetHeight()));
    // Hiding and showing keeps the compact bank hidden.
    mid->SetVisible(false);
    mid->SetVisible(true);
    // Showing the section again must not simply show every child, or the bank would appear on top
    // of the compact layout.
    EXPECT_FALSE(mid->GetBankButton()->GetVisible());

    // The keys are offered to the section directly, so this shows what the section itself does
    // with them. Even 127, which the programmer keys take when it comes in through the top area,
    // is left alone here.
    for (int key : {97, 13, 8, 127}) {
        bool handled = false;
        mid->OnKeyDown(key, handled);
        mid->OnKeyUp(key, handled);
        EXPECT_FALSE(handled) << key;
    }
    EXPECT_TRUE(Sent().empty());
}

// The fixture adds nothing, but TEST_F names the suite after the class, so the command line gets a
// suite of its own.
class AreaCommandLine : public CConsoleTest {};

TEST_F(AreaCommandLine, RowsFitTheHeightAndAreBuiltEmptyOnEveryResize) {
    auto* line = Place(new CAreaCommandLine(m_top.get(), m_root.get()), 0, 0, 300, 60);
    // The frame takes 3 pixels on each side: 300 - 6 = 294 and 60 - 6 = 54.
    EXPECT_EQ(line->GetClientRect(), RectOf(3, 3, 294, 54));
    ASSERT_EQ(line->GetCountRow(), 2u);
    EXPECT_EQ(line->GetRow(0)->GetRect(), RectOf(3, 10, 294, 20));
    EXPECT_EQ(line->GetRow(1)->GetRect(), RectOf(3, 31, 294, 20));
    line->UpdateObserver(m_root->GetCommandLine(), 3);
    line->SetRect(RectOf(0, 0, 300, 61));
    ASSERT_EQ(line->GetCountRow(), 2u);
    EXPECT_EQ(line->GetRow(1)->GetLabel(), "");
    // The pairs stand at the limits where a row is gained. They all agree with (height - 10) / 21
    // rounded down: 30 gives 0, 31 gives 1, 51 still 1, 52 gives 2, and 204 gives 194 / 21 = 9.
    const std::pair<int, unsigned> heights[] = {{0, 0}, {30, 0}, {31, 1}, {51, 1}, {52, 2}, {204, 9}};
    for (const auto& [height, rows] : heights) {
        line->SetRect(RectOf(0, 0, 300, height));
        EXPECT_EQ(line->GetCountRow(), rows) << height;
    }
    line->SetRect(RectOf(0, 0, 0, 0));
    // The inset would make the size 0 - 6 = -6. The corner stays at 3, 3 and the size is held at
    // zero.
    EXPECT_EQ(line->GetClientRect(), RectOf(3, 3, 0, 0));
}

TEST_F(AreaCommandLine, TheNewestLineIsAtTheBottomAfterTheNextDrains) {
    auto* line = Place(new CAreaCommandLine(m_top.get(), m_root.get()), 0, 0, 300, 120);
    ASSERT_EQ(line->GetCountRow(), 5u);
    CPrxCommandLine* mirror = m_root->GetCommandLine();
    // The mirror first takes over the engine's lines, so that both start from the same list before
    // anything is typed.
    mirror->Receive(KitReport(TCmdRecepient::CommandLine, {}, ncAll));
    Settle();
    mirror->Feed("1 THRU 4");
    Sent();
    ASSERT_EQ(mirror->GetItem(0), m_engine->GetCommandLine()->GetItem(0));
    const unsigned rows = line->GetCountRow();
    for (unsigned j = 0; j < rows; ++j) {
        // Item 0 is the newest line and row 0 the topmost, so the index runs backwards: of five
        // rows, row 4 shows item 0 and row 0 shows item 4.
        EXPECT_EQ(line->GetRow(j)->GetLabel(), mirror->GetItem(rows - 1 - j)) << j;
        EXPECT_EQ(line->GetRow(j)->GetAlignment(), 0);
    }
    // Comparing with the mirror alone would also pass if both were blank, so the typed text is
    // looked for as well.
    EXPECT_NE(line->GetRow(rows - 1)->GetLabel().find("1 THRU 4"), std::string::npos)
        << line->GetRow(rows - 1)->GetLabel();
}

// A screen-size change builds the console anew; the new command line shows
// the lines at once, not only after the next one.
TEST_F(AreaCommandLine, ANewCommandLineShowsTheLinesTheMirrorHolds) {
    CPrxCommandLine* mirror = m_root->GetCommandLine();
    mirror->Receive(KitReport(TCmdRecepient::CommandLine, {}, ncAll));
    Settle();
    mirror->Feed("1 THRU 4");
    Sent();
    mirror->Feed("AT FULL");
    Sent();
    // Both lines were fed before any command line existed, so no notice can have filled these
    // rows; the new area has to read the mirror itself. The second pass does the same with only
    // two rows.
    for (const auto& [height, rows] : {std::pair<int, unsigned>{120, 5u}, {61, 2u}}) {
        auto* line = Place(new CAreaCommandLine(m_top.get(), m_root.get()), 0, 0, 300, height);
        ASSERT_EQ(line->GetCountRow(), rows);
        for (unsigned j = 0; j < rows; ++j) {
            EXPECT_EQ(line->GetRow(j)->GetLabel(), mirror->GetItem(rows - 1 - j)) << j;
        }
        EXPECT_NE(line->GetRow(rows - 1)->GetLabel().find("AT FULL"), std::string::npos);
        // The area is taken out again so that the next pass does not build its command line beside
        // this one.
        m_top->RemoveArea(line);
    }
}

} // namespace area_mid_section_test
