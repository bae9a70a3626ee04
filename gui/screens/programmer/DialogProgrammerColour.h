#pragma once

#include "base/Colour16.h"
#include "gui/toolkit/dialogs/Dialog.h"
#include "proxy/Selection.h"

#include <memory>
#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaFaderSoft;
class CAreaScrollbar;
class CAreaSwatch;
class CProxyPersonality;
class CPrxColourItem;
class CPrxColourLibrary;
class CPrxColourManager;
class CPrxOptions;

// "SELECT COLOUR": a colour taken from a swatch of a colour library, or
// mixed on red, green, blue and cold white faders ("Manual Mix"). The
// caller sets the colour being edited, opens the dialog as its popup and
// reads Get when it closes with 1; a bound change callback sees every
// change live, and Cancel gives it the first colour back. The library shown
// last is remembered in the options. GUI thread only.
class CDialogProgrammerColour : public CDialog {
public:
    using TCallback = void (*)(void* user, CArea2* dialog);
    static constexpr unsigned c_width = 600;
    static constexpr unsigned c_height = 600;
    static constexpr unsigned c_columns = 4;
    static constexpr unsigned c_selection_limit = 512;
    // Below this height 8 swatch rows, else 12.
    static constexpr unsigned c_tall = 551;
    static constexpr const char* c_standard = "Standard";

    CDialogProgrammerColour(CArea2* parent, CProxyPersonality* root);
    // Remembers the library shown; then the selections go.
    ~CDialogProgrammerColour() override;

    // Both the first and the edited colour; leaves Ok as it is.
    void Set(const CColour16& colour);
    CColour16 Get() const { return m_colour; }
    // True once a swatch or a fader gave a colour since Set: an untouched
    // dialog is to send nothing, not even on Cancel.
    bool GetEdited() const { return m_edited; }
    // The label of the colour last taken from a swatch; empty when none.
    std::string GetLabel() const;
    void SetOnChange(void* user, TCallback callback);

    // Null in manual mix.
    CPrxColourLibrary* GetLibrary() const { return m_library_selection->GetItem(0); }
    unsigned GetScroll() const { return m_scroll; }
    unsigned GetRows() const { return m_rows; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaScrollbar* GetScrollbar() const { return m_scrollbar; }
    // Red, green, blue, cold white.
    CAreaFaderSoft* GetFader(unsigned index) const { return index < 4 ? m_faders[index] : nullptr; }
    // One per library, Manual Mix last.
    const std::vector<CAreaButtonSoft*>& GetLibraryButtons() const { return m_buttons; }
    const std::vector<CAreaSwatch*>& GetSwatches() const { return m_swatches; }

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void SetVisible(bool visible) override;
    void OnMouseWheel(const CPoint& point, int delta, bool& handled) override;
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

    static void WrapperChange(void* self, CArea2* control);

private:
    void SelectOpeningLibrary();
    void Load();
    void UpdateControls();
    void BuildSwatches();
    void SetSwatches();
    void ArrangeSwatches(const CRect& area);
    void OnChange(CArea2* control);
    void OnDblClick(CArea2* control);
    void OnScrolled();
    void UpdateObserverSelectionLibrary(unsigned code);
    void UpdateObserverSelectionColour(unsigned code);
    // The colour of the selected library at swatch k; null when none.
    CPrxColourItem* ColourAt(unsigned swatch) const;
    void Changed();

    CPrxColourManager* m_manager;
    CPrxOptions* m_options;
    std::unique_ptr<CSelection<CPrxColourLibrary>> m_library_selection;
    std::unique_ptr<CSelection<CPrxColourItem>> m_colour_selection;
    CColour16 m_initial;
    bool m_edited = false;
    CColour16 m_colour;
    unsigned m_scroll = 0;
    unsigned m_rows = 8;
    void* m_user = nullptr;
    TCallback m_callback = nullptr;
    CAreaCaptionBar* m_caption = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaScrollbar* m_scrollbar = nullptr;
    CAreaFaderSoft* m_faders[4] = {};
    std::vector<CAreaButtonSoft*> m_buttons;
    std::vector<CAreaSwatch*> m_swatches;
};
