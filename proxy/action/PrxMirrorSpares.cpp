/*
 * Keeps freed blocks in a linked list whose links lie in the blocks themselves, so that keeping
 * them takes no extra memory. `Give` pushes and `Take` pops, so the block given last is reused
 * first.
 */
#include "proxy/action/PrxMirrorSpares.h"

#include "base/Prefetch.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define LANTARA_PRX_SPARES_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LANTARA_PRX_SPARES_ASAN 1
#endif
#endif

#if defined(LANTARA_PRX_SPARES_ASAN)
#include <sanitizer/asan_interface.h>
#define PRX_SPARES_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define PRX_SPARES_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define PRX_SPARES_POISON(block, size) ((void)(block), (void)(size))
#define PRX_SPARES_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

thread_local bool CPrxMirrorSpares::t_gone = false;

CPrxMirrorSpares::~CPrxMirrorSpares() {
    // Only a thread's own spares set the flag, and nothing resets it.
    t_gone = t_gone || m_thread_own;
    while (m_head != nullptr) {
        PRX_SPARES_UNPOISON(m_head, m_size);
        SLink* next = m_head->next;
        ::operator delete(m_head);
        m_head = next;
    }
    m_count = 0;
}

void* CPrxMirrorSpares::Take(size_t size) {
    // The flag is tested first, so that once it is set the members of destroyed spares are not
    // read.
    if (t_gone || size != m_size || m_head == nullptr) {
        return ::operator new(size);
    }
    SLink* block = m_head;
    // Must come before `next` is read, as the link lies inside the poisoned block.
    PRX_SPARES_UNPOISON(block, m_size);
    m_head = block->next;
    --m_count;
    // The next mirror made takes the next block: fetched while this one is
    // being built, as kept blocks have long left the cache.
    if (m_head != nullptr) {
        PrefetchRange(m_head, m_size);
    }
    return block;
}

void CPrxMirrorSpares::Give(void* block, size_t size) {
    if (block == nullptr) {
        return;
    }
    // A block too small to hold the link cannot be kept.
    if (t_gone || size != m_size || m_count == m_kept || size < sizeof(SLink)) {
        ::operator delete(block);
        return;
    }
    auto* link = ::new (block) SLink{m_head};
    m_head = link;
    ++m_count;
    // Poisoned last, after the link has been written.
    PRX_SPARES_POISON(block, m_size);
}
