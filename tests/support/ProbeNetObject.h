#pragma once
// A net object for tests: records every message it receives byte for byte,
// answers sync requests from values set by the test, and can send anything.
#include "QZNet/Core/NetObject.h"

#include <atomic>
#include <unordered_map>
#include <vector>

class cProbeNetObject : public cNetObject
{
public:
    // Handled by the probe itself (recorded, never passed to the base) unless forwardFramework is set.
    cProbeNetObject(const char* name, UWORD numberOfParameters = 0, bool forwardFramework = true,
                    bool scanned = false);
    ~cProbeNetObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override { ++mTicks; }

    // Sends a message from this object (source = its handle).
    void Send(UWORD connectionId, UWORD destination, UWORD method, const std::vector<UBYTE>& data = {});
    // Sets a parameter's value for sync replies and, when inform is true, tells the subscribers.
    void SetParameter(UWORD method, const std::vector<UBYTE>& value, bool inform);

    const std::vector<cQZNetMessage>& Received() const { return mReceived; }
    // Received messages of one method.
    std::vector<cQZNetMessage> ReceivedWithMethod(UWORD method) const;
    // The data of every received message of one method, in order.
    std::vector<std::vector<UBYTE>> DataReceivedWithMethod(UWORD method) const;
    void ClearReceived() { mReceived.clear(); }
    // Clears and gives back the room too: a benchmark that runs stage after
    // stage against probes starts each as a test starts its one, with
    // nothing kept.
    void ReleaseReceived() { std::vector<cQZNetMessage>().swap(mReceived); }
    int Ticks() const { return mTicks; }

    static std::vector<UBYTE> Bytes(const cQZNetMessage& message);

    // Every probe records what it receives unless turned off here: a
    // benchmark that runs the real objects against probes leaves the probes'
    // own keeping of every message out of what it measures.
    static void SetRecording(bool on) { sRecording.store(on); }
    // Messages kept by every probe so far: what a benchmark's bare baseline
    // keeps as many of, when it measures the real objects against recording probes.
    static long RecordedCount() { return sRecordedCount.load(); }

private:
    static constexpr size_t kFirstReceivedRoom = 32;
    bool mForwardFramework;
    std::vector<cQZNetMessage> mReceived;
    // Looked up on every link made from the probe: a hash, not a tree.
    std::unordered_map<UWORD, std::vector<UBYTE>> mValues;
    int mTicks = 0;
    static std::atomic<bool> sRecording;
    static std::atomic<long> sRecordedCount;
};

// The parameter messages (method 4096 and up) a probe received, in order; links
// also bring it framework messages.
std::vector<cQZNetMessage> Params(const cProbeNetObject* probe);
// A UWORD as a payload carries it, high byte first.
std::vector<UBYTE> Word(UWORD value);
