// Qt SQL finds its SQLite driver as a plugin, which takes an application object. Programs that
// have none of their own (the authors' tool, the benchmark) hold one of these while they use
// the store; where an application already exists it does nothing.
#pragma once

#include <QCoreApplication>
#include <memory>

namespace qubrix::store {

class ApplicationScope {
 public:
  ApplicationScope() {
    if (QCoreApplication::instance() == nullptr) app_ = std::make_unique<QCoreApplication>(argc_, argv_);
  }
  ApplicationScope(const ApplicationScope&) = delete;
  ApplicationScope& operator=(const ApplicationScope&) = delete;

 private:
  // QCoreApplication keeps references to these for its whole life.
  int argc_ = 1;
  char name_[14] = "qubrix-levels";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QCoreApplication> app_;
};

}  // namespace qubrix::store
