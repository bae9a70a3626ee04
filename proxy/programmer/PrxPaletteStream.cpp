/*
 * Mirrors one stream between its palette and its changes, routing items down and commands up.
 * Count replies resize the list of changes, while label and attribute changes reach the palette
 * through invalidation calls. The distinct attributes are cached and rebuilt only by
 * GetCountAttribute, so the reader by index depends on that call having come first.
 */
#include "proxy/programmer/PrxPaletteStream.h"

#include "app/CmdMacro.h"
#include "proxy/programmer/PrxPalette.h"
#include "proxy/programmer/PrxPaletteTree.h"

#include <algorithm>

CPrxPaletteStream::CPrxPaletteStream(CPrxPalette* palette) : m_palette(palette) {}

CPrxPaletteStream::~CPrxPaletteStream() {
    // Done in the destructor body, while the stream's own members still exist for observers told
    // by the dying changes.
    m_changes.ClearReverse();
}

int CPrxPaletteStream::GetIndex() const {
    return m_palette != nullptr ? m_palette->IndexOf(this) : -1;
}

unsigned CPrxPaletteStream::GetCountAttribute() {
    if (m_attributes_stale) {
        m_attributes.clear();
        for (const CPrxPaletteChange* change : m_changes) {
            const TAttribute attribute = change->GetAttribute();
            // Keeps the first occurrence only: attributes 5, 7, 5 give the list 5, 7.
            if (std::find(m_attributes.begin(), m_attributes.end(), attribute) == m_attributes.end()) {
                m_attributes.push_back(attribute);
            }
        }
        m_attributes_stale = false;
    }
    return static_cast<unsigned>(m_attributes.size());
}

TAttribute CPrxPaletteStream::GetItemAttribute(unsigned index) const {
    return index < m_attributes.size() ? m_attributes[index] : atParked;
}

void CPrxPaletteStream::InvalidateAttributes() {
    if (!m_attributes_stale) {
        // Set before the notice, so an observer that asks for the count in response gets a rebuilt
        // list. Further invalidations stay silent here until that rebuild, yet the palette is
        // still told each time.
        m_attributes_stale = true;
        Notify(ncAttributeBase);
    }
    if (m_palette != nullptr) {
        m_palette->InvalidateAttributes();
    }
}

void CPrxPaletteStream::InitializeCommand(CCmdItem& item) const {
    item.SetRecepient(c_recipient);
    item.SetIndex(m_palette != nullptr ? m_palette->GetIndex() : -1);
    item.SetIndexSub(GetIndex());
}

void CPrxPaletteStream::Send(const CCmdMacro& macro) const {
    if (m_palette != nullptr) {
        m_palette->Send(macro);
    }
}

void CPrxPaletteStream::AddUndos(CCmdMacro& /*macro*/) const {}

void CPrxPaletteStream::AddUndosChanges(CCmdMacro& macro, int palette, int position) const {
    CCmdItem item(c_recipient, TCmdCommand::Add);
    // The address comes from the caller, since the restored stream may stand at another position
    // than this one does now.
    item.SetIndex(palette);
    item.SetIndexSub(position);
    for (const CPrxPaletteChange* change : m_changes) {
        item.SetArgument1(CArg(static_cast<unsigned>(change->GetAttribute())));
        item.SetArgument2(change->GetArgument());
        macro.AddUndo(item);
    }
}

void CPrxPaletteStream::OnLabelStored() {
    if (m_palette != nullptr) {
        m_palette->InvalidateFixtures();
    }
}

bool CPrxPaletteStream::TakeOwn(const CCmdItem& item, CCmdMacro& requests) {
    if (item.GetRecepient() != c_recipient) {
        if (item.GetRecepient() == CPrxPaletteChange::c_recipient) {
            PassOn(item, item.GetIndexSubSub(), requests);
        }
        return true;
    }
    if (item.GetCommand() == TCmdCommand::GetCount) {
        Resize(item, requests);
        return true;
    }
    return PrxPaletteAskRows(MirrorTable(), item, requests);
}

void CPrxPaletteStream::Resize(const CCmdItem& item, CCmdMacro& requests) {
    unsigned count = 0;
    if (!PrxPaletteCount(item, count)) {
        return;
    }
    // The helper replaces the recipient and fills level 2 of this address: for stream 1 of palette
    // 4 and a count of 2, the changes are addressed 4/1/0 and 4/1/1.
    CCmdItem address;
    InitializeCommand(address);
    if (!PrxPaletteResize(m_changes, this, count, address, 2, requests)) {
        return;
    }
    // Added or removed changes do not pass through StoreAttribute, so the lists are marked here,
    // before ncList sends observers to read them. An appended change counts as atParked until its
    // attribute reply arrives.
    InvalidateAttributes();
    Notify(ncList);
}

void CPrxPaletteStream::SetLabel(const std::string& label) {
    if (label != m_label) {
        PrxPaletteSendSet(*this, TCmdCommand::SetLabel, CArg(label), CArg(m_label));
    }
}

void CPrxPaletteStream::Add(TAttribute attribute, const CArg& value) {
    // An attribute already present takes the edit path, which sends nothing when the value is
    // equal and avoids asking for a second change of that attribute.
    if (CPrxPaletteChange* change = GetItemByAttribute(attribute)) {
        change->SetArgument(value);
        return;
    }
    CCmdItem item(c_recipient, TCmdCommand::Add);
    InitializeCommand(item);
    item.SetArgument1(CArg(static_cast<unsigned>(attribute)));
    item.SetArgument2(value);
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}
