#pragma once
// Where the QML image providers find the images the program caches (the
// effects' logos, the preamp model's logo): the interface managers register
// one source once their caches exist and take it away before the caches go.
// The providers ask from Qt Quick's image-loading thread, so a source must
// answer from any thread.
#include <QImage>

#include <atomic>

class cQMLImageSource
{
public:
    virtual ~cQMLImageSource() = default;

    virtual QImage GetFXUnitLogo(int type) = 0;
    virtual QImage GetDualStageValveMiniLogo() = 0;

    // Null when there is none; a new source replaces the old.
    static cQMLImageSource* Get() { return sSource.load(std::memory_order_acquire); }
    static void Register(cQMLImageSource* source) { sSource.store(source, std::memory_order_release); }
    // Takes `source` away if it is the one registered.
    static void Unregister(cQMLImageSource* source)
    {
        sSource.compare_exchange_strong(source, nullptr, std::memory_order_acq_rel);
    }

private:
    static inline std::atomic<cQMLImageSource*> sSource{nullptr};
};
