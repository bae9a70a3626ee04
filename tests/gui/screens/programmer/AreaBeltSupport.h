// The wheel belt's kit: the real engine with the factory personalities, a
// fixture type file of the test's own (colour, multi-colour, gobo, prism
// and macro wheels, a 20-slot wheel, a type without wheels) and the shipped
// gobo libraries below a program folder in the test's HOME, the GUI's root
// mirror bound to it and pumped by hand, and belts placed on a top area.
#pragma once

#include "gui/screens/ScreenTestSupport.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/personality/PersLibraryEndToEnd.h"

#include "app/Arg.h"
#include "base/Colour16.h"
#include "engine/matrix/PatternManager.h"
#include "engine/matrix/PatternPage.h"
#include "engine/personality/Personality.h"
#include "gui/screens/programmer/AreaBelt.h"
#include "gui/toolkit/GlyphManager.h"
#include "proxy/fixture/PrxGoboManager.h"
#include "proxy/personality/PrxPersonality.h"

#include <fstream>
#include <memory>
#include <string>

// Prepares a new program folder, engine and top area for each test, then drives belts through the
// area tree. A test takes a mirrored personality from Type, hands it to a belt made by Belt, sends
// input with Press, Move, Release and Wheel, and lets Frames move the scroll. Repaint puts the
// tree into m_screen, where tests compare crops. The belts read gobos and patterns through the
// mirror root, so engine changes have to be pumped across before a belt can show them.
class CAreaBeltTest : public CPersLibraryEndToEnd {
public:
    static void SetUpTestSuite() {
        CScreenTest::SetUpTestSuite();
        // The glyph manager is static and outlives a suite, so a second suite in the same process
        // finds it filled and skips the load.
        if (CToolkitPages::i_glyph_man.GetCount() == 0) {
            CToolkitPages::i_glyph_man.Load(ShippedGlyphs());
        }
    }
    // Takes the folder beside the one the variable names: /res/fonts gives /res/glyphs. The
    // variable must be set, as a path can't be built from a null pointer, and must not end in a
    // slash, or the parent would be the fonts folder itself.
    static std::filesystem::path ShippedGlyphs() {
        return std::filesystem::path(std::getenv("LANTARA_TEST_FONTS")).parent_path() / "glyphs";
    }

protected:
    void SetUp() override {
        CPersLibraryEndToEnd::SetUp();
        // The gobo libraries come from the program's folder.
        m_program = m_home / "bin";
        m_platform->DeterminePaths(m_home.string(), (m_program / "LantaraPro").string(), "LantaraPro");
        // The recursive copy below creates the gobo folder but not its parents, so glyphs has to
        // exist first.
        std::filesystem::create_directories(m_program / "glyphs");
        // Tests rename and overwrite files below this copy; the shipped libraries stay as they
        // are.
        std::filesystem::copy(TestDataPath("../../resources/glyphs/gobo"), m_program / "glyphs" / "gobo",
                              std::filesystem::copy_options::recursive);
        // The stream is a temporary that closes at the end of this statement, so the whole file is
        // on disk before the engine starts. It doesn't create folders: Factory must be there
        // already.
        std::ofstream(m_engine->GetPersonalityManager()->GetPath() / "Factory" / "Beltworks.xml") << c_file;
        StartMirror();
        m_engine->StartUp();
        Run();
        m_top = std::make_unique<CArea2>(nullptr, false, 1920u, 1080u);
        m_top->SetVisible(true);
        m_screen = COrvelImage(1920, 1080, CColour8(0, 0, 0, 255));
    }
    // The belts were built with the root's pointer, so the area goes before the base class takes
    // down the rest.
    void TearDown() override {
        m_top.reset();
        CPersLibraryEndToEnd::TearDown();
    }

    // The mirrored fixture type of that maker and model, its library loaded.
    CPrxPersonality Type(const std::string& maker, const std::string& model) {
        // Looks the maker up by label, and the first match wins. The engine's fixture type is
        // written out as text and parsed against the mirror, so the result refers to mirrored
        // objects instead of the engine's own.
        for (unsigned m = 0; m < Engine()->GetCount(); ++m) {
            CPersManufacturer* twin = Engine()->GetItem(m);
            if (twin->GetLabel() != maker) {
                continue;
            }
            // Manufacturers load on demand, so a second call for the same maker skips this step.
            if (twin->GetState() != pmsLoaded) {
                Load(m);
            }
            CPrxPersonality mirror;
            mirror.Parse(CPersonality(twin, twin->GetItem(model), nullptr).ToString(), Mirror(), twin->GetUser());
            return mirror;
        }
        // An unknown maker gives an empty personality rather than a failure; the tests notice it
        // by their slot counts.
        return CPrxPersonality();
    }
    CPrxPersonality Spot() { return Type("Beltworks", "Belt Spot"); }

    // A belt of the attribute on the top area at that rectangle, shown.
    CAreaBelt* Belt(TAttribute attribute, int width = 100, int height = 300, int left = 0, int top = 0) {
        // The tests never delete the belt. They keep the plain pointer and take it off the area
        // with RemoveArea when a later belt needs the same place.
        auto* belt = new CAreaBelt(m_top.get(), m_root.get(), attribute);
        m_top->AddArea(belt, false);
        CRect rect;
        rect.Init(left, top, width, height);
        belt->SetRect(rect);
        return belt;
    }
    void Repaint() {
        // The view covers m_screen, which is as large as the top area, so screen points and image
        // pixels match. The next call paints into the same image, so a picture to compare with
        // later has to be cropped first.
        CTextureAdapter view(m_screen);
        m_top->PaintRecursive(view, CPoint(), true);
    }
    // Input through the tree, at a point of the screen.
    bool Press(const CPoint& point, TMouseButton button = mbLeft) {
        // Starts as false, so a true result means that something in the tree took the event.
        bool handled = false;
        m_top->MouseDown(0, point, button, handled);
        return handled;
    }
    bool Release(const CPoint& point) {
        bool handled = false;
        m_top->MouseUp(0, point, handled);
        return handled;
    }
    void Move(const CPoint& point) { m_top->MouseMove(0, point); }
    bool Wheel(const CPoint& point, int delta) {
        bool handled = false;
        m_top->MouseWheel(0, point, delta, handled);
        return handled;
    }
    // Frames of the toolkit timer.
    void Frames(int count) {
        // Tests count these steps, not seconds. As the scroll halves its distance each time, even
        // 4870 pixels settle in 13 steps, well within the 30 that the longest test asks for.
        for (int i = 0; i < count; ++i) {
            m_top->Timer(0.025f);
        }
    }
    // Pattern pages of the engine, each with `patterns` patterns, mirrored.
    void PatternPages(unsigned pages, unsigned patterns) {
        CPatternManager* manager = m_engine->GetPatternManager();
        for (unsigned p = 0; p < pages; ++p) {
            CPatternPage* page = manager->Add(-1, false, false);
            for (unsigned i = 0; i < patterns; ++i) {
                // The types cycle through 0, 1, 2, so a page of two patterns holds types 0 and 1.
                page->Add(static_cast<TPatternType>(i % 3), false);
            }
        }
        // Pumped once after the last page, so the mirror has the pages and patterns when the
        // caller reads it.
        Run();
    }

    // The tests count on this order. In Belt Spot, colour slot 3 carries two colours, the third
    // gobo tag names no gobo, and the prism slots have 1, 3 and 5 facets. The macro part has
    // ranges instead of slots, the first of them a Control range. Tall Wheel has 20 slots of two
    // values each, and Plain has nothing a colour belt could show. Moving or adding a slot shifts
    // the expected indices.
    static constexpr const char* c_file = R"(<?xml version="1.0" encoding="UTF-8" standalone="no" ?>
<personalities>
    <manufacturer label="Beltworks" revision="1">
        <model label="Belt Spot" class="Yoke spot">
            <changelogs />
            <part attribute="Dimmer">
                <range function="Control" offset="0">0,255</range>
            </part>
            <part attribute="Colour">
                <slot><colour>0xFF0000</colour><range function="On" offset="1">0,9</range></slot>
                <slot><colour>0x00FF00</colour><range function="On" offset="1">10,19</range></slot>
                <slot><colour>0x0000FF</colour><range function="On" offset="1">20,29</range></slot>
                <slot><colour>0xFF0000</colour><colour>0x0000FF</colour><range function="On" offset="1">30,39</range></slot>
                <slot><colour>0xFFFFFF</colour><range function="On" offset="1">40,49</range></slot>
            </part>
            <part attribute="Gobo">
                <slot><gobo>STD_OPEN</gobo><range function="On" offset="2">0,9</range></slot>
                <slot><gobo>NO_05</gobo><range function="On" offset="2">10,19</range></slot>
                <slot><gobo>UNKNOWN_GOBO</gobo><range function="On" offset="2">20,29</range></slot>
            </part>
            <part attribute="Prism">
                <slot><prism>1</prism><range function="On" offset="3">0,9</range></slot>
                <slot><prism>3</prism><range function="On" offset="3">10,19</range></slot>
                <slot><prism>5</prism><range function="On" offset="3">20,29</range></slot>
            </part>
            <part attribute="Macro">
                <range function="Control" offset="4">0,9</range>
                <range function="On" offset="4">10,19</range>
                <range function="On" offset="4">20,29</range>
                <range function="On" offset="4">30,39</range>
            </part>
        </model>
        <model label="Tall Wheel" class="Colour changer">
            <changelogs />
            <part attribute="Colour">
                <slot><colour>0xFF0000</colour><range function="On" offset="0">0,1</range></slot>
                <slot><colour>0x00FF00</colour><range function="On" offset="0">2,3</range></slot>
                <slot><colour>0x0000FF</colour><range function="On" offset="0">4,5</range></slot>
                <slot><colour>0xFFFF00</colour><range function="On" offset="0">6,7</range></slot>
                <slot><colour>0x00FFFF</colour><range function="On" offset="0">8,9</range></slot>
                <slot><colour>0xFF00FF</colour><range function="On" offset="0">10,11</range></slot>
                <slot><colour>0x800000</colour><range function="On" offset="0">12,13</range></slot>
                <slot><colour>0x008000</colour><range function="On" offset="0">14,15</range></slot>
                <slot><colour>0x000080</colour><range function="On" offset="0">16,17</range></slot>
                <slot><colour>0x808000</colour><range function="On" offset="0">18,19</range></slot>
                <slot><colour>0x008080</colour><range function="On" offset="0">20,21</range></slot>
                <slot><colour>0x800080</colour><range function="On" offset="0">22,23</range></slot>
                <slot><colour>0x404040</colour><range function="On" offset="0">24,25</range></slot>
                <slot><colour>0x808080</colour><range function="On" offset="0">26,27</range></slot>
                <slot><colour>0xC0C0C0</colour><range function="On" offset="0">28,29</range></slot>
                <slot><colour>0xFF8000</colour><range function="On" offset="0">30,31</range></slot>
                <slot><colour>0x80FF00</colour><range function="On" offset="0">32,33</range></slot>
                <slot><colour>0x0080FF</colour><range function="On" offset="0">34,35</range></slot>
                <slot><colour>0xFF0080</colour><range function="On" offset="0">36,37</range></slot>
                <slot><colour>0x8000FF</colour><range function="On" offset="0">38,39</range></slot>
            </part>
        </model>
        <model label="Plain" class="Dimmer">
            <changelogs />
            <part attribute="Dimmer">
                <range function="Control" offset="0">0,255</range>
            </part>
        </model>
    </manufacturer>
</personalities>
)";

    // Root of the copied resources; the sound tests add an audio folder to it.
    std::filesystem::path m_program;
    std::unique_ptr<CArea2> m_top;
    COrvelImage m_screen;
};

// Records the belts' change callbacks: the index at each call.
struct SBeltCalls {
    std::vector<unsigned> indices;
    static void Record(void* user, CArea2* sender) {
        // Both casts are unchecked: user has to be the recorder given to SetOnChange and sender a
        // CAreaBelt. The index is read during the call, so the list shows whether the belt had
        // already changed when it called back.
        static_cast<SBeltCalls*>(user)->indices.push_back(static_cast<CAreaBelt*>(sender)->GetIndex());
    }
    std::vector<unsigned> Take() {
        // Swapping leaves the list empty, so the next Take returns only later calls.
        std::vector<unsigned> taken;
        taken.swap(indices);
        return taken;
    }
};
