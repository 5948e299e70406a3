#pragma once
// Small files a test writes into its own temporary folder.
#include <QByteArray>
#include <QFile>
#include <QString>

// Writes `body` to `folder`/`name` and gives the file's path.
inline QString WriteTestFile(const QString& folder, const QString& name, const QByteArray& body)
{
    const QString path = folder + "/" + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(body);
    return path;
}
