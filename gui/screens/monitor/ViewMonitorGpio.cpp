#include "gui/screens/monitor/ViewMonitorGpio.h"

#include "app/App.h"
#include "base/NotifyCode.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/device/PrxCore.h"
#include "proxy/device/PrxCoreManager.h"

#include <algorithm>

namespace {

const CColour8 c_on(0, 255, 0, 255);
constexpr const char* c_glyph_page = "device";

} // namespace

CViewMonitorGpio::CViewMonitorGpio(CArea2* parent, CProxyLantara* proxy)
    : CViewMonitorItem(parent, proxy), m_manager(proxy != nullptr ? proxy->GetCoreManager() : nullptr),
      m_subjects(std::make_unique<CSubjectList<CPrxCore>>(CSubjectList<CPrxCore>::c_screen_limit)) {
    m_class_name = "CViewMonitorGpio";
    if (m_manager != nullptr) {
        AddSubject(m_manager);
    }
    UpdateControls();
    CPrxCoreManager::SubjectListBuild(this, m_subjects.get(), m_manager);
}

CViewMonitorGpio::~CViewMonitorGpio() = default;

void CViewMonitorGpio::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr) {
        return;
    }
    if (subject == m_manager) {
        UpdateObserverCoreManager(code);
        return;
    }
    const auto& listed = m_subjects->GetSubjects();
    const auto found = listed.find(subject);
    if (found != listed.end()) {
        UpdateObserverCore(*found, code);
    }
}

void CViewMonitorGpio::UpdateObserverCore(CPrxCore* core, unsigned code) {
    if (code == ncRelease) {
        Forget(core);
    } else if (code == ncCoreGpi) {
        if (GetInputGrid() != nullptr) {
            GetInputGrid()->Invalidate();
        }
    } else if (code == ncCoreGpo) {
        if (GetOutputGrid() != nullptr) {
            GetOutputGrid()->Invalidate();
        }
    } else if (code == ncCoreType) {
        UpdateControls();
    }
}

void CViewMonitorGpio::UpdateObserverCoreManager(unsigned code) {
    if (code == ncRelease) {
        m_subjects->Restart(this);
        RemoveSubject(m_manager);
        m_manager = nullptr;
        UpdateControls();
        return;
    }
    if (code != ncAll && code != ncList) {
        return;
    }
    CPrxCoreManager::SubjectListBuild(this, m_subjects.get(), m_manager);
    UpdateControls();
}

void CViewMonitorGpio::Forget(CPrxCore* core) {
    m_subjects->Remove(this, core);
    for (std::vector<CPrxCore*>* rows : {&m_inputs, &m_outputs}) {
        rows->erase(std::remove(rows->begin(), rows->end(), core), rows->end());
    }
    SetRows();
}

void CViewMonitorGpio::OnResize() {
    CViewMonitorItem::OnResize();
    for (CAreaGrid* grid : {GetInputGrid(), GetOutputGrid()}) {
        if (grid != nullptr) {
            SetWidths(grid);
        }
    }
}

void CViewMonitorGpio::OnVisible() {
    CViewMonitorItem::OnVisible();
    if (FollowWhileShown(m_manager)) {
        UpdateObserverCoreManager(ncAll);
    }
}

void CViewMonitorGpio::OnAddInputArea() {
    SetUpSide(GetInputGrid(), GetInputBar(), "GPI monitor");
}

void CViewMonitorGpio::OnAddOutputArea() {
    SetUpSide(GetOutputGrid(), GetOutputBar(), "GPO monitor");
}

void CViewMonitorGpio::SetUpSide(CAreaGrid* grid, CAreaCaptionBar* bar, const char* caption) {
    grid->SetColumns(c_columns);
    grid->SetAutoWidth(false);
    SetWidths(grid);
    grid->Invalidate();
    bar->SetLabel(caption, true, true, true);
}

void CViewMonitorGpio::SetWidths(CAreaGrid* grid) const {
    const int port =
        std::max(static_cast<int>(grid->GetWidth()) - static_cast<int>(c_ports_reserve), 0) / static_cast<int>(c_ports);
    grid->SetCustomWidth(0, c_device_width);
    for (unsigned c = 1; c <= c_ports; ++c) {
        grid->SetCustomWidth(c, static_cast<unsigned>(port));
    }
}

void CViewMonitorGpio::UpdateControls() {
    m_inputs.clear();
    m_outputs.clear();
    if (m_manager != nullptr) {
        const unsigned count = m_manager->GetCount(dtNone);
        for (unsigned n = 0; n < count; ++n) {
            CPrxCore* core = m_manager->GetItem(n, dtNone);
            // Only an observed device tells its release, so only it may be
            // kept.
            if (core == nullptr || !m_subjects->IsListed(core)) {
                continue;
            }
            if (core->GetNumberOfGpi() > 0) {
                m_inputs.push_back(core);
            }
            if (core->GetNumberOfGpo() > 0) {
                m_outputs.push_back(core);
            }
        }
    }
    SetRows();
}

void CViewMonitorGpio::SetRows() {
    if (GetInputGrid() != nullptr) {
        GetInputGrid()->SetRows(static_cast<unsigned>(m_inputs.size()));
    }
    if (GetOutputGrid() != nullptr) {
        GetOutputGrid()->SetRows(static_cast<unsigned>(m_outputs.size()));
    }
}

const COrvelImage& CViewMonitorGpio::DeviceGlyph(SGlyphCache& cache, const std::string& name, unsigned height) {
    const unsigned generation = CToolkitPages::i_glyph_man.GetGeneration();
    if (cache.height != height || cache.generation != generation) {
        cache.glyphs.clear();
        cache.height = height;
        cache.generation = generation;
    }
    for (const auto& [known, glyph] : cache.glyphs) {
        if (known == name) {
            return glyph;
        }
    }
    // The grid would stretch the page's variant to a square of the cell's
    // height; made here once, the same pixels.
    const COrvelImage variant = CToolkitPages::i_glyph_man.Get(c_glyph_page, name, height);
    COrvelImage shrunk(height, height, CColour8(0, 0, 0, 0));
    if (variant.GetWidth() > 0 && variant.GetHeight() > 0) {
        shrunk.StretchDraw(variant, true);
    }
    cache.glyphs.emplace_back(name, std::move(shrunk));
    return cache.glyphs.back().second;
}

void CViewMonitorGpio::OnGetCaption(CArea2* grid, unsigned column, std::string& text) {
    if (grid == nullptr || (grid != GetInputGrid() && grid != GetOutputGrid()) || column >= c_columns) {
        return;
    }
    if (column == 0) {
        text = CApp::Translate("Devices", true);
        return;
    }
    const bool wide = grid->GetWidth() > c_short_captions_up_to;
    text = (wide ? "Port " : "") + std::to_string(column);
}

void CViewMonitorGpio::OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour,
                                 bool& selected, std::vector<COrvelImage>& images) {
    (void)selected;
    const bool input = grid != nullptr && grid == GetInputGrid();
    if (grid == nullptr || (!input && grid != GetOutputGrid()) || column >= c_columns) {
        return;
    }
    const std::vector<CPrxCore*>& rows = input ? m_inputs : m_outputs;
    if (row >= rows.size()) {
        return;
    }
    const CPrxCore* core = rows[row];
    if (column == 0) {
        text = core->GetIp().GetV4();
        const CAreaGrid* own = input ? GetInputGrid() : GetOutputGrid();
        const auto height = static_cast<unsigned>(own->GetCellRect(0, static_cast<int>(row)).GetHeight());
        images.push_back(DeviceGlyph(input ? m_input_glyphs : m_output_glyphs, core->GetIconName(), height));
        return;
    }
    const unsigned ports = input ? core->GetNumberOfGpi() : core->GetNumberOfGpo();
    if (column > ports) {
        return;
    }
    const bool on = input ? core->GetGpiPort(column - 1) : core->GetGpoPort(column - 1);
    text = on ? "On" : "Off";
    if (on) {
        colour = c_on;
    }
}
