// The about page: its lines from the application, painted at fixed places
// and never translated; only the caption follows the language.

#include "gui/screens/ScreenTestSupport.h"

#include "app/LanguageManager.h"
#include "gui/screens/options/WindowOptionsAbout.h"
#include "gui/toolkit/AreaCaptionBar.h"

#include <fstream>

namespace window_options_about_test {

// The page takes its texts from static values of the application, so the fixture saves them, sets
// fixed ones and puts them back. Tests read the texts from Lines directly, or place a page and
// look at the painted pixels through Ink.
class WindowOptionsAboutTest : public CScreenTest {
protected:
    void SetUp() override {
        CScreenTest::SetUp();
        m_version = CApp::i_version;
        m_application = CApp::i_application;
        m_system = CApp::i_operating_system;
        // A fixed program and system let the tests expect "LANTARAPRO" and "LINUX" on whatever
        // platform they run.
        CApp::i_application = apLantaraPro;
        CApp::i_operating_system = osLinux;
    }
    void TearDown() override {
        CApp::i_version = m_version;
        CApp::i_application = m_application;
        CApp::i_operating_system = m_system;
        delete CApp::i_language_man;
        CApp::i_language_man = nullptr;
        CScreenTest::TearDown();
    }
    // The page is placed at 0, 0, so its coordinates are also those of the screen image, which Ink
    // relies on.
    CWindowOptionsAbout* Page(int width, int height) {
        auto* page = Place(new CWindowOptionsAbout(m_top.get(), m_root.get()), 0, 0, width, height);
        page->SetVisible(true);
        return page;
    }
    // The rows and columns right of the caption bar in which the page drew
    // anything other than the background.
    struct SInk {
        // One flag for each pixel row, true where at least one pixel differs from the background.
        std::vector<bool> rows;
        // The leftmost inked column, or -1 while nothing has been found.
        int left = -1;
    };
    SInk Ink(int width, int height) {
        // A new black image for each call keeps the ink of an earlier page size out of the result.
        // It has to be at least as large as the page measured.
        m_screen = COrvelImage(1920, 1080, CColour8(0, 0, 0, 255));
        Repaint();
        // Takes the background from a pixel near the lower right corner, (1022, 458) for a page of
        // 1024 x 460. That corner must stay free of text, or every other pixel would count as ink.
        const CColour8 background = m_screen.GetPixel(CPoint(width - 2, height - 2));
        SInk ink;
        ink.rows.assign(static_cast<size_t>(height), false);
        for (int y = 0; y < height; ++y) {
            // Starting at column 55 leaves out the caption bar, whose own drawing would mark rows
            // as inked.
            for (int x = 55; x < width; ++x) {
                if (m_screen.GetPixel(CPoint(x, y)) != background) {
                    ink.rows[static_cast<size_t>(y)] = true;
                    ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                }
            }
        }
        return ink;
    }
    void Language() {
        const std::filesystem::path file = std::filesystem::path(std::getenv("HOME")) / "about-language.xml";
        // "Version" and "For" are words of the page's lines. They are translated here so that a
        // line which did go through the manager would be noticed.
        std::ofstream(file) << R"(<show><languages><language label="Test">)"
                               R"(<phrase ref="About">Info</phrase><phrase ref="Version">Fassung</phrase>)"
                               R"(<phrase ref="For">Fuer</phrase></language></languages></show>)";
        CApp::i_language_man = new CLanguageManager(true);
        CApp::i_language_man->LoadFile(file);
        CApp::i_language_man->SetSelected("Test");
    }

    CVersion m_version;
    TApplication m_application = apUnknown;
    TOperatingSystem m_system = osLinux;
};

TEST_F(WindowOptionsAboutTest, LinesNameProgramVersionSystemAndAddress) {
    CApp::i_version = CVersion(1, 0, 0);
    const auto lines = CWindowOptionsAbout::Lines();
    EXPECT_EQ(lines[0], "LANTARAPRO VERSION 1.0.0");
    EXPECT_EQ(lines[1], "FOR LINUX");
    EXPECT_EQ(lines[2], "FOR PRODUCT SUPPORT AND SOFTWARE UPDATES,");
    // Built from the application's own value, so the test holds when the address changes.
    std::string address = "PLEASE VISIT " + CApp::GetWebsite();
    std::transform(address.begin(), address.end(), address.begin(), ::toupper);
    EXPECT_EQ(lines[3], address);
    const auto notice = CApp::GetLegalNotice();
    for (unsigned i = 0; i < 4; ++i) {
        EXPECT_FALSE(notice[i].empty());
        // The longest notice line allowed, counted in bytes.
        EXPECT_LE(notice[i].size(), 62u);
        std::string upper = notice[i];
        std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
        EXPECT_EQ(lines[4 + i], upper);
    }
    // Lines must read the version at each call, and a part with two digits must appear whole.
    CApp::i_version = CVersion(1, 6, 16);
    EXPECT_EQ(CWindowOptionsAbout::Lines()[0], "LANTARAPRO VERSION 1.6.16");
}

TEST_F(WindowOptionsAboutTest, LinesStayInPlaceForAnyPageSize) {
    // The same page is measured twice, before and after a resize, so a position derived from the
    // page size would show up as a difference.
    CWindowOptionsAbout* page = Page(1024, 460);
    EXPECT_EQ(page->GetCaptionBar()->GetHeight(), 460u);
    EXPECT_EQ(page->GetCaptionBar()->GetLabel(), "ABOUT");
    const SInk small = Ink(1024, 460);
    page->SetRect(RectOf(0, 0, 1800, 900));
    EXPECT_EQ(page->GetCaptionBar()->GetHeight(), 900u);
    const SInk large = Ink(1800, 900);
    EXPECT_GE(small.left, CWindowOptionsAbout::c_text_left);
    // Glyphs may begin a little to the right of their origin, hence the margin of 3 pixels.
    EXPECT_LE(small.left, CWindowOptionsAbout::c_text_left + 3);
    EXPECT_EQ(large.left, small.left);
    // Only the first 460 rows exist in both results.
    for (int y = 0; y < 460; ++y) {
        EXPECT_EQ(small.rows[static_cast<size_t>(y)], large.rows[static_cast<size_t>(y)]) << y;
    }
    // Each line's ink starts at or just below its top; nothing between the
    // address and the notice, nothing under the last line's height.
    for (const int top : CWindowOptionsAbout::c_tops) {
        bool inked = false;
        // Ten pixel rows are enough to meet the upper part of the capitals, whatever the exact
        // font height.
        for (int y = top; y < top + 10; ++y) {
            inked = inked || small.rows[static_cast<size_t>(y)];
        }
        EXPECT_TRUE(inked) << top;
    }
    // Rows 0 to 17 lie above the first line.
    for (int y = 0; y < 18; ++y) {
        EXPECT_FALSE(small.rows[static_cast<size_t>(y)]) << y;
    }
    for (int y = 125; y < 178; ++y) {
        EXPECT_FALSE(small.rows[static_cast<size_t>(y)]) << y;
    }
    for (int y = 270; y < 460; ++y) {
        EXPECT_FALSE(small.rows[static_cast<size_t>(y)]) << y;
    }
}

TEST_F(WindowOptionsAboutTest, OnlyTheCaptionIsTranslated) {
    // Taken while there is no manager, so it holds the texts as they are without translation.
    const auto before = CWindowOptionsAbout::Lines();
    Language();
    CWindowOptionsAbout* page = Page(1024, 460);
    // The translated "Info" is shown in capitals, as "About" is without a language.
    EXPECT_EQ(page->GetCaptionBar()->GetLabel(), "INFO");
    EXPECT_EQ(CWindowOptionsAbout::Lines(), before);
}

} // namespace window_options_about_test
