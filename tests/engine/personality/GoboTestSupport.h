#pragma once

#include "engine/fixture/ColourTestSupport.h"
#include "engine/personality/Gobo.h"
#include "engine/personality/GoboManager.h"

#include <memory>
#include <string>
#include <vector>

// A personality library whose gobo manager reads two libraries of its own:
// "Standard" (STD_: OPEN, closed, UNKNOWN) and "Shapes" (SHP_: STAR, DOTS,
// RING, BARS, WAVE, FLAME, LEAF). The images are empty files.
class GoboLibrary : public FixtureLibrary {
protected:
    void SetUp() override {
        FixtureLibrary::SetUp();
        const fs::path gobos = m_home / "resources" / "glyphs" / "gobo";
        Library(gobos / "Standard", "STD_", {"OPEN.bmp", "closed.bmp", "UNKNOWN.bmp"});
        Library(gobos / "Shapes", "SHP_",
                {"STAR.gif", "DOTS.gif", "RING.gif", "BARS.gif", "WAVE.gif", "FLAME.gif", "LEAF.gif"});
        m_platform->DeterminePaths(m_home.string(), (m_home / "resources" / "LantaraPro").string(), "LantaraPro");
        m_gobos->Load();
        ASSERT_EQ(m_gobos->GetCount(), 2u);
        ASSERT_NE(Open(), nullptr);
        ASSERT_NE(Closed(), nullptr);
    }

    CGobo* Open() const { return m_gobos->GetGoboOpen(); }
    CGobo* Closed() const { return m_gobos->GetGoboClosed(); }
    CGobo* Gobo(const std::string& tag) const {
        CGobo* gobo = m_gobos->GetItemGobo(tag);
        EXPECT_NE(gobo, nullptr) << tag;
        return gobo;
    }
    // A model of `models`, which are read once per test.
    CPersonality Model(const char* models, const std::string& label) {
        if (m_manufacturer == nullptr) {
            m_manufacturer = LoadModels(models);
        }
        CPersModel* model = m_manufacturer->GetItem(label);
        EXPECT_NE(model, nullptr) << label;
        return CPersonality(m_manufacturer, model, nullptr);
    }
    // A loaded sub-fixture with the gobo manager over a model of `models`.
    std::unique_ptr<CColourSub> Sub(const char* models, const std::string& label) {
        auto sub = std::make_unique<CColourSub>(Model(models, label), nullptr, m_gobos.get());
        sub->Load();
        sub->m_codes.clear();
        return sub;
    }

    CPersManufacturer* m_manufacturer = nullptr;

private:
    static void Library(const fs::path& folder, const std::string& prefix, const std::vector<std::string>& files) {
        fs::create_directories(folder);
        WriteFile(folder / "library.txt", "prefix = \"" + prefix + "\"\nnotes = \"test\"\n");
        for (const std::string& file : files) {
            WriteFile(folder / file, "");
        }
    }
};
