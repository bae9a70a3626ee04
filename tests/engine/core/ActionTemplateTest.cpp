// The ready-made actionlists, each action compared as one line of its label,
// touch type, trigger and task. The touch-panel server runs on loopback with
// one panel registered, as the touch-panel template tells the panels of its
// page.
#include "engine/action/ActionManager.h"

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "engine/TestEngine.h"
#include "engine/action/Action.h"
#include "engine/action/ActionTask.h"
#include "engine/action/SelectionAction.h"
#include "engine/action/SelectionActionlist.h"
#include "engine/common/ActionTrigger.h"
#include "engine/network/NetTestSupport.h"
#include "engine/network/TouchManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace action_template_test {

// The playback tasks keep their identifier as the text they show: "1.n" for
// fader playback n, "n" for strip n.
std::string Line(const char* label, unsigned touch, unsigned trigger, unsigned flank, unsigned value, int task,
                 const std::string& identifier, unsigned feature, unsigned function, float p1 = 0.0f, float p2 = 0.0f) {
    char text[160];
    // A negative task number means the action holds no task: the line ends in a dash, and the
    // identifier, feature, function and parameters are left out. Zero still takes the long form,
    // so an enumerator of value 0 is not mistaken for "no task".
    if (task < 0) {
        std::snprintf(text, sizeof text, "%s|%u|%u|%u|%u|-", label, touch, trigger, flank, value);
    } else {
        // %g drops trailing zeros, so parameters of 0.5 and 0 end the line as "0.5 0", and 0 and 1
        // as "0 1". Expected and actual lines both come through here, so the two cannot differ by
        // formatting alone.
        std::snprintf(text, sizeof text, "%s|%u|%u|%u|%u|%d %s %u %u %g %g", label, touch, trigger, flank, value, task,
                      identifier.c_str(), feature, function, static_cast<double>(p1), static_cast<double>(p2));
    }
    return text;
}

// Playback n in the "1.n" form: 3 gives "1.3".
std::string Fader(unsigned n) {
    return "1." + std::to_string(n);
}

std::string Describe(const CAction& action) {
    const CActionTrigger& trigger = action.GetTrigger();
    // The task is fetched only when there is exactly one, so an empty action is never indexed.
    const CActionTask* task = action.GetCount() == 1 ? action.GetItem(0) : nullptr;
    if (task == nullptr) {
        // An action without tasks passes -1 and gets the dash. Any other count passes 99 with an
        // empty identifier, so an unexpected second task shows up as a mismatch instead of being
        // silently dropped.
        return Line(action.GetLabel().c_str(), action.GetType(), trigger.GetType(), trigger.GetFlank(),
                    trigger.GetValue().GetUnsigned(), action.GetCount() == 0 ? -1 : 99, "", 0, 0);
    }
    return Line(action.GetLabel().c_str(), action.GetType(), trigger.GetType(), trigger.GetFlank(),
                trigger.GetValue().GetUnsigned(), static_cast<int>(task->GetType()), task->GetIdentifier().GetString(),
                task->GetFeature(), task->GetFunction(), static_cast<float>(task->GetParameter1()),
                static_cast<float>(task->GetParameter2()));
}

// Keeps the order of the list, so comparing the result with an expected vector checks the number
// of actions and their sequence as well as their contents.
std::vector<std::string> Describe(const CActionlist& list) {
    std::vector<std::string> lines;
    for (unsigned i = 0; i < list.GetCount(); ++i) {
        lines.push_back(Describe(*list.GetItem(i)));
    }
    return lines;
}

// Gives each test its own engine with the touch server already running and one panel known to it.
class ActionTemplate : public testing::Test {
protected:
    void SetUp() override {
        CTouchManager& touch = *m_engine.GetTouchManager();
        // The port is set before the server is enabled, and the state is then polled, because the
        // panel's request below needs a server that is already running. A failed assertion here
        // makes gtest skip the test body, though TearDown still runs.
        touch.SetPort(FreeUdpPort());
        touch.SetEnabled(true);
        ASSERT_TRUE(WaitUntil([&touch] { return touch.GetState() == udpRunning; }, 20000));
        // A request makes its sender a panel the server tells of changes.
        m_panel.SendTo(touch.GetPort(), "touch getos");
        // Taking the answer off the socket here matters: the next datagram a test receives is then
        // a notification, not the reply to this request.
        std::vector<unsigned char> answer;
        ASSERT_TRUE(m_panel.Receive(answer, 20000));
    }
    // Runs before the members are destroyed, so the server is shut down while the engine still
    // exists.
    void TearDown() override { m_engine.GetTouchManager()->SetEnabled(false); }

    CActionManager& Actions() { return *m_engine.GetActionManager(); }
    // Command 598 through the manager's door; the counts it reported.
    std::vector<unsigned> AddTemplate(unsigned value) {
        // Throws away messages queued earlier, so the counts gathered below belong to this command
        // only.
        m_engine.DrainToGui([](const CCmdMacro&) {});
        CCmdItem item(TCmdRecepient::ActionManager, TCmdCommand::ccAddTemplate);
        item.SetIndex(-1);
        item.SetArgument1(CArg(value));
        Actions().Receive(item);
        std::vector<unsigned> counts;
        m_engine.DrainToGui([&](const CCmdMacro& macro) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                const CCmdItem& sent = macro.GetItem(i);
                // One entry is kept per count message, so a result of {1} says both that a single
                // report was sent and that it reported one list. An empty result means no report
                // at all.
                if (sent.GetRecepient() == TCmdRecepient::ActionManager && sent.GetCommand() == TCmdCommand::GetCount) {
                    counts.push_back(sent.GetArgument1().GetUnsigned());
                }
            }
        });
        return counts;
    }
    // Needs at least one list, as the index is the count minus one; the tests assert the count
    // first.
    CActionlist* Last() { return Actions().GetItem(Actions().GetCount() - 1); }

    CTestEngine m_engine;
    // After the engine, which is built while servers are shut.
    CServersOn m_on;
    CTestUdpSocket m_panel;
};

TEST(ActionTemplateNames, NamesAndIconsByNumber) {
    // Four templates are numbered 0 to 3. The fifth row below is number 4, the first one past the
    // end, which must give an empty name and the "unknown" icon.
    EXPECT_EQ(CBaseActionManager::GetCountTemplate(), 4u);
    const char* names[][2] = {{"GPI -> Dashboard Playback Button", "gpi"},
                              {"GPI -> Playback Fader + Dimmer", "gpi"},
                              {"DMX -> Playback Fader", "dmx input"},
                              {"Pennant -> Playback Fader", "pennant"},
                              {"", "unknown"}};
    for (unsigned i = 0; i < 5; ++i) {
        EXPECT_EQ(CBaseActionManager::TemplateToString(static_cast<TActionTemplate>(i)), names[i][0]);
        EXPECT_EQ(CBaseActionManager::TemplateToIconName(static_cast<TActionTemplate>(i)), names[i][1]);
    }
}

TEST_F(ActionTemplate, GpiToDashboardPlaybackButtons) {
    EXPECT_EQ(AddTemplate(atGpiToDashboardPlaybackButton), std::vector<unsigned>{1});
    ASSERT_EQ(Actions().GetCount(), 1u);
    EXPECT_EQ(Last()->GetLabel(), "GPI 01");
    EXPECT_EQ(Last()->GetSource(), asGpi);
    std::vector<std::string> expected;
    for (unsigned n = 1; n <= 8; ++n) {
        // The input number appears three times: for n = 3 the label is "GPI 3", the trigger value
        // 3 and the playback identifier "3".
        expected.push_back(Line(("GPI " + std::to_string(n)).c_str(), tstUnknown, attChannel, afChange, n,
                                attDashboardPlaybackButton, std::to_string(n), atfeButtonSecundair, atfuControl));
    }
    EXPECT_EQ(Describe(*Last()), expected);
}

TEST_F(ActionTemplate, GpiPlaybackFadersWithDimmerTwice) {
    std::vector<std::string> expected;
    for (unsigned n = 1; n <= 8; ++n) {
        const std::string gpi = "GPI " + std::to_string(n);
        // Each input yields three actions in the order Short, Long, Up, so the list holds 24. For
        // n = 2 the Long line has trigger value 2, identifier "1.2" and ends in "0.5 0".
        expected.push_back(Line((gpi + " Short").c_str(), tstUnknown, attShortDown, afChange, n, attPlaybackFader,
                                Fader(n), atfeIntensity, atfuToggle, 0.0f, 1.0f));
        expected.push_back(Line((gpi + " Long").c_str(), tstUnknown, attLongDown, afChange, n, attPlaybackFader,
                                Fader(n), atfeIntensity, atfuContinuousBounce, 0.5f));
        expected.push_back(Line((gpi + " Up").c_str(), tstUnknown, attChannel, afUp, n, attPlaybackFader, Fader(n),
                                atfeIntensity, atfuStopContinuous));
    }
    AddTemplate(atGpiPlaybackFaderWithDimmer);
    AddTemplate(atGpiPlaybackFaderWithDimmer);
    ASSERT_EQ(Actions().GetCount(), 2u);
    // Adding the template again makes a second list with the next number in its label, while its
    // actions stay identical to those of the first.
    for (unsigned i = 0; i < 2; ++i) {
        EXPECT_EQ(Actions().GetItem(i)->GetLabel(), i == 0 ? "GPI 01" : "GPI 02");
        EXPECT_EQ(Describe(*Actions().GetItem(i)), expected);
    }
}

TEST_F(ActionTemplate, DmxInputPlaybackFaders) {
    AddTemplate(atDmxPlaybackFader);
    ASSERT_EQ(Actions().GetCount(), 1u);
    EXPECT_EQ(Last()->GetLabel(), "Dmx Input 01");
    std::vector<std::string> expected;
    for (unsigned n = 1; n <= 8; ++n) {
        // Same one-to-one numbering as the GPI lists, but the target is a playback fader, so
        // channel 3 drives "1.3".
        expected.push_back(Line(("Channel " + std::to_string(n)).c_str(), tstUnknown, attChannel, afChange, n,
                                attPlaybackFader, Fader(n), atfeIntensity, atfuControl));
    }
    EXPECT_EQ(Describe(*Last()), expected);
}

TEST_F(ActionTemplate, TouchPanelPageOfPlaybackFaders) {
    AddTemplate(atTouchPlaybackFader);
    ASSERT_EQ(Actions().GetCount(), 1u);
    CActionlist* list = Last();
    EXPECT_EQ(list->GetLabel(), "Pennant 01");
    ASSERT_EQ(list->GetCountPages(), 1u);
    EXPECT_EQ(list->GetPage(0), "Playback Faders");
    // A default-built trigger supplies the type expected in every line of this page, so no
    // particular type is spelled out.
    const CActionTrigger plain;
    std::vector<std::string> expected;
    for (unsigned i = 1; i <= 8; ++i) {
        char label[16];
        std::snprintf(label, sizeof label, "Dummy%02u", i);
        // The page opens with eight placeholders, "Dummy01" to "Dummy08", which carry no task;
        // hence the -1.
        expected.push_back(Line(label, tstDummy, plain.GetType(), afDown, 0, -1, "", 0, 0));
    }
    // The faders keep the trigger their list gave them.
    for (const auto& [label, touch, feature, flank] : {std::tuple{"Go", tstButton, atfeButtonSecundair, afChange},
                                                       std::tuple{"Intensity", tstFader, atfeLevelPrimair, afDown},
                                                       std::tuple{"", tstButton, atfeButtonPrimair, afChange}}) {
        for (unsigned i = 0; i < 8; ++i) {
            // An empty label in the table stands for a numbered button, so the last row gives "1"
            // to "8". With the placeholders and three rows of eight, the list has 32 actions.
            const std::string text = *label != '\0' ? label : std::to_string(i + 1);
            expected.push_back(Line(text.c_str(), touch, plain.GetType(), flank, 0, attDashboardPlaybackFader,
                                    std::to_string(i + 1), feature, atfuControl));
        }
    }
    EXPECT_EQ(Describe(*list), expected);
    ASSERT_EQ(m_engine.GetSelectionActionlist()->GetCount(), 1u);
    // Compares pointers: the new list itself must be the one selected.
    EXPECT_EQ(m_engine.GetSelectionActionlist()->GetItem(0), list);
    ASSERT_EQ(m_engine.GetSelectionAction()->GetCount(), 1u);
    // "8" is the label of the last action on the page and occurs only once in it, so it identifies
    // the selected action.
    EXPECT_EQ(m_engine.GetSelectionAction()->GetItem(0)->GetLabel(), "8");
    // The panel hears of the page of the first touch-panel list.
    std::vector<unsigned char> told;
    // SetUp has already consumed the reply to the panel's request, so this waits for the message
    // caused by adding the template.
    ASSERT_TRUE(m_panel.Receive(told, 20000));
    EXPECT_EQ(std::string(told.begin(), told.end()), "action_list_touch 0 count_page_label 1");
}

TEST_F(ActionTemplate, PastTheLastOrAtTheLimitNothingIsMade) {
    // Number 4 equals the template count. It is refused without any count message, unlike the
    // refusal at the limit below.
    EXPECT_TRUE(AddTemplate(4).empty());
    EXPECT_EQ(Actions().GetCount(), 0u);
    while (Actions().GetCount() < CActionManager::c_max_actionlists) {
        Actions().Add(asUdp, -1, true);
    }
    // With the manager full, the command still reports, but the count stays at 128.
    EXPECT_EQ(AddTemplate(atGpiToDashboardPlaybackButton), std::vector<unsigned>{128});
    EXPECT_EQ(Actions().GetCount(), 128u);
    // The filler lists are all UDP ones, so a GPI count of zero shows that none was swapped for
    // the template's list.
    EXPECT_EQ(Actions().GetCount(asGpi), 0u);
    // Calling Add directly with a template at the limit returns null.
    EXPECT_EQ(Actions().Add(atTouchPlaybackFader, -1, true), nullptr);
}

} // namespace action_template_test
