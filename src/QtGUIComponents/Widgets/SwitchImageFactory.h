#pragma once
// The switch image cache: image sets by size and style, made once by the
// installed implementation (gProjectSwitchImageFactory) and shared by every
// switch of that size and style. The sets belong to those that hold them:
// the cache only finds a set again while someone still holds it, and one
// that nobody holds any more goes at once, with its hold on the pictures of
// the graphics factory, whose own budget then decides what of those stays.
// A switch holds its set while it is shown, so the sets of every page once
// visited are not kept for the program's life. Used on the GUI thread; the
// mutex guards only the singleton's creation and deletion.
#include "QtGUIComponents/Widgets/StyleKey.h"

#include "Common/Qt/QZTypes.h"

#include <QHash>
#include <QSize>
#include <QString>

#include <memory>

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

class cSwitchImageFactory
{
public:
    static cSwitchImageFactory* Instance();
    // Deletes the cache; the sets still held live on with their holders.
    // Nothing when there is none.
    static void DeleteInstance();

    ~cSwitchImageFactory();

    // The implementation's answer; 1 (logged) when none is installed.
    UBYTE GetDefaultNumberOfSwitchStates(QString style) const;
    // The set held elsewhere for this size and style, or one made now.
    // Null (logged) when no implementation is installed or it made nothing.
    std::shared_ptr<cSwitchImages> GetSwitchImages(QSize size, QString style);

    // The set someone holds for the key, or null; never makes one.
    std::shared_ptr<cSwitchImages> GetSwitchImagesByKey(QSize size, QString style) const;
    // Stores or replaces; a replaced set lives on with those that hold it.
    void SetSwitchImagesByKey(QSize size, QString style, const std::shared_ptr<cSwitchImages>& images);
    // How many sets someone holds.
    int GetNumberOfHeldSets() const;

private:
    cSwitchImageFactory() = default;
    cSwitchImageFactory(const cSwitchImageFactory&) = delete;
    cSwitchImageFactory& operator=(const cSwitchImageFactory&) = delete;

    // Forgets the keys whose sets have gone.
    void ForgetReleased();

    QHash<cStyleKey, std::weak_ptr<cSwitchImages>> mImages;
};
