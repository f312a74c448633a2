/*
 * Checks that a skeleton described in JSON is loaded, posed, animated and drawn as its data says,
 * and that faulty data or names are reported. The fixture saves a small arm into a temporary asset
 * folder and gives it to a figure, whose animation events and completions are gathered in one
 * list. Most tests start animations on the figure, advance its state by hand and compare bone
 * positions in world units, which are 100 units of the document.
 */
#include "engine/skeleton/skeleton.h"

#include <nlohmann/json.hpp>

#include "engine/platform/resources.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "support/draw_recorder.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace raxen {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// An arm of 100 units on a shoulder 100 units up, in a skeleton whose 100 units are one world unit.
constexpr const char* kArm = R"({
  "scale": 0.01, "width": 50, "height": 200,
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 100}, {"name": "hand", "parent": "arm", "x": 100}],
  "slots": [{"name": "weapon", "bone": "hand", "attachment": "sword"}],
  "skins": {"default": {"weapon": {"sword": "a/sword", "axe": "a/axe"}}, "gold": {"weapon": {"sword": "a/gold"}}},
  "animations": [
    {"name": "raise", "duration": 1,
     "bones": [{"bone": "arm", "channel": "rotation", "keys": [[0, 0], [1, 90, "InQuad"]]}],
     "events": [{"time": 1, "name": "top"}, {"time": 0, "name": "start"}, {"time": 0.5, "name": "hit", "value": 2}]},
    {"name": "step", "duration": 1,
     "bones": [{"bone": "root", "channel": "x", "keys": [[0, 100], [0.5, 300, "Step"]]}]}
  ]})";

MATCHER_P2(IsAt, x, y, "") { return (arg - Vec2(x, y)).Length() < 1e-3f; }

class SkeletonTest : public EngineTest {
 protected:
  SkeletonTest() {
    // Has to come before Save, which writes into this folder and then finds the skeleton by name.
    Resources::SetAssetFolder(_folder.Path());
    figure.SetAsset(Save("arm", kArm));
    figure.State().OnEvent.Add([this](const AnimationTrack&, const AnimationEvent& e) { heard.push_back(e.name); });
    figure.State().OnComplete.Add([this](const AnimationTrack&) { heard.push_back("end"); });
  }

  const SkeletonDataAsset* Save(const std::string& name, const std::string& text) {
    _folder.Write("skeletons/" + name + ".json", text);
    return SkeletonLibrary::Find(name);
  }

  Vec2 Hand() const { return figure.BonePosition("hand").value(); }

  Skeleton figure;
  std::vector<std::string> heard;

 private:
  TempFolder _folder;
};

TEST_F(SkeletonTest, PosesByEasedKeysHoldsTheLastPoseAndAddsTracksUp) {
  figure.Play("raise", false);
  figure.State().Advance(0.5f);
  // At half time InQuad gives 0.5 * 0.5 = 0.25, and a quarter of 90 degrees is 22.5. The arm turns
  // about a shoulder one unit up, hence the 1 added to y.
  const Vec2 eased = Vec2::AtAngle(22.5f);
  EXPECT_THAT(Hand(), IsAt(eased.x, 1 + eased.y));
  figure.State().Advance(5);
  EXPECT_THAT(Hand(), IsAt(0, 2));

  // Track 1 is added to the held pose of track 0. Its Step key keeps x at 100 until 0.5 seconds
  // and then jumps to 300, so 0.49 and 0.51 seconds give 1 and 3 units.
  figure.Play("step", false, 1);
  figure.State().Advance(0.49f);
  EXPECT_THAT(Hand(), IsAt(1, 2));
  figure.State().Advance(0.02f);
  EXPECT_THAT(Hand(), IsAt(3, 2));
  // Halves the root's animated travel, so 3 becomes 1.5, while the arm stays raised.
  figure.SetBoneTravel("root", 0.5f);
  EXPECT_THAT(Hand(), IsAt(1.5f, 2));
}

TEST_F(SkeletonTest, FadesFromTheLastPoseThatWasSeen) {
  figure.Play("step", false);
  figure.State().Advance(1);
  figure.Play("step", false);  // States pass through animations within one frame.
  figure.Play("raise", false);
  // The second "step" would begin at x = 1 but was never advanced, so the fade starts from 3.
  // "raise" does not move the root, so the fade leads to 0, by way of 1.5 at half time.
  EXPECT_THAT(figure.BonePosition("root").value(), IsAt(3, 0));
  figure.State().Advance(AnimationState::kCrossFade / 2);
  EXPECT_THAT(figure.BonePosition("root").value(), IsAt(1.5f, 0));
  figure.State().Advance(AnimationState::kCrossFade);
  EXPECT_THAT(figure.BonePosition("root").value(), IsAt(0, 0));
}

TEST_F(SkeletonTest, RaisesEveryEventOnceHoweverLongTheStep) {
  figure.Play("raise", false);
  figure.State().Advance(3);
  figure.State().Advance(3);
  // Events come in order of time, although the document lists "top" first, and the second step
  // adds nothing once the animation has ended.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("start", "hit", "top", "end"));

  figure.Play("raise", true);
  figure.State().SetTimeScale(4);
  figure.State().Advance(0.4f);
  // 0.4 seconds at four times the speed make 1.6: one whole round, then 0.6 of the next, past
  // "hit" at 0.5.
  EXPECT_THAT(heard, ElementsAre("start", "hit", "top", "end", "start", "hit"));

  figure.State().SetTimeScale(std::numeric_limits<float>::infinity());
  figure.State().Advance(1);  // Must come back.
}

TEST_F(SkeletonTest, AListenerMayReplaceTheAnimationOrTheSkeleton) {
  // Both run from within Advance, while an event is being raised. Taking the skeleton away comes
  // last, since the loop sets no asset for a further round.
  const std::function<void()> interruptions[] = {[&] { figure.Play("step", true), figure.Play("step", true, 9); },
                                                 [&] { figure.SetAsset(nullptr); }};
  for (const auto& interrupt : interruptions) {
    const int listener = figure.State().OnEvent.Add([&](const AnimationTrack&, const AnimationEvent& event) {
      if (event.name == "hit") interrupt();
    });
    figure.State().Clear();
    figure.Play("raise", true);
    figure.State().Advance(0.9f);
    figure.State().Advance(0.05f);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("start", "hit"));
    // Otherwise the first interruption would also run in the second round.
    figure.State().OnEvent.Remove(listener);
  }
}

TEST_F(SkeletonTest, ARendererMovesInGameTimeAndPlacesItsBonesInTheWorld) {
  nlohmann::json document = nlohmann::json::parse(kArm);
  document["mirrored"] = true;
  auto& renderer = Spawn<SkeletonRenderer>(Save("mirrored", document.dump()));
  renderer.Object().SetPosition({10, 0});
  // The resting hand is at (1, 1); mirrored it is at (-1, 1), and the object adds 10 to x.
  EXPECT_THAT(renderer.BoneWorldPosition("hand"), IsAt(9, 1));
  EXPECT_FLOAT_EQ(renderer.Figure().Height(), 2);

  renderer.Figure().Play("raise", false);
  RunSeconds(1.1);
  EXPECT_THAT(renderer.BoneWorldPosition("hand"), IsAt(10, 2));
}

TEST_F(SkeletonTest, DrawsTheAttachmentOfTheSkinOrElseOfTheDefaultOne) {
  DrawRecorder recorder;
  Batch batch(recorder);
  // No atlas is built here, so the complaint about each picture tells which one was asked for, and when.
  const auto pictureAskedFor = [&] {
    EXPECT_THAT(TakeErrors(), IsEmpty());
    figure.Draw(batch, {});
    return testing::PrintToString(TakeErrors());
  };
  // Gold has its own sword but no axe, so the axe comes from the default skin; ResetSlots later
  // brings the sword back.
  figure.SetSkin("gold");
  EXPECT_THAT(pictureAskedFor(), HasSubstr("a/gold"));
  figure.SetAttachment("weapon", "axe");
  EXPECT_THAT(pictureAskedFor(), HasSubstr("a/axe"));
  figure.SetSkin("default");
  figure.ResetSlots();
  EXPECT_THAT(pictureAskedFor(), HasSubstr("a/sword"));
}

TEST_F(SkeletonTest, AnUnknownNameIsLoggedAndChangesNothing) {
  figure.Play("raise", true);
  figure.Play("dance", true);
  figure.SetSkin("silver");
  figure.SetAttachment("weapon", "spoon");
  EXPECT_EQ(figure.BonePosition("tail"), std::nullopt);
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("arm"), HasSubstr("dance")), HasSubstr("silver"),
                                        HasSubstr("spoon"), HasSubstr("tail")));
  EXPECT_EQ(figure.State().Current()->animation->name, "raise");
  EXPECT_EQ(figure.SkinName(), "default");
  EXPECT_EQ(figure.AttachmentOf("weapon"), "sword");
}

TEST_F(SkeletonTest, MalformedDataIsReportedByNameAndLeavesAnEmptySkeleton) {
  // Each case replaces one value of the sound document, found by its JSON pointer. In the first,
  // the arm names as its parent the hand, which comes after it; in the fifth, the first key's time
  // of 0.9 lies beyond the next one's 0.5.
  const struct {
    const char* path;
    nlohmann::json value;
    const char* complaint;
  } cases[] = {
      {"/bones/1/parent", "hand", "earlier bone \"hand\""},
      {"/slots/0/bone", "foot", "bone \"foot\""},
      {"/animations/0/duration", 0, "\"raise\": the duration"},
      {"/animations/0/bones/0/keys/1/2", "Wobble", "ease \"Wobble\""},
      {"/animations/1/bones/0/keys/0/0", 0.9, "\"step\": a timeline"},
      {"/animations/1/bones/0/keys", nlohmann::json::array(), "\"step\": a timeline"},
  };
  int number = 0;
  for (const auto& [path, value, complaint] : cases) {
    nlohmann::json document = nlohmann::json::parse(kArm);
    document[nlohmann::json::json_pointer(path)] = value;
    const std::string name = "broken" + std::to_string(number++);
    figure.SetAsset(Save(name, document.dump()));
    // The sound arm is 2 units high, so 0 shows that the earlier skeleton does not stay in place.
    EXPECT_EQ(figure.Height(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(name + ".json"), HasSubstr(complaint))));
  }
}

using CastTest = EngineTest;

TEST_F(CastTest, EveryListedFigureLoadsAndFindsAllItsPictures) {
  for (const char* list : {"costumes", "monsters", "bosses"}) {
    // An empty list would let the loops below pass without checking anything.
    EXPECT_THAT(SkeletonLibrary::List(list), testing::Not(IsEmpty()));
    for (const SkeletonDataAsset* asset : SkeletonLibrary::List(list)) {
      for (const SkeletonData::Skin& skin : asset->Data().skins) {
        for (const auto& attachments : skin.attachments) {
          for (const SkeletonData::Attachment& attachment : attachments) EXPECT_NE(attachment.Picture(), nullptr);
        }
      }
    }
  }
}

}  // namespace
}  // namespace raxen
