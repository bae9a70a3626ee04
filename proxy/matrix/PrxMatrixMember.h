#pragma once

#include "app/CmdItem.h"
#include "app/Observer.h"
#include "app/Subject.h"
#include "base/Point.h"
#include "engine/matrix/BaseMatrixMember.h"
#include "proxy/PrxMirrored.h"
#include "proxy/personality/PrxPersonality.h"

#include <string>
#include <vector>

class CCmdMacro;
class CProxyLantara;
class CPrxFixture;
class CPrxFixtureManager;
class CPrxFixtureSub;
class CPrxMatrix;

// The GUI-side mirror of one matrix member: position, rotation, label and
// selection, and the link to the sub-fixture mirror of the same label. It
// changes only when the engine reports; an edit builds one undoable macro
// and sends it through the matrix mirror. GUI thread only.
class CPrxMatrixMember : public CSubject, public CBaseMatrixMember, public CPrxMirrored<CPrxMatrixMember> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::MatrixMember;

    // At (0, 0), unlinked; the fixture manager mirror is taken from the root.
    CPrxMatrixMember(CPrxMatrix* matrix, CProxyLantara* root);
    // Tells its observers 6 first.
    ~CPrxMatrixMember() override;
    CPrxMatrixMember(const CPrxMatrixMember&) = delete;
    CPrxMatrixMember& operator=(const CPrxMatrixMember&) = delete;

    CPrxMatrix* GetMatrix() const { return m_matrix; }
    // The position in the matrix mirror; -1 without one.
    int GetIndex() const;
    // Null while unlinked.
    CPrxFixtureSub* GetFixtureSub() const { return m_sub; }
    // Linked to the object or to a cell of it; false for null.
    bool IsLinkedTo(const CPrxFixtureSub* sub) const;
    // Linked to a mirror that no longer carries the member's label.
    bool IsLinkStale() const;

    // Recipient 135 and the member's position.
    void InitializeCommand(CCmdItem& item) const;
    // Through the matrix mirror; nothing without one.
    void Send(const CCmdMacro& macro) const;
    // What a member re-created by an undo takes back: its place and turn.
    void AddUndos(CCmdMacro& macro) const;

    // Receive (CPrxMirrored): change notices ask for what their code
    // concerns (3 for everything, 34 for the place); replies are stored and
    // told only when they differ, those of another kind counted and
    // dropped.
    // Notices and the label, which links the fixture it names.
    bool TakeOwn(const CCmdItem& item);

    // The matrix point of cell `cell` as the engine member places it, from
    // the linked sub-fixture's personality; the anchor while unlinked or for
    // a member without cells.
    CPoint GetSubPoint(unsigned cell) const;
    // An unlinked member occupies no point; a member without cells only its
    // anchor; otherwise the points of its cells within its reach turned by
    // its rotation, negative ones excepted. The box around them spares the
    // cell search for points far off.
    bool Occupies(const CPoint& point) const;
    // Where cell 0 lies, drawn in the top-left colour.
    bool IsTopLeft(const CPoint& point) const { return GetSubPoint(0) == point; }

    // Links, each telling 265 only when the link changed. By lookup of the
    // label in the patch mirror, null included.
    void RefreshFixture();
    // The fixture itself or its cell of the member's label; a miss keeps
    // the link.
    void RefreshFixture(CPrxFixture* fixture);
    // Only when the sub-fixture carries the member's label.
    void RefreshFixture(CPrxFixtureSub* sub);
    void ReleaseFixture();

    // Each only when the value differs from the mirrored one; the undo item
    // carries the mirrored value.
    void SetX(int x);
    void SetY(int y);
    void SetRotation(int rotation);
    void SetSelected(bool selected);
    void SetLabel(const std::string& label);
    // Always sent, 0 included; undone by the opposite offset.
    void AddX(int dx);
    void AddY(int dy);

private:
    // The sub-fixture mirror of that label, null for none.
    CPrxFixtureSub* LookUp(const std::string& label) const;
    // Tells 265 when it differs from the current link.
    void Link(CPrxFixtureSub* sub);
    // The placement kept for the link, place, turn and personality values
    // it was made from, since the layout map's hit tests ask every member
    // at every point. The personality mirrors move a generation on every
    // change of the values a placement reads.
    struct SPlacement {
        const CPrxFixtureSub* sub = nullptr;
        int x = 0;
        int y = 0;
        int rotation = 0;
        unsigned library = 0;
        unsigned cells = 0;
        bool made = false;
        // A single cell for an unlinked member or one without cells.
        SCellLayout layout = MakeLayout(mmUnknown, 1, 1);
        // The cells a point can hit and the box around them, empty when
        // none can.
        std::vector<CPoint> points;
        int left = 0;
        int top = 0;
        int right = -1;
        int bottom = -1;
    };
    // Remade when any value it was made from moved.
    const SPlacement& GetPlacement() const;
    void MakePlacement() const;
    void SendOffset(TCmdCommand command, int offset);

    // Follows the linked mirror, so the link goes with the fixture's or the
    // cell's own release and never outlives it, whoever else tells the
    // matrix. It hears no values: the fixture mirror counts it as no watcher.
    class CLinkWatch : public CObserver {
    public:
        explicit CLinkWatch(CPrxMatrixMember& member) : m_member(member) { SetListensToValues(false); }
        void UpdateObserver(CSubject* subject, unsigned code) override;

    private:
        CPrxMatrixMember& m_member;
    };

    CPrxMatrix* m_matrix;
    CPrxFixtureManager* m_fixture_manager;
    CPrxFixtureSub* m_sub = nullptr;
    mutable SPlacement m_placement;
    CLinkWatch m_link_watch{*this};
};
