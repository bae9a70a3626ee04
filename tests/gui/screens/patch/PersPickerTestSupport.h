// The personality picker's test set-up: the screen kit's fonts and skin, a
// real engine root reading the tests' own library from its data folder, the
// real root proxy pumped by hand (loader threads included), the main
// frame's selection cleaner, and input through the area tree.
#pragma once

#include "app/AppTestSupport.h"
#include "gui/screens/ScreenTestSupport.h"
#include "gui/screens/console/AreaCleanerLantaraPro.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/MirrorPump.h"
#include "proxy/personality/PersPickerLibrary.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersModel.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// Runs a test engine and its proxy side by side and lets tests drive an area tree as a user would.
// SetUp writes the library, starts the engine, pumps until the mirrors are quiet and only then
// builds the tree. From there a test sends input through m_top, calls Pump to carry the effects
// across and repaint, and reads the areas, the mirrors or the recorded commands. The skin, its
// listener and the poll time are global state, so TearDown must put them back.
class CPersPickerTest : public CAppEnvironment {
public:
    // This class does not derive from CScreenTest, so GoogleTest would not run that suite's set-up
    // by itself; it is forwarded here.
    static void SetUpTestSuite() { CScreenTest::SetUpTestSuite(); }

protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        CPrxPersManufacturer::i_poll_time = 0.0f;
        m_skin = CToolkitPages::i_skin_man.GetSkin();
        CToolkitPages::i_skin_man.SetSkin(CScreenTest::c_skin);
        // The listener captures this fixture. TearDown replaces it with an empty one, or a later
        // skin request would reach a destroyed object.
        CScreenSkin::SetListener([this](const std::string& name) { ++m_skin_asked[name]; });
        m_engine = std::make_unique<CTestEngine>();
        // The library and the files from Extend must be on disk before StartUp.
        WritePersPickerLibrary(m_engine->GetPersonalityManager()->GetPath());
        Extend(m_engine->GetPersonalityManager()->GetPath());
        m_root = std::make_unique<CProxyLantara>(m_engine.get());
        m_engine->SetProxy(m_root.get());
        m_pump = std::make_unique<CMirrorPump>(*m_engine, *m_root);
        // Splits each macro on its way to the engine into single items, so SentLoads can count
        // them one by one.
        m_pump->on_to_engine = [this](const CCmdMacro& macro) {
            for (const CCmdItem& item : ItemsOf(macro)) {
                m_sent.push_back(item);
            }
        };
        m_engine->StartUp();
        m_pump->Run();
        m_top = std::make_unique<CArea2>(nullptr, false, 1920u, 1080u);
        m_top->SetVisible(true);
        m_cleaner = std::make_unique<CAreaCleanerLantaraPro>(m_top.get(), m_root.get());
        m_screen = COrvelImage(1920, 1080, CColour8(0, 0, 0, 255));
        // Drops the commands of the start itself, so a test counts only what it caused.
        m_sent.clear();
    }
    void TearDown() override {
        // Goes from the users to the used: the cleaner and the areas, then the pump, which works
        // on both engine and proxy. The engine lets go of the proxy before that is destroyed, and
        // the proxy, built on the engine's pointer, goes before the engine.
        m_cleaner.reset();
        m_top.reset();
        m_pump.reset();
        m_engine->SetProxy(nullptr);
        m_root.reset();
        m_engine.reset();
        CScreenSkin::SetListener({});
        CToolkitPages::i_skin_man.SetSkin(m_skin);
        CPrxPersManufacturer::i_poll_time = 0.0f;
        CAppEnvironment::TearDown();
    }
    // Further files a test writes beside the shared library before start.
    virtual void Extend(const std::filesystem::path& library) { (void)library; }

    CPrxPersManager* Library() const { return m_root->GetPersonalityManager(); }
    CPrxPersManufacturer* Maker(unsigned i) const { return Library()->GetItem(i); }

    // The mirrors until quiet, the toolkit timer and a repaint.
    void Pump(float timer = 0.0f) {
        // The order matters: mirrors first, then the timer, then the paint, so the areas draw what
        // has just arrived.
        m_pump->Run();
        m_top->Timer(timer);
        CTextureAdapter view(m_screen);
        m_top->PaintRecursive(view, CPoint(), false);
    }
    // The loads the GUI sent to the manufacturer at that position since the
    // last call; clears the record.
    unsigned SentLoads(unsigned index) {
        unsigned count = 0;
        for (const CCmdItem& item : m_sent) {
            count += item.GetRecepient() == TCmdRecepient::PersManufacturer && item.GetCommand() == TCmdCommand::Load &&
                     item.GetIndex() == static_cast<int>(index);
        }
        // This empties the record of every command, not only the loads counted here, so look at
        // other commands first.
        m_sent.clear();
        return count;
    }

    // A press and release on the middle of a list row, through the tree.
    void ClickRow(CAreaGrid* grid, unsigned row, unsigned column = 0) {
        const CPoint at = RowPoint(grid, row, column);
        bool handled = false;
        m_top->MouseDown(0, at, mbLeft, handled);
        // The flag is cleared between the two events, so the release is not taken as already
        // handled by the press.
        handled = false;
        m_top->MouseUp(0, at, handled);
    }
    // A full click comes first, then the double-click event, with no second release after it.
    void DoubleClickRow(CAreaGrid* grid, unsigned row) {
        ClickRow(grid, row);
        bool handled = false;
        m_top->MouseDblClick(0, RowPoint(grid, row, 0), mbLeft, handled);
    }
    static CPoint RowPoint(CAreaGrid* grid, unsigned row, unsigned column) {
        const CRect rect = grid->GetRectAbsolute();
        const CRect cell = grid->GetCellRect(column, static_cast<int>(row));
        // Worked out by hand from caption, row height and scroll. With a caption of 20, rows of 24
        // and no scroll, row 2 gives 20 + 2 + 48 + 12 = 82; scrolled by 24 it gives 58.
        const int y = static_cast<int>(grid->GetCaptionHeight()) + 2 + static_cast<int>(row) * grid->GetRowHeight() -
                      grid->GetScroll() + grid->GetRowHeight() / 2;
        return CPoint(rect.GetLeft() + cell.GetLeft() + static_cast<int>(cell.GetWidth()) / 2 + 4, rect.GetTop() + y);
    }
    void Click(CArea2* area) {
        bool handled = false;
        m_top->MouseDown(0, Middle(area), mbLeft, handled);
        handled = false;
        m_top->MouseUp(0, Middle(area), handled);
    }
    static CPoint Middle(CArea2* area) {
        const CRect rect = area->GetRectAbsolute();
        return CPoint(rect.GetLeft() + static_cast<int>(rect.GetWidth()) / 2,
                      rect.GetTop() + static_cast<int>(rect.GetHeight()) / 2);
    }
    bool KeyDown(int key) {
        bool handled = false;
        m_top->KeyDown(key, handled);
        return handled;
    }
    bool KeyUp(int key) {
        bool handled = false;
        m_top->KeyUp(key, handled);
        return handled;
    }
    bool Key(int key) {
        const bool down = KeyDown(key);
        // KeyUp stands first on purpose: the other way round, an unhandled press would skip the
        // release and leave the key down.
        return KeyUp(key) && down;
    }
    bool Type(const std::string& text) {
        bool handled = false;
        m_top->TextInput(text, handled);
        return handled;
    }
    unsigned SkinAsked(const std::string& name) const {
        // Looks up without inserting: operator[] would add an entry and could not be used in a
        // const method.
        const auto found = m_skin_asked.find(name);
        return found == m_skin_asked.end() ? 0u : found->second;
    }

    std::unique_ptr<CTestEngine> m_engine;
    std::unique_ptr<CProxyLantara> m_root;
    std::unique_ptr<CMirrorPump> m_pump;
    std::unique_ptr<CArea2> m_top;
    std::unique_ptr<CAreaCleanerLantaraPro> m_cleaner;
    COrvelImage m_screen;
    std::vector<CCmdItem> m_sent;
    std::map<std::string, unsigned> m_skin_asked;
    std::string m_skin;
};
