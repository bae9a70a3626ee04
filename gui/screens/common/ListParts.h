#pragma once

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CAreaGrid;
class CObserver;
class CPrxDashboardDisplay;
class CSubject;

// The parts the list windows share (the cue, cuelist, cuelist manager,
// palette, group, universe, bank and patch windows, and the action, device
// and matrix windows to come; CListWindow is their base): the keys that
// stand for buttons, the button column and its labels, the rows' glyphs and
// repaints, the clipboard's user events, the dialogs let go on closing and
// the subjects a window watches while shown. Each window keeps only its
// columns, rows and commands. GUI thread only.
class CListParts {
public:
    // A key that presses a button while it is held.
    struct SKey {
        int key;
        CAreaButtonSoft* button;
    };

    // The button of `key`; null when no key of `keys` is it.
    static CAreaButtonSoft* ButtonOfKey(std::initializer_list<SKey> keys, int key);
    // Presses `button` (down) or lets it go, and then the key is handled;
    // nothing without a button.
    static void ClickKey(CAreaButtonSoft* button, bool down, bool& handled);

    // Closes the window on the display; nothing without a display.
    static void CloseOn(CPrxDashboardDisplay* display);

    // A soft button of the window's column that calls OnClick, added to it.
    template <auto OnClick, class TWindow> static CAreaButtonSoft* AddButton(TWindow* window) {
        auto* button = new CAreaButtonSoft(window, false);
        button->SetOnClick(window, AreaCallback<OnClick>);
        window->AddArea(button, false);
        return button;
    }
    // Labels each button with its caption in the interface language.
    static void SetLabels(std::initializer_list<std::pair<CAreaButtonSoft*, const char*>> buttons);
    // The up and down arrows of a column, glyphs of `size`.
    static void SetArrows(CAreaButtonSoft* up, CAreaButtonSoft* down, unsigned size);

    // Each of `dialogs` that is `popup` is let go: the popup is closing and
    // deletes itself.
    template <class... TDialogs> static void Forget(const CArea2* popup, TDialogs*&... dialogs) {
        ((dialogs = dialogs == popup ? nullptr : dialogs), ...);
    }

    // The clipboard's user events: cut and copy call copy(cut), paste
    // paste(), select all all(); true for these four, false for any other.
    template <class TCopy, class TPaste, class TAll>
    static bool ClipboardEvent(int event, TCopy&& copy, TPaste&& paste, TAll&& all) {
        switch (event) {
        case CArea2::c_event_cut:
        case CArea2::c_event_copy:
            copy(event == CArea2::c_event_cut);
            return true;
        case CArea2::c_event_paste:
            paste();
            return true;
        case CArea2::c_event_select_all:
            all();
            return true;
        default:
            return false;
        }
    }

    // Paints again what a change report touches: the whole grid for a code
    // of `whole`, `row` for a code of `rows`, nothing for any other.
    static void Repaint(CAreaGrid& grid, unsigned row, unsigned code, std::initializer_list<unsigned> whole,
                        std::initializer_list<unsigned> rows);

    // Glyphs scaled once to a row, by page, name and side.
    using TGlyphs = std::map<std::string, COrvelImage, std::less<>>;
    // The glyph of a page scaled to a row of `row_height`, fetched at `size`
    // once, so that the grid draws it as it is: a full repaint shows
    // hundreds of them. Empty when the page has no such glyph.
    static const COrvelImage& RowGlyph(TGlyphs& glyphs, const std::string& page, const std::string& name,
                                       int row_height, unsigned size);

    // Observes each subject that is there and not observed yet.
    static void AddSubjects(CObserver& observer, const std::vector<CSubject*>& subjects);
    // Lets go of each subject that is there.
    static void RemoveSubjects(CObserver& observer, const std::vector<CSubject*>& subjects);
};
