#include "engine/dashboard/DashboardPalette.h"

CDashboardPalette::CDashboardPalette(CEngine* engine) : CDashboardGrid(engine, TCmdRecepient(118)) {}

CDashboardPalette::~CDashboardPalette() = default;
