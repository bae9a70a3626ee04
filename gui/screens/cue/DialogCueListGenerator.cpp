#include "gui/screens/cue/DialogCueListGenerator.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"

namespace {

constexpr int c_generator_gap = 4;
constexpr int c_generator_caption = 40;
constexpr int c_generator_button = 50;
constexpr TOrientation c_generator_side_by_side = 1;

CAreaButtonSoft* GeneratorButton(CDialogCueListGenerator* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, CDialogCueListGenerator::WrapperChange);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

CDialogCueListGenerator::CDialogCueListGenerator(CArea2* owner, CProxyLantara* root)
    : CDialog(owner, c_width, c_height), m_root(root) {
    m_class_name = "CDialogCueListGenerator";
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Cuelist Generator", true, true, true);
    AddArea(m_caption, false);
    m_ok = GeneratorButton(this, "Ok");
    m_cancel = GeneratorButton(this, "Cancel");
    OnResize();
}

CDialogCueListGenerator::~CDialogCueListGenerator() = default;

void CDialogCueListGenerator::OnChange(CArea2* sender) {
    EndOn(sender, m_ok, m_cancel);
}

void CDialogCueListGenerator::OnKeyDown(int key, bool& handled) {
    handled = PressForKey(key, m_ok, m_cancel) || handled;
}

void CDialogCueListGenerator::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogCueListGenerator::OnResize() {
    CDialog::OnResize();
    if (m_cancel == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_generator_gap;
    CRect rect;
    rect.Init(gap, gap, w - 2 * gap, c_generator_caption);
    m_caption->SetRect(rect);
    rect.Init(gap, h - c_generator_button - gap, w - 2 * gap, c_generator_button);
    ArrangeControls({m_ok, m_cancel}, rect, gap, c_generator_side_by_side);
}

void CDialogCueListGenerator::WrapperChange(void* self, CArea2* sender) {
    static_cast<CDialogCueListGenerator*>(self)->OnChange(sender);
}
