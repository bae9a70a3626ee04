/*
 * Takes a deep copy of a cue and offers two ways to paste it: SetCommands fills a new cue with its
 * settings, tasks and streams, while SetChanges puts just the attribute values into a cue. The
 * first addresses streams by position, the second by label.
 */
#include "proxy/clipboard/PrxClipCue.h"

#include "app/CmdMacro.h"
#include "proxy/action/PrxAction.h"
#include "proxy/action/PrxActionTask.h"
#include "proxy/cue/PrxCue.h"
#include "proxy/cue/PrxCueStream.h"

CPrxClipCue::CPrxClipCue(const CPrxCue& cue) {
    m_label = cue.GetLabel();
    m_link = cue.GetLink();
    m_condition = cue.GetCondition();
    SetTimes(cue.GetWait(), cue.GetDelay(), cue.GetFadeIn(), cue.GetFadeOut());
    m_streams.reserve(cue.GetCount());
    for (unsigned i = 0; i < cue.GetCount(); ++i) {
        m_streams.emplace_back(*cue.GetItem(i));
    }
    // GetAction is dereferenced, so the cue must have an action; the assignment takes its tasks in
    // order.
    m_action = *cue.GetAction();
}

void CPrxClipCue::SetCommands(CCmdMacro& macro, unsigned cuelist, unsigned cue,
                              std::span<const unsigned> streams) const {
    CCmdItem item(TCmdRecepient::Cue);
    item.SetIndex(static_cast<int>(cuelist));
    item.SetIndexSub(static_cast<int>(cue));
    const struct {
        TCmdCommand command;
        CArg value;
    } settings[] = {
        {TCmdCommand::SetCondition, CArg(m_condition)}, {TCmdCommand::SetWait, CArg(m_wait)},
        {TCmdCommand::SetDelay, CArg(m_delay)},         {TCmdCommand::SetFadeIn, CArg(m_fade_in)},
        {TCmdCommand::SetFadeOut, CArg(m_fade_out)},    {TCmdCommand::ccSetLink, CArg(m_link)},
        {TCmdCommand::SetLabel, CArg(m_label)},
    };
    for (const auto& setting : settings) {
        item.SetCommand(setting.command);
        item.SetArgument1(setting.value);
        macro.Add(item);
    }
    m_action.SetCommandsCue(macro, cuelist, cue);
    for (unsigned i = 0; i < m_streams.size(); ++i) {
        // With the map {1, 0} and three streams, streams 0 and 1 go to positions 1 and 0, and
        // stream 2, beyond the map, stays at 2.
        m_streams[i].SetCommands(macro, cuelist, cue, i < streams.size() ? streams[i] : i);
    }
}

void CPrxClipCue::SetChanges(CCmdMacro& macro, int cuelist, int cue) const {
    CCmdItem item(TCmdRecepient::Cue, TCmdCommand::ccAddChange);
    item.SetIndex(cuelist);
    item.SetIndexSub(cue);
    for (const CPrxClipCueStream& stream : m_streams) {
        item.SetArgument1(CArg(stream.GetLabel()));
        for (unsigned i = 0; i < stream.GetCount(); ++i) {
            // The third index holds the attribute here, not a stream position; the label in
            // argument 1 names the stream. Times and palettes are not sent, and a stream without
            // changes adds nothing.
            item.SetIndexSubSub(static_cast<int>(stream.GetItem(i)->GetAttribute()));
            item.SetArgument2(stream.GetItem(i)->GetArgument());
            macro.Add(item);
        }
    }
}
