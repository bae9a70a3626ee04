#pragma once

// What the matrix, layer and member mirrors do alike: answering change
// notices with requests and storing a picture's size. GUI thread only.

#include "app/CmdMacro.h"
#include "app/Subject.h"
#include "base/NotifyCode.h"
#include "base/OrvelImage.h"

#include <cstdint>
#include <span>

// The requests one change code asks for, in order; the places a row leaves
// out read as Notify, which is never a request, and end the list.
struct SPrxMatrixAsk {
    unsigned code;
    TCmdCommand commands[7];
};

// Copies of the notice with both arguments cleared and the command replaced,
// one per command of the row of its code; a code no row names asks nothing.
inline void PrxMatrixAskFor(std::span<const SPrxMatrixAsk> rows, const CCmdItem& notice, CCmdMacro& requests) {
    const unsigned code = notice.GetArgument1().GetUnsigned();
    for (const SPrxMatrixAsk& row : rows) {
        if (row.code != code) {
            continue;
        }
        CCmdItem request(notice);
        request.ClearArguments();
        for (TCmdCommand command : row.commands) {
            if (command == TCmdCommand::Notify) {
                break;
            }
            request.SetCommand(command);
            requests.Add(request);
        }
        return;
    }
}

// The macro of requests goes out only when it holds any.
template <class TMirror> void PrxMatrixSendRequests(TMirror& mirror, const CCmdMacro& requests) {
    if (requests.GetCount() != 0) {
        mirror.Send(requests);
    }
}

// A width or height reply: the mirrored picture takes the size and the
// mirror tells it, only when it differs.
inline void PrxMatrixStoreSize(CSubject& mirror, COrvelImage& image, bool width, unsigned size) {
    if (size == (width ? image.GetWidth() : image.GetHeight())) {
        return;
    }
    if (width) {
        image.SetWidth(size);
    } else {
        image.SetHeight(size);
    }
    mirror.Notify(width ? ncWidth : ncHeight);
}
