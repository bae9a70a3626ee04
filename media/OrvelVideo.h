#pragma once

#include "base/OrvelImage.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CVideoCapture;
namespace cv {
class Mat;
} // namespace cv

// An image whose pixels come from a video file or a live camera. Its owner
// (a matrix pattern, on the thread that draws it) advances it by the elapsed
// time, sets rotation and blur and asks for the pixels; the video keeps to
// its own frame rate whatever the caller's rate. A source that cannot be
// opened, has no size or is c_image_max_size or more on a side clears the
// video and leaves the image its last pixels. No OpenCV exception leaves the
// class: one clears the video. Nothing is logged.
class COrvelVideo : public COrvelImage {
public:
    static constexpr uint32_t c_no_camera = 0xFFFFFFFFu;

    COrvelVideo();
    // Reads through the given capture; tests serve frames this way.
    explicit COrvelVideo(std::unique_ptr<CVideoCapture> capture);
    ~COrvelVideo() override;
    COrvelVideo(const COrvelVideo&) = delete;
    COrvelVideo& operator=(const COrvelVideo&) = delete;

    // A new, existing plain file replaces the source and shows its
    // first frame; a missing one leaves the current source playing. False
    // when nothing could be opened.
    bool LoadFromFile(const std::filesystem::path& file);
    bool LoadFromFile(const std::string& file) { return LoadFromFile(std::filesystem::path(file)); }
    // False when that camera already is the source or does not open.
    bool CaptureFromCamera(unsigned int index);
    // Opens the file when no capture is open, takes the source's size, rate
    // and count and reads the first frame.
    bool Open();
    // Back to the first frame; the elapsed time stays, so the next OnClock
    // catches up to it.
    bool Restart();
    // Reads the frames due by the elapsed playing time (a camera: one frame).
    // At the end the capture is released, and a file with repeat on opens
    // again. A time that is negative or not finite counts as 0. True only
    // when the source was opened again.
    bool OnClock(float seconds);
    // Rebuilds the pixels from the last frame: scaled to the image's size,
    // rotated, blurred. Nothing unless a frame or a setting is new.
    void UpdateImage();
    // The pixels brought up to date, as a plain image.
    COrvelImage GetImage();
    // No source; blur, rotation and repeat stay.
    void Clear();

    bool IsOpen() const;
    bool IsInvalid() const { return m_new_frame || m_settings_changed || m_size_changed; }
    const std::filesystem::path& GetFilename() const { return m_path; }
    uint32_t GetFrameCount() const { return m_frame_count; }
    bool GetRepeat() const { return m_repeat; }
    // Switching repeat on starts an ended file again at once.
    void SetRepeat(bool repeat);
    float GetBlur() const { return m_blur; }
    // 0 to 1 from no blur to a kernel of side 21; negative or not finite is 0.
    void SetBlur(float blur);
    float GetRotation() const { return m_rotation; }
    // Turns counter-clockwise; not finite is 0.
    void SetRotation(float turns);
    // Each side 1 to c_image_max_size; the frames follow at the next update.
    void Resize(unsigned short width, unsigned short height, bool discard) override;
    using COrvelImage::Resize;

    // Counter-clockwise by turns about the centre of the processed frame,
    // same size, black where nothing lands.
    void RotateFluent(double turns) override;
    // 1 for a camera, 2 for a file or no source.
    int GetContentType() const override { return m_camera ? 1 : 2; }
    // Gaussian blur of the processed frame.
    void Blur(float factor);
    // Gaussian blur of any image; its alpha becomes opaque.
    static void Blur(float factor, COrvelImage& image);
    // The same pixels through the caller's working rows, which keep their
    // memory from call to call: a steady caller allocates nothing (up to a
    // kernel of side 21, the largest a factor of 1 gives).
    static void Blur(float factor, COrvelImage& image, std::vector<uint16_t>& working);
    // The frame into the pixels, opaque black where it has none.
    void Convert(const cv::Mat& frame);

private:
    struct SFrames;

    // The body of OnClock; may throw OpenCV's exceptions.
    bool Advance(float seconds);
    void ReadFrame();

    std::unique_ptr<CVideoCapture> m_capture;
    std::unique_ptr<SFrames> m_frames;
    std::filesystem::path m_path;
    double m_frame_rate = 0;
    // Milliseconds.
    double m_frame_period = 0;
    uint32_t m_frame_count = 0;
    uint32_t m_frame_position = 0;
    // Milliseconds of playing since the source opened.
    uint32_t m_elapsed = 0;
    uint32_t m_camera_index = c_no_camera;
    float m_blur = 0;
    float m_rotation = 0;
    bool m_camera = false;
    bool m_repeat = false;
    bool m_new_frame = false;
    bool m_settings_changed = false;
    bool m_size_changed = false;
};
