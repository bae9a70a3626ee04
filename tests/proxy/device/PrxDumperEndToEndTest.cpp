// The dumper's mirror against the real dumper behind a real engine root:
// every row of both tables asked and answered as the mirror does it.

#include "engine/TestEngine.h"
#include "engine/device/Dumper.h"
#include "proxy/MirrorTableCheck.h"
#include "proxy/ProxyLantara.h"
#include "proxy/device/PrxDumper.h"

#include <gtest/gtest.h>

namespace prx_dumper_end_to_end_test {

class PrxDumperEndToEnd : public testing::Test {
protected:
    PrxDumperEndToEnd() : m_root(&m_engine) { m_engine.SetProxy(&m_root); }
    ~PrxDumperEndToEnd() override { m_engine.SetProxy(nullptr); }

    CDumper& Engine() const { return *m_engine.GetDumper(); }
    CPrxDumper& Mirror() const { return *m_root.GetDumper(); }

    CTestEngine m_engine;
    CProxyLantara m_root;
};

// Armed for the third fader into the fifth track, with a part of each
// progress and other options than the defaults.
TEST_F(PrxDumperEndToEnd, TheRowsAgreeWithTheEngine) {
    Engine().Start(4, 2, static_cast<TPlaybackType>(0));
    Engine().SetProgressCreate(0.25f);
    Engine().SetProgressSend(0.75f);
    Engine().SetSampleRate(25);
    Engine().SetIsolate(true);
    const CCmdItem address(TCmdRecepient::Dumper, TCmdCommand::Notify);
    for (const CMirrorTable<CBaseDumper>* table : {&CBaseDumper::MirrorTable(), &CBaseDumper::ReportedTable()}) {
        ExpectMirrorRowsAgree(m_engine, m_root, *table, address, static_cast<const CBaseDumper&>(Engine()),
                              static_cast<const CBaseDumper&>(Mirror()));
    }
    EXPECT_EQ(Mirror().GetState(), dmpArmed);
    EXPECT_EQ(Mirror().GetRecordingIndex(), 4);
    EXPECT_EQ(Mirror().GetPlaybackIndex(), 2);
    EXPECT_EQ(Mirror().GetPlaybackType(), static_cast<TPlaybackType>(0));
    EXPECT_EQ(Mirror().GetSampleRate(), 25u);
    EXPECT_TRUE(Mirror().GetIsolate());
    EXPECT_EQ(Mirror().GetCounters().wrong_kind, 0u);
}

// A value of the wrong kind and a code no row names: counted, nothing
// stored, nothing asked.
TEST_F(PrxDumperEndToEnd, WhatNoRowTakesIsCounted) {
    SettleMirrors(m_engine, m_root, 20);
    struct SCase {
        TCmdCommand command;
        CArg value;
        unsigned wrong_kind;
        unsigned unknown;
    };
    const SCase cases[] = {
        {CBaseDumper::c_get_state, CArg(0.5f), 1, 0}, {CBaseDumper::c_get_sample_rate, CArg(true), 1, 0},
        {CBaseDumper::c_get_isolate, CArg(1u), 1, 0}, {TCmdCommand::Notify, CArg(static_cast<unsigned>(ncState)), 0, 1},
        {TCmdCommand::GetLabel, CArg("x"), 0, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.command));
        const SMirrorCounters before = Mirror().GetCounters();
        CCmdItem item(TCmdRecepient::Dumper, c.command);
        item.SetArgument1(c.value);
        Mirror().Receive(item);
        EXPECT_EQ(Mirror().GetCounters().wrong_kind - before.wrong_kind, c.wrong_kind);
        EXPECT_EQ(Mirror().GetCounters().unknown - before.unknown, c.unknown);
        EXPECT_EQ(SettleMirrors(m_engine, m_root, 20), 0);
    }
    EXPECT_EQ(Mirror().GetState(), dmpIdle);
    EXPECT_EQ(Mirror().GetSampleRate(), 40u);
    EXPECT_FALSE(Mirror().GetIsolate());
}

} // namespace prx_dumper_end_to_end_test
