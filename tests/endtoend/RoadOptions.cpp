// The options road: the general and about pages, the communication page
// with OSC, UDP and timecode, and the MIDI and audio pages.

#include "E2eRoads.h"
#include "E2eSteps.h"

#include "engine/action/AstronomicClock.h"
#include "engine/common/Options.h"
#include "engine/core/Engine.h"
#include "engine/input/AudioInManager.h"
#include "engine/input/MidiDevice.h"
#include "engine/input/MidiManager.h"
#include "engine/input/TimecodeManager.h"
#include "engine/network/OscManager.h"
#include "engine/network/UdpManager.h"
#include "gui/screens/console/AreaDisplay.h"
#include "gui/screens/options/GroupTimecodeSource.h"
#include "gui/screens/options/ViewOptionsGeneral.h"
#include "gui/screens/options/ViewOptionsMidiDevice.h"
#include "gui/screens/options/WindowOptionsAbout.h"
#include "gui/screens/options/WindowOptionsComm.h"
#include "gui/screens/options/WindowOptionsCommAudio.h"
#include "gui/screens/options/WindowOptionsCommMidi.h"
#include "gui/screens/options/WindowOptionsCommOsc.h"
#include "gui/screens/options/WindowOptionsCommTimecode.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/dialogs/DialogIp.h"
#include "gui/toolkit/dialogs/DialogNumber.h"
#include "gui/toolkit/dialogs/DialogString.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/device/PrxAudioInManager.h"
#include "proxy/device/PrxMidiManager.h"
#include "proxy/input/PrxTimecodeManager.h"
#include "proxy/network/PrxOscManager.h"
#include "shell/App2.h"
#include "shell/AreaMain.h"

#include <fstream>

using namespace std::chrono_literals;

// Looks the view up afresh on each call instead of keeping a pointer, because the size check below
// has the window rebuilt. Gives null while there is no main area, or when the screen found is not
// this type, so a wait that may run during a rebuild has to test the result first.
CViewOptionsGeneral* E2eGeneralView() {
    CAreaMain* root = E2eMain();
    return root != nullptr ? dynamic_cast<CViewOptionsGeneral*>(
                                 root->GetDisplay()->GetScreenOfWindow(CViewOptionsGeneral::c_window))
                           : nullptr;
}

namespace {

// The general view: auto save, the latitude through its dialog, and the
// window rebuilt at another size and back.
void E2eChecksGeneral(CE2eMainThread& main, std::string& window) {
    E2eShowOptions(main, window);
    E2eKey(window, "F1");
    main.WaitFor("F1 shows the general options", [] {
        CViewOptionsGeneral* view = E2eGeneralView();
        return view != nullptr && view->GetVisible() && view->GetSizeList()->GetRows() == 9;
    });
    // Filled in by the wait below, which passes once the checkbox and the engine agree. From then
    // on one value stands for both, and the check after the click can ask that both differ from
    // it.
    bool before = false;
    main.WaitFor("the auto-save switch read", [&before] {
        before = CApp2::GetEngine()->GetOptions()->GetAutoSave();
        return E2eGeneralView()->GetAutoSave()->GetOn() == before;
    });
    E2eClickCheck(main, window, [] { return E2eGeneralView()->GetAutoSave(); });
    // Both sides are asked for: a box that changes without the engine, or an engine option that
    // changes without the box, keeps the wait from passing.
    main.WaitFor("a click on Auto save flips the engine's auto-save option", [before] {
        return CApp2::GetEngine()->GetOptions()->GetAutoSave() != before &&
               E2eGeneralView()->GetAutoSave()->GetOn() != before;
    });

    E2eClickArea(main, window,
                 [] { return static_cast<CArea2*>(E2eGeneralView()->GetChange(CLocationText::loLatitude)); });
    // Both are declared outside the wait because its condition writes them on each call, so they
    // keep the values of the call that passed. The latitude proves that refused input stores
    // nothing; the command line text is compared after the dialog has closed.
    std::string line;
    float latitude = 0.0f;
    main.WaitFor("Change beside latitude opens the string dialog", [&line, &latitude] {
        line = E2eCommandLineText();
        latitude = CApp2::GetEngine()->GetAstronomicClock()->GetLatitude();
        return E2eGeneralView()->GetDialog() != nullptr && E2eGeneralView()->GetDialog()->GetVisible();
    });
    E2eRun("timeout 60 xdotool type --window " + window + " north");
    E2eKey(window, "Return");
    // The count lives outside the condition so that it carries over from one call to the next. The
    // refused state has to last, not just appear once: a Return that closed the dialog a moment
    // later would turn the condition false.
    int held = 0;
    // The null test comes first, since the dialog pointer is gone once the dialog closes. The
    // latitude may be compared exactly here, because an untouched value is bit for bit the one
    // read before.
    main.WaitFor("north and Return: the dialog stays open with Invalid value and its Ok off", [&held, latitude] {
        CDialogString* dialog = E2eGeneralView()->GetDialog();
        return E2eStaysFor(held, 20,
                           dialog != nullptr && dialog->Get() == "north" && dialog->GetErrorShown() &&
                               dialog->GetErrorLabel()->GetLabel() == "Invalid value" &&
                               !dialog->GetOkButton()->GetEnabled() &&
                               CApp2::GetEngine()->GetAstronomicClock()->GetLatitude() == latitude);
    });
    // One BackSpace for each letter of "north". With fewer, the next text would join what is left,
    // such as "n52.3", and be refused as well. A longer wrong word needs a higher count.
    for (int i = 0; i < 5; ++i) {
        E2eKey(window, "BackSpace");
    }
    E2eRun("timeout 60 xdotool type --window " + window + " 52.3");
    E2eKey(window, "Return");
    // The tolerance allows for rounding on the way from text to float: 52.30001 passes, 52.31 does
    // not. The field shows two decimals, hence "52.30". The sunrise is compared with the label the
    // clock gives at that moment, so no time of day is written into the test.
    main.WaitFor("52.3 and Return: the engine's clock holds 52.3 and the sunrise field shows its sunrise", [] {
        const CAstronomicClock* clock = CApp2::GetEngine()->GetAstronomicClock();
        CViewOptionsGeneral* view = E2eGeneralView();
        return std::abs(clock->GetLatitude() - 52.3f) < 1e-4f && view->GetDialog() == nullptr &&
               view->GetField(CLocationText::loLatitude)->GetText() == "52.30" &&
               view->GetSunrise()->GetText() == clock->GetSunrise().GetLabel24(true, false, false);
    });
    E2eCommandLineKept(main, "text dialog", line);

    // Read before the loop changes it. The second pass asks for this size again, so the checks
    // that follow run at the size the program had at the start.
    const TScreenSize had = CApp2::GetEngine()->GetOptions()->GetScreenSize();
    for (const TScreenSize size : {ssXga, had}) {
        // The position in the array of offered sizes serves as the row in the list, so both must
        // keep the same order: a size found at the third place gives 2, the third row counted from
        // 0. A size not offered would give the array's length, one past the last row.
        const unsigned row = static_cast<unsigned>(
            std::find(CViewOptionsGeneral::c_offered_sizes.begin(), CViewOptionsGeneral::c_offered_sizes.end(), size) -
            CViewOptionsGeneral::c_offered_sizes.begin());
        const std::string name = CApp::ScreenSizeToString(size);
        E2eClickGridRow(main, window, name,
                        [row] { return std::make_pair(E2eGeneralView()->GetSizeList(), static_cast<int>(row)); });
        // The stored option is checked before the window, so a click that missed its row is told
        // apart from a rebuild that did not happen.
        main.WaitFor("a click on " + name + " stores it in the engine",
                     [size] { return CApp2::GetEngine()->GetOptions()->GetScreenSize() == size; });
        const CPoint wanted(static_cast<int>(CApp::ScreenSizeToWidth(size)),
                            static_cast<int>(CApp::ScreenSizeToHeigth(size)));
        bool rebuilt = false;
        // Tries for about 30 seconds, 60 times 500 ms. The window is searched for again on each
        // try, as the rebuilt one can have another id and there may be none for a moment; the
        // empty test keeps the size query from running without an id. The result goes into the
        // caller's variable, so later checks send their keys to the new window.
        for (int attempt = 0; attempt < 60 && !rebuilt; ++attempt) {
            std::this_thread::sleep_for(500ms);
            window = E2eFindWindow();
            rebuilt = !window.empty() && E2eWindowSize(window) == wanted;
        }
        // Leaves the function and not just this pass, because the steps below need a window of the
        // wanted size.
        if (!rebuilt) {
            main.Fail("the window is rebuilt at " + name);
            return;
        }
        std::printf("ok     the window is rebuilt at %s\n", name.c_str());
        // The outer window can have its new size before the screens inside are built, so the view
        // and the main area are waited for too. E2eMain needs no null test of its own here: a view
        // that is not null was reached through it.
        main.WaitFor("the rebuilt window shows the general options again", [wanted] {
            CViewOptionsGeneral* view = E2eGeneralView();
            return view != nullptr && view->GetVisible() &&
                   E2eMain()->GetWidth() == static_cast<unsigned>(wanted.GetX()) &&
                   E2eMain()->GetHeight() == static_cast<unsigned>(wanted.GetY());
        });
        // Keys and clicks of the next pass, and of the checks after this function, go to the new
        // window, so it is given the focus first.
        E2eFocus(main, window);
    }
}

// Sends F4 without opening the options first, so it relies on the general checks having left them
// open.
void E2eChecksAbout(CE2eMainThread& main, const std::string& window) {
    E2eKey(window, "F4");
    main.WaitFor("F4 shows the about page with the version the program was built with", [] {
        auto* page = dynamic_cast<CWindowOptionsAbout*>(
            E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowOptionsAbout::c_window));
        // The version is written out, so this text has to change together with the program's
        // version. It is compared with the page's static lines, not with what is drawn.
        return page != nullptr && page->GetVisible() && CWindowOptionsAbout::Lines()[0] == "LANTARAPRO VERSION 1.6.16";
    });
}

// F12, F2: the communication options. The OSC server moved to 9000 through
// the port dialog; an OSC and a UDP forward entry added, edited and switched
// on, with oscdump and a python3 socket receiving what the servers pass on;
// the timecode source chosen.
void E2eChecksOptionsComm(CE2eMainThread& main, const std::string& window) {
    using W = CWindowOptionsComm;
    using P = CWindowOptionsCommOsc;
    // Static, so the conditions below can use both helpers without capturing them. They look the
    // screen up on each call and hold no pointer.
    static const auto comm = [] { return dynamic_cast<W*>(E2eMain()->GetDisplay()->GetScreenOfWindow(W::c_window)); };
    // Goes through comm() without a null test, so it may be used only after the wait for F2 has
    // seen the screen.
    static const auto page = [] { return comm()->GetOscPage(); };
    E2eKey(window, "F12");
    main.WaitFor("F12 lights Options", [] { return E2eMain()->GetRoot()->GetDashboardDisplay()->GetOn(ddbOptions); });
    E2eKey(window, "F2");
    // The MIDI page is expected first, which gives the next step something to see: the click on
    // OSC & UDP must hide it as well as show its own page.
    main.WaitFor("F2 shows the communication options with the MIDI page",
                 [] { return comm() != nullptr && comm()->GetVisible() && comm()->GetPage(W::pgMidi)->GetVisible(); });
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(comm()->GetButton(W::pgOsc)); });
    main.WaitFor("OSC & UDP shows the page with both servers' ports", [] {
        return page()->GetVisible() && !comm()->GetPage(W::pgMidi)->GetVisible() &&
               page()->GetPortField(P::poOsc)->GetText() ==
                   std::to_string(CApp2::GetEngine()->GetOscManager()->GetPort()) &&
               page()->GetPortField(P::poUdp)->GetText() ==
                   std::to_string(CApp2::GetEngine()->GetUdpManager()->GetPort());
    });

    E2eClickArea(main, window, [] { return static_cast<CArea2*>(page()->GetChangeButton(P::poOsc)); });
    std::string line;
    main.WaitFor("Change beside the OSC port opens the number dialog", [&line] {
        line = E2eCommandLineText();
        return page()->GetPortDialog(P::poOsc) != nullptr && page()->GetPortDialog(P::poOsc)->GetVisible();
    });
    // 70000 is no port: refused in the dialog, then taken back.
    E2eRun("timeout 60 xdotool type --window " + window + " 70000");
    // The refusal comes while typing, with no Return sent. On the way the field reads 7, 70, 700
    // and 7000, which are ports; the fifth digit takes it past 65535. Comparing the whole text
    // makes sure that the last digit has arrived.
    main.WaitFor("70000: the number dialog shows Invalid value with its Ok off", [] {
        CDialogNumber* dialog = page()->GetPortDialog(P::poOsc);
        return dialog != nullptr && dialog->GetEditField()->GetText() == "70000" && dialog->GetErrorShown() &&
               dialog->GetErrorLabel()->GetLabel() == "Invalid value" && !dialog->GetOkButton()->GetEnabled();
    });
    // Five digits to take back, one key each.
    for (int i = 0; i < 5; ++i) {
        E2eKey(window, "BackSpace");
    }
    E2eRun("timeout 60 xdotool type --window " + window + " 9000");
    E2eKey(window, "Return");
    main.WaitFor("9000 and Return: the engine's OSC server listens on 9000 and the field reads 9000", [] {
        return CApp2::GetEngine()->GetOscManager()->GetPort() == 9000 && page()->GetPortDialog(P::poOsc) == nullptr &&
               page()->GetPortField(P::poOsc)->GetText() == "9000";
    });
    E2eCommandLineKept(main, "number dialog", line);
    // Sent again now and then: the server may still be reopening its socket.
    int frames = 0;
    // The message has an address of its own, and it must be the monitor's item 0, so other traffic
    // listed there does not pass for it.
    main.WaitFor("an oscsend to 9000 shows in the OSC monitor's In list", [&frames] {
        // The condition is called again and again, and the old count is tested before it goes up:
        // it sends on the first call, then on the 41st and the 81st. The command runs in the
        // background, so the condition does not wait for it.
        if (frames++ % 40 == 0) {
            E2eRun("(timeout 10 oscsend 127.0.0.1 9000 /e2e/port i 1 > /dev/null 2>&1 &)");
        }
        CPrxOscManager* osc = E2eMain()->GetRoot()->GetOscManager();
        return osc->GetCountMonitorIn() > 0 && osc->GetItemMonitorIn(0).GetUri() == "/e2e/port";
    });

    // The files that the two receivers write go here, so HOME must be set when the test runs.
    const std::filesystem::path home = std::getenv("HOME");
    // Each row drives one pass of the loop. The ports 9001 and 7001 are the ones oscdump and the
    // python3 socket listen on further down, so a change here has to be made there too.
    const struct {
        P::TList list;
        const char* entry;
        const char* what;
    } forwards[] = {{P::liOsc, "127.0.0.1:9001", "OSC"}, {P::liUdp, "127.0.0.1:7001", "UDP"}};
    for (const auto& forward : forwards) {
        const P::TList list = forward.list;
        const std::string what = forward.what;
        E2eClickArea(main, window, [list] { return static_cast<CArea2*>(page()->GetPlusButton(list)); });
        // A count of exactly 1 means the list must be empty beforehand; with an entry already
        // there, plus would make it 2 and the wait would not pass. The later steps rely on this as
        // well, since they read entry 0.
        main.WaitFor("plus beside the " + what + " list adds the engine's 0.0.0.0:0", [list] {
            COptions* options = CApp2::GetEngine()->GetOptions();
            const unsigned count = list == P::liOsc ? options->GetCountForwardOsc() : options->GetCountForwardUdp();
            return count == 1 && page()->GetList(list)->GetRows() == 1;
        });
        // Set by the wait below to the middle of the first row, below the caption. With the grid's
        // top at 100, a caption of 20 and rows 24 high, y is 100 + 20 + 2 + 12 = 134.
        CPoint row;
        main.WaitFor("find the " + what + " list's entry", [&row, list] {
            CAreaGrid* grid = page()->GetList(list);
            const CRect rect = grid->GetRectAbsolute();
            row = CPoint(rect.GetLeft() + static_cast<int>(rect.GetWidth()) / 2,
                         rect.GetTop() + static_cast<int>(grid->GetCaptionHeight()) + 2 + grid->GetRowHeight() / 2);
            return grid->GetVisible();
        });
        E2eDoubleClickAt(window, row);
        // The selected index shows that the double click landed on the entry and not on the empty
        // part of the grid.
        main.WaitFor("a double click on the entry opens its IP dialog", [list] {
            return page()->GetIpDialog(list) != nullptr && page()->GetIpDialog(list)->GetVisible() &&
                   page()->GetSelected(list) == 0;
        });
        E2eRun("timeout 60 xdotool type --window " + window + " " + forward.entry);
        main.WaitFor("the typed address enables OK",
                     [list] { return page()->GetIpDialog(list)->GetOkButton()->GetEnabled(); });
        E2eKey(window, "Return");
        const std::string entry = forward.entry;
        // With an index, GetForwardOsc and GetForwardUdp give an entry; without one, as in the
        // Forward check below, they give the on/off switch. The u on the 0 keeps the argument
        // unsigned.
        main.WaitFor("Return stores " + entry + " in the engine's " + what + " list", [list, entry] {
            COptions* options = CApp2::GetEngine()->GetOptions();
            const CIpAddress stored = list == P::liOsc ? options->GetForwardOsc(0u) : options->GetForwardUdp(0u);
            std::string text;
            CColour8 colour;
            bool selected = false;
            std::vector<COrvelImage> icons;
            // Asks the page for the cell's text the way the grid does, so the shown list is
            // checked without reading pixels. Colour, selection and icons are there only because
            // the call fills them in.
            page()->OnGetCell(page()->GetList(list), 0, 0, text, colour, selected, icons);
            return stored.GetString() == entry && page()->GetIpDialog(list) == nullptr && text == entry;
        });
        E2eClickCheck(main, window, [list] { return page()->GetForwardBox(list); });
        main.WaitFor("Forward ticked turns the engine's " + what + " forwarding on", [list] {
            COptions* options = CApp2::GetEngine()->GetOptions();
            return (list == P::liOsc ? options->GetForwardOsc() : options->GetForwardUdp()) &&
                   page()->GetForwardBox(list)->GetOn();
        });
    }

    // Started only now, with the entry stored and forwarding on. The -L makes oscdump write line
    // by line; into a file its output would otherwise sit in a buffer while the wait reads
    // nothing. The timeout ends the program, as nothing here stops it.
    const std::string dump = (home / "comm-oscdump.txt").string();
    E2eRun("(timeout 60 oscdump -L 9001 > '" + dump + "' 2>&1 &)");
    // Back to 0 so that the first call sends at once. Left at 3, for example, it would let 37
    // calls go by before the next send.
    frames = 0;
    // The message goes from oscsend to the engine on 9000, from there to the forward entry on
    // 9001, and through oscdump into the file. It is repeated because oscdump may not be listening
    // yet at the first send. The file is opened anew on each call to see what was added, and
    // searched, not compared whole, as it can hold more than this text.
    main.WaitFor("oscdump on 9001 prints the message sent to 9000, and the OSC monitor lists it as sent",
                 [&frames, &dump] {
                     if (frames++ % 40 == 0) {
                         E2eRun("(timeout 10 oscsend 127.0.0.1 9000 /e2e/forward i 7 > /dev/null 2>&1 &)");
                     }
                     std::ifstream in(dump);
                     const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                     CPrxOscManager* osc = E2eMain()->GetRoot()->GetOscManager();
                     return printed.find("/e2e/forward i 7") != std::string::npos && osc->GetCountMonitorOut() > 0 &&
                            osc->GetItemMonitorOut(0).GetUri() == "/e2e/forward";
                 });
    const std::string received = (home / "comm-udp.txt").string();
    // The script stands in double quotes for the shell and the file's path follows as its
    // argument. The single \n become real line breaks, which Python needs for its blocks, while
    // the doubled one reaches Python as an escape. Opening and closing the file for each datagram
    // puts the text on disk at once, where the wait can read it.
    E2eRun("(timeout 60 python3 -c \"import socket,sys\ns=socket.socket(socket.AF_INET,socket.SOCK_DGRAM)\n"
           "s.bind(('127.0.0.1',7001))\nwhile True:\n    d=s.recv(256)\n    f=open(sys.argv[1],'ab')\n"
           "    f.write(d+b'\\n')\n    f.close()\n\" '" +
           received + "' > /dev/null 2>&1 &)");
    frames = 0;
    main.WaitFor("a python3 socket on 7001 receives the text bash sent to 7000", [&frames, &received] {
        if (frames++ % 40 == 0) {
            // /dev/udp is a feature of bash and not a real file, so bash is named instead of
            // leaving it to the default shell. The port is written out: this needs the engine's
            // UDP server on 7000, which no step above sets.
            E2eRun("bash -c 'printf e2e-udp > /dev/udp/127.0.0.1/7000'");
        }
        std::ifstream in(received);
        const std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return got.find("e2e-udp") != std::string::npos;
    });

    E2eClickArea(main, window, [] { return static_cast<CArea2*>(comm()->GetButton(W::pgTimecode)); });
    main.WaitFor("Timecode shows the timecode page alone",
                 [] { return comm()->GetTimecodePage()->GetVisible() && !page()->GetVisible(); });
    E2eClickArea(main, window,
                 [] { return static_cast<CArea2*>(comm()->GetTimecodePage()->GetGroup()->GetButton(2)); });
    // The choice has to arrive in three places: the engine, the copy the interface reads, and the
    // lit button. It also ties button 2 to tsMtc, so a new order of the buttons needs a new index
    // here.
    main.WaitFor("MTC: the engine's timecode manager reports source 2 and the button stays lit", [] {
        return CApp2::GetEngine()->GetTimecodeManager()->GetSource() == tsMtc &&
               E2eMain()->GetRoot()->GetTimecodeManager()->GetSource() == tsMtc &&
               comm()->GetTimecodePage()->GetGroup()->GetButton(2)->GetOn();
    });
}

// The MIDI page with no MIDI port behind it: both views list the map
// library, a map is assigned, "Refresh" makes the slots again; then the
// audio page's two switches, the second also the general page's.
void E2eChecksOptionsMidiAudio(CE2eMainThread& main, const std::string& window) {
    using W = CWindowOptionsComm;
    using V = CViewOptionsMidiDevice;
    static const auto comm = [] { return dynamic_cast<W*>(E2eMain()->GetDisplay()->GetScreenOfWindow(W::c_window)); };
    static const auto view = [](unsigned slot) { return comm()->GetMidiPage()->GetView(slot); };
    // Returns the text of a row's first cell together with its selected mark, both as the view
    // hands them to its grid. The slot's view must exist, so this too waits for F2.
    static const auto text = [](unsigned slot, V::TList list, unsigned row) {
        std::string shown;
        CColour8 colour;
        bool selected = false;
        std::vector<COrvelImage> icons;
        view(slot)->OnGetCell(view(slot)->GetList(list), 0, row, shown, colour, selected, icons);
        return std::make_pair(shown, selected);
    };
    E2eKey(window, "F12");
    main.WaitFor("F12 lights Options", [] { return E2eMain()->GetRoot()->GetDashboardDisplay()->GetOn(ddbOptions); });
    E2eKey(window, "F2");
    // Unlike in the communication checks, no page is asked for here: those checks left the
    // timecode page open, and the click on MIDI below brings the wanted one.
    main.WaitFor("F2 shows the communication options", [] { return comm() != nullptr && comm()->GetVisible(); });
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(comm()->GetButton(W::pgMidi)); });
    // The port lists are compared with the engine's own counts, so the check holds with 0 ports
    // and also on a machine that has some. The test for two map rows stands before the texts, so
    // that rows 0 and 1 are read only once they exist.
    main.WaitFor("MIDI shows both views with the engine's ports and the maps None and Generic", [] {
        CMidiManager* engine = CApp2::GetEngine()->GetMidiManager();
        for (unsigned slot = 0; slot < 2; ++slot) {
            if (!view(slot)->GetVisible() || view(slot)->GetDevice() == nullptr ||
                view(slot)->GetList(V::liInput)->GetRows() != engine->GetInputs().size() ||
                view(slot)->GetList(V::liOutput)->GetRows() != engine->GetOutputs().size() ||
                view(slot)->GetList(V::liMap)->GetRows() < 2 || text(slot, V::liMap, 0).first != "None" ||
                text(slot, V::liMap, 1).first != "Generic") {
                return false;
            }
        }
        return true;
    });
    E2eClickGridRow(main, window, "Generic in the maps of MIDI 1",
                    [] { return std::make_pair(view(0)->GetList(V::liMap), 1); });
    // The mark must be on Generic and off None, so a list that marks both rows does not pass.
    main.WaitFor("the engine's slot 0 holds the map Generic and its row is marked", [] {
        return CApp2::GetEngine()->GetMidiManager()->GetItem(0)->GetMap() == "Generic" && text(0, V::liMap, 1).second &&
               !text(0, V::liMap, 0).second;
    });
    // Only compared: a slot made again is a new object.
    const CMidiDevice* const slots[] = {CApp2::GetEngine()->GetMidiManager()->GetItem(0),
                                        CApp2::GetEngine()->GetMidiManager()->GetItem(1)};
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(comm()->GetMidiPage()->GetRefreshButton()); });
    // The engine comes first: until it has two slots, both at other addresses than before, the
    // mirrors could still show the old state. Then the view must hold the mirror's present device,
    // not an earlier one. The map is compared with the engine's, not with "Generic", so this does
    // not claim that the assignment outlives Refresh.
    main.WaitFor("Refresh: the engine makes both slots again and the mirrors answer with their names", [&slots] {
        CMidiManager* engine = CApp2::GetEngine()->GetMidiManager();
        if (engine->GetCountDevice() != 2 || engine->GetItem(0) == slots[0] || engine->GetItem(1) == slots[1]) {
            return false;
        }
        CPrxMidiManager* mirror = E2eMain()->GetRoot()->GetMidiManager();
        return mirror->GetCountDevice() == 2 && view(0)->GetDevice() == mirror->GetItemDevice(0) &&
               mirror->GetItemDevice(0)->GetMap() == engine->GetItem(0)->GetMap() &&
               text(0, V::liMap, 0).first == "None";
    });

    E2eClickArea(main, window, [] { return static_cast<CArea2*>(comm()->GetButton(W::pgAudio)); });
    main.WaitFor("Audio shows the audio page", [] { return comm()->GetAudioPage()->GetVisible(); });
    // Read before the click; the wait then asks that the engine, its mirror and the box all differ
    // from it. The check works from either starting state.
    const bool input = CApp2::GetEngine()->GetAudioInManager()->GetEnabled();
    E2eClickCheck(main, window, [] { return comm()->GetAudioPage()->GetInputBox(); });
    main.WaitFor("Enable Audio Input switches the engine's audio input", [input] {
        return CApp2::GetEngine()->GetAudioInManager()->GetEnabled() != input &&
               E2eMain()->GetRoot()->GetAudioInManager()->GetEnabled() != input &&
               comm()->GetAudioPage()->GetInputBox()->GetOn() != input;
    });
    const bool output = CApp2::GetEngine()->GetOptions()->GetAudioOutEnabled();
    E2eClickCheck(main, window, [] { return comm()->GetAudioPage()->GetOutputBox(); });
    main.WaitFor("Enable Audio Output flips the engine's option", [output] {
        return CApp2::GetEngine()->GetOptions()->GetAudioOutEnabled() != output &&
               comm()->GetAudioPage()->GetOutputBox()->GetOn() != output;
    });
    E2eKey(window, "F1");
    // The variable holds the state before the click, so differing from it means showing the new
    // one. The switch was clicked on the audio page only, which proves that both pages follow the
    // same option.
    main.WaitFor("F1: the general page's Enable sounds shows the same state", [output] {
        CViewOptionsGeneral* general = E2eGeneralView();
        return general != nullptr && general->GetVisible() && general->GetSounds()->GetOn() != output;
    });
}

} // namespace

// The general checks go first: they open the options and may replace the window, and they write
// its new id into this reference for the others. Apart from the screen size, the changed options
// are not put back: auto save, latitude, OSC port, forward entries, timecode source and audio
// switches stay as the checks left them, so a check added at the end must not expect the defaults.
void E2eRunOptions(CE2eMainThread& main, std::string& window) {
    E2eChecksGeneral(main, window);
    E2eChecksAbout(main, window);
    E2eChecksOptionsComm(main, window);
    E2eChecksOptionsMidiAudio(main, window);
}
