/*
 * Mirrors one palette: its streams, the changes inside them, and two lists derived from them, the
 * attributes in use and the fixture labels. Items reach TakeOwn, which routes them to a stream,
 * resizes on a count reply or asks for rows. The derived lists are rebuilt on demand: invalidating
 * sets a flag, the matching count call rebuilds, and the item call reads what is there, so ask for
 * the count first. Edits send macros through the manager, and the mirror's present state supplies
 * what their undo items need.
 */
#include "proxy/programmer/PrxPalette.h"

#include "app/CmdMacro.h"
#include "proxy/programmer/PrxPaletteManager.h"
#include "proxy/programmer/PrxPaletteTree.h"

#include <algorithm>

CPrxPalette::CPrxPalette(CPrxPaletteManager* manager) : m_manager(manager) {}

CPrxPalette::~CPrxPalette() {
    m_streams.ClearReverse();
}

int CPrxPalette::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this) : -1;
}

// The first stream in list order that has a change for the attribute answers: if streams 0 and 2
// both have one, stream 0's value is returned. Without a match the result is a default argument.
CArg CPrxPalette::GetAttribute(TAttribute attribute) const {
    for (const CPrxPaletteStream* stream : m_streams) {
        if (const CPrxPaletteChange* change = stream->GetItemByAttribute(attribute)) {
            return change->GetArgument();
        }
    }
    return CArg();
}

// ---------------------------------------------------------------- lists

unsigned CPrxPalette::GetCountAttribute() {
    // Attributes keep the order of their first appearance: a stream with A and B followed by one
    // with B and C gives A, B, C.
    if (m_attributes_stale) {
        m_attributes.clear();
        for (CPrxPaletteStream* stream : m_streams) {
            const unsigned count = stream->GetCountAttribute();
            for (unsigned i = 0; i < count; ++i) {
                const TAttribute attribute = stream->GetItemAttribute(i);
                if (std::find(m_attributes.begin(), m_attributes.end(), attribute) == m_attributes.end()) {
                    m_attributes.push_back(attribute);
                }
            }
        }
        m_attributes_stale = false;
    }
    return static_cast<unsigned>(m_attributes.size());
}

// Reads the list as the last GetCountAttribute left it; after an invalidation the former entries
// stay until the count is asked again. Past the end it gives atParked.
TAttribute CPrxPalette::GetItemAttribute(unsigned index) const {
    return index < m_attributes.size() ? m_attributes[index] : atParked;
}

unsigned CPrxPalette::GetCountFixture() {
    // Streams sharing a label count once, so streams labelled 1, 2 and 1 make two fixtures, and
    // this count can be lower than the number of streams.
    if (m_fixtures_stale) {
        m_fixtures.clear();
        for (const CPrxPaletteStream* stream : m_streams) {
            if (std::find(m_fixtures.begin(), m_fixtures.end(), stream->GetLabel()) == m_fixtures.end()) {
                m_fixtures.push_back(stream->GetLabel());
            }
        }
        m_fixtures_stale = false;
    }
    return static_cast<unsigned>(m_fixtures.size());
}

std::string CPrxPalette::GetItemFixture(unsigned index) const {
    return index < m_fixtures.size() ? m_fixtures[index] : std::string();
}

// Tells the observers on each call, stale or not, whereas InvalidateFixtures stays silent until
// its list has been rebuilt.
void CPrxPalette::InvalidateAttributes() {
    m_attributes_stale = true;
    Notify(ncAttributeBase);
}

void CPrxPalette::InvalidateFixtures() {
    // Once the flag is set, further changes tell nothing until GetCountFixture clears it; an
    // observer that wants the next notification has to ask for the count.
    if (!m_fixtures_stale) {
        // Set before the notification, so that an observer counting from inside its handler gets a
        // rebuilt list.
        m_fixtures_stale = true;
        Notify(ncFixtureList);
    }
}

// ---------------------------------------------------------------- plumbing

void CPrxPalette::InitializeCommand(CCmdItem& item) const {
    item.SetRecepient(c_recipient);
    item.SetIndex(GetIndex());
}

void CPrxPalette::Send(const CCmdMacro& macro) const {
    if (m_manager != nullptr) {
        m_manager->Send(macro);
    }
}

void CPrxPalette::AddUndos(CCmdMacro& /*macro*/) const {}

bool CPrxPalette::TakeOwn(const CCmdItem& item, CCmdMacro& requests) {
    const TCmdRecepient recipient = item.GetRecepient();
    if (recipient != c_recipient) {
        // Items for a change go through its stream too: the sub-index names the stream, which
        // finds the rest itself.
        const bool stream = recipient == TCmdRecepient::PaletteStream || recipient == TCmdRecepient::PaletteChange;
        if (stream && item.GetIndexSub() >= 0) {
            if (CPrxPaletteStream* target = GetItem(static_cast<unsigned>(item.GetIndexSub()))) {
                target->Receive(item, requests);
            }
        }
        return true;
    }
    if (item.GetCommand() == TCmdCommand::GetCount) {
        Resize(item, requests);
        return true;
    }
    return PrxPaletteAskRows(MirrorTable(), item, requests);
}

void CPrxPalette::Resize(const CCmdItem& item, CCmdMacro& requests) {
    unsigned count = 0;
    // A reply that yields no count leaves the streams as they are.
    if (!PrxPaletteCount(item, count)) {
        return;
    }
    CCmdItem address;
    InitializeCommand(address);
    // The new streams' requests are gathered under this palette's address. When the helper returns
    // false, no list is invalidated and no observer is told.
    if (!PrxPaletteResize(m_streams, this, count, address, 1, requests)) {
        return;
    }
    // Comes after the resize, so that observers rebuilding their lists walk the new set of
    // streams.
    InvalidateFixtures();
    Notify(ncList);
    InvalidateAttributes();
}

// ---------------------------------------------------------------- editing

void CPrxPalette::SetLabel(const std::string& label) {
    // An equal label sends nothing; otherwise the mirrored one goes along as the value to return
    // to.
    if (label != m_label) {
        PrxPaletteSendSet(*this, TCmdCommand::SetLabel, CArg(label), CArg(m_label));
    }
}

void CPrxPalette::Clear() {
    CCmdMacro macro;
    CCmdItem item(c_recipient, TCmdCommand::Clear);
    InitializeCommand(item);
    macro.Add(item);
    std::vector<std::pair<unsigned, const CPrxPaletteStream*>> streams;
    // Every stream with its position, in the rising order that AddUndosReAdd relies on.
    for (unsigned i = 0; i < m_streams.GetCount(); ++i) {
        streams.emplace_back(i, m_streams[i]);
    }
    AddUndosReAdd(macro, streams);
    Send(macro);
}

void CPrxPalette::AddStreams(const std::vector<std::string>& labels) {
    if (labels.empty()) {
        return;
    }
    CCmdMacro macro;
    CCmdItem item(c_recipient, TCmdCommand::Add);
    InitializeCommand(item);
    // No position is given: the streams are appended, which the undo position below counts on.
    item.SetIndexSub(-1);
    CCmdItem undo(item);
    undo.SetCommand(TCmdCommand::Remove);
    // Each undo item removes the first appended stream's position; the
    // streams after it move down into it one after the other.
    undo.SetArgument1(CArg(m_streams.GetCount()));
    // With 4 streams and 3 labels, the undo holds three removals of position 4, one for each
    // appended stream.
    for (const std::string& label : labels) {
        item.SetArgument1(CArg(label));
        macro.Add(item);
        macro.AddUndo(undo);
    }
    Send(macro);
}

void CPrxPalette::Remove(const std::vector<CPrxPaletteStream*>& streams) {
    std::vector<const CPrxPaletteStream*> picked;
    // Nulls and repeats are left out as well: a stream listed twice would have its position
    // removed twice, the second time taking the stream that had moved into it.
    for (const CPrxPaletteStream* stream : streams) {
        // A stream of another palette would remove a namesake here.
        if (stream != nullptr && IndexOf(stream) >= 0 &&
            std::find(picked.begin(), picked.end(), stream) == picked.end()) {
            picked.push_back(stream);
        }
    }
    if (picked.empty()) {
        return;
    }
    // By position, as two streams may hold one label; highest first, so
    // that each position still names its stream.
    std::vector<std::pair<unsigned, const CPrxPaletteStream*>> positions;
    for (const CPrxPaletteStream* stream : picked) {
        positions.emplace_back(static_cast<unsigned>(IndexOf(stream)), stream);
    }
    // Pairs sort by position first, and as each picked stream has its own position, the pointers
    // never decide the order.
    std::sort(positions.begin(), positions.end());
    CCmdMacro macro;
    CCmdItem item(c_recipient, TCmdCommand::Remove);
    InitializeCommand(item);
    // Removing streams 1 and 3 sends 3, then 1. The other way round, the former stream 3 would
    // already be at 2 and position 3 would name its neighbour.
    for (auto at = positions.rbegin(); at != positions.rend(); ++at) {
        item.SetArgument1(CArg(at->first));
        macro.Add(item);
    }
    // Uses the vector in its sorted, rising order, not in the reverse order of the removals.
    AddUndosReAdd(macro, positions);
    Send(macro);
}

// Lowest position first: every stream before it is in place again when it
// is inserted there.
void CPrxPalette::AddUndosReAdd(CCmdMacro& macro,
                                const std::vector<std::pair<unsigned, const CPrxPaletteStream*>>& streams) const {
    CCmdItem undo(c_recipient, TCmdCommand::Add);
    InitializeCommand(undo);
    for (const auto& [position, stream] : streams) {
        undo.SetIndexSub(static_cast<int>(position));
        undo.SetArgument1(CArg(stream->GetLabel()));
        macro.AddUndo(undo);
        // The stream's changes follow its own Add at once, since they are addressed to a position
        // that the stream must hold first.
        stream->AddUndosChanges(macro, undo.GetIndex(), static_cast<int>(position));
    }
}

void CPrxPalette::Add(TAttribute attribute) {
    SendAttribute(TCmdCommand::AddAttribute, TCmdCommand::RemoveAttribute, attribute);
}

void CPrxPalette::Remove(TAttribute attribute) {
    SendAttribute(TCmdCommand::RemoveAttribute, TCmdCommand::AddAttribute, attribute);
}

// Command and undo share one address and argument and differ only in the command, which makes
// adding and removing each other's undo. The argument is the attribute's number and carries none
// of the values held under it.
void CPrxPalette::SendAttribute(TCmdCommand command, TCmdCommand undo, TAttribute attribute) {
    CCmdItem item(c_recipient, command);
    InitializeCommand(item);
    item.SetArgument1(CArg(static_cast<unsigned>(attribute)));
    CCmdMacro macro;
    macro.Add(item);
    item.SetCommand(undo);
    macro.AddUndo(item);
    Send(macro);
}

// ---------------------------------------------------------------- screens

void CPrxPalette::SubjectListBuild(const CPrxPalette* palette, CObserver* observer,
                                   CSubjectList<CPrxPaletteStream>* list) {
    // The helper is handed the walk over the streams, not a finished list. The null test sits
    // inside the walk, so the helper runs without a palette too and is then shown no stream.
    PrxPaletteSubjectList(observer, list, [palette](auto visit) {
        if (palette != nullptr) {
            for (CPrxPaletteStream* stream : palette->m_streams) {
                visit(stream);
            }
        }
    });
}

// Shows the helper the changes stream by stream, and within a stream in their own order.
void CPrxPalette::SubjectListBuild(const CPrxPalette* palette, CObserver* observer,
                                   CSubjectList<CPrxPaletteChange>* list) {
    PrxPaletteSubjectList(observer, list, [palette](auto visit) {
        if (palette != nullptr) {
            for (const CPrxPaletteStream* stream : palette->m_streams) {
                for (unsigned i = 0; i < stream->GetCount(); ++i) {
                    visit(stream->GetItem(i));
                }
            }
        }
    });
}

// The same walk, narrowed to the changes of one attribute; streams without one add nothing to the
// list.
void CPrxPalette::SubjectListBuild(const CPrxPalette* palette, CObserver* observer,
                                   CSubjectList<CPrxPaletteChange>* list, TAttribute attribute) {
    PrxPaletteSubjectList(observer, list, [palette, attribute](auto visit) {
        if (palette != nullptr) {
            for (const CPrxPaletteStream* stream : palette->m_streams) {
                for (unsigned i = 0; i < stream->GetCount(); ++i) {
                    if (stream->GetItem(i)->GetAttribute() == attribute) {
                        visit(stream->GetItem(i));
                    }
                }
            }
        }
    });
}
