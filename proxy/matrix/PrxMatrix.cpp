/*
 * Keeps a GUI copy of the engine's matrix in step and turns edits into command macros. Engine
 * items reach TakeOwn, which passes member and layer items to the child at their index, answers
 * notices with requests and resizes the two lists on count replies. Edits read the mirrored state
 * to build their undo and leave through Send without touching that state, so a change shows once
 * the engine reports it. Many items address a child by position, so their order within a macro
 * matters.
 */
#include "proxy/matrix/PrxMatrix.h"

#include "app/CmdMacro.h"
#include "engine/matrix/PatternLists.h"
#include "proxy/ProxyLantara.h"
#include "proxy/clipboard/PrxClipLayer.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/matrix/PrxMatrixTree.h"
#include "proxy/matrix/PrxPatternTree.h"
#include "proxy/matrix/PrxSelectionMatrixMember.h"

#include <algorithm>

namespace {

using C = TCmdCommand;

// The engine never reports a negative count; one that reads so counts as 0.
unsigned PrxMatrixCount(const CArg& count) {
    // Read as signed, 0xFFFFFFFF becomes -1 and yields 0, where the plain unsigned value would ask
    // for over four billion children.
    const auto reported = static_cast<int32_t>(count.GetUnsigned());
    return reported < 0 ? 0u : static_cast<unsigned>(reported);
}

// The local change notice that makes a new or kept child ask for its whole
// state: code 0 at its position.
template <class T> void PrxMatrixRefreshAll(const COwningList<T>& list) {
    // The notice goes straight to each child's Receive, not to the engine. Kept children need it
    // as much as new ones, because after a resize their position may stand for another engine
    // object.
    CCmdItem notice(T::c_recipient, TCmdCommand::Notify);
    notice.SetArgument1(CArg(unsigned{ncAll}));
    for (unsigned i = 0; i < list.GetCount(); ++i) {
        notice.SetIndex(0, static_cast<int>(i));
        list[i]->Receive(notice);
    }
}

// The listed entries of a pick, each once, by position; nulls and strangers
// dropped.
template <class T> std::vector<int> PrxMatrixPositions(const COwningList<T>& list, const std::vector<T*>& picked) {
    // Callers rely on ascending positions: they walk the result backwards when they need the
    // highest first.
    std::vector<int> positions;
    for (const auto& [position, item] : PrxPatternPositions(list, picked)) {
        positions.push_back(position);
    }
    return positions;
}

// A move item and its undo at the position where the moved child lands.
// Far steps are kept within the index range; the engine stops at the ends.
CCmdItem PrxMatrixMoveItem(TCmdRecepient recipient, TCmdCommand command, int position, int steps) {
    CCmdItem item(recipient, command);
    item.SetIndex(0, position);
    item.SetArgument1(CArg(static_cast<float>(steps)));
    return item;
}

int PrxMatrixLanding(int position, int steps) {
    // The sum is made in 64 bits, so position 10 moved by INT32_MAX is held at INT32_MAX instead
    // of overflowing; position 2 moved by 3 simply gives 5.
    return static_cast<int>(std::clamp<int64_t>(int64_t{position} + steps, INT32_MIN + 1, INT32_MAX));
}

} // namespace

CPrxMatrix::CPrxMatrix(CProxyLantara* root) : m_root(root) {}

CPrxMatrix::~CPrxMatrix() {
    // Observers are told while both lists are still filled, so a child they reach during the call
    // is still alive.
    Notify(ncRelease);
    m_members.ClearReverse();
    m_layers.Clear();
}

unsigned CPrxMatrix::GetCountMember(const CPoint& point) const {
    return static_cast<unsigned>(
        std::count_if(m_members.begin(), m_members.end(),
                      [&point](const CPrxMatrixMember* member) { return member->Occupies(point); }));
}

CPrxMatrixMember* CPrxMatrix::GetFirstMember(const CPoint& point) const {
    for (CPrxMatrixMember* member : m_members) {
        if (member->Occupies(point)) {
            return member;
        }
    }
    return nullptr;
}

void CPrxMatrix::Send(const CCmdMacro& macro) {
    if (m_root != nullptr) {
        m_root->SendToEngine(macro);
    }
}

// True means the item is dealt with, which includes one for a foreign recipient or for an index
// without a child. False leaves a matrix command that has no case here to the caller.
bool CPrxMatrix::TakeOwn(const CCmdItem& item) {
    switch (item.GetRecepient()) {
    case TCmdRecepient::Matrix:
        break;
    case TCmdRecepient::MatrixMember:
        if (CPrxMatrixMember* member = PatternListAt(m_members, item.GetIndex())) {
            member->Receive(item);
        }
        return true;
    case TCmdRecepient::MatrixLayer:
        if (CPrxMatrixLayer* layer = PatternListAt(m_layers, item.GetIndex())) {
            layer->Receive(item);
        }
        return true;
    default:
        return true;
    }
    const CArg& argument = item.GetArgument1();
    switch (item.GetCommand()) {
    case C::Notify: {
        // The kind is checked before GetUnsigned, so a notice with any other argument is counted
        // and goes no further.
        if (argument.GetType() != arUnsigned) {
            ++m_counters.wrong_kind;
            return true;
        }
        const unsigned code = argument.GetUnsigned();
        CCmdMacro requests;
        if (code == ncRelease) {
            Notify(ncRelease);
        } else if (code == ncRemoved) {
            // An index outside the list arrives as null, on which RemoveDirect returns at once.
            RemoveDirect(PatternListAt(m_members, item.GetIndex()));
        } else {
            // A list notice is widened to ncAll and so asks for as much as a full one; other codes
            // pass unchanged.
            MirrorTable().AddRequests(code == ncList ? ncAll : code, item, requests);
        }
        // After a release or a removal the macro is still empty here.
        PrxMatrixSendRequests(*this, requests);
        return true;
    }
    case C::ccGetCountMember:
        // The reply is checked against its row before the argument is used, so one of the wrong
        // kind cannot resize the list.
        if (MirrorFitsRow(MirrorTable(), item, m_counters)) {
            ResizeMembers(argument);
        }
        return true;
    case C::ccGetCountLayer:
        if (MirrorFitsRow(MirrorTable(), item, m_counters)) {
            ResizeLayers(argument);
        }
        return true;
    case C::ccGetImage:
        // The one reply of every frame: same-size copies reuse the buffer.
        if (MirrorFitsRow(MirrorTable(), item, m_counters) && argument.GetImage() != m_image) {
            m_image = argument.GetImage();
            Notify(ncImage);
        }
        return true;
    default:
        return false;
    }
}

// Surplus members go from the end. A going member leaves the selection
// first, quietly, so that the selection never keeps a deleted mirror, even
// among its changed items; the rest of the selection is then cleared.
void CPrxMatrix::ResizeMembers(const CArg& count) {
    const unsigned wanted = PrxMatrixCount(count);
    CPrxSelectionMatrixMember* selection = m_root != nullptr ? m_root->GetSelectionMatrixMember() : nullptr;
    // Both flags are taken before the loops, since afterwards the count equals the wanted one and
    // neither change could be told any more.
    const bool deleted = m_members.GetCount() > wanted;
    const bool created = m_members.GetCount() < wanted;
    // Going from 5 members to 3 deletes position 4 and then 3, so the kept members hold their
    // positions.
    while (m_members.GetCount() > wanted) {
        if (selection != nullptr) {
            selection->Remove(m_members.back(), true);
        }
        m_members.RemoveAt(m_members.GetCount() - 1);
    }
    while (m_members.GetCount() < wanted) {
        m_members.Add(std::make_unique<CPrxMatrixMember>(this, m_root));
    }
    // Runs for an unchanged count too: with 3 members before and after, all 3 still ask for their
    // state, as the engine's objects may have changed places.
    PrxMatrixRefreshAll(m_members);
    if (deleted && selection != nullptr) {
        selection->Clear(false);
    }
    // Told once, when the list has its final length, however many members came or went.
    if (deleted || created) {
        Notify(ncListMember);
    }
}

// Surplus layers go from the front; the requests that follow bring every
// remaining mirror the state of the engine layer at its position.
void CPrxMatrix::ResizeLayers(const CArg& count) {
    const unsigned wanted = PrxMatrixCount(count);
    const bool changed = m_layers.GetCount() != wanted;
    while (m_layers.GetCount() > wanted) {
        // Going from 4 layers to 2 keeps the mirrors that stood at 2 and 3, now at 0 and 1. Their
        // old contents belong to other positions until the replies to the refresh below arrive.
        m_layers.RemoveAt(0);
    }
    while (m_layers.GetCount() < wanted) {
        m_layers.Add(std::make_unique<CPrxMatrixLayer>(this, m_root));
    }
    PrxMatrixRefreshAll(m_layers);
    if (changed) {
        Notify(ncListLayer);
    }
}

void CPrxMatrix::RemoveDirect(const CPrxMatrixMember* member) {
    if (member == nullptr || !m_members.Contains(member)) {
        return;
    }
    if (m_root != nullptr && m_root->GetSelectionMatrixMember() != nullptr) {
        // Must come before the removal below, which deletes the member; otherwise the selection
        // would be left holding a dangling pointer.
        m_root->GetSelectionMatrixMember()->Remove(member, true);
    }
    m_members.Remove(member);
    Notify(ncList);
}

// ---------------------------------------------------------------- edits

void CPrxMatrix::SendSet(TCmdCommand command, const CArg& value, const CArg& current) {
    // Callers have already found the two values different. With 16 mirrored and 24 wanted, the
    // macro carries 24 and its undo 16.
    CCmdItem item(c_recipient, command);
    CCmdMacro macro;
    item.SetArgument1(value);
    macro.Add(item);
    item.SetArgument1(current);
    macro.AddUndo(item);
    Send(macro);
}

void CPrxMatrix::SetWidth(unsigned width) {
    if (width != GetWidth()) {
        SendSet(C::ccSetWidth, CArg(width), CArg(GetWidth()));
    }
}

void CPrxMatrix::SetHeight(unsigned height) {
    if (height != GetHeight()) {
        SendSet(C::ccSetHeight, CArg(height), CArg(GetHeight()));
    }
}

void CPrxMatrix::SetMix(TMatrixMix mix) {
    if (mix != m_mix) {
        SendSet(C::ccSetMix, CArg(static_cast<unsigned>(mix)), CArg(static_cast<unsigned>(m_mix)));
    }
}

void CPrxMatrix::SetIndicate(bool indicate) {
    if (indicate != m_indicate) {
        SendSet(C::ccSetIndicate, CArg(indicate), CArg(m_indicate));
    }
}

void CPrxMatrix::AddLayer() {
    CCmdMacro macro;
    macro.Add(CCmdItem(c_recipient, C::ccAddLayer));
    CCmdItem undo(c_recipient, C::ccRemoveLayer);
    // The engine appends, so the new layer lands at the present count: with 4 layers mirrored, at
    // position 4. This relies on the mirror's count agreeing with the engine's.
    undo.SetArgument1(CArg(m_layers.GetCount()));
    macro.AddUndo(undo);
    Send(macro);
}

void CPrxMatrix::AddLayer(const CPrxClipboard* clipboard) {
    if (clipboard == nullptr) {
        return;
    }
    const unsigned first = m_layers.GetCount();
    unsigned added = 0;
    CCmdMacro macro;
    CCmdItem undo(c_recipient, C::ccRemoveLayer);
    undo.SetArgument1(CArg(first));
    // With 2 layers mirrored and 3 layer clips, the new ones are configured at 2, 3 and 4. The
    // undo removes position 2 three times, because the following layers slide down after each
    // removal.
    for (unsigned i = 0; i < clipboard->GetCount(); ++i) {
        const CPrxClip clip = clipboard->GetItem(i);
        if (clip.GetType() != ctLayer) {
            continue;
        }
        // Counted by layers pasted: the engine appends each one.
        macro.Add(CCmdItem(c_recipient, C::ccAddLayer));
        clip.GetLayer().SetCommands(macro, first + added++);
        macro.AddUndo(undo);
    }
    // A clipboard without layer clips leaves the macro empty, and nothing is sent.
    if (macro.GetCount() != 0) {
        Send(macro);
    }
}

void CPrxMatrix::Remove(const std::vector<CPrxMatrixLayer*>& layers) {
    const std::vector<int> positions = PrxMatrixPositions(m_layers, layers);
    if (positions.empty()) {
        return;
    }
    CCmdMacro macro;
    CCmdItem item(c_recipient, C::ccRemoveLayer);
    // Highest first keeps the remaining positions valid: for layers 1 and 3, removing 1 first
    // would shift the other to 2, and the item for 3 would hit the wrong layer.
    for (auto at = positions.rbegin(); at != positions.rend(); ++at) {
        item.SetArgument1(CArg(static_cast<unsigned>(*at)));
        macro.Add(item);
    }
    // Lowest first, so that each index fits the list as rebuilt so far. Labels are read now, while
    // the mirrors still stand for the layers being removed.
    for (int position : positions) {
        CCmdItem undo(c_recipient, C::ccAddLayer);
        undo.SetIndex(0, position);
        undo.SetArgument1(CArg(m_layers[static_cast<size_t>(position)]->GetLabel()));
        macro.AddUndo(undo);
        m_layers[static_cast<size_t>(position)]->AddUndos(macro);
    }
    Send(macro);
}

void CPrxMatrix::Move(const std::vector<CPrxMatrixLayer*>& layers, int steps) {
    const std::vector<int> positions = PrxMatrixPositions(m_layers, layers);
    // A move by 0 would only leave an undo step that does nothing.
    if (positions.empty() || steps == 0) {
        return;
    }
    CCmdMacro macro;
    // Forward moves start with the highest position, backward ones with the
    // lowest; the undo moves by the negated steps from where each landed,
    // ordered the same way for its own direction.
    const auto add_in_order = [&](bool highest_first, const auto& add) {
        if (highest_first) {
            std::for_each(positions.rbegin(), positions.rend(), add);
        } else {
            std::for_each(positions.begin(), positions.end(), add);
        }
    };
    add_in_order(steps > 0,
                 [&](int position) { macro.Add(PrxMatrixMoveItem(c_recipient, C::ccMoveLayer, position, steps)); });
    // Negating INT32_MIN would overflow an int, so the largest positive step is used for it.
    const int back = steps == INT32_MIN ? INT32_MAX : -steps;
    add_in_order(back > 0, [&](int position) {
        macro.AddUndo(PrxMatrixMoveItem(c_recipient, C::ccMoveLayer, PrxMatrixLanding(position, steps), back));
    });
    Send(macro);
}

void CPrxMatrix::Move(const CPrxMatrixLayer* layer, int steps) {
    if (layer != nullptr) {
        // The cast only makes the pointer fit the list overload, which looks up its position. A
        // layer that is not listed yields no position, so nothing is sent.
        Move(std::vector<CPrxMatrixLayer*>{const_cast<CPrxMatrixLayer*>(layer)}, steps);
    }
}

void CPrxMatrix::ClearLayers() {
    CCmdMacro macro;
    macro.Add(CCmdItem(c_recipient, C::ccClearLayers));
    // One command clears the list, but the undo needs an item per layer, in ascending order so
    // that each index fits the list as rebuilt so far.
    for (unsigned i = 0; i < m_layers.GetCount(); ++i) {
        CCmdItem undo(c_recipient, C::ccAddLayer);
        undo.SetIndex(0, static_cast<int>(i));
        undo.SetArgument1(CArg(m_layers[i]->GetLabel()));
        macro.AddUndo(undo);
        m_layers[i]->AddUndos(macro);
    }
    Send(macro);
}

void CPrxMatrix::AddMembers(const std::vector<std::string>& labels) {
    if (labels.empty()) {
        return;
    }
    CCmdMacro macro;
    CCmdItem undo(c_recipient, C::ccRemoveMember);
    // ccRemoveMember carries a position here, while Remove sends it a label. Three labels added to
    // 5 members land at 5, 6 and 7, and removing position 5 three times takes them all off again.
    undo.SetArgument1(CArg(m_members.GetCount()));
    for (const std::string& label : labels) {
        CCmdItem item(c_recipient, C::ccAddMember);
        item.SetArgument1(CArg(label));
        macro.Add(item);
        macro.AddUndo(undo);
    }
    Send(macro);
}

void CPrxMatrix::Remove(const std::vector<CPrxMatrixMember*>& members) {
    std::vector<const CPrxMatrixMember*> going;
    for (const CPrxMatrixMember* member : members) {
        // Strangers and repeats are dropped while the caller's order is kept; a repeat would
        // otherwise send a second removal for the same label and a second undo.
        if (m_members.Contains(member) && std::find(going.begin(), going.end(), member) == going.end()) {
            going.push_back(member);
        }
    }
    if (going.empty()) {
        return;
    }
    CCmdMacro macro;
    for (const CPrxMatrixMember* member : going) {
        CCmdItem item(c_recipient, C::ccRemoveMember);
        // Removal goes by label, so an earlier removal does not shift the target of a later one,
        // and these items need no sorting as the layers' do.
        item.SetArgument1(CArg(member->GetLabel()));
        macro.Add(item);
    }
    // Back lowest first: every member before a position is in place again
    // when the engine inserts there.
    std::sort(going.begin(), going.end(),
              [this](const CPrxMatrixMember* a, const CPrxMatrixMember* b) { return IndexOf(a) < IndexOf(b); });
    for (const CPrxMatrixMember* member : going) {
        CCmdItem undo(c_recipient, C::ccAddMember);
        undo.SetIndex(0, IndexOf(member));
        undo.SetArgument1(CArg(member->GetLabel()));
        macro.AddUndo(undo);
        member->AddUndos(macro);
    }
    Send(macro);
}

void CPrxMatrix::Move(const CPrxMatrixMember* member, int steps) {
    const int position = IndexOf(member);
    // IndexOf gives -1 for a member that is not listed, so it ends here as well.
    if (position < 0 || steps == 0) {
        return;
    }
    CCmdMacro macro;
    macro.Add(PrxMatrixMoveItem(c_recipient, C::ccMoveMember, position, steps));
    // A member moved from 2 by 3 lands at 5, so the undo starts at 5 and moves by -3.
    macro.AddUndo(PrxMatrixMoveItem(c_recipient, C::ccMoveMember, PrxMatrixLanding(position, steps),
                                    steps == INT32_MIN ? INT32_MAX : -steps));
    Send(macro);
}

void CPrxMatrix::ClearMembers() {
    CCmdMacro macro;
    macro.Add(CCmdItem(c_recipient, C::ccClearMembers));
    for (unsigned i = 0; i < m_members.GetCount(); ++i) {
        CCmdItem undo(c_recipient, C::ccAddMember);
        undo.SetIndex(0, static_cast<int>(i));
        undo.SetArgument1(CArg(m_members[i]->GetLabel()));
        macro.AddUndo(undo);
        // Follows the item that re-adds the member, so whatever AddUndos contributes finds the
        // member in place.
        m_members[i]->AddUndos(macro);
    }
    Send(macro);
}

// The file is not opened here: the path travels to the engine. The macro gets no undo item, and
// the same holds for Export.
void CPrxMatrix::Import(const std::filesystem::path& path) {
    CCmdItem item(c_recipient, C::ccImport);
    item.SetArgument1(CArg(path));
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxMatrix::Export(const std::filesystem::path& path) {
    CCmdItem item(c_recipient, C::ccExportUser);
    item.SetArgument1(CArg(path));
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxMatrix::SubjectListBuild(CObserver* observer, CSubjectList<CPrxMatrixMember>* list) const {
    PrxPatternSubjectList(observer, list, &m_members);
}

void CPrxMatrix::SubjectListBuild(CObserver* observer, CSubjectList<CPrxMatrixLayer>* list) const {
    PrxPatternSubjectList(observer, list, &m_layers);
}

void CPrxMatrix::SubjectListBuild(CObserver* observer, CSubjectList<CPrxFixture>* list) const {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    for (const CPrxMatrixMember* member : m_members) {
        if (CPrxFixtureSub* sub = member->GetFixtureSub()) {
            // Called once per linked member, so a fixture with ten cells on the matrix passes its
            // handle ten times; keeping it once is left to the list.
            list->Visit(observer, sub->GetFixtureHandle());
        }
    }
}

void CPrxMatrix::RefreshFixture() {
    for (CPrxMatrixMember* member : m_members) {
        // Linked members are passed over, so this overload leaves a stale link as it is; the
        // overloads that take an object deal with those.
        if (member->GetFixtureSub() == nullptr) {
            member->RefreshFixture();
        }
    }
}

// The patch mirror keeps its list by position: when the engine deletes a
// fixture, the mirror that stood for it takes over the next one's label, and
// the members linked to it look their own labels up again instead of
// standing for that fixture.
void CPrxMatrix::RefreshFixture(CPrxFixture* fixture) {
    if (fixture != nullptr) {
        // The fixture serves as its own sub-fixture for the link test, while the lambda hands the
        // member the fixture itself. The overload below hands over the cell instead, and both
        // share one loop.
        RefreshFixtureLinks(fixture, fixture->GetLabel(),
                            [fixture](CPrxMatrixMember* member) { member->RefreshFixture(fixture); });
    }
}

void CPrxMatrix::RefreshFixture(CPrxFixtureSub* sub) {
    if (sub != nullptr) {
        RefreshFixtureLinks(sub, sub->GetLabel(), [sub](CPrxMatrixMember* member) { member->RefreshFixture(sub); });
    }
}

template <class TRefresh>
void CPrxMatrix::RefreshFixtureLinks(const CPrxFixtureSub* sub, const std::string& label, TRefresh refresh) {
    for (CPrxMatrixMember* member : m_members) {
        // Stale links come first. If a mirror labelled A now carries B, the member still labelled
        // A fails the prefix test below and would keep pointing at B, so it looks up its own label
        // instead.
        if (member->IsLinkedTo(sub) && member->IsLinkStale()) {
            member->RefreshFixture();
        } else if (member->GetLabel().starts_with(label)) {
            refresh(member);
        }
    }
}

// No new lookup follows, so the members stay unlinked until a later RefreshFixture finds them a
// match.
void CPrxMatrix::ReleaseFixture(const CPrxFixtureSub* sub) {
    for (CPrxMatrixMember* member : m_members) {
        if (member->IsLinkedTo(sub)) {
            member->ReleaseFixture();
        }
    }
}
