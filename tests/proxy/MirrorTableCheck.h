#pragma once

// The table check of the mirror test kit: one mirror's rows against the
// real engine part behind it. For every row that both ends bind, the get is
// sent to the engine root as the mirror would send it; the part must answer
// with the row's command and kind, and once the mirrors have settled the
// mirror must hold what the engine part holds.

#include "app/MirrorEntries.h"
#include "app/MirrorTable.h"
#include "engine/TestEngine.h"
#include "proxy/MirrorTestSupport.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

// Sends `request` to the engine root as a mirror would and hands every
// answer on to the mirrors; returns the answers to it: items of its
// recipient and command.
template <class TRoot>
std::vector<CCmdItem> MirrorRequestAnswers(CTestEngine& engine, TRoot& root, const CCmdItem& request) {
    CCmdMacro macro;
    macro.Add(request);
    engine.HandleCommand(macro);
    std::vector<CCmdItem> answers;
    engine.DrainToGui([&](const CCmdMacro& drained) {
        for (unsigned i = 0; i < drained.GetCount(); ++i) {
            const CCmdItem& answer = drained.GetItem(i);
            if (answer.GetRecepient() == request.GetRecepient() && answer.GetCommand() == request.GetCommand()) {
                answers.push_back(answer);
            }
        }
        root.SendToProxy(drained);
    });
    return answers;
}

// The bare get `get` at `address`.
inline CCmdItem MirrorGetAt(const CCmdItem& address, TCmdCommand get) {
    CCmdItem request(address);
    request.ClearArguments();
    request.SetCommand(get);
    return request;
}

// What `table` asks for on `row`'s code includes the row's get.
template <class TState>
void ExpectRowAskedByItsCode(const CMirrorTable<TState>& table, const SMirrorRow& row, const CCmdItem& address) {
    CCmdMacro requests;
    ASSERT_TRUE(table.AddRequests(row.code, address, requests));
    bool asked = false;
    for (unsigned i = 0; i < requests.GetCount(); ++i) {
        asked = asked || requests.GetItem(i).GetCommand() == row.get;
    }
    EXPECT_TRUE(asked) << "its code asks for it";
}

// The engine part answered `row`'s get once, with the row's kind (any kind
// for a row of none); returns the value answered.
inline CArg ExpectAnsweredOnce(const std::vector<CCmdItem>& answers, const SMirrorRow& row) {
    EXPECT_EQ(answers.size(), 1u) << "the engine part answers once";
    for (const CCmdItem& answer : answers) {
        if (row.kind != arUnknown) {
            EXPECT_EQ(answer.GetArgument1().GetType(), row.kind);
        }
    }
    return answers.empty() ? CArg() : answers.front().GetArgument1();
}

// `address` is the recipient and index path the mirror's requests carry;
// `engine_state` and `mirror_state` are the two ends' shared state.
template <class TState, class TRoot>
void ExpectMirrorRowsAgree(CTestEngine& engine, TRoot& root, const CMirrorTable<TState>& table, const CCmdItem& address,
                           const TState& engine_state, const TState& mirror_state) {
    SettleMirrors(engine, root, 20);
    for (const SMirrorField<TState>& field : table.GetFields()) {
        SCOPED_TRACE(testing::Message() << "row of get " << static_cast<int>(field.row.get));
        ExpectRowAskedByItsCode(table, field.row, address);
        if (field.read == nullptr || field.store == nullptr) {
            continue;
        }
        ExpectAnsweredOnce(MirrorRequestAnswers(engine, root, MirrorGetAt(address, field.row.get)), field.row);
        EXPECT_EQ(field.read(mirror_state), field.read(engine_state)) << "the mirror holds the engine's value";
    }
}

// The same for a table of entries: every entry of a set is asked for by
// its number.
template <class TState, class TRoot>
void ExpectMirrorEntriesAgree(CTestEngine& engine, TRoot& root, const CMirrorEntries<TState>& table,
                              const CCmdItem& address, const std::type_identity_t<TState>& engine_state,
                              const std::type_identity_t<TState>& mirror_state) {
    SettleMirrors(engine, root, 20);
    for (const SMirrorEntry<TState>& entry : table.GetEntries()) {
        SCOPED_TRACE(testing::Message() << "entry of get " << static_cast<int>(entry.row.get));
        if (entry.read == nullptr || entry.store == nullptr) {
            continue;
        }
        const unsigned count = entry.IsSet() ? entry.count : 1;
        for (unsigned number = 0; number < count; ++number) {
            SCOPED_TRACE(testing::Message() << "number " << number);
            CCmdItem request = MirrorGetAt(address, entry.row.get);
            if (entry.IsSet()) {
                request.SetArgument1(CArg(number));
            }
            const std::vector<CCmdItem> answers = MirrorRequestAnswers(engine, root, request);
            EXPECT_EQ(answers.size(), 1u) << "the engine part answers once";
            for (const CCmdItem& answer : answers) {
                const CArg& value = entry.IsSet() ? answer.GetArgument2() : answer.GetArgument1();
                EXPECT_EQ(value.GetType(), entry.row.kind);
            }
            EXPECT_EQ(entry.read(mirror_state, number), entry.read(engine_state, number))
                << "the mirror holds the engine's value";
        }
    }
}

// The rows a table leaves to each end's own code (a count): each one's code
// asks for it, the engine part answers its get once with the row's command
// and kind, and the mirror takes the reply.
template <class TState, class TRoot>
void ExpectMirrorOwnRowsAnswered(CTestEngine& engine, TRoot& root, const CMirrorTable<TState>& table,
                                 const CCmdItem& address) {
    SettleMirrors(engine, root, 20);
    for (const SMirrorField<TState>& field : table.GetFields()) {
        if (field.read != nullptr) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << "own row of get " << static_cast<int>(field.row.get));
        ExpectRowAskedByItsCode(table, field.row, address);
        ExpectAnsweredOnce(MirrorRequestAnswers(engine, root, MirrorGetAt(address, field.row.get)), field.row);
        SettleMirrors(engine, root, 20);
    }
}

// The same for a table bound to the mirror's own state, whose engine part
// answers from its own code: every row's code asks for it, the part
// answers the row's get once with the row's kind (with a value of any kind
// for a row of none), and a row the mirror stores then holds what the
// reply carried.
template <class TState, class TRoot>
void ExpectMirrorRowsAnswered(CTestEngine& engine, TRoot& root, const CMirrorTable<TState>& table,
                              const CCmdItem& address, const std::type_identity_t<TState>& mirror_state) {
    SettleMirrors(engine, root, 20);
    for (const SMirrorField<TState>& field : table.GetFields()) {
        SCOPED_TRACE(testing::Message() << "row of get " << static_cast<int>(field.row.get));
        ExpectRowAskedByItsCode(table, field.row, address);
        const CArg answered =
            ExpectAnsweredOnce(MirrorRequestAnswers(engine, root, MirrorGetAt(address, field.row.get)), field.row);
        if (field.read != nullptr && field.store != nullptr) {
            SettleMirrors(engine, root, 20);
            EXPECT_EQ(field.read(mirror_state), answered) << "the mirror holds the engine's value";
        }
    }
}
