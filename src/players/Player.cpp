#include "players/Player.h"

namespace fh {

clsPlayer::clsPlayer(Core& core) : m_core(core) { (void)m_core; }

}  // namespace fh
