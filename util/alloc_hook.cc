/*
 * Keeps one process-wide countdown, unsynchronized, that failAllocationsAfter sets and
 * allocationAllowed uses up.
 */
#include "util/alloc_hook.h"

namespace lexorn {

namespace {
int allowedAllocations = -1;  // negative: no limit
}  // namespace

bool allocationAllowed() {
  if (allowedAllocations < 0) return true;
  // Zero is sticky: after n = 2 the answers are true, true, then false until the count is set
  // again.
  if (allowedAllocations == 0) return false;
  --allowedAllocations;
  return true;
}

void failAllocationsAfter(int n) { allowedAllocations = n; }

}  // namespace lexorn
