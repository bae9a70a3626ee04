#pragma once

#include "base/Attribute.h"
#include "base/GuiTypes.h"
#include "gui/screens/common/ListParts.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/dialogs/Dialog.h"
#include "proxy/Selection.h"

#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaControlArgument;
template <typename T> class CAreaGridSmart;
class CDialogProgrammerColour;
class CProxyLantara;
class CPrxCueManager;
class CPrxFixtureManager;
class CPrxFixtureSub;
class CPrxOptions;
class CPrxSelectionFixture;

// The wizard that has the engine build a cuelist: a chase over a list of
// members (one attribute, a step order, a high and a low value) or a test
// sequence of the first whole fixture's personality. It holds only the
// members and the page; the chase settings are the options, shared with the
// engine. To generate it replaces the fixture selection by the members and
// asks the cue manager, then ends with 1; Cancel on the start page ends
// with 2. Members the fixture manager releases are dropped. GUI thread only.
class CDialogCueListGenerator : public CDialog {
public:
    static constexpr unsigned c_width = 900;
    static constexpr unsigned c_height = 400;
    static constexpr uint32_t c_mark_limit = 512;
    // The steps the order grid offers.
    static constexpr unsigned c_orders = 5;

    enum TGeneratorPage : unsigned { gpMembers = 0, gpTest = 1, gpStart = 2, gpAttributes = 3 };

    CDialogCueListGenerator(CArea2* owner, CProxyLantara* root);
    ~CDialogCueListGenerator() override;

    CProxyLantara* GetRoot() const { return m_root; }
    TGeneratorPage GetPage() const { return m_page; }
    const std::vector<CPrxFixtureSub*>& GetMembers() const { return m_member_list; }
    const std::vector<TAttribute>& GetAttributes() const { return m_attributes; }
    const CSelection<CPrxFixtureSub>& GetMarks() const { return m_marks; }
    CAreaGridSmart<CPrxFixtureSub>* GetMemberGrid() const { return m_grid_members; }
    CAreaGridSmart<CPrxFixtureSub>* GetFixtureGrid() const { return m_grid_fixtures; }
    CAreaGridSmart<CPrxFixtureSub>* GetSubGrid() const { return m_grid_subs; }
    CAreaGrid* GetAttributeGrid() const { return m_grid_attributes; }
    CAreaGrid* GetOrderGrid() const { return m_grid_order; }
    CAreaControlArgument* GetHighControl() const { return m_high; }
    CAreaControlArgument* GetLowControl() const { return m_low; }
    CAreaButtonSoft* GetBackButton() const { return m_back; }
    CAreaButtonSoft* GetForwardButton() const { return m_forward; }
    CAreaButtonSoft* GetClassButton() const { return m_class; }
    CAreaButtonSoft* GetAddButton() const { return m_add; }
    CAreaButtonSoft* GetRemoveButton() const { return m_remove; }
    CAreaButtonSoft* GetChaseButton() const { return m_chase; }
    CAreaButtonSoft* GetTestButton() const { return m_test; }
    CDialogProgrammerColour* GetColourPicker() const { return m_colour; }

    // The page's children, row counts, labels, enabled states, the class
    // button's icon and both values from the options; then the layout.
    void UpdateControls();
    // Every attribute all members support, without the FX and shape ones;
    // a chosen attribute no longer offered is reset to none.
    void PopulateAttributes();

    int OnGetCount(CArea2* grid);
    CPrxFixtureSub* OnGetItem(CArea2* grid, unsigned row);
    void OnDoSelection(CArea2* grid, TSelectionAction action);
    void OnGetCaption(CArea2* grid, unsigned column, std::string& caption);
    void OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour, bool& selected,
                   std::vector<COrvelImage>& icons);
    void OnSelect(CArea2* grid, unsigned column, unsigned row);
    void OnChange(CArea2* sender);
    void OnLongClick(CArea2* sender);

    void UpdateObserver(CSubject* subject, unsigned code) override;
    // Every key is handled, also those without a function.
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;
    // Showing starts on the start page and follows the selection and the
    // options; hiding lets go of them.
    void OnVisible() override;
    void OnClose(CArea2* popup, TModalResult result) override;

private:
    void UpdateObserverOptions(unsigned code);
    void UpdateObserverSelectionFixture();
    void UpdateLabels();
    // The page's children shown, the others hidden.
    void ShowPage();
    void GenerateChase();
    void GenerateTest();
    void OnForward();
    void OnBack();
    void OnArgument(unsigned index, const CAreaControlArgument* control);
    // Appends it unless it is a member already; members are observed.
    void AddMember(CPrxFixtureSub* sub);
    void RemoveMember(CPrxFixtureSub* sub);
    void ClearMembers();
    // Whether a member is a whole fixture, as a test sequence needs.
    bool HasWholeFixture() const;
    bool IsMember(const CPrxFixtureSub* sub) const;
    // The button a key presses; null for keys without one.
    CAreaButtonSoft* ButtonOfKey(int key) const;
    // The fixture grid shows the first selected fixture.
    void ScrollToSelectedFixture();
    const COrvelImage& Glyph(const std::string& page, const std::string& name) const;

    CAreaGridSmart<CPrxFixtureSub>* m_grid_members = nullptr;
    CAreaGridSmart<CPrxFixtureSub>* m_grid_fixtures = nullptr;
    CAreaGridSmart<CPrxFixtureSub>* m_grid_subs = nullptr;
    CAreaGrid* m_grid_attributes = nullptr;
    CAreaGrid* m_grid_order = nullptr;
    CAreaControlArgument* m_high = nullptr;
    CAreaControlArgument* m_low = nullptr;
    CAreaCaptionBar* m_caption = nullptr;
    CAreaButtonSoft* m_back = nullptr;
    CAreaButtonSoft* m_forward = nullptr;
    CAreaButtonSoft* m_class = nullptr;
    CAreaButtonSoft* m_add = nullptr;
    CAreaButtonSoft* m_remove = nullptr;
    CAreaButtonSoft* m_chase = nullptr;
    CAreaButtonSoft* m_test = nullptr;
    // The open colour popup; deleted by the toolkit.
    CDialogProgrammerColour* m_colour = nullptr;
    // Not owned; the root proxy outlives the console. Each may be null.
    CProxyLantara* m_root;
    CPrxFixtureManager* m_fixtures;
    CPrxCueManager* m_cues;
    CPrxOptions* m_options;
    CPrxSelectionFixture* m_selection;
    // In the order they were added, no duplicates; observed, not owned.
    std::vector<CPrxFixtureSub*> m_member_list;
    std::vector<TAttribute> m_attributes;
    CSelection<CPrxFixtureSub> m_marks{c_mark_limit};
    TGeneratorPage m_page = gpStart;
    // The value the colour popup edits: 0 high, 1 low.
    unsigned m_edited = 0;
    bool m_following = false;
    mutable CListParts::TGlyphs m_glyphs;
};
