#pragma once

#include "app/Arg.h"
#include "base/Attribute.h"
#include "base/Fx.h"
#include "gui/toolkit/Area2.h"

#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaFaderSoft;
class CAreaGrid;
class CPrxOptions;

// Edits one FX attribute for a list of values, one per selected fixture:
// shape, speed and size are set alike on every value, the phase is spread
// over them so that the FX runs staggered. An empty value stands for a
// selection entry without a sub-fixture: it is left as it is and counts for
// no maximum. The dialog only ever ends with result 1; openers read
// GetList in OnClose. GUI thread only.
class CDialogFx : public CArea2 {
public:
    using TCallback = void (*)(void* user, CArea2* dialog);
    static constexpr unsigned c_width = 500;
    static constexpr unsigned c_height = 300;
    static constexpr CColour8 c_colour_brush = CColour8(48, 48, 48, 255);

    CDialogFx(CArea2* parent, CPrxOptions* options, TAttribute attribute, const std::vector<CArg>& list);
    ~CDialogFx() override;

    // Called as fn(user, dialog) after every shape click and fader move.
    void SetOnChange(void* user, TCallback callback);
    // The list becomes that one value; nothing happens when it already is.
    void Set(const CFx& fx);
    // Replaces the list when it differs; nothing happens otherwise.
    void SetList(const std::vector<CArg>& list);
    // The first value; the default FX for an empty list.
    CFx Get() const;
    std::vector<CArg> GetList() const { return m_list; }
    // True once a shape click or a fader move edited the list: an opener
    // sends nothing for a dialog closed untouched, so that fixtures without
    // FX get none.
    bool GetEdited() const { return m_edited; }
    TAttribute GetAttribute() const { return m_attribute; }
    const std::vector<TShape>& GetShapes() const { return m_shapes; }
    // Sets the faders from the list: the largest size and speed, the phase
    // level that spread the phases.
    void UpdateControls();
    // How often UpdateControls ran, for the openers' tests.
    unsigned GetUpdateCount() const { return m_updates; }

    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaGrid* GetGrid() const { return m_grid; }
    CAreaButtonSoft* GetCloseButton() const { return m_close; }
    CAreaFaderSoft* GetSizeFader() const { return m_size; }
    CAreaFaderSoft* GetSpeedFader() const { return m_speed; }
    CAreaFaderSoft* GetPhaseFader() const { return m_phase; }

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

    static void WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption);
    static void WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                               CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons);
    static void WrapperGetCellSecondLine(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                         CColour8& colour);
    static void WrapperClick(void* self, CArea2* grid, unsigned column, unsigned row);
    static void WrapperDblClick(void* self, CArea2* grid, unsigned column, unsigned row);
    static void WrapperChange(void* self, CArea2* control);

private:
    void UpdateObserverOptions(unsigned code);
    void OnGetCaption(unsigned column, std::string& caption) const;
    void OnGetCell(unsigned row, std::string& text, CColour8& colour, bool& highlighted) const;
    void OnClick(unsigned row);
    void OnDblClick(unsigned row);
    void OnChange(CArea2* control);
    // The shape of the first FX value, None without one.
    TShape CurrentShape() const;
    // Rebuilds every FX value of the list with one field changed.
    template <class TEdit> void Edit(TEdit edit);
    void Changed();

    void* m_user = nullptr;
    TCallback m_callback = nullptr;
    CPrxOptions* m_options;
    std::vector<CArg> m_list;
    const TAttribute m_attribute;
    std::vector<TShape> m_shapes;
    unsigned m_updates = 0;
    bool m_edited = false;
    CAreaCaptionBar* m_caption = nullptr;
    CAreaGrid* m_grid = nullptr;
    CAreaButtonSoft* m_close = nullptr;
    CAreaFaderSoft* m_size = nullptr;
    CAreaFaderSoft* m_speed = nullptr;
    CAreaFaderSoft* m_phase = nullptr;
};
