#pragma once
// Blocks of one size kept for reuse by the thread that frees them.
//
// A list allocates one block per element, and the computer player's search
// makes and drops grids of a hundred elements thousands of times per move:
// handing a freed block to the next allocation of the same size spares the
// general allocator most of that work. Each thread keeps its own blocks, so
// nothing is shared on the way; a block freed on another thread than the one
// that took it simply joins that thread's blocks.
//
// A thread keeps no more freed blocks than it has had in use at once (or a
// few, when it had fewer): the blocks a thread frees for another would
// otherwise pile up where nobody takes them, and memory would grow game
// after game up to the limit of every holder. The search thread frees most
// of what its search drops itself, but the main thread frees search trees
// too: whole ones when an opponent is rebuilt for the next game, and the
// old root as each pair keeps its part of the tree.
//
// When a thread ends, its blocks are left, all at once, for the next thread
// that needs blocks of the size: a search thread that ends does not spend
// its last milliseconds freeing tens of thousands of blocks one by one, and
// the next search starts with blocks at hand. What is left over at the end
// of the program stays with the process.
//
// Under the sanitizers every block goes straight to the general allocator,
// so that they keep seeing each allocation and each release, unless the
// build sets TARVELLE_BLOCK_CACHE to 1: the suite also runs the computer
// player's tests under ThreadSanitizer with the cache the game ships with.
#include <algorithm>
#include <cstddef>
#include <mutex>
#include <new>

#ifndef TARVELLE_BLOCK_CACHE
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TARVELLE_BLOCK_CACHE 0
#else
#define TARVELLE_BLOCK_CACHE 1
#endif
#endif

template <std::size_t Size>
class BlockCache {
public:
  // A block of Size bytes.
  static void* Take()
  {
#if TARVELLE_BLOCK_CACHE
    Kept& kept = m_kept;
    if (++kept.m_in_use > kept.m_most_in_use) {
      kept.m_most_in_use = kept.m_in_use;
    }
    if (kept.m_count > 0 || (kept.m_blocks == nullptr && Adopt(kept))) {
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
    --kept.m_in_use;
    if (kept.m_count < std::max<long>(m_few, kept.m_most_in_use) &&
        (kept.m_count < kept.m_capacity || Grow(kept))) {
      kept.m_blocks[kept.m_count++] = block;
      return;
    }
#endif
    ::operator delete(block);
  }

  // How many blocks this thread keeps now; for tests.
  static unsigned int KeptHere() noexcept
  {
#if TARVELLE_BLOCK_CACHE
    return m_kept.m_count;
#else
    return 0;
#endif
  }

private:
  // At most this many blocks are kept per thread.
  static constexpr unsigned int m_limit = 1u << 16;
  // A thread may keep this many whatever it had in use.
  static constexpr long m_few = 1024;

  // The kept blocks are listed apart from the blocks themselves, so that
  // taking one reads nothing of a block that may have left the caches long
  // ago. Plain data, so that it stays usable until the thread's very end.
  struct Kept {
    void** m_blocks;
    unsigned int m_count;
    unsigned int m_capacity;
    bool m_tried;   // the thread has looked for blocks left by another
    bool m_closed;  // the thread is ending: blocks go back to the allocator
    // Blocks taken less blocks given on this thread (below 0 when it gives
    // blocks another took), and the most it has reached.
    long m_in_use;
    long m_most_in_use;
  };
  static thread_local Kept m_kept;

  // The blocks of ended threads, waiting for a thread that needs them.
  struct Left {
    std::mutex m_lock;
    Kept m_slots[4];
  };
  // The holder is never destroyed: a search thread may end, and leave its
  // blocks here, while the program's statics are being destroyed (an
  // opponent destroyed at exit joins its search then), and a destroyed
  // holder would take them with a dead lock. What it holds at the end stays
  // reachable until the process is gone.
  static Left& Leftovers()
  {
    static Left* const left = new Left{};
    return *left;
  }

  static void Free(Kept& kept) noexcept
  {
    while (kept.m_count > 0) {
      ::operator delete(kept.m_blocks[--kept.m_count]);
    }
    ::operator delete(kept.m_blocks);
    kept.m_blocks = nullptr;
    kept.m_capacity = 0;
  }

  // Takes over the blocks an ended thread left, once per thread; whether
  // there were any.
  static bool Adopt(Kept& kept) noexcept
  {
    if (kept.m_tried || kept.m_closed) {
      return false;
    }
    kept.m_tried = true;
    Arm();
    Left& left = Leftovers();
    std::lock_guard<std::mutex> lock(left.m_lock);
    for (Kept& slot : left.m_slots) {
      if (slot.m_blocks != nullptr) {
        kept.m_blocks = slot.m_blocks;
        kept.m_count = slot.m_count;
        kept.m_capacity = slot.m_capacity;
        slot = Kept{nullptr, 0, 0, false, false, 0, 0};
        return kept.m_count > 0;
      }
    }
    return false;
  }

  // Room for more blocks, up to the limit; false when there is none.
  static bool Grow(Kept& kept) noexcept
  {
    if (kept.m_closed) {
      return false;
    }
    if (kept.m_blocks == nullptr) {
      Adopt(kept);
      if (kept.m_count < kept.m_capacity) {
        return true;
      }
    }
    if (kept.m_capacity >= m_limit) {
      return false;
    }
    Arm();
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

  // At the thread's end its blocks are left for the next thread (or freed
  // when every place is taken); blocks given afterwards go straight back to
  // the general allocator.
  struct Leaver {
    ~Leaver()
    {
      Kept& kept = m_kept;
      kept.m_closed = true;
      if (kept.m_blocks == nullptr) {
        return;
      }
      Left& left = Leftovers();
      {
        std::lock_guard<std::mutex> lock(left.m_lock);
        for (Kept& slot : left.m_slots) {
          if (slot.m_blocks == nullptr) {
            slot = kept;
            kept = Kept{nullptr, 0, 0, true, true, 0, 0};
            return;
          }
        }
      }
      Free(kept);
    }
  };
  static void Arm() noexcept
  {
    static thread_local Leaver leaver;
    static_cast<void>(leaver);
  }
};

template <std::size_t Size>
thread_local typename BlockCache<Size>::Kept BlockCache<Size>::m_kept = {nullptr, 0, 0, false,
                                                                           false, 0, 0};
