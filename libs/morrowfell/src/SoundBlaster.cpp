#include <morrowfell/SoundBlaster.h>

#include <utility>

namespace Morrowfell {

SoundBlaster& SoundBlaster::Instance() {
  static SoundBlaster blaster;
  return blaster;
}

void SoundBlaster::Play(int sound) {
  if (player_) player_(sound);
}

void SoundBlaster::SetPlayer(std::function<void(int)> player) { player_ = std::move(player); }

}  // namespace Morrowfell
