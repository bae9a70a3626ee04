/*
 * Takes a snapshot of a cue or programmer stream and later replays it as macro items. Either
 * assignment drops the changes held before, so one object can be filled again. SetCommands reads
 * only the snapshot, not the mirrors it came from.
 */
#include "proxy/clipboard/PrxClipCueStream.h"

#include "app/CmdMacro.h"
#include "proxy/cue/PrxCueStream.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/programmer/PrxProgrammerChange.h"
#include "proxy/programmer/PrxProgrammerStream.h"

CPrxClipCueStream& CPrxClipCueStream::operator=(const CPrxCueStream& stream) {
    m_label = stream.GetLabel();
    m_changes.clear();
    m_changes.reserve(stream.GetCount());
    for (unsigned i = 0; i < stream.GetCount(); ++i) {
        m_changes.emplace_back(*stream.GetItem(i));
    }
    return *this;
}

CPrxClipCueStream& CPrxClipCueStream::operator=(const CPrxProgrammerStream& stream) {
    if (const CPrxFixtureSub* sub = stream.GetFixtureSub(); sub != nullptr) {
        m_label = sub->GetLabel();
    }
    m_changes.clear();
    m_changes.reserve(stream.GetCount());
    for (unsigned i = 0; i < stream.GetCount(); ++i) {
        // A new object each round starts from the defaults, so no field can carry over from the
        // previous change.
        CPrxClipCueChange copy;
        copy = *stream.GetItem(i);
        m_changes.push_back(copy);
    }
    return *this;
}

void CPrxClipCueStream::SetCommands(CCmdMacro& macro, unsigned cuelist, unsigned cue, unsigned stream) const {
    CCmdItem item(TCmdRecepient::CueStream, TCmdCommand::SetLabel);
    item.SetIndex(static_cast<int>(cuelist));
    item.SetIndexSub(static_cast<int>(cue));
    item.SetIndexSubSub(static_cast<int>(stream));
    item.SetArgument1(CArg(m_label));
    macro.Add(item);
    item.SetCommand(TCmdCommand::Add);
    for (unsigned i = 0; i < m_changes.size(); ++i) {
        const CPrxClipCueChange& change = m_changes[i];
        item.SetArgument1(CArg(static_cast<unsigned>(change.GetAttribute())));
        item.SetArgument2(change.GetArgument());
        macro.Add(item);
        // i counts from zero within the copy, so the target stream is taken to hold no changes
        // before the first Add.
        change.SetCommands(macro, cuelist, cue, stream, i);
    }
}
