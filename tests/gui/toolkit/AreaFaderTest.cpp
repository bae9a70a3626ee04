#include "FaderTestSupport.h"

#include "gui/toolkit/AreaFader.h"
#include "gui/toolkit/ToolkitPages.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>

namespace area_fader_test {

namespace fs = std::filesystem;

// The shipped cap is 64 x 32 with a white mark across rows 15 and 16.
constexpr int c_cap_width = 64;
constexpr int c_cap_height = 32;
constexpr int c_cap_mark_row = 15;

class AreaFader : public CFaderTest {
public:
    CAreaFader* Fader(bool bare = false) { return Place(new CAreaFader(m_root.get(), bare), 100, 50); }
    // Root coordinates of a point in the fader placed by Fader().
    static CPoint At(int x, int y) { return CPoint(100 + x, 50 + y); }
    // Whether the cap's mark lies on that row of the painting.
    static bool MarkAt(const COrvelImage& image, int row) {
        const CColour8 c = image.GetPixel(static_cast<unsigned>(image.GetWidth() / 2), static_cast<unsigned>(row));
        return c.GetRed() > 200 && c.GetGreen() > 200 && c.GetBlue() > 200;
    }
};

TEST_F(AreaFader, TakesItsSizeFromTheCap) {
    CAreaFader* fader = Fader();
    EXPECT_EQ(fader->GetMyClassName(), "CAreaFader");
    ASSERT_NE(fader->GetCap(), nullptr);
    EXPECT_EQ(fader->GetWidth(), static_cast<unsigned>(c_cap_width));
    EXPECT_EQ(fader->GetHeight(), 200u);
    EXPECT_TRUE(fader->GetCopyBackground());
    EXPECT_EQ(fader->GetTravelTop(), -9);
    EXPECT_EQ(fader->GetTravelBottom(), 112);

    CApp::i_retina = true;
    CAreaFader retina(nullptr, false);
    EXPECT_EQ(retina.GetWidth(), 188u);
    EXPECT_EQ(retina.GetHeight(), 400u);
    EXPECT_EQ(retina.GetTravelTop(), -16);
    EXPECT_EQ(retina.GetTravelBottom(), 225);
}

// The flag, a missing cap (a display kind the skin has no cap for): no cap,
// nothing painted, no input taken.
TEST_F(AreaFader, WithoutACapPaintsNothingAndTakesNoInput) {
    CAreaFader* bare = Fader(true);
    EXPECT_EQ(bare->GetCap(), nullptr);
    EXPECT_FALSE(bare->GetCopyBackground());
    EXPECT_EQ(bare->GetWidth(), 100u);
    EXPECT_EQ(bare->GetHeight(), 100u);
    m_root->RemoveArea(bare);

    TestHost().device = CTestToolkitHost::dvIPhone3;
    CAreaFader* missing = Fader();
    EXPECT_EQ(missing->GetCap(), nullptr);
    EXPECT_EQ(missing->GetWidth(), 94u);
    EXPECT_EQ(missing->GetHeight(), 200u);
    missing->SetType(ftTrack);

    int calls = 0;
    missing->SetOnChange(&calls, Count);
    missing->SetLevelPaint(0.5f);
    EXPECT_EQ(Paint(*missing), COrvelImage(missing->GetWidth(), missing->GetHeight(), CColour8(0, 0, 0, 255)));
    EXPECT_FALSE(Press(At(30, 100)));
    Move(At(30, 10));
    EXPECT_FALSE(Release(At(30, 10)));
    EXPECT_FALSE(Wheel(At(30, 10), 3));
    EXPECT_EQ(missing->GetLevel(), 0.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(AreaFader, TrackTypeSetsTheTravelAndStretchesTheTrack) {
    CAreaFader* fader = Fader();
    fader->SetType(ftTrack);
    EXPECT_FALSE(fader->GetCopyBackground());
    EXPECT_EQ(fader->GetImage().GetWidth(), 0);
    EXPECT_EQ(fader->GetTravelTop(), 15);
    EXPECT_EQ(fader->GetTravelBottom(), 200 - c_cap_height);
    EXPECT_EQ(fader->GetTrack().GetWidth(), 16);
    EXPECT_EQ(fader->GetTrack().GetHeight(), static_cast<int>(200 - 0.8 * c_cap_height));

    // A new height lays the track and the travel out again.
    fader->SetHeight(300);
    EXPECT_EQ(fader->GetTravelBottom(), 300 - c_cap_height);
    EXPECT_EQ(fader->GetTrack().GetHeight(), static_cast<int>(300 - 0.8 * c_cap_height));
}

// The cap shows the painted level only: pointer and wheel move the level and
// call back, the owner moves the cap.
TEST_F(AreaFader, PressOnTheCapKeepsTheGrabOffset) {
    CAreaFader* fader = Fader();
    fader->SetType(ftTrack);
    int calls = 0;
    fader->SetOnChange(&calls, Count);
    fader->SetLevelInternal(0.5f);
    fader->SetLevelPaint(0.5f);
    m_root->Validate(true);
    const float travel = static_cast<float>(fader->GetTravelBottom() - fader->GetTravelTop());
    const int capTop = fader->CapTop(0.5f);

    EXPECT_TRUE(fader->DidGrabCap(CPoint(10, capTop + 1)));
    EXPECT_FALSE(fader->DidGrabCap(CPoint(10, capTop)));
    EXPECT_FALSE(fader->DidGrabCap(CPoint(10, capTop + c_cap_height)));

    EXPECT_TRUE(Press(At(20, capTop + 25)));
    EXPECT_NEAR(fader->GetLevel(), 0.5f, 1.0f / travel);
    EXPECT_EQ(calls, 1);
    // Every move calls back, also one that changes nothing.
    Move(At(20, capTop + 25));
    Move(At(20, capTop + 25));
    EXPECT_EQ(calls, 3);
    Move(At(20, capTop + 25 - 20));
    EXPECT_NEAR(fader->GetLevel(), 0.5f + 20.0f / travel, 1.0f / travel);
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(fader->IsInvalid());
    EXPECT_EQ(fader->GetLevelPaint(), 0.5f);
    EXPECT_TRUE(Release(At(20, 0)));
    Move(At(20, 100));
    EXPECT_EQ(calls, 4);

    // The owner answers; only then does the cap move.
    fader->SetLevelPaint(fader->GetLevel());
    EXPECT_TRUE(fader->IsInvalid());
}

TEST_F(AreaFader, PressBesideTheCapPutsItsMiddleUnderThePointer) {
    CAreaFader* fader = Fader();
    fader->SetType(ftTrack);
    int calls = 0;
    fader->SetOnChange(&calls, Count);
    m_root->Validate(true);
    const int top = fader->GetTravelTop();
    const int bottom = fader->GetTravelBottom();
    EXPECT_TRUE(Press(At(5, 60)));
    EXPECT_FLOAT_EQ(fader->GetLevel(), 1.0f - static_cast<float>(60 - c_cap_height / 2 - top) / (bottom - top));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(fader->IsInvalid());
    // Past the ends the level stops at 1 and 0.
    Move(At(5, 0));
    EXPECT_EQ(fader->GetLevel(), 1.0f);
    Move(At(5, 199));
    EXPECT_EQ(fader->GetLevel(), 0.0f);
}

TEST_F(AreaFader, WheelStepsAndLimits) {
    CAreaFader* fader = Fader();
    int calls = 0;
    fader->SetOnChange(&calls, Count);
    EXPECT_TRUE(Wheel(At(10, 10), 1));
    EXPECT_FLOAT_EQ(fader->GetLevel(), 0.01f);
    TestHost().shift = true;
    Wheel(At(10, 10), 3);
    EXPECT_FLOAT_EQ(fader->GetLevel(), 0.01f + 3.0f / 3000.0f);
    TestHost().shift = false;
    TestHost().ctrl = true;
    EXPECT_FLOAT_EQ(fader->GetScrollingType(), 1.0f / 3000.0f);
    TestHost().ctrl = false;
    Wheel(At(10, 10), 500);
    EXPECT_EQ(fader->GetLevel(), 1.0f);
    Wheel(At(10, 10), -500);
    EXPECT_EQ(fader->GetLevel(), 0.0f);
    // At the end a notch still calls back.
    Wheel(At(10, 10), -1);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(fader->GetLevelPaint(), 0.0f);
}

TEST_F(AreaFader, LevelsAreLimitedToZeroToOne) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const struct {
        float given;
        float kept;
    } cases[] = {{0.25f, 0.25f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {inf, 1.0f}, {-inf, 0.0f}, {std::nanf(""), 0.0f}};
    CAreaFader* fader = Fader();
    for (const auto& c : cases) {
        fader->SetLevelInternal(0.75f);
        fader->SetLevelPaint(0.75f);
        fader->SetLevelInternal(c.given);
        fader->SetLevelPaint(c.given);
        EXPECT_EQ(fader->GetLevel(), c.kept) << c.given;
        EXPECT_EQ(fader->GetLevelPaint(), c.kept) << c.given;
    }
    m_root->Validate(true);
    fader->SetLevelPaint(0.0f);
    EXPECT_FALSE(fader->IsInvalid());
}

// Painted level 1 puts the cap's top at the travel's top, 0 at its bottom;
// with a track the cap sits one pixel right of the centre.
TEST_F(AreaFader, PaintsTheCapWhereThePaintedLevelPutsIt) {
    CAreaFader* fader = Fader();
    fader->SetType(ftTrack);
    for (const float level : {0.0f, 0.37f, 1.0f}) {
        fader->SetLevelPaint(level);
        const int top = static_cast<int>(static_cast<float>(fader->GetTravelBottom()) -
                                         static_cast<float>(fader->GetTravelBottom() - fader->GetTravelTop()) * level);
        const COrvelImage image = Paint(*fader);
        EXPECT_TRUE(MarkAt(image, top + c_cap_mark_row)) << level;
        EXPECT_FALSE(MarkAt(image, top + c_cap_mark_row - 2)) << level;
        // The cap's outline starts in column 1.
        const unsigned middle = static_cast<unsigned>(top + c_cap_height / 2);
        EXPECT_EQ(image.GetPixel(0u, middle).GetRed(), 0) << level;
        EXPECT_GT(image.GetPixel(1u, middle).GetRed(), 0) << level;
    }
    // The track shows above the cap at level 0.
    fader->SetLevelPaint(0.0f);
    const COrvelImage image = Paint(*fader);
    const CColour8 track = image.GetPixel(static_cast<unsigned>(c_cap_width / 2), 60u);
    EXPECT_EQ(track.GetRed(), 20);
}

// A fader without travel gives level 0 and paints the cap at the top; a
// skin without a track shows the cap alone, centred.
TEST_F(AreaFader, NoTravelAndNoTrack) {
    CAreaFader* fader = Fader();
    fader->SetWidthAndHeight(c_cap_width, 15 + c_cap_height, false);
    fader->SetType(ftTrack);
    ASSERT_EQ(fader->GetTravelTop(), fader->GetTravelBottom());
    fader->SetLevelInternal(0.6f);
    EXPECT_TRUE(Press(At(10, 5)));
    EXPECT_EQ(fader->GetLevel(), 0.0f);
    fader->SetLevelPaint(1.0f);
    EXPECT_TRUE(MarkAt(Paint(*fader), 15 + c_cap_mark_row));
    m_root->RemoveArea(fader);

    // A skin of its own whose cap comes for the display kind "3" and that
    // has no track of that kind.
    const fs::path folder = fs::temp_directory_path() / ("fader_skin_" + std::to_string(::getpid()));
    fs::create_directories(folder / "trackless");
    const fs::path build = fs::path(std::getenv("LANTARA_TEST_FONTS")).parent_path();
    fs::copy_file(build / "skin" / "cap.png", folder / "trackless" / "cap3.png", fs::copy_options::overwrite_existing);
    CToolkitPages::i_skin_man.Load(folder);
    CToolkitPages::i_skin_man.SetSkin("trackless");
    TestHost().device = CTestToolkitHost::dvIPhone3;
    CAreaFader* trackless = Fader();
    CToolkitPages::i_skin_man.SetSkin("lantara");
    fs::remove_all(folder);
    ASSERT_NE(trackless->GetCap(), nullptr);
    trackless->SetType(ftTrack);
    EXPECT_EQ(trackless->GetTrack().GetWidth(), 0);
    trackless->SetLevelPaint(0.0f);
    const COrvelImage image = Paint(*trackless);
    const int top = trackless->GetTravelBottom();
    EXPECT_TRUE(MarkAt(image, top + c_cap_mark_row));
    // Without a track the cap is centred: its left edge lies in column 0.
    EXPECT_GT(image.GetPixel(0u, static_cast<unsigned>(top + c_cap_height / 2)).GetRed(), 0);
    EXPECT_EQ(image.GetPixel(32u, 60u).GetRed(), 0);
}

} // namespace area_fader_test
