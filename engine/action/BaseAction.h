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

    // The values the mirror keeps, in the order a code 0 or a code no row
    // names asks for them; the action answers their gets from them. The
    // trigger's come from MirroredTrigger.
    static const CMirrorTable<CBaseAction>& MirrorTable();

protected:
    // The trigger whose type, flank and value the rows read and the mirror
    // stores into: the engine's own, the mirror's a plain one that only
    // stores. The data alone has none and reads as a fresh trigger.
    virtual const CBaseActionTrigger* MirroredTrigger() const { return nullptr; }
    virtual CBaseActionTrigger* MirroredTrigger() { return nullptr; }

private:
    std::string m_label;
    TActionTouchScreenType m_type = tstUnknown;
    CColour8 m_colour = c_default_colour;
    bool m_learn = false;
    bool m_activity = false;
    bool m_confirm = false;
};
