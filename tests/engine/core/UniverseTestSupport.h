#pragma once

#include "engine/TestEngine.h"
#include "engine/device/Core.h"
#include "engine/device/CoreManager.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/fixture/WidthModels.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A device that keeps every master flag and every buffer it is handed.
class CRecordingCore : public CCore {
public:
    using CCore::CCore;

    void SetUniverseOut(unsigned output, unsigned char* levels) override {
        std::array<unsigned char, 512> copy;
        std::copy(levels, levels + 512, copy.begin());
        outs.emplace_back(output, copy);
    }
    void SetEnableMaster(unsigned output, bool master) override {
        masters.emplace_back(output, master);
        CCore::SetEnableMaster(output, master);
    }

    std::vector<std::pair<unsigned, std::array<unsigned char, 512>>> outs;
    std::vector<std::pair<unsigned, bool>> masters;
};

// An engine without its thread and with its universes at hand; every report
// for the GUI can be taken as a flat list of items.
class UniverseTestBase {
protected:
    UniverseTestBase() { Reports(); }

    CUniverseManager& Universes() { return *m_engine.GetUniverseManager(); }
    CFixtureManager& Fixtures() { return *m_engine.GetFixtureManager(); }
    CCoreManager& Devices() { return *m_engine.GetCoreManager(); }

    CRecordingCore* AddDevice(const char* address) {
        auto device = std::make_unique<CRecordingCore>(&Devices(), nullptr, CIpAddress(address), dtNone);
        CRecordingCore* added = device.get();
        Devices().Add(std::move(device));
        return added;
    }

    // A fixture of `width` channels put into the patch as it is.
    CFixture* Patch(unsigned universe, unsigned channel, unsigned width) {
        CDmxAddress address;
        address.universe = static_cast<uint8_t>(universe);
        address.address = static_cast<uint16_t>(channel);
        auto fixture = std::make_unique<CFixture>(nullptr, nullptr, address, m_models.Get(width), &Fixtures(), nullptr,
                                                  nullptr, nullptr, nullptr, nullptr, nullptr);
        CFixture* patched = fixture.get();
        return Fixtures().Append(fixture) ? patched : nullptr;
    }

    std::vector<CCmdItem> Reports() {
        std::vector<CCmdItem> items;
        m_engine.DrainToGui([&](const CCmdMacro& macro) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                items.push_back(macro.GetItem(i));
            }
        });
        return items;
    }

    // The list sizes reported to the GUI since the last call.
    std::vector<unsigned> Counts() {
        std::vector<unsigned> counts;
        for (const CCmdItem& item : Reports()) {
            if (item.GetRecepient() == TCmdRecepient::UniverseManager && item.GetCommand() == TCmdCommand::GetCount) {
                counts.push_back(item.GetArgument1().GetUnsigned());
            }
        }
        return counts;
    }

    // The labels in list order.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < m_engine.GetUniverseManager()->GetCount(); ++i) {
            labels.push_back(m_engine.GetUniverseManager()->GetItem(i)->GetLabel());
        }
        return labels;
    }

    // Outlives the fixtures that point into it.
    CWidthModels m_models;
    CTestEngine m_engine;
};
