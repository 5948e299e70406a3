// Drives the editor program for the end-to-end test of the selected channel:
// once the main window is up and its links are made, it gives the parametric
// EQ of input 1, input 2, input 25, a mix and an FX return a low-mid gain each
// of its own, as the engine would, and reports where the left bank's second
// Sel key (input 2) stands. The test clicks it from outside; the driver then
// selects the other channels as the touch screen's channel picker does. For
// each channel it shows the processing screen's PEQ page, reports the gain
// the page shows beside the channel's own, turns the page's gain and reports
// which channels' EQs took it.
#include "Common/Qt/SanitizerKeepLibraries.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/TouchScreen/Core/MenuHandlers.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/ProcessingForm.h"
#include "QZNet/Core/ContinuousController.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include "EditorDriverSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QQuickItem>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace EditorDriverSupport;

// The parametric EQ intermediate's low-mid gain.
constexpr UWORD kLowMidGain = 4103;

// Linked both ways to one channel's EQ gain: records what the EQ takes, and
// sets a gain as the engine would.
class cEQGainWatch : public cNetObject
{
public:
    explicit cEQGainWatch(const char* name) : cNetObject(name, 1, false, false) {}
    ~cEQGainWatch() override { Unregister(); }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod == PARAMETER_BASE && message.GetLength() >= 2) {
            mGain.store(message.GetDataBufferUWORD(0));
            mMessages.fetch_add(1);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    void SendGain(UWORD gain)
    {
        const UBYTE data[2] = {UBYTE(gain >> 8), UBYTE(gain)};
        cQZNetMessage message;
        message.mConnectionId = 0xFFFF;
        message.mDestination = 0xFFFF;
        message.mSource = mHandle;
        message.mMethod = PARAMETER_BASE;
        message.SetData(data, 2);
        InformOtherObjects(message);
        mGain.store(gain);
    }
    std::atomic<int> mMessages{0};
    std::atomic<UWORD> mGain{0};
};

struct sSelectionCase {
    QString mWhat;
    cChannel* mChannel = nullptr;
    QByteArray mEngine;
    std::unique_ptr<cEQGainWatch> mWatch;
};

void Link(const char* source, const char* destination)
{
    sParameterLinkingCommand link;
    std::strncpy(link.mSourcePath, source, sizeof(link.mSourcePath) - 1);
    std::strncpy(link.mDestinationPath, destination, sizeof(link.mDestinationPath) - 1);
    link.mSourceParameter = kLowMidGain;
    link.mDestinationParameter = PARAMETER_BASE;
    link.mSync = 1;
    link.mBidirectional = 1;
    gSystemBuilder->AddLinkCommandToList(link, true);
}

} // namespace

int main(int argc, char** argv)
{
    enum eStep { eWaitWindow, eWaitGains, eWaitSelected, eWaitPage, eWaitEdit, eDone };
    // Every wait is bounded: a step that does not complete in its time ends
    // the program with 3.
    const qint64 limitMs = 90000;
    eStep step = eWaitWindow;
    qint64 stepStart = QDateTime::currentMSecsSinceEpoch();
    qint64 idleSince = 0;
    std::vector<sSelectionCase> cases;
    size_t current = 0;
    UWORD turned = 0;
    std::vector<int> before;
    return RunEditor(argc, argv, [&](cApplicationLauncher& launcher) {
        auto* timer = new QTimer(&launcher);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [&] {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            auto next = [&](eStep s) {
                step = s;
                stepStart = now;
                idleSince = 0;
            };
            // True once the builder has been idle for `ms`.
            auto idleFor = [&](qint64 ms) {
                if (!gSystemBuilder || gSystemBuilder->IsBusy()) {
                    idleSince = 0;
                    return false;
                }
                if (idleSince == 0)
                    idleSince = now;
                return now - idleSince >= ms;
            };
            if (step != eDone && now - stepStart > limitMs) {
                Say(QString("step %1 did not complete in time").arg(int(step)));
                QCoreApplication::exit(3);
                return;
            }
            cApplication* app = cApplication::Instance();
            if (!app || !app->IsMainQmlLoaded() || !app->GetQmlView() || !app->GetQmlView()->rootObject() ||
                !app->GetUserInterfaceDialog())
                return;
            cUIManagerHolder* holder = cUIManagerHolder::Instance();
            cProcessingMenuHandler* processing = app->GetUserInterfaceDialog()->GetProcessingMenuHandler();
            cProcessingForm* form = processing ? processing->GetProcessingForm() : nullptr;
            switch (step) {
            case eWaitWindow: {
                QList<QQuickItem*> sels;
                CollectItems(app->GetQmlView()->rootObject(), "selKey", sels);
                if (sels.size() < 2 || !idleFor(2000))
                    return;
                cChannelManager* channels = holder->GetChannelManager();
                auto add = [&](const QString& what, cChannel* channel) {
                    if (!channel) {
                        Say(QString("no channel for %1").arg(what));
                        return;
                    }
                    sSelectionCase c;
                    c.mWhat = what;
                    c.mChannel = channel;
                    c.mEngine = channel->IsFXReturnKind() ? channel->GetFXUnitPEQIntermediateName()
                                                          : channel->GetPEQIntermediateName();
                    cases.push_back(std::move(c));
                };
                add("input-1", channels->GetChannel(eInputChannelStrip, 0));
                add("input-2", channels->GetChannel(eInputChannelStrip, 1));
                add("input-25", channels->GetChannel(eInputChannelStrip, 24));
                cChannel* mix = nullptr;
                for (cChannel* channel : channels->GetAllMixOutputChannels())
                    if (!mix && channel->IsMixKind() && channel->HasPEQ() && !channel->IsMain() &&
                        channel->IsLeftHandSide() && channel->GetMixNumber() > 0)
                        mix = channel;
                add("mix", mix);
                // The second return, by its left side as the selection names it.
                cChannel* fxReturn = nullptr;
                for (cChannel* channel : channels->GetAllFXReturnChannels())
                    if (!fxReturn && channel->IsLeftHandSide() && channel->GetChannelNumber() >= 2)
                        fxReturn = channel;
                add("fx-return", fxReturn);
                {
                    cSyscallPollLocker lock;
                    for (sSelectionCase& c : cases) {
                        if (!gRegistryRouter->FindObjectByName(c.mEngine.constData()))
                            Say(QString("no engine object %1 for %2").arg(QString(c.mEngine), c.mWhat));
                        c.mWatch = std::make_unique<cEQGainWatch>(("Selection Watch " + c.mWhat).toLatin1().constData());
                    }
                }
                for (sSelectionCase& c : cases)
                    Link(c.mEngine.constData(), c.mWatch->GetObjectName());
                next(eWaitGains);
                return;
            }
            case eWaitGains: {
                for (const sSelectionCase& c : cases)
                    if (c.mWatch->mMessages.load() < 1)
                        return;
                if (!idleFor(200))
                    return;
                // A gain of its own on every channel's EQ, as the engine sets
                // it, within the page's range of +/-15 dB.
                {
                    cSyscallPollLocker lock;
                    UWORD gain = 0x7800;
                    for (sSelectionCase& c : cases) {
                        c.mWatch->SendGain(gain);
                        gain = UWORD(gain + 0x0300);
                    }
                }
                QList<QQuickItem*> sels;
                CollectItems(app->GetQmlView()->rootObject(), "selKey", sels);
                std::sort(sels.begin(), sels.end(), [](QQuickItem* a, QQuickItem* b) {
                    return a->mapToScene(QPointF(0, 0)).x() < b->mapToScene(QPointF(0, 0)).x();
                });
                const QPoint view = app->GetQmlView()->mapToGlobal(QPoint(0, 0));
                QQuickItem* sel = sels.at(1);
                const QPointF centre = sel->mapToScene(QPointF(sel->width() / 2, sel->height() / 2)) + view;
                Say(QString("ready cases %1 sel %2 %3").arg(int(cases.size())).arg(int(centre.x())).arg(int(centre.y())));
                current = 1; // input 2, by the test's click on its Sel key
                next(eWaitSelected);
                return;
            }
            case eWaitSelected: {
                const sSelectionCase& c = cases[current];
                if (holder->GetCurrentlySelectedChannel() != c.mChannel || !form || !idleFor(600))
                    return;
                form->ShowPEQTab();
                Say(QString("selected %1 as %2 %3")
                        .arg(c.mWhat, c.mChannel->GetChannelTypeName())
                        .arg(c.mChannel->GetChannelNumber() + 1));
                next(eWaitPage);
                return;
            }
            case eWaitPage: {
                const sSelectionCase& c = cases[current];
                const QByteArray field = QByteArray(c.mChannel->IsFXReturnKind() ? "FX Unit" : "Channel") +
                                         " PEQ LM Gain TFT Edit Box";
                cContinuousController* controller = nullptr;
                {
                    cSyscallPollLocker lock;
                    controller = dynamic_cast<cContinuousController*>(gRegistryRouter->FindObjectByName(field.constData()));
                }
                if (!controller || !idleFor(800))
                    return;
                Say(QString("case %1 shows %2 engine %3")
                        .arg(c.mWhat)
                        .arg(controller->GetValue())
                        .arg(c.mWatch->mGain.load()));
                // The page's gain turned: only the selected channel's EQ may take it.
                before.clear();
                for (const sSelectionCase& other : cases)
                    before.push_back(other.mWatch->mMessages.load());
                turned = UWORD(c.mWatch->mGain.load() + 0x0180);
                controller->PostContinuousControllerValue(turned);
                next(eWaitEdit);
                return;
            }
            case eWaitEdit: {
                if (now - stepStart < 1000 || !idleFor(500))
                    return;
                QStringList reached;
                for (size_t i = 0; i < cases.size(); ++i)
                    if (cases[i].mWatch->mMessages.load() != before[i])
                        reached << QString("%1=%2").arg(cases[i].mWhat).arg(cases[i].mWatch->mGain.load());
                Say(QString("case %1 turned %2 reached %3").arg(cases[current].mWhat).arg(turned).arg(reached.join(',')));
                // Then the rest, as the touch screen's channel picker selects them.
                ++current;
                if (current >= cases.size()) {
                    Say("done");
                    next(eDone);
                    {
                        cSyscallPollLocker lock;
                        for (sSelectionCase& c : cases)
                            c.mWatch.reset();
                    }
                    app->CloseApplication();
                    return;
                }
                holder->GetUIChannelSelectListener()->SelectChannel(cases[current].mChannel->GetChannelStripKey());
                next(eWaitSelected);
                return;
            }
            case eDone: return;
            }
        });
        timer->start();
    });
}
