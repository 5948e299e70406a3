// The surface picture's back end, banks and strips: what they build for each
// surface model, the drivers' links to the surface, the bank choice kept
// across starts, Tab through strips and layers, layer changes and the strip
// highlights, against a channel model the test controls.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXEditor/QmlAssignmentsUtility.h"
#include "KRX/KRXEditor/SurfaceQmlBackEnd.h"
#include "KRX/KRXEditor/SurfaceQmlModel.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <QCoreApplication>
#include <QSettings>

#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace {

// Counts the emissions of one signal.
class cEmissions
{
public:
    // The lambda takes no arguments, which Qt allows for a signal that has some, so one counter
    // type fits every signal in these tests. Counting starts here: whatever the sender emitted
    // before this line is not in the count.
    template <class T, class Signal> cEmissions(T* sender, Signal signal)
    {
        QObject::connect(sender, signal, &mContext, [this] { ++mCount; });
    }
    int count() const { return mCount; }

private:
    // Context object of the connection. The lambda captures this, so the connection has to end
    // with the counter, and it does when this member is destroyed. If the sender goes first, the
    // count stays readable.
    QObject mContext;
    int mCount = 0;
};

// A channel whose strip key can change, as a real channel announces it.
class cKeyedChannel : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    // The signal carries no type. The tests write the new type into mTypes before they emit it, so
    // that whoever reacts finds the new type through GetStripType.
    void ChannelStripKeyChanged();
};

// A channel model the test fills: channels by bank, layer and strip, strip
// types and routes by channel.
class cTestSurfaceModel : public cSurfaceQmlModel
{
public:
    // The back end takes its banks from the unit type, so the type is set here, before a Build can
    // ask for the hardware.
    explicit cTestSurfaceModel(eUnitType type) { mHardware.SetUnitType(type); }

    const cSurfaceHardwareDiscoveryBase* GetSurfaceHardware() const override { return &mHardware; }
    QObject* GetAssignedChannel(eBank bank, UBYTE layer, UBYTE strip) const override
    {
        // The bank's enum value converts to the int of the key. A strip with no entry has no
        // channel, which is how the tests describe an empty strip.
        auto it = mAssigned.find({bank, layer, strip});
        return it == mAssigned.end() ? nullptr : it->second;
    }
    // Answered from a map of its own: what Tab can reach is set independently of the channels that
    // strips show through GetAssignedChannel.
    QObject* GetTabTargetChannel(eBank bank, UBYTE layer, UBYTE strip) const override
    {
        // Counts queries without a target as well, so a test can tell how far a Tab looked before
        // it gave up.
        ++mTabQueries;
        auto it = mTabTargets.find({bank, layer, strip});
        return it == mTabTargets.end() ? nullptr : it->second;
    }
    // Only records the call. It emits no ChannelChanged, so a selection made by Tab does not come
    // back to the back end as a change reported by the model.
    void SelectChannel(QObject* channel) override { mSelected.push_back(channel); }
    QObject* GetMixChannel() const override { return mMix; }
    bool GetNoSendsOnFaders() const override { return mNoSendsOnFaders; }
    // Answers true for every pair. A pair without an entry gets a default sRoute, so a test that
    // wants highlights has to fill mRoutes for exactly that channel and mix.
    bool GetRoute(QObject* channel, QObject* mix, sRoute& route) const override
    {
        auto it = mRoutes.find({channel, mix});
        route = it == mRoutes.end() ? sRoute{} : it->second;
        return true;
    }
    int GetStripType(QObject* channel) const override
    {
        // A channel that was never given a type, or a null one, reads as type 0.
        auto it = mTypes.find(channel);
        return it == mTypes.end() ? 0 : it->second;
    }
    UWORD GetCurrentSceneNumber() const override { return mCurrentScene; }
    UWORD GetGoSceneNumber() const override { return mGoScene; }
    // QMap::value gives an empty name for a number that has none and, unlike operator[], adds no
    // entry.
    QString GetSceneName(UWORD number) const override { return mSceneNames.value(number); }

    // A channel of the given strip type, owned by the model.
    QObject* NewChannel(int type)
    {
        // The model is the parent, so the channel lives until the model is deleted. Pointers to it
        // must not be used after the next call of the fixture's Model or after the test's
        // teardown.
        auto* channel = new QObject(this);
        mTypes[channel] = type;
        return channel;
    }
    cKeyedChannel* NewKeyedChannel(int type)
    {
        auto* channel = new cKeyedChannel(this);
        mTypes[channel] = type;
        return channel;
    }

    // Public so that a test can replace the whole hardware description between Model and Build.
    cSurfaceHardwareDiscoveryBase mHardware;
    // Keys are bank, layer and strip, with layer and strip counted from 0 and the strip counted
    // within its bank: {eBankMiddle, 4, 2} is the third strip of the middle bank on its fifth
    // layer.
    std::map<std::tuple<int, int, int>, QObject*> mAssigned;
    std::map<std::tuple<int, int, int>, QObject*> mTabTargets;
    // The key is the channel first and the mix second; the reversed pair is another route.
    std::map<std::pair<QObject*, QObject*>, sRoute> mRoutes;
    std::map<QObject*, int> mTypes;
    std::vector<QObject*> mSelected;
    mutable int mTabQueries = 0;
    QObject* mMix = nullptr;
    bool mNoSendsOnFaders = false;
    UWORD mCurrentScene = 0;
    UWORD mGoScene = 0;
    QMap<UWORD, QString> mSceneNames;
};

// Each test installs a model with Model, then creates the back end with Build, which reads the
// model as it is at that moment. Values the back end should start with therefore go into the model
// between the two calls. Bank and Strip need a built back end.
class SurfaceQmlBackEndTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        DrainLinks();
    }
    // The order matters: the back end goes while its model still exists, the links are dropped
    // before the probes they may join, and the model stops being the current one before it is
    // deleted.
    void DestroyObjects() override
    {
        mBackEnd.reset();
        DrainLinks();
        mProbes.clear();
        cSurfaceQmlModel::SetCurrent(nullptr);
        mModel.reset();
    }

    // Delaying again with nothing held and the builder empty, as at start.
    static void DrainLinks()
    {
        // Processing comes first because it hands the held links to the builder; the abort then
        // empties the builder. In the other order the links just handed over would stay there. The
        // reset starts the holding again for the next back end.
        cQmlAssignmentsUtility::ProcessDelayedAssignments();
        gSystemBuilder->AbortAllLinksAndExitbusy();
        cQmlAssignmentsUtility::ResetDelayedAssignments();
    }

    // Deletes the previous model together with its channels, so a test that already has a back end
    // resets it before calling this. The returned reference is valid until the next call.
    cTestSurfaceModel& Model(eUnitType type = eUnitTypeMavrelSurface)
    {
        mModel = std::make_unique<cTestSurfaceModel>(type);
        cSurfaceQmlModel::SetCurrent(mModel.get());
        return *mModel;
    }
    cSurfaceQmlBackEnd& Build()
    {
        // The old back end is destroyed before the new one is constructed; assigning alone would
        // construct first and have both alive for a moment. It also lets the new one read settings
        // the old one has finished writing.
        mBackEnd.reset();
        SyscallMessagesPollLock();
        mBackEnd = std::make_unique<cSurfaceQmlBackEnd>();
        SyscallMessagesPollUnLock();
        return *mBackEnd;
    }
    // Takes the position in the list, counted from 0, not the bank number. On the Kestrow surface
    // Bank(1) is the bank with number 3.
    cSurfaceQmlBank* Bank(int index) const { return mBackEnd->GetBankList()->at(index); }
    // Both arguments are list positions. On the Lindaro surface Strip(1, 1) is surface strip 14:
    // twelve strips in the first bank, then the second strip of the next.
    cSurfaceQmlStrip* Strip(int bank, int strip) const { return Bank(bank)->GetChannelStripList()->at(strip); }
    // Puts a bank on a layer as the surface's layer state would.
    static void SetLayer(cSurfaceQmlBank* bank, int layer)
    {
        // Writes every layer switch, not just the wanted one, so exactly one stays on whatever was
        // pressed before. A layer outside the list turns all of them off.
        for (int i = 0; i < bank->GetLayerSwitchDrivers()->count(); ++i)
            bank->GetLayerSwitchDrivers()->at(i)->SetValue(i == layer ? 1 : 0);
    }
    // Passing -1 matches no strip and so clears every select switch, which the Tab cases use for
    // "no strip selected".
    static void SelectStrip(cSurfaceQmlBank* bank, int strip)
    {
        for (int i = 0; i < bank->GetChannelStripList()->count(); ++i)
            bank->GetChannelStripList()->at(i)->GetSelSwitchDriver()->SetValue(i == strip ? 1 : 0);
    }
    cProbeNetObject* Probe(const char* name)
    {
        // The vector holds owning pointers, so the address returned here stays valid when later
        // probes make the vector grow. The probe lives until DestroyObjects.
        mProbes.push_back(std::make_unique<cProbeNetObject>(name, 8));
        return mProbes.back().get();
    }

    std::unique_ptr<cTestSurfaceModel> mModel;
    std::unique_ptr<cSurfaceQmlBackEnd> mBackEnd;
    std::vector<std::unique_ptr<cProbeNetObject>> mProbes;
};

TEST_F(SurfaceQmlBackEndTest, BanksStripsAndSoftKeysFollowTheSurfaceModel)
{
    // The three vectors run in step, one entry for each bank in list order.
    struct sCase {
        eUnitType mType;
        std::vector<int> mStrips;
        std::vector<int> mFirstStripNumbers;
        std::vector<int> mBankNumbers;
    };
    // Strip numbers run on across the banks while bank numbers may skip: Kestrow's second bank
    // starts at strip 1 + 12 = 13 but is bank 3. Lindaro's third starts at 13 + 8 = 21.
    const sCase cases[] = {
        {eUnitTypeKestrowSurface, {12, 8}, {1, 13}, {1, 3}},
        {eUnitTypeLindaroSurface, {12, 8, 8}, {1, 13, 21}, {1, 2, 3}},
        {eUnitTypeMavrelSurface, {12, 12, 12}, {1, 13, 25}, {1, 2, 3}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(int(c.mType));
        // Has to precede Model, which deletes the model this back end was built on. On the first
        // round there is no back end yet and the reset does nothing.
        mBackEnd.reset();
        DrainLinks();
        Model(c.mType);
        Build();
        const auto* banks = mBackEnd->GetBankList();
        ASSERT_EQ(banks->count(), int(c.mStrips.size()));
        for (int b = 0; b < banks->count(); ++b) {
            const cSurfaceQmlBank* bank = banks->at(b);
            EXPECT_EQ(bank->GetBankNumber(), c.mBankNumbers[b]);
            ASSERT_EQ(bank->GetChannelStripList()->count(), c.mStrips[b]);
            EXPECT_EQ(bank->GetLayerSwitchDrivers()->count(), 6);
            EXPECT_EQ(bank->GetPeakLEDDrivers()->count(), 6);
            // The name uses the bank number and a layer counted from 1, so index 5 of Kestrow's
            // second bank is "Fader Bank 3 Layer 6 Switch".
            EXPECT_EQ(bank->GetLayerSwitchDrivers()->at(5)->GetNetObjectName(),
                      QString("Editor Qml Control Surface Fader Bank %1 Layer 6 Switch").arg(c.mBankNumbers[b]));
            for (int i = 0; i < c.mStrips[b]; ++i) {
                const cSurfaceQmlStrip* strip = bank->GetChannelStripList()->at(i);
                // For Lindaro's third bank the last strip has i = 7 and therefore number 21 + 7 =
                // 28, while its index in the bank stays 7.
                EXPECT_EQ(strip->GetStripNumber(), c.mFirstStripNumbers[b] + i);
                EXPECT_EQ(strip->GetBankNumber(), c.mBankNumbers[b]);
                EXPECT_EQ(strip->GetStripIndexInBank(), i);
            }
        }
        const auto* switches = mBackEnd->GetSoftkeySwitchDriverList();
        const auto* leds = mBackEnd->GetSoftkeyLedDriverList();
        // The number of soft keys is the same for all three surface models, whatever their banks.
        // Both counts are asserted because the checks below index into the lists.
        ASSERT_EQ(switches->count(), 26);
        ASSERT_EQ(leds->count(), 26);
        EXPECT_EQ(switches->at(0)->property("netObjectName").toString(), "Editor Qml Control Surface Soft Key 1 Switch");
        EXPECT_EQ(leds->at(25)->GetNetObjectName(), "Editor Qml Control Surface Soft Key 26 Led");
    }
}

TEST_F(SurfaceQmlBackEndTest, AModelTakenDownIsNoLongerTheOneThePictureAsks)
{
    // Kept as an address to compare with; it is not dereferenced once the model is gone.
    const cSurfaceQmlModel* gone = &Model(eUnitTypeMavrelSurface);
    EXPECT_EQ(cSurfaceQmlModel::Current(), gone);
    mModel.reset();
    // The program's own model answers again, not the one that has gone.
    cSurfaceQmlModel* current = cSurfaceQmlModel::Current();
    // Stops the test here on null, as the calls below go through this pointer.
    ASSERT_NE(current, nullptr);
    ASSERT_NE(current, gone);
    // Without a channel model: no layer, no channel on a strip, no route to highlight.
    EXPECT_EQ(current->GetBankLayer(eBankLeft), -1);
    EXPECT_EQ(current->GetAssignedChannel(eBankMiddle, 0, 3), nullptr);
    cSurfaceQmlModel::sRoute route;
    QObject channel;
    EXPECT_FALSE(current->GetRoute(&channel, &channel, route));
    EXPECT_EQ(current, cSurfaceQmlModel::Current());
    // Another model installed in its place stays installed when an older one goes.
    cTestSurfaceModel& second = Model(eUnitTypeMavrelSurface);
    {
        // The test does not pass this one to SetCurrent. Its destructor runs at the closing brace
        // and must leave the current model alone unless it is itself the current one.
        cTestSurfaceModel older(eUnitTypeMavrelSurface);
    }
    EXPECT_EQ(cSurfaceQmlModel::Current(), &second);
}

TEST_F(SurfaceQmlBackEndTest, EveryStripDriverIsNamedAndLinkedToItsSurfaceControl)
{
    Model(eUnitTypeLindaroSurface);
    Build();
    // Strip 2 of the middle bank is strip 14 of the surface.
    const cSurfaceQmlStrip* strip = Strip(1, 1);
    // Each pair is the driver's name and the name expected. Two numberings occur: "Bank 2 Channel
    // 1" uses the bank number and the strip's index from 0, while "Channel 14" uses the
    // surface-wide strip number, 12 + 1 + 1.
    const std::vector<std::pair<QString, QString>> drivers = {
        {strip->GetPrePostSwitchDriver()->property("netObjectName").toString(),
         "Editor Qml Control Surface Bank 2 Channel 1 PrePost Switch"},
        {strip->GetPrePostLEDDriver()->GetNetObjectName(), "Editor Qml Control Surface Bank 2 Channel 1 PrePost LED"},
        {strip->GetPrePostModeDriver()->GetNetObjectName(), "Editor Qml Control Surface Bank 2 Channel 1 PrePost Mode"},
        {strip->GetOnSwitchDriver()->property("netObjectName").toString(),
         "Editor Qml Control Surface Bank 2 Channel 1 On Switch"},
        {strip->GetOnLEDDriver()->GetNetObjectName(), "Editor Qml Control Surface Bank 2 Channel 1 On LED"},
        {strip->GetOnModeDriver()->GetNetObjectName(), "Editor Qml Control Surface Bank 2 Channel 1 On Mode"},
        {strip->GetMuteSwitchDriver()->GetNetObjectName(), "Editor Qml Control Surface Channel 14 Mute Switch"},
        {strip->GetDcaMuteLEDDriver()->GetNetObjectName(), "Editor Qml Control Surface Channel 14 DCA Mute LED"},
        {strip->GetSelSwitchDriver()->GetNetObjectName(), "Editor Qml Control Surface Channel 14 Select Switch"},
        {strip->GetMixSwitchDriver()->GetNetObjectName(), "Editor Qml Control Surface Channel 14 Mix Switch"},
        {strip->GetPaflSwitchDriver()->GetNetObjectName(), "Editor Qml Control Surface Channel 14 PAFL Switch"},
        {strip->GetChannelNameDriver()->GetNetObjectName(),
         "Editor Qml Control Surface Bank 2 Channel 1 Channel Name"},
        {strip->GetChannelColorDriver()->GetNetObjectName(),
         "Editor Qml Control Surface Bank 2 Channel 1 Channel Color"},
        {strip->GetChannelTypeDriver()->GetNetObjectName(), "Editor Qml Control Surface Bank 2 Channel 1 Type Name"},
        {strip->GetFaderDriver()->GetNetObjectName(), "Editor Qml Control Surface Motor Fader 14"},
        {strip->GetChannelMeterDriver()->GetNetObjectName(), "Editor Qml Control Surface Channel Meter 14"},
        {strip->GetChannelGRMeterDriver()->GetNetObjectName(), "Editor Qml Control Surface Channel GR Meter 14"},
        {strip->GetChannelGateActiveLEDDriver()->GetNetObjectName(),
         "Editor Qml Control Surface Channel Gate Active LED 14"},
        {strip->GetChannelPeakLEDDriver()->GetNetObjectName(),
         "Editor Qml Control Surface Bank 2 Channel 1 Channel Peak"},
    };
    ASSERT_EQ(drivers.size(), 19u);
    // Gathers both ends of every held link, since a strip's driver may be the source or the
    // destination. Being a set, it counts a name as 0 or 1 however many links mention it.
    std::set<QString> destinations;
    for (const auto& command : cQmlAssignmentsUtility::GetDelayedAssignments()) {
        destinations.insert(QString::fromLatin1(command.mDestinationPath));
        destinations.insert(QString::fromLatin1(command.mSourcePath));
    }
    for (const auto& driver : drivers) {
        EXPECT_EQ(driver.first, driver.second);
        // Each driver's object takes part in a held link.
        EXPECT_EQ(destinations.count(driver.second), 1u) << driver.second.toStdString();
    }

    // Once the window has loaded, the links are made: the surface's fader
    // range and position reach the strip, and a move of the strip's fader
    // reaches the surface once.
    cProbeNetObject* surfaceFader = Probe("Control Surface Motor Fader 14");
    // Range and position are in place before any link is made, so the 0x4000 the strip shows later
    // can only have come through linking.
    surfaceFader->SetParameter(0x1002, {0x00, 0x00, 0xFF, 0xFF, 0x00}, false);
    surfaceFader->SetParameter(0x1000, Word(0x4000), false);
    cProbeNetObject* surfaceMute = Probe("Control Surface Channel 14 Mute Switch");
    surfaceMute->SetParameter(0x1000, {1}, false);
    // Only the links of those two controls: the rest of the surface is absent.
    const std::vector<sParameterLinkingCommand> held = cQmlAssignmentsUtility::GetDelayedAssignments();
    DrainLinks();
    // Whatever the dropped links had asked for is answered before the new
    // links start.
    Pump();
    // Counts the links handed over, so that a renamed control, which would match nothing, fails at
    // the count below and not as a puzzling value later.
    int handed = 0;
    for (const sParameterLinkingCommand& command : held) {
        // A link is picked by its source alone: the two surface controls are the sources, the
        // strip's drivers the destinations.
        const QString source = QString::fromLatin1(command.mSourcePath);
        if (source == "Control Surface Motor Fader 14" || source == "Control Surface Channel 14 Mute Switch") {
            gSystemBuilder->AddLinkCommandToList(command, command.mBidirectional != 0);
            ++handed;
        }
    }
    // Two controls, but three links start at them.
    EXPECT_EQ(handed, 3);
    LinkAll();
    Tick(2);
    EXPECT_EQ(strip->GetFaderDriver()->GetNetworkValue(), 0x4000);
    EXPECT_TRUE(strip->GetMuteSwitchDriver()->GetValue());

    // Forgets what linking itself sent to the probe, so that only the move made next is counted.
    surfaceFader->ClearReceived();
    strip->GetFaderDriver()->SetNetworkValue(0x6000);
    Tick(3);
    std::vector<std::vector<UBYTE>> moves;
    for (const auto& data : surfaceFader->DataReceivedWithMethod(0x1000))
        moves.push_back(data);
    // A repeated send, or a value coming back round through the links, would show as a second
    // entry. Asserted because the next line reads the first.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], Word(0x6000));
}

TEST_F(SurfaceQmlBackEndTest, BankChoiceIsKeptAcrossStartsAndABadIndexSelectsNone)
{
    Model(eUnitTypeLindaroSurface);
    Build();
    EXPECT_EQ(mBackEnd->GetSelectedBank(), nullptr);
    EXPECT_FALSE(mBackEnd->GetSelectedBankVisible());

    cEmissions bankChanged(mBackEnd.get(), &cSurfaceQmlBackEnd::selectedBankChanged);
    cEmissions visibleChanged(mBackEnd.get(), &cSurfaceQmlBackEnd::selectedBankVisibleChanged);
    // The second, identical call must announce nothing, hence a count of 1 and not 2; the visible
    // flag is tested in the same way.
    mBackEnd->setSelectedBank(Bank(1));
    mBackEnd->setSelectedBank(Bank(1));
    mBackEnd->setSelectedBankVisible(true);
    mBackEnd->setSelectedBankVisible(true);
    EXPECT_EQ(bankChanged.count(), 1);
    EXPECT_EQ(visibleChanged.count(), 1);
    mBackEnd.reset();
    {
        QSettings settings;
        EXPECT_EQ(settings.value("SelectedBankIndex").toInt(), 1);
        EXPECT_TRUE(settings.value("SelectedBankVisible").toBool());
    }
    DrainLinks();
    Build();
    // Bank(1) is a different object now than before the restart. What survives is the index 1,
    // which the new back end turns into its own bank.
    EXPECT_EQ(mBackEnd->GetSelectedBank(), Bank(1));
    EXPECT_TRUE(mBackEnd->GetSelectedBankVisible());

    // A model with fewer banks than the stored index: no bank, the visible
    // flag still as stored.
    mBackEnd.reset();
    // Written after the back end has gone, so nothing it stores can overwrite the value. Kestrow
    // has two banks, at indexes 0 and 1, so 2 points past them.
    QSettings().setValue("SelectedBankIndex", 2);
    DrainLinks();
    Model(eUnitTypeKestrowSurface);
    Build();
    EXPECT_EQ(mBackEnd->GetSelectedBank(), nullptr);
    EXPECT_TRUE(mBackEnd->GetSelectedBankVisible());

    // The enlarged bank hidden again is kept hidden.
    mBackEnd->setSelectedBankVisible(false);
    mBackEnd.reset();
    // Having no selected bank is stored as -1. The index 2 that did not fit is replaced and does
    // not return at the next start.
    EXPECT_EQ(QSettings().value("SelectedBankIndex").toInt(), -1);
    EXPECT_FALSE(QSettings().value("SelectedBankVisible").toBool());

    // An index one past the last bank selects none.
    DrainLinks();
    Build();
    // Taken while the back end still exists. With Kestrow's two banks this is 2, the smallest
    // index that is too large, which a bounds check off by one would accept.
    const int banks = mBackEnd->GetBankList()->count();
    mBackEnd.reset();
    QSettings().setValue("SelectedBankIndex", banks);
    DrainLinks();
    Build();
    EXPECT_EQ(mBackEnd->GetSelectedBank(), nullptr);
}

TEST_F(SurfaceQmlBackEndTest, TabWalksStripsAndLayersSkippingStripsWithoutATarget)
{
    cTestSurfaceModel& model = Model(eUnitTypeMavrelSurface);
    // A channel of its own on every strip of every layer of the left bank,
    // except strips 5 and 6 (indexes 4, 5) of layer B.
    std::map<QObject*, std::pair<int, int>> positions;
    // Fills 6 * 12 - 2 = 70 targets. Every one is a separate channel, so the channel Tab selects
    // tells its layer and strip without doubt.
    for (int layer = 0; layer < 6; ++layer) {
        for (int strip = 0; strip < 12; ++strip) {
            if (layer == 1 && (strip == 4 || strip == 5))
                continue;
            QObject* channel = model.NewChannel(eInputChannelStrip);
            model.mTabTargets[{eBankLeft, layer, strip}] = channel;
            positions[channel] = {layer, strip};
        }
    }
    Build();

    struct sCase {
        const char* mWhat;
        bool mForward;
        int mLayer;
        int mSelectedStrip; // -1: none
        int mExpectedLayer;
        int mExpectedStrip;
    };
    // Layers A to F are 0 to 5. In the skipping cases strips 4 and 5 of layer 1 have no target:
    // forward from 3 the walk asks 4, 5 and then 6, and backwards from 6 it asks 5, 4 and then 3.
    const sCase cases[] = {
        {"next strip", true, 0, 2, 0, 3},
        {"last strip to the first of the next layer", true, 0, 11, 1, 0},
        {"layer F wraps to A", true, 5, 11, 0, 0},
        {"back from the first strip to the last of the previous layer", false, 1, 0, 0, 11},
        {"back from layer A wraps to F", false, 0, 0, 5, 11},
        {"strips without a target are skipped", true, 1, 3, 1, 6},
        {"skipped backwards too", false, 1, 6, 1, 3},
        {"no strip selected: the first of the layer", true, 2, -1, 2, 0},
        {"no strip selected, backwards: the last of the layer", false, 2, -1, 2, 11},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        mBackEnd->setSelectedBank(Bank(0));
        // Set again for each case, because the previous Tab pressed a layer key and would
        // otherwise decide where this one starts.
        SetLayer(Bank(0), c.mLayer);
        SelectStrip(Bank(0), c.mSelectedStrip);
        model.mSelected.clear();
        if (c.mForward)
            mBackEnd->tabPressed();
        else
            mBackEnd->backTabPressed();
        // One Tab selects one channel. The strips passed over on the way must not be selected.
        ASSERT_EQ(model.mSelected.size(), 1u);
        EXPECT_EQ(positions[model.mSelected[0]], std::make_pair(c.mExpectedLayer, c.mExpectedStrip));
        // The target's layer key is pressed, so the surface shows that layer.
        EXPECT_TRUE(Bank(0)->GetLayerSwitchDrivers()->at(c.mExpectedLayer)->GetValue());
        EXPECT_EQ(mBackEnd->GetTabForward(), c.mForward);
    }
}

TEST_F(SurfaceQmlBackEndTest, TabWithoutBankOrTargetSelectsTheFirstBankOrDoesNothing)
{
    cTestSurfaceModel& model = Model(eUnitTypeKestrowSurface);
    Build();
    cEmissions bankChanged(mBackEnd.get(), &cSurfaceQmlBackEnd::selectedBankChanged);
    mBackEnd->tabPressed();
    // With no bank chosen, Tab falls back to the first one, yet does not make the enlarged bank
    // visible.
    EXPECT_EQ(mBackEnd->GetSelectedBank(), Bank(0));
    EXPECT_FALSE(mBackEnd->GetSelectedBankVisible());
    EXPECT_EQ(bankChanged.count(), 1);
    // No target anywhere: all six layers asked once each strip, nothing selected.
    EXPECT_EQ(model.mTabQueries, 6 * 12);
    EXPECT_TRUE(model.mSelected.empty());

    // A surface without banks: nothing at all.
    mBackEnd.reset();
    DrainLinks();
    cTestSurfaceModel& none = Model(eUnitTypeNone);
    // Replaces the hardware on which the model's constructor has already set a type with a freshly
    // made one. It has to happen before Build, which creates the banks.
    none.mHardware = cSurfaceHardwareDiscoveryBase();
    Build();
    mBackEnd->backTabPressed();
    EXPECT_EQ(mBackEnd->GetSelectedBank(), nullptr);
    EXPECT_EQ(none.mTabQueries, 0);
    // Nor soft keys, which would have no surface to link to.
    EXPECT_EQ(mBackEnd->GetSoftkeySwitchDriverList()->count(), 0);
    // DrainLinks emptied the held list before this Build, so a link found here could only come
    // from the new back end.
    EXPECT_TRUE(cQmlAssignmentsUtility::GetDelayedAssignments().empty());
}

TEST_F(SurfaceQmlBackEndTest, LayerKeysStepAndWrapAndLayerReportsGiveStripsTheirChannels)
{
    cTestSurfaceModel& model = Model(eUnitTypeLindaroSurface);
    Build();
    cSurfaceQmlBank* middle = Bank(1);
    // The index is unsigned, and all bits set stands for no current layer. Stepping from there
    // must press no key, as the loop below checks.
    EXPECT_EQ(middle->GetCurrentLayerIndex(), ~0u);
    middle->changeCurrentLayerToNext(true);
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(middle->GetLayerSwitchDrivers()->at(i)->GetValue());

    // Start layer, argument, expected layer. Passing true moves to the lower index, 2 to 1, and
    // wraps from 0 to 5; passing false moves up, 2 to 3, and wraps from 5 to 0.
    const std::tuple<int, bool, int> steps[] = {{2, true, 1}, {2, false, 3}, {0, true, 5}, {5, false, 0}};
    for (const auto& step : steps) {
        SetLayer(middle, std::get<0>(step));
        middle->GetLayerSwitchDrivers()->at(std::get<0>(step))->SetValue(1);
        middle->changeCurrentLayerToNext(std::get<1>(step));
        EXPECT_TRUE(middle->GetLayerSwitchDrivers()->at(std::get<2>(step))->GetValue())
            << std::get<0>(step) << " " << std::get<1>(step);
    }

    QObject* first = model.NewChannel(eInputChannelStrip);
    QObject* third = model.NewChannel(eInputChannelStrip);
    // Entered before the layer report is emitted, since the strips look their channels up when the
    // report arrives.
    model.mAssigned[{eBankMiddle, 4, 0}] = first;
    model.mAssigned[{eBankMiddle, 4, 2}] = third;
    emit model.BankSwitcherLayerChange(eBankRight, 4);
    // The report was for the right bank. The middle bank's strip stays empty although a channel is
    // assigned to it on that same layer 4.
    EXPECT_EQ(Strip(1, 0)->GetChannel(), nullptr);
    emit model.BankSwitcherLayerChange(eBankMiddle, 4);
    EXPECT_EQ(Strip(1, 0)->GetChannel(), first);
    EXPECT_EQ(Strip(1, 1)->GetChannel(), nullptr);
    EXPECT_EQ(Strip(1, 2)->GetChannel(), third);
    // The right bank was reported on layer 4 too, but nothing is assigned to it there, so its
    // strip has no channel.
    EXPECT_EQ(Strip(2, 0)->GetChannel(), nullptr);
}

TEST_F(SurfaceQmlBackEndTest, StripHighlightsFollowChannelMixRouteAndNoSendsOnFaders)
{
    cTestSurfaceModel& model = Model(eUnitTypeKestrowSurface);
    QObject* input = model.NewChannel(eInputChannelStrip);
    QObject* mainChannel = model.NewChannel(eMainChannelStrip);
    QObject* matrix = model.NewChannel(eStereoMatrixChannelStrip);
    QObject* dca = model.NewChannel(eDCAChannelStrip);
    QObject* wedge = model.NewChannel(eMonoWedgeChannelStrip);
    QObject* aux = model.NewChannel(eMonoAuxChannelStrip);
    QObject* group = model.NewChannel(eStereoGroupChannelStrip);
    QObject* matrixMix = model.NewChannel(eMonoMatrixChannelStrip);
    QObject* iem = model.NewChannel(eStereoIEMChannelStrip);
    QObject* stereoAux = model.NewChannel(eStereoAuxChannelStrip);
    QObject* monoGroup = model.NewChannel(eMonoGroupChannelStrip);
    // Every pair gets a route with both values set, so a highlight that stays off in the cases
    // below is due to the kinds of channel and mix and not to an absent route.
    for (QObject* s : {input, mainChannel, matrix, dca, wedge, iem})
        for (QObject* m : {aux, group, mainChannel, matrixMix, stereoAux, monoGroup})
            model.mRoutes[{s, m}] = {0x2000, 0x2001};
    // Overrides one pair from the loop. With the first value 0 the level highlight stays and only
    // the pre/post highlight goes, as the last case expects.
    model.mRoutes[{input, matrixMix}] = {0, 0x2001};
    Build();
    cSurfaceQmlStrip* strip = Strip(0, 0);

    struct sCase {
        const char* mWhat;
        QObject* mChannel;
        QObject* mMix;
        bool mLevel;
        bool mPrePostOn;
    };
    // In these cases a main mix highlights nothing, a main channel highlights for an aux but not
    // for a group, and a matrix highlights for a matrix but not for an aux or group. DCA, wedge
    // and IEM strips show the level only.
    const sCase cases[] = {
        {"input to aux", input, aux, true, true},
        {"no mix", input, nullptr, false, false},
        {"no channel", nullptr, aux, false, false},
        {"main mix selected", input, mainChannel, false, false},
        {"main to a group", mainChannel, group, false, false},
        {"main to an aux", mainChannel, aux, true, true},
        {"matrix to an aux", matrix, aux, false, false},
        {"matrix to a group", matrix, group, false, false},
        {"matrix to a stereo aux", matrix, stereoAux, false, false},
        {"main to a mono group", mainChannel, monoGroup, false, false},
        {"matrix to a matrix", matrix, matrixMix, true, true},
        {"DCA never pre/post", dca, aux, true, false},
        {"monitor never pre/post", wedge, aux, true, false},
        {"IEM never pre/post", iem, aux, true, false},
        {"route without a key parameter", input, matrixMix, true, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        strip->SetChannel(c.mChannel);
        strip->ChangeMixChannel(c.mMix);
        EXPECT_EQ(strip->GetHighlightLevel(), c.mLevel);
        EXPECT_EQ(strip->GetHighlightPrePostOn(), c.mPrePostOn);
    }

    strip->SetChannel(input);
    strip->ChangeMixChannel(aux);
    // Created after the strip has its channel and mix, so the changes of the setup are not
    // counted.
    cEmissions mixChanged(strip, &cSurfaceQmlStrip::mixChannelChanged);
    cEmissions levelChanged(strip, &cSurfaceQmlStrip::highlightLevelChanged);
    strip->ChangeMixChannel(aux);
    EXPECT_EQ(mixChanged.count(), 0);
    // Set before the signal, which carries no value: the strip has to ask the model. Only the
    // level highlight goes off; pre/post stays on.
    model.mNoSendsOnFaders = true;
    emit model.NoSendsOnFadersChanged();
    EXPECT_FALSE(strip->GetHighlightLevel());
    EXPECT_TRUE(strip->GetHighlightPrePostOn());
    EXPECT_EQ(levelChanged.count(), 1);
    // The same signal with nothing changed. The strip works out the same level again and must not
    // announce it.
    emit model.NoSendsOnFadersChanged();
    EXPECT_EQ(levelChanged.count(), 1);

    // A new mix reaches every strip through the model's signal.
    emit model.MixChannelChanged(mainChannel);
    // The last strip of the second bank, surface strip 13 + 7 = 20, which this test has not
    // touched directly.
    EXPECT_EQ(Strip(1, 7)->GetMixChannel(), mainChannel);
}

// A channel can change its strip key while shown (an aux becoming a group of
// the same number): the strip's highlights follow the new kind, for the
// channel it shows and for the selected mix alike, and a channel it no
// longer shows moves nothing.
TEST_F(SurfaceQmlBackEndTest, HighlightsFollowAStripKeyChangeOfTheShownChannelAndOfTheMix)
{
    cTestSurfaceModel& model = Model(eUnitTypeKestrowSurface);
    cKeyedChannel* shown = model.NewKeyedChannel(eInputChannelStrip);
    cKeyedChannel* mix = model.NewKeyedChannel(eMonoAuxChannelStrip);
    QObject* other = model.NewChannel(eInputChannelStrip);
    // The cast gives both list elements one type; without it the braced list could not be deduced.
    // Both channels get the same route, so later differences come from the strip type.
    for (QObject* s : {static_cast<QObject*>(shown), other})
        model.mRoutes[{s, mix}] = {0x2000, 0x2001};
    Build();
    cSurfaceQmlStrip* strip = Strip(0, 2);
    strip->SetChannel(shown);
    strip->ChangeMixChannel(mix);
    // Both highlights have to be on at the start, or finding them off after the type change would
    // prove nothing.
    ASSERT_TRUE(strip->GetHighlightLevel());
    ASSERT_TRUE(strip->GetHighlightPrePostOn());

    // The shown channel becomes a matrix: no sends to an aux.
    model.mTypes[shown] = eStereoMatrixChannelStrip;
    emit shown->ChannelStripKeyChanged();
    EXPECT_FALSE(strip->GetHighlightLevel());
    EXPECT_FALSE(strip->GetHighlightPrePostOn());
    model.mTypes[shown] = eInputChannelStrip;
    emit shown->ChannelStripKeyChanged();
    EXPECT_TRUE(strip->GetHighlightLevel());

    // The mix becomes the main: no highlights, and the mix is announced again.
    cEmissions mixChanged(strip, &cSurfaceQmlStrip::mixChannelChanged);
    model.mTypes[mix] = eMainChannelStrip;
    emit mix->ChannelStripKeyChanged();
    EXPECT_FALSE(strip->GetHighlightLevel());
    EXPECT_FALSE(strip->GetHighlightPrePostOn());
    // The mix is still the same object, so this differs from setting the same mix again, which is
    // silent: a changed kind is announced once even though the pointer is not new.
    EXPECT_EQ(mixChanged.count(), 1);
    model.mTypes[mix] = eMonoAuxChannelStrip;
    emit mix->ChannelStripKeyChanged();
    EXPECT_TRUE(strip->GetHighlightLevel());

    // Once the strip shows another channel and another mix, the old ones'
    // changes are not followed.
    QObject* otherMix = model.NewChannel(eMonoAuxChannelStrip);
    // The new pair needs a route of its own, otherwise its highlights would be off and the checks
    // at the end could not hold.
    model.mRoutes[{other, otherMix}] = {0x2000, 0x2001};
    strip->SetChannel(other);
    strip->ChangeMixChannel(otherMix);
    // Created after the switch to the new mix, which makes an announcement itself. From here on
    // any count comes from a channel the strip should have let go.
    cEmissions afterMove(strip, &cSurfaceQmlStrip::mixChannelChanged);
    model.mTypes[shown] = eStereoMatrixChannelStrip;
    emit shown->ChannelStripKeyChanged();
    emit mix->ChannelStripKeyChanged();
    EXPECT_TRUE(strip->GetHighlightLevel());
    EXPECT_TRUE(strip->GetHighlightPrePostOn());
    EXPECT_EQ(afterMove.count(), 0);
}

TEST_F(SurfaceQmlBackEndTest, TypeNameIsAnnouncedOnEveryTypeChange)
{
    Model(eUnitTypeKestrowSurface);
    Build();
    cSurfaceQmlStrip* strip = Strip(0, 3);
    cEmissions typeName(strip, &cSurfaceQmlStrip::channelTypeNameChanged);
    // The type is written to the driver as the surface would send it; Pump then lets the change
    // reach the strip before its name is read.
    strip->GetChannelTypeDriver()->WriteSwitch(eMonoGroupChannelStrip);
    Pump();
    const QString group = strip->GetChannelTypeName();
    EXPECT_FALSE(group.isEmpty());
    strip->GetChannelTypeDriver()->WriteSwitch(eStereoGroupChannelStrip);
    Pump();
    // Mono and stereo group share one name, yet the signal is expected twice: it follows the
    // change of type, not a change of the text.
    EXPECT_EQ(strip->GetChannelTypeName(), group);
    EXPECT_EQ(typeName.count(), 2);
}

TEST_F(SurfaceQmlBackEndTest, SceneNamesFollowTheSceneNumbersAndHeaders)
{
    cTestSurfaceModel& model = Model(eUnitTypeKestrowSurface);
    // Numbers and names are set before Build, so the first names are there without any signal from
    // the model.
    model.mCurrentScene = 3;
    model.mGoScene = 4;
    model.mSceneNames = {{3, "Verse"}, {4, "Chorus"}, {5, "Bridge"}};
    Build();
    EXPECT_EQ(mBackEnd->GetCurrentSceneName(), "Verse");
    EXPECT_EQ(mBackEnd->GetGoSceneName(), "Chorus");

    cEmissions current(mBackEnd.get(), &cSurfaceQmlBackEnd::currentSceneNameChanged);
    cEmissions go(mBackEnd.get(), &cSurfaceQmlBackEnd::goSceneNameChanged);
    // The name changes while the number stays 3. Reporting the same numbers again does not fetch
    // it, so "Verse" remains until the header of scene 3 is reported as changed.
    model.mSceneNames[3] = "Verse 2";
    emit model.SceneIndexesChanged(0, 3, 0, 4);
    Pump();
    EXPECT_EQ(current.count(), 0);
    EXPECT_EQ(mBackEnd->GetCurrentSceneName(), "Verse");
    emit model.SceneHeaderChanged(3);
    Pump();
    EXPECT_EQ(current.count(), 1);
    EXPECT_EQ(mBackEnd->GetCurrentSceneName(), "Verse 2");
    emit model.SceneIndexesChanged(0, 3, 1, 5);
    Pump();
    // Only the step from scene 4 to 5 counts. Neither the repeated numbers nor the changed header
    // of scene 3 concerned the go scene, so they announced nothing for it.
    EXPECT_EQ(go.count(), 1);
    EXPECT_EQ(mBackEnd->GetGoSceneName(), "Bridge");
}

TEST_F(SurfaceQmlBackEndTest, SelectionChangesAreAnnouncedOnceAndClearedAtTheEnd)
{
    cTestSurfaceModel& model = Model(eUnitTypeKestrowSurface);
    Build();
    QObject* channel = model.NewChannel(eInputChannelStrip);
    cEmissions selected(mBackEnd.get(), &cSurfaceQmlBackEnd::selectedChannelChanged);
    cEmissions mix(mBackEnd.get(), &cSurfaceQmlBackEnd::selectedMixChannelChanged);
    emit model.ChannelChanged(channel);
    // The same channel reported a second time; the count of 1 below shows that the repeat is not
    // announced.
    emit model.ChannelChanged(channel);
    emit model.MixChannelChanged(channel);
    EXPECT_EQ(mBackEnd->GetSelectedChannel(), channel);
    EXPECT_EQ(mBackEnd->GetSelectedMixChannel(), channel);
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(mix.count(), 1);
    // The counters outlive the back end on purpose. While it is destroyed it clears both
    // selections and announces each, which takes the counts from 1 to 2.
    mBackEnd.reset();
    EXPECT_EQ(selected.count(), 2);
    EXPECT_EQ(mix.count(), 2);
}

// The header's mix box shows the mix the surface works on from the start: a
// back end made after the mix was chosen takes it at once, and announces
// nothing it did not change.
TEST_F(SurfaceQmlBackEndTest, ABackEndMadeAfterTheMixWasChosenShowsItAtOnce)
{
    cTestSurfaceModel& model = Model(eUnitTypeKestrowSurface);
    QObject* mix = model.NewChannel(eMainChannelStrip);
    // Set in the model without a signal, so the back end can know this mix only by asking for it
    // while it is constructed.
    model.mMix = mix;
    Build();
    EXPECT_EQ(mBackEnd->GetSelectedMixChannel(), mix);
    cEmissions announced(mBackEnd.get(), &cSurfaceQmlBackEnd::selectedMixChannelChanged);
    // Reports the mix the back end already holds, so the selection does not change and nothing may
    // be announced.
    emit model.MixChannelChanged(mix);
    EXPECT_EQ(announced.count(), 0);
    // Without a mix the box stays empty.
    model.mMix = nullptr;
    // Replaces the back end but keeps the model. The mix shown before belonged to the old back end
    // and must not carry over.
    Build();
    EXPECT_EQ(mBackEnd->GetSelectedMixChannel(), nullptr);
}

} // namespace

#include "SurfaceQmlBackEndTest.moc"
