#ifndef LEXORN_PLATFORM_MUTEX_H_
#define LEXORN_PLATFORM_MUTEX_H_
// placeholder: the archive engineer replaces this file
#include <mutex>
namespace lexorn {
class Mutex {
 public:
  void lock() { m_.lock(); }
  void unlock() { m_.unlock(); }
 private:
  std::mutex m_;
};
}  // namespace lexorn
#endif  // LEXORN_PLATFORM_MUTEX_H_
