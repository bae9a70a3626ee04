// Feeds sequences of device replies to device objects as their link and the
// engine thread would: each datagram is decoded by the codec, offered to the
// acknowledgement rule with a few commands queued, queued as incoming and
// parsed. Input: one byte that picks the device class, then datagrams, each
// led by its length as a 16-bit little-endian number. The same byte picks the
// transfer the device is in: none, firmware prepare, firmware upload or restore.
// The same replies meet a firmware upload thread's queue of a prepare and
// three chunks, as its transmit loop offers them. A Vennix3 is also put into
// its own packet transfers by the same byte. GPI lists name the devices'
// address, so that their GPI reports run actions: the two GPI templates on
// the playbacks, and the device tasks on a Bramble of the engine's own at
// that address, a GPI refresh of its inputs among them.

#include "FuzzEngine.h"
#include "app/CmdItem.h"
#include "base/Base64.h"
#include "base/Time.h"
#include "engine/device/BaseUpgradeThread.h"
#include "engine/device/Bramble.h"
#include "engine/device/BrambleTester.h"
#include "engine/device/Core.h"
#include "engine/device/CoreManager.h"
#include "engine/device/CoreNetSettings.h"
#include "engine/device/CoreStorage.h"
#include "engine/device/DeviceContext.h"
#include "engine/device/Dorrit.h"
#include "engine/device/Ombra.h"
#include "engine/device/OmbraTester.h"
#include "engine/device/PennantPi.h"
#include "engine/device/Posset.h"
#include "engine/device/Quillon.h"
#include "engine/device/Trellis.h"
#include "engine/device/TrellisTester.h"
#include "engine/device/Vennix1.h"
#include "engine/device/Vennix2.h"
#include "engine/device/Vennix3.h"
#include "engine/device/VennixTester.h"
#include "engine/device/Welkin.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// The discard port on loopback: nothing listens there.
constexpr uint16_t c_fuzz_replies_unheard_port = 9;
constexpr std::size_t c_fuzz_replies_max_datagram = 2048;
constexpr float c_fuzz_replies_delta = 0.025f;

// A device object with its link running, as the device types start it.
class CFuzzLinkedCore : public CCore {
public:
    CFuzzLinkedCore(CEventSink* actions, const CIpAddress& address, TCoreType type)
        : CCore(nullptr, actions, address, type) {
        StartLink("FuzzCoreThread");
    }
    ~CFuzzLinkedCore() override { StopLink(); }
};

// The upload thread's queue for the replies to meet: its image is read from
// the descriptor once, for reading, parsing and decoding it again took a
// quarter of every input's time; each input still prepares the queue anew.
class CFuzzRepliesUploader : public CBaseUpgradeThread {
public:
    using CBaseUpgradeThread::CBaseUpgradeThread;
    ~CFuzzRepliesUploader() override { StopThread(); }
    CFuzzRepliesUploader(const CFuzzRepliesUploader&) = delete;
    CFuzzRepliesUploader& operator=(const CFuzzRepliesUploader&) = delete;

    bool LoadFirmware(const std::string& path, std::vector<unsigned char>& image) override {
        if (m_image.empty() && !CBaseUpgradeThread::LoadFirmware(path, m_image)) {
            return false;
        }
        image = m_image;
        return true;
    }

private:
    std::vector<unsigned char> m_image;
};

// A device task of the engine's Bramble at the devices' address.
void FuzzRepliesDeviceTask(CAction& action, TActionTaskType type, const CIpAddress& address, TActionTaskFeature feature,
                           TActionTaskFunction function, const CArg& parameter1 = CArg(),
                           const CArg& parameter2 = CArg()) {
    CActionTask* task = action.Add(type, -1, true);
    task->SetIdentifier(CArg(address));
    task->SetFeature(feature);
    task->SetFunction(function);
    if (parameter1.GetType() != arUnknown) {
        task->SetParameter1(parameter1);
    }
    if (parameter2.GetType() != arUnknown) {
        task->SetParameter2(parameter2);
    }
}

// The GPI lists; returns the engine's own Bramble.
CCore* FuzzRepliesGpiLists(CEngine& engine, const CIpAddress& address) {
    CActionManager& actions = *engine.GetActionManager();
    auto bramble = std::make_unique<CBramble>(engine.GetCoreManager(), &actions, address, dtBramble2);
    CCore* own = bramble.get();
    engine.GetCoreManager()->Add(std::move(bramble));
    for (TActionTemplate value : {atGpiToDashboardPlaybackButton, atGpiPlaybackFaderWithDimmer}) {
        actions.Add(value, -1, true)->SetIdentifier(CArg(address));
    }
    CActionlist* list = actions.Add(asGpi, -1, true);
    list->SetIdentifier(CArg(address));
    CAction* action = list->Add(tstUnknown, -1, true);
    // A press of input 2: the refresh raises the engine's Bramble's open
    // inputs, which do not run the refresh again. A refresh that calls itself
    // costs the fuzzer tenfold and is covered by the tests.
    CActionTrigger trigger(attChannel, afDown);
    trigger.SetValue(CArg(2u));
    action->SetTrigger(trigger, true);
    FuzzRepliesDeviceTask(*action, attGpo, address, atfePort, atfuPulse, CArg(3u), CArg(CTime(0.05)));
    FuzzRepliesDeviceTask(*action, attGpo, address, atfePort, atfuControl, CArg(4u));
    FuzzRepliesDeviceTask(*action, attGpo, address, atfeBinary, atfuControl);
    FuzzRepliesDeviceTask(*action, attLed, address, atfeSet, atfuControl, CArg(1u));
    FuzzRepliesDeviceTask(*action, attSerial, address, atfeSend, atfuSet, CArg(std::string("gpi")));
    FuzzRepliesDeviceTask(*action, attGpi, address, atfeRefresh, atfuSet);
    return own;
}

struct CFuzzRepliesWorld {
    CFuzzRepliesWorld() {
        FuzzPrepareProcess("device_replies");
        CIpAddress unheard("127.0.0.1");
        unheard.SetPort(c_fuzz_replies_unheard_port);
        CCoreNetSettings::i_settings.broadcast_address = unheard;
        CCoreNetSettings::i_settings.broadcast_port = c_fuzz_replies_unheard_port;
        engine = std::make_unique<CFuzzEngine>();
        // The later device types add their classes here.
        devices.push_back(std::make_unique<CFuzzLinkedCore>(engine->GetActionManager(), unheard, dtVennix2));
        devices.push_back(std::make_unique<CQuillon>(nullptr, engine->GetActionManager(), unheard, dtQuillon));
        devices.push_back(std::make_unique<CVennix1>(nullptr, engine->GetActionManager(), unheard));
        devices.push_back(std::make_unique<CVennix2>(nullptr, engine->GetActionManager(), unheard));
        // The recording base alone, without a link of its own.
        devices.push_back(std::make_unique<CCoreStorage>(nullptr, engine->GetActionManager(), unheard, dtWelkin));
        devices.push_back(std::make_unique<CVennix3>(nullptr, engine->GetActionManager(), unheard));
        // The device-type classes.
        CEventSink* actions = engine->GetActionManager();
        devices.push_back(std::make_unique<CPosset>(nullptr, actions, unheard, dtSkarn1));
        devices.push_back(std::make_unique<CDorrit>(nullptr, actions, unheard));
        devices.push_back(std::make_unique<COmbra>(nullptr, actions, unheard));
        devices.push_back(std::make_unique<CBramble>(nullptr, actions, unheard, dtBramble2));
        devices.push_back(std::make_unique<CPennantPi>(nullptr, actions, unheard));
        devices.push_back(std::make_unique<CTrellis>(nullptr, actions, unheard));
        devices.push_back(std::make_unique<CWelkin>(nullptr, actions, unheard));
        devices.push_back(std::make_unique<CVennixTester>(nullptr, actions, unheard));
        devices.push_back(std::make_unique<CBrambleTester>(nullptr, actions, unheard));
        devices.push_back(std::make_unique<CTrellisTester>(nullptr, actions, unheard));
        devices.push_back(std::make_unique<COmbraTester>(nullptr, actions, unheard));
        // Timecode and MIDI go on to the engine's managers.
        for (auto& device : devices) {
            device->SetManagers(
                {.root = engine.get(), .midi = engine->GetMidiManager(), .timecode = engine->GetTimecodeManager()});
        }
        own_bramble = FuzzRepliesGpiLists(*engine, unheard);
        WriteFirmware();
    }
    // A small valid image for the upgrade states.
    void WriteFirmware() {
        const std::filesystem::path folder = FuzzScratchFolder("fuzz-replies");
        firmware = folder / "firmware.xml";
        std::ofstream(firmware) << "<firmware format=\"1.0.0\">AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=</firmware>";
        // 2500 bytes: chunks of 1024, 1024 and 452.
        upload = folder / "upload.xml";
        std::ofstream(upload) << "<firmware>" << CBase64::Encode(std::vector<unsigned char>(2500, 0x5A))
                              << "</firmware>";
    }
    std::filesystem::path firmware;
    std::filesystem::path upload;
    CFuzzRepliesUploader uploader{dtVennix3, CIpAddress("127.0.0.1:9")};
    std::unique_ptr<CFuzzEngine> engine;
    std::vector<std::unique_ptr<CCore>> devices;
    // Owned by the engine's device manager.
    CCore* own_bramble = nullptr;
};

CFuzzRepliesWorld& FuzzRepliesWorld() {
    static CFuzzRepliesWorld world;
    return world;
}

CCoreCommand FuzzRepliesCommand(TCoreCommand type, const std::vector<unsigned char>& payload) {
    CCoreCommand command;
    command.type = type;
    command.SetData(payload);
    return command;
}

// A get, a set, a verify and an extended set, for the rule to weigh.
void FuzzRepliesQueue(CCore& core) {
    core.ClearOutgoingData();
    core.AddToOutgoingData(FuzzRepliesCommand(dcGetLabel, {}));
    core.AddToOutgoingData(FuzzRepliesCommand(dcSetLabel, {'A', 'b', 0}));
    core.AddToOutgoingData(FuzzRepliesCommand(dcFirmwareVerify, {1, 2, 3, 4}));
    CCoreCommand notes = FuzzRepliesCommand(dcSetNotes, {});
    notes.SetExtendLengthData(std::vector<unsigned char>(600, 'n'));
    core.AddToOutgoingData(notes);
}

// Puts the device into one of the transfers the firmware replies meet.
void FuzzRepliesTransfer(CCore& core, unsigned pick, const std::filesystem::path& firmware) {
    core.SetAbortRequest(false);
    core.SetFirmwareState(fsIdle);
    core.SetState(dsIdle);
    const unsigned transfer = pick % 4;
    if (transfer == 1 || transfer == 2) {
        core.Upgrade(firmware);
        core.TakeFirmwareFile(true);
    }
    if (transfer == 2) {
        CCoreCommand ready;
        ready.type = dcFirmwarePrepare;
        ready.SetUnsigned(0x3F800000u); // 1.0f
        core.ParseIncomingData(ready);
        core.TakeFirmwareFile(true);
    }
    if (transfer == 3) {
        core.Restore(firmware, 0xFFFFFFFFu);
    }
}

// A Vennix3 in one of its own states: old (1.8) or new (1.22) firmware, and
// no transfer, a backup announced as 2500 bytes, a restore of 2049 bytes
// or a firmware transfer of 2500 bytes prepared.
enum TFuzzRepliesVennix3Transfer { frvNone, frvBackup, frvRestore, frvFirmware, frvCount };

void FuzzRepliesVennix3(CVennix3& core, unsigned pick, const std::filesystem::path& folder,
                        const std::filesystem::path& firmware) {
    static const std::filesystem::path restore = [&folder] {
        const std::filesystem::path path = folder / "restore.xml";
        std::string text = "<core device=\"Vennix3\"><notes>";
        text.append(2049 - text.size() - 15, 'n');
        std::ofstream(path) << text << "</notes></core>";
        return path;
    }();
    CCmdItem abort(TCmdRecepient::Core, TCmdCommand::ccAbort);
    core.Receive(abort);
    core.SetVersionFirmware(pick % 2 == 0 ? CVersion(1, 8, 0) : CVersion(1, 22, 0));
    switch (static_cast<TFuzzRepliesVennix3Transfer>((pick / 2) % frvCount)) {
    case frvBackup: {
        CCmdItem backup(TCmdRecepient::Core, TCmdCommand::ccBackup);
        backup.SetArgument1(CArg((folder / "backup.xml").string()));
        core.Receive(backup);
        CCoreCommand prepare;
        prepare.type = dcBackupPrepare;
        prepare.SetUnsigned(2500);
        core.ParseIncomingData(prepare);
        break;
    }
    case frvRestore:
        core.PrepareData(restore.string(), true);
        break;
    case frvFirmware:
        core.PrepareData(firmware.string(), false);
        break;
    default:
        break;
    }
}

// An acknowledgement takes exactly the front command and moves the progress on.
void FuzzRepliesUpload(CFuzzRepliesUploader& uploader, const CCoreCommand& reply) {
    const std::size_t before = uploader.GetQueue().size();
    const bool taken = uploader.Process(reply);
    const std::size_t after = uploader.GetQueue().size();
    const float progress = uploader.GetProgress();
    if (after != before - (taken ? 1 : 0) || (taken && before == 0) || progress < 0.0f || progress > 1.0f) {
        std::abort();
    }
}

} // namespace

// The world is built before the first input and lives across all of them.
// Each input leaves entries in the queues it filled, which the next input
// empties, and the link thread of the linked device allocates as it sends
// at any moment: libFuzzer counted more allocations than frees after most
// inputs, ran each of them again and scanned the heap for a leak, which
// halved the rate. What no pointer reaches is still reported at exit.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    FuzzWithoutLeakChecksPerInput(argc, argv);
    FuzzRepliesWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    CFuzzRepliesWorld& world = FuzzRepliesWorld();
    CCore& core = *world.devices[data[0] % world.devices.size()];
    FuzzRepliesTransfer(core, data[0] / world.devices.size(), world.firmware);
    if (auto* vennix3 = dynamic_cast<CVennix3*>(&core)) {
        // Its own states abort the transfer the byte gave it, so they take
        // the whole pick: a quarter of it, with this many classes, never
        // reached the restore and firmware states.
        FuzzRepliesVennix3(*vennix3, data[0] / world.devices.size(), world.firmware.parent_path(), world.upload);
    }
    FuzzRepliesQueue(core);
    if (!world.uploader.Prepare(world.upload.string())) {
        std::abort();
    }
    std::size_t at = 1;
    while (at + 2 <= size) {
        const std::size_t length = std::min<std::size_t>(data[at] | data[at + 1] << 8, c_fuzz_replies_max_datagram);
        at += 2;
        const std::size_t taken = std::min(length, size - at);
        // Exactly the datagram's bytes, so that reading past them is caught.
        std::vector<uint8_t> bytes(data + at, data + at + taken);
        at += taken;
        CCoreCommand reply;
        if (!reply.FromDatagram(bytes.data(), bytes.size())) {
            continue;
        }
        FuzzRepliesUpload(world.uploader, reply);
        core.RemoveFirstCommandIfMatchesReply(reply);
        core.AddToIncomingData(reply);
        if (reply.type == dcDmxInputGetUniverse) {
            core.ProcessIncomingUniverse(reply);
        }
        core.ReadIncomingData();
    }
    core.OnClock(c_fuzz_replies_delta);
    core.ClearOutgoingData();
    // The pulses count down; what the actions queued and reported is let go,
    // so that no later input handles it again.
    world.engine->GetActionManager()->OnClock(c_fuzz_replies_delta);
    world.own_bramble->ClearOutgoingData();
    world.engine->DrainToGui([](const CCmdMacro&) {});
    return 0;
}
