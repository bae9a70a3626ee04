/*
 * Holds the mirrored state of one matrix member and keeps edits apart from it: the setters only
 * compose a command with its undo and send it up through the matrix mirror, while TakeOwn handles
 * what the engine reports. The label decides which sub-fixture mirror the member is linked to, and
 * link changes go through Link, which moves the watch and tells observers. GetSubPoint and
 * Occupies read a placement derived on demand from link, position, rotation and two personality
 * generations, so a change to these needs no explicit invalidation.
 */
#include "proxy/matrix/PrxMatrixMember.h"

#include "app/CmdMacro.h"
#include "proxy/ProxyLantara.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/matrix/PrxMatrix.h"
#include "proxy/matrix/PrxMatrixTree.h"
#include "proxy/matrix/PrxPatternTree.h"
#include "proxy/personality/PrxPersManager.h"

#include <algorithm>
#include <cstdint>

namespace {

using C = TCmdCommand;

} // namespace

// The fixture manager is fetched once here. With a null root every LookUp gives null, so a label
// alone never links the member.
CPrxMatrixMember::CPrxMatrixMember(CPrxMatrix* matrix, CProxyLantara* root)
    : m_matrix(matrix), m_fixture_manager(root != nullptr ? root->GetFixtureManager() : nullptr) {}

// Fields are destroyed only after this body, so observers told here can still read position, label
// and link.
CPrxMatrixMember::~CPrxMatrixMember() {
    Notify(ncRelease);
}

int CPrxMatrixMember::GetIndex() const {
    return m_matrix != nullptr ? m_matrix->IndexOf(this) : -1;
}

// The index is asked for at the time of the call, so an item built before the matrix is reordered
// keeps the old position.
void CPrxMatrixMember::InitializeCommand(CCmdItem& item) const {
    item.SetRecepient(c_recipient);
    item.SetIndex(0, GetIndex());
}

void CPrxMatrixMember::Send(const CCmdMacro& macro) const {
    if (m_matrix != nullptr) {
        m_matrix->Send(macro);
    }
}

// Where it stood on the matrix, for the member added again at its index.
void CPrxMatrixMember::AddUndos(CCmdMacro& macro) const {
    // One item serves all three undos: the address stays, only command and argument change per
    // pass.
    CCmdItem item;
    InitializeCommand(item);
    const struct {
        TCmdCommand command;
        int value;
    } places[] = {{C::ccSetMemberX, m_x}, {C::ccSetMemberY, m_y}, {C::ccSetMemberRotation, m_rotation}};
    for (const auto& place : places) {
        item.SetCommand(place.command);
        item.SetArgument1(CArg(static_cast<float>(place.value)));
        macro.AddUndo(item);
    }
}

CPrxFixtureSub* CPrxMatrixMember::LookUp(const std::string& label) const {
    return m_fixture_manager != nullptr ? m_fixture_manager->GetItemAll(label) : nullptr;
}

// A link to a cell also counts as a link to the cell's direct parent; the search goes no further
// up.
bool CPrxMatrixMember::IsLinkedTo(const CPrxFixtureSub* sub) const {
    return sub != nullptr && m_sub != nullptr && (m_sub == sub || m_sub->GetParent() == sub);
}

// An unlinked member is not stale, even when its label differs from every fixture.
bool CPrxMatrixMember::IsLinkStale() const {
    return m_sub != nullptr && m_sub->GetLabel() != m_label;
}

// The common end of every linking path: setting the link it already has gives no notice, so
// callers need not compare first.
void CPrxMatrixMember::Link(CPrxFixtureSub* sub) {
    if (m_link_watch.Rewatch(m_sub, sub)) {
        Notify(ncFixtureLink);
    }
}

void CPrxMatrixMember::CLinkWatch::UpdateObserver(CSubject* subject, unsigned code) {
    // Comparing with the current link ignores a release from any other subject. The link is only
    // dropped, with no search for another mirror of the same label.
    if (code == ncRelease && subject != nullptr && subject == m_member.m_sub) {
        m_member.Link(nullptr);
    }
}

// The two generations are shared by all personalities, so a change in one makes every member
// rebuild at its next query. The returned reference is to the kept object, whose contents change
// when a later call rebuilds it.
const CPrxMatrixMember::SPlacement& CPrxMatrixMember::GetPlacement() const {
    const SPlacement& kept = m_placement;
    if (!kept.made || kept.sub != m_sub || kept.x != m_x || kept.y != m_y || kept.rotation != m_rotation ||
        kept.library != CPrxPersManager::GetGeneration() || kept.cells != CPrxPersonality::GetCellsGeneration()) {
        MakePlacement();
    }
    return m_placement;
}

// Const because it fills only the mutable cache. The values the placement is made from are
// recorded along with it; one that is read below but missing from this record and from
// GetPlacement's comparison would leave old points in use.
void CPrxMatrixMember::MakePlacement() const {
    SPlacement& kept = m_placement;
    kept.sub = m_sub;
    kept.x = m_x;
    kept.y = m_y;
    kept.rotation = m_rotation;
    kept.library = CPrxPersManager::GetGeneration();
    kept.cells = CPrxPersonality::GetCellsGeneration();
    kept.made = true;
    kept.points.clear();
    const CPrxPersonality::SMatrixCells cells =
        m_sub != nullptr ? m_sub->GetPersonalityMatrixCells() : CPrxPersonality::SMatrixCells();
    // Both cases get a one-cell layout, so GetSubPoint still has something to place, but only a
    // linked member gets a point that Occupies can hit.
    if (m_sub == nullptr || cells.count == 0) {
        kept.layout = MakeLayout(mmUnknown, 1, 1);
        // An unlinked member occupies nothing; one without cells its anchor.
        if (m_sub != nullptr) {
            kept.points.emplace_back(m_x, m_y);
        }
    } else {
        kept.layout = MakeLayout(cells.mapping, cells.width, cells.count);
        // A cell a mapping cannot place lands on (0, 0), beyond the reach of
        // the member turned about its anchor: it occupies nothing.
        const bool turned = m_rotation == 90 || m_rotation == 270;
        // A quarter turn swaps the reach: a layout 4 wide and 2 high reaches 2 across and 4 down
        // at 90 or 270. A height of 0 counts as 1.
        const int64_t across = turned ? std::max(kept.layout.height, 1u) : kept.layout.width;
        const int64_t down = turned ? kept.layout.width : std::max(kept.layout.height, 1u);
        for (unsigned i = 0; i < cells.count; ++i) {
            const CPoint point = CBaseMatrixMember::GetSubPoint(kept.layout, i);
            // Taken in 64 bits so that the difference of two distant int coordinates cannot
            // overflow, and so that the negated reach below is a signed value.
            const int64_t dx = int64_t{point.GetX()} - m_x;
            const int64_t dy = int64_t{point.GetY()} - m_y;
            // With the anchor at (10, 5), no turn and a 4 by 2 layout, a cell at (13, 6) is 3 and
            // 1 away and is kept, while (0, 0) is 10 to the left and is dropped.
            if (point.GetX() >= 0 && point.GetY() >= 0 && dx <= across && dx >= -across && dy <= down && dy >= -down) {
                kept.points.push_back(point);
            }
        }
    }
    // Right below left makes an empty box: every x is either under 0 or over -1, so Occupies turns
    // down any point without a search.
    kept.left = 0;
    kept.top = 0;
    kept.right = -1;
    kept.bottom = -1;
    // The guard is needed because the iterators are dereferenced, which an empty vector does not
    // allow.
    if (!kept.points.empty()) {
        const auto [left, right] =
            std::minmax_element(kept.points.begin(), kept.points.end(),
                                [](const CPoint& a, const CPoint& b) { return a.GetX() < b.GetX(); });
        const auto [top, bottom] =
            std::minmax_element(kept.points.begin(), kept.points.end(),
                                [](const CPoint& a, const CPoint& b) { return a.GetY() < b.GetY(); });
        kept.left = left->GetX();
        kept.right = right->GetX();
        kept.top = top->GetY();
        kept.bottom = bottom->GetY();
    }
}

// Uses the layout, not the filtered points, so it can return a point for a cell that Occupies does
// not count.
CPoint CPrxMatrixMember::GetSubPoint(unsigned cell) const {
    return CBaseMatrixMember::GetSubPoint(GetPlacement().layout, cell);
}

bool CPrxMatrixMember::Occupies(const CPoint& point) const {
    if (m_sub == nullptr) {
        return false;
    }
    const SPlacement& kept = GetPlacement();
    if (point.GetX() < kept.left || point.GetX() > kept.right || point.GetY() < kept.top ||
        point.GetY() > kept.bottom) {
        return false;
    }
    // The box may have gaps, so the exact search decides: cells at (2, 2) and (4, 2) let (3, 2)
    // through the box, yet it is no hit.
    return std::find(kept.points.begin(), kept.points.end(), point) != kept.points.end();
}

void CPrxMatrixMember::RefreshFixture() {
    Link(LookUp(m_label));
}

void CPrxMatrixMember::RefreshFixture(CPrxFixture* fixture) {
    CPrxFixtureSub* found = fixture != nullptr ? fixture->GetItemAll(m_label) : nullptr;
    if (found != nullptr) {
        Link(found);
    }
}

void CPrxMatrixMember::RefreshFixture(CPrxFixtureSub* sub) {
    if (sub != nullptr && sub != m_sub && sub->GetLabel() == m_label) {
        Link(sub);
    }
}

void CPrxMatrixMember::ReleaseFixture() {
    Link(nullptr);
}

bool CPrxMatrixMember::TakeOwn(const CCmdItem& item) {
    CCmdMacro requests;
    switch (item.GetCommand()) {
    case C::Notify: {
        const unsigned code = item.GetArgument1().GetUnsigned();
        if (code == ncList) {
            // A list notice is widened to everything, since any of the member's values may have
            // moved.
            MirrorTable().AddRequests(ncAll, item, requests);
        } else if (code == ncPosition) {
            // X and Y are separate entries in the table, so the one position code is split into
            // two requests.
            MirrorTable().AddRequests(ncMemberX, item, requests);
            MirrorTable().AddRequests(ncMemberY, item, requests);
        } else {
            MirrorTable().AddRequests(code, item, requests);
        }
        PrxMatrixSendRequests(*this, requests);
        return true;
    }
    case C::GetLabel: {
        const CArg& argument = item.GetArgument1();
        if (argument.GetType() != arString) {
            ++m_counters.wrong_kind;
        } else if (argument.GetString() != m_label) {
            // Label first, then link, then notice: LookUp needs the new label, and observers of
            // either notice already see the new label and the new link.
            m_label = argument.GetString();
            Link(LookUp(m_label));
            Notify(ncLabel);
        }
        return true;
    }
    default:
        return false;
    }
}

// The mirrored value is not touched. With m_x at 3, SetX(5) sends 5 with undo 3, and a second edit
// before the engine's report still undoes to 3.
void CPrxMatrixMember::SetX(int x) {
    if (x != m_x) {
        PrxPatternSendSet(*this, C::ccSetMemberX, CArg(static_cast<float>(x)), CArg(static_cast<float>(m_x)));
    }
}

void CPrxMatrixMember::SetY(int y) {
    if (y != m_y) {
        PrxPatternSendSet(*this, C::ccSetMemberY, CArg(static_cast<float>(y)), CArg(static_cast<float>(m_y)));
    }
}

void CPrxMatrixMember::SetRotation(int rotation) {
    if (rotation != m_rotation) {
        PrxPatternSendSet(*this, C::ccSetMemberRotation, CArg(static_cast<float>(rotation)),
                          CArg(static_cast<float>(m_rotation)));
    }
}

void CPrxMatrixMember::SetSelected(bool selected) {
    if (selected != m_selected) {
        PrxPatternSendSet(*this, C::ccSetSelection, CArg(selected), CArg(m_selected));
    }
}

void CPrxMatrixMember::SetLabel(const std::string& label) {
    if (label != m_label) {
        PrxPatternSendSet(*this, C::SetLabel, CArg(label), CArg(m_label));
    }
}

void CPrxMatrixMember::AddX(int dx) {
    SendOffset(C::ccAddMemberX, dx);
}

void CPrxMatrixMember::AddY(int dy) {
    SendOffset(C::ccAddMemberY, dy);
}

// An offset needs no mirrored value for its undo: 5 is undone by -5 wherever the member stands.
// Widening before the negation matters because the lowest int has no positive counterpart in int.
void CPrxMatrixMember::SendOffset(TCmdCommand command, int offset) {
    PrxPatternSendSet(*this, command, CArg(static_cast<float>(offset)),
                      CArg(static_cast<float>(-static_cast<int64_t>(offset))));
}
