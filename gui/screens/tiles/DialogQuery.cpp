#include "gui/screens/tiles/DialogQuery.h"

CDialogQuery::CDialogQuery(CArea2* parent, CProxyLantara* root, CPrxDashboardGrid* grid, TQueryObject kind)
    : CAreaPlaceholder(parent, "CDialogQuery", c_width, c_height), m_root(root), m_grid(grid), m_kind(kind) {}

CDialogQuery::~CDialogQuery() = default;
