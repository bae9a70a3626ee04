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

// `address` is the recipient and index path the mirror's requests carry;
// `engine_state` and `mirror_state` are the two ends' shared state.
template <class TState, class TRoot>
void ExpectMirrorRowsAgree(CTestEngine& engine, TRoot& root, const CMirrorTable<TState>& table, const CCmdItem& address,
                           const TState& engine_state, const TState& mirror_state) {
    SettleMirrors(engine, root, 20);
    for (const SMirrorField<TState>& field : table.GetFields()) {
        SCOPED_TRACE(testing::Message() << "row of get " << static_cast<int>(field.row.get));
        CCmdMacro requests;
        ASSERT_TRUE(table.AddRequests(field.row.code, address, requests));
        bool asked = false;
        for (unsigned i = 0; i < requests.GetCount(); ++i) {
            asked = asked || requests.GetItem(i).GetCommand() == field.row.get;
        }
        EXPECT_TRUE(asked) << "its code asks for it";
        if (field.read == nullptr || field.store == nullptr) {
            continue;
        }
        CCmdItem request(address);
        request.ClearArguments();
        request.SetCommand(field.row.get);
        CCmdMacro macro;
        macro.Add(request);
        engine.HandleCommand(macro);
        int replies = 0;
        engine.DrainToGui([&](const CCmdMacro& answers) {
            for (unsigned i = 0; i < answers.GetCount(); ++i) {
                const CCmdItem& answer = answers.GetItem(i);
                if (answer.GetCommand() == field.row.get) {
                    ++replies;
                    EXPECT_EQ(answer.GetArgument1().GetType(), field.row.kind);
                }
            }
            root.SendToProxy(answers);
        });
        EXPECT_EQ(replies, 1) << "the engine part answers once";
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
            CCmdItem request(address);
            request.ClearArguments();
            request.SetCommand(entry.row.get);
            if (entry.IsSet()) {
                request.SetArgument1(CArg(number));
            }
            CCmdMacro macro;
            macro.Add(request);
            engine.HandleCommand(macro);
            int replies = 0;
            engine.DrainToGui([&](const CCmdMacro& answers) {
                for (unsigned i = 0; i < answers.GetCount(); ++i) {
                    const CCmdItem& answer = answers.GetItem(i);
                    if (answer.GetCommand() == entry.row.get) {
                        ++replies;
                        const CArg& value = entry.IsSet() ? answer.GetArgument2() : answer.GetArgument1();
                        EXPECT_EQ(value.GetType(), entry.row.kind);
                    }
                }
                root.SendToProxy(answers);
            });
            EXPECT_EQ(replies, 1) << "the engine part answers once";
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
        CCmdMacro requests;
        ASSERT_TRUE(table.AddRequests(field.row.code, address, requests));
        bool asked = false;
        for (unsigned i = 0; i < requests.GetCount(); ++i) {
            asked = asked || requests.GetItem(i).GetCommand() == field.row.get;
        }
        EXPECT_TRUE(asked) << "its code asks for it";
        CCmdItem request(address);
        request.ClearArguments();
        request.SetCommand(field.row.get);
        CCmdMacro macro;
        macro.Add(request);
        engine.HandleCommand(macro);
        int replies = 0;
        engine.DrainToGui([&](const CCmdMacro& answers) {
            for (unsigned i = 0; i < answers.GetCount(); ++i) {
                const CCmdItem& answer = answers.GetItem(i);
                if (answer.GetCommand() == field.row.get) {
                    ++replies;
                    EXPECT_EQ(answer.GetArgument1().GetType(), field.row.kind);
                }
            }
            root.SendToProxy(answers);
        });
        EXPECT_EQ(replies, 1) << "the engine part answers once";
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
                              const CCmdItem& address, const TState& mirror_state) {
    SettleMirrors(engine, root, 20);
    for (const SMirrorField<TState>& field : table.GetFields()) {
        SCOPED_TRACE(testing::Message() << "row of get " << static_cast<int>(field.row.get));
        CCmdMacro requests;
        ASSERT_TRUE(table.AddRequests(field.row.code, address, requests));
        bool asked = false;
        for (unsigned i = 0; i < requests.GetCount(); ++i) {
            asked = asked || requests.GetItem(i).GetCommand() == field.row.get;
        }
        EXPECT_TRUE(asked) << "its code asks for it";
        CCmdItem request(address);
        request.ClearArguments();
        request.SetCommand(field.row.get);
        CCmdMacro macro;
        macro.Add(request);
        engine.HandleCommand(macro);
        int replies = 0;
        CArg answered;
        engine.DrainToGui([&](const CCmdMacro& answers) {
            for (unsigned i = 0; i < answers.GetCount(); ++i) {
                const CCmdItem& answer = answers.GetItem(i);
                if (answer.GetCommand() == field.row.get) {
                    ++replies;
                    answered = answer.GetArgument1();
                    if (field.row.kind != arUnknown) {
                        EXPECT_EQ(answered.GetType(), field.row.kind);
                    }
                }
            }
            root.SendToProxy(answers);
        });
        EXPECT_EQ(replies, 1) << "the engine part answers once";
        if (field.read != nullptr && field.store != nullptr) {
            SettleMirrors(engine, root, 20);
            EXPECT_EQ(field.read(mirror_state), answered) << "the mirror holds the engine's value";
        }
    }
}
