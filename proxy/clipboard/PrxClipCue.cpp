#include "proxy/clipboard/PrxClipCue.h"

#include "app/CmdMacro.h"
#include "proxy/action/PrxAction.h"
#include "proxy/action/PrxActionTask.h"
#include "proxy/cue/PrxCue.h"
#include "proxy/cue/PrxCueStream.h"

namespace {

CPrxClipAction CopyAction(const CPrxAction& action) {
    std::vector<CPrxClipActionTask> tasks;
    tasks.reserve(action.GetCount());
    for (unsigned t = 0; t < action.GetCount(); ++t) {
        tasks.emplace_back(*action.GetItem(t));
    }
    return CPrxClipAction(action, action.GetTrigger(), std::move(tasks));
}

} // namespace

CPrxClipCue::CPrxClipCue(const CPrxCue& cue) {
    m_label = cue.GetLabel();
    m_link = cue.GetLink();
    m_condition = cue.GetCondition();
    SetTimes(cue.GetWait(), cue.GetDelay(), cue.GetFadeIn(), cue.GetFadeOut());
    m_streams.reserve(cue.GetCount());
    for (unsigned i = 0; i < cue.GetCount(); ++i) {
        m_streams.emplace_back(*cue.GetItem(i));
    }
    m_action = CopyAction(*cue.GetAction());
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
    SetCommandsAction(macro, cuelist, cue);
    for (unsigned i = 0; i < m_streams.size(); ++i) {
        m_streams[i].SetCommands(macro, cuelist, cue, i < streams.size() ? streams[i] : i);
    }
}

void CPrxClipCue::SetCommandsAction(CCmdMacro& macro, unsigned cuelist, unsigned cue) const {
    CCmdItem item(TCmdRecepient::CueAction, TCmdCommand::Add);
    item.SetIndex(static_cast<int>(cuelist));
    item.SetIndexSub(static_cast<int>(cue));
    for (unsigned t = 0; t < m_action.GetCount(); ++t) {
        const CPrxClipActionTask* task = m_action.GetItem(t);
        item.SetIndexSubSub(static_cast<int>(t));
        item.SetArgument1(CArg(static_cast<unsigned>(task->GetType())));
        macro.Add(item);
        task->SetCommands(macro, TCmdRecepient::CueActionTask, cuelist, cue, t);
    }
}

void CPrxClipCue::SetChanges(CCmdMacro& macro, int cuelist, int cue) const {
    CCmdItem item(TCmdRecepient::Cue, TCmdCommand::ccAddChange);
    item.SetIndex(cuelist);
    item.SetIndexSub(cue);
    for (const CPrxClipCueStream& stream : m_streams) {
        item.SetArgument1(CArg(stream.GetLabel()));
        for (unsigned i = 0; i < stream.GetCount(); ++i) {
            item.SetIndexSubSub(static_cast<int>(stream.GetItem(i)->GetAttribute()));
            item.SetArgument2(stream.GetItem(i)->GetArgument());
            macro.Add(item);
        }
    }
}
