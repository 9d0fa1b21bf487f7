#pragma once
// Short sound effects through a player the shell installs (0 new node, 1-3 severities, 2 drag
// without drop).

#include <functional>

namespace Morrowfell {

class SoundBlaster {
 public:
  static SoundBlaster& Instance();

  // Calls the installed player; none installed: nothing.
  void Play(int sound);
  void SetPlayer(std::function<void(int)> player);

 private:
  SoundBlaster() = default;
  std::function<void(int)> player_;
};

}  // namespace Morrowfell
