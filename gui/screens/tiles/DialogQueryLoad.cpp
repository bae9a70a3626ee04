#include "gui/screens/tiles/DialogQueryLoad.h"

CDialogQueryLoad::CDialogQueryLoad(CArea2* parent, CProxyLantara* root, CPrxDashboardGrid* grid, TQueryObject kind)
    : CAreaPlaceholder(parent, "CDialogQueryLoad", c_width, c_height), m_root(root), m_grid(grid), m_kind(kind) {}

CDialogQueryLoad::~CDialogQueryLoad() = default;
