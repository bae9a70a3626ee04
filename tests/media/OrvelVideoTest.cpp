/*
 * Plays short generated clips and fake frame sources through a COrvelVideo and checks which frame
 * its image shows. Real clips are written to a folder under HOME and carry the frame number in
 * their blue channel, so a picture can be turned back into a frame index. Where sizes, rates,
 * failures or read counts matter, SVideoFake gives the video a CVideoFakeCapture and keeps a
 * pointer to it, so a test can change the source between two calls. The rotation and blur tests
 * swap in frames with edges and compare pixels or whole pictures.
 */
#include "media/OrvelVideo.h"
#include "media/VideoCapture.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

std::filesystem::path VideoFolder() {
    const std::filesystem::path folder = std::filesystem::path(std::getenv("HOME")) / "videos";
    std::filesystem::create_directories(folder);
    return folder;
}

// 64 x 48 at 25 frames a second, 50 frames, frame i a flat colour whose blue
// is 5 i; `red` tells clips apart.
std::filesystem::path VideoWriteClip(const std::string& name, unsigned char red) {
    const std::filesystem::path file = VideoFolder() / name;
    cv::VideoWriter writer(file.string(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 25, cv::Size(64, 48));
    EXPECT_TRUE(writer.isOpened());
    for (int i = 0; i < 50; ++i) {
        writer.write(cv::Mat(48, 64, CV_8UC3, cv::Scalar(5 * i, 200 - 3 * i, red)));
    }
    // The writer's destructor completes the file as the function returns, so callers can open the
    // clip at once.
    return file;
}

// The frame an image shows, by its blue; -1 when the picture is not flat.
int VideoFrameIndex(const COrvelImage& image) {
    if (image.GetSize() == 0) {
        return -1;
    }
    const CColour8 first = image.GetPixel(0u);
    for (unsigned i = 0; i < image.GetSize(); ++i) {
        const CColour8 p = image.GetPixel(i);
        if (std::abs(p.GetBlue() - first.GetBlue()) > 3 || p.GetAlpha() != 255) {
            return -1;
        }
    }
    // Frames are 5 apart in blue, so rounding absorbs a coding error of 2: 13 / 5.0 is 2.6 and
    // still gives frame 3.
    return static_cast<int>(std::lround(first.GetBlue() / 5.0));
}

TEST(OrvelVideo, PlaysAFileAtItsOwnRate) {
    const auto clip = VideoWriteClip("clip.avi", 40);
    const auto other = VideoWriteClip("other.avi", 240);
    COrvelVideo video;
    EXPECT_EQ(video.GetContentType(), 2);
    ASSERT_TRUE(video.LoadFromFile(clip));
    EXPECT_EQ(video.GetWidth(), 64);
    EXPECT_EQ(video.GetHeight(), 48);
    EXPECT_EQ(video.GetFrameCount(), 50u);
    EXPECT_EQ(video.GetContentType(), 2);
    EXPECT_EQ(VideoFrameIndex(video.GetImage()), 0);
    EXPECT_EQ(video.GetImage().GetContentType(), 0);

    video.OnClock(0.1f);
    // 0.1 s at 25 frames a second is 2.5 frames, so either neighbour is accepted.
    const int second = VideoFrameIndex(video.GetImage());
    EXPECT_GE(second, 2);
    EXPECT_LE(second, 3);

    // Elapsed times that are no time read nothing.
    for (float none : {-1.0f, std::nanf(""), std::numeric_limits<float>::infinity(), 0.0f}) {
        video.OnClock(none);
        EXPECT_EQ(VideoFrameIndex(video.GetImage()), second) << none;
    }

    // To the end: the capture goes, the last frame shown stays.
    COrvelImage last;
    // The clip lasts 2 s, so the limit of 100 steps only stops a video that never closes. The
    // picture is copied before each step, so `last` ends as the one shown before the step that
    // found the end.
    for (int i = 0; i < 100 && video.IsOpen(); ++i) {
        last = video.GetImage();
        video.OnClock(0.1f);
    }
    EXPECT_FALSE(video.IsOpen());
    EXPECT_GE(VideoFrameIndex(last), 45);
    EXPECT_EQ(video.GetImage(), last);
    EXPECT_EQ(video.GetFilename(), clip);

    video.SetRepeat(true);
    EXPECT_TRUE(video.IsOpen());
    EXPECT_EQ(VideoFrameIndex(video.GetImage()), 0);

    // A missing path keeps the clip; a new one shows its first frame.
    EXPECT_FALSE(video.LoadFromFile(VideoFolder() / "missing.avi"));
    // A folder exists but is no regular file; it is refused like a missing path and the clip stays
    // loaded.
    std::filesystem::create_directories(VideoFolder() / "folder.avi");
    EXPECT_FALSE(video.LoadFromFile(VideoFolder() / "folder.avi"));
    EXPECT_EQ(video.GetFilename(), clip);
    EXPECT_TRUE(video.IsOpen());
    video.OnClock(0.5f);
    ASSERT_TRUE(video.LoadFromFile(other.string()));
    const COrvelImage first = video.GetImage();
    EXPECT_EQ(VideoFrameIndex(first), 0);
    // Both clips have the same blue, so only red, 240 here against 40, tells which one is shown;
    // 235 leaves room for lossy coding.
    EXPECT_GE(first.GetPixel(0u).GetRed(), 235);
    EXPECT_TRUE(video.GetRepeat());

    // Files that cannot be played clear the video; the picture stays.
    std::ofstream(VideoFolder() / "text.avi") << "no video at all";
    std::ofstream(VideoFolder() / "empty.avi");
    for (const char* bad : {"text.avi", "empty.avi"}) {
        ASSERT_TRUE(video.LoadFromFile(clip));
        const COrvelImage shown = video.GetImage();
        EXPECT_FALSE(video.LoadFromFile(VideoFolder() / bad)) << bad;
        EXPECT_FALSE(video.IsOpen()) << bad;
        EXPECT_EQ(video.GetFilename(), "") << bad;
        EXPECT_EQ(video.GetImage(), shown) << bad;
    }
}

TEST(OrvelVideo, AMissingCameraFailsCleanly) {
    COrvelVideo video;
    // This holds only on a machine where camera 0 cannot be opened.
    EXPECT_FALSE(video.CaptureFromCamera(0));
    EXPECT_FALSE(video.IsOpen());
    EXPECT_EQ(video.GetContentType(), 2);
    EXPECT_EQ(video.GetImage().GetSize(), 0u);
}

// Serves generated frames: a camera, or a file of any size and rate.
class CVideoFakeCapture : public CVideoCapture {
public:
    bool Open(const std::string& path) override {
        ++file_opens;
        if (throw_on_open) {
            throw cv::Exception(cv::Error::StsError, "refused", "Open", __FILE__, __LINE__);
        }
        opened = open_succeeds;
        reads = 0;
        last_path = path;
        return opened;
    }
    bool Open(unsigned int) override {
        ++camera_opens;
        opened = open_succeeds;
        reads = 0;
        return opened;
    }
    bool IsOpened() const override { return opened; }
    bool Read(cv::Mat& frame) override {
        // A negative fail_after serves frames without end. Otherwise it is the number of reads
        // that succeed after an open, since both Open methods set `reads` back to 0: with 4,
        // frames 0 to 3 are served and the fifth read fails.
        if (!opened || (fail_after >= 0 && reads >= fail_after)) {
            frame.release();
            return false;
        }
        frame = make_frame(reads++);
        return true;
    }
    double Get(TVideoProperty property) const override {
        // The table is built on each call, so values a test changes count at once. The frame count
        // is fail_after, hence -1 for an endless source; the position is the number of the next
        // frame.
        const std::pair<TVideoProperty, double> values[] = {{TVideoProperty::FrameWidth, width},
                                                            {TVideoProperty::FrameHeight, height},
                                                            {TVideoProperty::Fps, fps},
                                                            {TVideoProperty::FrameCount, fail_after},
                                                            {TVideoProperty::PosFrames, reads}};
        for (const auto& [which, value] : values) {
            if (which == property) {
                return value;
            }
        }
        return 0;
    }
    bool Set(TVideoProperty, double) override { return true; }
    void Release() override { opened = false; }

    std::function<cv::Mat(int)> make_frame = [](int i) { return cv::Mat(48, 64, CV_8UC3, cv::Scalar(5 * i, 0, 0)); };
    double width = 64;
    double height = 48;
    double fps = 25;
    int fail_after = -1;
    int reads = 0;
    int file_opens = 0;
    int camera_opens = 0;
    bool opened = false;
    bool open_succeeds = true;
    bool throw_on_open = false;
    std::string last_path;
};

struct SVideoFake {
    SVideoFake() {
        auto capture = std::make_unique<CVideoFakeCapture>();
        // Taken before the move, which leaves `capture` null. The video owns the object, so `fake`
        // is valid only while the video holds it.
        fake = capture.get();
        video = std::make_unique<COrvelVideo>(std::move(capture));
    }
    // A file that exists, so that the video opens it; the fake serves it.
    static std::filesystem::path File(const char* name) {
        const std::filesystem::path file = VideoFolder() / name;
        std::ofstream(file) << "served by the fake";
        return file;
    }
    CVideoFakeCapture* fake;
    std::unique_ptr<COrvelVideo> video;
};

TEST(OrvelVideo, CameraReadsOneFramePerClock) {
    SVideoFake f;
    COrvelVideo& video = *f.video;
    video.SetRepeat(true);
    ASSERT_TRUE(video.CaptureFromCamera(3));
    EXPECT_EQ(video.GetContentType(), 1);
    EXPECT_EQ(video.GetFilename(), "");
    EXPECT_EQ(VideoFrameIndex(video.GetImage()), 0);
    // A camera gives one frame per clock whatever time has passed, even for 2 s or 0 s. Starting
    // the capture read frame 0, so these three clocks end at frame 3.
    for (float seconds : {0.04f, 2.0f, 0.0f}) {
        const int before = f.fake->reads;
        video.OnClock(seconds);
        EXPECT_EQ(f.fake->reads, before + 1) << seconds;
    }
    EXPECT_EQ(VideoFrameIndex(video.GetImage()), 3);
    EXPECT_FALSE(video.CaptureFromCamera(3));
    EXPECT_EQ(f.fake->camera_opens, 1);

    // A failed read ends the camera; repeat does not bring it back.
    f.fake->fail_after = f.fake->reads;
    const COrvelImage shown = video.GetImage();
    // Four frames have been read and fail_after is 4, so this read is the first to fail.
    EXPECT_FALSE(video.OnClock(0.04f));
    EXPECT_FALSE(video.IsOpen());
    EXPECT_FALSE(f.fake->opened);
    EXPECT_EQ(video.GetContentType(), 2);
    EXPECT_EQ(video.GetImage(), shown);
    EXPECT_EQ(f.fake->file_opens, 0);

    // Cleared, the same camera can be asked for again.
    f.fake->fail_after = -1;
    EXPECT_TRUE(video.CaptureFromCamera(3));
    EXPECT_EQ(f.fake->camera_opens, 2);
    f.fake->open_succeeds = false;
    // Camera 3 is running again and would be turned down without an open, so another number is
    // needed to reach the failing open.
    EXPECT_FALSE(video.CaptureFromCamera(4));
    EXPECT_EQ(video.GetContentType(), 2);
}

TEST(OrvelVideo, SourcesThatCannotPlayClearTheVideo) {
    const std::filesystem::path file = SVideoFake::File("fake.avi");
    const std::filesystem::path next = SVideoFake::File("next.avi");
    struct SCase {
        const char* name;
        std::function<void(CVideoFakeCapture&)> change;
    };
    // 5120 is already refused as a source width, although Resize takes it as a picture size. 1e12
    // does not fit an int, and NaN makes every ordered comparison false.
    const std::vector<SCase> cases = {
        {"no width", [](CVideoFakeCapture& c) { c.width = 0; }},
        {"wide", [](CVideoFakeCapture& c) { c.width = 5120; }},
        {"tall", [](CVideoFakeCapture& c) { c.height = 1e12; }},
        {"no number", [](CVideoFakeCapture& c) { c.height = std::nan(""); }},
        {"refused", [](CVideoFakeCapture& c) { c.open_succeeds = false; }},
        {"exception", [](CVideoFakeCapture& c) { c.throw_on_open = true; }},
    };
    for (const SCase& c : cases) {
        SVideoFake f;
        ASSERT_TRUE(f.video->LoadFromFile(file)) << c.name;
        const COrvelImage shown = f.video->GetImage();
        // The source changes only after a good load, so there is a file name to lose and a picture
        // to keep.
        c.change(*f.fake);
        EXPECT_FALSE(f.video->LoadFromFile(next)) << c.name;
        EXPECT_FALSE(f.video->IsOpen()) << c.name;
        EXPECT_EQ(f.video->GetFilename(), "") << c.name;
        EXPECT_EQ(f.video->GetImage(), shown) << c.name;
    }

    // A rate that reads as 0 shows the first frame and no other.
    SVideoFake still;
    still.fake->fps = 0;
    ASSERT_TRUE(still.video->LoadFromFile(file));
    // At 25 frames a second 5 s would ask for 125 frames; with rate 0 the single read is the one
    // made by the load.
    still.video->OnClock(5.0f);
    EXPECT_EQ(still.fake->reads, 1);
    EXPECT_TRUE(still.video->IsOpen());
}

cv::Mat VideoQuadrantFrame(int) {
    cv::Mat frame(48, 64, CV_8UC3, cv::Scalar(255, 0, 0));
    frame(cv::Rect(0, 0, 32, 24)).setTo(cv::Scalar(0, 0, 255));
    return frame;
}

TEST(OrvelVideo, RotationTurnsCounterClockwise) {
    const std::filesystem::path file = SVideoFake::File("turn.avi");
    SVideoFake f;
    f.fake->make_frame = VideoQuadrantFrame;
    COrvelVideo& video = *f.video;
    ASSERT_TRUE(video.LoadFromFile(file));
    const CColour8 red(255, 0, 0, 255);
    const CColour8 blue(0, 0, 255, 255);
    const CColour8 black(0, 0, 0, 255);
    EXPECT_EQ(video.GetImage().GetPixel(5u, 5u), red);

    video.SetRotation(0.25f);
    EXPECT_TRUE(video.IsInvalid());
    // SetRotation only marks the picture as out of date; GetImage brings it up to date and clears
    // the mark.
    const COrvelImage turned = video.GetImage();
    EXPECT_FALSE(video.IsInvalid());
    struct SPoint {
        unsigned x, y;
        CColour8 expected;
    };
    // A quarter turn about the centre (32, 24) makes the 64 x 48 frame 48 wide and 64 high, so it
    // covers x from 8 to 56 and is cut off above and below. The red quarter moves from the upper
    // left to the lower left; a clockwise turn would put red at (44, 12). Columns 2 and 62 lie
    // outside the turned frame and are opaque black.
    for (const SPoint& p : {SPoint{20, 35, red}, SPoint{44, 12, blue}, SPoint{44, 35, blue}, SPoint{0, 0, black},
                            SPoint{2, 24, black}, SPoint{62, 24, black}}) {
        EXPECT_EQ(turned.GetPixel(p.x, p.y), p.expected) << p.x << "," << p.y;
    }

    for (float none : {0.0f, std::nanf(""), -std::numeric_limits<float>::infinity()}) {
        video.SetRotation(none);
        EXPECT_EQ(video.GetRotation(), 0.0f);
        EXPECT_EQ(video.GetImage().GetPixel(5u, 5u), red) << none;
        EXPECT_EQ(video.GetImage().GetPixel(44u, 35u), blue) << none;
    }

    // Another size: the frames are scaled into it.
    video.Resize(0, 9000, false);
    EXPECT_EQ(video.GetWidth(), 1);
    EXPECT_EQ(video.GetHeight(), 5120);
    video.Resize(32, 24, false);
    EXPECT_TRUE(video.IsInvalid());
    const COrvelImage small = video.GetImage();
    EXPECT_EQ(small.GetWidth(), 32);
    // At half size the red quarter is 16 x 12. Both points lie well away from its border, where
    // scaling may mix the colours.
    EXPECT_EQ(small.GetPixel(4u, 4u), red);
    EXPECT_EQ(small.GetPixel(28u, 20u), blue);
}

// The image of an 8-bit blue-green-red frame.
COrvelImage VideoImageOf(const cv::Mat& frame) {
    COrvelImage image(static_cast<unsigned>(frame.cols), static_cast<unsigned>(frame.rows), CColour8());
    for (int y = 0; y < frame.rows; ++y) {
        for (int x = 0; x < frame.cols; ++x) {
            const cv::Vec3b p = frame.at<cv::Vec3b>(y, x);
            image.SetPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), CColour8(p[2], p[1], p[0], 255));
        }
    }
    return image;
}

// The white area runs the full height, so its edge shows only sideways blur; the small patch is
// blurred in both directions, and its three different channel values expose swapped channels. The
// unused parameter fits make_frame.
cv::Mat VideoEdgeFrame(int) {
    cv::Mat frame(48, 64, CV_8UC3, cv::Scalar(0, 0, 0));
    frame(cv::Rect(0, 0, 30, 48)).setTo(cv::Scalar(255, 255, 255));
    frame(cv::Rect(40, 10, 3, 3)).setTo(cv::Scalar(0, 80, 250));
    return frame;
}

cv::Mat VideoBlurred(int side) {
    cv::Mat frame = VideoEdgeFrame(0);
    // With both sigmas 0 OpenCV derives them from the kernel side, which must be odd.
    cv::GaussianBlur(frame, frame, cv::Size(side, side), 0, 0, cv::BORDER_DEFAULT);
    return frame;
}

TEST(OrvelVideo, BlurKernelGrowsWithTheFactor) {
    const std::filesystem::path file = SVideoFake::File("blur.avi");
    SVideoFake f;
    f.fake->make_frame = VideoEdgeFrame;
    COrvelVideo& video = *f.video;
    ASSERT_TRUE(video.LoadFromFile(file));
    const COrvelImage sharp = VideoImageOf(VideoEdgeFrame(0));
    EXPECT_EQ(video.GetImage(), sharp);

    struct SCase {
        float factor;
        int side; // 1: no blur
    };
    // The sides fit 2 * floor(10 * factor) + 1: 0.5 gives 11, 1.0 gives 21 and 0.05 gives 1.
    // Negative and non-finite factors mean no blur.
    for (const SCase& c : {SCase{0.05f, 1}, SCase{1.0f, 21}, SCase{0.5f, 11}, SCase{-2.0f, 1}, SCase{std::nanf(""), 1},
                           SCase{std::numeric_limits<float>::infinity(), 1}}) {
        const COrvelImage expected = c.side == 1 ? sharp : VideoImageOf(VideoBlurred(c.side));
        video.SetBlur(c.factor);
        // No clock runs between rounds, so each factor must apply to the sharp frame: 0.5 after
        // 1.0 has to give exactly side 11, not a blur of a blur.
        EXPECT_EQ(video.GetImage(), expected) << c.factor;
        COrvelImage image(sharp);
        // The corner is white already, so only its alpha changes. Without a blur the image is left
        // untouched and the 0 survives; a real blur has to write 255, as `expected` is opaque
        // throughout.
        image.SetPixel(0u, 0u, CColour8(255, 255, 255, 0));
        COrvelVideo::Blur(c.factor, image);
        if (c.side == 1) {
            EXPECT_EQ(image.GetPixel(0u, 0u).GetAlpha(), 0) << c.factor;
            image.SetPixel(0u, 0u, CColour8(255, 255, 255, 255));
        }
        EXPECT_EQ(image, expected) << c.factor;
    }
    // Guards the test itself: if sides 19 and 21 gave equal pictures, a kernel one step too small
    // would pass unnoticed.
    EXPECT_NE(VideoImageOf(VideoBlurred(21)), VideoImageOf(VideoBlurred(19)));
}

// The blur through kept working rows gives OpenCV's pixels for every kernel
// up to side 21, pictures smaller than the kernel and single rows and
// columns included, whatever size the rows held before.
TEST(OrvelVideo, BlurThroughWorkingRowsGivesTheLibrarysPixels) {
    std::srand(64);
    // One buffer serves all rounds while the sizes go up and down, so a blur may find it too
    // small, too large or filled with rows of another picture.
    std::vector<uint16_t> working;
    const std::pair<unsigned, unsigned> sizes[] = {{1, 1},   {1, 9},  {9, 1},   {2, 3},    {5, 5},  {13, 4},
                                                   {20, 10}, {41, 2}, {37, 61}, {128, 85}, {3, 40}, {22, 22}};
    for (const auto& [width, height] : sizes) {
        COrvelImage sharp(width, height, CColour8());
        for (unsigned y = 0; y < height; ++y) {
            for (unsigned x = 0; x < width; ++x) {
                sharp.SetPixel(x, y,
                               CColour8(static_cast<uint32_t>(std::rand()) ^ static_cast<uint32_t>(std::rand()) << 16));
            }
        }
        for (const float factor : {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 0.0f, 1.5f}) {
            COrvelImage expected(sharp);
            COrvelVideo::Blur(factor, expected);
            COrvelImage image(sharp);
            COrvelVideo::Blur(factor, image, working);
            EXPECT_EQ(image, expected) << width << " x " << height << " at " << factor;
        }
    }
}

} // namespace
