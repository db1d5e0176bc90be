#pragma once
// A frame counter that runs up to its span while opening and back to 0 while
// closing: whatever comes into view or leaves it gradually is driven by one.
class Transition {
public:
  unsigned int m_count;  // current step, 0 to m_max
  unsigned int m_max;    // steps of a full opening
  bool m_not_started;    // true until the owner starts it
  bool m_closing;        // running backwards
  bool m_finished;       // a closing transition has gone past 0

  // Count 0, span 20, not started.
  Transition();
  explicit Transition(const unsigned int& span);

  // One step: up toward the span, or down while closing; one step after
  // reaching 0 while closing sets m_finished. Stepping a transition that
  // was never started is reported as an illegal call, and it still steps.
  void Update();
};
