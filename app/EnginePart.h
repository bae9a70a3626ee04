#pragma once

#include "app/CmdMacro.h"
#include "base/Digest.h"
#include "base/NotifyCode.h"

// Base of every engine-thread object that the GUI mirrors. Reports travel up
// the parent chain to the engine root, which queues them for the GUI; every
// part on the way marks its cached digest stale.
class CEnginePart {
public:
    CEnginePart(CEnginePart* parent, TCmdRecepient recipient) : m_parent(parent), m_recipient(recipient) {}
    virtual ~CEnginePart() = default;

    // Routes an item addressed to this kind or to its children.
    virtual void Receive(const CCmdItem& item) = 0;
    // Passes the macro to the parent; nothing is marked stale.
    virtual void Send(const CCmdMacro& macro);
    // A report of one item, copied once into the engine's queue: parts pass
    // it up, the root without a parent sends it as a macro of its own.
    virtual void SendSingle(const CCmdItem& item);
    // Answers a get command as a macro of its own: the request's recipient,
    // path, command and return address with the answer alone. The request
    // the engine thread answers in place takes it at once, over its own
    // values (a part reads nothing of a request but its path once it has
    // answered it); any other answer goes to AnswerAtRoot.
    void SendAnswer(const CCmdItem& request, const CArg& answer) {
        if (&request == t_in_place_request && TakeInPlace(answer)) {
            return;
        }
        AnswerAtRoot(request, answer);
    }
    // Parts hand an answer straight to the root of their chain, so only a
    // root overrides it; the root without a parent builds the macro and
    // sends it, while the engine's root writes the answer into a queue slot,
    // as a mirrored show asks for every field at once.
    virtual void AnswerAtRoot(const CCmdItem& request, const CArg& answer);
    // Marks this part stale, then passes the item on unchanged.
    virtual void NotifyUpwards(const CCmdItem& item);
    // Marks this part and its ancestors stale, stopping at the first that
    // already is.
    virtual void InvalidateDigest();

    // A report addressed to this part's recipient kind, with the given index
    // levels; unused levels stay -1. Parts addressed through their ancestors
    // override the short forms to fill in their own path.
    virtual void UpdateProxy(TCmdCommand command, const CArg& argument);
    virtual void UpdateProxy(TCmdCommand command, const CArg& argument1, const CArg& argument2);
    virtual void UpdateProxy(int index, TCmdCommand command, const CArg& argument);
    virtual void UpdateProxy(int index, TCmdCommand command, const CArg& argument1, const CArg& argument2);
    virtual void UpdateProxy(int index, int indexSub, TCmdCommand command, const CArg& argument);

    // The digest of this part's state; the base has no state to hash.
    virtual CDigest CalculateDigest() const;

    void UpdateProxy(int index, int indexSub, int indexSubSub, TCmdCommand command, const CArg& argument);

    // Computed only when stale.
    CDigest GetDigest();

    void SetEnginePartParent(CEnginePart* parent) { m_parent = parent; }
    void SetEnginePartRecepient(TCmdRecepient recipient) { m_recipient = recipient; }
    TCmdRecepient GetRecipient() const { return m_recipient; }

protected:
    // Answers a get command: the item comes back with the answer alone.
    void SendReply(const CCmdItem& item, const CArg& answer);
    // A ready-made answer travels up as a single report.
    void SendItem(const CCmdItem& item);
    // Sends the replies gathered for one item; nothing when there are none.
    void SendReplies(const CCmdMacro& replies);
    // As SendReplies, after answering a digest request, which every mirrored
    // part answers alike: the item with its digest alone.
    void SendRepliesAndDigest(const CCmdItem& item, CCmdMacro& replies);

    // The item of a wave that the engine's root answers in place while it
    // is routed, until it is answered; null otherwise. Set and read by the
    // thread routing the wave (the engine thread), hence one per thread: a
    // mirrored show's answers come by the hundred thousand, from parts four
    // levels down, and take it without a walk to the root.
    static constinit thread_local CCmdItem* t_in_place_request;
    // Writes the answer over the in-place request, unless the answer is
    // made of the request's own values or carries a picture (which would
    // stay with the request's block): those take the root's road.
    static bool TakeInPlace(const CArg& answer) {
        CCmdItem& request = *t_in_place_request;
        if (&answer == &request.GetArgument1() || &answer == &request.GetArgument2() ||
            answer.GetImage().GetSize() != 0) {
            return false;
        }
        request.TakeAnswer(answer);
        t_in_place_request = nullptr;
        return true;
    }

private:
    void Report(CCmdItem& item, TCmdCommand command, const CArg& argument);

    CEnginePart* m_parent;
    TCmdRecepient m_recipient;
    bool m_digest_stale = true;
    CDigest m_digest;
};
