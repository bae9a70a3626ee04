#pragma once

#include "app/MirrorTable.h"
#include "base/Attribute.h"
#include "base/Colour8.h"
#include "base/Point.h"

#include <cmath>
#include <cstdint>
#include <string>

// What a matrix member shares with its GUI mirror: where it sits, how it is
// turned, the label of what it stands for and whether it is selected, and
// the placement of a fixture's cells on the matrix, so that the GUI draws
// each cell exactly where the engine reads it. The placement functions are
// pure functions of these fields and their arguments.
class CBaseMatrixMember {
public:
    // The identification colours of indicate mode.
    static const CColour8 c_colour_not_selected;
    static const CColour8 c_colour_selected_top_left_pixel;
    static const CColour8 c_colour_selected_other_pixels;

    // How the cells of one fixture lie: taken once per placement run, not
    // per cell.
    struct SCellLayout {
        TMatrixMapping mapping = mmUnknown;
        // Never 0.
        unsigned width = 1;
        // Cells / width; 0 when the width exceeds the cells.
        unsigned height = 0;
    };

    CBaseMatrixMember() = default;
    virtual ~CBaseMatrixMember() = default;

    virtual std::string GetLabel() const { return m_label; }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    int GetRotation() const { return m_rotation; }
    bool GetSelected() const { return m_selected; }

    // A width of 0 lays all cells out in one row.
    static SCellLayout MakeLayout(TMatrixMapping mapping, unsigned width, unsigned count);
    // The matrix point of cell `index` at this member's anchor and rotation.
    // A cell a mapping cannot place lands on (0, 0).
    CPoint GetSubPoint(const SCellLayout& layout, unsigned index) const;

    // One function per mapping: width, height, cell index. A height of 0
    // divides as 1, so the cells of a fixture narrower than its width still
    // lie in one row.
    CPoint GetSubPointHLVT(unsigned width, unsigned height, unsigned index) const;
    CPoint GetSubPointHRVT(unsigned width, unsigned height, unsigned index) const;
    CPoint GetSubPointVBHR(unsigned width, unsigned height, unsigned index) const;
    CPoint GetSubPointVBHL(unsigned width, unsigned height, unsigned index) const;
    CPoint GetSubPointVTHL(unsigned width, unsigned height, unsigned index) const;
    CPoint GetSubPointCWTL(unsigned width, unsigned height, unsigned index) const;
    CPoint GetSubPointCCTL(unsigned width, unsigned height, unsigned index) const;
    CPoint GetSubPointCWBR(unsigned width, unsigned height, unsigned index) const;
    CPoint GetSubPointCWBL(unsigned width, unsigned height, unsigned index) const;
    // The clockwise spiral inwards over the block whose top-left cell is the
    // anchor; (0, 0) for a cell beyond the block.
    CPoint GetSubPointCWTL_90(unsigned width, unsigned height, unsigned index) const;

    // A float sent for a whole number, truncated toward zero; a value no
    // int holds is kept within the range, and one that is no number reads
    // as 0, since a cast of either would be undefined.
    static int Whole(float value) {
        if (std::isnan(value)) {
            return 0;
        }
        if (value >= 2147483520.0f) {
            return INT32_MAX;
        }
        if (value <= -2147483648.0f) {
            return INT32_MIN;
        }
        return static_cast<int>(value);
    }

    // A whole number that travels as a float.
    template <int CBaseMatrixMember::*Member>
    static constexpr SMirrorField<CBaseMatrixMember> WholeRow(unsigned code, TCmdCommand get, TCmdCommand set) {
        return {{code, get, set, arFloat},
                [](const CBaseMatrixMember& member) { return CArg(static_cast<float>(member.*Member)); },
                [](CBaseMatrixMember& member, const CArg& value) {
                    return MirrorStoreChanged(member.*Member, Whole(static_cast<float>(value)));
                }};
    }

    // The values the mirror keeps, in the order a code 0 asks for them; a
    // code no row names asks for nothing. The place and turn travel as
    // floats. The engine answers the label with its fixture's, and the
    // mirror links the fixture it names, each in its own way.
    static const CMirrorTable<CBaseMatrixMember>& MirrorTable() {
        using B = CBaseMatrixMember;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            WholeRow<&B::m_x>(ncMemberX, C::ccGetMemberX, C::ccSetMemberX),
            WholeRow<&B::m_y>(ncMemberY, C::ccGetMemberY, C::ccSetMemberY),
            WholeRow<&B::m_rotation>(ncRotation, C::ccGetMemberRotation, C::ccSetMemberRotation),
            {{ncLabel, C::GetLabel, C::SetLabel, arString}},
            MirrorMember<&B::m_selected>(ncSelection, C::ccGetSelection, C::ccSetSelection),
        };
        static constexpr CMirrorTable<B> c_table(c_fields);
        return c_table;
    }

protected:
    // The anchor turned by the rotation: (dx, dy) is the cell's offset at
    // rotation 0 and turns clockwise about the anchor.
    CPoint Turned(int dx, int dy) const;

    int m_x = 0;
    int m_y = 0;
    // 0, 90, 180 or 270, clockwise.
    int m_rotation = 0;
    std::string m_label;
    bool m_selected = false;
};
