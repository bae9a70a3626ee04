/*
 * Mirrors the engine's programmer for the GUI and turns GUI calls into command macros. Edits leave
 * as macros through the root and do not touch the streams here; the streams change when items come
 * back through TakeOwn. A count reply adjusts the number of streams, then has them add their own
 * questions to one macro, which goes out in a single send. The list of attributes in use is a
 * cache with a stale flag: the streams' changes set the flag, and GetCountAttribute clears it by
 * working the list out again.
 */
#include "proxy/programmer/PrxProgrammer.h"

#include "proxy/ProxyCue.h"
#include "proxy/cue/PrxCueTree.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureSub.h"

#include <algorithm>
#include <memory>

// Equal values give false both ways, the strict order that standard sorting needs. For 5 and 3 it
// tests 3 < 5 and puts 5 first.
bool SortGT(unsigned a, unsigned b) {
    return b < a;
}

CPrxProgrammer::CPrxProgrammer(CProxyCue* root) : m_root(root) {}

CPrxProgrammer::~CPrxProgrammer() {
    m_streams.ClearReverse();
}

CPrxProgrammerStream* CPrxProgrammer::GetItem(const CPrxFixtureSub* sub) const {
    const int index = IndexOf(sub);
    return index >= 0 ? m_streams[static_cast<size_t>(index)] : nullptr;
}

int CPrxProgrammer::IndexOf(const CPrxFixtureSub* sub) const {
    // A stream whose cell is not resolved also holds null, so without this check a null cell would
    // match the first such stream.
    if (sub == nullptr) {
        return -1;
    }
    for (unsigned i = 0; i < m_streams.GetCount(); ++i) {
        if (m_streams[i]->GetFixtureSub() == sub) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// An empty list gives false, and a null entry counts as a cell without a stream.
bool CPrxProgrammer::Contains(const std::vector<CPrxFixtureSub*>& subs) const {
    return std::any_of(subs.begin(), subs.end(), [this](const CPrxFixtureSub* sub) { return IndexOf(sub) >= 0; });
}

unsigned CPrxProgrammer::GetCountAttribute() {
    // Many changes between two reads cost one calculation, made at the next read.
    if (m_attributes_dirty) {
        CalculateAttributes(m_attributes);
        m_attributes_dirty = false;
    }
    return static_cast<unsigned>(m_attributes.size());
}

TAttribute CPrxProgrammer::GetItemAttribute(unsigned index) const {
    // Reads the cache without refreshing it, so a loop must call GetCountAttribute first and then
    // use the indexes below that count.
    return index < m_attributes.size() ? m_attributes[index] : atParked;
}

void CPrxProgrammer::CalculateAttributes(std::vector<TAttribute>& attributes) const {
    attributes.clear();
    // At most 61 attributes: the search stays short whatever the show.
    for (const CPrxProgrammerStream* stream : m_streams) {
        for (unsigned i = 0; i < stream->GetCount(); ++i) {
            const TAttribute attribute = stream->GetItem(i)->GetAttribute();
            // Keeps the place of the first appearance: streams holding 1, 2 and then 2, 5 give 1,
            // 2, 5.
            if (std::find(attributes.begin(), attributes.end(), attribute) == attributes.end()) {
                attributes.push_back(attribute);
            }
        }
    }
}

void CPrxProgrammer::InvalidateAttributes() {
    // Observers hear once per stale period. The flag starts out true, so nothing is told until the
    // list has been read for the first time.
    if (m_attributes_dirty) {
        return;
    }
    m_attributes_dirty = true;
    Notify(ncAttributeBase);
}

void CPrxProgrammer::Release(const CPrxFixtureSub* sub) {
    for (auto it = m_streams.rbegin(); it != m_streams.rend(); ++it) {
        (*it)->Release(sub);
    }
}

void CPrxProgrammer::SetAttributeUndo(CCmdMacro& macro, const CPrxFixtureSub* sub, TAttribute attribute) const {
    if (sub == nullptr) {
        return;
    }
    // The stream knows whether the attribute already has a value to restore, so it builds the undo
    // item when there is one.
    if (const CPrxProgrammerStream* stream = GetItem(sub)) {
        stream->SetAttributeUndo(macro, attribute);
        return;
    }
    // The engine names a cell by its fixture's list index and its place
    // among the fixture's cells, a fixture by its own index alone.
    CCmdItem item(c_recipient, TCmdCommand::ccRemoveFixture);
    if (const CPrxFixture* parent = sub->GetParent()) {
        item.SetIndex(parent->GetIndex());
        item.SetIndexSub(parent->IndexOf(sub));
    } else {
        item.SetIndex(sub->GetIndex());
    }
    macro.AddUndo(item);
}

void CPrxProgrammer::Send(const CCmdMacro& macro) const {
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendToEngine(macro);
    }
}

// True means the item is dealt with here, even when it had no effect; false leaves it to the
// shared receive code.
bool CPrxProgrammer::TakeOwn(const CCmdItem& item) {
    const TCmdRecepient recipient = item.GetRecepient();
    if (recipient != c_recipient) {
        const bool stream =
            recipient == CPrxProgrammerStream::c_recipient || recipient == CPrxProgrammerChange::c_recipient;
        // The sign is tested before the cast, as -1 would turn into a huge unsigned position. An
        // item for a position that no longer has a stream is dropped.
        if (stream && item.GetIndex() >= 0) {
            if (CPrxProgrammerStream* target = GetItem(static_cast<unsigned>(item.GetIndex()))) {
                target->Receive(item);
            }
        }
        return true;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        if (PrxCueCode(item) != ncRelease) {
            return false;
        }
        Notify(ncRelease);
        return true;
    case TCmdCommand::GetCount: {
        // A reply that does not fit the count's row must not reach Resize, which would take a
        // count from it and could remove streams.
        if (!MirrorFitsRow(MirrorTable(), item, m_counters)) {
            return true;
        }
        CCmdMacro requests;
        // All streams write into this one macro. With a count of 0 it stays empty and Send drops
        // it.
        Resize(item, requests);
        Send(requests);
        return true;
    }
    default:
        return false;
    }
}

void CPrxProgrammer::Resize(const CCmdItem& item, CCmdMacro& requests) {
    const unsigned count = PrxCueCount(item);
    const bool changed = count != m_streams.GetCount();
    // From the front: the streams left move up and are asked again below
    // under their new positions.
    while (m_streams.GetCount() > count) {
        // Going from 5 streams to 3 removes the first two, so the streams once at 2, 3 and 4 now
        // stand at 0, 1 and 2 with contents that may belong to other positions.
        m_streams.RemoveAt(0);
    }
    m_streams.reserve(count);
    while (m_streams.GetCount() < count) {
        m_streams.Add(std::make_unique<CPrxProgrammerStream>(this, m_root));
    }
    CCmdItem report(CPrxProgrammerStream::c_recipient, TCmdCommand::Notify);
    report.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
    // Runs even when the count is unchanged, since the engine may hold other streams in the same
    // number.
    for (unsigned i = 0; i < count; ++i) {
        report.SetIndex(static_cast<int>(i));
        m_streams[i]->Receive(report, requests);
    }
    // Told after the list has its final length, so an observer never sees it half resized.
    if (changed) {
        Notify(ncList);
    }
}

// The macro carries no undo item, which is why the commands sent this way cannot be undone.
void CPrxProgrammer::SendProgrammer(TCmdCommand command, const CArg& argument) {
    CCmdItem item(c_recipient, command);
    item.SetArgument1(argument);
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxProgrammer::FlipPosition() {
    SendProgrammer(TCmdCommand::ccFlip, CArg());
}

void CPrxProgrammer::Clear(TAttribute attribute) {
    SendProgrammer(TCmdCommand::Clear, CArg(static_cast<unsigned>(attribute)));
}
