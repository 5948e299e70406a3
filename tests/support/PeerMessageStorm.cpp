#include "support/PeerMessageStorm.h"

#include "support/ProbeNetObject.h"

#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <typeinfo>

namespace {

std::string ClassName(const cNetObject& object)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(object).name();
    std::free(demangled);
    return name;
}

} // namespace

cPeerMessageStorm::cPeerMessageStorm(unsigned seed) : mRandom(seed)
{
    auto noise = [&](size_t n) {
        std::vector<UBYTE> data(n);
        for (UBYTE& b : data)
            b = UBYTE(mRandom());
        return data;
    };
    for (size_t n = 0; n <= 12; ++n)
        mPayloads.push_back(noise(n));
    for (size_t n : {16, 24, 33, 64, 130, 300})
        mPayloads.push_back(noise(n));
    // A count or index read as a byte or a word lands on 0x40, 0x80, 0x100,
    // 0x7FFF or 0xFFFF wherever it sits.
    static const UBYTE kEdges[] = {0x00, 0x40, 0x00, 0x80, 0x01, 0x00, 0x7F, 0xFF};
    for (size_t n : {1, 2, 3, 4, 6, 8, 64, 300}) {
        mPayloads.push_back(std::vector<UBYTE>(n, 0));
        mPayloads.push_back(std::vector<UBYTE>(n, 0xFF));
        std::vector<UBYTE> edges(n);
        for (size_t i = 0; i < n; ++i)
            edges[i] = kEdges[i % sizeof kEdges];
        mPayloads.push_back(edges);
    }
    // Texts without their NUL: a name read at the start, or after an index
    // byte or word of 0 (and, read as an index, 'A' is one past 64).
    for (size_t n : {1, 8, 16, 32, 63, 64, 65, 130, 300}) {
        std::vector<UBYTE> text(n, 'A');
        mPayloads.push_back(text);
        for (size_t i = 0; i < std::min<size_t>(n, 2); ++i)
            text[i] = 0;
        mPayloads.push_back(text);
    }
}

std::vector<cPeerMessageStorm::sTarget> cPeerMessageStorm::RegisteredObjects()
{
    std::vector<sTarget> targets;
    for (UWORD handle = 1; handle <= cRegistryRouter::kHandleCount; ++handle) {
        cNetObject* object = gRegistryRouter->GetObject(handle);
        if (!object || dynamic_cast<cProbeNetObject*>(object))
            continue;
        targets.push_back({handle, object->GetObjectName(), ClassName(*object), object->GetNumberOfParameters()});
    }
    return targets;
}

std::vector<cPeerMessageStorm::sTarget> cPeerMessageStorm::Sample(const std::vector<sTarget>& all, size_t perClass)
{
    std::map<std::string, std::vector<sTarget>> byClass;
    for (const sTarget& target : all)
        byClass[target.mClass].push_back(target);
    std::vector<sTarget> sample;
    for (auto& entry : byClass) {
        std::vector<sTarget>& objects = entry.second;
        std::shuffle(objects.begin(), objects.end(), mRandom);
        if (objects.size() > perClass)
            objects.resize(perClass);
        sample.insert(sample.end(), objects.begin(), objects.end());
    }
    return sample;
}

std::vector<UWORD> cPeerMessageStorm::Methods(const sTarget& target)
{
    std::vector<UWORD> methods;
    for (UWORD m = M_INVALID_MESSAGE; m <= M_TEST_PRINT_MESS_POOLS + 2; ++m)
        if (m != M_REG_TICK && m != M_REG_TOCK)
            methods.push_back(m);
    for (UWORD m = NON_PARAMETER_BASE; m < NON_PARAMETER_BASE + 0x40; ++m)
        methods.push_back(m);
    // Objects without parameters of their own still handle methods there.
    const UINT parameters = std::max<UINT>(target.mParameters, 0x40);
    const UINT spacing = parameters / 0x80 + 1;
    for (UINT p = 0; p < parameters + 2; ++p)
        if (p < 0x80 || p + 2 >= parameters || mRandom() % spacing == 0)
            methods.push_back(UWORD(PARAMETER_BASE + p));
    return methods;
}

void cPeerMessageStorm::Deliver(UWORD handle, UWORD method, const std::vector<UBYTE>& data, UWORD connection,
                                UWORD source)
{
    // On a heap block of exactly the data's length: a handler that reads a
    // byte past what was sent is caught by the address checks, where the
    // pool's buffers (and a short message's own) are larger than the data.
    // An empty message points at a block already freed, since the checks let
    // a program read the byte of a block of no length.
    std::unique_ptr<UBYTE[]> exact(new UBYTE[std::max<size_t>(data.size(), 1)]);
    UBYTE* const buffer = exact.get();
    if (data.empty())
        exact.reset();
    else
        std::memcpy(buffer, data.data(), data.size());
    cQZNetMessage message(buffer, UWORD(data.size()));
    message.mConnectionId = connection;
    message.mSource = source;
    message.mDestination = handle;
    message.mMethod = method;
    gRegistryRouter->SendLocalMessage(message);
}

long cPeerMessageStorm::Run(const std::vector<sTarget>& targets, const tLeftOut& leftOut,
                            const std::function<void()>& pump,
                            const std::function<void(const sTarget&)>& afterTarget)
{
    long sent = 0;
    // The router's own: a search by name, and the pool dump it paces. Left
    // out: the tick and tock, which the harness posts, and the registry
    // print, a dump of every object for each message.
    for (UWORD method : {UWORD(M_REG_FIND_OBJECT), UWORD(M_TEST_PRINT_MESS_POOLS)}) {
        for (const std::vector<UBYTE>& data : mPayloads) {
            Deliver(REGISTRY_HANDLE, method, data);
            ++sent;
        }
        pump();
    }
    for (const sTarget& target : targets) {
        for (UWORD method : Methods(target)) {
            if (leftOut && leftOut(target, method))
                continue;
            for (const std::vector<UBYTE>& data : mPayloads) {
                Deliver(target.mHandle, method, data);
                ++sent;
            }
            pump();
        }
        afterTarget(target);
    }
    return sent;
}
