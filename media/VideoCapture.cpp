#include "media/VideoCapture.h"

#include "app/App.h"
#include "media/VideoSource.h"

#include <dlfcn.h>
#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include <climits>
#include <filesystem>
#include <system_error>

namespace {

// OpenCV's id of each property, in the order of TVideoProperty.
constexpr int c_video_capture_ids[] = {cv::CAP_PROP_FRAME_WIDTH, cv::CAP_PROP_FRAME_HEIGHT, cv::CAP_PROP_FPS,
                                       cv::CAP_PROP_FRAME_COUNT, cv::CAP_PROP_POS_FRAMES,   cv::CAP_PROP_POS_AVI_RATIO};

int VideoCaptureId(TVideoProperty property) {
    return c_video_capture_ids[static_cast<int>(property)];
}

// The module beside the program first, then the one of the build tree,
// which the tests and tools built there use. It stays loaded: OpenCV does
// not expect to be unloaded.
TVideoSourceCreate VideoSourceLoad() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    std::string failure;
    for (const std::filesystem::path& folder : {program.parent_path(), std::filesystem::path(LANTARA_MODULE_DIR)}) {
        if (folder.empty()) {
            continue;
        }
        void* module = dlopen((folder / c_video_source_module).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            failure = dlerror();
            continue;
        }
        if (void* create = dlsym(module, c_video_source_create)) {
            return reinterpret_cast<TVideoSourceCreate>(create);
        }
        failure = dlerror();
    }
    CApp::Log("Video", "No video input: " + failure, 1);
    return nullptr;
}

// Loaded once for all captures of all threads.
TVideoSourceCreate VideoSourceFactory() {
    static const TVideoSourceCreate create = VideoSourceLoad();
    return create;
}

} // namespace

CVideoCapture::CVideoCapture() = default;

CVideoCapture::~CVideoCapture() = default;

bool CVideoCapture::Open(const std::string& path) {
    if (!MakeSource()) {
        return false;
    }
    return m_capture->Open(path);
}

bool CVideoCapture::Open(unsigned int camera) {
    if (!MakeSource()) {
        return false;
    }
    // A negative number would ask OpenCV for any camera.
    if (camera > static_cast<unsigned>(INT_MAX)) {
        m_capture->Release();
        return false;
    }
    return m_capture->Open(static_cast<int>(camera));
}

bool CVideoCapture::IsOpened() const {
    return m_capture != nullptr && m_capture->IsOpened();
}

bool CVideoCapture::Read(cv::Mat& frame) {
    if (m_capture == nullptr) {
        frame.release();
        return false;
    }
    return m_capture->Read(frame);
}

double CVideoCapture::Get(TVideoProperty property) const {
    return m_capture != nullptr ? m_capture->Get(VideoCaptureId(property)) : 0;
}

bool CVideoCapture::Set(TVideoProperty property, double value) {
    return m_capture != nullptr && m_capture->Set(VideoCaptureId(property), value);
}

void CVideoCapture::Release() {
    if (m_capture != nullptr) {
        m_capture->Release();
    }
}

bool CVideoCapture::MakeSource() {
    if (m_capture == nullptr) {
        if (const TVideoSourceCreate create = VideoSourceFactory()) {
            m_capture.reset(create());
        }
    }
    return m_capture != nullptr;
}
