/*
 * Drives the image, movie, camera and text kinds frame by frame and compares the pictures they
 * draw with expected ones built here. Helpers write PNG files and a clip into a media folder under
 * HOME, and a small layer class keeps the pattern, its data and the target picture alive between
 * frames, so that caching, restarts and changes of kind can be observed. The usual order is to
 * show a kind, set its parameters by label, adjust the shared data and then draw a frame. The text
 * fixture needs a font folder named in the environment and installs its font manager before its
 * tests run, while the last test takes the manager away for its own duration.
 */
#include "PatternKindTestSupport.h"
#include "engine/matrix/patterns/PatternTextStatic.h"
#include "media/FontManager.h"
#include "media/OrvelVideo.h"
#include "media/TextRender.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// The image, movie, camera and text kinds, with pictures, clips and fonts
// the tests make or the build ships.
namespace {

const CColour8 c_media_black(0, 0, 0, 255);

std::filesystem::path MediaFolder() {
    // HOME has to be set, since the path is built straight from what getenv returns.
    const std::filesystem::path folder = std::filesystem::path(std::getenv("HOME")) / "media";
    std::filesystem::create_directories(folder);
    return folder;
}

// Every pixel differs: red x · 20, green y · 30, blue 7.
COrvelImage MediaPicture(unsigned width, unsigned height) {
    COrvelImage image(width, height, c_media_black);
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            // The casts keep the low byte. The pictures made here are at most 9 wide and 8 high,
            // so the values stay within 160 and 210 and do not wrap.
            image.SetPixel(x, y,
                           CColour8(static_cast<unsigned char>(x * 20), static_cast<unsigned char>(y * 30), 7, 255));
        }
    }
    return image;
}

std::filesystem::path MediaWritePng(const std::string& name, const COrvelImage& image) {
    const std::filesystem::path file = MediaFolder() / name;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, image.GetWidth(), image.GetHeight(), 32, SDL_PIXELFORMAT_RGBA32);
    for (unsigned y = 0; y < image.GetHeight(); ++y) {
        // The pitch counts bytes and may exceed width · 4, so the row is found through a byte
        // pointer before it is read as 32-bit pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (unsigned x = 0; x < image.GetWidth(); ++x) {
            const CColour8 c = image.GetPixel(x, y);
            row[x] = SDL_MapRGBA(surface->format, c.GetRed(), c.GetGreen(), c.GetBlue(), c.GetAlpha());
        }
    }
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void. The
    // same holds for the clip writer below.
    EXPECT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0);
    SDL_FreeSurface(surface);
    return file;
}

// 64 x 48 at 25 frames a second, 50 frames; frame i is flat with blue 5 i.
std::filesystem::path MediaWriteClip(const std::string& name) {
    const std::filesystem::path file = MediaFolder() / name;
    // Motion JPEG is lossy, so colours read back can be a few levels off. MediaFrameIndex allows
    // for that.
    cv::VideoWriter writer(file.string(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 25, cv::Size(64, 48));
    EXPECT_TRUE(writer.isOpened());
    for (int i = 0; i < 50; ++i) {
        // The matrix takes rows before columns, the other way round from cv::Size above, and the
        // scalar is in blue, green, red order. The last frame has blue 5 · 49 = 245, which still
        // fits a byte.
        writer.write(cv::Mat(48, 64, CV_8UC3, cv::Scalar(5 * i, 100, 60)));
    }
    // The writer is destroyed on return, which finishes the file before a test opens it.
    return file;
}

// The clip's frame in a flat picture, by its blue; -1 when not flat.
int MediaFrameIndex(const COrvelImage& image) {
    if (image.GetSize() == 0) {
        return -1;
    }
    const CColour8 first = image.GetPixel(0u);
    for (unsigned i = 0; i < image.GetSize(); ++i) {
        // Three levels of difference still count as flat, to absorb compression noise.
        if (std::abs(image.GetPixel(i).GetBlue() - first.GetBlue()) > 3) {
            return -1;
        }
    }
    // Rounding hides an error of two levels: blue 98 to 102 gives frame 20, while 103 gives 21. A
    // flat black picture gives 0, the same as the clip's first frame.
    return static_cast<int>(std::lround(first.GetBlue() / 5.0));
}

// A layer showing kinds frame after frame.
class CMediaLayer {
public:
    CMediaLayer(unsigned width, unsigned height) : image(width, height, c_media_black) {
        // Zoom 0.5 is the unscaled size; larger values magnify and smaller ones shrink.
        data.zoom = 0.5f;
        data.intensity = 1.0f;
        data.colour = CColour8(255, 255, 255, 255);
        data.duration = 1.0;
        // One frame lasts 0.04 s, exactly one frame of the 25 a second clip, so calls of Frame()
        // count clip frames.
        data.delta = 0.04f;
    }
    // Keeps the pattern when the type is unchanged and replaces it otherwise. Parameters live on
    // the pattern, so after a change of kind they have to be set again, while data and image carry
    // over.
    CPattern& Show(TPatternType type) {
        if (!pattern || pattern->GetType() != type) {
            pattern = CPatternFactory::Create(nullptr, type);
        }
        return *pattern;
    }
    // Show() has to come first, and the label has to name an item of the current kind, because
    // both pointers are followed unchecked.
    void Set(const char* label, const CArg& value) { pattern->GetItem(std::string(label))->SetValue(value); }
    void Frame() {
        pattern->Render(data, image);
        // Set after the drawing, so that during Render lastType still names the kind of the frame
        // before. That is how a kind can notice that another one drew in between.
        data.lastType = pattern->GetType();
    }

    std::unique_ptr<CPattern> pattern;
    // Outlives the pattern: the scratch picture, the loaded path and the restart flag stay here
    // when Show() swaps kinds.
    CPatternData data;
    COrvelImage image;
};

// The image kind's steps done on whole pictures, as written.
COrvelImage MediaWholePictureSteps(const COrvelImage& picture, const CPatternData& data, bool stretch, unsigned width,
                                   unsigned height) {
    // The scale falls from 1 at zoom 0.5 to 0 at either end, so 0.75 and 0.25 both give 0.5; the
    // branches below decide which way it is used.
    const auto s = static_cast<float>(1.0 - std::fabs(data.zoom - 0.5) * 2.0);
    const unsigned pw = picture.GetWidth();
    const unsigned ph = picture.GetHeight();
    COrvelImage a(pw, ph, c_media_black);
    // Sizes are cut to whole pixels: a 9 x 7 picture at scale 0.5 gives 4 x 3, and at zoom 0.9 the
    // scale of about 0.2 leaves 1 x 1.
    COrvelImage b(static_cast<unsigned>(static_cast<float>(pw) * s), static_cast<unsigned>(static_cast<float>(ph) * s),
                  c_media_black);
    if (data.zoom > 0.5f) {
        // Magnifying crops first: the smaller picture takes the middle of the source and is then
        // stretched back to the full size.
        b.DrawCentered(picture);
        a.StretchDraw(b, false);
    } else if (data.zoom < 0.5f) {
        // Shrinking goes the other way: the whole source is squeezed into the smaller picture,
        // which then sits in the middle of black.
        b.StretchDraw(picture, false);
        a.Fill(c_media_black, false);
        a.DrawCentered(b);
    } else {
        a.DrawCentered(picture);
    }
    if (data.rotation > 0.00001f) {
        // The turn follows the scaling and precedes the placement, so it acts on a picture of the
        // source's size, including any black border from shrinking.
        a.RotateFluent(data.rotation);
    }
    COrvelImage out(width, height, c_media_black);
    if (stretch) {
        // Stretching fills the whole target and does not use the position.
        out.StretchDraw(a, true);
    } else {
        const float x0 = static_cast<float>(static_cast<int>(width / 2) - a.GetWidth() / 2);
        const float y0 = static_cast<float>(static_cast<int>(height / 2) - a.GetHeight() / 2);
        // The position is a fraction of the target, not of the picture. Its y counts upwards while
        // rows count downwards, hence the minus.
        out.Draw(static_cast<int>(x0 + static_cast<float>(width) * data.position.GetX()),
                 static_cast<int>(y0 - static_cast<float>(height) * data.position.GetY()), a, false);
    }
    out.Dim(data.intensity);
    out.Filter(data.colour);
    return out;
}

TEST(PatternImageKind, UnscaledPictureSitsOnTheCentreMovedByWholeWidths) {
    const COrvelImage picture = MediaPicture(8, 6);
    const auto file = MediaWritePng("centre.png", picture);
    CMediaLayer layer(12, 10);
    layer.Show(patImage);
    layer.Set("Path", CArg(file));
    layer.Frame();
    for (unsigned y = 0; y < 10; ++y) {
        for (unsigned x = 0; x < 12; ++x) {
            // 8 x 6 in 12 x 10 leaves two pixels on every side: columns 2 to 9 and rows 2 to 7.
            const bool inside = x >= 2 && x < 10 && y >= 2 && y < 8;
            EXPECT_EQ(layer.image.GetPixel(x, y), inside ? picture.GetPixel(x - 2, y - 2) : c_media_black)
                << x << "," << y;
        }
    }
    // 0.25 of the position is a quarter of the width: three pixels.
    layer.data.position = CCoordinate(0.25f, -0.2f);
    // The corner moves from (2, 2) to (2 + 3, 2 + 2) = (5, 4), as -0.2 of the height 10 is two
    // rows down.
    layer.Frame();
    EXPECT_EQ(layer.image.GetPixel(5u, 4u), picture.GetPixel(0u, 0u));
    // The frame before had a picture pixel here, so black also shows that old pixels are cleared.
    EXPECT_EQ(layer.image.GetPixel(4u, 4u), c_media_black);
    EXPECT_EQ(layer.data.loadedPath, file);
}

TEST(PatternImageKind, ComputesOnlyTheShownPixelsWithTheWholePictureResult) {
    const COrvelImage picture = MediaPicture(9, 7);
    const auto file = MediaWritePng("steps.png", picture);
    // The rows cover unscaled, magnified and shrunk pictures, with and without a turn, both placed
    // and stretched, in targets smaller than, equal to and larger than 9 x 7. The odd source size
    // brings the cutting of halves into play.
    struct {
        float zoom;
        float rotation;
        bool stretch;
        float x;
        float y;
        unsigned width;
        unsigned height;
    } cases[] = {
        {0.5f, 0.0f, false, 0.0f, 0.0f, 12, 10},   {0.75f, 0.0f, false, 0.0f, 0.0f, 12, 10},
        {0.25f, 0.0f, false, 0.0f, 0.0f, 12, 10},  {0.9f, 0.0f, false, 0.1f, 0.3f, 5, 4},
        {0.1f, 0.0f, false, -0.3f, 0.0f, 20, 3},   {0.5f, 0.1f, false, 0.0f, 0.0f, 12, 10},
        {0.75f, 0.3f, false, 0.2f, -0.1f, 12, 10}, {0.25f, 0.6f, false, 0.0f, 0.0f, 16, 16},
        {0.5f, 0.0f, true, 0.0f, 0.0f, 20, 5},     {0.75f, 0.0f, true, 0.0f, 0.0f, 4, 13},
        {0.3f, 0.45f, true, 0.0f, 0.0f, 17, 11},   {0.5f, 0.0f, true, 0.0f, 0.0f, 9, 7},
        {0.6f, 0.2f, true, 0.0f, 0.0f, 9, 9},
    };
    for (const auto& c : cases) {
        // A fresh layer for each case, so no scratch picture or loaded path carries over from the
        // one before.
        CMediaLayer layer(c.width, c.height);
        layer.Show(patImage);
        layer.Set("Path", CArg(file));
        layer.Set("Stretch", CArg(c.stretch));
        layer.data.zoom = c.zoom;
        layer.data.rotation = c.rotation;
        layer.data.position = CCoordinate(c.x, c.y);
        // Intensity and green are both below full, so leaving out either the dimming or the colour
        // filter would change the result.
        layer.data.intensity = 0.8f;
        layer.data.colour = CColour8(255, 128, 255, 255);
        layer.Frame();
        const COrvelImage want = MediaWholePictureSteps(picture, layer.data, c.stretch, c.width, c.height);
        EXPECT_TRUE(layer.image == want) << "zoom " << c.zoom << " turn " << c.rotation << " stretch " << c.stretch
                                         << " " << c.width << "x" << c.height;
    }
}

TEST(PatternImageKind, ZoomMagnifiesTheMiddleOrShrinksInBlackAndRedKeepsRed) {
    const COrvelImage picture = MediaPicture(8, 8);
    const auto file = MediaWritePng("zoom.png", picture);
    CMediaLayer layer(8, 8);
    layer.Show(patImage);
    layer.Set("Path", CArg(file));
    layer.data.zoom = 0.75f;
    layer.Frame();
    // The middle 4 x 4 (from 2) doubled.
    EXPECT_EQ(layer.image.GetPixel(0u, 0u), picture.GetPixel(2u, 2u));
    // Target 7 is source 2 + 7 / 2 = 5 with the half cut off.
    EXPECT_EQ(layer.image.GetPixel(7u, 7u), picture.GetPixel(5u, 5u));
    layer.data.zoom = 0.25f;
    layer.Frame();
    // Half size, every second pixel, inside black.
    EXPECT_EQ(layer.image.GetPixel(1u, 1u), c_media_black);
    EXPECT_EQ(layer.image.GetPixel(2u, 2u), picture.GetPixel(0u, 0u));
    // The shrunk picture covers 2 to 5, so target 5 is its pixel 3, taken from source 3 · 2 = 6.
    EXPECT_EQ(layer.image.GetPixel(5u, 5u), picture.GetPixel(6u, 6u));
    EXPECT_EQ(layer.image.GetPixel(6u, 6u), c_media_black);
    layer.data.zoom = 0.5f;
    layer.data.colour = CColour8(255, 0, 0, 255);
    layer.Frame();
    for (unsigned i = 0; i < 64; ++i) {
        EXPECT_EQ(layer.image.GetPixel(i), CColour8(picture.GetPixel(i).GetRed(), 0, 0, 255));
    }
}

TEST(PatternImageKind, BadFilesLeaveBlackAndSpecialFilesAreNotOpened) {
    const auto corrupt = MediaFolder() / "corrupt.png";
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // kind reads it.
    std::ofstream(corrupt) << "not a picture at all";
    const auto fifo = MediaFolder() / "fifo.png";
    // Opening a fifo for reading would block until a writer came, so a kind that tried it would
    // hang the test. mkfifo fails if the name exists, so the media folder must not hold one from
    // an earlier run.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto good = MediaWritePng("good.png", MediaPicture(4, 4));
    // The list covers an empty path, a corrupt file, a fifo, a folder, a missing file and a device
    // that never ends.
    for (const auto& path : {std::filesystem::path(), corrupt, fifo, MediaFolder(), MediaFolder() / "missing.png",
                             std::filesystem::path("/dev/zero")}) {
        for (const bool stretch : {false, true}) {
            CMediaLayer layer(6, 5);
            layer.Show(patImage);
            // A good picture first: a bad path does not keep it.
            layer.Set("Path", CArg(good));
            layer.Frame();
            layer.Set("Path", CArg(path));
            layer.Set("Stretch", CArg(stretch));
            layer.Frame();
            EXPECT_EQ(layer.image, COrvelImage(6, 5, c_media_black)) << path << " " << stretch;
        }
    }
}

// --- movie and camera ---

TEST(PatternVideoKind, PlaysAtEnginePaceRestartsAndRepeats) {
    const auto clip = MediaWriteClip("clip.avi");
    CMediaLayer layer(16, 12);
    layer.Show(patMovie);
    layer.Set("Path", CArg(clip));
    for (int i = 0; i < 20; ++i) {
        layer.Frame();
    }
    // 20 frames of 0.04 s: the clip's frame 20, give or take one.
    EXPECT_NEAR(MediaFrameIndex(layer.image), 20, 1);
    // The flag has to be down after a drawn frame; left up, it would start the clip again on every
    // frame.
    EXPECT_FALSE(layer.data.restart);
    // The layer's selection changed.
    layer.data.restart = true;
    layer.Frame();
    EXPECT_LE(MediaFrameIndex(layer.image), 2);
    // Another kind in between starts it over too.
    for (int i = 0; i < 10; ++i) {
        layer.Frame();
    }
    // Kept for comparing addresses; data.scratch still owns the object.
    COrvelImage* video = layer.data.scratch.get();
    // Pretends that another kind drew the last frame, without drawing one. Frame() sets lastType
    // back to the movie kind afterwards.
    layer.data.lastType = patStaticFill;
    layer.Frame();
    EXPECT_EQ(layer.data.scratch.get(), video) << "a playing file is kept";
    EXPECT_LE(MediaFrameIndex(layer.image), 2);
    // Without repeat the end stays; with it the clip starts over.
    for (int i = 0; i < 70; ++i) {
        layer.Frame();
    }
    EXPECT_GE(MediaFrameIndex(layer.image), 45);
    layer.Set("Repeat", CArg(true));
    layer.data.restart = true;
    // 60 steps through 50 frames wrap once and end near frame 10; without the repeat the picture
    // would stay at the end.
    for (int i = 0; i < 60; ++i) {
        layer.Frame();
    }
    EXPECT_LE(MediaFrameIndex(layer.image), 15);
}

TEST(PatternVideoKind, EmptyOrBadPathsShowBlack) {
    const auto corrupt = MediaFolder() / "corrupt.avi";
    std::ofstream(corrupt) << "no video";
    const auto fifo = MediaFolder() / "fifo.avi";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const auto& path :
         {std::filesystem::path(), corrupt, MediaFolder(), fifo, std::filesystem::path("/dev/zero")}) {
        CMediaLayer layer(6, 4);
        layer.Show(patMovie);
        layer.Set("Path", CArg(path));
        layer.Frame();
        // The second frame runs on whatever state the failed first one left in the data, and it
        // has to stay black too.
        layer.Frame();
        EXPECT_EQ(layer.image, COrvelImage(6, 4, c_media_black)) << path;
    }
}

TEST(PatternVideoKind, CameraWithoutDeviceIsBlackAndNotRetriedEveryFrame) {
    CMediaLayer layer(6, 4);
    layer.Show(patVideoCapture);
    // Assumes that the machine running the test has no camera at input 7.
    layer.Set("Input", CArg(7u));
    layer.Frame();
    EXPECT_EQ(layer.image, COrvelImage(6, 4, c_media_black));
    COrvelImage* failed = layer.data.scratch.get();
    ASSERT_NE(failed, nullptr);
    // A failed camera still leaves an object in scratch, with type 2 and not the 1 a camera asks
    // for. The type alone would therefore call for a new object on every frame, so
    // videoFailedCamera marks this input as already tried.
    EXPECT_EQ(failed->GetContentType(), 2);
    EXPECT_EQ(layer.data.videoFailedCamera, 7u);
    layer.Frame();
    // The same address shows that no second attempt replaced the object.
    EXPECT_EQ(layer.data.scratch.get(), failed);
    EXPECT_EQ(layer.image, COrvelImage(6, 4, c_media_black));
}

TEST(PatternVideoKind, ScratchFollowsTheContentTypeAcrossKinds) {
    const auto clip = MediaWriteClip("kinds.avi");
    const COrvelImage picture = MediaPicture(4, 4);
    const auto file = MediaWritePng("kinds.png", picture);
    CMediaLayer layer(4, 4);
    layer.Show(patImage);
    layer.Set("Path", CArg(file));
    layer.Frame();
    EXPECT_EQ(layer.image, picture);
    EXPECT_EQ(layer.data.scratch->GetContentType(), 0);
    layer.Show(patMovie);
    layer.Set("Path", CArg(clip));
    layer.Frame();
    COrvelImage* video = layer.data.scratch.get();
    // Scratch is held as a plain picture pointer, so the cast is what shows that the movie kind
    // swapped in a video object.
    EXPECT_NE(dynamic_cast<COrvelVideo*>(video), nullptr);
    EXPECT_EQ(video->GetContentType(), 2);
    EXPECT_EQ(layer.data.loadedPath, file) << "the video kinds leave the loaded path";
    // The camera needs content type 1: a new video object.
    layer.Show(patVideoCapture);
    layer.Frame();
    // The old pointer is compared but not followed, since its object may be gone by now.
    EXPECT_NE(layer.data.scratch.get(), video);
    // The image kind had to make a new picture and reads its file again,
    // though the loaded path is the same.
    layer.Show(patImage);
    layer.Set("Path", CArg(file));
    layer.Frame();
    EXPECT_EQ(layer.data.scratch->GetContentType(), 0);
    EXPECT_EQ(layer.image, picture);
}

// --- text ---

class PatternTextKind : public testing::Test {
protected:
    // Runs once before the first test of the fixture. LANTARA_TEST_FONTS has to name the folder
    // the fonts are loaded from.
    static void SetUpTestSuite() {
        const char* fonts = std::getenv("LANTARA_TEST_FONTS");
        ASSERT_NE(fonts, nullptr);
        Fonts().Load(fonts);
        // The manager stays installed after the fixture's tests, so a test that wants none has to
        // remove it itself.
        CFontManager::Install(&Fonts());
    }
    // The engine's own, as the shell installs its manager at start-up.
    static CFontManager& Fonts() {
        // A local static lives until the program ends, which keeps the installed pointer valid for
        // later suites as well.
        static CFontManager fonts;
        return fonts;
    }
    static TTF_Font* Font(const std::string& name, unsigned size) { return Fonts().GetFont(name, size, 0); }
    // The text in the font, alone on black, as the kind renders it.
    static COrvelImage Text(const std::string& text, unsigned size, const CColour8& colour) {
        unsigned width = 0;
        unsigned height = 0;
        // Measuring comes first because the canvas has to be exactly as large as the text; its
        // size decides where the centred or scrolled text lands.
        CTextRender::Measure(text, Font("Arial", size), width, height);
        COrvelImage image(width, height, c_media_black);
        CTextRender::Draw(image, text, colour, Font("Arial", size), CPoint(0, 0), 0, 0);
        image.Normalize();
        return image;
    }
    // Looks at rows from top up to but not including bottom, so an empty range has no ink.
    static bool Inked(const COrvelImage& image, unsigned top, unsigned bottom) {
        for (unsigned y = top; y < bottom; ++y) {
            for (unsigned x = 0; x < image.GetWidth(); ++x) {
                if (image.GetPixel(x, y) != c_media_black) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(PatternTextKind, StaticTextSitsOnThePatternCentreAtItsSize) {
    ASSERT_NE(Font("Arial", 25), nullptr) << "the shipped fonts";
    CMediaLayer layer(200, 60);
    layer.Show(patTextStatic);
    layer.data.amount = 0.5f;
    layer.data.intensity = 0.5f;
    layer.data.colour = CColour8(255, 200, 100, 255);
    layer.Frame();
    // trunc(0.5 · 50 + 0.05) = 25, in the colour dimmed by the intensity.
    const COrvelImage text = Text("LantaraPro", 25, layer.data.colour.Dim(0.5f));
    // Without this check, an empty text would make the wanted picture plain black, and a kind that
    // drew nothing would pass.
    ASSERT_GT(text.GetWidth(), 0u);
    COrvelImage want(200, 60, c_media_black);
    want.Draw(CPoint(100 - text.GetWidth() / 2, 30 - text.GetHeight() / 2), text, false);
    EXPECT_TRUE(layer.image == want);
    // Kept while nothing changes; a new text is rendered anew.
    layer.Frame();
    EXPECT_TRUE(layer.image == want);
    layer.Set("Text", CArg(std::string("")));
    layer.Frame();
    EXPECT_EQ(layer.image, COrvelImage(200, 60, c_media_black));
}

TEST_F(PatternTextKind, VerticalStacksTheBytesOnTheWidestLetter) {
    CPatternKindFrame frame(patTextStatic);
    frame.SetParameter("Text", CArg(std::string("AB")));
    frame.SetParameter("Vertical", CArg(true));
    frame.data.amount = 1.0f;
    // A cast to a reference throws when the kind is of another class, so a wrong kind fails the
    // test instead of being used.
    auto& kind = dynamic_cast<CPatternTextStatic&>(*frame.pattern);
    COrvelImage picture;
    // Called directly to see the text picture itself, before it is placed on a layer. Amount 1
    // gives trunc(50 + 0.05) = 50, the size measured below.
    kind.GenerateImage(frame.data, picture);
    unsigned aWidth = 0;
    unsigned aHeight = 0;
    unsigned bWidth = 0;
    unsigned bHeight = 0;
    CTextRender::Measure("A", Font("Arial", 50), aWidth, aHeight);
    CTextRender::Measure("B", Font("Arial", 50), bWidth, bHeight);
    EXPECT_EQ(picture.GetWidth(), std::max(aWidth, bWidth));
    EXPECT_EQ(picture.GetHeight(), aHeight + bHeight);
    EXPECT_TRUE(Inked(picture, 0, aHeight));
    // Ink in the lower part shows that B stands below A and was not drawn over it.
    EXPECT_TRUE(Inked(picture, aHeight, picture.GetHeight()));
}

TEST_F(PatternTextKind, ScrollingEntersAtOneEdgeAndLeavesAtTheOther) {
    CMediaLayer layer(80, 40);
    layer.Show(patTextScrolling);
    layer.data.amount = 0.4f;
    auto& kind = dynamic_cast<CPatternTextStatic&>(*layer.pattern);
    COrvelImage text;
    kind.GenerateImage(layer.data, text);
    ASSERT_GT(text.GetWidth(), 0u);
    struct {
        // 45 is not one of the handled directions and has to behave like 0.
        unsigned orientation;
        bool vertical;
    } cases[] = {{0, false}, {45, false}, {90, false}, {180, false}, {270, false}, {0, true}, {180, true}};
    for (const auto& c : cases) {
        layer.Set("Orientation", CArg(c.orientation));
        layer.Set("Vertical", CArg(c.vertical));
        // Vertical changes the size of the text picture, and the expected positions depend on that
        // size.
        kind.GenerateImage(layer.data, text);
        const int w = 80;
        const int h = 40;
        for (const double p : {0.0, 0.3, 0.999}) {
            // The layer's duration is 1.0, so the elapsed time is also the phase of the scroll.
            layer.data.elapsed = p;
            layer.Frame();
            const auto f = static_cast<float>(p);
            const int textW = text.GetWidth();
            const int textH = text.GetHeight();
            // The text stays centred on the axis it does not move along; one of the two values is
            // replaced below.
            int x = 40 - textW / 2;
            int y = 20 - textH / 2;
            const unsigned move =
                c.orientation == 90 || c.orientation == 180 || c.orientation == 270 ? c.orientation : 0;
            // Vertical text swaps the axes: 0 becomes 90, 90 becomes 0, 180 becomes 270 and 270
            // becomes 180.
            const unsigned effective = c.vertical ? (move == 0 ? 90 : move == 90 ? 0 : move == 180 ? 270 : 180) : move;
            if (effective == 0) {
                // The way is the layer plus the text, so x runs from w, just outside the right
                // edge, to -textW, just outside the left. A text 100 wide at phase 0.3 stands at
                // 80 - trunc(180 · 0.3) = 26.
                x = w - static_cast<int>(static_cast<float>(w + textW) * f);
            } else if (effective == 180) {
                // The same way backwards: phase 0 gives w - (w + textW) = -textW, and the text
                // moves right.
                x = w - static_cast<int>(static_cast<float>(w + textW) * (1.0f - f));
            } else if (effective == 90) {
                // Rises from just below the bottom edge; the last branch comes down from above the
                // top.
                y = h - static_cast<int>(static_cast<float>(h + textH) * f);
            } else {
                y = h - static_cast<int>(static_cast<float>(h + textH) * (1.0f - f));
            }
            COrvelImage want(80, 40, c_media_black);
            want.Draw(CPoint(x, y), text, false);
            EXPECT_TRUE(layer.image == want) << c.orientation << " " << c.vertical << " p " << p;
        }
    }
}

TEST_F(PatternTextKind, MissingFontsZeroSizeAndHugeOrBrokenTextDrawWhatTheyCan) {
    CMediaLayer layer(40, 20);
    layer.Show(patTextStatic);
    layer.data.amount = 0.5f;
    layer.Set("Font", CArg(std::string("No Such Font")));
    layer.Frame();
    EXPECT_EQ(layer.image, COrvelImage(40, 20, c_media_black));
    // Lower case still has to find the font, as the checks at amount 1 below expect a picture that
    // is not empty.
    layer.Set("Font", CArg(std::string("arial")));
    // The size becomes trunc(0 · 50 + 0.05) = 0, for which nothing is drawn.
    layer.data.amount = 0.0f;
    layer.Frame();
    EXPECT_EQ(layer.image, COrvelImage(40, 20, c_media_black));
    layer.data.amount = 1.0f;
    auto& kind = dynamic_cast<CPatternTextStatic&>(*layer.pattern);
    for (const bool vertical : {false, true}) {
        layer.Set("Vertical", CArg(vertical));
        // The second text mixes bytes that UTF-8 never uses, a lead byte without its follower and
        // a cut sequence with one whole character.
        for (const std::string& text :
             {std::string(100000, 'W'), std::string("\xff\xfe\xc3(\xe2\x82") + "\xe2\x82\xac"}) {
            layer.Set("Text", CArg(text));
            COrvelImage picture;
            kind.GenerateImage(layer.data, picture);
            // 100000 letters at size 50 would be far wider than this, so both sides have to be
            // capped, while the check on the size demands that something is still drawn.
            EXPECT_LE(picture.GetWidth(), 5120u);
            EXPECT_LE(picture.GetHeight(), 5120u);
            EXPECT_GT(picture.GetSize(), 0u) << vertical << " " << text.size();
            // No picture is compared here; the frame merely has to finish with such a text.
            layer.Frame();
        }
    }
}

// The engine runs without the shell in its own tests and tools: no installed
// font manager means no text, never a crash.
TEST(PatternTextWithoutFonts, BothTextKindsDrawBlack) {
    // The member initialiser saves the installed manager before the constructor body removes it,
    // and the destructor puts it back however the test ends, so the order in which suites run does
    // not matter.
    struct Uninstalled {
        CFontManager* kept = CFontManager::Installed();
        Uninstalled() { CFontManager::Install(nullptr); }
        ~Uninstalled() { CFontManager::Install(kept); }
    } uninstalled;
    for (const TPatternType type : {patTextStatic, patTextScrolling}) {
        CMediaLayer layer(40, 20);
        layer.Show(type);
        layer.data.amount = 0.5f;
        layer.data.colour = CColour8(255, 255, 255, 255);
        layer.Frame();
        EXPECT_EQ(layer.image, COrvelImage(40, 20, c_media_black)) << type;
        // Starts as 3 x 3 red, so a size of zero shows that GenerateImage emptied the picture and
        // did not just leave it alone.
        COrvelImage picture(3, 3, CColour8(255, 0, 0, 255));
        dynamic_cast<CPatternTextStatic&>(*layer.pattern).GenerateImage(layer.data, picture);
        EXPECT_EQ(picture.GetWidth(), 0u) << type;
        EXPECT_EQ(picture.GetHeight(), 0u) << type;
    }
}

} // namespace
