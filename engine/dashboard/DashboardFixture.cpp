#include "engine/dashboard/DashboardFixture.h"

CDashboardFixture::CDashboardFixture(CEngine* engine) : CDashboardGrid(engine, TCmdRecepient::DashboardFixture) {}

CDashboardFixture::~CDashboardFixture() = default;
