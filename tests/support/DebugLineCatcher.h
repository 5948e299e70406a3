#pragma once
// The lines of one kind (by default the plain debug lines, which
// cQmlMessageCatcher leaves out) written while a catcher exists, handed out
// by Take. The previous handler still sees every message. GUI thread only.
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <utility>

class cDebugLineCatcher
{
public:
    explicit cDebugLineCatcher(QtMsgType type = QtDebugMsg)
    {
        sType = type;
        sPrevious = qInstallMessageHandler(&cDebugLineCatcher::Handle);
    }
    ~cDebugLineCatcher() { qInstallMessageHandler(sPrevious); }
    QStringList Take() { return std::exchange(sLines, {}); }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == sType)
            sLines.append(message);
        if (sPrevious)
            sPrevious(type, context, message);
    }
    static inline QtMsgType sType = QtDebugMsg;
    static inline QtMessageHandler sPrevious = nullptr;
    static inline QStringList sLines;
};
