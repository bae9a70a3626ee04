#include "engine/matrix/patterns/PatternTextStatic.h"

#include <string>

CPatternTextStatic::CPatternTextStatic(CPatternPage* page) : CPattern(page, patTextStatic) {
    AddParamaters();
}

CPatternTextStatic::CPatternTextStatic(CPatternPage* page, TPatternType type) : CPattern(page, type) {}

void CPatternTextStatic::AddParamaters() {
    AddParameter("Font", CArg(std::string("Arial")));
    AddParameter("Text", CArg(std::string("LantaraPro")));
    AddParameter("Vertical", CArg(false));
}
