/*
 * Tests the small in-house helpers: lists and plain values kept in JSON, the version number,
 * delayed calls and singletons that outlive a scene. The converters are lenient about how a value
 * is spelled, but must refuse one that does not fit its type.
 */
#include <cfloat>
#include <nlohmann/json.hpp>

#include "engine/platform/device.h"
#include "engine/platform/time.h"
#include "engine/scene/scenes.h"
#include "framework/inhouse/array_converter.h"
#include "framework/inhouse/coroutine_utils.h"
#include "framework/inhouse/mono_singleton.h"
#include "framework/inhouse/number_utils.h"
#include "framework/inhouse/plain_value_converter.h"
#include "framework/inhouse/transform_extension.h"
#include "support/engine_test.h"

namespace raxen {
namespace {

using nlohmann::json;
using InhouseTest = EngineTest;
using Plain = PlainValueConverter;

TEST_F(InhouseTest, CommaListsReadBackAndRejectBadPieces) {
  const std::vector<int> list{3, 5, 7};
  EXPECT_EQ(ArrayConverter<int>::WriteJson(list), "\"3,5,7\"");
  for (const char* text : {"3,5,7", "\"3,5,7\"", " 3, 5, +7"}) EXPECT_EQ(ArrayConverter<int>::ReadJson(text), list);
  EXPECT_EQ(ArrayConverter<float>::ReadJson("0.5,0.25"), (std::vector{0.5f, 0.25f}));
  // A real JSON array is not this format and gives an empty result, while malformed text throws.
  EXPECT_FALSE(ArrayConverter<int>::ReadJson(json(list)));
  for (const char* bad : {"", "3,5,", "3,,5", "1.5", "99999999999"}) {
    EXPECT_ANY_THROW(ArrayConverter<int>::ReadJson(bad)) << bad;
  }
}

TEST_F(InhouseTest, FloatListsTakeOnlyFiniteNumbersAndReadTheTiniestAsZero) {
  // 1e-50 is below the smallest float and becomes zero, whereas 1e39 is above the largest and is
  // refused. Zero and minus zero compare equal, so the sign is not checked here.
  EXPECT_EQ(ArrayConverter<float>::ReadJson("1e-50,-1e-50,3.4e38"), (std::vector{0.0f, -0.0f, 3.4e38f}));
  for (const char* bad : {"nan,1", "1,inf", "-inf", "infinity", "1e39", "-1e39"}) {
    EXPECT_THROW(ArrayConverter<float>::ReadJson(bad), std::invalid_argument) << bad;
  }
}

TEST_F(InhouseTest, PlainValuesReadLenientlyButNeverWrap) {
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
  const std::pair<json, int> wholes[] = {{2.5, 2}, {3.5, 4}, {"12", 12}, {true, 1}};
  for (const auto& [stored, wanted] : wholes) EXPECT_EQ(Plain::ReadJson<int>(stored), wanted);
  EXPECT_EQ(Plain::ReadJson<bool>("True"), true);
  EXPECT_EQ(Plain::ReadJson<int>(nullptr), std::nullopt);
  // One more than an int can hold. Numbers out of range and values that are no number at all throw
  // different exceptions, and null throws none.
  EXPECT_THROW(Plain::ReadJson<int>(2147483648), std::out_of_range);
  EXPECT_THROW(Plain::ReadJson<float>(1e39), std::out_of_range);
  EXPECT_THROW(Plain::ReadJson<int>("twelve"), std::invalid_argument);
  EXPECT_THROW(Plain::ReadJson<double>(json::array()), std::invalid_argument);
}

TEST_F(InhouseTest, PlainValuesSurviveTheirText) {
  // Going through dump and parse tests the written text, not merely the JSON value in memory. The
  // library dumps an infinite number as null, so the converter has to store infinity in another
  // form.
  const auto roundTrip = []<class T>(T value) {
    return Plain::ReadJson<T>(json::parse(Plain::WriteJson(value).dump()));
  };
  EXPECT_EQ(Plain::WriteJson(0.1f).dump(), "0.1");
  for (float value : {0.1f, FLT_MAX, INFINITY}) EXPECT_EQ(roundTrip(value), value);
  EXPECT_EQ(roundTrip(UINT64_MAX), UINT64_MAX);
  EXPECT_TRUE(roundTrip(u'한') == u'한');
}

TEST_F(InhouseTest, VersionAsNumber) {
  // 1.2.3 gives 1000 + 200 + 3. In 1.1.105 the last part counts as 10, giving 1000 + 100 + 10, and
  // a version without three parts gives 0.
  for (const auto& [version, number] : {std::pair{"1.2.3", 1203}, {"1.1.105", 1110}, {"2.15", 0}}) {
    Device::Profile().appVersion = version;
    EXPECT_EQ(NumberUtils::GetVersionAsNumber(), number);
  }
}

TEST_F(InhouseTest, HostedWaitsAndMonoSingletonsOutliveAScene) {
  struct Service : MonoSingleton<Service> {};
  Service* service = Service::Instance();
  std::string calls;
  bool ready = false;
  // At half speed the one-second call is due after two seconds of running. It is still waiting at
  // 1.8, when the condition comes true, and so lands after "ready" within the last 0.3.
  Time::SetScale(0.5f);
  CoroutineUtils::CallWaitForSeconds(0, [&] { calls += "now "; });
  CoroutineUtils::CallWaitForSeconds(1, [&] { calls += "late "; });
  CoroutineUtils::CallWaitForCondition([&] { return ready; }, [&] { calls += "ready "; });
  // A missing callback must be tolerated when its time comes.
  CoroutineUtils::CallWaitForSeconds(0.1f, nullptr);
  EXPECT_EQ(calls, "now ");

  Scenes::Register("next", [] {});
  Scenes::Load("next");
  RunSeconds(1.8);
  ready = true;
  RunSeconds(0.3);
  EXPECT_EQ(calls, "now ready late ");
  ASSERT_EQ(Service::Instance(), service);

  const TransformExtension::Node node = &service->Object();
  node->Destroy();
  RunFrames();
  // Once destroyed, this kind of singleton is not made anew, so callers can get null.
  EXPECT_EQ(Service::Instance(), nullptr);
  EXPECT_FALSE(TransformExtension::InitTransform(node, nullptr));
}

}  // namespace
}  // namespace raxen
