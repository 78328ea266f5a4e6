#pragma once
// A fresh game for a test: a headless host and every core object.
#include <gtest/gtest.h>

#include <string>

#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "platform/core/TextUtil.h"
#include "rules/Trickcard.h"
#include "platform/core/HeadlessHost.h"

namespace fh::test {

class CoreFixture : public ::testing::Test {
 protected:
  CoreFixture() : core(host) { core.CreateAll(); }
  HeadlessHost host;
  Core core;
};

// A fresh game whose hands a test lays out card by card.
class HandsFixture : public CoreFixture {
 protected:
  // Puts the cards of a text such as "AS,JD,LJ" into slots 0.. of a seat.
  void Give(int seat, const std::string& cards) {
    int slot = 0;
    for (const std::string& text : Split(cards, ',')) core.hand->SetCard(seat, slot++, CardFromText(text));
  }
  void Trump(int suit) {
    core.trickcard->m_iTrumpsuit = suit;
    core.trickcard->m_iJokerSuit = suit;
  }
};

}  // namespace fh::test
