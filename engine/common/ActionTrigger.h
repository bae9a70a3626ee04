#pragma once

#include "base/ActionTypes.h"
#include "base/Time.h"
#include "engine/common/BaseActionTrigger.h"

class CDateAndTime;
class CMidiAddress;
class CTimecode;
class CWeekdayAndTime;
class TiXmlElement;
class TiXmlNode;

// What a stored trigger tells of its changes: the action holding it, which
// lives above the areas that raise events with triggers of their own.
class CActionTriggerOwner {
public:
    // ncType, ncFlank or ncValue.
    virtual void OnTriggerChanged(unsigned code) = 0;

protected:
    ~CActionTriggerOwner() = default;
};

// A trigger of the action system: the stored trigger of an action, and the
// description of an event an input raises. Engine thread, except the match
// a touch panel's request makes under the action manager's list lock.
class CActionTrigger : public CBaseActionTrigger {
public:
    CActionTrigger() = default;
    explicit CActionTrigger(CActionTriggerOwner* owner) : m_owner(owner) {}
    CActionTrigger(TActionTriggerType type, TActionFlank flank) {
        StoreType(type);
        StoreFlank(flank);
    }
    // "Unsigned" on the down edge with that value; stamped 00:00:00.
    explicit CActionTrigger(unsigned value);
    // On the down edge with that value: "DateAndTime", "WeekdayAndTime",
    // "Message" (stamped 00:00:00).
    explicit CActionTrigger(const CDateAndTime& moment);
    explicit CActionTrigger(const CWeekdayAndTime& moment);
    explicit CActionTrigger(const CMidiAddress& address);
    // Type, flank, value and identifier; stamped with the process clock's
    // time, so a copy made in a second does not fire again in it.
    CActionTrigger(const CActionTrigger& other);
    // As the copy; owner, modified flag and enforcer stay. No assignment
    // marks modified or notifies.
    CActionTrigger& operator=(const CActionTrigger& other);
    CActionTrigger& operator=(const CDateAndTime& moment);
    CActionTrigger& operator=(const CWeekdayAndTime& moment);
    // "TC" on any edge.
    CActionTrigger& operator=(const CTimecode& timecode);
    CActionTrigger& operator=(const CMidiAddress& address);
    ~CActionTrigger() = default;

    // A new type resets the value for the types that need one of their own
    // ("WeekdayAndTime", "DateAndTime" today, "String", "Channel",
    // "ShortDown", "LongDown", "Binary"); modified; the owner hears ncType.
    void SetType(TActionTriggerType type) override;
    // On change: modified; the owner hears ncFlank.
    void SetFlank(TActionFlank flank) override;
    // Limited as SetValueBoundsCheck; on change: modified; the owner hears
    // ncValue.
    void SetValue(const CArg& value) override;
    // The dashboard playback sources address eight strips: an unsigned
    // number above 7 becomes 7.
    void SetValueBoundsCheck(CArg& value) const;

    // The source of the trigger's actionlist; takes that source's default
    // type and limits what Load may give.
    void SetTypeEnforcer(TActionSource source);
    TActionSource GetTypeEnforcer() const { return m_enforcer; }
    // Corrects a proposed type to what the enforcer allows.
    void ForceType(TActionTriggerType& type) const;

    bool GetModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }
    CTime GetStamp() const { return m_stamp; }
    // The value's label.
    std::string GetLabel() const { return ReadValue().GetLabel(); }

    // True when `event` starts an action holding this trigger. A date or
    // weekday event moves the stamp, so that the half-second clock events
    // fire a scheduled trigger once a second.
    bool Match(const CActionTrigger& event);
    // Same type and flank, and a lesser value.
    bool operator<(const CActionTrigger& other) const;

    // Type, flank and the value's text (no identifier); clears modified.
    void Save(TiXmlElement* element);
    // The flank alone; clears modified.
    void SaveFlankOnly(TiXmlElement* element);
    // Type and flank through the setters, the text read by the type in
    // force; text that does not read leaves the value.
    void Load(TiXmlNode* node);

private:
    void Notify(unsigned code) const;
    void StoreStamp(const CTime& stamp) { m_stamp = stamp; }
    void StampNow();
    void LoadText(const std::string& text);

    CActionTriggerOwner* m_owner = nullptr;
    bool m_modified = false;
    CTime m_stamp{-1.0};
    TActionSource m_enforcer = asUnknown;
};
