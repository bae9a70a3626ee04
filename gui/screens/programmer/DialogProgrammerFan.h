#pragma once

#include "app/Arg.h"
#include "gui/toolkit/Area2.h"

#include <memory>
#include <vector>

class CAreaAxis;
class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaFaderSoft;
class CProxyLantara;
class CPrxDashboardProgrammer;
class CPrxOptions;
class CPrxProgrammer;
class CPrxProgrammerChange;
class CPrxProgrammerStream;
class CPrxSelectionFixture;
template <class T> class CSubjectList;

// Fans the pan and tilt positions of the selected fixtures along a line
// around their common centre: the first gets the centre minus the size, the
// last the centre plus the size, the others evenly between, in selection
// order. Every control movement sends a whole new set of positions through
// the dashboard programmer; "Cancel" sends the positions of the opening
// back, "Ok" keeps the fan and remembers its sizes in the options. Opening
// sends nothing, and neither does closing a dialog no control moved in, so
// that fixtures without a programmed position keep none. GUI thread only.
class CDialogProgrammerFan : public CArea2 {
public:
    static constexpr unsigned c_width = 600;
    static constexpr unsigned c_height = 300;

    // Shows the dialog; the first fan goes with the first control movement.
    CDialogProgrammerFan(CArea2* parent, CProxyLantara* root);
    // After "Ok" the sizes go to the options (each only when it differs).
    ~CDialogProgrammerFan() override;

    // The fan of the pad's centre with the faders' sizes, sent.
    void Calculate();
    // The positions to restore, one per selection entry: the programmed
    // position, else the fixture's position now, empty without a sub-fixture.
    void StoreList();
    // Sends the stored positions.
    void RecallList();
    // True once a fan was sent: only then has "Cancel" anything to undo.
    bool GetFanned() const { return m_fanned; }
    // The pad's list: programmed positions, and the current position of a
    // fixture without programmer values.
    void UpdateControls();

    const std::vector<CArg>& GetStoredList() const { return m_stored; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaAxis* GetPad() const { return m_pad; }
    CAreaFaderSoft* GetSizeX() const { return m_size_x; }
    CAreaFaderSoft* GetSizeY() const { return m_size_y; }

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnResize() override;

    static void WrapperChange(void* self, CArea2* control);

private:
    void OnChange(CArea2* control);
    void RebuildStreams();
    void RebuildChanges();
    void UpdateObserverProgrammer(unsigned code);
    void UpdateObserverProgrammerStream(CPrxProgrammerStream* stream, unsigned code);
    void UpdateObserverProgrammerChange(CPrxProgrammerChange* change, unsigned code);
    void UpdateObserverSelectionFixture(unsigned code);

    CPrxProgrammer* m_programmer;
    CPrxDashboardProgrammer* m_dashboard;
    CPrxSelectionFixture* m_selection;
    CPrxOptions* m_options;
    std::vector<CArg> m_stored;
    bool m_fanned = false;
    std::unique_ptr<CSubjectList<CPrxProgrammerStream>> m_streams;
    std::unique_ptr<CSubjectList<CPrxProgrammerChange>> m_changes;
    CAreaCaptionBar* m_caption = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaAxis* m_pad = nullptr;
    CAreaFaderSoft* m_size_x = nullptr;
    CAreaFaderSoft* m_size_y = nullptr;
};
