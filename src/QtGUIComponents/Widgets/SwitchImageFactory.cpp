#include "QtGUIComponents/Widgets/SwitchImageFactory.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/PublishedSingleton.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QSet>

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

cSwitchImageFactory::~cSwitchImageFactory()
{
    QSet<cSwitchImages*> owned(mReplaced.begin(), mReplaced.end());
    for (cSwitchImages* images : mImages)
        owned.insert(images);
    qDeleteAll(owned);
}

UBYTE cSwitchImageFactory::GetDefaultNumberOfSwitchStates(QString style) const
{
    if (!gProjectSwitchImageFactory) {
        QZ_ERROR("No switch image factory installed for %s", style.toLocal8Bit().constData());
        return 1;
    }
    return gProjectSwitchImageFactory->GetDefaultNumberOfSwitchStates(style);
}

cSwitchImages* cSwitchImageFactory::GetSwitchImages(QSize size, QString style)
{
    if (cSwitchImages* images = GetSwitchImagesByKey(size, style))
        return images;
    if (!gProjectSwitchImageFactory) {
        QZ_ERROR("No switch image factory installed for %s", style.toLocal8Bit().constData());
        return nullptr;
    }
    cSwitchImages* images = gProjectSwitchImageFactory->GetSwitchImages(size, style);
    if (!images) {
        QZ_ERROR("No switch images made for %s", style.toLocal8Bit().constData());
        return nullptr;
    }
    SetSwitchImagesByKey(size, style, images);
    return images;
}

cSwitchImages* cSwitchImageFactory::GetSwitchImagesByKey(QSize size, QString style) const
{
    return mImages.value(cStyleKey(size, std::move(style)), nullptr);
}

void cSwitchImageFactory::SetSwitchImagesByKey(QSize size, QString style, cSwitchImages* images)
{
    cSwitchImages*& slot = mImages[cStyleKey(size, std::move(style))];
    if (slot && slot != images && !mReplaced.contains(slot))
        mReplaced.append(slot);
    slot = images;
}
