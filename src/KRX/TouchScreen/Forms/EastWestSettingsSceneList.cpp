#include "KRX/TouchScreen/Forms/EastWestSettingsSceneList.h"

cEastWestSettingsSceneList::cEastWestSettingsSceneList(bool east, bool showTitle, QRect area, QString style,
                                                       const char* name, QWidget* parent)
    : cFormBase(parent), mEast(east), mShowTitle(showTitle), mArea(area), mStyle(std::move(style)),
      mListName(QString::fromLatin1(name ? name : ""))
{
    setObjectName("cEastWestSettingsSceneList");
    setGeometry(mArea);
}
