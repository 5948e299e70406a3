#pragma once
// Binds a stereo-ready meter container to the network: one display driver
// (and meter net object) per meter, named after the wrapper with "L-M Ch"
// and "R Ch" appended.
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"

#include <QObject>

class cStereoReadyMeterContainer;

class cStereoReadyMeterDriverWrapper : public QObject
{
    Q_OBJECT
public:
    cStereoReadyMeterDriverWrapper(cStereoReadyMeterContainer* container, const char* name);
    ~cStereoReadyMeterDriverWrapper() override;

    void LinkLeft(const char* path, UWORD parameter, UBYTE remove);
    void LinkRight(const char* path, UWORD parameter, UBYTE remove);
    void Link(const char* path, UWORD leftParameter, UWORD rightParameter, UBYTE remove, bool keepOnStereoChange);
    void UnlinkMeters();
    void SetStereo(bool stereo);
    bool IsStereo() const { return mStereo; }
    const char* GetLeftAudioObjectName() const;

    cMeterWidgetDisplayDriver* GetLeftDriver() const { return mLeftDriver; }
    cMeterWidgetDisplayDriver* GetRightDriver() const { return mRightDriver; }
    const sMeterLink& GetLeftLink() const { return mLeftLink; }
    const sMeterLink& GetRightLink() const { return mRightLink; }

public slots:
    void MeterWidgetAboutToBeDeleted();

private:
    void DeleteDrivers();

    cMeterWidgetDisplayDriver* mLeftDriver = nullptr;
    cMeterWidgetDisplayDriver* mRightDriver = nullptr;
    cStereoReadyMeterContainer* mContainer;
    sMeterLink mLeftLink;
    sMeterLink mRightLink;
    bool mStereo;
    bool mKeepLinksOnStereoChange = false;
};
