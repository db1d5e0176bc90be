// The per-thread cache of blocks: a thread keeps the blocks of its own work
// for reuse, but not the blocks it frees for another thread, which would
// otherwise pile up where nobody takes them (the main thread frees search
// trees that search threads built).
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Utility/VLArray/BlockCache/a.hpp"

namespace {

// Sizes no list or tree of this program uses, one per case, so that every
// case starts from a thread that has kept none.
using OwnWork = BlockCache<1000>;
using OthersWork = BlockCache<1008>;
using ManyRounds = BlockCache<1016>;

constexpr unsigned int kBlocks = 20000;

std::vector<void*> TakeOnAnotherThread(void* (*take)())
{
  std::vector<void*> blocks;
  std::thread([&] {
    for (unsigned int i = 0; i < kBlocks; ++i) blocks.push_back(take());
  }).join();
  return blocks;
}

TEST(BlockCache, AThreadKeepsTheBlocksOfItsOwnWorkForReuse)
{
  if (!TARVELLE_BLOCK_CACHE) GTEST_SKIP() << "the sanitizers see every block";
  std::vector<void*> blocks;
  for (unsigned int i = 0; i < kBlocks; ++i) blocks.push_back(OwnWork::Take());
  for (void* block : blocks) OwnWork::Give(block);
  EXPECT_EQ(OwnWork::KeptHere(), kBlocks);
  // Taken again, they come from the cache, last given first.
  EXPECT_EQ(OwnWork::Take(), blocks.back());
  OwnWork::Give(blocks.back());
}

TEST(BlockCache, AThreadKeepsFewOfTheBlocksItFreesForAnother)
{
  const std::vector<void*> blocks = TakeOnAnotherThread(&OthersWork::Take);
  for (void* block : blocks) OthersWork::Give(block);
  EXPECT_LE(OthersWork::KeptHere(), 1024u);
}

// A search after a search, each on a thread of its own, whose blocks are
// freed here: what this thread keeps does not grow from round to round.
TEST(BlockCache, WhatIsKeptDoesNotGrowRoundAfterRound)
{
  unsigned int after_first = 0;
  for (int round = 0; round < 20; ++round) {
    for (void* block : TakeOnAnotherThread(&ManyRounds::Take)) ManyRounds::Give(block);
    if (round == 0) after_first = ManyRounds::KeptHere();
  }
  EXPECT_EQ(ManyRounds::KeptHere(), after_first);
}

}  // namespace
