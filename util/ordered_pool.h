#ifndef LEXORN_UTIL_ORDERED_POOL_H_
#define LEXORN_UTIL_ORDERED_POOL_H_

// Worker threads that run tasks in any order and hand them back in the
// order in which they were submitted.
//
// One thread (the owner) submits tasks and takes them back; each of the
// pool's threads runs `work(task, worker)` on one task at a time, where
// `worker` (0 to threads - 1) names the thread, so that the work can keep
// state of its own per thread (an engine that must not be shared). Before
// any task, every thread runs `start(worker)` once; the constructor returns
// only when all of them have, so whatever they built is complete by then.
//
// A task belongs to the worker from the moment it starts until its work is
// done, and to the owner again once take() has returned it; the pool's lock
// orders the two, so neither needs a lock of its own.
//
// Destroying the pool lets every running task finish, drops the tasks that
// have not started and joins the threads.
//
// A pool may let its owner help: a take() that waits then runs queued
// tasks on the owner's thread, as worker `ownerWorker`, instead of idling.
//
// A pool of no threads (asked for, or because the system would start none)
// runs start(0) in its constructor and each task's work(task, 0) inside
// submit(), on the owner's thread; results come back the same way. So the
// caller keeps state for max(threads, 1) workers.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace lexorn {

template <typename Task>
class OrderedPool {
 public:
  using Start = std::function<void(int worker)>;
  using Work = std::function<void(Task& task, int worker)>;

  // Starts `threads` threads, or as many of them as the system lets start
  // (a thread that cannot be started is left out). `ownerWorker` 0 or more
  // lets the owner help, under that name.
  OrderedPool(int threads, Start start, Work work, int ownerWorker = -1)
      : work_(std::move(work)), ownerWorker_(ownerWorker) {
    if (threads < 0) threads = 0;
    unstarted_ = threads;
    threads_.reserve(threads);
    for (int i = 0; i < threads; ++i) {
      try {
        threads_.emplace_back([this, start, i] { run(start, i); });
      } catch (const std::system_error&) {
        break;
      }
    }
    {
      std::unique_lock<std::mutex> lock(mutex_);
      unstarted_ -= threads - static_cast<int>(threads_.size());
      doneChanged_.wait(lock, [this] { return unstarted_ == 0; });
    }
    if (threads_.empty()) start(0);
  }

  ~OrderedPool() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    taskAdded_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  OrderedPool(const OrderedPool&) = delete;
  OrderedPool& operator=(const OrderedPool&) = delete;

  // The threads that run tasks; 0 when submit() runs them.
  int threadCount() const { return static_cast<int>(threads_.size()); }

  // Queues `task` behind every task submitted before it.
  void submit(Task task) {
    auto slot = std::make_unique<Slot>();
    slot->task = std::move(task);
    if (threads_.empty()) {
      work_(slot->task, 0);
      slot->done = true;
      std::lock_guard<std::mutex> lock(mutex_);
      slots_.push_back(std::move(slot));
      ++nextToRun_;  // it has run
      return;
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      slots_.push_back(std::move(slot));
    }
    taskAdded_.notify_one();
  }

  // Tasks submitted and not yet taken back, running or done ones included.
  size_t pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return slots_.size();
  }

  // The oldest task not yet taken back, once its work is done. With `wait`
  // false it answers nullopt when that task is still queued or running;
  // with `wait` true it waits for it (running queued tasks meanwhile when
  // the owner helps). nullopt when nothing is pending.
  std::optional<Task> take(bool wait) {
    std::unique_lock<std::mutex> lock(mutex_);
    while (wait && !slots_.empty() && !slots_.front()->done) {
      if (ownerWorker_ >= 0 && nextToRun_ < slots_.size()) {
        // Only the owner removes slots, so this one stays put meanwhile.
        Slot* slot = slots_[nextToRun_++].get();
        lock.unlock();
        work_(slot->task, ownerWorker_);
        lock.lock();
        slot->done = true;
      } else {
        doneChanged_.wait(lock);
      }
    }
    if (slots_.empty() || !slots_.front()->done) return std::nullopt;
    std::unique_ptr<Slot> slot = std::move(slots_.front());
    slots_.pop_front();
    --nextToRun_;  // the front had started: it was done
    return std::move(slot->task);
  }

 private:
  struct Slot {
    Task task;
    bool done = false;
  };

  void run(const Start& start, int worker) {
    start(worker);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      --unstarted_;
    }
    doneChanged_.notify_all();
    for (;;) {
      Slot* slot = nullptr;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        taskAdded_.wait(lock, [this] { return stopping_ || nextToRun_ < slots_.size(); });
        if (stopping_) return;
        slot = slots_[nextToRun_++].get();
      }
      work_(slot->task, worker);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        slot->done = true;
      }
      doneChanged_.notify_all();
    }
  }

  const Work work_;
  const int ownerWorker_;  // -1: the owner does not help
  std::vector<std::thread> threads_;

  // Guards every field below, and each slot's `done`; a slot's task is
  // handed between threads under it (see the class comment).
  mutable std::mutex mutex_;
  std::condition_variable taskAdded_;    // a task was queued, or stopping_ set
  std::condition_variable doneChanged_;  // a task is done, or a thread started
  // Slots in submission order; those before nextToRun_ have started. Each
  // slot is its own allocation, so a running task stays where it is while
  // the deque grows and shrinks.
  std::deque<std::unique_ptr<Slot>> slots_;
  size_t nextToRun_ = 0;
  int unstarted_ = 0;  // threads that have not finished start() yet
  bool stopping_ = false;
};

}  // namespace lexorn

#endif  // LEXORN_UTIL_ORDERED_POOL_H_
