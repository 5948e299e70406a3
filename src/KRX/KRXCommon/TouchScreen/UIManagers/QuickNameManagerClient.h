#pragma once
// The touch screen's copy of the quick names. The surface's "Quick Name
// Manager" keeps the list and informs every linked client of each name; this
// client hands the names to the name editor's grid, sends a name the user
// stores to the manager, and follows what the manager reports back (the
// manager cuts names to 8 bytes, so a longer name is announced twice: as
// typed, then as stored).
#include "KRX/KRXCommon/Surface/QuickNameType.h"
#include "QZNet/Core/SeekObject.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

class cQuickNameManagerClient : public QObject, public cSeekObject
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "Quick Name Manager Client";
    static constexpr const char* kManagerName = "Quick Name Manager";

    explicit cQuickNameManagerClient(QObject* parent = nullptr);
    ~cQuickNameManagerClient() override;

    // Starts the search for the surface's manager and queues the fifteen
    // one-way links from its names to this client's, each sending the
    // current name at once.
    void CreateAssignments();

    // cSeekObject
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;
    void EntrypointMessage(cQZNetMessage& message) override;

    // The fifteen names of the type, in index order; empty for a type this
    // client does not hold.
    QStringList GetQuickNames(eQuickNameType type) const;
    // Stores the name, announces it and asks the manager to store it; an
    // index above 14 or an unknown type is logged and ignored, an unchanged
    // name does nothing. GUI thread.
    void SetQuickNameAtIndex(eQuickNameType type, QString name, UBYTE index);

    bool IsManagerFound() const;
    // The manager's path: the surface's unit-name prefix, then its name.
    const char* GetManagerPath() const { return mManagerPath; }

signals:
    void QuickNamesChanged(eQuickNameType Type);
    // Carries a reported name from the message thread to the client's own.
    void PrivateQuickNameSet(eQuickNameType Type, UBYTE Index, QString Name);

public slots:
    void NewQuickNameSet(eQuickNameType Type, UBYTE Index, QString Name);

private:
    void SendNameToManager(eQuickNameType type, UBYTE index, const QString& name);
    bool IsValid(eQuickNameType type, UBYTE index) const;

    QString mQuickNames[QuickNames::kNamesPerType];
    // The manager's connection id (high half) and handle (low half), written
    // by the message thread when found and read by the GUI thread when a name
    // is sent: one word, so the two halves always belong together.
    std::atomic<ULONG> mManagerAddress;
    char mManagerPath[kPathSize] = {};
};
