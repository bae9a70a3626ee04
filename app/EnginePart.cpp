/*
 * Carries messages from an engine part up the chain of parents to the root and keeps the cached
 * digests in step. Changes enter through the UpdateProxy overloads, which fill an item and let
 * Report hand it to NotifyUpwards, marking digests stale on the way. Answers go through
 * SendSingle, Send or AnswerAtRoot instead and leave the digests alone. Without a parent the base
 * methods end the climb, so a root has to override NotifyUpwards and Send for reports and macros
 * to leave the chain.
 */
#include "app/EnginePart.h"

#include "base/Hash.h"

void CEnginePart::Send(const CCmdMacro& macro) {
    if (m_parent) {
        m_parent->Send(macro);
    }
}

void CEnginePart::SendSingle(const CCmdItem& item) {
    if (m_parent) {
        m_parent->SendSingle(item);
        return;
    }
    // The macro goes through the virtual Send, so a root that overrides only Send still gets
    // single items.
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

namespace {

// Out of line, so that passing an answer to the root needs no frame.
[[gnu::noinline]] void SendAlone(CEnginePart& root, const CCmdItem& request, const CArg& answer) {
    CCmdMacro macro;
    macro.AddAnswer(request, answer);
    root.Send(macro);
}

} // namespace

constinit thread_local CCmdItem* CEnginePart::t_in_place_request = nullptr;

void CEnginePart::AnswerAtRoot(const CCmdItem& request, const CArg& answer) {
    // One call to the root instead of one per level.
    CEnginePart* root = this;
    while (root->m_parent != nullptr) {
        root = root->m_parent;
    }
    if (root != this) {
        // Virtual, so the root can answer its own way; a base root finds itself at the top and
        // falls through to SendAlone.
        root->AnswerAtRoot(request, answer);
        return;
    }
    SendAlone(*this, request, answer);
}

void CEnginePart::NotifyUpwards(const CCmdItem& item) {
    InvalidateDigest();
    if (m_parent) {
        m_parent->NotifyUpwards(item);
    }
}

void CEnginePart::InvalidateDigest() {
    // Stopping here counts on the ancestors of a stale part being stale too. A parent that reads
    // its children through GetDigest keeps that so, as their flags are cleared before its own.
    if (m_digest_stale) {
        return;
    }
    m_digest_stale = true;
    if (m_parent) {
        m_parent->InvalidateDigest();
    }
}

void CEnginePart::Report(CCmdItem& item, TCmdCommand command, const CArg& argument) {
    // Overwrites the first argument but leaves the indices and the second argument as the caller
    // set them.
    item.SetRecepient(m_recipient);
    item.SetCommand(command);
    item.SetArgument1(argument);
    NotifyUpwards(item);
}

void CEnginePart::UpdateProxy(TCmdCommand command, const CArg& argument) {
    CCmdItem item;
    Report(item, command, argument);
}

void CEnginePart::UpdateProxy(TCmdCommand command, const CArg& argument1, const CArg& argument2) {
    CCmdItem item;
    item.SetArgument2(argument2);
    Report(item, command, argument1);
}

void CEnginePart::UpdateProxy(int index, TCmdCommand command, const CArg& argument) {
    CCmdItem item;
    item.SetIndex(index);
    Report(item, command, argument);
}

void CEnginePart::UpdateProxy(int index, TCmdCommand command, const CArg& argument1, const CArg& argument2) {
    CCmdItem item;
    item.SetIndex(index);
    item.SetArgument2(argument2);
    Report(item, command, argument1);
}

void CEnginePart::UpdateProxy(int index, int indexSub, TCmdCommand command, const CArg& argument) {
    CCmdItem item;
    item.SetIndex(index);
    item.SetIndexSub(indexSub);
    Report(item, command, argument);
}

void CEnginePart::UpdateProxy(int index, int indexSub, int indexSubSub, TCmdCommand command, const CArg& argument) {
    CCmdItem item;
    item.SetIndex(index);
    item.SetIndexSub(indexSub);
    item.SetIndexSubSub(indexSubSub);
    Report(item, command, argument);
}

CDigest CEnginePart::CalculateDigest() const {
    // The digest of no input at all.
    return CHash().Get();
}

CDigest CEnginePart::GetDigest() {
    if (m_digest_stale) {
        // The flag is cleared after the calculation, so one that throws leaves the part stale.
        m_digest = CalculateDigest();
        m_digest_stale = false;
    }
    return m_digest;
}

void CEnginePart::SendReply(const CCmdItem& item, const CArg& answer) {
    CCmdItem reply(item);
    reply.ClearArguments();
    reply.SetArgument1(answer);
    SendItem(reply);
}

void CEnginePart::SendItem(const CCmdItem& item) {
    SendSingle(item);
}

void CEnginePart::SendReplies(const CCmdMacro& replies) {
    if (replies.GetCount() != 0) {
        Send(replies);
    }
}

void CEnginePart::SendRepliesAndDigest(const CCmdItem& item, CCmdMacro& replies) {
    if (item.GetCommand() == TCmdCommand::ccDigest) {
        CCmdItem reply(item);
        reply.ClearArguments();
        reply.SetArgument1(CArg(GetDigest()));
        // The digest goes in behind the replies already gathered, and all leave in one macro.
        replies.Add(reply);
    }
    SendReplies(replies);
}
