#pragma once

#include "gui/toolkit/Area2.h"

#include <string>
#include <vector>

// The static text of screens and dialogs: one line, lines split at "\n"
// (new-line mode) or wrapped at blanks (multi-line mode), optionally drawn
// as a link that reports clicks, translated, upper-cased and shrunk to fit.
// GUI thread only.
class CAreaLabel : public CArea2 {
public:
    using TCallback = void (*)(void* user, CArea2* sender);

    static const CColour8 c_colour_link;

    // 100 x 15, 200 x 30 on a high-density display; `fillBackground` fills
    // the label with the brush colour before the text.
    CAreaLabel(CArea2* parent, bool copyBackground, bool fillBackground);
    ~CAreaLabel() override;

    // Translates (each line on its own in new-line mode, upper-cased when
    // asked), stores and repaints when the text changed; `shrink` lowers the
    // font from the preferred size until the text fits the width less 8.
    void SetLabel(const std::string& text, bool translate, bool upperCase, bool shrink);
    std::string GetLabel() const { return m_label; }

    // Each repaints only when the value changes.
    void SetAlignment(TAlignment alignment);
    void SetOrientation(TOrientation orientation);
    void SetLink(bool link);
    TAlignment GetAlignment() const { return m_alignment; }
    bool GetLink() const { return m_link; }

    // Neither repaints.
    void SetMultiline(bool multiLine) { m_multi_line = multiLine; }
    bool GetMultiline() const { return m_multi_line; }
    void SetNewLine(bool newLine) { m_new_line = newLine; }

    // Also becomes the size that shrinking starts from.
    void SetFontSize(unsigned size) override;

    void SetOnClick(void* user, TCallback callback);
    void SetOnDbClick(void* user, TCallback callback);

    // Word wrap at blanks into the width less 8; a word too wide for it
    // stands alone, whole. `lineHeight` becomes the font's line skip.
    static void ConvertStringToLines(std::vector<std::string>& lines, const std::string& text, unsigned width,
                                     TTF_Font* font, unsigned& lineHeight);
    // Moves the anchor up so that the block of lines is centred on it.
    void GetHeightOffset(std::vector<std::string>& lines, CPoint& anchor, unsigned lineHeight);

    void OnPaint(CTexture& target) override;
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnMouseDblClick(const CPoint& point, TMouseButton button, bool& handled) override;

private:
    // Lines one under another, each centred vertically on its row.
    void PaintLines(CTexture& target, std::vector<std::string>& lines, CPoint anchor, unsigned lineHeight,
                    const CColour8& colour);

    void* m_click_user = nullptr;
    TCallback m_click = nullptr;
    void* m_double_click_user = nullptr;
    TCallback m_double_click = nullptr;
    std::string m_label;
    unsigned m_preferred_font_size;
    TAlignment m_alignment = 2;
    TOrientation m_orientation = 1;
    bool m_link = false;
    bool m_multi_line = false;
    bool m_fill_background;
    bool m_new_line = false;
};
