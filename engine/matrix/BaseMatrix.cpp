#include "engine/matrix/BaseMatrix.h"

#include "base/Tvar.h"

std::string CBaseMatrix::MixToString(TMatrixMix mix) {
    switch (mix) {
    case mxBlend:
        return "Blend";
    case mxPriority:
        return "Priority";
    case mxUnknown:
        return "Unknown";
    }
    return std::string();
}

TMatrixMix CBaseMatrix::StringToMix(const std::string& text) {
    if (tvar::EqualsIC(text, "Blend")) {
        return mxBlend;
    }
    if (tvar::EqualsIC(text, "Priority")) {
        return mxPriority;
    }
    return mxUnknown;
}
