#pragma once
// What a form uses to bind a list box to the network: it builds and owns the
// driver of the chosen way under the poll lock, links it by name and posts
// values to it. The list box's AboutToBeDeleted removes the driver (and its
// net object) while the list box is still whole.
#include "Common/Qt/QZTypes.h"

#include <QObject>

class cExternalControllerManagerBase;
class cListboxCCDeltaDriverQObject;
class cListboxSwitchDriverQObject;
class cListboxWidget;
class cNetObject;

class cListboxControlDriverWrapper : public QObject
{
    Q_OBJECT
public:
    enum eListboxType { SWITCH_DRIVER = 0, CC_DELTA_DRIVER = 1 };

    // Another type value makes a wrapper without a driver (logged), whose operations do nothing.
    cListboxControlDriverWrapper(cListboxWidget* listbox, const char* name, cExternalControllerManagerBase* manager,
                                 eListboxType type);
    ~cListboxControlDriverWrapper() override;

    // A two-way link with the driver's value 0x1000, synchronised at once; or its removal.
    void Link(const char* path, UWORD parameter, UBYTE remove);
    void PostValue(int value);

    eListboxType GetType() const { return mListboxType; }
    cListboxSwitchDriverQObject* GetSwitchDriver() const { return mSwitchDriver; }
    cListboxCCDeltaDriverQObject* GetCCDeltaDriver() const { return mCCDeltaDriver; }
    cNetObject* GetAudioObject() const;

public slots:
    void UserControlAboutToBeDeleted();

private:
    void DeleteDriver();

    cListboxSwitchDriverQObject* mSwitchDriver;
    cListboxCCDeltaDriverQObject* mCCDeltaDriver;
    eListboxType mListboxType;
};
