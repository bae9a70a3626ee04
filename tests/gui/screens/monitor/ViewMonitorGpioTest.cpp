// The GPIO monitor against engine device objects and their mirrors: rows,
// port cells, captions and widths, and which reports repaint what.

#include "gui/screens/ScreenTestSupport.h"

#include "base/NotifyCode.h"
#include "engine/device/Core.h"
#include "engine/device/CoreManager.h"
#include "gui/screens/monitor/ViewMonitorGpio.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/device/PrxCoreManager.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace view_monitor_gpio_test {

struct SShown {
    std::string text;
    CColour8 colour;
    size_t images = 0;
    unsigned glyph_width = 0;
};

class ViewMonitorGpioTest : public CScreenTest {
protected:
    // The device glyphs are the shipped ones.
    static void SetUpTestSuite() {
        CScreenTest::SetUpTestSuite();
        if (CToolkitPages::i_glyph_man.GetItem("device") == nullptr) {
            CToolkitPages::i_glyph_man.Load(ShippedGlyphs());
        }
    }
    // Where every screen test of this program reads its glyphs.
    static std::filesystem::path ShippedGlyphs() {
        return std::filesystem::path(std::getenv("LANTARA_TEST_FONTS")).parent_path() / "glyphs";
    }
    static const CColour8& Unset() {
        static const CColour8 colour(1, 2, 3, 4);
        return colour;
    }
    // The device class of that type name, as discovery makes it.
    CCore* AddDevice(const char* type, const char* address) {
        auto owned = CCoreManager::CreateDevice(type, m_engine->GetCoreManager(), nullptr, CIpAddress(address));
        CCore* core = owned.get();
        m_engine->GetCoreManager()->Add(std::move(owned));
        m_engine->GetCoreManager()->Notify(ncList);
        Settle();
        return core;
    }
    void SetInput(CCore* core, unsigned gpi, bool on) {
        unsigned char values[16] = {};
        for (unsigned i = 0; i < core->GetNumberOfGpi(); ++i) {
            values[2 * i + 1] = static_cast<unsigned char>(core->GetGpiValue(i));
        }
        values[2 * gpi + 1] = on ? 1 : 0;
        core->SetGpiInternal(values, static_cast<unsigned char>(2 * core->GetNumberOfGpi()));
        Settle();
    }
    CViewMonitorGpio* Monitor(int width = 1200, int height = 500) {
        auto* monitor = Place(new CViewMonitorGpio(m_top.get(), m_root.get()), 0, 0, width, height);
        monitor->ShowInput(true);
        monitor->ShowOutput(true);
        monitor->SetVisible(false);
        monitor->SetVisible(true);
        Pump();
        return monitor;
    }
    static SShown Cell(CViewMonitorGpio* monitor, CAreaGrid* grid, unsigned column, unsigned row) {
        SShown shown;
        shown.colour = Unset();
        bool selected = false;
        std::vector<COrvelImage> images;
        monitor->OnGetCell(grid, column, row, shown.text, shown.colour, selected, images);
        shown.images = images.size();
        shown.glyph_width = images.empty() ? 0u : images[0].GetWidth();
        return shown;
    }
    static std::string Caption(CViewMonitorGpio* monitor, CAreaGrid* grid, unsigned column) {
        std::string text;
        monitor->OnGetCaption(grid, column, text);
        return text;
    }
};

TEST_F(ViewMonitorGpioTest, NoDevicesGiveCaptionsAndNoRows) {
    CViewMonitorGpio* monitor = Monitor();
    EXPECT_EQ(monitor->GetInputBar()->GetLabel(), "GPI MONITOR");
    EXPECT_EQ(monitor->GetOutputBar()->GetLabel(), "GPO MONITOR");
    for (CAreaGrid* grid : {monitor->GetInputGrid(), monitor->GetOutputGrid()}) {
        EXPECT_EQ(grid->GetRows(), 0u);
        EXPECT_EQ(grid->GetColumns(), 9u);
        EXPECT_EQ(Caption(monitor, grid, 0), "DEVICES");
        EXPECT_EQ(Cell(monitor, grid, 1, 0).text, "");
    }
    // Clearing has nothing to clear.
    monitor->FlushHistory();
    EXPECT_EQ(monitor->GetInputGrid()->GetRows(), 0u);
}

TEST_F(ViewMonitorGpioTest, PortCellsByDevice) {
    CCore* bramble = AddDevice("Bramble2", "127.0.0.23:5000");
    AddDevice("Vennix2", "127.0.0.22:5000");
    AddDevice("Trellis", "127.0.0.21:5000");
    SetInput(bramble, 2, true);
    CViewMonitorGpio* monitor = Monitor();
    CAreaGrid* in = monitor->GetInputGrid();
    CAreaGrid* out = monitor->GetOutputGrid();
    // The Trellis has no ports; the Vennix2 only inputs.
    ASSERT_EQ(in->GetRows(), 2u);
    ASSERT_EQ(out->GetRows(), 1u);
    const struct {
        CAreaGrid* grid;
        unsigned row;
        const char* address;
        std::vector<std::string> ports;
    } rows[] = {
        {in, 0, "127.0.0.22", {"Off", "Off", "Off", "Off", "", "", "", ""}},
        {in, 1, "127.0.0.23", {"Off", "Off", "On", "Off", "Off", "Off", "Off", "Off"}},
        {out, 0, "127.0.0.23", {"Off", "Off", "Off", "Off", "Off", "Off", "Off", "Off"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.address);
        const SShown device = Cell(monitor, r.grid, 0, r.row);
        EXPECT_EQ(device.text, r.address);
        EXPECT_EQ(device.images, 1u);
        // The page "device" holds a glyph for every icon name.
        EXPECT_GT(device.glyph_width, 0u);
        for (unsigned c = 1; c <= 8; ++c) {
            SCOPED_TRACE(c);
            const SShown port = Cell(monitor, r.grid, c, r.row);
            EXPECT_EQ(port.text, r.ports[c - 1]);
            EXPECT_EQ(port.colour, port.text == "On" ? CColour8(0, 255, 0, 255) : Unset());
        }
    }
    EXPECT_EQ(Cell(monitor, in, 1, 2).text, "");
}

// The device glyph is the page's variant stretched to a square of the
// cell's height, as the grid would stretch it; a new row height, or the
// glyph pages cleared and loaded again, give it afresh.
TEST_F(ViewMonitorGpioTest, TheDeviceGlyphFollowsTheRowHeightAndTheGlyphPages) {
    CCore* bramble = AddDevice("Bramble2", "127.0.0.23:5000");
    CViewMonitorGpio* monitor = Monitor();
    CAreaGrid* in = monitor->GetInputGrid();
    const auto glyph = [&] {
        std::string text;
        CColour8 colour;
        bool selected = false;
        std::vector<COrvelImage> images;
        monitor->OnGetCell(in, 0, 0, text, colour, selected, images);
        return images.size() == 1 ? images[0] : COrvelImage();
    };
    const auto expected = [&](unsigned height) {
        COrvelImage square(height, height, CColour8(0, 0, 0, 0));
        const COrvelImage variant = CToolkitPages::i_glyph_man.Get("device", bramble->GetIconName(), height);
        if (variant.GetWidth() > 0) {
            square.StretchDraw(variant, true);
        }
        return square;
    };
    const struct {
        const char* what;
        std::function<void()> change;
        unsigned height;
        bool drawn;
    } steps[] = {
        {"first", [] {}, 44, true},
        {"again", [] {}, 44, true},
        {"row height 30", [&] { in->SetRowHeight(30); }, 29, true},
        {"pages cleared", [] { CToolkitPages::i_glyph_man.Clear(); }, 29, false},
        {"pages loaded", [] { CToolkitPages::i_glyph_man.Load(ShippedGlyphs()); }, 29, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        const COrvelImage shown = glyph();
        ASSERT_EQ(shown.GetWidth(), step.height);
        ASSERT_EQ(shown.GetHeight(), step.height);
        EXPECT_TRUE(shown == expected(step.height));
        EXPECT_EQ(shown == COrvelImage(step.height, step.height, CColour8(0, 0, 0, 0)), !step.drawn);
    }
}

TEST_F(ViewMonitorGpioTest, CaptionsAndWidthsByGridWidth) {
    CViewMonitorGpio* monitor = Monitor();
    CAreaGrid* grid = monitor->GetInputGrid();
    const struct {
        int width;
        const char* first;
        const char* last;
        unsigned port;
    } widths[] = {
        {400, "1", "8", 30}, {401, "Port 1", "Port 8", 30}, {420, "Port 1", "Port 8", 32}, {100, "1", "8", 0}};
    for (const auto& w : widths) {
        SCOPED_TRACE(w.width);
        grid->SetRect(RectOf(0, 0, w.width, 300));
        monitor->OnResize();
        grid->SetRect(RectOf(0, 0, w.width, 300));
        EXPECT_EQ(Caption(monitor, grid, 1), w.first);
        EXPECT_EQ(Caption(monitor, grid, 8), w.last);
    }
    monitor->OnResize();
    const unsigned port = (grid->GetWidth() - 160) / 8;
    EXPECT_EQ(grid->GetCustomWidth(0), 120u);
    for (unsigned c = 1; c <= 8; ++c) {
        EXPECT_EQ(grid->GetCustomWidth(c), port);
    }
}

TEST_F(ViewMonitorGpioTest, ReportsRepaintTheirSideOnly) {
    CCore* bramble = AddDevice("Bramble2", "127.0.0.23:5000");
    CViewMonitorGpio* monitor = Monitor();
    CAreaGrid* in = monitor->GetInputGrid();
    CAreaGrid* out = monitor->GetOutputGrid();
    Repaint();
    ASSERT_FALSE(in->IsInvalid());
    ASSERT_FALSE(out->IsInvalid());
    SetInput(bramble, 0, true);
    EXPECT_TRUE(in->IsInvalid());
    EXPECT_FALSE(out->IsInvalid());
    EXPECT_EQ(Cell(monitor, in, 1, 0).text, "On");
    Repaint();
    bramble->SetGpoInternal(0x81);
    Settle();
    EXPECT_FALSE(in->IsInvalid());
    EXPECT_TRUE(out->IsInvalid());
    EXPECT_EQ(Cell(monitor, out, 1, 0).text, "On");
    EXPECT_EQ(Cell(monitor, out, 2, 0).text, "Off");
    EXPECT_EQ(Cell(monitor, out, 8, 0).text, "On");
}

TEST_F(ViewMonitorGpioTest, DevicesComingAndGoing) {
    CViewMonitorGpio* monitor = Monitor();
    AddDevice("Bramble2", "127.0.0.23:5000");
    EXPECT_EQ(monitor->GetInputGrid()->GetRows(), 1u);
    EXPECT_EQ(monitor->GetSubjectList().GetCount(), 1u);
    AddDevice("Vennix2", "127.0.0.22:5000");
    EXPECT_EQ(monitor->GetInputGrid()->GetRows(), 2u);
    EXPECT_EQ(monitor->GetOutputGrid()->GetRows(), 1u);
    m_engine->GetCoreManager()->Clear();
    Settle();
    EXPECT_EQ(monitor->GetSubjectList().GetCount(), 0u);
    EXPECT_EQ(monitor->GetInputGrid()->GetRows(), 0u);
    EXPECT_EQ(monitor->GetOutputGrid()->GetRows(), 0u);
    Pump();
}

TEST_F(ViewMonitorGpioTest, ATypeChangeRecounts) {
    AddDevice("Bramble2", "127.0.0.23:5000");
    CViewMonitorGpio* monitor = Monitor();
    ASSERT_EQ(monitor->GetOutputGrid()->GetRows(), 1u);
    // The mirror told a new type, as a device's own report would; the
    // Vennix2 has inputs and no outputs.
    CCmdItem report(TCmdRecepient::Core, TCmdCommand::ccGetCoreType);
    report.SetIndex(0);
    report.SetArgument1(CArg(static_cast<unsigned>(dtVennix2)));
    m_root->GetCoreManager()->Receive(report);
    EXPECT_EQ(monitor->GetInputGrid()->GetRows(), 1u);
    EXPECT_EQ(monitor->GetOutputGrid()->GetRows(), 0u);
    EXPECT_EQ(Cell(monitor, monitor->GetInputGrid(), 5, 0).text, "");
}

TEST_F(ViewMonitorGpioTest, HiddenMonitorKeepsFollowingItsDevices) {
    CCore* bramble = AddDevice("Bramble2", "127.0.0.23:5000");
    CViewMonitorGpio* monitor = Monitor();
    monitor->SetVisible(false);
    SetInput(bramble, 4, true);
    EXPECT_EQ(Cell(monitor, monitor->GetInputGrid(), 5, 0).text, "On");
    AddDevice("Vennix2", "127.0.0.22:5000");
    EXPECT_EQ(monitor->GetInputGrid()->GetRows(), 1u);
    monitor->SetVisible(true);
    EXPECT_EQ(monitor->GetInputGrid()->GetRows(), 2u);
    EXPECT_EQ(monitor->GetSubjectList().GetCount(), 2u);
}

TEST_F(ViewMonitorGpioTest, AReleasedDeviceMirrorLeavesTheRows) {
    AddDevice("Bramble2", "127.0.0.23:5000");
    CViewMonitorGpio* monitor = Monitor();
    monitor->SetVisible(false);
    // Hidden, the monitor hears only the device mirror's own release.
    m_engine->GetCoreManager()->Clear();
    Settle();
    EXPECT_EQ(monitor->GetSubjectList().GetCount(), 0u);
    EXPECT_TRUE(monitor->GetRowsOf(true).empty());
    EXPECT_EQ(monitor->GetInputGrid()->GetRows(), 0u);
    monitor->SetVisible(true);
    Pump();
}

} // namespace view_monitor_gpio_test
