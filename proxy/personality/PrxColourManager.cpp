/*
 * Sits at the top of the colour mirrors: items from the engine enter here and are handed down by
 * position, and the macros of libraries and colours leave here through the root. A count reply
 * starts a cascade: Resize() has each library ask for its count, and each of those replies has the
 * library refresh its colours. Add(), Remove() and Reload() only send; the list itself waits for
 * the engine's count.
 */
#include "proxy/personality/PrxColourManager.h"

#include "app/CmdMacro.h"
#include "base/Tvar.h"
#include "proxy/Proxy.h"

#include <algorithm>
#include <cstdint>
#include <memory>

CPrxColourManager::CPrxColourManager(CProxy* root) : m_root(root) {}

CPrxColourManager::~CPrxColourManager() {
    // Observers are told first, while the libraries can still be looked at.
    Notify(ncRelease);
    m_libraries.ClearReverse();
}

CPrxColourLibrary* CPrxColourManager::GetItem(const std::string& label) const {
    for (CPrxColourLibrary* library : m_libraries) {
        if (tvar::EqualsIC(library->GetLabel(), label)) {
            return library;
        }
    }
    return nullptr;
}

bool CPrxColourManager::TakeOwn(const CCmdItem& item) {
    static constexpr SPrxOwnReply<CPrxColourManager> c_replies[] = {
        {TCmdCommand::GetCount, arUnsigned,
         [](CPrxColourManager& manager, const CCmdItem& reply, CCmdMacro& /*requests*/) {
             manager.Resize(reply.GetArgument1().GetUnsigned());
         }},
    };
    const TCmdRecepient kind = item.GetRecepient();
    if (kind == TCmdRecepient::ColourManager) {
        return PrxIsReportOf(item, {ncModified, ncRelease}) || PrxTakeOwnReply(*this, c_replies, item, m_counters);
    }
    // Level 0 names the library for both kinds. A colour's item is passed on whole, and the
    // library then reads level 1 to find the colour.
    if ((kind == TCmdRecepient::ColourLibrary || kind == TCmdRecepient::Colour) && item.GetIndex() >= 0) {
        if (CPrxColourLibrary* library = GetItem(static_cast<unsigned>(item.GetIndex()))) {
            library->Receive(item);
        }
    }
    return true;
}

void CPrxColourManager::Resize(unsigned count) {
    // A count that reads negative as a signed number is no count.
    if (static_cast<int32_t>(count) < 0) {
        count = 0;
    }
    const unsigned before = m_libraries.GetCount();
    // Libraries that stay keep their objects and so their observers; new ones start empty and get
    // their content through the refresh below.
    m_libraries.Truncate(count);
    while (m_libraries.GetCount() < count) {
        m_libraries.Add(std::make_unique<CPrxColourLibrary>(this));
    }
    // Every library fetches its count and label again, each in its own macro.
    for (unsigned i = 0; i < m_libraries.GetCount(); ++i) {
        CCmdItem refresh(TCmdRecepient::ColourLibrary, TCmdCommand::Notify);
        refresh.SetIndex(static_cast<int>(i));
        refresh.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
        m_libraries[i]->Receive(refresh);
    }
    if (m_libraries.GetCount() != before) {
        Notify(ncList);
    }
}

void CPrxColourManager::Send(const CCmdMacro& macro) {
    // Libraries and colours pass their macros on without looking inside, so empty ones are stopped
    // here.
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendToEngine(macro);
    }
}

void CPrxColourManager::Add() {
    CCmdMacro macro;
    macro.Add(CCmdItem(TCmdRecepient::ColourManager, TCmdCommand::Add));
    CCmdItem undo(TCmdRecepient::ColourManager, TCmdCommand::Remove);
    // The count before the add is the new library's position: 3 when there are libraries 0 to 2.
    undo.SetArgument1(CArg(GetCount()));
    macro.AddUndo(undo);
    Send(macro);
}

void CPrxColourManager::Remove(const std::vector<CPrxColourLibrary*>& libraries) {
    std::vector<unsigned> positions;
    for (const CPrxColourLibrary* library : libraries) {
        const int index = IndexOf(library);
        if (index >= 0) {
            positions.push_back(static_cast<unsigned>(index));
        }
    }
    // Sorted so that unique() finds all duplicates; a repeated position would also remove the
    // library that moved up into it.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    if (positions.empty()) {
        return;
    }
    CCmdMacro macro;
    // Highest first, so that each position still names its library.
    for (auto at = positions.rbegin(); at != positions.rend(); ++at) {
        CCmdItem item(TCmdRecepient::ColourManager, TCmdCommand::Remove);
        item.SetArgument1(CArg(*at));
        macro.Add(item);
    }
    // Lowest first: the engine appends each behind the libraries that
    // stayed and those already back, and the move puts it in its old place
    // before its label and colours are given back.
    unsigned appended = GetCount() - static_cast<unsigned>(positions.size());
    for (unsigned position : positions) {
        const CPrxColourLibrary* library = GetItem(position);
        macro.AddUndo(CCmdItem(TCmdRecepient::ColourManager, TCmdCommand::Add));
        CCmdItem move(TCmdRecepient::ColourLibrary, TCmdCommand::Move);
        move.SetIndex(static_cast<int>(appended++));
        move.SetArgument1(CArg(position));
        macro.AddUndo(move);
        CCmdItem label(TCmdRecepient::ColourLibrary, TCmdCommand::SetLabel);
        // By now the move has run, so the old position is the right address for the label and the
        // colours.
        label.SetIndex(static_cast<int>(position));
        label.SetArgument1(CArg(library->GetLabel()));
        macro.AddUndo(label);
        // Relies on the library just added being empty, because the colours are addressed from 0
        // up.
        library->AddUndosColours(static_cast<int>(position), macro);
    }
    Send(macro);
}

// Leaves m_libraries as it is; the list changes when a count reply reaches Resize().
void CPrxColourManager::Reload() {
    CCmdMacro macro;
    macro.Add(CCmdItem(TCmdRecepient::ColourManager, TCmdCommand::Reload));
    Send(macro);
}
