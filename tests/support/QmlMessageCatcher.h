#pragma once
// Every QML warning or error of the process, caught from the moment one
// catcher exists and handed out by Take. Pictures are made on the QML
// engine's own thread, which may warn too: the list is locked. The
// previous handler still sees every message.
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

class cQmlMessageCatcher
{
public:
    cQmlMessageCatcher() { sPrevious = qInstallMessageHandler(&cQmlMessageCatcher::Handle); }
    ~cQmlMessageCatcher() { qInstallMessageHandler(sPrevious); }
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
        if (type != QtDebugMsg && type != QtInfoMsg) {
            std::lock_guard<std::mutex> lock(sMutex);
            sMessages.append(message);
        }
        if (sPrevious)
            sPrevious(type, context, message);
    }
    static inline QtMessageHandler sPrevious = nullptr;
    static inline std::mutex sMutex;
    static inline QStringList sMessages;
};

// Every message of the process, information and debug lines too, caught
// while one catcher lives and kept from the handler before it: Qt reports
// some faults (an incubation given up half way) only as information.
class cEveryMessageCatcher
{
public:
    cEveryMessageCatcher() { sPrevious = qInstallMessageHandler(&cEveryMessageCatcher::Handle); }
    ~cEveryMessageCatcher() { qInstallMessageHandler(sPrevious); }
    static QStringList Take()
    {
        std::lock_guard<std::mutex> lock(sMutex);
        QStringList messages = sMessages;
        sMessages.clear();
        return messages;
    }

private:
    static void Handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        std::lock_guard<std::mutex> lock(sMutex);
        sMessages.append(message);
    }
    static inline QtMessageHandler sPrevious = nullptr;
    static inline std::mutex sMutex;
    static inline QStringList sMessages;
};
