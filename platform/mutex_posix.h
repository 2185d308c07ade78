/*
 * Wraps std::mutex so that MutexLock can hold it; locking again on the thread that has it is
 * undefined behaviour.
 */
#ifndef LEXORN_PLATFORM_MUTEX_POSIX_H_
#define LEXORN_PLATFORM_MUTEX_POSIX_H_

#include <mutex>

namespace lexorn {

// See platform/mutex.h.
class Mutex {
 public:
  Mutex() = default;
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;

  void lock() { mutex_.lock(); }
  void unlock() { mutex_.unlock(); }

 private:
  std::mutex mutex_;
};

}  // namespace lexorn

#endif  // LEXORN_PLATFORM_MUTEX_POSIX_H_
