#pragma once

#include "base/OrvelImage.h"

#include <filesystem>
#include <string>
#include <vector>

// One named icon of a glyph page with its size variants. Files are only
// noted when the page is read; they are decoded at the first lookup, so
// that start-up lists names and nothing more.
class CGlyph {
public:
    void SetLabel(const std::string& label) { m_label = label; }
    const std::string& GetLabel() const { return m_label; }

    // Notes a variant file; nothing is decoded.
    void Add(const std::filesystem::path& file) { m_pending.push_back(file); }
    // Decodes the noted files in their order. A file that is no readable
    // image is reported and left out, so lookups keep working.
    void Load();
    // Decoded variants.
    unsigned GetCount() const { return static_cast<unsigned>(m_variants.size()); }
    // Drops the decoded variants.
    void Clear() { m_variants.clear(); }

    // The variant whose width is nearest to the size, after decoding what is
    // pending; a tie keeps the earlier variant, and a variant wins only when
    // nearer than a width of c_no_width. The copying form leaves out as it
    // was when none wins; the pointer form gives null then. The pointer
    // stays valid until the glyph receives new variants.
    bool Get(COrvelImage& out, unsigned size);
    const COrvelImage* Get(unsigned size);

    static constexpr unsigned c_no_width = 10000;

private:
    std::string m_label;
    std::vector<COrvelImage> m_variants;
    std::vector<std::filesystem::path> m_pending;
};
