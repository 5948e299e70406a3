#pragma once
// Whether another thread could take the lock at this moment: a driver that
// writes its images under its lock makes this false inside its write hooks.
#include <future>

template <class tMutex>
bool PanelLockIsFree(tMutex& lock)
{
    return std::async(std::launch::async, [&lock] {
               if (!lock.tryLock())
                   return false;
               lock.unlock();
               return true;
           }).get();
}
