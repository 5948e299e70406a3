#pragma once
// A one-parameter net object that mirrors the model of a processing block (a
// compressor's type, a preamp's model) so that forms and QML can bind to it.
// It is linked one way to the engine parameter and reports each change.
#include "QZNet/Core/NetObject.h"

#include <QObject>

#include <atomic>

class cModelTypeWatcher : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD kValueMethod = 0x1000;

    // Queues a one-way link from the source's parameter to the watcher's value.
    void Link(const char* source, UWORD sourceParameter, UBYTE remove, UBYTE sync);
    void EntrypointMessage(cQZNetMessage& message) override;

protected:
    cModelTypeWatcher(const char* name, UBYTE startValue, QObject* parent);
    ~cModelTypeWatcher() override;

    // Written on the syscall thread, read by bindings on the GUI thread.
    UBYTE Value() const { return mValue.load(std::memory_order_relaxed); }
    // Emitted on the syscall thread after a new value is stored.
    virtual void EmitValueChanged() = 0;

private:
    std::atomic<UBYTE> mValue;
};
