#pragma once

#include "app/MirrorTable.h"
#include "base/CmdVocabulary.h"
#include "base/DumpVocabulary.h"

#include <cstdint>

// The playback kinds belong to the engine's cue layer; the dumper only keeps
// the value.
enum TPlaybackType : int;

// What the dumper is doing. Past 1 it works on the engine clock; 7 waits
// for a cancel.
enum TDumpState : uint32_t {
    dmpIdle = 0,
    dmpArmed = 1,         // waits for the operator's options
    dmpCreating = 2,      // storing frames of a running playback
    dmpCreatingFrame = 3, // storing a single frame
    dmpCreated = 4,       // the track is closed and prepared for sending
    dmpSending = 5,
    dmpSent = 6,
    dmpTooBig = 7, // a frame did not fit into the device track
};

// The dumper's state shared with its GUI mirror. The plain setters store
// only; the engine's dumper wraps them with its reports.
class CBaseDumper {
public:
    // The dumper's commands; the engine reports each property with its
    // request command.
    static constexpr TCmdCommand c_get_progress_create = dump_vocabulary::ccGetProgressCreate;
    static constexpr TCmdCommand c_get_progress_send = dump_vocabulary::ccGetProgressSend;
    static constexpr TCmdCommand c_cancel = TCmdCommand::ccAbort;
    static constexpr TCmdCommand c_continue = dump_vocabulary::ccContinue;
    static constexpr TCmdCommand c_get_sample_rate = dump_vocabulary::ccGetSampleRate;
    static constexpr TCmdCommand c_set_sample_rate = dump_vocabulary::ccSetSampleRate;
    static constexpr TCmdCommand c_get_isolate = dump_vocabulary::ccGetIsolate;
    static constexpr TCmdCommand c_set_isolate = dump_vocabulary::ccSetIsolate;
    static constexpr TCmdCommand c_get_recording_index = dump_vocabulary::ccGetRecordingIndex;
    static constexpr TCmdCommand c_get_state = TCmdCommand::GetState;
    static constexpr TCmdCommand c_get_playback_index = TCmdCommand::ccGetIndex;
    static constexpr TCmdCommand c_get_playback_type = TCmdCommand::ccGetType;
    // A recording made of one frame names this playback type.
    static constexpr int c_type_single_frame = 3;

    // True while a playback is recorded into a device track.
    bool GetActive() const { return m_recording_index >= 0; }
    // The device track being recorded, -1 for none.
    int32_t GetRecordingIndex() const { return m_recording_index; }
    void SetRecordingIndex(int32_t index) { m_recording_index = index; }
    // The recorded playback over its type's whole list (eight to a bank);
    // -1 for none.
    int32_t GetPlaybackIndex() const { return m_playback_index; }
    void SetPlaybackIndex(int32_t index) { m_playback_index = index; }
    // 0 fader, 1 button, 3 a single frame.
    TPlaybackType GetPlaybackType() const { return m_playback_type; }
    void SetPlaybackType(TPlaybackType type) { m_playback_type = type; }
    // Shares of the frames stored and of the bytes sent, 0 to 1.
    float GetProgressCreate() const { return m_progress_create; }
    void SetProgressCreate(float progress) { m_progress_create = progress; }
    float GetProgressSend() const { return m_progress_send; }
    void SetProgressSend(float progress) { m_progress_send = progress; }
    // Frames per second of the recording.
    uint32_t GetSampleRate() const { return m_sample_rate; }
    void SetSampleRate(uint32_t rate) { m_sample_rate = rate; }
    TDumpState GetState() const { return m_state; }
    void SetState(TDumpState state) { m_state = state; }
    // Whether only the recorded playback's own channels are kept.
    bool GetIsolate() const { return m_isolate; }
    void SetIsolate(bool isolate) { m_isolate = isolate; }

    // The values a change code asks for, in the order a code 0 asks for
    // them; a code no row names asks for nothing.
    static const CMirrorTable<CBaseDumper>& MirrorTable() {
        using B = CBaseDumper;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorMember<&B::m_progress_create>(ncProgress, c_get_progress_create),
            MirrorMember<&B::m_progress_send>(ncProgress, c_get_progress_send),
            // Indices travel unsigned; -1 comes back as itself.
            MirrorMember<&B::m_playback_index>(ncIndex, c_get_playback_index),
            MirrorMember<&B::m_recording_index>(ncIndex, c_get_recording_index),
            MirrorMember<&B::m_sample_rate>(dump_vocabulary::ncSampleRate, c_get_sample_rate, c_set_sample_rate),
            MirrorMember<&B::m_isolate>(dump_vocabulary::ncIsolate, c_get_isolate, c_set_isolate),
        };
        static constexpr CMirrorTable<B> c_table(c_fields);
        return c_table;
    }
    // The values the dumper only reports as they change; no code asks for
    // them. The playback type is never answered: it changes only with a
    // start, which reports it.
    static const CMirrorTable<CBaseDumper>& ReportedTable() {
        using B = CBaseDumper;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorMember<&B::m_state>(ncState, c_get_state),
            {{ncType, c_get_playback_type, SMirrorRow::c_no_set, arUnsigned},
             nullptr,
             [](B& dumper, const CArg& value) {
                 return MirrorStoreChanged(dumper.m_playback_type, static_cast<TPlaybackType>(value.GetUnsigned()));
             }},
        };
        static constexpr CMirrorTable<B> c_table(c_fields);
        return c_table;
    }

private:
    int32_t m_recording_index = -1;
    int32_t m_playback_index = -1;
    TPlaybackType m_playback_type = static_cast<TPlaybackType>(1);
    float m_progress_create = 0.0f;
    float m_progress_send = 0.0f;
    uint32_t m_sample_rate = 40;
    TDumpState m_state = dmpIdle;
    bool m_isolate = false;
};
