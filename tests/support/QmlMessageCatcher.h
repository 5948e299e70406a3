#pragma once
// Every QML warning or error of the process, caught from the moment one
// catcher exists and handed out by Take. Pictures are made on the QML
// engine's own thread, which may warn too: the list is locked. The
// previous handler still sees every message.
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

// `Every`: every message, information and debug lines too, kept from the
// handler before it (Qt reports some faults, an incubation given up half
// way, only as information); otherwise warnings and errors, passed on.
template <bool Every>
class tMessageCatcher
{
public:
    tMessageCatcher() { sPrevious = qInstallMessageHandler(&tMessageCatcher::Handle); }
    ~tMessageCatcher() { qInstallMessageHandler(sPrevious); }
    static QStringList Take()
    {
        std::lock_guard<std::mutex> lock(sMutex);
        QStringList messages = sMessages;
        sMessages.clear();
        return messages;
    }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (Every || (type != QtDebugMsg && type != QtInfoMsg)) {
            std::lock_guard<std::mutex> lock(sMutex);
            sMessages.append(message);
        }
        if (!Every && sPrevious)
            sPrevious(type, context, message);
    }
    static inline QtMessageHandler sPrevious = nullptr;
    static inline std::mutex sMutex;
    static inline QStringList sMessages;
};

using cQmlMessageCatcher = tMessageCatcher<false>;
// Every message of the process while one lives.
using cEveryMessageCatcher = tMessageCatcher<true>;
