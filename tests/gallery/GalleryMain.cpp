// The screenshot gallery: one page of areas in a 1920 x 1080 window, painted
// on the hardware path or, with --software_renderer, on the software path.
// scripts/screenshots captures every page; later screens add their pages.
#include "app/App.h"
#include "base/OrvelImage.h"
// The belts page.
#include "app/CmdMacro.h"
#include "app/Platform.h"
#include "base/Coordinate.h"
#include "base/DmxRange.h"
#include "base/Fx.h"
#include "engine/core/Engine.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"
#include "engine/device/CoreNetSettings.h"
#include "engine/matrix/PatternManager.h"
#include "engine/matrix/PatternPage.h"
#include "gui/screens/common/DialogRename.h"
#include "gui/screens/console/AreaClipboard.h"
#include "gui/screens/console/AreaMaster.h"
#include "gui/screens/console/AreaMidSection.h"
#include "gui/screens/console/AreaProgrammer.h"
#include "gui/screens/cue/WindowCuelist.h"
#include "gui/screens/programmer/AreaBelt.h"
#include "gui/screens/programmer/AttributePreview.h"
#include "gui/screens/programmer/XyPainter.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaAxis.h"
#include "gui/toolkit/AreaBezel.h"
#include "gui/toolkit/AreaButton.h"
#include "gui/toolkit/AreaButtonLed.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaCleaner.h"
#include "gui/toolkit/AreaColourSample.h"
#include "gui/toolkit/AreaCounter.h"
#include "gui/toolkit/AreaDip.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaFader.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "gui/toolkit/AreaGroup.h"
#include "gui/toolkit/AreaImage.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/AreaProgressBar.h"
#include "gui/toolkit/AreaRadio.h"
#include "gui/toolkit/AreaScrollbar.h"
#include "gui/toolkit/AreaSwatch.h"
#include "gui/toolkit/AreaUpDownDual.h"
#include "gui/toolkit/AreaUpDownSingle.h"
#include "gui/toolkit/AreaUpDownTriple.h"
#include "gui/toolkit/CostumCursor.h"
#include "gui/toolkit/CursorManager.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/Keyboard.h"
#include "gui/toolkit/ScreenPaint.h"
#include "gui/toolkit/SkinManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/dialogs/DialogConfirmation.h"
#include "gui/toolkit/dialogs/DialogCoordinate.h"
#include "gui/toolkit/dialogs/DialogDateAndTime.h"
#include "gui/toolkit/dialogs/DialogDmxAddress.h"
#include "gui/toolkit/dialogs/DialogDuration.h"
#include "gui/toolkit/dialogs/DialogFile.h"
#include "gui/toolkit/dialogs/DialogFloat.h"
#include "gui/toolkit/dialogs/DialogIp.h"
#include "gui/toolkit/dialogs/DialogIpAndSubnet.h"
#include "gui/toolkit/dialogs/DialogLayoutExport.h"
#include "gui/toolkit/dialogs/DialogMacAddress.h"
#include "gui/toolkit/dialogs/DialogMessage.h"
#include "gui/toolkit/dialogs/DialogNotification.h"
#include "gui/toolkit/dialogs/DialogNumber.h"
#include "gui/toolkit/dialogs/DialogNumberDotSeparated.h"
#include "gui/toolkit/dialogs/DialogPower.h"
#include "gui/toolkit/dialogs/DialogProgress.h"
#include "gui/toolkit/dialogs/DialogSerial.h"
#include "gui/toolkit/dialogs/DialogString.h"
#include "gui/toolkit/dialogs/DialogUnsigned.h"
#include "gui/toolkit/dialogs/DialogWeekdayAndTime.h"
#include "media/FontManager.h"
#include "proxy/ProxyLantara.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxSelectionCuelist.h"
#include "proxy/dashboard/PrxCommandLine.h"
#include "proxy/dashboard/PrxDashboardCommand.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/dashboard/PrxDashboardMaster.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/device/PrxDumper.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxGoboManager.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersRange.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersSlotColour.h"
#include "proxy/personality/PrxPersWheel.h"
#include "proxy/personality/PrxPersonality.h"
#include "proxy/programmer/PrxGroup.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "shell/App2.h"
#include "shell/AreaMain.h"

#include "gui/toolkit/ToolkitPages.h"
#include "shell/ShellToolkitHost.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

// Window, screen texture, render cache and root area are all created from these two numbers in
// main, and the pages place their areas by them, so a new size has to be checked against the fixed
// coordinates below.
constexpr int c_gallery_width = 1920;
constexpr int c_gallery_height = 1080;
// The window stays this long unless it is closed; the capture takes less.
constexpr Uint32 c_gallery_lifetime_ms = 60000;

// The last two arguments are extents, not a right and bottom edge: GalleryRect(40, 40, 900, 1000)
// ends at x 940 and y 1040.
CRect GalleryRect(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, width, height);
    return rect;
}

// An area that draws a frame in its pen colour, a diagonal and, when given,
// a translucent pane over its left half.
class CGalleryArea : public CArea2 {
public:
    // The size goes to the base class and the position follows through SetRect. A null parent
    // makes a root, as main does; `add` false keeps a future popup out of its owner's children
    // until AddPopup attaches it.
    CGalleryArea(CArea2* parent, const CRect& rect, const CColour8& brush, bool copyBackground, bool add = true)
        : CArea2(parent, copyBackground, static_cast<unsigned>(rect.GetWidth()),
                 static_cast<unsigned>(rect.GetHeight())) {
        SetRect(rect);
        SetColourBrush(brush);
        SetColourPen(CColour8(255, 255, 255, 255));
        // Neither the root nor a popup may be added here: the first has nothing to be added to,
        // the second would show in the first frame already.
        if (parent != nullptr && add) {
            parent->AddArea(this, false);
        }
    }
    // Coordinates are local to the area, so drawing starts at 0, 0 wherever the area lies. The
    // order matters: pane first, lines over it, graying last.
    void OnPaint(CTexture& target) override {
        const int w = static_cast<int>(GetWidth());
        const int h = static_cast<int>(GetHeight());
        // Alpha 0 is the default and means no pane. The pane's width is halved in whole pixels, so
        // an area 300 wide gets a pane of 150.
        if (pane.GetAlpha() != 0) {
            const COrvelImage glass(static_cast<unsigned>(w / 2), static_cast<unsigned>(h), pane);
            target.Blend(CPoint(), glass);
        }
        // Drawn after the pane, so the left part of the frame keeps the pure pen colour instead of
        // a blend with the pane.
        target.Rectangle(GetColourPen(), GalleryRect(0, 0, w, h));
        target.DrawLine(0, 0, w - 1, h - 1, GetColourPen());
        // Graying comes last so that it covers the pane, the frame and the diagonal alike.
        if (grayed) {
            GrayOut(target);
        }
    }
    // Set by the page after construction; an alpha above 0 switches the pane on in OnPaint.
    CColour8 pane = CColour8(0, 0, 0, 0);
    bool grayed = false;
};

// Nested opaque and transparent areas, areas reaching past the screen and
// their parent, and a popup over its owner, opened after the first frame as
// a user would open it.
std::function<void()> GalleryTree(CArea2& root) {
    // On this page the areas with an opaque brush pass copyBackground false, while those with a
    // brush of alpha 0 pass true, because what lies behind them has to show through.
    auto* left = new CGalleryArea(&root, GalleryRect(40, 40, 900, 1000), CColour8(40, 70, 120, 255), false);
    auto* inner = new CGalleryArea(left, GalleryRect(60, 60, 500, 400), CColour8(150, 60, 40, 255), false);
    // Positions are relative to the parent and add up: this area starts on the screen at 40 + 60 +
    // 100 = 200 in both directions.
    auto* glass = new CGalleryArea(inner, GalleryRect(100, 100, 300, 200), CColour8(0, 0, 0, 0), true);
    glass->pane = CColour8(255, 255, 0, 120);
    // Third level of nesting, blended over the yellow pane of its parent. On the screen it starts
    // at x 200 + 150 = 350 and y 200 + 50 = 250.
    auto* deeper = new CGalleryArea(glass, GalleryRect(150, 50, 100, 100), CColour8(0, 0, 0, 0), true);
    deeper->pane = CColour8(0, 255, 255, 160);
    auto* disabled = new CGalleryArea(left, GalleryRect(60, 520, 500, 200), CColour8(90, 160, 90, 255), false);
    disabled->grayed = true;
    // 200 pixels past its parent's right edge.
    new CGalleryArea(left, GalleryRect(700, 760, 400, 150), CColour8(200, 120, 0, 255), false);
    // Left of the screen.
    new CGalleryArea(&root, GalleryRect(-50, 1000, 300, 60), CColour8(120, 0, 160, 255), false);

    auto* owner = new CGalleryArea(&root, GalleryRect(980, 40, 900, 1000), CColour8(60, 110, 60, 255), false);
    for (int i = 0; i < 4; ++i) {
        // Four tiles with gaps of 30 pixels: they start at x 40, 250, 460 and 670, and the last
        // ends at 850, inside the owner's width of 900.
        new CGalleryArea(owner, GalleryRect(40 + i * 210, 60, 180, 120), CColour8(200, 200, 200, 255), false);
    }
    // The last argument keeps the popup unattached for now. Once open it covers x 0 to 500 and y 0
    // to 300 of the owner, hence the first two tiles and a strip of the third.
    auto* popup = new CGalleryArea(owner, GalleryRect(0, 0, 500, 300), CColour8(230, 230, 230, 255), false, false);
    auto* caption = new CGalleryArea(popup, GalleryRect(20, 20, 460, 60), CColour8(0, 0, 0, 0), true);
    caption->pane = CColour8(255, 0, 0, 100);
    // main calls this once after the first painted frame, so the popup opens over an owner that
    // has pixels already. The two pointers are captured by value because the locals are gone by
    // then.
    return [owner, popup] { owner->AddPopup(popup, false); };
}

// The shipped fonts: the folder LANTARA_TEST_FONTS names, else "fonts" beside
// the build folder of the program.
void GalleryFonts() {
    // The variable names the font folder itself, with nothing appended to it.
    if (const char* folder = std::getenv("LANTARA_TEST_FONTS"); folder != nullptr) {
        CApp2::i_font_man.Load(folder);
        return;
    }
    char* base = SDL_GetBasePath();
    // SDL_GetBasePath may return null, which leaves the current folder as the base. Otherwise its
    // result ends in a separator, so "../fonts" can be appended directly. The text is copied
    // before SDL_free releases it.
    const std::string program = base != nullptr ? base : "./";
    SDL_free(base);
    CApp2::i_font_man.Load(program + "../fonts");
}

// Makes a label with the gallery's common colours and font size, adds it to the root and returns
// it, so that a page can chain one more setting, such as SetLink or SetEnabled, onto the call.
CAreaLabel* GalleryLabel(CArea2& root, const CRect& rect, const std::string& text, TAlignment alignment,
                         bool fill = true) {
    auto* label = new CAreaLabel(&root, false, fill);
    label->SetRect(rect);
    label->SetColourBrush(CColour8(50, 60, 80, 255));
    label->SetColourFont(CColour8(240, 240, 240, 255));
    label->SetFontSize(20);
    label->SetAlignment(alignment);
    label->SetLabel(text, false, false, false);
    root.AddArea(label, false);
    return label;
}

// Labels in every alignment, a link, wrapped and split lines, a shrunk label,
// a disabled one and text that only the fallback font can show.
std::function<void()> GalleryText(CArea2& root) {
    GalleryFonts();
    // The six codes 0 to 5, each once. The label text shows the code itself, so a wrong picture
    // can be matched to its value without counting rows.
    const TAlignment alignments[] = {0, 2, 5, 1, 3, 4};
    for (int k = 0; k < 6; ++k) {
        // The rows are 70 pixels apart: the first starts at y 40, the sixth at 390 and ends at
        // 440, which leaves room for the links from 480 on.
        GalleryLabel(root, GalleryRect(40, 40 + k * 70, 500, 50), "Alignment " + std::to_string(alignments[k]),
                     alignments[k]);
    }
    GalleryLabel(root, GalleryRect(40, 480, 500, 50), "A link, right-aligned", 1)->SetLink(true);
    GalleryLabel(root, GalleryRect(40, 550, 500, 50), "A centred link", 2)->SetLink(true);
    GalleryLabel(root, GalleryRect(40, 620, 500, 50), "Disabled label", 2)->SetEnabled(false);

    // Created with an empty text so that the multi-line mode is on before the real text is set;
    // the split label below does the same with its own mode.
    CAreaLabel* wrapped = GalleryLabel(root, GalleryRect(600, 40, 300, 160), "", 2);
    wrapped->SetMultiline(true);
    wrapped->SetLabel("A multi-line label wraps its text at the blanks between words", false, false, false);
    CAreaLabel* split = GalleryLabel(root, GalleryRect(600, 230, 300, 160), "", 0);
    split->SetNewLine(true);
    split->SetLabel("First line\nSecond line\nThird line", false, false, false);
    CAreaLabel* shrunk = GalleryLabel(root, GalleryRect(600, 420, 300, 50), "", 2);
    // On this page only this call passes true as the last argument. The next label is just as wide
    // and passes false, so the two show the effect side by side.
    shrunk->SetLabel("A long text shrunk to fit the label", false, false, true);
    GalleryLabel(root, GalleryRect(600, 490, 300, 50), "A long text not shrunk to fit the label", 2);

    CAreaLabel* fallback = GalleryLabel(root, GalleryRect(600, 560, 300, 50), "", 2);
    fallback->SetFontName("Arial");
    fallback->SetFontSize(21);
    // GalleryLabel has set size 20 already, so setting 20 again would change nothing. The step
    // over 21 makes this call a real change after the new font name; the label below repeats it.
    fallback->SetFontSize(20);
    fallback->SetLabel("Arial \xe2\x98\xba \xe2\x98\x80 \xe2\x99\xab", false, false, false);
    CAreaLabel* arial = GalleryLabel(root, GalleryRect(600, 630, 300, 50), "", 2);
    arial->SetFontName("Arial");
    arial->SetFontSize(21);
    arial->SetFontSize(20);
    arial->SetLabel("Liberation Sans as Arial", false, false, false);
    // A null result becomes an empty std::function, which main tests before calling. Pages with
    // nothing left to do after the first frame return this.
    return nullptr;
}

// The shipped glyph pages and skin images beside the fonts.
void GalleryLoadPages() {
    // The fonts come first, and their folder decides where the rest is looked for below.
    GalleryFonts();
    const char* fonts = std::getenv("LANTARA_TEST_FONTS");
    char* base = SDL_GetBasePath();
    // Glyphs and skin are expected beside the font folder. With the variable set to /data/fonts,
    // the glyphs come from /data/fonts/../glyphs; without it, from the folder above the program's
    // own.
    const std::string shared =
        fonts != nullptr ? std::string(fonts) + "/.." : std::string(base != nullptr ? base : "./") + "..";
    SDL_free(base);
    CToolkitPages::i_glyph_man.Load(shared + "/glyphs");
    CToolkitPages::i_skin_man.Load(shared + "/skin");
    // The desktop's button images carry no suffix.
    CApp2::i_idevice = idDesktop;
}

// A white play triangle for the buttons' icons.
COrvelImage GalleryIcon(unsigned size) {
    // Starts fully transparent, so the loops need to set only the pixels of the triangle.
    COrvelImage icon(size, size, CColour8(0, 0, 0, 0));
    for (unsigned y = 0; y < size; ++y) {
        // Distance of the row from the nearer of the top and bottom edges. For size 32, row 0
        // gives 0 and one pixel, rows 15 and 16 give 15 and thus 31 pixels, and row 31 gives one
        // pixel again: a triangle pointing right.
        const unsigned reach = y < size / 2 ? y : size - 1 - y;
        for (unsigned x = 0; x <= reach * 2 && x < size; ++x) {
            icon.SetPixel(x, y, CColour8(255, 255, 255, 255));
        }
    }
    return icon;
}

// One state per column: off, on, pressed, disabled.
template <typename TArea> void GalleryStates(TArea* (*make)(CArea2&), CArea2& root, int top, int step) {
    // `make` builds and sizes one fresh area per column; the loop then places it, adds it to the
    // root and applies the column's state. Column 0 is left as it was made.
    for (int column = 0; column < 4; ++column) {
        TArea* area = make(root);
        // Only the corner is set, so the size that `make` gave the area stays. With a step of 220
        // the columns lie at x 220, 440, 660 and 880.
        area->SetTopLeft(CPoint(220 + column * step, top));
        root.AddArea(area, false);
        if (column == 1) {
            area->SetOn(true);
        } else if (column == 2) {
            area->SetDown(true);
        } else if (column == 3) {
            area->SetEnabled(false);
        }
    }
}

// Every button and small widget, off, on, pressed and disabled.
std::function<void()> GalleryButtons(CArea2& root) {
    GalleryLoadPages();
    const char* columns[] = {"off", "on", "pressed", "disabled"};
    for (int column = 0; column < 4; ++column) {
        // The headings use the same start and step, 220 each, as the GalleryStates calls below;
        // change them together.
        GalleryLabel(root, GalleryRect(220 + column * 220, 10, 200, 30), columns[column], 0, false);
    }
    const char* rows[] = {"skin button", "soft button", "soft, icon", "LED button", "LED wide", "LED menu"};
    // The row captions start at y 50, 140, 230, 320, 410 and 500. The tops passed to GalleryStates
    // and the LED loop's 320 + kind * 90 repeat these numbers and have to move with them.
    for (int row = 0; row < 6; ++row) {
        GalleryLabel(root, GalleryRect(10, 50 + row * 90, 200, 30), rows[row], 0, false);
    }
    // The template argument is spelled out because a lambda does not take part in deducing it;
    // with the type known, the captureless lambda converts to the plain function pointer the
    // helper wants.
    GalleryStates<CAreaButton>(
        [](CArea2& parent) {
            auto* button = new CAreaButton(&parent, "button_sample", false);
            button->SetLabel("Go", false, false, false);
            return button;
        },
        root, 50, 220);
    GalleryStates<CAreaButtonSoft>(
        [](CArea2& parent) {
            auto* button = new CAreaButtonSoft(&parent, false);
            button->SetWidthAndHeight(150, 60, false);
            button->SetLabel("A label wrapped over lines", false, false, false);
            return button;
        },
        root, 140, 220);
    GalleryStates<CAreaButtonSoft>(
        [](CArea2& parent) {
            auto* button = new CAreaButtonSoft(&parent, true);
            button->SetColourBrush(CColour8(40, 60, 110, 255));
            button->SetWidthAndHeight(150, 60, false);
            // Icon rather than text: this row shows the soft button's other content, with a brush
            // colour of its own.
            button->SetIcon(GalleryIcon(32));
            return button;
        },
        root, 230, 220);
    // The two constructor flags of the LED button, in the order of the last three row captions:
    // plain, wide, menu.
    const bool ledFlags[][2] = {{false, false}, {true, false}, {false, true}};
    for (int kind = 0; kind < 3; ++kind) {
        for (int column = 0; column < 4; ++column) {
            // The LED row has its own loop instead of GalleryStates because the first column
            // differs in its label as well as in its state.
            auto* led = new CAreaButtonLed(&root, ledFlags[kind][0], ledFlags[kind][1]);
            led->SetTopLeft(CPoint(220 + column * 220, 320 + kind * 90));
            led->SetLabel(column == 0 ? "no LED" : "Key", false, false);
            // The "no LED" button never gets a SetOn call, not even with false. The pressed and
            // disabled columns do get SetOn(false), so they differ from it in more than the label.
            if (column != 0) {
                led->SetOn(column == 1);
            }
            led->SetDown(column == 2);
            led->SetEnabled(column != 3);
            root.AddArea(led, false);
        }
    }

    // The small widgets on the right half.
    GalleryLabel(root, GalleryRect(1100, 10, 240, 30), "check box 0 to 3, disabled", 0, false);
    // Five boxes for four states: the fifth has state 4 % 4 = 0 again and is the disabled one.
    for (int state = 0; state < 5; ++state) {
        auto* check = new CAreaCheckbox(&root, true);
        check->SetRect(GalleryRect(1100, 50 + state * 50, 200, 40));
        check->SetLabel("State " + std::to_string(state % 4), false, false, false);
        check->SetState(state % 4);
        check->SetEnabled(state != 4);
        root.AddArea(check, false);
    }
    GalleryLabel(root, GalleryRect(1350, 10, 240, 30), "counter, sample", 0, false);
    for (int i = 0; i < 3; ++i) {
        auto* counter = new CAreaCounter(&root, true);
        counter->SetTopLeft(CPoint(1350, 50 + i * 50));
        // The same value 7 is shown with two digits and with three; the third counter, two digits
        // again, is the disabled one.
        counter->SetDigits(i == 1 ? 3 : 2);
        counter->SetValue(7);
        counter->SetEnabled(i != 2);
        root.AddArea(counter, false);
        auto* sample = new CAreaColourSample(&root);
        sample->SetTopLeft(CPoint(1470, 50 + i * 50));
        sample->SetColourPen(i == 0 ? CColour8(255, 120, 0, 255) : CColour8(0, 160, 255, 255));
        sample->SetEnabled(i != 2);
        root.AddArea(sample, false);
    }
    // Two upright bars 60 pixels apart. The second passes true for the flipped form, which the
    // labels name.
    for (int i = 0; i < 2; ++i) {
        auto* caption = new CAreaCaptionBar(&root, i == 1);
        caption->SetTopLeft(CPoint(1100 + i * 60, 330));
        caption->SetColourPen(CColour8(60, 90, 160, 255));
        caption->SetColourBrush(CColour8(255, 255, 255, 255));
        caption->SetLabel(i == 0 ? "Caption" : "Flipped", false, true, false);
        root.AddArea(caption, false);
    }
    // The third caption bar is turned to lie across; unlike the two above, it gets a full
    // rectangle instead of only a corner.
    auto* lying = new CAreaCaptionBar(&root, false);
    lying->SetOrientation(1);
    lying->SetRect(GalleryRect(1230, 330, 300, 50));
    lying->SetColourPen(CColour8(60, 90, 160, 255));
    lying->SetColourBrush(CColour8(255, 255, 255, 255));
    lying->SetLabel("A lying caption", false, false, false);
    root.AddArea(lying, false);
    // Called by hand once orientation, rectangle and label are all in place, so that the bar's
    // layout starts from its final settings.
    lying->OnResize();
    auto* bezel = new CAreaBezel(&root, 300, 200);
    bezel->SetTopLeft(CPoint(1230, 400));
    root.AddArea(bezel, false);
    // The area gets no size here, only a colour and a corner, and keeps the size from its
    // constructor.
    auto* cleaner = new CAreaCleaner(&root);
    cleaner->SetColourBrush(CColour8(90, 40, 40, 255));
    cleaner->SetTopLeft(CPoint(1560, 400));
    root.AddArea(cleaner, false);
    return nullptr;
}

// Places a widget at a chosen width but with the height its constructor gave it, and paints it in
// the page's common colours. Callers that want another height call SetHeight afterwards. The
// overload without a width, further down, leaves the colours alone.
template <typename TArea> TArea* GalleryPlace(CArea2& root, TArea* area, int left, int top, unsigned width) {
    area->SetColourBrush(CColour8(40, 48, 60, 255));
    area->SetColourFont(CColour8(235, 235, 235, 255));
    area->SetColourPen(CColour8(180, 190, 210, 255));
    area->SetRect(GalleryRect(left, top, static_cast<int>(width), static_cast<int>(area->GetHeight())));
    root.AddArea(area, false);
    return area;
}

// An edit field 400 pixels wide with its text set. `label` and `numeric` go to the constructor in
// the opposite order, so that most callers can leave `numeric` out.
CAreaEditField* GalleryField(CArea2& root, int left, int top, const std::string& text, bool label = false,
                             bool numeric = false) {
    auto* field = GalleryPlace(root, new CAreaEditField(&root, numeric, label), left, top, 400);
    field->SetValue(text, false);
    return field;
}

// Edit fields focused (with the caret, windowed around the cursor) and
// unfocused (short, and cut after its start), with a selection, a password,
// labels, a disabled one, a right-aligned number; DIP switches at 0, 1,
// 0x155 and 0x3FF. After the first frame the selected text is copied to the
// clipboard (scripts/screenshots reads it with xclip) and the caret shown.
std::function<void()> GalleryEdit(CArea2& root) {
    GalleryLoadPages();
    GalleryLabel(root, GalleryRect(40, 20, 400, 40), "Edit fields", 0, false);
    GalleryField(root, 40, 80, "Unfocused field");
    const std::string wide = "A focused field shows the part around its cursor, cut off with dots on each side";
    CAreaEditField* focused = GalleryField(root, 40, 140, wide);
    GalleryField(root, 40, 200, "An unfocused wide text shows its start and then the dots");
    CAreaEditField* selected = GalleryField(root, 40, 260, "Selected text is inverted");
    // The selection is made while the page is built, since the copy after the first frame works on
    // it.
    selected->Select(9);
    GalleryField(root, 40, 320, "secret password")->SetPasswordMode(true);
    CAreaEditField* named = GalleryField(root, 40, 380, "Stage left", true);
    named->SetLabel("Name", false, false, false);
    CAreaEditField* fixed = GalleryField(root, 40, 440, "Gr\u00FC\u00DFe 20 \u20AC", true);
    fixed->SetLabel("Fixed label width", false, false, false);
    // Set after the label, so that the fixed width is the last word; the other labelled fields on
    // this page have no such call.
    fixed->SetLabelWidth(180);
    CAreaEditField* disabled = GalleryField(root, 40, 500, "Disabled", true);
    disabled->SetLabel("Disabled", false, false, false);
    disabled->SetEnabled(false);
    CAreaEditField* number = GalleryField(root, 40, 560, "1234", true, true);
    number->SetLabel("Channel", false, false, false);
    // Alignment 1 is the right-aligned one, as in the text page.
    number->SetAlignment(1);

    GalleryLabel(root, GalleryRect(600, 20, 400, 40), "DIP switches: 0, 1, 0x155, 0x3FF", 0, false);
    // The last value has ten bits set, 0x155 every other one of them: bits 0, 2, 4, 6 and 8. A
    // mirrored or shifted row of switches is thus visible at once.
    const unsigned values[] = {0u, 1u, 0x155u, 0x3FFu};
    for (int k = 0; k < 4; ++k) {
        auto* dip = GalleryPlace(root, new CAreaDip(&root), 600, 80 + k * 60, 200);
        dip->Set(values[k]);
    }
    // Twice as wide as the four above and set to 60 pixels high, to show how the switches scale.
    // The value 0x2A5 has bits 0, 2, 5, 7 and 9 set and reads differently from each end.
    auto* wideDip = GalleryPlace(root, new CAreaDip(&root), 600, 340, 400);
    wideDip->SetHeight(60);
    wideDip->Set(0x2A5);
    // The order counts: the selected field takes the focus and copies first, then the focus goes
    // to the wide field, which is the one shown focused in the picture.
    return [focused, selected] {
        selected->SetFocus();
        bool handled = false;
        selected->OnUserEvent(CAreaEditField::c_event_copy, handled);
        focused->SetFocus();
        focused->Select(40);
        focused->Deselect();
        // The left key goes to the field directly, without an SDL event. Thirty presses walk the
        // cursor back into the text, so that the visible part can be cut off on both sides.
        for (int i = 0; i < 30; ++i) {
            bool key = false;
            focused->OnKeyDown(CAreaEditField::c_key_left, key);
        }
        // The caret blinks with the timer, so time is fed in steps of 0.04 s until it is in its
        // visible phase. The loop ends on that alone and needs the field to hold the focus.
        while (!focused->GetCaretVisible()) {
            focused->OnTimer(0.04f);
        }
        // Marks the field for painting, since the software path paints only when something is
        // invalid.
        focused->Invalidate();
    };
}

// Overload without a width: both extents and the colours stay as the constructor made them, for
// widgets that have a natural size.
template <typename TArea> TArea* GalleryPlace(CArea2& root, TArea* area, int left, int top) {
    area->SetRect(GalleryRect(left, top, static_cast<int>(area->GetWidth()), static_cast<int>(area->GetHeight())));
    root.AddArea(area, false);
    return area;
}

// An upright fader takes orientation 0, a lying one 1. A minimum of 0 gives a unipolar fader and
// -1 a bipolar one; each entry of `levels` is one value shown on it.
CAreaFaderSoft* GallerySoft(CArea2& root, int left, int top, TOrientation orientation, float minimum,
                            std::vector<float> levels, const std::string& label) {
    auto* fader =
        GalleryPlace(root, new CAreaFaderSoft(&root, static_cast<TPossetAttribute>(0), true, orientation), left, top);
    // The minimum comes before the levels, so a level such as -0.5 lies inside the range by the
    // time it is set.
    fader->SetMin(minimum);
    fader->SetLevels(levels);
    fader->SetLabel(label, false, false);
    return fader;
}

// Skin faders at three levels; drawn faders unipolar and bipolar, upright
// and lying, with one and several levels, an owner's text and disabled; the
// pad with three values, with its pan knob held, and disabled.
std::function<void()> GalleryFaders(CArea2& root) {
    GalleryLoadPages();
    // Both ends and the middle of the range, so a knob that is off by some pixels at either end
    // shows up.
    const float skinLevels[] = {0.0f, 0.5f, 1.0f};
    for (int k = 0; k < 3; ++k) {
        auto* fader = GalleryPlace(root, new CAreaFader(&root, false), 40 + k * 100, 40);
        fader->SetType(ftTrack);
        fader->SetLevelPaint(skinLevels[k]);
    }
    // Upright faders in steps of 90 pixels. Several levels on one fader stand for a selection
    // whose values differ.
    GallerySoft(root, 400, 40, 0, 0.0f, {0.2f, 0.5f, 0.8f}, "Dimmer");
    GallerySoft(root, 490, 40, 0, 0.0f, {0.35f}, "Zoom");
    GallerySoft(root, 580, 40, 0, -1.0f, {-0.5f}, "Pan");
    GallerySoft(root, 670, 40, 0, -1.0f, {-0.3f, 0.6f}, "Tilt");
    GallerySoft(root, 760, 40, 0, 0.0f, {0.7f}, "Off")->SetEnabled(false);
    CAreaFaderSoft* text = GallerySoft(root, 850, 40, 0, 0.0f, {0.45f}, "Gobo");
    // The text alone is not enough: SetOverruleValueText makes the fader show it in place of the
    // number.
    text->SetValueText("Open");
    text->SetOverruleValueText(true);
    GallerySoft(root, 400, 260, 1, 0.0f, {0.25f, 0.6f}, "Red");
    GallerySoft(root, 600, 260, 1, -1.0f, {0.5f}, "Spin");
    GallerySoft(root, 800, 260, 1, 0.0f, {0.5f}, "Off")->SetEnabled(false);

    // One list for three pads, so that the plain, the held and the disabled pad can be compared
    // knob by knob. The values lie in -1 to 1 in both directions.
    const std::vector<CArg2> three = {CArg2(CCoordinate(-0.6f, 0.5f)), CArg2(CCoordinate(0.2f, -0.1f)),
                                      CArg2(CCoordinate(0.7f, 0.8f))};
    GalleryPlace(root, new CAreaAxis(&root, true), 40, 400)->SetList(three);
    // The old behaviour holds a knob without moving the values.
    auto* held = GalleryPlace(root, new CAreaAxis(&root, true), 300, 400);
    held->SetUsingLeftRight(true);
    held->SetList(three);
    auto* disabled = GalleryPlace(root, new CAreaAxis(&root, true), 560, 400);
    disabled->SetList(three);
    disabled->SetEnabled(false);
    // The pan knob held down, as a user holds it.
    return [&root, held] {
        // The knob's rectangle is relative to the pad, while the press goes to the root, so the
        // pad's corner is added. A knob at left 100 and 40 wide would be hit at x 300 + 100 + 20 =
        // 420.
        const CRect knob = held->GetPanKnobRect();
        const CPoint at = held->GetTopLeft() + CPoint(knob.GetLeft() + knob.GetWidth() / 2, knob.GetTop() + 20);
        bool handled = false;
        // Sent through the root so that the press finds its way down to the pad as a real one
        // does. No release follows, which keeps the knob held for the capture.
        root.MouseDown(0, at, mbLeft, handled);
    };
}

// Every skin pointer from its bitmap, three times its size: black, white
// and, as a checkerboard, transparent. A capture of the window does not
// show the X pointer itself.
class CGalleryCursors : public CArea2 {
public:
    // Edge of the square that one bitmap pixel becomes.
    static constexpr int c_scale = 3;
    // The base class starts with no size and SetRect supplies it. Unlike CGalleryArea, this one
    // adds itself without a test, so the parent must not be null.
    CGalleryCursors(CArea2* parent, const CRect& rect) : CArea2(parent, false, 0, 0) {
        SetRect(rect);
        parent->AddArea(this, false);
    }
    void OnPaint(CTexture& target) override {
        // Clears the whole area first, because the loops below paint only the squares of the
        // bitmaps and not the gaps between them.
        target.Fill(CColour8(90, 130, 170, 255), false);
        const TPointerType shapes[] = {
            ptDrag,           ptNoDrop, ptTrash, ptResizeLeftDiagonal, ptResizeRightDiagonal, ptResizeLeftRight,
            ptResizeTopBottom};
        int left = 10;
        for (TPointerType shape : shapes) {
            // The bitmap is fetched by its skin name at each paint, so the skin has to be loaded
            // before the first frame; GalleryKeyboard does this at its start.
            const CCostumCursor cursor(
                CToolkitPages::i_skin_man.Get(CCursorManager::SkinName(shape), CCursorManager::c_size),
                CCursorManager::c_size, CCursorManager::c_size);
            for (unsigned y = 0; y < cursor.GetHeight(); ++y) {
                for (unsigned x = 0; x < cursor.GetWidth(); ++x) {
                    // The checkerboard is the fallback colour, chosen by the parity of x + y in
                    // bitmap pixels. It stays where the pointer is transparent.
                    CColour8 colour = ((x + y) % 2 == 0) ? CColour8(150, 150, 150, 255) : CColour8(110, 110, 110, 255);
                    // Black or white is asked only of visible pixels; a transparent one has no
                    // colour to show.
                    if (cursor.IsVisible(x, y)) {
                        colour = cursor.IsBlack(x, y) ? CColour8(0, 0, 0, 255) : CColour8(255, 255, 255, 255);
                    }
                    // Enlarges one pixel to a 3 x 3 square: x 5 of the first pointer, which starts
                    // at 10, covers 25 to 27 on the area.
                    target.FillRect(colour, GalleryRect(left + static_cast<int>(x) * c_scale,
                                                        10 + static_cast<int>(y) * c_scale, c_scale, c_scale));
                }
            }
            // The next pointer starts after the enlarged width plus a gap of 20 pixels.
            left += CCursorManager::c_size * c_scale + 20;
        }
    }
};

// A full page of areas, the skin pointers, and the on-screen keyboard over
// it with the left shift on and, after the first frame, the digit layout
// in a second keyboard beside it.
std::function<void()> GalleryKeyboard(CArea2& root) {
    // This page loads just the skin, from beside the program, and does not look at
    // LANTARA_TEST_FONTS.
    char* base = SDL_GetBasePath();
    CToolkitPages::i_skin_man.Load(std::string(base != nullptr ? base : "./") + "../skin");
    SDL_free(base);
    for (int i = 0; i < 6; ++i) {
        // Six columns from x 40 to 1880, 20 pixels apart. The red part of the brush grows by 20
        // per column, so a swapped or misplaced area can be told from its neighbours.
        new CGalleryArea(&root, GalleryRect(40 + i * 310, 40, 290, 560), CColour8(40 + i * 20, 70, 120, 255), false);
    }
    new CGalleryCursors(&root, GalleryRect(40, 620, 1000, 116));
    // Static so that the returned function can reach it without a capture. The keyboard has no
    // parent and is not part of the root's tree: main paints it through CApp2::i_keyboard and
    // deletes it at the end.
    static CKeyboard* keyboard = nullptr;
    keyboard = new CKeyboard(nullptr);
    keyboard->SetTopLeft(CPoint(40, 820));
    keyboard->SetVisible(true);
    bool handled = false;
    // Presses the left shift before the first frame. The point is local to the keyboard, as the
    // call goes to it directly and not through the root.
    keyboard->MouseDown(0, CPoint(20, 140), mbLeft, handled);
    // From here on main paints the keyboard over the root on either path and owns it.
    CApp2::i_keyboard = keyboard;
    // The second keyboard is an ordinary child of the root, so it is painted with the page and not
    // through CApp2::i_keyboard.
    auto* digits = new CKeyboard(&root);
    digits->SetRect(GalleryRect(700, 820, static_cast<int>(digits->GetWidth()), static_cast<int>(digits->GetHeight())));
    digits->SetNumericLayout(true);
    root.AddArea(digits, false);
    // A key held down shows highlighted.
    return [] {
        bool pressed = false;
        // No release follows, so the key stays highlighted in the frames after this one.
        keyboard->MouseDown(0, CPoint(200, 170), mbLeft, pressed);
    };
}

// An owner area for one dialog: a framed, crossed pane that the dialog
// opens over, as a screen opens it.
CArea2* GalleryOwner(CArea2& root, int left, int top, int width, int height) {
    // The root keeps the area; the returned pointer serves as the dialog's constructor argument
    // and later as the receiver of AddPopup.
    return new CGalleryArea(&root, GalleryRect(left, top, width, height), CColour8(40, 70, 120, 255), false);
}

// Every message dialog over its owner, the power panel at half, a progress
// dialog, radios, counters, a group frame, an image and swatches.
std::function<void()> GalleryDialogs(CArea2& root) {
    GalleryLoadPages();
    // Opened after the first frame, over owners that painted, as a user opens them.
    std::vector<std::pair<CArea2*, CArea2*>> popups;
    // The variable is reused for each owner below. The list keeps every pair of owner and dialog,
    // so none depends on it afterwards.
    CArea2* owner = GalleryOwner(root, 20, 20, 460, 260);
    auto* save = new CDialogConfirmation(owner, true);
    save->Set("The show has changed.", false);
    save->SetSecondLine("Save it first?", false);
    popups.emplace_back(owner, save);

    owner = GalleryOwner(root, 500, 20, 460, 260);
    // Caption, two message lines, a link on the second and a cancel button: the settings together
    // show the fullest form of this dialog. CDialogMessage below gets the same treatment on a
    // wider owner.
    auto* question = new CDialogNotification(owner);
    question->SetEnableCancel(true);
    question->SetCaption("Delete", true);
    question->SetMessage1("Delete the selected cues from the cuelist?", false);
    question->SetMessage2("Read the manual", false);
    question->SetLink2("https://example.org/manual");
    popups.emplace_back(owner, question);

    owner = GalleryOwner(root, 980, 20, 700, 260);
    auto* message = new CDialogMessage(owner);
    message->SetEnableCancel(true);
    message->SetLabel("Firmware", true);
    message->SetMessage1("A newer firmware is available for 3 devices.", false);
    message->SetMessage2("Release notes", false);
    message->SetLink2("https://example.org/notes");
    popups.emplace_back(owner, message);

    // Not a popup but a child of the root, so it is there from the first frame.
    auto* power = new CDialogPower(&root);
    power->SetRect(GalleryRect(20, 300, 650, 250));
    root.AddArea(power, false);
    // Feeds two seconds in one step, which brings the panel to its half-way state without waiting
    // for real time.
    power->OnTimer(2.0f);

    owner = GalleryOwner(root, 700, 300, 460, 250);
    auto* progress = new CDialogProgress(owner, "Loading showfile", true);
    progress->SetProgress(0.6f);
    popups.emplace_back(owner, progress);

    owner = GalleryOwner(root, 1180, 300, 460, 250);
    // The flag is false where the first confirmation passed true, and no text is set, so this
    // shows the dialog's own defaults.
    popups.emplace_back(owner, new CDialogConfirmation(owner, false));

    // The frame is a parent as well: the radios below are added to it, and their positions count
    // from its corner.
    auto* group = GalleryPlace(root, new CAreaGroup(&root, 480, 440), 20, 600, 480);
    group->SetLabel("Play modes", false, false, false);
    const char* const modes[][3] = {{"Normal", "Loop", "Bounce"}, {"Stop", "Go", "Random order of cues"}};
    for (int k = 0; k < 2; ++k) {
        auto* radio = new CAreaRadio(group, 3);
        for (unsigned i = 0; i < 3; ++i) {
            // The count given to the constructor fixes how many strings there are, so the inner
            // loop, the second dimension of `modes` and the 3 above belong together.
            radio->SetString(i, modes[k][i]);
        }
        // The selected entry is the first in one row and the last in the other; the DHCP row below
        // has its middle one, so each position in a row of three is covered.
        radio->SetIndex(k == 0 ? 0u : 2u);
        radio->SetRect(GalleryRect(20, 40 + 60 * k, 400, 40));
        group->AddArea(radio, false);
    }
    auto* middle = new CAreaRadio(group, 3);
    middle->SetString(0, "DHCP");
    middle->SetString(1, "Static");
    middle->SetString(2, "Off");
    middle->SetIndex(1);
    middle->SetRect(GalleryRect(20, 160, 300, 40));
    group->AddArea(middle, false);
    auto* off = new CAreaRadio(group, 2);
    off->SetString(0, "On");
    off->SetString(1, "Off");
    off->SetRect(GalleryRect(20, 220, 300, 40));
    group->AddArea(off, false);
    // Two entries, disabled, and with no SetIndex call, so the selection is the one the
    // constructor starts with.
    off->SetEnabled(false);

    GalleryPlace(root, new CAreaUpDownSingle(&root, 0), 540, 600, 40)->SetValue(12);
    auto* dual = GalleryPlace(root, new CAreaUpDownDual(&root), 620, 600, 156);
    // The maximum goes in before the value, so that 47 is inside the range when it arrives.
    dual->SetMax(52);
    dual->SetValue(47);
    GalleryPlace(root, new CAreaUpDownTriple(&root), 820, 600, 236)->SetValue(413);

    // The start colour does not matter, as the loops overwrite each pixel. Red grows with x up to
    // 219 and green with y up to 199, so both fit in a byte and a mirrored or turned picture is
    // easy to see.
    COrvelImage picture(160, 120, CColour8(0u));
    for (unsigned y = 0; y < 120; ++y) {
        for (unsigned x = 0; x < 160; ++x) {
            picture.SetPixel(
                x, y, CColour8(static_cast<unsigned char>(x + 60), static_cast<unsigned char>(y + 80), 200, 255));
        }
    }
    auto* image = new CAreaImage(&root, picture, true);
    image->SetRect(GalleryRect(1100, 600, 160, 120));
    root.AddArea(image, false);
    // The same picture at 200 x 150, which is 1.25 times its size in both directions, so the
    // proportions hold while scaling and dimming show together.
    auto* dimmed = new CAreaImage(&root, picture, false);
    dimmed->SetRect(GalleryRect(1300, 600, 200, 150));
    dimmed->SetDim(0.5f);
    root.AddArea(dimmed, false);

    // Two labels start with the same prefix in different letter case and the third has none, so
    // the swatch's handling of labels can be compared.
    const struct {
        const char* label;
        CColour8 colour;
    } swatches[] = {{"CLR_Red", CColour8(230, 30, 30, 255)},
                    {"clr_Green", CColour8(30, 200, 60, 255)},
                    {"Deep Blue", CColour8(40, 60, 230, 255)}};
    for (int k = 0; k < 3; ++k) {
        auto* swatch = GalleryPlace(root, new CAreaSwatch(&root), 1100 + 120 * k, 800, 100);
        swatch->SetLabel(swatches[k].label);
        swatch->SetColourPen(swatches[k].colour);
    }
    auto* bar = GalleryPlace(root, new CAreaProgressBar(&root), 1500, 800, 300);
    bar->SetPosition(0.35f);
    // The list is copied into the function because the local one ends with this call. The dialogs
    // open in the order they were added.
    return [popups] {
        for (const auto& [owner, popup] : popups) {
            owner->AddPopup(popup, false);
        }
    };
}

// --- grid page ---

// The cells of the grid page: a cuelist-like table whose rows have icons,
// second lines and highlighted cells.
struct SGalleryGrid {
    // The callbacks are static functions, as the grid takes a plain function and a user pointer.
    // The gallery passes null for the pointer, and the functions here do not use it.
    static void Caption(void*, CArea2*, unsigned column, std::string& caption) {
        static const char* const names[] = {"Cue", "Name", "Fade", "Delay", "Info"};
        caption = column < 5 ? names[column] : "";
    }
    // Fills one cell from its column and row alone, so repeated calls for the same cell give the
    // same picture. Whatever it leaves unset keeps the value the grid passed in.
    static void Cell(void*, CArea2*, unsigned column, unsigned row, std::string& text, CColour8& colour,
                     bool& highlighted, std::vector<COrvelImage>& icons) {
        static const char* const names[] = {"Opening look", "Blue wash", "Chase ÄÖÜ €", "Blackout", "Strobe"};
        if (column == 0) {
            text = std::to_string(row + 1);
            // Rows 0, 3, 6 and so on get an icon, and since the number shown is one higher, these
            // are the cues 1, 4, 7.
            if (row % 3 == 0) {
                icons.push_back(GalleryIcon(32));
            }
        } else if (column == 1) {
            text = names[row % 5];
        } else if (column == 2) {
            // Two different moduli vary the digits: row 8 gives 8 % 7 = 1 and 8 % 10 = 8, hence
            // "1.8 s".
            text = std::to_string(row % 7) + "." + std::to_string(row % 10) + " s";
        } else {
            // Catches column 3 and any later one. Every fourth row has a text too long for its
            // cell, to show how it is cut.
            text = row % 4 == 0 ? "A rather long text that does not fit into its cell" : "-";
        }
        // Row 1 is highlighted over its full width, row 6 only in column 2, so both a whole band
        // and a single cell appear.
        highlighted = row == 1 || (row == 6 && column == 2);
        if (row == 4 && column == 2) {
            colour = CColour8(255, 180, 40, 255);
        }
    }
    static void Second(void*, CArea2*, unsigned column, unsigned row, std::string& text, CColour8& colour) {
        // Only the name column of even rows gets a second line; elsewhere the text is left as the
        // grid passed it. Row 4 gives 4 / 2 + 1, thus "part 3 of the show".
        if (column == 1 && row % 2 == 0) {
            text = "part " + std::to_string(row / 2 + 1) + " of the show";
            colour = CColour8(140, 200, 255, 255);
        }
    }
    static int* Item(void*, CArea2*, unsigned row) {
        // Static, so the addresses stay valid after the call; the grid needs them as row
        // identities, not for their values. The size 20 matches the row count of the smart grid,
        // and a row past the end gives null.
        static int items[20];
        return row < 20 ? &items[row] : nullptr;
    }
    static void Progress(void* user, CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour,
                         bool& highlighted, std::vector<COrvelImage>& icons, float& progress) {
        // Text, icons and highlighting come from Cell; only the name column then gets a bar and
        // another colour. Row 3 gives 3 / 4 = 0.75, and row 5 starts again at 0.
        Cell(user, grid, column, row, text, colour, highlighted, icons);
        if (column == 1) {
            progress = static_cast<float>(row % 5) / 4.0f;
            colour = CColour8(80, 220, 120, 255);
        }
    }
};

// Sets up any grid type alike and returns it under its own type, so the caller can still reach the
// setters of CAreaGridSmart. The cell callback goes in last, after the size and the row and column
// counts.
template <typename TGrid>
TGrid* GalleryGrid(CArea2& root, TGrid* grid, const CRect& rect, unsigned columns, unsigned rows) {
    grid->SetColourBrush(CColour8(30, 34, 40, 255));
    grid->SetColourFont(CColour8(235, 235, 235, 255));
    grid->SetColourPen(CColour8(120, 170, 230, 255));
    grid->SetRect(rect);
    root.AddArea(grid, false);
    grid->SetColumns(columns);
    grid->SetRows(rows);
    grid->SetOnGetCell(nullptr, &SGalleryGrid::Cell);
    return grid;
}

// A framed grid with captions, a selection, highlighted cells, icons and
// two-line cells; a plain grid; a smart grid with progress bars; a plain
// grid pulled down for a refresh; loose scrollbars, one disabled.
std::function<void()> GalleryGridPage(CArea2& root) {
    GalleryLoadPages();
    auto* framed = GalleryGrid(root, new CAreaGrid(&root, true, true), GalleryRect(20, 20, 900, 520), 4, 30);
    framed->SetOnGetCaption(nullptr, &SGalleryGrid::Caption);
    framed->SetOnGetCellSecondLine(nullptr, &SGalleryGrid::Second);
    // Counted in cells and not pixels: columns 1 and 2 of rows 3 and 4.
    framed->SetSelectionRect(GalleryRect(1, 3, 2, 2));
    // Automatic widths are turned off before the custom ones are given. The three widths take 640
    // of the grid's 900 pixels; column 3 gets none of its own.
    framed->SetAutoWidth(false);
    framed->SetCustomWidth(0, 140);
    framed->SetCustomWidth(1, 360);
    framed->SetCustomWidth(2, 140);

    auto* plain = GalleryGrid(root, new CAreaGrid(&root, false, false), GalleryRect(960, 20, 600, 400), 3, 20);
    // Starts the plain grid a little scrolled, so that its first visible row is cut.
    plain->SetScroll(20);

    auto* smart = GalleryGrid(root, new CAreaGridSmart<int>(&root, true, false), GalleryRect(20, 580, 900, 460), 3, 20);
    smart->SetOnGetCaption(nullptr, &SGalleryGrid::Caption);
    // Items and progress are callbacks of the smart grid only. Progress calls Cell itself, so the
    // texts are the same as in the other grids.
    smart->SetOnGetItem(nullptr, &SGalleryGrid::Item);
    smart->SetOnGetCellProgress(nullptr, &SGalleryGrid::Progress);
    bool handled = false;
    // A drag selection made by hand: pressed at y 37 + 90 + 20 = 147 and moved to y 237, two steps
    // of 45 further down. No release follows, so the drag is still going on in the capture.
    smart->OnMouseDown(CPoint(100, 37 + 45 * 2 + 20), mbLeft, handled);
    smart->OnMouseMove(CPoint(500, 37 + 45 * 4 + 20));

    auto* pulled = GalleryGrid(root, new CAreaGrid(&root, false, false), GalleryRect(960, 460, 600, 400), 3, 20);
    // Dragging has to be allowed before the press. The pull then goes 150 pixels down from near
    // the top, and without a release the grid stays in its pulled state.
    pulled->SetDragable(true);
    pulled->OnMouseDown(CPoint(300, 20), mbLeft, handled);
    pulled->OnMouseMove(CPoint(300, 170));

    // GalleryPlace keeps the constructor's height, so each bar sets its own afterwards: 600 x 40
    // for the one across, 40 x 500 for the two upright ones.
    auto* across = GalleryPlace(root, new CAreaScrollbar(&root, false), 960, 900, 600);
    across->SetHeight(40);
    across->Set(100, 20, 30);
    auto* disabled = GalleryPlace(root, new CAreaScrollbar(&root, false), 1620, 20, 40);
    disabled->SetHeight(500);
    disabled->Set(100, 10, 40);
    disabled->SetEnabled(false);
    auto* enabled = GalleryPlace(root, new CAreaScrollbar(&root, true), 1700, 20, 40);
    enabled->SetHeight(500);
    enabled->SetConnectToGrid(true);
    enabled->Set(100, 10, 70);
    return nullptr;
}

// The value dialogs, each over its own owner: number, text and dotted
// number valid and refused, the counter dialog and the float dialog at 0..1
// and at a bipolar range. The owners are at least 20 pixels taller than
// their dialogs so that none is shrunk.
std::function<void()> GalleryValues(CArea2& root) {
    GalleryLoadPages();
    // The program's own display kind: the text dialog takes its desktop size.
    CApp2::i_idevice = idDesktop;
    std::vector<std::pair<CArea2*, CArea2*>> popups;
    // The owners tile the window: four of 270 fill the height of 1080 in the first column, and the
    // widths 620, 620, 340 and 340 add up to 1920.
    CArea2* owner = GalleryOwner(root, 0, 0, 620, 270);
    auto* number = new CDialogNumber(owner);
    number->SetLabel("OSC port");
    // Limit before value. 8000 is above the minimum of 1024 and is accepted; the dialog below has
    // the same minimum and gets 80, which shows the refused state.
    number->SetMin(1024);
    number->Set(8000);
    popups.emplace_back(owner, number);
    owner = GalleryOwner(root, 0, 270, 620, 270);
    auto* low = new CDialogNumber(owner);
    low->SetMin(1024);
    low->Set(80);
    popups.emplace_back(owner, low);
    owner = GalleryOwner(root, 0, 540, 620, 270);
    auto* counter = new CDialogUnsigned(owner);
    counter->SetLabel("Layer");
    counter->SetValue(12);
    popups.emplace_back(owner, counter);
    owner = GalleryOwner(root, 0, 810, 620, 270);
    auto* level = new CDialogFloat(owner);
    level->SetLabel("Dimmer");
    // No range is set, so this dialog shows its own 0 to 1; the bipolar one further down sets -1
    // and 1 first.
    level->SetValue(0.65f);
    popups.emplace_back(owner, level);

    owner = GalleryOwner(root, 620, 0, 620, 520);
    auto* text = new CDialogString(owner);
    text->SetLabel("Cuelist label");
    text->Set("Front wash");
    popups.emplace_back(owner, text);
    owner = GalleryOwner(root, 620, 540, 620, 520);
    auto* refused = new CDialogString(owner);
    // Holds characters a label is refused for, in contrast to the valid text of the dialog above.
    refused->Set("Front/back: 50%");
    popups.emplace_back(owner, refused);

    owner = GalleryOwner(root, 1240, 0, 340, 270);
    auto* dotted = new CDialogNumberDotSeparated(owner);
    dotted->SetLabel("Select Fixture");
    dotted->SetMajorMin(1);
    dotted->SetMajorMax(512);
    dotted->SetMinorMax(512);
    // The dotted number is major 12 and minor 3, both within their limits. The next dialog has the
    // same limits but the text "12.", whose minor part is missing.
    dotted->SetValue("12.3");
    popups.emplace_back(owner, dotted);
    owner = GalleryOwner(root, 1580, 0, 340, 270);
    auto* malformed = new CDialogNumberDotSeparated(owner);
    malformed->SetMajorMin(1);
    malformed->SetMajorMax(512);
    malformed->SetMinorMax(512);
    malformed->SetValue("12.");
    popups.emplace_back(owner, malformed);
    owner = GalleryOwner(root, 1240, 270, 540, 270);
    auto* bipolar = new CDialogFloat(owner);
    bipolar->SetLabel("Pan speed");
    bipolar->SetMin(-1);
    bipolar->SetMax(1);
    // Set after both limits, since a negative value needs the lowered minimum.
    bipolar->SetValue(-0.4f);
    popups.emplace_back(owner, bipolar);
    return [popups] {
        for (const auto& [owner, popup] : popups) {
            owner->AddPopup(popup, false);
        }
    };
}

// The serial number, the DMX address with and without its universe and the
// position dialogs.
std::function<void()> GalleryValues2(CArea2& root) {
    GalleryLoadPages();
    std::vector<std::pair<CArea2*, CArea2*>> popups;
    CArea2* owner = GalleryOwner(root, 0, 0, 640, 340);
    auto* serial = new CDialogSerial(owner);
    // A nine-digit number, so the field is shown well filled.
    serial->Set(201523123);
    popups.emplace_back(owner, serial);
    owner = GalleryOwner(root, 660, 0, 640, 340);
    auto* position = new CDialogCoordinate(owner);
    position->SetValue(CCoordinate(0.5f, -0.25f));
    popups.emplace_back(owner, position);
    owner = GalleryOwner(root, 0, 360, 640, 290);
    auto* with = new CDialogDmxAddress(owner, true);
    // One address object serves both dialogs. Only the channel is changed for the second, whose
    // constructor flag false leaves the universe out of the picture.
    CDmxAddress address;
    address.universe = 2;
    address.address = 301;
    with->SetValue(address);
    popups.emplace_back(owner, with);
    owner = GalleryOwner(root, 660, 360, 640, 290);
    auto* without = new CDialogDmxAddress(owner, false);
    address.address = 37;
    without->SetValue(address);
    popups.emplace_back(owner, without);
    return [popups] {
        for (const auto& [owner, popup] : popups) {
            owner->AddPopup(popup, false);
        }
    };
}

// Opens each dialog over its owner after the first frame, then lets one
// frame pass so that typed-text checks have run.
std::function<void()> GalleryOpenLater(std::vector<std::pair<CArea2*, CArea2*>> popups) {
    // Works through the pairs in order and gives each owner one step of 0.04 s right after its
    // dialog opens. The loop in main calls no Timer itself, so the checks would otherwise not run
    // for the capture.
    return [popups] {
        for (const auto& [owner, popup] : popups) {
            owner->AddPopup(popup, false);
            owner->Timer(0.04f);
        }
    };
}

// The address dialogs, valid and red: the IP dialog with port and presets,
// without port and red, network settings in DHCP and in Static with a red
// mask, the MAC dialog valid and with its message.
std::function<void()> GalleryAddresses(CArea2& root) {
    GalleryLoadPages();
    std::vector<std::pair<CArea2*, CArea2*>> popups;
    CArea2* owner = GalleryOwner(root, 10, 10, 690, 290);
    auto* ip = new CDialogIp(owner, true);
    // The presets and the port belong to this first dialog only; the second passes false for the
    // port and enables no preset.
    ip->SetLabel("OSC destination");
    ip->EnableBroadcast(true);
    ip->EnableLocalhost(true);
    ip->EnableArtnet(true);
    ip->Set(CIpAddress("192.168.1.10:8000"));
    popups.emplace_back(owner, ip);

    owner = GalleryOwner(root, 720, 10, 690, 290);
    auto* red = new CDialogIp(owner, false);
    // The text goes straight into the field, as if typed, instead of through the dialog's Set.
    // This brings the dialog to the state a user's own wrong input leads to.
    red->GetField()->SetText("0.1.2.3", false, true);
    popups.emplace_back(owner, red);

    owner = GalleryOwner(root, 10, 320, 420, 290);
    auto* dhcp = new CDialogIpAndSubnet(owner, true, false);
    dhcp->SetIp(CIpAddress("10.0.0.20"));
    dhcp->SetSubnet(CIpAddress("255.0.0.0"));
    // Address and mask are given first and DHCP is switched on after them, so the fields hold
    // values while the mode makes them irrelevant.
    dhcp->SetDhcp(true);
    popups.emplace_back(owner, dhcp);

    owner = GalleryOwner(root, 440, 320, 420, 290);
    auto* fixed = new CDialogIpAndSubnet(owner, true, true);
    fixed->SetIp(CIpAddress("192.168.0.20"));
    // Three parts instead of four, so the mask is incomplete and shows red while the address above
    // it stays valid.
    fixed->GetSubnetField()->SetText("255.255.0", false, true);
    popups.emplace_back(owner, fixed);

    owner = GalleryOwner(root, 870, 320, 420, 290);
    auto* mac = new CDialogMacAddress(owner);
    mac->Set("0A:5C:E1:40:12:34");
    popups.emplace_back(owner, mac);

    owner = GalleryOwner(root, 1300, 320, 420, 290);
    auto* badMac = new CDialogMacAddress(owner);
    // Seven pairs of digits where a MAC address has six, which brings up the message. The dialog
    // before it has the right number.
    badMac->Set("0A:5C:E1:40:12:34:56");
    popups.emplace_back(owner, badMac);
    return GalleryOpenLater(popups);
}

// The time dialogs: a duration, the date and time dialog valid and with a
// red date after wildcards, the weekday dialog valid and with a red time.
std::function<void()> GalleryTimes(CArea2& root) {
    GalleryLoadPages();
    std::vector<std::pair<CArea2*, CArea2*>> popups;
    CArea2* owner = GalleryOwner(root, 10, 10, 420, 290);
    auto* duration = new CDialogDuration(owner);
    // 5400 seconds, thus one hour and thirty minutes.
    duration->Set(CTime(5400.0));
    popups.emplace_back(owner, duration);

    CDateAndTime moment;
    moment.SetDate(CDate(2024, 5, 17));
    moment.SetTime(CTime(8, 30, 0));
    owner = GalleryOwner(root, 440, 10, 620, 390);
    auto* date = new CDialogDateAndTime(owner);
    date->Set(moment);
    popups.emplace_back(owner, date);

    owner = GalleryOwner(root, 1080, 10, 620, 390);
    auto* badDate = new CDialogDateAndTime(owner);
    // Hour 24 and second 60 lie one past the largest ordinary value and are the wildcards; the
    // minute 30 stays fixed.
    moment.SetTime(CTime(24, 30, 60));
    badDate->Set(moment);
    // Month 13 does not exist. Typing it into the date field alone leaves the wildcard time beside
    // it untouched.
    badDate->GetDateField()->SetText("2024-13-01", false, true);
    popups.emplace_back(owner, badDate);

    CWeekdayAndTime weekly;
    weekly.SetTime(CTime(7, 0, 0));
    // Two separate days, so that the dialog shows more than one marked.
    weekly.EnableDay(dwMonday, true);
    weekly.EnableDay(dwFriday, true);
    owner = GalleryOwner(root, 10, 420, 620, 390);
    auto* weekday = new CDialogWeekdayAndTime(owner);
    weekday->Set(weekly);
    popups.emplace_back(owner, weekday);

    owner = GalleryOwner(root, 650, 420, 620, 390);
    auto* badWeekday = new CDialogWeekdayAndTime(owner);
    weekly.SetDay(dwSunday);
    badWeekday->Set(weekly);
    // Hour 25 is out of range, and the day row above the red time stays valid.
    badWeekday->GetTimeField()->SetText("25:00:00", false, true);
    popups.emplace_back(owner, badWeekday);
    return GalleryOpenLater(popups);
}

// --- file dialogs ---

// The engine root without its thread: the page carries the queues itself.
class CGalleryEngine : public CEngine {
public:
    CGalleryEngine() = default;
};

// Opens nothing of the desktop.
class CGalleryPlatform : public CPlatform {
public:
    CGalleryPlatform() : CPlatform(osLinux) {}
    // Does nothing, so a link pressed in a dialog starts no browser; RunInShell is empty for the
    // same reason.
    void OpenUrl(const std::string&) override {}
    void RunInShell(const std::filesystem::path&) override {}
    // Reports no network address, so the pictures do not depend on the machine they are taken on.
    void RetrieveIpAddress(std::vector<CIpAddress>& list) const override { list.clear(); }
};

// A fresh home folder of the page's own under the temporary folder, with
// the desktop-less platform on it and every broadcast kept on loopback.
std::filesystem::path GalleryEngineHome() {
    // mkdtemp replaces the six X in place and needs them at the end, hence the writable string. On
    // success `pattern` holds the new folder's name; on failure a fixed folder name is used.
    std::string pattern = (std::filesystem::temp_directory_path() / "lantara-gallery-XXXXXX").string();
    const std::filesystem::path home = mkdtemp(pattern.data()) != nullptr ? pattern : "/tmp/lantara-gallery";
    auto platform = std::make_unique<CGalleryPlatform>();
    platform->DeterminePaths(home.string(), (home / "bin" / "LantaraPro").string(), "LantaraPro");
    // The pages call GalleryEngineHome before they create an engine root, so the engine finds this
    // platform and its paths from the start.
    CApp::i_platform = std::move(platform);
    CCoreNetSettings& net = CCoreNetSettings::i_settings;
    // Replaces the whole list with the loopback address. Together with the two lines below,
    // discovery and broadcasts stay on the machine while a page runs.
    net.discovery_destinations = {CIpAddress::c_local_host};
    net.discovery_local_broadcasts = false;
    net.broadcast_address = CIpAddress::c_local_host;
    return home;
}

// The whole console on the page's root, laid out for the window's size.
CAreaMain* GalleryPlaceConsole(CArea2& root, unsigned width, unsigned height, CProxyLantara* proxy) {
    // Adds the console first, then gives it its rectangle, and only then calls UpdateResolution,
    // so the layout is worked out for the final size.
    auto* console = new CAreaMain(&root, width, height, proxy);
    root.AddArea(console, false);
    console->SetRect(GalleryRect(0, 0, static_cast<int>(width), static_cast<int>(height)));
    console->UpdateResolution();
    return console;
}

// One engine root and its root proxy, with both queues carried by hand.
struct SGalleryFiles {
    // Ties the two ends together: the proxy gets the engine's address, and the engine then learns
    // of the proxy.
    SGalleryFiles() : proxy(&engine) { engine.SetProxy(&proxy); }
    // Unties the engine before the members go, so it holds no pointer to the proxy while that is
    // destroyed.
    ~SGalleryFiles() { engine.SetProxy(nullptr); }
    // Carries commands both ways until neither queue has one left. A delivered macro may cause new
    // ones in the other direction, so a single pass is not enough. Pages call it after each step
    // whose effect they build on.
    void Settle() {
        // The limit of 100 rounds stops an exchange in which both sides keep answering each other;
        // normally a round that carries nothing ends the loop earlier.
        for (int i = 0; i < 100; ++i) {
            bool carried = false;
            engine.DrainToGui([&](const CCmdMacro& macro) {
                carried = true;
                proxy.SendToProxy(macro);
            });
            engine.DrainToEngine([&](const CCmdMacro& macro) {
                carried = true;
                // The queue hands out a const macro, so the engine gets a copy of its own to work
                // on.
                CCmdMacro copy(macro);
                engine.HandleCommand(copy);
            });
            if (!carried) {
                return;
            }
        }
    }
    // Declared before the proxy on purpose: the proxy is built from the engine's address, and
    // members are destroyed in reverse order, so the engine outlives it.
    CGalleryEngine engine;
    CProxyLantara proxy;
};

// Binary mode keeps line ends and sizes exactly as given. The unnamed stream is closed at the end
// of the statement, so the file is complete when the function returns.
void GalleryWrite(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// "Open" with dimmed rows and a show selected, "Save as" asking to
// overwrite, "Import" with its filter column and the layout export, on two
// engine roots (each has one browser, and the export filters for "csv"), in
// a folder of the page's own.
std::function<void()> GalleryFiles(CArea2& root) {
    GalleryLoadPages();
    const std::filesystem::path home = GalleryEngineHome();
    const std::filesystem::path folder = home / "Shows";
    // Creates the missing folders on the way too, so "Shows" itself needs no call of its own.
    std::filesystem::create_directories(folder / "Archive");
    std::filesystem::create_directories(folder / "Touring 2024");
    // The least a show needs here: a root element `show` that names the application. Settings.xml
    // below has another root element, so the folder holds XML files of both kinds.
    const std::string show = "<?xml version=\"1.0\"?>\n<show application=\"LantaraPro\"/>\n";
    GalleryWrite(folder / "Main stage.xml", show);
    GalleryWrite(folder / "Opening night.xml", show);
    GalleryWrite(folder / "Rehearsal.xml",
                 "<?xml version=\"1.0\"?>\n<show application=\"LantaraPro\" readonly=\"true\"/>\n");
    GalleryWrite(folder / "settings.xml", "<?xml version=\"1.0\"?>\n<config/>\n");
    // Filler of a known length, so that the size column has a large and a small value to show.
    GalleryWrite(folder / "stage plan.png", std::string(180000, 'p'));
    GalleryWrite(folder / "notes.txt", std::string(1500, 'n'));
    GalleryWrite(folder / "grid A.csv", "1,2\n");
    GalleryWrite(folder / "grid B.csv", "1,2\n");

    // Static because the dialogs and the returned function go on using the proxies after this
    // call. They are destroyed after main has ended, thus later than the page's root.
    static std::unique_ptr<SGalleryFiles> files;
    static std::unique_ptr<SGalleryFiles> layouts;
    files = std::make_unique<SGalleryFiles>();
    layouts = std::make_unique<SGalleryFiles>();
    // Empties the queues of both roots before any dialog is built on them.
    files->Settle();
    layouts->Settle();

    const CColour8 pen(235, 235, 235, 255);
    // Makes the dark owners with a light pen. The pen is captured by reference, which is enough
    // because the lambda is used only inside this function.
    auto owner = [&root, &pen](int left, int top, int width, int height) {
        auto* area = new CGalleryArea(&root, GalleryRect(left, top, width, height), CColour8(24, 24, 24, 255), false);
        area->SetColourPen(pen);
        return area;
    };
    CGalleryArea* openOwner = owner(0, 0, 940, 560);
    CGalleryArea* saveOwner = owner(960, 0, 940, 560);
    CGalleryArea* importOwner = owner(0, 600, 1020, 400);
    CGalleryArea* exportOwner = owner(1060, 600, 840, 400);

    auto* open = new CDialogFile(openOwner, &files->proxy, "Open");
    // Owners reshape the dialog; this one shows every row.
    open->SetWidthAndHeight(900, 520, true);
    // Selects a show by its full path; the dialog gets both folder and file from it.
    open->Set(folder / "Opening night.xml");
    auto* save = new CDialogFile(saveOwner, &files->proxy, "Save as");
    auto* import = new CDialogFile(importOwner, &files->proxy, "Import");
    import->SetImportFilter("ufamplbg");
    // The layout export is built on the second engine root, so its "csv" filter does not reach the
    // browser the three file dialogs share.
    auto* layout = new CDialogLayoutExport(exportOwner, &layouts->proxy, true);
    layout->Set(folder / "grid A.csv");
    // Delivers what the constructors and Set calls have queued, so that the lists are filled
    // before the dialogs open.
    files->Settle();
    layouts->Settle();
    openOwner->AddPopup(open, false);
    saveOwner->AddPopup(save, false);
    importOwner->AddPopup(import, false);
    exportOwner->AddPopup(layout, false);
    // The name is put in after the dialog has opened, and UpdateControls then brings the buttons
    // in line with it.
    layout->GetNameField()->SetValue("grid C", false);
    layout->UpdateControls();
    // "Main stage" is the name of a show written above, so confirming it has to ask before
    // overwriting.
    save->GetNameField()->SetValue("Main stage", false);
    save->UpdateControls();
    // A full click, down and then up, in this order. Running it after the first frame lets the
    // overwrite question open over a dialog that is painted already.
    return [save] { save->GetConfirmButton()->ClickDown(), save->GetConfirmButton()->ClickUp(); };
}

// --- console frame ---

// The master, the clipboard strip, the mid-section and the programmer host
// at the sizes a 1024 x 768 window gives them (left) and a 1920 x 1080 one
// (right), over one engine root: Record lit, Blind, Thru and blackout held,
// the grand master at 70 %, a clip on the clipboard, an undoable change and
// a few lines in the command line.
std::function<void()> GalleryFrame(CArea2& root) {
    GalleryLoadPages();
    const std::filesystem::path home = GalleryEngineHome();
    static std::unique_ptr<SGalleryFiles> console;
    console = std::make_unique<SGalleryFiles>();
    console->Settle();
    CProxyLantara* proxy = &console->proxy;
    // Adds each area before giving it its rectangle, so the layout for the wanted size happens
    // with the parent in place.
    auto place = [&root](CArea2* area, int left, int top, int width, int height) {
        root.AddArea(area, false);
        area->SetRect(GalleryRect(left, top, width, height));
    };
    GalleryLabel(root, GalleryRect(10, 4, 560, 30), "1024 x 768", 0, false);
    GalleryLabel(root, GalleryRect(600, 4, 560, 30), "1920 x 1080", 0, false);
    // The same four areas appear twice on one proxy, so both size groups show the same state and
    // differ only in their layout.
    place(new CAreaMaster(&root, proxy), 10, 40, 60, 400);
    place(new CAreaClipboard(&root, proxy), 80, 40, 60, 400);
    place(new CAreaMidSection(&root, proxy), 150, 40, 252, 306);
    place(new CAreaProgrammer(&root, proxy), 150, 360, 430, 306);
    place(new CAreaMaster(&root, proxy), 600, 40, 60, 696);
    place(new CAreaClipboard(&root, proxy), 670, 40, 60, 696);
    place(new CAreaMidSection(&root, proxy), 740, 40, 600, 322);
    place(new CAreaProgrammer(&root, proxy), 740, 380, 600, 322);

    // Down and up make one press, which leaves Record lit but not held. Blind, Thru and blackout
    // get no release and stay held.
    proxy->GetDashboardProgrammer()->SetDown(dpbRecord, true);
    proxy->GetDashboardProgrammer()->SetDown(dpbRecord, false);
    proxy->GetDashboardProgrammer()->SetDown(dpbBlind, true);
    proxy->GetDashboardCommand()->SetDown(dcbThru, true);
    proxy->GetDashboardMaster()->SetLevel(dmlIntensity, 0.7f);
    proxy->GetDashboardMaster()->SetDown(dmbBlackout, true);
    // The first two lines are entered and move to the history; the third is left in the input as
    // an unfinished line.
    proxy->GetCommandLine()->Feed("1 THRU 4");
    proxy->GetCommandLine()->Enter();
    proxy->GetCommandLine()->Feed("5 @ FULL");
    proxy->GetCommandLine()->Enter();
    proxy->GetCommandLine()->Feed("GROUP 2");
    CCmdMacro change;
    CCmdItem forward(TCmdRecepient::DashboardMaster, TCmdCommand::SetLevel);
    forward.SetArgument1(CArg(0u));
    forward.SetArgument2(CArg(0.7f));
    change.Add(forward);
    // The same item serves as the change and as its undo, so undoing would send the level 0.7
    // again. The page needs only that an undoable entry exists.
    change.AddUndo(forward);
    proxy->SendToEngine(change);
    // An empty clip is enough to make both clipboard strips show one entry.
    g_clipboard->Add(CPrxClip());
    // The key presses, the level and the macro reach the engine and their answers come back before
    // the command line is notified below.
    console->Settle();
    // Hands the proxy a notification as if it came from the engine, so the views of the command
    // line refresh; the second Settle carries what this sets off.
    proxy->GetCommandLine()->Receive(CCmdItem(TCmdRecepient::CommandLine, TCmdCommand::Notify));
    console->Settle();
    return nullptr;
}

// The rename dialog over a show of its own: one fixture, several groups,
// and a fixture label that another fixture holds already.
std::function<void()> GalleryRename(CArea2& root) {
    GalleryLoadPages();
    const std::filesystem::path home = GalleryEngineHome();
    static std::unique_ptr<SGalleryFiles> show;
    show = std::make_unique<SGalleryFiles>();
    show->Settle();
    // The patch as the engine reports it; the engine here has no library.
    CPrxFixtureManager* fixtures = show->proxy.GetFixtureManager();
    // The items are given to the proxy directly, with the same commands the engine would answer
    // with: first the count, then one label per index.
    CCmdItem count(TCmdRecepient::FixtureManager, TCmdCommand::GetCount);
    count.SetArgument1(CArg(3u));
    fixtures->Receive(count);
    const char* labels[] = {"Spot 1", "Spot 2", "Wash 1"};
    for (int i = 0; i < 3; ++i) {
        CCmdItem label(TCmdRecepient::Fixture, TCmdCommand::GetLabel);
        label.SetIndex(i);
        label.SetArgument1(CArg(std::string(labels[i])));
        fixtures->Receive(label);
    }
    // Throws away what the proxies have queued for the engine in response. The engine has no such
    // fixtures, and its answers could replace the made-up ones; for the same reason no Settle
    // follows on this page.
    show->engine.DrainToEngine([](const CCmdMacro&) {});
    CPrxGroupManager* groups = show->proxy.GetGroupManager();
    // The groups get their labels by index and no count: "Front 1" to "Front 3".
    for (int i = 0; i < 3; ++i) {
        CCmdItem label(TCmdRecepient::Group, TCmdCommand::GetLabel);
        label.SetIndex(i);
        label.SetArgument1(CArg("Front " + std::to_string(i + 1)));
        groups->Receive(label);
    }
    show->engine.DrainToEngine([](const CCmdMacro&) {});

    const CColour8 pen(235, 235, 235, 255);
    auto owner = [&root, &pen](int left, int top) {
        auto* area = new CGalleryArea(&root, GalleryRect(left, top, 640, 300), CColour8(24, 24, 24, 255), false);
        area->SetColourPen(pen);
        return area;
    };
    CGalleryArea* oneOwner = owner(0, 0);
    CGalleryArea* groupsOwner = owner(660, 0);
    CGalleryArea* refusedOwner = owner(0, 320);
    auto* one = new CDialogRename(oneOwner, fixtures);
    // An item can be looked up only after Receive has told the manager of it, so the dialogs are
    // built after the made-up answers.
    one->SetFixture(fixtures->GetItem(0, true));
    auto* several = new CDialogRename(groupsOwner, groups);
    // Three groups at once, which shows the dialog's form for several items; "Truss" is typed as
    // their common new name below.
    several->SetGroup(std::vector<CPrxGroup*>{groups->GetItem(0), groups->GetItem(1), groups->GetItem(2)});
    auto* refused = new CDialogRename(refusedOwner, fixtures);
    refused->SetFixture(fixtures->GetItem(2, true));
    oneOwner->AddPopup(one, false);
    groupsOwner->AddPopup(several, false);
    refusedOwner->AddPopup(refused, false);
    several->GetNewField()->SetText("Truss", false, true);
    several->UpdateControls();
    // The dialog renames the fixture at index 2, "Wash 1". Index 1 holds "Spot 2" already, and the
    // lower-case spelling shows that the clash is found regardless of case.
    refused->GetNewField()->SetText("spot 2", false, true);
    refused->UpdateControls();
    return [] {};
}

// The whole console at 1280 x 800 over one engine root: the Matrix section
// switched on through the engine, a line in the command line, and the dump
// dialog the dumper opens over the display.
std::function<void()> GalleryConsole(CArea2& root) {
    GalleryLoadPages();
    const std::filesystem::path home = GalleryEngineHome();
    static std::unique_ptr<SGalleryFiles> show;
    show = std::make_unique<SGalleryFiles>();
    show->Settle();
    CProxyLantara* proxy = &show->proxy;
    auto* console = new CAreaMain(&root, 1280, 800, proxy);
    root.AddArea(console, false);
    console->SetRect(GalleryRect(0, 0, 1280, 800));
    // Down and up are one press of the key. The section changes only when the engine has answered,
    // which the Settle below sees to.
    proxy->GetDashboardDisplay()->SetDown(ddbMatrix, true);
    proxy->GetDashboardDisplay()->SetDown(ddbMatrix, false);
    proxy->GetCommandLine()->Feed("1 THRU 4");
    proxy->GetCommandLine()->Enter();
    show->Settle();
    // Lays the console out once more after the Matrix section has come on, since the layout before
    // it did not know of the section.
    console->UpdateResolution();
    // After the first frame, as a dump starts while the console shows.
    return [proxy] {
        // Chooses what is recorded and then notifies, which makes the display open its dump
        // dialog. The captured pointer stays valid because `show` is static.
        proxy->GetDumper()->SetRecordingIndex(0);
        proxy->GetDumper()->Notify(ncAll);
    };
}

#include "GalleryBelts.h"
} // namespace
// The later pages use the programmer dialogs' page helpers.
#include "GalleryProgrammerDialogs.h"

#include "GalleryBanks.h"
#include "GalleryCueWindows.h"
#include "GalleryGenerator.h"
#include "GalleryGroupPaletteTiles.h"
#include "GalleryMidiAudio.h"
#include "GalleryMonitors.h"
#include "GalleryPersonality.h"
#include "GalleryPlayback.h"
#include "GalleryPlaybackGrid.h"
#include "GalleryProgrammerGobo.h"
#include "GalleryProgrammerPanel.h"
#include "GalleryTiles.h"
namespace {
// The cuelist window over a show of its own: a cuelist of 14 cues whose
// second cue runs 1.5 s into a 1 s delay and 2 s fades, two targets that
// name no patched fixture (red), a rectangle over the time columns of three
// rows; the cues view with the time dialog open above, the targets view
// below. `width` and `height` are the display's content at the screen size.
std::function<void()> GalleryCuelistAt(CArea2& root, int width, int height) {
    GalleryLoadPages();
    GalleryEngineHome();
    static std::unique_ptr<SGalleryFiles> show;
    show = std::make_unique<SGalleryFiles>();
    show->Settle();
    // The cuelist is built in the engine itself and not through the proxies; the notification
    // below makes the proxies fetch it.
    CCuelist* list = show->engine.GetCueManager()->Add("Opening", -1, true);
    // The show has no fixtures, so neither name finds one and both targets show red.
    list->AddTarget("Spot 1", true);
    list->AddTarget("Wash 9", true);
    const char* labels[] = {"Preset", "Opening look", "Blue wash", "Chase", "Blackout", "Strobe", "Fog"};
    // Seven labels for fourteen cues: cue index 8 gets 8 % 7 = 1 and is "Opening look" again.
    for (unsigned i = 0; i < 14; ++i) {
        CCue* cue = list->AddCue(i, false, true);
        cue->SetLabel(labels[i % 7]);
        // Only the second cue has a delay. The run further down goes through it and into the fade,
        // so both times show progress.
        cue->SetDelay(CTime(i == 1 ? 1.0 : 0.0), true);
        cue->SetFadeIn(CTime(2.0), true);
        // Each third cue fades out in 3 s instead of 2 s, so fade-in and fade-out differ in some
        // rows.
        cue->SetFadeOut(CTime(i % 3 == 0 ? 3.0 : 2.0), true);
        // Cycles through the first three conditions, so each appears in several rows.
        cue->SetCondition(static_cast<TCueCondition>(i % 3));
    }
    list->GetItemCue(4)->SetLink(CCueNumber(2, 0));
    show->Settle();
    CProxyLantara* proxy = &show->proxy;
    // Tells the proxy that everything has changed. It then asks the engine for the list, and the
    // Settle calls carry question and answer.
    CCmdItem notify(TCmdRecepient::CueManager, TCmdCommand::Notify);
    notify.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
    proxy->GetCueManager()->Receive(notify);
    show->Settle();
    // Works only after the Settle above, when the proxy knows its first cuelist.
    proxy->GetSelectionCuelist()->Set(proxy->GetCueManager()->GetItem(0u));
    show->Settle();
    list->SetCueIndex(1);
    // 60 steps of 0.025 s make 1.5 s: the delay of 1 s is over and the fade has run for 0.5 s of
    // its 2 s. Small steps run the cue as a playing show does.
    for (int i = 0; i < 60; ++i) {
        list->GetItemCue(1)->Run(0.025, 1.0f);
    }
    show->Settle();
    const int half = (static_cast<int>(c_gallery_height) - 30) / 2;
    // Two windows must fit below each other, so each gets at most (1080 - 30) / 2 - 10 = 515
    // pixels. The small page keeps its 500, the large one is cut from 520 to 515.
    const int shown = std::min(height, half - 10);
    GalleryLabel(root, GalleryRect(10, 0, 900, 26),
                 "cuelist window " + std::to_string(width) + " x " + std::to_string(height), 0, false);
    auto* cues = new CWindowCuelist(&root, proxy);
    root.AddArea(cues, false);
    cues->SetRect(GalleryRect(0, 30, width, shown));
    // Hidden and shown again so that the window goes through becoming visible with its final size
    // and the selected cuelist; the targets window does the same.
    cues->SetVisible(false);
    cues->SetVisible(true);
    auto* targets = new CWindowCuelist(&root, proxy);
    root.AddArea(targets, false);
    // Starts 10 pixels below the first window: at y 540 on the small page and 555 on the large
    // one, where it ends at 1070.
    targets->SetRect(GalleryRect(0, 40 + shown, width, shown));
    targets->SetVisible(false);
    targets->SetVisible(true);
    targets->GetView()->SetIndex(vclmTargets);
    // The view selector and the window's mode are set separately, so the lit button and the shown
    // grid agree.
    targets->SetMode(vclmTargets);
    show->Settle();
    CRect rect;
    // In cells: columns 4 to 6 of rows 1 to 3.
    rect.Init(4, 1, 3, 3);
    cues->GetGridCues()->SetSelectionRect(rect);
    show->Settle();
    // After the first frame, as the operator presses Change.
    return [cues] {
        // Opens the time dialog for the selected cells. Settle then carries the commands this
        // causes; `show` needs no capture because it is static.
        cues->OnButtonChange();
        show->Settle();
    };
}

// Both wrappers exist because a page function takes only the root; they fix the content size for
// one screen each.
std::function<void()> GalleryCuelistSmall(CArea2& root) {
    return GalleryCuelistAt(root, 964, 500);
}
std::function<void()> GalleryCuelistLarge(CArea2& root) {
    return GalleryCuelistAt(root, 1800, 520);
}

// A page builds its areas under the root and may return what happens after
// the first frame.
using TGalleryPage = std::function<std::function<void()>(CArea2&)>;

// The one list of pages: main checks its argument against it and the usage text prints it, so a
// new page needs just an entry here. It is built at the first call, and the map keeps the names in
// alphabetical order.
const std::map<std::string, TGalleryPage>& GalleryPages() {
    static const std::map<std::string, TGalleryPage> pages = {{"tree", GalleryTree},
                                                              {"text", GalleryText},
                                                              {"buttons", GalleryButtons},
                                                              {"edit", GalleryEdit},
                                                              {"faders", GalleryFaders},
                                                              {"keyboard", GalleryKeyboard},
                                                              {"dialogs", GalleryDialogs},
                                                              {"grid", GalleryGridPage},
                                                              {"values", GalleryValues},
                                                              {"values2", GalleryValues2},
                                                              {"addresses", GalleryAddresses},
                                                              {"times", GalleryTimes},
                                                              {"files", GalleryFiles},
                                                              {"frame", GalleryFrame},
                                                              {"rename", GalleryRename},
                                                              {"console", GalleryConsole},
                                                              {"belts", GalleryBelts},
                                                              {"programmer-dialogs", GalleryProgrammerDialogs},
                                                              {"programmer-panel", GalleryProgrammerPanel},
                                                              {"programmer-gobo", GalleryProgrammerGobo},
                                                              {"cue-windows", GalleryCueWindows},
                                                              {"cuelist-small", GalleryCuelistSmall},
                                                              {"cuelist-large", GalleryCuelistLarge},
                                                              {"banks", GalleryBanks},
                                                              {"playback-grid", GalleryPlaybackGrid},
                                                              {"playback", GalleryPlayback},
                                                              {"tiles", GalleryTiles},
                                                              {"personality", GalleryPersonality},
                                                              {"group-palette-tiles", GalleryGroupPaletteTiles},
                                                              {"generator", GalleryGenerator},
                                                              {"monitors", GalleryMonitors},
                                                              {"midi-audio", GalleryMidiAudio}};
    return pages;
}

// Returns the exit code 2, which tells a wrong call from the 1 of a failed start.
int GalleryUsage() {
    std::fprintf(stderr, "usage: lantara_gallery PAGE [--software_renderer]\npages:");
    for (const auto& page : GalleryPages()) {
        std::fprintf(stderr, " %s", page.first.c_str());
    }
    std::fprintf(stderr, "\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // The count is tested first, so argv[1] is read only when it exists. An unknown page ends
    // here, before a window opens.
    if (argc < 2 || GalleryPages().count(argv[1]) == 0) {
        return GalleryUsage();
    }
    // Only the second argument is looked at; without it, or with any other text, the hardware path
    // is used.
    const bool software = argc > 2 && std::strcmp(argv[2], "--software_renderer") == 0;
    // Installed before any area exists, since the toolkit reaches the program through this host.
    CShellToolkitHost::Install();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    const std::string title = std::string("lantara_gallery ") + argv[1] + (software ? " software" : " hardware");
    SDL_Window* window = SDL_CreateWindow(title.c_str(), 0, 0, c_gallery_width, c_gallery_height, SDL_WINDOW_SHOWN);
    // With no window the renderer stays null too, so the one test below covers both failures and
    // SDL_GetError still has the reason.
    SDL_Renderer* renderer =
        window == nullptr ? nullptr
                          : SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) {
        std::fprintf(stderr, "No renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    std::printf("%s: renderer %s\n", title.c_str(), info.name);
    // Flushed at once, because a script reading through a pipe would otherwise not see the line
    // while the window is open.
    std::fflush(stdout);
    // Both globals are set before the first texture or area is made, as these pick the renderer
    // and the path from them.
    CApp2::i_renderer = renderer;
    CApp2::i_accelerated = !software;
    {
        // The inner block ends the life of the textures before the renderer is destroyed below;
        // SDL textures must not be used after their renderer has gone.
        CTexture screen;
        screen.Resize(c_gallery_width, c_gallery_height, renderer);
        CApp2::i_render_cache = COrvelImage(c_gallery_width, c_gallery_height, CColour8());
        // The root has no parent and covers the window with an opaque brush, so nothing of an
        // earlier frame shows between the page's areas.
        auto root = std::make_unique<CGalleryArea>(nullptr, GalleryRect(0, 0, c_gallery_width, c_gallery_height),
                                                   CColour8(24, 24, 24, 255), false);
        root->SetVisible(true);
        // Builds the page before the clock starts, so a slow page does not shorten its own showing
        // time. The name was checked above, so `at` finds it.
        std::function<void()> later = GalleryPages().at(argv[1])(*root);
        const Uint32 start = SDL_GetTicks();
        bool quit = false;
        // The unsigned difference stays right even if the tick counter wraps around between the
        // two readings.
        while (!quit && SDL_GetTicks() - start < c_gallery_lifetime_ms) {
            SDL_Event event;
            // Empties the whole event queue in each round. Mouse and key events are dropped, so a
            // user cannot change the picture.
            while (SDL_PollEvent(&event) != 0) {
                if (event.type == SDL_QUIT) {
                    quit = true;
                } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    // The window lost its pixels; every area shows again.
                    root->InvalidateRecursive();
                }
            }
            // OpenGL keeps no back buffer between presents, so the hardware
            // path copies the cached textures every frame.
            if (!software) {
                CScreenPaint::RepaintAccelerated(renderer, *root, CApp2::i_keyboard);
            } else if (root->GetInvalidatedRecursive() ||
                       (CApp2::i_keyboard != nullptr && CApp2::i_keyboard->GetInvalidatedRecursive())) {
                // Paints only when the page or the keyboard has something invalid; otherwise the
                // window keeps the last picture.
                CScreenPaint::RepaintSoftware(renderer, screen, *root, CApp2::i_keyboard, CApp2::i_render_cache);
            }
            // Runs right after the first paint and is then cleared, so it happens once. What it
            // changes is shown by the next round.
            if (later) {
                later();
                later = nullptr;
            }
            // Waits 40 ms, which gives at most about 25 rounds per second.
            SDL_Delay(40);
        }
        // Dropped by hand while the renderer and the screen texture still exist, as the areas'
        // cached textures need the renderer.
        root.reset();
        // The keyboard has no parent, so the root does not take it along. On pages that set none
        // the pointer is null and the delete does nothing.
        delete CApp2::i_keyboard;
        CApp2::i_keyboard = nullptr;
    }
    CApp2::i_renderer = nullptr;
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
