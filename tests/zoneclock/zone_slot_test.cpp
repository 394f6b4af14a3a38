// Slots whose records follow the clock: when a record is rebuilt and when it is not.

#include "zoneclock/clock.h"
#include "zoneclock/zone_slot.h"

#include <gtest/gtest.h>


namespace {

// A source that knows one zone: +1 hour before 2027, +2 hours from then on, each
// record valid for its own side only.
class FakeSource : public ZoneRecordSource {
public:
    int builds = 0;
    std::uint64_t gen = 1;
    const Instant switchAt = InstantOf(EncodeDateTime(2027, 1, 1));

    std::optional<ZoneRecordSpan> recordAround(const std::string &keyName, Instant utc) override
    {
        if (keyName != "Known Standard Time")
            return std::nullopt;
        ++builds;
        ZoneRecordSpan r;
        const bool before = utc < switchAt;
        r.info.Bias = before ? -60 : -120;
        r.validFrom = before ? kFarPast : switchAt;
        r.validUntil = before ? switchAt : kFarFuture;
        return r;
    }
    std::uint64_t generation() override { return gen; }
};

class ZoneSlotTest : public ::testing::Test {
protected:
    void SetUp() override { setZoneRecordSource(&source); }
    // The registered pointer refers to a member of this fixture and must be cleared before that
    // member is destroyed.
    void TearDown() override { setZoneRecordSource(nullptr); }

    TZoneSlot boundSlot()
    {
        TZoneSlot slot;
        slot.KeyName = "Known Standard Time";
        slot.ZoneInfo.Bias = -60;
        // FakeSource never fills in names, so a K found later can only come from the bound record.
        slot.ZoneInfo.StandardName[0] = u'K';
        return slot;
    }
    FakeSource source;
};

int biasAt(TZoneSlot &slot, TDateTime utc) { return SlotRecordAt(slot, InstantOf(utc)).Bias; }

TEST_F(ZoneSlotTest, RecordIsBuiltOnceAndKeptWhileTheClockStaysInItsSpan)
{
    TZoneSlot slot = boundSlot();
    for (TDateTime t = EncodeDateTime(2026, 12, 31, 23); t < EncodeDateTime(2027, 1, 1); t += 0.45 / 86400)
        ASSERT_EQ(biasAt(slot, t), -60);
    EXPECT_EQ(source.builds, 1);
    EXPECT_EQ(SlotRecordAt(slot, InstantOf(EncodeDateTime(2026, 6, 1))).StandardName[0], u'K'); // names stay
}

TEST_F(ZoneSlotTest, RecordIsRebuiltWhenTheClockLeavesItsSpanTheDatabaseChangesOrTheSlotIsRebound)
{
    TZoneSlot slot = boundSlot();
    EXPECT_EQ(biasAt(slot, EncodeDateTime(2026, 12, 31, 23, 59, 59, 999)), -60);
    EXPECT_EQ(biasAt(slot, EncodeDateTime(2027, 1, 1)), -120); // New Year
    // Going back costs a third build: the record for the earlier span was not kept.
    EXPECT_EQ(biasAt(slot, EncodeDateTime(2026, 3, 1)), -60);  // the clock set back
    EXPECT_EQ(source.builds, 3);

    // Time and bias stay the same here, so the new generation alone causes the rebuild.
    ++source.gen; // the database on disk changed
    EXPECT_EQ(biasAt(slot, EncodeDateTime(2026, 3, 1)), -60);
    EXPECT_EQ(source.builds, 4);

    // KeyName is unchanged; the altered ZoneInfo is what reveals the new binding.
    slot.ZoneInfo.Bias = -61; // bound again, to a record of another year
    biasAt(slot, EncodeDateTime(2026, 3, 1));
    EXPECT_EQ(source.builds, 5);
}

TEST_F(ZoneSlotTest, RecordStandsAsBoundWithoutKeyNameSourceOrAKnownZone)
{
    TZoneSlot noZone;
    EXPECT_EQ(InstantOf(ZoneLocalTime(noZone, EncodeDateTime(2027, 5, 1, 12))),
              InstantOf(EncodeDateTime(2027, 5, 1, 12)));

    TZoneSlot unknown = boundSlot();
    unknown.KeyName = "Other Standard Time";
    unknown.ZoneInfo.Bias = -300;
    EXPECT_EQ(biasAt(unknown, EncodeDateTime(2027, 5, 1)), -300);
    EXPECT_EQ(biasAt(unknown, EncodeDateTime(2027, 5, 2)), -300);

    setZoneRecordSource(nullptr);
    TZoneSlot known = boundSlot();
    EXPECT_EQ(biasAt(known, EncodeDateTime(2027, 5, 1)), -60);
    EXPECT_EQ(source.builds, 0);
}

} // namespace
