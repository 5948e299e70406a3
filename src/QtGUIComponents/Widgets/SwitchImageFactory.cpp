/*
 * Looks up a switch image set by size and style, and on a miss has the installed implementation
 * make one. The table keeps only weak pointers, so a set lives as long as some caller holds the
 * shared pointer returned here. Keys of sets that have gone stay in the table until the next store
 * sweeps them out.
 */
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/PublishedSingleton.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

cSwitchImageFactoryInterface* gProjectSwitchImageFactory = nullptr;

namespace {
cPublishedSingleton<cSwitchImageFactory> sSwitchImageFactorySingleton;
} // namespace

cSwitchImageFactory* cSwitchImageFactory::Instance()
{
    return sSwitchImageFactorySingleton.Get([] { return new cSwitchImageFactory(); });
}

void cSwitchImageFactory::DeleteInstance()
{
    delete sSwitchImageFactorySingleton.Take();
}

cSwitchImageFactory::~cSwitchImageFactory() = default;

UBYTE cSwitchImageFactory::GetDefaultNumberOfSwitchStates(QString style) const
{
    if (!gProjectSwitchImageFactory) {
        QZ_ERROR("No switch image factory installed for %s", style.toLocal8Bit().constData());
        return 1;
    }
    return gProjectSwitchImageFactory->GetDefaultNumberOfSwitchStates(style);
}

std::shared_ptr<cSwitchImages> cSwitchImageFactory::GetSwitchImages(QSize size, QString style)
{
    if (std::shared_ptr<cSwitchImages> images = GetSwitchImagesByKey(size, style))
        return images;
    if (!gProjectSwitchImageFactory) {
        QZ_ERROR("No switch image factory installed for %s", style.toLocal8Bit().constData());
        return nullptr;
    }
    // The shared pointer takes over the new raw set, so the last holder to let go deletes it.
    std::shared_ptr<cSwitchImages> images(gProjectSwitchImageFactory->GetSwitchImages(size, style));
    if (!images) {
        QZ_ERROR("No switch images made for %s", style.toLocal8Bit().constData());
        return nullptr;
    }
    // The local pointer keeps the set alive while it is stored, as the table's weak entry alone
    // would not.
    SetSwitchImagesByKey(size, std::move(style), images);
    return images;
}

std::shared_ptr<cSwitchImages> cSwitchImageFactory::GetSwitchImagesByKey(QSize size, QString style) const
{
    const auto found = mImages.constFind(cStyleKey(size, std::move(style)));
    // Locking an expired entry gives null, so a key whose set has gone reads just like a missing
    // key.
    return found == mImages.constEnd() ? nullptr : found->lock();
}

void cSwitchImageFactory::SetSwitchImagesByKey(QSize size, QString style,
                                               const std::shared_ptr<cSwitchImages>& images)
{
    // A miss is when keys of sets gone are swept, so the table grows with
    // the sets held, not with every size and style ever shown.
    ForgetReleased();
    mImages.insert(cStyleKey(size, std::move(style)), images);
}

int cSwitchImageFactory::GetNumberOfHeldSets() const
{
    int held = 0;
    // Expired entries may still be in the table, so its size could be larger than this count.
    for (const std::weak_ptr<cSwitchImages>& images : mImages)
        held += images.expired() ? 0 : 1;
    return held;
}

void cSwitchImageFactory::ForgetReleased()
{
    // Erase already returns the following entry, so the iterator is stepped on only when the entry
    // is kept.
    for (auto it = mImages.begin(); it != mImages.end();)
        it = it->expired() ? mImages.erase(it) : std::next(it);
}
