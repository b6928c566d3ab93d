// The binary kind (".ksn"): header rules, record decoding, framing, CRC and the log rate, through whole loads
// of files built record by record.
#include "LoadTestSupport.h"

#include <gtest/gtest.h>

using namespace LoadTest;

namespace {

// The values are always those of standardKsnValues, so a file passed in must have fields that
// match them in number and order.
QByteArray steadyKsn(int records, const KsnFile& file = standardKsn())
{
    QByteArray bytes = file.header();
    for (int i = 0; i < records; ++i)
        bytes += file.record(standardKsnValues(i));
    return bytes;
}

// The loads are handed their bytes together with this path. Its extension is what marks them as
// the binary kind.
const QString KsnPath = QStringLiteral("/data/run.ksn");

} // namespace

TEST(KestraneBinary, RecordsDecodeToTheValuesTheyCode)
{
    Environment env;
    const TLoadOutcome outcome = env.load(steadyKsn(30), KsnPath);
    ASSERT_TRUE(outcome.Loaded()) << outcome.Message.toStdString();
    EXPECT_EQ(env.count(1), 30);
    EXPECT_EQ(env.globals.FileData.GetLogRate(1), 10.0);
    EXPECT_EQ(env.value(0, 1, 5), 9.0);
    EXPECT_EQ(env.value(1, 1, 0), 93000.0);
    // Channel 1 reads as hours, minutes and seconds in one number. Sample 25 at 10 Hz comes 2.5 s
    // after 9:30:00, so it is 93002.5.
    EXPECT_EQ(env.value(1, 1, 25), 93002.5);
    EXPECT_EQ(env.value(2, 1, 5), 3112.5);
    EXPECT_EQ(env.value(3, 1, 5), 7.25);
    EXPECT_EQ(env.value(4, 1, 5), 36.0);
    EXPECT_EQ(env.value(5, 1, 5), 90.0);
    EXPECT_EQ(env.value(6, 1, 5), -1.5); // signed at its width: below sea level stays below
    EXPECT_EQ(env.value(18, 1, 5), -2.0);
    EXPECT_EQ(env.value(110, 1, 5), 1.0);
    // Ids from 301 on are the extra channels the file itself names: 301 is CANChannels[0],
    // "Brake", and 302 is CANChannels[1], "Steer".
    EXPECT_EQ(env.value(301, 1, 5), 100.0);
    EXPECT_EQ(env.value(302, 1, 5), 2.5);
    EXPECT_EQ(env.globals.CANChannels[0]->Name, QStringLiteral("Brake"));
    EXPECT_EQ(env.globals.CANChannels[1]->Name, QStringLiteral("Steer"));
    EXPECT_EQ(outcome.Counters.BadLines, 0);
    // The layout is kept per slot and can be asked for after the load. The tests below step 34
    // bytes from one record to the next, two more than this length.
    EXPECT_EQ(env.routines.BinaryLayout(1).RecordLength(), 32);
}

TEST(KestraneBinary, UpperCaseExtensionIsTheBinaryKind)
{
    Environment env;
    ASSERT_TRUE(env.load(steadyKsn(30), QStringLiteral("/card/RUN0001.KSN")).Loaded());
    EXPECT_EQ(env.count(1), 30);
}

TEST(KestraneBinary, RecordWithBadCrcIsDropped)
{
    // 60 records, so that 20 equal steps still follow the damage and settle the rate.
    Environment env;
    QByteArray bytes = steadyKsn(60);
    const qsizetype first = standardKsn().header().size();
    // Records are 34 bytes apart, so this flips the lowest bit of one byte inside record 10. The
    // framing stays whole and the CRC alone can reveal the damage.
    bytes[first + 10 * 34 + 3] = char(bytes[first + 10 * 34 + 3] ^ 0x01);
    const TLoadOutcome outcome = env.load(bytes, KsnPath);
    ASSERT_TRUE(outcome.Loaded()) << outcome.Message.toStdString();
    EXPECT_EQ(env.count(1), 59);
    EXPECT_EQ(outcome.Counters.BadLines, 0); // dropped without a count
    // Sample 10 is now the former record 11: the gap is closed up, not filled.
    EXPECT_EQ(env.value(1, 1, 10), 93001.1);
}

TEST(KestraneBinary, DamagedFramingResynchronises)
{
    Environment env;
    QByteArray bytes = steadyKsn(60);
    const qsizetype first = standardKsn().header().size();
    // Everything after the cut lies three bytes early. Reading record 12 at its full length
    // therefore runs into record 13 and spoils its start as well.
    bytes.remove(first + 12 * 34 + 5, 3); // record 12 loses three bytes
    const TLoadOutcome outcome = env.load(bytes, KsnPath);
    ASSERT_TRUE(outcome.Loaded()) << outcome.Message.toStdString();
    // The damaged record and the one read across the damage are lost; the search for "$" after CR LF
    // finds record 14.
    EXPECT_EQ(env.count(1), 58);
    // Sample 11 is still record 11, sample 12 is already record 14, and the last sample, 57, is
    // record 59 at 5.9 s.
    EXPECT_EQ(env.value(1, 1, 11), 93001.1);
    EXPECT_EQ(env.value(1, 1, 12), 93001.4);
    EXPECT_EQ(env.value(1, 1, 57), 93005.9);
}

TEST(KestraneBinary, CutShortLastRecordIsIgnored)
{
    // The cuts run from one missing byte to a single byte left of the record. In each case 29
    // records remain, and the last one is record 28 at 2.8 s.
    for (const int cut : {1, 2, 10, 33}) {
        SCOPED_TRACE(cut);
        Environment env;
        QByteArray bytes = steadyKsn(30);
        bytes.chop(cut);
        const TLoadOutcome outcome = env.load(bytes, KsnPath);
        ASSERT_TRUE(outcome.Loaded());
        EXPECT_EQ(env.count(1), 29);
        EXPECT_EQ(env.value(1, 1, 28), 93002.8);
    }
}

TEST(KestraneBinary, RecordsAfterTheHeaderWithLfOnly)
{
    // A header written with LF line ends: the first record starts right after the [DATA] line's LF.
    Environment env;
    QByteArray bytes = standardKsn().header();
    // The line ends are changed before any record is added. Doing it afterwards could also alter
    // CR LF pairs among the binary bytes.
    bytes.replace("\r\n", "\n");
    for (int i = 0; i < 30; ++i)
        bytes += standardKsn().record(standardKsnValues(i));
    const TLoadOutcome outcome = env.load(bytes, KsnPath);
    ASSERT_TRUE(outcome.Loaded()) << outcome.Message.toStdString();
    EXPECT_EQ(env.count(1), 30);
}

// A header is usable only with the ten standard fields (eleven with VERT_SPEED) and CHKSUM.
struct HeaderCase {
    const char* name;
    std::vector<std::pair<QString, int>> fields;
    bool usable;
};

// The whole file is built from the parameter, so a new header rule can be tested by adding a
// HeaderCase to the list below.
class BinaryHeaders : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(BinaryHeaders, UsableOrInvalid)
{
    KsnFile file;
    file.Fields = GetParam().fields;
    QByteArray bytes = file.header();
    for (int i = 0; i < 30; ++i) {
        // All fields are zero except the first two, so each field list must begin with SATS and
        // TIME. The time rises by 10 hundredths of a second, a steady 10 Hz, so the rate cannot be
        // what decides the result.
        std::vector<std::int64_t> values(file.Fields.size(), 0);
        values[0] = 9;
        values[1] = 3420000 + 10 * i;
        bytes += file.record(values);
    }
    Environment env;
    const TLoadOutcome outcome = env.load(bytes, KsnPath);
    EXPECT_EQ(outcome.Loaded(), GetParam().usable) << outcome.Message.toStdString();
    if (!GetParam().usable) {
        EXPECT_EQ(outcome.Message, QStringLiteral("Invalid file type"));
    }
}

// SLIP stands last because the WithoutSlip case drops the last entry to get a header that lacks a
// required field.
const std::vector<std::pair<QString, int>> TenFields{{"SATS", 1},    {"TIME", 4},   {"LATITUDE", 4}, {"LONGITUDE", 4},
                                                     {"VELOCITY", 2}, {"HEADING", 2}, {"HEIGHT", 3},  {"YAW", 2},
                                                     {"SLIP", 2}};

std::vector<std::pair<QString, int>> with(std::vector<std::pair<QString, int>> fields,
                                          std::pair<QString, int> more)
{
    // The list is a copy taken by value, so TenFields stays as it is for the other cases.
    fields.push_back(std::move(more));
    return fields;
}

INSTANTIATE_TEST_SUITE_P(
    KestraneBinary, BinaryHeaders,
    ::testing::Values(HeaderCase{"TenFields", TenFields, true},
                      HeaderCase{"WithVertSpeed", with(TenFields, {"VERT_SPEED", 2}), true},
                      HeaderCase{"WithoutSlip", std::vector<std::pair<QString, int>>(TenFields.begin(), TenFields.end() - 1),
                                 false},
                      HeaderCase{"FieldWiderThanFourBytes", with(TenFields, {"Wide", 5}), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KestraneBinary, RateOtherThanFiveOrTenHzIsAsked)
{
    KsnFile file = standardKsn();
    QByteArray bytes = file.header();
    for (int i = 0; i < 40; ++i) {
        std::vector<std::int64_t> values = standardKsnValues(0);
        // The time counts hundredths of a second: 4 per record is 0.04 s, or 25 Hz. The other
        // values stay those of record 0.
        values[1] = 3420000 + 4 * i; // 25 Hz
        bytes += file.record(values);
    }
    Environment env;
    int asked = 0;
    // The hook stands in for the question to the user. Counting its calls shows that the question
    // is put exactly once, and the answer becomes the log rate.
    env.routines.Hooks.AskLogRate = [&asked] {
        ++asked;
        return std::optional<double>(25.0);
    };
    ASSERT_TRUE(env.load(bytes, KsnPath).Loaded());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(env.globals.FileData.GetLogRate(1), 25.0);
}

TEST(KestraneBinary, HeaderOnlyFileHasNoData)
{
    Environment env;
    // The header is valid but no record follows it, so the load must fail for want of data and not
    // for the file type.
    const TLoadOutcome outcome = env.load(standardKsn().header(), KsnPath);
    EXPECT_FALSE(outcome.Loaded());
}
