#ifndef LEXORN_PLATFORM_MUTEX_H_
#define LEXORN_PLATFORM_MUTEX_H_

#include <mutex>

namespace lexorn {

// A plain non-recursive lock. The program runs on one thread, so it is never
// contended; it guards the growth of shared lists all the same.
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

// Holds a Mutex for the lifetime of the object.
class MutexLock {
 public:
  explicit MutexLock(Mutex* mutex) : mutex_(mutex) { mutex_->lock(); }
  ~MutexLock() { mutex_->unlock(); }
  MutexLock(const MutexLock&) = delete;
  MutexLock& operator=(const MutexLock&) = delete;

 private:
  Mutex* const mutex_;
};

}  // namespace lexorn

#endif  // LEXORN_PLATFORM_MUTEX_H_
