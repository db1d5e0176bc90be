#pragma once
// A drawable behind a transition, drawn with alpha count × 255 / span while it
// opens or closes and plainly once it is open. The wait count lets an owner
// hold it fully shown for some frames before closing it.
#include "Utility/System/Transition/a.hpp"

template <typename T>
class Fade : public Transition {
public:
  T m_t;
  int m_wait;        // frames waited at full visibility
  int m_wait_limit;  // frames to wait before closing; -1: never close by waiting

  // Span 20, not started, a default drawable.
  Fade();
  // Not started; the drawable built from args.
  template <typename... Args>
  Fade(const unsigned int& span, const int& wait_limit, const Args&... args);

  // Starts the fade again from nothing, keeping its span, wait limit and
  // drawable.
  void Restart();

  // Draws the drawable with args under the fade's alpha. A fade that was
  // never started is reported as illegal input before anything is drawn.
  template <typename... ARGS>
  void Display(const ARGS&... args) const;
};

// The fade of a whole screen state, drawn and stepped as a Fade<T>.
template <typename T>
class TransFade : public Fade<T> {
public:
  using Fade<T>::Fade;
};

// How a fade draws its drawable: the drawable's own header declares
// DisplayInFade(const T&, args...) for every way its fades are drawn. There
// is no general form to fall back on, so a fade drawn where that overload is
// not declared fails to compile instead of drawing by some other rule.
template <typename T, typename... ARGS>
concept DrawableInFade = requires(const T& t, const ARGS&... args) { DisplayInFade(t, args...); };
