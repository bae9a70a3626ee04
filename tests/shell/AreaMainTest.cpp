// The root screen: its children, the console's layout by window size, typing
// into the command line and the undo and redo user events, against the real
// engine root and root proxy.

#include "ConsoleTestSupport.h"

#include "engine/dashboard/CommandLine.h"
#include "engine/dashboard/DashboardMaster.h"
#include "gui/screens/console/AreaCleanerLantaraPro.h"
#include "gui/screens/console/AreaClipboard.h"
#include "gui/screens/console/AreaDisplay.h"
#include "gui/screens/console/AreaMaster.h"
#include "gui/screens/console/AreaMidSection.h"
#include "gui/screens/console/AreaProgrammer.h"
#include "gui/screens/playback/AreaBankFader.h"
#include "gui/screens/playback/AreaPlaybackFader.h"
#include "gui/screens/playback/AreaTempo.h"
#include "gui/screens/playback/DisplayBeat.h"
#include "gui/screens/playback/Dot.h"
#include "gui/screens/programmer/XyPainter.h"
#include "gui/toolkit/AreaButtonLed.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "shell/AreaMain.h"

namespace area_main_test {

// The fixture shares its name with nothing under test: the screen itself is CAreaMain.
// CConsoleTest supplies m_root, m_engine and Sent(), which hands back the commands sent since its
// previous call, so a bare Sent() in a test throws away earlier traffic before the step being
// checked.
class AreaMain : public CConsoleTest {
protected:
    // The screen gets no parent and borrows the fixture's root. The caller holds it in a local, so
    // it is destroyed at the end of the test body, while m_root still exists.
    std::unique_ptr<CAreaMain> Main(unsigned width, unsigned height) {
        return std::make_unique<CAreaMain>(nullptr, width, height, m_root.get());
    }
    // Builds the text Sent() gives for one command to the command line. The numbers come from the
    // enums, so renumbering them does not break the tests. The text carries no argument, so it
    // cannot tell which character was fed.
    static std::string LineItem(TCmdCommand command) {
        return "item " + std::to_string(static_cast<int>(TCmdRecepient::CommandLine)) + " " +
               std::to_string(static_cast<int>(command));
    }
};

TEST_F(AreaMain, CreatesTheConsoleInOrderWithTheCleanerHidden) {
    auto main = Main(1280, 800);
    EXPECT_EQ(main->GetMyClassName(), "CAreaMain");
    EXPECT_TRUE(main->GetVisible());
    EXPECT_EQ(main->GetFontSize(), 11u);
    EXPECT_EQ(main->GetColourBrush(), CColour8(48, 48, 48, 255));
    // Child order is part of the check: index 0 is the cleaner, and the visibility test below (i
    // != 0) relies on it standing first.
    const std::vector<CArea2*> expected = {main->GetCleaner(),   main->GetDisplay(),    main->GetProgrammer(),
                                           main->GetBankFader(), main->GetMidSection(), main->GetMaster(),
                                           main->GetClipboard()};
    // Fatal on purpose, because the loop below would otherwise ask for children that may not
    // exist.
    ASSERT_EQ(main->GetCountArea(), expected.size());
    for (unsigned i = 0; i < expected.size(); ++i) {
        ASSERT_NE(expected[i], nullptr);
        EXPECT_EQ(main->GetItemArea(i), expected[i]);
        EXPECT_EQ(expected[i]->GetVisible(), i != 0) << i;
    }
    EXPECT_EQ(main->GetCleaner()->GetMyClassName(), "CAreaCleanerLantaraPro");
    EXPECT_EQ(main->GetBankFader()->GetMyClassName(), "CAreaBankFader");
    EXPECT_EQ(main->GetRoot(), m_root.get());
    // The process-wide painter exists before any console.
    EXPECT_EQ(g_xy_painter.GetMarker().GetPixel(2, 2), CColour8(208, 208, 208, 255));
}

// The sizes sit in pairs on either side of a limit, and the limits are exclusive: height 700 gives
// 55 percent and 701 gives 60. Width and height both count: 1501 x 801 gives 65, but 1501 x 800
// falls back to 60. A narrow, tall window has its own value, 66 at 1500 x 901, and a size of zero
// still yields 55.
TEST_F(AreaMain, TopBandByWindowSize) {
    const struct {
        unsigned width;
        unsigned height;
        unsigned percent;
    } cases[] = {
        {1024, 700, 55},  {1024, 701, 60},  {1500, 900, 60},  {1500, 901, 66},  {1501, 801, 65}, {1501, 800, 60},
        {1800, 1001, 65}, {1801, 1001, 70}, {1801, 1000, 65}, {1920, 1080, 70}, {0, 0, 55},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CAreaMain::BandPercent(c.width, c.height), c.percent) << c.width << "x" << c.height;
    }
}

struct SAreaMainLayoutCase {
    unsigned width;
    unsigned height;
    // Height of the top band in pixels: the window height times BandPercent, rounded down. For
    // 1024 x 768 that is 768 * 60 / 100 = 460.8, so 460; for 1024 x 901 it is 901 * 66 / 100 =
    // 594.66, so 594.
    int band;
    // Left and width of the bank faders, the mid-section and the programmer.
    int parts[3][2];
};

TEST_F(AreaMain, LaysOutTheConsoleByWindowSize) {
    // Apart from 1024 x 768, the three parts are equally wide with 4 pixels between them. At 1280
    // the margins and gaps take 12 pixels, and (1280 - 12) / 3 rounds down to 422, giving lefts 2,
    // 428 and 854. At 1600 and 1920 the row starts at 56: (1920 - 120) / 3 = 600. One more pixel
    // of height, 1024 x 769, is enough to leave the special 430, 252 and 336 split for equal
    // widths of 337.
    const SAreaMainLayoutCase cases[] = {
        {1024, 768, 460, {{2, 430}, {432, 252}, {686, 336}}},    {1024, 769, 461, {{2, 337}, {343, 337}, {684, 337}}},
        {1366, 768, 460, {{2, 451}, {457, 451}, {912, 451}}},    {1280, 800, 480, {{2, 422}, {428, 422}, {854, 422}}},
        {1920, 1080, 756, {{56, 600}, {660, 600}, {1264, 600}}}, {1600, 900, 585, {{56, 493}, {553, 493}, {1050, 493}}},
        {1024, 700, 385, {{2, 337}, {343, 337}, {684, 337}}},    {1024, 901, 594, {{2, 337}, {343, 337}, {684, 337}}},
    };
    for (const SAreaMainLayoutCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        auto main = Main(c.width, c.height);
        const int w = static_cast<int>(c.width);
        const int h = static_cast<int>(c.height);
        // The display fills the band between two side columns of 60 pixels. The master and the
        // clipboard take those columns but start 60 pixels down, so at 1280 x 800 the display is
        // 1160 x 480 and each column is 60 x 420.
        EXPECT_EQ(main->GetDisplay()->GetRect(), RectOf(60, 0, w - 120, c.band));
        EXPECT_EQ(main->GetMaster()->GetRect(), RectOf(0, 60, 60, c.band - 60));
        EXPECT_EQ(main->GetClipboard()->GetRect(), RectOf(w - 60, 60, 60, c.band - 60));
        CArea2* parts[] = {main->GetBankFader(), main->GetMidSection(), main->GetProgrammer()};
        for (unsigned i = 0; i < 3; ++i) {
            // The lower parts begin where the band ends and stop 2 pixels above the window's
            // bottom edge: 768 - 460 - 2 = 306.
            EXPECT_EQ(parts[i]->GetRect(), RectOf(c.parts[i][0], c.band, c.parts[i][1], h - c.band - 2)) << i;
            // Every part inside the window, each next one right of the last.
            EXPECT_LE(parts[i]->GetRect().GetRight(), w) << i;
            if (i > 0) {
                // Touching is allowed: at 1024 x 768 the bank faders end at 2 + 430 = 432, exactly
                // where the mid-section starts.
                EXPECT_LE(parts[i - 1]->GetRect().GetRight(), parts[i]->GetLeft()) << i;
            }
        }
    }
    // The mid-section the 1024 x 768 and 1366 x 768 windows give.
    EXPECT_EQ(Main(1024, 768)->GetMidSection()->GetRect(), RectOf(432, 460, 252, 306));
    EXPECT_EQ(Main(1366, 768)->GetMidSection()->GetRect(), RectOf(457, 460, 451, 306));
}

// Whether the area lies inside its parent.
bool AreaMainInside(const CArea2* area) {
    // The parent is used without a null check, so pass only areas that have one.
    const CArea2* parent = area->GetParent();
    // Positions are relative to the parent, and shared edges count as inside. The unsigned sizes
    // are cast to int so that the sums stay signed.
    return area->GetLeft() >= 0 && area->GetTop() >= 0 &&
           area->GetLeft() + static_cast<int>(area->GetWidth()) <= static_cast<int>(parent->GetWidth()) &&
           area->GetTop() + static_cast<int>(area->GetHeight()) <= static_cast<int>(parent->GetHeight());
}

TEST_F(AreaMain, OnEveryWindowTheDisplayLabelsAndTheTempoDisplayFit) {
    for (const auto& [width, height] : {std::pair{1024u, 768u}, std::pair{1366u, 768u}, std::pair{1920u, 1080u}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        auto main = Main(width, height);
        // Options brings the longest tab name.
        m_root->GetDashboardDisplay()->SetDown(ddbOptions, true);
        m_root->GetDashboardDisplay()->SetDown(ddbOptions, false);
        Sent();
        CAreaDisplay* display = main->GetDisplay();
        // Without this the fit check below could pass on shorter labels.
        ASSERT_EQ(display->GetButton(ddbTab1)->GetLabel(), "Communication");
        for (unsigned b = 0; b < CAreaDisplay::c_buttons; ++b) {
            CAreaButtonLed* button = display->GetButton(b);
            SCOPED_TRACE(button->GetLabel());
            EXPECT_TRUE(AreaMainInside(button));
            unsigned text = 0;
            unsigned line = 0;
            // Measures the label in the button's own font. Only the width is compared; the line
            // height is not checked.
            CArea2::GetTextSize(button->GetLabel(), text, line, button->GetFont());
            EXPECT_LE(text, button->GetWidth());
        }
        // The beat display with its four lamps inside the tempo area, and
        // the tempo area left of the first playback fader.
        CAreaTempo* tempo = main->GetBankFader()->GetTempo();
        CDisplayBeat* beat = tempo->GetDisplay();
        EXPECT_TRUE(AreaMainInside(beat));
        for (unsigned i = 0; i < 4; ++i) {
            EXPECT_TRUE(AreaMainInside(beat->GetDotArea(i))) << i;
        }
        // Absolute rectangles put both areas into one coordinate system, whatever their parents
        // are.
        EXPECT_LE(tempo->GetRectAbsolute().GetRight(), main->GetBankFader()->GetFader(0)->GetRectAbsolute().GetLeft());
        // The casts give the braced list a single element type, without which the loop would not
        // compile.
        for (CArea2* part : {static_cast<CArea2*>(main->GetBankFader()), static_cast<CArea2*>(main->GetMidSection()),
                             static_cast<CArea2*>(main->GetProgrammer())}) {
            EXPECT_TRUE(AreaMainInside(part));
            // The wider mid-sections let the programmer keys reach 4 pixels
            // into the gap on their right, as their layout says.
            for (unsigned i = 0; width == 1024 && i < part->GetCountArea(); ++i) {
                // Hidden children are skipped, and the width test in the loop condition makes the
                // loop run zero times on the two wider windows.
                if (part->GetItemArea(i)->GetVisible()) {
                    EXPECT_TRUE(AreaMainInside(part->GetItemArea(i))) << part->GetMyClassName() << " " << i;
                }
            }
        }
    }
}

TEST_F(AreaMain, TypedCharactersOfTheCommandLineAlphabetAreFedAndHandled) {
    auto main = Main(1280, 800);
    Sent();
    const struct {
        // A std::string, not a char pointer, because the last case is one NUL byte, which a C
        // string would turn into the empty case. The accented letter is two bytes in UTF-8 and is
        // refused, as is "ab".
        std::string text;
        bool fed;
    } cases[] = {
        {"a", true},
        {"Z", true},
        {"7", true},
        {" ", true},
        {"@", true},
        {"*", true},
        {"+", true},
        {"-", true},
        {".", true},
        {"/", true},
        {";", false},
        {"#", false},
        {"\xc3\xa9", false},
        {"ab", false},
        {"", false},
        {"\t", false},
        {std::string(1, '\0'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        bool handled = false;
        main->TextInput(c.text, handled);
        EXPECT_EQ(handled, c.fed);
        const std::vector<std::string> sent = Sent();
        if (c.fed) {
            // Exactly one feed per accepted character; a second command would fail the comparison.
            EXPECT_EQ(sent, std::vector<std::string>({LineItem(TCmdCommand::ccCommandLineFeed)}));
        } else {
            EXPECT_TRUE(sent.empty());
        }
    }
}

TEST_F(AreaMain, BackspaceAndReturnReachTheEngineCommandLineUnhandled) {
    auto main = Main(1280, 800);
    Sent();
    // One call per character, since a text such as "THRU" passed whole would be refused. The final
    // x is there for Backspace to remove.
    for (const char* text : {"1", " ", "T", "H", "R", "U", " ", "4", "x"}) {
        bool handled = false;
        main->TextInput(text, handled);
    }
    Sent();
    bool handled = false;
    // Key 8 is Backspace and 13 is Return. Both send their command yet leave handled false, so the
    // flag needs no reset between the calls.
    main->OnKeyDown(8, handled);
    EXPECT_FALSE(handled);
    EXPECT_EQ(Sent(), std::vector<std::string>({LineItem(TCmdCommand::ccCommandLineBack)}));
    main->OnKeyDown(13, handled);
    EXPECT_FALSE(handled);
    EXPECT_EQ(Sent(), std::vector<std::string>({LineItem(TCmdCommand::ccCommandLineEnter)}));
    EXPECT_NE(m_engine->GetCommandLine()->GetItem(1).find("1 THRU 4"), std::string::npos)
        << m_engine->GetCommandLine()->GetItem(1);
    // The search above would also match "1 THRU 4x", so this second one is what proves that
    // Backspace took effect before Return.
    EXPECT_EQ(m_engine->GetCommandLine()->GetItem(1).find("1 THRU 4x"), std::string::npos);
    // Space (32) sends nothing as a key, because it already arrives through TextInput; otherwise
    // one press would feed it twice.
    for (int key : {127, 27, 32, 0}) {
        main->OnKeyDown(key, handled);
        EXPECT_FALSE(handled);
    }
    EXPECT_TRUE(Sent().empty());
}

// A screen that takes the undo event itself.
class CAreaMainTestTaker : public CArea2 {
public:
    explicit CAreaMainTestTaker(CArea2* parent) : CArea2(parent, false) {}
    // Keeps a true set by an earlier screen and adds its own claim for code 8, undo.
    void OnUserEvent(int code, bool& handled) override { handled = handled || code == 8; }
};

TEST_F(AreaMain, UndoAndRedoReachTheProxyTreeOnlyWhenNoScreenTookThem) {
    auto main = Main(1280, 800);
    Sent();
    // One undoable step: the forward command sets the level to 0.3, and its undo counterpart sets
    // it to 1.0. The second is a copy of the first, so target and first argument agree and only
    // the level differs.
    CCmdMacro change;
    CCmdItem forward(TCmdRecepient::DashboardMaster, TCmdCommand::SetLevel);
    forward.SetArgument1(CArg(0u));
    forward.SetArgument2(CArg(0.3f));
    CCmdItem back = forward;
    back.SetArgument2(CArg(1.0f));
    change.Add(forward);
    change.AddUndo(back);
    m_root->SendToEngine(change);
    Sent();
    ASSERT_TRUE(m_root->CanUndo());

    // Events the root passes on or takes without action leave the history.
    // The screen on show (the cuelist manager takes the edit events) is
    // hidden, so that they reach the root; the programmer panel takes cut,
    // copy and paste (nothing is copied or programmed here, so nothing is
    // sent).
    main->GetDisplay()->SetVisible(false);
    // Codes 13, 11 and 99 come back unhandled, the other six handled. Neither group sends a
    // command or uses up the undo step.
    for (int code : {2, 3, 10, 4, 5, 6, 13, 11, 99}) {
        bool handled = false;
        main->UserEvent(code, handled);
        EXPECT_EQ(handled, code == 2 || code == 3 || code == 10 || code == 4 || code == 5 || code == 6) << code;
        EXPECT_TRUE(Sent().empty()) << code;
    }
    EXPECT_TRUE(m_root->CanUndo());

    // A visible screen that takes undo keeps it from the proxy tree.
    auto* taker = new CAreaMainTestTaker(main.get());
    main->AddArea(taker, false);
    bool handled = false;
    main->UserEvent(8, handled);
    EXPECT_TRUE(handled);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(m_root->CanUndo());
    main->RemoveArea(taker);

    // The flag is still true from the taker; without the reset the next check would pass even if
    // nobody took the event.
    handled = false;
    main->UserEvent(8, handled);
    EXPECT_TRUE(handled);
    Sent();
    // The undo value 1.0 is back in the engine, and the redo below restores 0.3. Both levels are
    // read after a Sent() call.
    EXPECT_FLOAT_EQ(m_engine->GetDashboardMaster()->GetLevel(dmlIntensity), 1.0f);
    EXPECT_TRUE(m_root->CanRedo());
    handled = false;
    main->UserEvent(9, handled);
    EXPECT_TRUE(handled);
    Sent();
    EXPECT_FLOAT_EQ(m_engine->GetDashboardMaster()->GetLevel(dmlIntensity), 0.3f);
}

TEST_F(AreaMain, AQuitMeetsNoVeto) {
    auto main = Main(1024, 768);
    bool veto = false;
    EXPECT_FALSE(main->Exit(veto));
    EXPECT_FALSE(veto);
}

TEST_F(AreaMain, WithoutARootTheConsoleStillStands) {
    // Built directly because Main() passes the fixture's root. With a null root there is no
    // cleaner, which leaves six of the usual seven children.
    CAreaMain main(nullptr, 1920, 1080, nullptr);
    EXPECT_EQ(main.GetCleaner(), nullptr);
    EXPECT_EQ(main.GetCountArea(), 6u);
    bool handled = false;
    // These calls have no result to compare; the point is that typing, Return, undo and a new
    // layout all get by without a root.
    main.TextInput("a", handled);
    main.OnKeyDown(13, handled);
    main.UserEvent(8, handled);
    main.UpdateResolution();
    // The same layout as with a root: 1920 - 120 = 1800 wide and 1080 * 70 / 100 = 756 high.
    EXPECT_EQ(main.GetDisplay()->GetRect(), RectOf(60, 0, 1800, 756));
}

} // namespace area_main_test
