#include "media/VideoCapture.h"

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include <climits>

namespace {

// OpenCV's id of each property, in the order of TVideoProperty.
constexpr int c_video_capture_ids[] = {cv::CAP_PROP_FRAME_WIDTH, cv::CAP_PROP_FRAME_HEIGHT, cv::CAP_PROP_FPS,
                                       cv::CAP_PROP_FRAME_COUNT, cv::CAP_PROP_POS_FRAMES,   cv::CAP_PROP_POS_AVI_RATIO};

int VideoCaptureId(TVideoProperty property) {
    return c_video_capture_ids[static_cast<int>(property)];
}

} // namespace

CVideoCapture::CVideoCapture() : m_capture(std::make_unique<cv::VideoCapture>()) {}

CVideoCapture::~CVideoCapture() = default;

bool CVideoCapture::Open(const std::string& path) {
    return m_capture->open(path, cv::CAP_ANY);
}

bool CVideoCapture::Open(unsigned int camera) {
    // A negative number would ask OpenCV for any camera.
    if (camera > static_cast<unsigned>(INT_MAX)) {
        m_capture->release();
        return false;
    }
    return m_capture->open(static_cast<int>(camera), cv::CAP_ANY);
}

bool CVideoCapture::IsOpened() const {
    return m_capture->isOpened();
}

bool CVideoCapture::Read(cv::Mat& frame) {
    return m_capture->read(frame);
}

double CVideoCapture::Get(TVideoProperty property) const {
    return m_capture->get(VideoCaptureId(property));
}

bool CVideoCapture::Set(TVideoProperty property, double value) {
    return m_capture->set(VideoCaptureId(property), value);
}

void CVideoCapture::Release() {
    m_capture->release();
}
