#pragma once
// Blocks of one size kept for reuse by the thread that frees them.
//
// A list allocates one block per element, and the computer player's search
// makes and drops grids of a hundred elements thousands of times per move:
// handing a freed block to the next allocation of the same size spares the
// general allocator most of that work. Each thread keeps its own blocks, so
// nothing is shared; a block freed on another thread than the one that took
// it simply joins that thread's blocks. What a thread keeps is released when
// it ends.
//
// Under the sanitizers every block goes straight to the general allocator,
// so that they keep seeing each allocation and each release.
#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TARVELLE_BLOCK_CACHE 0
#else
#define TARVELLE_BLOCK_CACHE 1
#endif

template <std::size_t Size>
class BlockCache {
  static_assert(Size >= sizeof(void*), "a kept block holds the link to the next one");

public:
  // A block of Size bytes.
  static void* Take()
  {
#if TARVELLE_BLOCK_CACHE
    Kept& kept = m_kept;
    if (kept.m_head != nullptr) {
      Link* const block = kept.m_head;
      kept.m_head = block->m_next;
      --kept.m_count;
      return block;
    }
#endif
    return ::operator new(Size);
  }

  // Takes back a block that Take gave.
  static void Give(void* const block) noexcept
  {
#if TARVELLE_BLOCK_CACHE
    Kept& kept = m_kept;
    if (kept.m_count < m_limit) {
      if (!kept.m_armed) {
        Arm();
      }
      Link* const link = static_cast<Link*>(block);
      link->m_next = kept.m_head;
      kept.m_head = link;
      ++kept.m_count;
      return;
    }
#endif
    ::operator delete(block);
  }

private:
  // At most this many blocks are kept per thread.
  static constexpr unsigned int m_limit = 1u << 16;

  struct Link {
    Link* m_next;
  };
  // Plain data, so that it stays usable until the thread's very end.
  struct Kept {
    Link* m_head;
    unsigned int m_count;
    bool m_armed;
  };
  static thread_local Kept m_kept;

  // Releases the thread's blocks when it ends; blocks given afterwards go
  // straight back to the general allocator.
  struct Releaser {
    ~Releaser()
    {
      Kept& kept = m_kept;
      while (kept.m_head != nullptr) {
        Link* const next = kept.m_head->m_next;
        ::operator delete(kept.m_head);
        kept.m_head = next;
      }
      kept.m_count = m_limit;
    }
  };
  static void Arm()
  {
    static thread_local Releaser releaser;
    static_cast<void>(releaser);
    m_kept.m_armed = true;
  }
};

template <std::size_t Size>
thread_local typename BlockCache<Size>::Kept BlockCache<Size>::m_kept = {nullptr, 0, false};
