#pragma once
// Base of the areas kept as a mirror of other objects' parameters: the
// archiver is a net object whose parameters are linked both ways, with the
// current value asked for, to the parameters it keeps. Every change updates
// the mirror, so storing writes the mirror at once; a recall reads the file
// into the mirror and informs the linked objects, which apply each value as
// if a user had changed it. Archive and Restore end complete at once.
#include "KRX/Surface/Core/ShowManagement/ArchiverRestorerBase.h"
#include "QZNet/Core/NetObject.h"

#include <QByteArray>
#include <QString>

class QFile;

class cLinkedParameterArchiverRestorer : public cArchiverRestorerBase, public cNetObject
{
public:
    cLinkedParameterArchiverRestorer(const char* name, UWORD numberOfParameters);
    ~cLinkedParameterArchiverRestorer() override;

protected:
    // Queues a two-way link with sync from sourcePath's sourceParameter onto
    // this object's parameter.
    void QueueLink(const QString& sourcePath, UWORD sourceParameter, UWORD parameter);
    // Informs the linked objects of one parameter on this object's behalf.
    void InformByte(UWORD parameter, UBYTE value);
    void InformWord(UWORD parameter, UWORD value);

    // Writes the area file (folder created with its parents) in one go; on
    // failure logs "Could not create path %s" or "Could not write to file %s".
    static void WriteAreaFile(const QDir& showFolder, const QString& folderName, const QString& fileName,
                              const QByteArray& content);
    // Opens the area file as text; false, quietly, when the file is missing,
    // and false with openFailureText (one %s, the file) when it cannot be opened.
    static bool OpenAreaFile(QFile& file, const QDir& showFolder, const QString& folderName,
                             const QString& fileName, const char* openFailureText);
    // Line 1's number; its low byte is the version.
    static UBYTE ReadVersion(const QString& line) { return static_cast<UBYTE>(line.toInt(nullptr, 10) & 0xFF); }
    static bool ReadBool(const QString& field) { return field == QLatin1String("true"); }
    // Text that is no number reads 0; the value keeps the parameter's width.
    static UWORD ReadWord(const QString& field) { return static_cast<UWORD>(field.toInt(nullptr, 10) & 0xFFFF); }
    static const char* BoolText(bool value) { return value ? "true" : "false"; }

    // The first data byte or UWORD of a change; false (logged) when the
    // message is too short to hold it.
    bool ReadChangeByte(const cQZNetMessage& message, UBYTE& value) const;
    bool ReadChangeWord(const cQZNetMessage& message, UWORD& value) const;

private:
    void InformValue(UWORD parameter, const UBYTE* bytes, UWORD length);
};
