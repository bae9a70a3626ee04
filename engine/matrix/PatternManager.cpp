/*
 * Keeps the ordered pages of patterns and answers the commands aimed at them. An item for the
 * manager itself runs in Process, while one for a page, pattern or parameter goes down to the page
 * at the item's index. The label counts must follow the list: Add, Remove, Clear and OnPageLabel
 * update them, and FreeLabelNumber reads them to name the next page. Load fills the list quietly,
 * sends one list report at the end and clears the modified flags last, since adding and loading
 * set them.
 */
#include "engine/matrix/PatternManager.h"

#include "base/Tvar.h"
#include "engine/common/EngineRoot.h"
#include "engine/matrix/MatrixContext.h"
#include "engine/matrix/PatternCommands.h"
#include "engine/matrix/PatternLists.h"

#include <tinyxml.h>

#include <memory>
#include <string_view>

CPatternManager::CPatternManager(const SMatrixContext& context)
    : CEnginePart(context.root, TCmdRecepient::PatternManager), m_context(&context) {}

CPatternManager::~CPatternManager() {
    // Clearing here, before the members go, sends the list report while the manager is still
    // whole.
    Clear();
}

CPatternPage* CPatternManager::GetItem(const std::string& label) const {
    return PatternListFind(m_pages, label);
}

int CPatternManager::IndexOf(const CPatternPage* page) const {
    if (page != nullptr && !m_pages.empty() && m_pages.back() == page) {
        return static_cast<int>(m_pages.GetCount()) - 1;
    }
    return m_pages.IndexOf(page);
}

bool CPatternManager::GetModified() const {
    return m_modified || PatternListModified(m_pages);
}

void CPatternManager::SetModified(bool modified) {
    m_modified = modified;
    // True marks the manager alone; the pages keep their own flags.
    if (!modified) {
        PatternListClearModified(m_pages);
    }
}

void CPatternManager::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::PatternManager, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

CPatternPage* CPatternManager::Add(int position, bool quiet, bool withDefaults) {
    // The number is not reserved here: it counts as taken from CountLabel below. With "Page01" and
    // "Page03" in use the new page becomes "Page02".
    const std::string label = tvar::Numbered("Page", static_cast<int>(FreeLabelNumber()));
    auto page = std::make_unique<CPatternPage>(this, m_context->audio, label);
    // With three pages, position 1 inserts before the second page, while 3 or -1 appends.
    CPatternPage* added = position >= 0 && position < static_cast<int>(m_pages.GetCount())
                              ? m_pages.Insert(static_cast<size_t>(position), std::move(page))
                              : m_pages.Add(std::move(page));
    // The constructor stores the label without going through SetLabel, so OnPageLabel does not run
    // and the label is counted by hand.
    CountLabel(label, 1);
    if (!quiet) {
        Notify(ncList);
        m_modified = true;
    }
    // The page is in the list by now, so its own reports carry a valid index. Its patterns mark
    // the page modified even when quiet is set.
    if (withDefaults) {
        AddDefaultPatterns(added);
    }
    return added;
}

void CPatternManager::AddDefaultPatterns(CPatternPage* page) {
    if (page == nullptr) {
        return;
    }
    for (uint32_t type = patStaticFill; type < patUnknown; ++type) {
        // Quiet, so that the whole set costs one list report after the loop instead of one per
        // pattern.
        page->Add(static_cast<TPatternType>(type), true);
    }
    page->Notify(ncList);
}

void CPatternManager::Remove(const CPatternPage* page) {
    // Ownership leaves the list first, so a page that is not in it gives null and nothing changes.
    std::unique_ptr<CPatternPage> taken = page != nullptr ? m_pages.Take(page) : nullptr;
    if (taken == nullptr) {
        return;
    }
    // The label is read before the page is deleted; its number becomes free once no other page
    // carries it.
    CountLabel(taken->GetLabel(), -1);
    // Deleted ahead of the report, so whoever reads the list on it finds the page gone. The
    // caller's pointer is dead from here on.
    taken.reset();
    Notify(ncList);
    m_modified = true;
}

void CPatternManager::Move(const CPatternPage* page, int offset) {
    if (PatternListMove(m_pages, page, offset)) {
        m_modified = true;
        Notify(ncList);
    }
}

void CPatternManager::Clear() {
    if (m_pages.empty()) {
        return;
    }
    m_pages.ClearReverse();
    // The counts go all at once, because a page being deleted does not report its label. With the
    // hint back at 1 the next page is "Page01" again.
    m_label_numbers.clear();
    m_free_hint = 1;
    Notify(ncList);
}

void CPatternManager::New() {
    Clear();
    Add(-1, false, true);
}

void CPatternManager::Save(TiXmlElement* section) {
    if (section == nullptr) {
        return;
    }
    for (CPatternPage* page : m_pages) {
        page->Save(section);
    }
    SetModified(false);
}

void CPatternManager::Load(TiXmlNode* section) {
    // A missing section keeps the present pages, whereas an empty one replaces them with the
    // default page.
    if (section == nullptr) {
        return;
    }
    Clear();
    bool created = false;
    // Every child makes a page, whatever its name or kind.
    for (TiXmlNode* child = section->FirstChild(); child != nullptr; child = child->NextSibling()) {
        // The page first takes a free label and then swaps it for the stored one, which frees the
        // number again. For stored labels "Intro" and "Page01", the first page gives 1 back and
        // the second gets it. A child that is not an element leaves an empty page with the
        // generated label.
        Add(-1, true, false)->Load(child);
        created = true;
    }
    if (created) {
        Notify(ncList);
    } else {
        Add(-1, false, true);
    }
    SetModified(false);
}

void CPatternManager::Receive(const CCmdItem& item) {
    switch (item.GetRecepient()) {
    case TCmdRecepient::PatternManager:
        Process(item);
        break;
    case TCmdRecepient::PatternPage:
    case TCmdRecepient::Pattern:
    case TCmdRecepient::PatternParameter:
        // The item's index picks the page; the page then uses the sub-index to pick the pattern.
        // An item for a position without a page is dropped.
        if (CPatternPage* page = PatternListAt(m_pages, item.GetIndex())) {
            page->Receive(item);
        }
        break;
    default:
        break;
    }
}

void CPatternManager::Process(const CCmdItem& item) {
    CCmdMacro replies;
    const CArg& argument = item.GetArgument1();
    switch (item.GetCommand()) {
    case TCmdCommand::GetCount:
        AddPatternReply(replies, item, CArg(GetCount()));
        break;
    case TCmdCommand::Clear:
        Clear();
        break;
    case TCmdCommand::Add:
        // The index is the wanted position and the argument tells whether to fill the page with
        // default patterns.
        Add(item.GetIndex(), false, static_cast<bool>(argument));
        break;
    case TCmdCommand::Remove:
        Remove(PatternListNamed(m_pages, argument));
        break;
    case TCmdCommand::Move:
        Move(PatternListAt(m_pages, item.GetIndex()), PatternMoveOffset(argument));
        break;
    default:
        break;
    }
    SendReplies(replies);
}

void CPatternManager::OnPageLabel(const std::string& previous, const std::string& label) {
    // A change of case alone, "Page01" to "PAGE01", drops the count to 0 and raises it to 1 again.
    // The hint may fall to 1 on the way, which FreeLabelNumber puts right by stepping on.
    CountLabel(previous, -1);
    CountLabel(label, 1);
}

uint32_t CPatternManager::LabelNumber(const std::string& label) {
    static constexpr std::string_view c_page_base = "Page";
    // Nine digits at most keep the number within 32 bits.
    if (label.size() <= c_page_base.size() || label.size() > c_page_base.size() + 9 ||
        !tvar::EqualsIC(std::string_view(label).substr(0, c_page_base.size()), c_page_base)) {
        return 0;
    }
    uint32_t number = 0;
    for (size_t i = c_page_base.size(); i < label.size(); ++i) {
        if (label[i] < '0' || label[i] > '9') {
            return 0;
        }
        // "Page12" gives 1, then 1 * 10 + 2 = 12. The largest result, 999999999, also fits the int
        // that Numbered takes below.
        number = number * 10 + static_cast<uint32_t>(label[i] - '0');
    }
    // "Page1" or "Page007" is not the label of any number.
    if (number == 0 || !tvar::EqualsIC(label, tvar::Numbered(std::string(c_page_base), static_cast<int>(number)))) {
        return 0;
    }
    return number;
}

void CPatternManager::CountLabel(const std::string& label, int change) {
    const uint32_t number = LabelNumber(label);
    if (number == 0) {
        return;
    }
    if (change > 0) {
        ++m_label_numbers[number];
        return;
    }
    // A number that was not counted is left alone, so a count cannot wrap below zero.
    const auto found = m_label_numbers.find(number);
    if (found == m_label_numbers.end()) {
        return;
    }
    // Two pages may share a label, as in a loaded file. With "Page03" counted twice, removing one
    // leaves 1 and the number stays taken.
    if (--found->second == 0) {
        m_label_numbers.erase(found);
        // A freed number below the hint becomes the hint, which keeps every number under it taken.
        if (number < m_free_hint) {
            m_free_hint = number;
        }
    }
}

uint32_t CPatternManager::FreeLabelNumber() {
    // Looks up with count, since the index operator would insert an entry and make a free number
    // look taken. With 1, 2 and 4 in use the hint moves from 1 to 3.
    while (m_label_numbers.count(m_free_hint) != 0) {
        ++m_free_hint;
    }
    return m_free_hint;
}
