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
public:
  // A block of Size bytes.
  static void* Take()
  {
#if TARVELLE_BLOCK_CACHE
    Kept& kept = m_kept;
    if (kept.m_count > 0) {
      return kept.m_blocks[--kept.m_count];
    }
#endif
    return ::operator new(Size);
  }

  // Takes back a block that Take gave.
  static void Give(void* const block) noexcept
  {
#if TARVELLE_BLOCK_CACHE
    Kept& kept = m_kept;
    if (kept.m_count < kept.m_capacity || Grow(kept)) {
      kept.m_blocks[kept.m_count++] = block;
      return;
    }
#endif
    ::operator delete(block);
  }

private:
  // At most this many blocks are kept per thread.
  static constexpr unsigned int m_limit = 1u << 16;

  // The kept blocks are listed apart from the blocks themselves, so that
  // taking one reads nothing of a block that may have left the caches long
  // ago. Plain data, so that it stays usable until the thread's very end.
  struct Kept {
    void** m_blocks;
    unsigned int m_count;
    unsigned int m_capacity;
    bool m_closed;
  };
  static thread_local Kept m_kept;

  // Room for more blocks, up to the limit; false when there is none.
  static bool Grow(Kept& kept) noexcept
  {
    if (kept.m_closed || kept.m_capacity >= m_limit) {
      return false;
    }
    if (kept.m_blocks == nullptr) {
      // Releases the thread's blocks when it ends.
      static thread_local Releaser releaser;
      static_cast<void>(releaser);
    }
    const unsigned int capacity = kept.m_capacity == 0 ? 1024 : 2 * kept.m_capacity;
    void** const blocks = static_cast<void**>(::operator new(capacity * sizeof(void*), std::nothrow));
    if (blocks == nullptr) {
      return false;
    }
    for (unsigned int i = 0; i < kept.m_count; ++i) {
      blocks[i] = kept.m_blocks[i];
    }
    ::operator delete(kept.m_blocks);
    kept.m_blocks = blocks;
    kept.m_capacity = capacity;
    return true;
  }

  // Blocks given after the thread's end go straight back to the general
  // allocator.
  struct Releaser {
    ~Releaser()
    {
      Kept& kept = m_kept;
      while (kept.m_count > 0) {
        ::operator delete(kept.m_blocks[--kept.m_count]);
      }
      ::operator delete(kept.m_blocks);
      kept.m_blocks = nullptr;
      kept.m_capacity = 0;
      kept.m_closed = true;
    }
  };
};

template <std::size_t Size>
thread_local typename BlockCache<Size>::Kept BlockCache<Size>::m_kept = {nullptr, 0, 0, false};
