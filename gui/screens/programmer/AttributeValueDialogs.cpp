#include "gui/screens/programmer/AttributeValueDialogs.h"

#include "app/Arg.h"
#include "gui/screens/common/ListParts.h"
#include "gui/screens/programmer/DialogFx.h"
#include "gui/screens/programmer/DialogGobo.h"
#include "gui/screens/programmer/DialogProgrammerColour.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/dialogs/DialogCoordinate.h"
#include "gui/toolkit/dialogs/DialogFloat.h"
#include "proxy/ProxyLantara.h"

#include <string>

namespace {

bool AttributeValueIsGobo(TAttribute attribute) {
    return attribute == atGobo1 || attribute == atGobo2 || attribute == atGobo3;
}

} // namespace

CAttributeValueDialogs::CAttributeValueDialogs(CArea2* owner, CProxyLantara* root, CPrxOptions* options, SKinds kinds)
    : m_owner(owner), m_root(root), m_options(options), m_kinds(kinds) {}

bool CAttributeValueDialogs::Open(TAttribute attribute, const CArg& value) {
    const TArgumentType type = value.GetType();
    const std::string label = "set " + AttributeToString(attribute);
    if (AttributeValueIsGobo(attribute)) {
        m_gobo = new CDialogGobo(m_owner, m_root);
        m_gobo->Set(value.GetString());
        m_owner->AddPopup(m_gobo, true);
    } else if (type == arFloat && attribute == atIntensityFx && m_kinds.intensity_fx_as_fx) {
        OpenFx(atIntensityFx, value);
    } else if (type == arFloat) {
        m_float = new CDialogFloat(m_owner);
        m_float->SetLabel(label);
        m_float->SetMin(value.GetMin());
        m_float->SetMax(value.GetMax());
        m_float->SetValue(static_cast<float>(value));
        m_owner->AddPopup(m_float, false);
    } else if (type == arColour) {
        m_colour = new CDialogProgrammerColour(m_owner, m_root);
        m_colour->Set(value.GetColour(0));
        m_owner->AddPopup(m_colour, true);
    } else if (type == arCoordinate) {
        m_coordinate = new CDialogCoordinate(m_owner);
        m_coordinate->SetLabel(label);
        m_coordinate->SetValue(static_cast<CCoordinate>(value));
        m_owner->AddPopup(m_coordinate, false);
    } else if (type == arShape) {
        OpenFx(m_kinds.fx_dialog == atParked ? attribute : m_kinds.fx_dialog, value);
    } else {
        return false;
    }
    return true;
}

void CAttributeValueDialogs::OpenFx(TAttribute attribute, const CArg& value) {
    m_fx = new CDialogFx(m_owner, m_options, attribute, {});
    m_fx->Set(static_cast<CFx>(value));
    m_owner->AddPopup(m_fx, false);
}

std::optional<CArg> CAttributeValueDialogs::ValueOf(const CArea2* popup) const {
    if (popup == nullptr) {
        return std::nullopt;
    }
    if (popup == m_float) {
        return CArg(m_float->GetValue());
    }
    if (popup == m_coordinate) {
        return CArg(m_coordinate->GetValue());
    }
    if (popup == m_fx && m_fx->GetEdited()) {
        return CArg(m_fx->Get());
    }
    if (popup == m_colour && m_colour->GetEdited()) {
        return CArg(m_colour->Get());
    }
    if (popup == m_gobo && m_gobo->GetEdited()) {
        return CArg(m_gobo->Get());
    }
    return std::nullopt;
}

void CAttributeValueDialogs::Forget(const CArea2* popup) {
    CListParts::Forget(popup, m_float, m_coordinate, m_fx, m_colour, m_gobo);
}
