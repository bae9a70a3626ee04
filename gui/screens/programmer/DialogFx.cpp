#include "gui/screens/programmer/DialogFx.h"

#include "app/App.h"
#include "base/NotifyCode.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/dialogs/Dialog.h"
#include "proxy/core/PrxOptions.h"

#include <algorithm>

namespace {

constexpr int c_dialog_fx_gap = 4;
constexpr int c_dialog_fx_fader_gap = 8;
constexpr unsigned c_dialog_fx_close_height = 50;

// Only FX values take part; anything else in the list is left as it is.
bool DialogFxHolds(const CArg& argument) {
    return argument.GetType() == arShape;
}

CAreaFaderSoft* DialogFxFader(CDialogFx* dialog, float minimum) {
    auto* fader = new CAreaFaderSoft(dialog, TPossetAttribute{}, true, 0);
    fader->SetMin(minimum);
    fader->SetOnChange(dialog, CDialogFx::WrapperChange);
    dialog->AddArea(fader, false);
    return fader;
}

} // namespace

CDialogFx::CDialogFx(CArea2* parent, CPrxOptions* options, TAttribute attribute, const std::vector<CArg>& list)
    : CArea2(parent, false, c_width, c_height), m_options(options), m_list(list), m_attribute(attribute) {
    m_class_name = "CDialogFx";
    SetColourBrush(c_colour_brush);
    CFx::GetAllowedShapes(attribute, m_shapes);
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel(AttributeToString(attribute), false, true, true);
    AddArea(m_caption, false);
    m_grid = new CAreaGrid(this, true, true);
    m_grid->SetOnGetCaption(this, WrapperGetCaption);
    m_grid->SetOnGetCell(this, WrapperGetCell);
    m_grid->SetOnGetCellSecondLine(this, WrapperGetCellSecondLine);
    m_grid->SetOnClick(this, WrapperClick);
    m_grid->SetOnDblClick(this, WrapperDblClick);
    m_grid->SetColumns(1);
    m_grid->SetRows(static_cast<unsigned>(m_shapes.size()));
    AddArea(m_grid, false);
    m_close = new CAreaButtonSoft(this, false);
    m_close->SetOnClick(this, WrapperChange);
    AddArea(m_close, false);
    m_size = DialogFxFader(this, 0.0f);
    m_speed = DialogFxFader(this, -1.0f);
    m_phase = DialogFxFader(this, -1.0f);
    AddSubject(m_options);
    UpdateObserverOptions(ncAll);
    UpdateControls();
    OnResize();
}

CDialogFx::~CDialogFx() = default;

void CDialogFx::SetOnChange(void* user, TCallback callback) {
    m_user = user;
    m_callback = callback;
}

void CDialogFx::Set(const CFx& fx) {
    SetList(std::vector<CArg>{CArg(fx)});
}

void CDialogFx::SetList(const std::vector<CArg>& list) {
    if (list == m_list) {
        return;
    }
    m_list = list;
    UpdateControls();
    m_grid->Invalidate();
}

CFx CDialogFx::Get() const {
    return m_list.empty() ? CFx() : static_cast<CFx>(m_list.front());
}

void CDialogFx::UpdateControls() {
    ++m_updates;
    float size = m_size->GetMin();
    float speed = m_speed->GetMin();
    float phase = 0.0f;
    const size_t n = m_list.size();
    for (size_t i = 0; i < n; ++i) {
        if (!DialogFxHolds(m_list[i])) {
            continue;
        }
        const CFx fx = m_list[i];
        size = std::max(size, fx.GetSize());
        speed = std::max(speed, fx.GetSpeed());
        // Value i of a spread holds (i + 1) L / n, so the last FX value
        // gives L back; for a list from elsewhere this is its last phase
        // scaled alike.
        phase = fx.GetPhase() * static_cast<float>(n) / static_cast<float>(i + 1);
    }
    m_size->SetLevel(size);
    m_speed->SetLevel(speed);
    m_phase->SetLevel(phase);
}

void CDialogFx::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == m_options) {
        UpdateObserverOptions(code);
    }
}

void CDialogFx::UpdateObserverOptions(unsigned code) {
    if (code != ncAll && code != ncLanguage) {
        return;
    }
    m_close->SetLabel("Close", true, false, false);
    m_size->SetLabel("Size", true, true);
    m_speed->SetLabel("Spee", true, true);
    m_phase->SetLabel("Phas", true, true);
    m_grid->Invalidate();
}

// --- grid ---

void CDialogFx::WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption) {
    (void)grid;
    static_cast<const CDialogFx*>(self)->OnGetCaption(column, caption);
}

void CDialogFx::WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                               CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons) {
    (void)grid;
    (void)column;
    (void)icons;
    static_cast<const CDialogFx*>(self)->OnGetCell(row, text, colour, highlighted);
}

void CDialogFx::WrapperGetCellSecondLine(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                         CColour8& colour) {
    (void)self;
    (void)grid;
    (void)column;
    (void)row;
    (void)text;
    (void)colour;
}

void CDialogFx::WrapperClick(void* self, CArea2* grid, unsigned column, unsigned row) {
    (void)grid;
    (void)column;
    static_cast<CDialogFx*>(self)->OnClick(row);
}

void CDialogFx::WrapperDblClick(void* self, CArea2* grid, unsigned column, unsigned row) {
    (void)grid;
    (void)column;
    static_cast<CDialogFx*>(self)->OnDblClick(row);
}

void CDialogFx::OnGetCaption(unsigned column, std::string& caption) const {
    if (column == 0) {
        caption = CApp::Translate("Shapes", true);
    }
}

void CDialogFx::OnGetCell(unsigned row, std::string& text, CColour8& colour, bool& highlighted) const {
    if (row >= m_shapes.size()) {
        return;
    }
    text = CFx::ShapeToString(m_shapes[row]);
    highlighted = m_shapes[row] == CurrentShape();
    colour = highlighted ? m_colour_brush : m_colour_pen;
}

TShape CDialogFx::CurrentShape() const {
    for (const CArg& argument : m_list) {
        if (DialogFxHolds(argument)) {
            return static_cast<CFx>(argument).GetShape();
        }
    }
    return shNone;
}

void CDialogFx::OnClick(unsigned row) {
    if (row >= m_shapes.size()) {
        return;
    }
    const TShape shape = m_shapes[row];
    Edit([shape](CFx& fx, size_t) { fx.SetShape(shape); });
    m_grid->Invalidate();
    Changed();
}

void CDialogFx::OnDblClick(unsigned row) {
    if (row >= m_shapes.size()) {
        return;
    }
    m_modal_result = mrOk;
}

// --- faders and Close ---

void CDialogFx::WrapperChange(void* self, CArea2* control) {
    static_cast<CDialogFx*>(self)->OnChange(control);
}

template <class TEdit> void CDialogFx::Edit(TEdit edit) {
    for (size_t i = 0; i < m_list.size(); ++i) {
        if (!DialogFxHolds(m_list[i])) {
            continue;
        }
        CFx fx = m_list[i];
        edit(fx, i);
        m_list[i] = CArg(fx);
    }
}

void CDialogFx::OnChange(CArea2* control) {
    if (control == m_close) {
        m_modal_result = mrOk;
        return;
    }
    if (control == m_size) {
        const float level = m_size->GetLevel();
        Edit([level](CFx& fx, size_t) { fx.SetSize(level); });
    } else if (control == m_speed) {
        const float level = m_speed->GetLevel();
        Edit([level](CFx& fx, size_t) { fx.SetSpeed(level); });
    } else if (control == m_phase) {
        // Accumulated like the engine's spread, so the last value is L.
        const float step = m_list.empty() ? 0.0f : m_phase->GetLevel() / static_cast<float>(m_list.size());
        std::vector<float> phases(m_list.size());
        float phase = 0.0f;
        for (float& value : phases) {
            phase += step;
            value = phase;
        }
        Edit([&phases](CFx& fx, size_t i) { fx.SetPhase(phases[i]); });
    } else {
        return;
    }
    Changed();
}

void CDialogFx::Changed() {
    m_edited = true;
    if (m_callback != nullptr) {
        m_callback(m_user, this);
    }
}

// --- keys and layout ---

void CDialogFx::OnKeyDown(int key, bool& handled) {
    if (key == CDialog::c_key_return || key == CDialog::c_key_escape) {
        m_close->ClickDown();
        handled = true;
    }
}

void CDialogFx::OnKeyUp(int key, bool& handled) {
    if (key == CDialog::c_key_return || key == CDialog::c_key_escape) {
        m_close->ClickUp();
        handled = true;
    }
}

void CDialogFx::OnResize() {
    if (m_phase == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    m_caption->SetHeight(m_height);
    const int caption_right = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth());
    const int close_width = std::max(0, (w - static_cast<int>(m_caption->GetWidth()) - 8) / 2);
    m_close->SetWidth(static_cast<unsigned>(close_width));
    m_close->SetHeight(c_dialog_fx_close_height);
    CDialog::Place(m_close, w - close_width, h - static_cast<int>(c_dialog_fx_close_height));
    const int grid_left = caption_right + c_dialog_fx_gap;
    m_grid->SetWidth(static_cast<unsigned>(std::max(0, m_close->GetLeft() - grid_left - c_dialog_fx_gap)));
    m_grid->SetHeight(m_height);
    CDialog::Place(m_grid, grid_left, 0);
    const int faders_left = grid_left + static_cast<int>(m_grid->GetWidth()) + c_dialog_fx_gap;
    CRect faders;
    faders.Init(faders_left, 0, std::max(0, w - faders_left), std::max(0, m_close->GetTop() - c_dialog_fx_gap));
    ArrangeControls({m_size, m_speed, m_phase}, faders, c_dialog_fx_fader_gap, 1);
}
