#pragma once
#include <string>
#include <type_traits>

#include "DxLib.h"
#include "Error/IllegalImput/a_Body.hpp"
#include "Utility/Display/Fade/a.hpp"

class Icon;
class Text;
class FixedHeightTextBox;

// The file text a fade's report names, as the reports of this game have
// always named it for each drawable.
template <typename T>
const char* to_FadeReportFile(const std::size_t& argument_count)
{
  if constexpr (std::is_same_v<T, Icon>) {
    return "../Utility/Display/Icon/Cursor/../../Fade/a_Body.hpp";
  } else if constexpr (std::is_same_v<T, Text>) {
    return argument_count == 3 ? "../Utility/Display/TextBox/FixedHeight/../Body/../../Fade/a_Body.hpp"
                               : "../Utility/Display/TextBox/Body/../../Fade/a_Body.hpp";
  } else {
    return "Title/../../Utility/Display/Icon/Cursor/../../Fade/a_Body.hpp";
  }
}

template <typename T>
Fade<T>::Fade() : Transition(), m_t(), m_wait(0), m_wait_limit(-1)
{
}

template <typename T>
template <typename... Args>
Fade<T>::Fade(const unsigned int& span, const int& wait_limit, const Args&... args)
    : Transition(span), m_t(args...), m_wait(0), m_wait_limit(wait_limit)
{
}

template <typename T>
void Fade<T>::Restart()
{
  m_count = 0;
  m_not_started = false;
  m_closing = false;
  m_finished = false;
  m_wait = 0;
}

template <typename T>
template <typename... ARGS>
void Fade<T>::Display(const ARGS&... args) const
{
  static_assert(DrawableInFade<T, ARGS...>,
                "declare DisplayInFade for the drawable and these arguments beside the drawable");
  if (m_not_started) {
    // Throws, unless another report is in progress: then the call is only
    // recorded and the fade is drawn as it stands.
    ThrowIllegalImput(to_FadeReportFile<T>(sizeof...(ARGS)), 135, __PRETTY_FUNCTION__,
                      "s , args...", std::string("Dummy"), args...);
  }
  if (m_count != m_max || m_closing) {
    // A span of 0 is only ever open; closing, it has nothing left to show.
    const unsigned int alpha = m_max == 0 ? 0 : m_count * 255 / m_max;
    DxLib::SetDrawBlendMode(DxLib::DX_BLENDMODE_ALPHA, static_cast<int>(alpha));
    DisplayInFade(m_t, args...);
    DxLib::SetDrawBlendMode(DxLib::DX_BLENDMODE_NOBLEND, 255);
  } else {
    DisplayInFade(m_t, args...);
  }
}
