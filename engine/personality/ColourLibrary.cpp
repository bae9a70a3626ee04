/*
 * Holds an ordered list of colours and carries out the edits and commands that concern it. Receive
 * takes the manager's write lock, then either processes a library command or passes a colour
 * command on to the colour at the sub-index. The editing methods take the same lock again, which
 * it allows on one thread. Adding (unless silent), removing and moving set the modified flag and
 * send ncList upwards, while a new label goes to the mirror directly.
 */
#include "engine/personality/ColourLibrary.h"

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/Tvar.h"
#include "engine/personality/ColourItem.h"
#include "engine/personality/ColourManager.h"

#include <algorithm>
#include <cstdio>
#include <utility>

CColourLibrary::CColourLibrary(CColourManager* manager, const std::string& label)
    : CEnginePart(manager, TCmdRecepient::ColourLibrary), CBaseColourLibrary(label), m_manager(manager) {}

CColourLibrary::~CColourLibrary() {
    // The colours go first, so that the release notice comes from a library that is already empty.
    m_colours.ClearReverse();
    Notify(ncRelease);
}

void CColourLibrary::SetLabel(const std::string& label, bool silent) {
    CColourManager::CWriteLock lock(m_manager);
    if (label == m_label) {
        return;
    }
    m_label = label;
    m_modified = true;
    if (!silent) {
        UpdateProxy(GetIndex(), TCmdCommand::GetLabel, CArg(m_label));
    }
}

CColourItem* CColourLibrary::GetItem(unsigned index) const {
    return m_colours.GetItem(index);
}

// Callers that need a lock must hold it already. Labels may repeat, and the first in list order
// wins.
CColourItem* CColourLibrary::FindLabel(const std::string& label) const {
    for (CColourItem* colour : m_colours) {
        if (tvar::EqualsIC(colour->GetLabel(), label)) {
            return colour;
        }
    }
    return nullptr;
}

CColourItem* CColourLibrary::GetItem(const std::string& label) const {
    CColourManager::CReadLock lock(m_manager);
    return FindLabel(label);
}

CColourItem* CColourLibrary::GetItem(const CColour8& colour) const {
    CColourManager::CReadLock lock(m_manager);
    for (CColourItem* item : m_colours) {
        if (item->GetColour() == colour) {
            return item;
        }
    }
    return nullptr;
}

int CColourLibrary::IndexOf(const CColourItem* colour) const {
    return m_colours.IndexOf(colour);
}

// Searches the manager's ordinary libraries on each call, so the index follows moves and removals
// without being stored.
int CColourLibrary::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this) : -1;
}

CColourItem* CColourLibrary::Add(const std::string& label, const CColour8& colour, bool silent) {
    CColourManager::CWriteLock lock(m_manager);
    auto made = std::make_unique<CColourItem>(this);
    CColourItem* item = made.get();
    // Both setters are silent because the colour is not in the list yet and has no index to
    // report. A generated label is chosen before the colour joins, so it cannot collide with
    // itself.
    item->SetLabel(label.empty() ? CreateUniqueLabel() : label, true);
    item->SetColour(colour, true);
    // Clears the mark the setters left. Whether the addition counts as a change is decided by the
    // library's own flag below, which a silent add leaves alone.
    item->SetModified(false);
    m_colours.Add(std::move(made));
    if (!silent) {
        m_modified = true;
        Notify(ncList);
    }
    return item;
}

void CColourLibrary::Remove(CColourItem* colour) {
    CColourManager::CWriteLock lock(m_manager);
    const int index = IndexOf(colour);
    if (index < 0) {
        return;
    }
    // Out of the list before it goes, so that its release names no index.
    m_colours.Take(static_cast<size_t>(index)).reset();
    // The library has to carry the mark itself, since the removed colour's own flag went with it.
    // The caller's pointer is dead from here on.
    m_modified = true;
    Notify(ncList);
}

void CColourLibrary::Move(const CColourItem* colour, int steps) {
    CColourManager::CWriteLock lock(m_manager);
    int index = IndexOf(colour);
    if (index < 0 || steps == 0) {
        return;
    }
    bool moved = false;
    // Swapping neighbours keeps the other colours in their order. With five colours, index 3 and
    // steps 4, one swap reaches index 4 and the loop stops; the steps left over are dropped, and
    // the second loop does not run because steps is still positive.
    for (; steps > 0 && static_cast<size_t>(index) + 1 < m_colours.size(); --steps, ++index) {
        m_colours.Swap(static_cast<size_t>(index), static_cast<size_t>(index) + 1);
        moved = true;
    }
    for (; steps < 0 && index > 0; ++steps, --index) {
        m_colours.Swap(static_cast<size_t>(index), static_cast<size_t>(index) - 1);
        moved = true;
    }
    if (moved) {
        m_modified = true;
        // One notice for the whole move, however many swaps it took, and none when the colour was
        // already at that end.
        Notify(ncList);
    }
}

void CColourLibrary::MoveTo(const CColourItem* colour, unsigned position) {
    CColourManager::CWriteLock lock(m_manager);
    const int index = IndexOf(colour);
    if (index < 0) {
        return;
    }
    // A found colour means the count is at least 1, so this cannot wrap below zero.
    const unsigned last = GetCount() - 1;
    // The position is limited before the cast, so a huge value cannot turn negative. With four
    // colours, index 1 and position 9, the limit is 3 and Move gets 2 steps.
    Move(colour, static_cast<int>(std::min(position, last)) - index);
}

std::string CColourLibrary::CreateUniqueLabel() const {
    char text[32];
    // One more number than there are colours is always free.
    for (unsigned number = 1;; ++number) {
        // Gaps are filled first: with "Colour 01" and "Colour 03" present the result is "Colour
        // 02". The width is a minimum, so number 100 gives "Colour 100".
        std::snprintf(text, sizeof text, "%s %02u", "Colour", number);
        if (FindLabel(text) == nullptr) {
            return text;
        }
    }
}

void CColourLibrary::SetPalette(bool palette) {
    CColourManager::CWriteLock lock(m_manager);
    if (palette != m_palette) {
        m_palette = palette;
        m_modified = true;
    }
}

bool CColourLibrary::GetModified() const {
    // A colour's setters mark only the colour, so the library has to ask its colours as well.
    return m_modified ||
           std::any_of(m_colours.begin(), m_colours.end(), [](const CColourItem* c) { return c->GetModified(); });
}

void CColourLibrary::SetModified(bool modified) {
    CColourManager::CWriteLock lock(m_manager);
    m_modified = modified;
    // Clearing reaches down to the colours, or GetModified would still report their marks; setting
    // marks the library alone.
    if (!modified) {
        for (CColourItem* colour : m_colours) {
            colour->SetModified(false);
        }
    }
}

std::string CColourLibrary::ColourToString(const CColour8& /*colour*/) const {
    return std::string();
}

void CColourLibrary::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::ColourLibrary, TCmdCommand::Notify);
    item.SetIndex(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void CColourLibrary::Receive(const CCmdItem& item) {
    CColourManager::CWriteLock lock(m_manager);
    if (item.GetRecepient() == TCmdRecepient::ColourLibrary) {
        Process(item);
    } else if (item.GetRecepient() == TCmdRecepient::Colour) {
        const int index = item.GetIndexSub();
        // Tested before the cast, as -1 would become a very large unsigned index.
        if (index >= 0) {
            if (CColourItem* colour = GetItem(static_cast<unsigned>(index))) {
                colour->Receive(item);
            }
        }
    }
}

void CColourLibrary::Process(const CCmdItem& item) {
    CCmdMacro replies;
    CCmdItem reply(item);
    if (MirrorTable().Answer(*this, item, reply)) {
        replies.Add(reply);
        SendReplies(replies);
        return;
    }
    reply.ClearArguments();
    const CArg argument = item.GetArgument1();
    switch (item.GetCommand()) {
    case TCmdCommand::GetCount:
        reply.SetArgument1(CArg(GetCount()));
        replies.Add(reply);
        break;
    case TCmdCommand::Add:
        // The empty label makes Add choose a free one; the new colour starts as opaque black.
        Add(std::string(), CColour8(0, 0, 0, 255), false);
        break;
    case TCmdCommand::Remove:
        if (argument.GetType() == arUnsigned) {
            Remove(GetItem(argument.GetUnsigned()));
        } else if (argument.GetType() == arString) {
            Remove(FindLabel(argument.GetString()));
        }
        break;
    case TCmdCommand::SetLabel:
        if (argument.GetType() == arString) {
            SetLabel(argument.GetString(), false);
        }
        break;
    case TCmdCommand::Move:
        // To the position in argument 1; beyond the end means the last.
        if (argument.GetType() == arUnsigned && m_manager != nullptr) {
            // The manager looks among its ordinary libraries only, so a palette stays where it is.
            m_manager->MoveTo(this, argument.GetUnsigned());
        }
        break;
    default:
        break;
    }
    SendReplies(replies);
}
