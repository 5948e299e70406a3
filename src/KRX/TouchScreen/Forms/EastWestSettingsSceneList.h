#pragma once
// The scene list of the East and West panels of a settings or external
// screen, drawn in its rectangle with its panel style; its list is named so
// that the scene pages can reach it.
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QRect>
#include <QString>

class cEastWestSettingsSceneList : public cFormBase
{
    Q_OBJECT
public:
    cEastWestSettingsSceneList(bool east, bool showTitle, QRect area, QString style, const char* name, QWidget* parent);

    bool IsEast() const { return mEast; }
    bool IsTitleShown() const { return mShowTitle; }
    QRect GetArea() const { return mArea; }
    QString GetPanelStyle() const { return mStyle; }
    QString GetListName() const { return mListName; }

private:
    bool mEast;
    bool mShowTitle;
    QRect mArea;
    QString mStyle;
    QString mListName;
};
