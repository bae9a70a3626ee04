#include "proxy/device/PrxFile.h"

#include "app/CmdMacro.h"
#include "proxy/device/PrxFileBrowser.h"

#include <cstdint>
#include <filesystem>

namespace {

// What a change report other than 1100 and 6 asks for, in this order.
constexpr TCmdCommand c_prx_file_requests[] = {
    TCmdCommand::GetLabel,       TCmdCommand::ccGetDate,  TCmdCommand::ccGetTime,     TCmdCommand::ccGetSize,
    TCmdCommand::ccGetDirectory, TCmdCommand::ccGetValid, TCmdCommand::ccGetReadOnly,
};

} // namespace

CPrxFile::CPrxFile(CPrxFileBrowser* browser) : m_browser(browser) {}

int CPrxFile::GetIndex() const {
    return m_browser != nullptr ? m_browser->IndexOf(this) : -1;
}

template <class TValue> void CPrxFile::Store(TValue& field, const TValue& value, unsigned code) {
    if (field != value) {
        field = value;
        Notify(code);
    }
}

void CPrxFile::Receive(const CCmdItem& item) {
    const CArg& value = item.GetArgument1();
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        // Passed on: the screens let go of the entry before the engine's goes.
        if (value.GetUnsigned() == ncRelease) {
            Notify(ncRelease);
        } else {
            Ask(item);
        }
        break;
    case TCmdCommand::GetLabel:
        if (value.GetType() == arString || value.GetType() == arPath) {
            Store(m_path, value.GetType() == arPath ? value.GetPath() : std::filesystem::path(value.GetString()),
                  ncLabel);
        }
        break;
    case TCmdCommand::ccGetDate:
        if (value.GetType() == arDate) {
            Store(m_date, value.GetDate(), ncDate);
        }
        break;
    case TCmdCommand::ccGetTime:
        if (value.GetType() == arTime) {
            Store(m_time, value.GetTime(), ncTime);
        }
        break;
    case TCmdCommand::ccGetSize:
        Store(m_size, static_cast<uint32_t>(value.GetUnsigned()), ncSize);
        break;
    case TCmdCommand::ccGetDirectory:
        Store(m_directory, static_cast<bool>(value), ncAll);
        break;
    case TCmdCommand::ccGetValid:
        Store(m_valid, static_cast<bool>(value), ncAll);
        break;
    case TCmdCommand::ccGetReadOnly:
        Store(m_read_only, static_cast<bool>(value), ncReadOnly);
        break;
    default:
        break;
    }
}

void CPrxFile::Ask(const CCmdItem& report) const {
    const unsigned code = report.GetArgument1().GetUnsigned();
    CCmdItem request(report);
    request.ClearArguments();
    CCmdMacro requests;
    for (TCmdCommand command : c_prx_file_requests) {
        if (code != ncLabel || command == TCmdCommand::GetLabel) {
            request.SetCommand(command);
            requests.Add(request);
        }
    }
    if (m_browser != nullptr) {
        m_browser->Send(requests);
    }
}
