// The start road: a first start's banks, the display's section keys, the
// command line and the grand master, then the options' file page (New,
// Open, Save as); and a start whose last-saved show is not XML.

#include "E2eRoads.h"
#include "E2eSteps.h"

#include "engine/core/Engine.h"
#include "engine/core/FileManager.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/fixture/FixtureManager.h"
#include "gui/screens/console/AreaCommandLine.h"
#include "gui/screens/console/AreaDisplay.h"
#include "gui/screens/console/AreaMaster.h"
#include "gui/screens/console/AreaMidSection.h"
#include "gui/screens/options/WindowOptionsFile.h"
#include "gui/screens/playback/AreaBankFader.h"
#include "gui/screens/playback/AreaPlaybackFader.h"
#include "gui/screens/playback/WindowBank.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaFader.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/dialogs/DialogFile.h"
#include "proxy/ProxyLantara.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/dashboard/PrxCommandLine.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/dashboard/PrxDashboardMaster.h"
#include "shell/App2.h"
#include "shell/AreaMain.h"

#include <fstream>
#include <tinyxml.h>

// A first start on an empty data folder: the engine holds no bank, and
// neither do the mirrors the screens show; a fader bank added at once,
// before the engine's first report, is kept by the engine and the mirror.
void E2eFirstStartBanks(CE2eMainThread& main) {
    bool empty = false;
    main.WaitFor("a first start's console is up", [&empty] {
        CAreaMain* root = E2eMain();
        CEngine* engine = CApp2::GetEngine();
        if (root == nullptr || engine == nullptr || root->GetBankFader() == nullptr) {
            return false;
        }
        CPrxPlaybackManager* banks = root->GetRoot()->GetPlaybackManager();
        empty = banks->GetCount(ptFader) == 0 && banks->GetCount(ptButton) == 0 &&
                engine->GetPlaybackManager()->GetCount(ptFader) == 0 &&
                engine->GetPlaybackManager()->GetCount(ptButton) == 0;
        banks->Add(ptFader);
        return true;
    });
    if (!empty) {
        main.Fail("a first start shows no bank, as the engine has none");
    }
    int held = 0;
    main.WaitFor("a fader bank added at once is kept by the engine and its mirror", [&held] {
        CAreaMain* root = E2eMain();
        CAreaPlaybackFader* fader = root->GetBankFader()->GetFader(0);
        return E2eStaysFor(held, 50,
                           CApp2::GetEngine()->GetPlaybackManager()->GetCount(ptFader) == 1 &&
                               root->GetRoot()->GetPlaybackManager()->GetCount(ptFader) == 1 && fader != nullptr &&
                               fader->GetPlayback() != nullptr);
    });
}

namespace {

// The fixtures a saved show holds, counted in the file itself.
unsigned E2eFixturesInFile(const std::filesystem::path& file) {
    TiXmlDocument document;
    if (!document.LoadFile(file.string().c_str()) || document.RootElement() == nullptr) {
        return 0;
    }
    unsigned count = 0;
    std::function<void(const TiXmlElement*)> walk = [&](const TiXmlElement* element) {
        for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            count += std::string(child->Value()) == "fixture" ? 1 : 0;
            walk(child);
        }
    };
    walk(document.RootElement());
    return count;
}

// The file page: Save as, New, Open, a save onto the current file and an
// import of the fixtures alone.
void E2eChecksFile(CE2eMainThread& main, const std::string& window) {
    E2eShowOptions(main, window);
    E2eKey(window, "F3");
    main.WaitFor("F3 shows the file page", [] {
        CWindowOptionsFile* page = E2eFilePage();
        return page != nullptr && page->GetVisible() && page->GetField()->GetText() == E2eLastSaved();
    });
    // From an empty show, whatever the checks before patched.
    E2eNewShow(main, window);
    E2ePatchDimmers(main, 2);
    E2eOpenFileDialog(
        main, window, "Save as shows the file dialog",
        [] { return static_cast<CArea2*>(E2eFilePage()->GetSaveAsButton()); },
        [] { return static_cast<CArea2*>(E2eFilePage()->GetSaveAsDialog()); });
    E2eRun("timeout 60 xdotool type --window " + window + " e2esave");
    E2eKey(window, "Return");
    std::filesystem::path saved;
    main.WaitFor("Save as e2esave: the show file exists under the home and the field shows its path", [&saved] {
        saved = E2eLastSaved();
        std::error_code error;
        return E2eFilePage()->GetSaveAsDialog() == nullptr && saved.filename() == "e2esave.xml" &&
               std::filesystem::is_regular_file(saved, error) && saved.string().rfind(std::getenv("HOME"), 0) == 0 &&
               E2eFieldShows(saved.string());
    });
    if (E2eRun("xmllint --noout '" + saved.string() + "'") != 0) {
        main.Fail("xmllint accepts the saved show");
    } else {
        std::printf("ok     xmllint accepts the saved show\n");
    }
    E2eNewShow(main, window);
    E2eOpenShow(main, window, saved, 2);

    // Save: "Save as" onto the current file, the overwrite question answered.
    E2ePatchDimmers(main, 3);
    E2eOpenFileDialog(
        main, window, "Save as shows the file dialog, preset with the current file",
        [] { return static_cast<CArea2*>(E2eFilePage()->GetSaveAsButton()); },
        [] { return static_cast<CArea2*>(E2eFilePage()->GetSaveAsDialog()); });
    main.WaitFor("the save-as dialog is preset with the current file, listed and chosen", [saved] {
        CDialogFile* dialog = E2eFilePage()->GetSaveAsDialog();
        return dialog->Get() == saved && dialog->GetConfirmButton()->GetEnabled();
    });
    // The name field has the keys, and the first Return is the dialog's.
    E2eKey(window, "Return");
    main.WaitFor("the first Return on the preset name asks Overwrite?", [] {
        CDialogFile* dialog = E2eFilePage()->GetSaveAsDialog();
        return dialog != nullptr && dialog->GetOverwriteQuestion() != nullptr;
    });
    E2eKey(window, "Return");
    main.WaitFor("OK (Return) on Overwrite? writes the three fixtures into the file",
                 [saved] { return E2eFilePage()->GetSaveAsDialog() == nullptr && E2eFixturesInFile(saved) == 3; });
    E2eNewShow(main, window);
    E2eOpenShow(main, window, saved, 3);

    E2eNewShow(main, window);
    const std::string fresh = E2eLastSaved();
    E2eOpenFileDialog(
        main, window, "Import shows the file dialog with its section boxes",
        [] { return static_cast<CArea2*>(E2eFilePage()->GetImportButton()); },
        [] { return static_cast<CArea2*>(E2eFilePage()->GetImportDialog()); });
    for (unsigned i = 0; i < CDialogFile::c_filter_boxes; ++i) {
        const bool wanted = CDialogFile::c_filter_letters[i] == 'f';
        bool on = false;
        main.WaitFor("the import dialog's box " + std::to_string(i) + " read", [i, &on] {
            CDialogFile* dialog = E2eFilePage()->GetImportDialog();
            if (dialog == nullptr || dialog->GetFilterBox(i) == nullptr) {
                return false;
            }
            on = dialog->GetFilterBox(i)->GetOn();
            return true;
        });
        if (on == wanted) {
            continue;
        }
        E2eClickCheck(main, window, [i] { return E2eFilePage()->GetImportDialog()->GetFilterBox(i); });
        main.WaitFor("a click ticks the box as wanted",
                     [i, wanted] { return E2eFilePage()->GetImportDialog()->GetFilterBox(i)->GetOn() == wanted; });
    }
    E2eChooseAndConfirm(main, window, saved.filename().string(), [] { return E2eFilePage()->GetImportDialog(); });
    main.WaitFor(
        "Import of the fixtures alone: the engine has the three and the field keeps the new show's name", [fresh] {
            return E2eFilePage()->GetImportDialog() == nullptr && !CApp2::GetEngine()->GetFileManager()->IsLoading() &&
                   CApp2::GetEngine()->GetFixtureManager()->GetCount() == 3 && E2eLastSaved() == fresh &&
                   E2eFieldShows(fresh);
        });
}

// What a start whose last-saved show is not XML finds in its data folder.
const char* const c_e2e_unreadable_show = "not a show <show> at all\n";

} // namespace

// A start whose last-saved show is not XML: the engine runs on an empty show
// and a change goes out at shutdown under the next free name; the file that
// could not be read is compared after the program has ended.
void E2eWriteUnreadableShow(const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    std::ofstream(data / "show01.xml", std::ios::binary) << c_e2e_unreadable_show;
}

void E2eRunUnreadableShow(CE2eMainThread& main, std::string& /*window*/) {
    bool asked = false;
    main.WaitFor("the unreadable show leaves an empty show, to which a fader bank is added", [&asked] {
        CPlaybackManager* engine = CApp2::GetEngine()->GetPlaybackManager();
        if (!asked) {
            if (engine->GetCount(ptFader) != 0 || CApp2::GetEngine()->GetFixtureManager()->GetCount() != 0) {
                return false;
            }
            E2eMain()->GetRoot()->GetPlaybackManager()->Add(ptFader);
            asked = true;
        }
        return engine->GetCount(ptFader) == 1;
    });
}

// After the program ended: the unreadable file is byte for byte as it was,
// and the show with the change was saved beside it under the next free name.
bool E2eUnreadableShowKept(const std::filesystem::path& data) {
    std::ifstream in(data / "show01.xml", std::ios::binary);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TiXmlDocument saved;
    const bool kept_ok = kept == c_e2e_unreadable_show;
    const bool saved_ok = saved.LoadFile((data / "show02.xml").string().c_str()) && saved.RootElement() != nullptr &&
                          std::string(saved.RootElement()->Value()) == "show";
    std::printf("%s the unreadable show01.xml is left as it was\n", kept_ok ? "ok    " : "FAILED");
    std::printf("%s the changed show was saved at shutdown as show02.xml\n", saved_ok ? "ok    " : "FAILED");
    return kept_ok && saved_ok;
}

namespace {

// F6 shows the bank window; the command line and the grand master answer
// through the engine.
void E2eChecksDisplayAndMaster(CE2eMainThread& main, const std::string& window) {
    E2eRun("timeout 60 xdotool key --window " + window + " F6");
    main.WaitFor("F6 lights Playback in the display mirror and shows the bank window", [] {
        CAreaMain* root = E2eMain();
        CAreaDisplay* display = root->GetDisplay();
        if (!root->GetRoot()->GetDashboardDisplay()->GetOn(ddbPlayback)) {
            return false;
        }
        for (unsigned i = 0; i < CAreaDisplay::c_screens; ++i) {
            if (display->GetScreen(i)->GetVisible() != (display->GetScreenWindow(i) == CWindowBank::c_window)) {
                return false;
            }
        }
        return true;
    });
    main.WaitFor("the bank window shows the engine's banks: the one fader bank added, no button bank", [] {
        auto* banks = dynamic_cast<CWindowBank*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowBank::c_window));
        CPlaybackManager* engine = CApp2::GetEngine()->GetPlaybackManager();
        return banks != nullptr && engine->GetCount(ptFader) == 1 && engine->GetCount(ptButton) == 0 &&
               banks->GetColumn(ptFader).grid->GetRows() == 1 && banks->GetColumn(ptButton).grid->GetRows() == 0;
    });

    E2eRun("timeout 60 xdotool type --window " + window + " 1");
    main.WaitFor("a typed 1 shows on the command line's bottom row", [] {
        CAreaCommandLine* line = E2eMain()->GetMidSection()->GetCommandLine();
        const unsigned rows = line->GetCountRow();
        return rows > 0 && E2eLabelHas(line->GetRow(rows - 1), "1");
    });
    E2eRun("timeout 60 xdotool key --window " + window + " Return");
    main.WaitFor("Return puts the line into the engine's command-line history", [] {
        CAreaMain* root = E2eMain();
        if (root->GetRoot()->GetCommandLine()->GetItem(1).find('1') == std::string::npos) {
            return false;
        }
        CAreaCommandLine* line = root->GetMidSection()->GetCommandLine();
        const unsigned rows = line->GetCountRow();
        return rows > 1 && E2eLabelHas(line->GetRow(rows - 2), "1");
    });

    const CRect fader = E2eRectOf(main, [] { return static_cast<CArea2*>(E2eMain()->GetMaster()->GetFader()); });
    const int x = fader.GetLeft() + fader.GetWidth() / 2;
    const int top = fader.GetTop() + 10;
    const int bottom = fader.GetTop() + fader.GetHeight() - 10;
    const int middle = (top + bottom) / 2;
    // Grabbed at the top, where the full level's knob sits, and let go halfway.
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(top) +
           " mousedown 1 mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(top + 20) +
           " mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(middle) + " mouseup 1");
    main.WaitFor("dragging the grand master sets the engine's master level", [] {
        const float level = E2eMain()->GetRoot()->GetDashboardMaster()->GetLevel(dmlIntensity);
        return level > 0.2f && level < 0.8f;
    });
}

} // namespace

void E2eRunStart(CE2eMainThread& main, std::string& window) {
    E2eChecksDisplayAndMaster(main, window);
    E2eChecksFile(main, window);
}
