#include "KRX/KRXCommon/EventLog/TraceEvent.h"

#include "support/QZTestFixture.h"
#include "support/TraceEvents.h"

#include <QLocale>
#include <QTextStream>

namespace {
sTraceEvent MakeEvent(const char* text, SLONG level = 0, SLONG number = -1)
{
    return MakeTraceEvent(text, level, number, QDateTime(QDate(2016, 5, 9), QTime(7, 3, 4, 5)));
}

class cTraceEventTest : public cTraceTest
{
protected:
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        cTraceTest::TearDown();
    }
};
} // namespace

TEST_F(cTraceEventTest, LineHasFixedEnglishTimeAndFourParts)
{
    // Another language on the machine must not change the file form.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QString text;
    QTextStream stream(&text);
    stream << MakeEvent("System Started");
    EXPECT_EQ(text, "Mon May 9 2016 07:03:04.005 :: System Started :: 0 :: -1\n");

    sTraceEvent back;
    QTextStream in(&text);
    in >> back;
    EXPECT_EQ(back.mTime, QDateTime(QDate(2016, 5, 9), QTime(7, 3, 4, 5)));
    EXPECT_STREQ(back.mText, "System Started");
    EXPECT_EQ(back.mLevel, 0);
    EXPECT_EQ(back.mNotificationNumber, -1);
    EXPECT_EQ(FormatEventLogTime(QDateTime(QDate(2021, 12, 25), QTime(23, 59, 59, 999))),
              "Sat Dec 25 2021 23:59:59.999");
}

TEST_F(cTraceEventTest, EscapesRoundTrip)
{
    const char* texts[] = {"a :: b & c", "literal &delim; here", "&amp; ::", "", " :: :: "};
    for (const char* t : texts)
        EXPECT_EQ(UnescapeEventlogCharacters(EscapeEventlogCharacters(t)), QString(t)) << t;
    EXPECT_EQ(EscapeEventlogCharacters("a :: b & c"), "a&delim;b &amp; c");
    EXPECT_EQ(EscapeEventlogCharacters("x&delim;"), "x&amp;delim;");

    const QString line = TraceEventLine(MakeEvent("gain :: 3 & up", 2, -1));
    EXPECT_EQ(line, "Mon May 9 2016 07:03:04.005 :: gain&delim;3 &amp; up :: 2 :: -1");
    sTraceEvent back;
    EXPECT_TRUE(ParseTraceEventLine(line, back));
    EXPECT_STREQ(back.mText, "gain :: 3 & up");
    EXPECT_EQ(back.mLevel, 2);
}

TEST_F(cTraceEventTest, ShortAndOddLinesAreReadAsFarAsTheyGo)
{
    sTraceEvent event = MakeEvent("old", 1, 7);
    EXPECT_TRUE(ParseTraceEventLine("Mon May 9 2016 07:03:04.005 :: three parts :: 2", event));
    EXPECT_STREQ(event.mText, "three parts");
    EXPECT_EQ(event.mLevel, 2);
    EXPECT_EQ(event.mNotificationNumber, -1);

    EXPECT_TRUE(ParseTraceEventLine("Mon May 9 2016 07:03:04.005 :: two parts", event));
    EXPECT_EQ(event.mLevel, 0);
    EXPECT_EQ(event.mNotificationNumber, -1);

    EXPECT_TRUE(ParseTraceEventLine("Mon May 9 2016 07:03:04.005 :: n :: x :: 12", event));
    EXPECT_EQ(event.mLevel, 0); // a level that is no number counts as 0
    EXPECT_EQ(event.mNotificationNumber, 12);

    // One part or more than four: only the text changes.
    event = MakeEvent("keep", 1, 7);
    EXPECT_FALSE(ParseTraceEventLine("", event));
    EXPECT_STREQ(event.mText, "");
    EXPECT_EQ(event.mLevel, 1);
    EXPECT_EQ(event.mNotificationNumber, 7);
    event = MakeEvent("keep", 1, 7);
    EXPECT_FALSE(ParseTraceEventLine("a :: b :: 1 :: 2 :: 3", event));
    EXPECT_STREQ(event.mText, "");
    EXPECT_EQ(event.mNotificationNumber, 7);

    // A time that does not parse gives an invalid time.
    const char* badTimes[] = {"Mon May 9 2016 7:03:04.005", "Xyz May 9 2016 07:03:04.005",
                              "Mon Mai 9 2016 07:03:04.005", "Mon May 32 2016 07:03:04.005", "garbage"};
    for (const char* bad : badTimes) {
        EXPECT_FALSE(ParseTraceEventLine(QString(bad) + " :: t :: 0 :: -1", event)) << bad;
        EXPECT_FALSE(event.mTime.isValid()) << bad;
        EXPECT_STREQ(event.mText, "t");
    }
}

TEST_F(cTraceEventTest, LongTextIsCutTo511Characters)
{
    const std::string longText(600, 'q');
    sTraceEvent event;
    event.SetText(longText.c_str());
    EXPECT_EQ(strlen(event.mText), 511u);

    sTraceEvent back;
    ParseTraceEventLine(QString("Mon May 9 2016 07:03:04.005 :: ") + QString(600, 'z') + " :: 0 :: -1", back);
    EXPECT_EQ(strlen(back.mText), 511u);
}

TEST_F(cTraceEventTest, ALineBreakInTheTextIsWrittenAsABlankOnTheEventsOneLine)
{
    QString text;
    QTextStream stream(&text);
    stream << MakeEvent("first\nsecond\r\nthird :: x", 2, 7) << MakeEvent("next");
    EXPECT_EQ(text.count(QLatin1Char('\n')), 2);
    QTextStream in(&text);
    sTraceEvent a, b;
    in >> a >> b;
    EXPECT_STREQ(a.mText, "first second  third :: x");
    EXPECT_EQ(a.mLevel, 2);
    EXPECT_EQ(a.mNotificationNumber, 7);
    EXPECT_TRUE(a.mTime.isValid());
    EXPECT_STREQ(b.mText, "next");
}
