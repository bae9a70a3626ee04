#pragma once

#include "TestSupport.h"
#include "app/App.h"
#include "app/CmdMacro.h"
#include "app/Logger.h"
#include "base/Device.h"
#include "engine/EngineTestEnvironment.h"
#include "engine/device/Core.h"
#include "engine/device/CoreManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

// A logger for the test's lifetime whose lines of one source can be read back.
class CCoreManagerLog {
public:
    CCoreManagerLog() {
        CApp::i_logger = std::make_unique<CLogger>(2);
        m_file = CApp::i_logger->GetFolder() / CApp::i_logger->GetFileName();
    }
    ~CCoreManagerLog() { CApp::i_logger.reset(); }
    CCoreManagerLog(const CCoreManagerLog&) = delete;
    CCoreManagerLog& operator=(const CCoreManagerLog&) = delete;

    // The messages of that source, oldest first.
    std::vector<std::string> Lines(const std::string& source = "CoreManager") const {
        CApp::i_logger->Save();
        std::vector<std::string> found;
        std::istringstream text(ReadTextFile(m_file));
        const std::string head = "[" + source + "] ";
        for (std::string line; std::getline(text, line);) {
            const auto at = line.find(head);
            if (at != std::string::npos) {
                found.push_back(line.substr(at + head.size()));
            }
        }
        return found;
    }

private:
    std::filesystem::path m_file;
};

inline CDevice CoreManagerTestFound(const std::string& address, const std::string& type = "Vennix2",
                                    const CVersion& version = CVersion(1, 2, 3)) {
    return CDevice{CIpAddress(address), version, type};
}

// Code-3 notices of the device manager drained from the engine's queue.
template <class TEngine> unsigned CoreManagerTestListNotices(TEngine& engine) {
    unsigned notices = 0;
    engine.DrainToGui([&](const CCmdMacro& macro) {
        for (unsigned i = 0; i < macro.GetCount(); ++i) {
            const CCmdItem& item = macro.GetItem(i);
            if (item.GetRecepient() == TCmdRecepient::CoreManager && item.GetCommand() == TCmdCommand::Notify &&
                item.GetArgument1().GetUnsigned() == 3) {
                ++notices;
            }
        }
    });
    return notices;
}

inline std::vector<std::string> CoreManagerTestAddresses(const CCoreManager& devices) {
    std::vector<std::string> addresses;
    for (unsigned i = 0; i < devices.GetCount(); ++i) {
        addresses.push_back(devices.GetItem(i)->GetIp().GetString());
    }
    return addresses;
}
