#pragma once

#include "app/Arg.h"
#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/Attribute.h"
#include "engine/dashboard/BaseDashboardProgrammer.h"
#include "proxy/PrxMirrored.h"

#include <memory>
#include <string>
#include <vector>

class CCmdMacro;
class CObserver;
class CProxy;
class CPrxClipCueStream;
class CPrxDashboardProgWheel;
template <class T> class CSubjectList;

// The GUI-side mirror of the programmer dashboard (113) and its 14 wheels
// (114). It changes only when the engine reports; every operation sends plain
// items without undo. GUI thread only.
class CPrxDashboardProgrammer : public CSubject,
                                public CBaseDashboardProgrammer,
                                public CPrxMirrored<CPrxDashboardProgrammer> {
public:
    static constexpr unsigned c_number_of_wheels = 14;

    explicit CPrxDashboardProgrammer(CProxy* root);
    // Deletes the wheels last first, each telling its observers 6.
    ~CPrxDashboardProgrammer() override;
    CPrxDashboardProgrammer(const CPrxDashboardProgrammer&) = delete;
    CPrxDashboardProgrammer& operator=(const CPrxDashboardProgrammer&) = delete;

    unsigned GetCount() const { return c_number_of_wheels; }
    // Null beyond 13.
    CPrxDashboardProgWheel* GetItem(unsigned index) const;
    // The first wheel carrying the attribute, or null.
    CPrxDashboardProgWheel* GetItem(TAttribute attribute) const;
    // Of that wheel; empty or false when no wheel carries the attribute.
    std::string GetLabelWheel(TAttribute attribute) const;
    bool GetActiveWheel(TAttribute attribute) const;
    bool GetEnableWheel(TAttribute attribute) const;
    // -1 when absent.
    int IndexOf(const CPrxDashboardProgWheel* wheel) const;
    // Lists the 14 wheels for a screen, as far as the list's limit allows.
    void SubjectListBuild(CObserver* observer, CSubjectList<CPrxDashboardProgWheel>* list) const;

    // A value for the whole selection.
    void SetAttribute(TAttribute attribute, const CArg& value);
    // One value for the whole selection, several spread over the selected
    // sub-fixtures in order (index i for value i); nothing for none. An empty
    // value sends nothing and keeps the numbering of the others. The flag
    // changes nothing in what is sent.
    void SetAttribute(TAttribute attribute, const std::vector<CArg>& values, bool flag);
    // Pastes copied streams: each change of stream i goes to the i-th
    // selected sub-fixture, in order; nothing when no stream holds a change.
    // The flag changes nothing in what is sent.
    void SetAttribute(const std::vector<CPrxClipCueStream>& streams, bool flag);
    // The value of one wheel.
    void SetValue(unsigned wheel, const CArg& value);
    // Sends the press or release, also when the mirror shows that state.
    void SetDown(TDashProgButton button, bool down) override;
    // Sends only when the page differs from the mirrored one.
    void SetPage(TProgrammerPage page);

    // Receive (CPrxMirrored) takes its own items; TakeOwn hands a wheel's
    // to the wheel at the first index and drops wheels out of range and
    // other recipients.
    bool TakeOwn(const CCmdItem& item);
    void Send(const CCmdMacro& macro);

private:
    CProxy* m_root;
    std::vector<std::unique_ptr<CPrxDashboardProgWheel>> m_wheels;
};
