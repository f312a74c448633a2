#pragma once

namespace raxen {

class Clock;
class SceneObject;

/// The online layer as the application starts it, in the order of these three calls. Everything ends with the run.
class OnlineServices {
 public:
  /// Once the data folder is open: starts the built-in server on `clock`, which must outlive the run, resets the
  /// clients and makes the routine host.
  static void BeforeFirstScene(const Clock& clock);

  /// Inside the start-up scene's build: the boot, the user-data client, analytics and notifications, on objects that
  /// outlive the scene, with the data layer's ports wired to them. `offlineNotice` may be null.
  static void AddManagers(SceneObject* offlineNotice);

  /// Reads the network settings, and starts analytics and the event client.
  static void AfterFirstScene();
};

}  // namespace raxen
