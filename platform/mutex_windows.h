#ifndef LEXORN_PLATFORM_MUTEX_WINDOWS_H_
#define LEXORN_PLATFORM_MUTEX_WINDOWS_H_

namespace lexorn {

// See platform/mutex.h. A slim reader/writer lock taken exclusively; its
// state is one pointer, zero when free, kept here so that this header
// needs no system header.
class Mutex {
 public:
  Mutex() = default;
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;

  void lock();
  void unlock();

 private:
  void* state_ = nullptr;
};

}  // namespace lexorn

#endif  // LEXORN_PLATFORM_MUTEX_WINDOWS_H_
