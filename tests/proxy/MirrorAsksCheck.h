#pragma once

// The check of a mirror's asks against the real engine part behind it, as
// ExpectMirrorRowsAgree is for its rows: every ask whose values are rows is
// sent bare to the engine root; the part must answer once with the rows'
// kinds, and the mirror must then hold what the engine part holds. A held
// ask sent with the values the mirror holds must go unanswered.

#include "app/MirrorAsks.h"
#include "proxy/MirrorTableCheck.h"

template <class TState, class TRoot>
void ExpectMirrorAsksAgree(CTestEngine& engine, TRoot& root, const CMirrorTable<TState>& table,
                           const CMirrorAsks<TState>& asks, const CCmdItem& address, const TState& engine_state,
                           const TState& mirror_state) {
    SettleMirrors(engine, root, 20);
    for (const SMirrorAsk& ask : asks.GetAsks()) {
        const SMirrorField<TState>* first = table.FindGet(ask.first);
        if (first == nullptr) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << "ask of get " << static_cast<int>(ask.get));
        const SMirrorField<TState>* second = table.FindGet(ask.second);
        const auto send = [&](bool carrying) {
            CCmdItem request = MirrorGetAt(address, ask.get);
            if (carrying) {
                request.SetArgument1(first->read(mirror_state));
                if (second != nullptr) {
                    request.SetArgument2(second->read(mirror_state));
                }
            }
            const std::vector<CCmdItem> answers = MirrorRequestAnswers(engine, root, request);
            for (const CCmdItem& answer : answers) {
                EXPECT_EQ(answer.GetArgument1().GetType(), first->row.kind);
                if (second != nullptr) {
                    EXPECT_EQ(answer.GetArgument2().GetType(), second->row.kind);
                }
            }
            return static_cast<int>(answers.size());
        };
        EXPECT_EQ(send(false), 1) << "the engine part answers once";
        EXPECT_EQ(first->read(mirror_state), first->read(engine_state)) << "the mirror holds the engine's value";
        if (second != nullptr) {
            EXPECT_EQ(second->read(mirror_state), second->read(engine_state)) << "and the second";
        }
        if (ask.held) {
            EXPECT_EQ(send(true), 0) << "a mirror that holds the engine's values gets no reply";
        }
    }
}
