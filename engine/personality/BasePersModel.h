#pragma once

#include "app/MirrorAsks.h"
#include "app/MirrorTable.h"
#include "base/Attribute.h"

#include <string>

// What the engine's model and its GUI mirror share beyond what a mode has:
// the alias, the class the user forces and the pan and tilt angles.
class CBasePersModel {
public:
    // The most extra sub-fixtures a model, and so a fixture of it, may have.
    static constexpr unsigned c_max_subs = 192;
    static constexpr float c_default_angle_pan = 180.0f;
    static constexpr float c_default_angle_tilt = 90.0f;

    const std::string& GetAlias() const { return m_alias; }
    float GetAnglePan() const { return m_angle_pan; }
    float GetAngleTilt() const { return m_angle_tilt; }

    // The values the mirror keeps as rows. The angles travel as one reply
    // of both, and the modified flag and the counts are the two ends' own.
    static const CMirrorTable<CBasePersModel>& MirrorTable() {
        using B = CBasePersModel;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorMember<&B::m_class_force>(ncClass, C::GetClass, C::ccSetClass),
            MirrorMember<&B::m_alias>(ncAlias, C::ccGetAlias, C::ccSetAlias),
        };
        static constexpr CMirrorTable<B> c_table(c_fields);
        return c_table;
    }

    // The requests of the codes that ask for more than a row, in the order
    // they go out; a code nobody names asks for everything.
    static const CMirrorAsks<CBasePersModel>& MirrorAsks() {
        using C = TCmdCommand;
        static constexpr SMirrorAsk c_asks[] = {
            {ncAll, C::ccGetModified},
            {ncAll, C::GetLabel},
            {ncAll, C::GetCountMode},
            {ncAll, C::GetCountSub},
            {ncAll, C::GetCountWheel},
            {ncAll, C::ccGetCountChange},
            {ncAll, C::GetClass},
            {ncAll, C::ccGetAlias},
            {ncAll, C::ccGetAngle},
            {ncAll, C::ccGetMatrix},
            {ncModified, C::ccGetModified},
            {ncListMode, C::GetCountMode},
            {ncListSub, C::GetCountSub},
            {ncListWheel, C::GetCountWheel},
            {ncAngle, C::ccGetAngle},
            {ncMatrixMapping, C::ccGetMatrixMapping},
            {ncMatrixWidth, C::ccGetMatrixWidth},
            {ncListChange, C::ccGetCountChange},
            {ncLabel, C::GetLabel},
        };
        static constexpr CMirrorAsks<CBasePersModel> c_asks_table(
            c_asks, CMirrorAsks<CBasePersModel>::TUnknownCode::AsksEverything);
        return c_asks_table;
    }

protected:
    CBasePersModel() = default;
    ~CBasePersModel() = default;
    CBasePersModel(const CBasePersModel&) = default;
    CBasePersModel& operator=(const CBasePersModel&) = default;

    std::string m_alias;
    TFixtureClass m_class_force = fcUnknown;
    float m_angle_pan = c_default_angle_pan;
    float m_angle_tilt = c_default_angle_tilt;
};
