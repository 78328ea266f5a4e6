#include "ai/Bot.h"

namespace fh {

clsBot::clsBot(Core& core) : m_core(core) { (void)m_core; }

}  // namespace fh
