#pragma once

#include "base/OrvelImage.h"
#include "gui/toolkit/Area2.h"

#include <array>
#include <string>

class CAreaCaptionBar;
class CProxyLantara;

// The about page (a display window): which program and version runs on
// which system, where support is found, and the legal notice. A static
// page: it observes nothing and takes no input; the console display creates
// it once and only shows, hides and places it. GUI thread only.
class CWindowOptionsAbout : public CArea2 {
public:
    static constexpr unsigned c_window = 28;
    static constexpr int c_text_left = 60;
    static constexpr unsigned c_lines = 8;
    // The tops of the lines, whatever the page's size.
    static constexpr std::array<int, c_lines> c_tops = {20, 40, 80, 100, 180, 200, 220, 240};

    // The caption "About" is translated once, here; the root is not used.
    CWindowOptionsAbout(CArea2* parent, CProxyLantara* root);
    ~CWindowOptionsAbout() override;

    CProxyLantara* GetRoot() const { return m_root; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }

    // The lines as painted: read from the application at every call,
    // upper-cased and never translated.
    static std::array<std::string, c_lines> Lines();

    void OnPaint(CTexture& target) override;
    // The caption bar keeps its width and runs the page's full height.
    void OnResize() override;

private:
    // A painted line's text image, made again only when the text, colour or
    // font it was made with changes.
    struct SLineImage {
        std::string text;
        CColour8 colour;
        const void* font = nullptr;
        COrvelImage image;
    };

    // Not owned.
    CProxyLantara* m_root;
    // Owned through the area tree.
    CAreaCaptionBar* m_caption;
    std::array<SLineImage, c_lines> m_line_images;
};
