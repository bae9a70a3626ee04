#pragma once

#include "PersTestSupport.h"
#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "app/Logger.h"
#include "engine/personality/ColourManager.h"
#include "engine/personality/GoboManager.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersMode.h"
#include "engine/personality/PersModel.h"

#include <tinyxml.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// A file holding one manufacturer with the given model elements.
inline std::string Wrap(const std::string& label, const std::string& models) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<personalities><manufacturer label=\"" +
           label + "\" revision=\"1\">" + models + "</manufacturer></personalities>\n";
}

// Every wheel of a model: its own, its cells', its modes' and their cells'.
inline std::vector<const CPersWheel*> ModelWheels(const CPersModel& model) {
    std::vector<const CPersWheel*> wheels;
    const auto add = [&wheels](const CPersSub& sub) {
        for (unsigned i = 0; i < sub.GetCountWheel(); ++i) {
            wheels.push_back(sub.GetItemWheel(i));
        }
    };
    const auto add_mode = [&add](const CPersMode& mode) {
        add(mode);
        for (unsigned i = 0; i < mode.GetCountSub(); ++i) {
            add(*mode.GetItemSub(i));
        }
    };
    add_mode(model);
    for (unsigned i = 0; i < model.GetCount(); ++i) {
        add_mode(*model.GetItem(i));
    }
    return wheels;
}

// One line per wheel of a model: its part, its ranges as type@offset:min-max
// and each slot's ranges in brackets.
inline std::vector<std::string> RangeLayout(const CPersModel& model) {
    const auto text = [](const CDmxRange& range) {
        return " " + CDmxRange::TypeToString(range.GetType()) + "@" + std::to_string(range.GetOffset()) + ":" +
               std::to_string(range.GetMin()) + "-" + std::to_string(range.GetMax());
    };
    std::vector<std::string> lines;
    for (const CPersWheel* wheel : ModelWheels(model)) {
        std::string line = PartToString(wheel->GetPart());
        for (unsigned r = 0; r < wheel->GetCountRange(); ++r) {
            line += text(wheel->GetItemDmxRange(r));
        }
        for (unsigned s = 0; s < wheel->GetCountSlot(); ++s) {
            const CPersSlot* slot = wheel->GetItemSlot(s);
            line += " [";
            for (unsigned r = 0; r < slot->GetCountRange(); ++r) {
                line += text(slot->GetItemRange(r));
            }
            line += " ]";
        }
        lines.push_back(line);
    }
    return lines;
}

// A personality library in the test's own data folder, with the shipped
// colour and gobo libraries and a logger whose lines the test reads. The
// library's reports reach `m_top`.
class PersLibrary : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        const fs::path repository = fs::path(TestDataPath("personalities")).parent_path().parent_path().parent_path();
        // The shipped colours are copied only into an older library.
        CApp::i_version = CVersion(1, 0, 0);
        m_platform->DeterminePaths(m_home.string(), (repository / "resources" / "LantaraPro").string(), "LantaraPro");
        CApp::i_logger = std::make_unique<CLogger>(2);
        m_log = LogFolder() / CApp::i_logger->GetFileName();
        m_colours = std::make_unique<CColourManager>(SPersonalityContext{});
        m_colours->Load();
        m_gobos = std::make_unique<CGoboManager>(SPersonalityContext{});
        m_gobos->Load();
        m_manager = std::make_unique<CPersManager>(m_context);
        m_manager->SetManagers(m_colours.get(), m_gobos.get());
        m_manager->SetEnginePartParent(&m_top);
        fs::create_directories(User());
        fs::create_directories(Factory());
    }
    void TearDown() override {
        m_manager.reset();
        m_gobos.reset();
        m_colours.reset();
        CApp::i_version = CVersion();
        CAppEnvironment::TearDown();
    }

    fs::path User() const { return m_manager->GetPath() / "User"; }
    fs::path Factory() const { return m_manager->GetPath() / "Factory"; }

    static void WriteFile(const fs::path& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }
    static std::string ReadFile(const fs::path& path) { return ReadTextFile(path); }
    // A user manufacturer whose file holds `content`.
    CPersManufacturer* AddUser(const std::string& label, const std::string& content) {
        WriteFile(User() / (label + ".xml"), content);
        return m_manager->Add(label, true, true);
    }
    // A loaded factory manufacturer of that label reading `content`, such as
    // a saved copy of a user manufacturer.
    CPersManufacturer* LoadFactory(const std::string& label, const std::string& content) {
        WriteFile(Factory() / (label + ".xml"), content);
        CPersManufacturer* manufacturer = m_manager->Add(label, true, false);
        manufacturer->LoadBlocking();
        return manufacturer;
    }
    // A loaded user manufacturer "Test" of those model elements.
    CPersManufacturer* LoadModels(const std::string& models) {
        CPersManufacturer* manufacturer = AddUser("Test", Wrap("Test", models));
        manufacturer->LoadBlocking();
        m_top.Clear();
        return manufacturer;
    }
    // The manufacturer written to a file of its own and read back.
    std::unique_ptr<TiXmlDocument> SaveAndRead(CPersManufacturer* manufacturer) {
        const fs::path path = m_home / "saved.xml";
        EXPECT_TRUE(manufacturer->SaveToCustomPath(path, nullptr));
        auto document = std::make_unique<TiXmlDocument>(path.string().c_str());
        EXPECT_TRUE(document->LoadFile());
        return document;
    }
    static TiXmlElement* FirstModel(TiXmlDocument& document) {
        TiXmlHandle handle(&document);
        return handle.FirstChildElement("personalities")
            .FirstChildElement("manufacturer")
            .FirstChildElement()
            .ToElement();
    }
    // The messages logged with that source.
    std::vector<std::string> LogLines(const std::string& source) const {
        CApp::i_logger->Save();
        std::vector<std::string> lines;
        const std::string key = "] [" + source + "] ";
        for (const std::string& line : ReadLines(m_log)) {
            const std::size_t at = line.find(key);
            if (at != std::string::npos) {
                lines.push_back(line.substr(at + key.size()));
            }
        }
        return lines;
    }
    // Runs the library's engine-thread check until the manufacturer has its
    // models, at most for ten seconds.
    bool WaitForHandOver(const CPersManufacturer* manufacturer) {
        for (int i = 0; i < 10000 && manufacturer->GetState() == pmsNotLoaded; ++i) {
            m_manager->OnClock();
            if (manufacturer->GetState() == pmsNotLoaded) {
                SDL_Delay(1);
            }
        }
        return manufacturer->GetState() == pmsLoaded;
    }

    CRecorder m_top;
    // Outside an engine: no root, no patch.
    SPersonalityContext m_context;
    std::unique_ptr<CColourManager> m_colours;
    std::unique_ptr<CGoboManager> m_gobos;
    std::unique_ptr<CPersManager> m_manager;
    fs::path m_log;
};
