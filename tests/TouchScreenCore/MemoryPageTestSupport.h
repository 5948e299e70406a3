#pragma once
// The frame of the show and library manager pages' tests: the channel model
// and holder with its engine clients, a USB hot-plug manager whose drive is a
// temporary folder plugged in and out by hand, and the page in a holder.
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "ChannelModelTestSupport.h"

#include <QDir>
#include <QTest>
#include <QTimerEvent>

#include <memory>

class cMemoryPageTest : public cChannelModelTest
{
protected:
    void SetUp() override
    {
        cChannelModelTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        mUSB = std::make_unique<cUSBHotPlugFileManager>();
        mUSB->DisconnectUSB();
    }
    void DestroyObjects() override
    {
        mHolderWidget.reset();
        mUSB.reset();
        cChannelModelTest::DestroyObjects();
    }
    template <class tPage> tPage* Show(tPage* page)
    {
        mHolderWidget = std::make_unique<cFormHolder>(eTouchScreenUnified, page, QSize(790, 600));
        mHolderWidget->show();
        Settle();
        return page;
    }
    void Settle()
    {
        LinkAll();
        Pump();
        QCoreApplication::processEvents();
        Pump();
        QCoreApplication::processEvents();
    }
    static void Press(QWidget* button)
    {
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        QCoreApplication::processEvents();
    }
    // The drive folder comes (its marker found on the next poll) or goes.
    void PlugUSB(bool present)
    {
        if (!present) {
            mUSB->DisconnectUSB();
            QCoreApplication::processEvents();
            return;
        }
        const QString folder = TempPath() + "/stick";
        QDir().mkpath(folder);
        mUSB->SetUSBFileLocations(folder, folder);
        QTimerEvent event(mUSB->GetPollTimerId());
        QCoreApplication::sendEvent(mUSB.get(), &event);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<cUSBHotPlugFileManager> mUSB;
    std::unique_ptr<cFormHolder> mHolderWidget;
};
