#pragma once
// The search of a computer opponent: where and how the current pair goes.
//
// Four trees of one shape describe placements: node k of each holds the
// column, the angle, the chain count of the simulated landing and the image
// of the field after it. The children of a node at depth d are the
// placements of the pair in queue position d (0 is the current pair), so a
// path from the root's child down to a leaf is a strategy. The search walks
// the trees depth first with four path-keeping iterators that always stand
// at the same node, expands leaves into every reachable placement of the next
// pair, values the strategies that end at leaves, keeps the best three
// children of every inner node and finally one child of the root.
//
// It runs in passes: each search adds a level of lookahead under the chosen
// placement, and what lies under it stays for the next pair, so that the
// lookahead grows by one pair per pair played up to the level plus one.
//
// A search runs on a thread of its own (Start), at most one per object, and
// every thread started is joined. The search never reads the live field:
// every operation that reads a field reads the SnapshotOfGameStatus taken on
// the main thread when the search started. What the two threads share is
// atomic: the status, the flags and the counters; the result is read only
// after the search has published it ("waiting"), and the trees only while
// no search runs.
//
// Trees and values keep the game's list types; inside an operation the grids
// are handled in flat form, with the field's own erase rule.
//
// Every operation but ShiftToRootStrategy, the debug streams and the member
// functions that only set up or tear down begins with the refresh check,
// which throws RefreshType once m_refresh is set, and the longer ones repeat
// it between steps (each candidate appended, each gravity cycle, each weighed
// cell), so a stop request ends a search within one small step.
#include <array>
#include <atomic>
#include <fstream>
#include <functional>
#include <thread>

#include "Playing/CPU/Snapshot/a.hpp"
#include "Playing/CPU/Status/a.hpp"
#include "Playing/CPU/Value/a.hpp"
#include "Playing/GameStatus/Erasing/Rule/a.hpp"
#include "Utility/Mod/Angle/a.hpp"
#include "Utility/VLArray/a.hpp"
#include "Utility/VLTree/Iterator/Sequential/a.hpp"
#include "Utility/VLTree/a.hpp"

// How many searches the opponents of this process have started, and how
// those that have ended ended: with their result, or abandoned before it
// (stopped on request, or ended by an error). For tools that watch long
// runs; the game itself never reads them.
struct CountsOfSearches {
  std::atomic<unsigned long> started{0};
  std::atomic<unsigned long> finished{0};
  std::atomic<unsigned long> abandoned{0};
};
CountsOfSearches& to_CountsOfSearches();

// The image of the field after a placement: 13 rows of 8 image handles,
// [row][column], 0 for an empty cell, row 0 hidden above the field.
typedef VLArray<VLArray<int>> ImageOfStrategy;
// Position weights and erase marks as one block, [row][column].
typedef FlatFieldGrid<unsigned int> FlatWeightGrid;

class GameStatusOfTarvelle;

class EvaluationData_Body {
public:
  unsigned int m_width;   // columns: kFieldColumns
  unsigned int m_height;  // index of the bottom row: kFieldBottomRow
  unsigned int m_level;   // lookahead level 0 to 4
  bool m_not_behind;      // the score counter was not negative when the pass began
  unsigned int xn_best;   // the chosen placement and its value
  Angle c_best;
  ValueOfStrategy m_value;
  VLTree<unsigned int> m_tree_xn;
  VLTree<Angle> m_tree_c;
  VLTree<unsigned int> m_tree_chain;
  VLTree<ImageOfStrategy> m_tree_image;
  VLArray<VLArray<unsigned int>> m_erase_degree;  // scratch marks of the erase rule
  // The depth of the walk (the root being 0) and the pass counter. Atomic so
  // that the opponent's overlay may show them while a search runs.
  std::atomic<unsigned int> nest;
  // List d - 1 holds, in sibling order, the values of the nodes at depth d
  // under the current path that were valued so far.
  VLArray<VLArray<ValueOfStrategy>> m_val_table;
  std::atomic<unsigned int> step;
  unsigned int m_pass_limit;  // a pass counter up to this value may still be stepped
  // Shared with the opponent's main thread.
  std::atomic<StatusOfSearch> flag;
  std::atomic<bool> m_computing;  // a search thread is running
  bool m_armed;                   // the field has entered "falling" since the last start
  // Stop the running search; its trees are then discarded as the next
  // search begins. Between two searches it tells that the last one was
  // stopped, or that its trees are to go all the same.
  std::atomic<bool> m_refresh;

  EvaluationData_Body(const unsigned int& width, const unsigned int& height,
                      const unsigned int& level);
  EvaluationData_Body(const EvaluationData_Body&) = delete;
  EvaluationData_Body& operator=(const EvaluationData_Body&) = delete;
  virtual ~EvaluationData_Body();

  // Debug streams: the first call truncates "a.txt" ("aa.txt"), and every
  // call returns the one stream opened on it for appending. Nothing writes
  // to them.
  static std::ofstream& a();
  static std::ofstream& aa();
};

class EvaluationData : public EvaluationData_Body {
public:
  SequentialIteratorOfVLTree<unsigned int> m_itr_xn;
  SequentialIteratorOfVLTree<Angle> m_itr_c;
  SequentialIteratorOfVLTree<unsigned int> m_itr_chain;
  SequentialIteratorOfVLTree<ImageOfStrategy> m_itr_image;

  // Instruments for tests and benchmarks, empty in the game: called, on the
  // thread of the search, at the start of each simulated landing and of each
  // refresh check. Set them only while no search runs.
  std::function<void()> m_landing_hook;
  std::function<void()> m_refresh_hook;

  // The search of an opponent at the given level, for a field of the given
  // size, which must be the game's (8 columns, bottom row 12): any other is
  // reported and thrown as illegal input.
  EvaluationData(const unsigned int& width, const unsigned int& height, const unsigned int& level);
  // A search is never copied: its iterators point into its own trees.
  EvaluationData(const EvaluationData&) = delete;
  // Closes this object's search first, as Quit does; then copies other's
  // state, not its hooks nor its thread: the trees are copied deep, the
  // iterators stand on this object's own trees at the node where other's
  // stand (the roots, at the end of a pass or for a fresh search), and every
  // value refers to this object's level. No search of this object runs
  // afterwards. other must have no search running.
  EvaluationData& operator=(const EvaluationData& other);
  // Closes the search as Quit does.
  ~EvaluationData() override;

  // The stop request: throws a new RefreshType when m_refresh is set.
  void CheckRefreshing() const
  {
    if (m_refresh_hook) {
      m_refresh_hook();
    }
    if (m_refresh.load(std::memory_order_relaxed)) {
      ThrowRefresh();
    }
  }

  // --- The search thread ------------------------------------------------------------
  // At most one search runs per object, on a thread of its own. Every thread
  // started is joined: by the next Start, by Quit, by the keeping branch of
  // Initialise, by assignment and by destruction; none is ever detached.
  //
  // Starts a search of the field as it stands now. The copy of the field
  // that the search reads and the weight table are taken here, on the
  // calling thread, and kept until the next start, so the search never reads
  // the live field. A previous search is closed first, as Quit does; then
  // PrepareSearch.
  void Start(const GameStatusOfTarvelle& field, const VLArray<VLArray<unsigned int>>& weights);
  void Start(const SnapshotOfGameStatus& field, const VLArray<VLArray<unsigned int>>& weights);
  // What a start does on the calling thread before the search's own thread
  // exists: the status "computing", a search running, the field no longer
  // armed, and a pending stop taken over as the discard of the trees when the
  // search begins. From then on m_refresh asks only this search to stop, so
  // a stop asked at once is never mistaken for the discard. Whoever runs
  // Execute on a thread of its own calls it first.
  void PrepareSearch();
  // Closes the search thread: a search still running is asked to stop (the
  // next search then discards the trees), and the thread is joined. A stop
  // takes effect within one small step of the search.
  void Quit();
  // Waits for the search thread to end, without asking it to stop.
  void Join();
  // Whether a thread has been started and not joined yet.
  bool HasThread() const { return m_thread.joinable(); }

  // --- Between two pairs, and the body of a search ------------------------------
  // With "ready" (the pair was brought to the chosen placement, so the search
  // is over) and no stop asked for: the search thread is joined, the chosen
  // placement becomes the root and the walk stands at the leftmost leaf under
  // it, and the pass counter steps while the limit allows. Otherwise the
  // running search is asked to stop and its trees to be discarded. The
  // status becomes "not started yet".
  void Initialise();
  // The keeping branch of Initialise without its status test. It waits for a
  // running search to end first, and never throws a stop.
  void Reset();
  // The discard: the walk at the roots, every child of the roots removed,
  // the stop request cleared, the pass counter 1. Only while no search runs.
  void Forget();
  // One search: the discard that PrepareSearch took over, then the kept
  // tree's next pass, or a fresh search from the field's image. Any error,
  // a stop included, ends the search where it stands (its destruction prints
  // the solved line); m_computing is cleared last. The body of the search
  // thread.
  void Execute(const SnapshotOfGameStatus& field, const VLArray<VLArray<unsigned int>>& weights);

  // --- Walking: the four iterators move together ---------------------------------
  void ShiftToSubStrategy();          // to the first child; a new value list
  void ShiftToBaseStrategy();         // to the parent, handing m_value up
  void ShiftToRightStrategy();        // to the right sibling, or to no node
  void ShiftToLeftMostNodeStrategy(); // to the first sibling
  void ShiftToRootStrategy();         // to the roots; nothing on the path
  // From a leaf just valued to the next leaf of the walk, reducing finished
  // groups and, at the root, choosing.
  void ShiftToNextStrategy(const SnapshotOfGameStatus& field);

  // --- Reducing and choosing -------------------------------------------------------
  // At the first sibling of a finished group: keeps the best three (ties to
  // the earlier) and leaves the best value in m_value.
  void ReduceStrategies(const SnapshotOfGameStatus& field);
  // At the first child of the root: keeps the first best child and writes
  // its placement.
  void ChooseBestStrategy(const SnapshotOfGameStatus& field, unsigned int& column, Angle& angle);

  // --- Passes ------------------------------------------------------------------------
  // One pass, then the next one where it is due; the status becomes
  // "waiting" at the end if it is still "computing".
  void Evaluate(const SnapshotOfGameStatus& field, const VLArray<VLArray<unsigned int>>& weights);
  void EvaluateAgain(const SnapshotOfGameStatus& field,
                     const VLArray<VLArray<unsigned int>>& weights);
  // The start of a fresh search: the root's candidates from the field's own
  // image, their landings, and the descent to the first one.
  void SearchInitialStrategies(const SnapshotOfGameStatus& field);

  // --- Candidates --------------------------------------------------------------------
  // The rightmost column the pair can reach along row 1.
  unsigned int MaxValidCoordinate(const ImageOfStrategy& image) const;
  // Appends the candidate placements for a node of the given image to the
  // roots of the two trees, after setting their root values to the current
  // node's column and angle.
  void SetSubStrategies(const SnapshotOfGameStatus& field, const ImageOfStrategy& image,
                        VLTree<unsigned int>& columns, VLTree<Angle>& angles) const;
  // The same, grafted on the current leaf of the column and angle trees.
  void SetSubStrategiesToCurrentNode(const SnapshotOfGameStatus& field,
                                     const ImageOfStrategy& image);

  // --- Simulated landings ----------------------------------------------------------
  // Simulates every child of the current node from the given image and
  // grafts their chain counts and images on the current leaf.
  void UpdateImageTree(const SnapshotOfGameStatus& field, const ImageOfStrategy& image);
  // The loop over the children, into two scratch trees whose roots take the
  // current node's chain count and image.
  void SetImageTree(const SnapshotOfGameStatus& field, const ImageOfStrategy& image,
                    const PairOfSnapshot& pair, VLTree<unsigned int>& chains,
                    VLTree<ImageOfStrategy>& images);
  // One child: its landing appended to the scratch trees, and the two
  // iterators on to the next child; done at the last.
  void SetCurrentImage(const SnapshotOfGameStatus& field, const ImageOfStrategy& image,
                       const PairOfSnapshot& pair, VLTree<unsigned int>& chains,
                       VLTree<ImageOfStrategy>& images, IteratorOfVLTree<unsigned int>& column,
                       IteratorOfVLTree<Angle>& angle, bool& done);
  // One erase cycle: erasable groups in rows 1 to 12 become empty.
  void ErasePlopet(const SnapshotOfGameStatus& field, unsigned int& chain, ImageOfStrategy& image,
                   bool& changed);
  // One gravity cycle alone.
  void DropPlopet(const SnapshotOfGameStatus& field, ImageOfStrategy& image, bool& changed) const;

  // --- Valuing ---------------------------------------------------------------------
  // Values the strategy that ends at the current leaf and appends the value
  // to the last list of m_val_table.
  void UpdateCurrentValTable(const SnapshotOfGameStatus& field,
                             const VLArray<VLArray<unsigned int>>& weights);
  // The weight sum of the current leaf's image.
  unsigned int SumOfWeights(const SnapshotOfGameStatus& field,
                            const VLArray<VLArray<unsigned int>>& weights);
  // Fills m_erase_degree with the graded marks of the image.
  void UpdateEraseDegree(const SnapshotOfGameStatus& field, const ImageOfStrategy& image);
  // The term of one occupied cell of SumOfWeights, added to sum.
  void AddCurrentWeight(const int& obstacle, const VLArray<int>& row, unsigned int& weight,
                        const unsigned int& degree, const unsigned int& x, const unsigned int& y,
                        unsigned int& sum) const;

  // --- Members the game does not call ----------------------------------------------
  // Writes the current placement; moves right while i + 1 < n.
  void UpdateBestStrategy(unsigned int& column, Angle& angle, const unsigned int& i,
                          const unsigned int& n);
  // m_value becomes the first best of the first n values; index its position.
  void SearchBestStrategy(const SnapshotOfGameStatus& field, const VLArray<ValueOfStrategy>& values,
                          const unsigned int& n, unsigned int& index);
  // The best three of the first n values, as ReduceStrategies selects them.
  void EnumerateStrategies(const SnapshotOfGameStatus& field,
                           const VLArray<ValueOfStrategy>& values, const unsigned int& n,
                           unsigned int& first, unsigned int& second, unsigned int& third);
  // Makes the candidates at the current node when bound >= nest; leaf tells
  // whether the node still has no child.
  void CheckDeepestNest(const SnapshotOfGameStatus& field, const unsigned int& bound, bool& leaf);
  // Erases the current node from the four trees.
  void EraseCurrentStrategy(const SnapshotOfGameStatus& field);
  // One leaf step of a pass: the value, then the next leaf.
  void CheckNextStrategy(const SnapshotOfGameStatus& field,
                         const VLArray<VLArray<unsigned int>>& weights);
  // The landings of the current node's children, then down to the first.
  void CheckSubStrategy(const SnapshotOfGameStatus& field,
                        const VLArray<VLArray<unsigned int>>& weights);
  // One step of a pass's walk, with bound in place of half the pass counter.
  void CheckStrategies(const SnapshotOfGameStatus& field,
                       const VLArray<VLArray<unsigned int>>& weights, const unsigned int& bound);

private:
  // The landing of one child, kept for its valuation: the final image and
  // its graded marks, which the last erase cycle of the landing found.
  struct Landing {
    const EntryOfVLTree<ImageOfStrategy>* node;
    FlatImageGrid image;
    FlatMarkGrid marks;
  };

  [[noreturn]] static void ThrowRefresh();

  // The four walks of the trees, each an iterator with its tree, in the
  // trees' order: f is given the member pointers of each, so that it can
  // reach the same walk of another search too.
  template <typename F>
  static void ForEachWalk(F&& f)
  {
    f(&EvaluationData::m_itr_xn, &EvaluationData::m_tree_xn);
    f(&EvaluationData::m_itr_c, &EvaluationData::m_tree_c);
    f(&EvaluationData::m_itr_chain, &EvaluationData::m_tree_chain);
    f(&EvaluationData::m_itr_image, &EvaluationData::m_tree_image);
  }
  // f(iterator, tree) for each walk of this search: every step of the walk
  // moves the four iterators alike.
  template <typename F>
  void ForEachIterator(F&& f)
  {
    ForEachWalk([this, &f](const auto itr, const auto tree) { f(this->*itr, this->*tree); });
  }

  // Whether the current node has a child, and a right sibling; whether the
  // root has a child.
  bool HasChild() const;
  bool HasRightSibling() const;
  bool HasChildAtRoot() const;
  // ShiftToSubStrategy down to the leftmost leaf under the current node.
  void ShiftToLeaf();
  // ShiftToSubStrategy and ShiftToLeaf without the refresh check: the
  // descent of the main thread, which no stop request may interrupt.
  void StepDown();
  void StepDownToLeaf();
  // The iterators to their roots, paths emptied.
  void Reroot();
  // Removes every child of the four roots.
  void EraseBelowRoots();
  // The discard of the trees: the walk at the roots, nothing below them,
  // the pass counter 1.
  void Discard();
  // Erases the current node from the four trees.
  void EraseCurrentNode();
  // At the first of a group of siblings: keeps those at the three positions
  // and erases the others; the walk ends on the last one kept.
  void KeepSiblings(const unsigned int& first, const unsigned int& second,
                    const unsigned int& third);
  // m_value becomes the first best of the first n values (index its
  // position), from an initialised value with the flag.
  void FindBest(const bool& not_behind, const VLArray<ValueOfStrategy>& values,
                const unsigned int& n, unsigned int& index);
  // The first best three of the first n values; m_value the best.
  void SelectBestThree(const VLArray<ValueOfStrategy>& values, const unsigned int& n,
                       unsigned int& first, unsigned int& second, unsigned int& third);
  // One step of a pass's walk after its refresh check: the current leaf
  // expanded when bound >= nest, else valued and the walk on to the next.
  void ExpandOrValueLeaf(const SnapshotOfGameStatus& field, const FlatWeightGrid& weights,
                         const unsigned int& bound);
  // A fresh search's start: the root's candidates from the field's own
  // image, their landings, and the descent to the first.
  void StartFromTheField(const SnapshotOfGameStatus& field);

  // SetCurrentImage on an image in flat form.
  void SetCurrentImage_Body(const ErasableColours& colours, const FlatImageGrid& image,
                            const PairOfSnapshot& pair, VLTree<unsigned int>& chains,
                            VLTree<ImageOfStrategy>& images, IteratorOfVLTree<unsigned int>& column,
                            IteratorOfVLTree<Angle>& angle, bool& done);
  // One landing on image: the pair on the entry rows, then gravity and erase
  // cycles until a cycle changes nothing. Returns the chain count; marks end
  // as the graded marks of the final image.
  unsigned int Land(const ErasableColours& colours, FlatImageGrid& image, FlatMarkGrid& marks,
                    const PairOfSnapshot& pair, const unsigned int& column, const Angle& angle);
  // The work of one erase cycle, after its refresh check.
  static void ErasePlopet_Body(const ErasableColours& colours, unsigned int& chain,
                               FlatImageGrid& image, FlatMarkGrid& marks, bool& changed);

  // The valuing after its first refresh check, with the weights in flat form.
  void UpdateCurrentValTable_Body(const SnapshotOfGameStatus& field, const FlatWeightGrid& weights);
  unsigned int SumOfWeights_Body(const SnapshotOfGameStatus& field, const FlatWeightGrid& weights);
  // The graded marks of image, the image of node when node is not null:
  // those its landing found when they are at hand, else the erase rule's.
  void GradedMarks(const ErasableColours& colours, const FlatImageGrid& image,
                   const EntryOfVLTree<ImageOfStrategy>* node, FlatMarkGrid& marks) const;

  // The landings of the children last simulated, for their valuation.
  std::array<Landing, 30> m_landings;
  unsigned int m_landing_count;
  Landing m_spare_landing;         // a child past the thirtieth
  const Landing* m_last_landing;   // the last child simulated
  ErasableColours m_landing_colours;

  // The thread of the running or last search, and what it reads: the copy of
  // the field and the weights taken by Start. Written on the main thread only
  // while no search runs.
  std::thread m_thread;
  // The trees go as the search begins: set by PrepareSearch before the
  // thread exists, taken by Execute.
  bool m_discard;
  SnapshotOfGameStatus m_snapshot;
  VLArray<VLArray<unsigned int>> m_snapshot_weights;
};
