/*
 * Mirrors the engine's timecode state for the GUI and turns edits into commands. Setters compare
 * with the mirrored value and send a macro through the root; Receive takes the pushed values,
 * looks up the command in a table, stores what changed and notifies observers.
 */
#include "proxy/input/PrxTimecodeManager.h"

#include "app/CmdMacro.h"
#include "proxy/Proxy.h"

#include <algorithm>
#include <array>

// One pushed value: the command that carries it, the code told on change,
// and how it is stored; true when it differed.
struct CPrxTimecodeManager::SValue {
    TCmdCommand command;
    unsigned code;
    bool (*store)(CPrxTimecodeManager& mirror, const CArg& value);
};

namespace {

// The result decides whether Receive notifies, so a repeated push of the same value stays silent.
template <typename TField> bool StoreChanged(TField& field, const TField& value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

} // namespace

CPrxTimecodeManager::CPrxTimecodeManager(CProxy* root) : m_root(root) {}

void CPrxTimecodeManager::StartOrPause() {
    Send(TCmdCommand::ccStartPause);
}

void CPrxTimecodeManager::Stop() {
    Send(TCmdCommand::ccStop);
}

void CPrxTimecodeManager::SetSource(TTimecodeSource source) {
    if (source == m_source) {
        return;
    }
    // Taken from the mirror before sending: going from source 0 to 2 sends 2 with 0 as its undo.
    const CArg undo(unsigned{m_source});
    Send(TCmdCommand::ccSetSource, CArg(unsigned{source}), &undo);
}

void CPrxTimecodeManager::SetTimecode(const CTimecode& timecode) {
    if (timecode != m_timecode) {
        // No undo is passed here or in SetFps, unlike in SetSource.
        Send(TCmdCommand::ccSetTime, CArg(timecode));
    }
}

void CPrxTimecodeManager::SetFps(TTimecodeFps fps) {
    if (fps != m_fps && fps <= tf30) {
        Send(TCmdCommand::ccSetMode, CArg(unsigned{fps}));
    }
}

void CPrxTimecodeManager::Send(TCmdCommand command, const CArg& argument, const CArg* undo) {
    if (m_root == nullptr) {
        return;
    }
    CCmdItem item(TCmdRecepient::TimecodeManager, command);
    item.SetArgument1(argument);
    CCmdMacro macro;
    macro.Add(item);
    if (undo != nullptr) {
        item.SetArgument1(*undo);
        macro.AddUndo(item);
    }
    m_root->SendToEngine(macro);
}

void CPrxTimecodeManager::Receive(const CCmdItem& item) {
    using M = CPrxTimecodeManager&;
    using A = const CArg&;
    // Built once and shared by all instances, so the lambdas capture nothing and get the mirror as
    // a parameter.
    static const std::array<SValue, 4> rows = {{
        {TCmdCommand::ccGetType, ncType,
         [](M m, A v) { return StoreChanged(m.m_fps, static_cast<TTimecodeFps>(v.GetUnsigned())); }},
        {TCmdCommand::ccGetTime, ncTime, [](M m, A v) { return StoreChanged(m.m_timecode, v.GetTimecode()); }},
        {TCmdCommand::ccGetEnabled, ncEnabled,
         [](M m, A v) { return StoreChanged(m.m_playing, static_cast<bool>(v)); }},
        {TCmdCommand::ccGetSource, ncSource,
         [](M m, A v) { return StoreChanged(m.m_source, static_cast<TTimecodeSource>(v.GetUnsigned())); }},
    }};
    if (item.GetRecepient() != TCmdRecepient::TimecodeManager) {
        return;
    }
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&item](const SValue& each) { return each.command == item.GetCommand(); });
    // A command without a row stops at the first test. Storing comes before Notify, so observers
    // that read the mirror find the new value.
    if (row != rows.end() && row->store(*this, item.GetArgument1())) {
        Notify(row->code);
    }
}
