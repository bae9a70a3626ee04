/*
 * Mirrors the audio input settings and the list of device names, and sends changes with an undo
 * item. A count sizes the list and asks for the names, whose replies then fill it by index. The
 * selected device is held apart from the list as a number. Setters leave the held values alone,
 * because SendSet needs them for the undo and the engine's reply is what changes them.
 */
#include "proxy/device/PrxAudioInManager.h"

#include "app/CmdMacro.h"
#include "proxy/Proxy.h"

CPrxAudioInManager::CPrxAudioInManager(CProxy* root) : m_root(root) {}

bool CPrxAudioInManager::TakeOwn(const CCmdItem& item) {
    using P = CPrxAudioInManager;
    using C = TCmdCommand;
    // The lambdas capture nothing, so the table can be constant and shared; the mirror comes in as
    // m, and requests are gathered in q.
    static constexpr SPrxOwnReply<P> c_replies[] = {
        {C::GetCount, arUnsigned,
         [](P& m, const CCmdItem& r, CCmdMacro& q) { m.Resize(r.GetArgument1().GetUnsigned(), q); }},
        {C::GetLabel, arString, [](P& m, const CCmdItem& r, CCmdMacro&) { m.TakeName(r); }},
    };
    // The device reply carries the number in its index; its argument is
    // not read.
    if (item.GetCommand() == C::ccGetAudioDevice) {
        TakeDevice(item);
        return true;
    }
    // A new selection may mean a new device; the table knows the device's
    // own code only.
    if (PrxIsReportOf(item, {ncSelection})) {
        // The report is copied because the item is const. With the code replaced, the table treats
        // it as a report about the device.
        CCmdItem report(item);
        report.SetArgument1(CArg(static_cast<unsigned>(ncAudioDevice)));
        CPrxMirrored::Receive(report);
        return true;
    }
    return PrxTakeOwnReply(*this, c_replies, item, m_counters);
}

void CPrxAudioInManager::SetEnabled(bool enabled) {
    if (enabled != m_enabled) {
        SendSet(TCmdCommand::ccSetEnabled, CArg(enabled), CArg(m_enabled));
    }
}

void CPrxAudioInManager::SetDevice(int device) {
    if (device != m_device) {
        // The device number goes out as a float, which keeps the sign of a negative number such as
        // -1.
        SendSet(TCmdCommand::ccSetAudioDevice, CArg(static_cast<float>(device)), CArg(static_cast<float>(m_device)));
    }
}

// One item serves both directions: enabling while the mirror shows false sends true and adds false
// as the undo.
void CPrxAudioInManager::SendSet(TCmdCommand command, const CArg& value, const CArg& held) {
    CCmdItem item(TCmdRecepient::AudioInManager, command);
    item.SetArgument1(value);
    CCmdMacro macro;
    macro.Add(item);
    item.SetArgument1(held);
    macro.AddUndo(item);
    Send(macro);
}

// Takes the same path as a count reply, but owns the macro and therefore sends it itself.
void CPrxAudioInManager::SetCount(unsigned count) {
    CCmdMacro requests;
    Resize(count, requests);
    Send(requests);
}

void CPrxAudioInManager::Send(const CCmdMacro& macro) {
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendToEngine(macro);
    }
}

void CPrxAudioInManager::Resize(unsigned count, CCmdMacro& requests) {
    const size_t before = m_names.size();
    if (count < m_names.size()) {
        m_names.resize(count);
    }
    CCmdItem request(TCmdRecepient::AudioInManager, TCmdCommand::GetLabel);
    // Going from 2 names to 3 adds one empty name and asks for labels 0, 1 and 2. Going down to 1
    // drops the last name and asks for label 0 again, since the remaining names may differ too.
    for (unsigned n = 0; n < count; ++n) {
        if (n == m_names.size()) {
            m_names.emplace_back();
        }
        request.SetIndex(static_cast<int>(n));
        requests.Add(request);
    }
    // Told once for the whole change, and before SetCount sends its requests, so observers first
    // see added entries without a name.
    if (m_names.size() != before) {
        Notify(ncList);
    }
}

void CPrxAudioInManager::TakeName(const CCmdItem& reply) {
    const int position = reply.GetIndex();
    // A name for a place that a smaller count has removed is dropped instead of growing the list.
    if (position < 0 || static_cast<size_t>(position) >= m_names.size()) {
        return;
    }
    std::string& name = m_names[static_cast<size_t>(position)];
    if (name != reply.GetArgument1().GetString()) {
        name = reply.GetArgument1().GetString();
        Notify(ncList);
    }
}

void CPrxAudioInManager::TakeDevice(const CCmdItem& reply) {
    // The number is stored as it comes, without a look at the name list, so it may arrive before
    // the names do.
    if (MirrorStoreChanged(m_device, reply.GetIndex())) {
        Notify(ncAudioDevice);
    }
}
