#include "engine/action/ActionTaskSelection.h"

#include "engine/action/ActionContext.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/programmer/SelectionFixture.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr unsigned c_last_fixture = 512;
constexpr unsigned c_last_cell = 512;

// The number at the start of the text as sscanf reads it: white space, a
// sign, digits. False without digits. A value past `limit`, or a negative one
// where none is allowed ("%u" wraps it past any limit), reads as limit + 1,
// so it is never taken.
bool ScanNumber(std::string_view text, bool negative_allowed, unsigned limit, long& value) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) != 0) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t first = i;
    unsigned long magnitude = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0; ++i) {
        magnitude = std::min<unsigned long>(magnitude * 10 + static_cast<unsigned long>(text[i] - '0'), limit + 1ul);
    }
    if (i == first) {
        return false;
    }
    if (negative && magnitude != 0) {
        value = negative_allowed ? -static_cast<long>(magnitude) : static_cast<long>(limit) + 1;
    } else {
        value = static_cast<long>(magnitude);
    }
    return true;
}

} // namespace

CActionTaskSelection::CActionTaskSelection(CAction* action, const SActionContext* context, TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attSelection),
      m_selection(context != nullptr ? context->selection_fixture : nullptr),
      m_fixtures(context != nullptr ? context->fixture_manager : nullptr) {
    SetupParameters();
}

CActionTaskSelection& CActionTaskSelection::operator=(const CActionTaskSelection& other) {
    CActionTask::operator=(other);
    m_fixture = other.m_fixture;
    m_sub_fixture = other.m_sub_fixture;
    return *this;
}

void CActionTaskSelection::SetParameter1(const CArg& parameter) {
    m_fixture = 1;
    m_sub_fixture = 0;
    const std::string& text = parameter.GetString();
    const size_t point = text.find('.');
    const std::string_view whole(text);
    long number = 0;
    if (ScanNumber(whole.substr(0, point), true, c_last_fixture, number) && number >= 1 && number <= c_last_fixture) {
        m_fixture = static_cast<uint16_t>(number);
    }
    if (point != std::string::npos && ScanNumber(whole.substr(point + 1), false, c_last_cell, number) &&
        number <= c_last_cell) {
        m_sub_fixture = static_cast<uint16_t>(number);
    }
    CArg stored = parameter;
    stored.SetString(std::to_string(m_fixture) + "." + std::to_string(m_sub_fixture));
    CActionTask::SetParameter1(stored);
}

CFixtureSub* CActionTaskSelection::GetFixtureSub() const {
    CFixture* fixture = m_fixtures != nullptr && m_fixture > 0 ? m_fixtures->GetItem(m_fixture - 1u) : nullptr;
    if (fixture == nullptr || m_sub_fixture == 0) {
        return fixture;
    }
    return fixture->GetItem(m_sub_fixture - 1u);
}

void CActionTaskSelection::OnEvent(const CArg& value, unsigned /*depth*/) {
    if (m_selection == nullptr) {
        return;
    }
    switch (GetFeature()) {
    case atfeSelect:
        OnEventSelect(value);
        break;
    case atfeAll:
        m_selection->All();
        break;
    case atfeClear:
        m_selection->Clear();
        break;
    case atfeNext:
        m_selection->Next();
        break;
    case atfePrevious:
        m_selection->Previous();
        break;
    default:
        // "Odd", "Even" and "Invert" have no meaning yet.
        break;
    }
}

void CActionTaskSelection::OnEventSelect(const CArg& value) {
    CFixtureSub* sub = GetFixtureSub();
    if (sub == nullptr) {
        return;
    }
    bool add = false;
    switch (GetFunction()) {
    case atfuToggle:
        m_selection->Toggle(sub);
        return;
    case atfuSet:
        add = static_cast<bool>(m_parameter2);
        break;
    case atfuControl:
        add = (value.GetType() == arUnsigned && value.GetUnsigned() != 0) ||
              (value.GetType() == arBool && static_cast<bool>(value)) ||
              (value.GetType() == arFloat && static_cast<float>(value) > 0.0f);
        break;
    default:
        return;
    }
    if (add) {
        m_selection->Add(sub);
    } else {
        m_selection->Remove(sub);
    }
}

void CActionTaskSelection::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    const bool select = GetFeature() == atfeSelect;
    const TActionTaskFunction function = GetFunction();
    static_cast<void>(parameter1.SetType(
        select && (function == atfuSet || function == atfuToggle || function == atfuControl) ? arString : arUnknown));
    static_cast<void>(parameter2.SetType(select && function == atfuSet ? arBool : arUnknown));
}
