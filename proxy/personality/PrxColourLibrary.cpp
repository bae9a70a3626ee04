/*
 * Holds the colours of one library and routes their traffic both ways. Items coming down from the
 * manager are either the library's own or are passed to the colour named at level 1; macros going
 * up pass through Send() to the manager. Add() and Remove() touch no colour here: the list changes
 * in Resize(), once the engine's count reply arrives, and each colour then asks for its values.
 */
#include "proxy/personality/PrxColourLibrary.h"

#include "app/CmdMacro.h"
#include "proxy/personality/PrxColourManager.h"

#include <algorithm>
#include <cstdint>
#include <memory>

CPrxColourLibrary::CPrxColourLibrary(CPrxColourManager* manager) : m_manager(manager) {}

CPrxColourLibrary::~CPrxColourLibrary() {
    // The colours point back to this library, so they go while its members are still whole.
    m_colours.ClearReverse();
}

int CPrxColourLibrary::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this) : -1;
}

CCmdItem CPrxColourLibrary::Address(TCmdCommand command) const {
    CCmdItem item(TCmdRecepient::ColourLibrary, command);
    item.SetIndex(GetIndex());
    return item;
}

bool CPrxColourLibrary::TakeOwn(const CCmdItem& item) {
    static constexpr SPrxOwnReply<CPrxColourLibrary> c_replies[] = {
        {TCmdCommand::GetCount, arUnsigned,
         [](CPrxColourLibrary& library, const CCmdItem& reply, CCmdMacro& /*requests*/) {
             library.Resize(reply.GetArgument1().GetUnsigned());
         }},
    };
    if (item.GetRecepient() == TCmdRecepient::ColourLibrary) {
        // Reports of these two codes end here without a request; what neither test takes is left
        // to the caller.
        return PrxIsReportOf(item, {ncModified, ncRelease}) || PrxTakeOwnReply(*this, c_replies, item, m_counters);
    }
    // The library's own position was used by the manager; here the second level picks the colour.
    // The result is true even when no colour is found, so a stray item goes no further.
    if (item.GetRecepient() == TCmdRecepient::Colour && item.GetIndexSub() >= 0) {
        if (CPrxColourItem* colour = GetItem(static_cast<unsigned>(item.GetIndexSub()))) {
            colour->Receive(item);
        }
    }
    return true;
}

void CPrxColourLibrary::Resize(unsigned count) {
    // A count that reads negative as a signed number is no count.
    if (static_cast<int32_t>(count) < 0) {
        count = 0;
    }
    const unsigned before = m_colours.GetCount();
    // At most one of the two steps does anything: from 5 colours, a count of 3 truncates and a
    // count of 8 makes the loop add three.
    m_colours.Truncate(count);
    while (m_colours.GetCount() < count) {
        m_colours.Add(std::make_unique<CPrxColourItem>(this));
    }
    // Every colour fetches its whole state again, each in its own macro.
    const int index = GetIndex();
    // The refresh runs even when the count is unchanged, since a move or a replaced colour leaves
    // it the same. It imitates an engine report with ncAll, which CPrxColourItem::TakeOwn()
    // answers with a GetValue request.
    for (unsigned i = 0; i < m_colours.GetCount(); ++i) {
        CCmdItem refresh(TCmdRecepient::Colour, TCmdCommand::Notify);
        refresh.SetIndex(index);
        refresh.SetIndexSub(static_cast<int>(i));
        refresh.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
        m_colours[i]->Receive(refresh);
    }
    // Told after the list is complete, so observers can walk it; new colours may still be black
    // and unlabelled until their replies arrive.
    if (m_colours.GetCount() != before) {
        Notify(ncList);
    }
}

void CPrxColourLibrary::Send(const CCmdMacro& macro) {
    if (m_manager != nullptr) {
        m_manager->Send(macro);
    }
}

void CPrxColourLibrary::SetLabel(const std::string& label) {
    if (label == m_label) {
        return;
    }
    CCmdItem item = Address(TCmdCommand::SetLabel);
    CCmdMacro macro;
    item.SetArgument1(CArg(label));
    macro.Add(item);
    item.SetArgument1(CArg(m_label));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxColourLibrary::Add() {
    CCmdMacro macro;
    macro.Add(Address(TCmdCommand::Add));
    CCmdItem undo = Address(TCmdCommand::Remove);
    // The present count is the position the new colour will take: with 4 colours at 0 to 3, the
    // undo removes 4.
    undo.SetArgument1(CArg(GetCount()));
    macro.AddUndo(undo);
    Send(macro);
}

void CPrxColourLibrary::Remove(const std::vector<CPrxColourItem*>& colours) {
    std::vector<unsigned> positions;
    for (const CPrxColourItem* colour : colours) {
        const int index = IndexOf(colour);
        if (index >= 0) {
            positions.push_back(static_cast<unsigned>(index));
        }
    }
    // unique() drops only neighbouring duplicates, hence the sort. A position sent twice would
    // remove the colour that moved up into it as well.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    if (positions.empty()) {
        return;
    }
    CCmdMacro macro;
    // Highest first, so that each position still names its colour.
    for (auto at = positions.rbegin(); at != positions.rend(); ++at) {
        CCmdItem item = Address(TCmdCommand::Remove);
        item.SetArgument1(CArg(*at));
        macro.Add(item);
    }
    // Lowest first: the engine appends each, behind the colours that stayed
    // and those already back, and the move puts it in its old place.
    unsigned appended = GetCount() - static_cast<unsigned>(positions.size());
    for (unsigned position : positions) {
        // The mirror still holds the colour, as nothing has been sent yet, so its label and value
        // can be read for the undo.
        const CPrxColourItem* colour = GetItem(position);
        macro.AddUndo(Address(TCmdCommand::Add));
        CCmdItem move = colour->Address(TCmdCommand::Move);
        // Address() gives the old position, but the move has to name where the colour sits after
        // the add. The label and value items below keep the old position, because they run after
        // the move.
        move.SetIndexSub(static_cast<int>(appended++));
        move.SetArgument1(CArg(position));
        macro.AddUndo(move);
        CCmdItem label = colour->Address(TCmdCommand::SetLabel);
        label.SetArgument1(CArg(colour->GetLabel()));
        macro.AddUndo(label);
        CCmdItem value = colour->Address(TCmdCommand::SetColour);
        value.SetArgument1(CArg(colour->GetColour()));
        macro.AddUndo(value);
    }
    Send(macro);
}

// The caller gives the index because the library may be re-created under another position than the
// mirror shows. The loop counter doubles as the position of the colour just appended, which holds
// only if the library starts empty.
void CPrxColourLibrary::AddUndosColours(int index, CCmdMacro& macro) const {
    for (unsigned i = 0; i < GetCount(); ++i) {
        const CPrxColourItem* colour = GetItem(i);
        CCmdItem add(TCmdRecepient::ColourLibrary, TCmdCommand::Add);
        add.SetIndex(index);
        macro.AddUndo(add);
        CCmdItem label(TCmdRecepient::Colour, TCmdCommand::SetLabel);
        label.SetIndex(index);
        label.SetIndexSub(static_cast<int>(i));
        label.SetArgument1(CArg(colour->GetLabel()));
        macro.AddUndo(label);
        // Copied from the label item to keep both address levels; command and argument are
        // replaced.
        CCmdItem value(label);
        value.SetCommand(TCmdCommand::SetColour);
        value.SetArgument1(CArg(colour->GetColour()));
        macro.AddUndo(value);
    }
}
