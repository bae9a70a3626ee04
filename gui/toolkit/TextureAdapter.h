#pragma once

#include "gui/toolkit/Texture.h"

// A view: one rectangle of a larger pixel buffer shown as an image of the
// rectangle's size, owning neither texture nor pixels. Every area paints
// through one, with (0, 0) at its own top-left corner.
//
// The view keeps that origin also where the rectangle reaches past the
// buffer (an area at a negative position, or wider than its parent): reads
// and writes that fall outside the buffer are ignored like those outside the
// view, and rows that are not wholly inside give no row pointer, so the image
// routines go pixel by pixel there. Pixel (x, y) is the buffer word at
// (top + y) x stride + left + x. The buffer outlives the view, and when it is
// a texture's memory it stays locked while the view is used.
class CTextureAdapter : public CTexture {
public:
    // The whole image; a view of a locked texture steps its rows by the
    // texture's pitch.
    explicit CTextureAdapter(const CBaseImage& image);
    explicit CTextureAdapter(const CTexture& texture);
    // The parent's buffer at the rectangle, given in the buffer's
    // coordinates (not the parent view's).
    CTextureAdapter(const CRect& rectangle, const CTextureAdapter& parent);
    ~CTextureAdapter() override = default;

    // The owner of the buffer locks it, never the view.
    using CTexture::Lock;
    int Lock(const CRect& /*region*/) override { return 0; }
    void Unlock() override {}

    // The image's rows into the view's, as many rows and columns as both
    // have; the rest of the view keeps what it held.
    CTextureAdapter& operator=(const CBaseImage& image);
    // Left and top: the view's origin in the buffer; width: the buffer's row
    // stride in pixels; height: the buffer's height.
    CRect GetRectangle() const;
    // The rectangle of the view (in its coordinates), as far as the view and
    // the target reach, into the target from its (0, 0).
    void CopySubImage(CBaseImage& target, CRect rectangle) const;

    // Outside the view or the buffer: transparent black.
    CColour8 GetPixel(const CPoint& p) const override;
    CColour8 GetPixel(unsigned int x, unsigned int y) const override;
    // From width x height on: opaque black.
    CColour8 GetPixel(unsigned int index) const override;
    void SetPixel(unsigned int x, unsigned int y, const CColour8& colour) override;
    void SetPixel(unsigned int index, const CColour8& colour) override;
    void SetPixel(const CPoint& p, const CColour8& colour) override;
    // Null below the view, and for a row that is not wholly inside the buffer.
    const CColour8* GetPixelRow(unsigned int y) const override;
    CColour8* GetPixelRow(unsigned int y) override;

private:
    // The buffer word of view pixel (x, y), or null outside view or buffer.
    CColour8* At(unsigned int x, unsigned int y) const;

    int m_left = 0;
    int m_top = 0;
    // Pixels from one buffer row to the next.
    unsigned m_stride = 0;
    // The buffer's visible size; a padded row's tail lies outside it.
    unsigned m_buffer_width = 0;
    unsigned m_buffer_height = 0;
};
