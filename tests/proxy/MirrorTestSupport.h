#pragma once

// The mirror test kit, shared by the tests of every mirror class:
//
// - CRecordingEngine: the engine root without its thread; what the GUI sends
//   stays in its real GUI-to-engine queue until a test takes it.
// - CRecordingObserver: a screen stand-in that records every notification.
// - CPrxKitList and CPrxKitEntry: a minimal manager mirror and its child,
//   written to the mirror conventions. They show the pattern every mirror
//   follows (setters, change codes, count replies, digests, the marking of
//   stale digests) and let the kit's own tests pin it.
// - Helpers that build the engine's messages and turn items into texts that
//   compare and print well.
//
// A mirror test builds a root on a CRecordingEngine, hangs its mirror below
// it, feeds it engine messages through Receive and compares TakeItems()
// with the items it expects.

#include "app/CmdMacro.h"
#include "app/Observer.h"
#include "app/Subject.h"
#include "base/Hash.h"
#include "base/NotifyCode.h"
#include "base/OwningList.h"
#include "engine/TestEngine.h"
#include "proxy/Proxy.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Items as texts

// The whole item in one line (recipient, command, the seven indices, both
// arguments), so that a mismatch shows every field.
inline std::string ItemText(const CCmdItem& item) {
    return item.Marshal();
}

inline std::vector<std::string> ItemTexts(const std::vector<CCmdItem>& items) {
    std::vector<std::string> texts;
    texts.reserve(items.size());
    for (const CCmdItem& item : items) {
        texts.push_back(ItemText(item));
    }
    return texts;
}

// The items of a macro, in order; its undo items are left out.
inline std::vector<CCmdItem> ItemsOf(const CCmdMacro& macro) {
    std::vector<CCmdItem> items;
    for (unsigned i = 0; i < macro.GetCount(); ++i) {
        items.push_back(macro.GetItem(i));
    }
    return items;
}

// The undo items of a macro, in the order they were added.
inline std::vector<CCmdItem> UndoItemsOf(CCmdMacro macro) {
    macro.Swap();
    return ItemsOf(macro);
}

// ---------------------------------------------------------------------------
// Building messages

// An item addressed by recipient and index path; unused levels stay -1.
inline CCmdItem KitItem(TCmdRecepient recipient, TCmdCommand command, std::initializer_list<int> path = {},
                        const CArg& argument = CArg()) {
    CCmdItem item(recipient, command);
    unsigned level = 0;
    for (int index : path) {
        item.SetIndex(level++, index);
    }
    item.SetArgument1(argument);
    return item;
}

// The engine's change report: command 0 with the change code.
inline CCmdItem KitReport(TCmdRecepient recipient, std::initializer_list<int> path, unsigned code) {
    return KitItem(recipient, TCmdCommand::Notify, path, CArg(code));
}

inline CCmdMacro KitMacro(const std::vector<CCmdItem>& items, const std::vector<CCmdItem>& undo_items = {}) {
    CCmdMacro macro;
    for (const CCmdItem& item : items) {
        macro.Add(item);
    }
    for (const CCmdItem& item : undo_items) {
        macro.AddUndo(item);
    }
    return macro;
}

// ---------------------------------------------------------------------------
// The engine double

// The real engine root without its thread. Nothing it is sent is routed: the
// macros wait in its GUI-to-engine queue until a test takes them.
class CRecordingEngine : public CTestEngine {
public:
    // Every macro queued since the last take, oldest first; the queue is
    // left empty.
    std::vector<CCmdMacro> TakeMacros() {
        std::vector<CCmdMacro> macros;
        DrainToEngine([&macros](const CCmdMacro& macro) { macros.push_back(macro); });
        return macros;
    }

    // The items of those macros, one after the other; undo items left out.
    std::vector<CCmdItem> TakeItems() {
        std::vector<CCmdItem> items;
        for (const CCmdMacro& macro : TakeMacros()) {
            const std::vector<CCmdItem> some = ItemsOf(macro);
            items.insert(items.end(), some.begin(), some.end());
        }
        return items;
    }
};

// ---------------------------------------------------------------------------
// The observer double

// Records every notification it is told, in order. A test may react to each
// one, while it happens, through on_notice.
class CRecordingObserver : public CObserver {
public:
    struct SNotice {
        const CSubject* subject;
        unsigned code;
        bool operator==(const SNotice&) const = default;
    };

    void UpdateObserver(CSubject* subject, unsigned code) override {
        notices.push_back({subject, code});
        if (on_notice) {
            on_notice(subject, code);
        }
    }

    // The codes alone, in order.
    std::vector<unsigned> Codes() const {
        std::vector<unsigned> codes;
        for (const SNotice& notice : notices) {
            codes.push_back(notice.code);
        }
        return codes;
    }

    // The codes, then forgets them.
    std::vector<unsigned> TakeCodes() {
        std::vector<unsigned> codes = Codes();
        notices.clear();
        return codes;
    }

    std::vector<SNotice> notices;
    std::function<void(CSubject*, unsigned)> on_notice;
};

// Hands the engine's messages to a mirror, one after the other, and returns
// the codes the observer heard meanwhile; what it heard before is dropped.
template <class TMirror>
std::vector<unsigned> KitFeed(TMirror& mirror, CRecordingObserver& observer, std::initializer_list<CCmdItem> items) {
    observer.TakeCodes();
    for (const CCmdItem& item : items) {
        mirror.Receive(item);
    }
    return observer.TakeCodes();
}

// ---------------------------------------------------------------------------
// The kit mirrors

class CPrxKitList;

// How a kit list treats surplus children and refreshes its children after a
// count reply; a mirror class fixes both per list.
enum TKitDeletion { kdFront, kdEnd };
enum TKitRefresh { krFull, krDigest };

// One mirrored property of a kit mirror: the command that asks for it, the
// one that sets it and the code told when it changes.
struct SKitProperty {
    TCmdCommand get;
    TCmdCommand set;
    unsigned code;
};

// The answer to a change report: from a copy of the report (same recipient
// and index path, arguments cleared), a request for every property its code
// concerns; none for codes 4 and 6, all of them, in table order, for code 0
// and for codes the table lacks.
inline void KitAskFor(std::span<const SKitProperty> properties, const CCmdItem& report, CCmdMacro& requests) {
    const unsigned code = report.GetArgument1().GetUnsigned();
    if (code == ncModified || code == ncRelease) {
        return;
    }
    const bool known = std::any_of(properties.begin(), properties.end(),
                                   [code](const SKitProperty& property) { return property.code == code; });
    CCmdItem request(report);
    request.ClearArguments();
    for (const SKitProperty& property : properties) {
        if (!known || property.code == code) {
            request.SetCommand(property.get);
            requests.Add(request);
        }
    }
}

// The two messages every kit mirror handles alike: a change report, and a
// digest reply, which asks for everything when it differs from the mirror's
// own digest. Other commands are ignored.
inline void KitAnswer(CSubject& mirror, std::span<const SKitProperty> properties, const CCmdItem& item,
                      CCmdMacro& requests) {
    if (item.GetCommand() == TCmdCommand::Notify) {
        KitAskFor(properties, item, requests);
    } else if (item.GetCommand() == TCmdCommand::ccDigest &&
               static_cast<CDigest>(item.GetArgument1()) != mirror.GetDigest()) {
        CCmdItem everything(item);
        everything.SetCommand(TCmdCommand::Notify);
        everything.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
        KitAskFor(properties, everything, requests);
    }
}

// A property reply: stored and told only when it differs.
template <class TValue> void KitStore(CSubject& mirror, TValue& field, const TValue& value, unsigned code) {
    if (field != value) {
        field = value;
        mirror.Notify(code);
    }
}

// Child of the kit list: one entry, addressed by its position in the list
// (Index), with a label and a level. It takes part in digest checks.
class CPrxKitEntry : public CSubject {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::CueList;
    // Code 0 and every code missing here ask for both, in this order.
    static constexpr SKitProperty c_properties[] = {
        {TCmdCommand::GetLabel, TCmdCommand::SetLabel, ncLabel},
        {TCmdCommand::GetLevel, TCmdCommand::SetLevel, ncLevel},
    };

    // Sends nothing: the entry stays empty until the engine's replies come.
    explicit CPrxKitEntry(CPrxKitList* parent) : m_parent(parent) {}

    // Up the tree: to the parent, and from there to the root.
    void Send(const CCmdMacro& macro);
    void Receive(const CCmdItem& item) {
        if (item.GetRecepient() == c_recipient) {
            Process(item);
        }
    }
    void Process(const CCmdItem& item) {
        CCmdMacro requests;
        if (item.GetCommand() == TCmdCommand::GetLabel) {
            KitStore(*this, m_label, item.GetArgument1().GetString(), ncLabel);
        } else if (item.GetCommand() == TCmdCommand::GetLevel) {
            KitStore(*this, m_level, static_cast<float>(item.GetArgument1()), ncLevel);
        } else {
            KitAnswer(*this, c_properties, item, requests);
        }
        if (requests.GetCount() != 0) {
            Send(requests);
        }
    }

    // Position in the parent's list; -1 without a parent or once taken out.
    int GetIndex() const;
    const std::string& GetLabel() const { return m_label; }
    float GetLevel() const { return m_level; }

    // Both send the set item with the current value as its undo item, unless
    // the value is the mirrored one. The getters show the new value only
    // once the engine's reply is processed.
    void SetLabel(const std::string& label) { SendSet(TCmdCommand::SetLabel, m_label != label, label, m_label); }
    void SetLevel(float level) { SendSet(TCmdCommand::SetLevel, m_level != level, level, m_level); }

    // Marks this digest and every ancestor's stale, stopping at the first
    // that is already.
    void InvalidateDigest() override;
    CDigest CalculateDigest() const override {
        ++calculations;
        CHash hash;
        hash.Input(m_label);
        hash.Input(m_level);
        return hash.Get();
    }

    // How often the digest was computed; the tests of the marking read it.
    mutable unsigned calculations = 0;

private:
    void SendSet(TCmdCommand command, bool differs, const CArg& value, const CArg& current) {
        if (!differs) {
            return;
        }
        CCmdItem item = KitItem(c_recipient, command, {GetIndex()}, value);
        CCmdMacro macro;
        macro.Add(item);
        item.SetArgument1(current);
        macro.AddUndo(item);
        Send(macro);
    }

    CPrxKitList* m_parent;
    std::string m_label;
    float m_level = 0.0f;
};

// A manager mirror at the top of its tree: a label and a list of entries,
// whose count command is 1 and whose code is 3. How it deletes surplus
// entries and refreshes the rest is chosen at construction.
class CPrxKitList : public CSubject {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::CueManager;
    static constexpr SKitProperty c_properties[] = {
        {TCmdCommand::GetLabel, TCmdCommand::SetLabel, ncLabel},
        {TCmdCommand::GetCount, TCmdCommand::Unset, ncList},
    };

    CPrxKitList(CProxy* root, TKitDeletion deletion, TKitRefresh refresh)
        : m_root(root), m_deletion(deletion), m_refresh(refresh) {}

    // A manager hands its macros to the root.
    void Send(const CCmdMacro& macro) {
        if (m_root != nullptr) {
            m_root->SendToEngine(macro);
        }
    }

    // Its own items, or an entry's at the position Index names; anything
    // else is dropped.
    void Receive(const CCmdItem& item) {
        if (item.GetRecepient() == c_recipient) {
            Process(item);
        } else if (item.GetRecepient() == CPrxKitEntry::c_recipient && item.GetIndex() >= 0) {
            if (CPrxKitEntry* entry = GetItem(static_cast<unsigned>(item.GetIndex()))) {
                entry->Receive(item);
            }
        }
    }

    void Process(const CCmdItem& item) {
        CCmdMacro requests;
        if (item.GetCommand() == TCmdCommand::GetLabel) {
            KitStore(*this, m_label, item.GetArgument1().GetString(), ncLabel);
        } else if (item.GetCommand() == TCmdCommand::GetCount) {
            Resize(item.GetArgument1().GetUnsigned(), requests);
        } else {
            KitAnswer(*this, c_properties, item, requests);
        }
        if (requests.GetCount() != 0) {
            Send(requests);
        }
    }

    unsigned GetCount() const { return m_entries.GetCount(); }
    CPrxKitEntry* GetItem(unsigned index) const { return m_entries.GetItem(index); }
    int IndexOf(const CPrxKitEntry* entry) const { return m_entries.IndexOf(entry); }
    const std::string& GetLabel() const { return m_label; }

    void InvalidateDigest() override {
        ++invalidations;
        if (IsDigestStale()) {
            return;
        }
        CSubject::InvalidateDigest();
        if (m_root != nullptr) {
            m_root->InvalidateDigest();
        }
    }
    // The label, then every entry's digest in list order.
    CDigest CalculateDigest() const override {
        ++calculations;
        CHash hash;
        hash.Input(m_label);
        for (CPrxKitEntry* entry : m_entries) {
            hash.Input(entry->GetDigest());
        }
        return hash.Get();
    }

    // How often the digest was computed and how often a stale mark reached
    // this mirror, whether or not it went on; the tests of the marking read
    // them.
    mutable unsigned calculations = 0;
    unsigned invalidations = 0;

private:
    // The count reply: surplus entries go one at a time (each tells its
    // observers 6), missing ones are appended empty, then every entry is
    // brought up to date; the list code is told only when the list changed.
    void Resize(unsigned count, CCmdMacro& requests) {
        const bool changed = count != m_entries.GetCount();
        while (m_entries.GetCount() > count) {
            m_entries.RemoveAt(m_deletion == kdFront ? 0 : m_entries.GetCount() - 1);
        }
        while (m_entries.GetCount() < count) {
            m_entries.Add(std::make_unique<CPrxKitEntry>(this));
        }
        for (unsigned i = 0; i < m_entries.GetCount(); ++i) {
            if (m_refresh == krFull) {
                m_entries[i]->Receive(KitReport(CPrxKitEntry::c_recipient, {static_cast<int>(i)}, ncAll));
            } else {
                requests.Add(KitItem(CPrxKitEntry::c_recipient, TCmdCommand::ccDigest, {static_cast<int>(i)}));
            }
        }
        if (changed) {
            Notify(ncList);
        }
    }

    CProxy* m_root;
    TKitDeletion m_deletion;
    TKitRefresh m_refresh;
    std::string m_label;
    COwningList<CPrxKitEntry> m_entries;
};

inline void CPrxKitEntry::Send(const CCmdMacro& macro) {
    if (m_parent != nullptr) {
        m_parent->Send(macro);
    }
}

inline int CPrxKitEntry::GetIndex() const {
    return m_parent != nullptr ? m_parent->IndexOf(this) : -1;
}

inline void CPrxKitEntry::InvalidateDigest() {
    if (IsDigestStale()) {
        return;
    }
    CSubject::InvalidateDigest();
    if (m_parent != nullptr) {
        m_parent->InvalidateDigest();
    }
}

// Carries both queues between an engine root driven by the test and the root
// proxy until neither holds anything or `most_rounds` have passed; the
// number of rounds that carried something.
template <class TEngine, class TRoot> int SettleMirrors(TEngine& engine, TRoot& root, int most_rounds) {
    int rounds = 0;
    for (int i = 0; i < most_rounds; ++i) {
        bool carried = false;
        engine.DrainToGui([&](const CCmdMacro& macro) {
            carried = true;
            root.SendToProxy(macro);
        });
        engine.DrainToEngine([&](const CCmdMacro& macro) {
            carried = true;
            CCmdMacro copy(macro);
            engine.HandleCommand(copy);
        });
        if (!carried) {
            break;
        }
        ++rounds;
    }
    return rounds;
}
