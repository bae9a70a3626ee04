/*
 * Times the engine's settings object called directly, with no proxy and no screen between. Each
 * benchmark builds its own engine, takes the settings from it and feeds them either prepared
 * command items or a parsed XML element. Whatever the settings send towards the GUI gathers in the
 * engine's queue, which has to be emptied here because no GUI reads it. Every benchmark empties it
 * once before its loop, so that leftovers of the setup don't count in the first iteration, and
 * again inside each iteration, so that it can't grow with the iteration count. That second
 * emptying is part of the measured time.
 */
#include "app/Arg.h"
#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "engine/common/Options.h"
#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>

#include <tinyxml.h>

#include <string>
#include <utility>
#include <vector>

// The settings as the options screen drives them (a get for every value it
// shows, a set for every change) and as the start reads them. Without a data
// folder the settings have no file, so nothing here touches the disk.
namespace {

// Adds no state and overrides nothing; its public constructor lets each benchmark hold an engine
// as a local that ends with the run.
class COptionsBenchEngine : public CEngine {
public:
    COptionsBenchEngine() = default;
};

// Takes out the queued macros and discards their contents. Passing the count to DoNotOptimize
// keeps the compiler from dropping the read of each macro.
void DrainOptionsBenchQueue(CEngine& engine) {
    engine.DrainToGui([](const CCmdMacro& macro) { benchmark::DoNotOptimize(macro.GetCount()); });
}

// Only the first argument is filled in. The index stays as the constructor leaves it, so gets and
// sets alike go out without choosing an entry.
CCmdItem OptionsBenchItem(TCmdCommand command, const CArg& value) {
    CCmdItem item(TCmdRecepient::Options, command);
    item.SetArgument1(value);
    return item;
}

// Every get command the settings answer.
const TCmdCommand c_options_bench_gets[] = {
    TCmdCommand::ccGetReleaseTime,
    TCmdCommand::GetWait,
    TCmdCommand::GetDelay,
    TCmdCommand::GetFadeIn,
    TCmdCommand::GetFadeOut,
    TCmdCommand::ccGetEnableKeyboard,
    TCmdCommand::ccGetCheckUpdates,
    TCmdCommand::ccGetLanguage,
    TCmdCommand::ccGetAutoSave,
    TCmdCommand::ccGetUdpPort,
    TCmdCommand::ccGetOscPort,
    TCmdCommand::ccGetCheckData,
    TCmdCommand::ccGetLastCheckData,
    TCmdCommand::ccGetTabPlay,
    TCmdCommand::ccGetTabColour,
    TCmdCommand::ccGetTabOptions,
    TCmdCommand::ccGetScrollMonitor,
    TCmdCommand::ccGetActionTaskType,
    TCmdCommand::ccGetPatternType,
    TCmdCommand::ccGetActionSource,
    TCmdCommand::ccGetActionTouchScreenType,
    TCmdCommand::ccGetColourMixHtp,
    TCmdCommand::ccGet24HoursClock,
    TCmdCommand::ccGetScreenSize,
    TCmdCommand::ccGetGeneratorAttribute,
    TCmdCommand::ccGetGeneratorArgument1,
    TCmdCommand::ccGetGeneratorArgument2,
    TCmdCommand::ccGetGeneratorOrder,
    TCmdCommand::ccGetLastSaved,
    TCmdCommand::ccGetFanningScalePan,
    TCmdCommand::ccGetFanningScaleTilt,
    TCmdCommand::ccGetLastCheckUpdate,
    TCmdCommand::ccGetCountForwardOsc,
    TCmdCommand::ccGetForwardOsc,
    TCmdCommand::ccGetOutputIpOsc,
    TCmdCommand::ccGetCountForwardUdp,
    TCmdCommand::ccGetForwardUdp,
    TCmdCommand::ccGetOutputIpUdp,
    TCmdCommand::ccGetTrackCursor,
    TCmdCommand::ccGetAudioOutEnabled,
};

// The options screen opening: one get per value, answered into the queue.
void BM_OptionsGetEverySetting(benchmark::State& state) {
    COptionsBenchEngine engine;
    COptions& options = *engine.GetOptions();
    std::vector<CCmdItem> items;
    // The items are built once, ahead of the loop, so their construction isn't timed. A get
    // carries no value, hence the empty argument.
    for (TCmdCommand command : c_options_bench_gets) {
        items.push_back(OptionsBenchItem(command, CArg()));
    }
    DrainOptionsBenchQueue(engine);
    for (auto _ : state) {
        for (const CCmdItem& item : items) {
            options.Receive(item);
        }
        DrainOptionsBenchQueue(engine);
    }
    // Counts single gets rather than passes over the table: with its 40 commands, 1000 iterations
    // report 40000 items. The cast keeps the product signed.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(items.size()));
}
BENCHMARK(BM_OptionsGetEverySetting);

// Set commands that change a value every time (two values in turn), each
// with its change code.
void BM_OptionsSetChanging(benchmark::State& state) {
    COptionsBenchEngine engine;
    COptions& options = *engine.GetOptions();
    // The two values of a row must differ, or its sets would stop being changes. Both also keep
    // the same argument type, such as unsigned for the port.
    const std::pair<TCmdCommand, std::pair<CArg, CArg>> sets[] = {
        {TCmdCommand::ccSetReleaseTime, {CArg(CTime(1.0)), CArg(CTime(2.0))}},
        {TCmdCommand::SetFadeIn, {CArg(CTime(1.0)), CArg(CTime(2.0))}},
        {TCmdCommand::ccSetEnableKeyboard, {CArg(false), CArg(true)}},
        {TCmdCommand::ccSetAutoSave, {CArg(false), CArg(true)}},
        {TCmdCommand::ccSetUdpPort, {CArg(9000u), CArg(9001u)}},
        {TCmdCommand::ccSetTabPlay, {CArg(1u), CArg(2u)}},
        {TCmdCommand::ccSetActionSource, {CArg(1u), CArg(2u)}},
        {TCmdCommand::ccSetFanningScalePan, {CArg(0.5f), CArg(0.25f)}},
        {TCmdCommand::ccSetLastCheckData, {CArg(CDate(2024, 1, 1)), CArg(CDate(2024, 1, 2))}},
        {TCmdCommand::ccSetGeneratorArgument1, {CArg(0.5f), CArg(0.75f)}},
        {TCmdCommand::ccSetLanguage, {CArg("Deutsch"), CArg("English")}},
    };
    std::vector<CCmdItem> first;
    std::vector<CCmdItem> second;
    for (const auto& set : sets) {
        first.push_back(OptionsBenchItem(set.first, set.second.first));
        second.push_back(OptionsBenchItem(set.first, set.second.second));
    }
    DrainOptionsBenchQueue(engine);
    // All first values go in before any second value, so each command meets the value its other
    // half left behind. The UDP port, for example, runs 9000, 9001, 9000, 9001 across two
    // iterations.
    for (auto _ : state) {
        for (const CCmdItem& item : first) {
            options.Receive(item);
        }
        for (const CCmdItem& item : second) {
            options.Receive(item);
        }
        DrainOptionsBenchQueue(engine);
    }
    // Both halves count: 11 rows give 22 sets per iteration.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(first.size() + second.size()));
}
BENCHMARK(BM_OptionsSetChanging);

// Reading the "options" element of a file with every setting in it.
void BM_OptionsLoadElement(benchmark::State& state) {
    COptionsBenchEngine engine;
    COptions& options = *engine.GetOptions();
    // Parsed once outside the loop, so the timing covers reading the finished tree and not the XML
    // text. The document owns its nodes and must outlive the loop.
    TiXmlDocument document;
    document.Parse(
        "<orvel><options><show_file>/shows/a.xml</show_file><menu tab1=\"off\" tab2=\"on\" tab3=\"on\"/>"
        "<enable_sounds>off</enable_sounds><enable_keyboard>off</enable_keyboard><udp_port>9000</udp_port>"
        "<osc_port>9001</osc_port><check_updates>off</check_updates><auto_save>off</auto_save>"
        "<check_data>off</check_data><url_sync_server>http://sync.example.invalid:80/</url_sync_server>"
        "<colour_mix_htp>off</colour_mix_htp><clock_24hours>off</clock_24hours><track_cursor>off</track_cursor>"
        "<bind_ip_override>on</bind_ip_override><bind_ip>10.1.2.3</bind_ip><bank_button>2</bank_button>"
        "<bank_fader>3</bank_fader><timecode_source>MTC</timecode_source><language>Deutsch</language>"
        "<midi><device index=\"0\" input=\"in\" output=\"out\" map=\"map\"/>"
        "<device index=\"1\" input=\"\" output=\"\" map=\"\"/></midi>"
        "<audio><device_input>-1</device_input><enable_input>off</enable_input></audio>"
        "<tab_colour>1</tab_colour><tab_options>2</tab_options><tab_play>3</tab_play>"
        "<scroll_monitor>4</scroll_monitor><screen_size>WXGA (1280x800)</screen_size>"
        "<generator_attribute>Colour RGB</generator_attribute><generator_order>Random</generator_order>"
        "<fanning_scale_pan>0.100000001</fanning_scale_pan><fanning_scale_tilt>-1.5</fanning_scale_tilt>"
        "<last_check_update>2024-02-29</last_check_update><last_check_data>2023-12-31</last_check_data>"
        "<release>00-00-01-50</release><wait>00-00-02-50</wait><delay>00-00-03-25</delay>"
        "<fade_in>00-00-04-00</fade_in><fade_out>01-02-05-50</fade_out><latitude>-33.8688011</latitude>"
        "<longitude>151.209305</longitude><utc>-5</utc><action_source>Dashboard Tempo</action_source>"
        "<action_task_type>GPO</action_task_type><action_touch_screen_type>Button</action_touch_screen_type>"
        "<pattern_type>Static Fill</pattern_type>"
        "<forward_osc forward=\"true\"><forward>192.168.1.20:8000</forward></forward_osc>"
        "<forward_udp forward=\"false\"/></options></orvel>");
    // FirstChild gives null for a name it can't find, so the text above must keep "options"
    // directly inside "orvel".
    TiXmlNode* node = document.FirstChild("orvel")->FirstChild("options");
    DrainOptionsBenchQueue(engine);
    for (auto _ : state) {
        // The same element is read into the same settings every time, so from the second iteration
        // on the incoming values repeat those of the pass before, unlike the alternating sets
        // above.
        options.LoadOptions(node);
        DrainOptionsBenchQueue(engine);
    }
}
BENCHMARK(BM_OptionsLoadElement);

} // namespace
