#include "proxy/device/PrxDumper.h"

#include "app/CmdMacro.h"
#include "base/NotifyCode.h"
#include "proxy/ProxyLantara.h"

CPrxDumper::CPrxDumper(CProxyLantara* root) : m_root(root) {}

void CPrxDumper::Receive(const CCmdItem& item) {
    const TCmdCommand command = item.GetCommand();
    if (command == TCmdCommand::Notify) {
        const CArg& code = item.GetArgument1();
        if (code.GetType() == arUnsigned && code.GetUnsigned() == ncAll) {
            AskForEverything(item);
        }
        return;
    }
    Take(command, item.GetArgument1());
}

void CPrxDumper::AskForEverything(const CCmdItem& report) const {
    CCmdItem request(report);
    request.ClearArguments();
    CCmdMacro requests;
    for (const TCmdCommand command : {c_get_progress_create, c_get_progress_send, c_get_playback_index,
                                      c_get_recording_index, c_get_sample_rate, c_get_isolate}) {
        request.SetCommand(command);
        requests.Add(request);
    }
    Send(requests);
}

void CPrxDumper::Take(TCmdCommand command, const CArg& value) {
    const TArgumentType type = value.GetType();
    unsigned code = 0;
    bool changed = false;
    if (type == arFloat && (command == c_get_progress_create || command == c_get_progress_send)) {
        const float progress = static_cast<float>(value);
        const bool create = command == c_get_progress_create;
        changed = progress != (create ? GetProgressCreate() : GetProgressSend());
        if (changed) {
            create ? CBaseDumper::SetProgressCreate(progress) : CBaseDumper::SetProgressSend(progress);
        }
        code = ncProgress;
    } else if (type == arBool && command == c_get_isolate) {
        changed = static_cast<bool>(value) != GetIsolate();
        if (changed) {
            CBaseDumper::SetIsolate(static_cast<bool>(value));
        }
        code = c_code_isolate;
    } else if (type == arUnsigned) {
        const unsigned number = value.GetUnsigned();
        // Indices travel unsigned; -1 comes back as itself.
        const auto index = static_cast<int32_t>(number);
        if (command == c_get_state) {
            changed = number != GetState();
            if (changed) {
                CBaseDumper::SetState(static_cast<TDumpState>(number));
            }
            code = ncState;
        } else if (command == c_get_playback_index || command == c_get_recording_index) {
            const bool playback = command == c_get_playback_index;
            changed = index != (playback ? GetPlaybackIndex() : GetRecordingIndex());
            if (changed) {
                playback ? CBaseDumper::SetPlaybackIndex(index) : CBaseDumper::SetRecordingIndex(index);
            }
            code = ncIndex;
        } else if (command == c_get_playback_type) {
            changed = index != static_cast<int32_t>(GetPlaybackType());
            if (changed) {
                CBaseDumper::SetPlaybackType(static_cast<TPlaybackType>(index));
            }
            code = ncType;
        } else if (command == c_get_sample_rate) {
            changed = number != GetSampleRate();
            if (changed) {
                CBaseDumper::SetSampleRate(number);
            }
            code = c_code_sample_rate;
        }
    }
    if (changed) {
        Notify(code);
    }
}

void CPrxDumper::Cancel() {
    SendCommand(c_cancel, nullptr);
}

void CPrxDumper::Continue() {
    SendCommand(c_continue, nullptr);
}

void CPrxDumper::SetSampleRate(unsigned rate) {
    const CArg argument(rate);
    SendCommand(c_set_sample_rate, &argument);
}

void CPrxDumper::SetIsolate(bool isolate) {
    const CArg argument(isolate);
    SendCommand(c_set_isolate, &argument);
}

void CPrxDumper::SendCommand(TCmdCommand command, const CArg* argument) const {
    CCmdItem item(TCmdRecepient::Dumper, command);
    if (argument != nullptr) {
        item.SetArgument1(*argument);
    }
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxDumper::Send(const CCmdMacro& macro) const {
    if (m_root != nullptr) {
        m_root->SendToEngine(macro);
    }
}
