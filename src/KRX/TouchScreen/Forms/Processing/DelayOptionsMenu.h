#pragma once
// The delay pages' setup popup: a vertical options menu whose panel, titled
// "Delay Units", holds the delay units form of the page's kind of channel.
// The page takes the menu as its own.
#include "KRX/TouchScreen/Forms/DelayUnitsForm.h"

#include <QSize>
#include <QString>

class cFormBase;
class cFormContextMenu;

cFormContextMenu* CreateDelayOptionsMenu(cFormBase* page, QSize size, const QString& title, const char* helpTag,
                                         cDelayUnitsForm::eDelayUnitsChannelType type, cDelayUnitsForm** unitsForm);
