#include "app/CmdMacro.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

const unsigned CCmdMacro::CStock::c_items = 256;
const unsigned CCmdMacro::CStock::c_pixels = 256 * 1024;

static_assert(std::is_nothrow_move_constructible_v<CCmdItem>);

// Blocks of released large item lists, for the next Reserve of as many
// items. Kept and taken on whichever thread ends and begins a wave (the
// engine's drain lets a wave of requests go, the GUI makes the next), so
// guarded by a lock that only large lists take.
class CCmdMacro::CSpares {
public:
    bool Take(size_t wanted, std::vector<CCmdItem>& into) {
        if (m_count.load(std::memory_order_relaxed) == 0) {
            return false;
        }
        std::lock_guard<std::mutex> lock(m_lock);
        // The smallest block that holds the items, so that larger ones stay
        // for larger lists.
        size_t best = m_blocks.size();
        for (size_t i = 0; i < m_blocks.size(); ++i) {
            const size_t room = m_blocks[i].capacity();
            if (room >= wanted && (best == m_blocks.size() || room < m_blocks[best].capacity())) {
                best = i;
            }
        }
        if (best == m_blocks.size()) {
            return false;
        }
        into.swap(m_blocks[best]);
        m_items -= into.capacity();
        m_blocks[best].swap(m_blocks.back());
        m_blocks.pop_back();
        Touched();
        return true;
    }
    // Takes an empty list's block over, or leaves it to be freed by the
    // caller when the bounds are reached.
    void Keep(std::vector<CCmdItem>& list) {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_blocks.size() >= c_spare_lists || (m_items + list.capacity()) * sizeof(CCmdItem) > c_spare_bytes) {
            return;
        }
        m_items += list.capacity();
        m_blocks.emplace_back().swap(list);
        Touched();
    }
    bool DropIdle(unsigned drains) {
        // Asked once per frame: the lock is taken only to drop.
        if (m_count.load(std::memory_order_relaxed) == 0 ||
            m_idle_drains.fetch_add(1, std::memory_order_relaxed) + 1 < drains) {
            return false;
        }
        std::vector<std::vector<CCmdItem>> dropped;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            dropped.swap(m_blocks);
            m_items = 0;
            Touched();
        }
        // Freed outside the lock.
        return !dropped.empty();
    }
    unsigned GetCount() {
        std::lock_guard<std::mutex> lock(m_lock);
        return static_cast<unsigned>(m_blocks.size());
    }
    size_t GetItems() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_items;
    }

private:
    void Touched() {
        m_idle_drains.store(0, std::memory_order_relaxed);
        m_count.store(m_blocks.size(), std::memory_order_relaxed);
    }

    std::mutex m_lock;
    std::vector<std::vector<CCmdItem>> m_blocks;
    // Their capacities added up.
    size_t m_items = 0;
    // Drains counted since a block was last kept or taken.
    std::atomic<unsigned> m_idle_drains{0};
    // The blocks' count, read without the lock to skip it when none are kept.
    std::atomic<size_t> m_count{0};
};

CCmdMacro::CSpares& CCmdMacro::Spares() {
    // Never destroyed: a list may be released by a thread still running
    // while statics go.
    static auto* spares = new CSpares();
    return *spares;
}

bool CCmdMacro::CItemList::TakeSpare(size_t wanted) {
    return wanted >= c_spare_items && Spares().Take(wanted, m_more);
}

void CCmdMacro::CItemList::ReleaseStorage() {
    m_has_first = false;
    m_first.reset();
    m_more.clear();
    m_more_used = 0;
    m_answers_only = true;
    if (m_more.capacity() >= c_spare_items) {
        Spares().Keep(m_more);
    }
    // Whatever was not kept is freed.
    std::vector<CCmdItem>().swap(m_more);
}

void CCmdMacro::ReleaseStorage() {
    m_items.ReleaseStorage();
    std::vector<CCmdItem>().swap(m_undo_items);
}

bool CCmdMacro::DropIdleSpares(unsigned drains) {
    return Spares().DropIdle(drains);
}

unsigned CCmdMacro::GetSpareCount() {
    return Spares().GetCount();
}

size_t CCmdMacro::GetSpareItems() {
    return Spares().GetItems();
}

void CCmdMacro::Assign(const CCmdMacro& other, CStock& stock) {
    if (this == &other) {
        return;
    }
    m_items.Reset(stock);
    for (unsigned i = 0; i < other.GetCount(); ++i) {
        m_items.Add(other.GetItem(i), stock);
    }
    m_undo_items = other.m_undo_items;
}

void CCmdMacro::CItemList::Reset(CStock& stock) {
    if (m_first && Large(*m_first)) {
        stock.Keep(m_first);
    }
    Reset();
}

void CCmdMacro::CItemList::Release(CStock& stock) {
    Reset(stock);
    // An item without a picture stays, keeping whatever storage it has.
    if (m_first && SShape::Of(*m_first).Pixels() > 0) {
        stock.Keep(m_first);
    }
}

void CCmdMacro::CItemList::Add(const CCmdItem& item, CStock& stock) {
    if (!m_has_first && !(m_first && SShape::Of(*m_first) == SShape::Of(item))) {
        if (m_first) {
            stock.Keep(m_first);
        }
        if (SShape::Of(item).Pixels() > 0) {
            stock.Take(item, m_first);
        }
    }
    Add(item);
}

void CCmdMacro::CItemList::AddAnswer(const CCmdItem& request, const CArg& answer, CStock& stock) {
    if (!m_has_first) {
        // An answer is written over the kept first item whatever it held,
        // unless pictures are at stake: the stock trades those.
        const bool pictured = answer.GetImage().GetSize() > 0;
        if (m_first &&
            (SShape::Of(*m_first) == SShape::Of(answer) || (!pictured && SShape::Of(*m_first).Pixels() == 0))) {
            m_first->SetAnswer(request, answer);
            m_has_first = true;
            return;
        }
        if (!pictured) {
            if (m_first) {
                stock.Keep(m_first);
            }
            m_first.emplace();
            m_first->SetAnswer(request, answer);
            m_has_first = true;
            return;
        }
    }
    if (m_has_first) {
        // Written in place, over a kept answer when there is one: a slot
        // may gather a wave's answers.
        if (m_more_used < m_more.size()) {
            m_more[m_more_used].SetAnswer(request, answer);
        } else {
            m_more.emplace_back().SetAnswer(request, answer);
        }
        ++m_more_used;
        m_answers_only = m_answers_only && answer.GetImage().GetSize() == 0;
        return;
    }
    CCmdItem reply;
    reply.SetAnswer(request, answer);
    Add(reply, stock);
}

void CCmdMacro::CStock::Swap(CStock& other) noexcept {
    std::swap(m_small, other.m_small);
    std::swap(m_shapes, other.m_shapes);
    std::swap(m_pixels, other.m_pixels);
    std::swap(m_next_out, other.m_next_out);
    SwapLarge(other);
}

void CCmdMacro::CStock::SwapLarge(CStock& other) noexcept {
    // Not std::swap: it would assign one item over another, and an assigned
    // value keeps the members its type does not use.
    std::optional<CCmdItem> large;
    Move(m_large, large);
    Move(other.m_large, m_large);
    Move(large, other.m_large);
}

void CCmdMacro::CStock::Keep(std::optional<CCmdItem>& item) {
    if (item && Large(*item)) {
        if (!m_large && Spareable(*item)) {
            Move(item, m_large);
        }
    } else if (item && SShape::Of(*item).Pixels() > 0) {
        KeepSmall(*item);
    }
    item.reset();
}

bool CCmdMacro::CStock::Take(const CCmdItem& item, std::optional<CCmdItem>& into) {
    if (Large(item)) {
        if (!m_large || !SameTypes(*m_large, item)) {
            return false;
        }
        Move(m_large, into);
        return true;
    }
    const SShape shape = SShape::Of(item);
    for (size_t i = m_shapes.size(); i-- > 0;) {
        if (m_shapes[i] == shape) {
            into.emplace(std::move(m_small[i]));
            Remove(i);
            return true;
        }
    }
    // A picture value takes in one that fits its pixels; any other value's
    // picture must be the same, as its assignment leaves the picture.
    const auto room = [](const CArg& kept, const CArg& wanted) {
        const COrvelImage& image = kept.GetImage();
        if (wanted.GetImage().GetSize() == image.GetSize()) {
            return std::optional<unsigned>(image.GetRoom());
        }
        if (wanted.GetType() != arImage || wanted.GetImage().GetSize() > image.GetRoom()) {
            return std::optional<unsigned>();
        }
        return std::optional<unsigned>(image.GetRoom());
    };
    size_t best = m_small.size();
    unsigned best_room = 0;
    for (size_t i = 0; i < m_small.size(); ++i) {
        if (m_shapes[i].type1 != shape.type1 || m_shapes[i].type2 != shape.type2) {
            continue;
        }
        const std::optional<unsigned> room1 = room(m_small[i].GetArgument1(), item.GetArgument1());
        const std::optional<unsigned> room2 = room1 ? room(m_small[i].GetArgument2(), item.GetArgument2()) : room1;
        if (!room2) {
            continue;
        }
        // The least room that holds the pictures, so that the largest
        // blocks stay for the largest pictures.
        if (best == m_small.size() || *room1 + *room2 < best_room) {
            best = i;
            best_room = *room1 + *room2;
        }
    }
    if (best == m_small.size()) {
        return false;
    }
    into.emplace(std::move(m_small[best]));
    Remove(best);
    return true;
}

void CCmdMacro::CStock::Move(std::optional<CCmdItem>& from, std::optional<CCmdItem>& to) {
    to.reset();
    if (from) {
        to.emplace(std::move(*from));
        from.reset();
    }
}

void CCmdMacro::CStock::KeepSmall(CCmdItem& item) {
    const SShape shape = SShape::Of(item);
    const unsigned items = c_items * m_lists;
    const unsigned pixels = c_pixels * m_lists;
    if (shape.Pixels() > pixels) {
        return;
    }
    // Reserved once, so that keeping never allocates the list again.
    if (m_small.capacity() < items) {
        m_small.reserve(items);
        m_shapes.reserve(items);
    }
    while (!m_small.empty() && (m_small.size() >= items || m_pixels + shape.Pixels() > pixels)) {
        Remove(m_next_out++ % m_small.size());
    }
    m_small.emplace_back(std::move(item));
    m_shapes.push_back(shape);
    m_pixels += shape.Pixels();
}

void CCmdMacro::CStock::Remove(size_t i) {
    m_pixels -= m_shapes[i].Pixels();
    if (i + 1 != m_small.size()) {
        std::destroy_at(&m_small[i]);
        std::construct_at(&m_small[i], std::move(m_small.back()));
        m_shapes[i] = m_shapes.back();
    }
    m_small.pop_back();
    m_shapes.pop_back();
}
