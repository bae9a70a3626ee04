/*
 * Builds toolkit widgets under a shared root area, drives them with mouse events, setters and
 * direct paints, and checks the resulting pixels, flags and recorded callbacks. Geometry is given
 * in small round numbers so that expected pixels and hit points can be worked out by hand. Many
 * checks depend on order: an area is validated before a setter so that its invalid flag reports
 * that one call, and generated images are read after the call that draws them. Callback recorders
 * live on the test's stack and reach the widget as the user pointer.
 */
#include "WidgetTestSupport.h"

#include "gui/toolkit/AreaGroup.h"
#include "gui/toolkit/AreaImage.h"
#include "gui/toolkit/AreaProgressBar.h"
#include "gui/toolkit/AreaSwatch.h"
#include "gui/toolkit/ToolkitHost.h"
#include "gui/toolkit/ToolkitPages.h"
#include "gui/toolkit/Window.h"

namespace area_group_image_test {

class AreaGroupImage : public CWidgetTest {};

// Counts the calls of a plain callback.
struct SGroupImageCalls {
    int count = 0;
    std::vector<TWindow> windows;
    // The user pointer is cast back without a check, so it must point to an SGroupImageCalls
    // whenever the callback runs.
    static void Count(void* user, CArea2*) { ++static_cast<SGroupImageCalls*>(user)->count; }
    // Reads the return window from inside the callback, so the list holds what the window had
    // stored at that moment. The sender is cast to CWindow, so bind this to windows and to no
    // other area type.
    static void Window(void* user, CArea2* sender) {
        auto* calls = static_cast<SGroupImageCalls*>(user);
        ++calls->count;
        calls->windows.push_back(static_cast<CWindow*>(sender)->GetReturnToWindow());
    }
};

// Covers default and explicit sizes, and the three outcomes for images: the fit flag takes the
// picture's 20x10, no fit keeps 100x100, and a missing skin image gives 800x600 or, with fit, 0x0.
TEST_F(AreaGroupImage, ClassNamesSizesAndBackgrounds) {
    const struct {
        CArea2* area;
        const char* name;
        unsigned width;
        unsigned height;
        // In this table the flag is set just for the group built without a size; giving a size
        // clears it.
        bool copyBackground;
    } cases[] = {
        {new CAreaGroup(m_root.get()), "CAreaGroup", 100, 100, true},
        {new CAreaGroup(m_root.get(), 300, 120), "CAreaGroup", 300, 120, false},
        {new CAreaImage(m_root.get(), COrvelImage(20, 10, CColour8(1, 2, 3, 255)), false), "CAreaImage", 100, 100,
         false},
        {new CAreaImage(m_root.get(), COrvelImage(20, 10, CColour8(1, 2, 3, 255)), true), "CAreaImage", 20, 10, false},
        {new CAreaImage(m_root.get(), "display", "swatch", false), "CAreaImage", 100, 100, false},
        {new CAreaImage(m_root.get(), "no such skin image", false), "CAreaImage", 800, 600, false},
        {new CAreaImage(m_root.get(), "no such skin image", true), "CAreaImage", 0, 0, false},
        {new CAreaProgressBar(m_root.get()), "CAreaProgressBar", 200, 80, false},
        {new CAreaSwatch(m_root.get()), "CAreaSwatch", 100, 100, false},
        {new CWindow(m_root.get(), 640, 480), "CWindow", 640, 480, false},
    };
    // All the areas exist before the loop starts and are freed one per turn. The checks are
    // therefore EXPECT: an ASSERT would leave the test early and leak the remaining rows.
    for (const auto& c : cases) {
        std::unique_ptr<CArea2> area(c.area);
        EXPECT_EQ(area->GetMyClassName(), c.name);
        EXPECT_EQ(area->GetWidth(), c.width) << c.name;
        EXPECT_EQ(area->GetHeight(), c.height) << c.name;
        EXPECT_EQ(area->GetCopyBackground(), c.copyBackground) << c.name;
    }
    // Set after the loop, because the table expects ordinary sizes. The bar's default 200x80
    // becomes 200x160: the height doubles while the width stays.
    CApp::i_retina = true;
    CAreaProgressBar bar(nullptr);
    EXPECT_EQ(bar.GetWidth(), 200u);
    EXPECT_EQ(bar.GetHeight(), 160u);
}

// --- group frame ---

TEST_F(AreaGroupImage, GroupCaptionPaintsAPatchOnlyWhenItHasWidth) {
    // The caption patch is painted in the root's brush colour, so an unusual colour here makes it
    // recognisable at pixel (9, 4).
    m_root->SetColourBrush(CColour8(1, 2, 3, 255));
    CAreaGroup* group = Place(new CAreaGroup(m_root.get(), 160, 80));
    group->OnResize();
    const COrvelImage frameOnly = Paint(*group);
    // The frame's top line runs 4 pixels down, under the caption patch.
    EXPECT_NE(frameOnly.GetPixel(9, 4).GetAlpha(), 0);

    // The caption has width, so its patch must hide the frame line at the pixel that was opaque
    // before.
    group->SetLabel("Modes", false, false, false);
    const COrvelImage captioned = Paint(*group);
    EXPECT_EQ(captioned.GetPixel(9, 4), CColour8(1, 2, 3, 255));
    EXPECT_NE(captioned, frameOnly);

    // Turning the caption off and setting an empty one must both restore the bare frame exactly,
    // hence the comparison of whole images.
    group->SetEnableLabel(false);
    EXPECT_EQ(Paint(*group), frameOnly);
    group->SetEnableLabel(true);
    group->SetLabel("", false, false, false);
    EXPECT_EQ(Paint(*group), frameOnly);

    // Without a font the caption measures 0 pixels: no patch.
    group->SetFontName("no such font");
    group->SetFontSize(13);
    // Stops here if a font was found after all, since the next comparison would then test an
    // ordinary caption.
    ASSERT_EQ(group->GetFont(), nullptr);
    group->SetLabel("Modes", false, false, false);
    EXPECT_EQ(Paint(*group), frameOnly);

    // The caption still leaves no trace, so a difference from the bare frame can come from the
    // disabled state alone.
    group->SetEnabled(false);
    EXPECT_NE(Paint(*group), frameOnly);
}

TEST_F(AreaGroupImage, GroupPressAndRelease) {
    // The group covers (0, 0) to (199, 99) and the child (100, 50) to (149, 79). Point (20, 20)
    // therefore hits the group alone and (110, 60) hits the child.
    CAreaGroup* group = Place(new CAreaGroup(m_root.get(), 200, 100), 0, 0);
    CRecArea* child = (new CRecArea(group, m_log, "child", 50, 30))->Place(100, 50);
    child->consumes = {"OnMouseDown", "OnMouseUp"};
    SGroupImageCalls calls;

    // The first pass binds a null user pointer along with a real function. The group must treat
    // that as unbound: it still handles the press and release, but the count stays 0. The second
    // pass raises it to 1.
    for (const bool bound : {false, true}) {
        group->SetOnClick(bound ? &calls : nullptr, SGroupImageCalls::Count);
        bool handled = false;
        m_root->MouseDown(0, CPoint(20, 20), mbRight, handled);
        EXPECT_TRUE(handled);
        EXPECT_TRUE(group->GetPressed());
        handled = false;
        m_root->MouseUp(0, CPoint(20, 20), handled);
        EXPECT_TRUE(handled);
        EXPECT_FALSE(group->GetPressed());
        EXPECT_EQ(calls.count, bound ? 1 : 0);
    }

    // A press on the child leaves the group unmarked; the release over the
    // group then fires nothing.
    bool handled = false;
    m_root->MouseDown(0, CPoint(110, 60), mbLeft, handled);
    EXPECT_FALSE(group->GetPressed());
    handled = false;
    m_root->MouseUp(1, CPoint(20, 20), handled);
    // The 1 is left from the bound pass above; the check is that it has not grown.
    EXPECT_EQ(calls.count, 1);
}

// The limit of 104 is the group's width of 120 less 16 pixels. The first measurement proves that
// the caption exceeds it at the starting size, so that the later fit has something to do.
TEST_F(AreaGroupImage, GroupFitsItsCaptionFromTheConstructionSize) {
    CAreaGroup* group = Place(new CAreaGroup(m_root.get(), 120, 80));
    const std::string caption = "Caption too wide";
    group->SetLabel(caption, false, false, false);
    unsigned width = 0;
    unsigned height = 0;
    CArea2::GetTextSize(caption, width, height, group->GetFont());
    ASSERT_GT(width, 104u);

    // The text did not change, and still it is fitted.
    group->SetLabel(caption, false, false, true);
    CArea2::GetTextSize(caption, width, height, group->GetFont());
    EXPECT_LE(width, 104u);
    EXPECT_GT(width, 0u);

    // A short text goes back to the construction size, not the fitted one.
    group->SetLabel("ab", false, false, true);
    // Comparing the font itself with the one the host returns for the default size shows that the
    // size was really restored, and not merely enlarged a little.
    EXPECT_EQ(group->GetFont(), CToolkitHost::Get().Font(group->GetFontName(), CArea2::c_default_font_size, 0));

    // Translation goes through the language table.
    group->SetLabel("progress", true, false, false);
    EXPECT_EQ(group->GetLabel(), CApp::Translate("progress", false));
}

// For a 300x120 group the rectangle starts at (6, 14) and measures 288x101. That leaves 300 - 6 -
// 288 = 6 pixels on the right and 120 - 14 - 101 = 5 below.
TEST_F(AreaGroupImage, GroupClientRectangle) {
    CAreaGroup group(m_root.get(), 300, 120);
    EXPECT_EQ(group.GetClientRect(), MakeRect(6, 14, 288, 101));
}

// --- image ---

TEST_F(AreaGroupImage, ImageMouseHooksAreHandledOnlyWithACallback) {
    CAreaImage* image = Place(new CAreaImage(m_root.get(), COrvelImage(10, 10, CColour8(9, 9, 9, 255)), false));
    SWidgetCalls calls;
    // Calls the four hooks directly, without routing through the root. The flag is cleared before
    // each call, so a true from one hook cannot pass for the answer of the next.
    const auto fire = [image]() {
        std::vector<bool> handled(4, false);
        bool flag = false;
        image->OnMouseDown(CPoint(1, 1), mbLeft, flag);
        handled[0] = flag;
        flag = false;
        image->OnMouseUp(CPoint(1, 1), flag);
        handled[1] = flag;
        flag = false;
        image->OnMouseClick(CPoint(1, 1), mbLeft, flag);
        handled[2] = flag;
        flag = false;
        image->OnMouseDblClick(CPoint(1, 1), mbLeft, flag);
        handled[3] = flag;
        return handled;
    };
    EXPECT_EQ(fire(), std::vector<bool>(4, false));
    EXPECT_TRUE(calls.calls.empty());

    image->SetOnDown(&calls, SWidgetCalls::Record<0>);
    image->SetOnUp(&calls, SWidgetCalls::Record<1>);
    image->SetOnClick(&calls, SWidgetCalls::Record<2>);
    // The double-click is bound to recorder 6, which logs "change". That is why the list below
    // ends with that word, and the order of the list is the order of the calls.
    image->SetOnDblClick(&calls, SWidgetCalls::Record<6>);
    EXPECT_EQ(fire(), std::vector<bool>(4, true));
    EXPECT_EQ(calls.Take(), (std::vector<std::string>{"down", "up", "click", "change"}));
}

TEST_F(AreaGroupImage, ImagePaintsUnscaledOrStretchedAndDimmed) {
    const CColour8 red(200, 0, 0, 255);
    CAreaImage* image = Place(new CAreaImage(m_root.get(), COrvelImage(10, 10, red), false));
    // The brush is fully transparent, so whatever the picture does not cover stays clear.
    // Undimmed, the 10x10 picture covers (5, 5) but not (50, 50) in the 100x100 area.
    EXPECT_EQ(image->GetColourBrush(), CColour8(0u));
    COrvelImage painted = Paint(*image);
    EXPECT_EQ(painted.GetPixel(5, 5), red);
    EXPECT_EQ(painted.GetPixel(50, 50), CColour8(0u));

    image->Validate(true);
    // Dimming also stretches the picture over the area: (50, 50) was clear and now holds about 200
    // * 0.5 = 100 red, with 2 allowed for rounding. Alpha stays at 255.
    image->SetDim(0.5f);
    EXPECT_TRUE(image->IsInvalid());
    painted = Paint(*image);
    const CColour8 dimmed = painted.GetPixel(50, 50);
    EXPECT_NEAR(dimmed.GetRed(), 100, 2);
    EXPECT_EQ(dimmed.GetAlpha(), 255);

    // Clears the flag first, so that the check shows an unchanged dim value causing no repaint.
    // Going back to 1.0 then returns to the unscaled picture.
    image->Validate(true);
    image->SetDim(0.5f);
    EXPECT_FALSE(image->IsInvalid());
    image->SetDim(1.0f);
    EXPECT_EQ(Paint(*image).GetPixel(50, 50), CColour8(0u));

    // Fit stretches without dimming.
    CAreaImage* fitted = Place(new CAreaImage(m_root.get(), COrvelImage(10, 10, red), true));
    // With fit the area starts at the picture's own 10x10, so it has to be enlarged before
    // stretching can be seen. Pixel (30, 30) lies outside the original picture, and its exact red
    // shows the dim value has no effect here.
    fitted->SetWidthAndHeight(40, 40, false);
    fitted->SetDim(0.5f);
    EXPECT_EQ(Paint(*fitted).GetPixel(30, 30), red);
}

TEST_F(AreaGroupImage, ImageSetImageResizesOnlyOnADifferentImage) {
    const COrvelImage picture(10, 10, CColour8(5, 5, 5, 255));
    CAreaImage* image = Place(new CAreaImage(m_root.get(), picture, false));
    image->Validate(true);
    // Setting the same picture again must leave the area valid and 100 wide, although the picture
    // is just 10 wide.
    image->SetImage(picture);
    EXPECT_FALSE(image->IsInvalid());
    EXPECT_EQ(image->GetWidth(), 100u);

    // A different picture sets the area's size to its own, even though the area was built without
    // fit.
    image->SetImage(COrvelImage(30, 20, CColour8(6, 6, 6, 255)));
    EXPECT_TRUE(image->IsInvalid());
    EXPECT_EQ(image->GetWidth(), 30u);
    EXPECT_EQ(image->GetHeight(), 20u);

    // An empty picture: nothing drawn, no crash.
    image->SetImage(COrvelImage());
    EXPECT_EQ(image->GetWidth(), 0u);
    CAreaImage empty(m_root.get(), COrvelImage(), false);
    // Dimming would stretch the picture, which has no pixels to stretch. All 100 * 100 pixels must
    // stay clear.
    empty.SetDim(0.3f);
    EXPECT_EQ(Count(Paint(empty), CColour8(0u)), 100u * 100u);
}

TEST_F(AreaGroupImage, ImageHandsAChildItsPieceOfThePicture) {
    // Each pixel stores its own x in red and y in green, so a copied pixel tells where it came
    // from. Coordinates stay below 100 and fit a byte.
    COrvelImage picture(100, 100, CColour8(0u));
    for (unsigned y = 0; y < 100; ++y) {
        for (unsigned x = 0; x < 100; ++x) {
            picture.SetPixel(x, y, CColour8(static_cast<unsigned char>(x), static_cast<unsigned char>(y), 7, 255));
        }
    }
    CAreaImage* image = Place(new CAreaImage(m_root.get(), picture, false), 0, 0);
    auto* child = new CArea2(image, true, 10u, 10u);
    child->SetRect(MakeRect(20, 30, 10, 10));
    image->AddArea(child, false);
    // The child sits at (20, 30), so its pixel (0, 0) must come from (20, 30) of the picture and
    // its last pixel (9, 9) from (29, 39).
    image->CopyBackground(child);
    EXPECT_EQ(child->GetImage().GetPixel(0, 0), CColour8(20, 30, 7, 255));
    EXPECT_EQ(child->GetImage().GetPixel(9, 9), CColour8(29, 39, 7, 255));

    // The whole tree paints the same piece behind the child.
    COrvelImage screen(800, 600, CColour8());
    CTextureAdapter view(screen);
    // The image lies at the root's origin, so screen and picture coordinates agree. Pixel (25, 35)
    // falls inside the child.
    m_root->PaintRecursive(view, CPoint(), true);
    EXPECT_EQ(screen.GetPixel(25, 35), CColour8(25, 35, 7, 255));
}

// --- progress bar ---

TEST_F(AreaGroupImage, ProgressBarClampsAndFillsInProportion) {
    CAreaProgressBar* bar = Place(new CAreaProgressBar(m_root.get()));
    EXPECT_EQ(bar->GetLabel(), CApp::Translate("progress", true));
    EXPECT_EQ(bar->GetMin(), 0.0f);
    EXPECT_EQ(bar->GetMax(), 1.0f);
    // Values outside 0 to 1 go to the nearer end. NaN compares false with every number, so plain
    // comparisons could let it through; it has to come out as 0.
    const struct {
        float in;
        float out;
    } cases[] = {{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {std::nanf(""), 0.0f}};
    for (const auto& c : cases) {
        bar->SetPosition(c.in);
        EXPECT_EQ(bar->GetPosition(), c.out) << c.in;
    }

    bar->SetPosition(0.5f);
    // The bar image is read directly rather than through a paint, so it has to be drawn first.
    // Half of 200 columns is 100: columns 0 to 99 are filled and column 100 is the first clear
    // one.
    bar->PaintBar();
    const COrvelImage& image = bar->GetBarImage();
    ASSERT_EQ(image.GetWidth(), 200);
    ASSERT_EQ(image.GetHeight(), 40);
    EXPECT_NE(image.GetPixel(50, 20).GetAlpha(), 0);
    EXPECT_NE(image.GetPixel(99, 20).GetAlpha(), 0);
    EXPECT_EQ(image.GetPixel(100, 20).GetAlpha(), 0);
    EXPECT_EQ(image.GetPixel(150, 20).GetAlpha(), 0);

    // Drawing again at 0 must also wipe the earlier fill, not just add nothing to it.
    bar->SetPosition(0.0f);
    bar->PaintBar();
    EXPECT_EQ(bar->GetBarImage().GetPixel(50, 20).GetAlpha(), 0);
}

TEST_F(AreaGroupImage, ProgressBarRepaintsOnlyOnAChange) {
    CAreaProgressBar* bar = Place(new CAreaProgressBar(m_root.get()));
    // Clears the flag left by construction, so that the following check sees the position change
    // alone.
    bar->Validate(true);
    bar->SetPosition(0.3f);
    EXPECT_TRUE(bar->IsInvalid());
    bar->Validate(true);
    bar->SetPosition(0.3f);
    EXPECT_FALSE(bar->IsInvalid());
    bar->SetLabel(bar->GetLabel());
    EXPECT_FALSE(bar->IsInvalid());
    bar->SetLabel("");
    EXPECT_TRUE(bar->IsInvalid());
    // Nothing is compared here; painting with an empty label just has to complete.
    Paint(*bar);
}

// --- swatch ---

TEST_F(AreaGroupImage, SwatchLabels) {
    CAreaSwatch swatch(m_root.get());
    // A leading "clr_" in either case is dropped, which can leave an empty label. Without the
    // underscore, or with the prefix further in, the text stays whole.
    const struct {
        const char* in;
        const char* shown;
    } cases[] = {{"CLR_red", "red"},
                 {"clr_", ""},
                 {"ab", "ab"},
                 {"Clr_Deep Blue", "Deep Blue"},
                 {"colour", "colour"},
                 {"clr", "clr"},
                 {"xclr_red", "xclr_red"}};
    for (const auto& c : cases) {
        swatch.SetLabel(c.in);
        EXPECT_EQ(swatch.GetLabel(), c.shown) << c.in;
    }
}

TEST_F(AreaGroupImage, SwatchTakesThePenAndSwallowsPressesWhileDisabled) {
    m_root->SetColourBrush(CColour8(4, 5, 6, 255));
    CAreaSwatch* swatch = Place(new CAreaSwatch(m_root.get()));
    // The swatch takes its pen from the root's brush.
    EXPECT_EQ(swatch->GetColourPen(), CColour8(4, 5, 6, 255));
    EXPECT_EQ(swatch->GetFontSize(), 11u);
    ASSERT_NE(CToolkitPages::i_glyph_man.Get("display", "swatch", 32).GetWidth(), 0);

    swatch->OnResize();
    // Changing the pen must also recolour the swatch image already built by OnResize. The colour
    // has to span at least 90 of the 100 columns.
    swatch->SetColourPen(CColour8(250, 0, 0, 255));
    EXPECT_GE(Extent(swatch->GetSwatchImage(), CColour8(250, 0, 0, 255)).GetWidth(), 90);
    EXPECT_EQ(Paint(*swatch).GetPixel(50, 50), CColour8(250, 0, 0, 255));

    SWidgetCalls calls;
    swatch->SetOnClick(&calls, SWidgetCalls::Record<2>);
    swatch->SetOnDblClick(&calls, SWidgetCalls::Record<6>);
    bool handled = false;
    // A double-click runs its callback, logged as "change", yet leaves the event unhandled. The
    // press after it runs the click callback and is handled.
    swatch->OnMouseDblClick(CPoint(), mbLeft, handled);
    EXPECT_FALSE(handled);
    swatch->OnMouseDown(CPoint(), mbLeft, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(calls.Take(), (std::vector<std::string>{"change", "click"}));

    swatch->SetEnabled(false);
    handled = false;
    // While disabled, the press is still marked as handled so that it goes no further, but neither
    // callback runs.
    swatch->OnMouseDown(CPoint(), mbLeft, handled);
    swatch->OnMouseDblClick(CPoint(), mbLeft, handled);
    EXPECT_TRUE(handled);
    EXPECT_TRUE(calls.calls.empty());
}

// A swatch's name lies on its colour, which the library chose: black on
// pale colours, white on dark ones, whatever the font colour.
TEST_F(AreaGroupImage, SwatchNamesReadOnTheirColour) {
    CAreaSwatch* swatch = Place(new CAreaSwatch(m_root.get()));
    // The font colour stays white throughout, so the rows expecting black fail if the swatch uses
    // it for the name.
    swatch->SetColourFont(CColour8(255, 255, 255, 255));
    swatch->SetLabel("Lavender");
    swatch->OnResize();
    const CColour8 black(0, 0, 0, 255);
    const CColour8 white(255, 255, 255, 255);
    const struct {
        CColour8 pen;
        CColour8 text;
    } cases[] = {{CColour8(255, 255, 192, 255), black},
                 {CColour8(230, 230, 250, 255), black},
                 {CColour8(255, 255, 255, 255), black},
                 {CColour8(0, 0, 128, 255), white},
                 {CColour8(128, 0, 0, 255), white}};
    for (const auto& c : cases) {
        swatch->SetColourPen(c.pen);
        const COrvelImage painted = Paint(*swatch);
        // More than five pixels of the exact text colour are enough, because glyph edges may be
        // blended with the background. The pen value names the failing row.
        EXPECT_GT(Count(painted, c.text), 5u) << c.pen.GetUnsigned();
    }
}

// --- window base ---

TEST_F(AreaGroupImage, WindowStoresTheReturnWindowBeforeCallingBack) {
    CWindow window(m_root.get(), 400, 300);
    EXPECT_EQ(window.GetReturnToWindow(), 13);
    // Without a callback the value must still be stored.
    window.SetReturnToWindowAndDoCallback(4);
    EXPECT_EQ(window.GetReturnToWindow(), 4);

    SGroupImageCalls calls;
    window.SetOnChange(&calls, SGroupImageCalls::Window);
    // The window holds 4 at this point. A callback made before storing would record 4 instead of
    // 13.
    window.SetReturnToWindowAndDoCallback(13);
    EXPECT_EQ(calls.windows, std::vector<TWindow>{13});
}

} // namespace area_group_image_test
