/*
 * Tests COptions through a real engine, by its setters, by the commands it receives and by the
 * file it loads and saves. Building the engine loads options.xml from the test's data folder, and
 * changes are reported through the engine's queue to the GUI. Items() and Reports() empty that
 * queue, so a comparison covers what was sent since the queue was last read, and tests drain it
 * before the step they look at. The modified flag is reported only when it changes, which is why
 * most tests begin with settings that are marked clean. Log lines, in contrast, add up over the
 * whole test.
 */
#include "engine/common/Options.h"

#include "app/AppTestSupport.h"
#include "app/LanguageManager.h"
#include "engine/EngineHostSupport.h"
#include "engine/TestEngine.h"
#include "engine/core/Engine.h"
#include "engine/cue/BaseCuelistManager.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/input/AudioInManager.h"
#include "engine/input/TimecodeManager.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace options_test {

// One report for the GUI: its command and first argument as unsigned (the
// change code for a notice), with its index.
struct SReport {
    TCmdCommand command;
    unsigned value;
    int index;
    // Lets whole report lists be compared at once, so that a missing, extra or misplaced report
    // fails the test.
    bool operator==(const SReport& other) const {
        return command == other.command && value == other.value && index == other.index;
    }
};

// Found by the test library when it prints a failed comparison; without it the report would show
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const SReport& report) {
    return out << "{" << static_cast<int>(report.command) << ", " << report.value << ", " << report.index << "}";
}

// Takes everything waiting for the GUI off the queue and unpacks the macros into single items, in
// the order sent. A second call returns just what came in between, so tests also call it for its
// effect alone, to throw away reports they do not care about.
std::vector<CCmdItem> Items(CEngine& engine) {
    std::vector<CCmdItem> items;
    engine.DrainToGui([&](const CCmdMacro& macro) {
        for (unsigned i = 0; i < macro.GetCount(); ++i) {
            items.push_back(macro.GetItem(i));
        }
    });
    return items;
}

// Drains the queue like Items(), which also discards the reports of other parts. An argument that
// is no number is compared by what GetUnsigned() makes of it: an address, for example, counts as
// 0.
std::vector<SReport> Reports(CEngine& engine) {
    std::vector<SReport> reports;
    for (const CCmdItem& item : Items(engine)) {
        // Other parts report too while the engine wires them.
        if (item.GetRecepient() != TCmdRecepient::Options) {
            continue;
        }
        reports.push_back({item.GetCommand(), item.GetArgument1().GetUnsigned(), item.GetIndex()});
    }
    return reports;
}

// Change codes only.
std::vector<SReport> Codes(std::initializer_list<unsigned> codes) {
    std::vector<SReport> reports;
    for (unsigned code : codes) {
        // A notice about a setting carries no index, which reads as -1.
        reports.push_back({TCmdCommand::Notify, code, -1});
    }
    return reports;
}

// Builds a message to the settings as the GUI would send it. Without an index it carries -1, which
// matches no place in a list, so a command that needs a place then does nothing.
CCmdItem Command(TCmdCommand command, const CArg& value = CArg(), int index = -1) {
    CCmdItem item(TCmdRecepient::Options, command);
    item.SetArgument1(value);
    item.SetIndex(index);
    return item;
}

// A language manager that notes what the settings select and which change
// codes had reached the GUI queue by then.
class CNotingLanguages : public CLanguageManager {
public:
    // Takes the caller's pointer by reference, so that the manager can be installed before the
    // engine exists and still see it once the test fills the pointer in. While the pointer is
    // null, as during the engine's construction, labels are noted but the queue is left alone.
    explicit CNotingLanguages(CEngine*& engine) : CLanguageManager(false), m_engine(engine) {}
    void SetSelected(const std::string& label) override {
        selected.push_back(label);
        if (m_engine != nullptr) {
            // Reading the queue here empties it. A code sent before this call would therefore turn
            // up in this list and be missing from the reports the test reads afterwards, which
            // makes the order of the two steps visible.
            queued_before = Reports(*m_engine);
        }
    }
    std::vector<std::string> selected;
    std::vector<SReport> queued_before;

private:
    CEngine*& m_engine;
};

// Settings with their file in the test's own application-data folder and a
// logger whose lines the test reads.
class Options : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        CApp::i_version = CVersion(1, 2, 3);
        CApp::i_logger = std::make_unique<CLogger>(2);
        // The name comes from the logger just made, so the path can be built only after it.
        // LogLines() needs it to find the file.
        m_log = LogFolder() / CApp::i_logger->GetFileName();
    }
    // The engine goes first, because its settings call the language manager. The manager is held
    // by a plain pointer and deleted here, so a test that installs one with new must not delete it
    // itself; for the other tests the pointer is null and the delete does nothing. The version is
    // put back because it is shared by the whole program.
    void TearDown() override {
        m_engine.reset();
        delete CApp::i_language_man;
        CApp::i_language_man = nullptr;
        CApp::i_version = CVersion();
        CAppEnvironment::TearDown();
    }

    // A new engine, which loads the settings file, with its start-up reports
    // taken away.
    COptions& Start() {
        m_engine = std::make_unique<CTestEngine>();
        Items(*m_engine);
        return *m_engine->GetOptions();
    }

    // Settings without unsaved changes and without pending reports.
    COptions& StartClean() {
        COptions& options = Start();
        // Without a file a new engine's settings are modified from the start, and a first change
        // would then not report ncModified. Clearing the flag is itself a change that is reported,
        // hence the second drain.
        options.SetModified(false);
        Items(*m_engine);
        return options;
    }

    static fs::path File() { return CApp::GetPathApplicationData() / "options.xml"; }

    // Replaces the whole file. The temporary stream closes at the end of the statement, so a
    // Load() on the next line sees the complete content.
    static void WriteFile(const std::string& content) { std::ofstream(File(), std::ios::binary) << content; }

    // Puts the given elements into the frame that loading expects: the root element, and the
    // options element within it.
    static void WriteOptions(const std::string& children) {
        WriteFile("<?xml version=\"1.0\" ?><orvel><options>" + children + "</options></orvel>");
    }

    // Returns the messages logged by the settings since the test began, without the text in front
    // of them. The logger is saved first, so that lines it still holds reach the file. The 12 is
    // the length of the searched mark, counting its brackets and both spaces.
    std::vector<std::string> LogLines() const {
        CApp::i_logger->Save();
        std::vector<std::string> lines;
        for (const std::string& line : ReadLines(m_log)) {
            const std::size_t source = line.find("] [Options] ");
            if (source != std::string::npos) {
                lines.push_back(line.substr(source + 12));
            }
        }
        return lines;
    }

    std::unique_ptr<CEngine> m_engine;
    fs::path m_log;
};

TEST_F(Options, ANewObjectHasTheDefaults) {
    // Built directly and not with Start(), which would throw away the start-up reports checked
    // next.
    m_engine = std::make_unique<CTestEngine>();
    // The reset at construction, then the loading finds no file.
    EXPECT_EQ(Reports(*m_engine), Codes({ncGeneratorAttribute, ncModified, ncLanguage, ncAll}));
    const COptions& options = *m_engine->GetOptions();
    // Loading found nothing, so the defaults count as not yet saved.
    EXPECT_TRUE(options.GetModified());
    EXPECT_EQ(options.GetLanguage(), "English");
    EXPECT_EQ(options.GetGeneratorAttribute(), 3);
    EXPECT_EQ(options.GetGeneratorArgument1(), CArg(1.0f));
    EXPECT_EQ(options.GetGeneratorArgument2(), CArg(0.0f));
    EXPECT_EQ(options.GetUdpPort(), 7000);
    EXPECT_EQ(options.GetOscPort(), 8000);
    EXPECT_EQ(options.GetScreenSize(), ssWxga);
    EXPECT_EQ(m_engine->GetScreenSize(), ssWxga);
    EXPECT_TRUE(m_engine->GetEnableSounds());
    EXPECT_TRUE(options.GetMenu(0) && options.GetMenu(1) && options.GetMenu(2));
    // The menu has the places 0 to 2; asking beyond them gives false.
    EXPECT_FALSE(options.GetMenu(3));
    EXPECT_EQ(options.GetCountForwardOsc(), 0u);
    EXPECT_EQ(options.GetCountForwardUdp(), 0u);
    // The list is empty, so place 0 is beyond it and answers with an empty address.
    EXPECT_EQ(options.GetForwardOsc(0), CIpAddress());
    EXPECT_EQ(options.GetBank(ptFader), 0u);
    EXPECT_EQ(options.GetBank(ptButton), 0u);
    EXPECT_EQ(options.GetFadeIn(), CTime(1.0));
    EXPECT_EQ(options.GetRelease(), CTime());
    EXPECT_EQ(options.GetTimecodeSource(), tsInternal);
    EXPECT_EQ(options.GetLastSaved(), CApp::GetPathApplicationData() / "show01.xml");
    EXPECT_EQ(options.GetBindIp(), "0.0.0.0");
    EXPECT_FLOAT_EQ(options.GetLatitude(), 52.22f);
    EXPECT_EQ(options.GetUtc(), 2);
    EXPECT_EQ(options.GetLastCheckUpdate(), CDate(2007, 1, 1));
    EXPECT_EQ(options.GetMidiDevice(0), CBaseMidiDevice());
    EXPECT_EQ(LogLines(), std::vector<std::string>{"No options file found"});
}

TEST_F(Options, ResetSendsItsCodesInOrderAndLeavesTheSettingsModified) {
    COptions& options = StartClean();
    // Attribute 14 turns both generator arguments into colours. The reset then has to change both
    // back to numbers, which gives the two ncGeneratorArgument codes that are absent at
    // construction.
    options.SetGeneratorAttribute(TAttribute(14));
    options.SetLanguage("Deutsch");
    options.SetUdpPort(9000);
    options.AddForwardUdp();
    options.SetMenu(2, false);
    // Cleared again so that the reset has to set the flag itself, and its code shows up after the
    // first change.
    options.SetModified(false);
    Items(*m_engine);

    // The port, the forward list and the menu are reset too, but send no codes of their own; the
    // closing ncAll stands for them.
    options.Reset();
    EXPECT_EQ(Reports(*m_engine),
              Codes({ncGeneratorAttribute, ncModified, ncGeneratorArgument, ncGeneratorArgument, ncLanguage, ncAll}));
    EXPECT_TRUE(options.GetModified());
    EXPECT_EQ(options.GetUdpPort(), 7000);
    EXPECT_EQ(options.GetCountForwardUdp(), 0u);
    EXPECT_TRUE(options.GetMenu(2));
    EXPECT_EQ(options.GetGeneratorArgument1(), CArg(1.0f));
}

// A set command and the get command that reads it back.
struct SCommandCase {
    TCmdCommand set;
    TCmdCommand get;
    // Must differ from the default, since setting a value that is already there reports nothing.
    CArg value;
    // What the first set sends from a clean state, in order, with the code of the modified flag at
    // its place.
    std::vector<SReport> reports;
};

// Joins the fixture with the table of cases, so that each row runs as a test of its own with a new
// engine and data folder.
class OptionsCommand : public Options, public testing::WithParamInterface<SCommandCase> {};

// Runs one row in three steps: the first set reports and marks the settings modified, the same set
// again is silent, and the get command returns the value.
TEST_P(OptionsCommand, SetsOnceAndAnswersWithTheValue) {
    const SCommandCase& c = GetParam();
    COptions& options = StartClean();

    options.Receive(Command(c.set, c.value));
    EXPECT_EQ(Reports(*m_engine), c.reports);
    EXPECT_TRUE(options.GetModified());
    options.Receive(Command(c.set, c.value));
    EXPECT_TRUE(Items(*m_engine).empty());

    // The index plays no part in finding these values. It comes back in the reply, as does the
    // command itself, so the asker can tell which question was answered.
    options.Receive(Command(c.get, CArg(), 4));
    const std::vector<CCmdItem> replies = Items(*m_engine);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].GetCommand(), c.get);
    EXPECT_EQ(replies[0].GetIndex(), 4);
    EXPECT_EQ(replies[0].GetArgument1(), c.value);
}

// The default times and the ports mark the settings modified before their
// code; the rest after it; the remembered choices report as a get reply.
INSTANTIATE_TEST_SUITE_P(
    EveryValue, OptionsCommand,
    testing::Values(
        SCommandCase{TCmdCommand::ccSetReleaseTime, TCmdCommand::ccGetReleaseTime, CArg(CTime(2.0)),
                     Codes({ncModified, ncRelease})},
        SCommandCase{TCmdCommand::SetWait, TCmdCommand::GetWait, CArg(CTime(2.0)), Codes({ncModified, ncWait})},
        SCommandCase{TCmdCommand::SetDelay, TCmdCommand::GetDelay, CArg(CTime(2.0)), Codes({ncModified, ncDelay})},
        SCommandCase{TCmdCommand::SetFadeIn, TCmdCommand::GetFadeIn, CArg(CTime(3.0)), Codes({ncModified, ncFadeIn})},
        SCommandCase{TCmdCommand::SetFadeOut, TCmdCommand::GetFadeOut, CArg(CTime(3.0)),
                     Codes({ncModified, ncFadeOut})},
        SCommandCase{TCmdCommand::ccSetEnableKeyboard, TCmdCommand::ccGetEnableKeyboard, CArg(false),
                     Codes({ncAll, ncModified})},
        SCommandCase{TCmdCommand::ccSetCheckUpdates, TCmdCommand::ccGetCheckUpdates, CArg(false),
                     Codes({ncCheckUpdates, ncModified})},
        SCommandCase{TCmdCommand::ccSetLanguage, TCmdCommand::ccGetLanguage, CArg("Deutsch"),
                     Codes({ncLanguage, ncModified})},
        SCommandCase{TCmdCommand::ccSetAutoSave, TCmdCommand::ccGetAutoSave, CArg(false),
                     Codes({ncAutoSave, ncModified})},
        SCommandCase{TCmdCommand::ccSetUdpPort, TCmdCommand::ccGetUdpPort, CArg(9000u), Codes({ncModified, ncUdpPort})},
        SCommandCase{TCmdCommand::ccSetOscPort, TCmdCommand::ccGetOscPort, CArg(9001u), Codes({ncModified, ncOscPort})},
        SCommandCase{TCmdCommand::ccSetCheckData, TCmdCommand::ccGetCheckData, CArg(false),
                     Codes({ncCheckData, ncModified})},
        SCommandCase{TCmdCommand::ccSetLastCheckData, TCmdCommand::ccGetLastCheckData, CArg(CDate(2024, 5, 6)),
                     Codes({ncLastCheckData, ncModified})},
        SCommandCase{TCmdCommand::ccSetTabPlay, TCmdCommand::ccGetTabPlay, CArg(2u), Codes({ncTabPlay, ncModified})},
        SCommandCase{TCmdCommand::ccSetTabColour, TCmdCommand::ccGetTabColour, CArg(3u),
                     Codes({ncTabColour, ncModified})},
        SCommandCase{TCmdCommand::ccSetTabOptions, TCmdCommand::ccGetTabOptions, CArg(4u),
                     Codes({ncTabOptions, ncModified})},
        SCommandCase{TCmdCommand::ccSetScrollMonitor, TCmdCommand::ccGetScrollMonitor, CArg(7u),
                     Codes({ncAll, ncModified})},
        SCommandCase{TCmdCommand::ccSetActionTaskType,
                     TCmdCommand::ccGetActionTaskType,
                     CArg(3u),
                     {{TCmdCommand::ccGetActionTaskType, 3, -1}, {TCmdCommand::Notify, ncModified, -1}}},
        SCommandCase{TCmdCommand::ccSetPatternType,
                     TCmdCommand::ccGetPatternType,
                     CArg(5u),
                     {{TCmdCommand::ccGetPatternType, 5, -1}, {TCmdCommand::Notify, ncModified, -1}}},
        SCommandCase{TCmdCommand::ccSetActionSource,
                     TCmdCommand::ccGetActionSource,
                     CArg(4u),
                     {{TCmdCommand::ccGetActionSource, 4, -1}, {TCmdCommand::Notify, ncModified, -1}}},
        SCommandCase{TCmdCommand::ccSetActionTouchScreenType,
                     TCmdCommand::ccGetActionTouchScreenType,
                     CArg(2u),
                     {{TCmdCommand::ccGetActionTouchScreenType, 2, -1}, {TCmdCommand::Notify, ncModified, -1}}},
        SCommandCase{TCmdCommand::ccSet24HoursClock, TCmdCommand::ccGet24HoursClock, CArg(false),
                     Codes({nc24HoursClock, ncModified})},
        SCommandCase{TCmdCommand::ccSetScreenSize, TCmdCommand::ccGetScreenSize, CArg(5u),
                     Codes({ncScreenSize, ncModified})},
        SCommandCase{TCmdCommand::ccSetGeneratorAttribute, TCmdCommand::ccGetGeneratorAttribute, CArg(14u),
                     Codes({ncGeneratorAttribute, ncModified, ncGeneratorArgument, ncGeneratorArgument})},
        SCommandCase{TCmdCommand::ccSetGeneratorArgument1, TCmdCommand::ccGetGeneratorArgument1, CArg(0.5f),
                     Codes({ncGeneratorArgument, ncModified})},
        SCommandCase{TCmdCommand::ccSetGeneratorArgument2, TCmdCommand::ccGetGeneratorArgument2,
                     CArg(CColour8(1, 2, 3, 4)), Codes({ncGeneratorArgument, ncModified})},
        SCommandCase{TCmdCommand::ccSetGeneratorOrder, TCmdCommand::ccGetGeneratorOrder, CArg(2u),
                     Codes({ncGeneratorOrder, ncModified})},
        SCommandCase{TCmdCommand::ccSetLastSaved, TCmdCommand::ccGetLastSaved, CArg("/shows/a.xml"),
                     Codes({ncFilename, ncModified})},
        SCommandCase{TCmdCommand::ccSetFanningScalePan, TCmdCommand::ccGetFanningScalePan, CArg(0.5f),
                     Codes({ncFanningPan, ncModified})},
        SCommandCase{TCmdCommand::ccSetFanningScaleTilt, TCmdCommand::ccGetFanningScaleTilt, CArg(0.75f),
                     Codes({ncFanningTilt, ncModified})},
        SCommandCase{TCmdCommand::ccSetLastCheckUpdate, TCmdCommand::ccGetLastCheckUpdate, CArg(CDate(2025, 1, 2)),
                     Codes({ncLastCheckUpdate, ncModified})},
        SCommandCase{TCmdCommand::ccSetForwardOsc, TCmdCommand::ccGetForwardOsc, CArg(true),
                     Codes({ncForwardOsc, ncModified})},
        SCommandCase{TCmdCommand::ccSetForwardUdp, TCmdCommand::ccGetForwardUdp, CArg(true),
                     Codes({ncForwardUdp, ncModified})},
        SCommandCase{TCmdCommand::ccSetTrackCursor, TCmdCommand::ccGetTrackCursor, CArg(false),
                     Codes({ncTrackCursor, ncModified})},
        SCommandCase{TCmdCommand::ccSetAudioOutEnabled, TCmdCommand::ccGetAudioOutEnabled, CArg(false),
                     Codes({ncSounds, ncModified})}));

TEST_F(Options, ValuesTheSettersAdjust) {
    COptions& options = StartClean();
    // A negative time is 0, and so the same as a stored 0.
    options.Receive(Command(TCmdCommand::SetFadeIn, CArg(CTime(-2.0))));
    // The default is 1.0, so going to 0 is a real change and is reported. The -5.0 that follows
    // also becomes 0, equals what is stored and stays silent.
    EXPECT_EQ(options.GetFadeIn(), CTime());
    EXPECT_EQ(Reports(*m_engine), Codes({ncModified, ncFadeIn}));
    options.SetFadeIn(CTime(-5.0));
    EXPECT_TRUE(Items(*m_engine).empty());

    options.Receive(Command(TCmdCommand::ccSetUdpPort, CArg(70000u)));
    // The port keeps the low 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(options.GetUdpPort(), 4464);

    // A NaN never equals the stored value.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Takes away the port's report. The settings are already modified by now, so the calls below
    // can add only their own code.
    Items(*m_engine);
    // A setter skips a value equal to the stored one. Since NaN is unequal even to itself, the
    // second call counts as a change again and two codes arrive.
    options.SetLatitude(nan);
    options.SetLatitude(nan);
    EXPECT_EQ(Reports(*m_engine), Codes({ncLatitude, ncLatitude}));
    EXPECT_TRUE(std::isnan(options.GetLatitude()));

    // The colour mix switch is only read.
    options.Receive(Command(TCmdCommand::ccGetColourMixHtp));
    const std::vector<CCmdItem> replies = Items(*m_engine);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].GetArgument1(), CArg(true));

    // Unknown commands are ignored.
    options.Receive(Command(TCmdCommand::GetCount, CArg(3u)));
    // There is a command to read the switch but none that sets it here, so this one brings neither
    // a report nor a reply.
    options.Receive(Command(TCmdCommand::ccSetColourMixHtp, CArg(false)));
    EXPECT_TRUE(Items(*m_engine).empty());
}

// The attribute decides what kind of values the two arguments are. Choosing an attribute therefore
// replaces them by the starting values that belong to it, such as colours for attribute 14.
TEST_F(Options, GeneratorArgumentsFollowTheAttributeFamily) {
    COptions& options = StartClean();
    options.SetGeneratorAttribute(TAttribute(14));
    EXPECT_EQ(options.GetGeneratorArgument1(), CArg(CColour8(255, 255, 255, 255)));
    EXPECT_EQ(options.GetGeneratorArgument2(), CArg(CColour8(0, 0, 0, 255)));
    Items(*m_engine);
    // An attribute of the family that keeps the values.
    options.SetGeneratorAttribute(TAttribute(4));
    // Attributes 14 and 4 have the same starting colours, so no argument code follows, and the
    // settings were modified already.
    EXPECT_EQ(Reports(*m_engine), Codes({ncGeneratorAttribute}));
    EXPECT_EQ(options.GetGeneratorArgument1(), CArg(CColour8(255, 255, 255, 255)));
    options.SetGeneratorAttribute(TAttribute(4));
    EXPECT_TRUE(Items(*m_engine).empty());

    // Each row gives an attribute and the two arguments it must leave. The rows run in order on
    // the same settings, so an attribute starts from the arguments of the row before: attribute 3,
    // for instance, has to replace the unsigned values left by 27, while 59, 60 and 1 find their
    // values already there.
    const struct {
        int attribute;
        CArg first;
        CArg second;
    } cases[] = {{5, CArg(false), CArg(true)}, {17, CArg(CColour8(255, 0, 0, 255)), CArg(CColour8(255, 255, 255, 255))},
                 {27, CArg(1u), CArg(0u)},     {3, CArg(1.0f), CArg(0.0f)},
                 {59, CArg(1.0f), CArg(0.0f)}, {60, CArg(1.0f), CArg(0.0f)},
                 {1, CArg(1.0f), CArg(0.0f)}};
    for (const auto& c : cases) {
        options.SetGeneratorAttribute(TAttribute(c.attribute));
        EXPECT_EQ(options.GetGeneratorAttribute(), c.attribute);
        // The attribute's number is added to a failure message, since all rows share this line.
        EXPECT_EQ(options.GetGeneratorArgument1(), c.first) << c.attribute;
        EXPECT_EQ(options.GetGeneratorArgument2(), c.second) << c.attribute;
    }
}

// Follows the UDP list through two additions, one address and one removal. An addition or a
// removal reports the new count, and setting an address reports its place.
TEST_F(Options, ForwardListsReportCountsAndPlaces) {
    COptions& options = StartClean();
    options.Receive(Command(TCmdCommand::ccAddForwardUdp));
    options.Receive(Command(TCmdCommand::ccAddForwardUdp));
    CIpAddress destination;
    ASSERT_TRUE(destination.Parse("10.0.0.5:9000"));
    options.Receive(Command(TCmdCommand::ccSetOutputIpUdp, CArg(destination), 1));
    options.Receive(Command(TCmdCommand::ccRemoveForwardUdp, CArg(), 0));
    // The counts go 1, 2 and, after the removal, 1 again. The address report has index 1 and the
    // value 0, because an address read as unsigned gives 0. The modified flag changes with the
    // first addition and is not reported again.
    EXPECT_EQ(Reports(*m_engine), (std::vector<SReport>{{TCmdCommand::ccGetCountForwardUdp, 1, -1},
                                                        {TCmdCommand::Notify, ncModified, -1},
                                                        {TCmdCommand::ccGetCountForwardUdp, 2, -1},
                                                        {TCmdCommand::ccGetOutputIpUdp, 0, 1},
                                                        {TCmdCommand::ccGetCountForwardUdp, 1, -1}}));
    ASSERT_EQ(options.GetCountForwardUdp(), 1u);
    // The address was set at place 1; removing place 0 moved it down.
    EXPECT_EQ(options.GetForwardUdp(0), destination);

    // Beyond the list, or without an index, nothing happens.
    options.AddForwardOsc();
    options.AddForwardOsc();
    Items(*m_engine);
    // The list has two entries, so place 5 is beyond it. The command without an index carries -1,
    // and place 2 in the one after it is just past the last entry.
    options.RemoveForwardOsc(5);
    options.Receive(Command(TCmdCommand::ccRemoveForwardOsc));
    options.Receive(Command(TCmdCommand::ccSetOutputIpOsc, CArg(destination), 2));
    EXPECT_TRUE(Items(*m_engine).empty());
    EXPECT_EQ(options.GetCountForwardOsc(), 2u);

    options.Receive(Command(TCmdCommand::ccGetOutputIpUdp, CArg(), 0));
    // A question about a place beyond the list is still answered, with an empty address, so the
    // asker does not wait for nothing.
    options.Receive(Command(TCmdCommand::ccGetOutputIpOsc, CArg(), 7));
    const std::vector<CCmdItem> replies = Items(*m_engine);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].GetArgument1(), CArg(destination));
    EXPECT_EQ(replies[1].GetArgument1(), CArg(CIpAddress()));
}

// These settings have no change code that names them. A menu change shows only through the
// modified flag, and the others are checked by reading them back.
TEST_F(Options, SettingsWithoutACodeOfTheirOwn) {
    COptions& options = StartClean();
    options.SetMenu(1, false);
    EXPECT_FALSE(options.GetMenu(1));
    EXPECT_EQ(Reports(*m_engine), Codes({ncModified}));
    options.SetMenu(1, false);
    // There is no place 3, so this is ignored in the same way as the repeated value before it.
    options.SetMenu(3, false);
    EXPECT_TRUE(Items(*m_engine).empty());

    CBaseMidiDevice device;
    device.SetInput("in");
    device.SetMap("map");
    options.SetMidiDevice(7, device);
    EXPECT_EQ(options.GetMidiDevice(7), device);
    // Index 7 reaches the same device as index 1, in the setter and in the getter alike; device 0
    // is left as it was.
    EXPECT_EQ(options.GetMidiDevice(1), device);
    EXPECT_EQ(options.GetMidiDevice(0), CBaseMidiDevice());

    // Each kind of bank has its own number, so the fader bank stays at 0.
    options.SetBank(ptButton, 3);
    EXPECT_EQ(options.GetBank(ptButton), 3u);
    EXPECT_EQ(options.GetBank(ptFader), 0u);
    options.SetTimecodeSource(tsMtc);
    EXPECT_EQ(options.GetTimecodeSource(), tsMtc);
    // The menu change above had already set the modified flag. The silence therefore shows only
    // that devices, banks and timecode source send no code of their own.
    EXPECT_TRUE(Items(*m_engine).empty());
}

TEST_F(Options, LanguageManagerHearsOfTheLanguageBeforeTheGui) {
    // Stays null while the engine is being built, because the reset at construction already
    // selects a language.
    CEngine* engine = nullptr;
    auto* languages = new CNotingLanguages(engine);
    CApp::i_language_man = languages;
    COptions& options = StartClean();
    engine = m_engine.get();
    // Forgets the language selected during construction.
    languages->selected.clear();

    // English is already chosen, so the manager is not called at all.
    options.SetLanguage("English");
    EXPECT_TRUE(languages->selected.empty());
    options.SetLanguage("Deutsch");
    EXPECT_EQ(languages->selected, std::vector<std::string>{"Deutsch"});
    // Nothing was queued when the manager was called. The GUI thus reads its texts only after the
    // new language is in force.
    EXPECT_TRUE(languages->queued_before.empty());
    EXPECT_EQ(Reports(*m_engine), Codes({ncLanguage, ncModified}));
}

TEST_F(Options, SoundsSwitchReachesThePlayer) {
    // Must exist before the engine, so that it also hears what the settings pass on during
    // construction.
    CRecordingEngineHost host;
    COptions& options = StartClean();
    // The reset at construction passed the switch on.
    EXPECT_EQ(host.audio_out, 1);
    options.SetAudioOutEnabled(false);
    EXPECT_EQ(host.audio_out, 0);
    EXPECT_FALSE(m_engine->GetEnableSounds());

    // The switch is off at this point, so a host value of 1 after loading shows that loading
    // passes it on as the setter does.
    WriteOptions("<enable_sounds>on</enable_sounds>");
    options.Load();
    EXPECT_EQ(host.audio_out, 1);
    // The host ends with this function, but the fixture would keep the engine until TearDown().
    // The engine is dropped here so that it does not outlive the host.
    m_engine.reset();
}

// One settings file and what loading it leaves.
struct SLoadCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ from the other cases.
    const char* name;
    // The elements placed inside the options element.
    std::string children;
    std::function<void(const COptions&)> check;
};

class OptionsLoad : public Options, public testing::WithParamInterface<SLoadCase> {};

// The engine starts without a file, so the explicit Load() is the one tested. Loading begins with
// a reset, so a setting the file does not mention, or gives in a form that cannot be read, has its
// default. Even then the load succeeds and leaves the settings unmodified.
TEST_P(OptionsLoad, ReadsTheFile) {
    COptions& options = Start();
    WriteOptions(GetParam().children);
    EXPECT_TRUE(options.Load());
    EXPECT_FALSE(options.GetModified());
    GetParam().check(options);
}

// The cases cover the spellings that are accepted, the values that are passed over, and what
// decides when a setting appears twice: the later element in the file wins.
INSTANTIATE_TEST_SUITE_P(
    Files, OptionsLoad,
    testing::Values(SLoadCase{"Flags",
                              "<enable_sounds>ON</enable_sounds><auto_save>On</auto_save><check_data>yes</check_data>",
                              [](const COptions& o) {
                                  // A flag is on for the word "on" in upper or lower case. Other
                                  // text counts as off and does not keep the default: data
                                  // checking is on by default, and "yes" turns it off.
                                  EXPECT_TRUE(o.GetAudioOutEnabled());
                                  EXPECT_TRUE(o.GetAutoSave());
                                  EXPECT_FALSE(o.GetCheckData());
                              }},
                    SLoadCase{"OlderForwardName",
                              "<output_ip_udp forward=\"TRUE\"><forward>192.168.1.20:8000</forward><x>10.0.0.1</x>"
                              "<forward>no address</forward><forward/></output_ip_udp>",
                              [](const COptions& o) {
                                  EXPECT_TRUE(o.GetForwardUdp());
                                  // Four child elements give two entries. An entry is taken
                                  // whatever its element is called, so x counts too, while the
                                  // text that is no address and the empty element are left out
                                  // without leaving a gap.
                                  ASSERT_EQ(o.GetCountForwardUdp(), 2u);
                                  EXPECT_EQ(o.GetForwardUdp(0).GetString(), "192.168.1.20:8000");
                                  // An address without a port gets port 0 and shows it when
                                  // written as text.
                                  EXPECT_EQ(o.GetForwardUdp(1).GetString(), "10.0.0.1:0");
                                  EXPECT_FALSE(o.GetForwardOsc());
                              }},
                    SLoadCase{"TimecodeSmpte", "<timecode_source>smpte</timecode_source>",
                              [](const COptions& o) { EXPECT_EQ(o.GetTimecodeSource(), tsSmpte); }},
                    SLoadCase{"TimecodeArtNet", "<timecode_source>Art-Net</timecode_source>",
                              [](const COptions& o) { EXPECT_EQ(o.GetTimecodeSource(), tsArtNet); }},
                    SLoadCase{"TimecodeUnknown", "<timecode_source>DMX</timecode_source>",
                              [](const COptions& o) { EXPECT_EQ(o.GetTimecodeSource(), tsArtNet); }},
                    SLoadCase{"Utc", "<utc>-5</utc>", [](const COptions& o) { EXPECT_EQ(o.GetUtc(), -5); }},
                    SLoadCase{"NotNumbers",
                              "<udp_port>abc</udp_port><utc>x</utc><tab_play>-</tab_play><latitude>north</latitude>"
                              "<fanning_scale_pan></fanning_scale_pan><release/><colour>7</colour>",
                              [](const COptions& o) {
                                  // Text that is no number, or no text at all, leaves the default
                                  // in place and does not become 0: the port stays 7000 and the
                                  // offset 2. The unknown colour element is passed over.
                                  EXPECT_EQ(o.GetUdpPort(), 7000);
                                  EXPECT_EQ(o.GetUtc(), 2);
                                  EXPECT_EQ(o.GetTabPlay(), 0u);
                                  EXPECT_FLOAT_EQ(o.GetLatitude(), 52.22f);
                                  EXPECT_FLOAT_EQ(o.GetFanningScalePan(), 0.25f);
                              }},
                    SLoadCase{"Midi",
                              "<midi><device index=\"1\" input=\"in 1\" map=\"m\"/><device index=\"2\" input=\"in 2\"/>"
                              "<device input=\"none\"/></midi>",
                              [](const COptions& o) {
                                  // The index attribute picks the device and counts from 0. With
                                  // two devices, index 2 is out of range and its entry is dropped,
                                  // so it does not overwrite device 1.
                                  EXPECT_EQ(o.GetMidiDevice(1).GetInput(), "in 1");
                                  EXPECT_EQ(o.GetMidiDevice(1).GetMap(), "m");
                                  EXPECT_EQ(o.GetMidiDevice(1).GetOutput(), "");
                                  // An entry without an index is dropped too, and is not taken as
                                  // device 0.
                                  EXPECT_EQ(o.GetMidiDevice(0), CBaseMidiDevice());
                              }},
                    SLoadCase{"SoundsLaterWins",
                              "<enable_sounds>on</enable_sounds><audio><enable_output>off</enable_output></audio>",
                              [](const COptions& o) { EXPECT_FALSE(o.GetAudioOutEnabled()); }},
                    SLoadCase{"SoundsLaterWinsTheOtherWay",
                              "<audio><enable_output>off</enable_output></audio><enable_sounds>on</enable_sounds>",
                              [](const COptions& o) { EXPECT_TRUE(o.GetAudioOutEnabled()); }},
                    SLoadCase{"GeneratorColour", "<generator_attribute>Colour RGB</generator_attribute>",
                              [](const COptions& o) {
                                  EXPECT_EQ(o.GetGeneratorAttribute(), 14);
                                  // The arguments are not given in the file; they follow from the
                                  // attribute, as with the setter.
                                  EXPECT_EQ(o.GetGeneratorArgument1(), CArg(CColour8(255, 255, 255, 255)));
                              }},
                    SLoadCase{"GeneratorParked", "<generator_attribute>Parked</generator_attribute>",
                              [](const COptions& o) {
                                  // This name does not change the attribute, so 3 and its
                                  // arguments remain.
                                  EXPECT_EQ(o.GetGeneratorAttribute(), 3);
                                  EXPECT_EQ(o.GetGeneratorArgument1(), CArg(1.0f));
                              }},
                    SLoadCase{"UnknownNames",
                              "<screen_size>Huge</screen_size><generator_order>Sideways</generator_order>"
                              "<language>Français</language>",
                              [](const COptions& o) {
                                  // Screen size and order are looked up by name, and an unknown
                                  // name keeps the default. The language is free text and is taken
                                  // as it stands.
                                  EXPECT_EQ(o.GetScreenSize(), ssWxga);
                                  EXPECT_EQ(o.GetGeneratorOrder(), 0u);
                                  EXPECT_EQ(o.GetLanguage(), "Français");
                              }}),
    [](const testing::TestParamInfo<SLoadCase>& info) { return std::string(info.param.name); });

TEST_F(Options, LoadingReportsTheResetThenTheChanges) {
    // No file exists yet, so the settings are modified and the language is English. That is why
    // the reset within Load() sends neither ncModified nor ncLanguage here.
    COptions& options = Start();
    WriteOptions("<udp_port>9000</udp_port>");
    ASSERT_TRUE(options.Load());
    // Reset (already modified), the port, then everything and clean.
    EXPECT_EQ(Reports(*m_engine), Codes({ncGeneratorAttribute, ncAll, ncUdpPort, ncAll, ncModified}));
    EXPECT_EQ(options.GetUdpPort(), 9000);
    EXPECT_EQ(options.GetOscPort(), 8000);
    EXPECT_FALSE(options.GetModified());
}

TEST_F(Options, MenuLogsTheBitsItFound) {
    COptions& options = Start();
    WriteOptions("<menu tab2=\"off\"/>");
    ASSERT_TRUE(options.Load());
    // The attributes count from 1 and the places from 0, so tab2 is place 1. Tabs without an
    // attribute keep their default.
    EXPECT_TRUE(options.GetMenu(0));
    EXPECT_FALSE(options.GetMenu(1));
    EXPECT_TRUE(options.GetMenu(2));
    WriteOptions("<menu tab1=\"on\" tab3=\"OFF\"/>");
    ASSERT_TRUE(options.Load());
    EXPECT_FALSE(options.GetMenu(2));
    // The log shows one digit for each attribute found, in tab order, and not one for each tab.
    // The first file has a single attribute that is off, giving 0; the second has tab1 on and tab3
    // off, giving 10.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"No options file found", "tab 0", "tab 10"}));
}

TEST_F(Options, AudioSectionReachesTheAudioInput) {
    COptions& options = Start();
    // The input device and its switch are kept by the audio input and not by the settings, which
    // just read and write them in their file.
    CAudioInManager& audio = *m_engine->GetAudioInManager();
    WriteOptions("<audio><device_input>0x3</device_input><enable_input>ON</enable_input></audio>");
    ASSERT_TRUE(options.Load());
    // The number may be written in hexadecimal: 0x3 is 3.
    EXPECT_EQ(audio.GetDevice(), 3);
    EXPECT_TRUE(audio.GetEnabled());
    EXPECT_FALSE(options.GetModified());

    // The first text is no number and the second does not fit into 32 bits, so neither is taken.
    WriteOptions("<audio><device_input>none</device_input><device_input>99999999999</device_input></audio>");
    ASSERT_TRUE(options.Load());
    // The device from the load before remains, which also shows that the reset at the start of
    // loading leaves the audio input's device alone.
    EXPECT_EQ(audio.GetDevice(), 3);
}

// Goes from files that cannot be used to a save that cannot be done, and ends with a save and a
// load that succeed on the same path.
TEST_F(Options, BadFilesKeepTheDefaults) {
    COptions& options = Start();
    options.SetUdpPort(9000);
    // The closing tags of the outer elements are missing, so this is not well-formed.
    WriteFile("<orvel><options><udp_port>1</udp_port>");
    EXPECT_FALSE(options.Load());
    // Well-formed, but with another root element.
    WriteFile("<show><options><udp_port>1</udp_port></options></show>");
    EXPECT_FALSE(options.Load());
    // Both files were refused before the reset, so the unsaved port is still there and neither the
    // defaults nor the file's 1 replaced it.
    EXPECT_EQ(options.GetUdpPort(), 9000);
    EXPECT_TRUE(options.GetModified());

    // A link to itself cannot be examined.
    fs::remove(File());
    // The target is a bare name and so is looked up beside the link, which leads back to the link
    // itself.
    fs::create_symlink(File().filename(), File());
    EXPECT_FALSE(options.Load());
    // The temporary file cannot be written: the old file stays.
    fs::create_directory(File().string() + ".tmp");
    EXPECT_FALSE(options.Save());
    EXPECT_FALSE(options.GetModified());
    // Saving writes a temporary file beside the target and puts it in place only when that has
    // worked. A directory of that name blocks the first step, so the target is not touched.
    EXPECT_TRUE(fs::is_symlink(File()));
    fs::remove(File().string() + ".tmp");
    // With the directory gone the save goes through and puts a regular file where the link was,
    // which the next load can read.
    EXPECT_TRUE(options.Save());
    EXPECT_TRUE(options.Load());
    EXPECT_EQ(options.GetUdpPort(), 9000);
    // Of the two refused files only one leaves a line. The link is logged like a file that does
    // not exist.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"No options file found", "Failed to open file",
                                                    "No options file found", "Failed to save (" + File().string() + ")",
                                                    "Saved (" + File().string() + ")", "tab 111"}));
}

// Checks the saved file in two ways: first as XML, for its version, its element names and their
// order, then by loading it into a new engine and comparing the settings one by one. The values
// differ from the defaults where a setter exists, since a setting lost on the way would otherwise
// go unnoticed.
TEST_F(Options, SaveThenLoadGivesBackEverySetting) {
    COptions& options = StartClean();
    CIpAddress destination;
    ASSERT_TRUE(destination.Parse("192.168.1.20:8000"));
    CBaseMidiDevice device;
    device.SetInput("in");
    device.SetOutput("out");
    device.SetMap("map");
    options.SetLastSaved("/shows/b.xml");
    options.SetMenu(0, false);
    options.SetAudioOutEnabled(false);
    options.SetEnableKeyboard(false);
    options.SetUdpPort(9000);
    options.SetOscPort(9001);
    options.SetCheckUpdates(false);
    options.SetAutoSave(false);
    options.SetCheckData(false);
    options.Set24HoursClock(false);
    options.SetTrackCursor(false);
    options.SetBank(ptButton, 2);
    options.SetBank(ptFader, 3);
    // No name: written as the last source.
    options.SetTimecodeSource(TTimecodeSource(7));
    options.SetLanguage("Deutsch");
    options.SetMidiDevice(1, device);
    // Set on the audio input itself; saving must fetch both values from there.
    m_engine->GetAudioInManager()->SetDevice(2);
    m_engine->GetAudioInManager()->SetEnabled(true);
    options.SetTabColour(1);
    options.SetTabOptions(2);
    options.SetTabPlay(3);
    options.SetScrollMonitor(4);
    options.SetScreenSize(ssFullHd);
    // Another attribute than 14, whose arguments are plain unsigned numbers.
    options.SetGeneratorAttribute(TAttribute(27));
    options.SetGeneratorOrder(TCueGeneratorOrder(4));
    options.SetFanningScalePan(0.1f);
    options.SetFanningScaleTilt(-1.5f);
    options.SetLastCheckUpdate(CDate(2024, 2, 29));
    options.SetLastCheckData(CDate(2023, 12, 31));
    options.SetRelease(CTime(1.5));
    options.SetWait(CTime(2.5));
    options.SetDelay(CTime(3.25));
    options.SetFadeIn(CTime(4.0));
    options.SetFadeOut(CTime(3725.5));
    options.SetLatitude(-33.8688f);
    options.SetLongitude(151.2093f);
    options.SetUtc(-5);
    options.SetActionSource(TActionSource(12));
    options.SetActionTaskType(TActionTaskType(36));
    options.SetActionTouchScreenType(TActionTouchScreenType(15));
    options.SetPatternType(TPatternType(30));
    options.SetForwardOsc(true);
    options.AddForwardOsc();
    options.SetOutputIpOsc(0, destination);
    options.AddForwardUdp();
    ASSERT_TRUE(options.Save());
    // The temporary file was moved into place and not copied, so nothing is left beside the
    // settings file.
    EXPECT_FALSE(fs::exists(File().string() + ".tmp"));

    // Read with the XML library directly, so that an error made alike in saving and loading cannot
    // hide.
    TiXmlDocument document(File().c_str());
    ASSERT_TRUE(document.LoadFile());
    TiXmlElement* root = document.FirstChildElement("orvel");
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->Attribute("version"), "1.2.3");
    std::vector<std::string> names;
    // Collects the elements in file order. The comparison below thus fails for a missing or
    // additional element and also for one that has moved, so a new setting needs an entry in the
    // expected list at the place where it is written.
    for (TiXmlElement* child = root->FirstChildElement("options")->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        names.push_back(child->Value());
    }
    const std::vector<std::string> expected = {"show_file",
                                               "menu",
                                               "enable_sounds",
                                               "enable_keyboard",
                                               "udp_port",
                                               "osc_port",
                                               "check_updates",
                                               "auto_save",
                                               "check_data",
                                               "url_sync_server",
                                               "colour_mix_htp",
                                               "clock_24hours",
                                               "track_cursor",
                                               "bind_ip_override",
                                               "bind_ip",
                                               "bank_button",
                                               "bank_fader",
                                               "timecode_source",
                                               "language",
                                               "midi",
                                               "audio",
                                               "tab_colour",
                                               "tab_options",
                                               "tab_play",
                                               "scroll_monitor",
                                               "screen_size",
                                               "generator_attribute",
                                               "generator_order",
                                               "fanning_scale_pan",
                                               "fanning_scale_tilt",
                                               "last_check_update",
                                               "last_check_data",
                                               "release",
                                               "wait",
                                               "delay",
                                               "fade_in",
                                               "fade_out",
                                               "latitude",
                                               "longitude",
                                               "utc",
                                               "action_source",
                                               "action_task_type",
                                               "action_touch_screen_type",
                                               "pattern_type",
                                               "forward_osc",
                                               "forward_udp"};
    EXPECT_EQ(names, expected);
    EXPECT_STREQ(root->FirstChildElement("options")->FirstChildElement("utc")->GetText(), "-5");
    // The source set above was 7, which has no name of its own.
    EXPECT_STREQ(root->FirstChildElement("options")->FirstChildElement("timecode_source")->GetText(), "Art-Net");

    // Copied before the engine goes, to be compared with the loaded value at the end. It has no
    // setter in use here, so what is written is the default.
    const std::string url = options.GetUrlSyncServer();
    // The old engine must be gone before the next is built; otherwise both would exist during the
    // assignment in Start().
    m_engine.reset();
    const COptions& loaded = Start();
    // A successful load leaves the settings clean; with no file found they would be modified.
    EXPECT_FALSE(loaded.GetModified());
    EXPECT_EQ(loaded.GetLastSaved(), fs::path("/shows/b.xml"));
    EXPECT_FALSE(loaded.GetMenu(0));
    EXPECT_TRUE(loaded.GetMenu(1));
    EXPECT_FALSE(loaded.GetAudioOutEnabled());
    EXPECT_FALSE(loaded.GetEnableKeyboard());
    EXPECT_EQ(loaded.GetUdpPort(), 9000);
    EXPECT_EQ(loaded.GetOscPort(), 9001);
    EXPECT_FALSE(loaded.GetCheckUpdates());
    EXPECT_FALSE(loaded.GetAutoSave());
    EXPECT_FALSE(loaded.GetCheckData());
    EXPECT_FALSE(loaded.Get24HoursClock());
    EXPECT_FALSE(loaded.GetTrackCursor());
    EXPECT_EQ(loaded.GetBank(ptButton), 2u);
    EXPECT_EQ(loaded.GetBank(ptFader), 3u);
    // The 7 does not survive: it was written under the name of the last source and is read back as
    // that source.
    EXPECT_EQ(loaded.GetTimecodeSource(), tsArtNet);
    EXPECT_EQ(loaded.GetLanguage(), "Deutsch");
    EXPECT_EQ(loaded.GetMidiDevice(1), device);
    // Asked of the new engine's audio input, which got the values while the file was loaded.
    EXPECT_EQ(m_engine->GetAudioInManager()->GetDevice(), 2);
    EXPECT_TRUE(m_engine->GetAudioInManager()->GetEnabled());
    EXPECT_EQ(loaded.GetTabColour(), 1u);
    EXPECT_EQ(loaded.GetTabOptions(), 2u);
    EXPECT_EQ(loaded.GetTabPlay(), 3u);
    EXPECT_EQ(loaded.GetScrollMonitor(), 4u);
    EXPECT_EQ(loaded.GetScreenSize(), ssFullHd);
    EXPECT_EQ(loaded.GetGeneratorAttribute(), 27);
    // The file has no element for the arguments; loading attribute 27 sets them again.
    EXPECT_EQ(loaded.GetGeneratorArgument1(), CArg(1u));
    EXPECT_EQ(loaded.GetGeneratorOrder(), 4u);
    // Compared exactly and not within a tolerance, so the text in the file must have enough digits
    // to give back the same float.
    EXPECT_EQ(loaded.GetFanningScalePan(), 0.1f);
    EXPECT_EQ(loaded.GetFanningScaleTilt(), -1.5f);
    EXPECT_EQ(loaded.GetLastCheckUpdate(), CDate(2024, 2, 29));
    EXPECT_EQ(loaded.GetLastCheckData(), CDate(2023, 12, 31));
    EXPECT_EQ(loaded.GetRelease(), CTime(1.5));
    EXPECT_EQ(loaded.GetWait(), CTime(2.5));
    EXPECT_EQ(loaded.GetDelay(), CTime(3.25));
    EXPECT_EQ(loaded.GetFadeIn(), CTime(4.0));
    EXPECT_EQ(loaded.GetFadeOut(), CTime(3725.5));
    EXPECT_EQ(loaded.GetLatitude(), -33.8688f);
    EXPECT_EQ(loaded.GetLongitude(), 151.2093f);
    EXPECT_EQ(loaded.GetUtc(), -5);
    EXPECT_EQ(loaded.GetActionSource(), 12u);
    EXPECT_EQ(loaded.GetActionTaskType(), 36u);
    EXPECT_EQ(loaded.GetActionTouchScreenType(), 15u);
    EXPECT_EQ(loaded.GetPatternType(), 30u);
    EXPECT_TRUE(loaded.GetForwardOsc());
    ASSERT_EQ(loaded.GetCountForwardOsc(), 1u);
    EXPECT_EQ(loaded.GetForwardOsc(0), destination);
    // The switch and the list are stored independently: the switch is off, yet the one entry added
    // without an address is still there.
    EXPECT_FALSE(loaded.GetForwardUdp());
    EXPECT_EQ(loaded.GetCountForwardUdp(), 1u);
    EXPECT_EQ(loaded.GetColourMixHtp(), true);
    EXPECT_EQ(loaded.GetUrlSyncServer(), url);
}

// Without the platform there is no data folder and the settings file has an empty path. Saving
// must then refuse.
TEST_F(Options, WithoutADataFolderNothingIsWritten) {
    CApp::i_platform.reset();
    const fs::path before = fs::current_path();
    COptions& options = Start();
    EXPECT_TRUE(options.GetSettingsFile().empty());
    EXPECT_FALSE(options.Save());
    // An empty folder joined with the file name would be a relative path, and the file would land
    // in the working directory.
    EXPECT_FALSE(fs::exists(before / "options.xml"));
}

} // namespace options_test
