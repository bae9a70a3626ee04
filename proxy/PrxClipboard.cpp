#include "proxy/PrxClipboard.h"

CPrxClipboard::CPrxClipboard() {}
