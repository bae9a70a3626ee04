#pragma once

#include "base/GuiTypes.h"
#include "base/Point.h"

#include <string>

typedef struct _TTF_Font TTF_Font;
class CBaseImage;
class CColour8;

// One line of text in one font, measured and blended into images without an
// area: the engine thread's text patterns draw with it. The font library is
// reached only through the font manager's calls, which hold the
// process-wide text lock, so any thread may call.
class CTextRender {
public:
    // The text's width and the font's line skip; 0 and 0 without a font.
    // A failing measurement gives width 0 and is printed.
    static void Measure(const std::string& text, TTF_Font* font, unsigned& width, unsigned& height);
    // The text as it fits into the width in the font: the text itself when
    // it fits or without a font, else its longest start of whole characters
    // (trailing blanks dropped) that leaves room for an ellipsis, "…"
    // when the font has it and "..." when not; empty when not even the
    // ellipsis fits. A cut text lives in a buffer of the calling thread,
    // valid until its next call, that allocates only while it grows.
    static const std::string& FitWidth(const std::string& text, TTF_Font* font, unsigned maxWidth);
    // Blends the text in the colour onto the target, its picture placed at
    // the anchor by the alignments: horizontally 2 centres, 0 and 5 put the
    // anchor on the left edge, any other value on the right; vertically 2
    // centres, 0, 3 and 5 put it on the top edge, any other on the bottom.
    // Nothing for an empty target or text or without a font.
    // The top-left corner of a picture of that size placed at the anchor by
    // the alignments above.
    static CPoint Corner(const CPoint& anchor, TAlignment horizontal, TAlignment vertical, int width, int height);
    static void Draw(CBaseImage& target, const std::string& text, const CColour8& colour, TTF_Font* font,
                     const CPoint& anchor, TAlignment horizontal, TAlignment vertical);
    // As Draw, the text cut by FitWidth when it is wider than `maxWidth`; a
    // text that fits is rendered once and measured no more.
    static void DrawWithin(CBaseImage& target, const std::string& text, const CColour8& colour, TTF_Font* font,
                           const CPoint& anchor, TAlignment horizontal, TAlignment vertical, unsigned maxWidth);
    // The width the target leaves a text anchored at x with that horizontal
    // alignment: to the edge it runs towards, twice the nearer edge's
    // distance when centred; 0 for an anchor outside.
    static unsigned Room(unsigned targetWidth, int x, TAlignment horizontal);
};
