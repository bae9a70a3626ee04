#pragma once

#include "app/MirrorTable.h"
#include "base/OrvelImage.h"

#include <cstdint>
#include <string>

// How the matrix combines its layers.
enum TMatrixMix : unsigned {
    // Per channel the larger value.
    mxBlend = 0,
    // The first layer that shows anything hides those behind it.
    mxPriority = 1,
    mxUnknown = 2,
};

// What the matrix shares with its GUI mirror: the combined frame, whose size
// is the matrix's, the mix mode and the identification switch.
class CBaseMatrix {
public:
    static constexpr uint32_t c_min_width = 1;
    static constexpr uint32_t c_min_height = 1;
    static constexpr uint32_t c_max_width = 1024;
    static constexpr uint32_t c_max_height = 1024;
    static constexpr uint32_t c_default_width = 20;
    static constexpr uint32_t c_default_height = 10;
    // The GUI offers no more; commands may add more layers.
    static constexpr uint32_t c_max_layers = 32;
    static constexpr uint32_t c_max_members = 2048;

protected:
    // The frame's width (or height), which is the matrix's.
    template <bool Width>
    static constexpr SMirrorField<CBaseMatrix> SizeRow(unsigned code, TCmdCommand get, TCmdCommand set) {
        return {{code, get, set, arUnsigned},
                [](const CBaseMatrix& matrix) { return CArg(Width ? matrix.GetWidth() : matrix.GetHeight()); },
                [](CBaseMatrix& matrix, const CArg& value) {
                    return StoreSize(matrix.m_image, Width, value.GetUnsigned());
                }};
    }

public:
    CBaseMatrix() = default;
    virtual ~CBaseMatrix() = default;

    unsigned GetWidth() const { return m_image.GetWidth(); }
    unsigned GetHeight() const { return m_image.GetHeight(); }
    void Get(COrvelImage& image) const { image = m_image; }
    bool GetIndicate() const { return m_indicate; }
    TMatrixMix GetMix() const { return m_mix; }

    // The values the mirror keeps, in the order a code 0 asks for them; a
    // code no row names asks for nothing. The counts are the member and
    // layer lists', which each end keeps its own way; the frame is asked
    // for with its own code but told as a new picture, so the mirror stores
    // it itself.
    static const CMirrorTable<CBaseMatrix>& MirrorTable() {
        using B = CBaseMatrix;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            {{ncListMember, C::ccGetCountMember, SMirrorRow::c_no_set, arUnsigned}},
            {{ncListLayer, C::ccGetCountLayer, SMirrorRow::c_no_set, arUnsigned}},
            SizeRow<true>(ncWidth, C::ccGetWidth, C::ccSetWidth),
            SizeRow<false>(ncHeight, C::ccGetHeight, C::ccSetHeight),
            {{ncMatrixFrame, C::ccGetImage, SMirrorRow::c_no_set, arImage},
             [](const B& matrix) { return CArg(matrix.m_image); }},
            MirrorMember<&B::m_indicate>(ncMatrixIndicate, C::ccGetIndicate, C::ccSetIndicate),
            MirrorMember<&B::m_mix>(ncMatrixMix, C::ccGetMix, C::ccSetMix),
        };
        static constexpr CMirrorTable<B> c_table(c_fields);
        return c_table;
    }

    // A width or height taken into `image`, the matrix's or a layer's
    // picture; true when it differed.
    static bool StoreSize(COrvelImage& image, bool width, unsigned size) {
        if (size == (width ? image.GetWidth() : image.GetHeight())) {
            return false;
        }
        if (width) {
            image.SetWidth(size);
        } else {
            image.SetHeight(size);
        }
        return true;
    }

    // "Blend", "Priority", "Unknown"; empty for any other value.
    static std::string MixToString(TMatrixMix mix);
    // Ignoring case; anything else gives mxUnknown.
    static TMatrixMix StringToMix(const std::string& text);

protected:
    COrvelImage m_image;
    TMatrixMix m_mix = mxBlend;
    bool m_indicate = false;
};
