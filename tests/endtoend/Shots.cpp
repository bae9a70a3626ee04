// The screenshot run: the console in each of its states at one screen size
// and paint path, as scripts/console-screenshots captures it.

#include "Shots.h"
#include "E2eRoads.h"

#include "engine/action/Action.h"
#include "engine/common/Options.h"
#include "engine/core/Engine.h"
#include "gui/screens/console/AreaDisplay.h"
#include "gui/screens/cue/PreviewCuelist.h"
#include "gui/screens/cue/WindowCuelist.h"
#include "gui/screens/options/ViewOptionsGeneral.h"
#include "gui/screens/options/ViewOptionsMidiDevice.h"
#include "gui/screens/options/WindowOptionsAbout.h"
#include "gui/screens/options/WindowOptionsComm.h"
#include "gui/screens/options/WindowOptionsCommAudio.h"
#include "gui/screens/options/WindowOptionsCommMidi.h"
#include "gui/screens/options/WindowOptionsFile.h"
#include "gui/screens/playback/AreaBankFader.h"
#include "gui/screens/playback/AreaDisplayPlayback.h"
#include "gui/screens/playback/BlockPlayback.h"
#include "gui/screens/playback/DialogPlaybackAssignment.h"
#include "gui/screens/playback/DialogPlaybackBundle.h"
#include "gui/screens/playback/WindowPlayback.h"
#include "gui/screens/tiles/DialogQueryLoad.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "proxy/ProxyLantara.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/cue/PrxSelectionCuelist.h"
#include "proxy/cue/PrxSelectionPlayback.h"
#include "proxy/dashboard/PrxDashboardBank.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/dashboard/PrxDashboardGrid.h"
#include "proxy/dashboard/PrxDashboardPlayback.h"
#include "proxy/device/PrxFileManager.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "shell/App2.h"
#include "shell/AreaMain.h"

using namespace std::chrono_literals;

namespace {

// The window is looked up anew on each call and not kept, since it comes and goes with the
// display. The cast gives nullptr while that screen does not exist or is of another type, so the
// first wait on it tests for null; later steps rely on that wait having passed.
CWindowCuelist* E2eCuelistWindow() {
    return dynamic_cast<CWindowCuelist*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowCuelist::c_window));
}

// The cuelist window: a cuelist of six cues, the second run by a jump
// through a 1 s delay into 2 s fades, a target that names no fixture; the
// cues view with a rectangle over the time columns, the time dialog open,
// and the targets view.
void E2eShotsCuelist(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                     const std::string& tag, const std::function<void()>& settle) {
    // The step counter lives outside the predicate because the predicate runs again and again
    // until it returns true. Each stage is sent once, and the next starts only when the proxies
    // show its result: 0 adds the cuelist, 1 fills it once it is found by name, 2 sets times once
    // six cues are counted, 3 only waits for the window.
    int step = 0;
    main.WaitFor("cuelist made", [&step] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxCuelist* cuelist = root->GetCueManager()->GetItem(std::string("Shots"));
        if (step == 0) {
            root->GetCueManager()->Add(-1, "Shots");
            step = 1;
        } else if (step == 1 && cuelist != nullptr) {
            // All six cues are asked for in a single poll, and moving to step 2 right after keeps
            // a later poll from adding six more. They need not be in the proxy yet, which is why
            // the next stage tests the count.
            for (int i = 0; i < 6; ++i) {
                cuelist->AddCue(false);
            }
            cuelist->AddTarget("Nobody");
            // The selection is set before the window is added, and the wait ends only when the
            // window shows this very cuelist. A visible window alone would not do, as it could
            // still show another one.
            root->GetSelectionCuelist()->Set(cuelist);
            root->GetDashboardDisplay()->AddWindow(ddwCuelist);
            step = 2;
        } else if (step == 2 && cuelist != nullptr && cuelist->GetCountCue() == 6) {
            // Cue indexes count from 0, so 1 is the second cue. Its times are set before the jump
            // to the same index, so that the jump runs with them and there is a delay and a fade
            // to be seen.
            CPrxCue* cue = cuelist->GetItemCue(1);
            cue->SetDelay(CTime(1.0));
            cue->SetFadeIn(CTime(2.0));
            cue->SetFadeOut(CTime(2.0));
            cue->SetLabel("Opening look");
            cuelist->Jump(1);
            // The third cue's action runs two tasks: its Tasks cell reads 2.
            CCmdMacro macro;
            for (const TActionTaskType type : {attPlaybackFader, attPlaybackButton}) {
                // Each task type becomes one Add command addressed by cuelist index and cue index,
                // where sub-index 2 is the third cue. Both items are gathered in one macro and
                // sent together, after which step 3 keeps them from being added a second time.
                CCmdItem item(TCmdRecepient::CueAction, TCmdCommand::Add);
                item.SetIndex(cuelist->GetIndex());
                item.SetIndexSub(2);
                item.SetArgument1(CArg(static_cast<unsigned>(type)));
                macro.Add(item);
            }
            root->SendToEngine(macro);
            step = 3;
        }
        // This test runs on every poll, also while the stages are still under way. Step 3 is part
        // of it, so a window that appears early cannot end the wait before the jump and the tasks
        // are sent.
        CWindowCuelist* shown = E2eCuelistWindow();
        return step == 3 && shown != nullptr && shown->GetVisible() && shown->GetCuelist() == cuelist;
    });
    (void)window;
    // Into the fade: 1.5 s after the jump.
    std::this_thread::sleep_for(1500ms);
    // Nothing here has to be waited for: the predicate sets the selection and returns true at
    // once, and the settle after it gives the grid time to paint the rectangle.
    main.WaitFor("rectangle", [] {
        CRect rect;
        rect.Init(4, 0, 3, 3);
        E2eCuelistWindow()->GetGridCues()->SetSelectionRect(rect);
        return true;
    });
    settle();
    E2eShot(window, folder / (tag + "-cuelist.png"));
    // The button handler is called on every poll until the dialog exists. The dialog is read in
    // the same call, so if it opens at once the handler runs only once.
    main.WaitFor("time dialog", [] {
        E2eCuelistWindow()->OnButtonChange();
        return E2eCuelistWindow()->GetDialogTime() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-cuelist-time.png"));
    main.WaitFor("targets view", [] {
        // The time dialog of the last picture is closed before the tab key is handed to the
        // window. The mode is read straight after the key, so no second key is sent once the
        // targets view is up.
        E2eCuelistWindow()->ClosePopup();
        bool handled = false;
        E2eCuelistWindow()->OnKeyDown(CWindowCuelist::c_key_tab, handled);
        return E2eCuelistWindow()->GetMode() == vclmTargets;
    });
    settle();
    E2eShot(window, folder / (tag + "-cuelist-targets.png"));
    // Close is asked once and the wait ends in the same poll. It does not check that the window
    // has gone, so what follows must wait for its own state.
    main.WaitFor("cuelist window closed", [] {
        E2eMain()->GetRoot()->GetDashboardDisplay()->Close();
        return true;
    });
}

// The options: the general view with two languages and the sizes the
// monitor cannot show grey, the location dialog, the file page with the
// New question and the Open dialog, and the about page.
void E2eShotsOptions(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                     const std::string& tag, const std::function<void()>& settle) {
    E2eKey(window, "F1");
    // Visibility alone is not enough: the language list must also have its two rows, or the
    // picture could be taken while the list is still being filled.
    main.WaitFor("general options", [] {
        CViewOptionsGeneral* view = E2eGeneralView();
        return view != nullptr && view->GetVisible() && view->GetLanguageList()->GetRows() == 2;
    });
    settle();
    E2eShot(window, folder / (tag + "-options-general.png"));
    main.WaitFor("location dialog", [] {
        E2eGeneralView()->OnChange(E2eGeneralView()->GetChange(CLocationText::loLatitude));
        return E2eGeneralView()->GetDialog() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-options-location.png"));
    // The dialog must be seen gone before F3 is sent, so that the key does not arrive while the
    // location dialog is still over the view.
    main.WaitFor("location dialog closed", [] {
        E2eGeneralView()->ClosePopup();
        return E2eGeneralView()->GetDialog() == nullptr;
    });
    E2eKey(window, "F3");
    main.WaitFor("file page", [] { return E2eFilePage() != nullptr && E2eFilePage()->GetVisible(); });
    main.WaitFor("New question", [] {
        E2eFilePage()->OnChange(E2eFilePage()->GetNewButton());
        return E2eFilePage()->GetNewDialog() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-options-file-new.png"));
    main.WaitFor("Open dialog", [] {
        // The New question is closed and the Open button pressed within one poll. Both are
        // repeated on later polls as long as no Open dialog is there.
        E2eFilePage()->ClosePopup();
        E2eFilePage()->OnChange(E2eFilePage()->GetOpenButton());
        return E2eFilePage()->GetOpenDialog() != nullptr;
    });
    settle();
    // A second settle doubles the wait before the picture, from four polls to eight.
    settle();
    E2eShot(window, folder / (tag + "-options-file-open.png"));
    main.WaitFor("Open dialog closed", [] {
        E2eFilePage()->ClosePopup();
        return E2eFilePage()->GetOpenDialog() == nullptr;
    });
    E2eKey(window, "F4");
    main.WaitFor("about page", [] {
        CArea2* page = E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowOptionsAbout::c_window);
        return page != nullptr && page->GetVisible();
    });
    settle();
    E2eShot(window, folder / (tag + "-options-about.png"));
}

// The communication options' MIDI page and audio page, over the ports and
// devices this machine has (none on a machine without MIDI and sound).
void E2eShotsOptionsMidiAudio(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                              const std::string& tag, const std::function<void()>& settle) {
    using W = CWindowOptionsComm;
    // Being static, the lambda can be called from the predicates below without being captured. It
    // searches for the window on each call and gives nullptr while the window is not there.
    static const auto comm = [] { return dynamic_cast<W*>(E2eMain()->GetDisplay()->GetScreenOfWindow(W::c_window)); };
    E2eKey(window, "F2");
    main.WaitFor("MIDI page", [] {
        // The page button is reached through the window, so nothing is pressed until the window
        // exists and is visible. The audio step further down needs no such test, because it runs
        // only after this wait has passed.
        if (comm() == nullptr || !comm()->GetVisible()) {
            return false;
        }
        comm()->OnChange(comm()->GetButton(W::pgMidi));
        // The page counts as ready when it is visible and its first view has a device set. The
        // audio page is tested for visibility alone.
        return comm()->GetMidiPage()->GetVisible() && comm()->GetMidiPage()->GetView(0)->GetDevice() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-options-midi.png"));
    main.WaitFor("audio page", [] {
        comm()->OnChange(comm()->GetButton(W::pgAudio));
        return comm()->GetAudioPage()->GetVisible();
    });
    settle();
    E2eShot(window, folder / (tag + "-options-audio.png"));
}

// The playback window's dialogs: the assignment dialog over two cuelists,
// the first running on fader playback 1 with two dimmers and a target that
// names no fixture, and the bundle dialog with bundles 3 and 7 in use.
void E2eShotsPlaybackDialogs(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                             const std::string& tag, const std::function<void()>& settle) {
    // Two dimmers are patched because the targets below take the labels of fixtures 0 and 1. That
    // loop uses the fixtures without a null test, so they must exist before it runs.
    E2ePatchDimmers(main, 2);
    int frames = 0;
    main.WaitFor("cuelists and playbacks made", [&frames] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxCueManager* cues = root->GetCueManager();
        CPrxPlaybackManager* banks = root->GetPlaybackManager();
        CPrxCuelist* first = cues->GetItem(std::string("Chase 01"));
        CPrxPlayback* one = banks->GetItemPlayback(ptFader, 0);
        CPrxPlayback* two = banks->GetItemPlayback(ptFader, 1);
        // One stage is sent every 25 polls, and the first whose result is still missing is chosen.
        // The gap gives the proxies time to show a result before the stage is sent again. From
        // nothing, with each answer in time, poll 0 adds the bank, 25 the cuelists, 50 the
        // targets, 75 the cue, 100 the attributes, 125 the assignment and 150 the bundles. The
        // other polls only test the end condition.
        if (frames++ % 25 != 0) {
        } else if (banks->GetCount(ptFader) == 0) {
            banks->Add(ptFader);
        } else if (first == nullptr) {
            cues->Add(-1, "Chase 01");
            cues->Add(-1, "Chase 02");
        } else if (first->GetCountTarget() == 0) {
            for (unsigned i = 0; i < 2; ++i) {
                first->AddTarget(root->GetFixtureManager()->GetItemAll(i)->GetLabel());
            }
            first->AddTarget("Nobody");
        } else if (first->GetCountCue() == 0) {
            first->AddCue(false);
        } else if (first->GetCountAttribute() == 0) {
            // The first cue can be used without a null test because this branch is reached only
            // when the cue count is above 0. Changing the order of the branches would break that.
            first->GetItemCue(0)->Add(atDimmer);
            first->GetItemCue(0)->Add(atShutter);
        } else if (one != nullptr && one->GetLabel() != "Chase 01") {
            // The playback's label serves as the sign of the assignment: once it reads "Chase 01"
            // the branch is passed over and the bundles are set.
            one->Assign(first);
        } else if (one != nullptr && two != nullptr) {
            one->SetBundle(3);
            two->SetBundle(7);
        }
        return first != nullptr && first->GetCountAttribute() > 0 && one != nullptr && two != nullptr &&
               one->GetLabel() == "Chase 01" && one->GetBundle() == 3 && two->GetBundle() == 7;
    });
    // The flag keeps the selection and the window from being asked for again on each poll. The
    // playback is selected first, so that the window opens on it.
    bool asked = false;
    main.WaitFor("playback window", [&asked] {
        CPrxDashboardDisplay* display = E2eMain()->GetRoot()->GetDashboardDisplay();
        if (!asked) {
            display->SetPlaybackSelection(ptFader, 0);
            display->AddWindow(ddwPlayback);
            asked = true;
        }
        CWindowPlayback* shown = E2ePlaybackWindow();
        // Bundle 3 tells that the window shows fader playback 0, since its neighbour was given 7.
        return shown != nullptr && shown->GetVisible() && shown->GetPlayback() != nullptr &&
               shown->GetPlayback()->GetBundle() == 3;
    });
    // The button is pressed only while no dialog is there, so an open one is not asked for twice.
    // The wait then goes on until the dialog's Get() also returns something.
    main.WaitFor("assignment dialog", [] {
        if (E2eAssignmentDialog() == nullptr) {
            E2ePlaybackWindow()->OnChange(E2ePlaybackWindow()->GetAssign());
        }
        return E2eAssignmentDialog() != nullptr && E2eAssignmentDialog()->Get() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-playback-assign.png"));
    // Cancel is pressed again on each poll that still finds the dialog, and the bundle dialog
    // waits until it has gone. The bundle dialog is opened and closed in the same way.
    main.WaitFor("assignment dialog closed", [] {
        if (CDialogPlaybackAssignment* dialog = E2eAssignmentDialog(); dialog != nullptr) {
            dialog->OnChange(dialog->GetCancelButton());
        }
        return E2eAssignmentDialog() == nullptr;
    });
    main.WaitFor("bundle dialog", [] {
        if (E2eBundleDialog() == nullptr) {
            E2ePlaybackWindow()->OnChange(E2ePlaybackWindow()->GetBundle());
        }
        return E2eBundleDialog() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-playback-bundle.png"));
    main.WaitFor("bundle dialog closed", [] {
        if (CDialogPlaybackBundle* dialog = E2eBundleDialog(); dialog != nullptr) {
            dialog->OnChange(dialog->GetCancelButton());
        }
        return E2eBundleDialog() == nullptr;
    });
    main.WaitFor("playback window closed", [] {
        E2eMain()->GetRoot()->GetDashboardDisplay()->Close();
        return true;
    });
}

// The playback tiles above the fader bank: strip 1 playing with levels set,
// strip 2 stopped, the rest without a cuelist; then strip 1 showing a changed
// speed, and the playback window whose cue table shows the running cue's
// delay and fade bars.
void E2eShotsPlaybackTile(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                          const std::string& tag, const std::function<void()>& settle) {
    int frames = 0;
    // This builds on what the dialogs' step left behind: both cuelists, the first cue of "Chase
    // 01" and its assignment to playback 1. While any of the looked-up objects is missing the
    // predicate returns before counting, so the first poll that finds them all sends a stage.
    main.WaitFor("strip 1 plays a cue with a delay and a long fade, strip 2 is stopped", [&frames] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxCuelist* first = root->GetCueManager()->GetItem(std::string("Chase 01"));
        CPrxPlayback* two = root->GetPlaybackManager()->GetItemPlayback(ptFader, 1);
        CPrxDashboardBank* bank = root->GetDashboardBankFader();
        CPrxDashboardPlayback* strip = bank->GetItem(0);
        if (first == nullptr || two == nullptr || strip == nullptr) {
            return false;
        }
        CPrxCue* cue = first->GetItemCue(0);
        // As with the dialogs, one stage goes out every 25 polls. For the play button the gap
        // matters most: a press repeated before the new state is reported would act on a strip
        // that may already be playing.
        if (frames++ % 25 != 0) {
        } else if (cue->GetFadeIn() != CTime(30.0)) {
            cue->SetDelay(CTime(1.0));
            // Thirty seconds keep the cue fading through all the pictures that follow. The fade-in
            // is also the mark that this stage is done, which is why the delay is set along with
            // it.
            cue->SetFadeIn(CTime(30.0));
        } else if (two->GetLabel() != "Chase 02") {
            two->Assign(root->GetCueManager()->GetItem(std::string("Chase 02")));
        } else if (strip->GetLevel(dplIntensity) != 0.8f) {
            // Only the intensity is tested to see whether the levels were set, so the four belong
            // together in this branch. The strip is started after them.
            strip->SetLevel(dplIntensity, 0.8f);
            strip->SetLevel(dplAttack, 0.5f);
            strip->SetLevel(dplFxRate, -0.5f);
            strip->SetLevel(dplSpeed, 0.5f);
        } else if (strip->GetState() != psPlaying) {
            strip->SetDown(dpbSecundair, true);
            strip->SetDown(dpbSecundair, false);
        }
        return cue->GetFadeIn() == CTime(30.0) && strip->GetState() == psPlaying && two->GetLabel() == "Chase 02";
    });
    // Past the play-state glyph and the level texts.
    main.WaitFor("the tiles back to their cue texts",
                 [] { return E2eMain()->GetBankFader()->GetDisplay()->GetTile(0)->GetMode() == bpmLevels; });
    settle();
    E2eShot(window, folder / (tag + "-playback-tiles.png"));
    // The speed was 0.5, so 0.75 is a real change for the tile to show. Setting it has a wait of
    // its own, apart from the one that watches the tile, so that the level is sent once and not on
    // every poll.
    main.WaitFor("strip 1 shows a changed speed", [] {
        E2eMain()->GetRoot()->GetDashboardBankFader()->GetItem(0)->SetLevel(dplSpeed, 0.75f);
        return true;
    });
    main.WaitFor("the speed shown",
                 [] { return E2eMain()->GetBankFader()->GetDisplay()->GetTile(0)->GetMode() == bpmSpeed; });
    settle();
    E2eShot(window, folder / (tag + "-playback-tile-speed.png"));
    bool asked = false;
    main.WaitFor("playback window with the running cue", [&asked] {
        CPrxDashboardDisplay* display = E2eMain()->GetRoot()->GetDashboardDisplay();
        if (!asked) {
            display->SetPlaybackSelection(ptFader, 0);
            display->AddWindow(ddwPlayback);
            asked = true;
        }
        CWindowPlayback* shown = E2ePlaybackWindow();
        return shown != nullptr && shown->GetVisible() && shown->GetPreview()->GetRows() > 0;
    });
    // The counter is used again and must start from 0. The stages above can leave it past 60, and
    // the wait below would then end on its first poll; from 0 it ends on the 61st.
    frames = 0;
    // Into the fade: the delay bar full, the fade bars under way.
    main.WaitFor("a second and a half of the cue", [&frames] { return ++frames > 60; });
    settle();
    E2eShot(window, folder / (tag + "-playback-preview.png"));
    main.WaitFor("playback window closed", [] {
        E2eMain()->GetRoot()->GetDashboardDisplay()->Close();
        return true;
    });
}

// The record and load questions over the display, as the fixture grid's
// flags open them, on the cues of the selected fader playback 1.
void E2eShotsQuestions(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                       const std::string& tag, const std::function<void()>& settle) {
    // The reply is built here and handed straight to the grid's proxy, as if the engine had
    // reported the flag. The question thus opens or closes without a record or load being asked of
    // the engine.
    const auto flag = [](TCmdCommand command, bool open) {
        CPrxDashboardGrid* grid = E2eMain()->GetRoot()->GetDashboardFixture();
        CCmdItem reply(grid->GetRecipient(), command);
        reply.SetArgument1(CArg(open));
        grid->Receive(reply);
    };
    bool asked = false;
    main.WaitFor("record question on the playback's cues", [&flag, &asked] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxPlayback* playback = root->GetPlaybackManager()->GetItemPlayback(ptFader, 0);
        // The selection is made once, on the first poll that finds the playback, while the flag is
        // raised on each poll until the question exists. The wait also asks for rows in the cue
        // grid, so the picture does not show an empty one.
        if (!asked && playback != nullptr) {
            root->GetSelectionPlayback()->Set({playback});
            asked = true;
        }
        if (E2eRecordQuestion() == nullptr) {
            flag(TCmdCommand::ccGetQueryRecord, true);
        }
        CDialogQuery* question = E2eRecordQuestion();
        return question != nullptr && question->GetCueGrid()->GetRows() > 0;
    });
    settle();
    E2eShot(window, folder / (tag + "-record-question.png"));
    main.WaitFor("load question on the playback's cues", [&flag] {
        // The record flag is lowered before the load flag is raised, and the wait ends only when
        // the first question has gone and the second has its cues. The two are therefore never
        // pictured together.
        flag(TCmdCommand::ccGetQueryRecord, false);
        if (E2eLoadQuestion() == nullptr) {
            flag(TCmdCommand::ccGetQueryLoad, true);
        }
        CDialogQueryLoad* question = E2eLoadQuestion();
        return E2eRecordQuestion() == nullptr && question != nullptr && question->GetCueGrid()->GetRows() > 0;
    });
    settle();
    E2eShot(window, folder / (tag + "-load-question.png"));
    main.WaitFor("questions closed", [&flag] {
        flag(TCmdCommand::ccGetQueryLoad, false);
        return E2eLoadQuestion() == nullptr;
    });
}

} // namespace

// The steps share one running console and their order matters: the tile pictures need the cuelists
// and the assignment made for the playback dialogs, and the questions need the cues of that same
// playback. Each step brings up a state, waits until the proxies or the screens show it, settles
// and takes a picture named after the tag.
void E2eShots(CE2eMainThread& main, const std::filesystem::path& folder, const std::string& tag) {
    main.WaitFor("status screen", [] {
        CAreaMain* root = E2eMain();
        // The main area may not exist yet on the first polls, so it is tested before use. The
        // steps below use it without a test because this wait has passed.
        return root != nullptr && root->GetRoot()->GetDashboardDisplay()->GetWindow() == ddwOperatorView;
    });
    const std::string window = E2eFindWindow();
    if (window.empty()) {
        main.Fail("the window appears");
        return;
    }
    E2eFocus(main, window);
    auto settle = [&main] {
        // Two frames after the state: painted and shown.
        int frames = 0;
        // The counter starts anew with each settle, so each waits the same length: polls 1 to 3
        // return false and the fourth ends it.
        main.WaitFor("painted", [&frames] { return ++frames > 3; });
    };
    settle();
    E2eShot(window, folder / (tag + "-status.png"));
    E2eShotsGenerator(main, window, folder, tag, settle);
    // Each entry ties a function key to the display button it should turn on and to the name in
    // the picture's file. With the tag "a", F6 waits for ddbPlayback and gives a-playback.png.
    const struct {
        const char* key;
        const char* name;
        TDashDisplayButton button;
    } sections[] = {{"F6", "playback", ddbPlayback}, {"F7", "matrix", ddbMatrix}, {"F12", "options", ddbOptions}};
    for (const auto& section : sections) {
        // The time limit ends xdotool after 60 seconds, so a key that cannot be delivered does not
        // hold up the run for good.
        E2eRun("timeout 60 xdotool key --window " + window + " " + section.key);
        const TDashDisplayButton button = section.button;
        main.WaitFor(std::string("section ") + section.name,
                     [button] { return E2eMain()->GetRoot()->GetDashboardDisplay()->GetOn(button); });
        settle();
        E2eShot(window, folder / (tag + "-" + section.name + ".png"));
    }
    E2eShotsOptions(main, window, folder, tag, settle);
    E2eShotsOptionsMidiAudio(main, window, folder, tag, settle);
    E2eShotsCuelist(main, window, folder, tag, settle);
    // The picture is taken in a callback, so that the check itself decides at which point of its
    // work the screen is captured. The OSC check further down does the same and also passes a name
    // for the file.
    E2eChecksCueCopy(main, window, [&] {
        settle();
        E2eShot(window, folder / (tag + "-cuecopy.png"));
    });
    E2eShotsPlaybackDialogs(main, window, folder, tag, settle);
    E2eShotsPlaybackTile(main, window, folder, tag, settle);
    E2eShotsQuestions(main, window, folder, tag, settle);

    E2eShotsPatch(main, window, folder, tag, settle);
    E2eShotsUniverse(main, window, folder, tag, settle);
    E2eShotsStatus(main, window, folder, tag, settle);
    E2eShotsPalette(main, window, folder, tag, settle);
    E2eShotsGroup(main, window, folder, tag, settle);
    E2eShotsMonitor(main, window, folder, tag, settle);
    E2eShotsMonitorPages(main, window, folder, tag, settle);
    E2eShotsRoad(main, window, folder, tag, settle);
    E2eChecksOscRemoteConsole(main, [&](const std::string& name) {
        settle();
        E2eShot(window, folder / (tag + "-osc-" + name + ".png"));
    });
    // The button is pressed and left down, because the dialog is to be pictured while power is
    // held. Letting go comes after the picture, and the dialog must be gone before the loading
    // dialog is brought up.
    main.WaitFor("power held", [] {
        E2eMain()->GetRoot()->GetDashboardDisplay()->SetDown(ddbPower, true);
        return true;
    });
    main.WaitFor("power dialog", [] { return E2eMain()->GetDisplay()->GetPowerDialog() != nullptr; });
    settle();
    E2eShot(window, folder / (tag + "-power.png"));
    main.WaitFor("power let go", [] {
        E2eMain()->GetRoot()->GetDashboardDisplay()->SetDown(ddbPower, false);
        return true;
    });
    main.WaitFor("power dialog gone", [] { return E2eMain()->GetDisplay()->GetPowerDialog() == nullptr; });
    // The loading dialog as a load's first report shows it.
    main.WaitFor("loading", [] {
        // The report is made here with a progress of 0.4 and given to the file manager's proxy, so
        // the dialog appears with no file being loaded. No closing report follows: the dialog is
        // still up when the application is told to exit.
        CCmdItem progress(TCmdRecepient::FileManager, TCmdCommand::ccGetProgress);
        progress.SetArgument1(CArg(0.4f));
        E2eMain()->GetRoot()->GetFileManager()->Receive(progress);
        return E2eMain()->GetDisplay()->GetProgressDialog() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-loading.png"));
    CApp2::ExitApplication();
}

// Start-up steps: the screen size is set once the engine exists, before the
// window is made.
int g_e2e_screen_size = -1;

// Start-up calls this with the name of each step, and only "engine" has an effect. With the size
// at its default of -1 the options stay as they are; from 0 up the number is cast as it stands, so
// it must be one of TScreenSize. The name is compared as text, not by pointer, and must not be
// null.
void E2eTrace(const char* step) {
    if (g_e2e_screen_size >= 0 && std::string(step) == "engine" && CApp2::GetEngine() != nullptr) {
        CApp2::GetEngine()->GetOptions()->SetScreenSize(static_cast<TScreenSize>(g_e2e_screen_size));
    }
}
