#include "headless/profile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "headless/json_reader.h"

namespace headless {
namespace {

// These give false and leave the reason in errno.
bool writeAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(descriptor, text.data(), text.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The file keeps its permissions; a new one gets those of any file the user makes.
mode_t modeFor(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) == 0) return status.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A save writes beside the file, in one named after it and the saving process.
std::string temporaryPrefix(const std::filesystem::path& file) {
  return file.string() + ".saving-";
}

// Leaves the saves of running processes alone: another run may share the profile.
bool isLeftOver(const std::string& name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return false;
  const std::string_view rest = std::string_view(name).substr(prefix.size());
  const std::size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string_view::npos || rest.size() - dash - 1 != 6) return false;
  pid_t saver = 0;
  for (const char digit : rest.substr(0, dash)) {
    if (digit < '0' || digit > '9' || saver > 99999999) return false;
    saver = saver * 10 + (digit - '0');
  }
  return saver == ::getpid() || (::kill(saver, 0) != 0 && errno == ESRCH);
}

// What saves that were killed half-way have left beside the file.
void clearLeftOvers(const std::filesystem::path& file) {
  const auto folder = file.has_parent_path() ? file.parent_path() : ".";
  const std::string prefix = temporaryPrefix(file.filename());
  std::error_code failed;
  for (const auto& entry : std::filesystem::directory_iterator(folder, failed)) {
    std::error_code ignored;
    if (entry.is_regular_file(ignored) && isLeftOver(entry.path().filename(), prefix)) {
      std::filesystem::remove(entry.path(), ignored);
    }
  }
}

bool replaceFile(const std::filesystem::path& file, std::string_view text) {
  std::string temporary = temporaryPrefix(file) + std::to_string(::getpid()) + "-XXXXXX";
  const int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) return false;
  const bool replaced = ::fchmod(descriptor, modeFor(file)) == 0 && writeAll(descriptor, text) &&
                        ::fsync(descriptor) == 0 &&
                        std::rename(temporary.c_str(), file.c_str()) == 0;
  const int reason = errno;
  ::close(descriptor);
  if (!replaced) ::unlink(temporary.c_str());
  errno = reason;
  return replaced;
}

// Makes the rename itself outlast a power cut, where the file system can.
void syncFolderOf(const std::filesystem::path& file) {
  const auto folder = file.has_parent_path() ? file.parent_path() : ".";
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

Profile::Profile(const std::filesystem::path& file) : file_(file) {
  std::error_code ignored;
  if (std::filesystem::status(file, ignored).type() == std::filesystem::file_type::not_found) {
    return;
  }
  for (const JsonValue& array : JsonValue::read(file).members()) {
    arrays[array.key()] = array.texts();
  }
}

void Profile::save() {
  if (file_.empty()) return;
  if (!std::exchange(left_overs_cleared_, true)) clearLeftOvers(file_);
  if (replaceFile(file_, nlohmann::json(arrays).dump(2) + "\n")) {
    syncFolderOf(file_);
  } else {
    save_error_ = file_.string() + ": the profile cannot be saved: " + std::strerror(errno);
  }
}

}  // namespace headless
