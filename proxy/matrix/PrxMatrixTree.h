#pragma once

// What the matrix and member mirrors do alike with the requests a change
// notice asks for. GUI thread only.

#include "app/CmdMacro.h"

// The macro of requests goes out only when it holds any.
template <class TMirror> void PrxMatrixSendRequests(TMirror& mirror, const CCmdMacro& requests) {
    if (requests.GetCount() != 0) {
        mirror.Send(requests);
    }
}
