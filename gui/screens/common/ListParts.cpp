/*
 * Gives the list windows their shared behaviour as stateless static functions: finding and
 * pressing the button of a key, labels and arrows, repaints by change code, scaled row glyphs, and
 * watching subjects. Whatever lasts between calls belongs to the caller, such as the glyph cache
 * passed to RowGlyph and the observer passed to AddSubjects.
 */
#include "gui/screens/common/ListParts.h"

#include "app/Observer.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"

#include <algorithm>

CAreaButtonSoft* CListParts::ButtonOfKey(std::initializer_list<SKey> keys, int key) {
    for (const SKey& entry : keys) {
        if (entry.key == key) {
            return entry.button;
        }
    }
    return nullptr;
}

void CListParts::ClickKey(CAreaButtonSoft* button, bool down, bool& handled) {
    // Without a button `handled` keeps the value it came with, so the caller can still offer the
    // key elsewhere.
    if (button == nullptr) {
        return;
    }
    down ? button->ClickDown() : button->ClickUp();
    handled = true;
}

void CListParts::CloseOn(CPrxDashboardDisplay* display) {
    if (display != nullptr) {
        display->Close();
    }
}

void CListParts::SetLabels(std::initializer_list<std::pair<CAreaButtonSoft*, const char*>> buttons) {
    for (const auto& [button, caption] : buttons) {
        button->SetLabel(caption, true, false, false);
    }
}

void CListParts::SetArrows(CAreaButtonSoft* up, CAreaButtonSoft* down, unsigned size) {
    up->SetIcon(CToolkitPages::i_glyph_man.Get("display", "up", size));
    down->SetIcon(CToolkitPages::i_glyph_man.Get("display", "down", size));
}

void CListParts::Repaint(CAreaGrid& grid, unsigned row, unsigned code, std::initializer_list<unsigned> whole,
                         std::initializer_list<unsigned> rows) {
    // `whole` is tested first, so a code named in both lists repaints the entire grid.
    if (std::find(whole.begin(), whole.end(), code) != whole.end()) {
        grid.Invalidate();
    } else if (std::find(rows.begin(), rows.end(), code) != rows.end()) {
        grid.InvalidateRow(row);
    }
}

const COrvelImage& CListParts::RowGlyph(TGlyphs& glyphs, const std::string& page, const std::string& name,
                                        int row_height, unsigned size) {
    // A row of 24 gives a glyph of 23 by 23; the floor of 1 keeps a height of 0 or 1 from giving
    // an empty or negative side.
    const int side = std::max(1, row_height - 1);
    // `size` is not part of the key: the first call for a page, name and side settles the image
    // that later calls get.
    const std::string key = page + "/" + name + "/" + std::to_string(side);
    auto found = glyphs.find(key);
    if (found == glyphs.end()) {
        const COrvelImage glyph = CToolkitPages::i_glyph_man.Get(page, name, size);
        COrvelImage scaled;
        if (glyph.GetWidth() > 0 && glyph.GetHeight() > 0) {
            scaled = COrvelImage(static_cast<unsigned>(side), static_cast<unsigned>(side), CColour8(0, 0, 0, 0));
            scaled.StretchDraw(glyph, true);
        }
        // An empty glyph is stored as well, so a missing one is fetched once per key. Map entries
        // stay in place when others are added, so the returned reference lasts until its entry is
        // erased or the map goes.
        found = glyphs.emplace(key, std::move(scaled)).first;
    }
    return found->second;
}

void CListParts::AddSubjects(CObserver& observer, const std::vector<CSubject*>& subjects) {
    for (CSubject* subject : subjects) {
        if (subject != nullptr && !observer.IsSubject(subject)) {
            observer.AddSubject(subject);
        }
    }
}

void CListParts::RemoveSubjects(CObserver& observer, const std::vector<CSubject*>& subjects) {
    for (CSubject* subject : subjects) {
        if (subject != nullptr) {
            observer.RemoveSubject(subject);
        }
    }
}
