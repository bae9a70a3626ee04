#pragma once

#include "gui/toolkit/Area2.h"
#include "proxy/SubjectList.h"
#include "proxy/fixture/PrxFixture.h"

#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaCheckbox;
class CProxyLantara;
class CPrxFixtureManager;
class CPrxSelectionFixture;

// "FIXTURE PROPERTIES": invert pan, invert tilt, swap pan and tilt and the
// virtual dimmer of the selected fixtures. A ticked box goes to every
// selected whole fixture at once, each change its own undoable step; the
// boxes follow the first selected fixture while the dialog is open. "Ok"
// ends with 1 (the owner then applies Get()), "Cancel" with 2, neither
// undoing what was sent. GUI thread only.
class CDialogFixtureProperties : public CArea2 {
public:
    static constexpr unsigned c_width = 500;
    static constexpr unsigned c_height = 280;
    static constexpr int c_box_top = 40;

    // A null root gives four disabled boxes.
    CDialogFixtureProperties(CArea2* parent, CProxyLantara* root);
    ~CDialogFixtureProperties() override;

    // The boxes from one fixture, or from several with the mixed state where
    // they disagree. The next notification fills them from the selection again.
    void Set(const CPrxFixture* fixture);
    void Set(const std::vector<CPrxFixture*>& fixtures);
    // "P", "T", "S", "D" in this order for each box on or mixed.
    std::string Get() const;
    // The boxes from the first selected whole fixture.
    void UpdateControls();

    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaCheckbox* GetInvertPan() const { return m_boxes[bxInvertPan]; }
    CAreaCheckbox* GetInvertTilt() const { return m_boxes[bxInvertTilt]; }
    CAreaCheckbox* GetSwapPanTilt() const { return m_boxes[bxSwapPanTilt]; }
    CAreaCheckbox* GetVirtualDimmer() const { return m_boxes[bxVirtualDimmer]; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }

    static void WrapperChange(void* self, CArea2* sender);

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

private:
    enum TBox : int { bxInvertPan = 0, bxInvertTilt, bxSwapPanTilt, bxVirtualDimmer, bxCount };

    // One row per box: its label, its letter in the properties text, the
    // fixture's flag and the fixture's setter.
    struct SBox {
        const char* label;
        char letter;
        bool (*get)(const CPrxFixture&);
        void (CPrxFixture::*set)(bool);
        bool position; // a pan/tilt flag, else the virtual dimmer
    };
    static const SBox c_boxes[bxCount];

    static bool Supports(const CPrxFixture* fixture, const SBox& box);
    void OnChange(CArea2* sender);
    void UpdateObserverFixtureManager(unsigned code);
    void UpdateObserverSelectionFixture(unsigned code);
    void UpdateObserverFixture(CPrxFixture* fixture, unsigned code);
    void BuildFixtures();

    // Not owned; the root proxy outlives the dialog. The manager is null
    // once it is released.
    CPrxFixtureManager* m_fixtures;
    CPrxSelectionFixture* m_selection;
    CAreaCaptionBar* m_caption = nullptr;
    CAreaCheckbox* m_boxes[bxCount] = {nullptr, nullptr, nullptr, nullptr};
    // Ticked, and the first fixture's mirror not yet reporting the tick: a
    // report in between would show the flag as it was, and Ok apply that.
    bool m_pending[bxCount] = {false, false, false, false};
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CSubjectList<CPrxFixture> m_subjects;
};
