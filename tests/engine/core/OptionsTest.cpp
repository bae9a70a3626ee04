#include "engine/core/Options.h"

#include "app/App.h"
#include "engine/TestEngine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The notices queued for the GUI, as recipient and code.
std::vector<std::pair<TCmdRecepient, unsigned>> Notices(CEngine& engine) {
    std::vector<std::pair<TCmdRecepient, unsigned>> notices;
    engine.DrainToGui([&](const CCmdMacro& macro) {
        for (unsigned i = 0; i < macro.GetCount(); ++i) {
            EXPECT_EQ(macro.GetItem(i).GetCommand(), TCmdCommand::Notify);
            notices.emplace_back(macro.GetItem(i).GetRecepient(), macro.GetItem(i).GetArgument1().GetUnsigned());
        }
    });
    return notices;
}

using Notice = std::pair<TCmdRecepient, unsigned>;

TEST(Options, ResetChoosesEnglish) {
    ASSERT_EQ(CApp::GetLanguageManager(), nullptr);
    CTestEngine engine;
    COptions* options = engine.GetOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->GetRecipient(), TCmdRecepient::Options);
    EXPECT_EQ(options->GetLanguage(), "English");
    EXPECT_TRUE(options->GetModified());
    EXPECT_EQ(Notices(engine), (std::vector<Notice>{{TCmdRecepient::Options, 120}, {TCmdRecepient::Options, 4}}));

    options->Reset();
    EXPECT_TRUE(Notices(engine).empty());
}

TEST(Options, OnlyADifferentLabelIsStored) {
    CTestEngine engine;
    COptions* options = engine.GetOptions();
    Notices(engine);

    options->SetLanguage("English");
    options->SetLanguage("");
    EXPECT_EQ(options->GetLanguage(), "");
    // The comparison keeps case; the modified notice comes only once.
    options->SetLanguage("english");
    options->SetLanguage("english");
    EXPECT_EQ(options->GetLanguage(), "english");
    EXPECT_EQ(Notices(engine), (std::vector<Notice>{{TCmdRecepient::Options, 120}, {TCmdRecepient::Options, 120}}));
}

} // namespace
