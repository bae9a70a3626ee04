#pragma once

#include "app/MirrorTable.h"
#include "base/ActionTypes.h"
#include "base/Colour8.h"
#include "engine/common/BaseActionTrigger.h"

#include <cstdint>
#include <string>
#include <vector>

// The data an action shares with its GUI mirror.
class CBaseAction {
public:
    // Tasks an action holds at most.
    static constexpr unsigned c_max_tasks = 256;
    // Seconds an action stays lit after it ran.
    static constexpr float c_activity_pulse = 0.5f;
    static constexpr CColour8 c_default_colour{208, 208, 208, 255};

    CBaseAction() = default;
    virtual ~CBaseAction() = default;
    CBaseAction(const CBaseAction&) = default;
    CBaseAction& operator=(const CBaseAction&) = default;

    std::string GetLabel() const { return m_label; }
    void SetLabel(const std::string& label) { m_label = label; }
    // The control the action shows as on a touch panel.
    TActionTouchScreenType GetType() const { return m_type; }
    void SetType(TActionTouchScreenType type) { m_type = type; }
    CColour8 GetColour() const { return m_colour; }
    void SetColour(const CColour8& colour) { m_colour = colour; }
    // The panel asks before it performs the action.
    bool GetConfirm() const { return m_confirm; }
    void SetConfirm(bool confirm) { m_confirm = confirm; }
    // The next fitting event of the list becomes the trigger.
    bool GetLearn() const { return m_learn; }
    void SetLearn(bool learn) { m_learn = learn; }
    // Lit while the action has just run.
    bool GetActivity() const { return m_activity; }
    void SetActivity(bool activity) { m_activity = activity; }

    // Above 16 the empty text.
    static std::string TouchScreenTypeToString(TActionTouchScreenType type);
    // Ignores case; 16 when nothing matches.
    static TActionTouchScreenType StringToTouchScreenType(const std::string& text);
    // The trigger types the trigger editor offers for a source, in its
    // order; nothing enforces them.
    static void GetAllowedTriggers(TActionSource source, std::vector<TActionTriggerType>& types);

private:
    // Defined below the class, where the members their rows name are known.
    static const SMirrorField<CBaseAction> c_mirror_fields[];
    static const CMirrorTable<CBaseAction> c_mirror_table;

public:
    // The values the mirror keeps, in the order a code 0 or a code no row
    // names asks for them; the action answers their gets from them. The
    // trigger's come from MirroredTrigger.
    static const CMirrorTable<CBaseAction>& MirrorTable() { return c_mirror_table; }
    // The same rows read and stored in line, for the action and its mirror:
    // a show's mirror asks every action for each of them.
    using TMirrorRows = CMirrorRowsInline<c_mirror_table>;

protected:
    // The trigger whose type, flank and value the rows read and the mirror
    // stores into: the engine's own, the mirror's a plain one that only
    // stores. The data alone has none and reads as a fresh trigger.
    virtual const CBaseActionTrigger* MirroredTrigger() const { return nullptr; }
    virtual CBaseActionTrigger* MirroredTrigger() { return nullptr; }

private:
    const CBaseActionTrigger& MirroredTriggerOrFresh() const {
        const CBaseActionTrigger* trigger = MirroredTrigger();
        return trigger != nullptr ? *trigger : FreshTrigger();
    }
    static const CBaseActionTrigger& FreshTrigger();

    std::string m_label;
    TActionTouchScreenType m_type = tstUnknown;
    CColour8 m_colour = c_default_colour;
    bool m_learn = false;
    bool m_activity = false;
    bool m_confirm = false;
};

inline constexpr SMirrorField<CBaseAction> CBaseAction::c_mirror_fields[] = {
    MirrorMember<&CBaseAction::m_label>(ncLabel, TCmdCommand::GetLabel, TCmdCommand::SetLabel),
    // The tasks are a list of mirrors of their own.
    MirrorCountRow<CBaseAction>(ncList, TCmdCommand::GetCount),
    MirrorNumberMember<&CBaseAction::m_learn>(ncLearn, TCmdCommand::ccGetLearn, TCmdCommand::ccSetLearn),
    MirrorNumberMember<&CBaseAction::m_activity>(ncActivity, TCmdCommand::ccGetActivity),
    {{ncTriggerType, TCmdCommand::ccGetTriggerType, TCmdCommand::ccSetTriggerType, arUnsigned,
      SMirrorRow::TAccepts::AnyNumber},
     [](const CBaseAction& action) { return CArg(static_cast<unsigned>(action.MirroredTriggerOrFresh().GetType())); },
     [](CBaseAction& action, const CArg& value) {
         CBaseActionTrigger* trigger = action.MirroredTrigger();
         const auto type = static_cast<TActionTriggerType>(MirrorNumberOf(value));
         if (trigger == nullptr || trigger->GetType() == type) {
             return false;
         }
         trigger->SetType(type);
         return true;
     }},
    MirrorNumberMember<&CBaseAction::m_type>(ncType, TCmdCommand::ccGetType, TCmdCommand::ccSetType),
    {{ncValue, TCmdCommand::GetValue, TCmdCommand::SetValue, arUnknown, SMirrorRow::TAccepts::AnyKind},
     [](const CBaseAction& action) { return action.MirroredTriggerOrFresh().GetValue(); },
     [](CBaseAction& action, const CArg& value) {
         CBaseActionTrigger* trigger = action.MirroredTrigger();
         if (trigger == nullptr ||
             (trigger->ReadValue() == value && trigger->ReadValue().GetType() == value.GetType())) {
             return false;
         }
         trigger->SetValue(value);
         return true;
     },
     [](const CBaseAction& action) -> const CArg& { return action.MirroredTriggerOrFresh().ReadValue(); }},
    {{ncFlank, TCmdCommand::ccGetFlank, TCmdCommand::ccSetFlank, arUnsigned, SMirrorRow::TAccepts::AnyNumber},
     [](const CBaseAction& action) { return CArg(static_cast<unsigned>(action.MirroredTriggerOrFresh().GetFlank())); },
     [](CBaseAction& action, const CArg& value) {
         CBaseActionTrigger* trigger = action.MirroredTrigger();
         const auto flank = static_cast<TActionFlank>(MirrorNumberOf(value));
         if (trigger == nullptr || trigger->GetFlank() == flank) {
             return false;
         }
         trigger->SetFlank(flank);
         return true;
     }},
    // Travels as a 16-bit colour, kept as an 8-bit one.
    {{ncColour, TCmdCommand::GetColour, TCmdCommand::SetColour, arColour},
     [](const CBaseAction& action) { return CArg(action.m_colour); },
     [](CBaseAction& action, const CArg& value) {
         return MirrorStoreChanged(action.m_colour, CColour8(value.GetColour()));
     }},
    MirrorNumberMember<&CBaseAction::m_confirm>(ncConfirm, TCmdCommand::ccGetConfirm, TCmdCommand::ccSetConfirm),
};
inline constexpr CMirrorTable<CBaseAction>
    CBaseAction::c_mirror_table(c_mirror_fields, CMirrorTable<CBaseAction>::TUnknownCode::AsksEverything);
