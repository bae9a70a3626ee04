/*
 * Keeps one colour that can be edited directly or by command, and reports its changes to the
 * mirror. Receive first lets the mirror table answer, then handles the setters and the move, and
 * leaves other commands to AnswerQuery. The setters run under the write lock of the manager
 * reached through the library, mark the colour modified and, unless silent, send the new value on.
 * A colour without a library works unlocked and reports -1 for both indices.
 */
#include "engine/personality/ColourItem.h"

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/Colour16.h"
#include "engine/personality/ColourLibrary.h"
#include "engine/personality/ColourManager.h"

CColourItem::CColourItem(CColourLibrary* library)
    : CEnginePart(library, TCmdRecepient::Colour), CBaseColourItem(CColour8(255, 255, 255, 255)), m_library(library) {}

// Also -1 while CColourLibrary::Add is still filling a new colour, which joins the list only
// afterwards.
int CColourItem::GetIndex() const {
    return m_library != nullptr ? m_library->IndexOf(this) : -1;
}

void CColourItem::SetColour(const CColour8& colour, bool silent) {
    CColourManager::CWriteLock lock(m_library != nullptr ? m_library->GetManager() : nullptr);
    // An equal value returns before the modified mark, so setting the same colour again sends
    // nothing.
    if (colour == m_colour) {
        return;
    }
    m_colour = colour;
    m_modified = true;
    if (!silent) {
        // The change goes out under the query command with the library's index and then the
        // colour's, so it reads like an answer to GetColour.
        UpdateProxy(m_library != nullptr ? m_library->GetIndex() : -1, GetIndex(), TCmdCommand::GetColour,
                    CArg(m_colour));
    }
}

void CColourItem::SetLabel(const std::string& label, bool silent) {
    CColourManager::CWriteLock lock(m_library != nullptr ? m_library->GetManager() : nullptr);
    // The comparison is exact although lookups ignore case: going from "red" to "Red" is a change
    // and is sent.
    if (label == m_label) {
        return;
    }
    m_label = label;
    m_modified = true;
    if (!silent) {
        UpdateProxy(m_library != nullptr ? m_library->GetIndex() : -1, GetIndex(), TCmdCommand::GetLabel,
                    CArg(m_label));
    }
}

void CColourItem::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::Colour, TCmdCommand::Notify);
    item.SetIndex(m_library != nullptr ? m_library->GetIndex() : -1);
    item.SetIndexSub(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void CColourItem::Receive(const CCmdItem& item) {
    if (item.GetRecepient() != TCmdRecepient::Colour) {
        return;
    }
    CCmdMacro replies;
    CCmdItem reply;
    if (MirrorTable().Answer(*this, item, reply)) {
        replies.Add(reply);
        SendReplies(replies);
        return;
    }
    const CArg argument = item.GetArgument1();
    switch (item.GetCommand()) {
    case TCmdCommand::SetLabel:
        if (argument.GetType() == arString) {
            SetLabel(argument.GetString(), false);
        }
        break;
    case TCmdCommand::Move:
        // To the position in argument 1 within the library.
        if (argument.GetType() == arUnsigned && m_library != nullptr) {
            m_library->MoveTo(this, argument.GetUnsigned());
        }
        break;
    case TCmdCommand::SetColour:
        if (argument.GetType() == arColour && argument.GetCountColour() > 0) {
            SetColour(argument.GetColour().ToColour8(), false);
        }
        break;
    default:
        // For a command it does not know this adds nothing, so replies stays empty.
        AnswerQuery(item, m_colour, m_label, replies);
        break;
    }
    SendReplies(replies);
}

bool CColourItem::AnswerQuery(const CCmdItem& item, const CColour8& colour, const std::string& label,
                              CCmdMacro& replies) {
    // Copying the request keeps its addressing; clearing the arguments keeps the request's own
    // from being echoed.
    CCmdItem reply(item);
    reply.ClearArguments();
    switch (item.GetCommand()) {
    case TCmdCommand::GetLabel:
        reply.SetArgument1(CArg(label));
        break;
    case TCmdCommand::GetColour:
        reply.SetArgument1(CArg(colour));
        break;
    case TCmdCommand::GetValue:
        reply.SetArgument1(CArg(colour));
        reply.SetArgument2(CArg(label));
        break;
    default:
        return false;
    }
    replies.Add(reply);
    return true;
}
