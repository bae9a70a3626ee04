#pragma once

#include "app/MirrorEntries.h"

#include <bitset>
#include <cstdint>
#include <string>

// The buttons of a dashboard grid: 64 blocks of the current page, then one
// button per page; the numbers travel in commands.
enum TDashGridButton : uint32_t {
    dgbBlockFirst = 0,
    dgbPageFirst = 64,
    dgbNone = 72,
};

// The user's answer to a grid's record or load question.
enum TQueryReply : uint32_t {
    qrAppend = 0,
    qrInsert = 1,
    qrReplace = 2,
    qrMerge = 3,
    qrKnockout = 4,
    qrLoad = 5,
    qrCancel = 6,
};

// What a fixture, group or palette grid shares with its GUI mirror: per
// button whether it is on (block: its object is selected; page button: its
// page is shown), held (down) and active (block: an object with content
// stands behind it), its label; the page shown, the two open questions and
// whether the grid is the universal selection. Buttons beyond the last read
// as off and unlabelled.
class CBaseDashboardGrid {
public:
    static constexpr unsigned c_pages = 8;
    static constexpr unsigned c_rows = 8;
    static constexpr unsigned c_columns = 8;
    static constexpr unsigned c_blocks = c_rows * c_columns;
    static constexpr unsigned c_buttons = c_blocks + c_pages;

    CBaseDashboardGrid();

    bool GetOn(TDashGridButton button) const { return button < c_buttons && m_on[button]; }
    bool GetDown(TDashGridButton button) const { return button < c_buttons && m_down[button]; }
    bool GetActive(TDashGridButton button) const { return button < c_buttons && m_active[button]; }
    const std::string& GetLabel(TDashGridButton button) const;
    uint32_t GetPage() const { return m_page; }
    bool GetQueryRecord() const { return m_query_record; }
    bool GetQueryLoad() const { return m_query_load; }
    bool GetUniversalSelection() const { return m_universal_selection; }

    static unsigned GetPageSize() { return c_blocks; }
    // The absolute index of the object a block shows. In 64 bits: any page
    // the GUI may ask for stays beyond the objects instead of wrapping back
    // onto real ones.
    uint64_t GetGridIndex(TDashGridButton button) const {
        return static_cast<uint64_t>(button) + static_cast<uint64_t>(c_blocks) * m_page;
    }
    // The block showing an absolute index on the current page, else dgbNone.
    TDashGridButton IndexToButton(int index) const;

    // Here only the bits; the engine object adds the reports and the press.
    virtual void SetDown(TDashGridButton button, bool down) {
        if (button < c_buttons) {
            m_down[button] = down;
        }
    }
    virtual void UpdateBlock(unsigned int /*block*/) {}
    virtual void SetOn(TDashGridButton button, bool on) {
        if (button < c_buttons) {
            m_on[button] = on;
        }
    }

    // The values the mirror keeps, in the order a code 0 asks for them. The
    // questions and the universal selection are sent unasked when they
    // change; a label is asked for only on its own code.
    static const CMirrorEntries<CBaseDashboardGrid>& MirrorTable() {
        using B = CBaseDashboardGrid;
        using C = TCmdCommand;
        using A = SMirrorEntry<B>::TAsked;
        static constexpr SMirrorEntry<B> c_entries[] = {
            MirrorEntrySet<&B::GetOn, &B::m_on>(ncButtonOnBase, C::ccGetOn),
            MirrorEntrySet<&B::GetDown, &B::m_down>(ncButtonPressedBase, C::ccGetDown, C::ccSetDown),
            MirrorEntrySet<&B::GetActive, &B::m_active>(ncGridActiveBase, C::GetActive),
            MirrorEntryMember<&B::m_page>(ncPage, C::ccGetPage, C::ccSetPage),
            MirrorEntryMember<&B::m_query_record>(ncQuery, C::ccGetQueryRecord, SMirrorRow::c_no_set, A::OnAll),
            MirrorEntryMember<&B::m_query_load>(ncQuery, C::ccGetQueryLoad, SMirrorRow::c_no_set, A::OnAll),
            MirrorEntryMember<&B::m_universal_selection>(ncSelection, C::ccGetSelection, SMirrorRow::c_no_set,
                                                         A::Never),
            MirrorEntrySet<&B::GetLabel, &B::m_labels>(ncLabel, C::GetLabel, SMirrorRow::c_no_set, A::OnItsCode),
        };
        static constexpr CMirrorEntries<B> c_table(c_entries);
        return c_table;
    }

protected:
    ~CBaseDashboardGrid() = default;

    std::bitset<c_buttons> m_on;
    std::bitset<c_buttons> m_down;
    std::bitset<c_buttons> m_active;
    std::string m_labels[c_buttons];
    uint32_t m_page = 0;
    bool m_query_record = false;
    bool m_query_load = false;
    bool m_universal_selection = false;
};
