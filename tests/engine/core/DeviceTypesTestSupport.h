#pragma once

#include "DeviceSimulator.h"
#include "SimDeviceTypes.h"
#include "app/App.h"
#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/Device.h"
#include "engine/TestEngine.h"
#include "engine/device/CoreManager.h"
#include "engine/device/CoreNetSettings.h"
#include "engine/device/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <queue>
#include <string>
#include <vector>

// An engine whose device manager holds device objects made as discovery
// makes them, each against a simulated device of its own on loopback; this
// computer is 127.0.0.1 and the test is the engine thread. Broadcasts go to
// a loopback port where nothing listens.
class CDeviceTypesWorld {
    // Puts the settings back only after the engine and the simulator have
    // gone, so that no device's link thread still reads them: the first
    // member, it is destroyed last.
    struct CSettingsScope {
        CCoreNetSettings net = CCoreNetSettings::i_settings;
        std::vector<CIpAddress> addresses = CApp::i_list_ip_address;
        ~CSettingsScope() {
            CCoreNetSettings::i_settings = net;
            CApp::i_list_ip_address = addresses;
        }
    } m_saved;

public:
    CDeviceTypesWorld() {
        CIpAddress unheard("127.0.0.1");
        unheard.SetPort(9);
        CCoreNetSettings::i_settings.broadcast_address = unheard;
        CCoreNetSettings::i_settings.broadcast_port = 9;
        CApp::i_list_ip_address = {CIpAddress("127.0.0.1")};
    }
    CDeviceTypesWorld(const CDeviceTypesWorld&) = delete;
    CDeviceTypesWorld& operator=(const CDeviceTypesWorld&) = delete;

    // A simulated device of that type at the address and the object
    // discovery makes for the type text; null when either failed.
    CCore* Discover(const std::string& text, unsigned type, const std::string& address, CSimDevice** simulated) {
        *simulated = m_sim.AddDevice(type, address);
        if (*simulated == nullptr) {
            return nullptr;
        }
        CSimDeviceTypes::SetIdentity(**simulated, "Sim " + text);
        std::queue<CDevice> found;
        found.push(CDevice{(*simulated)->GetAddress(), CVersion(1, 30, 0), text});
        m_engine.GetCoreManager()->AddOnlyNewlyFoundDevices(found);
        return m_engine.GetCoreManager()->GetItem((*simulated)->GetAddress());
    }

    // Parses the device's replies until the condition holds.
    static bool Until(CCore& device, const std::function<bool()>& condition) {
        return CoreTestWaitUntil([&] {
            device.ReadIncomingData();
            return condition();
        });
    }
    // Queues a blink and waits until the device has it: whatever the object
    // sent before has then arrived too, loopback keeping the order.
    static bool Probe(CCore& device, const CSimDevice& simulated) {
        const std::size_t before = CoreTestReceivedOf(simulated, dcBlink).size();
        device.AddToOutgoingData(CoreTestCommand(dcBlink));
        return CoreTestWaitUntil([&] { return CoreTestReceivedOf(simulated, dcBlink).size() > before; });
    }
    // The device follows this computer as its master.
    static bool BecomeMaster(CCore& device, CSimDevice& simulated) {
        simulated.EnableMaster();
        device.AddToOutgoingData(CoreTestCommand(dcSetMaster));
        return Until(device, [&] { return device.MyMaster(); });
    }

    std::vector<CCmdItem> Drain() {
        std::vector<CCmdItem> items;
        m_engine.DrainToGui([&](const CCmdMacro& macro) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                items.push_back(macro.GetItem(i));
            }
        });
        return items;
    }
    std::vector<unsigned> Notices() {
        std::vector<unsigned> codes;
        for (const CCmdItem& item : Drain()) {
            if (item.GetCommand() == TCmdCommand::Notify && item.GetRecepient() == TCmdRecepient::Core) {
                codes.push_back(item.GetArgument1().GetUnsigned());
            }
        }
        return codes;
    }
    static CCmdItem Item(TCmdCommand command, const CArg& first = CArg(), const CArg& second = CArg(),
                         int indexSub = 0) {
        CCmdItem item(TCmdRecepient::Core, command);
        item.SetIndexSub(indexSub);
        item.SetArgument1(first);
        item.SetArgument2(second);
        return item;
    }

    CTestEngine m_engine;
    CDeviceSimulator m_sim;
};
