#pragma once
// The eight computer personalities and their levels.
namespace fh {

class Core;

class clsBot {
 public:
  explicit clsBot(Core& core);

 private:
  Core& m_core;
};

}  // namespace fh
