// The actions road: action tasks driven from outside, and the built-in OSC
// remote moving the console's faders.

#include "E2eRoads.h"
#include "E2eSteps.h"

#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/core/Engine.h"
#include "engine/dashboard/DashboardBank.h"
#include "engine/dashboard/DashboardPlayback.h"
#include "engine/network/OscManager.h"
#include "gui/screens/options/WindowOptionsFile.h"
#include "gui/screens/playback/AreaBankFader.h"
#include "gui/screens/playback/AreaDisplayPlayback.h"
#include "gui/screens/playback/AreaPlaybackFader.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaFader.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/dialogs/DialogFile.h"
#include "proxy/ProxyLantara.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/dashboard/PrxDashboardBank.h"
#include "proxy/dashboard/PrxDashboardPlayback.h"
#include "shell/App2.h"
#include "shell/AreaMain.h"

#include <tinyxml.h>

namespace {

// A UDP task made and set by commands through the engine's queue, saved in
// its own form and read back by Open. The GUI's task mirrors are shells, so
// only the engine and the file show the task.
void E2eChecksActionTasks(CE2eMainThread& main, const std::string& window) {
    // New, Save as and Open are all driven through the file page, so it has to be up before any of
    // the steps below.
    E2eShowOptions(main, window);
    E2eKey(window, "F3");
    main.WaitFor("F3 shows the file page for the task checks", [] {
        CWindowOptionsFile* page = E2eFilePage();
        return page != nullptr && page->GetVisible();
    });
    E2eNewShow(main, window);
    // The same pointer is read again after the later new show and Open, so the check relies on the
    // engine keeping one action manager across shows.
    CActionManager* actions = CApp2::GetEngine()->GetActionManager();
    // The count before the add is the index the added list will get: with 3 lists at 0 to 2, the
    // new one lands at 3. The wait holds on its first call and serves to read the count on the
    // main thread.
    int list = -1;
    main.WaitFor("the new show's actionlists counted", [&] {
        list = static_cast<int>(actions->GetCount());
        return true;
    });
    // Addresses a command by list, action and task, where -1 leaves a level unaddressed. An add to
    // the manager carries no list index, since the list does not exist yet.
    const auto item = [list](TCmdRecepient recipient, TCmdCommand command, const CArg& value, int action = -1,
                             int task = -1) {
        CCmdItem made(recipient, command);
        made.SetIndex(recipient == TCmdRecepient::ActionManager ? -1 : list);
        made.SetIndexSub(action);
        made.SetIndexSubSub(task);
        made.SetArgument1(value);
        return made;
    };
    // The order matters: each add makes the parent that the next item names by index, first the
    // list, then its action 0, then that action's task 0. Only then can the three settings reach
    // the task.
    CCmdMacro macro;
    macro.Add(item(TCmdRecepient::ActionManager, TCmdCommand::Add, CArg(static_cast<unsigned>(asUdp))));
    macro.Add(item(TCmdRecepient::Actionlist, TCmdCommand::Add, CArg(static_cast<unsigned>(tstUnknown))));
    macro.Add(item(TCmdRecepient::Action, TCmdCommand::Add, CArg(static_cast<unsigned>(attUdp)), 0, -1));
    macro.Add(item(TCmdRecepient::ActionTask, TCmdCommand::ccSetFeature,
                   CArg(static_cast<unsigned>(atfeSendMessageFloat)), 0, 0));
    macro.Add(
        item(TCmdRecepient::ActionTask, TCmdCommand::SetFunction, CArg(static_cast<unsigned>(atfuControl)), 0, 0));
    macro.Add(item(TCmdRecepient::ActionTask, TCmdCommand::ccSetParameter1, CArg(std::string("/e2e/level")), 0, 0));
    CApp2::GetEngine()->Receive(macro);
    // Checks for null at each level before going deeper, so it can be polled while the macro is
    // still being worked off, and it also serves negated to show that the task is gone.
    const auto holds = [](const CActionManager* manager, int at) {
        const CActionlist* udp = at >= 0 ? manager->GetItem(static_cast<unsigned>(at)) : nullptr;
        const CAction* action = udp != nullptr ? udp->GetItem(0u) : nullptr;
        const CActionTask* task = action != nullptr ? action->GetItem(0u) : nullptr;
        return task != nullptr && task->GetType() == attUdp && task->GetFeature() == atfeSendMessageFloat &&
               task->GetFunction() == atfuControl && task->GetParameter1() == CArg(std::string("/e2e/level"));
    };
    main.WaitFor("commands add a UDP task to a UDP list's action and set its feature, function and parameter 1",
                 [&] { return holds(actions, list); });

    E2eOpenFileDialog(
        main, window, "Save as shows the file dialog for the task show",
        [] { return static_cast<CArea2*>(E2eFilePage()->GetSaveAsButton()); },
        [] { return static_cast<CArea2*>(E2eFilePage()->GetSaveAsDialog()); });
    // The name is typed without an extension, while the wait below expects e2etasks.xml, so this
    // also covers the program adding it.
    E2eRun("timeout 60 xdotool type --window " + window + " e2etasks");
    E2eKey(window, "Return");
    std::filesystem::path saved;
    // Needs the dialog closed, the name reported and the file on disk. The error_code overload
    // makes a failed lookup count as not yet instead of throwing inside the wait.
    main.WaitFor("Save as e2etasks writes the show file", [&saved] {
        saved = E2eLastSaved();
        std::error_code error;
        return E2eFilePage()->GetSaveAsDialog() == nullptr && saved.filename() == "e2etasks.xml" &&
               std::filesystem::is_regular_file(saved, error);
    });
    bool written = false;
    // The file is parsed afresh on each poll, so one that is still half written fails to load and
    // is simply tried again.
    main.WaitFor("the saved show holds the task in its own form", [&] {
        TiXmlDocument document;
        if (!document.LoadFile(saved.string().c_str()) || document.RootElement() == nullptr) {
            return false;
        }
        TiXmlHandle root(document.RootElement());
        for (TiXmlElement* each = root.FirstChild("actions").FirstChild("actionlist").ToElement(); each != nullptr;
             each = each->NextSiblingElement("actionlist")) {
            const TiXmlElement* task =
                TiXmlHandle(each).FirstChild("action").FirstChild("tasks").FirstChild("task").ToElement();
            // Lists whose first action has no task are passed over without touching `written`, so
            // they cannot undo a match found earlier.
            if (task == nullptr) {
                continue;
            }
            const TiXmlElement* argument = task->FirstChildElement("argument");
            // TinyXML returns null for an absent attribute, and a std::string must not be built
            // from null, hence the empty string in its place.
            written =
                std::string(task->Attribute("type") ? task->Attribute("type") : "") == "UDP" &&
                std::string(task->Attribute("feature") ? task->Attribute("feature") : "") == "Send Message Float" &&
                std::string(task->Attribute("function") ? task->Attribute("function") : "") == "Control" &&
                task->FirstChildElement("identifier") != nullptr && argument != nullptr &&
                argument->GetText() != nullptr && std::string(argument->GetText()) == "/e2e/level";
        }
        return written;
    });
    // The task has to be seen gone first; otherwise the last wait would hold on the task still in
    // memory and prove nothing about the file.
    E2eNewShow(main, window);
    main.WaitFor("the new show has no task", [&] { return !holds(actions, list); });
    E2eOpenShow(main, window, saved, 0);
    main.WaitFor("Open reads the task back equal", [&] { return holds(actions, list); });
}

} // namespace

// The built-in OSC remote from outside: with two fader banks in the show,
// oscsend to the engine's OSC port moves fader 1 of the fader bank and
// pages the bank. `shot`, when given, takes the console after each step.
void E2eChecksOscRemoteConsole(CE2eMainThread& main, const std::function<void(const std::string&)>& shot) {
    // Each request waits for the engine's answer to the one before, so that
    // a slow reply never turns into a second bank or a second page.
    int added = -1;
    // `added` and `pressed` keep the count and page at which the last request went out. From an
    // empty show: count 0 adds and stores 0, further frames at 0 do nothing, count 1 adds once
    // more, and count 2 moves on to the page. As up is the only button pressed, a bank on page 1
    // reaches page 0 by wrapping round.
    int pressed = -1;
    main.WaitFor("the show holds two fader banks and the fader bank shows its first page", [&added, &pressed] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxPlaybackManager* banks = root->GetPlaybackManager();
        CPrxDashboardBank* bank = root->GetDashboardBankFader();
        const int count = static_cast<int>(banks->GetCount(ptFader));
        const int page = static_cast<int>(bank->GetPage());
        if (count < 2 && added != count) {
            banks->Add(ptFader);
            added = count;
        } else if (count >= 2 && page != 0 && pressed != page) {
            bank->SetDown(dbbUp, true);
            bank->SetDown(dbbUp, false);
            pressed = page;
        }
        // The mirror, the engine and the painted label must all agree before any OSC is sent.
        // Pages count from 0 but the label from 1, so page 0 reads "1:"; rfind with position 0
        // tests for a prefix.
        return count >= 2 && page == 0 && CApp2::GetEngine()->GetDashboardBankFader()->GetPage() == 0 &&
               E2eMain()->GetBankFader()->GetDisplay()->GetLabel()->GetLabel().rfind("1:", 0) == 0;
    });
    if (shot) {
        shot("banks");
    }
    // Ends in the common address prefix, so each use below appends just the control's name, its
    // type tag and its value.
    const std::string send = "timeout 10 oscsend 127.0.0.1 " +
                             std::to_string(CApp2::GetEngine()->GetOscManager()->GetPort()) + " /playback-fader/";
    // The same level sent again now and then changes nothing once it holds.
    int frames = 0;
    main.WaitFor(
        "oscsend level-primair1 f 0.5: fader 1 of the fader bank and the engine's strip 1 hold 0.5", [&frames, &send] {
            // Sends on polls 0, 40, 80 and so on, which makes up for a lost datagram. The trailing
            // & lets the shell return at once, so the poll does not wait for oscsend.
            if (frames++ % 40 == 0) {
                E2eRun("(" + send + "level-primair1 f 0.5 > /dev/null 2>&1 &)");
            }
            // Levels are floats, so they are compared within 0.0001: 0.50005 passes, 0.501 does
            // not.
            const auto half = [](float level) { return std::fabs(level - 0.5f) < 1e-4f; };
            CAreaPlaybackFader* fader = E2eMain()->GetBankFader()->GetFader(0);
            // The mirror's level, the painted fader and the engine's own strip are checked apart,
            // so a message that reached the engine but not the screen keeps the wait going.
            return fader != nullptr && fader->GetPlayback() != nullptr &&
                   half(fader->GetPlayback()->GetLevel(dplIntensity)) && half(fader->GetFader()->GetLevelPaint()) &&
                   half(CApp2::GetEngine()->GetDashboardBankFader()->GetItem(0)->GetLevel(dplIntensity));
        });
    if (shot) {
        shot("level");
    }
    // Sent once, in order: a second press would page on.
    E2eRun("(sh -c '" + send + "bank-up T && " + send + "bank-up F' > /dev/null 2>&1 &)");
    // Starts from page 0, as the first wait left it, so one press gives page 1, labelled "2:". The
    // page may already turn on T, so both the engine's button and the drawn one must also be up,
    // which shows that F arrived too.
    main.WaitFor("oscsend bank-up T, then F: the display strip shows page 2 and the bank button is let go", [] {
        CAreaBankFader* faders = E2eMain()->GetBankFader();
        CDashboardBank* engine = CApp2::GetEngine()->GetDashboardBankFader();
        return E2eMain()->GetRoot()->GetDashboardBankFader()->GetPage() == 1 && engine->GetPage() == 1 &&
               !engine->GetDown(dbbUp) && faders->GetDisplay()->GetLabel()->GetLabel().rfind("2:", 0) == 0 &&
               !faders->GetBankUp()->GetDown();
    });
    if (shot) {
        shot("page");
    }
}

// The task check runs first because it replaces the show several times; the fader banks are then
// added to the show it leaves open. The empty function means that no screenshots are taken.
void E2eRunActions(CE2eMainThread& main, std::string& window) {
    E2eChecksActionTasks(main, window);
    E2eChecksOscRemoteConsole(main, {});
}
