// What one end of a patch hears of the other end's texts: a feeding point's
// new name reaches the points it feeds, a first fed point's new name and any
// fed point's new description reach the feeding point; renames from another
// thread arrive on the points' own thread.
#include "PointManagerFixture.h"

#include <QCoreApplication>

#include <thread>

namespace {

class PointTextForwardingTest : public PointManagerTest
{
protected:
    void Rename(int input, const char* name) { SetName(eInputChannelStrip, input, name); }
};

TEST_F(PointTextForwardingTest, NamesAndDescriptionsCrossThePatch)
{
    // Input 4's direct output feeds local output 5.
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_MIXRACK_LOCAL_OUTPUT, 5, SOURCE_INPUT_DIRECT_OUTPUT, 4);
    cAudioReceivePoint* output = mPoints->GetReceivePoint(TARGET_MIXRACK_LOCAL_OUTPUT, 5);
    QStringList heardByOutput;
    QObject::connect(output, &cAudioReceivePoint::SendPointsParentBasedNameChanged,
                     [&](QString name, cAudioReceivePoint*) { heardByOutput << name; });
    Rename(4, "Kick");
    EXPECT_EQ(heardByOutput, QStringList{"Direct Out - Kick"});
    // A point fed by another source hears nothing of it.
    mPoints->PerformTaskUnassignReceivePoint(TARGET_MIXRACK_LOCAL_OUTPUT, 5);
    heardByOutput.clear();
    Rename(4, "Snare");
    EXPECT_TRUE(heardByOutput.isEmpty());

    // An I/O port input feeds input channel 20 and, after it, local output 7.
    mPoints->PerformTasks(
        {mPoints->CreateTaskSetTargetToHaveSource(TARGET_INPUT_CHANNEL_SOURCE, 20, SOURCE_MIXRACK_IO_PORT_2_INPUT, 9),
         mPoints->CreateTaskSetTargetToHaveSource(TARGET_MIXRACK_LOCAL_OUTPUT, 7, SOURCE_MIXRACK_IO_PORT_2_INPUT, 9)});
    cAudioSendPoint* socket = mPoints->GetSendPoint(SOURCE_MIXRACK_IO_PORT_2_INPUT, 9);
    QStringList firstNames, joined;
    QObject::connect(socket, &cAudioSendPoint::FirstReceivePointsParentBasedNameChanged,
                     [&](QString name, cAudioSendPoint*) { firstNames << name; });
    QObject::connect(socket, &cAudioSendPoint::ConcatenatedReceivePointDescriptionsChanged,
                     [&](QString text, cAudioSendPoint*) { joined << text; });
    Rename(20, "Vox");
    ASSERT_EQ(firstNames.size(), 1);
    EXPECT_TRUE(firstNames[0].startsWith("Vox")) << firstNames[0].toStdString();
    ASSERT_FALSE(joined.isEmpty());
    EXPECT_EQ(joined.last(), socket->GetConcatenatedReceivePointDescriptions());
    EXPECT_TRUE(joined.last().contains("Vox"));
}

TEST_F(PointTextForwardingTest, RenamesFromAnotherThreadArriveOnThePointsThread)
{
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_MIXRACK_LOCAL_OUTPUT, 5, SOURCE_INPUT_DIRECT_OUTPUT, 4);
    cAudioReceivePoint* output = mPoints->GetReceivePoint(TARGET_MIXRACK_LOCAL_OUTPUT, 5);
    QStringList heard;
    bool onOwnThread = true;
    QObject::connect(output, &cAudioReceivePoint::SendPointsParentBasedNameChanged,
                     [&](QString name, cAudioReceivePoint*) {
                         heard << name;
                         onOwnThread = onOwnThread && QThread::currentThread() == output->thread();
                     });
    std::thread renamer([this] { Rename(4, "Kick"); });
    renamer.join();
    EXPECT_TRUE(heard.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(heard, QStringList{"Direct Out - Kick"});
    EXPECT_TRUE(onOwnThread);
}

} // namespace
