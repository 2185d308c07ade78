#ifndef LEXORN_PLATFORM_MUTEX_H_
#define LEXORN_PLATFORM_MUTEX_H_

// Mutex: a plain non-recursive lock, with lock() and unlock(). The program
// runs on one thread, so it is never contended; it guards the growth of
// shared lists all the same. Each system has its own.
#if defined(_WIN32)
#include "platform/mutex_windows.h"
#else
#include "platform/mutex_posix.h"
#endif

namespace lexorn {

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
