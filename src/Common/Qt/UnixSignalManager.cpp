#include "Common/Qt/UnixSignalManager.h"

#include "Common/Qt/DebugTrace.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

int cUnixSignalManager::SignalFileDescriptor[2] = {-1, -1};

namespace UnixSignalManagerLocal {
// The pair is process-wide and made once: a handler may fire at any moment,
// so its descriptor is never closed and never replaced under it.
bool MakeSignalPair()
{
    if (cUnixSignalManager::SignalFileDescriptor[0] >= 0)
        return true;
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) {
        QZ_ERROR("Couldn't create signal socketpair");
        return false;
    }
    // A burst of signals that fills the socket must not block the handler.
    ::fcntl(pair[0], F_SETFL, ::fcntl(pair[0], F_GETFL) | O_NONBLOCK);
    cUnixSignalManager::SignalFileDescriptor[1] = pair[1];
    cUnixSignalManager::SignalFileDescriptor[0] = pair[0];
    return true;
}
} // namespace UnixSignalManagerLocal

cUnixSignalManager::cUnixSignalManager(QObject* parent) : QObject(parent), mNotifier(nullptr)
{
    if (!UnixSignalManagerLocal::MakeSignalPair())
        return;
    mNotifier = new QSocketNotifier(SignalFileDescriptor[1], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &cUnixSignalManager::HandleSigInt);
}

cUnixSignalManager::~cUnixSignalManager()
{
    delete mNotifier;
    mNotifier = nullptr;
}

int cUnixSignalManager::SetUpUnixHandler()
{
    // Made before the handler is installed: a signal that comes before the
    // first manager exists is kept in the socket until a manager reads it.
    UnixSignalManagerLocal::MakeSignalPair();
    struct sigaction action = {};
    action.sa_handler = cUnixSignalManager::UnixSignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
        if (::sigaction(signal, &action, nullptr) != 0) {
            QZ_ERROR("Error setting up unix siginal handler");
            return 1;
        }
    }
    return 0;
}

void cUnixSignalManager::UnixSignalHandler(int)
{
    const int savedErrno = errno;
    const int fd = SignalFileDescriptor[0];
    if (fd >= 0) {
        const char byte = 1;
        ssize_t written = ::write(fd, &byte, sizeof(byte));
        (void)written;
    }
    errno = savedErrno;
}

void cUnixSignalManager::HandleSigInt()
{
    if (!mNotifier)
        return;
    mNotifier->setEnabled(false);
    char byte = 0;
    ssize_t got = ::read(SignalFileDescriptor[1], &byte, sizeof(byte));
    (void)got;
    sTerminationRequested.store(true);
    emit TerminationRequested();
    // Ends every event loop running, a modal dialog's included.
    QCoreApplication::quit();
    mNotifier->setEnabled(true);
}
