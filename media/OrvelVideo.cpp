#include "media/OrvelVideo.h"

#include "media/VideoCapture.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <exception>
#include <limits>
#include <system_error>
#include <utility>

struct COrvelVideo::SFrames {
    // The last frame read: 8 bits, blue, green, red.
    cv::Mat raw;
    // The raw frame at the image's size, rotated and blurred.
    cv::Mat processed;
    cv::Mat scratch;
};

namespace {

// A frame rate of 1000 would read a frame per millisecond; more frames than
// this in one call only come from a source that misreports its rate, and
// the rest are read at the next calls.
constexpr unsigned c_video_max_reads = 1000;

float VideoNonNegative(float value) {
    return std::isfinite(value) && value > 0 ? value : 0.0f;
}

float VideoFinite(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

uint32_t VideoCount(double value) {
    if (!(value >= 0)) {
        return 0;
    }
    return value >= 4294967295.0 ? std::numeric_limits<uint32_t>::max() : static_cast<uint32_t>(value);
}

// Half the side of the square blur kernel: the factor of up to 10 pixels,
// no more than a frame side, which already spreads over the whole frame.
int VideoKernelHalf(float factor, int half, int longest) {
    const double k = std::floor(static_cast<double>(VideoNonNegative(factor)) * std::min(half, 10));
    return static_cast<int>(std::min(k, static_cast<double>(longest)));
}

void VideoGaussian(cv::Mat& frame, int k) {
    cv::GaussianBlur(frame, frame, cv::Size(2 * k + 1, 2 * k + 1), 0, 0, cv::BORDER_DEFAULT);
}

// The largest kernel half that the blur without OpenCV serves.
constexpr int c_video_table_half = 10;

// OpenCV blurs 8-bit pictures in exact integer steps: each row with weights
// in 256ths, then each column of those sums likewise, rounded once at the
// end; the borders mirror without repeating the edge pixel. Its weights are
// read once from its own blur of a single lit pixel (exact, since no weight
// exceeds 128), so that the blur below gives its very pixels.
struct SVideoKernels {
    std::array<std::array<uint16_t, 2 * c_video_table_half + 1>, c_video_table_half + 1> weights{};
};

const SVideoKernels& VideoKernels() {
    static const SVideoKernels kernels = [] {
        SVideoKernels table;
        table.weights[0][0] = 256;
        for (int half = 1; half <= c_video_table_half; ++half) {
            const int side = 2 * half + 1;
            // One row: the column pass is left out, only the row weights act.
            cv::Mat row(1, 2 * side + 1, CV_8UC1, cv::Scalar(0));
            row.at<uint8_t>(0, side) = 255;
            cv::Mat blurred;
            cv::GaussianBlur(row, blurred, cv::Size(side, side), 0, 0, cv::BORDER_DEFAULT);
            for (int i = 0; i < side; ++i) {
                table.weights[half][i] = blurred.at<uint8_t>(0, side - half + i);
            }
        }
        return table;
    }();
    return kernels;
}

// OpenCV's default border: mirrored about the edge pixel, as often as needed.
int VideoMirror(int p, int length) {
    if (static_cast<unsigned>(p) < static_cast<unsigned>(length)) {
        return p;
    }
    if (length == 1) {
        return 0;
    }
    do {
        p = p < 0 ? -p : 2 * (length - 1) - p;
    } while (static_cast<unsigned>(p) >= static_cast<unsigned>(length));
    return p;
}

// One row into sums of the row weights, four per pixel in the pixels' byte
// order (red, green, blue, alpha; the alpha sums are not used). The inner
// part runs over whole rows of bytes, which the compiler turns into vector
// code; only the mirrored ends go pixel by pixel.
void VideoRowPass(const CColour8* row, int width, const uint16_t* weights, int half, uint16_t* out) {
    static_assert(std::endian::native == std::endian::little && sizeof(CColour8) == 4);
    const auto* bytes = reinterpret_cast<const uint8_t*>(row);
    const int side = 2 * half + 1;
    const int first = std::min(half, width);
    const int end = std::max(first, width - half);
    std::fill(out + 4 * first, out + 4 * end, uint16_t{0});
    for (int i = 0; i < side; ++i) {
        const uint16_t w = weights[i];
        const uint8_t* from = bytes + 4 * (first - half + i);
        uint16_t* to = out + 4 * first;
        const int count = 4 * (end - first);
        for (int e = 0; e < count; ++e) {
            to[e] = static_cast<uint16_t>(to[e] + w * from[e]);
        }
    }
    const auto mirrored = [&](int x) {
        for (int c = 0; c < 4; ++c) {
            uint32_t sum = 0;
            for (int i = 0; i < side; ++i) {
                sum += uint32_t{weights[i]} * bytes[4 * VideoMirror(x - half + i, width) + c];
            }
            out[4 * x + c] = static_cast<uint16_t>(sum);
        }
    };
    for (int x = 0; x < first; ++x) {
        mirrored(x);
    }
    for (int x = end; x < width; ++x) {
        mirrored(x);
    }
}

// Frames come as 8-bit blue, green, red; grey and four-channel ones are
// turned into that, anything else counts as no frame.
void VideoNormalise(cv::Mat& frame) {
    if (frame.empty() || frame.type() == CV_8UC3) {
        return;
    }
    if (frame.type() == CV_8UC1) {
        cv::cvtColor(frame, frame, cv::COLOR_GRAY2BGR);
    } else if (frame.type() == CV_8UC4) {
        cv::cvtColor(frame, frame, cv::COLOR_BGRA2BGR);
    } else {
        frame.release();
    }
}

} // namespace

COrvelVideo::COrvelVideo() : COrvelVideo(std::make_unique<CVideoCapture>()) {}

COrvelVideo::COrvelVideo(std::unique_ptr<CVideoCapture> capture)
    : m_capture(std::move(capture)), m_frames(std::make_unique<SFrames>()) {
    Clear();
}

COrvelVideo::~COrvelVideo() {
    Clear();
}

bool COrvelVideo::LoadFromFile(const std::filesystem::path& file) {
    if (file != m_path) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            return false;
        }
        Clear();
        m_path = file;
    }
    try {
        if (Open()) {
            return true;
        }
    } catch (const std::exception&) {
    }
    Clear();
    return false;
}

bool COrvelVideo::CaptureFromCamera(unsigned int index) {
    if (index == m_camera_index) {
        return false;
    }
    try {
        Clear();
        m_camera = true;
        m_capture->Open(index);
        m_camera_index = index;
        if (Open()) {
            return true;
        }
    } catch (const std::exception&) {
    }
    Clear();
    return false;
}

bool COrvelVideo::Open() {
    if (!m_capture->IsOpened() && (m_path.empty() || !m_capture->Open(m_path.string()))) {
        Clear();
        return false;
    }
    const double width = std::trunc(m_capture->Get(TVideoProperty::FrameWidth));
    const double height = std::trunc(m_capture->Get(TVideoProperty::FrameHeight));
    if (!(width >= 1 && width < c_image_max_size && height >= 1 && height < c_image_max_size)) {
        Clear();
        return false;
    }
    m_frame_rate = m_capture->Get(TVideoProperty::Fps);
    // A rate that reads as 0 shows the first frame and no other.
    m_frame_period = m_frame_rate > 0 && std::isfinite(m_frame_rate) ? 1000.0 / m_frame_rate
                                                                     : std::numeric_limits<double>::infinity();
    m_frame_count = VideoCount(m_capture->Get(TVideoProperty::FrameCount));
    COrvelImage::Resize(static_cast<unsigned short>(width), static_cast<unsigned short>(height), false);
    ReadFrame();
    return true;
}

bool COrvelVideo::Restart() {
    try {
        if (m_capture->IsOpened()) {
            m_capture->Set(TVideoProperty::PosAviRatio, 0);
        }
        return Open();
    } catch (const std::exception&) {
        Clear();
        return false;
    }
}

void COrvelVideo::ReadFrame() {
    m_capture->Read(m_frames->raw);
    VideoNormalise(m_frames->raw);
}

bool COrvelVideo::OnClock(float seconds) {
    try {
        return Advance(seconds);
    } catch (const std::exception&) {
        Clear();
        return false;
    }
}

bool COrvelVideo::Advance(float seconds) {
    if (m_capture->IsOpened()) {
        const double elapsed = m_elapsed + static_cast<double>(VideoNonNegative(seconds) * 1000.0f);
        m_elapsed = elapsed < 4294967295.0 ? static_cast<uint32_t>(elapsed) : std::numeric_limits<uint32_t>::max();
        if (m_camera) {
            ReadFrame();
        } else {
            m_frame_position = VideoCount(m_capture->Get(TVideoProperty::PosFrames));
            for (unsigned reads = 0; reads < c_video_max_reads && m_frame_position * m_frame_period < m_elapsed;
                 ++reads) {
                ReadFrame();
                if (m_frames->raw.empty()) {
                    break;
                }
                // A source whose position stands still still moves on.
                m_frame_position =
                    std::max(VideoCount(m_capture->Get(TVideoProperty::PosFrames)), m_frame_position + 1);
            }
        }
    }
    m_new_frame = true;
    if (!m_frames->raw.empty()) {
        return false;
    }
    m_capture->Release();
    m_elapsed = 0;
    return m_repeat ? Open() : false;
}

void COrvelVideo::UpdateImage() {
    SFrames& frames = *m_frames;
    if (!m_capture->IsOpened() || frames.raw.empty() || !IsInvalid() || GetSize() == 0) {
        return;
    }
    try {
        if (frames.raw.cols == m_width && frames.raw.rows == m_height) {
            frames.raw.copyTo(frames.processed);
        } else {
            cv::resize(frames.raw, frames.processed, cv::Size(m_width, m_height), 0, 0, cv::INTER_LINEAR);
        }
        RotateFluent(m_rotation);
        Blur(m_blur);
        Convert(frames.processed);
        m_new_frame = false;
        m_settings_changed = false;
        m_size_changed = false;
    } catch (const std::exception&) {
        Clear();
    }
}

COrvelImage COrvelVideo::GetImage() {
    UpdateImage();
    return COrvelImage(*this);
}

void COrvelVideo::Clear() {
    try {
        if (m_capture->IsOpened()) {
            m_capture->Release();
        }
    } catch (const std::exception&) {
    }
    m_frames->raw.release();
    m_frames->processed.release();
    m_new_frame = true;
    m_camera = false;
    m_camera_index = c_no_camera;
    m_path.clear();
    m_frame_count = 0;
    m_frame_position = 0;
    m_elapsed = 0;
    m_frame_rate = 0;
    m_frame_period = 0;
}

bool COrvelVideo::IsOpen() const {
    return m_capture->IsOpened() && !m_frames->raw.empty();
}

void COrvelVideo::SetRepeat(bool repeat) {
    if (repeat == m_repeat) {
        return;
    }
    m_repeat = repeat;
    if (repeat) {
        OnClock(0);
    }
}

void COrvelVideo::SetBlur(float blur) {
    blur = VideoNonNegative(blur);
    if (blur != m_blur) {
        m_blur = blur;
        m_settings_changed = true;
    }
}

void COrvelVideo::SetRotation(float turns) {
    turns = VideoFinite(turns);
    if (turns != m_rotation) {
        m_rotation = turns;
        m_settings_changed = true;
    }
}

void COrvelVideo::Resize(unsigned short width, unsigned short height, bool discard) {
    const auto side = [](unsigned short n) {
        return static_cast<unsigned short>(std::clamp<unsigned>(n, 1u, static_cast<unsigned>(c_image_max_size)));
    };
    if (side(width) != m_width || side(height) != m_height) {
        COrvelImage::Resize(side(width), side(height), discard);
        m_size_changed = true;
    }
}

void COrvelVideo::RotateFluent(double turns) {
    SFrames& frames = *m_frames;
    if (turns == 0 || !std::isfinite(turns) || frames.processed.empty()) {
        return;
    }
    const cv::Point2f centre(static_cast<float>(frames.processed.cols / 2),
                             static_cast<float>(frames.processed.rows / 2));
    const cv::Mat turn = cv::getRotationMatrix2D(centre, turns * 360.0, 1.0);
    cv::warpAffine(frames.processed, frames.scratch, turn, frames.processed.size(), cv::INTER_LINEAR,
                   cv::BORDER_CONSTANT, cv::Scalar(0, 0, 0));
    std::swap(frames.processed, frames.scratch);
}

void COrvelVideo::Blur(float factor) {
    cv::Mat& frame = m_frames->processed;
    if (frame.empty()) {
        return;
    }
    const int k = VideoKernelHalf(factor, std::max(frame.cols / 2, frame.rows / 2), std::max(frame.cols, frame.rows));
    if (k > 0) {
        VideoGaussian(frame, k);
    }
}

void COrvelVideo::Blur(float factor, COrvelImage& image) {
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const int k = VideoKernelHalf(factor, std::max(width, height) / 2, std::max(width, height));
    if (k <= 0) {
        return;
    }
    cv::Mat frame(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y) {
        auto* row = frame.ptr<unsigned char>(y);
        for (int x = 0; x < width; ++x) {
            const CColour8 c = image.GetPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
            row[3 * x] = c.GetRed();
            row[3 * x + 1] = c.GetGreen();
            row[3 * x + 2] = c.GetBlue();
        }
    }
    VideoGaussian(frame, k);
    for (int y = 0; y < height; ++y) {
        const auto* row = frame.ptr<unsigned char>(y);
        for (int x = 0; x < width; ++x) {
            image.SetPixel(static_cast<unsigned>(x), static_cast<unsigned>(y),
                           CColour8(row[3 * x], row[3 * x + 1], row[3 * x + 2], 255));
        }
    }
}

void COrvelVideo::Blur(float factor, COrvelImage& image, std::vector<uint16_t>& working) {
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const int k = VideoKernelHalf(factor, std::max(width, height) / 2, std::max(width, height));
    if (k <= 0) {
        return;
    }
    if (k > c_video_table_half) {
        Blur(factor, image);
        return;
    }
    // A side of one pixel is not blurred along its length.
    const int half_x = width == 1 ? 0 : k;
    const int half_y = height == 1 ? 0 : k;
    const uint16_t* weights_x = VideoKernels().weights[half_x].data();
    const uint16_t* weights_y = VideoKernels().weights[half_y].data();
    const size_t row_values = 4 * static_cast<size_t>(width);
    working.resize(row_values * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        VideoRowPass(image.GetPixelRow(static_cast<unsigned>(y)), width, weights_x, half_x,
                     working.data() + row_values * static_cast<size_t>(y));
    }
    std::array<const uint16_t*, 2 * c_video_table_half + 1> rows{};
    const int side_y = 2 * half_y + 1;
    // The column sums in pieces that stay in the first-level cache.
    constexpr size_t c_piece = 1024;
    std::array<uint32_t, c_piece> sums{};
    for (int y = 0; y < height; ++y) {
        for (int j = 0; j < side_y; ++j) {
            rows[j] = working.data() + row_values * static_cast<size_t>(VideoMirror(y - half_y + j, height));
        }
        CColour8* out = image.GetPixelRow(static_cast<unsigned>(y));
        for (size_t from = 0; from < row_values; from += c_piece) {
            const size_t count = std::min(c_piece, row_values - from);
            // The column pass's 256ths of the row pass's 256ths, rounded once.
            std::fill(sums.begin(), sums.begin() + static_cast<std::ptrdiff_t>(count), 32768u);
            for (int j = 0; j < side_y; ++j) {
                const uint32_t w = weights_y[j];
                const uint16_t* values = rows[j] + from;
                for (size_t e = 0; e < count; ++e) {
                    sums[e] += w * values[e];
                }
            }
            for (size_t e = 0; e < count; e += 4) {
                out[(from + e) / 4] =
                    CColour8(static_cast<unsigned char>(sums[e] >> 16), static_cast<unsigned char>(sums[e + 1] >> 16),
                             static_cast<unsigned char>(sums[e + 2] >> 16), 255);
            }
        }
    }
}

void COrvelVideo::Convert(const cv::Mat& frame) {
    Fill(CColour8(0, 0, 0, 255), false);
    if (!IsOpen() || frame.type() != CV_8UC3 || m_pixels == nullptr) {
        return;
    }
    const int rows = std::min<int>(frame.rows, m_height);
    const int cols = std::min<int>(frame.cols, m_width);
    for (int i = 0; i < rows; ++i) {
        const auto* p = frame.ptr<unsigned char>(i);
        CColour8* out = m_pixels + static_cast<std::size_t>(i) * m_width;
        for (int j = 0; j < cols; ++j) {
            out[j] = CColour8(p[3 * j + 2], p[3 * j + 1], p[3 * j], 255);
        }
    }
}
