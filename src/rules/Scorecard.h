#pragma once
// The score card: every rule switch of the variation, and the scores.
namespace fh {

class Core;

class clsScorecard {
 public:
  explicit clsScorecard(Core& core);

 private:
  Core& m_core;
};

}  // namespace fh
