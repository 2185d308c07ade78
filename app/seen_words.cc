/*
 * Keeps the latest result for each word in a map, and shares one instance, built on first use,
 * across the whole process.
 */
#include "app/seen_words.h"

#include <new>

namespace lexorn {

SeenWords::~SeenWords() {
  MutexLock lock(&mutex_);
  records_.clear();
}

bool SeenWords::contains(std::string_view word) const {
  return records_.find(word) != records_.end();
}

bool SeenWords::remember(std::string_view word, int result) {
  try {
    // The key is copied before the lock is taken.
    std::string key(word);
    MutexLock lock(&mutex_);
    records_.insert_or_assign(std::move(key), result);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

SeenWords& processSeenWords() {
  static SeenWords memory;
  return memory;
}

}  // namespace lexorn
