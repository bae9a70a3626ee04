#pragma once

#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/ToolkitHost.h"

#include <algorithm>
#include <string>
#include <vector>

// A grid bound to a list of objects of type T: presses, Shift, Ctrl and drags
// become a list of objects that the owner's selection callback applies with
// a TSelectionAction (the grid sends clear, set and toggle). An optional
// cell callback also returns a progress, drawn as a bar at the cell's
// bottom. Dragable from construction; a drag selects rows and does not
// scroll. GUI thread only.
template <typename T> class CAreaGridSmart : public CAreaGrid {
public:
    using TOnGetCount = int (*)(void* user, CArea2* grid);
    using TOnGetItem = T* (*)(void* user, CArea2* grid, unsigned row);
    using TOnDoSelection = void (*)(void* user, CArea2* grid, TSelectionAction action);
    using TOnGetCellProgress = void (*)(void* user, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                        CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons,
                                        float& progress);

    static constexpr int c_progress_height = 5;

    CAreaGridSmart(CArea2* parent, bool framed, bool outlineSelection) : CAreaGrid(parent, framed, outlineSelection) {
        m_class_name = "CAreaGridSmart";
        m_dragable = true;
    }

    void SetOnGetCount(void* user, TOnGetCount callback) {
        m_user_count = user;
        m_on_count = callback;
    }
    // Null for a row without an object.
    void SetOnGetItem(void* user, TOnGetItem callback) {
        m_user_item = user;
        m_on_item = callback;
    }
    // The owner reads GetItems in it.
    void SetOnDoSelection(void* user, TOnDoSelection callback) {
        m_user_selection = user;
        m_on_selection = callback;
    }
    void SetOnGetCellProgress(void* user, TOnGetCellProgress callback) {
        m_user_progress = user;
        m_on_progress = callback;
    }

    const std::vector<T*>& GetItems() const { return m_items; }
    int GetSelectionAnchor() const { return m_selection_anchor; }
    float GetProgress() const { return m_progress; }
    const CColour8& GetProgressColour() const { return m_progress_colour; }

    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override {
        (void)button;
        if (!m_enabled) {
            return;
        }
        unsigned column = 0;
        int row = 0;
        PointToCell(point, column, row);
        m_items.clear();
        const int count = m_on_count != nullptr ? m_on_count(m_user_count, this) : 0;
        T* item = Item(row);
        if (item == nullptr) {
            Select(saClear);
        }
        if (CToolkitHost::Get().Shift()) {
            SelectFromAnchor(row, count, item);
        } else if (CToolkitHost::Get().Ctrl()) {
            if (m_on_selection != nullptr && item != nullptr) {
                m_items.push_back(item);
                Select(saToggle);
            }
        } else {
            if (item != nullptr) {
                m_items.push_back(item);
                Select(saSet);
            }
            m_pressed = true;
            // A grid made not dragable drags from here with the base's rules.
            m_last_pointer = point;
            m_anchor_row = row;
            m_anchor_column = column;
            CRect cell;
            cell.Init(static_cast<int>(column), std::max(row, 0), 1, 1);
            SetSelectionRect(cell);
        }
        m_selection_anchor = row;
        handled = true;
    }

    void OnMouseMove(const CPoint& point) override {
        if (!m_pressed || !m_dragable) {
            CAreaGrid::OnMouseMove(point);
            return;
        }
        unsigned column = 0;
        int row = 0;
        PointToCell(point, column, row);
        row = std::max(row, 0);
        m_items.clear();
        const int from = std::max(std::min(m_anchor_row, row), 0);
        const int to = std::max(m_anchor_row, row);
        for (int r = from; r <= to; ++r) {
            if (T* item = Item(r); item != nullptr) {
                m_items.push_back(item);
            }
        }
        SetSelectionRect(SpanFromAnchor(column, row));
        Select(saSet);
    }

    // The release passes on to the areas beneath.
    void OnMouseUp(const CPoint& point, bool& handled) override {
        (void)point;
        m_pressed = false;
        handled = false;
    }

    void CreateCell(unsigned column, unsigned row, CBaseImage& image) override {
        CAreaGrid::CreateCell(column, row, image);
        if (!HasOnGetCellCallBack() || image.GetWidth() == 0 || !(m_progress > 0.0f)) {
            return;
        }
        const float share = std::min(m_progress, 1.0f);
        CRect bar;
        bar.Init(0, image.GetHeight() - c_progress_height,
                 static_cast<int>(static_cast<float>(image.GetWidth()) * share), c_progress_height);
        image.FillRect(m_progress_colour, bar);
    }

    bool HasOnGetCellCallBack() const override { return CAreaGrid::HasOnGetCellCallBack() || m_on_progress != nullptr; }

    void GetCellInfo(unsigned column, unsigned row, std::string& text, CColour8& colour, bool& highlighted,
                     std::vector<COrvelImage>& icons) override {
        if (m_on_progress == nullptr) {
            CAreaGrid::GetCellInfo(column, row, text, colour, highlighted, icons);
            return;
        }
        m_progress = 0.0f;
        m_on_progress(m_user_progress, this, column, row, text, colour, highlighted, icons, m_progress);
        m_progress_colour = colour;
    }

private:
    // A row above the rows has no object.
    T* Item(int row) {
        if (row < 0 || m_on_item == nullptr) {
            return nullptr;
        }
        return m_on_item(m_user_item, this, static_cast<unsigned>(row));
    }

    void Select(TSelectionAction action) {
        if (m_on_selection != nullptr) {
            m_on_selection(m_user_selection, this, action);
        }
    }

    // Shift: every object from the anchor to the row, then the object
    // fetched last once more.
    void SelectFromAnchor(int row, int count, T* item) {
        m_selection_anchor = std::min(m_selection_anchor, count - 1);
        if (m_on_selection == nullptr || item == nullptr) {
            return;
        }
        const int from = std::max(std::min(m_selection_anchor, row), 0);
        const int to = std::max(m_selection_anchor, row);
        T* last = nullptr;
        for (int r = from; r <= to; ++r) {
            last = Item(r);
            if (last != nullptr) {
                m_items.push_back(last);
            }
        }
        // A null would reach the owner as an object.
        if (last != nullptr) {
            m_items.push_back(last);
        }
        Select(saSet);
    }

    void* m_user_count = nullptr;
    TOnGetCount m_on_count = nullptr;
    void* m_user_item = nullptr;
    TOnGetItem m_on_item = nullptr;
    void* m_user_selection = nullptr;
    TOnDoSelection m_on_selection = nullptr;
    void* m_user_progress = nullptr;
    TOnGetCellProgress m_on_progress = nullptr;
    int m_selection_anchor = -1;
    std::vector<T*> m_items;
    float m_progress = 0.0f;
    CColour8 m_progress_colour;
};
