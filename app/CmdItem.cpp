#include "app/CmdItem.h"

#include "base/NumberText.h"
#include "base/Tvar.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string_view>

namespace {

// Hands out the "|"-separated fields of a text one at a time. The last field
// runs to the end of the text; a text ending in "|" has no field after it.
class CFieldReader {
public:
    explicit CFieldReader(std::string_view text) : m_rest(text) {}

    bool Next(std::string_view& field) {
        if (m_done) {
            return false;
        }
        const size_t bar = m_rest.find('|');
        if (bar == std::string_view::npos) {
            field = m_rest;
            m_done = true;
        } else {
            field = m_rest.substr(0, bar);
            m_rest.remove_prefix(bar + 1);
            m_done = m_rest.empty();
        }
        return true;
    }

private:
    std::string_view m_rest;
    bool m_done = false;
};

} // namespace

void CCmdItem::Initialise() {
    for (int32_t& index : m_index) {
        index = -1;
    }
}

void CCmdItem::ClearArguments() {
    // Made afresh: an assigned value would keep the text, references and
    // picture that its new type does not show, and hand them to its readers.
    for (CArg* argument : {&m_argument1, &m_argument2}) {
        std::destroy_at(argument);
        std::construct_at(argument);
    }
}

void CCmdItem::SetAnswer(const CCmdItem& request, const CArg& answer) {
    m_recepient = request.m_recepient;
    m_command = request.m_command;
    std::copy(std::begin(request.m_index), std::end(request.m_index), std::begin(m_index));
    m_argument1.AssignFresh(answer);
    m_argument2.BecomeFresh();
    m_return_address = request.m_return_address;
}

std::string CCmdItem::Marshal() const {
    std::string text;
    text += std::to_string(static_cast<uint32_t>(m_recepient));
    text += '|';
    text += std::to_string(static_cast<uint32_t>(m_command) & 0xFFFFu);
    text += '|';
    for (int32_t index : m_index) {
        text += std::to_string(index);
        text += '|';
    }
    // A value no text may carry is written as a fresh one.
    const CArg fresh;
    for (const CArg* argument : {&m_argument1, &m_argument2}) {
        const CArg& written = CArg::IsWritable(argument->GetType()) ? *argument : fresh;
        text += CArg::TypeToString(written.GetType());
        text += '|';
        text += written.SaveToString();
        text += '|';
    }
    return text;
}

bool CCmdItem::Unmarshal(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    *this = CCmdItem();
    CFieldReader reader(text);
    std::string_view field;

    uint32_t number = 0;
    if (!reader.Next(field)) {
        return true;
    }
    if (!numbertext::ParseUnsigned(field, number)) {
        return false;
    }
    m_recepient = static_cast<TCmdRecepient>(number);
    if (!reader.Next(field)) {
        return true;
    }
    if (!numbertext::ParseUnsigned(field, number)) {
        return false;
    }
    m_command = static_cast<TCmdCommand>(number);

    for (int32_t& index : m_index) {
        if (!reader.Next(field)) {
            return true;
        }
        if (!tvar::ParseIndex(field, index)) {
            return false;
        }
    }

    for (CArg* argument : {&m_argument1, &m_argument2}) {
        if (!reader.Next(field)) {
            return true;
        }
        argument->SetType(CArg::StringToType(std::string(field)));
        if (!reader.Next(field)) {
            return true;
        }
        argument->LoadFromString(std::string(field));
    }
    return true;
}
