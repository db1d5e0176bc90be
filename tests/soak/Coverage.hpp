#pragma once
// What a run of the long random play covered: named counters, written and
// read as "name value" lines so that runs can be summed (by this program
// over its segments, by scripts/soak.sh over its seeds).
#include <istream>
#include <map>
#include <ostream>
#include <string>

namespace soak {

class Coverage {
public:
  void Add(const std::string& name, unsigned long amount = 1) { m_counts[name] += amount; }
  unsigned long Get(const std::string& name) const
  {
    const auto found = m_counts.find(name);
    return found == m_counts.end() ? 0 : found->second;
  }
  void Merge(const Coverage& other)
  {
    for (const auto& [name, count] : other.m_counts) m_counts[name] += count;
  }
  void Write(std::ostream& out) const
  {
    for (const auto& [name, count] : m_counts) out << name << ' ' << count << '\n';
  }
  void Read(std::istream& in)
  {
    std::string name;
    unsigned long count = 0;
    while (in >> name >> count) m_counts[name] += count;
  }

private:
  std::map<std::string, unsigned long> m_counts;
};

}  // namespace soak
