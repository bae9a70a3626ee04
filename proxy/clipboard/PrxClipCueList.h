#pragma once

#include "engine/cue/BaseCuelist.h"
#include "proxy/clipboard/PrxClipCue.h"

#include <string>
#include <utility>
#include <vector>

class CCmdMacro;
class CPrxCuelist;

// A copied cuelist: its settings, target labels and cues. Plain values; the
// clipboard fills them when it copies.
class CPrxClipCueList : public CBaseCuelist {
public:
    CPrxClipCueList() : CBaseCuelist(std::string()) {}
    explicit CPrxClipCueList(const std::string& label) : CBaseCuelist(label) {}
    // A snapshot of the mirror as it stands: label, settings with the tempo
    // divider, target labels and every cue with its streams and action.
    explicit CPrxClipCueList(const CPrxCuelist& cuelist);

    void SetRepeat(TClRepeat repeat) { m_repeat = repeat; }
    void SetPrecedence(TPrecedence precedence) { m_precedence = precedence; }
    void SetChase(bool chase) { m_chase = chase; }
    void SetReleaseTime(const CTime& time) { m_release_time = time; }
    void SetTempoDivider(TTempoDivider divider) { m_tempo_divider = divider; }
    void AddTarget(const std::string& label) { m_targets.push_back(label); }
    void AddCue(CPrxClipCue cue) { m_cues.push_back(std::move(cue)); }

    const std::vector<std::string>& GetTargets() const { return m_targets; }
    const std::vector<CPrxClipCue>& GetCues() const { return m_cues; }

    // The items that give the new, empty cuelist at `index` this copy's
    // release time, repeat, precedence, chase and tempo divider, its
    // targets, then each cue appended and filled with its streams at their
    // own positions, which the targets gave the cue; no undo items. The
    // label stays the one the engine gave when it added the cuelist, and
    // the engine numbers the cues.
    void SetCommands(CCmdMacro& macro, unsigned index) const;

private:
    std::vector<std::string> m_targets;
    std::vector<CPrxClipCue> m_cues;
};
