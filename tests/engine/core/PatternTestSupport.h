#pragma once

#include "engine/TestEngine.h"
#include "engine/matrix/Pattern.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/PatternManager.h"
#include "engine/matrix/PatternPage.h"
#include "engine/matrix/PatternParameter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// An engine without its thread with its pattern manager at hand; every report
// for the GUI can be taken as a flat list of items.
class PatternTest : public testing::Test {
protected:
    void SetUp() override {
        m_engine = std::make_unique<CTestEngine>();
        Reports();
    }
    void TearDown() override { m_engine.reset(); }

    CPatternManager& Manager() { return *m_engine->GetPatternManager(); }

    std::vector<CCmdItem> Reports() {
        std::vector<CCmdItem> items;
        m_engine->DrainToGui([&](const CCmdMacro& macro) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                items.push_back(macro.GetItem(i));
            }
        });
        return items;
    }
    // The number of macros queued for the GUI since the last drain.
    unsigned Macros() {
        unsigned count = 0;
        m_engine->DrainToGui([&](const CCmdMacro&) { ++count; });
        return count;
    }
    // The notification codes of that recipient, as "code@index/sub".
    static std::vector<std::string> Notes(const std::vector<CCmdItem>& items, TCmdRecepient recipient) {
        std::vector<std::string> notes;
        for (const CCmdItem& item : items) {
            if (item.GetRecepient() == recipient && item.GetCommand() == TCmdCommand::Notify) {
                notes.push_back(std::to_string(item.GetArgument1().GetUnsigned()) + "@" +
                                std::to_string(item.GetIndex()) + "/" + std::to_string(item.GetIndexSub()));
            }
        }
        return notes;
    }
    static CCmdItem Command(TCmdRecepient recipient, TCmdCommand command, int index = -1, int sub = -1, int subSub = -1,
                            const CArg& argument = CArg()) {
        CCmdItem item(recipient, command);
        item.SetIndex(index);
        item.SetIndexSub(sub);
        item.SetIndexSubSub(subSub);
        item.SetArgument1(argument);
        return item;
    }
    // Routed as the engine root routes it; returns what came back.
    std::vector<CCmdItem> Send(const CCmdItem& item) {
        Manager().Receive(item);
        return Reports();
    }
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < Manager().GetCount(); ++i) {
            labels.push_back(Manager().GetItem(i)->GetLabel());
        }
        return labels;
    }
    // A page of the manager with the given kinds, reports drained.
    CPatternPage* PageWith(const std::vector<TPatternType>& types) {
        CPatternPage* page = Manager().Add(-1, true, false);
        for (TPatternType type : types) {
            page->Add(type, true);
        }
        Reports();
        return page;
    }

    std::unique_ptr<CTestEngine> m_engine;
};

// A picture whose every pixel differs: red is x, green is y.
inline COrvelImage PatternTestPicture(unsigned width, unsigned height) {
    COrvelImage image(width, height, CColour8());
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            image.SetPixel(x, y, CColour8(static_cast<unsigned char>(x), static_cast<unsigned char>(y), 7, 255));
        }
    }
    return image;
}
