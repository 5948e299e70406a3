// Names for the network layer: plain ASCII straight through, anything else
// through the locale's encoding, so both give what toLocal8Bit gives.
#include "Common/Qt/LocalName.h"

#include <gtest/gtest.h>

TEST(LocalNameTest, GivesTheLocaleBytesWithOrWithoutTheCodec)
{
    const QString names[] = {QString(), QStringLiteral("Editor Qml Control Surface Bank 2 Channel 11 On LED"),
                             QStringLiteral("Surface-7/Channel Left Bank Switcher"),
                             QString::fromUtf8("K\xC3\xBC" "che \xE2\x82\xAC 1"), QString(QChar(0x7F)),
                             QString(QChar(0x80))};
    for (const QString& name : names)
        EXPECT_EQ(LocalName(name), name.toLocal8Bit()) << name.toStdString();
}
