/*
 * Holds one change-log entry with user, notes, date and time, and ties it to its model and to the
 * command traffic. Commands reach Receive, which lets the mirror table answer first and then hands
 * arguments of the right type to the setters. A setter that changes something drops the digest
 * and, unless silent, marks the entry and through it the model as modified, then sends a notice
 * upwards. Load and Save move the four fields from and to an element of a personality file.
 */
#include "engine/personality/PersChange.h"

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/Hash.h"
#include "engine/personality/PersModel.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <tinyxml.h>

CPersChange::CPersChange(CPersModel* model) : CEnginePart(model, TCmdRecepient::PersChange), m_model(model) {}

CPersChange::CPersChange(CPersModel* model, const std::string& user, const std::string& notes,
                         const boost::gregorian::date& date, const CTime& time)
    : CEnginePart(model, TCmdRecepient::PersChange), CBasePersChange(user, notes, CDate(date), time), m_model(model) {}

int CPersChange::GetIndex() const {
    return m_model != nullptr ? m_model->IndexOf(this) : -1;
}

bool CPersChange::operator==(const CPersChange& other) const {
    return m_user == other.m_user && m_notes == other.m_notes;
}

// The texts are saved like the date and time: an edit of them alone must
// make the model modified, or it is never written.
void CPersChange::SetUserName(const std::string& user, bool silent) {
    // Without this return a repeated command would mark the model modified and announce a change
    // that did not happen.
    if (user == m_user) {
        return;
    }
    m_user = user;
    // Done for silent changes too, since the digest covers this text.
    InvalidateDigest();
    if (!silent) {
        SetModified(true);
        Notify(ncUser);
    }
}

void CPersChange::SetNotes(const std::string& notes, bool silent) {
    if (notes == m_notes) {
        return;
    }
    m_notes = notes;
    InvalidateDigest();
    if (!silent) {
        SetModified(true);
        Notify(ncNotes);
    }
}

void CPersChange::SetDate(const CDate& date, bool silent) {
    if (date == m_date) {
        return;
    }
    m_date = date;
    InvalidateDigest();
    if (!silent) {
        SetModified(true);
        Notify(ncDate);
    }
}

void CPersChange::SetTime(const CTime& time, bool silent) {
    if (time == m_time) {
        return;
    }
    m_time = time;
    InvalidateDigest();
    if (!silent) {
        SetModified(true);
        Notify(ncTime);
    }
}

void CPersChange::SetModified(bool modified) {
    if (modified == m_modified) {
        return;
    }
    m_modified = modified;
    // The model hears only of the step from unmodified to modified; further edits return above.
    // Clearing the mark stays with the entry and leaves the model as it is.
    if (modified && m_model != nullptr) {
        m_model->SetModified(true);
    }
}

void CPersChange::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::PersChange, TCmdCommand::Notify);
    if (m_model != nullptr) {
        // The model fills in the indices above this entry and returns the level where the entry's
        // own position goes.
        const unsigned level = m_model->SetIndex(item);
        item.SetIndex(level, GetIndex());
    }
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void CPersChange::SendDigest() {
    CCmdItem item(TCmdRecepient::PersChange, TCmdCommand::ccDigest);
    if (m_model != nullptr) {
        const unsigned level = m_model->SetIndex(item);
        item.SetIndex(level, GetIndex());
    }
    item.SetArgument1(CArg(GetDigest()));
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

CDigest CPersChange::CalculateDigest() const {
    CHash hash;
    // The date and time count here but not in operator==, so two entries that compare equal can
    // still have different digests.
    hash.Input(m_user);
    hash.Input(m_notes);
    hash.Input(m_date);
    hash.Input(m_time);
    return hash.Get();
}

void CPersChange::Receive(const CCmdItem& item) {
    if (item.GetRecepient() != TCmdRecepient::PersChange) {
        return;
    }
    const CArg arg1 = item.GetArgument1();
    // The reply starts as a copy of the command, so it goes back with the same indices.
    CCmdItem reply = item;
    CCmdMacro replies;
    if (MirrorTable().Answer(*this, item, reply)) {
        replies.Add(reply);
        SendReplies(replies);
        return;
    }
    // Notes and date return from their own blocks, so unlike user and time they do not reach
    // SendRepliesAndDigest below.
    if (item.GetCommand() == TCmdCommand::ccSetNotes) {
        if (arg1.GetType() == arString) {
            SetNotes(arg1.GetString(), false);
        }
        return;
    }
    if (item.GetCommand() == TCmdCommand::ccSetDate) {
        if (arg1.GetType() == arDate) {
            SetDate(arg1.GetDate(), false);
        }
        return;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::SetUser:
        if (arg1.GetType() == arString) {
            SetUserName(arg1.GetString(), false);
        }
        break;
    case TCmdCommand::ccSetTime:
        if (arg1.GetType() == arTime) {
            SetTime(arg1.GetTime(), false);
        }
        break;
    case TCmdCommand::ccGetDateTime:
        reply.SetArgument1(CArg(m_date));
        reply.SetArgument2(CArg(m_time));
        replies.Add(reply);
        break;
    default:
        break;
    }
    SendRepliesAndDigest(item, replies);
}

// ---------------------------------------------------------------- file

void CPersChange::Load(TiXmlNode* node) {
    const TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    // An attribute that is missing leaves its field as it was, which in a new entry is the
    // default.
    if (const char* user = element->Attribute("username")) {
        m_user = user;
    }
    if (const char* notes = element->Attribute("notes")) {
        m_notes = notes;
    }
    if (const char* date = element->Attribute("date")) {
        m_date.Load(date);
    }
    if (const char* time = element->Attribute("time")) {
        m_time.Load(time);
    }
    // The fields were written past the setters, so the digest is dropped here once for them
    // together.
    InvalidateDigest();
}

void CPersChange::Save(TiXmlElement* parent) const {
    if (parent == nullptr) {
        return;
    }
    auto* element = new TiXmlElement("change");
    element->SetAttribute("username", m_user);
    element->SetAttribute("notes", m_notes);
    element->SetAttribute("date", m_date.Save());
    element->SetAttribute("time", m_time.GetString());
    // The parent owns the element from here on and deletes it with its tree.
    parent->LinkEndChild(element);
}
