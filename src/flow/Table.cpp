#include "flow/Table.h"

namespace fh {

clsTable::clsTable(Core& core) : m_core(core) { (void)m_core; }

}  // namespace fh
