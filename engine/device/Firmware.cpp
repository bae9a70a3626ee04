#include "engine/device/Firmware.h"

#include "app/CmdMacro.h"
#include "base/NotifyCode.h"
#include "base/XmlDepthScan.h"
#include "engine/device/Core.h"
#include "engine/device/FirmwareManager.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <tinyxml.h>

#include <system_error>

namespace {

// One get command of the record's mirror and how its value is taken.
struct CFirmwareAnswer {
    TCmdCommand command;
    CArg (*value)(const CFirmware& firmware);
};

constexpr CFirmwareAnswer c_firmware_answers[] = {
    {TCmdCommand::ccGetDate, [](const CFirmware& f) { return CArg(f.GetDate()); }},
    {TCmdCommand::ccGetSize, [](const CFirmware& f) { return CArg(static_cast<unsigned>(f.GetSize())); }},
    {TCmdCommand::ccGetType, [](const CFirmware& f) { return CArg(static_cast<unsigned>(f.GetCoreType())); }},
    {TCmdCommand::ccGetPath, [](const CFirmware& f) { return CArg(f.GetPath()); }},
    {TCmdCommand::ccGetVersion, [](const CFirmware& f) { return CArg(f.GetVersion()); }},
};

} // namespace

CFirmware::CFirmware(CFirmwareManager* owner, const std::filesystem::path& path) : m_owner(owner) {
    m_path = path;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    m_size = ec ? 0 : static_cast<uint32_t>(size);
    Load();
}

CFirmware::~CFirmware() {
    Notify(ncRelease);
}

void CFirmware::Load() {
    TiXmlDocument document;
    std::string reason;
    // Only the root's attributes are kept: the image text need not be copied.
    if (!CXmlDepthScan::LoadElements(m_path, document, reason)) {
        return;
    }
    const TiXmlElement* root = document.FirstChildElement("firmware");
    if (root == nullptr) {
        return;
    }
    if (const char* device = root->Attribute("device")) {
        m_core_type = CCore::StringToType(device);
    }
    if (const char* version = root->Attribute("version")) {
        m_version = CVersion(std::string(version));
    }
    if (const char* date = root->Attribute("date")) {
        LoadDate(date);
    }
}

void CFirmware::LoadDate(const char* text) {
    try {
        const boost::gregorian::date date = boost::gregorian::from_undelimited_string(text);
        if (!date.is_special()) {
            m_date = date;
        }
    } catch (...) {
        // Any text may stand there; the record is listed with the date it had.
    }
}

bool CFirmware::operator<(const CFirmware& other) const {
    if (m_core_type != other.m_core_type) {
        return m_core_type < other.m_core_type;
    }
    return m_version > other.m_version;
}

bool SortLT(const CFirmware* a, const CFirmware* b) {
    return *a < *b;
}

int CFirmware::GetIndex() const {
    return m_owner != nullptr ? m_owner->IndexOf(this) : -1;
}

void CFirmware::Receive(const CCmdItem& item) {
    CCmdMacro replies;
    for (const CFirmwareAnswer& answer : c_firmware_answers) {
        if (answer.command == item.GetCommand()) {
            CCmdItem reply = item;
            reply.SetArgument1(answer.value(*this));
            replies.Add(reply);
        }
    }
    if (replies.GetCount() > 0) {
        Send(replies);
    }
}

void CFirmware::Send(const CCmdMacro& macro) {
    if (m_owner != nullptr) {
        m_owner->Send(macro);
    }
}

void CFirmware::Notify(unsigned code) {
    if (m_owner == nullptr) {
        return;
    }
    CCmdItem item(TCmdRecepient::Firmware, TCmdCommand::Notify);
    item.SetIndex(GetIndex());
    item.SetArgument1(CArg(code));
    m_owner->NotifyUpwards(item);
}
