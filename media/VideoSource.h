#pragma once

#include <string>

namespace cv {
class Mat;
} // namespace cv

// What a capture reads through: OpenCV's video input, which lives in a module
// loaded on the first open, as its libraries cost some 40 MB of resident
// memory in a program that shows no video. Property ids are OpenCV's; the
// calls may throw OpenCV's exceptions.
class CVideoSource {
public:
    virtual ~CVideoSource() = default;

    virtual bool Open(const std::string& path) = 0;
    virtual bool Open(int camera) = 0;
    virtual bool IsOpened() const = 0;
    virtual bool Read(cv::Mat& frame) = 0;
    virtual double Get(int id) const = 0;
    virtual bool Set(int id, double value) = 0;
    virtual void Release() = 0;
};

// The module's one exported function: a new source, owned by the caller.
using TVideoSourceCreate = CVideoSource* (*)();
inline constexpr const char* c_video_source_module = "liblantara_videoio.so";
inline constexpr const char* c_video_source_create = "LantaraVideoSourceCreate";
