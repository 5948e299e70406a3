/*
 * Checks the south display records in their two serialised forms, comma-separated text and a byte
 * message, both of which begin with the view type. The fixture's helpers turn a record into text
 * or bytes and bytes back into a record, so the tests can compare whole records by their
 * serialised form. Reading and writing a message move a position that the caller owns, which lets
 * several records follow one another. Refused input yields a null record, except for an unknown
 * meter bank, which is replaced while the rest of the record is kept. The tests take ownership of
 * the raw pointers they get back.
 */
#include "KRX/KRXCommon/Surface/SouthConfig/SouthConfigData.h"

#include "QZNet/Core/QZNetMessage.h"
#include "support/QZTestFixture.h"

#include <QTextStream>

#include <memory>
#include <vector>

class SouthDisplayDataTest : public cTraceTest
{
protected:
    static QString Text(const cSouthConfigDataBase& config)
    {
        QString out;
        QTextStream stream(&out);
        stream << config;
        stream.flush();
        return out;
    }
    static std::vector<UBYTE> Message(const cSouthConfigDataBase& config)
    {
        // The buffer is sized from the record's own length and the end position is compared with
        // that length, so a field added to only one of CalculateMessageLength and FillMessage
        // shows up here.
        cQZNetMessage message(config.CalculateMessageLength());
        int position = 0;
        config.FillMessage(message, position);
        EXPECT_EQ(position, config.CalculateMessageLength());
        return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
    }
    static std::unique_ptr<cSouthConfigDataBase> FromMessage(const std::vector<UBYTE>& bytes, int& position)
    {
        cQZNetMessage message;
        // For an empty vector the length is 0 and data() may be null; BadMessagesAreRefused sends
        // exactly that.
        message.SetData(bytes.data(), static_cast<UWORD>(bytes.size()));
        return std::unique_ptr<cSouthConfigDataBase>(cSouthConfigDataBase::GetBaseConfigFromMessage(message, position));
    }
};

TEST_F(SouthDisplayDataTest, DefaultRecordsInBothForms)
{
    // The view type comes first in both forms. A meter record adds its bank and two meter points,
    // so 3,0,5,15 is type 3, bank 0 and points 5 and 15. eValuesOnly has nothing after the type,
    // which makes its message a single byte.
    const struct {
        cSouthConfigDataBase::eSouthViewType mType;
        const char* mText;
        std::vector<UBYTE> mBytes;
    } cases[] = {
        {cSouthConfigDataBase::eSeparateGraphs, "0,0,", {0, 0}},
        {cSouthConfigDataBase::eUnifiedGraphs, "1,0,", {1, 0}},
        {cSouthConfigDataBase::eValuesOnly, "2,", {2}},
        {cSouthConfigDataBase::eMeters, "3,0,5,15,", {3, 0, 5, 15}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<cSouthConfigDataBase> record(cSouthConfigDataBase::FactoryCreateConfigData(c.mType));
        ASSERT_TRUE(record);
        EXPECT_EQ(Text(*record), QString(c.mText));
        EXPECT_EQ(Message(*record), c.mBytes);
        // Both forms read back to the same record.
        std::unique_ptr<cSouthConfigDataBase> fromText(cSouthConfigDataBase::DeserialiseConfig(c.mText));
        ASSERT_TRUE(fromText);
        EXPECT_EQ(Text(*fromText), QString(c.mText));
        int position = 0;
        std::unique_ptr<cSouthConfigDataBase> fromMessage = FromMessage(c.mBytes, position);
        ASSERT_TRUE(fromMessage);
        // The reader has to consume the whole record, or the next one in the same message would
        // start at the wrong byte.
        EXPECT_EQ(position, static_cast<int>(c.mBytes.size()));
        EXPECT_EQ(Message(*fromMessage), c.mBytes);
        std::unique_ptr<cSouthConfigDataBase> clone(record->Clone());
        EXPECT_EQ(Message(*clone), c.mBytes);
    }
}

TEST_F(SouthDisplayDataTest, TextValues)
{
    // The flag is on for 7 too, not just for the 1 that the record itself writes. The type is
    // asserted before the static_cast, because that cast checks nothing.
    std::unique_ptr<cSouthConfigDataBase> separate(cSouthConfigDataBase::DeserialiseConfig("0,7,"));
    ASSERT_EQ(separate->GetViewType(), cSouthConfigDataBase::eSeparateGraphs);
    EXPECT_TRUE(static_cast<cSeparateGraphsConfigData*>(separate.get())->mShowValuesOnChannelSelect);
    std::unique_ptr<cSouthConfigDataBase> unified(cSouthConfigDataBase::DeserialiseConfig("1,0,"));
    ASSERT_EQ(unified->GetViewType(), cSouthConfigDataBase::eUnifiedGraphs);
    EXPECT_FALSE(static_cast<cUnifiedGraphsConfigData*>(unified.get())->mShowValuesOnChannelSelect);
    // Empty fields are dropped rather than read as 0, so the bank is 4 and the points are 9 and
    // 21.
    std::unique_ptr<cSouthConfigDataBase> meters(cSouthConfigDataBase::DeserialiseConfig("3,,4,,9,21,"));
    ASSERT_EQ(meters->GetViewType(), cSouthConfigDataBase::eMeters);
    EXPECT_EQ(Text(*meters), QString("3,4,9,21,"));
    // A type that is no number counts as 0.
    std::unique_ptr<cSouthConfigDataBase> junk(cSouthConfigDataBase::DeserialiseConfig("x,1,"));
    ASSERT_TRUE(junk);
    EXPECT_EQ(junk->GetViewType(), cSouthConfigDataBase::eSeparateGraphs);

    cUnifiedGraphsConfigData shown;
    shown.mShowValuesOnChannelSelect = true;
    EXPECT_EQ(Text(shown), QString("1,1,"));
}

TEST_F(SouthDisplayDataTest, BadTextIsRefused)
{
    // Types 9 and -1 are unhandled, "3,2," has one of the three values a meter record needs, and
    // ",," has no field left once the empty ones are dropped.
    ExpectError("Unhandled type");
    ExpectError("has 1 values, 3 needed");
    ExpectError("holds no view type");
    EXPECT_EQ(cSouthConfigDataBase::DeserialiseConfig("9,1,"), nullptr);
    EXPECT_EQ(cSouthConfigDataBase::DeserialiseConfig("-1,"), nullptr);
    EXPECT_EQ(cSouthConfigDataBase::DeserialiseConfig("3,2,"), nullptr);
    EXPECT_EQ(cSouthConfigDataBase::DeserialiseConfig(",,"), nullptr);
    AllowError("has 0 values, 1 needed");
    EXPECT_EQ(cSouthConfigDataBase::DeserialiseConfig("0,"), nullptr);
}

TEST_F(SouthDisplayDataTest, BadMessagesAreRefused)
{
    ExpectError("Unhandled type");
    ExpectError("Message too short");
    // The position is passed by reference, so it goes back to 0 before each message. The three
    // messages have an unknown type, a meter record one byte short, and no type byte at all.
    int position = 0;
    EXPECT_EQ(FromMessage({7, 1, 1}, position), nullptr);
    position = 0;
    EXPECT_EQ(FromMessage({3, 0, 5}, position), nullptr);
    position = 0;
    EXPECT_EQ(FromMessage({}, position), nullptr);
    // 4 is the first value past eMeters, the last view type.
    EXPECT_EQ(cSouthConfigDataBase::FactoryCreateConfigData(static_cast<cSouthConfigDataBase::eSouthViewType>(4)),
              nullptr);
    // A message too short for the record is not written.
    ExpectError("does not fit");
    // The meter record needs four bytes and the message has three. The position stays at 0, so no
    // part of the record counts as written.
    cSouthMeterConfigData record;
    cQZNetMessage message(3);
    int at = 0;
    record.FillMessage(message, at);
    EXPECT_EQ(at, 0);
}

// A bank the record does not have, from a peer's message or a stored text,
// is refused: the record shows the inputs, at the meter points it was given.
TEST_F(SouthDisplayDataTest, ABankPastTheLastIsRefused)
{
    // A byte of 252 is reported as 252 and not as -4, and a text bank of -1 is reported as -1 and
    // not as 255: the bank is checked before it is narrowed.
    ExpectError("South meter bank 7 refused");
    ExpectError("South meter bank 252 refused");
    ExpectError("South meter bank -1 refused");
    for (const std::vector<UBYTE>& bytes : {std::vector<UBYTE>{3, 7, 4, 16}, std::vector<UBYTE>{3, 252, 4, 16}}) {
        int position = 0;
        std::unique_ptr<cSouthConfigDataBase> record = FromMessage(bytes, position);
        ASSERT_TRUE(record);
        // All four bytes are consumed despite the bad bank, so a record behind this one would
        // still be read from its proper start.
        EXPECT_EQ(position, 4);
        EXPECT_EQ(Text(*record), QString("3,0,4,16,")) << int(bytes[1]);
    }
    for (const QString& text : {QString("3,252,4,16,"), QString("3,-1,4,16,")}) {
        std::unique_ptr<cSouthConfigDataBase> record(cSouthConfigDataBase::DeserialiseConfig(text));
        ASSERT_TRUE(record);
        EXPECT_EQ(Text(*record), QString("3,0,4,16,")) << qPrintable(text);
    }
}

TEST_F(SouthDisplayDataTest, RecordsAtARunningPosition)
{
    cSouthMeterConfigData meters(cSouthMeterConfigData::eUser2);
    cSeparateGraphsConfigData graphs;
    graphs.mShowValuesOnChannelSelect = true;
    cQZNetMessage message(static_cast<UWORD>(meters.CalculateMessageLength() + graphs.CalculateMessageLength()));
    int position = 0;
    meters.FillMessage(message, position);
    graphs.FillMessage(message, position);
    // Back to the start for reading. The meter record fills bytes 0 to 3 and the graphs record
    // bytes 4 and 5, so the second read depends on where the first one stopped, and both end at 6.
    position = 0;
    std::unique_ptr<cSouthConfigDataBase> first(cSouthConfigDataBase::GetBaseConfigFromMessage(message, position));
    std::unique_ptr<cSouthConfigDataBase> second(cSouthConfigDataBase::GetBaseConfigFromMessage(message, position));
    EXPECT_EQ(position, 6);
    EXPECT_EQ(static_cast<cSouthMeterConfigData*>(first.get())->mBank, cSouthMeterConfigData::eUser2);
    EXPECT_TRUE(static_cast<cSeparateGraphsConfigData*>(second.get())->mShowValuesOnChannelSelect);
}

TEST_F(SouthDisplayDataTest, ContainsInputs)
{
    // Bank 6 is the last one, as 7 is refused in the test above. Banks 1 and 2 are the two without
    // inputs.
    for (int bank = 0; bank <= 6; ++bank) {
        cSouthMeterConfigData record(static_cast<cSouthMeterConfigData::eSouthMeterBank>(bank));
        EXPECT_EQ(record.ContainsInputs(), bank != 1 && bank != 2) << bank;
    }
}
