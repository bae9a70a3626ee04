#include "engine/matrix/patterns/PatternTextScroll.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

#include <cstdint>
#include <string>

namespace {

enum class ETextScrollMove { RightToLeft, LeftToRight, BottomToTop, TopToBottom };

// One row per orientation in degrees; any other runs like 0.
struct STextScrollRow {
    unsigned degrees;
    ETextScrollMove horizontal;
    ETextScrollMove vertical;
};
constexpr STextScrollRow c_text_scroll_rows[] = {
    {0, ETextScrollMove::RightToLeft, ETextScrollMove::BottomToTop},
    {90, ETextScrollMove::BottomToTop, ETextScrollMove::RightToLeft},
    {180, ETextScrollMove::LeftToRight, ETextScrollMove::TopToBottom},
    {270, ETextScrollMove::TopToBottom, ETextScrollMove::LeftToRight},
};

ETextScrollMove TextScrollMove(unsigned orientation, bool vertical) {
    const STextScrollRow* row = &c_text_scroll_rows[0];
    for (const STextScrollRow& r : c_text_scroll_rows) {
        row = r.degrees == orientation ? &r : row;
    }
    return vertical ? row->vertical : row->horizontal;
}

// size − trunc(travel · f), the product a float.
int64_t TextScrollEdge(int64_t size, int64_t travel, float f) {
    return size - static_cast<int64_t>(static_cast<float>(travel) * f);
}

} // namespace

CPatternTextScroll::CPatternTextScroll(CPatternPage* page) : CPatternTextStatic(page, patTextScrolling) {
    AddParamaters();
    AddParameter("Orientation", CArg(0u));
}

void CPatternTextScroll::Draw(CPatternData& data, COrvelImage& buffer) const {
    const bool vertical = CPatternDrawing::Flag(*this, "Vertical");
    const CPatternParameter* orientation = GetItem(std::string("Orientation"));
    const unsigned degrees = orientation != nullptr ? static_cast<unsigned>(orientation->GetValueRef()) : 0u;
    const float p = CPatternDrawing::Phase(data);
    const CPoint c = CalculateCenter(buffer, data.position);
    const COrvelImage& text = TextPicture(data);
    const int64_t tw = text.GetWidth();
    const int64_t th = text.GetHeight();
    const int64_t w = buffer.GetWidth();
    const int64_t h = buffer.GetHeight();
    int64_t x = c.GetX() - tw / 2;
    int64_t y = c.GetY() - th / 2;
    switch (TextScrollMove(degrees, vertical)) {
    case ETextScrollMove::RightToLeft:
        x = TextScrollEdge(w, w + tw, p);
        break;
    case ETextScrollMove::LeftToRight:
        x = TextScrollEdge(w, w + tw, 1.0f - p);
        break;
    case ETextScrollMove::BottomToTop:
        y = TextScrollEdge(h, h + th, p);
        break;
    case ETextScrollMove::TopToBottom:
        y = TextScrollEdge(h, h + th, 1.0f - p);
        break;
    }
    buffer.Fill(CColour8(0, 0, 0, 255), false);
    buffer.Draw(CPoint(static_cast<int>(x), static_cast<int>(y)), text, false);
}
