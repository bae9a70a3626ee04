/*
 * Runs a four-page dialog that gathers fixtures into a member list and then asks the cue manager
 * for a chase or a test sequence. A chase goes from the start page over the members page to the
 * attributes page; a test goes from the start page straight to its own page. Buttons and value
 * controls report to OnChange, grid clicks to OnSelect or OnDoSelection, and these change the
 * page, the members, the selection or the options. Notifications from the selection and the
 * options arrive in UpdateObserver. Both routes end in UpdateControls, which derives rows, labels,
 * enabled states and layout from the current state, so code that changes the page or the members
 * has to call it afterwards.
 */
#include "gui/screens/cue/DialogCueListGenerator.h"

#include "app/App.h"
#include "base/ArgumentType.h"
#include "engine/cue/BaseCuelistManager.h"
#include "gui/screens/common/ListParts.h"
#include "gui/screens/programmer/DialogProgrammerColour.h"
#include "gui/screens/tiles/AreaControlArgument.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/ProxyLantara.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxSelectionFixture.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <array>

namespace {

using CGridSubs = CAreaGridSmart<CPrxFixtureSub>;

constexpr int c_wizard_gap = 4;
constexpr int c_wizard_column = 100;
constexpr unsigned c_wizard_cells = 6;
constexpr TOrientation c_wizard_stacked = 0;
constexpr int c_wizard_side_width = 60;
constexpr int c_wizard_side_height = 90;
constexpr int c_wizard_start_width = 160;
constexpr int c_wizard_start_height = 60;
constexpr unsigned c_wizard_glyph_size = 32;
// The colour popup leaves the wizard's edges in view.
constexpr unsigned c_wizard_colour_margin = 10;

// Never offered for a chase: the groups and the FX attributes.
constexpr std::array c_wizard_excluded = {atPosition, atShape, atIntensityFx, atIrisFx, atColourMixFx};

// What each page shows beside the back and forward buttons.
struct SWizardPage {
    // Also governs the class and add buttons, which fill the members from the fixture selection.
    bool fixtures;
    bool subs;
    // Also governs the remove button.
    bool members;
    // Covers the attribute grid, the order grid and both value controls.
    bool attributes;
    bool start;
    const char* back;
    const char* forward;
};
// Indexed by m_page, so the rows must keep the order of TGeneratorPage. gpStart is 2, for example,
// and the third row is the one with the chase and test buttons and "Cancel".
constexpr std::array<SWizardPage, 4> c_wizard_pages = {{
    {true, true, true, false, false, "Previous", "Next"},
    {true, false, true, false, false, "Previous", "Finish"},
    {false, false, false, false, true, "Cancel", "Next"},
    {false, false, false, true, false, "Previous", "Finish"},
}};

// All the wizard's buttons share OnChange, which tells them apart by comparing the sender with the
// member pointers. A new button therefore needs its own member and its own branch there.
CAreaButtonSoft* WizardButton(CDialogCueListGenerator* wizard) {
    auto* button = new CAreaButtonSoft(wizard, false);
    button->SetOnClick(wizard, AreaCallback<&CDialogCueListGenerator::OnChange>);
    wizard->AddArea(button, false);
    return button;
}

// OnDoSelection casts its grid to CGridSubs, so that callback may only be set on grids of this
// type, as is done here.
CGridSubs* WizardSubGrid(CDialogCueListGenerator* wizard) {
    auto* grid = new CGridSubs(wizard, true, false);
    grid->SetOnGetCaption(wizard, AreaCallback<&CDialogCueListGenerator::OnGetCaption>);
    grid->SetOnGetCell(wizard, AreaCallback<&CDialogCueListGenerator::OnGetCell>);
    grid->SetOnGetCount(wizard, AreaCallback<&CDialogCueListGenerator::OnGetCount>);
    grid->SetOnGetItem(wizard, AreaCallback<&CDialogCueListGenerator::OnGetItem>);
    grid->SetOnDoSelection(wizard, AreaCallback<&CDialogCueListGenerator::OnDoSelection>);
    wizard->AddArea(grid, false);
    return grid;
}

// These grids have a fixed choice of rows and no item objects: a click goes to OnSelect with a row
// number, and the chosen row is kept in the options.
CAreaGrid* WizardListGrid(CDialogCueListGenerator* wizard) {
    auto* grid = new CAreaGrid(wizard, true, false);
    grid->SetOnGetCaption(wizard, AreaCallback<&CDialogCueListGenerator::OnGetCaption>);
    grid->SetOnGetCell(wizard, AreaCallback<&CDialogCueListGenerator::OnGetCell>);
    grid->SetOnClick(wizard, AreaCallback<&CDialogCueListGenerator::OnSelect>);
    wizard->AddArea(grid, false);
    return grid;
}

CAreaControlArgument* WizardArgument(CDialogCueListGenerator* wizard) {
    auto* control = new CAreaControlArgument(wizard);
    control->SetOnChange(wizard, AreaCallback<&CDialogCueListGenerator::OnChange>);
    wizard->AddArea(control, false);
    return control;
}

// Leaves a child alone that is already in the wanted state, since UpdateControls runs after each
// notification and would otherwise call SetVisible again and again.
void Show(CArea2* area, bool shown) {
    if (area != nullptr && area->GetVisible() != shown) {
        area->SetVisible(shown);
    }
}

} // namespace

// A null root is accepted: the four proxies then stay null as well, and the methods test the one
// they need before using it.
CDialogCueListGenerator::CDialogCueListGenerator(CArea2* owner, CProxyLantara* root)
    : CDialog(owner, c_width, c_height), m_root(root),
      m_fixtures(root == nullptr ? nullptr : root->GetFixtureManager()),
      m_cues(root == nullptr ? nullptr : root->GetCueManager()),
      m_options(root == nullptr ? nullptr : root->GetOptions()),
      m_selection(root == nullptr ? nullptr : root->GetSelectionFixture()) {
    m_class_name = "CDialogCueListGenerator";
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    // UpdateLabels and UpdateControls use the children without null checks, so all of them have to
    // exist before the two calls at the end. m_test must stay the last one created, because
    // OnResize takes it as the sign that the set is complete.
    m_grid_members = WizardSubGrid(this);
    m_grid_fixtures = WizardSubGrid(this);
    m_grid_subs = WizardSubGrid(this);
    m_grid_attributes = WizardListGrid(this);
    m_grid_order = WizardListGrid(this);
    m_high = WizardArgument(this);
    m_low = WizardArgument(this);
    m_caption = new CAreaCaptionBar(this, false);
    AddArea(m_caption, false);
    m_back = WizardButton(this);
    m_forward = WizardButton(this);
    m_class = WizardButton(this);
    m_add = WizardButton(this);
    m_remove = WizardButton(this);
    // Two actions share this button: a plain click removes the marked members through OnChange, a
    // long one empties the whole list through OnLongClick.
    m_remove->SetOnClickLong(this, AreaCallback<&CDialogCueListGenerator::OnLongClick>);
    m_chase = WizardButton(this);
    m_test = WizardButton(this);
    UpdateLabels();
    UpdateControls();
}

CDialogCueListGenerator::~CDialogCueListGenerator() = default;

// --- observers ---

void CDialogCueListGenerator::OnVisible() {
    // m_following keeps AddSubject and RemoveSubject in pairs when OnVisible is called again
    // without a change of visibility.
    if (m_visible && !m_following) {
        m_following = true;
        // Set before the update below, which looks up the labels and the children to show by page.
        m_page = gpStart;
        if (m_selection != nullptr) {
            AddSubject(m_selection);
        }
        if (m_options != nullptr) {
            AddSubject(m_options);
        }
        UpdateObserverOptions(ncAll);
    } else if (!m_visible && m_following) {
        m_following = false;
        if (m_selection != nullptr) {
            RemoveSubject(m_selection);
        }
        if (m_options != nullptr) {
            RemoveSubject(m_options);
        }
    }
}

void CDialogCueListGenerator::UpdateObserver(CSubject* subject, unsigned code) {
    // Once m_options or m_selection has been reset to null, a null subject would compare equal to
    // it and be taken for a notification from it.
    if (subject == nullptr) {
        return;
    }
    if (code == ncRelease && (subject == m_options || subject == m_selection)) {
        // Read at the next repaint they would be gone.
        RemoveSubject(subject);
        if (subject == m_options) {
            m_options = nullptr;
        } else {
            m_selection = nullptr;
        }
        UpdateControls();
    } else if (subject == m_options) {
        UpdateObserverOptions(code);
    } else if (subject == m_selection) {
        UpdateObserverSelectionFixture();
    } else if (code == ncRelease) {
        // A released member has to leave the list at once, because the member grid and the
        // generators use the stored pointers. Other codes from members are ignored.
        const auto found = std::find(m_member_list.begin(), m_member_list.end(), subject);
        if (found != m_member_list.end()) {
            RemoveMember(*found);
            UpdateControls();
        }
    }
}

void CDialogCueListGenerator::UpdateObserverOptions(unsigned code) {
    if (code == ncAll || code == ncLanguage) {
        UpdateLabels();
    } else if (code == ncGeneratorAttribute) {
        m_grid_attributes->Invalidate();
    } else if (code == ncGeneratorOrder) {
        m_grid_order->Invalidate();
    }
    // Done for every code, since the forward button and both value controls depend on the options
    // too. This is also how a click in the attribute or order grid gets to enable "Finish".
    UpdateControls();
}

// The member grid is not invalidated here: its highlighted rows come from m_marks, not from the
// fixture selection.
void CDialogCueListGenerator::UpdateObserverSelectionFixture() {
    m_grid_fixtures->Invalidate();
    m_grid_subs->Invalidate();
    UpdateControls();
}

// --- pages and controls ---

void CDialogCueListGenerator::UpdateLabels() {
    m_caption->SetLabel("Wizard", true, true, true);
    m_high->SetLabel("High value", true);
    m_low->SetLabel("Low value", true);
    m_remove->SetLabel("Remove", true, false, false);
    m_class->SetLabel(">>", false, false, false);
    m_add->SetLabel(">>", false, false, false);
    m_chase->SetLabel("Chase", true, false, false);
    m_test->SetLabel("Test Sequence", true, false, false);
    m_back->SetLabel(c_wizard_pages[m_page].back, true, false, false);
    m_forward->SetLabel(c_wizard_pages[m_page].forward, true, false, false);
}

void CDialogCueListGenerator::ShowPage() {
    const SWizardPage& page = c_wizard_pages[m_page];
    for (CArea2* area :
         {static_cast<CArea2*>(m_grid_fixtures), static_cast<CArea2*>(m_class), static_cast<CArea2*>(m_add)}) {
        Show(area, page.fixtures);
    }
    Show(m_grid_subs, page.subs);
    Show(m_grid_members, page.members);
    Show(m_remove, page.members);
    for (CArea2* area : {static_cast<CArea2*>(m_grid_attributes), static_cast<CArea2*>(m_grid_order),
                         static_cast<CArea2*>(m_high), static_cast<CArea2*>(m_low)}) {
        Show(area, page.attributes);
    }
    Show(m_chase, page.start);
    Show(m_test, page.start);
}

// A sub that is its own fixture handle stands for the whole fixture; one whose handle is another
// object is just a part of it.
bool CDialogCueListGenerator::HasWholeFixture() const {
    return std::any_of(m_member_list.begin(), m_member_list.end(),
                       [](CPrxFixtureSub* sub) { return sub->GetFixtureHandle() == sub; });
}

bool CDialogCueListGenerator::IsMember(const CPrxFixtureSub* sub) const {
    return std::find(m_member_list.begin(), m_member_list.end(), sub) != m_member_list.end();
}

// Brings the whole dialog in line with the current state and can be called at any time after
// construction. It changes neither the page nor the members nor the options, so repeated calls
// give the same result.
void CDialogCueListGenerator::UpdateControls() {
    if (m_visible) {
        ShowPage();
    }
    // Row counts are capped at what a grid can hold, while OnGetCount reports the full number.
    m_grid_members->SetRows(std::min(static_cast<unsigned>(m_member_list.size()), CAreaGrid::c_max_rows));
    m_grid_fixtures->SetRows(m_fixtures == nullptr ? 0u : std::min(m_fixtures->GetCount(true), CAreaGrid::c_max_rows));
    m_grid_subs->SetRows(m_fixtures == nullptr ? 0u : std::min(m_fixtures->GetCountSubOnly(), CAreaGrid::c_max_rows));
    m_grid_attributes->SetRows(static_cast<unsigned>(m_attributes.size()));
    m_grid_order->SetRows(c_orders);
    m_back->SetLabel(c_wizard_pages[m_page].back, true, false, false);
    m_forward->SetLabel(c_wizard_pages[m_page].forward, true, false, false);
    const bool members = !m_member_list.empty();
    // Stays false on the start page, where the chase and test buttons lead on instead.
    bool forward = false;
    if (m_page == gpMembers) {
        forward = members;
    } else if (m_page == gpTest) {
        // The engine makes an empty test cuelist without a whole fixture.
        forward = HasWholeFixture();
    } else if (m_page == gpAttributes && m_options != nullptr) {
        const TAttribute attribute = m_options->GetGeneratorAttribute();
        // Three things are needed to finish a chase: an attribute, an order, and that attribute
        // being among those offered. The last can fail when the options, which are shared, are
        // given an attribute the members do not have in common.
        forward = attribute != atParked && m_options->GetGeneratorOrder() != cgoUnknown &&
                  std::find(m_attributes.begin(), m_attributes.end(), attribute) != m_attributes.end();
    }
    m_forward->SetEnabled(forward);
    const bool selected = m_selection != nullptr && m_selection->GetCount() > 0;
    m_class->SetEnabled(selected);
    m_add->SetEnabled(selected);
    m_remove->SetEnabled(members);
    m_back->SetEnabled(true);
    // With nothing selected the button keeps its last icon and is merely disabled.
    if (selected) {
        if (const CPrxFixtureSub* first = m_selection->GetItem(0); first != nullptr) {
            m_class->SetIcon(CToolkitPages::i_glyph_man.Get(
                "class", FixtureClassToString(first->GetPersonality().GetClass()), c_wizard_glyph_size));
        }
    }
    if (m_options != nullptr) {
        m_high->SetValue(m_options->GetGeneratorArgument(0));
        m_low->SetValue(m_options->GetGeneratorArgument(1));
    }
    // The layout depends on the page as well as on the size, so a page change needs it too.
    OnResize();
}

// Must run after the members are settled and before UpdateControls, which sizes the grid from
// m_attributes. An attribute has to be supported by all members: if one of three lacks it, it is
// left out. For an empty list all_of is true and everything but the excluded ones would be
// offered; OnForward avoids this, as the forward button needs at least one member.
void CDialogCueListGenerator::PopulateAttributes() {
    m_attributes.clear();
    // atParked ends the range and also serves as the value for "nothing chosen", so it can never
    // be in the list itself.
    for (unsigned a = 0; a < atParked; ++a) {
        const auto attribute = static_cast<TAttribute>(a);
        const bool excluded =
            std::find(c_wizard_excluded.begin(), c_wizard_excluded.end(), attribute) != c_wizard_excluded.end();
        const bool common = std::all_of(m_member_list.begin(), m_member_list.end(),
                                        [attribute](CPrxFixtureSub* sub) { return sub->SupportsAttribute(attribute); });
        if (!excluded && common) {
            m_attributes.push_back(attribute);
        }
    }
    if (m_options != nullptr &&
        std::find(m_attributes.begin(), m_attributes.end(), m_options->GetGeneratorAttribute()) == m_attributes.end()) {
        m_options->SetGeneratorAttribute(atParked);
    }
    m_grid_attributes->Invalidate();
}

// --- members ---

void CDialogCueListGenerator::AddMember(CPrxFixtureSub* sub) {
    if (sub != nullptr && !IsMember(sub)) {
        m_member_list.push_back(sub);
        AddSubject(sub);
    }
}

// Undoes all that belongs to a member: its list entry, its observation and its mark. The row count
// is not updated here, so callers follow up with UpdateControls. The pointer is passed by value
// and stays usable after the erase, even when it was read from the list.
void CDialogCueListGenerator::RemoveMember(CPrxFixtureSub* sub) {
    const auto found = std::find(m_member_list.begin(), m_member_list.end(), sub);
    if (found == m_member_list.end()) {
        return;
    }
    m_member_list.erase(found);
    RemoveSubject(sub);
    m_marks.Remove(sub, true);
    m_grid_members->Invalidate();
}

// Goes through RemoveMember so that each one is also unobserved and unmarked; clearing the vector
// alone would leave the observations behind.
void CDialogCueListGenerator::ClearMembers() {
    while (!m_member_list.empty()) {
        RemoveMember(m_member_list.back());
    }
    m_marks.Clear(false);
}

// --- grids ---

int CDialogCueListGenerator::OnGetCount(CArea2* grid) {
    if (grid == m_grid_members) {
        return static_cast<int>(m_member_list.size());
    }
    if (m_fixtures == nullptr) {
        return 0;
    }
    if (grid == m_grid_fixtures) {
        return static_cast<int>(m_fixtures->GetCount(true));
    }
    return grid == m_grid_subs ? static_cast<int>(m_fixtures->GetCountSubOnly()) : 0;
}

CPrxFixtureSub* CDialogCueListGenerator::OnGetItem(CArea2* grid, unsigned row) {
    if (grid == m_grid_members) {
        // The grid can ask for a row that has just gone, as its row count changes only with the
        // next UpdateControls.
        return row < m_member_list.size() ? m_member_list[row] : nullptr;
    }
    if (m_fixtures == nullptr) {
        return nullptr;
    }
    if (grid == m_grid_fixtures) {
        return m_fixtures->GetItem(row, true);
    }
    return grid == m_grid_subs ? m_fixtures->GetItemSubOnly(row) : nullptr;
}

void CDialogCueListGenerator::OnDoSelection(CArea2* grid, TSelectionAction action) {
    const std::vector<CPrxFixtureSub*>& items = static_cast<CGridSubs*>(grid)->GetItems();
    // Marks in the member grid are private to the wizard and merely tell the remove button what to
    // take out. The other two grids change the fixture selection itself.
    if (grid == m_grid_members) {
        switch (action) {
        case saClear:
            m_marks.Clear(false);
            break;
        case saAdd:
            m_marks.Add(items);
            break;
        case saSet:
            m_marks.Set(items);
            break;
        case saToggle:
            m_marks.Toggle(items);
            break;
        }
        // No notification follows a change of m_marks, so the repaint is done by hand. For the
        // selection below it is left to UpdateObserver.
        m_grid_members->Invalidate();
        UpdateControls();
        return;
    }
    if (m_selection == nullptr) {
        return;
    }
    if (grid == m_grid_fixtures) {
        // OnKeyDown moves through the fixtures with the arrow keys only while this grid has the
        // focus.
        m_grid_fixtures->SetFocus();
    }
    switch (action) {
    case saClear:
        m_selection->Clear();
        break;
    case saAdd:
        m_selection->Add(items);
        break;
    case saSet:
        m_selection->Set(items);
        break;
    case saToggle:
        m_selection->Toggle(items);
        break;
    }
}

void CDialogCueListGenerator::OnGetCaption(CArea2* grid, unsigned column, std::string& caption) {
    if (column != 0) {
        return;
    }
    const std::pair<const CArea2*, const char*> captions[] = {
        {m_grid_members, "Members"},       {m_grid_fixtures, "Fixtures"}, {m_grid_subs, "Subs"},
        {m_grid_attributes, "Attributes"}, {m_grid_order, "Order"},
    };
    for (const auto& [area, text] : captions) {
        if (area == grid) {
            caption = CApp::Translate(text, true);
        }
    }
}

void CDialogCueListGenerator::OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text,
                                        CColour8& colour, bool& selected, std::vector<COrvelImage>& icons) {
    // One callback serves all five grids. For another column or a row past the end it returns
    // without touching the outputs.
    if (column != 0) {
        return;
    }
    if (grid == m_grid_attributes || grid == m_grid_order) {
        if (grid == m_grid_attributes && row < m_attributes.size()) {
            const TAttribute attribute = m_attributes[row];
            text = AttributeToString(attribute);
            selected = m_options != nullptr && m_options->GetGeneratorAttribute() == attribute;
            icons.push_back(Glyph("attribute", text));
        } else if (grid == m_grid_order && row < c_orders) {
            const std::string name = CBaseCuelistManager::CueGeneratorOrderToString(TCueGeneratorOrder(row));
            text = CApp::Translate(name, false);
            selected = m_options != nullptr && m_options->GetGeneratorOrder() == TCueGeneratorOrder(row);
            // Looked up by the untranslated name, so that the icon does not change with the
            // language.
            icons.push_back(Glyph("order", name));
        } else {
            return;
        }
        colour = selected ? m_colour_brush : m_colour_pen;
        return;
    }
    CPrxFixtureSub* sub = OnGetItem(grid, row);
    if (sub == nullptr) {
        return;
    }
    text = sub->GetLabel();
    selected =
        grid == m_grid_members ? m_marks.IsSelected(sub) : m_selection != nullptr && m_selection->IsSelected(sub);
    colour = selected ? m_colour_brush : m_colour_pen;
    icons.push_back(Glyph("class", FixtureClassToString(sub->GetPersonality().GetClass())));
}

const COrvelImage& CDialogCueListGenerator::Glyph(const std::string& page, const std::string& name) const {
    // The member grid's row height is used for the icons of all grids. m_glyphs is mutable so that
    // this const method can pass it on.
    return CListParts::RowGlyph(m_glyphs, page, name, m_grid_members->GetRowHeight(), c_wizard_glyph_size);
}

void CDialogCueListGenerator::OnSelect(CArea2* grid, unsigned column, unsigned row) {
    (void)column;
    if (m_options == nullptr) {
        return;
    }
    if (grid == m_grid_attributes) {
        // A click below the last row takes the choice back: atParked here, or cgoUnknown for the
        // order, and either one disables "Finish".
        m_options->SetGeneratorAttribute(row < m_attributes.size() ? m_attributes[row] : atParked);
    } else if (grid == m_grid_order) {
        m_options->SetGeneratorOrder(row < c_orders ? TCueGeneratorOrder(row) : cgoUnknown);
    }
}

// --- buttons ---

void CDialogCueListGenerator::OnChange(CArea2* sender) {
    if (sender == nullptr) {
        return;
    }
    // Starts a fresh list from what is selected now, so members gathered on an earlier visit to
    // the page are dropped.
    if (sender == m_chase) {
        m_page = gpMembers;
        ClearMembers();
        if (m_selection != nullptr) {
            for (CPrxFixtureSub* sub : m_selection->GetList()) {
                AddMember(sub);
            }
        }
    } else if (sender == m_test) {
        // The page changes first, so that a notification caused by ClearSubs already finds the new
        // one.
        m_page = gpTest;
        if (m_selection != nullptr) {
            m_selection->ClearSubs();
        }
    } else if (sender == m_class) {
        // Takes the class of the first selected item and adds everything of that class the manager
        // knows, selected or not. With two of five such items already in the list, AddMember skips
        // those two and appends the other three.
        const CPrxFixtureSub* first = m_selection == nullptr ? nullptr : m_selection->GetItem(0);
        if (first != nullptr && m_fixtures != nullptr) {
            const TFixtureClass kind = first->GetPersonality().GetClass();
            for (unsigned i = 0, count = m_fixtures->GetCountAll(); i < count; ++i) {
                CPrxFixtureSub* sub = m_fixtures->GetItemAll(i);
                if (sub != nullptr && sub->GetPersonality().GetClass() == kind) {
                    AddMember(sub);
                }
            }
        }
    } else if (sender == m_add) {
        for (unsigned i = 0, count = m_selection == nullptr ? 0u : m_selection->GetCount(); i < count; ++i) {
            AddMember(m_selection->GetItem(i));
        }
    } else if (sender == m_remove) {
        // Works on a copy, because RemoveMember takes each item out of m_marks while the loop
        // runs.
        const std::vector<CPrxFixtureSub*> marked = m_marks.GetList();
        for (CPrxFixtureSub* sub : marked) {
            RemoveMember(sub);
        }
        if (!marked.empty()) {
            m_marks.Clear(false);
        }
    } else if (sender == m_forward) {
        // Forward, back and the value controls return early: they refresh the dialog themselves,
        // end it, or leave the refresh to the options' notification.
        OnForward();
        return;
    } else if (sender == m_back) {
        OnBack();
        return;
    } else if (sender == m_high || sender == m_low) {
        OnArgument(sender == m_high ? 0u : 1u, static_cast<const CAreaControlArgument*>(sender));
        return;
    }
    m_grid_members->Invalidate();
    UpdateControls();
}

void CDialogCueListGenerator::OnLongClick(CArea2* sender) {
    if (sender == m_remove) {
        ClearMembers();
        UpdateControls();
    }
}

void CDialogCueListGenerator::OnForward() {
    // The conditions for moving on live in UpdateControls; the button's state carries them here,
    // so they are not written twice.
    if (!m_forward->GetEnabled()) {
        return;
    }
    if (m_page == gpMembers) {
        m_page = gpAttributes;
        // The page is already set, so if resetting the attribute causes a notification,
        // UpdateControls works for the attributes page.
        PopulateAttributes();
        UpdateControls();
    } else if (m_page == gpTest) {
        GenerateTest();
        m_modal_result = mrOk;
    } else if (m_page == gpAttributes) {
        GenerateChase();
        m_modal_result = mrOk;
    }
}

// Going back from the attributes keeps the members. Going back further to the start page keeps
// them as well, but pressing the chase button there builds the list anew from the selection.
void CDialogCueListGenerator::OnBack() {
    if (m_page == gpStart) {
        m_modal_result = mrCancel;
        return;
    }
    m_page = m_page == gpAttributes ? gpMembers : gpStart;
    UpdateControls();
}

void CDialogCueListGenerator::OnArgument(unsigned index, const CAreaControlArgument* control) {
    if (m_options == nullptr) {
        return;
    }
    // Remembered for OnClose, which gets only the popup and its result and could not tell the high
    // value from the low one.
    m_edited = index;
    const CArg stored = m_options->GetGeneratorArgument(index);
    // The type already stored decides how the value is edited: numbers and switches are taken
    // straight from the control, a colour opens a popup and is written when that closes.
    switch (stored.GetType()) {
    case arFloat:
    case arBool:
        m_options->SetGeneratorArgument(index, control->GetValue());
        break;
    case arColour:
        // Non-null means the popup is still open, so a further change does not open a second one.
        if (m_colour == nullptr) {
            m_colour = new CDialogProgrammerColour(this, m_root);
            m_colour->Set(stored.GetColour(0));
            // The subtraction is unsigned, so a height of 10 or less is used as it is; 8 - 10
            // would wrap to a huge number. At the default height of 400 the popup gets 390.
            m_colour->SetHeight(m_height > c_wizard_colour_margin ? m_height - c_wizard_colour_margin : m_height);
            AddPopup(m_colour, false);
        }
        break;
    default:
        // Other types have no editor here; the control only shows them.
        break;
    }
}

void CDialogCueListGenerator::OnClose(CArea2* popup, TModalResult result) {
    if (popup == m_colour) {
        // Any result but mrOk drops the picked colour and leaves the stored value as it was.
        if (result == mrOk && m_options != nullptr) {
            CArg argument = m_options->GetGeneratorArgument(m_edited);
            argument = m_colour->Get();
            m_options->SetGeneratorArgument(m_edited, argument);
        }
        // Cleared for every result: the toolkit deletes the popup, and the next edit has to create
        // a new one.
        m_colour = nullptr;
    }
}

void CDialogCueListGenerator::GenerateChase() {
    if (m_selection != nullptr && m_cues != nullptr) {
        // GenerateChase takes no arguments, so the members have to be in the selection before the
        // call. What was selected before is replaced and not put back afterwards.
        m_selection->Set(m_member_list);
        m_cues->GenerateChase();
    }
}

void CDialogCueListGenerator::GenerateTest() {
    if (m_selection != nullptr && m_cues != nullptr) {
        m_selection->Set(m_member_list);
        m_cues->GenerateTest();
    }
}

// --- keys ---

CAreaButtonSoft* CDialogCueListGenerator::ButtonOfKey(int key) const {
    switch (key) {
    case c_key_return:
        return m_forward;
    case c_key_escape:
        return m_back;
    case SDLK_DELETE:
        return m_remove;
    case SDLK_INSERT:
        return m_add;
    default:
        return nullptr;
    }
}

void CDialogCueListGenerator::ScrollToSelectedFixture() {
    const CPrxFixture* fixture = m_selection == nullptr ? nullptr : m_selection->GetItemFixture(0);
    // A negative index must not reach the cast: -1 would become the largest unsigned row.
    if (fixture != nullptr && fixture->GetIndex() >= 0) {
        m_grid_fixtures->Goto(static_cast<unsigned>(fixture->GetIndex()), false);
    }
}

void CDialogCueListGenerator::OnKeyDown(int key, bool& handled) {
    handled = true;
    if (CAreaButtonSoft* button = ButtonOfKey(key); button != nullptr) {
        button->ClickDown();
    } else if ((key == SDLK_DOWN || key == SDLK_UP) && m_selection != nullptr && m_grid_fixtures->HasFocus()) {
        if (key == SDLK_DOWN) {
            m_selection->NextFixture();
        } else {
            m_selection->PreviousFixture();
        }
        ScrollToSelectedFixture();
    }
}

void CDialogCueListGenerator::OnKeyUp(int key, bool& handled) {
    handled = true;
    if (CAreaButtonSoft* button = ButtonOfKey(key); button != nullptr) {
        button->ClickUp();
    }
}

// --- layout ---

void CDialogCueListGenerator::OnResize() {
    // Adding children can cause a resize while the constructor is still running. m_test is created
    // last, so once it is set the others exist too.
    if (m_test == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int g = c_wizard_gap;
    m_caption->SetHeight(m_height);
    Place(m_caption, 0, 0);
    CRect column;
    column.Init(w - c_wizard_column, 0, c_wizard_column, h);
    // Has to come before the grids are placed, as the members and order grids end where the back
    // and forward buttons begin. The list has c_wizard_cells entries, three of them null.
    ArrangeControls({m_remove, nullptr, nullptr, nullptr, m_forward, m_back}, column, g, c_wizard_stacked);
    static_assert(c_wizard_cells == 6);
    const int left = static_cast<int>(m_caption->GetWidth()) + g;
    const bool subs = m_page == gpMembers;
    // Both pages put the side buttons in the same place. At a width of 900 the members page has
    // two grids of 225 with a gap of 4, together 454, and the test page has one grid of 900 / 2 +
    // 4 = 454.
    const int fixtures_width = subs ? w / 4 : w / 2 + g;
    CRect rect;
    rect.Init(left, 0, fixtures_width, h);
    m_grid_fixtures->SetRect(rect);
    rect.Init(left + fixtures_width + g, 0, fixtures_width, h);
    m_grid_subs->SetRect(rect);
    const int side_left = (subs ? m_grid_subs->GetRect().GetRight() : m_grid_fixtures->GetRect().GetRight()) + g;
    // Spreads the two side buttons evenly over the height: for 400 this is (400 - 180) / 3 = 73,
    // so they start at 73 and 237. In a dialog lower than both buttons the gap stays at 0.
    const int side_gap = std::max(0, (h - 2 * c_wizard_side_height) / 3);
    rect.Init(side_left, side_gap, c_wizard_side_width, c_wizard_side_height);
    m_class->SetRect(rect);
    rect.Init(side_left, h - side_gap - c_wizard_side_height, c_wizard_side_width, c_wizard_side_height);
    m_add->SetRect(rect);
    const int members_left = side_left + c_wizard_side_width + g;
    rect.Init(members_left, 0, std::max(0, m_back->GetLeft() - g - members_left), h);
    m_grid_members->SetRect(rect);
    rect.Init(left, 0, w / 4, h);
    m_grid_attributes->SetRect(rect);
    rect.Init(m_forward->GetLeft() - g - w / 4, 0, w / 4, h);
    m_grid_order->SetRect(rect);
    const int values_left = m_grid_attributes->GetRect().GetRight() + g;
    const int values_width = std::max(0, m_grid_order->GetLeft() - g - values_left);
    // For a height of 400 each value control gets 198, with the low one starting at 202. If the
    // height is odd, the low one takes the spare pixel.
    const int high_height = std::max(0, (h - g) / 2);
    rect.Init(values_left, 0, values_width, high_height);
    m_high->SetRect(rect);
    rect.Init(values_left, high_height + g, values_width, std::max(0, h - high_height - g));
    m_low->SetRect(rect);
    // The start buttons sit 2 above and 2 below the middle. At 900 by 400 both start at x 370, the
    // chase button covers 138 to 198 and the test button 202 to 262.
    rect.Init((w - c_wizard_start_width) / 2, h / 2 - c_wizard_start_height - 2, c_wizard_start_width,
              c_wizard_start_height);
    m_chase->SetRect(rect);
    rect.Init((w - c_wizard_start_width) / 2, h / 2 + 2, c_wizard_start_width, c_wizard_start_height);
    m_test->SetRect(rect);
    CDialog::OnResize();
}
