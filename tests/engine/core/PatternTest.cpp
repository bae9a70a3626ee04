/*
 * Drives patterns through a test engine and checks what comes back: replies on the GUI queue,
 * modified flags, and the pixels a render leaves in a buffer. The support fixture makes a new
 * engine for each test, and draining its queue removes the reports, so a test reads what was
 * queued since the last drain. PatternPipeline adds a CPatternData that plays the caller's side: a
 * test fills in its fields, then calls a single stage or Render on a picture that is changed in
 * place. The last tests look at CPatternData alone, with no engine.
 */
#include "engine/core/PatternTestSupport.h"
#include "media/OrvelVideo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class PatternBase : public PatternTest {
protected:
    // A plain pattern (type 31) in a page of its own.
    CPattern& Plain() {
        // Built on the first call and then reused. That first call goes through PageWith, which
        // drains the GUI queue, so reports waiting at that moment are lost; call Plain() before
        // the step whose reports matter.
        if (m_plain == nullptr) {
            m_plain = PageWith({patUnknown})->GetItem(0u);
        }
        return *m_plain;
    }
    CPattern* m_plain = nullptr;
};

TEST_F(PatternBase, AnswersItsCommandsInOneMacroEach) {
    CPatternPage* page = PageWith({patGradientScan, patUnknown});
    struct Case {
        int pattern;
        TCmdCommand command;
        CArg answer;
    } const cases[] = {
        {0, TCmdCommand::GetCount, CArg(2u)},  {0, TCmdCommand::GetLabel, CArg(std::string("Gradient Scan"))},
        {0, TCmdCommand::ccGetType, CArg(7u)}, {1, TCmdCommand::ccGetType, CArg(31u)},
        {1, TCmdCommand::GetCount, CArg(0u)},
    };
    for (const Case& c : cases) {
        // The request carries 5u as its argument. The reply must hold the value from the table
        // instead, and leave its second argument at arUnknown.
        CCmdItem item = Command(TCmdRecepient::Pattern, c.command, page->GetIndex(), c.pattern, -1, CArg(5u));
        Manager().Receive(item);
        // Drained by hand because Send() flattens the macros into one list, which would hide
        // whether the reply came in one macro or in several.
        std::vector<CCmdItem> items;
        unsigned macros = 0;
        m_engine->DrainToGui([&](const CCmdMacro& macro) {
            ++macros;
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                items.push_back(macro.GetItem(i));
            }
        });
        ASSERT_EQ(macros, 1u);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].GetCommand(), c.command);
        EXPECT_EQ(items[0].GetIndexSub(), c.pattern);
        EXPECT_EQ(items[0].GetArgument1(), c.answer);
        EXPECT_EQ(items[0].GetArgument2().GetType(), arUnknown);
    }
    // Other commands and positions that do not exist bring nothing back.
    EXPECT_TRUE(Send(Command(TCmdRecepient::Pattern, TCmdCommand::Clear, 0, 0)).empty());
    // The page holds patterns 0 and 1, so 2 is one past the end; -1 and page 1 do not exist
    // either. The last request asks pattern 0 for parameter 2, although it has just reported a
    // count of 2, that is 0 and 1.
    EXPECT_TRUE(Send(Command(TCmdRecepient::Pattern, TCmdCommand::GetCount, 0, 2)).empty());
    EXPECT_TRUE(Send(Command(TCmdRecepient::Pattern, TCmdCommand::GetCount, 0, -1)).empty());
    EXPECT_TRUE(Send(Command(TCmdRecepient::Pattern, TCmdCommand::GetCount, 1, 0)).empty());
    EXPECT_TRUE(Send(Command(TCmdRecepient::PatternParameter, TCmdCommand::GetValue, 0, 0, 2)).empty());
}

TEST_F(PatternBase, SetLabelSendsAValueUpdateOnlyWhenItChanges) {
    CPattern& pattern = Plain();
    // Cleared first, so that the flag checked below can come from nothing but the SetLabel calls.
    // "Unknown" is the label the pattern already has, which is why the first call must neither
    // report nor mark it.
    pattern.SetModified(false);
    pattern.SetLabel("Unknown");
    EXPECT_TRUE(Reports().empty());
    EXPECT_FALSE(pattern.GetModified());

    std::vector<CCmdItem> items =
        Send(Command(TCmdRecepient::Pattern, TCmdCommand::SetLabel, 0, 0, -1, CArg(std::string("Wash"))));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].GetRecepient(), TCmdRecepient::Pattern);
    // The report answers under GetLabel although the request was SetLabel, so the GUI handles a
    // changed label and a queried label alike.
    EXPECT_EQ(items[0].GetCommand(), TCmdCommand::GetLabel);
    EXPECT_EQ(items[0].GetIndex(), 0);
    EXPECT_EQ(items[0].GetIndexSub(), 0);
    EXPECT_EQ(items[0].GetArgument1().GetString(), "Wash");
    EXPECT_EQ(pattern.GetLabel(), "Wash");
    EXPECT_TRUE(pattern.GetModified());
}

TEST_F(PatternBase, FindsParametersIgnoringCase) {
    CPattern& pattern = *PageWith({patMovie})->GetItem(0u);
    // Case is ignored but nothing else is: the same word with a trailing space finds nothing.
    // Saturation sits at index 3 and index 4 is already past the end.
    EXPECT_EQ(pattern.GetItem("saturation"), pattern.GetItem(3u));
    EXPECT_EQ(pattern.GetItem("SATURATION "), nullptr);
    EXPECT_EQ(pattern.GetItem(4u), nullptr);
    EXPECT_EQ(pattern.IndexOf(pattern.GetItem(2u)), 2);
    EXPECT_EQ(pattern.IndexOf(nullptr), -1);
    EXPECT_EQ(pattern.GetItem(1u)->GetIndex(), 1);
    // A parameter without an owning pattern has no position to look up, and must answer -1 instead
    // of following the null owner.
    EXPECT_EQ(CPatternParameter(nullptr).GetIndex(), -1);
}

TEST_F(PatternBase, ModifiedFlagsRollUpAndClearDownwards) {
    CPatternPage* page = PageWith({patGradientScan});
    // Adding the page and its pattern may already have raised the flags. Clearing them here ties
    // the three checks below to the one SetValue call, made at the lowest level.
    Manager().SetModified(false);
    CPattern& pattern = *page->GetItem(0u);
    pattern.GetItem("Bounce")->SetValue(CArg(true));
    EXPECT_TRUE(pattern.GetModified());
    EXPECT_TRUE(page->GetModified());
    EXPECT_TRUE(Manager().GetModified());
    pattern.SetModified(true);
    // The clear is given at the top and read at the bottom: it has to pass through page and
    // pattern to reach the Bounce parameter that was changed above.
    Manager().SetModified(false);
    EXPECT_FALSE(pattern.GetItem("Bounce")->GetModified());
    EXPECT_FALSE(Manager().GetModified());
}

TEST_F(PatternBase, DestructionReportsReleaseWithoutAPosition) {
    CPatternPage* page = PageWith({patStaticFill, patFire});
    // patFire stays on the page and must add no note of its own. The expected text is built by
    // Notes() as code@index/sub, so it reads code 6, page 0, sub-index -1.
    page->Remove(page->GetItem(0u));
    // Taken out of the list before it goes, so the sub-index is -1.
    EXPECT_EQ(Notes(Reports(), TCmdRecepient::Pattern), (std::vector<std::string>{"6@0/-1"}));
}

TEST_F(PatternBase, CalculateCenterMapsThePositionOntoPixels) {
    const CPattern& pattern = Plain();
    const COrvelImage image(5, 4, CColour8());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The expected points fit half sizes rounded down: 5 x 4 gives 2 and 2. With y pointing up,
    // (0.5, -0.5) becomes 2 + 1 and 2 + 1, so (3, 3), and (-1, -1) becomes (0, 4). NaN falls back
    // to the centre.
    struct Case {
        CCoordinate position;
        CPoint expected;
    } const cases[] = {
        {CCoordinate(1.0f, 1.0f), CPoint(4, 0)}, {CCoordinate(-1.0f, -1.0f), CPoint(0, 4)},
        {CCoordinate(0.0f, 0.0f), CPoint(2, 2)}, {CCoordinate(0.5f, -0.5f), CPoint(3, 3)},
        {CCoordinate(nan, nan), CPoint(2, 2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pattern.CalculateCenter(image, c.position), c.expected) << c.position.GetX();
    }
    EXPECT_EQ(pattern.CalculateCenter(COrvelImage(), CCoordinate(1.0f, 1.0f)), CPoint(0, 0));
}

class PatternPipeline : public PatternBase {
protected:
    // Works on a copy, so one picture can serve many zooms. The zoom stays in m_data afterwards,
    // as does any working picture the stage made there.
    COrvelImage Zoomed(const COrvelImage& picture, float zoom) {
        COrvelImage buffer(picture);
        m_data.zoom = zoom;
        Plain().ApplyZoom(m_data, buffer);
        return buffer;
    }
    CPatternData m_data;
};

TEST_F(PatternPipeline, DrawFillsWithTheColourDimmedByTheIntensity) {
    COrvelImage buffer = PatternTestPicture(3, 2);
    m_data.colour = CColour8(100, 50, 20, 40);
    // Halving 100, 50, 20 gives 50, 25, 10, while the alpha of 40 is passed through undimmed. At
    // intensity 0 the result is opaque black, so there the alpha becomes 255 and not 40.
    m_data.intensity = 0.5f;
    Plain().Draw(m_data, buffer);
    EXPECT_EQ(buffer, COrvelImage(3, 2, CColour8(50, 25, 10, 40)));
    m_data.intensity = 0.0f;
    Plain().Draw(m_data, buffer);
    EXPECT_EQ(buffer, COrvelImage(3, 2, CColour8(0, 0, 0, 255)));
}

TEST_F(PatternPipeline, ZoomKeepsOrShrinksOrMagnifiesExactly) {
    const COrvelImage picture = PatternTestPicture(8, 4);
    EXPECT_EQ(Zoomed(picture, 0.5f), picture);
    EXPECT_EQ(Zoomed(picture, std::numeric_limits<float>::quiet_NaN()), picture);
    // Fully in: the centre pixel everywhere.
    EXPECT_EQ(Zoomed(picture, 1.0f), COrvelImage(8, 4, picture.GetPixel(4u, 2u)));
    EXPECT_EQ(Zoomed(picture, 1.7f), COrvelImage(8, 4, picture.GetPixel(4u, 2u)));
    // Fully out: nothing left.
    const COrvelImage black(8, 4, CColour8(0, 0, 0, 255));
    EXPECT_EQ(Zoomed(picture, 0.0f), black);
    EXPECT_EQ(Zoomed(picture, -3.0f), black);

    // Half way in: the middle 4 x 2 doubled.
    const COrvelImage in = Zoomed(picture, 0.75f);
    // Half way out: every second pixel, centred on black.
    const COrvelImage out = Zoomed(picture, 0.25f);
    // Every source pixel differs, so a shift by one shows up. Zooming in, x = 0 reads column 2 and
    // x = 7 reads column 5. Zooming out, x = 2 reads column 0 and x = 5 reads column 6; outside
    // columns 2 to 5 and rows 1 to 2 it is black.
    for (unsigned y = 0; y < 4; ++y) {
        for (unsigned x = 0; x < 8; ++x) {
            EXPECT_EQ(in.GetPixel(x, y), picture.GetPixel(x / 2 + 2, y / 2 + 1)) << x << "," << y;
            const bool inside = x >= 2 && x < 6 && y >= 1 && y < 3;
            EXPECT_EQ(out.GetPixel(x, y), inside ? picture.GetPixel(2 * (x - 2), 2 * (y - 1)) : CColour8(0, 0, 0, 255))
                << x << "," << y;
        }
    }
}

TEST_F(PatternPipeline, RotationAboveZeroMakesTheBufferSquare) {
    const COrvelImage picture = PatternTestPicture(6, 3);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float rotation;
        // The side expected after the turn, with 0 standing for a buffer that must stay untouched.
        // A 6 x 3 picture grows to its longer side, 6 x 6, even for a turn as small as 0.001.
        unsigned side;
    } const cases[] = {{0.0f, 0}, {-0.25f, 0}, {nan, 0}, {0.25f, 6}, {0.001f, 6}, {0.999f, 6}};
    for (const Case& c : cases) {
        COrvelImage buffer(picture);
        m_data.rotation = c.rotation;
        Plain().ApplyRotation(m_data, buffer);
        if (c.side == 0) {
            EXPECT_EQ(buffer, picture) << c.rotation;
        } else {
            EXPECT_EQ(buffer.GetWidth(), c.side) << c.rotation;
            EXPECT_EQ(buffer.GetHeight(), c.side) << c.rotation;
        }
    }
    // The same turn as the image's own, through the kept working picture.
    COrvelImage buffer(picture);
    m_data.rotation = 0.3f;
    Plain().ApplyRotation(m_data, buffer);
    COrvelImage reference(picture);
    // The cast starts from 0.3f on purpose: the double literal 0.3 is a slightly different number,
    // and the exact comparison below needs both sides to turn by the same value.
    reference.RotateFluent(static_cast<double>(0.3f));
    EXPECT_EQ(buffer, reference);
}

TEST_F(PatternPipeline, FrostBlursOnlyWhenNotZero) {
    COrvelImage picture(9, 9, CColour8(0, 0, 0, 255));
    picture.SetPixel(4u, 4u, CColour8(255, 255, 255, 255));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float frost : {0.0f, nan, -1.0f}) {
        COrvelImage buffer(picture);
        m_data.frost = frost;
        Plain().ApplyFrost(m_data, buffer);
        EXPECT_EQ(buffer, picture) << frost;
    }
    COrvelImage buffer(picture);
    m_data.frost = 0.5f;
    Plain().ApplyFrost(m_data, buffer);
    COrvelImage expected(picture);
    COrvelVideo::Blur(0.5f, expected);
    EXPECT_EQ(buffer, expected);
    EXPECT_LT(buffer.GetPixel(4u, 4u).GetRed(), 255);
    EXPECT_GT(buffer.GetPixel(5u, 4u).GetRed(), 0);
}

TEST_F(PatternPipeline, RenderRunsDrawZoomRotationFrostInOrder) {
    COrvelImage buffer(6, 2, CColour8());
    m_data.colour = CColour8(200, 0, 0, 255);
    m_data.intensity = 1.0f;
    // A new CPatternData has zoom 0, which is fully out and would leave the buffer black. 0.5 is
    // the setting that keeps the picture, so a caller has to set it before rendering.
    m_data.zoom = 0.5f;
    Plain().Render(m_data, buffer);
    EXPECT_EQ(buffer, COrvelImage(6, 2, CColour8(200, 0, 0, 255)));
    m_data.rotation = 0.5f;
    Plain().Render(m_data, buffer);
    EXPECT_EQ(buffer.GetWidth(), 6);
    EXPECT_EQ(buffer.GetHeight(), 6);
}

TEST_F(PatternPipeline, TwoDatasRenderOnePatternIndependently) {
    CPatternData other;
    COrvelImage first(8, 4, CColour8());
    COrvelImage second(8, 4, CColour8());
    m_data.colour = CColour8(0, 0, 255, 255);
    m_data.intensity = 1.0f;
    m_data.zoom = 0.25f;
    other.colour = CColour8(0, 255, 0, 255);
    other.intensity = 0.5f;
    other.zoom = 0.5f;
    // The two callers take turns on one pattern, so anything the pattern kept from one Render
    // would show in the other's picture.
    for (int frame = 0; frame < 3; ++frame) {
        Plain().Render(m_data, first);
        Plain().Render(other, second);
    }
    // 255 at half intensity is 127.5, and the fraction is cut off. For the other picture, zoom
    // 0.25 shrinks 8 x 4 to 4 x 2 placed at (2, 1): (0, 0) lies on the black border and (3, 2)
    // inside.
    EXPECT_EQ(second, COrvelImage(8, 4, CColour8(0, 127, 0, 255)));
    EXPECT_EQ(first.GetPixel(0u, 0u), CColour8(0, 0, 0, 255));
    EXPECT_EQ(first.GetPixel(3u, 2u), CColour8(0, 0, 255, 255));
    // Only the zooming caller made a working picture.
    EXPECT_EQ(m_data.zoomScratch.GetWidth(), 4);
    EXPECT_EQ(other.zoomScratch.GetWidth(), 0);
}

int g_pattern_test_image_allocations = 0;

bool PatternTestCountImage() {
    ++g_pattern_test_image_allocations;
    return false;
}

TEST_F(PatternPipeline, ASteadyFrameMakesNoNewPictures) {
    m_data.colour = CColour8(0, 90, 200, 255);
    m_data.intensity = 1.0f;
    m_data.rotation = 0.25f;
    COrvelImage buffer(12, 8, CColour8());
    for (float zoom : {0.8f, 0.2f}) {
        m_data.zoom = zoom;
        // The first call turns the 12 x 8 buffer into 12 x 12, and the second is the first to
        // start from that size. Working pictures have settled after both, so the third call is the
        // one counted.
        Plain().Render(m_data, buffer);
        Plain().Render(m_data, buffer);
        g_pattern_test_image_allocations = 0;
        COrvelImage::i_fail_allocation = PatternTestCountImage;
        Plain().Render(m_data, buffer);
        // The hook is static and shared by all pictures, so it has to be taken off again; left in
        // place it would go on counting in later tests.
        COrvelImage::i_fail_allocation = nullptr;
        EXPECT_EQ(g_pattern_test_image_allocations, 0) << zoom;
        EXPECT_EQ(buffer.GetWidth(), 12);
        EXPECT_EQ(buffer.GetHeight(), 12);
    }
}

// Counts its own destructions, to show that the data destroys the scratch
// picture through the virtual destructor.
class PatternCountedImage : public COrvelImage {
public:
    explicit PatternCountedImage(int* destroyed) : m_destroyed(destroyed) {}
    ~PatternCountedImage() override { ++*m_destroyed; }

private:
    int* m_destroyed;
};

TEST(PatternData, StartsNeutralAndOwnsItsBuffers) {
    // Declared outside the inner block because the counted image writes through this pointer in
    // its destructor, which runs when data leaves that block.
    int destroyed = 0;
    {
        CPatternData data;
        EXPECT_EQ(data.duration, 1.0);
        EXPECT_EQ(data.heatWidth, 999u);
        EXPECT_EQ(data.heatHeight, 999u);
        EXPECT_EQ(data.lastType, patUnknown);
        EXPECT_TRUE(data.restart);
        EXPECT_EQ(data.zoom, 0.0f);
        data.heat = std::make_unique<uint8_t[]>(4096);
        data.scratch = std::make_unique<PatternCountedImage>(&destroyed);
    }
    // The heat rows going is checked by the leak checker.
    EXPECT_EQ(destroyed, 1);
}

TEST(PatternData, GoboIndexIsLimited) {
    CPatternData data;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float given;
        float stored;
    } cases[] = {{-0.2f, 0.0f}, {1.7f, 1.0f}, {0.25f, 0.25f}, {nan, 0.0f}, {1.0f, 1.0f}};
    // Values are held to 0 to 1: 1.7 is stored as 1 and -0.2 as 0. NaN needs care of its own,
    // since every ordered comparison with it is false and a plain range check would let it
    // through.
    for (const auto& c : cases) {
        data.SetGoboIndex(c.given);
        EXPECT_EQ(data.GetGoboIndex(), c.stored) << c.given;
    }
}

} // namespace
