#pragma once

#include "app/Arg.h"
#include "app/MirrorTable.h"
#include "base/ActionTypes.h"

#include <cstdint>
#include <string>
#include <vector>

// The data a task shares with its GUI mirror, and the task vocabulary: the
// names of types, features and functions and the tables of what a type
// offers, which keep every task within them.
class CBaseActionTask {
public:
    explicit CBaseActionTask(TActionTaskType type) : m_type(type) {}
    virtual ~CBaseActionTask() = default;
    CBaseActionTask(const CBaseActionTask&) = default;
    CBaseActionTask& operator=(const CBaseActionTask&) = default;

    TActionTaskType GetType() const { return m_type; }
    TActionTaskFeature GetFeature() const { return m_feature; }
    TActionTaskFunction GetFunction() const { return m_function; }
    CArg GetParameter1() const { return m_parameter1; }
    CArg GetParameter2() const { return m_parameter2; }
    CArg GetIdentifier() const { return m_identifier; }
    // Stores without a check or a report.
    virtual void SetIdentifier(CArg& identifier) { m_identifier = identifier; }
    // The kind the identifier must have: IpAddress, Unsigned, the kind held
    // (playback and dashboard playback types) or Unknown.
    TArgumentType GetIdentifierType() const;

    // 37 to 41 and values above 42 have an empty name.
    static std::string TypeToString(TActionTaskType type);
    // Older dashboard names in any case, else the exact name; 42 when none.
    static TActionTaskType StringToType(const std::string& text);
    // 131 is "-"; unnamed values give the empty text.
    static std::string FeatureToString(TActionTaskFeature feature);
    // Ignores case, older names included; 131 when none.
    static TActionTaskFeature StringToFeature(const std::string& text);
    // Unnamed values give the empty text.
    static std::string FunctionToString(TActionTaskFunction function);
    // Ignores case; 18 when none.
    static TActionTaskFunction StringToFunction(const std::string& text);
    // The features the type offers, the default first; empty above 36.
    static void GetAllowedFeatures(TActionTaskType type, std::vector<TActionTaskFeature>& features);
    // The functions the type offers for the feature, the default first.
    static void GetAllowedFunctions(TActionTaskType type, TActionTaskFeature feature,
                                    std::vector<TActionTaskFunction>& functions);

private:
    // Defined below the class, where the members their rows name are known.
    static const SMirrorField<CBaseActionTask> c_mirror_fields[];
    static const CMirrorTable<CBaseActionTask> c_mirror_table;

public:
    // The values the mirror keeps, in the order a code 0 or a code no row
    // names asks for them; the task answers their gets from them. The
    // type's set is the one an undo sends, which the task ignores: the
    // re-added task carries its type.
    static const CMirrorTable<CBaseActionTask>& MirrorTable() { return c_mirror_table; }
    // The same rows read and stored in line, for the task and its mirror: a
    // show's mirror asks every task for each of them.
    using TMirrorRows = CMirrorRowsInline<c_mirror_table>;

protected:
    TActionTaskType m_type;
    TActionTaskFeature m_feature = atfeSet;
    TActionTaskFunction m_function = atfuSet;
    CArg m_parameter1;
    CArg m_parameter2;
    CArg m_identifier{0u};
};

inline constexpr SMirrorField<CBaseActionTask> CBaseActionTask::c_mirror_fields[] = {
    MirrorNumberMember<&CBaseActionTask::m_type>(ncType, TCmdCommand::ccGetType),
    MirrorValueMember<&CBaseActionTask::m_identifier>(ncIdentifier, TCmdCommand::ccGetIdentifier,
                                                      TCmdCommand::ccSetIdentifier),
    MirrorNumberMember<&CBaseActionTask::m_feature>(ncFeature, TCmdCommand::ccGetFeature, TCmdCommand::ccSetFeature),
    MirrorNumberMember<&CBaseActionTask::m_function>(ncFunction, TCmdCommand::GetFunction, TCmdCommand::SetFunction),
    MirrorValueMember<&CBaseActionTask::m_parameter1>(ncParameter1, TCmdCommand::ccGetParameter1,
                                                      TCmdCommand::ccSetParameter1),
    MirrorValueMember<&CBaseActionTask::m_parameter2>(ncParameter2, TCmdCommand::ccGetParameter2,
                                                      TCmdCommand::ccSetParameter2),
};
inline constexpr CMirrorTable<CBaseActionTask>
    CBaseActionTask::c_mirror_table(c_mirror_fields, CMirrorTable<CBaseActionTask>::TUnknownCode::AsksEverything);
