#pragma once

#include "base/Colour8.h"
#include "base/Point.h"
#include "base/Rect.h"

#include <cstdint>

class COrvelImage;

// An RGBA raster: width, height and a row-major buffer of pixels, with the
// drawing and compositing primitives every widget paints with. The base
// neither allocates nor frees the buffer; whoever derives from it owns it.
//
// The primitives reach pixels only through the virtual accessors: whole rows
// through GetPixelRow (one call per row keeps the call off the pixels),
// single positions through GetPixel/SetPixel. A derived class may therefore
// map the accessors onto other memory, such as a view onto part of a larger
// buffer whose rows lie further apart, and every primitive honours it. An
// override keeps the accessors' meaning: GetPixelRow(y) gives width
// consecutive pixels of row y, never null for a row inside the image and
// null for y not below height; GetPixel and SetPixel address the image's own
// coordinates and treat positions outside as described below. A class that
// keeps the base accessors provides rows exactly width pixels apart. A row
// that cannot be given as width consecutive pixels (a view reaching past its
// buffer) may be null: the primitives then reach it pixel by pixel.
class CBaseImage {
public:
    CBaseImage() = default;
    CBaseImage(const CBaseImage&) = delete;
    CBaseImage& operator=(const CBaseImage&) = delete;
    virtual ~CBaseImage() = default;

    // Outside the image (negative coordinates too): opaque black.
    virtual CColour8 GetPixel(const CPoint& p) const;
    // Outside the image: the all-zero colour.
    virtual CColour8 GetPixel(unsigned int x, unsigned int y) const;
    // Element `index` in row order; from width times height on: opaque black.
    virtual CColour8 GetPixel(unsigned int index) const;
    // A write outside the image is ignored, in every form.
    virtual void SetPixel(unsigned int x, unsigned int y, const CColour8& colour);
    virtual void SetPixel(unsigned int index, const CColour8& colour);
    virtual void SetPixel(const CPoint& p, const CColour8& colour);
    // Width consecutive pixels of row y; null when y is not below height.
    virtual const CColour8* GetPixelRow(unsigned int y) const;
    virtual CColour8* GetPixelRow(unsigned int y);

    uint16_t GetWidth() const { return m_width; }
    uint16_t GetHeight() const { return m_height; }
    // At (0, 0), the image's size.
    CRect GetRect() const { return CRect(m_width, m_height); }
    const CColour8* GetData() const { return m_pixels; }

    // Drawing and compositing. Everything is clipped to this image; a point
    // given with another image is where that image's top-left pixel lands
    // and may be negative.

    // With keepAlpha every pixel keeps its own alpha.
    void Fill(const CColour8& colour, bool keepAlpha);
    // Copies the other image; with keepAlpha each written pixel keeps the
    // alpha it had.
    void Draw(const CPoint& p, const CBaseImage& other, bool keepAlpha);
    void Draw(int x, int y, const CBaseImage& other, bool keepAlpha) { Draw(CPoint(x, y), other, keepAlpha); }
    void Draw(const CBaseImage& other) { Draw(CPoint(), other, false); }
    // Replaces the area by the other image placed at p as seen through the
    // area: what the other image leaves uncovered becomes opaque black.
    void Draw(const CPoint& p, const CBaseImage& other, const CRect& area);
    // Alpha compositing: a source less opaque than the destination tints it
    // and leaves its alpha; otherwise both move towards the source by the
    // source's share of the two alphas.
    void Blend(const CPoint& p, const CBaseImage& other);
    void Blend(const CBaseImage& other) { Blend(CPoint(), other); }
    // Blend everywhere but inside the hole (this image's coordinates), for a
    // caller that covers the hole wholly afterwards: a widget's frame round
    // the box it paints opaque. The other image is not this one.
    void BlendAround(const CPoint& p, const CBaseImage& other, const CRect& hole);
    // Compositing of rendered text: the destination always keeps its alpha,
    // except that a transparent one takes the text pixel whole.
    void BlendText(const CPoint& p, const CBaseImage& text);
    // Highest takes precedence, per channel, alpha included.
    void Mix(const CPoint& p, const CBaseImage& other);
    // Tints every pixel towards the colour premultiplied by its alpha, by
    // that alpha; an opaque colour fills.
    void Blend(const CColour8& colour);

    // Both end points included.
    void DrawLine(int x1, int y1, int x2, int y2, const CColour8& colour);
    void DrawLine(const CPoint& a, const CPoint& b, const CColour8& colour) {
        DrawLine(a.GetX(), a.GetY(), b.GetX(), b.GetY(), colour);
    }
    // Right and bottom edges excluded; an empty rectangle fills nothing.
    void FillRect(const CColour8& colour, const CRect& area);
    // The outline through the four corner pixels; an empty rectangle draws
    // nothing.
    void Rectangle(const CColour8& colour, const CRect& area);
    // Marks an area disabled: a checkerboard, or with `lines` a line on every
    // fourth row.
    void GrayOutRect(const CRect& area, const CColour8& colour, bool lines);

    // Fills all of `out` from this image starting at `origin`; positions
    // outside this image give the all-zero colour.
    void Crop(CBaseImage& out, const CPoint& origin) const;
    // The area as a new image, each side limited like any image; all-zero
    // where the area reaches outside this image.
    COrvelImage Crop(const CRect& area) const;
    // The whole other image scaled to this image's size, nearest or
    // bilinear.
    void StretchDraw(const CBaseImage& other, bool antiAlias);
    // The whole other image scaled into the area, bilinear.
    void StretchDraw(const CBaseImage& other, const CRect& area);
    // This image becomes the part of the other one that starts at `origin`;
    // opaque black where that lies outside the other image.
    void DrawFromImage(const CPoint& origin, const CBaseImage& other);
    // Bilinear sample; neighbours outside the image read as the all-zero
    // colour, so the border fades to transparent.
    CColour8 GetPixelAntiAlias(float x, float y) const;

    // Source positions of the stretches: nearest by integer division,
    // bilinear mapping corner onto corner. A destination side of one pixel
    // (bilinear) or none (nearest) maps onto position 0.
    int CalculateStretchNormalX(const CBaseImage& other, int n) const;
    int CalculateStretchNormalY(const CBaseImage& other, int n) const;
    float CalculateStretchAntiX(const CBaseImage& other, int n) const;
    float CalculateStretchAntiY(const CBaseImage& other, int n) const;
    float CalculateStretchAntiX(const CBaseImage& other, int n, const CRect& area) const;
    float CalculateStretchAntiY(const CBaseImage& other, int n, const CRect& area) const;

protected:
    // Where an image of width by height placed at p meets this one, in the
    // coordinates of both.
    struct SOverlap {
        unsigned source_x = 0;
        unsigned source_y = 0;
        unsigned x = 0;
        unsigned y = 0;
        unsigned width = 0;
        unsigned height = 0;
    };
    // False when they do not meet.
    bool Overlap(const CPoint& p, unsigned width, unsigned height, SOverlap& overlap) const;
    // Columns x0 .. x1 - 1 of rows y0 .. y1 - 1 of this image.
    struct SPart {
        unsigned x0 = 0;
        unsigned y0 = 0;
        unsigned x1 = 0;
        unsigned y1 = 0;
    };
    // The overlap cut down to the part; false when nothing is left.
    static bool ClipOverlap(const SPart& part, SOverlap& overlap);

    // rule(destination, source) for every pixel the other image covers,
    // rows top to bottom, each left to right, so an image drawn onto itself
    // reads what the rows above already wrote.
    template <class TRule> void ComposeRows(const CPoint& p, const CBaseImage& other, TRule rule) {
        ComposeRows(p, other, SPart{0, 0, m_width, m_height}, rule);
    }
    // The same within a part of this image only.
    template <class TRule> void ComposeRows(const CPoint& p, const CBaseImage& other, const SPart& part, TRule rule) {
        SOverlap o;
        if (!Overlap(p, other.m_width, other.m_height, o) || !ClipOverlap(part, o)) {
            return;
        }
        for (unsigned i = 0; i < o.height; ++i) {
            const CColour8* from = other.GetPixelRow(o.source_y + i);
            CColour8* to = GetPixelRow(o.y + i);
            if (from != nullptr && to != nullptr) {
                from += o.source_x;
                to += o.x;
                for (unsigned j = 0; j < o.width; ++j) {
                    rule(to[j], from[j]);
                }
                continue;
            }
            for (unsigned j = 0; j < o.width; ++j) {
                const CColour8 s =
                    from != nullptr ? from[o.source_x + j] : other.GetPixel(o.source_x + j, o.source_y + i);
                CColour8 d = to != nullptr ? to[o.x + j] : GetPixel(o.x + j, o.y + i);
                rule(d, s);
                if (to != nullptr) {
                    to[o.x + j] = d;
                } else {
                    SetPixel(o.x + j, o.y + i, d);
                }
            }
        }
    }

    // op(pixel, x) for the pixels x0 .. x1 - 1 of row y: in the row's memory,
    // or, where GetPixelRow gives none, one by one through GetPixel and
    // SetPixel, which ignore what lies outside.
    template <class TOp> void ForRowPixels(unsigned y, unsigned x0, unsigned x1, TOp op) {
        if (CColour8* row = GetPixelRow(y); row != nullptr) {
            for (unsigned x = x0; x < x1; ++x) {
                op(row[x], x);
            }
            return;
        }
        for (unsigned x = x0; x < x1; ++x) {
            CColour8 c = GetPixel(x, y);
            op(c, x);
            SetPixel(x, y, c);
        }
    }

    // SetPixel for coordinates that may lie far outside.
    void PutPixel(int64_t x, int64_t y, const CColour8& colour) {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height) {
            SetPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), colour);
        }
    }

    uint16_t m_width = 0;
    uint16_t m_height = 0;
    CColour8* m_pixels = nullptr;
};
