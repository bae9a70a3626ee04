// The general options against the real engine, its settings, astronomic
// clock and the mirrors, with the real language manager.

#include "gui/screens/ScreenTestSupport.h"

#include "app/Language.h"
#include "app/LanguageManager.h"
#include "engine/action/AstronomicClock.h"
#include "engine/common/Options.h"
#include "gui/screens/options/ViewOptionsGeneral.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/ToolkitPages.h"
#include "gui/toolkit/dialogs/DialogString.h"
#include "proxy/core/PrxAstronomicClock.h"
#include "proxy/core/PrxOptions.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace view_options_general_test {

namespace fs = std::filesystem;
using L = CLocationText;

// One cell as a list asks for it.
struct SGeneralCell {
    // The fields are the out parameters of OnGetCell. A fresh cell has empty text and is not
    // selected, so a row for which the view fills in nothing reads as empty text.
    std::string text;
    CColour8 colour;
    bool selected = false;
    std::vector<COrvelImage> icons;
};

// Each test builds the page with Show, acts on its widgets or calls its handlers directly, and
// then looks in three places: the commands taken from Sent or SentOf, the engine's own state, and
// what the page shows. A command needs a Pump before the engine and the page are compared. Tests
// that want languages create the manager before Show; the others run with a null manager.
class ViewOptionsGeneralTest : public CScreenTest {
protected:
    // The language flags' glyph page, which the program loads at its start;
    // the suite must not rely on another suite having loaded it.
    static void SetUpTestSuite() { CScreenTest::SetUpTestSuiteWithGlyphs(); }
    // The base set-up goes first because Mirror, at the end, works through m_root.
    void SetUp() override {
        CScreenTest::SetUp();
        // The monitor size is static and outlives the test, so it is kept here and put back in
        // TearDown.
        m_monitor = {CApp::i_monitor_width, CApp::i_monitor_height};
        // The dummy driver's one mode.
        CApp::i_monitor_width = 1024;
        // With 1024x768 only the smallest listed size fits; 1280x800 is already too large. The
        // grey rows expected by the screen size test depend on these two values.
        CApp::i_monitor_height = 768;
        Mirror();
    }
    // The order matters: the page goes with m_top while the language manager and the engine still
    // exist, then the manager is deleted, and the base class is torn down last.
    void TearDown() override {
        m_top.reset();
        CApp::i_monitor_width = m_monitor.first;
        CApp::i_monitor_height = m_monitor.second;
        // Tests that made no manager get here with a null pointer, for which delete does nothing.
        delete CApp::i_language_man;
        // Without this the next test would start with a dangling pointer instead of no manager.
        CApp::i_language_man = nullptr;
        CScreenTest::TearDown();
    }
    // Hands both mirrors a report of all their values directly, so that the page finds the
    // engine's state from its first paint on.
    void Mirror() {
        m_root->GetOptions()->Receive(KitReport(TCmdRecepient::Options, {}, ncAll));
        m_root->GetAstronomicClock()->Receive(KitReport(TCmdRecepient::AstronomicClock, {}, ncAll));
        Settle();
    }
    // The shipped English and a small second language.
    void Languages() {
        // HOME has to be set, since a path cannot be built from a null pointer.
        const fs::path file = fs::path(std::getenv("HOME")) / "Test.xml";
        // The stream is a temporary that ends with this statement, which flushes and closes the
        // file. LoadFile below therefore reads it complete.
        std::ofstream(file) << R"(<show><languages><language label="Test">)"
                               R"(<phrase ref="language">sprache</phrase><phrase ref="Latitude">Breite</phrase>)"
                               R"(<phrase ref="Change">Aendern</phrase><phrase ref="Auto save">Sichern</phrase>)"
                               R"(<phrase ref="UTC">Weltzeit</phrase></language></languages></show>)";
        // The static pointer owns the manager until TearDown deletes it.
        CApp::i_language_man = new CLanguageManager(true);
        // The languages directory is looked up beside the fonts directory: with LANTARA_TEST_FONTS
        // at /data/fonts this gives /data/languages/English.xml. A trailing slash in the variable
        // would give /data/fonts/languages instead.
        CApp::i_language_man->LoadFile(fs::path(std::getenv("LANTARA_TEST_FONTS")).parent_path() / "languages" /
                                       "English.xml");
        // Loaded after English, which puts "Test" in row 1 of the list; the language test counts
        // on that order.
        CApp::i_language_man->LoadFile(file);
        CApp::i_language_man->SetSelected("English");
    }
    void Show() {
        m_view = Place(new CViewOptionsGeneral(m_top.get(), m_root.get()), 0, 0, 1200, 460);
        // Hiding first makes the next call a real change from hidden to shown, whatever state the
        // view was created in.
        m_view->SetVisible(false);
        m_view->SetVisible(true);
        Pump();
        // The result is dropped on purpose. Reading takes the commands out of the log, so a test
        // afterwards sees just those its own actions caused.
        Sent();
    }
    // Asks the view for column 0 directly, without painting. The row is passed on unchecked, so a
    // test can also ask for one past the end.
    SGeneralCell Cell(CAreaGrid* grid, unsigned row) const {
        SGeneralCell cell;
        m_view->OnGetCell(grid, 0, row, cell.text, cell.colour, cell.selected, cell.icons);
        return cell;
    }
    // Calls the press and release handlers themselves, so neither the button's place on the screen
    // nor anything lying over it matters.
    static void Click(CAreaButtonSoft* button) {
        button->ClickDown();
        button->ClickUp();
    }
    // "Change", the text typed into the dialog, OK.
    void Type(L::TLocation location, const std::string& text) {
        // The dialog comes into being with this click, so its pointer is fetched afterwards and
        // for each opening anew.
        Click(m_view->GetChange(location));
        CDialogString* dialog = m_view->GetDialog();
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_NE(dialog, nullptr);
        dialog->Set(text);
        Click(dialog->GetOkButton());
        // The dialog is expected to be gone after this Pump, so its pointer must not be used any
        // more.
        Pump();
        EXPECT_EQ(m_view->GetDialog(), nullptr);
    }

    CViewOptionsGeneral* m_view = nullptr;
    std::pair<uint32_t, uint32_t> m_monitor;
};

TEST_F(ViewOptionsGeneralTest, ScreenSizesInOrderGreyWhenTooLargeForTheMonitor) {
    Show();
    // The index is the grid row. The names in rows 4 to 6 contain the multiplication sign, the
    // others a plain x, and the comparison is exact.
    const char* texts[] = {"XGA (1024x768)",     "WXGA (1280x800)",     "SXGA (1280x1024)",
                           "WXGA TV (1366x768)", "HD+ (1600×900)",      "Full HD (1920×1080)",
                           "UXGA (1920×1200)",   "Quad HD (2560x1440)", "FULL-SCREEN"};
    CAreaGrid* sizes = m_view->GetSizeList();
    EXPECT_EQ(sizes->GetRows(), 9u);
    EXPECT_EQ(sizes->GetCaption(0), "SCREEN SIZE");
    // The expectations below need this start: row 1 is then both the selected size and one that is
    // too large for the monitor.
    ASSERT_EQ(m_root->GetOptions()->GetScreenSize(), ssWxga);
    for (unsigned row = 0; row < 9; ++row) {
        SCOPED_TRACE(row);
        const SGeneralCell cell = Cell(sizes, row);
        EXPECT_EQ(cell.text, texts[row]);
        EXPECT_EQ(cell.selected, row == 1);
        // Row 0 fits the monitor exactly. Rows 1 to 7 exceed it in at least one direction, and row
        // 8, full screen, is available on a monitor of any size.
        const bool grey = row > 0 && row < 8;
        // Comparing two truth values checks both ways: an unavailable row must be grey, and an
        // available one must not be.
        EXPECT_EQ(cell.colour == CViewOptionsGeneral::c_colour_unavailable, grey);
    }
    // Grey, grey and selected, then two that are taken.
    for (const unsigned row : {5u, 1u}) {
        m_view->OnSelect(sizes, 0, row);
        EXPECT_TRUE(SentOf(TCmdCommand::ccSetScreenSize).empty()) << row;
    }
    m_view->OnSelect(sizes, 0, 8);
    auto sent = SentOf(TCmdCommand::ccSetScreenSize);
    ASSERT_EQ(sent.size(), 1u);
    // The size travels as the decimal number of its enum value, not as its name.
    EXPECT_EQ(sent[0].argument1, std::to_string(ssFullScreen));
    m_view->OnSelect(sizes, 0, 0);
    // Both the engine's option and the page's marked row are read next, so the command and the
    // report that answers it need time to pass.
    Pump(2);
    EXPECT_EQ(m_engine->GetOptions()->GetScreenSize(), ssXga);
    EXPECT_TRUE(Cell(sizes, 0).selected);
    // A size that is selected and fits is drawn in the view's brush colour, unlike the selected
    // but grey row at the start.
    EXPECT_EQ(Cell(sizes, 0).colour, m_view->GetColourBrush());
    // The selected size, which fits, sends nothing again.
    Sent();
    m_view->OnSelect(sizes, 0, 0);
    EXPECT_TRUE(SentOf(TCmdCommand::ccSetScreenSize).empty());
}

TEST_F(ViewOptionsGeneralTest, LocationTextsAreReadStrictlyBeforeTheyAreSent) {
    struct SCase {
        L::TLocation location;
        const char* text;
        bool sent;
        double value;
    };
    // Ten thousand nines are far beyond the range of a double, which ends near 1.8e308. The string
    // has to outlive the table, which keeps only its c_str pointer.
    const std::string huge(10000, '9');
    // A number at the start is enough, so "52.3abc" gives 52.3, while a text without one is
    // refused, as are "nan" and "inf". Latitude ends at 90 and longitude at 180 on either side,
    // the ends included. UTC is cut to whole hours, so "5.5" gives 5; +14 is taken, 15 and -13 are
    // refused.
    const SCase cases[] = {
        {L::loLatitude, "52.3", true, 52.3},
        {L::loLatitude, "52.3abc", true, 52.3},
        {L::loLatitude, "abc", false, 0},
        {L::loLatitude, "", false, 0},
        {L::loLatitude, "nan", false, 0},
        {L::loLatitude, "inf", false, 0},
        {L::loLatitude, "-inf", false, 0},
        {L::loLatitude, "91", false, 0},
        {L::loLatitude, "1e999", false, 0},
        {L::loLatitude, "-90", true, -90},
        {L::loLongitude, "-0.12", true, -0.12},
        {L::loLongitude, "-181", false, 0},
        {L::loLongitude, "180", true, 180},
        {L::loUtc, "+2", true, 2},
        {L::loUtc, "-5", true, -5},
        {L::loUtc, "5.5", true, 5},
        {L::loUtc, "15", false, 0},
        {L::loUtc, "99999999999", false, 0},
        {L::loUtc, "-13", false, 0},
        {L::loUtc, "+14", true, 14},
        {L::loLatitude, huge.c_str(), false, 0},
        {L::loUtc, huge.c_str(), false, 0},
    };
    for (const SCase& c : cases) {
        // Only the first 20 characters go into the trace, or a failure in one of the long cases
        // would print ten thousand digits.
        SCOPED_TRACE(std::to_string(c.location) + " " + std::string(c.text).substr(0, 20));
        // This value lies outside all three ranges. A refused text has to leave it untouched,
        // which shows that Read writes its result only on success.
        double value = -1234.0;
        EXPECT_EQ(CLocationText::Read(c.location, c.text, value), c.sent);
        // Degrees travel as floats.
        EXPECT_NEAR(value, c.sent ? c.value : -1234.0, 1e-5);
    }
    double value = 0.0;
    // Four characters and 9996 more make 10000. Read does not refuse a text for its length,
    // whereas the dialog keeps its Ok off for one of that size.
    EXPECT_TRUE(CLocationText::Read(L::loLatitude, "52.3" + std::string(9996, 'x'), value));
    // As a float, 52.3 is about 52.2999992, which is less than 1e-6 away and well within this
    // tolerance.
    EXPECT_NEAR(value, 52.3, 1e-5);
}

TEST_F(ViewOptionsGeneralTest, ChangeOpensTheDialogAndOnlyAReadableNewValueGoesOut) {
    Show();
    struct SCase {
        L::TLocation location;
        const char* caption;
        const char* text;
        TCmdCommand command;
        float value;
    };
    // Each text must differ from what the clock holds at that moment, because an unchanged value
    // sends nothing.
    const SCase cases[] = {
        {L::loLatitude, "SET LATITUDE", "52.3", TCmdCommand::ccSetLatitude, 52.3f},
        {L::loLongitude, "SET LONGITUDE", "-0.12", TCmdCommand::ccSetLongitude, -0.12f},
        // The clock starts at +2.
        {L::loUtc, "SET UTC", "+3", TCmdCommand::ccSetUtc, 3.0f},
    };
    // Each round goes through four openings of the dialog: cancelled, confirmed, confirmed with
    // the same value, and refused. The order matters, since the third needs the value that the
    // second has set.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.caption);
        Click(m_view->GetChange(c.location));
        CDialogString* dialog = m_view->GetDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), c.caption);
        // The dialog opens with the field's present text, not empty.
        EXPECT_EQ(dialog->Get(), m_view->GetField(c.location)->GetText());
        // Cancel changes nothing.
        dialog->Set(c.text);
        Click(dialog->GetCancelButton());
        Pump();
        EXPECT_EQ(m_view->GetDialog(), nullptr);
        EXPECT_TRUE(SentOf(c.command).empty());
        Type(c.location, c.text);
        const auto sent = SentOf(c.command);
        ASSERT_EQ(sent.size(), 1u);
        // The argument is compared as a number, so the count of decimals it is sent with does not
        // matter.
        EXPECT_NEAR(std::stof(sent[0].argument1), c.value, 1e-4);
        // The mirror must hold the new value before it is typed again. Otherwise the second
        // attempt would be compared with the old value and sent.
        Pump(2);
        // The clock's mirror's rule: the same value again sends nothing.
        Type(c.location, c.text);
        EXPECT_TRUE(SentOf(c.command).empty());
        // Refused in the dialog, whose Ok stays off.
        Click(m_view->GetChange(c.location));
        m_view->GetDialog()->Set("abc");
        EXPECT_FALSE(m_view->GetDialog()->GetOkButton()->GetEnabled());
        // The click on the disabled button is part of the check: it must neither send a command
        // nor close the dialog.
        Click(m_view->GetDialog()->GetOkButton());
        Pump();
        EXPECT_TRUE(SentOf(c.command).empty());
        // The refused dialog is still open here and has to be closed before the next round opens
        // its own.
        m_view->ClosePopup();
    }
    // The fields format the clock's value and do not repeat the typed text: 52.3 becomes "52.30",
    // and a positive UTC offset carries its sign.
    EXPECT_EQ(m_view->GetField(L::loLatitude)->GetText(), "52.30");
    EXPECT_EQ(m_view->GetField(L::loLongitude)->GetText(), "-0.12");
    EXPECT_EQ(m_view->GetField(L::loUtc)->GetText(), "+3");
    EXPECT_NEAR(m_engine->GetAstronomicClock()->GetLatitude(), 52.3f, 1e-4);
    // A text the dialog refuses as too long never reaches the clock.
    Click(m_view->GetChange(L::loLatitude));
    // The digits alone would pass as a number, so this differs from the "abc" case, where nothing
    // can be read at all.
    m_view->GetDialog()->Set(std::string(10000, '1'));
    EXPECT_FALSE(m_view->GetDialog()->GetOkButton()->GetEnabled());
    Click(m_view->GetDialog()->GetOkButton());
    Pump();
    EXPECT_TRUE(SentOf(TCmdCommand::ccSetLatitude).empty());
    m_view->ClosePopup();
}

TEST_F(ViewOptionsGeneralTest, SunTimesFollowTheClockAndTypedTextIsNeverApplied) {
    Show();
    const std::string sunrise = m_view->GetSunrise()->GetText();
    // Five characters, as in "01:23". The check also rules out that the next line compares two
    // empty texts.
    ASSERT_EQ(sunrise.size(), 5u);
    EXPECT_EQ(sunrise, m_engine->GetAstronomicClock()->GetSunrise().GetLabel24(true, false, false));
    // Plants a text in the field and then calls the handler that an edit would reach. The sun
    // times are results of the clock, so there is nothing to send.
    m_view->GetSunrise()->SetText("01:23", false, true);
    m_view->OnChange(m_view->GetSunrise());
    // Sent without a filter covers every command, not just those for the clock.
    EXPECT_TRUE(Sent().size() == 0u);
    // The new latitude brings a report from the clock, and with it the planted "01:23" must give
    // way to the calculated time.
    Type(L::loLatitude, "60");
    Pump(2);
    // The expected time comes from the engine, since sunrise depends on the place and the date and
    // cannot be written here as a constant.
    const std::string moved = m_engine->GetAstronomicClock()->GetSunrise().GetLabel24(true, false, false);
    EXPECT_EQ(m_view->GetSunrise()->GetText(), moved);
    EXPECT_EQ(m_view->GetSunset()->GetText(),
              m_engine->GetAstronomicClock()->GetSunset().GetLabel24(true, false, false));
}

TEST_F(ViewOptionsGeneralTest, CheckBoxesSendTheirNewState) {
    Show();
    struct SCase {
        CAreaCheckbox* box;
        TCmdCommand command;
    };
    const SCase cases[] = {{m_view->GetSounds(), TCmdCommand::ccSetAudioOutEnabled},
                           {m_view->GetUpdates(), TCmdCommand::ccSetCheckUpdates},
                           {m_view->GetAutoSave(), TCmdCommand::ccSetAutoSave}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.box->GetLabel());
        // Two clicks cover both directions whatever state the box starts in, and leave the option
        // as it was.
        for (int i = 0; i < 2; ++i) {
            const bool before = c.box->GetOn();
            c.box->ClickDown();
            c.box->ClickUp();
            const auto sent = SentOf(c.command);
            ASSERT_EQ(sent.size(), 1u);
            // The command carries the state after the click: a box that was on sends "Off".
            EXPECT_EQ(sent[0].argument1, before ? "Off" : "On");
            // The next round reads GetOn again, so the change has to come back to the box first.
            Pump(2);
        }
    }
    EXPECT_EQ(m_engine->GetOptions()->GetAutoSave(), m_view->GetAutoSave()->GetOn());
}

TEST_F(ViewOptionsGeneralTest, LayoutThreeColumnsTenRowsIndentedBoxesAndButtons) {
    Show();
    const int width = 1200;
    // Three columns with two gaps of 4: (1200 - 8) / 3 gives 397. The second column then starts at
    // 401 and the third at 802.
    const int column = (width - 2 * 4) / 3;
    EXPECT_NEAR(m_view->GetLanguageList()->GetLeft(), 0, 1);
    EXPECT_NEAR(m_view->GetLanguageList()->GetWidth(), column, 1);
    EXPECT_NEAR(m_view->GetSizeList()->GetLeft(), column + 4, 1);
    const CAreaEditField* latitude = m_view->GetField(L::loLatitude);
    const int left = latitude->GetLeft();
    EXPECT_NEAR(left, 2 * (column + 4), 2);
    // The fields take 70 percent of the column less one gap, here 0.7 * 393, cut to 275. The rest
    // is left to the "Change" buttons.
    const int narrow = static_cast<int>(0.7 * (column - 4));
    EXPECT_NEAR(latitude->GetWidth(), narrow, 1);
    // Ten rows have nine gaps of 4 between them, so adding one more gap to the height gives the
    // distance from top to top: 464 / 10 = 46.4. Row 9 then starts at 417.6.
    const double pitch = (460.0 + 4) / 10;
    // The index is the row number. A null entry is a row left blank between two groups and is
    // skipped below.
    const CArea2* rows[] = {latitude,
                            m_view->GetField(L::loLongitude),
                            m_view->GetField(L::loUtc),
                            nullptr,
                            m_view->GetSunrise(),
                            m_view->GetSunset(),
                            nullptr,
                            m_view->GetSounds(),
                            m_view->GetUpdates(),
                            m_view->GetAutoSave()};
    for (int i = 0; i < 10; ++i) {
        if (rows[i] != nullptr) {
            EXPECT_NEAR(rows[i]->GetTop(), i * pitch, 2) << i;
        }
    }
    // Starts from the measured left edge, not the calculated one, so that the exact comparisons
    // below do not suffer from rounding. With a left edge of 802 this is 802 + 68 = 870.
    const int indent = left + static_cast<int>(0.25 * narrow);
    for (const CArea2* box :
         {static_cast<const CArea2*>(m_view->GetSounds()), static_cast<const CArea2*>(m_view->GetUpdates()),
          static_cast<const CArea2*>(m_view->GetAutoSave())}) {
        EXPECT_EQ(box->GetLeft(), indent);
        // The boxes are indented on the left only; their right edge is flush with that of the
        // fields.
        EXPECT_EQ(box->GetLeft() + static_cast<int>(box->GetWidth()), left + narrow);
    }
    for (const L::TLocation location : {L::loLatitude, L::loLongitude, L::loUtc}) {
        const CAreaButtonSoft* button = m_view->GetChange(location);
        EXPECT_EQ(button->GetTop(), m_view->GetField(location)->GetTop());
        EXPECT_EQ(button->GetLeft(), left + narrow + 4);
        // The button takes what is left of the column: with the fields at 802 it starts at 1081
        // and is 119 wide.
        EXPECT_EQ(button->GetLeft() + static_cast<int>(button->GetWidth()), width);
    }
}

// Every field and box label fits its part whole, in the size the console's
// screens have at 1024 x 768 and at 1920 x 1080, also after a resize; at
// 1920 x 1080 every label keeps its font.
TEST_F(ViewOptionsGeneralTest, LabelsFitTheirWidgetsInTheConsolesScreenSizes) {
    struct SCase {
        const char* window;
        int width;
        int height;
        bool shrunk;
    };
    // The large size comes twice, so that fonts shrunk for the small one must also grow back when
    // the page is enlarged.
    const SCase cases[] = {
        {"1920 x 1080", 1798, 687, false},
        {"1024 x 768", 902, 391, true},
        {"1920 x 1080 again", 1798, 687, false},
    };
    Show();
    // These two are left as constructed and supply the font sizes the labels have before any
    // fitting. As locals they are destroyed before TearDown resets m_top and the page with it.
    CAreaEditField plainField(m_view, false, true);
    CAreaCheckbox plainBox(m_view, true);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.window);
        m_view->SetRect(RectOf(0, 0, c.width, c.height));
        Pump();
        // Pairs each label with the unfitted font size of its own kind, since fields and boxes may
        // differ.
        std::vector<std::pair<const CAreaLabel*, unsigned>> labels;
        for (const CAreaEditField* field : {m_view->GetField(L::loLatitude), m_view->GetField(L::loLongitude),
                                            m_view->GetField(L::loUtc), m_view->GetSunrise(), m_view->GetSunset()}) {
            labels.emplace_back(field->GetLabelArea(), plainField.GetLabelArea()->GetFontSize());
        }
        for (const CAreaCheckbox* box : {m_view->GetSounds(), m_view->GetUpdates(), m_view->GetAutoSave()}) {
            labels.emplace_back(box->GetLabelArea(), plainBox.GetLabelArea()->GetFontSize());
        }
        bool anyShrunk = false;
        for (const auto& [label, plain] : labels) {
            SCOPED_TRACE(label->GetLabel());
            // An empty label would fit any width and make the checks below meaningless.
            ASSERT_FALSE(label->GetLabel().empty());
            // Lines as the label paints them: one, or wrapped in multi-line mode.
            std::vector<std::string> lines{label->GetLabel()};
            unsigned lineHeight = 0;
            if (label->GetMultiline()) {
                // Replaces the single line by the wrapped ones and sets the line height, using the
                // label's own width and font. Two lines of 12 pixels, for instance, need a label
                // at least 24 high.
                CAreaLabel::ConvertStringToLines(lines, label->GetLabel(), label->GetWidth(), label->GetFont(),
                                                 lineHeight);
                EXPECT_LE(lines.size() * lineHeight, label->GetHeight());
            }
            for (const std::string& line : lines) {
                unsigned width = 0;
                unsigned height = 0;
                label->GetTextSize(line, width, height);
                // A right-aligned label ends 5 pixels inside its area.
                EXPECT_LE(width + 5, label->GetWidth()) << line;
            }
            EXPECT_LE(label->GetFontSize(), plain);
            // Reads as an implication: a label may wrap only in the case where shrinking is
            // expected.
            EXPECT_TRUE(!label->GetMultiline() || c.shrunk);
            anyShrunk = anyShrunk || label->GetFontSize() < plain;
        }
        // In the small size one smaller label is enough, while in the large size a single one
        // fails the test.
        EXPECT_EQ(anyShrunk, c.shrunk);
    }
}

TEST_F(ViewOptionsGeneralTest, WithoutALanguageManagerTheListIsEmptyAndClicksDoNothing) {
    Show();
    EXPECT_EQ(m_view->GetLanguageList()->GetRows(), 0u);
    // Row 0 is already past the end of an empty list, and asking for it must leave the text empty.
    EXPECT_EQ(Cell(m_view->GetLanguageList(), 0).text, "");
    m_view->OnSelect(m_view->GetLanguageList(), 0, 0);
    EXPECT_TRUE(SentOf(TCmdCommand::ccSetLanguage).empty());
    // With no manager to translate it, the label shows its built-in text.
    EXPECT_EQ(m_view->GetField(L::loUtc)->GetLabel(), "UTC");
}

TEST_F(ViewOptionsGeneralTest, AClickOnALanguageSwitchesAtOnceAndLabelsFollowTheOptions) {
    Languages();
    Show();
    CAreaGrid* list = m_view->GetLanguageList();
    ASSERT_EQ(list->GetRows(), 2u);
    const SGeneralCell english = Cell(list, 0);
    EXPECT_EQ(english.text, "English");
    EXPECT_TRUE(english.selected);
    // Guards the index in the next line, which would otherwise read past an empty vector.
    ASSERT_EQ(english.icons.size(), 1u);
    // A width above zero shows that the flag came from the glyph page that SetUpTestSuite loads.
    EXPECT_GT(english.icons[0].GetWidth(), 0u);
    EXPECT_EQ(Cell(list, 1).text, "Test");
    EXPECT_FALSE(Cell(list, 1).selected);
    EXPECT_EQ(list->GetCaption(0), "LANGUAGE");
    EXPECT_EQ(m_view->GetChange(L::loLatitude)->GetLabel(), "Change");

    m_view->OnSelect(list, 0, 1);
    // No Pump comes before this check: the click itself switches the manager, and the command to
    // the options is sent besides.
    EXPECT_EQ(CApp::i_language_man->GetSelected(), "Test");
    // The file has "sprache" in lower case; the caption is shown in capitals.
    EXPECT_EQ(list->GetCaption(0), "SPRACHE");
    EXPECT_TRUE(Cell(list, 1).selected);
    const auto sent = SentOf(TCmdCommand::ccSetLanguage);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].argument1, "Test");
    // The labels wait for the options' report.
    EXPECT_EQ(m_view->GetField(L::loLatitude)->GetLabel(), "Latitude");
    // Stands in for the options' report of a changed language, which is what makes the page fetch
    // its label texts again.
    m_root->GetOptions()->Notify(ncLanguage);
    EXPECT_EQ(m_view->GetField(L::loLatitude)->GetLabel(), "Breite");
    EXPECT_EQ(m_view->GetChange(L::loUtc)->GetLabel(), "Aendern");
    EXPECT_EQ(m_view->GetAutoSave()->GetLabel(), "Sichern");
    // The second language does have a phrase for "UTC", "Weltzeit", so this shows that the label
    // is left untranslated on purpose.
    EXPECT_EQ(m_view->GetField(L::loUtc)->GetLabel(), "UTC");
    // A row past the languages: nothing sent, the list repainted.
    m_view->OnSelect(list, 0, 7);
    EXPECT_TRUE(SentOf(TCmdCommand::ccSetLanguage).empty());
}

TEST_F(ViewOptionsGeneralTest, ALanguageFileThatDoesNotReadLeavesTheListAsTheManagerHasIt) {
    const fs::path file = fs::path(std::getenv("HOME")) / "Broken.xml";
    // The inner elements are not closed, so this is not well-formed XML.
    std::ofstream(file) << "<show><languages><language label=\"Broken\"></show>";
    CApp::i_language_man = new CLanguageManager(true);
    CApp::i_language_man->LoadFile(file);
    Show();
    // English is not loaded here, so the expected count is taken from the manager and not written
    // as a number.
    EXPECT_EQ(m_view->GetLanguageList()->GetRows(), CApp::i_language_man->GetCount());
    // The explicit std::string looks the language up by its label, while the loop below uses a row
    // number.
    EXPECT_EQ(CApp::i_language_man->GetItem(std::string("Broken")), nullptr);
    for (unsigned row = 0; row < CApp::i_language_man->GetCount(); ++row) {
        EXPECT_EQ(Cell(m_view->GetLanguageList(), row).text, CApp::i_language_man->GetItem(row)->GetLabel());
    }
}

} // namespace view_options_general_test
