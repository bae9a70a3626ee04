#include "device/Dumper.h"

CDumper::~CDumper() = default;

void CDumper::Receive(const CCmdItem& /*item*/) {}

void CDumper::SetManagers(CEngine* /*engine*/) {}

void CDumper::ClearManagers() {}

void CDumper::OnClock() {}
