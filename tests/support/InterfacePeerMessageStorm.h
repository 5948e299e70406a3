#pragma once
// A storm of malformed messages from a peer: every method an object may be
// sent, with data of every length up to a little past what a handler reads,
// filled with seeded noise and with edge values, delivered through the router
// with a remote connection id as a mix rack or surface on the network would
// send them. Each message's data ends where its heap block ends, so that the
// address sanitizer sees a field read past the end (a pooled or in-place
// buffer would hide it).
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/RegistryRouter.h"
#include "support/PeerMessageStorm.h"
#include "support/QZTestFixture.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

class cInterfacePeerMessageStorm
{
public:
    // The connection the storm's messages arrive on, and the handle they claim
    // to come from there.
    static constexpr UWORD kPeerConnection = 7;
    static constexpr UWORD kPeerHandle = 0x0123;

    explicit cInterfacePeerMessageStorm(uint32_t seed) : mRandom(seed) {}

    // Every registered object now in the router that `wanted` accepts.
    static std::vector<UWORD> Handles(const std::function<bool(cNetObject*)>& wanted)
    {
        std::vector<UWORD> handles;
        for (UWORD handle = 1; handle <= cRegistryRouter::kHandleCount; ++handle)
            if (cNetObject* object = gRegistryRouter->GetObject(handle))
                if (wanted(object))
                    handles.push_back(handle);
        return handles;
    }

    // The files under a folder with their sizes: what the storm's messages,
    // none of which asks to delete anything, must leave there.
    static std::map<QString, qint64> StoredFiles(const QString& folder)
    {
        std::map<QString, qint64> files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files[path] = QFileInfo(path).size();
        }
        return files;
    }
    // Every file of `before` still there and not emptied.
    static void ExpectKept(const std::map<QString, qint64>& before, const QString& folder)
    {
        const std::map<QString, qint64> after = StoredFiles(folder);
        for (const auto& [path, size] : before) {
            const auto it = after.find(path);
            EXPECT_TRUE(it != after.end()) << qPrintable(path) << " deleted";
            if (it != after.end() && size > 0)
                EXPECT_GT(it->second, 0) << qPrintable(path) << " emptied";
        }
    }

    // At most perClass objects of each kind among the handles, picked by the
    // seed: a bank of sockets or strips has one handler for all of them. A
    // kind is a class and a name without its numbers: a page's drivers of
    // one class each pass their values to another part of the page.
    std::vector<UWORD> SampleByClass(const std::vector<UWORD>& handles, size_t perClass)
    {
        std::vector<UWORD> shuffled = handles;
        std::shuffle(shuffled.begin(), shuffled.end(), mRandom);
        std::vector<UWORD> picked;
        std::vector<std::pair<std::string, size_t>> counts;
        for (UWORD handle : shuffled) {
            const cNetObject* object = gRegistryRouter->GetObject(handle);
            std::string kind = typeid(*object).name();
            for (const char* c = object->GetObjectName(); *c; ++c)
                if (*c < '0' || *c > '9')
                    kind += *c;
            auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == kind; });
            if (it == counts.end())
                it = counts.insert(counts.end(), {kind, 0});
            if (it->second++ < perClass)
                picked.push_back(handle);
        }
        std::sort(picked.begin(), picked.end());
        return picked;
    }

    // The methods a peer may send any object: the replies, the framework's
    // link and delete-list messages, the store messages, and the parameters
    // from the first to a few past the object's last (a client may handle
    // informs on methods it has no parameter for).
    static std::vector<UWORD> Methods(const cNetObject* object, UWORD extraParameters = 8, UWORD leastParameters = 48)
    {
        std::vector<UWORD> methods = {M_INVALID_MESSAGE,
                                      M_REPLY_OK,
                                      M_REPLY_FAIL,
                                      M_OBJECT_ADD_TO_INFORM_LIST,
                                      M_OBJECT_REMOVE_FROM_INFORM_LIST,
                                      M_OBJECT_ADD_TO_DELETE_LIST,
                                      M_OBJECT_DELETED,
                                      M_ALL_SET_CURRENT_STORE,
                                      M_ALL_GET_CURRENT_STORE,
                                      M_ALL_COPY_DEFAULT_TO_CURRENT_STORE,
                                      M_OBJECT_REMOVE_FROM_DELETE_LIST,
                                      M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
                                      M_ALL_UPDATE_CURRENT_STORE};
        const UWORD count = std::max<UWORD>(object->GetNumberOfParameters(), leastParameters) + extraParameters;
        for (UWORD p = 0; p < count; ++p)
            methods.push_back(UWORD(PARAMETER_BASE + p));
        return methods;
    }

    // The data lengths sent: every one up to a header, a few words and a
    // short name, then a long name's worth and a block's.
    static const std::vector<UWORD>& Lengths()
    {
        static const std::vector<UWORD> lengths = [] {
            std::vector<UWORD> all;
            for (UWORD length = 0; length <= 40; ++length)
                all.push_back(length);
            for (UWORD length : {48, 63, 64, 65, 129, 300})
                all.push_back(length);
            return all;
        }();
        return lengths;
    }

    // Sends the object every method of `methods` with every length, pumping
    // after each method; stops early if a message unregisters the object.
    // Returns the number of messages sent.
    long StormObject(UWORD handle, const std::vector<UWORD>& methods, const std::function<void()>& pump)
    {
        cNetObject* object = gRegistryRouter->GetObject(handle);
        long sent = 0;
        for (UWORD method : methods) {
            for (UWORD length : Lengths()) {
                for (int fill = 0; fill < kFills; ++fill) {
                    if (gRegistryRouter->GetObject(handle) != object)
                        return sent;
                    Send(handle, method, length, fill);
                    ++sent;
                }
            }
            pump();
        }
        // Then the methods mixed, so that one message finds the state another
        // left: a list's header before chunks that do not fit it, a reply
        // after a request's inform.
        for (int i = 0; i < kMixedMessages; ++i) {
            if (gRegistryRouter->GetObject(handle) != object)
                return sent;
            const UWORD method = methods[mRandom() % methods.size()];
            Send(handle, method, Lengths()[mRandom() % Lengths().size()], int(mRandom() % kFills));
            ++sent;
            if (i % 64 == 63)
                pump();
        }
        pump();
        return sent;
    }

    // One message, on a heap block of exactly its data's length.
    void Send(UWORD handle, UWORD method, UWORD length, int fill)
    {
        std::vector<UBYTE> data(length);
        Fill(data.data(), length, fill);
        cPeerMessageStorm::Deliver(handle, method, data, kPeerConnection, kPeerHandle);
    }

private:
    static constexpr int kFills = 7;
    static constexpr int kMixedMessages = 4000;

    // 0: noise; 1: zeros; 2: all ones; 3: words of edge values, big counts
    // and indices just past a table's end, at every offset; 4: a text that
    // ends somewhere or nowhere; 5: small numbers, indices in or just past
    // a short table; 6: bytes at and around the sizes of the console's
    // tables (channels, mixes, units, banks).
    void Fill(UBYTE* data, UWORD length, int fill)
    {
        static const UWORD kEdges[] = {0x0000, 0xFFFF, 0x8000, 0x7FFF, 0x0001, 0x00FF, 0x0100,
                                       0x0010, 0x0011, 0x0040, 0x0041, 0x0080, 0x0081, 0x1000};
        UWORD edge = 0;
        for (UWORD i = 0; i < length; ++i) {
            switch (fill) {
            case 0:
                data[i] = UBYTE(mRandom());
                break;
            case 1:
                data[i] = 0;
                break;
            case 2:
                data[i] = 0xFF;
                break;
            case 4:
                data[i] = i + 1 == length && mRandom() % 2 ? 0 : UBYTE('A' + mRandom() % 26);
                if (mRandom() % 16 == 0)
                    data[i] = 0;
                break;
            case 5:
                data[i] = UBYTE(mRandom() % 5);
                break;
            case 6: {
                static const UBYTE kSizes[] = {7,  8,  9,  11, 12, 13, 15, 16, 17, 23,  24,  25,  31,  32,  33,
                                               47, 48, 49, 63, 64, 65, 95, 96, 97, 127, 128, 129, 0xFE, 0xFF};
                data[i] = kSizes[mRandom() % sizeof kSizes];
                break;
            }
            default:
                if (i % 2 == 0)
                    edge = kEdges[mRandom() % (sizeof kEdges / sizeof kEdges[0])];
                data[i] = UBYTE(i % 2 ? edge : edge >> 8);
                break;
            }
        }
    }

    std::mt19937 mRandom;
};

// One object (or a driver with the net objects it makes), made fresh for
// each case of a table, stormed on its own: its peers are not there, so its
// links stay unmade, and a peer's messages come all the same. Every object
// the case registers is stormed.
struct sStormedObject {
    const char* mWhat;
    std::function<std::shared_ptr<void>()> mMake;
};

// The owner of a made object, deleted as its own type.
template <typename T>
std::shared_ptr<void> Stormed(T* made)
{
    return std::shared_ptr<T>(made);
}

inline std::string StormedObjectName(const ::testing::TestParamInfo<sStormedObject>& info)
{
    return info.param.mWhat;
}

class cOneObjectStormTest : public cQZNetTest, public ::testing::WithParamInterface<sStormedObject>
{
protected:
    void DestroyObjects() override { mMade.reset(); }

    // Makes the case's objects and storms each, at most perClass of one
    // kind, with the parameters up to leastParameters (or the object's
    // count) and a few past; they must still be there after.
    void StormTheObjects(size_t perClass = 3, UWORD leastParameters = 48, uint32_t seed = 20270104)
    {
        // Every refusal is allowed here: what each says is checked by the
        // class's own tests.
        AllowError("");
        const std::vector<UWORD> before = cInterfacePeerMessageStorm::Handles([](cNetObject*) { return true; });
        mMade = GetParam().mMake();
        Pump();
        const std::vector<UWORD> made = cInterfacePeerMessageStorm::Handles([&](cNetObject* object) {
            return !std::binary_search(before.begin(), before.end(), object->GetHandle());
        });
        ASSERT_FALSE(made.empty());
        const std::map<QString, qint64> stored = cInterfacePeerMessageStorm::StoredFiles(TempPath());
        cInterfacePeerMessageStorm storm(seed);
        // A manager of a few hundred drivers of one kind has one handler for them all.
        for (UWORD handle : storm.SampleByClass(made, perClass)) {
            cNetObject* object = gRegistryRouter->GetObject(handle);
            const long sent =
                storm.StormObject(handle, cInterfacePeerMessageStorm::Methods(object, 8, leastParameters),
                                  [this] { Pump(); });
            Tick(3);
            EXPECT_GT(sent, 0);
            EXPECT_EQ(gRegistryRouter->GetObject(handle), object) << handle;
        }
        cInterfacePeerMessageStorm::ExpectKept(stored, TempPath());
    }

    std::shared_ptr<void> mMade;
};
