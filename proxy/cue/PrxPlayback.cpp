#include "proxy/cue/PrxPlayback.h"

#include "app/CmdMacro.h"
#include "proxy/ProxyCue.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCueTree.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxPlaybackBank.h"

namespace {

// Which property a change report names; the codes missing here, the button
// functions' among them, ask for everything.
constexpr SPrxCueAsk c_prx_playback_asks[] = {
    {ncList, TCmdCommand::GetCount},      {ncState, TCmdCommand::GetState},
    {ncSpeed, TCmdCommand::GetSpeed},     {ncStepIndex, TCmdCommand::ccGetIndex},
    {ncAttack, TCmdCommand::GetAttack},   {ncFaderStart, TCmdCommand::ccGetFaderStart},
    {ncBundle, TCmdCommand::ccGetBundle}, {ncBackground, TCmdCommand::ccGetBackground},
    {ncFxRate, TCmdCommand::ccGetFxRate}, {NotifyAttribute(atDimmer), TCmdCommand::ccGetIntensity},
    {ncLabel, TCmdCommand::GetLabel},
};
} // namespace

// Floats compare exactly: any change the engine reports is shown.
const CPrxPlayback::SProperty CPrxPlayback::c_properties[] = {
    {TCmdCommand::ccGetBundle, ncBundle,
     [](CPrxPlayback& p, const CArg& v) { return PrxCueStore(p.m_bundle, v.GetUnsigned()); }},
    {TCmdCommand::GetLabel, ncLabel,
     [](CPrxPlayback& p, const CArg& v) { return PrxCueStore(p.m_label, v.GetString()); }},
    {TCmdCommand::GetState, ncState,
     [](CPrxPlayback& p, const CArg& v) { return PrxCueStore(p.m_state, static_cast<TPlayState>(v.GetUnsigned())); }},
    {TCmdCommand::ccGetIntensity, NotifyAttribute(atDimmer),
     [](CPrxPlayback& p, const CArg& v) { return PrxCueStore(p.m_intensity, static_cast<float>(v)); }},
    {TCmdCommand::GetSpeed, ncSpeed,
     [](CPrxPlayback& p, const CArg& v) { return PrxCueStore(p.m_speed, static_cast<float>(v)); }},
    {TCmdCommand::GetAttack, ncAttack,
     [](CPrxPlayback& p, const CArg& v) { return PrxCueStore(p.m_attack, static_cast<float>(v)); }},
    {TCmdCommand::ccGetFxRate, ncFxRate,
     [](CPrxPlayback& p, const CArg& v) { return PrxCueStore(p.m_fx_rate, static_cast<float>(v)); }},
    {TCmdCommand::ccGetIndex, ncStepIndex,
     [](CPrxPlayback& p, const CArg& v) { return PrxCueStore(p.m_step_index, v.GetUnsigned()); }},
    {TCmdCommand::GetCount, ncList,
     [](CPrxPlayback& p, const CArg& v) { return PrxCueStore(p.m_step_count, v.GetUnsigned()); }},
    {TCmdCommand::ccGetFaderStart, ncFaderStart,
     [](CPrxPlayback& p, const CArg& v) { return PrxCueStore(p.m_fader_start, static_cast<bool>(v)); }},
    {TCmdCommand::ccGetBackground, ncBackground,
     [](CPrxPlayback& p, const CArg& v) { return PrxCueStore(p.m_background, static_cast<bool>(v)); }},
    {TCmdCommand::ccGetFunctionPrimair, ncButtonFunction,
     [](CPrxPlayback& p, const CArg& v) {
         return PrxCueStore(p.m_function_primair, static_cast<TPlaybackFunction>(v.GetUnsigned()));
     }},
    {TCmdCommand::ccGetFunctionSecundair, ncButtonFunction,
     [](CPrxPlayback& p, const CArg& v) {
         return PrxCueStore(p.m_function_secundair, static_cast<TPlaybackFunction>(v.GetUnsigned()));
     }},
};

namespace {
// The full refresh, in the table's order.
constexpr TCmdCommand c_prx_playback_all[] = {
    TCmdCommand::ccGetBundle,
    TCmdCommand::GetLabel,
    TCmdCommand::GetState,
    TCmdCommand::ccGetIntensity,
    TCmdCommand::GetSpeed,
    TCmdCommand::GetAttack,
    TCmdCommand::ccGetFxRate,
    TCmdCommand::ccGetIndex,
    TCmdCommand::GetCount,
    TCmdCommand::ccGetFaderStart,
    TCmdCommand::ccGetBackground,
    TCmdCommand::ccGetFunctionPrimair,
    TCmdCommand::ccGetFunctionSecundair,
};
} // namespace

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

void CPrxPlayback::Receive(const CCmdItem& item) {
    CCmdMacro requests;
    Receive(item, requests);
    Send(requests);
}

void CPrxPlayback::Receive(const CCmdItem& item, CCmdMacro& requests) {
    Process(item, requests);
}

void CPrxPlayback::Process(const CCmdItem& item, CCmdMacro& requests) {
    if (item.GetCommand() == TCmdCommand::Notify) {
        const unsigned code = PrxCueCode(item);
        if (code != ncModified && code != ncRelease) {
            PrxCueAskFor(item, code, c_prx_playback_asks, c_prx_playback_all, requests);
        }
        return;
    }
    for (const SProperty& property : c_properties) {
        if (property.get == item.GetCommand()) {
            if (property.store(*this, item.GetArgument1())) {
                Notify(property.code);
            }
            return;
        }
    }
}

void CPrxPlayback::SendSet(TCmdCommand command, const CArg& value, const CArg& current) const {
    CCmdItem item(GetRecepient(), command);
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
