/*
 * Runs animators from small JSON files and checks the values they put on objects over time. The
 * fixture writes one animator with three states: Enter leads on to the looping Rest, and the
 * trigger Close leads to Leave. Tracks shift an object relative to where others placed it, so the
 * expected numbers are sums of both. The last test loads the animators that the program ships.
 */
#include "engine/tween/animator.h"

#include "engine/platform/resources.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace raxen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    // The folder and the file have to be there before the Animator is added, as it loads them by
    // name and plays its default state at once.
    Resources::SetAssetFolder(folder.Path());
    folder.Write("animators/notice.json", R"({"default": "Enter", "triggers": {"Close": "Leave"}, "states": {
        "Enter": {"next": "Rest", "tracks": [{"path": "Body", "x": [[0, -100], [1, 0, "OutQuad"]], "alpha": [[0, 0], [1, 1]]}]},
        "Rest": {"loop": true, "length": 1, "tracks": [{"path": "Body", "active": [[0, 1], [0.5, 0]]}]},
        "Leave": {"hide": true, "tracks": [{"y": [[0, 0], [1, 60]], "scale": [[0, 1], [1, 3]]}]}}})");
    body.SetTint(Color::Rgb(0xff0000));
    body.Object().SetLocalPosition({10, 0});
    animator = &root.AddComponent<Animator>("notice");
  }

  TempFolder folder;
  SceneObject& root = SceneObject::Create("Notice");
  SpriteRenderer& body = root.CreateChild("Body").AddComponent<SpriteRenderer>();
  // A pointer, unlike the references above, because it can be set only after the constructor has
  // written the file.
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PlaysItsDefaultStateAndGoesOnToTheNext) {
  // The body was put at 10 and the track begins at -100, without a frame having run.
  EXPECT_EQ(body.Object().LocalPosition().x, -90);
  RunSeconds(0.5);
  // OutQuad has covered three quarters of the way at half time: -100 becomes -25, and 10 more
  // makes -15. Alpha has no ease and stands at 0.5.
  EXPECT_NEAR(body.Object().LocalPosition().x, -15, 0.1);
  EXPECT_NEAR(body.Tint().a, 0.5, 0.01);
  // The track changes alpha alone, so the red tint is still red.
  EXPECT_EQ(body.Tint().g, 0);

  // At 1.4 seconds Rest is 0.4 in and shows the body. At 1.7 it is 0.7 in, past the switch at 0.5.
  // At 2.2 the loop has come round to 0.2 and shows it again.
  RunSeconds(0.9);
  EXPECT_EQ(animator->CurrentState(), "Rest");
  EXPECT_TRUE(body.Object().ActiveSelf());
  RunSeconds(0.3);
  EXPECT_FALSE(body.Object().ActiveSelf());
  RunSeconds(0.5);
  EXPECT_TRUE(body.Object().ActiveSelf());
}

TEST_F(AnimatorTest, MovesAnObjectFromWhereOthersPutItAndHidesAtTheEnd) {
  std::vector<std::string> finished;
  animator->onFinished.Add([&](std::string_view state) { finished.emplace_back(state); });
  animator->SetTrigger("Close");
  EXPECT_EQ(body.Object().LocalPosition().x, 10) << "the state that was cut short leaves no shift";
  RunSeconds(0.5);

  // A pooled object is placed anew and played again while it still runs.
  root.SetLocalPosition({0, 500});
  // Starts half a second in, so y is 500 + 30 and the scale is half way from 1 to 3. The new place
  // counts as the base, without the shift of the first run.
  animator->Play("Leave", 0.5f);
  EXPECT_EQ(root.LocalPosition().y, 530);
  EXPECT_EQ(root.LocalScale(), (Vec2{2, 2}));
  RunSeconds(0.6);
  EXPECT_FALSE(root.ActiveSelf());
  EXPECT_EQ(root.LocalPosition().y, 500);
  // Only a state that runs to its end is announced. Enter and the first Leave were cut short and
  // do not appear.
  EXPECT_THAT(finished, ElementsAre("Leave"));
}

TEST_F(AnimatorTest, NamesWhatIsMissing) {
  animator->Play("Dance");
  // The new object has no child named Body, which the tracks ask for. It is reported once although
  // two states name it.
  Spawn<Animator>("notice");
  folder.Write("animators/broken.json", R"({"states": {"A": {"next": "B"}}})");
  Spawn<Animator>("broken").Play("A");
  RunFrames();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Dance"), HasSubstr("Body"), HasSubstr("no state B")));
}

using ShippedAnimatorsTest = EngineTest;

TEST_F(ShippedAnimatorsTest, AllLoad) {
  // Loading alone is enough to report a fault, so no scene object is needed.
  for (const std::string& name : Resources::List("animators", ".json")) Animator{name};
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace raxen
