/*
 * Builds a static form once, in its constructor: a picture in a layout and a caption laid over it.
 * Nothing updates it afterwards.
 */
#include "KRX/TouchScreen/Forms/NoSelectionSplash.h"

#include "KRX/KRXQtGUIComponents/BackgroundScreens.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QPixmap>
#include <QVBoxLayout>

// The struct only holds pointers. The widgets and the layout belong to their Qt parents, so the
// destructor deletes the struct alone.
cNoSelectionSplash::cNoSelectionSplash(QWidget* parent) : cFormBase(parent), mUi(new sUi)
{
    setObjectName("cNoSelectionSplash");
    resize(790, 600);
    setWindowTitle(tr("Form"));

    mUi->verticalLayout = new QVBoxLayout(this);
    mUi->verticalLayout->setObjectName("verticalLayout");
    mUi->verticalLayout->setSpacing(0);
    mUi->verticalLayout->setContentsMargins(0, 40, 0, 0);

    mUi->mSplashImage = new cImageWidget(this);
    mUi->mSplashImage->setObjectName("mSplashImage");
    mUi->mSplashImage->SetPixmap(QPixmap(BACKGROUND_NO_CHANNEL), cImageWidget::FIXED_NATURAL_SIZE);
    mUi->verticalLayout->addWidget(mUi->mSplashImage);

    // The words sit on the picture, not in the layout: they keep their place
    // over it whatever the layout does with the picture.
    mUi->mNoSelectionText = new cTextDisplay(mUi->mSplashImage);
    mUi->mNoSelectionText->setObjectName("mNoSelectionText");
    // The position is relative to the picture, the caption's parent, so the form's top margin of
    // 40 is not part of it. The caption ends at y = 380 + 41 = 421.
    mUi->mNoSelectionText->setGeometry(259, 380, 291, 41);
    mUi->mNoSelectionText->SetAlignment(Qt::AlignCenter);
    mUi->mNoSelectionText->SetFontStyle(cProjectFontManager::Instance()->mStyleArial20_D1D3D4);
    mUi->mNoSelectionText->SetText(tr("No Channel Selected"));
}

cNoSelectionSplash::~cNoSelectionSplash() { delete mUi; }
