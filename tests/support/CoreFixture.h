#pragma once
// A fresh game for a test: a headless host and every core object.
#include <gtest/gtest.h>

#include "flow/Core.h"
#include "platform/core/HeadlessHost.h"

namespace fh::test {

class CoreFixture : public ::testing::Test {
 protected:
  CoreFixture() : core(host) { core.CreateAll(); }
  HeadlessHost host;
  Core core;
};

}  // namespace fh::test
