#include "engine/matrix/patterns/PatternTextStatic.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"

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

void CPatternTextStatic::Draw(CPatternData& data, COrvelImage& buffer) const {
    const COrvelImage& text = TextPicture(data);
    buffer.Fill(CColour8(0, 0, 0, 255), false);
    const CPoint centre = CalculateCenter(buffer, data.position);
    buffer.Draw(CPoint(centre.GetX() - text.GetWidth() / 2, centre.GetY() - text.GetHeight() / 2), text, false);
}
