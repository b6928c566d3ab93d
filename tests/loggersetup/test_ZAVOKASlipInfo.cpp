// The slip values of the second-generation form for unit types 41 and 58: thresholds per unit type, the
// receivers' identity lines and the second receiver's block, against a memory and receivers of the test's
// own.
#include "loggersetup/uZAVOKASlipInfo.h"

#include "platform/Translations.h"

#include <gtest/gtest.h>

#include <bit>
#include <map>

namespace
{

// Builds the four bytes of a float least significant first by shifting, so the result does not
// depend on the host's byte order. 1.5f is 0x3FC00000 and becomes 00 00 C0 3F.
QByteArray single(float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(static_cast<char>((bits >> (8 * i)) & 0xFF));
    return bytes;
}

// Stands in for the logger's memory and both receivers, and records what was asked. The functions
// returned by reader() and receiver() capture this, so the unit must outlive them and stay where
// it is.
struct FakeUnit {
    std::map<std::uint32_t, QByteArray> Memory;
    QList<QPair<QString, bool>> Sent;
    QList<std::uint32_t> Reads;

    ZAVOLRules::TMemoryReader reader()
    {
        // Only the exact start address of an entry matches; a read that begins inside a stored
        // block finds nothing. An unknown address returns an empty array, which is how these tests
        // play a unit that does not answer.
        return [this](std::uint32_t address, int count) {
            Reads << address;
            const auto it = Memory.find(address);
            return it == Memory.end() ? QByteArray() : it->second.left(count);
        };
    }
    ZAVOKARules::TReceiverText receiver()
    {
        return [this](const QString& text, bool direct) {
            // The request is recorded before it is answered, so Sent keeps the order of the calls.
            // For $JI the direct flag picks the receiver: SER1 and ID1 through the logger, SER2
            // and ID2 directly. The serial number is the third comma-separated field and the ID
            // the ninth.
            Sent << qMakePair(text, direct);
            if (text == QLatin1String("$JT\r"))
                return QByteArray("$>JT,x,DLX2\r\n");
            return direct ? QByteArray("$>JI,1,SER2,3,4,5,6,7,ID2\r\n") : QByteArray("$>JI,1,SER1,3,4,5,6,7,ID1\r\n");
        };
    }
};

FakeUnit unitWithValues()
{
    FakeUnit unit;
    unit.Memory[203] = single(1.5f);
    unit.Memory[211] = single(-0.25f);
    unit.Memory[215] = single(0.75f);
    unit.Memory[1340] = single(1.2f);
    unit.Memory[1361] = QByteArray(1, '\1');
    unit.Memory[1377] = single(3.0f);
    // The second receiver's block: byte 0 is the antenna swap, 1 to 4 the heading offset, 9 the
    // level flag, 11 to 14 the separation and 19 to 22 the roll smoothing. It spans addresses 1362
    // to 1384, so its bytes 15 to 18 lie on address 1377, which the map holds as an entry of its
    // own; the two are not linked here.
    QByteArray second(23, '\0');
    second[0] = 1;
    second.replace(1, 4, single(2.5f));
    second[9] = char(0xFF);
    second.replace(11, 4, single(0.9f));
    second.replace(19, 4, single(4.0f));
    unit.Memory[1362] = second;
    return unit;
}

} // namespace

TEST(ZAVOKASlipInfo, OnlyTheSlipUnitsShowIt)
{
    EXPECT_TRUE(ZAVOKARules::ShowsSlipInfo(41));
    EXPECT_TRUE(ZAVOKARules::ShowsSlipInfo(58));
    for (const int unit : {36, 39, 48, 1})
        EXPECT_FALSE(ZAVOKARules::ShowsSlipInfo(unit));
}

TEST(ZAVOKASlipInfo, ThresholdsDifferByUnitType)
{
    struct Case {
        int UnitType;
        const char* Version;
        bool Pitch;
    };
    // Unit type 41 gets the pitch values from V01.01 build 188 on, unit type 58 from V01.02 with
    // any build. For type 58 a high build does not make up for a lower version: V01.01 build 999
    // stays below. A text without a version counts as below as well.
    const Case cases[] = {
        {41, "ZV20RN V01.01 Bld.0188", true},  {41, "ZV20RN V01.01 Bld.0187", false},
        {58, "ZV20RN3 V01.02 Bld.0000", true}, {58, "ZV20RN3 V01.01 Bld.0999", false},
        {41, "no version", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Version);
        // Each case gets a fresh unit, since the check of Sent below must see only the requests of
        // that case.
        FakeUnit unit = unitWithValues();
        const ZAVOKARules::TKASlipInfo info = ZAVOKARules::ReadKASlipInfo(
            unit.reader(), unit.receiver(), QString::fromLatin1(c.Version), c.UnitType, QStringLiteral("Rev 5"));
        EXPECT_EQ(info.Values.PitchOffset.has_value(), c.Pitch);
        EXPECT_EQ(info.Values.PitchSmooth.has_value(), c.Pitch);
        EXPECT_EQ(info.Revision.has_value(), c.Pitch);
        // The second receiver needs both conditions: unit type 58 and a version that reaches the
        // threshold.
        EXPECT_EQ(info.Second.has_value(), c.Pitch && c.UnitType == 58);
        // The slip offset does not depend on the version, so it is expected in every case.
        EXPECT_EQ(info.Values.SlipOffset,
                  Translations::tr("IDS_SLIPOFFSET") + QStringLiteral(" 1.50 ") + Translations::tr("IDS_DEGREES"));
        if (!c.Pitch) {
            EXPECT_TRUE(unit.Sent.isEmpty()); // no receiver asked below the threshold
        }
    }
}

TEST(ZAVOKASlipInfo, TheSecondReceiverOfUnitType58)
{
    FakeUnit unit = unitWithValues();
    const ZAVOKARules::TKASlipInfo info = ZAVOKARules::ReadKASlipInfo(
        unit.reader(), unit.receiver(), QStringLiteral("ZV20RN3 V01.02 Bld.0001"), 58, QStringLiteral("Rev 5"));
    // The revision passed in comes first, followed by the ID and, in brackets, the serial number
    // from the first receiver's $JI answer.
    EXPECT_EQ(info.Revision, QStringLiteral("Rev 5 ID1 (SER1)"));
    EXPECT_EQ(info.Values.PitchOffset,
              Translations::tr("IDS_PITCHOFFSET") + QStringLiteral(" -0.25 ") + Translations::tr("IDS_DEGREES"));
    EXPECT_EQ(info.Values.Gyro, Translations::tr("IDS_GYROENABLED"));
    // Stops the test here if the second receiver is absent, because the lines below dereference
    // the optional.
    ASSERT_TRUE(info.Second);
    EXPECT_EQ(info.Second->Version,
              Translations::tr("IDS_GPS2_REVISION") + QStringLiteral(" DLX2  ID2 (SER2)"));
    EXPECT_EQ(info.Second->SwapAntenna, Translations::tr("IDS_ANTENNASWAPPED"));
    EXPECT_EQ(info.Second->HeadingOffset,
              Translations::tr("IDS_SLIPOFFSET") + QStringLiteral(" 2.50 ") + Translations::tr("IDS_DEGREES"));
    EXPECT_EQ(info.Second->Separation,
              Translations::tr("IDS_SEPARATION") + QStringLiteral(" 0.90 ") + Translations::tr("IDS_METRES"));
    EXPECT_EQ(info.Second->Level, Translations::tr("IDS_LEVELYES"));
    EXPECT_EQ(info.Second->RollSmooth, Translations::tr("IDS_ROLLSMOOTH") + QStringLiteral(" 4.00"));
    // The roll offset comes from address 215, outside the block at 1362 that supplies the other
    // values of the second receiver.
    EXPECT_EQ(info.Second->RollOffset,
              Translations::tr("IDS_ROLLOFFSET") + QStringLiteral(" 0.75 ") + Translations::tr("IDS_DEGREES"));
    // The first receiver is asked through the logger, the second directly.
    ASSERT_EQ(unit.Sent.size(), 3);
    EXPECT_EQ(unit.Sent[0], qMakePair(QStringLiteral("$JI\r"), false));
    EXPECT_EQ(unit.Sent[1], qMakePair(QStringLiteral("$JT\r"), true));
    EXPECT_EQ(unit.Sent[2], qMakePair(QStringLiteral("$JI\r"), true));
}

TEST(ZAVOKASlipInfo, ASecondReceiverBlockThatDoesNotComeLeavesItsLabels)
{
    FakeUnit unit = unitWithValues();
    // With these entries gone the reads return empty arrays. The second receiver's part must still
    // exist, since unit type and version decide that, but its swap and level stay unset. The gyro
    // differs: without its byte it reads as not enabled instead of being left out.
    unit.Memory.erase(1362);
    unit.Memory.erase(1361);
    const ZAVOKARules::TKASlipInfo info = ZAVOKARules::ReadKASlipInfo(
        unit.reader(), unit.receiver(), QStringLiteral("ZV20RN3 V01.02 Bld.0001"), 58, QString());
    ASSERT_TRUE(info.Second);
    EXPECT_FALSE(info.Second->SwapAntenna);
    EXPECT_FALSE(info.Second->Level);
    EXPECT_EQ(info.Values.Gyro, Translations::tr("IDS_GYRONOTENABLED"));
}
