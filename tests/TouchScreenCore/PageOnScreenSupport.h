#pragma once
// A page in a form holder on the X server's screen, and the screen read back
// from the server: what the user sees after a change, not a fresh rendering
// of the widgets. A widget that asked for no repaint keeps its old pixels
// there, while QWidget::grab would draw the new value.
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "QZNet/Core/RegistryRouter.h"
#include "support/ProbeNetObject.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

class cChannel;

// One page of a table of network-value cases: the page shown with the first
// value, then the second value sent by the peer, must look as the page built
// afresh with the second value does.
struct sNetworkValueCase
{
    const char* mPage;
    std::function<cFormBase*()> mMake;
    QSize mSize;
    cChannel* mChannel;
    cProbeNetObject* mPeer;
    UWORD mParameter;
    std::vector<UBYTE> mFirst;
    std::vector<UBYTE> mSecond;
    // The page asks for its value when shown and the peer answers it then.
    bool mAnswered = false;
    // Only this widget of the page is compared (null: the whole page), for a
    // page with a part that moves on timers of its own beside the value.
    std::function<QWidget*(cFormBase*)> mWidget;
    // For a page whose value reaches it through something other than a peer's
    // parameter (a unit's report the discovery stores, a manager's record):
    // takes each value to the program as it receives it, in place of the
    // peer. The first value is given before the page is shown.
    std::function<void(const std::vector<UBYTE>&)> mSend;
};

template <typename tFixture> class cPageOnScreenTest : public tFixture
{
protected:
    // The screen is read back from the X server; the offscreen platform has none.
    static bool HasScreen() { return QGuiApplication::platformName() != "offscreen"; }

    // Links made, messages and Qt's events delivered, values shown.
    void SettleScreen()
    {
        this->LinkAll(2000);
        this->Tick();
        this->Pump();
        QCoreApplication::processEvents();
    }
    // The page in a holder on the screen, its links made and values shown;
    // the page shown before goes first.
    void ShowOnScreen(const std::function<cFormBase*()>& make, QSize size)
    {
        DropScreenPage();
        mScreenHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, make(), size);
        mScreenHolder->move(0, 0);
        mScreenHolder->AboutToShowForm();
        mScreenHolder->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mScreenHolder.get(), 5000));
        SettleScreen();
        SettleScreen();
    }
    void DropScreenPage()
    {
        mScreenHolder.reset();
        SettleScreen();
    }
    QImage OnScreen() const
    {
        return QGuiApplication::primaryScreen()
            ->grabWindow(mScreenHolder->winId(), 0, 0, mScreenHolder->width(), mScreenHolder->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // The screen once it has stopped changing: three grabs in a row alike,
    // events delivered between them. A QML view inside a page paints its
    // pictures on the engine's thread and renders on its own timer, so one
    // pass of events can catch it half drawn on a loaded machine. A widget
    // that asked for no repaint stays as it was, so a missing repaint still
    // shows. Bounded: after 50 passes the last grab is taken as it is.
    QImage SettledOnScreen()
    {
        RenderViewsNow();
        QImage last = OnScreen();
        int alike = 1;
        for (int pass = 0; pass < 50 && alike < 3; ++pass) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            SettleScreen();
            RenderViewsNow();
            QImage next = OnScreen();
            alike = next == last ? alike + 1 : 1;
            last = std::move(next);
        }
        return last;
    }
    // A QML view renders a changed scene only when a 5 ms timer of its own
    // fires, on real time: passes of events quicker than that, or a loaded
    // machine that serves the timer late, let three grabs agree on the frame
    // before the change. Each visible view renders its scene now and its
    // widget repaints with it, so the grab shows the scene as it stands.
    void RenderViewsNow()
    {
        if (!mScreenHolder)
            return;
        bool rendered = false;
        for (QQuickWidget* view : mScreenHolder->template findChildren<QQuickWidget*>()) {
            if (!view->isVisible())
                continue;
            view->grabFramebuffer();
            view->update();
            rendered = true;
        }
        if (rendered)
            QCoreApplication::processEvents();
    }
    cFormBase* ScreenPage() const { return mScreenHolder ? mScreenHolder->GetForm() : nullptr; }

    // Each case in turn, its channel selected first: the page before the
    // value must differ from the fresh page with it (the value shows at all),
    // and the page after the value must equal the fresh one.
    template <typename tCases> void ExpectEachPageShowsItsNewValue(const tCases& cases)
    {
        for (const sNetworkValueCase& c : cases) {
            SCOPED_TRACE(c.mPage);
            this->Select(c.mChannel);
            auto send = [&](const std::vector<UBYTE>& value, bool inform) {
                if (c.mSend)
                    c.mSend(value);
                else
                    c.mPeer->SetParameter(c.mParameter, value, inform);
            };
            send(c.mFirst, false);
            auto show = [&](const std::vector<UBYTE>& value) {
                ShowOnScreen(c.mMake, c.mSize);
                if (c.mAnswered) {
                    send(value, true);
                    SettleScreen();
                }
            };
            // The screen, or the one widget the case compares.
            auto grab = [&] {
                const QImage screen = SettledOnScreen();
                if (!c.mWidget)
                    return screen;
                const QWidget* widget = c.mWidget(ScreenPage());
                EXPECT_NE(widget, nullptr);
                if (!widget)
                    return screen;
                return screen.copy(QRect(widget->mapTo(mScreenHolder.get(), QPoint(0, 0)), widget->size()));
            };
            show(c.mFirst);
            const QImage before = grab();
            send(c.mSecond, true);
            SettleScreen();
            const QImage after = grab();

            show(c.mSecond);
            const QImage fresh = grab();
            SavePageGrabs(c.mPage, {{"before", before}, {"after", after}, {"fresh", fresh}});
            EXPECT_NE(before, fresh) << "the value shows nothing on the page";
            EXPECT_EQ(after, fresh) << "the page on the screen still shows the old value";
        }
    }

    // A probe in place of a unit's object that a page links to, answering
    // with the given values; the test drops them with its pages.
    cProbeNetObject* StandInPeer(const char* name, const std::vector<std::pair<UWORD, std::vector<UBYTE>>>& values,
                                 UWORD parameters = 0)
    {
        mStandInPeers.push_back(
            std::make_unique<cProbeNetObject>(name, parameters ? parameters : UWORD(values.size())));
        for (const auto& value : values)
            mStandInPeers.back()->SetParameter(value.first, value.second, false);
        return mStandInPeers.back().get();
    }
    static cProbeNetObject* FindPeer(const char* name)
    {
        return dynamic_cast<cProbeNetObject*>(gRegistryRouter->FindObjectByName(name));
    }

    // With VORDA_PAGE_GRABS set to a folder, each case's three grabs are
    // saved there as PNG, to look at what the comparison saw.
    static void SavePageGrabs(const char* page, const std::vector<std::pair<const char*, QImage>>& grabs)
    {
        const QString folder = qEnvironmentVariable("VORDA_PAGE_GRABS");
        if (folder.isEmpty())
            return;
        const QString stem = QString::fromLatin1(page).replace(QRegularExpression("[^A-Za-z0-9]+"), "-");
        for (const auto& grab : grabs)
            grab.second.save(QString("%1/%2-%3.png").arg(folder, stem, QLatin1String(grab.first)));
    }

    std::unique_ptr<cFormHolder> mScreenHolder;
    std::vector<std::unique_ptr<cProbeNetObject>> mStandInPeers;
};
