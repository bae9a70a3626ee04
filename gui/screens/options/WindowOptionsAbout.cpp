/*
 * Turns program, version, system, support and legal texts into eight upper-cased lines and blends
 * them onto the target at fixed heights. Each paint collects the texts again through Lines and
 * compares them, with the current colour and font, to what the cached image of that line was made
 * from. A line is rendered anew only when one of the three differs. The caption bar is a child
 * area that this code labels once and stretches on resize.
 */
#include "gui/screens/options/WindowOptionsAbout.h"

#include "app/App.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/Texture.h"

#include <cctype>
#include <cstdio>

namespace {

// Byte by byte, as the page always drew: multi-byte characters stay.
std::string AboutUpper(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, and bytes above 127 are negative where char is signed.
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

} // namespace

CWindowOptionsAbout::CWindowOptionsAbout(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false, 100u, 100u), m_root(root), m_caption(new CAreaCaptionBar(this, false)) {
    m_class_name = "CWindowOptionsAbout";
    m_caption->SetLabel("About", true, true, true);
    AddArea(m_caption, false);
}

CWindowOptionsAbout::~CWindowOptionsAbout() = default;

std::array<std::string, CWindowOptionsAbout::c_lines> CWindowOptionsAbout::Lines() {
    const CVersion version = CApp::GetVersion();
    char number[48];
    // Three 32-bit numbers take at most ten digits each, so with two dots and the terminator 33 of
    // the 48 bytes are used.
    std::snprintf(number, sizeof number, "%u.%u.%u", version.GetMajor(), version.GetMinor(), version.GetBuild());
    const std::array<std::string, 4> notice = CApp::GetLegalNotice();
    std::array<std::string, c_lines> lines = {CApp::ApplicationToString() + " Version " + number,
                                              "For " + CApp::OperatingSystemToString(),
                                              "For product support and software updates,",
                                              "please visit " + CApp::GetWebsite(),
                                              notice[0],
                                              notice[1],
                                              notice[2],
                                              notice[3]};
    for (std::string& line : lines) {
        line = AboutUpper(line);
    }
    return lines;
}

void CWindowOptionsAbout::OnPaint(CTexture& target) {
    // An empty target has nothing to draw on, so the texts are not even fetched.
    if (target.GetWidth() == 0 || target.GetHeight() == 0) {
        return;
    }
    // The texts are read at every paint; only their images are kept.
    const std::array<std::string, c_lines> lines = Lines();
    for (unsigned i = 0; i < c_lines; ++i) {
        SLineImage& line = m_line_images[i];
        if (line.text != lines[i] || line.colour != m_colour_font || line.font != m_font) {
            line.text = lines[i];
            line.colour = m_colour_font;
            line.font = m_font;
            line.image = COrvelImage();
            CreateText(line.image, line.text, line.colour);
        }
        // Left edge and top on the point.
        target.BlendText(CPoint(c_text_left, c_tops[i]), line.image);
    }
}

void CWindowOptionsAbout::OnResize() {
    m_caption->SetHeight(m_height);
}
