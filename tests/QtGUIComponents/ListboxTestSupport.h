#pragma once
// A list box fixture: the fonts made, the counting pictures installed, a font
// whose line is 20 pixels (so an entry is 40 pixels high at factor 1) and a
// clock the test moves by hand.
#include "QtGUIComponents/Widgets/ListboxWidget.h"

#include "CountingFactories.h"
#include "WidgetTestSupport.h"

#include <QMouseEvent>

#include <memory>
#include <vector>

class cListboxFixture : public cFontsTest
{
protected:
    static constexpr int kItemHeight = 40;

    void SetUp() override
    {
        cFontsTest::SetUp();
        mFixedFont.mQFont = mFonts->mFont12.mQFont;
        mFixedFont.mMetricsCached = true;
        mFixedFont.mAscent = 15;
        mFixedFont.mDescent = 4;
        mFixedFont.mHeight = 20;
        mStyle.mFont = &mFixedFont;
        mStyle.mColour = &mWhite;
    }
    void TearDown() override
    {
        mOwned.clear();
        cFontsTest::TearDown();
    }

    // A list box of `entries` texts "Entry n" at the given size.
    template <typename Listbox = cListboxWidget>
    Listbox* Make(int entries, QSize size = QSize(200, 200), QWidget* parent = nullptr)
    {
        auto* listbox = new Listbox(parent);
        if (!parent)
            mOwned.emplace_back(listbox);
        listbox->SetFontStyles(mStyle, mStyle, mStyle);
        listbox->SetClock([this] { return mNow; });
        QList<QString> texts;
        for (int i = 0; i < entries; ++i)
            texts.append(QString("Entry %1").arg(i));
        listbox->AddAndAllocateItems(texts);
        listbox->resize(size);
        // Shown without a window, so that geometry changes reach it at once.
        if (!parent) {
            listbox->setAttribute(Qt::WA_DontShowOnScreen);
            listbox->show();
        }
        return listbox;
    }

    // A mouse event at `at` in the widget; moves and presses hold the left button.
    static void Mouse(QWidget* widget, QEvent::Type type, QPoint at)
    {
        SendMouse(*widget, type, at);
    }

    cInstalledGraphicsFactory mFactory;
    sFont mFixedFont;
    QColor mWhite{255, 255, 255};
    sFontStyle mStyle;
    qint64 mNow = 1000000;
    std::vector<std::unique_ptr<QWidget>> mOwned;
};
