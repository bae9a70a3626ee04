/*
 * Ties one place in the pixel matrix to a fixture, or to one cell of it, found by label, and feeds
 * it with the pixels it covers. Link sets the pointers that the other methods rely on, and
 * DropVanishedCell has to run before the linked fixture is followed, because a cell can disappear
 * while its member stays. Position and rotation decide which pixel a cell reads. DoOutput then
 * sends colour, brightness or selection colours as pipes keyed by this member, and ReleaseFixture
 * clears them again. Commands and the show file end in the same bounded setters, which mark the
 * member modified and notify upwards.
 */
#include "engine/matrix/MatrixMember.h"

#include "app/App.h"
#include "base/Tvar.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/fixture/PipeValue.h"
#include "engine/matrix/Matrix.h"
#include "engine/matrix/MatrixContext.h"
#include "engine/matrix/PatternCommands.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A float argument truncated toward zero; false for NaN. Beyond the range of
// an int it saturates, which every bound below then narrows.
bool MatrixMemberWhole(const CArg& argument, int64_t& value) {
    // Fractions are cut, so 2.9 gives 2 and -0.5 gives 0.
    const float number = argument;
    if (std::isnan(number)) {
        return false;
    }
    // The largest float below 2^31. A limit of 2147483647 would round up to 2^31 as a float, and
    // the result would no longer fit an int.
    constexpr float c_limit = 2147483520.0f;
    value = static_cast<int64_t>(std::clamp(number, -c_limit, c_limit));
    return true;
}

int MatrixMemberNarrow(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

// The given label counts as already reported, so a fixture found here under another spelling is
// announced by the next RefreshFixture, not by the constructor.
CMatrixMember::CMatrixMember(CMatrix* matrix, const SMatrixContext& context, const std::string& label)
    : CEnginePart(matrix, TCmdRecepient::MatrixMember), m_matrix(matrix) {
    m_fixtures = context.fixtures;
    m_label = label;
    m_reported_label = label;
    Link();
}

// Needs the matrix alive, since the release report looks up the index there. The pipes are keyed
// by this pointer and have to leave the fixture before the member is gone.
CMatrixMember::~CMatrixMember() {
    Notify(ncRelease);
    ReleaseFixture();
}

// ---------------------------------------------------------------- link

CFixtureSub* CMatrixMember::GetFixtureSub() const {
    // A cell its fixture dropped is no longer listed there; the pointer is
    // only compared, never followed.
    if (m_cell_parent != nullptr && m_cell_parent->GetItem(m_cell_index) != m_fixture &&
        m_cell_parent->IndexOf(m_fixture) < 0) {
        // The remembered slot is tried first and the full search runs only if that fails, so a
        // cell that moved to another slot still counts as present. The parent itself is followed
        // here and must outlive the link.
        return nullptr;
    }
    return m_fixture;
}

// Also true for the parent of a linked cell, but not for the cells of a fixture linked as a whole.
// It compares pointers only, so it still works for a vanished cell.
bool CMatrixMember::IsFedBy(const CFixtureSub* sub) const {
    return sub != nullptr && m_fixture != nullptr && (m_fixture == sub || m_cell_parent == sub);
}

std::string CMatrixMember::GetLabel() const {
    const CFixtureSub* sub = GetFixtureSub();
    return sub != nullptr ? sub->GetLabel() : m_label;
}

int CMatrixMember::GetIndex() const {
    return m_matrix != nullptr ? m_matrix->IndexOf(this) : -1;
}

// Expects an unlinked member and leaves everything as it is when the label finds nothing. A sub
// without a parent is taken as a whole fixture; otherwise parent and slot are kept so that
// GetFixtureSub can notice the cell's loss.
void CMatrixMember::Link() {
    if (m_fixtures == nullptr || m_label.empty()) {
        return;
    }
    CFixtureSub* sub = m_fixtures->GetItemAll(m_label);
    if (sub == nullptr) {
        return;
    }
    m_fixture = sub;
    m_cell_parent = sub->GetParent();
    m_whole = m_cell_parent == nullptr ? dynamic_cast<CFixture*>(sub) : nullptr;
    m_cell_index = m_cell_parent != nullptr ? static_cast<unsigned>(std::max(0, m_cell_parent->IndexOf(sub))) : 0;
    DetermineGrayscale();
}

// Past the first test the parent cannot be null, because GetFixtureSub reports a loss only for a
// linked cell. ClearPipe is left out as it would follow the dead pointer. The rebuilt label lets
// Link find the cell if the fixture gets it back.
void CMatrixMember::DropVanishedCell() {
    if (m_fixture == nullptr || GetFixtureSub() != nullptr) {
        return;
    }
    // Its pipes went with it; the label it had follows from its fixture's.
    m_label = CFixtureSub::FormatLabel(m_cell_parent->GetLabel(), static_cast<int>(m_cell_index));
    m_fixture = nullptr;
    m_cell_parent = nullptr;
    m_whole = nullptr;
}

void CMatrixMember::SetLabel(const std::string& label) {
    if (label == m_label) {
        return;
    }
    // Must come before the assignment, as releasing overwrites m_label with the old fixture's
    // label.
    ReleaseFixture();
    m_label = label;
    RefreshFixture();
}

// True only when an unlinked member gains a fixture; with a standing link just a changed label is
// reported.
bool CMatrixMember::RefreshFixture() {
    if (m_fixtures == nullptr) {
        return false;
    }
    DropVanishedCell();
    if (m_fixture != nullptr) {
        ReportLabel();
        return false;
    }
    Link();
    if (m_fixture == nullptr) {
        return false;
    }
    // Linked to a layer the letter case may differ from the stored label.
    ReportLabel();
    return true;
}

void CMatrixMember::ReportLabel() {
    std::string label = GetLabel();
    if (label == m_reported_label) {
        return;
    }
    UpdateProxy(GetIndex(), TCmdCommand::GetLabel, CArg(label));
    m_reported_label = std::move(label);
}

// Clears the fixture and its cells alike, since output goes to the cells where there are some and
// otherwise to the fixture. The current label is kept, so a fixture renamed meanwhile is found
// again by its new name.
void CMatrixMember::ReleaseFixture() {
    DropVanishedCell();
    if (m_fixture == nullptr) {
        return;
    }
    m_fixture->ClearPipe(this, atParked);
    if (m_whole != nullptr) {
        for (unsigned i = 0; i < m_whole->GetCount(); ++i) {
            m_whole->GetItem(i)->ClearPipe(this, atParked);
        }
    }
    m_label = m_fixture->GetLabel();
    m_fixture = nullptr;
    m_cell_parent = nullptr;
    m_whole = nullptr;
}

void CMatrixMember::DetermineGrayscale() {
    if (m_fixture == nullptr) {
        return;
    }
    if (m_whole == nullptr || m_whole->GetCount() == 0) {
        m_grayscale = !m_fixture->SupportsAttribute(atColourRgb);
        return;
    }
    // One cell with RGB makes the whole member a colour member: if the third of four cells has it,
    // the loop ends there with false.
    m_grayscale = true;
    for (unsigned i = 0; i < m_whole->GetCount() && m_grayscale; ++i) {
        m_grayscale = !m_whole->GetItem(i)->SupportsAttribute(atColourRgb);
    }
}

// ---------------------------------------------------------------- modified and reports

void CMatrixMember::SetModified(bool modified) {
    // Reports only a change of state, so a series of edits sends one notification until the flag
    // is cleared.
    if (modified == m_modified) {
        return;
    }
    m_modified = modified;
    Notify(ncModified);
}

void CMatrixMember::MarkModified() {
    SetModified(true);
}

void CMatrixMember::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::MatrixMember, TCmdCommand::Notify);
    item.SetIndex(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

// ---------------------------------------------------------------- position

void CMatrixMember::GetBoundsX(int64_t& lowest, int64_t& highest) const {
    const int64_t matrix_width = m_matrix != nullptr ? m_matrix->GetWidth() : 1;
    lowest = 0;
    highest = matrix_width - 1;
    const CFixtureSub* sub = GetFixtureSub();
    if (sub == nullptr || m_whole == nullptr) {
        return;
    }
    // At least 1, because it divides the cell count below. Example for a matrix 10 wide and a
    // fixture of 4 by 2 cells: x runs from -3 to 9 unturned, 0 to 10 at 90 degrees, 0 to 12 at 180
    // and -1 to 9 at 270.
    const int64_t width = std::max(1u, m_whole->GetPersonality().GetMatrixWidth());
    const int64_t height = m_whole->GetCount() / width;
    if (m_rotation == 90) {
        highest = matrix_width + height - 2;
    } else if (m_rotation == 180) {
        highest = matrix_width + width - 2;
    } else if (m_rotation == 270) {
        lowest = 1 - height;
    } else {
        lowest = 1 - width;
    }
}

// Stores nothing; it returns the x that SetX would keep at the present rotation.
int CMatrixMember::CheckBoundsX(int x) const {
    int64_t lowest = 0;
    int64_t highest = 0;
    GetBoundsX(lowest, highest);
    // A tiny matrix may put the highest below the lowest: the lowest wins.
    return MatrixMemberNarrow(std::max(lowest, std::min<int64_t>(x, highest)));
}

void CMatrixMember::StoreX(int64_t x) {
    int64_t lowest = 0;
    int64_t highest = 0;
    GetBoundsX(lowest, highest);
    // Bounded before the comparison, so pushing against an edge neither marks the member modified
    // nor notifies. An unlinked member at 9 in a matrix 10 wide stays at 9 when 5 is added.
    const int bounded = MatrixMemberNarrow(std::max(lowest, std::min(x, highest)));
    if (bounded == m_x) {
        return;
    }
    m_x = bounded;
    MarkModified();
    Notify(ncPosition);
}

void CMatrixMember::SetX(int x) {
    StoreX(x);
}

void CMatrixMember::AddX(int delta) {
    // Added in 64 bits, so a large delta reaches the bounds instead of overflowing an int.
    StoreX(int64_t{m_x} + delta);
}

void CMatrixMember::StoreY(int64_t y) {
    const int64_t matrix_height = m_matrix != nullptr ? m_matrix->GetHeight() : 1;
    // Unlike x, the row stays inside the matrix whatever the fixture's size or rotation. The inner
    // maximum keeps the clamp valid for a height of 0.
    const int bounded = MatrixMemberNarrow(std::clamp<int64_t>(y, 0, std::max<int64_t>(0, matrix_height - 1)));
    if (bounded == m_y) {
        return;
    }
    m_y = bounded;
    MarkModified();
    Notify(ncPosition);
}

void CMatrixMember::SetY(int y) {
    StoreY(y);
}

void CMatrixMember::AddY(int delta) {
    // A zero delta leaves y untouched, whereas AddX(0) still applies the current bounds.
    if (delta != 0) {
        StoreY(int64_t{m_y} + delta);
    }
}

void CMatrixMember::SetRotation(int degrees) {
    // Anything but the three quarter turns becomes 0, so 45, 360 and -90 all mean unturned.
    if (degrees != 90 && degrees != 180 && degrees != 270) {
        degrees = 0;
    }
    if (degrees == m_rotation) {
        return;
    }
    m_rotation = degrees;
    MarkModified();
    Notify(ncRotation);
}

// ---------------------------------------------------------------- placement

CBaseMatrixMember::SCellLayout CMatrixMember::GetLayout() const {
    // A linked cell, a fixture without cells and a missing link all count as a single 1 by 1 cell.
    if (m_whole == nullptr || m_whole->GetCount() == 0 || GetFixtureSub() == nullptr) {
        return MakeLayout(mmUnknown, 1, 1);
    }
    const CPersonality personality = m_whole->GetPersonality();
    return MakeLayout(personality.GetMatrixMapping(), personality.GetMatrixWidth(), m_whole->GetCount());
}

CPoint CMatrixMember::GetSubPoint(unsigned index) const {
    return CBaseMatrixMember::GetSubPoint(GetLayout(), index);
}

// The shared walk behind Occupies and the output methods. A single cell or a fixture without cells
// gets one visit, with index 0 at the member's position; an unlinked member gets none.
template <class TVisit> void CMatrixMember::ForEachCell(TVisit&& visit) const {
    CFixtureSub* sub = GetFixtureSub();
    if (sub == nullptr) {
        return;
    }
    const unsigned count = m_whole != nullptr ? m_whole->GetCount() : 0;
    if (count == 0) {
        visit(sub, 0u, CPoint(m_x, m_y));
        return;
    }
    // The fixture type is asked once, not for every cell.
    const SCellLayout layout = GetLayout();
    for (unsigned i = 0; i < count; ++i) {
        visit(m_whole->GetItem(i), i, CBaseMatrixMember::GetSubPoint(layout, i));
    }
}

bool CMatrixMember::Occupies(const CPoint& point) const {
    if (m_matrix == nullptr) {
        return false;
    }
    bool found = false;
    ForEachCell([&](CFixtureSub*, unsigned, const CPoint& cell) { found = found || cell == point; });
    return found;
}

// ---------------------------------------------------------------- output

CColour8 CMatrixMember::ReadPixel(const CPoint& point) const {
    // The signs are tested before the casts, which would turn -1 into a huge column. Cells may
    // hang over the edge, as x can lie outside the matrix; they get colour 0. Callers make sure
    // that the matrix exists.
    if (point.GetX() < 0 || point.GetY() < 0 || static_cast<unsigned>(point.GetX()) >= m_matrix->GetWidth() ||
        static_cast<unsigned>(point.GetY()) >= m_matrix->GetHeight()) {
        return CColour8(0u);
    }
    return m_matrix->GetPixel(static_cast<unsigned>(point.GetX()), static_cast<unsigned>(point.GetY()));
}

void CMatrixMember::SetSelected(bool selected) {
    if (selected == m_selected) {
        return;
    }
    m_selected = selected;
    // Sent at once so that the indication follows the selection without waiting for the next
    // output. The selection is not saved, hence no modified mark.
    DoOutput();
    Notify(ncSelection);
}

void CMatrixMember::DoOutput() {
    if (m_matrix == nullptr) {
        return;
    }
    DropVanishedCell();
    if (m_fixture == nullptr) {
        return;
    }
    // Indication takes precedence over the picture, so pixels are not read while it is on.
    if (m_matrix->GetIndicate()) {
        DoOutputIndicate();
    } else if (m_grayscale) {
        DoOutputContentGrayscale();
    } else {
        DoOutputContentRgb();
    }
}

// Both value arguments carry the same value; members add by the highest.
void CMatrixMember::DoOutputContentRgb() {
    if (m_matrix == nullptr) {
        return;
    }
    // Typed, as every cell gets a new value every frame: no CArg is built.
    ForEachCell([this](CFixtureSub* cell, unsigned, const CPoint& point) {
        const CPipeValue value(CColour16(ReadPixel(point)));
        cell->SendPipe(this, atColourRgb, value, value, prHtp);
    });
}

void CMatrixMember::DoOutputContentGrayscale() {
    if (m_matrix == nullptr) {
        return;
    }
    ForEachCell([this](CFixtureSub* cell, unsigned, const CPoint& point) {
        const CPipeValue value(ReadPixel(point).GetGrayScale());
        cell->SendPipe(this, atDimmer, value, value, prHtp);
    });
}

void CMatrixMember::DoOutputIndicate() {
    ForEachCell([this](CFixtureSub* cell, unsigned index, const CPoint&) {
        CColour8 colour = c_colour_not_selected;
        // Cell 0 gets a colour of its own, which shows how a selected fixture is turned. A
        // selected single cell therefore shows the top left colour.
        if (m_selected) {
            colour = index == 0 ? c_colour_selected_top_left_pixel : c_colour_selected_other_pixels;
        }
        const CArg value(colour);
        cell->SendPipe(this, atColourRgb, value, value, prHtp);
    });
}

// ---------------------------------------------------------------- commands

void CMatrixMember::Receive(const CCmdItem& item) {
    CCmdItem reply;
    // What the mirror table answers never reaches the switch below.
    if (MirrorTable().Answer(*this, item, reply)) {
        SendItem(reply);
        return;
    }
    CCmdMacro replies;
    const CArg& argument = item.GetArgument1();
    int64_t whole = 0;
    switch (item.GetCommand()) {
    case TCmdCommand::GetLabel:
        AddPatternReply(replies, item, CArg(GetLabel()));
        // The reply counts as a report, so ReportLabel stays silent until the label changes again.
        m_reported_label = GetLabel();
        break;
    case TCmdCommand::ccSetSelection:
        SetSelected(static_cast<bool>(argument));
        break;
    case TCmdCommand::ccSetMemberX:
        // NaN is ignored and the position stays.
        if (MatrixMemberWhole(argument, whole)) {
            StoreX(whole);
        }
        break;
    case TCmdCommand::ccSetMemberY:
        if (MatrixMemberWhole(argument, whole)) {
            StoreY(whole);
        }
        break;
    case TCmdCommand::ccAddMemberX:
        if (MatrixMemberWhole(argument, whole)) {
            StoreX(m_x + whole);
        }
        break;
    case TCmdCommand::ccAddMemberY:
        // Tested after truncation, so a delta of 0.4 is dropped as well.
        if (MatrixMemberWhole(argument, whole) && whole != 0) {
            StoreY(m_y + whole);
        }
        break;
    case TCmdCommand::ccSetMemberRotation:
        if (MatrixMemberWhole(argument, whole)) {
            SetRotation(MatrixMemberNarrow(whole));
        }
        break;
    default:
        break;
    }
    SendReplies(replies);
}

// ---------------------------------------------------------------- show file

void CMatrixMember::Save(TiXmlElement* member) {
    if (member == nullptr) {
        return;
    }
    member->SetAttribute("x", m_x);
    member->SetAttribute("y", m_y);
    member->SetAttribute("rotation", m_rotation);
    // The element takes ownership of the text node. GetLabel gives the fixture's current name, so
    // a rename is saved even if m_label is older.
    member->LinkEndChild(new TiXmlText(GetLabel()));
    SetModified(false);
}

void CMatrixMember::Load(TiXmlNode* node) {
    const TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    // The label comes before the position because the bounds of x depend on the linked fixture's
    // size; without the link a negative x would be cut to 0.
    if (const char* text = element->GetText()) {
        SetLabel(text);
        // SetLabel returns early for an unchanged label, so this call retries a link that failed
        // before.
        RefreshFixture();
    }
    // A missing attribute is passed over silently and an unreadable one is logged; both leave the
    // present value in place.
    const auto read = [element](const char* name, int32_t& value) {
        const char* text = element->Attribute(name);
        if (text != nullptr && !tvar::ReadSignedChecked(text, value)) {
            CApp::Log("Matrix", std::string("Member attribute \"") + name + "\" is no number: " + text, 1);
            return false;
        }
        return text != nullptr;
    };
    int32_t value = 0;
    if (read("x", value)) {
        SetX(value);
    }
    if (read("y", value)) {
        SetY(value);
    }
    if (read("rotation", value)) {
        SetRotation(value);
    }
    // The setters above may have marked the member modified, though it now matches the file.
    SetModified(false);
}

// Orders by character, not by number: "Bar 10" comes before "Bar 2". Both pointers must be valid.
bool SortLT(CMatrixMember* first, CMatrixMember* second) {
    return first->GetLabel() < second->GetLabel();
}
