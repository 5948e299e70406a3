#pragma once
// A storm of malformed messages from a peer: every class of net object that a
// fixture has built is sent, through the router and from a remote
// connection, every method it might handle with data of every length up to a
// little past what a handler reads, filled with seeded noise and with edge
// values. Deterministic for its seed; the fixture pumps and ticks.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

class cNetObject;

class cPeerMessageStorm
{
public:
    // The peer: a remote connection and a handle of its own there.
    static constexpr UWORD kPeerConnection = 5;
    static constexpr UWORD kPeerHandle = 0x321;

    struct sTarget {
        UWORD mHandle;
        std::string mName;
        // The object's dynamic class, demangled: the sample takes a few of each.
        std::string mClass;
        UWORD mParameters;
    };
    // Whether a method of a target is left out of the storm.
    using tLeftOut = std::function<bool(const sTarget&, UWORD method)>;

    explicit cPeerMessageStorm(unsigned seed);

    // Every registered object but the tests' probes, in handle order.
    static std::vector<sTarget> RegisteredObjects();
    // At most perClass objects of each class, chosen by the seed, by class name.
    std::vector<sTarget> Sample(const std::vector<sTarget>& all, size_t perClass);
    // The framework's methods but the tick and tock, the first non-parameter
    // ones, and the parameters (the first ones, the last two, one past the
    // end and a seeded sample between on a wide object).
    std::vector<UWORD> Methods(const sTarget& target);
    // Noise of every length from 0 to 12 and a few longer; zeros, 0xFF and
    // index edges (one past 64, 128 and 256 entries, the largest words) at
    // lengths where a handler reads a byte, a word, a long or a block.
    const std::vector<std::vector<UBYTE>>& Payloads() const { return mPayloads; }

    // Sends the router its search and pool dump, then each target each of
    // its methods not left out, with every payload;
    // `pump` runs after each method, `afterTarget` after each target (to tick
    // and check). Returns the number of messages sent.
    long Run(const std::vector<sTarget>& targets, const tLeftOut& leftOut, const std::function<void()>& pump,
             const std::function<void(const sTarget&)>& afterTarget);

    // One message from the peer, delivered by the router at once as its
    // dispatch delivers a received one.
    // The peer's connection and handle may be another's, for a storm of its own.
    static void Deliver(UWORD handle, UWORD method, const std::vector<UBYTE>& data,
                        UWORD connection = kPeerConnection, UWORD source = kPeerHandle);

private:
    std::mt19937 mRandom;
    std::vector<std::vector<UBYTE>> mPayloads;
};

// A fixture running the storm on another's system: every refusal's trace is
// allowed (the storm looks for crashes, hangs and lost state), checked and
// forgotten after each target, which is followed by a tick.
template <class tFixture>
class tPeerMessageStormTest : public tFixture
{
protected:
    using sTarget = cPeerMessageStorm::sTarget;

    // Runs the storm with the given limit on each method's pump, then ticks
    // a few times more; returns the number of messages sent.
    long Storm(cPeerMessageStorm& storm, const std::vector<sTarget>& targets,
               const cPeerMessageStorm::tLeftOut& leftOut, int pumpLimit = 20000000)
    {
        this->VerifyAndClearErrors();
        this->AllowError("");
        const long sent = storm.Run(
            targets, leftOut, [&] { this->Pump(pumpLimit); },
            [&](const sTarget&) {
                this->Tick();
                this->VerifyAndClearErrors();
                this->AllowError("");
            });
        this->Tick(3);
        return sent;
    }
    struct sStormed {
        size_t mTargets;
        long mSent;
    };
    // Storms perClass objects of every class registered now, chosen by the
    // storm's fixed seed, and checks that every object is still registered.
    sStormed StormEveryClass(size_t perClass, const cPeerMessageStorm::tLeftOut& leftOut = nullptr,
                             int pumpLimit = 20000000)
    {
        cPeerMessageStorm storm(kSeed);
        const std::vector<sTarget> all = cPeerMessageStorm::RegisteredObjects();
        const std::vector<sTarget> targets = storm.Sample(all, perClass);
        const long sent = Storm(storm, targets, leftOut, pumpLimit);
        ExpectAllRegistered(all);
        return {targets.size(), sent};
    }
    static constexpr unsigned kSeed = 20270104;

    // Every object of the list is still registered under its name.
    static void ExpectAllRegistered(const std::vector<sTarget>& objects)
    {
        for (const sTarget& object : objects)
            ASSERT_NE(gRegistryRouter->FindObjectByName(object.mName.c_str()), nullptr) << object.mName;
    }
};
