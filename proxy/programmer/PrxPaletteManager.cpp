/*
 * Keeps the top of the palette mirror tree in step with the engine and is the one way out for
 * commands sent by the mirrors below it. Incoming items are either handled here or handed to the
 * palette they address, and whatever must be asked in return gathers in the macro passed down with
 * them. Changes to the list are made first and told to observers afterwards.
 */
#include "proxy/programmer/PrxPaletteManager.h"

#include "app/CmdMacro.h"
#include "base/Tvar.h"
#include "proxy/Proxy.h"
#include "proxy/programmer/PrxPaletteTree.h"

#include <algorithm>

CPrxPaletteManager::CPrxPaletteManager(CProxy* root) : m_root(root) {}

CPrxPaletteManager::~CPrxPaletteManager() {
    // Told while the palettes still exist, so an observer can still reach them as it lets go.
    Notify(ncRelease);
    m_palettes.ClearReverse();
}

CPrxPalette* CPrxPaletteManager::GetItem(const std::string& label) const {
    const auto found = std::find_if(m_palettes.begin(), m_palettes.end(), [&label](const CPrxPalette* palette) {
        return tvar::EqualsIC(palette->GetLabel(), label);
    });
    return found != m_palettes.end() ? *found : nullptr;
}

unsigned CPrxPaletteManager::GetCountWithContent() const {
    return static_cast<unsigned>(std::count_if(m_palettes.begin(), m_palettes.end(),
                                               [](const CPrxPalette* palette) { return !palette->Empty(); }));
}

CPrxPalette* CPrxPaletteManager::GetItemWithContent(unsigned n) const {
    for (CPrxPalette* palette : m_palettes) {
        // The order of the test matters: n counts down only at palettes with content. With
        // contents empty, A, empty, B and n = 1, A lowers n to 0 and B is returned.
        if (!palette->Empty() && n-- == 0) {
            return palette;
        }
    }
    return nullptr;
}

void CPrxPaletteManager::Send(const CCmdMacro& macro) const {
    if (m_root != nullptr) {
        m_root->SendToEngine(macro);
    }
}

const CMirrorTable<CPrxPaletteManager>& CPrxPaletteManager::MirrorTable() {
    static constexpr SMirrorField<CPrxPaletteManager> c_fields[] = {
        {{ncList, TCmdCommand::GetCount, SMirrorRow::c_no_set, arUnsigned}},
    };
    static constexpr CMirrorTable<CPrxPaletteManager> c_table(
        c_fields, CMirrorTable<CPrxPaletteManager>::TUnknownCode::AsksEverything);
    return c_table;
}

bool CPrxPaletteManager::TakeOwn(const CCmdItem& item, CCmdMacro& requests) {
    const TCmdRecepient recipient = item.GetRecepient();
    if (recipient != c_recipient) {
        const bool below = recipient == TCmdRecepient::Palette || recipient == TCmdRecepient::PaletteStream ||
                           recipient == TCmdRecepient::PaletteChange;
        // The sign is checked before the cast, which would turn -1 into a huge unsigned position.
        if (below && item.GetIndex() >= 0) {
            if (CPrxPalette* palette = GetItem(static_cast<unsigned>(item.GetIndex()))) {
                palette->Receive(item, requests);
            }
        }
        return true;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::Notify: {
        unsigned code = 0;
        if (!PrxPaletteCode(item, code) || code == ncModified) {
            return true;
        }
        if (code == ncRelease) {
            Notify(ncRelease);
        } else if (code == ncRemoved) {
            RemoveAt(item);
        } else {
            MirrorTable().AddRequests(code, item, requests);
        }
        return true;
    }
    case TCmdCommand::GetCount:
        Resize(item, requests);
        return true;
    default:
        return false;
    }
}

void CPrxPaletteManager::Resize(const CCmdItem& item, CCmdMacro& requests) {
    unsigned count = 0;
    if (!PrxPaletteCount(item, count)) {
        return;
    }
    // An unchanged count still makes each palette ask for its state again, but ncList is told only
    // when the length differs. Going from 3 to 5 appends two palettes and then sends notices to
    // positions 0 to 4.
    if (PrxPaletteResize(m_palettes, this, count, CCmdItem(c_recipient, TCmdCommand::Notify), 0, requests)) {
        Notify(ncList);
    }
}

void CPrxPaletteManager::RemoveAt(const CCmdItem& item) {
    const int index = item.GetIndex();
    if (index >= 0 && static_cast<unsigned>(index) < m_palettes.GetCount()) {
        // Later palettes move down one position, so the addresses they build from IndexOf follow;
        // removing position 2 makes the old 3 the new 2.
        m_palettes.RemoveAt(static_cast<size_t>(index));
        Notify(ncList);
    }
}

void CPrxPaletteManager::SubjectListBuild(CObserver* observer, CSubjectList<CPrxPalette>* list) const {
    PrxPaletteSubjectList(observer, list, [this](auto visit) {
        for (CPrxPalette* palette : m_palettes) {
            visit(palette);
        }
    });
}
