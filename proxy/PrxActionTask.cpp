#include "proxy/PrxActionTask.h"

CPrxActionTask::~CPrxActionTask() { Notify(ncRelease); }
