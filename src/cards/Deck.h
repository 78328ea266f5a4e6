#pragma once
// The deck: built for the variation, shuffled by the seeded deal generator, dealt.
namespace fh {

class Core;

class clsDeck {
 public:
  explicit clsDeck(Core& core);

 private:
  Core& m_core;
};

}  // namespace fh
