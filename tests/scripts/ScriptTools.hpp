#pragma once
// What the tests of the scripts build their stand-in machines with: tools
// written on the spot, links to this machine's own, and files read back.
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

namespace script_test {

// A shell script at `path` (its folder made if need be) running `body`.
inline void WriteTool(const std::filesystem::path& path, const std::string& body)
{
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

// Links in `bin` to this machine's own copies of the tools named.
inline void LinkTools(const std::filesystem::path& bin, std::initializer_list<const char*> tools)
{
  for (const char* tool : tools) {
    for (const char* folder : {"/usr/bin/", "/bin/"}) {
      if (std::filesystem::exists(std::string(folder) + tool)) {
        std::filesystem::create_symlink(std::string(folder) + tool, bin / tool);
        break;
      }
    }
  }
}

inline std::string ReadAll(const std::filesystem::path& path)
{
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace script_test
