/*
 * Implements Mutex by treating its pointer member as an SRWLOCK, which the thread that took it
 * must release.
 */
#include "platform/mutex.h"

#include <windows.h>

namespace lexorn {

static_assert(sizeof(SRWLOCK) == sizeof(void*), "SRWLOCK is one pointer");

void Mutex::lock() { AcquireSRWLockExclusive(reinterpret_cast<PSRWLOCK>(&state_)); }

void Mutex::unlock() { ReleaseSRWLockExclusive(reinterpret_cast<PSRWLOCK>(&state_)); }

}  // namespace lexorn
