#pragma once
// The one reader and writer of the offline system: the mix rack and surface
// models, the option cards of I/O ports 1 to 5 and the Zv32 expanders the
// editor runs when it is not connected to a real unit. The choice lives in the
// settings; the objects that depend on it read it when they are built, so a
// new choice of models or cards takes effect through an application restart,
// a new expander setup at once. Every user makes its own instance; instances
// share only the settings. GUI thread only.
#include "KRX/KRXEditor/OfflineSetupItems.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"

#include <QList>
#include <QMap>
#include <QObject>

class cOfflineSystemManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModel<cUnitType>* mixRackTypes READ mixRackTypes CONSTANT)
    Q_PROPERTY(int currentMixRackType READ currentMixRackType NOTIFY currentMixRackTypeChanged)
    Q_PROPERTY(QQmlObjectListModel<cUnitType>* surfaceTypes READ surfaceTypes CONSTANT)
    Q_PROPERTY(int currentSurfaceType READ currentSurfaceType NOTIFY currentSurfaceTypeChanged)
    Q_PROPERTY(QQmlObjectListModel<cIOPortCardType>* ioPortCardTypes READ ioPortCardTypes CONSTANT)
    Q_PROPERTY(QQmlObjectListModel<cZv32Card>* zv32CardTypes READ zv32CardTypes CONSTANT)
    Q_PROPERTY(bool showInitialSetup READ showInitialSetup WRITE setShowInitialSetup NOTIFY showInitialSetupChanged)
public:
    static constexpr int kIOPorts = 5;
    static constexpr int kMixRackIOPorts = 3;
    static constexpr int kZv32Ports = 3;
    static constexpr int kZv32Slots = 4;
    // The expander port of the surface; 0 and 1 are the mix rack's.
    static constexpr int kSurfaceZv32Port = 2;

    explicit cOfflineSystemManager(QObject* parent = nullptr);

    QQmlObjectListModel<cUnitType>* mixRackTypes() const { return mMixRackTypes; }
    int currentMixRackType() const { return mCurrentMixRackType; }
    QQmlObjectListModel<cUnitType>* surfaceTypes() const { return mSurfaceTypes; }
    int currentSurfaceType() const { return mCurrentSurfaceType; }
    QQmlObjectListModel<cIOPortCardType>* ioPortCardTypes() const { return mIOPortCardTypes; }
    QQmlObjectListModel<cZv32Card>* zv32CardTypes() const { return mZv32CardTypes; }
    // Read from the settings each time.
    bool showInitialSetup() const;

    // Stores the two models and the first-run flag; no restart: the first-run
    // dialog calls it before the system is built.
    Q_INVOKABLE void setBasicOfflineSetup(eUnitType MixRackUnitType, eUnitType SurfaceUnitType,
                                          bool ShowDialogOnStartup);
    // Cards in I/O port order, rows of ioPortCardTypes; none stores no card.
    // Restarts the application.
    Q_INVOKABLE void setOfflineSetup(eUnitType MixRackUnitType, eUnitType SurfaceUnitType,
                                     cIOPortCardType* IOPortCard1, cIOPortCardType* IOPortCard2,
                                     cIOPortCardType* IOPortCard3, cIOPortCardType* IOPortCard4,
                                     cIOPortCardType* IOPortCard5);
    // Cards in slot order, rows of zv32CardTypes; none is an empty slot. The
    // unit that owns the port loads the expander at once.
    Q_INVOKABLE void setZv32Setup(UBYTE Port, bool Connected, cZv32Card* Card1, cZv32Card* Card2, cZv32Card* Card3,
                                  cZv32Card* Card4);

    // The card identifiers of I/O ports 1 to 5; missing ones count as no card.
    // Restarts the application.
    void setOfflineSetup(eUnitType MixRackUnitType, eUnitType SurfaceUnitType, QList<UBYTE> IOPortCardIdents);
    // Five identifiers in I/O port order; 0 for a port with no known card.
    QList<UBYTE> GetIOPortCardIdents() const;
    eUnitType GetMixRackUnitType() const { return mMixRackUnitType; }
    eUnitType GetSurfaceUnitType() const { return mSurfaceUnitType; }

public slots:
    // I/O port counted from 1.
    int currentOptionCardIndex(int Slot);
    // Expander port and slot counted from 0.
    bool currentZv32Connected(int Port);
    int currentZv32CardIndex(int Port, int Slot);
    void setShowInitialSetup(bool showInitialSetup);

signals:
    void setupSelected();
    void currentMixRackTypeChanged(int currentMixRackType);
    void currentSurfaceTypeChanged(int currentSurfaceType);
    void showInitialSetupChanged(bool showInitialSetup);

private:
    void LoadMixRackType();
    void LoadSurfaceType();
    void LoadOptionCards();
    void LoadZv32Setup();
    void WriteUnitTypes(eUnitType mixRack, eUnitType surface);

    eUnitType mMixRackUnitType = eUnitTypeRestavoStagebox;
    QQmlObjectListModel<cUnitType>* mMixRackTypes;
    int mCurrentMixRackType = -1;
    eUnitType mSurfaceUnitType = eUnitTypeKestrowSurface;
    QQmlObjectListModel<cUnitType>* mSurfaceTypes;
    int mCurrentSurfaceType = -1;
    QQmlObjectListModel<cIOPortCardType>* mIOPortCardTypes;
    QList<int> mOptionCardIndexes;
    QQmlObjectListModel<cZv32Card>* mZv32CardTypes;
    QList<bool> mZv32Connected;
    QMap<int, QList<int>> mZv32CardIndexes;
};
