#pragma once

#include <cstddef>

// The storage of one mirror class's objects let go on a thread, kept for the
// next ones made on it: a show's mirror makes and deletes its action and task
// mirrors by the ten thousand at a time (a show loaded, the engine's lists
// cleared and counted again), and the heap would take each block apart and
// put it together again. Bounded by `kept` blocks; a block of another size
// (a derived class) goes to the heap. Kept blocks are poisoned for the
// address sanitizer, so that a use after delete is still caught. A class
// keeps one instance per thread (thread_local, `thread_own`); any thread
// may use its own.
class CPrxMirrorSpares {
public:
    CPrxMirrorSpares(size_t size, unsigned kept, bool thread_own = false)
        : m_size(size), m_kept(kept), m_thread_own(thread_own) {}
    // Frees the kept blocks. A thread's own spares going marks the thread's
    // spares gone: from then on its mirrors use the heap.
    ~CPrxMirrorSpares();
    CPrxMirrorSpares(const CPrxMirrorSpares&) = delete;
    CPrxMirrorSpares& operator=(const CPrxMirrorSpares&) = delete;

    // A kept block when there is one of that size, else one from the heap;
    // the heap's alone once the thread's own spares are gone.
    void* Take(size_t size);
    // Kept while there is room, else freed. Null is ignored.
    void Give(void* block, size_t size);
    unsigned GetCount() const { return m_count; }

    // A large show's mirrors of one class at most, in bytes.
    static constexpr size_t c_kept_bytes = size_t{8} << 20;
    // The calling thread's own spares of mirror class T.
    template <class T> static CPrxMirrorSpares& Of() {
        static thread_local CPrxMirrorSpares spares(sizeof(T), static_cast<unsigned>(c_kept_bytes / sizeof(T)), true);
        return spares;
    }

private:
    struct SLink {
        SLink* next;
    };

    size_t m_size;
    unsigned m_kept;
    bool m_thread_own;
    unsigned m_count = 0;
    SLink* m_head = nullptr;
    // Set once any of the thread's own spares are gone: mirrors deleted
    // later (statics) go straight to the heap.
    static thread_local bool t_gone;
};
