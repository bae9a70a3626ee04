#include "engine/device/Dumper.h"

#include "app/App.h"
#include "engine/common/EngineRoot.h"
#include "engine/device/DeviceContext.h"

CDumper::CDumper(const SDeviceContext& context) : CEnginePart(context.root, TCmdRecepient::Dumper) {
    m_starts.reserve(c_max_starts);
}

CDumper::~CDumper() = default;

void CDumper::Receive(const CCmdItem& item) {
    if (Reply(item)) {
        return;
    }
    const TCmdCommand command = item.GetCommand();
    const CArg& argument = item.GetArgument1();
    if (command == c_cancel) {
        SetState(dmpIdle);
        SetRecordingIndex(-1);
    } else if (command == c_continue) {
        // The dialog offers "Next" only while armed; a continue at any other
        // moment would restart a recording under way.
        if (GetState() == dmpArmed) {
            SetState(dmpCreating);
            CApp::Log("Dumper", "Creation started.", 1);
        }
    } else if (command == c_set_sample_rate && argument.GetType() == arUnsigned) {
        SetSampleRate(argument.GetUnsigned());
    } else if (command == c_set_isolate && argument.GetType() == arBool) {
        SetIsolate(static_cast<bool>(argument));
    }
}

bool CDumper::Reply(const CCmdItem& item) {
    CCmdItem reply;
    if (!MirrorTable().Answer(*this, item, reply) && !ReportedTable().Answer(*this, item, reply)) {
        return false;
    }
    SendItem(reply);
    return true;
}

void CDumper::SetManagers() {}

void CDumper::ClearManagers() {}

void CDumper::Start(int track, int playback, TPlaybackType type) {
    Remember({track, playback, type, false});
    if (GetActive() || track < 0) {
        return;
    }
    Arm(track, playback, type);
    SetState(dmpArmed);
}

void CDumper::StartSingleFrame(int track) {
    Remember({track, -1, TPlaybackType{}, true});
    if (GetActive() || track < 0) {
        return;
    }
    Arm(track, -1, static_cast<TPlaybackType>(c_type_single_frame));
    SetSampleRate(40);
    SetIsolate(false);
    SetState(dmpCreatingFrame);
}

void CDumper::Remember(const SStart& start) {
    // Moves at most c_max_starts small records, within the room reserved.
    if (m_starts.size() >= c_max_starts) {
        m_starts.erase(m_starts.begin());
    }
    m_starts.push_back(start);
}

void CDumper::Arm(int track, int playback, TPlaybackType type) {
    SetProgressCreate(0.0f);
    SetProgressSend(0.0f);
    SetPlaybackType(type);
    SetPlaybackIndex(playback);
    SetRecordingIndex(track);
}

void CDumper::SetRecordingIndex(int32_t index) {
    if (index != GetRecordingIndex()) {
        CBaseDumper::SetRecordingIndex(index);
        UpdateProxy(c_get_recording_index, CArg(static_cast<unsigned>(index)));
    }
}

void CDumper::SetPlaybackIndex(int32_t index) {
    if (index != GetPlaybackIndex()) {
        CBaseDumper::SetPlaybackIndex(index);
        UpdateProxy(c_get_playback_index, CArg(static_cast<unsigned>(index)));
    }
}

void CDumper::SetPlaybackType(TPlaybackType type) {
    if (type != GetPlaybackType()) {
        CBaseDumper::SetPlaybackType(type);
        UpdateProxy(c_get_playback_type, CArg(static_cast<unsigned>(type)));
    }
}

void CDumper::SetProgressCreate(float progress) {
    if (progress != GetProgressCreate()) {
        CBaseDumper::SetProgressCreate(progress);
        UpdateProxy(c_get_progress_create, CArg(progress));
    }
}

void CDumper::SetProgressSend(float progress) {
    if (progress != GetProgressSend()) {
        CBaseDumper::SetProgressSend(progress);
        UpdateProxy(c_get_progress_send, CArg(progress));
    }
}

void CDumper::SetSampleRate(uint32_t rate) {
    if (rate != GetSampleRate()) {
        CBaseDumper::SetSampleRate(rate);
        UpdateProxy(c_get_sample_rate, CArg(rate));
    }
}

void CDumper::SetState(TDumpState state) {
    if (state != GetState()) {
        CBaseDumper::SetState(state);
        UpdateProxy(c_get_state, CArg(static_cast<unsigned>(state)));
    }
}

void CDumper::SetIsolate(bool isolate) {
    if (isolate != GetIsolate()) {
        CBaseDumper::SetIsolate(isolate);
        UpdateProxy(c_get_isolate, CArg(isolate));
    }
}
