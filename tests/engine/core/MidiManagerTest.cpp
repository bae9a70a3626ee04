/*
 * Tests the MIDI manager and its two device slots against a fake port library: which names are
 * listed, which ports a slot opens, what the options keep and what the GUI is told. Most tests
 * call Start() to build an engine with given ports and stored names, then act on the manager
 * directly or send a command through Route(). Results are read from the fake's record of calls and
 * open ports, and from the engine's queue to the GUI. Notices() and Replies() both empty that
 * queue, so whichever runs first discards what the other would have returned. The fake's state is
 * static and outlives a test, so the fixture resets it. The last test runs the real engine thread
 * and has to poll for its results.
 */
#include "engine/input/MidiManager.h"
#include "base/Device.h"
#include "engine/TestEngine.h"
#include "engine/common/Options.h"
#include "engine/device/CoreManager.h"
#include "engine/input/MidiDevice.h"
#include "support/FakeMidiBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using TPort = CFakeMidiBackend::SPort;

// The fields not named keep their defaults, which make a port that has a description and opens
// without failing. Tests that need a faulty port spell out its fields instead.
TPort In(const std::string& name) {
    return {.name = name, .input = true};
}
TPort Out(const std::string& name) {
    return {.name = name, .output = true};
}

// A change notice the engine queued for the GUI.
struct SNotice {
    TCmdRecepient recipient;
    int index;
    // The first argument of the notice, which tells what changed.
    unsigned code;
    // Lets whole vectors of notices be compared, so the tests also check their order and that
    // there are no extra ones.
    bool operator==(const SNotice&) const = default;
};

// Empties the whole queue but returns only the notices of the MIDI manager and its slots. A bare
// call serves to forget what has happened so far.
std::vector<SNotice> Notices(CEngine& engine) {
    std::vector<SNotice> notices;
    engine.DrainToGui([&](const CCmdMacro& macro) {
        for (unsigned n = 0; n < macro.GetCount(); ++n) {
            const CCmdItem& item = macro.GetItem(n);
            const TCmdRecepient kind = item.GetRecepient();
            if (item.GetCommand() == TCmdCommand::Notify &&
                (kind == TCmdRecepient::MidiManager || kind == TCmdRecepient::MidiDevice)) {
                notices.push_back({kind, item.GetIndex(), item.GetArgument1().GetUnsigned()});
            }
        }
    });
    return notices;
}

// The replies the engine queued for the GUI, other than notices.
std::vector<CCmdItem> Replies(CEngine& engine) {
    // Also drains everything, so notices that are still waiting are lost here. Tests call it once
    // before their requests to start from an empty queue.
    std::vector<CCmdItem> replies;
    engine.DrainToGui([&](const CCmdMacro& macro) {
        for (unsigned n = 0; n < macro.GetCount(); ++n) {
            if (macro.GetItem(n).GetCommand() != TCmdCommand::Notify) {
                replies.push_back(macro.GetItem(n));
            }
        }
    });
    return replies;
}

// Index -1 addresses the manager itself or no entry at all, while slots and list entries count
// from 0.
CCmdItem Item(TCmdRecepient kind, TCmdCommand command, int index = -1) {
    CCmdItem item(kind, command);
    item.SetIndex(index);
    return item;
}

// Handles the command on the calling thread, so its replies and notices can be read as soon as
// this returns.
void Route(CEngine& engine, const CCmdItem& item) {
    CCmdMacro macro;
    macro.Add(item);
    engine.HandleCommand(macro);
}

// Index -1 marks these as notices about the manager. Notices about a slot carry the recipient
// MidiDevice and the slot's number.
const SNotice c_slot_added{TCmdRecepient::MidiManager, -1, ncList};
const SNotice c_inputs_changed{TCmdRecepient::MidiManager, -1, ncMidiInputs};
const SNotice c_outputs_changed{TCmdRecepient::MidiManager, -1, ncMidiOutputs};

class MidiManager : public testing::Test {
protected:
    void TearDown() override {
        // The engine closes its streams and shuts the library down as it goes, so it must be gone
        // before the fake is reset. The factory is set again because one test switches to the real
        // library.
        m_engine.reset();
        CMidiBackend::SetFactory(&CFakeMidiBackend::Create);
        CFakeMidiBackend::Reset();
    }

    // An engine root whose slots were built with these ports and stored
    // names. The settings of an earlier test find no port to open.
    CTestEngine& Start(std::vector<TPort> ports, const CBaseMidiDevice& slot0 = {}, const CBaseMidiDevice& slot1 = {}) {
        // The first reset leaves no ports while the engine is built, so names saved by an earlier
        // test open nothing. The second brings in the wanted ports with a fresh record, and
        // Refresh() then builds the slots from the stored names. The opens that a test counts
        // therefore come from that refresh alone.
        CFakeMidiBackend::Reset();
        m_engine = std::make_unique<CTestEngine>();
        CFakeMidiBackend::Reset(std::move(ports));
        // Both slots are written each time, so a default argument also wipes a name left in the
        // settings.
        m_engine->GetOptions()->SetMidiDevice(0, slot0);
        m_engine->GetOptions()->SetMidiDevice(1, slot1);
        Midi().Refresh();
        // Drops the notices of the build, so a test sees only those it causes itself.
        Notices(*m_engine);
        return *m_engine;
    }
    CMidiManager& Midi() { return *m_engine->GetMidiManager(); }
    // Refresh() replaces the slots, so a reference from here must not be kept across it.
    CMidiDevice& Slot(unsigned n) { return *Midi().GetItem(n); }

    std::unique_ptr<CTestEngine> m_engine;
};

CBaseMidiDevice Names(const std::string& input, const std::string& output, const std::string& map = "") {
    CBaseMidiDevice names;
    names.SetInput(input);
    names.SetOutput(output);
    names.SetMap(map);
    return names;
}

// The computer's own library; CI has no sound hardware and so no sequencer.
TEST_F(MidiManager, RealLibraryWithoutSoundHardwareListsNothingAndKeepsTwoSlots) {
    // This is the device file of the ALSA sequencer. Where it exists, the port lists depend on the
    // computer and the empty lists expected below would not hold.
    if (std::filesystem::exists("/dev/snd/seq")) {
        GTEST_SKIP() << "this computer has a MIDI sequencer";
    }
    // Without a factory the manager uses the real library; TearDown() puts the fake back.
    CMidiBackend::SetFactory(nullptr);
    {
        // The engine is local to this block so that it is destroyed while the real library is
        // still the chosen one.
        CTestEngine engine;
        CMidiManager& midi = *engine.GetMidiManager();
        EXPECT_TRUE(midi.GetInputs().empty());
        EXPECT_TRUE(midi.GetOutputs().empty());
        Replies(engine);
        for (TCmdCommand command : {TCmdCommand::GetCount, TCmdCommand::GetCountInput, TCmdCommand::GetCountOutput}) {
            Route(engine, Item(TCmdRecepient::MidiManager, command));
        }
        const std::vector<CCmdItem> replies = Replies(engine);
        ASSERT_EQ(replies.size(), 3u);
        // The two slots exist even when there is no port at all.
        EXPECT_EQ(replies[0].GetArgument1().GetUnsigned(), 2u);
        EXPECT_EQ(replies[1].GetArgument1().GetUnsigned(), 0u);
        EXPECT_EQ(replies[2].GetArgument1().GetUnsigned(), 0u);

        engine.GetOptions()->SetMidiDevice(1, Names("Nowhere In", "Nowhere Out"));
        // Refreshing twice shows that slots are replaced and not added, and that names without a
        // matching port survive.
        Route(engine, Item(TCmdRecepient::MidiManager, TCmdCommand::Refresh));
        Route(engine, Item(TCmdRecepient::MidiManager, TCmdCommand::Refresh));
        ASSERT_EQ(midi.GetCountDevice(), 2u);
        EXPECT_EQ(midi.GetItem(1)->GetInput(), "Nowhere In");
        EXPECT_EQ(midi.GetItem(1)->GetOutput(), "Nowhere Out");
        EXPECT_EQ(midi.GetItem(1)->GetInputStream(), nullptr);
    }
}

// One set of ports and the names expected in each direction, in order.
struct SListCase {
    const char* what;
    std::vector<TPort> ports;
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
};

TEST_F(MidiManager, ListsThePortsOfEachDirectionInTheLibrarysOrder) {
    const std::string long_name(1000, 'x');
    std::vector<TPort> many;
    std::vector<std::string> many_names;
    for (unsigned n = 0; n < 200; ++n) {
        many.push_back(In("Port " + std::to_string(n)));
        many_names.push_back("Port " + std::to_string(n));
    }
    std::string latin1;
    std::string utf8;
    // Builds a name of all byte values except 0, which would end a C string, along with its UTF-8
    // form. Bytes from 0x80 on become two: 0xE9 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9, the
    // same pair as in the "latin-1" case below.
    for (unsigned byte = 1; byte < 256; ++byte) {
        latin1 += static_cast<char>(byte);
        if (byte < 0x80) {
            utf8 += static_cast<char>(byte);
        } else {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    // A port without a description is left out, but one with a null name is listed as an empty
    // string. Equal names are both kept, and a port that goes both ways appears in both lists.
    const std::vector<SListCase> cases = {
        {"none", {}, {}, {}},
        {"directions", {In("A"), Out("B"), {.name = "C", .input = true, .output = true}}, {"A", "C"}, {"B", "C"}},
        {"no description", {In("A"), {.name = "Gone", .input = true, .described = false}, In("B")}, {"A", "B"}, {}},
        {"latin-1", {In("Caf\xE9")}, {"Caf\xC3\xA9"}, {}},
        {"every byte", {Out(latin1)}, {}, {utf8}},
        {"null name", {{.name = "", .input = true, .null_name = true}}, {""}, {}},
        {"long name", {In(long_name)}, {long_name}, {}},
        {"same name twice", {In("Twin"), In("Twin")}, {"Twin", "Twin"}, {}},
        {"200 ports", many, many_names, {}},
    };
    for (const SListCase& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.ports);
        EXPECT_EQ(Midi().GetInputs(), c.inputs);
        EXPECT_EQ(Midi().GetOutputs(), c.outputs);
    }
}

TEST_F(MidiManager, ListsTheDevicesThatCarryMidiAfterThePorts) {
    CTestEngine& engine = Start({In("Fake In"), Out("Fake Out")});
    CCoreManager& devices = *engine.GetCoreManager();
    // The devices are only queued here; the OnClock() call below takes them in.
    devices.QueueFoundDevice(CDevice{CIpAddress("127.0.0.9:7000"), CVersion(1, 2, 3), "Vennix2"});
    devices.QueueFoundDevice(CDevice{CIpAddress("127.0.0.8:7000"), CVersion(1, 2, 3), "Trellis"});
    devices.QueueFoundDevice(CDevice{CIpAddress("127.0.0.7:7000"), CVersion(1, 2, 3), "Welkin"});
    devices.OnClock(0.025f);
    EXPECT_EQ(Midi().GetInputs(), (std::vector<std::string>{"Fake In", "127.0.0.7", "127.0.0.9"}));
    EXPECT_EQ(Midi().GetOutputs(), (std::vector<std::string>{"Fake Out", "127.0.0.7", "127.0.0.9"}));
    devices.Clear();
}

TEST_F(MidiManager, NotifiesAListOnlyWhenItChanged) {
    CTestEngine& engine = Start({In("A"), Out("B")});
    struct SCase {
        const char* what;
        std::vector<TPort> ports;
        std::vector<SNotice> notices;
    };
    // Each case is compared with the ports the case before it left behind, so their order matters.
    // The third keeps the input "a" of the second and therefore reports only the outputs.
    const std::vector<SCase> cases = {
        {"unchanged", {In("A"), Out("B")}, {}},
        {"an input renamed by one byte", {In("a"), Out("B")}, {c_inputs_changed}},
        {"an output added", {In("a"), Out("B"), Out("C")}, {c_outputs_changed}},
        {"both gone", {}, {c_inputs_changed, c_outputs_changed}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CFakeMidiBackend::SetPorts(c.ports);
        // This reads the lists again without rebuilding the slots, so no notices about slots mix
        // in.
        Midi().RefreshCores();
        EXPECT_EQ(Notices(engine), c.notices);
    }
}

TEST_F(MidiManager, ListsAnswerTheNameAtTheIndexAndIgnoreOthers) {
    CTestEngine& engine = Start({In("In 0"), Out("Out 0"), In("In 1")});
    Replies(engine);
    // The index counts within the list of one direction and is not the port's number: input 1 is
    // "In 1", which is port 2 of the library. Indices 2 and -1 lie outside the list and get no
    // reply.
    for (int index : {1, 2, -1}) {
        Route(engine, Item(TCmdRecepient::MidiInput, TCmdCommand::GetLabel, index));
    }
    Route(engine, Item(TCmdRecepient::MidiOutput, TCmdCommand::GetInput, 0));
    // There is only one output, so this request stays unanswered and two replies remain in all.
    Route(engine, Item(TCmdRecepient::MidiOutput, TCmdCommand::GetInput, 1));
    const std::vector<CCmdItem> replies = Replies(engine);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].GetRecepient(), TCmdRecepient::MidiInput);
    EXPECT_EQ(replies[0].GetIndex(), 1);
    EXPECT_EQ(replies[0].GetArgument1().GetString(), "In 1");
    EXPECT_EQ(replies[1].GetRecepient(), TCmdRecepient::MidiOutput);
    EXPECT_EQ(replies[1].GetArgument1().GetString(), "Out 0");
}

TEST_F(MidiManager, RebuildingRestartsTheLibraryAndMakesTwoSlots) {
    CTestEngine& engine = Start({In("Fake In"), Out("Fake Out")}, Names("Fake In", "Fake Out"));
    // The record already holds the calls made by Start(), so only those after this point are
    // compared.
    const size_t before = CFakeMidiBackend::Snapshot().calls.size();
    Midi().Refresh();
    // The old slots close their streams before the library restarts.
    const std::vector<std::string> calls = CFakeMidiBackend::Snapshot().calls;
    EXPECT_EQ(std::vector<std::string>(calls.begin() + static_cast<long>(before), calls.end()),
              (std::vector<std::string>{"close 0", "close 1", "terminate", "initialise", "open 0", "open 1"}));
    // The slot's own notices come first, as its ports open before the manager reports it as added.
    // Slot 1 has no names and so causes just the second c_slot_added.
    EXPECT_EQ(Notices(engine), (std::vector<SNotice>{{TCmdRecepient::MidiDevice, 0, ncMidiInputs},
                                                     {TCmdRecepient::MidiDevice, 0, ncMidiOutputs},
                                                     c_slot_added,
                                                     c_slot_added}));
    // Two slots are the limit: a further Add() returns null and tells the GUI nothing.
    EXPECT_EQ(Midi().Add(), nullptr);
    EXPECT_EQ(Midi().GetCountDevice(), 2u);
    EXPECT_TRUE(Notices(engine).empty());
}

TEST_F(MidiManager, ANewSlotOpensItsStoredPortsInputFirst) {
    // The output is port 0 and the input port 1, so the order of the opens below comes from the
    // slot and not from the port numbers.
    Start({Out("Fake Out"), In("Fake In")}, {}, Names("Fake In", "Fake Out", "Launch"));
    const CFakeMidiBackend::SRecord record = CFakeMidiBackend::Snapshot();
    ASSERT_EQ(record.opens.size(), 2u);
    EXPECT_EQ(record.opens[0].id, 1);
    EXPECT_TRUE(record.opens[0].input);
    EXPECT_EQ(record.opens[0].buffer, 32);
    EXPECT_EQ(record.opens[1].id, 0);
    EXPECT_FALSE(record.opens[1].input);
    EXPECT_EQ(record.opens[1].buffer, 1);
    EXPECT_EQ(record.opens[1].latency, 0);
    EXPECT_EQ(Slot(1).GetMap(), "Launch");
    EXPECT_EQ(Slot(0).GetInputStream(), nullptr);

    // Applying them changes nothing of the settings.
    COptions& options = *m_engine->GetOptions();
    // Saving clears the modified mark. If building the slots wrote the names back as a change, the
    // mark would be set again after the refresh.
    ASSERT_TRUE(options.Save());
    Midi().Refresh();
    EXPECT_FALSE(options.GetModified());
    EXPECT_EQ(options.GetMidiDevice(1), Names("Fake In", "Fake Out", "Launch"));
}

TEST_F(MidiManager, ANameOpensThePortOfThatNameLetterCaseAside) {
    // The name "Fake In" belongs to input port 0 and to output port 2, so the test can tell
    // whether the direction is respected.
    CTestEngine& engine = Start({In("Fake In"), Out("Fake Out"), Out("Fake In")});
    Slot(1).SetInput("fake in");
    EXPECT_EQ(CFakeMidiBackend::OpenPorts(true), std::vector<int>{0});
    EXPECT_NE(Slot(1).GetInputStream(), nullptr);
    // The slot and the options keep the spelling they were given, while the list of inputs keeps
    // the library's.
    EXPECT_EQ(Slot(1).GetInput(), "fake in");
    EXPECT_EQ(engine.GetOptions()->GetMidiDevice(1), Names("fake in", ""));
    EXPECT_EQ(Notices(engine), (std::vector<SNotice>{{TCmdRecepient::MidiDevice, 1, ncMidiInputs}}));
    EXPECT_EQ(Midi().GetInputs(), std::vector<std::string>{"Fake In"});

    Slot(1).SetOutput("FAKE IN");
    // Port 2 is opened and not port 0, which has the same name but is an input.
    EXPECT_EQ(CFakeMidiBackend::OpenPorts(false), std::vector<int>{2});
    EXPECT_EQ(engine.GetOptions()->GetMidiDevice(1), Names("fake in", "FAKE IN"));
    EXPECT_EQ(Notices(engine), (std::vector<SNotice>{{TCmdRecepient::MidiDevice, 1, ncMidiOutputs}}));

    // The same name again neither reopens nor tells.
    Slot(1).SetInput("fake in");
    Slot(1).SetOutput("FAKE IN");
    // These two are the opens from the first settings above; the repeated names added none.
    EXPECT_EQ(CFakeMidiBackend::Snapshot().opens.size(), 2u);
    EXPECT_TRUE(Notices(engine).empty());

    // A new name closes the old port first.
    Slot(1).SetInput("Fake");
    EXPECT_TRUE(CFakeMidiBackend::OpenPorts(true).empty());
    EXPECT_EQ(Slot(1).GetInputStream(), nullptr);
    EXPECT_EQ(Slot(1).GetInput(), "Fake");
}

// The names are input names. The field open holds the numbers of the input ports expected to be
// open, and slot1_open tells whether slot 1 has a stream.
struct SOpenCase {
    const char* what;
    std::vector<TPort> ports;
    std::string slot0;
    std::string slot1;
    std::vector<int> open;
    bool slot1_open;
};

TEST_F(MidiManager, OpensOnlyWhatFitsAndOpensAndStaysSilentOtherwise) {
    // Where two ports share a name, the first is opened. Where both slots name the same port, slot
    // 0 gets it because it is built first, and slot 1 stays closed.
    const std::vector<SOpenCase> cases = {
        {"first of two with the same name", {In("Twin"), In("Twin")}, "Twin", "", {0}, false},
        {"a port that fails to open", {{.name = "Bad", .input = true, .fails = true}}, "", "Bad", {}, false},
        {"a name that fits nothing", {In("A")}, "", "Nothing", {}, false},
        {"the same port for both slots", {In("Shared")}, "Shared", "Shared", {0}, false},
        {"an output port of that name", {Out("Out")}, "", "Out", {}, false},
        {"a port without description",
         {{.name = "Hidden", .input = true, .described = false}},
         "Hidden",
         "",
         {},
         false},
    };
    for (const SOpenCase& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.ports, Names(c.slot0, ""), Names(c.slot1, ""));
        EXPECT_EQ(CFakeMidiBackend::OpenPorts(true), c.open);
        EXPECT_EQ(Slot(1).GetInputStream() != nullptr, c.slot1_open);
        // Kept and shown all the same.
        EXPECT_EQ(Slot(1).GetInput(), c.slot1);
        EXPECT_EQ(Slot(1).GetInputDevice(), nullptr);
    }
}

TEST_F(MidiManager, AnAddressBindsTheDeviceThatCarriesMidiUntilItIsDropped) {
    CTestEngine& engine = Start({});
    CCoreManager& devices = *engine.GetCoreManager();
    devices.QueueFoundDevice(CDevice{CIpAddress("127.0.0.9:7000"), CVersion(1, 2, 3), "Vennix2"});
    devices.QueueFoundDevice(CDevice{CIpAddress("127.0.0.8:7000"), CVersion(1, 2, 3), "Trellis"});
    devices.OnClock(0.025f);
    // The device manager owns this object. The pointer is good only until devices.Clear() below
    // and is not used after it.
    CCore* vennix = devices.GetItem(CIpAddress("127.0.0.9"));
    ASSERT_NE(vennix, nullptr);
    // A slot names a device by its address alone, without the port 7000 it was found with.
    Slot(0).SetInput("127.0.0.9");
    Slot(0).SetOutput("127.0.0.9");
    Slot(1).SetInput("127.0.0.8");
    EXPECT_EQ(Slot(0).GetInputDevice(), vennix);
    EXPECT_EQ(Slot(0).GetOutputDevice(), vennix);
    EXPECT_EQ(Slot(1).GetInputDevice(), nullptr);
    Notices(engine);

    // A refresh binds anew and keeps the streams.
    Slot(1).SetInput("");
    CFakeMidiBackend::SetPorts({In("Fake In")});
    Slot(1).SetInput("Fake In");
    CMidiBackend::TStream stream = Slot(1).GetInputStream();
    // Unlike Refresh(), this leaves the slots in place, so the stream from before can be compared
    // with the one after.
    Midi().RefreshCores();
    EXPECT_EQ(Slot(0).GetInputDevice(), vennix);
    EXPECT_EQ(Slot(1).GetInputStream(), stream);

    // Dropping the devices must also clear the slots' pointers, which would otherwise point at
    // destroyed objects. The address stays as a name, and the stream of slot 1 is not touched.
    devices.Clear();
    EXPECT_EQ(Slot(0).GetInputDevice(), nullptr);
    EXPECT_EQ(Slot(0).GetOutputDevice(), nullptr);
    EXPECT_EQ(Slot(0).GetInput(), "127.0.0.9");
    EXPECT_EQ(Slot(1).GetInputStream(), stream);
}

TEST_F(MidiManager, AMapNameIsStoredAndTold) {
    CTestEngine& engine = Start({});
    // The name is stored and reported like a port name, and setting the same one again causes no
    // second notice.
    Slot(0).SetMap("Launch");
    EXPECT_EQ(engine.GetOptions()->GetMidiDevice(0), Names("", "", "Launch"));
    EXPECT_EQ(Notices(engine), (std::vector<SNotice>{{TCmdRecepient::MidiDevice, 0, ncMidiMaps}}));
    Slot(0).SetMap("Launch");
    EXPECT_TRUE(Notices(engine).empty());
}

TEST_F(MidiManager, AnswersItsCountsThroughTheEngineRoot) {
    CTestEngine& engine = Start({In("A"), In("B"), Out("C")});
    Replies(engine);
    struct SCase {
        TCmdCommand command;
        unsigned answer;
    };
    const SCase cases[] = {{TCmdCommand::GetCount, 2},
                           {TCmdCommand::GetCountInput, 2},
                           {TCmdCommand::GetCountOutput, 1},
                           {TCmdCommand::GetCountMap, 1}};
    for (const SCase& c : cases) {
        CCmdItem request = Item(TCmdRecepient::MidiManager, c.command);
        // A reply is the request with its first argument filled in. The second argument must come
        // back as it was sent.
        request.SetArgument2(CArg(std::string("kept")));
        Route(engine, request);
        const std::vector<CCmdItem> replies = Replies(engine);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].GetCommand(), c.command);
        EXPECT_EQ(replies[0].GetArgument1().GetUnsigned(), c.answer);
        EXPECT_EQ(replies[0].GetArgument2().GetString(), "kept");
    }
    // The manager itself has no label, so this command is dropped without a reply.
    Route(engine, Item(TCmdRecepient::MidiManager, TCmdCommand::GetLabel));
    EXPECT_TRUE(Replies(engine).empty());

    CFakeMidiBackend::SetPorts({});
    // The count is taken first because Start() has already initialised the library. One more call
    // shows that the Refresh command restarts it.
    const unsigned started = CFakeMidiBackend::CountCalls("initialise");
    Route(engine, Item(TCmdRecepient::MidiManager, TCmdCommand::Refresh));
    EXPECT_TRUE(Midi().GetInputs().empty());
    EXPECT_EQ(CFakeMidiBackend::CountCalls("initialise"), started + 1);
}

TEST_F(MidiManager, SlotsAnswerAndTakeTheirNamesThroughTheEngineRoot) {
    CTestEngine& engine = Start({In("Fake In"), Out("Fake Out")});
    // Pairs each set command with the getter that must show its effect on the slot.
    struct SSetCase {
        TCmdCommand set;
        std::string (CBaseMidiDevice::*get)() const;
    };
    const SSetCase sets[] = {{TCmdCommand::SetInput, &CBaseMidiDevice::GetInput},
                             {TCmdCommand::SetOutput, &CBaseMidiDevice::GetOutput},
                             {TCmdCommand::SetMap, &CBaseMidiDevice::GetMap}};
    for (const SSetCase& c : sets) {
        CCmdItem set = Item(TCmdRecepient::MidiDevice, c.set, 1);
        // The command's number is part of the name, so the three names differ and a value stored
        // in the wrong field would be noticed.
        set.SetArgument1(CArg(std::string("Fake ") + std::to_string(static_cast<int>(c.set))));
        Route(engine, set);
        EXPECT_EQ((Slot(1).*c.get)(), set.GetArgument1().GetString());
    }
    // Clears what the set commands queued, so that the replies below can be counted.
    Replies(engine);
    for (TCmdCommand get : {TCmdCommand::GetInput, TCmdCommand::GetOutput, TCmdCommand::GetMap}) {
        Route(engine, Item(TCmdRecepient::MidiDevice, get, 1));
    }
    // Outside the slots, and a command no slot knows.
    Route(engine, Item(TCmdRecepient::MidiDevice, TCmdCommand::GetInput, 2));
    Route(engine, Item(TCmdRecepient::MidiDevice, TCmdCommand::GetInput, -1));
    Route(engine, Item(TCmdRecepient::MidiDevice, TCmdCommand::GetLabel, 0));
    const std::vector<CCmdItem> replies = Replies(engine);
    // Six requests were sent but only the first three are answered. Slots 2 and -1 do not exist,
    // and a slot does not know GetLabel.
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0].GetArgument1().GetString(), Slot(1).GetInput());
    EXPECT_EQ(replies[1].GetArgument1().GetString(), Slot(1).GetOutput());
    EXPECT_EQ(replies[2].GetArgument1().GetString(), Slot(1).GetMap());
    EXPECT_EQ(replies[2].GetIndex(), 1);
    // Slot 0 must keep its empty name, which shows that the commands went to slot 1 alone.
    EXPECT_EQ(Slot(0).GetInput(), "");
}

TEST_F(MidiManager, ClearingDropsTheSlotsAndDestructionShutsTheLibraryDownLast) {
    Start({In("Fake In")}, Names("Fake In", ""));
    Midi().ClearManagers();
    EXPECT_EQ(Midi().GetCountDevice(), 0u);
    EXPECT_EQ(Midi().GetCoreManager(), nullptr);
    EXPECT_TRUE(CFakeMidiBackend::OpenPorts(true).empty());

    // Clearing is not final: a refresh builds the slots again and reopens the stored port.
    Midi().Refresh();
    ASSERT_EQ(CFakeMidiBackend::OpenPorts(true), std::vector<int>{0});
    const size_t before = CFakeMidiBackend::Snapshot().calls.size();
    m_engine.reset();
    const std::vector<std::string> calls = CFakeMidiBackend::Snapshot().calls;
    // Makes sure that both calls come from the destruction and that the index size() - 2 below is
    // valid.
    ASSERT_GE(calls.size(), before + 2);
    EXPECT_EQ(calls.back(), "terminate");
    // The stream must be closed while the library is still running, so "terminate" has to come
    // after it.
    EXPECT_EQ(calls[calls.size() - 2], "close 0");
}

// A file that cannot be opened gives an empty string, so a search in the result fails without an
// exception.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits on the real engine thread, whose cycles run on their own.
template <class TCondition> bool Eventually(TCondition condition) {
    // Polls every 5 ms, for about 5 seconds in all, and tries once more at the end. The condition
    // can run many times, so it must cope with being repeated.
    for (int wait = 0; wait < 1000; ++wait) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

TEST_F(MidiManager, TheEngineThreadOpensTheStoredPortAndKeepsANewOne) {
    CFakeMidiBackend::Reset({In("Fake In"), In("Fake In 2")});
    {
        // This engine serves only to write the settings to disk. It is gone before the threaded
        // engine starts and reads them.
        CTestEngine stored;
        stored.GetOptions()->SetMidiDevice(0, Names("Fake In", ""));
        stored.GetOptions()->SetMidiDevice(1, Names("", ""));
        ASSERT_TRUE(stored.GetOptions()->Save());
    }
    // Starts a fresh record, so an open port seen from here on was opened by the threaded engine.
    CFakeMidiBackend::Reset({In("Fake In"), In("Fake In 2")});
    // This engine runs its own thread, so what it has opened cannot be checked right after this
    // line.
    auto engine = std::make_unique<CEngine>(0, nullptr);
    EXPECT_TRUE(Eventually([] { return CFakeMidiBackend::OpenPorts(true) == std::vector<int>{0}; }));

    CCmdMacro set;
    CCmdItem item = Item(TCmdRecepient::MidiDevice, TCmdCommand::SetInput, 0);
    item.SetArgument1(CArg(std::string("Fake In 2")));
    set.Add(item);
    // The command is handed over to the engine's thread. The change from port 0 to port 1 shows
    // that the old stream was closed and the new one opened.
    engine->Receive(set);
    EXPECT_TRUE(Eventually([] { return CFakeMidiBackend::OpenPorts(true) == std::vector<int>{1}; }));

    CCmdMacro get;
    get.Add(Item(TCmdRecepient::MidiDevice, TCmdCommand::GetInput, 0));
    engine->Receive(get);
    // Lives outside the condition because each poll empties the queue. A reply found in one round
    // would be lost for the next.
    std::string answered;
    EXPECT_TRUE(Eventually([&] {
        engine->DrainToGui([&](const CCmdMacro& macro) {
            for (unsigned n = 0; n < macro.GetCount(); ++n) {
                if (macro.GetItem(n).GetCommand() == TCmdCommand::GetInput) {
                    answered = macro.GetItem(n).GetArgument1().GetString();
                }
            }
        });
        return !answered.empty();
    }));
    EXPECT_EQ(answered, "Fake In 2");
    // The file is read only after the engine is gone, when nothing writes to it any more. The name
    // "Fake In 2" cannot be confused with "Fake In", which was stored at first.
    engine.reset();
    EXPECT_NE(ReadFile(CApp::GetPathApplicationData() / "options.xml").find("Fake In 2"), std::string::npos);

    CFakeMidiBackend::Reset({In("Fake In"), In("Fake In 2")});
    // A second start has only the file to go by, so opening port 1 shows that the new name was
    // saved and read back.
    engine = std::make_unique<CEngine>(0, nullptr);
    EXPECT_TRUE(Eventually([] { return CFakeMidiBackend::OpenPorts(true) == std::vector<int>{1}; }));
    engine.reset();
}

} // namespace
