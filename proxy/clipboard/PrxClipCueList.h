#pragma once

#include "app/CmdMacro.h"
#include "engine/cue/BaseCuelist.h"
#include "proxy/clipboard/PrxClipCue.h"

#include <string>
#include <utility>
#include <vector>

class CPrxCuelist;

// A copied cuelist: its settings, target labels and cues. Plain values; the
// clipboard fills them when it copies.
class CPrxClipCueList : public CBaseCuelist {
public:
    CPrxClipCueList() : CBaseCuelist(std::string()) {}
    explicit CPrxClipCueList(const std::string& label) : CBaseCuelist(label) {}
    // A snapshot of the mirror as it stands: label, settings, target labels
    // and every cue with its streams and changes.
    explicit CPrxClipCueList(const CPrxCuelist& cuelist);

    void SetRepeat(TClRepeat repeat) { m_repeat = repeat; }
    void SetPrecedence(TPrecedence precedence) { m_precedence = precedence; }
    void SetChase(bool chase) { m_chase = chase; }
    void SetReleaseTime(const CTime& time) { m_release_time = time; }
    void AddTarget(const std::string& label) { m_targets.push_back(label); }
    void AddCue(CPrxClipCue cue) { m_cues.push_back(std::move(cue)); }

    const std::vector<std::string>& GetTargets() const { return m_targets; }
    const std::vector<CPrxClipCue>& GetCues() const { return m_cues; }

    // The items that give the new, empty cuelist at `index` this copy's
    // settings, targets and cues; no undo items. The label stays the one
    // the engine gave when it added the cuelist.
    void SetCommands(CCmdMacro& macro, unsigned index) const {
        CCmdItem item(TCmdRecepient::CueList);
        item.SetIndex(static_cast<int>(index));
        const auto add = [&macro, &item](TCmdCommand command, const CArg& value) {
            item.SetCommand(command);
            item.SetArgument1(value);
            macro.Add(item);
        };
        add(TCmdCommand::ccSetRepeat, CArg(static_cast<unsigned>(m_repeat)));
        add(TCmdCommand::ccSetPrecedence, CArg(static_cast<unsigned>(m_precedence)));
        add(TCmdCommand::ccSetChase, CArg(m_chase));
        add(TCmdCommand::ccSetReleaseTime, CArg(m_release_time));
        for (const std::string& target : m_targets) {
            add(TCmdCommand::AddTarget, CArg(target));
        }
        for (unsigned cue = 0; cue < m_cues.size(); ++cue) {
            // Appended: the cue lands at `cue` of the empty list.
            add(TCmdCommand::Add, CArg(false));
            m_cues[cue].SetChanges(macro, static_cast<int>(index), static_cast<int>(cue));
            m_cues[cue].SetCommands(macro, index, cue);
        }
    }

private:
    std::vector<std::string> m_targets;
    std::vector<CPrxClipCue> m_cues;
};
