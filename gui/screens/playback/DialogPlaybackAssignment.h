#pragma once

#include "gui/screens/common/ListParts.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/dialogs/Dialog.h"

#include <memory>
#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CProxyLantara;
class CPrxCueManager;
class CPrxCuelist;
class CPrxFixtureManager;
class CPrxPlayback;
class CPrxSelectionCuelist;
template <typename T> class CAreaGridSmart;
template <class T> class CSubjectList;

// "Assign Playback": the operator picks the cuelist a playback runs from
// every cuelist of the show, with the attributes and fixture classes each
// uses. The choice is the first cuelist of the show's cuelist selection,
// so picking here changes that selection in the engine and Cancel leaves it
// changed. Ok, Clear and a double click end with 1, Cancel with 2; every
// key stops here while it is open. GUI thread only.
class CDialogPlaybackAssignment : public CDialog {
public:
    static constexpr unsigned c_width = 700;
    static constexpr unsigned c_height = 350;
    static constexpr unsigned c_columns = 3;

    CDialogPlaybackAssignment(CArea2* parent, CProxyLantara* root);
    ~CDialogPlaybackAssignment() override;

    // Clears the cuelist selection and selects the cuelist the (first)
    // playback runs, found by label; the others do not count. The engine's
    // echo marks the row.
    void Set(const CPrxPlayback* playback);
    void Set(const std::vector<const CPrxPlayback*>& playbacks);
    // The first cuelist of the mirrored selection, or null.
    CPrxCuelist* Get() const;
    // Assigns Get() (or none) to every playback of the list, in order.
    void Get(const std::vector<CPrxPlayback*>& playbacks) const;

    void UpdateControls();

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void UpdateObserverManager(unsigned code);
    void UpdateObserverSelection(unsigned code);
    void UpdateObserverCuelist(CPrxCuelist* cuelist, unsigned code);

    void OnChange(CArea2* sender);
    void OnDblClick(CArea2* grid, unsigned column, unsigned row);
    void OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const;
    void OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour, bool& highlighted,
                   std::vector<COrvelImage>& icons) const;
    void OnDoSelection(CArea2* grid, TSelectionAction action);
    int OnGetCount(CArea2* grid) const;
    CPrxCuelist* OnGetItem(CArea2* grid, unsigned row) const;

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaGridSmart<CPrxCuelist>* GetGrid() const { return m_grid; }
    CAreaButtonSoft* GetClearButton() const { return m_clear; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    const CSubjectList<CPrxCuelist>& GetCuelistList() const;

private:
    void RebuildCuelists();
    void GotoFirstSelected();
    CAreaButtonSoft* ButtonOfKey(int key) const;
    // The glyph of a page scaled to the row, made once: a repaint shows
    // hundreds of them.
    const COrvelImage& Glyph(const std::string& page, const std::string& name) const;

    CAreaCaptionBar* m_caption = nullptr;
    CAreaGridSmart<CPrxCuelist>* m_grid = nullptr;
    CAreaButtonSoft* m_clear = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    // Not owned; the root proxy outlives the dialog.
    CPrxCueManager* m_manager;
    CPrxFixtureManager* m_fixtures;
    CPrxSelectionCuelist* m_selection;
    std::unique_ptr<CSubjectList<CPrxCuelist>> m_cuelists;
    mutable CListParts::TGlyphs m_glyphs;
};
