#pragma once

#include <memory>
#include <string>

namespace raxen {

class Engine;
class Window;
class WindowOpening;

/// Runs an Engine in a desktop window: the mouse and keyboard become Input, pictures are drawn at no more than the
/// target frame rate, and minimising pauses.
class Host {
 public:
  /// Opens the window, with a stand-alone picture as its icon. From here on SIGTERM and SIGINT close it. Throws
  /// std::runtime_error, with one line for the user, when there is no display.
  Host(Engine& engine, const std::string& title, const std::string& iconPicture);
  /// Takes over a window that was being made meanwhile.
  Host(Engine& engine, WindowOpening&& window, const std::string& iconPicture);
  ~Host();

  /// Plays until the window is closed or the game asks to quit, and then shuts the engine down.
  void Run();

 private:
  void TakeWindow(std::unique_ptr<Window> window, const std::string& iconPicture);
  void HandleEvents();
  void WaitForNextFrame();

  Engine& _engine;
  std::unique_ptr<Window> _window;
  double _nextFrameAt = 0;
};

}  // namespace raxen
