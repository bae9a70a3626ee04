#pragma once

#include "app/Arg.h"
#include "base/Attribute.h"
#include "base/Colour8.h"
#include "engine/dashboard/BaseDashboardProgrammer.h"
#include "gui/toolkit/AreaBezel.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CAreaAxis;
class CAreaBelt;
class CAreaButtonSoft;
class CAreaFaderSoft;
class CDialogFx;
class CDialogProgrammerColour;
class CProxyLantara;
class CPrxColourManager;
class CPrxDashboardProgWheel;
class CPrxDashboardProgrammer;
class CPrxGoboManager;
class CPrxOptions;
class CPrxPatternManager;
class CPrxPatternPage;
class CPrxPersonality;
class CPrxProgrammer;
class CPrxSelectionFixture;
template <class T> class CSubjectList;

// The programmer panel: the attributes of the selected fixtures, one page
// of controls at a time. The page shown is the dashboard programmer's, so
// the panel follows page changes made anywhere and its own page buttons
// only ask the dashboard. Controls never move by themselves: a change goes
// to the dashboard programmer and the value shown comes back through the
// dashboard's attribute wheels. Every control of every page is built once
// from one table; a page is a set of Update, Resize and wheel-observer
// members. It observes only while shown. GUI thread only.
class CAreaViewProgrammer : public CAreaBezel {
public:
    // An attribute that holds a programmer value; an active programmer button.
    static const CColour8 i_colour_active;
    // A control whose wheel lies in the window the encoders serve.
    static const CColour8 i_colour_wheel;

    static constexpr unsigned c_pages = 8;
    // Below this inner height nothing is laid out.
    static constexpr unsigned c_lowest_inner = 100;

    // What a control is and how its change leaves the panel.
    enum TControlKind : int {
        ckPageButton, // a page button or "Clear": presses and releases
        ckFader,      // a float of its attribute
        ckButton,     // by its role
        ckToggle,     // a bool of its attribute, its on state
        ckBelt,       // the picked slot of its attribute
        ckAxis,       // the pad's coordinates
    };
    // The buttons whose change is not a plain value.
    enum TControlRole : int {
        crNone,
        crIntensityFx,
        crIrisFx,
        crPositionFx,
        crColourMixFx,
        crHome,
        crFlip,
        crFanning,
        crPick,
        crTrue, // sends true: lamp on, lamp off, reset
    };
    // How a caption is shown.
    enum TCaptionStyle : int { csPlain, csTranslated, csUpper };

    // One row of the control table: the page (ppNone for the frame), the
    // kind, the captions, the attribute (or the programmer button of a frame
    // button), the role, a signed range and a bar colour (alpha 0: none).
    struct SControlRow {
        TProgrammerPage page;
        TControlKind kind;
        const char* caption;
        const char* caption_short;
        TCaptionStyle style;
        int attribute;
        TControlRole role;
        bool is_signed;
        CColour8 bar;
    };
    struct SControl {
        const SControlRow* row;
        CArea2* area;
    };

    // Builds every control; observes nothing until shown.
    CAreaViewProgrammer(CArea2* parent, CProxyLantara* root);
    ~CAreaViewProgrammer() override;

    CProxyLantara* GetRoot() const { return m_root; }
    static const std::vector<SControlRow>& GetTable();
    const std::vector<SControl>& GetControls() const { return m_controls; }
    // The first control of the page for the attribute (or, on the frame,
    // the programmer button), or null.
    CArea2* GetControl(TProgrammerPage page, int attribute) const;
    CArea2* GetControl(TControlRole role) const;
    CAreaFaderSoft* GetFader(TAttribute attribute) const;
    CAreaButtonSoft* GetPageButton(TProgrammerPage page) const;
    CAreaButtonSoft* GetClearButton() const { return m_clear; }
    CAreaButtonSoft* GetShutterButton() const { return m_shutter; }
    CAreaButtonSoft* GetIntensityFxButton() const { return m_intensity_fx; }
    CAreaButtonSoft* GetIrisFxButton() const { return m_iris_fx; }
    CAreaButtonSoft* GetPositionFxButton() const { return m_position_fx; }
    CAreaButtonSoft* GetHomeButton() const { return m_home; }
    CAreaButtonSoft* GetFlipButton() const { return m_flip; }
    CAreaButtonSoft* GetFanningButton() const { return m_fanning; }
    CAreaButtonSoft* GetPickButton() const { return m_pick; }
    CAreaButtonSoft* GetColourMixFxButton() const { return m_colour_mix_fx; }
    CAreaAxis* GetAxis() const { return m_axis; }
    CDialogFx* GetDialogPositionFx() const { return m_dialog_position_fx; }
    CDialogFx* GetDialogBeamFx() const { return m_dialog_beam_fx; }
    CDialogFx* GetDialogColourMixFx() const { return m_dialog_colour_mix_fx; }
    CDialogProgrammerColour* GetDialogColour() const { return m_dialog_colour; }
    const CSubjectList<CPrxDashboardProgWheel>& GetWheelList() const;
    // The page rectangle of the last layout; empty before one.
    const CRect& GetPageRect() const { return m_page_rect; }
    // The page the dashboard shows.
    TProgrammerPage GetPage() const;

    // The frame buttons' states; then every page's controls (all = true) or
    // only the current page's.
    void UpdateControls(bool all);
    void UpdateControlsPage();
    void UpdateControlsPage(CAreaButtonSoft* button, TDashProgButton b);
    // The values of the current page.
    void UpdateValues();
    // True when the attribute's controls are on the current page.
    bool FilterAttribute(TAttribute attribute) const;
    // The one handler of every control, dialog and button callback.
    void OnChange(CArea2* control);
    void OnChangePositionFx();
    void OnChangeIntensityFx();
    void OnChangeIrisFx();
    void OnChangeColourMixFx();
    // The clipboard's programmer streams onto the selection, items in turn.
    void Paste();

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void UpdateObserverOptions(unsigned code);
    void UpdateObserverDashboard(unsigned code);
    void UpdateObserverProgrammer(unsigned code);
    void UpdateObserverWheel(CPrxDashboardProgWheel* wheel, unsigned code);
    void UpdateObserverPatternManager(unsigned code);
    void UpdateObserverPatternPage(CPrxPatternPage* page, unsigned code);

    // Pages (AreaViewProgrammerPages.cpp).
    void UpdateControlsBeam();
    void UpdateControlsPosition();
    void UpdateControlsColourMix();
    void UpdateControlsColourFixed();
    void UpdateControlsGobo();
    void UpdateControlsCustom();
    void UpdateControlsMisc();
    void UpdateControlsFrame();
    void UpdateValuesBeam();
    void UpdateValuesPosition();
    // What the wheel notices would show, so that levels of an earlier
    // selection are never sent with the next fader move.
    void UpdateValuesColourMix();
    void UpdateValuesColourFixed();
    void UpdateValuesGobo();
    void UpdateValuesCustom();
    void UpdateValuesMisc();
    void UpdateValuesFrame();
    void ResizeBeam(const CRect& page);
    void ResizePosition(const CRect& page);
    void ResizeColourMix(const CRect& page);
    void ResizeColourFixed(const CRect& page);
    void ResizeGobo(const CRect& page);
    void ResizeCustom(const CRect& page);
    void ResizeMisc(const CRect& page);
    void ResizeFrame(const CRect& page);
    void UpdateObserverWheelBeam(CPrxDashboardProgWheel* wheel, unsigned code);
    void UpdateObserverWheelPosition(CPrxDashboardProgWheel* wheel, unsigned code);
    void UpdateObserverWheelColourMix(CPrxDashboardProgWheel* wheel, unsigned code);
    void UpdateObserverWheelColourFix(CPrxDashboardProgWheel* wheel, unsigned code);
    void UpdateObserverWheelGobo(CPrxDashboardProgWheel* wheel, unsigned code);
    void UpdateObserverWheelCustom(CPrxDashboardProgWheel* wheel, unsigned code);
    void UpdateObserverWheelMisc(CPrxDashboardProgWheel* wheel, unsigned code);
    void UpdateObserverWheelFrame(CPrxDashboardProgWheel* wheel, unsigned code);

    // A parent showing its tree again shows every child: the pages not
    // current are hidden again.
    void SetVisible(bool visible) override;
    void OnResize() override;
    // Refreshes the current page's values once after selection changes.
    void OnTimer(float delta) override;
    void OnVisible() override;
    void OnClose(CArea2* popup, TModalResult result) override;
    void OnUserEvent(int code, bool& handled) override;

    static void WrapperChange(void* self, CArea2* control);

private:
    // One page's four members, so that routing by page is one table row.
    struct SPage {
        void (CAreaViewProgrammer::*controls)();
        void (CAreaViewProgrammer::*values)();
        void (CAreaViewProgrammer::*resize)(const CRect&);
        void (CAreaViewProgrammer::*wheel)(CPrxDashboardProgWheel*, unsigned);
    };
    static const SPage& PageOf(TProgrammerPage page);

    CArea2* CreateControl(const SControlRow& row);
    void Attach();
    void Detach();
    void SetCaptions();
    // Shows the page's controls only while it is current.
    void ShowPage(TProgrammerPage page);
    void OnChangeControl(const SControl& control);
    void OnChangeButton(const SControl& control);
    void OnChangeFx(TAttribute attribute, CDialogFx*& slot);
    // One argument per selection entry: the programmed value, else the
    // current one, an FX value either way; empty for an entry without a
    // sub-fixture.
    std::vector<CArg> FxList(TAttribute attribute) const;
    void OpenPick();
    void SendColour();
    void Copy();

    // Helpers of the pages (AreaViewProgrammerPages.cpp).
    // The icon of the shape of the first or last programmed FX of the
    // attribute, and that FX's shape.
    COrvelImage FxIcon(TAttribute attribute, bool last, int* shape) const;
    // Whether some selected fixture has a programmed position off centre.
    bool Moved() const;
    void ShowFaderWheel(CAreaFaderSoft* fader, const CPrxDashboardProgWheel* wheel, bool ready);
    void ShowFxWheel(CAreaButtonSoft* button, const CPrxDashboardProgWheel* wheel, TAttribute attribute);
    void ShowAxisWheel(const CPrxDashboardProgWheel* wheel);
    // The Colour Mix page's ten faders in table order: seven of attribute
    // 14, then three of 16.
    std::vector<CAreaFaderSoft*> MixFaders() const;
    void ShowMixWheel(const CPrxDashboardProgWheel* wheel);
    // The whole colour of the group from its faders' highest levels.
    void SendMix(TAttribute attribute);
    // The belt's picked slot of its colour wheel: the slot's colour list,
    // or an empty argument without wheel or slot.
    void SendBeltColour(const CAreaBelt* belt, TAttribute attribute);
    // Only a changed pen is set: setting one rebuilds the control's frames
    // and repaints it.
    static void SetPenOf(CArea2* area, const CColour8& colour);
    CColour8 ActiveColour(bool active) const { return active ? i_colour_active : GetColourPen(); }

    // Not owned.
    CProxyLantara* m_root;
    CPrxDashboardProgrammer* m_dashboard;
    CPrxProgrammer* m_programmer;
    CPrxSelectionFixture* m_selection;
    CPrxGoboManager* m_gobos;
    // Gobo and Custom pages (AreaViewProgrammerGobo.cpp).
    CAreaBelt* GoboBelt(TAttribute attribute) const;
    // A matrix layer's page and pattern wheels: the pattern belt follows the
    // picked page.
    void ShowLayerWheel(const CPrxDashboardProgWheel* wheel);
    // The belt's pick, one value per selection entry: its slot index for
    // fixtures of the belt's type, else the slot's gobo tag; empty for an
    // entry without a sub-fixture, without a gobo to name, or of the belt's
    // type when it has no such slot.
    void SendBeltGobo(const CAreaBelt* belt, TAttribute attribute);
    CPrxColourManager* m_colours;
    CPrxOptions* m_options;
    CPrxPatternManager* m_patterns;

    std::vector<SControl> m_controls;
    std::unordered_map<const CArea2*, size_t> m_index;
    std::vector<CAreaButtonSoft*> m_page_buttons;
    CAreaButtonSoft* m_clear = nullptr;
    CAreaButtonSoft* m_shutter = nullptr;
    CAreaButtonSoft* m_intensity_fx = nullptr;
    CAreaButtonSoft* m_iris_fx = nullptr;
    CAreaButtonSoft* m_position_fx = nullptr;
    CAreaButtonSoft* m_colour_mix_fx = nullptr;
    CAreaButtonSoft* m_home = nullptr;
    CAreaButtonSoft* m_flip = nullptr;
    CAreaButtonSoft* m_fanning = nullptr;
    CAreaButtonSoft* m_pick = nullptr;
    CAreaAxis* m_axis = nullptr;
    std::vector<CAreaBelt*> m_belts_colour_gobo;

    std::unique_ptr<CSubjectList<CPrxDashboardProgWheel>> m_wheels;
    std::unique_ptr<CSubjectList<CPrxPatternPage>> m_pattern_pages;
    bool m_attached = false;
    // The selection mirror changed since the last refresh: the FX icons and
    // Home read it, and its entries resolve one by one, so the refresh waits
    // for the frame's end.
    bool m_selection_changed = false;
    CRect m_page_rect;

    // The popups the panel has open, null when closed.
    CDialogProgrammerColour* m_dialog_colour = nullptr;
    CDialogFx* m_dialog_position_fx = nullptr;
    CDialogFx* m_dialog_beam_fx = nullptr;
    CDialogFx* m_dialog_colour_mix_fx = nullptr;

    // Misc and Frame pages (AreaViewProgrammerMisc.cpp).
public:
    // The first slot of the fixture type's prism wheel with that facet
    // count; 0 when none has it or there is no prism wheel.
    static unsigned GetPrismSlot(unsigned facets, const CPrxPersonality& personality);

private:
    // The prism belt's slot by its facet count (empty without wheel or
    // slot); the macro belt's index, 0 being no macro.
    void SendBeltMisc(const CAreaBelt* belt, TAttribute attribute);
    // The Frame page's faders: blades 1 to 8, then the rotation.
    std::vector<CAreaFaderSoft*> FrameFaders() const;
    // The whole frame from every fader's highest level.
    void SendFrame();
};

// Shows a wheel's values on a fader: the distinct floats in first order,
// found through a hash rather than pairwise.
void SetFaderLevel(CAreaFaderSoft* fader, const std::vector<CArg>& values);
