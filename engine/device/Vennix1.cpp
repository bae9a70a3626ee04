#include "engine/device/Vennix1.h"

#include "app/App.h"
#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/ByteOrder.h"
#include "base/Clock.h"
#include "base/NotifyCode.h"
#include "engine/device/CoreScene.h"
#include "engine/device/Recording.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr unsigned kVennix1SmpteSize = 7;
constexpr unsigned kVennix1SourceSmpte = 1;
constexpr unsigned kVennix1SourceMtc = 2;
constexpr unsigned kVennix1FrameTenths = 10;
constexpr TLogLevel kVennix1LogInfo = 2;
constexpr TLogLevel kVennix1LogMidi = 3;
constexpr unsigned kVennix1Cues = 256;
constexpr unsigned kVennix1Groups = 12;
constexpr uint32_t kVennix1NoLink = 0xFFFFFFFFu;
constexpr uint32_t kVennix1SampleRate = 40;
constexpr uint32_t kVennix1Latitude = 0x4250CCCDu;  // 52.2
constexpr uint32_t kVennix1Longitude = 0x40900000u; // 4.5

void Vennix1Answer(CVennix1& core, const CCmdItem& item, const CArg& value) {
    CCmdItem reply = item;
    reply.ClearArguments();
    reply.SetArgument1(value);
    CCmdMacro macro;
    macro.Add(reply);
    core.Send(macro);
}

// The command before it with another type: the "carried" rows of the lists.
CCoreCommand Vennix1Carried(const std::vector<CCoreCommand>& list, TCoreCommand type) {
    CCoreCommand command = list.back();
    command.type = type;
    return command;
}

std::string Vennix1Dotted(const CIpAddress& address) {
    const uint32_t ip = address.GetIp();
    char text[16];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", (ip >> 24) & 0xFFu, (ip >> 16) & 0xFFu, (ip >> 8) & 0xFFu,
                  ip & 0xFFu);
    return text;
}

struct CVennix1OrderRow {
    TCmdCommand command;
    void (*apply)(CVennix1& core, const CCmdItem& item);
};

// clang-format off
const CVennix1OrderRow c_vennix1_rows[] = {
    {TCmdCommand::ccGetDate, [](CVennix1& core, const CCmdItem& item) { Vennix1Answer(core, item, CArg(core.GetDate())); }},
    {TCmdCommand::ccSetDate, [](CVennix1& core, const CCmdItem& item) {
         core.AddToOutgoingData(recorder::SetDate(item.GetArgument1().GetDate()));
     }},
    {TCmdCommand::ccGetDmxInputPorts, [](CVennix1& core, const CCmdItem& item) { Vennix1Answer(core, item, CArg("A")); }},
    {TCmdCommand::ccGetTime, [](CVennix1& core, const CCmdItem& item) { Vennix1Answer(core, item, CArg(core.GetDeviceTime())); }},
    {TCmdCommand::ccSetTime, [](CVennix1& core, const CCmdItem& item) {
         core.AddToOutgoingData(recorder::SetTime(item.GetArgument1().GetTime()));
     }},
    {TCmdCommand::ccAbort, [](CVennix1& core, const CCmdItem&) { core.AbortTransfer(); }},
    {TCmdCommand::ccRestore, [](CVennix1& core, const CCmdItem& item) {
         core.Restore(item.GetArgument1().GetString(), item.GetArgument2().GetUnsigned());
     }},
    {TCmdCommand::ccCalibrate, [](CVennix1& core, const CCmdItem&) {
         core.AddToOutgoingData(recorder::Command(dcGetCalibration));
         core.AddToOutgoingData(recorder::Command(dcGetTime));
         core.AddToOutgoingData(recorder::Command(dcGetReferenceTime));
     }},
    {TCmdCommand::ccGetCalibration, [](CVennix1& core, const CCmdItem& item) {
         Vennix1Answer(core, item, CArg(core.GetCurrentCalibration()));
     }},
    {TCmdCommand::ccGetRecommendedCalibration, [](CVennix1& core, const CCmdItem& item) {
         Vennix1Answer(core, item, CArg(core.GetRecommendedCalibration()));
     }},
    {TCmdCommand::ccSetCalibration, [](CVennix1& core, const CCmdItem&) {
         core.AddToOutgoingData(recorder::Text(dcSetCalibration, core.GetRecommendedCalibrationAsString()));
     }},
};
// clang-format on

} // namespace

CVennix1::CVennix1(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address)
    : CCore(manager, actionManager, address, dtVennix1) {
    StartLink("VennixThread");
}

CVennix1::~CVennix1() {
    StopLink();
}

void CVennix1::Receive(const CCmdItem& item) {
    for (const CVennix1OrderRow& row : c_vennix1_rows) {
        if (row.command == item.GetCommand()) {
            row.apply(*this, item);
            return;
        }
    }
    if (item.GetCommand() == TCmdCommand::ccBackup) {
        StartBackup(item.GetArgument1().GetString(), item.GetArgument2().GetUnsigned());
    } else if (item.GetCommand() == TCmdCommand::ccStartTest) {
        StartProductionTest();
    } else {
        CCore::Receive(item);
    }
}

void CVennix1::ClearManagers() {
    m_midi = nullptr;
    m_timecode = nullptr;
}

void CVennix1::StartProductionTest() {
    const uint32_t oem = recorder::ProductionOem();
    AddToOutgoingData(recorder::Unsigned(dcSetOem, oem));
    AddToOutgoingData(recorder::Text(dcSetLabel, GetDefaultLabel(static_cast<TOem>(oem))));
    AddToOutgoingData(recorder::Text(dcShowControlAddTemplate, "Production Test"));
    const CDate date = CApp::i_clock ? CApp::i_clock->GetDate() : CDate();
    const CTime time = CApp::i_clock ? CApp::i_clock->GetTime() : CTime();
    AddToOutgoingData(recorder::SetDate(date));
    AddToOutgoingData(recorder::SetTime(time));
}

// --- Live output ------------------------------------------------------------------

void CVennix1::SetUniverseOut(unsigned universe, unsigned char* channels) {
    if (channels == nullptr) {
        return;
    }
    std::memcpy(m_output + (universe == 0 ? 0u : c_dmx_universe_size), channels, c_dmx_universe_size);
    m_output_timer = c_output_interval;
}

void CVennix1::OnClock(float delta) {
    CCore::OnClock(delta);
    if (m_output_timer < c_output_interval) {
        m_output_timer += delta;
        return;
    }
    // The outputs' master enables are not consulted: the device has none.
    if (MyMaster()) {
        SendOutput();
    }
    m_output_timer = 0.0f;
}

void CVennix1::SendOutput() {
    CCoreCommand command = recorder::Command(dcDmxOutputSetUniverse);
    command.SetSector(m_output);
    SendUnqueued(command);
}

void CVennix1::SetMaster(const CIpAddress& master) {
    if (master == m_master) {
        return;
    }
    m_master = master;
    RefreshMidiCores();
    CApp::Log("Vennix",
              "Master of " + TypeToString(m_type) + " at " + Vennix1Dotted(m_ip) + " is set to " +
                  Vennix1Dotted(master),
              kVennix1LogInfo);
    Notify(ncMaster);
}

// --- Recording upload ---------------------------------------------------------------

void CVennix1::StoreStart(unsigned recording) {
    if (recording < c_recordings) {
        m_upload.Start(recording);
        m_stream.Reset();
    }
}

void CVennix1::StoreFrame(const std::bitset<512>& mask0, const std::bitset<512>& mask1) {
    std::bitset<c_channels> mask;
    for (unsigned c = 0; c < c_dmx_universe_size; ++c) {
        mask[c] = mask0[c];
        mask[c_dmx_universe_size + c] = mask1[c];
    }
    WriteFrame(mask);
    WriteEtx();
    m_upload.AddFrame();
}

void CVennix1::StoreFinish() {
    if (m_upload.GetRecording() < c_recordings) {
        WriteEof();
    }
}

void CVennix1::StorePrepareSend(int recording, const std::string& label, bool loop, unsigned rate) {
    m_upload.Announce(*this, recording, label, loop, rate);
}

void CVennix1::StoreSend() {
    m_upload.SendSector(*this, false);
}

void CVennix1::DumpCue(unsigned cue) {
    std::vector<CCoreCommand> sections;
    for (unsigned s = 0; s < CCoreScene::c_max_section_index; ++s) {
        CCoreCommand command = recorder::Command(dcCueSetSection, static_cast<uint16_t>(cue));
        command.index2 = static_cast<uint16_t>(s);
        command.SetData(m_output + CCoreScene::c_section_size * s, CCoreScene::c_section_size);
        sections.push_back(command);
    }
    AddToOutgoingData(sections);
}

// --- Clock ---------------------------------------------------------------------------

void CVennix1::SetCurrentCalibration(unsigned int raw) {
    const float value = CClockCalibration::FromUnsignedVennix1(raw);
    if (value != m_current_calibration) {
        m_current_calibration = value;
        Notify(ncCoreCalibration);
    }
}

void CVennix1::CalculateRecommendedCalibration() {
    double deviceSpan = 0.0;
    double referenceSpan = 0.0;
    // Equal reference times give no recommendation: the division has no value.
    if (m_calibration.GetSpans(deviceSpan, referenceSpan)) {
        const float ratio = static_cast<float>(deviceSpan) / static_cast<float>(referenceSpan);
        m_recommended_calibration = m_current_calibration - (1.0f - ratio);
    }
    Notify(ncCoreRecommendedCalibration);
}

std::string CVennix1::GetRecommendedCalibrationAsString() const {
    return CClockCalibration::ToTextVennix1(m_recommended_calibration);
}

void CVennix1::StepCalibration(const CCoreCommand& reply) {
    const CTime reference = recorder::ReadTime(reply);
    if (GetState() == dsIdle) {
        m_calibration.Begin(GetDeviceTime(), reference);
        SetState(dsCalibration);
        return;
    }
    m_calibration.End(GetDeviceTime(), reference);
    SetState(dsIdle);
    CalculateRecommendedCalibration();
    Notify(ncCoreCalibrationDone);
}

void CVennix1::SetNrOfRecordings(unsigned int count) {
    if (count != m_nr_of_recordings) {
        m_nr_of_recordings = count;
        UpdateProxy(GetIndex(), TCmdCommand::ccGetNrOfRecordings, CArg(count));
    }
}

void CVennix1::SetDate(const CDate& date) {
    if (date != m_date) {
        m_date = date;
        UpdateProxy(GetIndex(), TCmdCommand::ccGetDate, CArg(date));
    }
}

void CVennix1::SetTime(const CTime& time) {
    if (time != GetDeviceTime()) {
        CCore::SetTime(time);
        UpdateProxy(GetIndex(), TCmdCommand::ccGetTime, CArg(time));
    }
}

// --- Replies -------------------------------------------------------------------------

void CVennix1::ParseIncomingData(const CCoreCommand& reply) {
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

void CVennix1::ParseOrvelDiscoverReply(const CCoreCommand& reply) {
    CCore::ParseOrvelDiscoverReply(reply);
    if (reply.length < c_identity_clock_end) {
        return;
    }
    const unsigned char* at = reply.data + c_identity_clock;
    CDate date;
    // Out-of-range values are kept as the device sent them.
    date.SetYear(static_cast<TYear>(ByteReadLe16(at)));
    date.SetMonth(at[2]);
    date.SetDay(at[3]);
    SetDate(date);
    SetTime(CTime(at[4], at[5], at[6]));
}

std::string CVennix1::MidiLogLine(const CCoreCommand& reply) {
    std::string line = "ProcessIncomingMidi(" + std::to_string(reply.length);
    char byte[8];
    for (unsigned i = 0; i < reply.length; ++i) {
        std::snprintf(byte, sizeof byte, ", 0x%02X", reply.data[i]);
        line += byte;
    }
    return line + ")";
}

void CVennix1::ProcessIncomingMidi(const CCoreCommand& reply) {
    CApp::Log("Vennix", MidiLogLine(reply), kVennix1LogMidi);
    if (reply.length != 0) {
        FeedMidi(reply.data, reply.length);
    }
}

void CVennix1::ProcessIncomingTimecode(const CCoreCommand& reply) {
    if (reply.length != kVennix1SmpteSize) {
        return;
    }
    const unsigned source = reply.data[0];
    if (source != kVennix1SourceSmpte && source != kVennix1SourceMtc) {
        return;
    }
    CTimecode& timecode = source == kVennix1SourceSmpte ? m_smpte : m_mtc;
    timecode.SetHour(reply.data[2]);
    timecode.SetMinute(reply.data[3]);
    timecode.SetSecond(reply.data[4]);
    // A frame beyond a byte is no frame; it is held where SetFrame ignores it.
    const unsigned frame = ByteReadLe16(reply.data + 5) / kVennix1FrameTenths;
    timecode.SetFrame(static_cast<unsigned char>(std::min(frame, 255u)));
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

// --- Factory defaults -------------------------------------------------------------------

std::vector<CCoreCommand> CVennix1::GetEraseCommands() {
    std::vector<CCoreCommand> list = CCore::GetEraseCommands();
    for (const auto& part : {GetEraseCommandsConsole(), GetEraseCommandsRecorder(), GetEraseCommandsShowControl(),
                             GetEraseCommandsSettings()}) {
        list.insert(list.end(), part.begin(), part.end());
    }
    return list;
}

std::vector<CCoreCommand> CVennix1::GetEraseCommandsConsole() const {
    using namespace recorder;
    std::vector<CCoreCommand> list = {Unsigned(dcConsoleSetRouteToDmx, 1), Unsigned(dcConsoleSetRouteToArtnet, 0)};
    for (uint16_t i = 0; i < kVennix1Cues; ++i) {
        list.push_back(Text(dcCueSetLabel, "", i));
        list.push_back(Unsigned(dcCueSetFade, 0, i));
        list.push_back(Unsigned(dcCueSetHold, 0, i));
        list.push_back(Unsigned(dcCueSetLinkForward, kVennix1NoLink, i));
        list.push_back(Unsigned(dcCueSetLinkBack, kVennix1NoLink, i));
        list.push_back(Vennix1Carried(list, dcCueClearChannels));
    }
    for (uint16_t i = 0; i < kVennix1Groups; ++i) {
        list.push_back(Text(dcGroupSetLabel, "", i));
        list.push_back(Vennix1Carried(list, dcGroupClearChannels));
    }
    return list;
}

std::vector<CCoreCommand> CVennix1::GetEraseCommandsRecorder() const {
    using namespace recorder;
    std::vector<CCoreCommand> list = {
        Command(dcRecorderStopAll),
        Unsigned(dcRecorderSetRouteToDmx, 1),
        Unsigned(dcRecorderSetRouteToArtnet, 0),
        Unsigned(dcRecorderSetMemories, c_recordings),
        Unsigned(dcRecorderSetTrigger, 0),
        Unsigned(dcRecorderSetSampleRate, kVennix1SampleRate),
        Text(dcRecorderSetSource, "dmx"),
        Text(dcRecorderSetPrecedence, "HTP"),
    };
    for (uint16_t r = 0; r < c_recordings; ++r) {
        list.push_back(Text(dcRecordingSetLabel, "", r));
        list.push_back(Unsigned(dcRecordingSetLoop, CRecording::c_default_loop, r));
        list.push_back(Unsigned(dcRecordingSetTimecode, CRecording::c_default_timecode, r));
        list.push_back(Text(dcRecordingSetTimecodeOffset, "00:00:00.00", r));
        list.push_back(Unsigned(dcRecordingClear, 0, r));
    }
    return list;
}

std::vector<CCoreCommand> CVennix1::GetEraseCommandsShowControl() const {
    using namespace recorder;
    return {Command(dcShowControlClear), Unsigned(dcShowControlSetRouteToDmx, 1),
            Unsigned(dcShowControlSetRouteToArtnet, 0), Unsigned(dcShowControlSetDmxAddress, 0)};
}

std::vector<CCoreCommand> CVennix1::GetEraseCommandsSettings() const {
    using namespace recorder;
    std::vector<CCoreCommand> list = {
        Unsigned(dcSettingsSetArtnetSubnetInB, 3),
        Unsigned(dcSettingsSetArtnetSubnetOutB, 1),
        Unsigned(dcSettingsSetDuplicate, 0),
        Unsigned(dcSettingsSetLatitude, kVennix1Latitude),
        Unsigned(dcSettingsSetLongitude, kVennix1Longitude),
        Unsigned(dcSettingsSetUtc, 1),
        Text(dcSettingsSetSunriseOffset, "00:00"),
        Text(dcSettingsSetSunsetOffset, "00:00"),
    };
    list.push_back(Vennix1Carried(list, dcSettingsClearScratchpad));
    for (const CCoreCommand& command :
         {Text(dcSettingsSetDSTMode, "Disabled"), Text(dcSettingsSetTimecodeSource, "SMPTE"),
          Text(dcSettingsSetTimecodeFps, "SMPTE (30fps)"), Unsigned(dcSettingsSetTimecodeOutputMtc, 0),
          Unsigned(dcSettingsSetTimecodeOutputOsc, 0), Unsigned(dcSettingsSetTimecodeOutputArtnet, 0)}) {
        list.push_back(command);
    }
    return list;
}
