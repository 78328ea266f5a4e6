#pragma once
// The trick on the table, its history and the rules of legal play.
namespace fh {

class Core;

class clsPlayfield {
 public:
  explicit clsPlayfield(Core& core);

 private:
  Core& m_core;
};

}  // namespace fh
