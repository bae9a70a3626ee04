#include "engine/action/ActionTaskPattern.h"

#include "engine/action/ActionContext.h"
#include "engine/matrix/Pattern.h"
#include "engine/matrix/PatternManager.h"
#include "engine/matrix/PatternPage.h"
#include "engine/matrix/PatternParameter.h"

#include "app/App.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace {

// A file on this machine: no "scheme://" that the video reader would open
// as a stream, and a regular file that exists.
bool IsLocalFile(const std::string& text) {
    std::error_code error;
    return !text.empty() && text.find("://") == std::string::npos &&
           std::filesystem::is_regular_file(std::filesystem::path(text), error);
}

} // namespace

CActionTaskPattern::CActionTaskPattern(CAction* action, const SActionContext* context, TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attPattern),
      m_patterns(context != nullptr ? context->pattern_manager : nullptr) {
    SetupParameters();
}

CPattern* CActionTaskPattern::GetPattern() const {
    const CPatternPage* page = m_patterns != nullptr ? m_patterns->GetItem(0u) : nullptr;
    return page != nullptr ? page->GetItem(m_identifier.GetUnsigned()) : nullptr;
}

void CActionTaskPattern::OnEvent(const CArg& value, unsigned /*depth*/) {
    const CPattern* pattern = GetPattern();
    CPatternParameter* parameter = pattern != nullptr ? pattern->GetItem(m_parameter1.GetString()) : nullptr;
    if (parameter == nullptr) {
        return;
    }
    if (GetFunction() != atfuControl) {
        parameter->SetValue(m_parameter2);
        return;
    }
    if (parameter->GetValueRef().GetType() == arPath && value.GetType() == arString &&
        !IsLocalFile(value.GetString())) {
        CApp::Log("ActionTaskPattern",
                  "Path parameter '" + parameter->GetLabel() + "' takes no '" + value.GetString().substr(0, 100) +
                      "' from an event: not a local file",
                  3);
        return;
    }
    parameter->SetValue(value);
}

void CActionTaskPattern::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    static_cast<void>(parameter1.SetType(arString));
    TArgumentType second = arString;
    if (GetFeature() == atfeParameterBool) {
        second = GetFunction() == atfuControl ? arUnknown : arBool;
    }
    static_cast<void>(parameter2.SetType(second));
}
