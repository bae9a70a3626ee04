#include "engine/dashboard/DashboardFixture.h"

CDashboardFixture::CDashboardFixture(CEngine* engine) : CDashboardGrid(engine, TCmdRecepient(120)) {}

CDashboardFixture::~CDashboardFixture() = default;
