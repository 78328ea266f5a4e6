#pragma once
// The table controller: the human's selection that ends a wait of the flow.
namespace fh {

class Core;

class clsTable {
 public:
  explicit clsTable(Core& core);

 private:
  Core& m_core;
};

}  // namespace fh
