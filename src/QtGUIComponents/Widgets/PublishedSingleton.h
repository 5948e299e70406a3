#pragma once
// The slot of a process-wide singleton that is created on first use. The
// pointer is published with release and read with acquire, so a thread that
// finds it set on the lock-free fast path also sees the finished object;
// creation and removal are serialised by the mutex. Both members are
// constant-initialised, so a slot at file scope is ready before main.
#include <atomic>
#include <mutex>

template <typename T>
class cPublishedSingleton
{
public:
    // The object, made by `make` under the lock when there is none yet.
    template <typename Make>
    T* Get(Make make)
    {
        T* instance = mInstance.load(std::memory_order_acquire);
        if (instance)
            return instance;
        std::lock_guard<std::mutex> lock(mMutex);
        instance = mInstance.load(std::memory_order_relaxed);
        if (!instance) {
            instance = make();
            mInstance.store(instance, std::memory_order_release);
        }
        return instance;
    }

    // The object now published, or null; never creates one.
    T* Peek() const { return mInstance.load(std::memory_order_acquire); }

    // Takes the object out under the lock; the caller deletes it after.
    T* Take()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mInstance.exchange(nullptr, std::memory_order_acq_rel);
    }

private:
    std::atomic<T*> mInstance{nullptr};
    std::mutex mMutex;
};
