#pragma once

#include "engine/core/Engine.h"

// The engine root without its thread: the test drains the queues by hand and
// reaches the reactions directly.
class CTestEngine : public CEngine {
public:
    CTestEngine() = default;

    using CEngine::OnNotifyCueList;
    using CEngine::OnNotifyCueListManager;
    using CEngine::OnNotifyFixtureManager;
    using CEngine::OnNotifyFixtureSub;
    using CEngine::OnNotifyGroup;
    using CEngine::OnNotifyGroupManager;
    using CEngine::Rest;
};
