/*
 * Keeps the size variants of one glyph and picks the closest for a request, decoding pending files
 * on first use.
 */
#include "gui/toolkit/Glyph.h"

#include "app/App.h"
#include "media/OrvelImageFiles.h"

#include <cstdlib>

void CGlyph::Load() {
    for (const std::filesystem::path& file : m_pending) {
        COrvelImage image;
        if (COrvelImageFiles::Load(image, file)) {
            m_variants.push_back(image);
        } else {
            CApp::Log("GlyphPage", "Could not read " + file.filename().string(), 1);
        }
    }
    // Files that failed are dropped too, so they are logged once and not tried again.
    m_pending.clear();
}

const COrvelImage* CGlyph::Get(unsigned size) {
    Load();
    const long wanted = size;
    long best = c_no_width;
    const COrvelImage* chosen = nullptr;
    for (const COrvelImage& variant : m_variants) {
        // Only a strictly closer width wins: for 24, variants of 16 and 32 tie and the earlier
        // stays.
        if (std::labs(variant.GetWidth() - wanted) < std::labs(best - wanted)) {
            best = variant.GetWidth();
            chosen = &variant;
        }
    }
    return chosen;
}

bool CGlyph::Get(COrvelImage& out, unsigned size) {
    const COrvelImage* chosen = Get(size);
    if (chosen != nullptr) {
        out = *chosen;
    }
    return chosen != nullptr;
}
