/*
 * Keeps one playback mirror in step with the engine and turns edits into macros. A change report
 * becomes requests for the rows it touches, and the replies then fill the fields, so a setter here
 * sends a value but leaves its own field as it was. Items carry the bank's position and the
 * playback's own, and go out through the bank. An edit takes its undo from the fields as they are
 * when the macro is built.
 */
#include "proxy/cue/PrxPlayback.h"

#include "app/CmdMacro.h"
#include "proxy/ProxyCue.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCueTree.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxPlaybackBank.h"

CPrxPlayback::CPrxPlayback(CPrxPlaybackBank* bank, CProxyCue* root, TPlaybackType type)
    : CBasePlayback(type), m_bank(bank), m_cue_manager(root != nullptr ? root->GetCueManager() : nullptr) {}

CPrxPlayback::~CPrxPlayback() = default;

int CPrxPlayback::GetIndex() const {
    return m_bank != nullptr ? m_bank->IndexOf(this) : -1;
}

TCmdRecepient CPrxPlayback::GetRecepient() const {
    switch (m_type) {
    case ptFader:
        return TCmdRecepient::PlaybackFader;
    case ptButton:
        return TCmdRecepient::PlaybackButton;
    default:
        return TCmdRecepient::PlaybackGlobal;
    }
}

CPrxCuelist* CPrxPlayback::GetCuelist() const {
    // Looked up afresh on each call, so no pointer to a cuelist mirror is kept that could outlive
    // it.
    return m_cue_manager != nullptr ? m_cue_manager->GetItem(m_label) : nullptr;
}

void CPrxPlayback::InitializeCommand(CCmdItem& item) const {
    item.SetRecepient(GetRecepient());
    item.SetIndex(m_bank != nullptr ? m_bank->GetIndex() : -1);
    item.SetIndexSub(GetIndex());
}

void CPrxPlayback::Send(const CCmdMacro& macro) const {
    if (m_bank != nullptr && macro.GetCount() != 0) {
        m_bank->Send(macro);
    }
}

// True means the item is dealt with here; false leaves it to the shared row handling. A change
// report ends here even when it asks nothing.
bool CPrxPlayback::TakeOwn(const CCmdItem& item, CCmdMacro& requests) {
    if (item.GetCommand() == TCmdCommand::Notify) {
        AskFor(item, requests);
        return true;
    }
    // Screens have always seen a reply of another kind as its row's empty
    // value; it is counted all the same.
    const SMirrorField<CBasePlayback>* field = MirrorTable().FindGet(item.GetCommand());
    if (field == nullptr || item.GetArgument1().GetType() == field->row.kind) {
        return false;
    }
    ++m_counters.wrong_kind;
    // Observers hear the row's code only if the store returns true.
    if (field->store(*this, item.GetArgument1())) {
        Notify(field->row.code);
    }
    return true;
}

void CPrxPlayback::AskFor(const CCmdItem& report, CCmdMacro& requests) const {
    switch (PrxCueCode(report)) {
    case ncButtonFunction:
        // The code does not tell which of the two functions changed, so the report is widened to
        // all rows.
        PrxCueAskRows(MirrorTable(), PrxCueReportAll(report), requests);
        break;
    case ncIndex:
        // A chase steps many times a second: a refresh of every row per
        // step would cost thirteen requests where one is new.
        MirrorTable().AddRequests(ncStepIndex, report, requests);
        break;
    case ncCueNumber:
        break;
    default:
        PrxCueAskRows(MirrorTable(), report, requests);
        break;
    }
}

void CPrxPlayback::SendSet(TCmdCommand command, const CArg& value, const CArg& current) const {
    CCmdItem item(GetRecepient(), command);
    // Adds both positions, without which the item would not name this playback.
    InitializeCommand(item);
    Send(PrxCueSetMacro(item, value, current));
}

void CPrxPlayback::SetFaderStart(bool on) {
    if (on != m_fader_start) {
        SendSet(TCmdCommand::ccSetFaderStart, CArg(on), CArg(m_fader_start));
    }
}

void CPrxPlayback::SetFunctionButtonPrimair(TPlaybackFunction function) {
    if (function != m_function_primair) {
        SendSet(TCmdCommand::ccSetFunctionPrimair, CArg(static_cast<unsigned>(function)),
                CArg(static_cast<unsigned>(m_function_primair)));
    }
}

void CPrxPlayback::SetFunctionButtonSecundair(TPlaybackFunction function) {
    if (function != m_function_secundair) {
        SendSet(TCmdCommand::ccSetFunctionSecundair, CArg(static_cast<unsigned>(function)),
                CArg(static_cast<unsigned>(m_function_secundair)));
    }
}

void CPrxPlayback::SetBackground(bool on) {
    if (on != m_background) {
        SendSet(TCmdCommand::ccSetBackground, CArg(on), CArg(m_background));
    }
}

void CPrxPlayback::SetBundle(unsigned bundle) {
    if (bundle != m_bundle) {
        // Both arguments are made unsigned, so the undo carries the same kind as the edit.
        SendSet(TCmdCommand::ccSetBundle, CArg(bundle), CArg(static_cast<unsigned>(m_bundle)));
    }
}

void CPrxPlayback::Assign(const std::string& label) {
    SendSet(TCmdCommand::ccAssign, CArg(label), CArg(m_label));
}

void CPrxPlayback::Assign(const CPrxCuelist* cuelist) {
    Assign(cuelist != nullptr ? cuelist->GetLabel() : std::string());
}

void CPrxPlayback::Clear() {
    CCmdMacro macro;
    AddClear(macro);
    Send(macro);
}

// The undo is built from the label held now, so this has to run before the reply to a clear
// changes it. Callers may add several playbacks to one macro.
void CPrxPlayback::AddClear(CCmdMacro& macro) const {
    CCmdItem item(GetRecepient(), TCmdCommand::Clear);
    InitializeCommand(item);
    macro.Add(item);
    AddUndos(macro);
}

void CPrxPlayback::AddUndos(CCmdMacro& macro) const {
    CCmdItem item(GetRecepient(), TCmdCommand::ccAssign);
    InitializeCommand(item);
    item.SetArgument1(CArg(m_label));
    macro.AddUndo(item);
}
