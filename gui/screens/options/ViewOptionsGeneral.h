#pragma once

#include "gui/screens/options/LocationText.h"
#include "gui/toolkit/Area2.h"

#include <array>
#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCheckbox;
class CAreaEditField;
class CAreaGrid;
class CDialogString;
class CProxyLantara;
class CPrxAstronomicClock;
class CPrxOptions;
enum TScreenSize : int32_t;

// The general options (a display window): the interface language, the
// window size, the place the astronomic clock works from with the sunrise
// and sunset it computed, and the switches for sounds, the update check and
// automatic saving. Every change goes to the options' or the clock's
// mirror; the language also switches at once on the GUI side. Observes
// both mirrors only while shown; the console display creates it once and
// only shows, hides and places it. GUI thread only.
class CViewOptionsGeneral : public CArea2 {
public:
    static constexpr unsigned c_window = 25;
    static constexpr unsigned c_gap = 4;
    static constexpr unsigned c_settings_rows = 10;
    static constexpr unsigned c_glyph_size = 32;
    static constexpr CColour8 c_colour_unavailable = CColour8(127, 127, 127, 255);
    // The sizes offered, in row order.
    static constexpr unsigned c_sizes = 9;
    static const std::array<TScreenSize, c_sizes> c_offered_sizes;

    // What the string dialog edits.
    using TLocation = CLocationText::TLocation;
    static constexpr TLocation loLatitude = CLocationText::loLatitude;
    static constexpr TLocation loLongitude = CLocationText::loLongitude;
    static constexpr TLocation loUtc = CLocationText::loUtc;

    // Observes nothing until shown.
    CViewOptionsGeneral(CArea2* parent, CProxyLantara* root);
    ~CViewOptionsGeneral() override;

    CProxyLantara* GetRoot() const { return m_root; }

    // Rows, fields and check boxes from the mirrors.
    void UpdateControls();
    // Every label again, so that a language change shows at once.
    void SetLabels();
    // 73 repaints the sizes, 120 the labels, 0 everything; others ignored.
    void UpdateObserverOptions(unsigned code);

    void OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const;
    void OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour, bool& selected,
                   std::vector<COrvelImage>& icons) const;
    void OnSelect(CArea2* grid, unsigned column, unsigned row);
    void OnChange(CArea2* sender);

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnResize() override;
    void OnVisible() override;
    void OnClose(CArea2* popup, TModalResult result) override;

    CAreaGrid* GetLanguageList() const { return m_languages; }
    CAreaGrid* GetSizeList() const { return m_sizes; }
    CAreaEditField* GetField(TLocation location) const { return m_location[location]; }
    CAreaEditField* GetSunrise() const { return m_sunrise; }
    CAreaEditField* GetSunset() const { return m_sunset; }
    CAreaButtonSoft* GetChange(TLocation location) const { return m_change[location]; }
    CAreaCheckbox* GetSounds() const { return m_sounds; }
    CAreaCheckbox* GetUpdates() const { return m_updates; }
    CAreaCheckbox* GetAutoSave() const { return m_auto_save; }
    CDialogString* GetDialog() const { return m_dialog; }

private:
    void OpenDialog(TLocation location);
    // The clock's value as the field and the dialog show it.
    std::string LocationText(TLocation location) const;
    // The shown field and box labels shrunk to their widths again.
    void FitLabels();
    void Detach();

    // Not owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CPrxOptions* m_options;
    CPrxAstronomicClock* m_clock;
    // Owned through the area tree.
    CAreaGrid* m_languages;
    CAreaGrid* m_sizes;
    std::array<CAreaEditField*, 3> m_location{};
    CAreaEditField* m_sunrise;
    CAreaEditField* m_sunset;
    std::array<CAreaButtonSoft*, 3> m_change{};
    CAreaCheckbox* m_sounds;
    CAreaCheckbox* m_updates;
    CAreaCheckbox* m_auto_save;
    // Owned by the popup mechanism; null when none is open.
    CDialogString* m_dialog = nullptr;
    TLocation m_dialog_location = loLatitude;
};
