#pragma once
// The one Qt application of a window-side test program (offscreen): made
// before the first test, ended after the last.
//
// Ending it is what matters. Qt does some work (converting and scaling
// pictures) on the threads of its global pool, and those threads linger for
// half a minute after their last task. At exit LeakSanitizer walks the
// thread-local storage of every live thread, and on Debian 12 it can crash on
// such a thread's dynamic storage ("Tracer caught signal 11 ... DTLS"), so a
// test program must not leave the pool's threads running when it returns.
#include <gtest/gtest.h>

#include <QThreadPool>
#include <memory>
#include <string>

namespace fh::test {

template <class Application>
class QtTestApplication : public ::testing::Environment {
 public:
  explicit QtTestApplication(std::string programName) : m_name(std::move(programName)) {}

  void SetUp() override {
    m_argv[0] = m_name.data();
    m_app = std::make_unique<Application>(m_argc, m_argv);
  }
  void TearDown() override {
    // Waits for the pool's tasks and ends its threads.
    QThreadPool::globalInstance()->waitForDone();
    m_app.reset();
  }

 private:
  std::string m_name;
  int m_argc = 1;
  char* m_argv[2] = {nullptr, nullptr};
  std::unique_ptr<Application> m_app;
};

}  // namespace fh::test
