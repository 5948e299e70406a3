#include "KRX/TouchScreen/Forms/NameAndColourPopup.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace NameAndColourPopupLocal {
constexpr int kPopupWidth = 300;
constexpr int kPopupHeight = 80;
} // namespace NameAndColourPopupLocal

cNameAndColourPopup::cNameAndColourPopup(QWidget* parent, bool ownHelp)
    : QWidget(parent), mPanel(new cStyledPanel(this)),
      mName(new cTextDisplay(QString(), cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial16_FFFFFF,
                             mPanel)),
      mOwnHelp(ownHelp)
{
    using namespace NameAndColourPopupLocal;
    setObjectName("cNameAndColourPopup");
    const double s = cScreenScaling::GetScalingFactor();
    const QSize size(int(kPopupWidth * s), int(kPopupHeight * s));
    resize(size);
    mPanel->setGeometry(QRect(QPoint(0, 0), size));
    mName->setGeometry(QRect(QPoint(0, 0), size));
    mName->setObjectName("Name And Colour Popup Name");
    hide();
}

void cNameAndColourPopup::ChangeChannel(cChannel* channel)
{
    mChannel = channel;
    if (!channel) {
        Close();
        return;
    }
    mName->SetText(channel->GetName());
    mColour = channel->GetQColour();
    mPanel->SetBackground(mColour);
}

void cNameAndColourPopup::Display()
{
    if (!mChannel)
        return;
    mOpen = true;
    show();
    raise();
}

void cNameAndColourPopup::Close()
{
    mOpen = false;
    hide();
}

QString cNameAndColourPopup::GetShownName() const { return mName->GetText(); }

void cNameAndColourPopup::ChannelNameChanged(QString NewName, cChannel* Channel)
{
    if (Channel != mChannel)
        return;
    mName->SetText(NewName);
}

void cNameAndColourPopup::ChannelColourChanged(eLCDBacklightColours, QColor Colour, cChannel* Channel)
{
    if (Channel != mChannel)
        return;
    mColour = Colour;
    mPanel->SetBackground(Colour);
}
