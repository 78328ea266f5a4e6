#pragma once
// Hand-inspection helpers shared by the computer players' decisions.
namespace fh {

class Core;

class clsAIShared {
 public:
  explicit clsAIShared(Core& core);

 private:
  Core& m_core;
};

}  // namespace fh
