#pragma once

#include "app/EnginePart.h"
#include "engine/matrix/BaseMatrixMember.h"

#include <cstdint>
#include <string>

class CFixture;
class CFixtureManager;
class CFixtureSub;
class CMatrix;
class TiXmlElement;
class TiXmlNode;
struct SMatrixContext;

// A patched fixture, or one cell of it, placed on the matrix. It links to
// what it stands for by label, so it outlives that fixture being removed and
// finds it again when a fixture of that label is patched; while linked it
// feeds the matrix pixels under its cells into the cells' colour pipes (or
// their grey level into Dimmer for fixtures without RGB), or the
// identification colours while the matrix indicates. Engine thread only.
class CMatrixMember : public CEnginePart, public CBaseMatrixMember {
public:
    // Links at once when the label is not empty, to the patch of the
    // context, which is read here only.
    CMatrixMember(CMatrix* matrix, const SMatrixContext& context, const std::string& label);
    // Reports its going, then withdraws its values from every pipe.
    ~CMatrixMember() override;
    CMatrixMember(const CMatrixMember&) = delete;
    CMatrixMember& operator=(const CMatrixMember&) = delete;

    // Recipient 135, routed by the matrix by index.
    void Receive(const CCmdItem& item) override;

    // The linked fixture's label, else the stored one.
    std::string GetLabel() const override;
    // The stored label alone.
    const std::string& GetUnknown() const { return m_label; }
    // The linked fixture or cell; null while unlinked.
    CFixtureSub* GetFixtureSub() const;
    // True when linked to that sub, or to a cell of that fixture.
    bool IsFedBy(const CFixtureSub* sub) const;
    // Place in the matrix; -1 without one.
    int GetIndex() const;
    bool GetGrayscale() const { return m_grayscale; }

    bool GetModified() const { return m_modified; }
    // Code 4 on a change.
    void SetModified(bool modified);

    // A different stored label: lets go of the fixture, then links anew.
    void SetLabel(const std::string& label);
    // Linked: reports the label when it differs from the one last reported.
    // Unlinked: links by the stored label. True when it linked just now.
    bool RefreshFixture();
    // Withdraws this member's values from every pipe of what it feeds, keeps
    // that label as its own and becomes unlinked.
    void ReleaseFixture();
    // Grey levels into Dimmer when nothing fed offers Colour RGB.
    void DetermineGrayscale();

    // The position bounds of the member, see CheckBoundsX; codes 4 and 31
    // only on a change.
    void SetX(int x);
    void AddX(int delta);
    // At least one column of the fixture stays on the matrix at the current
    // rotation.
    int CheckBoundsX(int x) const;
    // 0 to the matrix height - 1.
    void SetY(int y);
    void AddY(int delta);
    // 90, 180 and 270 stay, anything else is 0; codes 4 and 191 on a change.
    // The position is not bounded again.
    void SetRotation(int degrees);

    // The matrix point of cell `index` of the linked fixture.
    CPoint GetSubPoint(unsigned index) const;
    bool Occupies(const CPoint& point) const;
    // Outputs at once and reports code 38 on a change.
    void SetSelected(bool selected);

    // The identification colours while the matrix indicates, else grey or
    // colour; nothing while unlinked.
    void DoOutput();
    void DoOutputContentRgb();
    void DoOutputContentGrayscale();
    void DoOutputIndicate();

    // A change item with the member's index.
    void Notify(unsigned code);

    // Attributes "x", "y", "rotation" and the label as text.
    void Save(TiXmlElement* member);
    // Label first, so that the fixture's extent bounds x; a number that does
    // not read leaves its value and is logged.
    void Load(TiXmlNode* node);

private:
    // How the linked fixture's cells lie; one cell at the anchor for a cell
    // or a fixture without cells.
    SCellLayout GetLayout() const;
    // Calls `visit(cell, index, point)` for every cell fed, in order.
    template <class TVisit> void ForEachCell(TVisit&& visit) const;
    // The link by the stored label, when it finds anything.
    void Link();
    // A linked cell that its fixture has dropped (a change of type) is let go
    // of without touching it.
    void DropVanishedCell();
    void ReportLabel();
    // The column range at the current rotation.
    void GetBoundsX(int64_t& lowest, int64_t& highest) const;
    void StoreX(int64_t x);
    void StoreY(int64_t y);
    void MarkModified();
    // All-zero outside the matrix.
    CColour8 ReadPixel(const CPoint& point) const;

    CMatrix* m_matrix;
    CFixtureManager* m_fixtures = nullptr;
    // The linked object; exactly one of the two below is set with it.
    CFixtureSub* m_fixture = nullptr;
    // Linked to a whole fixture (or a layer).
    CFixture* m_whole = nullptr;
    // Linked to a cell: its fixture and its place there when it linked.
    CFixture* m_cell_parent = nullptr;
    unsigned m_cell_index = 0;
    bool m_modified = false;
    bool m_grayscale = false;
    // What the mirror was last told, so that a refresh reports only news.
    std::string m_reported_label;
};

// By the labels' bytes; a prefix is smaller.
bool SortLT(CMatrixMember* first, CMatrixMember* second);
