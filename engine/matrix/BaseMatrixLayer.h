#pragma once

#include "app/MirrorTable.h"
#include "base/OrvelImage.h"
#include "base/Point.h"
#include "engine/matrix/BaseMatrix.h"

// What a matrix layer shares with its GUI mirror: where its picture lands on
// the matrix, the picture itself (its size is the layer's) and the mask the
// user edits.
class CBaseMatrixLayer {
public:
    // The picture opaque black, the mask opaque white.
    CBaseMatrixLayer(unsigned width, unsigned height)
        : m_image(width, height, CColour8(0, 0, 0, 255)), m_mask(width, height, CColour8(255, 255, 255, 255)) {}
    virtual ~CBaseMatrixLayer() = default;

    CPoint GetPosition() const { return m_position; }
    unsigned GetWidth() const { return m_image.GetWidth(); }
    unsigned GetHeight() const { return m_image.GetHeight(); }
    void Get(COrvelImage& image) const { image = m_image; }
    COrvelImage GetMask() const { return m_mask; }

    // The values the mirror keeps, in the order a code 0 asks for them; a
    // new size comes with a new mask, which the mirror asks for too. The
    // label is answered and stored by each end's own code.
    static const CMirrorTable<CBaseMatrixLayer>& MirrorTable() {
        using B = CBaseMatrixLayer;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            {{ncPosition, C::GetPosition, C::ccSetPosition, arPoint},
             [](const B& layer) { return CArg(layer.m_position); },
             [](B& layer, const CArg& value) {
                 return MirrorStoreChanged(layer.m_position, static_cast<CPoint>(value));
             }},
            {{ncWidth, C::ccGetWidth, C::ccSetWidth, arUnsigned},
             [](const B& layer) { return CArg(layer.GetWidth()); },
             [](B& layer, const CArg& value) {
                 return CBaseMatrix::StoreSize(layer.m_image, true, value.GetUnsigned());
             }},
            {{ncHeight, C::ccGetHeight, C::ccSetHeight, arUnsigned},
             [](const B& layer) { return CArg(layer.GetHeight()); },
             [](B& layer, const CArg& value) {
                 return CBaseMatrix::StoreSize(layer.m_image, false, value.GetUnsigned());
             }},
            {{ncLabel, C::GetLabel, C::SetLabel, arString}},
            {{ncLayerMask, C::ccGetMask, C::ccSetMask, arImage},
             [](const B& layer) { return CArg(layer.m_mask); },
             [](B& layer, const CArg& value) { return MirrorStoreChanged(layer.m_mask, value.GetImage()); }},
        };
        static constexpr CMirrorTable<B> c_table(c_fields);
        return c_table;
    }

protected:
    // Top-left pixel in matrix coordinates; may be negative.
    CPoint m_position;
    COrvelImage m_image;
    COrvelImage m_mask;
};
