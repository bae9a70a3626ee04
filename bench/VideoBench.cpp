#include "base/OrvelImage.h"
#include "media/OrvelVideo.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

// A movie pattern at show scale: a 640 x 480 clip at 25 frames a second
// drawn into the matrix picture of 128 x 85 pixels, turned and blurred, one
// new frame per engine cycle of 40 ms. The frost effect blurs the picture.
namespace {

constexpr int c_video_bench_frames = 100;

// Gradients with a moving disc and fine stripes, so that the frames cost a
// decoder what a real clip costs.
std::filesystem::path VideoBenchClip() {
    static const std::filesystem::path clip = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "lantara-video-bench-XXXXXX").string();
        if (mkdtemp(folder.data()) == nullptr) {
            std::abort();
        }
        const std::filesystem::path file = std::filesystem::path(folder) / "clip.avi";
        cv::VideoWriter writer(file.string(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 25, cv::Size(640, 480));
        for (int i = 0; i < c_video_bench_frames; ++i) {
            cv::Mat frame(480, 640, CV_8UC3);
            for (int y = 0; y < frame.rows; ++y) {
                auto* row = frame.ptr<unsigned char>(y);
                for (int x = 0; x < frame.cols; ++x) {
                    row[3 * x] = static_cast<unsigned char>(x / 3 + i);
                    row[3 * x + 1] = static_cast<unsigned char>(y / 2 + ((x / 4 + y / 4) % 2) * 40);
                    row[3 * x + 2] = static_cast<unsigned char>(127.5 + 127.5 * std::sin((x + y + 7 * i) * 0.05));
                }
            }
            cv::circle(frame, cv::Point(320 + static_cast<int>(200 * std::sin(i * 0.2)), 240), 90,
                       cv::Scalar(20, 230, 250), cv::FILLED);
            writer.write(frame);
        }
        return file;
    }();
    return clip;
}

void BM_VideoMovieCycle(benchmark::State& state) {
    COrvelVideo video;
    if (!video.LoadFromFile(VideoBenchClip())) {
        state.SkipWithError("the clip does not open");
        return;
    }
    video.SetRepeat(true);
    video.SetRotation(0.1f);
    video.SetBlur(0.3f);
    for (auto _ : state) {
        video.OnClock(0.04f);
        // As the pattern does: opening again at the end takes the clip's size.
        video.Resize(128, 85, true);
        video.UpdateImage();
        benchmark::DoNotOptimize(video.GetData());
    }
}
BENCHMARK(BM_VideoMovieCycle)->Unit(benchmark::kMillisecond);

void BM_VideoFrostBlur(benchmark::State& state) {
    COrvelImage picture(128, 85, CColour8(0u));
    for (unsigned i = 0; i < picture.GetSize(); ++i) {
        picture.SetPixel(i, CColour8(i * 2654435761u | 0xFF000000u));
    }
    COrvelImage image;
    for (auto _ : state) {
        state.PauseTiming();
        image = picture;
        state.ResumeTiming();
        COrvelVideo::Blur(0.5f, image);
        benchmark::DoNotOptimize(image.GetData());
    }
}
BENCHMARK(BM_VideoFrostBlur)->Unit(benchmark::kMillisecond);

} // namespace
