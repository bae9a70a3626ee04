#pragma once

#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/dialogs/Dialog.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureSub.h"

#include <memory>
#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CProxyLantara;
class CPrxFixture;
class CPrxFixtureManager;
class CPrxFixtureSub;
class CPrxSelectionFixture;
template <typename T> class CAreaGridSmart;
template <class T> class CSubjectList;

// "SELECT FIXTURES": every fixture (internal ones included) in one grid,
// every fixture part in another, whose gestures edit the GUI fixture
// selection itself, at once, so Cancel keeps what was edited. "Ok" ends
// with 1 while the selection is not empty, a double click on a fixture
// with 1, "Cancel" with 2. It swallows every key. GUI thread only.
class CDialogSelectFixture : public CDialog {
public:
    static constexpr unsigned c_width = 700;
    static constexpr unsigned c_height = 300;

    // Observes the fixture manager, the selection and every fixture and part.
    CDialogSelectFixture(CArea2* parent, CProxyLantara* root);
    ~CDialogSelectFixture() override;

    // The first selected fixture or part, or null.
    CPrxFixtureSub* GetFixtureSub() const;
    // The selection itself, or null.
    CPrxSelectionFixture* GetFixtureSubs() const { return m_selection; }
    // How many fixtures and parts are selected.
    unsigned GetCount() const;
    // Row counts from the manager, "Ok" from the selection.
    void UpdateControls();

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void UpdateObserverFixtureManager(unsigned code);
    void UpdateObserverFixture(CPrxFixture* fixture, unsigned code);
    void UpdateObserverFixtureSub(CPrxFixtureSub* sub, unsigned code);
    void UpdateObserverSelectionFixture(unsigned code);

    void OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const;
    void OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour, bool& highlighted,
                   std::vector<COrvelImage>& icons) const;
    int OnGetCount(CArea2* grid) const;
    CPrxFixtureSub* OnGetItem(CArea2* grid, unsigned row) const;
    void OnDoSelection(CArea2* grid, TSelectionAction action);
    void OnDblClick(CArea2* grid, unsigned column, unsigned row);
    void OnChange(CArea2* sender);

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

    // The fixture grid; GetGridSub the part grid.
    CAreaGridSmart<CPrxFixtureSub>* GetGrid() const { return m_grid; }
    CAreaGridSmart<CPrxFixtureSub>* GetGridSub() const { return m_grid_sub; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    const CSubjectList<CPrxFixture>& GetFixtureList() const { return *m_fixture_list; }
    const CSubjectList<CPrxFixtureSub>& GetSubList() const { return *m_sub_list; }

private:
    void Rebuild();
    // Up and Down: the fixture grid shows the first whole fixture the
    // mirror holds selected now, before the engine's answer.
    void GotoSelected();

    // Not owned; the root proxy outlives the dialog.
    CPrxFixtureManager* m_fixtures;
    CPrxSelectionFixture* m_selection;
    std::unique_ptr<CSubjectList<CPrxFixture>> m_fixture_list;
    std::unique_ptr<CSubjectList<CPrxFixtureSub>> m_sub_list;
    CAreaCaptionBar* m_caption = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaGridSmart<CPrxFixtureSub>* m_grid = nullptr;
    CAreaGridSmart<CPrxFixtureSub>* m_grid_sub = nullptr;
};
