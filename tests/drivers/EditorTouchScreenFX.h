#pragma once
// The touch-screen driver's part for the FX units: it loads a program into
// unit 1 through "FX Manager 01" as the library's recall does (a status block
// sent to the manager) when the test asks for one, tells where the surface
// picture's layer and Sel keys of FX send 1 stand, and describes the effect
// screen the FX Unit page shows and the same unit's screen on the FX page:
// the controls' places and values, the texts, and colours of the effect's
// picture at points of the screen that no control covers.
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynEQBand.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynEQWidget.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynamicEQ4ControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/EchoControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/GatedVerbControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/GatedVerbGraphWidget.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/MultiBCompWidget.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/MultiBCompressorControlUnits.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/PitchDoublerControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/SurfaceQmlBackEnd.h"
#include "KRX/KRXEditor/SurfaceQmlBank.h"
#include "KRX/KRXEditor/SurfaceQmlStrip.h"
#include "KRX/Surface/Core/Strips/BankSwitcher.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/StageBox/Core/FX/FXManager.h"
#include "KRX/TouchScreen/Forms/FXForm.h"
#include "KRX/TouchScreen/Forms/FXLibraryForm.h"
#include "KRX/TouchScreen/Forms/Processing/FXUnitForm.h"
#include "KRX/TouchScreen/Forms/ProcessingForm.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include <QFile>
#include <QImage>
#include <QMap>
#include <QQuickItem>
#include <QStringList>

namespace EditorTouchScreenFX {

constexpr const char* kManager = "FX Manager 01";
constexpr UBYTE kUnit = 0;

inline QString Rect(const QRect& r) { return QString("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }
inline QRect Global(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }
inline QString Word(const QString& text) { return text.isEmpty() ? QString("-") : QString(text).replace(' ', '_'); }

// A recall's status block (version 3: the wet/dry gains follow the mix
// index): the program, its name, and every slot at the bottom of its range
// unless the request gives it a value.
inline cQZNetMessage StatusBlock(UWORD program, const QByteArray& name, const QMap<int, UWORD>& values)
{
    constexpr int kNameOffset = 3, kNameSize = 19, kFirstSlots = 22, kMixIndex = 70, kLength = 120;
    cQZNetMessage block(kLength);
    for (int i = 0; i < kLength; ++i)
        block.SetDataBufferUBYTE(0, i);
    block.SetDataBufferUBYTE(3, 0);
    block.SetDataBufferUWORD(program, 1);
    for (int i = 0; i < name.size() && i < kNameSize - 1; ++i)
        block.SetDataBufferUBYTE(UBYTE(name.at(i)), kNameOffset + i);
    for (int slot = 0; slot < cFXProgramDefine::kNumberOfSlots; ++slot) {
        const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(eIFXDSPProgType(program), UWORD(slot));
        const int offset = slot < 24 ? kFirstSlots + 2 * slot : kMixIndex + 2 + 2 * (slot - 24);
        block.SetDataBufferUWORD(values.value(slot, type.mMin), offset);
    }
    block.SetDataBufferUWORD(22, kMixIndex);
    return block;
}

// The test's request, a file of one line "<program> <name> [<slot>=<value> ...]",
// sent once for each new content.
class cProgramRequest
{
public:
    explicit cProgramRequest(QString path) : mPath(std::move(path)) {}
    void Poll()
    {
        QFile file(mPath);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray line = file.readAll().trimmed();
        if (line.isEmpty() || line == mSent)
            return;
        const QList<QByteArray> words = line.split(' ');
        bool ok = false;
        const UWORD program = UWORD(words.value(0).toUInt(&ok));
        QMap<int, UWORD> values;
        for (int i = 2; i < words.size(); ++i)
            values.insert(words[i].split('=').value(0).toInt(), UWORD(words[i].split('=').value(1).toUInt()));
        cNetObject* manager = nullptr;
        {
            cSyscallPollLocker lock;
            manager = gRegistryRouter ? gRegistryRouter->FindObjectByName(kManager) : nullptr;
        }
        if (!ok || !manager)
            return;
        cQZNetMessage message = StatusBlock(program, words.value(1).replace('_', ' '), values);
        message.mConnectionId = LOCAL_CONNECTION;
        message.mDestination = manager->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = M_ALL_SET_CURRENT_STORE;
        SyscallSendMessage(message);
        mSent = line;
    }

private:
    QString mPath;
    QByteArray mSent;
};

// The rack's mixer configuration with two mono FX sends beside what it has,
// as the Mixer Config page's Apply sends it: FX send 1 then may feed unit 1.
// Sent once; true once the rack reports it. The rack keeps it for the next
// start.
inline bool GiveRackFXSends(bool& sent)
{
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    if (!rack)
        return false;
    sMixerConfigurationSettings current;
    {
        cSyscallPollLocker lock;
        current = rack->GetMixerConfiguration();
    }
    if (current.mNumberOfMonoFXSends == 2)
        return true;
    if (!sent) {
        sMixerConfigurationSettings wanted = current;
        wanted.mNumberOfMonoFXSends = 2;
        rack->SendMixerConfigurationSetMessage(&wanted, false);
        sent = true;
    }
    return false;
}

// Unit 1 fed from FX send 1 on both inputs, as its back panel's "Mix->Return"
// with its own FX bus applies it; once, when the test asks through the file.
inline void PatchFXSendOneToUnitOne(const QString& request, bool& done)
{
    if (done || !QFile::exists(request) || !cUIManagerHolder::HasInstance())
        return;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cAudioSendReceivePointManager* points = holder->GetAudioSendReceivePointManager();
    cFXUnit* unit = holder->GetFXRack() ? holder->GetFXRack()->GetFXUnit(kUnit) : nullptr;
    cAudioSendPoint* send = points ? points->GetSendPoint(SOURCE_FX_SEND, kUnit) : nullptr;
    if (!unit || !send)
        return;
    QList<cAudioSendReceivePointManager::sASRPMTask> tasks = unit->CreateUnassignReceivePointTasks();
    tasks += unit->CreateUnassignInsertReturnTasks();
    for (UBYTE input = 0; input < 2; ++input)
        if (cAudioReceivePoint* target = unit->GetAudioReceivePoint(input))
            tasks << cAudioSendReceivePointManager::sASRPMTask::SetTargetToHaveSource(target, send);
    points->PerformTasks(tasks);
    done = true;
}

// The largest item of the window whose button driver is `driver`: the
// enlarged bank's rather than the overview's.
inline void ItemsDrivenBy(QQuickItem* item, const QObject* driver, QQuickItem*& best)
{
    if (!item || !item->isVisible())
        return;
    if (qvariant_cast<QObject*>(item->property("driver")) == driver && item->width() > 0 &&
        (!best || item->width() * item->height() > best->width() * best->height()))
        best = item;
    for (QQuickItem* child : item->childItems())
        ItemsDrivenBy(child, driver, best);
}
inline QQuickItem* ItemDrivenBy(QQuickItem* root, const QObject* driver)
{
    QQuickItem* best = nullptr;
    ItemsDrivenBy(root, driver, best);
    return best;
}

// Places told only once they have stayed where they are for a while: the
// picture slides its banks and panels into place after a change.
class cSettledPlaces
{
public:
    QStringList Settled(const QStringList& places, qint64 now)
    {
        if (places != mLast) {
            mLast = places;
            mSince = now;
        }
        return now - mSince >= 500 ? places : QStringList();
    }

private:
    QStringList mLast;
    qint64 mSince = 0;
};

inline QRect ItemGlobal(const cQQuickWidgetWithOwnContext* view, const QQuickItem* item)
{
    const QPointF at = item->mapToScene(QPointF(0, 0));
    return QRect(view->mapToGlobal(QPoint(int(at.x()), int(at.y()))), QSize(int(item->width()), int(item->height())));
}

// The layer key of the bank whose layer holds FX send 1, and that strip's
// Sel key while the layer is the bank's current one.
inline void DescribeSendKeys(cApplication* app, QStringList& keys)
{
    const cQQuickWidgetWithOwnContext* view = app->GetQmlView();
    cSurfaceQmlBackEnd* backEnd = app->GetSurfaceQmlBackEnd();
    if (!backEnd || !view->rootObject())
        return;
    const sChannelStripKey wanted(eMonoFXSendChannelStrip, 0);
    for (int b = 0; b < backEnd->GetBankList()->count(); ++b) {
        cSurfaceQmlBank* bank = backEnd->GetBankList()->at(b);
        static const char* const kSwitchers[] = {"Channel Left Bank Switcher", "Channel Middle Bank Switcher",
                                                 "Channel Right Bank Switcher"};
        if (bank->GetBank() > eBankRight)
            continue;
        const char* name = kSwitchers[bank->GetBank()];
        cBankSwitcher* switcher = nullptr;
        {
            cSyscallPollLocker lock;
            switcher = dynamic_cast<cBankSwitcher*>(gRegistryRouter->FindObjectByName(name));
        }
        if (!switcher)
            continue;
        for (UBYTE layer = 0; layer < bank->GetLayerSwitchDrivers()->count(); ++layer)
            for (UBYTE s = 0; s < switcher->GetNumberOfStrips(); ++s) {
                if (!(switcher->GetAssignment(layer, s) == wanted))
                    continue;
                if (QQuickItem* item = ItemDrivenBy(view->rootObject(), bank->GetLayerSwitchDrivers()->at(layer)))
                    keys << QString("fxLayer %1").arg(Rect(ItemGlobal(view, item)));
                if (switcher->GetCurrentLayer() == layer && s < bank->GetChannelStripList()->count())
                    if (QQuickItem* sel = ItemDrivenBy(view->rootObject(),
                                                       bank->GetChannelStripList()->at(s)->GetSelSwitchDriver()))
                        keys << QString("fxSel %1").arg(Rect(ItemGlobal(view, sel)));
                return;
            }
    }
}

inline QString Positions(const cEchoControlUnit* echo)
{
    QStringList p;
    for (int k = 0; k < cEchoControlUnit::kNumberOfKnobs; ++k)
        p << QString::number(echo->GetKnob(k)->GetPosition(), 'f', 3);
    return p.join(',');
}

// The echo's picture, as its screen stretches it, at points between the
// controls, in screen coordinates: "x,y,#rrggbb" each.
inline QString EchoFace(const cEchoControlUnit* echo)
{
    const QImage face = cFXScreenKit::Images()->GetEchoFXUnitBackground();
    if (face.isNull())
        return "-";
    QStringList points;
    for (const QPointF f : {QPointF(0.50, 0.88), QPointF(0.04, 0.88), QPointF(0.96, 0.92), QPointF(0.40, 0.05)}) {
        const QPoint at(int(f.x() * echo->width()), int(f.y() * echo->height()));
        const QPoint source(at.x() * face.width() / echo->width(), at.y() * face.height() / echo->height());
        const QPoint global = echo->mapToGlobal(at);
        points << QString("%1,%2,%3").arg(global.x()).arg(global.y()).arg(QColor(face.pixel(source)).name());
    }
    return points.join(';');
}

inline QString Point(const QWidget* w, QPointF p)
{
    const QPoint at = w->mapToGlobal(QPoint(int(p.x()), int(p.y())));
    return QString("%1,%2").arg(at.x()).arg(at.y());
}
// The face picture of a screen, as the screen stretches it, at a point of a
// widget on it.
inline QString FaceAt(const QImage& face, const QWidget* screen, const QWidget* w, QPoint p)
{
    const QPoint at = w->mapTo(screen, p);
    return QColor(face.pixel(at.x() * face.width() / screen->width(), at.y() * face.height() / screen->height())).name();
}

// The dynamic EQ's graph: per band its ring, a point of its line and of its
// fill (+3 dB at its centre), whether it is in, its live gain meter and the
// place of its frequency control.
inline QString DescribeDynamicEQ(const cDynamicEQ4ControlUnit* eq, QStringList& keys)
{
    const cDynEQWidget* graph = eq->GetGraph();
    QStringList rings, lines, fills, in, live, frequencies;
    for (int n = 0; n < 4; ++n) {
        const cDynEQBand* band = graph->GetBand(n);
        rings << Point(graph, QPointF(band->mDragX + 8, band->mDragY));
        const size_t x = size_t(std::max(0.0, band->mDragX));
        if (x + 20 < band->mStaticCurve.size()) {
            lines << Point(graph, QPointF(double(x + 20), band->mStaticCurve[x + 20]));
            fills << Point(graph, QPointF(double(x + 2), graph->GetGraphPosFromGain(3.0)));
        }
        in << QString::number(int(band->mBandIn));
        live << QString::number(graph->GetMeterObject()->GetMeterValue(UBYTE(n)));
        frequencies << QString::number(eq->GetBand(n).mFrequency->GetPosition(), 'f', 3);
        keys << QString("fxRing%1 %2 %3 1 1").arg(n).arg(int(graph->mapToGlobal(QPoint(int(band->mDragX), 0)).x()))
                    .arg(graph->mapToGlobal(QPoint(0, int(band->mDragY))).y());
    }
    return QString(" fxrings=%1 fxlines=%2 fxfills=%3 fxin=%4 fxlive=%5 fxfreq=%6")
        .arg(rings.join(';'), lines.join(';'), fills.join(';'), in.join(','), live.join(','), frequencies.join(','));
}

// Band gain meters of +6 dB on every band, as the engine's meters post them
// past the graph's start-up count; once, when the test asks through the file.
inline void PostDynamicEQMeters(cFormBase* mainForm, const QString& request, bool& done)
{
    auto* processing = qobject_cast<cProcessingForm*>(mainForm);
    auto* page = processing ? qobject_cast<cFXUnitForm*>(processing->GetActiveChildForm()) : nullptr;
    auto* eq = page ? qobject_cast<cDynamicEQ4ControlUnit*>(page->GetPanel(page->GetFXUnitNumber())) : nullptr;
    if (done || !eq || !QFile::exists(request))
        return;
    const UWORD handle = eq->GetGraph()->GetMeterObject()->GetHandle();
    for (int i = 0; i < 2 * (cDynEQMeterNetObject::kStartUpCountdown + 1); ++i)
        for (UWORD band = 0; band < cDynEQMeterNetObject::kNumberOfBands; ++band) {
            cQZNetMessage meter(2);
            meter.mConnectionId = LOCAL_CONNECTION;
            meter.mDestination = handle;
            meter.mSource = INVALID_HANDLE;
            meter.mMethod = UWORD(cDynEQMeterNetObject::kFirstMeterMethod + band);
            meter.SetDataBufferSWORD(SWORD(6 * 256 - cDynEQMeterNetObject::kMeterOffset), 0);
            SyscallSendMessage(meter);
        }
    done = true;
}

// The multiband compressor's two views: the crossover view's colour places at
// 40 Hz, 400 Hz, 2.5 kHz and 15 kHz, a point of the overall static curve at
// 3 kHz, and which bands' panels are dimmed.
inline QString DescribeMultiBand(const cMultiBCompressorControlUnit* mbc, QStringList& keys)
{
    cMultiBCompWidget* graph = mbc->GetGraph();
    const QWidget* crossOver = graph->GetCrossOverView();
    const cMultiBCompOverallGainCurveWidget* overall = graph->GetOverallView();
    const int n = graph->GetGridSize();
    QStringList at, fades;
    for (double hertz : {40.0, 400.0, 2500.0, 15000.0})
        at << Point(crossOver, QPointF(cMultiBCompWidget::GetGraphPosFromFreq(FreqToUWORD(hertz), n),
                                       crossOver->height() - 3));
    const size_t x = size_t(cMultiBCompWidget::GetGraphPosFromFreq(FreqToUWORD(3000), n));
    const QString curve = x < overall->GetStaticCurve().size()
                              ? Point(overall, QPointF(double(x), overall->GetStaticCurve()[x]))
                              : QString("-");
    for (int b = 0; b < 4; ++b)
        fades << QString::number(int(mbc->GetBand(b).mFade->isVisible()));
    keys << QString("fxCrossOver %1").arg(Rect(Global(crossOver)));
    keys << QString("fxOverall %1").arg(Rect(Global(overall)));
    return QString(" fxbands=%1 fxcurve=%2 fxfade=%3 fxviews=%4").arg(at.join(';'), curve, fades.join(','))
        .arg(int(crossOver->isVisible() && overall->isVisible()));
}

// The gated reverb's graph: the gate-time mark's place (-1 none), a point of
// the envelope's fill under the hold and the face picture there, and the
// mark's triangle.
inline QString DescribeGatedVerb(const cGatedVerbControlUnit* verb, QStringList& keys)
{
    const cGatedVerbGraphWidget* graph = verb->GetGraph();
    const QImage face = cFXScreenKit::Images()->GetGatedVerbFXUnitBackground();
    const double h = graph->height() / 95.0;
    const int q = graph->LimitMarkX();
    const QPoint hold(graph->GetLeft() + 1 + int(90 * h), int(30 * h));
    keys << QString("fxGraph %1").arg(Rect(Global(graph)));
    keys << QString("fxMark %1").arg(q < 0 ? QString("0 0 0 0")
                                             : Rect(QRect(graph->mapToGlobal(QPoint(q + 4, int(56 * h))),
                                                          QSize(int(5 * h), int(11 * h)))));
    return QString(" fxmark=%1 fxhold=%2,%3 fxtriangle=%4")
        .arg(q < 0 ? -1 : q - graph->GetLeft())
        .arg(Point(graph, hold), FaceAt(face, verb, graph, hold), Point(graph, QPointF(q + 3, 64 * h)));
}

// The pitch doubler: each voice's shade shown or not, and a point inside each
// shade's area with the face picture there.
inline QString DescribePitchDoubler(const cPitchDoublerControlUnit* pitch)
{
    const QImage face = cFXScreenKit::Images()->GetPitchDoublerFXUnitBackground();
    QStringList shades, points;
    for (int side = 0; side < 2; ++side) {
        const cImageWidget* shade = pitch->GetVoice(side).shade;
        const QPoint in(4, shade->height() * 150 / 165);
        shades << QString::number(int(shade->isVisible()));
        points << QString("%1,%2").arg(Point(shade, in), FaceAt(face, pitch, shade, in));
    }
    return QString(" fxshades=%1 fxshadeat=%2").arg(shades.join(','), points.join(';'));
}

// The effect screen the FX Unit page shows, from a description: "fxpage=...".
inline QString PageOf(const QString& description)
{
    for (const QString& token : description.split(' '))
        if (token.startsWith("fxpage="))
            return token;
    return QString();
}

// The FX page's library popup while it is open (its Recall key and the
// preset its reverb list has selected), the FX page's screen of unit 1, the
// unit's program name and the first eight slot values its FX manager holds.
inline QString DescribeLibraryAndValues(cUserInterfaceDialog* dialog, cFXUnit* unit, QStringList& keys)
{
    auto* fxForm = dialog->findChild<cFXForm*>();
    cFXLibraryForm* library = fxForm ? fxForm->GetLibraryForm() : nullptr;
    QString text;
    if (library && library->IsPopupOpen() && library->GetRecallButton()->isVisible()) {
        keys << QString("fxLibRecall %1").arg(Rect(Global(library->GetRecallButton())));
        const cKRXListboxWidget* reverbs = library->GetFactoryList(0);
        const int index = reverbs->GetSelectedIndex();
        text += QString(" fxlib=%1").arg(Word(reverbs->IndexIsInBounds(index) ? reverbs->GetItemDescriptionAtIndex(index)
                                                                              : QString()));
    }
    const cFXControlUnitBase* front = fxForm ? fxForm->GetFrontPanel(kUnit) : nullptr;
    text += QString(" fxfront=%1").arg(front && front->isVisible() ? front->metaObject()->className() : "-");
    text += QString(" fxname=%1").arg(Word(unit ? unit->GetProgramName() : QString()));
    QStringList values;
    {
        cSyscallPollLocker lock;
        auto* manager = dynamic_cast<cFXManagerNetObject*>(gRegistryRouter ? gRegistryRouter->FindObjectByName(kManager)
                                                                            : nullptr);
        for (UBYTE slot = 0; manager && slot < 8; ++slot)
            values << QString::number(manager->GetSlotValue(slot));
    }
    return text + QString(" fxslots=%1").arg(values.isEmpty() ? QString("-") : values.join(','));
}

// Unit 1's program, and what the FX Unit page and the FX page show of it.
inline QString Describe(cUserInterfaceDialog* dialog, cFormBase* mainForm, QStringList& keys)
{
    cFXRack* rack = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetFXRack() : nullptr;
    cFXUnit* unit = rack ? rack->GetFXUnit(kUnit) : nullptr;
    QString text = QString("fxunit=%1").arg(unit ? int(unit->GetIFXDSPProgType()) : -1);
    const cChannel* selected = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetCurrentlySelectedChannel()
                                                               : nullptr;
    text += QString(" fxchannel=%1")
                .arg(selected ? Word(QString("%1,%2").arg(selected->GetChannelTypeName()).arg(selected->GetChannelStripKey().mNumber + 1))
                              : QString("-"));
    text += DescribeLibraryAndValues(dialog, unit, keys);
    text += DescribeLibraryAndValues(dialog, unit, keys);
    auto* processing = qobject_cast<cProcessingForm*>(mainForm);
    auto* page = processing ? qobject_cast<cFXUnitForm*>(processing->GetActiveChildForm()) : nullptr;
    cFXControlUnitBase* panel = page && page->isVisible() ? page->GetPanel(page->GetFXUnitNumber()) : nullptr;
    if (!panel || !panel->isVisible())
        return text + " fxpage=-";
    text += QString(" fxpage=%1,%2").arg(panel->metaObject()->className()).arg(page->GetFXUnitNumber());
    keys << QString("fxPanel %1").arg(Rect(Global(panel)));
    cFXUnit* shown = rack->GetFXUnit(page->GetFXUnitNumber());
    auto* fxForm = dialog->findChild<cFXForm*>();
    cFXControlUnitBase* other = fxForm ? fxForm->GetFrontPanel(page->GetFXUnitNumber()) : nullptr;
    text += QString(" fxother=%1").arg(other ? other->metaObject()->className() : "-");
    if (auto* echo = qobject_cast<cEchoControlUnit*>(panel)) {
        int knobs = 0;
        for (int k = 0; k < cEchoControlUnit::kNumberOfKnobs; ++k) {
            knobs += echo->GetKnob(k)->isVisible();
            keys << QString("fxKnob%1 %2").arg(k).arg(Rect(Global(echo->GetKnob(k))));
        }
        keys << QString("fxVU %1").arg(Rect(Global(echo->GetVUMeter())));
        keys << QString("fxLED %1").arg(Rect(Global(echo->GetLEDMeter())));
        cAudioSendReceivePointManager* points = cUIManagerHolder::Instance()->GetAudioSendReceivePointManager();
        cAudioSendPoint* send = points ? points->GetSendPoint(SOURCE_FX_SEND, kUnit) : nullptr;
        text += QString(" fxsendname=%1").arg(Word(send ? send->CreateParentBasedName() : QString()));
        text += QString(" fxknobs=%1 fxvu=%2 fxled=%3 fxscroller=%4 fxinput=%5 fxreceive=%6 fxface=%7 fxpos=%8")
                    .arg(knobs)
                    .arg(int(echo->GetVUMeter()->isVisible()))
                    .arg(int(echo->GetLEDMeter()->isVisible()))
                    .arg(Word(echo->GetLibraryScroller()->GetTextDisplay()->GetText()),
                         Word(echo->GetUnitInputName()->GetText()),
                         Word(shown ? shown->GetFirstReceivePointName() : QString()),
                         EchoFace(echo), Positions(echo));
        if (auto* otherEcho = qobject_cast<cEchoControlUnit*>(other))
            text += " fxotherpos=" + Positions(otherEcho);
    } else if (auto* eq = qobject_cast<cDynamicEQ4ControlUnit*>(panel)) {
        text += DescribeDynamicEQ(eq, keys);
    } else if (auto* mbc = qobject_cast<cMultiBCompressorControlUnit*>(panel)) {
        text += DescribeMultiBand(mbc, keys);
    } else if (auto* verb = qobject_cast<cGatedVerbControlUnit*>(panel)) {
        text += DescribeGatedVerb(verb, keys);
    } else if (auto* pitch = qobject_cast<cPitchDoublerControlUnit*>(panel)) {
        text += DescribePitchDoubler(pitch);
    }
    return text;
}

} // namespace EditorTouchScreenFX
