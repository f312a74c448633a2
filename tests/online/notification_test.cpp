/*
 * Tests when local notifications are scheduled, how often they may be sent and at what time they
 * fire. The tests pause, resume and relaunch the engine while they move a fake clock, then compare
 * the send counts with the state in the notification center.
 */
#include "engine/platform/device.h"
#include "online/notifications/notification_manager.h"
#include "online/online_test.h"

namespace raxen {
namespace {

using testing::ElementsAre;

class NotificationTest : public OnlineTest {
 protected:
  void Launch() {
    NewRun();
    // The manager works on copies, yet the tests read the counts from the fixture's own objects,
    // so a count must be kept outside the object.
    SceneObject::Create("manager").AddComponent<NotificationManager>(std::vector{leaving, starting});
    RunSeconds(0.05);
  }

  void StayAway(double seconds) {
    engine->SetPaused(true);
    clock.Advance(seconds);
    engine->SetPaused(false);
  }

  const Notification leaving{.NotificationID = 1, .ID = "a", .FireDelay_Hour = 1, .LimitSendCount = 2};
  const Notification starting{
      .NotificationID = 2, .ID = "b", .FireDelay_Day = 1, .LimitSendCount = 1, .FireOnAppPlayed = true};
};

TEST_F(NotificationTest, OnlyDeliveriesUseUpTheLimit) {
  Launch();
  EXPECT_THAT(TakeErrors(), ElementsAre("Notification Created", "Notification Created"));
  // 3500 s is less than the one-hour delay, so coming back cancels the notification and the count
  // returns to 0.
  for (int i = 0; i < 3; ++i) StayAway(3500);
  EXPECT_EQ(leaving.currentSendCount(), 0);
  EXPECT_EQ(NotificationCenter::Status(1), NotificationStatus::Unknown);

  engine->Shutdown();  // A pause and then a quit, which both schedule it.
  EXPECT_EQ(leaving.currentSendCount(), 1);
  Launch();
  EXPECT_EQ(leaving.currentSendCount(), 0);
  EXPECT_EQ(starting.currentSendCount(), 1);
  EXPECT_EQ(NotificationCenter::Status(2), NotificationStatus::Scheduled);

  // 3700 s is past the hour, so two deliveries use up the limit of 2 and the next pause schedules
  // nothing.
  for (int i = 0; i < 2; ++i) StayAway(3700);
  engine->SetPaused(true);
  EXPECT_EQ(leaving.currentSendCount(), 2);
  EXPECT_EQ(NotificationCenter::Status(1), NotificationStatus::Unknown);
}

TEST_F(NotificationTest, FireTimesAreLocal) {
  NewRun();
  Device::Profile().utcOffsetSeconds = 13 * 3600;  // 01:00 on January 2.
  Notification notification{.FireDelay_Day = 3, .FireDelay_Hour = 9, .FireDelay_Minute = 30};
  // 01:00 on January 2 plus 3 days, 9 hours and 30 minutes.
  EXPECT_EQ(notification.GetFireTime().ToIsoString(), "2025-01-05T10:30:00");
  notification.isFixedTime = true;
  EXPECT_EQ(notification.GetFireTime().ToIsoString(), "2025-01-03T09:30:00");
  // The center gets UTC: 09:30 on January 3 less 13 hours is 20:30 on January 2.
  EXPECT_EQ(notification.PrepareNotificationContent().fireTime, DateTime(2025, 1, 2, 20, 30).UnixTime());
  EXPECT_FALSE(Notification::LoadAll().empty());
}

}  // namespace
}  // namespace raxen
