#pragma once

#include "engine/platform/AppIdentity.h"

namespace enginetest {

// Puts a program identity in force while alive and the previous one back
// afterwards, so a test can show that the engine follows whoever runs it.
class ScopedIdentity {
  public:
    explicit ScopedIdentity(const engine::AppIdentity& identity)
        : saved_(engine::AppIdentity::current()) {
        engine::AppIdentity::use(identity);
    }
    ~ScopedIdentity() { engine::AppIdentity::use(saved_); }
    ScopedIdentity(const ScopedIdentity&) = delete;
    ScopedIdentity& operator=(const ScopedIdentity&) = delete;

    // A made-up program that is nobody's product.
    static engine::AppIdentity toybox() {
        engine::AppIdentity identity;
        identity.name = "toy-box";
        identity.logTag = "Toybox";
        identity.dataFolder = "toybox-data";
        identity.windowTitle = "Toy Box";
        return identity;
    }

  private:
    engine::AppIdentity saved_;
};

}  // namespace enginetest
