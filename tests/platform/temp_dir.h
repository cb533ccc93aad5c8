// A scratch directory for tests that touch the host file system, removed with its contents
// when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kelvra::platform::testing {

class TempDir {
 public:
  TempDir() {
    std::string pattern = ::testing::TempDir() + "kelvra-XXXXXX";
    if (char* made = ::mkdtemp(pattern.data())) path_ = made;
    EXPECT_FALSE(path_.empty()) << "mkdtemp failed for " << pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string Sub(const std::string& relative) const { return path_ + "/" + relative; }

  // Makes a directory (and its parents) below the scratch directory; returns its path.
  std::string MakeDir(const std::string& relative) const {
    std::filesystem::create_directories(Sub(relative));
    return Sub(relative);
  }
  void Write(const std::string& relative, const std::string& bytes) const {
    std::ofstream out(Sub(relative), std::ios::binary);
    out << bytes;
  }
  std::string Read(const std::string& relative) const {
    std::ifstream in(Sub(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool Exists(const std::string& relative) const {
    return std::filesystem::exists(std::filesystem::symlink_status(Sub(relative)));
  }

 private:
  std::string path_;
};

}  // namespace kelvra::platform::testing
