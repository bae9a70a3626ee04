/*
 * Collects the files of a folder into glyphs and serves their images, scaled and tinted on request
 * through a buffer. Loading turns a file name into a label and adds the file to the glyph that
 * matches it, or to a new one. Glyphs and pages are owned in one vector and listed by bare
 * pointers in another, which can name the same one repeatedly, so lookups by name return the first
 * match. The free functions at the end find, load and log the pages themselves.
 */
#include "gui/toolkit/GlyphPage.h"

#include "app/App.h"
#include "base/Tvar.h"
#include "gui/toolkit/GlyphManager.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The glyph a file belongs to: its name up to the last '.', without a size
// after a last '-' ("arrow-32.png" is "arrow"). Only digits count as a size,
// so that a name with a '-' of its own ("step-in.png") stays whole.
std::string GlyphFileLabel(const fs::path& file) {
    std::string label = file.filename().string();
    label = label.substr(0, label.rfind('.'));
    const std::size_t dash = label.rfind('-');
    // With nothing after the last '-' there is no size: "icon-.png" gives "icon-". Without this
    // check the digit test below would pass on an empty range and cut the '-' off.
    if (dash == std::string::npos || dash + 1 == label.size()) {
        return label;
    }
    const bool size = std::all_of(label.begin() + static_cast<long>(dash) + 1, label.end(),
                                  [](char c) { return c >= '0' && c <= '9'; });
    return size ? label.substr(0, dash) : label;
}

// Ignoring case, a blank in the asked name also matching an underscore.
bool GlyphNameMatches(const std::string& label, const std::string& name) {
    if (tvar::EqualsIC(label, name)) {
        return true;
    }
    // This works one way only: asking for "zoom in" finds "zoom_in", but asking for "zoom_in" does
    // not find a glyph labelled "zoom in".
    std::string underscored = name;
    std::transform(underscored.begin(), underscored.end(), underscored.begin(), SpaceToUnderscore);
    return tvar::EqualsIC(label, underscored);
}

} // namespace

void CGlyphPage::Load() {
    std::vector<fs::path> files;
    tvar::GetFilenames(m_folder, "*.*", files, true);
    for (const fs::path& file : files) {
        LoadFile(file);
    }
}

void CGlyphPage::LoadFile(const fs::path& file) {
    const std::string label = GlyphFileLabel(file);
    // The label goes through the same matching as a lookup, so "Arrow-16.png" and "arrow-32.png"
    // end up in one glyph.
    CGlyph* glyph = GetItem(label);
    std::unique_ptr<CGlyph> created;
    try {
        if (glyph == nullptr) {
            created = std::make_unique<CGlyph>();
            created->SetLabel(label);
            glyph = created.get();
        }
        glyph->Add(file);
        // The bare pointer is listed before ownership moves to m_glyphs. If that second step
        // throws, created still owns the new glyph, and the handler takes the pointer off the list
        // before the glyph is deleted.
        m_list.push_back(glyph);
        if (created != nullptr) {
            m_glyphs.push_back(std::move(created));
        }
    } catch (...) {
        // Out of memory: the page keeps what it had before this file.
        if (!m_list.empty() && created != nullptr && m_list.back() == created.get()) {
            m_list.pop_back();
        }
        CApp::Log("GlyphPage", "Error loading " + file.filename().string(), 1);
    }
}

CGlyph* CGlyphPage::GetItem(const std::string& name) const {
    for (CGlyph* glyph : m_list) {
        if (GlyphNameMatches(glyph->GetLabel(), name)) {
            return glyph;
        }
    }
    return nullptr;
}

bool CGlyphPage::Get(COrvelImage& out, const std::string& name, unsigned size) const {
    CGlyph* glyph = GetItem(name);
    if (glyph == nullptr) {
        return false;
    }
    glyph->Get(out, size);
    return true;
}

bool CGlyphPage::Get(const COrvelImage** out, const std::string& name, unsigned size) const {
    CGlyph* glyph = GetItem(name);
    if (glyph == nullptr) {
        return false;
    }
    *out = glyph->Get(size);
    return true;
}

bool CGlyphPage::GenerateBuffered(COrvelImage& out, const std::string& name, unsigned width, unsigned height,
                                  const CColour8& colour, unsigned size) {
    // A new tint recolours a buffered scaling; no tint needs the glyph's own
    // colours back.
    const bool tint = colour != CColour8(0, 0, 0, 0);
    const COrvelImage* other_tint = nullptr;
    for (const CBufferedGlyph& entry : m_buffer) {
        // Names are compared exactly here, so "Arrow" and "arrow" are buffered apart although
        // GetItem finds the same glyph for both.
        if (entry.name != name || entry.image.GetWidth() != width || entry.image.GetHeight() != height) {
            continue;
        }
        if (entry.colour == colour) {
            out = entry.image;
            return true;
        }
        if (tint) {
            // The search goes on, because an entry with the very colour asked for may still
            // follow.
            other_tint = &entry.image;
        }
    }
    COrvelImage work;
    if (other_tint != nullptr) {
        // Already scaled: only the tint changes.
        work = *other_tint;
    } else {
        CGlyph* glyph = GetItem(name);
        if (glyph == nullptr) {
            return false;
        }
        COrvelImage variant;
        glyph->Get(variant, size);
        work.Resize(static_cast<unsigned short>(width), static_cast<unsigned short>(height), false);
        work.StretchDraw(variant, true);
    }
    if (tint) {
        work.Fill(colour, true);
    }
    // Adding an entry may move the others, which would leave other_tint dangling; work was copied
    // from it before this point.
    m_buffer.push_back(CBufferedGlyph{work, name, colour});
    out = work;
    return true;
}

void LogGlyphPages(const std::string& source, const std::vector<CGlyphPage*>& pages) {
    auto log = [&source](const std::string& line) { CApp::Log(source, line.substr(0, 255), 1); };
    log(std::to_string(pages.size()) + " glyph pages loaded:");
    for (const CGlyphPage* page : pages) {
        log("Page \"" + page->GetLabel() + "\" loaded " + std::to_string(page->GetCount()) + " images from " +
            page->GetPath().string());
    }
}

CGlyphPage* FindGlyphPage(const std::vector<CGlyphPage*>& pages, const std::string& label) {
    for (CGlyphPage* page : pages) {
        if (tvar::EqualsIC(page->GetLabel(), label)) {
            return page;
        }
    }
    return nullptr;
}

void LoadGlyphPages(const fs::path& folder, std::vector<std::unique_ptr<CGlyphPage>>& owned,
                    std::vector<CGlyphPage*>& pages) {
    std::vector<fs::path> entries;
    tvar::GetFilenames(folder, "*.*", entries, false);
    for (const fs::path& entry : entries) {
        std::error_code ec;
        // With the error code passed in, an entry that cannot be examined does not throw but
        // counts as no directory.
        if (!fs::is_directory(entry, ec)) {
            continue;
        }
        CGlyphPage* page = FindGlyphPage(pages, entry.filename().string());
        if (page == nullptr) {
            // Each page has its own allocation, so the pointers in pages stay valid while owned
            // grows.
            owned.push_back(std::make_unique<CGlyphPage>(entry));
            page = owned.back().get();
        }
        page->Load();
        pages.push_back(page);
    }
}
