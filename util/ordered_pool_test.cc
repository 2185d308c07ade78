#include "util/ordered_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>
#include <vector>

namespace lexorn {
namespace {

struct Task {
  int serial = 0;
  int delayMicroseconds = 0;
  int worker = -1;       // the thread that ran it
  int contextOwner = -1;  // whose context it found there
};

// Tasks that finish out of order (later ones are quicker) come back in
// the order of submission, each run once, by a thread that used its own
// context only; whatever start() built is there before the first task.
TEST(OrderedPoolTest, HandsTasksBackInSubmissionOrder) {
  for (int threads : {0, 1, 2, 5}) {  // 0: run by submit() itself
    SCOPED_TRACE(threads);
    std::vector<int> contexts(threads == 0 ? 1 : threads, -1);
    std::atomic<int> runs{0};
    OrderedPool<Task> pool(
        threads, [&](int worker) { contexts[worker] = worker; },
        [&](Task& task, int worker) {
          std::this_thread::sleep_for(std::chrono::microseconds(task.delayMicroseconds));
          task.worker = worker;
          task.contextOwner = contexts[worker];
          ++runs;
        });
    EXPECT_EQ(pool.threadCount(), threads);
    const int kTasks = 200;
    std::vector<int> taken;
    for (int i = 0; i < kTasks; ++i) {
      pool.submit(Task{i, (kTasks - i) % 7 * 100});
      // Take back what is done as we go, as the text checker does.
      while (std::optional<Task> task = pool.take(false)) taken.push_back(task->serial);
    }
    std::set<int> workers;
    while (std::optional<Task> task = pool.take(true)) {
      taken.push_back(task->serial);
      EXPECT_EQ(task->contextOwner, task->worker);
      workers.insert(task->worker);
    }
    ASSERT_EQ(taken.size(), static_cast<size_t>(kTasks));
    for (int i = 0; i < kTasks; ++i) EXPECT_EQ(taken[i], i);
    EXPECT_EQ(runs.load(), kTasks);
    EXPECT_EQ(pool.pending(), 0u);
    EXPECT_FALSE(pool.take(true).has_value());  // nothing pending: no wait
  }
}

// take(false) never hands out a task whose work has not finished, and a
// task behind it waits for it even when it is done itself.
TEST(OrderedPoolTest, TakeWithoutWaitingGivesOnlyFinishedHeads) {
  std::atomic<bool> release{false};
  OrderedPool<Task> pool(
      2, [](int) {},
      [&](Task& task, int) {
        if (task.serial == 0) {
          while (!release) std::this_thread::yield();
        }
      });
  pool.submit(Task{0});
  pool.submit(Task{1});
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(pool.take(false).has_value());
  EXPECT_EQ(pool.pending(), 2u);
  release = true;
  std::optional<Task> first = pool.take(true);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->serial, 0);
  std::optional<Task> second = pool.take(true);
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->serial, 1);
}

// An owner that helps runs the queued tasks itself while the oldest one
// is still running on a thread, and still gets them back in order.
TEST(OrderedPoolTest, OwnerRunsQueuedTasksWhileItWaits) {
  std::atomic<bool> started{false};
  std::atomic<bool> release{false};
  const int kOwner = 1;
  OrderedPool<Task> pool(
      1, [](int) {},
      [&](Task& task, int worker) {
        task.worker = worker;
        if (task.serial == 0) {
          started = true;
          while (!release) std::this_thread::yield();
        }
        if (task.serial == 5) release = true;  // the owner reached the last one
      },
      kOwner);
  pool.submit(Task{0});
  while (!started) std::this_thread::yield();  // the thread holds task 0
  for (int i = 1; i < 6; ++i) pool.submit(Task{i});
  for (int i = 0; i < 6; ++i) {
    std::optional<Task> task = pool.take(true);
    ASSERT_TRUE(task.has_value());
    EXPECT_EQ(task->serial, i);
    EXPECT_EQ(task->worker, i == 0 ? 0 : kOwner);
  }
  EXPECT_FALSE(pool.take(true).has_value());
}

// Destroying a pool with tasks queued and running returns (the checker
// does so after a write error): running tasks finish, none runs twice.
TEST(OrderedPoolTest, DestroyedWithPendingTasks) {
  std::vector<std::atomic<int>> runs(100);
  {
    OrderedPool<Task> pool(
        3, [](int) {},
        [&](Task& task, int) {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          ++runs[task.serial];
        });
    for (int i = 0; i < 100; ++i) pool.submit(Task{i});
    std::optional<Task> first = pool.take(true);
    ASSERT_TRUE(first.has_value());
  }
  for (const std::atomic<int>& count : runs) EXPECT_LE(count.load(), 1);
  EXPECT_EQ(runs[0].load(), 1);
}

}  // namespace
}  // namespace lexorn
