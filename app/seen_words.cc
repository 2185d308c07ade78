#include "app/seen_words.h"

#include <new>

namespace lexorn {

SeenWords::~SeenWords() {
  mutex_.lock();
  records_.clear();
  mutex_.unlock();
}

bool SeenWords::contains(std::string_view word) const {
  return records_.find(word) != records_.end();
}

bool SeenWords::remember(std::string_view word, int result) {
  try {
    std::string key(word);
    mutex_.lock();
    try {
      records_.insert_or_assign(std::move(key), result);
    } catch (const std::bad_alloc&) {
      mutex_.unlock();
      return false;
    }
    mutex_.unlock();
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
