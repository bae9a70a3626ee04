#include "app/LanguageManager.h"
#include "app/LanguageTestSupport.h"
#include "engine/TestEngine.h"
#include "engine/common/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace language_test;

// The language manager writes a choice made off the main thread through to
// the settings, which select what they receive.
TEST_F(LanguageManager, SelectionReachesTheSettingsOffTheMainThread) {
    Write(Shipped() / "de.xml", c_german);
    Write(Shipped() / "en.xml", c_english);
    CApp::i_language_man = new CLanguageManager(false);
    CLanguageManager& manager = *CApp::i_language_man;
    CApp::i_main_thread = std::this_thread::get_id();
    CRecordingObserver observer;
    observer.AddSubject(&manager);

    // The settings' reset selects English before the manager knows them.
    CTestEngine engine;
    COptions& options = *engine.GetOptions();
    EXPECT_EQ(manager.GetSelected(), "English");
    EXPECT_EQ(options.GetLanguage(), "English");
    manager.SetHost(engine.GetOptions());

    // On the main thread the choice only selects.
    manager.SetSelected("deutsch");
    EXPECT_EQ(manager.GetSelected(), "Deutsch");
    EXPECT_EQ(options.GetLanguage(), "English");

    // Elsewhere it is written through, with the label as given.
    const auto elsewhere = [&manager](const std::string& label) {
        std::thread([&] { manager.SetSelected(label); }).join();
    };
    elsewhere("ENGLISH");
    EXPECT_EQ(manager.GetSelected(), "English");
    EXPECT_EQ(options.GetLanguage(), "ENGLISH");
    elsewhere("english");
    EXPECT_EQ(options.GetLanguage(), "ENGLISH");
    // An unmatched label clears the selection and still reaches the settings.
    elsewhere("Klingon");
    EXPECT_EQ(manager.GetSelected(), "");
    EXPECT_EQ(options.GetLanguage(), "Klingon");
    EXPECT_EQ(manager.Translate("Open", false), "Open");

    // The settings select what they receive.
    options.SetLanguage("Deutsch");
    EXPECT_EQ(manager.GetSelected(), "Deutsch");
    EXPECT_EQ(manager.Translate("open", false), "Öffnen");
    EXPECT_EQ(observer.codes, (std::vector<unsigned>{0, 0, 0, 0, 0}));
}
