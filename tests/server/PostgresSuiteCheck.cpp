// The suite on PostgreSQL without a scratch server to run on ends at once with exit code 77,
// which CTest reports as skipped, and says why.
#include "rig/ScratchDatabase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace farmserver::testing {
namespace {

class PostgresSuiteCheck : public ::testing::Environment {
public:
    void SetUp() override {
        if (ScratchDatabase::suiteKind() == DatabaseKind::Postgres && ScratchDatabase::scratchServer().empty()) {
            std::cerr << "skipped: no scratch PostgreSQL server; run the suite under scripts/with-postgres\n";
            std::exit(kSkipped);
        }
    }

    static constexpr int kSkipped = 77;
};

[[maybe_unused]] ::testing::Environment* const kCheck =
    ::testing::AddGlobalTestEnvironment(new PostgresSuiteCheck);

}  // namespace
}  // namespace farmserver::testing
