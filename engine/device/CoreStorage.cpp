/*
 * Gives the recording devices their clock, calibration, timecode, MIDI and recording upload on top
 * of CCore. Commands enter through Receive, which answers from stored values or queues a request;
 * replies enter through ParseIncomingData, whose setters store a value and report it when it
 * changed. Both hand whatever they do not know to CCore. For an upload, m_stream encodes frames
 * into the byte queue owned by m_upload, which then sends it in sectors. Calibration relies on the
 * order of its requests, since each reference time is paired with the device time received before
 * it.
 */
#include "engine/device/CoreStorage.h"

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/NotifyCode.h"

#include <string>

namespace {

// Byte 0 is the source, byte 1 the frame rate, and bytes 2 to 5 are hour, minute, second and
// frame. The seventh byte is not read.
constexpr unsigned kCoreStorageSmpteSize = 7;
// The source numbers are passed on unchanged, to FeedTimecode and as the sub-index of the outgoing
// command.
constexpr unsigned kCoreStorageSourceSmpte = 1;
constexpr unsigned kCoreStorageSourceMtc = 2;
constexpr unsigned kCoreStorageCueRate = 40;

// One engine command of the recording devices and what it does.
struct CCoreStorageOrderRow {
    TCmdCommand command;
    void (*apply)(CCoreStorage& core, const CCmdItem& item);
};

void CoreStorageAnswer(CCoreStorage& core, const CCmdItem& item, const CArg& value) {
    // Copying the request keeps its command and indexes, so the answer can be matched to it. The
    // old arguments are cleared so that none goes back next to the value.
    CCmdItem reply = item;
    reply.ClearArguments();
    reply.SetArgument1(value);
    CCmdMacro macro;
    macro.Add(reply);
    core.Send(macro);
}

// clang-format off
const CCoreStorageOrderRow c_core_storage_rows[] = {
    {TCmdCommand::ccGetDate, [](CCoreStorage& core, const CCmdItem& item) { CoreStorageAnswer(core, item, CArg(core.GetDate())); }},
    {TCmdCommand::ccSetDate, [](CCoreStorage& core, const CCmdItem& item) {
         // Only queues the command. m_date stays as it is until a dcGetDate reply brings the new
         // date.
         core.AddToOutgoingData(recorder::SetDate(item.GetArgument1().GetDate()));
     }},
    {TCmdCommand::ccGetDmxInputPorts,
     [](CCoreStorage& core, const CCmdItem& item) { CoreStorageAnswer(core, item, CArg(core.GetDmxInputPorts())); }},
    {TCmdCommand::ccGetTime,
     [](CCoreStorage& core, const CCmdItem& item) { CoreStorageAnswer(core, item, CArg(core.GetDeviceTime())); }},
    {TCmdCommand::ccSetTime, [](CCoreStorage& core, const CCmdItem& item) {
         core.AddToOutgoingData(recorder::SetTime(item.GetArgument1().GetTime()));
     }},
    {TCmdCommand::ccCalibrate, [](CCoreStorage& core, const CCmdItem&) {
         // The reference time must be requested last: its reply runs StepCalibration, which reads
         // the device time set by the dcGetTime reply just before it. One ccCalibrate supplies one
         // pair of times, so a measurement takes two of them, the first to begin and the second to
         // end it.
         core.AddToOutgoingData(recorder::Command(dcGetCalibration));
         core.AddToOutgoingData(recorder::Command(dcGetTime));
         core.AddToOutgoingData(recorder::Command(dcGetReferenceTime));
     }},
    {TCmdCommand::ccGetCalibration, [](CCoreStorage& core, const CCmdItem& item) {
         CoreStorageAnswer(core, item, CArg(core.GetCurrentCalibration()));
     }},
    {TCmdCommand::ccGetRecommendedCalibration, [](CCoreStorage& core, const CCmdItem& item) {
         CoreStorageAnswer(core, item, CArg(core.GetRecommendedCalibration()));
     }},
    {TCmdCommand::ccSetCalibration, [](CCoreStorage& core, const CCmdItem&) {
         core.AddToOutgoingData(recorder::Unsigned(dcSetCalibration, core.GetRecommendedCalibrationAsUnsigned()));
     }},
};
// clang-format on

} // namespace

CCoreStorage::CCoreStorage(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address, TCoreType type)
    : CCore(manager, actionManager, address, type) {}

// The device manager releases the universes' references when it retires a
// device, before the object goes; the engine's parts may be gone by the time
// the last device is deleted.
CCoreStorage::~CCoreStorage() = default;

void CCoreStorage::Receive(const CCmdItem& item) {
    // The table is searched first, so a command listed there never reaches the switch below.
    for (const CCoreStorageOrderRow& row : c_core_storage_rows) {
        if (row.command == item.GetCommand()) {
            row.apply(*this, item);
            return;
        }
    }
    switch (item.GetCommand()) {
    case TCmdCommand::ccAbort:
        AbortTransfer();
        return;
    case TCmdCommand::ccBackup:
        StartBackup(item.GetArgument1().GetString(), item.GetArgument2().GetUnsigned());
        return;
    case TCmdCommand::ccRestore:
        Restore(item.GetArgument1().GetString(), item.GetArgument2().GetUnsigned());
        return;
    case TCmdCommand::ccStartTest:
        StartProductionTest();
        return;
    default:
        CCore::Receive(item);
    }
}

void CCoreStorage::ClearManagers() {
    // Drops both pointers so that timecode or MIDI arriving later is not passed to a manager that
    // is gone. The managers are not deleted here.
    m_midi = nullptr;
    m_timecode = nullptr;
}

// --- Recording upload ----------------------------------------------------------

void CCoreStorage::StoreStart(unsigned int recording) {
    // An index out of range leaves the upload and the stream as they were.
    if (recording < GetNrOfRecordings()) {
        m_upload.Start(recording);
        m_stream.Reset();
    }
}

void CCoreStorage::StoreFrame(const std::bitset<512>& mask0, const std::bitset<512>& mask1,
                              const std::bitset<512>& mask2, const std::bitset<512>& mask3) {
    const std::bitset<512>* masks[c_outputs] = {&mask0, &mask1, &mask2, &mask3};
    std::bitset<c_channels> mask;
    for (unsigned u = 0; u < c_outputs; ++u) {
        // Skips the 512 bit tests for a universe without any selected channel.
        if (masks[u]->none()) {
            continue;
        }
        for (unsigned c = 0; c < c_dmx_universe_size; ++c) {
            if (masks[u]->test(c)) {
                // Flattens universe and channel into the index that m_output uses: universe 2,
                // channel 10 becomes bit 1034.
                mask.set(u * c_dmx_universe_size + c);
            }
        }
    }
    // The levels come from m_output at the time of this call, so the buffer must hold the sample
    // before StoreFrame is called. The end mark follows the data of each frame, and the frame is
    // counted after that.
    WriteFrame(mask);
    WriteEtx();
    m_upload.AddFrame();
}

void CCoreStorage::StoreFinish() {
    // Mirrors the range check in StoreStart, so no end-of-file mark is written for an index the
    // device does not have.
    if (m_upload.GetRecording() < GetNrOfRecordings()) {
        WriteEof();
    }
}

void CCoreStorage::StorePrepareSend(int recording, const std::string& label, bool loop, unsigned int rate) {
    // Belongs after StoreFinish, when all frames have been counted and the stream is closed.
    m_upload.Announce(*this, recording, label, loop, rate);
}

void CCoreStorage::StoreSend(bool force) {
    m_upload.SendSector(*this, force);
}

// Runs the whole upload sequence in one call. The cue number is zero-based and also the recording
// index: cue 0 goes to recording 0 with the label "Cue 1".
void CCoreStorage::StoreCueDump(unsigned cue) {
    const std::string label = "Cue " + std::to_string(cue + 1);
    std::bitset<512> full;
    // Selects every channel, so levels of zero are recorded as well.
    full.set();
    StoreStart(cue);
    StoreFrame(full, full, full, full);
    StoreFinish();
    StorePrepareSend(static_cast<int>(cue), label, true, kCoreStorageCueRate);
    StoreSend(true);
}

// --- Clock ---------------------------------------------------------------------

void CCoreStorage::SetCurrentCalibration(unsigned int raw) {
    const double value = CClockCalibration::FromUnsigned(raw);
    // An exact comparison of doubles works here because the same raw number always converts to the
    // same value.
    if (value != m_current_calibration) {
        m_current_calibration = value;
        Notify(ncCoreCalibration);
    }
}

void CCoreStorage::CalculateRecommendedCalibration() {
    double deviceSpan = 0.0;
    double referenceSpan = 0.0;
    // Equal reference times give no recommendation: the division has no value.
    if (m_calibration.GetSpans(deviceSpan, referenceSpan)) {
        // With a current value of 1.0, a device that counted 1010 while the reference counted 1000
        // gets 1.0 + 1.0 - 1.01 = 0.99: a fast clock lowers the value. Without usable spans the
        // previous recommendation stays, and the notification below still goes out.
        m_recommended_calibration = m_current_calibration + 1.0 - deviceSpan / referenceSpan;
    }
    Notify(ncCoreRecommendedCalibration);
}

unsigned CCoreStorage::GetRecommendedCalibrationAsUnsigned() const {
    return CClockCalibration::ToUnsigned(m_recommended_calibration);
}

void CCoreStorage::StepCalibration(const CCoreCommand& reply) {
    const CTime reference = recorder::ReadTime(reply);
    // The state tells the two replies apart. In dsIdle the reply opens the measurement, and
    // OnClock keeps the refresh cycles running in dsCalibration, so the device time stays current
    // until the second reply.
    if (GetState() == dsIdle) {
        m_calibration.Begin(GetDeviceTime(), reference);
        SetState(dsCalibration);
        return;
    }
    m_calibration.End(GetDeviceTime(), reference);
    SetState(dsIdle);
    // Calculated before the done notification, so listeners already find the new recommendation.
    CalculateRecommendedCalibration();
    Notify(ncCoreCalibrationDone);
}

// Besides being published, the count is the upper limit for the indexes StoreStart and StoreFinish
// accept.
void CCoreStorage::SetNrOfRecordings(unsigned int count) {
    if (count != m_nr_of_recordings) {
        m_nr_of_recordings = count;
        UpdateProxy(GetIndex(), TCmdCommand::ccGetNrOfRecordings, CArg(count));
    }
}

void CCoreStorage::SetDate(const CDate& date) {
    if (date != m_date) {
        m_date = date;
        UpdateProxy(GetIndex(), TCmdCommand::ccGetDate, CArg(date));
    }
}

void CCoreStorage::SetTime(const CTime& time) {
    // Compares with the old time before the base class stores the new one. After that call the two
    // would be equal and no change would be seen.
    if (time != GetDeviceTime()) {
        CCore::SetTime(time);
        UpdateProxy(GetIndex(), TCmdCommand::ccGetTime, CArg(time));
    }
}

// --- Replies -------------------------------------------------------------------

void CCoreStorage::ParseIncomingData(const CCoreCommand& reply) {
    switch (reply.type) {
    case dcGetDate:
        SetDate(recorder::ReadDate(reply));
        break;
    case dcGetTime:
        SetTime(recorder::ReadTime(reply));
        break;
    case dcGetCalibration:
        SetCurrentCalibration(reply.GetUnsigned());
        break;
    case dcGetReferenceTime:
        StepCalibration(reply);
        break;
    case dcRecorderGetMemories:
        SetNrOfRecordings(reply.GetUnsigned());
        break;
    case dcSettingsGetDmxDirection:
        ProcessIncommingDmxDirection(reply);
        break;
    case dcDmxInputGetUniverse:
        ProcessIncomingUniverse(reply);
        break;
    case dcGetMidiData:
        ProcessIncomingMidi(reply);
        break;
    case dcGetSmpte:
        ProcessIncomingTimecode(reply);
        break;
    default:
        CCore::ParseIncomingData(reply);
    }
}

void CCoreStorage::ProcessIncomingTimecode(const CCoreCommand& reply) {
    // Requires the exact length, so the fixed offsets below stay inside the payload.
    if (reply.length != kCoreStorageSmpteSize) {
        return;
    }
    const unsigned source = reply.data[0];
    if (source != kCoreStorageSourceSmpte && source != kCoreStorageSourceMtc) {
        return;
    }
    // A reference to the member, so only the reporting source is updated. The outgoing command
    // carries both timecodes, the other one with its last known value, and the sub-index says
    // which of them moved.
    CTimecode& timecode = source == kCoreStorageSourceSmpte ? m_smpte : m_mtc;
    timecode.SetHour(reply.data[2]);
    timecode.SetMinute(reply.data[3]);
    timecode.SetSecond(reply.data[4]);
    timecode.SetFrame(reply.data[5]);
    timecode.SetFps(static_cast<TTimecodeFps>(reply.data[1]));
    FeedTimecode(source, timecode);
    CCmdItem item(TCmdRecepient::Core, TCmdCommand::ccGetCoreTimecode);
    item.SetIndex(GetIndex());
    item.SetIndexSub(static_cast<int>(source));
    item.SetArgument1(CArg(m_smpte));
    item.SetArgument2(CArg(m_mtc));
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CCoreStorage::ProcessIncommingDmxDirection(const CCoreCommand& reply) {
    const std::string ports = recorder::InputPorts(reply);
    // The direction is polled regularly; comparing the text keeps an unchanged reply from
    // notifying.
    if (ports != m_dmx_input_ports) {
        m_dmx_input_ports = ports;
        Notify(ncCoreDmxInputPorts);
    }
}

void CCoreStorage::ProcessIncomingMidi(const CCoreCommand& reply) {
    if (reply.length != 0) {
        FeedMidi(reply.data, reply.length);
    }
}

void CCoreStorage::StartProductionTest() {
    // Queues all three commands at once, in this order, without waiting for a reply in between.
    // Device types can override the method to send a different set.
    AddToOutgoingData(recorder::Unsigned(dcSetOem, 0));
    AddToOutgoingData(recorder::Text(dcSetLabel, GetDefaultLabel(omMaker)));
    AddToOutgoingData(recorder::Text(dcShowControlAddTemplate, "Production Test"));
}
