#include "engine/core/BootManager.h"

#include "engine/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace boot_manager_test {

using C = TCmdCommand;
using R = TCmdRecepient;

CCmdItem BootRequest(R recipient, C command, int index = -1) {
    CCmdItem item(recipient, command);
    item.SetIndex(index);
    return item;
}

class BootManager : public testing::Test {
protected:
    BootManager() {
        m_boot = std::make_unique<CBootManager>(&m_engine);
        Sent();
    }

    // What reached the GUI queue since the last call, one line per item:
    // recipient, command, index and the argument's text.
    std::vector<std::string> Sent() {
        std::vector<std::string> lines;
        m_engine.DrainToGui([&](const CCmdMacro& macro) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                const CCmdItem& item = macro.GetItem(i);
                lines.push_back(std::to_string(static_cast<int>(item.GetRecepient())) + " " +
                                std::to_string(static_cast<int>(item.GetCommand())) + " " +
                                std::to_string(item.GetIndex()) + " " + Text(item.GetArgument1()));
            }
        });
        return lines;
    }

    static std::string Text(const CArg& value) {
        switch (value.GetType()) {
        case arUnsigned:
            return std::to_string(value.GetUnsigned());
        case arBool:
            return static_cast<bool>(value) ? "true" : "false";
        case arString:
            return value.GetString();
        case arDigest:
            return static_cast<CDigest>(value).GetString();
        default:
            return "?";
        }
    }

    static std::string Line(R recipient, C command, int index, const std::string& value) {
        return std::to_string(static_cast<int>(recipient)) + " " + std::to_string(static_cast<int>(command)) + " " +
               std::to_string(index) + " " + value;
    }
    static std::string Report(R recipient, int index, unsigned code) {
        return Line(recipient, C::Notify, index, std::to_string(code));
    }

    CTestEngine m_engine;
    std::unique_ptr<CBootManager> m_boot;
};

TEST_F(BootManager, AddReportsTheList) {
    m_boot->Add("Loading fixtures");
    m_boot->Add("Loading show");
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{Report(R::BootManager, -1, ncList), Report(R::BootManager, -1, ncList)}));
    ASSERT_EQ(m_boot->GetCount(), 2u);
    EXPECT_EQ(m_boot->GetItem(1)->GetLabel(), "Loading show");
    EXPECT_EQ(m_boot->GetItem(1)->GetIndex(), 1);
    EXPECT_FALSE(m_boot->GetFinished());
}

// Only the first call adds the closing message and reports the end.
TEST_F(BootManager, FinishesOnce) {
    m_boot->SetFinished();
    m_boot->SetFinished();
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{Report(R::BootManager, -1, ncList), Report(R::BootManager, -1, ncValue)}));
    ASSERT_EQ(m_boot->GetCount(), 1u);
    EXPECT_EQ(m_boot->GetItem(0)->GetLabel(), "Please wait.");
    EXPECT_TRUE(m_boot->GetFinished());
}

TEST_F(BootManager, LooksUpOnlyItsOwnItems) {
    m_boot->Add("a");
    CBootManager other(&m_engine);
    other.Add("b");
    EXPECT_EQ(m_boot->GetItem(m_boot->GetCount()), nullptr);
    EXPECT_EQ(m_boot->IndexOf(other.GetItem(0)), -1);
    EXPECT_EQ(m_boot->IndexOf(nullptr), -1);
    EXPECT_EQ(m_boot->IndexOf(m_boot->GetItem(0)), 0);
    CBootItem loose(nullptr, "c");
    EXPECT_EQ(loose.GetIndex(), -1);
}

// Requests of its kinds are answered with a copy of the request; those of an
// item outside the list, of other kinds and other commands are not.
TEST_F(BootManager, AnswersItsRequests) {
    m_boot->Add("Loading");
    Sent();
    const std::string digest = m_boot->GetDigest().GetString();
    const std::string item_digest = m_boot->GetItem(0)->GetDigest().GetString();
    for (const CCmdItem& request :
         {BootRequest(R::BootManager, C::GetCount), BootRequest(R::BootManager, C::GetValue),
          BootRequest(R::BootManager, C::ccDigest), BootRequest(R::BootItem, C::GetLabel, 0),
          BootRequest(R::BootItem, C::ccDigest, 0), BootRequest(R::BootItem, C::GetLabel, 1),
          BootRequest(R::BootItem, C::GetLabel, -1), BootRequest(R::BootItem, C::GetLabel, 1 << 30),
          BootRequest(R::BootManager, C::GetLabel), BootRequest(R::BootItem, C::GetCount, 0),
          BootRequest(R::Options, C::GetCount)}) {
        m_boot->Receive(request);
    }
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          Line(R::BootManager, C::GetCount, -1, "1"),
                          Line(R::BootManager, C::GetValue, -1, "false"),
                          Line(R::BootManager, C::ccDigest, -1, digest),
                          Line(R::BootItem, C::GetLabel, 0, "Loading"),
                          Line(R::BootItem, C::ccDigest, 0, item_digest),
                      }));
}

// The digest follows the texts and their order only.
TEST_F(BootManager, TheDigestFollowsTheTexts) {
    const CDigest empty = m_boot->GetDigest();
    m_boot->Add("one");
    const CDigest one = m_boot->GetDigest();
    EXPECT_NE(one, empty);
    m_boot->Add("two");
    EXPECT_NE(m_boot->GetDigest(), one);

    CBootManager same(&m_engine);
    same.Add("one");
    same.Add("two");
    EXPECT_EQ(same.GetDigest(), m_boot->GetDigest());
    CBootManager swapped(&m_engine);
    swapped.Add("two");
    swapped.Add("one");
    EXPECT_NE(swapped.GetDigest(), m_boot->GetDigest());
}

// The manager reports its release first, then each item with its index.
TEST_F(BootManager, ReportsItsRelease) {
    m_boot->Add("a");
    m_boot->Add("b");
    Sent();
    m_boot.reset();
    EXPECT_EQ(Sent(), (std::vector<std::string>{Report(R::BootManager, -1, ncRelease),
                                                Report(R::BootItem, 0, ncRelease), Report(R::BootItem, 1, ncRelease)}));
}

} // namespace boot_manager_test
