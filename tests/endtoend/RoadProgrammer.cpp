// The programmer road: the panel's pages, its dimmer and colour pages and the
// FX, colour and fan dialogs.

#include "E2eRoads.h"
#include "E2eSteps.h"

#include "base/Tvar.h"
#include "gui/screens/programmer/AreaBelt.h"
#include "gui/screens/programmer/AreaViewProgrammer.h"
#include "gui/screens/programmer/DialogFx.h"
#include "gui/screens/programmer/DialogProgrammerColour.h"
#include "gui/screens/programmer/DialogProgrammerFan.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/AreaSwatch.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardProgWheel.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersWheel.h"
#include "proxy/programmer/PrxProgrammer.h"
#include "shell/AreaMain.h"

namespace {

// The programmer panel with the engine thread running: a click on a page
// button reaches the engine's dashboard, and the panel shows the page only
// once the dashboard's answer has come back.
void E2eChecksProgrammerPages(CE2eMainThread& main, const std::string& window) {
    // Both captures are references, so the lambda is good only while this function runs. The
    // button is looked up anew for each click, and the lookup answers null while the panel does
    // not exist or is hidden.
    const auto click_page = [&main, &window](TProgrammerPage page) {
        const CRect button = E2eRectOf(main, [page]() -> CArea2* {
            CAreaViewProgrammer* panel = E2eProgrammerPanel();
            return panel != nullptr && panel->GetVisible() ? panel->GetPageButton(page) : nullptr;
        });
        // The point is the button's middle in window coordinates: a button at left 100 and 41 wide
        // is clicked at x = 100 + 41 / 2 = 120. The timeout command ends an xdotool call that
        // hangs for 60 seconds.
        E2eRun("timeout 60 xdotool mousemove --window " + window + " " +
               std::to_string(button.GetLeft() + button.GetWidth() / 2) + " " +
               std::to_string(button.GetTop() + button.GetHeight() / 2) + " click 1");
    };
    // Used inside the waits, which call their condition again and again; a panel that does not
    // exist yet answers false and the wait goes on.
    const auto shows = [](TProgrammerPage page) {
        CAreaViewProgrammer* panel = E2eProgrammerPanel();
        // The dashboard mirror is compared as well as the panel. A panel that turned its own page
        // without the engine's answer would pass the last two tests alone.
        return panel != nullptr && E2eMain()->GetRoot()->GetDashboardProgrammer()->GetPage() == page &&
               panel->GetPage() == page && panel->GetPageButton(page)->GetOn();
    };
    click_page(ppPosition);
    main.WaitFor("a click on Position turns the engine's programmer page, and the panel shows it with Home",
                 [&shows] { return shows(ppPosition) && E2eProgrammerPanel()->GetHomeButton()->GetVisible(); });
    // Beam comes last on purpose for what follows: E2eChecksProgrammerDimmer waits for the Beam
    // page and clicks no page button itself.
    click_page(ppBeam);
    main.WaitFor("a click on Beam turns the page back, and the panel shows the shutter again",
                 [&shows] { return shows(ppBeam) && E2eProgrammerPanel()->GetShutterButton()->GetVisible(); });
}

// The Beam page's DIMM fader with the engine thread running: two factory
// dimmers patched and selected, DIMM dragged up; the engine's programmer
// takes the level for both, and the fader shows the wheel value it sends back.
void E2eChecksProgrammerDimmer(CE2eMainThread& main, const std::string& window) {
    // Lives outside the condition, because the condition runs many times and E2eAskAgain has to
    // remember between the passes when it last let a request through.
    TE2eAsked asked;
    // The wheel holds no values until something is programmed.
    main.WaitFor("two factory dimmers patched and selected enable the panel's DIMM fader", [&asked] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxFixtureManager* fixtures = root->GetFixtureManager();
        // Called once a pass, with its answer shared by both branches below. One pass therefore
        // sends one request at the most: the patch first, the selection on a later pass.
        const bool ask = E2eAskAgain(asked);
        // The count is read from the mirror, so once the engine's answer has arrived a later ask
        // no longer adds dimmers. The selection branch is reached only when the mirror holds at
        // least two fixtures.
        if (ask && fixtures->GetCount(false) < 2) {
            CCmdItem add(TCmdRecepient::FixtureManager, TCmdCommand::Add);
            add.SetIndex(-1);
            add.SetIndexSub(0);
            add.SetArgument1(CArg(tvar::PersonalityText("Generic", "Dimmer", nullptr, "-1")));
            CCmdMacro macro;
            macro.Add(add);
            // The same item goes in twice, which makes two fixtures out of one request.
            macro.Add(add);
            fixtures->Send(macro);
        } else if (ask && root->GetSelectionFixture()->GetCount() != 2) {
            root->GetSelectionFixture()->AllFixtures();
        }
        // The wait ends on what the drag needs, not on the two counts above: the wheel enabled in
        // the mirror, and the fader visible and enabled on the Beam page.
        const CPrxDashboardProgWheel* dimmer = root->GetDashboardProgrammer()->GetItem(atDimmer);
        CAreaViewProgrammer* panel = E2eProgrammerPanel();
        return dimmer != nullptr && dimmer->GetEnabled() && panel != nullptr && panel->GetPage() == ppBeam &&
               panel->GetFader(atDimmer)->GetVisible() && panel->GetFader(atDimmer)->GetEnabled();
    });
    const CRect fader = E2eRectOf(main, [] { return static_cast<CArea2*>(E2eProgrammerPanel()->GetFader(atDimmer)); });
    const int x = fader.GetLeft() + fader.GetWidth() / 2;
    // Window y grows downwards, so the drag starts low and ends high. With a top of 100 and a
    // height of 200 the button goes down at 250 and comes up at 140.
    const int low = fader.GetTop() + fader.GetHeight() * 3 / 4;
    const int high = fader.GetTop() + fader.GetHeight() / 5;
    // One xdotool call does the whole drag, so press, moves and release keep their order. The
    // first move is only 10 pixels, which gives the fader a move close to the press before the
    // long one.
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(low) +
           " mousedown 1 mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(low - 10) +
           " mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(high) + " mouseup 1");
    main.WaitFor("dragging DIMM programs both dimmers in the engine, and the fader shows the wheel's value", [] {
        const CPrxDashboardProgWheel* dimmer = E2eMain()->GetRoot()->GetDashboardProgrammer()->GetItem(atDimmer);
        // Both dimmers have to be in the wheel, and the wheel has to be active, before its items
        // are read; items 0 and 1 exist only with a count of 2.
        if (dimmer == nullptr || dimmer->GetCount() != 2 || !dimmer->GetActive()) {
            return false;
        }
        const CArg first = dimmer->GetItem(0);
        const CArg second = dimmer->GetItem(1);
        // The types are tested before the casts below, so only float arguments are read as levels.
        if (first.GetType() != arFloat || second.GetType() != arFloat) {
            return false;
        }
        const float level = static_cast<float>(first);
        // On a range of 0 to 1 over the full height, the press at three quarters down stands for
        // about 0.25 and the release at one fifth for about 0.8. The floor of 0.3 lies between
        // them, so the press alone does not pass. The two dimmers must match exactly, while the
        // fader is allowed 0.01.
        return level > 0.3f && static_cast<float>(second) == level &&
               std::abs(E2eProgrammerPanel()->GetFader(atDimmer)->GetLevel() - level) < 0.01f;
    });
}

// Patches two fixtures of each type the patch lacks, then selects exactly
// the fixtures of the types; true once the selection mirror holds them.
bool E2eSelectTypes(TE2eAsked& asked, const std::vector<std::pair<std::string, std::string>>& types) {
    // Made to be called as a wait's condition: a pass that finds something lacking answers false,
    // whether or not it may ask, and a later pass sees the result in the mirrors.
    CProxyLantara* root = E2eMain()->GetRoot();
    CPrxFixtureManager* fixtures = root->GetFixtureManager();
    CPrxSelectionFixture* selection = root->GetSelectionFixture();
    const bool ask = E2eAskAgain(asked);
    // Filled type by type in the order of `types`, and within a type in patch order. The
    // comparison with the selection further down depends on this order.
    std::vector<CPrxFixture*> wanted;
    CCmdMacro macro;
    for (const auto& [maker, model] : types) {
        unsigned count = 0;
        // The count and GetItem are given the same flag, so the index runs over the same set of
        // fixtures. The loop does not stop at two: if the patch holds three of a type, all three
        // are wanted.
        for (unsigned i = 0; i < fixtures->GetCount(false); ++i) {
            CPrxFixture* fixture = fixtures->GetItem(i, false);
            const CPrxPersonality type = fixture->GetPersonality();
            // Manufacturer and model are pointers that can be null, so both are tested before
            // their labels are read.
            if (type.GetManufacturer() != nullptr && type.GetModel() != nullptr &&
                type.GetManufacturer()->GetLabel() == maker && type.GetModel()->GetLabel() == model) {
                wanted.push_back(fixture);
                ++count;
            }
        }
        CCmdItem add(TCmdRecepient::FixtureManager, TCmdCommand::Add);
        add.SetIndex(-1);
        add.SetIndexSub(0);
        add.SetArgument1(CArg(tvar::PersonalityText(maker.c_str(), model.c_str(), nullptr, "-1")));
        // The count carries on from what the patch already holds. With one Wash 400 found it
        // starts at 1 and adds one item; with none it adds two; with two or more it adds nothing.
        for (; count < 2; ++count) {
            macro.Add(add);
        }
    }
    // While a fixture is lacking the list in `wanted` is incomplete, so the selection is not
    // touched yet. When no request is due the macro is simply dropped and built again on the next
    // pass.
    if (macro.GetCount() > 0) {
        if (ask) {
            fixtures->Send(macro);
        }
        return false;
    }
    // This compares vectors, so the order counts as well as the members: the same fixtures
    // selected in another order are selected again.
    if (selection->GetListFixture() != wanted) {
        if (ask) {
            // Cleared first because fixtures from an earlier check may still be selected, and the
            // comparison above accepts nothing beyond the wanted ones.
            selection->Clear();
            selection->Add(wanted);
        }
        // False even right after asking, since the selection mirror has to be seen holding the
        // list on a later pass.
        return false;
    }
    return true;
}

// The colour pages with the engine thread running. Two factory colour-wheel
// spots selected: a click on slot 2 of the Colour 1 belt programs that slot
// for both, and the belt marks it once the wheel's value has come back. An
// RGB par and a CMY cyc selected: a swatch taken in the picker that "Pick"
// opens reaches the engine's programmer as Colour RGB (14) and Colour CMY (16).
void E2eChecksProgrammerColour(CE2eMainThread& main, const std::string& window) {
    const auto panel = [] { return E2eProgrammerPanel(); };
    // The cast is unchecked, so it relies on the Colour Fix page's control for this attribute
    // being a belt. The control is fetched on each call and no pointer is kept from one wait to
    // the next.
    const auto belt = [] { return static_cast<CAreaBelt*>(E2eProgrammerPanel()->GetControl(ppColourfix, atColour1)); };
    TE2eAsked asked;
    main.WaitFor("two factory colour-wheel spots patched and selected", [&asked] {
        return E2eSelectTypes(asked, {{"Halvard Optics", "Spot 600"}});
    });
    E2eClickArea(main, window, [panel]() -> CArea2* { return panel()->GetPageButton(ppColourfix); });
    // More than 3 slots means that slot 2 exists and has a neighbour above it. The pitch must be
    // above 0 because the click point below is worked out from it.
    main.WaitFor("Colour Fix shows the Colour 1 belt with the spots' wheel", [panel, belt] {
        return panel()->GetPage() == ppColourfix && belt()->GetVisible() && belt()->GetEnabled() &&
               belt()->GetNumberOfSlots() > 3 && belt()->GetPitch() > 0;
    });
    // Slot 2 counted from 0 at the bottom, in the middle of its pitch.
    int x = 0;
    int y = 0;
    // Each pass writes x and y anew, so the click uses the values of the pass that ended the wait,
    // taken while the belt stood still.
    main.WaitFor("the belt shows slot 2", [belt, &x, &y] {
        const CAreaBelt* strip = belt();
        const CRect rect = strip->GetRectAbsolute();
        const int bottom = CAreaBelt::c_top_margin + strip->GetGraphWindow().GetHeight();
        // With a top margin of 10, a graph height of 200, a pitch of 40 and no scrolling, the
        // bottom is 210 and the point is 210 - 80 - 20 = 110. Slot 2 then covers 90 to 130, and
        // the point is its middle. Scrolling moves the slots down by the offset.
        const int local = bottom + strip->GetScrollOffset() - 2 * strip->GetPitch() - strip->GetPitch() / 2;
        x = rect.GetLeft() + rect.GetWidth() / 2;
        y = rect.GetTop() + local;
        // While offset and target differ the belt is still moving, and the slot would have left
        // the point by the time of the click. A point above the top margin lies outside the graph
        // and is not accepted either.
        return strip->GetScrollOffset() == strip->GetScrollTarget() && local >= CAreaBelt::c_top_margin;
    });
    E2eClickAt(window, x, y);
    main.WaitFor(
        "a click on slot 2 programs it for both spots, and the belt marks it after the wheel's value returns", [belt] {
            CProxyLantara* root = E2eMain()->GetRoot();
            const CAreaBelt* strip = belt();
            // The expected value comes from the belt's own personality, so the check holds
            // whatever slot 2 of that wheel contains. A personality without such a wheel leaves
            // the slot null, and the wait goes on.
            const CPrxPersWheel* wheel = strip->GetPersonality().GetItemWheelAttribute(atColour1);
            const CPrxPersSlot* slot = wheel != nullptr ? wheel->GetItemSlot(2) : nullptr;
            const CPrxDashboardProgWheel* values = root->GetDashboardProgrammer()->GetItem(atColour1);
            CPrxSelectionFixture* selection = root->GetSelectionFixture();
            // Both counts must be 2, because the loop below uses one index for the selected
            // fixture and for its value in the wheel.
            if (slot == nullptr || values == nullptr || selection->GetCount() != 2 || values->GetCount() != 2) {
                return false;
            }
            const CArg chosen = slot->GetArgument();
            for (unsigned i = 0; i < selection->GetCount(); ++i) {
                // Each fixture is looked at in two places: the change in its programmer stream and
                // the value in the dashboard's wheel. If either one lags behind, the wait goes on.
                const CPrxProgrammerStream* stream = root->GetProgrammer()->GetItem(selection->GetItem(i));
                const CPrxProgrammerChange* change =
                    stream != nullptr ? stream->GetItemByAttribute(atColour1) : nullptr;
                if (change == nullptr || !(change->GetArgument() == chosen) || !(values->GetItem(i) == chosen)) {
                    return false;
                }
            }
            return strip->GetIndex() == 2 && strip->GetActive();
        });

    // The new pair of types is a new request, so the asking starts over instead of carrying on
    // from the spots.
    asked = {};
    main.WaitFor("an RGB par and a CMY cyc patched and selected", [&asked] {
        // Two fixtures of each type are asked for, so at least four end up selected.
        return E2eSelectTypes(asked, {{"Corvane", "Par RGBW"}, {"Halvard Optics", "Cyc CMY"}});
    });
    E2eClickArea(main, window, [panel]() -> CArea2* { return panel()->GetPageButton(ppColourmix); });
    main.WaitFor("Colour Mix shows Pick enabled", [panel] {
        return panel()->GetPage() == ppColourmix && panel()->GetPickButton()->GetVisible() &&
               panel()->GetPickButton()->GetEnabled();
    });
    E2eClickArea(main, window, [panel]() -> CArea2* { return panel()->GetPickButton(); });
    // The size is tested before swatch 3 is indexed, and the width must be above 0 so that the
    // picker is laid out before a click point is taken from it.
    main.WaitFor("Pick opens the colour picker with its swatches", [panel] {
        const CDialogProgrammerColour* dialog = panel()->GetDialogColour();
        return dialog != nullptr && dialog->GetVisible() && dialog->GetSwatches().size() > 3 &&
               dialog->GetSwatches()[3]->GetVisible() && dialog->GetSwatches()[3]->GetWidth() > 0;
    });
    E2eClickArea(main, window, [panel]() -> CArea2* { return panel()->GetDialogColour()->GetSwatches()[3]; });
    // The dialog's label shows that the swatch click has arrived. Without this wait Ok could be
    // clicked before a colour was taken.
    main.WaitFor("a click on a swatch takes its colour", [panel] {
        const CDialogProgrammerColour* dialog = panel()->GetDialogColour();
        return dialog != nullptr && !dialog->GetLabel().empty();
    });
    E2eClickArea(main, window, [panel]() -> CArea2* { return panel()->GetDialogColour()->GetOkButton(); });
    main.WaitFor("the picked colour reaches the engine's programmer as Colour RGB and Colour CMY", [panel] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxSelectionFixture* selection = root->GetSelectionFixture();
        // The flags gather over the whole selection, as no single fixture is expected to hold
        // both: the par is to bring Colour RGB and the cyc Colour CMY. One fixture of each kind is
        // enough.
        bool rgb = false;
        bool cmy = false;
        for (unsigned i = 0; i < selection->GetCount(); ++i) {
            const CPrxProgrammerStream* stream = root->GetProgrammer()->GetItem(selection->GetItem(i));
            rgb = rgb || (stream != nullptr && stream->GetItemByAttribute(atColourRgb) != nullptr);
            cmy = cmy || (stream != nullptr && stream->GetItemByAttribute(atColourCmy) != nullptr);
        }
        // The dialog must be gone as well, so Ok has to close the picker and not only send the
        // colour.
        return rgb && cmy && panel()->GetDialogColour() == nullptr;
    });
}

// The programmer panel's FX and fan dialogs with the engine thread running:
// two factory washes patched and selected; the Beam page's intensity FX
// button, the Position page's FX and Fanning buttons clicked, and a change
// made in each dialog. The check reads the engine's programmer itself once
// the mirror shows the change: no command is queued then, so the engine
// thread no longer writes the values read.
CDialogFx* E2eProgrammerFxDialog() {
    // The panel has one popup for its dialogs, and the cast sorts them by type. Null therefore
    // means no popup or a popup of another kind.
    CAreaViewProgrammer* panel = E2eProgrammerPanel();
    return panel != nullptr ? dynamic_cast<CDialogFx*>(panel->GetPopup()) : nullptr;
}

// The counterpart for the fan dialog; an open FX dialog reads as null here.
CDialogProgrammerFan* E2eProgrammerFanDialog() {
    CAreaViewProgrammer* panel = E2eProgrammerPanel();
    return panel != nullptr ? dynamic_cast<CDialogProgrammerFan*>(panel->GetPopup()) : nullptr;
}

// True when every selected fixture's mirror and engine stream hold an FX
// of the shape for the attribute.
bool E2eFxProgrammed(TAttribute attribute, TShape shape) {
    // The mirror is examined completely first, and each early return comes before the engine is
    // read. Reading the engine first would touch values its thread may still be writing.
    const CPrxDashboardProgWheel* wheel = E2eMain()->GetRoot()->GetDashboardProgrammer()->GetItem(attribute);
    if (wheel == nullptr || wheel->GetCount() != 2 || !wheel->GetActive()) {
        return false;
    }
    for (unsigned i = 0; i < wheel->GetCount(); ++i) {
        // The type is tested before the cast, so only a shape argument is read as an FX.
        if (wheel->GetItem(i).GetType() != arShape || static_cast<CFx>(wheel->GetItem(i)).GetShape() != shape) {
            return false;
        }
    }
    const std::vector<CArg> engine = E2eEngineProgrammed(attribute);
    // The size test is needed because all_of is true for an empty list, which would pass with
    // nothing programmed.
    return engine.size() == 2 && std::all_of(engine.begin(), engine.end(), [shape](const CArg& value) {
               return value.GetType() == arShape && static_cast<CFx>(value).GetShape() == shape;
           });
}

// A click on the FX dialog's row of the shape, at a point the grid itself
// maps to that row.
void E2eClickShape(CE2eMainThread& main, const std::string& window, TShape shape) {
    // The lookup hands back a grid and a row, or null and -1 while the dialog is not shown or does
    // not offer the shape.
    E2eClickGridRow(main, window, std::string("FX dialog's ") + CFx::ShapeToString(shape), [shape] {
        CDialogFx* dialog = E2eProgrammerFxDialog();
        if (dialog == nullptr || !dialog->GetVisible()) {
            return std::pair<CAreaGrid*, int>(nullptr, -1);
        }
        const std::vector<TShape>& shapes = dialog->GetShapes();
        // The row is the shape's place in the dialog's own list, counted from 0: a shape that
        // stands third there is clicked in row 2. This relies on the grid showing its rows in the
        // order of that list.
        const auto found = std::find(shapes.begin(), shapes.end(), shape);
        return found == shapes.end()
                   ? std::pair<CAreaGrid*, int>(nullptr, -1)
                   : std::pair<CAreaGrid*, int>(dialog->GetGrid(), static_cast<int>(found - shapes.begin()));
    });
}

// Closes the FX dialog through its own close button.
void E2eCloseFxDialog(CE2eMainThread& main, const std::string& window, TAttribute attribute, TShape shape) {
    // The dialog may be gone when the lookup runs, so null is passed on instead of asking a null
    // dialog for its button.
    const CRect close = E2eRectOf(main, [] {
        CDialogFx* dialog = E2eProgrammerFxDialog();
        return dialog != nullptr ? static_cast<CArea2*>(dialog->GetCloseButton()) : nullptr;
    });
    E2eClickCentre(window, close);
    // Both halves are needed: a close button that also took the FX back would make the dialog
    // vanish and still fail here.
    main.WaitFor("its close button closes the FX dialog, the FX stays programmed", [attribute, shape] {
        return E2eProgrammerFxDialog() == nullptr && E2eFxProgrammed(attribute, shape);
    });
}

void E2eChecksProgrammerDialogs(CE2eMainThread& main, const std::string& window) {
    TE2eAsked asked;
    main.WaitFor("two factory washes patched and selected", [&asked] {
        return E2eSelectTypes(asked, {{"Halvard Optics", "Wash 400"}});
    });
    // The blocks before may have left another page shown.
    E2eClickArea(main, window, []() -> CArea2* { return E2eProgrammerPanel()->GetPageButton(ppBeam); });
    // The wheel's mirror and the button are both required, so the click below does not land on a
    // button that is still disabled.
    main.WaitFor("the washes enable the Beam page's intensity FX button", [] {
        const CPrxDashboardProgWheel* fx = E2eMain()->GetRoot()->GetDashboardProgrammer()->GetItem(atIntensityFx);
        CAreaViewProgrammer* panel = E2eProgrammerPanel();
        return fx != nullptr && fx->GetEnabled() && panel != nullptr && panel->GetPage() == ppBeam &&
               panel->GetIntensityFxButton()->GetVisible() && panel->GetIntensityFxButton()->GetEnabled();
    });

    // Beam: the intensity FX dialog opened and closed untouched programs nothing.
    E2eClickCentre(window,
                   E2eRectOf(main, [] { return static_cast<CArea2*>(E2eProgrammerPanel()->GetIntensityFxButton()); }));
    main.WaitFor("the intensity FX button opens the FX dialog", [] { return E2eProgrammerFxDialog() != nullptr; });
    E2eClickCentre(window, E2eRectOf(main, [] {
                       CDialogFx* dialog = E2eProgrammerFxDialog();
                       return dialog != nullptr ? static_cast<CArea2*>(dialog->GetCloseButton()) : nullptr;
                   }));
    // That nothing was programmed cannot be told from a single pass, as a command could still be
    // on its way. This carries from pass to pass how long the condition has held, for E2eStaysFor.
    int held = 0;
    main.WaitFor("the FX dialog closed untouched leaves the engine's programmer without intensity FX", [&held] {
        const std::vector<CArg> engine = E2eEngineProgrammed(atIntensityFx);
        // Two entries are required, since none_of is true for an empty list. Entries of other
        // types are fine; only a shape counts as an FX.
        const bool untouched = engine.size() == 2 && std::none_of(engine.begin(), engine.end(), [](const CArg& value) {
                                   return value.GetType() == arShape;
                               });
        return E2eStaysFor(held, 50, E2eProgrammerFxDialog() == nullptr && untouched);
    });

    // Beam: the intensity FX dialog, Ramp picked.
    E2eClickCentre(window,
                   E2eRectOf(main, [] { return static_cast<CArea2*>(E2eProgrammerPanel()->GetIntensityFxButton()); }));
    main.WaitFor("a click on the Beam page's intensity FX button opens the FX dialog on intensity FX", [] {
        CDialogFx* dialog = E2eProgrammerFxDialog();
        // The panel's own pointer must be this dialog, and the dialog must list two entries, one
        // for each wash. An FX dialog opened for another attribute does not pass.
        return dialog != nullptr && dialog->GetVisible() && dialog->GetAttribute() == atIntensityFx &&
               E2eProgrammerPanel()->GetDialogBeamFx() == dialog && dialog->GetList().size() == 2;
    });
    E2eClickShape(main, window, shRamp);
    main.WaitFor("Ramp picked in the dialog programs both washes' intensity FX in the engine",
                 [] { return E2eFxProgrammed(atIntensityFx, shRamp); });
    E2eCloseFxDialog(main, window, atIntensityFx, shRamp);
    // The expected icon is fetched from the glyph store under the shape's name, so the button has
    // to hold that very glyph and an empty label.
    main.WaitFor("the intensity FX button shows the Ramp icon in place of its caption", [] {
        CAreaButtonSoft* button = E2eProgrammerPanel()->GetIntensityFxButton();
        return button->GetLabel().empty() &&
               button->GetIcon() == CToolkitPages::i_glyph_man.Get("shape", CFx::ShapeToString(shRamp), 32);
    });

    // Position: the position FX dialog, Circle picked.
    E2eClickCentre(window, E2eRectOf(main, [] {
                       CAreaViewProgrammer* panel = E2eProgrammerPanel();
                       return panel != nullptr && panel->GetVisible()
                                  ? static_cast<CArea2*>(panel->GetPageButton(ppPosition))
                                  : nullptr;
                   }));
    // Fanning is tested here together with FX, because its click further down has no wait of its
    // own for the button.
    main.WaitFor("the panel shows the Position page with its FX and Fanning buttons enabled", [] {
        CAreaViewProgrammer* panel = E2eProgrammerPanel();
        return panel->GetPage() == ppPosition && panel->GetPositionFxButton()->GetVisible() &&
               panel->GetPositionFxButton()->GetEnabled() && panel->GetFanningButton()->GetEnabled();
    });
    E2eClickCentre(window,
                   E2eRectOf(main, [] { return static_cast<CArea2*>(E2eProgrammerPanel()->GetPositionFxButton()); }));
    main.WaitFor("a click on the Position page's FX button opens the FX dialog on the position shape", [] {
        CDialogFx* dialog = E2eProgrammerFxDialog();
        // The attribute tells this dialog from the intensity one, which has the same type and is
        // found by the same helper.
        return dialog != nullptr && dialog->GetVisible() && dialog->GetAttribute() == atShape &&
               E2eProgrammerPanel()->GetDialogPositionFx() == dialog && dialog->GetList().size() == 2;
    });
    E2eClickShape(main, window, shCircle);
    main.WaitFor("Circle picked in the dialog programs both washes' position FX in the engine",
                 [] { return E2eFxProgrammed(atShape, shCircle); });
    E2eCloseFxDialog(main, window, atShape, shCircle);

    // Position: the fan dialog, its horizontal size dragged up.
    E2eClickCentre(window,
                   E2eRectOf(main, [] { return static_cast<CArea2*>(E2eProgrammerPanel()->GetFanningButton()); }));
    // The fader's level when the dialog opened, kept for the comparison after the drag, as the
    // check assumes no fixed starting level.
    float opened = 0.0f;
    main.WaitFor("a click on Fanning opens the fan dialog on the selection", [&opened] {
        CDialogProgrammerFan* fan = E2eProgrammerFanDialog();
        if (fan == nullptr || fan->GetStoredList().size() != 2) {
            return false;
        }
        // Written only on the pass that ends the wait, when the dialog already holds both washes.
        opened = fan->GetSizeX()->GetLevel();
        return true;
    });
    const CRect size = E2eRectOf(main, [] {
        CDialogProgrammerFan* fan = E2eProgrammerFanDialog();
        return fan != nullptr ? static_cast<CArea2*>(fan->GetSizeX()) : nullptr;
    });
    const int x = size.GetLeft() + size.GetWidth() / 2;
    // The same path as the DIMM drag: from three quarters down the fader to one fifth, with a
    // first move of 10 pixels.
    const int low = size.GetTop() + size.GetHeight() * 3 / 4;
    const int high = size.GetTop() + size.GetHeight() / 5;
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(low) +
           " mousedown 1 mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(low - 10) +
           " mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(high) + " mouseup 1");
    main.WaitFor("the fan's size spreads the two washes' pan apart in the engine's programmer", [opened] {
        CDialogProgrammerFan* fan = E2eProgrammerFanDialog();
        const CPrxDashboardProgWheel* wheel = E2eMain()->GetRoot()->GetDashboardProgrammer()->GetItem(atPosition);
        // The size must have risen by at least 0.2. Opened at 0.5 it has to reach 0.7, and on a
        // range of 0 to 1 the drag ends near 0.8.
        if (fan == nullptr || fan->GetSizeX()->GetLevel() < opened + 0.2f || wheel == nullptr || !wheel->GetActive()) {
            return false;
        }
        const std::vector<CArg> engine = E2eEngineProgrammed(atPosition);
        // Count and types come before the indexing and the casts, so only coordinates are read as
        // positions.
        if (engine.size() != 2 || engine[0].GetType() != arCoordinate || engine[1].GetType() != arCoordinate) {
            return false;
        }
        const CCoordinate first = static_cast<CCoordinate>(engine[0]);
        const CCoordinate second = static_cast<CCoordinate>(engine[1]);
        // The difference keeps its sign: the second wash's X must lie above the first's, and a
        // spread in the opposite direction fails.
        return second.GetX() - first.GetX() > 0.1f;
    });
    E2eClickCentre(window, E2eRectOf(main, [] {
                       CDialogProgrammerFan* fan = E2eProgrammerFanDialog();
                       return fan != nullptr ? static_cast<CArea2*>(fan->GetOkButton()) : nullptr;
                   }));
    // The positions are read again after the dialog has gone, so an Ok that closed it and dropped
    // the fan would fail. The size is tested before the entries are indexed.
    main.WaitFor("Ok closes the fan dialog and keeps the fan", [] {
        const std::vector<CArg> engine = E2eEngineProgrammed(atPosition);
        return E2eProgrammerFanDialog() == nullptr && engine.size() == 2 && engine[1].GetType() == arCoordinate &&
               static_cast<CCoordinate>(engine[1]).GetX() - static_cast<CCoordinate>(engine[0]).GetX() > 0.1f;
    });
}

} // namespace

// The order matters. The pages check leaves Beam shown for the dimmer check, and the dimmer check
// patches only while fewer than two fixtures exist, so it comes before the checks that patch other
// types.
void E2eRunProgrammer(CE2eMainThread& main, std::string& window) {
    E2eChecksProgrammerPages(main, window);
    E2eChecksProgrammerDimmer(main, window);
    E2eChecksProgrammerColour(main, window);
    E2eChecksProgrammerDialogs(main, window);
}
