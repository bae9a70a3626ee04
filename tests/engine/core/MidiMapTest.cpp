/*
 * Runs the MIDI map library and the slots' map lists on a real test engine, with map files on disk
 * and a fake MIDI backend for the ports. Most tests first write files under "Midimaps", then call
 * Start, which builds the engine, and so the files must be there before it. After that the tests
 * look at the outside effects: map labels in order, lines in the saved log, items queued for the
 * GUI, and the raw messages the fake backend was asked to send. The log grows over a whole test
 * and reading the GUI queue empties it, so tests note a position or drain before the step they
 * measure. A second fixture adds a working folder for the generated generic map.
 */
#include "engine/input/MidiMap.h"
#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "app/Logger.h"
#include "app/VersionFile.h"
#include "base/XmlDepthScan.h"
#include "engine/TestEngine.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/ActionlistMidi.h"
#include "engine/action/SelectionAction.h"
#include "engine/action/SelectionActionTask.h"
#include "engine/action/SelectionActionlist.h"
#include "engine/common/Options.h"
#include "engine/dashboard/DashboardBank.h"
#include "engine/dashboard/DashboardPlayback.h"
#include "engine/input/InputContext.h"
#include "engine/input/MidiDevice.h"
#include "engine/input/MidiManager.h"
#include "support/FakeMidiBackend.h"

#include <tinyxml.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One map file of a test: its folder under "Midimaps" and its text.
struct SMapFile {
    // "Factory" or "User". Both pointers are borrowed, so a name built at run time needs storage
    // that outlives the table holding it.
    const char* folder;
    // An empty name is a placeholder that the library test replaces with a numbered one before it
    // writes the files.
    const char* name;
    std::string text;
};

// The maps go in unescaped, so a caller can pass broken markup on purpose. The root must be
// "show": a file with the root "maps" adds nothing to the library.
std::string MapText(const std::string& maps) {
    return "<?xml version=\"1.0\" ?>\n<show>" + maps + "</show>\n";
}

// The label is not escaped either; a label with quotes has to arrive with its entities already in
// place.
std::string Midimap(const std::string& label, const std::string& lists = "") {
    return "<midimap label=\"" + label + "\">" + lists + "</midimap>";
}

// One file may hold several of these sections, and the library reads the maps of each.
std::string Midimaps(const std::string& maps) {
    return "<midimaps>" + maps + "</midimaps>";
}

// A list of a map as the engine's own code writes it.
std::string ListText(CActionlist& list) {
    TiXmlElement element("actionlist");
    list.Save(&element);
    TiXmlPrinter printer;
    element.Accept(&printer);
    // CStr points into the printer, so the text is copied into the returned string before the
    // printer goes.
    return printer.CStr();
}

// Channels count from 0 here: channel 0 with a control change is the status byte 0xB0 that the
// tests find in the sent message.
CMidiAddress Address(TMidiMessageType type, unsigned char channel, unsigned char index) {
    CMidiAddress address;
    address.SetMessageType(type);
    address.SetChannel(channel);
    address.SetIndex(index);
    return address;
}

// A MIDI list whose note 60 on channel 0 sends control change 7 back, and a
// list of strip level changes that sends the level as control change 9;
// neither task names a slot.
std::string FeedbackLists() {
    // The lists are built without an engine, because the map file must be written before Start
    // makes one.
    CActionlist midi(nullptr, nullptr, asMidi);
    midi.SetLabel("notes");
    CAction* note = midi.Add(tstUnknown, -1, true);
    CActionTrigger trigger;
    trigger = Address(mtNoteOn, 0, 60);
    trigger.SetFlank(afChange);
    note->SetTrigger(trigger, true);
    // As the task names no slot, the slot that loads the list fills in its own number, 0 for slot
    // 0 and 1 for slot 1. The same text can therefore serve in either slot.
    CActionTask* echo = note->Add(attMidi, -1, true);
    echo->SetFunction(atfuControl);
    echo->SetParameter1(CArg(Address(mtControlChange, 0, 7)));

    CActionlist strips(nullptr, nullptr, asDashboardPlaybackFader);
    strips.SetLabel("strips");
    CAction* level = strips.Add(tstUnknown, -1, true);
    CActionTrigger change(attLevelPrimair, afChange);
    // Value 0 stands for the first strip, the one the tests move with GetItem(0) of the fader
    // bank.
    change.SetValue(CArg(0u));
    level->SetTrigger(change, true);
    CActionTask* send = level->Add(attMidi, -1, true);
    send->SetFunction(atfuControl);
    send->SetParameter1(CArg(Address(mtControlChange, 0, 9)));
    return ListText(midi) + ListText(strips);
}

// Gives each test its own program folder, log and pair of fake ports. The engine is left to Start,
// because a test has to lay out the map folders before the library reads them.
class MidiMapLibrary : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        CApp::i_logger = std::make_unique<CLogger>(1);
        CApp::i_version = CVersion(1, 6, 16);
        // Taken from the logger just made, so that Log reads the file this logger saves to.
        m_log = LogFolder() / CApp::i_logger->GetFileName();
        m_program = m_home / "program";
        fs::create_directories(Shipped());
        m_platform->DeterminePaths(m_home.string(), (m_program / "LantaraPro").string(), "LantaraPro");
        // The backend factory and the port list must be in place before Start builds an engine,
        // whose slot 0 asks for these ports by name.
        CMidiBackend::SetFactory(&CFakeMidiBackend::Create);
        CFakeMidiBackend::Reset({{.name = "Fake In", .input = true}, {.name = "Fake Out", .output = true}});
    }
    void TearDown() override {
        // The engine goes first, while the fake ports, the logger and the application state it
        // works with still exist.
        m_engine.reset();
        CFakeMidiBackend::Reset();
        CApp::i_version = CVersion();
        CAppEnvironment::TearDown();
    }

    fs::path Folder() const { return CApp::GetPathApplicationData() / "Midimaps"; }
    // The maps that come with the program lie beside its binary in lower-case "midimaps"; the copy
    // the library reads is "Midimaps" in the application data. On a case-sensitive file system the
    // spelling matters.
    fs::path Shipped() const { return m_program / "midimaps"; }
    // Makes the parent folders as needed and replaces a file that exists. Binary mode keeps the
    // bytes as given.
    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // The files in place and the folder up to date, so that nothing is copied.
    void Place(const std::vector<SMapFile>& files) {
        fs::create_directories(Folder() / "User");
        fs::create_directories(Folder() / "Factory");
        // The saved version file is what marks the folder as up to date; without it the next start
        // empties "Factory" and refills it from the shipped maps. A failed ASSERT here only leaves
        // this helper, and the calling test runs on.
        ASSERT_TRUE(CVersionFile(Folder()).Save());
        for (const SMapFile& file : files) {
            Write(Folder() / file.folder / file.name, file.text);
        }
    }
    // An engine whose slot 0 has both fake ports and the map `map`.
    CTestEngine& Start(const std::string& map = "") {
        // Assigning the new engine directly would build it while the old one still lives, so the
        // old one is dropped first. References from an earlier Start, Midi or Slot are invalid
        // from here on.
        m_engine.reset();
        m_engine = std::make_unique<CTestEngine>();
        CBaseMidiDevice names;
        names.SetInput("Fake In");
        names.SetOutput("Fake Out");
        names.SetMap(map);
        m_engine->GetOptions()->SetMidiDevice(0, names);
        m_engine->GetOptions()->SetMidiDevice(1, CBaseMidiDevice());
        // Called once both slots have their options, so that the devices are set up from the final
        // names. Slot 1 gets an empty device: no ports and no map.
        Midi().Refresh();
        return *m_engine;
    }
    CMidiManager& Midi() { return *m_engine->GetMidiManager(); }
    CMidiDevice& Slot(unsigned n) { return *Midi().GetItem(n); }

    // Labels in library order, starting with the built-in "None" at index 0.
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (unsigned n = 0; n < Midi().GetCountMap(); ++n) {
            labels.push_back(Midi().GetItemMap(n)->GetLabel());
        }
        return labels;
    }
    // Saves the logger first, since the text is read back from the file. Returns the messages of
    // the whole test so far with everything up to the tag cut off: a line ending in "[MidiManager]
    // 2 maps loaded" gives "2 maps loaded".
    std::vector<std::string> Log() const {
        CApp::i_logger->Save();
        std::vector<std::string> messages;
        const std::string head = "[MidiManager] ";
        for (const std::string& line : ReadLines(m_log)) {
            if (const auto at = line.find(head); at != std::string::npos) {
                messages.push_back(line.substr(at + head.size()));
            }
        }
        return messages;
    }
    // The items of one recipient kind queued for the GUI since the last call.
    std::vector<CCmdItem> Drain(TCmdRecepient kind) {
        std::vector<CCmdItem> items;
        // Draining takes everything from the queue, so items of other kinds are lost for later
        // calls. A test that needs two kinds has to collect them in one pass.
        m_engine->DrainToGui([&](const CCmdMacro& macro) {
            for (unsigned n = 0; n < macro.GetCount(); ++n) {
                if (macro.GetItem(n).GetRecepient() == kind) {
                    items.push_back(macro.GetItem(n));
                }
            }
        });
        return items;
    }
    // Counts Notify items whose first argument is the given code, and empties the queue as Drain
    // does.
    unsigned CountNotices(TCmdRecepient kind, unsigned code) {
        unsigned count = 0;
        for (const CCmdItem& item : Drain(kind)) {
            // The conditional binds more loosely than the two tests before it, so 1 is added only
            // when both hold.
            count += item.GetCommand() == TCmdCommand::Notify && item.GetArgument1().GetUnsigned() == code ? 1 : 0;
        }
        return count;
    }
    std::vector<std::string> ListLabels(unsigned slot) {
        std::vector<std::string> labels;
        for (unsigned n = 0; n < Slot(slot).GetCountMidimap(); ++n) {
            labels.push_back(Slot(slot).GetItemMidimap(n)->GetLabel());
        }
        return labels;
    }

    fs::path m_program;
    fs::path m_log;
    // Names made for generated files.
    std::deque<std::string> m_names;
    std::unique_ptr<CTestEngine> m_engine;
};

// One folder layout with the result expected from a start on it. The labels are in library order
// and include "None".
struct SLibraryCase {
    const char* name;
    std::vector<SMapFile> files;
    std::vector<std::string> labels;
    // Lines of the start that must be in the log, besides the count.
    std::vector<std::string> lines;
    // Counts the maps read from files, without "None", so it is one less than the number of
    // labels.
    unsigned loaded;
};

// First fills the table, partly by loops, then gives file names to the entries that lack one, and
// at last starts a fresh engine for each case.
TEST_F(MidiMapLibrary, LoadsSortsAndLogsTheMapsOfBothFolders) {
    const std::string good = MapText(Midimaps(Midimap("Good")));
    // The cases fix the order. User maps come before factory maps whatever their label:
    // "[USER]zed" stands ahead of "mix", so the prefix is not simply part of the sorted text.
    // Within a group the upper-cased bytes decide: "MIX" is a prefix of both others, and "MIX PAD"
    // precedes "MIX40" because a space (0x20) is below "4" (0x34). The extension counts in either
    // case, "a.XML" as well as "b.xml", while "notes.txt" is passed over.
    std::vector<SLibraryCase> cases = {
        {"both folders empty", {}, {"None"}, {}, 0},
        {"a user map before the factory map of its label",
         {{"Factory", "mixer.xml", MapText(Midimaps(Midimap("Mixer")))},
          {"User", "mine.xml", MapText(Midimaps(Midimap("Mixer")))}},
         {"None", "[USER]Mixer", "Mixer"},
         {},
         2},
        {"upper-cased, byte by byte, a prefix first",
         {{"Factory", "a.XML", MapText(Midimaps(Midimap("MIX40") + Midimap("Mix Pad")))},
          {"Factory", "b.xml", MapText(Midimaps(Midimap("mix")))},
          {"User", "z.xml", MapText(Midimaps(Midimap("zed")))}},
         {"None", "[USER]zed", "mix", "Mix Pad", "MIX40"},
         {},
         4},
        {"several maps in a file, one without label",
         {{"Factory", "many.xml",
           MapText(Midimaps(Midimap("B") + "<midimap />") + "<other />" + Midimaps(Midimap("A")))}},
         {"None", "", "A", "B"},
         {},
         3},
        {"bad files add nothing and the others still load",
         {{"Factory", "broken.xml", "<show><midimaps>"},
          {"Factory", "other.xml",
           "<?xml version=\"1.0\" ?>\n<maps><midimaps><midimap label=\"X\"/></midimaps></maps>"},
          {"Factory", "good.xml", good},
          {"Factory", "notes.txt", good}},
         {"None", "Good"},
         {"Error loading file \"" + (Folder() / "Factory" / "broken.xml").string() + "\", error = \""},
         1},
    };
    // The library leaves out the plain content of each map, so a fault
    // deep in its lists must still count, in the reader's own words.
    const std::string list = "<actionlist source=\"MIDI\">\n  <action label=\"A\">";
    // Starts with one sound file, so the case also shows that five bad files do not keep it from
    // loading.
    SLibraryCase deep_faults{"faults deep in a map's lists", {{"Factory", "good.xml", good}}, {"None", "Good"}, {}, 1};
    // The faults in turn: an attribute given twice, the list closed before its action, an action
    // left open, a task closed under another name, and nothing closed at all.
    for (const std::string& fault :
         {list + "<trigger type=\"1\" type=\"2\"/></action></actionlist>", list + "</actionlist></action>",
          list + "</actionlist>", list + "<task></tasks></action></actionlist>", list}) {
        const std::string text = MapText(Midimaps(Midimap("Fault", fault)));
        // The list already holds good.xml, so the names run from fault1.xml to fault5.xml. They
        // live in a deque because appending to it never moves its elements; in a vector a growth
        // could move short strings and leave the stored pointers dangling.
        const char* name = m_names.emplace_back("fault" + std::to_string(deep_faults.files.size()) + ".xml").c_str();
        deep_faults.files.push_back({"User", name, text});
        TiXmlDocument whole;
        // TinyXML parses the whole text here, and its error description becomes the expected log
        // text. The library must report the same error though it does not read every list in full.
        whole.Parse(text.c_str());
        deep_faults.lines.push_back("Error loading file \"" + (Folder() / "User" / name).string() + "\", error = \"" +
                                    whole.ErrorDesc() + "\"");
    }
    cases.push_back(deep_faults);
    // Lists the library cannot leave out unread load as well.
    cases.push_back({"lists with references, comments and other letters",
                     {{"Factory", "odd.xml",
                       MapText(Midimaps(Midimap("Odd", "<actionlist label=\"a &amp; b\"><!-- c --><action "
                                                       "label = \"\xc3\xa9\">\xc3\xa9</action></actionlist>")))}},
                     {"None", "Odd"},
                     {},
                     1});
    // Nested past the depth limit: turned away before the reader recurses.
    std::string deep;
    // The opening tags alone go ten past the limit, so the result does not hang on how many
    // elements of the file enclose them.
    for (unsigned n = 0; n < CXmlDepthScan::c_max_nesting + 10; ++n) {
        deep += "<a>";
    }
    cases.push_back({"nested too deep",
                     {{"User", "deep.xml", MapText(Midimaps(Midimap("Deep", deep)))}, {"Factory", "good.xml", good}},
                     {"None", "Good"},
                     {"Error loading file \"" + (Folder() / "User" / "deep.xml").string() + "\", error = \""},
                     1});
    // What the label must be once the two entities in the file's text are decoded.
    const std::string quoted = "a \"quoted\" " + std::string(10000, 'x');
    cases.push_back(
        {"a long label holding quotes",
         {{"Factory", "long.xml",
           MapText(Midimaps("<midimap label=\"a &quot;quoted&quot; " + std::string(10000, 'x') + "\" />"))}},
         {"None", quoted},
         {},
         1});
    SLibraryCase many{"500 files", {}, {"None"}, {}, 500};
    for (unsigned n = 0; n < 500; ++n) {
        char name[16];
        // Three digits with leading zeros make byte order equal number order, "m002" before
        // "m010". The files themselves are later named m2.xml and m10.xml, which sort the other
        // way, so the expected order can come only from the labels.
        std::snprintf(name, sizeof name, "m%03u", n);
        // The local buffer is gone after each turn, so only the map's text takes the name. The
        // file name stays empty for now.
        many.files.push_back({"User", "", MapText(Midimaps(Midimap(name)))});
        many.labels.push_back(std::string("[USER]") + name);
    }
    cases.push_back(many);
    // Runs after the table is complete and changes its entries in place. The pointers go to
    // m_names, which lasts as long as the fixture.
    for (SLibraryCase& test : cases) {
        for (unsigned n = 0; n < test.files.size(); ++n) {
            if (test.files[n].name[0] == '\0') {
                test.files[n].name = m_names.emplace_back("m" + std::to_string(n) + ".xml").c_str();
            }
        }
    }
    for (const SLibraryCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Removes the files of the previous case and its version file too; Place then makes both
        // anew.
        fs::remove_all(Folder());
        Place(test.files);
        // The log keeps the lines of earlier cases, so only those added after this point belong to
        // the start under test.
        const size_t before = Log().size();
        Start();
        EXPECT_EQ(Labels(), test.labels);
        const std::vector<std::string> all = Log();
        const std::vector<std::string> lines(all.begin() + static_cast<long>(before), all.end());
        // Stops the test here when the start logged too little, because front and back need a line
        // to refer to.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.front(), "Loading maps from \"" + Folder().string() + "\"");
        EXPECT_EQ(lines.back(), std::to_string(test.loaded) + " maps loaded");
        for (const std::string& expected : test.lines) {
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
                // Only the beginning is compared, so a case can end its line at the opening quote
                // of the error and leave the reader's wording open.
                return line.starts_with(expected);
            })) << expected;
        }
        // The engine's start queued the library's report before the slots'.
        EXPECT_EQ(CountNotices(TCmdRecepient::MidiManager, ncMidiMaps), test.files.empty() ? 0u : 1u);
    }
    // Maps of one file share it; "None" has a path that never exists.
    fs::remove_all(Folder());
    Place({{"Factory", "two.xml", MapText(Midimaps(Midimap("One") + Midimap("Two")))}});
    Start();
    // The two maps come from one file and follow "None" at index 0, so they stand at 1 and 2.
    EXPECT_EQ(Midi().GetItemMap(1)->GetPath(), Midi().GetItemMap(2)->GetPath());
    EXPECT_EQ(Midi().GetItemMap(0u)->GetPath(), Folder() / "None");
    EXPECT_FALSE(Midi().GetItemMap(0u)->GetUser());
}

// There is no version file at first, so the start refills "Factory": stale.xml goes, and the
// shipped maps come in. "User" is left as it is.
TEST_F(MidiMapLibrary, AnOutOfDateFolderGetsTheShippedMapsAndKeepsTheUsersOwn) {
    Write(Shipped() / "b.xml", MapText(Midimaps(Midimap("Shipped B"))));
    Write(Shipped() / "a.XML", MapText(Midimaps(Midimap("Shipped A"))));
    // Neither this text file nor the folder named like a map file may end up in the library; only
    // regular map files count.
    Write(Shipped() / "readme.txt", "not a map");
    fs::create_directories(Shipped() / "folder.xml");
    Write(Folder() / "Factory" / "stale.xml", MapText(Midimaps(Midimap("Stale"))));
    Write(Folder() / "User" / "mine.xml", MapText(Midimaps(Midimap("Mine"))));
    Start();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"None", "[USER]Mine", "Shipped A", "Shipped B"}));
    EXPECT_FALSE(CVersionFile(Folder()).OutOfDate());

    // Up to date: an edited factory file stays until the next update.
    Write(Folder() / "Factory" / "b.xml", MapText(Midimaps(Midimap("Edited"))));
    Start();
    // The shipped b.xml still says "Shipped B", so seeing "Edited" proves that the second start
    // copied nothing.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"None", "[USER]Mine", "Edited", "Shipped A"}));
}

TEST_F(MidiMapLibrary, AFolderThatCannotBeMadeIsLoggedAndTheStartGoesOn) {
    // A file stands where the folder belongs.
    fs::create_directories(Folder());
    Write(Folder() / "User", "a file");
    Write(Shipped() / "a.xml", MapText(Midimaps(Midimap("A"))));
    Start();
    const std::vector<std::string> lines = Log();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Failed to create directory: " + (Folder() / "User").string()),
              lines.end());
    // Only the user half is missing. With no version file saved, the shipped map is still copied
    // to "Factory" and loaded.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"None", "A"}));
}

// The library holds "None" at 0, "[USER]Pad" at 1 and "Mixer" at 2; all the indices below rest on
// this order.
TEST_F(MidiMapLibrary, AnswersTheMirrorAndFindsMapsByTheirDisplayLabel) {
    Place({{"Factory", "a.xml", MapText(Midimaps(Midimap("Mixer")))},
           {"User", "b.xml", MapText(Midimaps(Midimap("Pad")))}});
    Start();
    // Discards what the start queued, so that the replies further down are only those to this
    // macro.
    Drain(TCmdRecepient::MidiManager);
    CCmdMacro macro;
    CCmdItem count(TCmdRecepient::MidiManager, TCmdCommand::GetCountMap);
    macro.Add(count);
    // Indices 3 and -1 name no map and must get no reply, rather than an empty one.
    for (int index : {1, 2, 3, -1}) {
        CCmdItem label(TCmdRecepient::MidiMap, TCmdCommand::GetLabel);
        label.SetIndex(index);
        macro.Add(label);
    }
    // A command that a map does not answer; it must leave no reply either.
    CCmdItem other(TCmdRecepient::MidiMap, TCmdCommand::GetCount);
    other.SetIndex(1);
    macro.Add(other);
    m_engine->HandleCommand(macro);
    std::vector<CCmdItem> replies;
    m_engine->DrainToGui([&](const CCmdMacro& queued) {
        for (unsigned n = 0; n < queued.GetCount(); ++n) {
            replies.push_back(queued.GetItem(n));
        }
    });
    // Six items were sent and three are answered: the count, which includes "None", and the labels
    // of maps 1 and 2. Later lines index the replies, hence the ASSERT.
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0].GetArgument1().GetUnsigned(), 3u);
    EXPECT_EQ(replies[1].GetRecepient(), TCmdRecepient::MidiMap);
    EXPECT_EQ(replies[1].GetArgument1().GetString(), "[USER]Pad");
    EXPECT_EQ(replies[2].GetIndex(), 2);
    EXPECT_EQ(replies[2].GetArgument1().GetString(), "Mixer");

    EXPECT_EQ(Midi().GetItemMap("Mixer"), Midi().GetItemMap(2));
    // Lookup is by exact display label: case matters, and a user map is found only with its
    // prefix.
    EXPECT_EQ(Midi().GetItemMap("mixer"), nullptr);
    EXPECT_EQ(Midi().GetItemMap("Pad"), nullptr);
    EXPECT_EQ(Midi().GetItemMap("[USER]Pad")->GetIndex(), 1);
    // A map made without a manager is in no library and has no place to report.
    CMidiMap loose(nullptr, "x.xml", false);
    EXPECT_EQ(loose.GetIndex(), -1);

    CMidiMap* mixer = Midi().GetItemMap(2);
    // Setting the label it already has sends nothing; only the change to "Desk" gives a notice.
    mixer->SetLabel("Mixer");
    mixer->SetLabel("Desk");
    const std::vector<CCmdItem> notices = Drain(TCmdRecepient::MidiMap);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].GetArgument1().GetUnsigned(), static_cast<unsigned>(ncLabel));
    EXPECT_EQ(notices[0].GetIndex(), 2);

    // A rebuilt library lets go of each old map at its place.
    Midi().LoadMidiMaps();
    std::vector<int> released;
    for (const CCmdItem& item : Drain(TCmdRecepient::MidiMap)) {
        if (item.GetArgument1().GetUnsigned() == ncRelease) {
            released.push_back(item.GetIndex());
        }
    }
    // The maps go from last to first, so each index was still right when its notice was queued.
    // Counting up, the later maps would have moved.
    EXPECT_EQ(released, (std::vector<int>{2, 1, 0}));
}

TEST_F(MidiMapLibrary, ASlotTakesTheListsOfItsMapFromTheFile) {
    // The last two lists must vanish: one has no source, the other a source that does not exist.
    const std::string lists =
        FeedbackLists() + "<actionlist label=\"no source\" />" + "<actionlist label=\"unknown\" source=\"Nowhere\" />";
    // The user file holds the label "Pad" in two sections, and a slot takes the lists of both, in
    // file order. The factory map with the same label is a different map and its list stays out.
    // The lower-case "osc" is accepted as a source just like "OSC".
    Place(
        {{"User", "pad.xml",
          MapText(Midimaps(Midimap("Pad", lists) + Midimap("Other", "<actionlist source=\"OSC\" label=\"x\"/>")) +
                  Midimaps(Midimap("Pad", "<actionlist source=\"osc\" label=\"more\"/>")))},
         {"Factory", "pad.xml", MapText(Midimaps(Midimap("Pad", "<actionlist source=\"UDP\" label=\"factory\"/>")))}});
    Start("[USER]Pad");
    // A new slot builds the lists of its stored map.
    EXPECT_EQ(ListLabels(0), (std::vector<std::string>{"notes", "strips", "more"}));
    EXPECT_EQ(ListLabels(1), std::vector<std::string>{});
    CActionlist* notes = Slot(0).GetItemMidimap(0);
    EXPECT_NE(dynamic_cast<CActionlistMidi*>(notes), nullptr);
    // The list carries the number of its slot, and so does the task inside it, which had named
    // none in the file.
    EXPECT_EQ(notes->GetIdentifier(), CArg(0u));
    EXPECT_EQ(Slot(0).GetItemMidimap(1)->GetSource(), asDashboardPlaybackFader);
    EXPECT_EQ(Slot(0).GetItemMidimap(2)->GetSource(), asOsc);
    EXPECT_EQ(notes->GetItem(0u)->GetItem(0u)->GetIdentifier(), CArg(0u));
    // The show does not see them.
    EXPECT_EQ(m_engine->GetActionManager()->GetCount(), 0u);
    // Being in no manager's collection, the list has no index.
    EXPECT_EQ(notes->GetIndex(), -1);

    Slot(1).SetMap("[USER]Pad");
    EXPECT_EQ(Slot(1).GetItemMidimap(0)->GetIdentifier(), CArg(1u));
    EXPECT_EQ(Slot(1).GetItemMidimap(0)->GetItem(0u)->GetItem(0u)->GetIdentifier(), CArg(1u));
    Slot(1).SetMap("Pad");
    EXPECT_EQ(ListLabels(1), std::vector<std::string>{"factory"});
    // An unknown map leaves the current lists standing, whereas "None" clears them.
    Slot(1).SetMap("No such map");
    EXPECT_EQ(ListLabels(1), std::vector<std::string>{"factory"});
    Slot(1).SetMap("None");
    EXPECT_EQ(ListLabels(1), std::vector<std::string>{});
    // A file gone after the start leaves no lists, silently.
    Slot(1).SetMap("[USER]Pad");
    fs::remove(Folder() / "User" / "pad.xml");
    // Going to "Pad" and back makes the second call a real change of map, so the slot has to look
    // for the deleted file.
    Slot(1).SetMap("Pad");
    Slot(1).SetMap("[USER]Pad");
    EXPECT_EQ(ListLabels(1), std::vector<std::string>{});
}

// Events are handed to the action manager, which passes them on to the lists of the slots even
// though the show itself has none.
TEST_F(MidiMapLibrary, TheMapsListsAnswerTheirSlotsMessagesAndTheShowsEvents) {
    Place({{"User", "pad.xml", MapText(Midimaps(Midimap("Pad", FeedbackLists())))}});
    Start("[USER]Pad");
    CActionManager& actions = *m_engine->GetActionManager();
    EXPECT_TRUE(actions.TakesEvents(asDashboardPlaybackFader));
    EXPECT_TRUE(actions.TakesEvents(asMidi));
    EXPECT_FALSE(actions.TakesEvents(asArtNet));

    // Note 60 from slot 0 is echoed; the same note from slot 1 is not.
    CActionTrigger note;
    note = Address(mtNoteOn, 0, 60);
    note.SetFlank(afChange);
    // For a MIDI event the identifier names the slot it came from, and the list of slot 0 must
    // ignore slot 1.
    note.SetIdentifier(CArg(1u));
    actions.OnEvent(asMidi, note, CArg(1.0f), 0);
    EXPECT_TRUE(CFakeMidiBackend::Written().empty());
    note.SetIdentifier(CArg(0u));
    actions.OnEvent(asMidi, note, CArg(1.0f), 0);
    ASSERT_EQ(CFakeMidiBackend::Written().size(), 1u);
    // The lowest byte comes first: 0xB0 is a control change on channel 0, 0x07 the controller
    // number, and 0x7F is 127, the event's full level of 1.0.
    EXPECT_EQ(CFakeMidiBackend::Written()[0].message, 0x7F07B0);

    // A level change of the fader bank's first strip.
    CDashboardPlayback* strip = m_engine->GetDashboardBankFader()->GetItem(0);
    ASSERT_NE(strip, nullptr);
    // The test only moves the strip; the event reaches the slot's list through the engine's own
    // path. The message differs from the echo just in its controller, 9 in place of 7.
    strip->SetLevel(dplIntensity, 1.0f);
    ASSERT_EQ(CFakeMidiBackend::Written().size(), 2u);
    EXPECT_EQ(CFakeMidiBackend::Written()[1].message, 0x7F09B0);
}

// The generic map's lists as the table gives them.
struct SGenericList {
    const char* label;
    unsigned channel;
    unsigned count;
};

// The row of one generic action: its task's type, identifier and feature.
struct SGenericAction {
    TActionTaskType type;
    bool indexed;
    TActionTaskFeature feature;
};

// Lists 0 to 4 use one row for all their actions, while list 5 has a row for each. For example,
// list 5 with index 2 gives the tempo task with its primary button. For that list the index must
// stay below 4, which the caller ensures by checking the count first.
SGenericAction GenericAction(unsigned list, unsigned index) {
    static constexpr SGenericAction c_lists[] = {{attPlaybackFader, true, atfeIntensity},
                                                 {attPlaybackFader, true, atfeSpeed},
                                                 {attPlaybackFader, true, atfeAttack},
                                                 {attDashboardPlaybackButtonGrid, true, atfeButtonPrimair},
                                                 {attDashboardPlaybackButtonGrid, true, atfeButtonSecundair}};
    static constexpr SGenericAction c_misc[] = {{attDashboardMaster, false, atfeLevelPrimair},
                                                {attDashboardMaster, false, atfeButtonPrimair},
                                                {attDashboardTempo, false, atfeButtonPrimair},
                                                {attDashboardTempo, false, atfeButtonSecundair}};
    return list < 5 ? c_lists[list] : c_misc[index];
}

// Runs each test in a folder of its own, because the generated map is written to the current
// folder under a fixed name.
class MidiMapGeneric : public MidiMapLibrary {
protected:
    void SetUp() override {
        MidiMapLibrary::SetUp();
        CApp::i_application = apLantaraPro;
        m_working = fs::current_path();
        fs::create_directories(m_home / "work");
        fs::current_path(m_home / "work");
    }
    void TearDown() override {
        // The current folder belongs to the whole process, so it is put back here; later tests
        // would otherwise inherit it.
        fs::current_path(m_working);
        CApp::i_application = apUnknown;
        MidiMapLibrary::TearDown();
    }
    static fs::path Committed() {
        // The first step up removes the file name "x", the next two a folder each: /r/a/b/x leads
        // to /r, and the resources are looked up from there.
        return fs::path(TestDataPath("x")).parent_path().parent_path().parent_path() / "resources" / "midimaps" /
               "generic.xml";
    }

    fs::path m_working;
};

TEST_F(MidiMapGeneric, WritesTheCommittedFileAndLeavesTheShowsListsAlone) {
    Place({});
    Start();
    CActionManager& actions = *m_engine->GetActionManager();
    CActionlist* own = actions.Add(asUdp, -1, true);
    own->SetLabel("own");
    // Adding and naming a list may mark the show as changed. Clearing the flag afterwards ties the
    // later check to the generator alone.
    actions.SetModified(false);
    ASSERT_TRUE(Midi().GenerateGenericMapping());
    EXPECT_EQ(actions.GetCount(), 1u);
    EXPECT_EQ(actions.GetItem(0u)->GetLabel(), "own");
    EXPECT_FALSE(actions.GetModified());

    const std::string written = ReadTextFile(m_home / "work" / "generic.xml");
    // The comparison covers the whole text, so a change to the generator's output also needs a new
    // committed file.
    EXPECT_EQ(written, ReadTextFile(Committed()));
    // Needs xmllint on the machine; if it cannot be run, the result is not 0 and the check fails.
    // The quotes keep a path with spaces in one piece.
    EXPECT_EQ(std::system(("xmllint --noout '" + Committed().string() + "'").c_str()), 0);

    // Without an action manager nothing is written.
    fs::remove(m_home / "work" / "generic.xml");
    // An empty context supplies no action manager, so the generator has to return false before it
    // creates the file.
    const SInputContext none;
    CMidiManager alone(none);
    EXPECT_FALSE(alone.GenerateGenericMapping());
    EXPECT_FALSE(fs::exists(m_home / "work" / "generic.xml"));
}

TEST_F(MidiMapGeneric, TheShippedFileLoadsAsTheFactoryMapGeneric) {
    // With no version file in the data folder, the start copies this file to "Factory". The map
    // therefore shows up under its plain label, without the user prefix.
    Write(Shipped() / "generic.xml", ReadTextFile(Committed()));
    Start("Generic");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"None", "Generic"}));
    // Label, zero-based channel and number of actions for each list, in file order. The channels
    // are not consecutive, so they cannot be derived from the position.
    const std::vector<SGenericList> lists = {{"control fader level pri", 0, 64},  {"control fader level sec", 1, 64},
                                             {"control fader level ter", 3, 64},  {"control fader button pri", 5, 64},
                                             {"control fader button sec", 6, 64}, {"misc", 15, 4}};
    ASSERT_EQ(Slot(0).GetCountMidimap(), lists.size());
    for (unsigned n = 0; n < lists.size(); ++n) {
        SCOPED_TRACE(lists[n].label);
        const CActionlist* list = Slot(0).GetItemMidimap(n);
        EXPECT_EQ(list->GetLabel(), lists[n].label);
        EXPECT_EQ(list->GetSource(), asMidi);
        // Also guards the row lookup below, which would read past its table if the last list had
        // more than four actions.
        ASSERT_EQ(list->GetCount(), lists[n].count);
        for (unsigned index = 0; index < list->GetCount(); ++index) {
            const CAction* action = list->GetItem(index);
            EXPECT_EQ(action->GetType(), tstUnknown);
            const CActionTrigger& trigger = action->GetTrigger();
            EXPECT_EQ(trigger.GetType(), attMessage);
            EXPECT_EQ(trigger.GetFlank(), afChange);
            const CMidiAddress address = trigger.GetValue();
            EXPECT_EQ(address.GetMessageType(), mtControlChange);
            EXPECT_EQ(address.GetChannel(), lists[n].channel);
            // Within a list the controller numbers start at 0 and follow the order of the actions.
            EXPECT_EQ(address.GetIndex(), index);
            ASSERT_EQ(action->GetCount(), 1u);
            const CActionTask* task = action->GetItem(0u);
            const SGenericAction row = GenericAction(n, index);
            EXPECT_EQ(task->GetType(), row.type);
            EXPECT_EQ(task->GetFunction(), atfuControl);
            // The button grid task offers only the secondary button.
            EXPECT_EQ(task->GetFeature(),
                      row.type == attDashboardPlaybackButtonGrid ? atfeButtonSecundair : row.feature);
            // A playback fader task names its playback by bank and strip.
            if (row.type == attPlaybackFader) {
                // Eight strips make a bank and both numbers start at 1: index 13 gives 13 / 8 + 1
                // = 2 and 13 % 8 + 1 = 6, so "2.6". The last one, 63, gives "8.8".
                EXPECT_EQ(task->GetIdentifier(),
                          CArg(std::to_string(index / 8 + 1) + "." + std::to_string(index % 8 + 1)));
            } else if (row.indexed) {
                // The button grid keeps the flat index from 0 to 63. The dashboard tasks of the
                // last list have no number to check.
                EXPECT_EQ(task->GetIdentifier(), CArg(index));
            }
        }
    }
}

// A list of source Art-Net whose channel 1 sends control change 11, with
// no slot named.
std::string ArtNetList() {
    CActionlist art(nullptr, nullptr, asArtNet);
    art.SetLabel("channels");
    // No trigger is set, so the action keeps the one that Add gave it; in the test below it
    // answers channel 1 and not channel 2.
    CAction* channel = art.Add(tstUnknown, -1, true);
    CActionTask* send = channel->Add(attMidi, -1, true);
    send->SetFunction(atfuControl);
    send->SetParameter1(CArg(Address(mtControlChange, 0, 11)));
    return ListText(art);
}

// The slot's lists are no part of the show: nothing of them is counted,
// saved, selected or mirrored, even while their actions run and tick.
TEST_F(MidiMapLibrary, TheSlotsListsStayOutsideTheShow) {
    Place({{"User", "pad.xml", MapText(Midimaps(Midimap("Pad", FeedbackLists())))}});
    Start("[USER]Pad");
    ASSERT_EQ(Slot(0).GetCountMidimap(), 2u);
    CActionManager& actions = *m_engine->GetActionManager();
    CActionTrigger note;
    note = Address(mtNoteOn, 0, 60);
    note.SetFlank(afChange);
    note.SetIdentifier(CArg(0u));
    actions.OnEvent(asMidi, note, CArg(1.0f), 0);
    m_engine->GetDashboardBankFader()->GetItem(0)->SetLevel(dplIntensity, 0.5f);
    Slot(0).OnClock(1.0f);
    // Shows that both actions really ran, one message each. Without this, the checks below would
    // pass for lists that did nothing.
    ASSERT_EQ(CFakeMidiBackend::Written().size(), 2u);
    // Nothing has been drained since Start, so this covers the loading of the lists as well as
    // their running and the clock.
    m_engine->DrainToGui([](const CCmdMacro& macro) {
        for (unsigned n = 0; n < macro.GetCount(); ++n) {
            const TCmdRecepient recipient = macro.GetItem(n).GetRecepient();
            EXPECT_TRUE(recipient != TCmdRecepient::ActionManager && recipient != TCmdRecepient::Actionlist &&
                        recipient != TCmdRecepient::Action && recipient != TCmdRecepient::ActionTask &&
                        recipient != TCmdRecepient::SelectionActionlist &&
                        recipient != TCmdRecepient::SelectionAction && recipient != TCmdRecepient::SelectionActionTask)
                << static_cast<int>(recipient) << " " << static_cast<int>(macro.GetItem(n).GetCommand());
        }
    });
    EXPECT_EQ(actions.GetCount(), 0u);
    EXPECT_EQ(m_engine->GetSelectionActionlist()->GetCount(), 0u);
    EXPECT_EQ(m_engine->GetSelectionAction()->GetCount(), 0u);
    EXPECT_EQ(m_engine->GetSelectionActionTask()->GetCount(), 0u);
    TiXmlElement section("actions");
    actions.Save(&section);
    // A section without children means that saving the show writes nothing of the slot's lists.
    EXPECT_EQ(section.FirstChild(), nullptr);
}

// The slot's clock reaches its lists: the pulse of an action that ran ends.
TEST_F(MidiMapLibrary, TheSlotsClockEndsItsListsActivity) {
    Place({{"User", "pad.xml", MapText(Midimaps(Midimap("Pad", FeedbackLists())))}});
    Start("[USER]Pad");
    CActionlist& notes = *Slot(0).GetItemMidimap(0);
    CActionTrigger note;
    note = Address(mtNoteOn, 0, 60);
    note.SetFlank(afChange);
    note.SetIdentifier(CArg(0u));
    m_engine->GetActionManager()->OnEvent(asMidi, note, CArg(1.0f), 0);
    // Activity must be on at first, or the two checks at the end would prove nothing.
    ASSERT_TRUE(notes.GetActivity());
    ASSERT_TRUE(notes.GetItem(0u)->GetActivity());
    for (unsigned n = 0; n < 3; ++n) {
        // Three full pulse lengths pass in all, which is beyond the end of a pulse begun by the
        // event.
        Slot(0).OnClock(CActionlist::c_activity_pulse);
    }
    EXPECT_FALSE(notes.GetActivity());
    EXPECT_FALSE(notes.GetItem(0u)->GetActivity());
}

// A map list of source Art-Net makes the action manager take Art-Net
// events, and a channel's event runs its action.
TEST_F(MidiMapLibrary, AMapListOfArtNetTakesTheChannelEvents) {
    Place({{"User", "art.xml", MapText(Midimaps(Midimap("Art", ArtNetList())))}});
    Start();
    CActionManager& actions = *m_engine->GetActionManager();
    // The slot has no map yet. The answer must change as soon as the slot takes one, with no new
    // start.
    EXPECT_FALSE(actions.TakesEvents(asArtNet));
    Slot(0).SetMap("[USER]Art");
    ASSERT_EQ(Slot(0).GetCountMidimap(), 1u);
    EXPECT_EQ(Slot(0).GetItemMidimap(0)->GetSource(), asArtNet);
    EXPECT_TRUE(actions.TakesEvents(asArtNet));

    CActionTrigger channel;
    channel.SetType(attChannel);
    // The event carries the list's own identifier, so that the channel number alone decides
    // whether the action runs.
    channel.SetIdentifier(Slot(0).GetItemMidimap(0)->GetIdentifier());
    channel.SetFlank(afChange);
    channel.SetValue(CArg(2u));
    actions.OnEvent(asArtNet, channel, CArg(1.0f), 0);
    EXPECT_TRUE(CFakeMidiBackend::Written().empty());
    channel.SetValue(CArg(1u));
    actions.OnEvent(asArtNet, channel, CArg(1.0f), 0);
    ASSERT_EQ(CFakeMidiBackend::Written().size(), 1u);
    // Control change 11 appears as 0x0B, again on channel 0 and with the full value 127.
    EXPECT_EQ(CFakeMidiBackend::Written()[0].message, 0x7F0BB0);
}

// Marks a file or folder immutable or not; false where the file system or
// the process's rights do not allow it.
bool SetImmutable(const fs::path& path, bool on) {
    // Reading rights are enough to open a folder for these calls, and O_NONBLOCK keeps the open
    // from waiting on special files.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // The flags are read first and written back with one bit changed, so the other attributes of
    // the file stay as they were.
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    // Skipped when the read failed, since the flags would then not be those of the file.
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

// An out-of-date "Factory" that can be neither emptied nor refilled: both
// failures are logged, the library reads what the folder holds, and the
// copy is tried again at the next start.
TEST_F(MidiMapLibrary, AFactoryFolderThatCannotBeRemovedIsLoggedAndReadAsItIs) {
    Write(Shipped() / "new.xml", MapText(Midimaps(Midimap("Shipped"))));
    Write(Folder() / "Factory" / "old.xml", MapText(Midimaps(Midimap("Old"))));
    fs::create_directories(Folder() / "User");
    const fs::path factory = Folder() / "Factory";
    // An immutable folder can neither gain nor lose entries, but its files can still be read.
    // Setting the flag takes special rights and a file system that supports it, so the test is
    // skipped elsewhere.
    if (!SetImmutable(factory, true)) {
        GTEST_SKIP() << "no immutable folders here";
    }
    // Clears the flag on every way out of the test, a failed ASSERT included. Otherwise the folder
    // and its contents could not be deleted afterwards.
    struct SRelease {
        fs::path path;
        ~SRelease() { SetImmutable(path, false); }
    } release{factory};
    Start();
    const std::vector<std::string> lines = Log();
    const auto logged = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(logged("Failed to delete directory: " + factory.string()));
    EXPECT_TRUE(logged("Failed to copy file: " + (Shipped() / "new.xml").string()));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"None", "Old"}));
    // The version file must not be renewed after a failed copy, because that would mark the folder
    // as current and end the attempts.
    EXPECT_TRUE(CVersionFile(Folder()).OutOfDate());
}

// A map file of 50 MB is turned away with a logged error before it is
// read; the other files still load, and a slot choosing a map of it gets
// no lists.
TEST_F(MidiMapLibrary, AFiftyMegabyteMapFileIsLoggedAndSkipped) {
    const std::string list = "<actionlist source=\"OSC\" label=\"x\"/>";
    std::string lists;
    lists.reserve(50u << 20);
    // 50u << 20 is 52,428,800 bytes. The loop stops at the first whole list that reaches this, so
    // the text stays well formed and only its size can be the reason for turning it away.
    while (lists.size() < (50u << 20)) {
        lists += list;
    }
    Place({{"User", "huge.xml", MapText(Midimaps(Midimap("Huge", lists)))},
           {"User", "small.xml", MapText(Midimaps(Midimap("Small")))}});
    Start();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"None", "[USER]Small"}));
    const std::vector<std::string> lines = Log();
    // Unlike the parse errors above, this line is compared in full, since the library words it
    // itself.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Error loading file \"" + (Folder() / "User" / "huge.xml").string() +
                            "\", error = \"File larger than 16 MB\""),
              lines.end());

    // A map listed before its file grew is read as no map at all.
    Place({{"User", "huge.xml", MapText(Midimaps(Midimap("Huge")))}});
    Start();
    // The library was built from the small file and still lists the map. SetMap reads the file
    // again and so meets the new size, which must leave the slot without lists.
    Write(Folder() / "User" / "huge.xml", MapText(Midimaps(Midimap("Huge", lists))));
    Slot(0).SetMap("[USER]Huge");
    EXPECT_EQ(Slot(0).GetCountMidimap(), 0u);
}

} // namespace
