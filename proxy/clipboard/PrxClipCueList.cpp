/*
 * Copies a cuelist down to its changes and writes it out as commands that rebuild it in a new,
 * empty list: settings first, then targets, then cues.
 */
#include "proxy/clipboard/PrxClipCueList.h"

#include "app/CmdMacro.h"
#include "proxy/cue/PrxCue.h"
#include "proxy/cue/PrxCueTarget.h"
#include "proxy/cue/PrxCuelist.h"

CPrxClipCueList::CPrxClipCueList(const CPrxCuelist& cuelist) : CBaseCuelist(cuelist) {
    m_targets.reserve(cuelist.GetCountTarget());
    for (unsigned i = 0; i < cuelist.GetCountTarget(); ++i) {
        m_targets.push_back(cuelist.GetItemTarget(i)->GetLabel());
    }
    m_cues.reserve(cuelist.GetCountCue());
    for (unsigned i = 0; i < cuelist.GetCountCue(); ++i) {
        m_cues.emplace_back(*cuelist.GetItemCue(i));
    }
}

void CPrxClipCueList::SetCommands(CCmdMacro& macro, unsigned index) const {
    CCmdItem item(TCmdRecepient::CueList);
    item.SetIndex(static_cast<int>(index));
    // Captures the item by reference, so every call overwrites its command and argument while the
    // index stays.
    const auto add = [&macro, &item](TCmdCommand command, const CArg& value) {
        item.SetCommand(command);
        item.SetArgument1(value);
        macro.Add(item);
    };
    add(TCmdCommand::ccSetReleaseTime, CArg(m_release_time));
    add(TCmdCommand::ccSetRepeat, CArg(static_cast<unsigned>(m_repeat)));
    add(TCmdCommand::ccSetPrecedence, CArg(static_cast<unsigned>(m_precedence)));
    add(TCmdCommand::ccSetChase, CArg(m_chase));
    add(TCmdCommand::ccSetTempoDivider, CArg(m_tempo_divider));
    // Targets must come before the cues: a new cue gets one stream per target, and the cue's
    // commands address those streams by position.
    for (const std::string& target : m_targets) {
        add(TCmdCommand::AddTarget, CArg(target));
    }
    for (unsigned cue = 0; cue < m_cues.size(); ++cue) {
        // Appended: the cue lands at `cue` of the empty list, with one
        // stream per target in the targets' order.
        add(TCmdCommand::Add, CArg(false));
        // No stream map is passed, so stream i of the copy goes to position i.
        m_cues[cue].SetCommands(macro, index, cue);
    }
}
