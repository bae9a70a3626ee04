#include "media/TextRender.h"

#include "base/BaseImage.h"
#include "base/OrvelImage.h"
#include "media/FontManager.h"
#include "media/SurfaceAdapter.h"

#include <SDL.h>

#include <cstdio>

CPoint CTextRender::Corner(const CPoint& anchor, TAlignment horizontal, TAlignment vertical, int width, int height) {
    int x = anchor.GetX();
    int y = anchor.GetY();
    if (horizontal == 2) {
        x -= width / 2;
    } else if (horizontal != 0 && horizontal != 5) {
        x -= width;
    }
    if (vertical == 2) {
        y -= height / 2;
    } else if (vertical != 0 && vertical != 3 && vertical != 5) {
        y -= height;
    }
    return CPoint(x, y);
}

void CTextRender::Measure(const std::string& text, TTF_Font* font, unsigned& width, unsigned& height) {
    width = 0;
    height = 0;
    if (font == nullptr) {
        return;
    }
    int measured = 0;
    int ignored = 0;
    // An empty text has no width; some library versions call that an error.
    if (!text.empty() && !CFontManager::SizeText(font, text, measured, ignored)) {
        std::printf("TTF error : %s\n", SDL_GetError());
    }
    width = measured > 0 ? static_cast<unsigned>(measured) : 0u;
    const int skip = CFontManager::GetLineSkip(font);
    height = skip > 0 ? static_cast<unsigned>(skip) : 0u;
}

void CTextRender::Draw(CBaseImage& target, const std::string& text, const CColour8& colour, TTF_Font* font,
                       const CPoint& anchor, TAlignment horizontal, TAlignment vertical) {
    if (target.GetWidth() == 0 || target.GetHeight() == 0 || font == nullptr || text.empty()) {
        return;
    }
    SDL_Surface* surface = CFontManager::RenderText(font, text, colour);
    if (surface == nullptr) {
        return;
    }
    COrvelImage picture;
    CSurfaceAdapter::SurfaceToImage(surface, picture);
    SDL_FreeSurface(surface);
    const CPoint corner = Corner(anchor, horizontal, vertical, static_cast<int>(picture.GetWidth()),
                                 static_cast<int>(picture.GetHeight()));
    target.BlendText(corner, picture);
}
