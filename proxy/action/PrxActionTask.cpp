#include "proxy/action/PrxActionTask.h"

CPrxActionTask::~CPrxActionTask() {
    Notify(ncRelease);
}
