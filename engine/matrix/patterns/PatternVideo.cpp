#include "engine/matrix/patterns/PatternVideo.h"

#include <filesystem>

CPatternVideo::CPatternVideo(CPatternPage* page) : CPattern(page, patMovie) {
    AddParameter("Path", CArg(std::filesystem::path()));
    AddParameter("Repeat", CArg(false));
    AddParameter("Stretch", CArg(true));
    AddParameter("Saturation", CArg(0.0f));
}
