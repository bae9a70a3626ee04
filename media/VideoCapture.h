#pragma once

#include <memory>
#include <string>

namespace cv {
class Mat;
} // namespace cv

class CVideoSource;

// The properties of a capture the video reads and sets.
enum class TVideoProperty { FrameWidth, FrameHeight, Fps, FrameCount, PosFrames, PosAviRatio };

// The one way to a video file or camera: a thin layer over OpenCV's capture,
// so that tests can serve frames without a camera. OpenCV chooses the back
// end. Errors are OpenCV's: an operation may throw its exception. OpenCV's
// video input is loaded at the first open (CVideoSource); when its module
// cannot be loaded, that is logged once and nothing opens.
class CVideoCapture {
public:
    CVideoCapture();
    virtual ~CVideoCapture();
    CVideoCapture(const CVideoCapture&) = delete;
    CVideoCapture& operator=(const CVideoCapture&) = delete;

    // Releases what is open first; true when the source opened.
    virtual bool Open(const std::string& path);
    virtual bool Open(unsigned int camera);
    virtual bool IsOpened() const;
    // The next frame; false and an empty frame at the end or on a failure.
    virtual bool Read(cv::Mat& frame);
    // 0 for a property the source does not know.
    virtual double Get(TVideoProperty property) const;
    virtual bool Set(TVideoProperty property, double value);
    virtual void Release();

private:
    // False when OpenCV's video input is not there.
    bool MakeSource();

    // Made at the first open; none before.
    std::unique_ptr<CVideoSource> m_capture;
};
