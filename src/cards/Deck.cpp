#include "cards/Deck.h"

namespace fh {

clsDeck::clsDeck(Core& core) : m_core(core) { (void)m_core; }

}  // namespace fh
