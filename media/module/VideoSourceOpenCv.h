/*
 * Forwards each call of the source interface to one OpenCV capture held by value, so deleting the
 * source also closes its file or camera.
 */
#pragma once

#include "media/VideoSource.h"

#include <opencv2/videoio.hpp>

// OpenCV's capture behind the source interface; OpenCV chooses the back end.
class CVideoSourceOpenCv : public CVideoSource {
public:
    // OpenCV closes whatever the capture had open before it opens anew.
    bool Open(const std::string& path) override { return m_capture.open(path, cv::CAP_ANY); }
    bool Open(int camera) override { return m_capture.open(camera, cv::CAP_ANY); }
    bool IsOpened() const override { return m_capture.isOpened(); }
    bool Read(cv::Mat& frame) override { return m_capture.read(frame); }
    double Get(int id) const override { return m_capture.get(id); }
    bool Set(int id, double value) override { return m_capture.set(id, value); }
    void Release() override { m_capture.release(); }

private:
    cv::VideoCapture m_capture;
};
