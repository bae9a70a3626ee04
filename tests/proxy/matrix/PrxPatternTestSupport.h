#pragma once

// The pattern mirrors' tests share this: a manager mirror on a root whose
// engine only records, a way to fill the tree with the replies the engine
// would give, and items written as the tests expect them.

#include "proxy/MirrorTestSupport.h"
#include "proxy/matrix/PrxPattern.h"
#include "proxy/matrix/PrxPatternManager.h"
#include "proxy/matrix/PrxPatternPage.h"
#include "proxy/matrix/PrxPatternParameter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prx_pattern_test {

using C = TCmdCommand;
using R = TCmdRecepient;

struct SParameterState {
    std::string label;
    CArg value;
};

struct SPatternState {
    TPatternType type;
    std::string label;
    std::vector<SParameterState> parameters;
};

struct SPageState {
    std::string label;
    std::vector<SPatternState> patterns;
};

// The engine's answers to the requests of a new tree, fed in the order the
// engine gives them; the requests themselves are dropped.
inline void FillTree(CPrxPatternManager& manager, CRecordingEngine& engine, const std::vector<SPageState>& pages) {
    manager.Receive(KitItem(R::PatternManager, C::GetCount, {}, CArg(static_cast<unsigned>(pages.size()))));
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        const SPageState& page = pages[static_cast<size_t>(i)];
        manager.Receive(KitItem(R::PatternPage, C::GetLabel, {i}, CArg(page.label)));
        manager.Receive(KitItem(R::PatternPage, C::GetCount, {i}, CArg(static_cast<unsigned>(page.patterns.size()))));
        for (int j = 0; j < static_cast<int>(page.patterns.size()); ++j) {
            const SPatternState& pattern = page.patterns[static_cast<size_t>(j)];
            manager.Receive(KitItem(R::Pattern, C::GetLabel, {i, j}, CArg(pattern.label)));
            manager.Receive(KitItem(R::Pattern, C::ccGetType, {i, j}, CArg(static_cast<unsigned>(pattern.type))));
            manager.Receive(
                KitItem(R::Pattern, C::GetCount, {i, j}, CArg(static_cast<unsigned>(pattern.parameters.size()))));
            for (int k = 0; k < static_cast<int>(pattern.parameters.size()); ++k) {
                const SParameterState& parameter = pattern.parameters[static_cast<size_t>(k)];
                manager.Receive(KitItem(R::PatternParameter, C::GetLabel, {i, j, k}, CArg(parameter.label)));
                manager.Receive(KitItem(R::PatternParameter, C::GetValue, {i, j, k}, parameter.value));
            }
        }
    }
    engine.TakeMacros();
}

// A small show: page "Page01" with a sinus of two parameters and a fire of
// one, page "Page02" empty, page "Page03" with a static fill of three.
inline std::vector<SPageState> SmallShow() {
    return {
        {"Page01",
         {{patSinus, "Waves", {{"Speed", CArg(0.5f)}, {"Colour", CArg(CColour16(0x10203040u))}}},
          {patFire, "Flames", {{"Height", CArg(7u)}}}}},
        {"Page02", {}},
        {"Page03", {{patStaticFill, "Fill", {{"A", CArg(1.0f)}, {"B", CArg(true)}, {"C", CArg("text")}}}}},
    };
}

// The mirror's own state in the same form, for comparisons.
inline std::vector<SPageState> TreeState(const CPrxPatternManager& manager) {
    std::vector<SPageState> pages;
    for (unsigned i = 0; i < manager.GetCount(); ++i) {
        const CPrxPatternPage* page = manager.GetItem(i);
        SPageState state{page->GetLabel(), {}};
        for (unsigned j = 0; j < page->GetCount(); ++j) {
            const CPrxPattern* pattern = page->GetItem(j);
            SPatternState pattern_state{pattern->GetType(), pattern->GetLabel(), {}};
            for (unsigned k = 0; k < pattern->GetCount(); ++k) {
                pattern_state.parameters.push_back({pattern->GetItem(k)->GetLabel(), pattern->GetItem(k)->GetValue()});
            }
            state.patterns.push_back(pattern_state);
        }
        pages.push_back(state);
    }
    return pages;
}

// One line per object, so that a mismatch shows where.
inline std::vector<std::string> StateLines(const std::vector<SPageState>& pages) {
    std::vector<std::string> lines;
    for (const SPageState& page : pages) {
        lines.push_back("page " + page.label);
        for (const SPatternState& pattern : page.patterns) {
            lines.push_back("  pattern " + std::to_string(pattern.type) + " " + pattern.label);
            for (const SParameterState& parameter : pattern.parameters) {
                lines.push_back("    " + parameter.label + " = " + std::to_string(parameter.value.GetType()) + ":" +
                                parameter.value.SaveToString());
            }
        }
    }
    return lines;
}

// A manager mirror under a root that queues what it sends in a recording
// engine.
class PatternMirrorTest : public testing::Test {
protected:
    PatternMirrorTest() : m_root(&m_engine), m_manager(&m_root) {}

    void Fill(const std::vector<SPageState>& pages) { FillTree(m_manager, m_engine, pages); }
    CPrxPatternPage* Page(unsigned i) const { return m_manager.GetItem(i); }
    CPrxPattern* Pattern(unsigned i, unsigned j) const { return Page(i)->GetItem(j); }
    CPrxPatternParameter* Parameter(unsigned i, unsigned j, unsigned k) const { return Pattern(i, j)->GetItem(k); }

    // Each macro sent since the last take, as its items' texts.
    std::vector<std::vector<std::string>> TakeMacroTexts() {
        std::vector<std::vector<std::string>> texts;
        for (const CCmdMacro& macro : m_engine.TakeMacros()) {
            texts.push_back(ItemTexts(ItemsOf(macro)));
        }
        return texts;
    }

    // The one macro that must have been sent, items and undo items apart.
    void ExpectOneMacro(const std::vector<CCmdItem>& items, const std::vector<CCmdItem>& undo_items) {
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        ASSERT_EQ(macros.size(), 1u);
        EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), ItemTexts(items));
        EXPECT_EQ(ItemTexts(UndoItemsOf(macros[0])), ItemTexts(undo_items));
    }

    CRecordingEngine m_engine;
    CProxy m_root;
    CPrxPatternManager m_manager;
    CRecordingObserver m_observer;
};

} // namespace prx_pattern_test
