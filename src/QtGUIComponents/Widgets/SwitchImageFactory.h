#pragma once
// The switch image cache: image sets by size and style, made once by the
// installed implementation (gProjectSwitchImageFactory) and shared by every
// switch of that size and style. The cache owns the sets; they live until
// DeleteInstance at shut-down. Used on the GUI thread; the mutex guards only
// the singleton's creation and deletion.
#include "QtGUIComponents/Widgets/StyleKey.h"

#include "Common/Qt/QZTypes.h"

#include <QHash>
#include <QList>
#include <QSize>
#include <QString>

class cSwitchImages;

class cSwitchImageFactoryInterface
{
public:
    virtual ~cSwitchImageFactoryInterface() = default;

    virtual UBYTE GetDefaultNumberOfSwitchStates(QString style) const = 0;
    // A new set; the caller owns it.
    virtual cSwitchImages* GetSwitchImages(QSize size, QString style) = 0;
};

// The installed implementation; set and owned by the program's start-up.
extern cSwitchImageFactoryInterface* gProjectSwitchImageFactory;

class cSwitchImageFactory : public cSwitchImageFactoryInterface
{
public:
    static cSwitchImageFactory* Instance();
    // Deletes the cache and every image set in it; nothing when there is none.
    static void DeleteInstance();

    ~cSwitchImageFactory() override;

    // The implementation's answer; 1 (logged) when none is installed.
    UBYTE GetDefaultNumberOfSwitchStates(QString style) const override;
    // The cached set, made and stored on a miss; the cache keeps ownership.
    // Null (logged) when no implementation is installed or it made nothing.
    cSwitchImages* GetSwitchImages(QSize size, QString style) override;

    cSwitchImages* GetSwitchImagesByKey(QSize size, QString style) const;
    // Stores or replaces. A replaced set may still be painted by a switch, so
    // it is kept until the cache goes.
    void SetSwitchImagesByKey(QSize size, QString style, cSwitchImages* images);

private:
    cSwitchImageFactory() = default;
    cSwitchImageFactory(const cSwitchImageFactory&) = delete;
    cSwitchImageFactory& operator=(const cSwitchImageFactory&) = delete;

    QHash<cStyleKey, cSwitchImages*> mImages;
    QList<cSwitchImages*> mReplaced;
};
