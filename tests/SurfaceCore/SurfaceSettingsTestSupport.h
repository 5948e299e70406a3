#pragma once
// What the tests of the surface's settings managers share: files read and
// written whole, and a fixture that links probes to a manager by name.
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace SurfaceSettingsTest {

// The file's bytes as text; "(missing)" when there is no file.
inline std::string FileText(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return "(missing)";
    if (!file.open(QIODevice::ReadOnly))
        return "(unreadable)";
    return file.readAll().toStdString();
}

// Writes the file whole, making its folder first.
inline void WriteFileText(const QString& path, const std::string& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(text.data(), qint64(text.size()));
}

// Puts a folder where a file is expected: it exists but cannot be opened as a
// file, even by root.
inline void BlockWithFolder(const QString& path)
{
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString();
}

// Puts a plain file where a folder is expected, so that it cannot be made.
inline void BlockWithFile(const QString& folder)
{
    QDir(folder).removeRecursively();
    QString path = folder;
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    WriteFileText(path, "not a folder");
}

typedef std::vector<UBYTE> tBytes;

} // namespace SurfaceSettingsTest

class cSurfaceSettingsTest : public cQZNetTest
{
protected:
    void DestroyProbes() { mProbes.clear(); }
    void DestroyObjects() override { DestroyProbes(); }

    cProbeNetObject& Probe(const char* name)
    {
        mProbes.emplace_back(new cProbeNetObject(name));
        return *mProbes.back();
    }

    // Links a manager's parameter to a probe's parameter of the same number,
    // asking for the current value when sync is set.
    void Link(const char* manager, UWORD parameter, const char* probe, UBYTE sync = 0)
    {
        CreateAssignmentsUtility(manager, parameter, probe, parameter, false, 0, sync);
        Pump();
        ASSERT_FALSE(gSystemBuilder->IsBusy()) << gSystemBuilder->DescribeCurrentLink();
    }

    std::vector<std::unique_ptr<cProbeNetObject>> mProbes;
};
