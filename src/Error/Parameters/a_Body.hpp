#pragma once
// The parameters line of a report: the source names of the tested values and
// the values themselves, each written by the rule of its type.
#include <string>
#include <type_traits>

#include "Utility/String/a.hpp"

template <typename T> class VLArray;

template <typename T> struct is_List : std::false_type {};
template <typename T> struct is_List<VLArray<T>> : std::true_type {};

// The text of one value. One template decides by the deduced type, so that a
// character array (the literal "()") stays unquoted while a const char* and a
// std::string are quoted. A class type is written by a to_string found next
// to it (argument-dependent lookup); give a new type such a to_string to make
// it printable in reports.
template <typename T>
typename std::enable_if<!is_List<T>::value, std::string>::type
to_string_Normalised_Body(const T& value);
// A list: "(", the elements' texts joined by ",", ")".
template <typename T>
typename std::enable_if<is_List<T>::value, std::string>::type
to_string_Normalised_Body(const T& list);
// Two or more values joined by " , ".
template <typename T, typename U, typename... Args>
std::string to_string_Normalised_Body(const T& value, const U& next, const Args&... rest);

template <typename T>
typename std::enable_if<!is_List<T>::value, std::string>::type
to_string_Normalised_Body(const T& value)
{
  if constexpr (std::is_array_v<T>) {
    static_assert(std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char>,
                  "only character arrays are written as arrays");
    return std::string(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return "\"" + value + "\"";
  } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
    return "\"" + std::string(value) + "\"";
  } else if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
    return value == nullptr ? "nullptr" : "NaN_I";
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_arithmetic_v<T>) {
    return std::to_string(value);
  } else {
    return to_string(value);
  }
}

template <typename T>
typename std::enable_if<is_List<T>::value, std::string>::type
to_string_Normalised_Body(const T& list)
{
  std::string text = "(";
  bool first = true;
  for (const auto& element : list) {
    if (!first) {
      text += ",";
    }
    first = false;
    text += to_string_Normalised_Body(element);
  }
  return text + ")";
}

template <typename T, typename U, typename... Args>
std::string to_string_Normalised_Body(const T& value, const U& next, const Args&... rest)
{
  return to_string_Normalised_Body(value) + " , " + to_string_Normalised_Body(next, rest...);
}

// The argument text in its several-values form, whatever the number of
// values: the names and the values, each in parentheses.
template <typename T, typename... Args>
std::string to_SeveralArgumentsText(const std::string& names, const T& value, const Args&... values)
{
  return "( " + names + " ) == ( " + to_string_Normalised_Body(value, values...) + " )";
}

// Empties text and fills it with the argument text: what stands between the
// back quote and the closing single quote of the parameters line.
template <typename T, typename... Args>
void IndicateArguments_Body(const std::string& names, std::string& text, const T& value,
                            const Args&... values)
{
  text.clear();
  if constexpr (sizeof...(values) == 0) {
    if (CheckContain(names, ",")) {
      text = "( " + names + " ) == " + to_string_Normalised_Body(value);
    } else {
      text = names + " == " + to_string_Normalised_Body(value);
    }
  } else {
    text = to_SeveralArgumentsText(names, value, values...);
  }
}

// The whole parameters line, without its line end.
template <typename T, typename... Args>
std::string to_ParametersLine(const std::string& names, const T& value, const Args&... values)
{
  std::string text;
  IndicateArguments_Body(names, text, value, values...);
  const bool plural = sizeof...(values) > 0 || CheckContain(names, ",");
  return (plural ? "      with parameters `" : "      with a parameter `") + text + "'";
}

void IndicateParameters_Body(const std::string& line);

// Writes the parameters line, with its line end, to standard output.
template <typename T, typename... Args>
void IndicateParameters(const std::string& names, const T& value, const Args&... values)
{
  IndicateParameters_Body(to_ParametersLine(names, value, values...));
}
