#include "engine/dashboard/DashboardPalette.h"

CDashboardPalette::CDashboardPalette(CEngine* engine) : CDashboardGrid(engine, TCmdRecepient::DashboardPalette) {}

CDashboardPalette::~CDashboardPalette() = default;
