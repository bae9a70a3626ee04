// The movie and camera kinds' drawing, which share the layer's scratch
// video and its bookkeeping of sources that failed.
#include "app/App.h"
#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternCamera.h"
#include "engine/matrix/patterns/PatternDrawing.h"
#include "engine/matrix/patterns/PatternImage.h"
#include "engine/matrix/patterns/PatternVideo.h"
#include "media/OrvelVideo.h"

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr uint32_t c_pattern_video_no_camera = 0xFFFFFFFFu;

// Shown when there is no source: black, whatever the stretch.
const COrvelImage c_pattern_video_nothing;

// The video in scratch when it has that content type, else null.
COrvelVideo* PatternVideoOf(CPatternData& data, int contentType) {
    if (!data.scratch || data.scratch->GetContentType() != contentType) {
        return nullptr;
    }
    return dynamic_cast<COrvelVideo*>(data.scratch.get());
}

COrvelVideo& PatternVideoNew(CPatternData& data) {
    auto video = std::make_unique<COrvelVideo>();
    COrvelVideo& made = *video;
    data.scratch = std::move(video);
    data.videoFailedPath.clear();
    data.videoFailedCamera = c_pattern_video_no_camera;
    return made;
}

float PatternVideoFloat(const CPattern& pattern, const char* label) {
    const CPatternParameter* parameter = pattern.GetItem(std::string(label));
    return parameter != nullptr ? static_cast<float>(parameter->GetValueRef()) : 0.0f;
}

// Advances the video by the frame and brings its picture up to date, then
// places it and saturates the result.
void PatternVideoShow(const CPattern& pattern, CPatternData& data, COrvelImage& buffer, COrvelVideo& video,
                      bool black) {
    video.OnClock(data.delta);
    video.SetRotation(data.rotation);
    video.SetBlur(data.frost);
    video.UpdateImage();
    const bool stretch = CPatternDrawing::Flag(pattern, "Stretch");
    CPatternImage::Place(data, buffer, black ? c_pattern_video_nothing : static_cast<const COrvelImage&>(video),
                         stretch);
    buffer.Saturate(PatternVideoFloat(pattern, "Saturation"));
}

} // namespace

void CPatternVideo::Draw(CPatternData& data, COrvelImage& buffer) const {
    COrvelVideo* video = PatternVideoOf(data, 2);
    if (video != nullptr) {
        data.restart = data.restart || data.lastType != patMovie;
    } else {
        video = &PatternVideoNew(data);
        data.restart = true;
    }
    const CPatternParameter* pathParameter = GetItem(std::string("Path"));
    static const std::filesystem::path c_no_path;
    const std::filesystem::path& path = pathParameter != nullptr ? pathParameter->GetValueRef().GetPath() : c_no_path;
    // A source that failed is not opened again every frame; a new video
    // object (after another kind) tries once more.
    const bool unusable = path.empty() || data.videoFailedPath == path;
    if (!unusable && (data.restart || video->GetFilename() != path)) {
        // Opened anew rather than rewound: the video's rewind keeps its
        // playing time and would catch up to where it was.
        video->Clear();
        if (!video->LoadFromFile(path)) {
            data.videoFailedPath = path;
        }
    }
    data.restart = false;
    video->SetRepeat(CPatternDrawing::Flag(*this, "Repeat"));
    PatternVideoShow(*this, data, buffer, *video, path.empty() || data.videoFailedPath == path);
}

void CPatternCamera::Draw(CPatternData& data, COrvelImage& buffer) const {
    const CPatternParameter* inputParameter = GetItem(std::string("Input"));
    const unsigned input = inputParameter != nullptr ? static_cast<unsigned>(inputParameter->GetValueRef()) : 0u;
    COrvelVideo* video = PatternVideoOf(data, 1);
    // The device that failed in the frame before stays closed until the
    // input or the kind changes, and is logged once.
    COrvelVideo* failed = PatternVideoOf(data, 2);
    const bool knownFailure =
        video == nullptr && failed != nullptr && data.lastType == patVideoCapture && data.videoFailedCamera == input;
    if (knownFailure) {
        video = failed;
    } else {
        if (video == nullptr) {
            video = &PatternVideoNew(data);
        }
        if (!video->CaptureFromCamera(input) && video->GetContentType() != 1) {
            data.videoFailedCamera = input;
            CApp::Log("Matrix", "Video capture device " + std::to_string(input) + " could not be opened", 1);
        }
    }
    PatternVideoShow(*this, data, buffer, *video, video->GetContentType() != 1);
}
