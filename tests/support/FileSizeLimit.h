#pragma once
// While a cFileSizeLimit lives, no file of this process grows past its
// bytes: a write beyond fails as on a full drive (EFBIG, SIGXFSZ ignored).
#include <csignal>
#include <sys/resource.h>

class cFileSizeLimit
{
public:
    explicit cFileSizeLimit(rlim_t bytes)
    {
        mOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &mOld);
        rlimit limit = mOld;
        limit.rlim_cur = bytes;
        mSet = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~cFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &mOld);
        std::signal(SIGXFSZ, mOldHandler);
    }
    cFileSizeLimit(const cFileSizeLimit&) = delete;
    cFileSizeLimit& operator=(const cFileSizeLimit&) = delete;
    bool IsSet() const { return mSet; }

private:
    rlimit mOld{};
    void (*mOldHandler)(int) = nullptr;
    bool mSet = false;
};
