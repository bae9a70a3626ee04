#include "engine/matrix/patterns/PatternImage.h"

#include <filesystem>

CPatternImage::CPatternImage(CPatternPage* page) : CPattern(page, patImage) {
    AddParameter("Path", CArg(std::filesystem::path()));
    AddParameter("Stretch", CArg(false));
}
