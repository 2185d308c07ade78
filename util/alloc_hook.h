#ifndef LEXORN_UTIL_ALLOC_HOOK_H_
#define LEXORN_UTIL_ALLOC_HOOK_H_

namespace lexorn {

// Lets tests exercise the out-of-memory paths that a real machine almost
// never reaches. Code that can report exhausted memory asks
// allocationAllowed() before each allocation it would report on; in normal
// runs the answer is always true.
bool allocationAllowed();

// Test hook: the next `n` calls of allocationAllowed() answer true, every
// later one false. A negative `n` switches the hook off again.
void failAllocationsAfter(int n);

}  // namespace lexorn

#endif  // LEXORN_UTIL_ALLOC_HOOK_H_
