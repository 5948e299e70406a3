/*
 * Plays the far end of a connection with plain blocking POSIX sockets, and looks into the test
 * process itself through Linux's /proc. A test either connects to a port under test, or listens on
 * a port the kernel picked and then accepts with a time limit. Descriptors from the connect,
 * listen and accept helpers belong to the caller, who must close them.
 */
#include "NetworkTestSupport.h"

#include <QDir>

#include <cerrno>
#include <cstdio>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

std::vector<int> SocketsOnLocalPort(int type, quint16 port)
{
    std::vector<int> found;
    // The entries are links to names such as socket:[123], which lead to no real path; QDir leaves
    // such links out unless System is given.
    const QStringList entries = QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
    for (const QString& entry : entries) {
        const int fd = entry.toInt();
        int socketType = 0;
        socklen_t typeLength = sizeof(socketType);
        sockaddr_in address{};
        socklen_t length = sizeof(address);
        // Descriptors that are not sockets fail here, as does the one that was open just to list
        // the directory.
        if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &socketType, &typeLength) != 0 || socketType != type)
            continue;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 && address.sin_family == AF_INET &&
            ntohs(address.sin_port) == port)
            found.push_back(fd);
    }
    return found;
}

long ResidentBytes()
{
    FILE* file = fopen("/proc/self/statm", "r");
    if (!file)
        return 0;
    long size = 0;
    long resident = 0;
    const int fields = fscanf(file, "%ld %ld", &size, &resident);
    fclose(file);
    // The second field counts pages, so 1000 resident pages of 4096 bytes give 4096000.
    return fields == 2 ? resident * sysconf(_SC_PAGESIZE) : 0;
}

int ConnectLoopbackSocket(quint16 port, int receiveBuffer, int timeoutMs)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    // Set before connecting, because TCP settles its window scaling during the handshake.
    if (receiveBuffer > 0)
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof(receiveBuffer));
    // 1500 ms becomes 1 s and 500000 us; a timeout of 0 would mean no limit at all.
    timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int ListenLoopbackSocket(quint16& port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = 0;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // Binding to port 0 lets the kernel choose, so getsockname must follow to learn the number.
    // The caller's port is written only on success.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 4) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

int AcceptWithin(int listener, int timeoutMs)
{
    pollfd entry{listener, POLLIN, 0};
    if (::poll(&entry, 1, timeoutMs) != 1)
        return -1;
    const int fd = ::accept(listener, nullptr, nullptr);
    if (fd >= 0) {
        timeval limit{5, 0};
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    }
    return fd;
}

bool SendAllBytes(int fd, const QByteArray& bytes)
{
    qint64 offset = 0;
    while (offset < bytes.size()) {
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would
        // end the test process. A send may take part of the data: after 4 of 10 bytes, the next
        // call offers the remaining 6.
        const ssize_t n = ::send(fd, bytes.constData() + offset, size_t(bytes.size() - offset), MSG_NOSIGNAL);
        if (n > 0)
            offset += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else
            return false;
    }
    return true;
}
