#pragma once

#include "app/CmdItem.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// An ordered list of command items with the items that undo them; the unit
// of traffic between the GUI and the engine and of undo and redo.
class CCmdMacro {
public:
    // What a queue side keeps of drained items for the reports to come.
    class CStock;

    CCmdMacro() = default;

    void Add(const CCmdItem& item) { m_items.Add(item); }
    // Takes the item's values over instead of copying them.
    void Add(CCmdItem&& item) { m_items.Add(std::move(item)); }
    // Adds a fresh item (recipient and command unset, every level -1) and
    // gives it to be filled in place: a mirror's wave of requests is written
    // once instead of being built and copied. The reference lasts until the
    // macro changes.
    CCmdItem& AddFresh() { return m_items.AddFresh(); }
    // Adds the answer to `request` (CCmdItem::SetAnswer).
    void AddAnswer(const CCmdItem& request, const CArg& answer) {
        CCmdItem reply;
        reply.SetAnswer(request, answer);
        Add(std::move(reply));
    }
    // Room for `more` items beyond those held, so that a mirror's wave of
    // requests is written once into one block. A large empty list takes a
    // block that a wave before let go (ReleaseStorage) when one holds it.
    void Reserve(size_t more) { m_items.Reserve(more); }
    // Undo items run in the order in which they are added.
    void AddUndo(const CCmdItem& item) { m_undo_items.push_back(item); }
    // Takes the item's values over instead of copying them.
    void AddUndo(CCmdItem&& item) { m_undo_items.push_back(std::move(item)); }
    // Room for `more` undo items beyond those held, so that a long undo list
    // (the removal of a whole personality model) is written once into one
    // block instead of being moved from block to block as it grows. Repeated
    // calls still grow the room at least twofold.
    void ReserveUndo(size_t more) {
        const size_t wanted = m_undo_items.size() + more;
        if (wanted > m_undo_items.capacity()) {
            m_undo_items.reserve(std::max(wanted, 2 * m_undo_items.capacity()));
        }
    }
    unsigned GetUndoCount() const { return static_cast<unsigned>(m_undo_items.size()); }
    // The items the list holds room for beyond the first, kept in place.
    size_t GetCapacity() const { return m_items.GetCapacity(); }
    // The undo items the list holds room for.
    size_t GetUndoCapacity() const { return m_undo_items.capacity(); }

    // Undo items are not counted.
    unsigned GetCount() const { return m_items.GetCount(); }
    // A fresh item (recipient and command unset) beyond the end. The
    // reference lasts until the macro changes.
    const CCmdItem& GetItem(unsigned index) const { return index < GetCount() ? m_items[index] : EmptyItem(); }
    bool GetUndoable() const { return !m_undo_items.empty(); }
    // The item at `index`, to be written over in place; `index` is below the
    // count. The reference lasts until the macro changes.
    CCmdItem& EditItem(unsigned index) { return m_items.At(index); }

    // Empties both lists; their storage stays for the next use.
    void Reset() {
        m_items.Reset();
        m_undo_items.clear();
    }

    // A queue's reused slots and the stock of its side carry pictures from
    // report to report without allocating. Reset hands a kept item with a
    // large picture to the stock (a slot never keeps one: slots are many).
    // Add reuses the kept first item for an item of the same types and
    // picture sizes; otherwise the kept item goes to the stock and an item
    // with a picture first takes one of its types and sizes from there, so
    // that the copy fills pixels already there.
    void Reset(CStock& stock) {
        m_items.Reset(stock);
        m_undo_items.clear();
    }
    void Add(const CCmdItem& item, CStock& stock) { m_items.Add(item, stock); }
    // As Add of the answer to `request`, written over the kept first item
    // (or into a fresh one) instead of being built first and copied; only a
    // picture the answer brings or would write over goes through the stock.
    void AddAnswer(const CCmdItem& request, const CArg& answer, CStock& stock) {
        m_items.AddAnswer(request, answer, stock);
    }
    // Empties the macro as Reset does and hands the picture of its kept
    // first item to the stock as well: a slot left beyond a queue's shorter
    // fill would keep it from every report until the fill grows again.
    void Release(CStock& stock) {
        m_items.Release(stock);
        m_undo_items.clear();
    }
    // Blocks of at least that many items (about 36 kB) are kept when
    // released.
    static constexpr size_t c_spare_items = 256;
    // Kept at most: the blocks of the largest wave of a show's mirror (16
    // lists of 512 actions ask for 12 MB of requests at once).
    static constexpr size_t c_spare_lists = 64;
    static constexpr size_t c_spare_bytes = size_t{32} << 20;
    // Becomes a fresh macro, except that the block of a large item list is
    // kept for a later Reserve of as many items on any thread: a mirror's
    // wave of requests is let go by the engine and made again by the next
    // wave, and a block freed and made again is given back to the system
    // and faulted in afresh page by page.
    void ReleaseStorage();
    // Counts a drain of a queue; frees the blocks kept once that many
    // drains in a row saw none kept or taken, so that a burst's blocks do
    // not stay for the program's life; true when it freed any. One thread
    // counts; any thread keeps and takes.
    static bool DropIdleSpares(unsigned drains);
    // The blocks kept, and their items in all.
    static unsigned GetSpareCount();
    static size_t GetSpareItems();

    // Becomes a copy of `other`, its items added as Add does.
    void Assign(const CCmdMacro& other, CStock& stock);

    // The undo items become the items and the other way round; undo and redo
    // rest on it. Neither list is reversed.
    void Swap() { m_items.Swap(m_undo_items); }

private:
    static const CCmdItem& EmptyItem() {
        static const CCmdItem empty;
        return empty;
    }

    // Nearly every macro the engine reports carries one item and no undo
    // items: keeping the first item in place spares such a macro an
    // allocation on the producing thread and a release on the consuming one.
    // The first item outlives a reset, so that a reused slot keeps the
    // storage of its values (a cycle's level report fills the image of the
    // one before).
    class CItemList {
    public:
        CItemList() = default;
        // The items beyond the count that the list keeps are not copied.
        CItemList(const CItemList& other)
            : m_first(other.m_first), m_has_first(other.m_has_first),
              m_more(other.m_more.begin(), other.m_more.begin() + static_cast<std::ptrdiff_t>(other.m_more_used)),
              m_more_used(other.m_more_used), m_answers_only(other.m_answers_only) {}
        CItemList(CItemList&& other) noexcept
            : m_first(std::move(other.m_first)), m_has_first(other.m_has_first), m_more(std::move(other.m_more)),
              m_more_used(other.m_more_used), m_answers_only(other.m_answers_only) {
            other.m_more.clear();
            other.m_more_used = 0;
            other.m_answers_only = true;
        }
        CItemList& operator=(const CItemList& other) {
            if (this != &other) {
                Reset();
                for (unsigned i = 0; i < other.GetCount(); ++i) {
                    Add(other[i]);
                }
            }
            return *this;
        }
        CItemList& operator=(CItemList&& other) noexcept {
            if (this != &other) {
                m_first.reset();
                if (other.m_first) {
                    m_first.emplace(std::move(*other.m_first));
                }
                m_has_first = other.m_has_first;
                m_more = std::move(other.m_more);
                m_more_used = other.m_more_used;
                m_answers_only = other.m_answers_only;
                other.m_has_first = false;
                other.m_more.clear();
                other.m_more_used = 0;
                other.m_answers_only = true;
            }
            return *this;
        }
        ~CItemList() = default;

        void Add(const CCmdItem& item) {
            if (!m_has_first) {
                // An assigned value keeps the members its type does not use:
                // only a kept item with the same types takes the new one in.
                if (m_first && SameTypes(*m_first, item)) {
                    *m_first = item;
                } else {
                    m_first.emplace(item);
                }
                m_has_first = true;
            } else {
                Push(item);
            }
        }
        void Add(CCmdItem&& item) {
            if (m_has_first) {
                Push(std::move(item));
            } else if (m_first && SameTypes(*m_first, item)) {
                *m_first = std::move(item);
                m_has_first = true;
            } else {
                m_first.emplace(std::move(item));
                m_has_first = true;
            }
        }
        CCmdItem& AddFresh() {
            if (m_has_first) {
                return Push();
            }
            m_first.emplace();
            m_has_first = true;
            return *m_first;
        }
        void Reserve(size_t more) {
            const size_t wanted = m_more_used + (m_has_first || more == 0 ? more : more - 1);
            if (wanted <= m_more.capacity()) {
                return;
            }
            // Answers kept from a smaller wave would keep the list from a
            // block that a wave before let go.
            if (m_more_used == 0) {
                m_more.clear();
            }
            if (!(m_more.empty() && TakeSpare(wanted))) {
                m_more.reserve(std::max(wanted, 2 * m_more.capacity()));
            }
        }
        // A kept block of at least `wanted` items replaces the empty list's.
        bool TakeSpare(size_t wanted);
        // The list is emptied; its block is kept when large.
        void ReleaseStorage();
        void Reset() {
            m_has_first = false;
            m_more_used = 0;
            // Answers written over kept answers reuse their text blocks; any
            // other item may hold what a kept one must not.
            if (!m_answers_only) {
                m_more.clear();
                m_answers_only = true;
            }
            // A large picture is not kept for a slot's next use.
            if (m_first && Large(*m_first)) {
                m_first.reset();
            }
        }
        void Reset(CStock& stock);
        void Release(CStock& stock);
        void Add(const CCmdItem& item, CStock& stock);
        void AddAnswer(const CCmdItem& request, const CArg& answer, CStock& stock);
        unsigned GetCount() const { return m_has_first ? 1 + static_cast<unsigned>(m_more_used) : 0; }
        size_t GetCapacity() const { return m_more.capacity(); }
        const CCmdItem& operator[](unsigned index) const { return index == 0 ? *m_first : m_more[index - 1]; }
        CCmdItem& At(unsigned index) { return index == 0 ? *m_first : m_more[index - 1]; }
        // Exchanges the content with a plain list, each keeping its order.
        void Swap(std::vector<CCmdItem>& plain) {
            std::vector<CCmdItem> mine;
            if (m_has_first) {
                mine.reserve(GetCount());
                mine.push_back(*m_first);
                mine.insert(mine.end(), m_more.begin(), m_more.begin() + static_cast<std::ptrdiff_t>(m_more_used));
            }
            Reset();
            for (const CCmdItem& item : plain) {
                Add(item);
            }
            plain.swap(mine);
        }

    private:
        std::optional<CCmdItem> m_first;
        bool m_has_first = false;
        // Pushes an item beyond the first, the kept ones beyond the count
        // let go first.
        template <class... TItem> CCmdItem& Push(TItem&&... item) {
            if (m_more.size() > m_more_used) {
                m_more.erase(m_more.begin() + static_cast<std::ptrdiff_t>(m_more_used), m_more.end());
            }
            CCmdItem& pushed = m_more.emplace_back(std::forward<TItem>(item)...);
            ++m_more_used;
            m_answers_only = false;
            return pushed;
        }
        // The items beyond the first; those past m_more_used are earlier
        // answers kept for the next ones to be written over, while every
        // item the list held since it was last emptied was an answer
        // without a picture.
        std::vector<CCmdItem> m_more;
        size_t m_more_used = 0;
        bool m_answers_only = true;
    };

    class CSpares;
    static CSpares& Spares();

    // A picture of more pixels is large: a slot does not keep it.
    static constexpr unsigned c_kept_pixels = 1024;
    // A stock holds at most a large picture of that many pixels (4 MB), so
    // that one huge image does not stay held by an idle queue.
    static constexpr unsigned c_spare_pixels = 1024 * 1024;
    static bool Large(const CArg& value) { return value.GetImage().GetSize() > c_kept_pixels; }
    static bool Large(const CCmdItem& item) { return Large(item.GetArgument1()) || Large(item.GetArgument2()); }
    static bool Spareable(const CCmdItem& item) {
        return item.GetArgument1().GetImage().GetSize() <= c_spare_pixels &&
               item.GetArgument2().GetImage().GetSize() <= c_spare_pixels;
    }
    static bool SameTypes(const CCmdItem& a, const CCmdItem& b) {
        return a.GetArgument1().GetType() == b.GetArgument1().GetType() &&
               a.GetArgument2().GetType() == b.GetArgument2().GetType();
    }
    // The types and the picture sizes of an item's two values: an item
    // assigned into one of the same shape takes over every member it holds
    // and reuses the pixels.
    struct SShape {
        TArgumentType type1 = arUnknown;
        TArgumentType type2 = arUnknown;
        uint16_t width1 = 0;
        uint16_t height1 = 0;
        uint16_t width2 = 0;
        uint16_t height2 = 0;

        // An answer's: its value and a fresh one.
        static SShape Of(const CArg& answer) {
            const COrvelImage& image = answer.GetImage();
            return {answer.GetType(), arUnknown, image.GetWidth(), image.GetHeight(), 0, 0};
        }
        static SShape Of(const CCmdItem& item) {
            const COrvelImage& image1 = item.GetArgument1().GetImage();
            const COrvelImage& image2 = item.GetArgument2().GetImage();
            return {item.GetArgument1().GetType(),
                    item.GetArgument2().GetType(),
                    image1.GetWidth(),
                    image1.GetHeight(),
                    image2.GetWidth(),
                    image2.GetHeight()};
        }
        unsigned Pixels() const { return unsigned{width1} * height1 + unsigned{width2} * height2; }
        bool operator==(const SShape&) const = default;
    };

    CItemList m_items;
    std::vector<CCmdItem> m_undo_items;
};

// Kept on a queue side beside its slots: the one large frame picture that
// slots never keep, and a few small pictures that slots let go when refilled
// with items of other types (a fixture's packed attribute values and a
// universe's levels take turns on a slot as a cycle's reports shift), each
// for a later item of its own shape or one its pixels hold. Bounded by count
// and pixels, as sides are several and live as long as the program. Used
// only by the thread that owns its side at the time, like the side's slots;
// whether it travels with them when whole lists change hands is the
// queue's choice (Swap, SwapLarge).
class CCmdMacro::CStock {
public:
    // Small pictures kept at most, and their pixels in all (1 MB): as many
    // as a show's reports swing between cycles (its fixtures' packed values
    // and universes' levels come and go with the fades).
    static const unsigned c_items;
    static const unsigned c_pixels;

    CStock() = default;
    // A stock that serves that many lists in turn holds as many times the
    // pictures and pixels.
    explicit CStock(unsigned lists) : m_lists(lists) {}
    CStock(const CStock&) = delete;
    CStock& operator=(const CStock&) = delete;
    ~CStock() = default;

    // Exchanges the contents.
    void Swap(CStock& other) noexcept;
    // Exchanges the large pictures only.
    void SwapLarge(CStock& other) noexcept;

    // Small pictures held, and their pixels.
    unsigned GetCount() const { return static_cast<unsigned>(m_small.size()); }
    unsigned GetPixels() const { return m_pixels; }
    bool HasLarge() const { return m_large.has_value(); }

    // Takes `item` over and leaves it empty. A large picture is kept while
    // none is and it is not huge; a small one always, in place of the kept
    // ones in turn when the bounds are reached, so that a stock of sizes no
    // longer reported is renewed. Anything else is freed.
    void Keep(std::optional<CCmdItem>& item);
    // Moves a kept item for `item` into the empty `into`: the large picture
    // if of the same types (a frame of another size reallocates once), else
    // a small one of the same shape, the last kept first, else the small one
    // of the same types with the least room that holds the pictures (a size
    // seen for the first time fills pixels kept for another). False when
    // none fits.
    bool Take(const CCmdItem& item, std::optional<CCmdItem>& into);

private:
    // A moved item goes into a fresh place, never assigned over another.
    static void Move(std::optional<CCmdItem>& from, std::optional<CCmdItem>& to);
    void KeepSmall(CCmdItem& item);
    // The last item takes the removed one's place, built afresh there.
    void Remove(size_t i);

    std::optional<CCmdItem> m_large;
    std::vector<CCmdItem> m_small;
    // The shape of each small item, searched instead of the items.
    std::vector<SShape> m_shapes;
    unsigned m_pixels = 0;
    // Counts the items removed for room, choosing the next one.
    unsigned m_next_out = 0;
    // The lists served, scaling the bounds; not exchanged by Swap.
    unsigned m_lists = 1;
};
