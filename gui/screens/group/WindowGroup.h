#pragma once

#include "gui/screens/common/ListWindow.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaGrid.h"

#include <memory>
#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CDialogRename;
class CProxyLantara;
class CPrxDashboardDisplay;
class CPrxFixtureManager;
class CPrxFixtureSub;
class CPrxGroup;
class CPrxGroupManager;
class CPrxGroupMember;
class CPrxSelectionFixture;
class CPrxSelectionGroup;
class CPrxSelectionGroupMember;
template <typename T> class CAreaGridSmart;
template <class T> class CSubjectList;

// The display window that edits the members of one group: the first
// group of the GUI group selection, so that picking another group elsewhere
// refills it. Beside the members it lists every fixture and every fixture
// part, whose gestures edit the fixture selection; its buttons add fixtures
// by class, by odd or even position or from that selection, and remove
// members or all of them. Every change goes to the engine through the group
// mirror and shows when the engine echoes it. Hidden, it observes nothing and
// holds no group. The console display creates it once and only shows, hides
// and places it. GUI thread only.
class CWindowGroup : public CListWindow<CArea2> {
public:
    static constexpr unsigned c_window = 2;
    static constexpr unsigned c_width = 800;
    static constexpr unsigned c_height = 300;
    static constexpr CColour8 c_colour_caption = CColour8(87, 253, 233, 255);
    // A member whose label names no fixture and no part.
    static constexpr CColour8 c_colour_unknown = CColour8(255, 0, 0, 255);

    // Observes nothing until shown.
    CWindowGroup(CArea2* parent, CProxyLantara* root);
    ~CWindowGroup() override;

    CProxyLantara* GetRoot() const { return m_root; }
    // Null while no group is selected or the window is hidden.
    CPrxGroup* GetGroup() const { return m_group; }
    // Observes that group and its members instead of the current one;
    // nothing when it is the current one.
    void SetGroup(CPrxGroup* group);
    // Row counts, button states, the class icon and the caption.
    void UpdateControls();

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void UpdateObserverGroup(unsigned code);
    void UpdateObserverMember(CPrxGroupMember* member, unsigned code);
    void UpdateObserverSelectionMember(unsigned code);
    void UpdateObserverSelectionFixture(unsigned code);
    void UpdateObserverSelectionGroup(unsigned code);
    void UpdateObserverDashboardDisplay(unsigned code);
    void UpdateObserverFixtureManager(unsigned code);

    // The grids' callbacks; each finds its grid by the pointer.
    void OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const;
    void OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour, bool& highlighted,
                   std::vector<COrvelImage>& icons) const;
    int OnGetCount(CArea2* grid) const;
    CPrxGroupMember* OnGetMember(CArea2* grid, unsigned row) const;
    CPrxFixtureSub* OnGetFixtureSub(CArea2* grid, unsigned row) const;
    void OnDoSelection(CArea2* grid, TSelectionAction action);
    void OnDblClick(CArea2* grid, unsigned column, unsigned row);
    void OnChange(CArea2* sender);
    void OnLongClick(CArea2* sender);

    void OnResize() override;
    void OnVisible() override;
    void OnClose(CArea2* popup, TModalResult result) override;
    void OnUserEvent(int event, bool& handled) override;

    CAreaGridSmart<CPrxGroupMember>* GetMemberGrid() const { return m_grid_members; }
    CAreaGridSmart<CPrxFixtureSub>* GetFixtureGrid() const { return m_grid_fixtures; }
    CAreaGridSmart<CPrxFixtureSub>* GetPartGrid() const { return m_grid_parts; }
    CAreaButtonSoft* GetClose() const { return m_close; }
    CAreaButtonSoft* GetClass() const { return m_class; }
    CAreaButtonSoft* GetOdd() const { return m_odd; }
    CAreaButtonSoft* GetEven() const { return m_even; }
    CAreaButtonSoft* GetSelection() const { return m_selection; }
    CAreaButtonSoft* GetRemove() const { return m_remove; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CDialogRename* GetDialogRename() const { return m_dialog_rename; }
    const CSubjectList<CPrxGroupMember>& GetMemberList() const;

private:
    // The subjects observed while shown, the group and members aside.
    std::vector<CSubject*> Watched() const;
    void RebuildMembers();
    // Stops observing the group and its members and forgets it.
    void DropGroup();
    // The member `step` places from the first selected one, alone.
    void StepMember(int step);
    // The fixtures at every other list position from `first`.
    std::vector<CPrxFixtureSub*> EveryOther(unsigned first) const;
    void Relabel();
    CAreaButtonSoft* ButtonOfKey(int key) const override;
    // Up and down, let go, step the member selection.
    void OnOtherKey(int key, bool pressed, bool& handled) override;

    // Not owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CPrxGroupManager* m_group_manager;
    CPrxFixtureManager* m_fixture_manager;
    CPrxSelectionGroup* m_selection_group;
    CPrxSelectionGroupMember* m_selection_member;
    CPrxSelectionFixture* m_selection_fixture;
    CPrxDashboardDisplay* m_display;
    CPrxGroup* m_group = nullptr;
    // Owned by the popup mechanism; null while it is not open.
    CDialogRename* m_dialog_rename = nullptr;
    std::unique_ptr<CSubjectList<CPrxGroupMember>> m_members;
    // Children of the window.
    CAreaGridSmart<CPrxGroupMember>* m_grid_members = nullptr;
    CAreaGridSmart<CPrxFixtureSub>* m_grid_fixtures = nullptr;
    CAreaGridSmart<CPrxFixtureSub>* m_grid_parts = nullptr;
    CAreaButtonSoft* m_close = nullptr;
    CAreaButtonSoft* m_class = nullptr;
    CAreaButtonSoft* m_selection = nullptr;
    CAreaButtonSoft* m_odd = nullptr;
    CAreaButtonSoft* m_even = nullptr;
    CAreaButtonSoft* m_remove = nullptr;
    CAreaCaptionBar* m_caption = nullptr;
};
